--TEST--
Reading a double: the host's float conversion, then the engine's markers snapped into place
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

gv_table('echoDouble', array(
    array('float 1.5', 1.5),
    array('int 42', 42),
    array('numeric string 12.5', '12.5'),
    array('string " 7"', ' 7'),
    array('string abc', 'abc'),
    array('true', true),
    array('null', null),
    array('-0.0', 0.0 * -1), // PHP 5 compiles the literal -0.0 as 0 - 0.0
    array('empty array', array()),
    array('array(9)', array(9)),
    array('2^53 + 1', 9007199254740993),
    array('NAN', NAN),
    array('INF', INF),
    array('-INF', -INF),
    // the marker windows, bounds excluded
    array('1.7000000001e308', 1.7000000001e308),
    array('1.69e308', 1.69e308),
    array('1.6900000001e308', 1.6900000001e308),
    array('1.71e308', 1.71e308),
    array('string 1.70000001e308', '1.70000001e308'),
    array('-1.7000000001e308', -1.7000000001e308),
    array('-1.69e308', -1.69e308),
    array('-1.70000001e-100', -1.70000001e-100),
    array('-1.72e-100', -1.72e-100),
    array('-1.6800001e-100', -1.6800001e-100),
    array('1.70000001e-100', 1.70000001e-100),
    array('1.5000001e308', 1.5000001e308),
    array('1.499e308', 1.499e308),
    array('1.4999e308', 1.4999e308),
    array('1.501e308', 1.501e308),
));
?>
--EXPECT--
float 1.5                    => float(1.5)
int 42                       => float(42)
numeric string 12.5          => float(12.5)
string " 7"                  => float(7)
string abc                   => float(0)
true                         => float(1)
null                         => float(0)
-0.0                         => float(-0)
empty array                  => float(0)
array(9)                     => float(1)
2^53 + 1                     => float(9007199254740992)
NAN                          => float(NAN)
INF                          => float(INF)
-INF                         => float(-INF)
1.7000000001e308             => float(1.7E+308)
1.69e308                     => float(1.69E+308)
1.6900000001e308             => float(1.7E+308)
1.71e308                     => float(1.71E+308)
string 1.70000001e308        => float(1.7E+308)
-1.7000000001e308            => float(-1.7E+308)
-1.69e308                    => float(-1.69E+308)
-1.70000001e-100             => float(-1.7E-100)
-1.72e-100                   => float(-1.72E-100)
-1.6800001e-100              => float(-1.7E-100)
1.70000001e-100              => float(1.70000001E-100)
1.5000001e308                => float(1.5E+308)
1.499e308                    => float(1.499E+308)
1.4999e308                   => float(1.5E+308)
1.501e308                    => float(1.501E+308)
