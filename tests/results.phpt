--TEST--
Writing results: floats, integers, flags, strings, byte strings, lists, and a second result replacing the first
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

$cases = array(
    array('nothing written', 'nothing', array()),
    array('fromString(NULL)', 'nullString', array()),
    array('fromInt(-1)', 'echoInt', array(-1)),
    array('fromInt(-2147483648)', 'echoInt', array(-2147483648)),
    array('fromBool(1)', 'echoBool', array(7)),
    array('fromBool(0)', 'echoBool', array(0)),
    array('fromDouble(-0.0)', 'echoDouble', array(0.0 * -1)),
    array('fromBytes with NULs', 'echoBytes', array(array(97, 0, 98, 0))),
    array('fromBytes length 0', 'echoBytes', array(array())),
    array('fromBytes high bytes', 'echoBytes', array(array(255, 128))),
    array('fromDoubleArray of 3', 'echoDoubleArray', array(array(0.5, -1, 2))),
    array('fromDoubleArray of 0', 'echoDoubleArray', array(array())),
    // an engine's faults: nothing is read from what it points at
    array('fromBytes length -1', 'faultyResult', array('negativeLength')),
    array('fromBytes(NULL, 3)', 'faultyResult', array('nullBytes')),
    array('fromDoubleArray count -1', 'faultyResult', array('negativeCount')),
    array('fromDoubleArray(NULL, 3)', 'faultyResult', array('nullList')),
    array('two results, last stands', 'twoResults', array()),
);
foreach ($cases as $case) {
    $arguments = array_merge(array($case[1]), $case[2]);
    echo str_pad($case[0], 28), ' => ', gv_show(call_user_func_array('callmethod', $arguments)), "\n";
}

// a large list comes back whole, with keys 0..n-1 in order
$values = range(0, 99999);
$echo = callmethod('echoDoubleArray', $values);
var_dump(count($echo), array_keys($echo) === range(0, 99999), $echo[99999], is_float($echo[5]));
?>
--EXPECT--
nothing written              => NULL
fromString(NULL)             => string(0) ""
fromInt(-1)                  => -1
fromInt(-2147483648)         => -2147483648
fromBool(1)                  => true
fromBool(0)                  => false
fromDouble(-0.0)             => float(-0)
fromBytes with NULs          => string(4) "a\000b\000"
fromBytes length 0           => string(0) ""
fromBytes high bytes         => string(2) "\377\200"
fromDoubleArray of 3         => array(0 => float(0.5), 1 => float(-1), 2 => float(2))
fromDoubleArray of 0         => array()
fromBytes length -1          => string(0) ""
fromBytes(NULL, 3)           => string(0) ""
fromDoubleArray count -1     => array()
fromDoubleArray(NULL, 3)     => array()
two results, last stands     => float(2.5)
int(100000)
bool(true)
float(99999)
bool(true)
