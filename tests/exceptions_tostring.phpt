--TEST--
An exception thrown by __toString while the engine reads a string or a list of strings reaches the caller once the call returns
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 70400) die('skip __toString may not throw before PHP 7.4'); ?>
--FILE--
<?php
class Refuses
{
    function __toString() { throw new RuntimeException('no text for you'); }
}

$cases = array(
    array('echoString', new Refuses()),
    array('echoStringArray', array('a', new Refuses(), 'c')),
);
foreach ($cases as $case) {
    $result = 'untouched';
    try {
        $result = callmethod($case[0], $case[1]);
        echo "no exception\n";
    } catch (Exception $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
    var_dump($result);
}
var_dump(callmethod('echoString', 'after'));
?>
--EXPECT--
RuntimeException: no text for you
string(9) "untouched"
RuntimeException: no text for you
string(9) "untouched"
string(5) "after"
