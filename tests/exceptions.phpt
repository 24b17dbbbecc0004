--TEST--
An exception thrown while the engine reads an argument reaches the caller once the call returns
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 70000) die('skip __toString may not throw before PHP 7'); ?>
--FILE--
<?php
class Refuses
{
    function __toString() { throw new RuntimeException('no text for you'); }
}

function strict($errno, $text)
{
    throw new ErrorException($text);
}

$cases = array(
    array('echoString', new Refuses()),
    array('echoStringArray', array('a', new Refuses(), 'c')),
    array('echoString', array(1)),
);
set_error_handler('strict');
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
// the next call works as usual
var_dump(callmethod('echoString', 'after'));
?>
--EXPECT--
RuntimeException: no text for you
string(9) "untouched"
RuntimeException: no text for you
string(9) "untouched"
ErrorException: Array to string conversion
string(9) "untouched"
string(5) "after"
