--TEST--
Reading never changes what the caller holds: scalars, shared and literal arrays, references, objects
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

class Named
{
    public $name = 'n';
    function __toString() { return $this->name; }
}

function literal()
{
    // a constant array: compiled once, shared by every call
    return array(1, '2.5', null, true, array(3), 'text');
}

$readers = array('echoDouble', 'echoInt', 'echoBool', 'echoString',
    'echoDoubleArray', 'echoIntArray', 'echoStringArray');

$target = 5;
$values = array(
    'int' => 7,
    'numeric string' => '12.5',
    'plain string' => 'abc',
    'null' => null,
    'float' => 2.75,
    'list' => array(1, '2', 3.5, null, false),
    'hash' => array('b' => '1', 5 => 2.5, 0 => 'x'),
    'nested' => array(array('1', 2), '3'),
    'with reference' => array(&$target, '9'),
    'object' => new Named(),
);

$changed = 0;
foreach ($readers as $reader) {
    foreach ($values as $label => $value) {
        $shared = $value;                // a second holder of the same value
        $before = serialize($value);
        $kinds = gettype($value);
        @callmethod($reader, $value);
        if (serialize($value) !== $before || serialize($shared) !== $before
            || gettype($value) !== $kinds) {
            echo "$reader changed the caller's $label\n";
            $changed++;
        }
    }
    $first = literal();
    @callmethod($reader, $first);
    @callmethod($reader, literal());
    if (literal() !== array(1, '2.5', null, true, array(3), 'text') || $first !== literal()) {
        echo "$reader changed a literal array\n";
        $changed++;
    }
}
var_dump($target, $changed);

// a referenced variable keeps its kind through a conversion
$number = 42;
$alias = &$number;
callmethod('echoString', $alias);
callmethod('echoStringArray', $alias);
var_dump($number);
?>
--EXPECT--
int(5)
int(0)
int(42)
