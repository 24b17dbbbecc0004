--TEST--
A call behaves the same whether PHP makes it without a call frame (a direct call, from PHP 8.4 on) or with one (through a variable): results, conversions, exceptions, warnings, engine failures and memory_limit
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 80000) die('skip PHP 8 and later (before 8.4 both paths take the frame)'); ?>
--INI--
pcre.jit=0
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

/*
 * Each case is code in which CALL( stands for the call: once as
 * callmethod(, which PHP 8.4 and later compile to a call without a frame
 * for one to three arguments, once as $f( with $f = 'callmethod', which
 * always takes the frame. Both must print the same; the case's output is
 * shown once, or both when they differ.
 */
function gv_both_paths($label, $code, $run)
{
    $direct = $run(str_replace('CALL(', 'callmethod(', $code));
    $framed = $run('$f = "callmethod"; ' . str_replace('CALL(', '$f(', $code));
    echo "-- $label\n", $direct === $framed ? $direct : "without a frame:\n$direct\nwith one:\n$framed", "\n";
}

function gv_in_process($code)
{
    ob_start();
    try {
        eval($code);
    } catch (Exception $e) {
        echo get_class($e), ': ', $e->getMessage(), "\n";
    }
    return trim(ob_get_clean());
}

/* The child with PHP's own allocator, also in the passes that turn it off
 * (valgrind, the sanitizers): memory_limit is counted by it. */
function gv_in_child($code)
{
    return trim(gv_child('echo "start\n"; ' . $code . ' echo "not reached\n";', null,
        array('USE_ZEND_ALLOC' => null)));
}

// Strings holding NUL bytes are shown in hex: PHP 8.0's run-tests has no
// pattern for a NUL byte in the expected output.
$inProcess = array(
    'operation alone' => 'var_dump(CALL("nothing"));',
    'scalars read and written' => 'var_dump(CALL("echoDouble", "12.5"), CALL("echoInt", 2.5), CALL("echoBool", "abc"), CALL("echoString", "a\0b"));',
    'three arguments' => 'var_dump(CALL("joinArgs", 1.5, true));',
    'byte strings and null strings' => 'var_dump(bin2hex(CALL("echoBytes", array(97, 0, 98))), CALL("nullString"));',
    'lists read and written' => '$a = array(1 => "2.5", 0 => 1); $r = &$a[1]; var_dump(CALL("echoDoubleArray", $a), CALL("doubleSequence", 3), $a);',
    'the caller\'s values unchanged' => '$s = 15; $t = array(7); var_dump(CALL("echoString", $s), bin2hex(CALL("echoStringArray", $t)), $s, $t);',
    'an undefined variable' => 'var_dump(CALL("echoString", $undefined));',
    'a throwing __toString' => '$r = "untouched"; try { $r = CALL("echoString", new GvRefuses("b")); } catch (RuntimeException $e) { echo $e->getMessage(), "\n"; } var_dump($r);',
    'an error handler that throws' => 'set_error_handler("gv_throw_on_error"); try { CALL("echoString", array(1)); } finally { restore_error_handler(); }',
);
foreach ($inProcess as $label => $code) {
    gv_both_paths($label, $code, 'gv_in_process');
}

$inChild = array(
    'engine failure' => 'CALL("fail", "no such chart");',
    'engine failure without a message' => 'CALL("failSilently");',
    'uncaught exception' => 'class R { function __toString(): string { throw new Exception("no text"); } } CALL("echoString", new R());',
    'memory_limit' => 'ini_set("memory_limit", "8M"); CALL("doubleSequence", 4000000);',
);
foreach ($inChild as $label => $code) {
    gv_both_paths($label, $code, 'gv_in_child');
}
?>
--EXPECTF--
-- operation alone
NULL
-- scalars read and written
float(12.5)
int(3)
bool(false)
string(1) "a"
-- three arguments
string(5) "1.5|1"
-- byte strings and null strings
string(6) "610062"
string(0) ""
-- lists read and written
array(2) {
  [0]=>
  float(1)
  [1]=>
  float(2.5)
}
array(3) {
  [0]=>
  float(0)
  [1]=>
  float(1)
  [2]=>
  float(2)
}
array(2) {
  [1]=>
  &string(3) "2.5"
  [0]=>
  int(1)
}
-- the caller's values unchanged
string(2) "15"
string(4) "3700"
int(15)
array(1) {
  [0]=>
  int(7)
}
-- an undefined variable
Warning: Undefined variable $undefined in %s(%d) : eval()'d code on line 1
string(0) ""
-- a throwing __toString
no text for b
string(9) "untouched"
-- an error handler that throws
ErrorException: Array to string conversion
-- engine failure
start

Fatal error: no such chart in Command line code on line 1
-- engine failure without a message
start

Fatal error: The Graphvane engine failed without giving a reason
 in Command line code on line 1
-- uncaught exception
start

Fatal error: Uncaught Exception: no text in Command line code:1
Stack trace:
#0 [internal function]: R->__toString()
#1 Command line code(1): callmethod('echoString', Object(R))
#2 {main}
  thrown in Command line code on line 1
-- memory_limit
start

Fatal error: Allowed memory size of 8388608 bytes exhausted %s in Command line code on line 1
