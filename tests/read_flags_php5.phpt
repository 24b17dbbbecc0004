--TEST--
Reading a flag on PHP 5: the host's truthiness, as PHP 5's own functions read one
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID >= 70000) die('skip PHP 7 and later read flags by integer conversion'); ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

$flags = array(
    array('string abc', 'abc'),
    array('string 1', '1'),
    array('string 12abc', '12abc'),
    array('string 0.5', '0.5'),
    array('float 0.9', 0.9),
    array('float -1.5', -1.5),
    array('int 2', 2),
    array('int 0', 0),
    array('true', true),
    array('false', false),
    array('null', null),
    array('empty array', array()),
    array('array(0)', array(0)),
);

gv_table('echoBool', $flags);
?>
--EXPECT--
string abc                   => true
string 1                     => true
string 12abc                 => true
string 0.5                   => true
float 0.9                    => true
float -1.5                   => true
int 2                        => true
int 0                        => false
true                         => true
false                        => false
null                         => false
empty array                  => false
array(0)                     => true
