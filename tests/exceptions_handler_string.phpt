--TEST--
An error handler throwing on "Array to string conversion" while the engine reads a string: the caller gets the exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
function strict($errno, $text)
{
    throw new ErrorException($text);
}

// the module and the engine still work once the script has ended
function after()
{
    var_dump(callmethod('echoString', 'after'));
}

set_error_handler('strict');
$result = 'untouched';
try {
    $result = callmethod('echoString', array(1));
    echo "no exception\n";
} catch (Exception $e) {
    echo get_class($e), ': ', $e->getMessage(), "\n";
}
var_dump($result);
var_dump(callmethod('echoString', 'next'));

register_shutdown_function('after');
callmethod('echoString', array(1));
echo "not reached\n";
?>
--EXPECTF--
ErrorException: Array to string conversion
string(9) "untouched"
string(4) "next"

Fatal error: Uncaught %SErrorException%SArray to string conversion%S in %s:%d
Stack trace:
#0 [internal function]: strict(%a)
#1 %s(%d): callmethod('echoString', %s)
#2 {main}
  thrown in %s on line %d
string(5) "after"
