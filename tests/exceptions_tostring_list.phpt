--TEST--
__toString throwing while the engine reads a list of strings: the caller gets the first exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 70400) die('skip __toString may not throw before PHP 7.4'); ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

class Refuses
{
    public $name;
    function __construct($name) { $this->name = $name; }
    function __toString() { throw new RuntimeException('no text for ' . $this->name); }
}

function after()
{
    global $list;
    echo count($list), ' elements, the second still ', get_class($list[1]), "\n";
    echo gv_show(callmethod('echoStringArray', array('after', 'all'))), "\n";
}

// The engine reads on after the first refusal: the second object is not
// asked, and the caller sees the first exception alone.
$list = array('a', new Refuses('b'), 'c', new Refuses('d'));
$result = 'untouched';
try {
    $result = callmethod('echoStringArray', $list);
    echo "no exception\n";
} catch (Exception $e) {
    echo get_class($e), ': ', $e->getMessage(), "\n";
    var_dump($e->getPrevious());
}
var_dump($result);
echo gv_show(callmethod('echoStringArray', array('next', 'one'))), "\n";

register_shutdown_function('after');
callmethod('echoStringArray', $list);
echo "not reached\n";
?>
--EXPECTF--
RuntimeException: no text for b
NULL
string(9) "untouched"
string(9) "next\000one\000"

Fatal error: Uncaught RuntimeException: no text for b in %s:%d
Stack trace:
#0 [internal function]: Refuses->__toString()
#1 %s(%d): callmethod('echoStringArray', Array)
#2 {main}
  thrown in %s on line %d
4 elements, the second still Refuses
string(10) "after\000all\000"
