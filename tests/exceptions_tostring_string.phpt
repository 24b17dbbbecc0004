--TEST--
__toString throwing while the engine reads a string: the caller gets the exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 70400) die('skip __toString may not throw before PHP 7.4'); ?>
--FILE--
<?php
class Refuses
{
    function __toString() { throw new RuntimeException('no text for you'); }
}

// the module and the engine still work once the script has ended
function after()
{
    var_dump(callmethod('echoString', 'after'));
}

$result = 'untouched';
try {
    $result = callmethod('echoString', new Refuses());
    echo "no exception\n";
} catch (Exception $e) {
    echo get_class($e), ': ', $e->getMessage(), "\n";
}
var_dump($result);
var_dump(callmethod('echoString', 'next'));

register_shutdown_function('after');
callmethod('echoString', new Refuses());
echo "not reached\n";
?>
--EXPECTF--
RuntimeException: no text for you
string(9) "untouched"
string(4) "next"

Fatal error: Uncaught RuntimeException: no text for you in %s:%d
Stack trace:
#0 [internal function]: Refuses->__toString()
#1 %s(%d): callmethod('echoString', Object(Refuses))
#2 {main}
  thrown in %s on line %d
string(5) "after"
