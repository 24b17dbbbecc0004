--TEST--
An error handler throwing on "Array to string conversion" while the engine reads a list of strings: the caller gets the exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

function strict($errno, $text)
{
    throw new ErrorException($text);
}

function after()
{
    global $list;
    echo count($list), ' elements, the second still ', gettype($list[1]), "\n";
    echo gv_show(callmethod('echoStringArray', array('after', 'all'))), "\n";
}

set_error_handler('strict');
$list = array('a', array(2), 'c');
$result = 'untouched';
try {
    $result = callmethod('echoStringArray', $list);
    echo "no exception\n";
} catch (Exception $e) {
    echo get_class($e), ': ', $e->getMessage(), "\n";
}
var_dump($result);
echo gv_show(callmethod('echoStringArray', array('next', 'one'))), "\n";

register_shutdown_function('after');
callmethod('echoStringArray', $list);
echo "not reached\n";
?>
--EXPECTF--
ErrorException: Array to string conversion
string(9) "untouched"
string(9) "next\000one\000"

Fatal error: Uncaught %SErrorException%SArray to string conversion%S in %s:%d
Stack trace:
#0 [internal function]: strict(%a)
#1 %s(%d): callmethod('echoStringArray', Array)
#2 {main}
  thrown in %s on line %d
3 elements, the second still array
string(10) "after\000all\000"
