--TEST--
Reading a flag: the integer conversion is non-zero on PHP 7 and later, not PHP's truthiness; PHP 5 reads it by truthiness, as its own functions do
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

// label, value, flag read on PHP 5, flag read on PHP 7 and later
$flags = array(
    array('string abc', 'abc', true, false),
    array('string 1', '1', true, true),
    array('string 12abc', '12abc', true, true),
    array('string 0.5', '0.5', true, false),
    array('float 0.9', 0.9, true, false),
    array('float -1.5', -1.5, true, true),
    array('int 2', 2, true, true),
    array('int 0', 0, false, false),
    array('true', true, true, true),
    array('false', false, false, false),
    array('null', null, false, false),
    array('empty array', array(), false, false),
    array('array(0)', array(0), true, true),
);

$column = PHP_VERSION_ID < 70000 ? 2 : 3;
foreach ($flags as $row) {
    $read = callmethod('echoBool', $row[1]);
    printf("%-14s PHP 5: %-5s PHP 7+: %-5s %s\n", $row[0], var_export($row[2], true), var_export($row[3], true),
        $read === $row[$column] ? 'right' : 'WRONG: ' . gv_show($read));
}
?>
--EXPECT--
string abc     PHP 5: true  PHP 7+: false right
string 1       PHP 5: true  PHP 7+: true  right
string 12abc   PHP 5: true  PHP 7+: true  right
string 0.5     PHP 5: true  PHP 7+: false right
float 0.9      PHP 5: true  PHP 7+: false right
float -1.5     PHP 5: true  PHP 7+: true  right
int 2          PHP 5: true  PHP 7+: true  right
int 0          PHP 5: false PHP 7+: false right
true           PHP 5: true  PHP 7+: true  right
false          PHP 5: false PHP 7+: false right
null           PHP 5: false PHP 7+: false right
empty array    PHP 5: false PHP 7+: false right
array(0)       PHP 5: true  PHP 7+: true  right
