--TEST--
Reading lists of doubles, integers and strings: elements taken by key 0..n-1, n counting every element
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
precision=14
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

class Point
{
    public $x = 3;
    public $y = 4;
}

$keyOneFirst = array();
$keyOneFirst[1] = 'second';
$keyOneFirst[0] = 'first';

$withGap = array(0 => 1.5, 2 => 3.5);

$inputs = array(
    array('list 1.5, 2.5', array(1.5, 2.5)),
    array('keys 10 and 11 only', array(10 => 7, 11 => 8)),
    array('key 1 set before key 0', $keyOneFirst),
    array('gap at key 1', $withGap),
    array('one string key', array('name' => 9)),
    array('negative key', array(-1 => 5, 0 => 6)),
    array('numeric-string key "1"', array('1' => 4, 0 => 3)),
    array('scalar 5', 5),
    array('string "2.5"', '2.5'),
    array('null', null),
    array('false', false),
    array('object with properties', new Point()),
    array('object cast from list', (object)array('10', '20')),
    array('nested array', array(array(1, 2), 7)),
    array('mixed kinds', array('3000000000', 1.7000000001e308, true, null, '12.5')),
);

foreach (array('echoDoubleArray', 'echoIntArray', 'echoStringArray') as $operation) {
    echo "-- $operation\n";
    foreach ($inputs as $input) {
        $result = @callmethod($operation, $input[1]);
        if ($operation === 'echoStringArray') {
            // the engine returns every entry followed by a NUL byte
            $result = $result === '' ? array() : explode("\0", substr($result, 0, -1));
        }
        echo str_pad($input[0], 28), ' => ', gv_show($result), "\n";
    }
}

echo "-- a nested array read as a string\n";
echo gv_show(callmethod('echoStringArray', array(array(1)))), "\n";
?>
--EXPECTF--
-- echoDoubleArray
list 1.5, 2.5                => array(0 => float(1.5), 1 => float(2.5))
keys 10 and 11 only          => array(0 => float(0), 1 => float(0))
key 1 set before key 0       => array(0 => float(0), 1 => float(0))
gap at key 1                 => array(0 => float(1.5), 1 => float(0))
one string key               => array(0 => float(0))
negative key                 => array(0 => float(6), 1 => float(0))
numeric-string key "1"       => array(0 => float(3), 1 => float(4))
scalar 5                     => array(0 => float(5))
string "2.5"                 => array(0 => float(2.5))
null                         => array()
false                        => array(0 => float(0))
object with properties       => array(0 => float(0), 1 => float(0))
object cast from list        => array(0 => float(10), 1 => float(20))
nested array                 => array(0 => float(1), 1 => float(7))
mixed kinds                  => array(0 => float(3000000000), 1 => float(1.7E+308), 2 => float(1), 3 => float(0), 4 => float(12.5))
-- echoIntArray
list 1.5, 2.5                => array(0 => float(2), 1 => float(3))
keys 10 and 11 only          => array(0 => float(0), 1 => float(0))
key 1 set before key 0       => array(0 => float(0), 1 => float(0))
gap at key 1                 => array(0 => float(2), 1 => float(0))
one string key               => array(0 => float(0))
negative key                 => array(0 => float(6), 1 => float(0))
numeric-string key "1"       => array(0 => float(3), 1 => float(4))
scalar 5                     => array(0 => float(5))
string "2.5"                 => array(0 => float(3))
null                         => array()
false                        => array(0 => float(0))
object with properties       => array(0 => float(0), 1 => float(0))
object cast from list        => array(0 => float(10), 1 => float(20))
nested array                 => array(0 => float(1), 1 => float(7))
mixed kinds                  => array(0 => float(-1294967296), 1 => float(-2147483648), 2 => float(1), 3 => float(0), 4 => float(13))
-- echoStringArray
list 1.5, 2.5                => array(0 => string(3) "1.5", 1 => string(3) "2.5")
keys 10 and 11 only          => array(0 => string(0) "", 1 => string(0) "")
key 1 set before key 0       => array(0 => string(5) "first", 1 => string(6) "second")
gap at key 1                 => array(0 => string(3) "1.5", 1 => string(0) "")
one string key               => array(0 => string(0) "")
negative key                 => array(0 => string(1) "6", 1 => string(0) "")
numeric-string key "1"       => array(0 => string(1) "3", 1 => string(1) "4")
scalar 5                     => array(0 => string(1) "5")
string "2.5"                 => array(0 => string(3) "2.5")
null                         => array()
false                        => array(0 => string(0) "")
object with properties       => array(0 => string(0) "", 1 => string(0) "")
object cast from list        => array(0 => string(2) "10", 1 => string(2) "20")
nested array                 => array(0 => string(5) "Array", 1 => string(1) "7")
mixed kinds                  => array(0 => string(10) "3000000000", 1 => string(17) "1.7000000001E+308", 2 => string(1) "1", 3 => string(0) "", 4 => string(4) "12.5")
-- a nested array read as a string

%s: Array to string conversion in %s on line %d
string(6) "Array\000"
