--TEST--
An exception thrown by an error handler while the engine reads an argument reaches the caller once the call returns
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
function strict($errno, $text)
{
    throw new ErrorException($text);
}

$cases = array(
    array('echoString', array(1)),
    array('echoStringArray', array('a', array(2), 'c')),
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
ErrorException: Array to string conversion
string(9) "untouched"
ErrorException: Array to string conversion
string(9) "untouched"
string(5) "after"
