--TEST--
Reading a string: the host's string form, cut at a NUL
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
precision=14
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

class Label
{
    function __toString() { return 'label text'; }
}

echo "-- strings\n";
gv_table('echoString', array(
    array('null', null),
    array('true', true),
    array('false', false),
    array('int -7', -7),
    array('float 1.5', 1.5),
    array('float 0.1 + 0.2', 0.1 + 0.2),
    array('float 1e25', 1e25),
    array('empty string', ''),
    array('NUL in the middle', "a\0b"),
    array('bytes 0x80-0xff', "\x80\xff"),
    array('object with __toString', new Label()),
    array('long string', str_repeat('x', 5000)),
));
echo "-- arrays give PHP's own text, with its notice\n";
var_dump(callmethod('echoString', array(1, 2)));
?>
--EXPECTF--
-- strings
null                         => string(0) ""
true                         => string(1) "1"
false                        => string(0) ""
int -7                       => string(2) "-7"
float 1.5                    => string(3) "1.5"
float 0.1 + 0.2              => string(3) "0.3"
float 1e25                   => string(7) "1.0E+25"
empty string                 => string(0) ""
NUL in the middle            => string(1) "a"
bytes 0x80-0xff              => string(2) "\200\377"
object with __toString       => string(10) "label text"
long string                  => string(5000) "%s"
-- arrays give PHP's own text, with its notice

%s: Array to string conversion in %s on line %d
string(5) "Array"
