--TEST--
Named arguments are refused with the host's own error before the engine is called, in every form a call can take them; the next call works
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 80000) die('skip named arguments came with PHP 8'); ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

// Shows when the engine reads an argument, which it reads as a string.
class Witness
{
    function __toString()
    {
        echo "  the engine read the witness\n";
        return 'witness';
    }
}
$w = new Witness();

// Run through eval, so that the parsers of older hosts never read the
// syntax. The engine's "fail" would end the script with a fatal error.
$cases = array(
    'positional and named' => "callmethod('joinArgs', \$w, x: 2)",
    'named like the parameter' => "callmethod('joinArgs', \$w, args: 2)",
    'fifty and a named one' => "callmethod('joinArgs', \$w, ...array_merge(range(1, 48), array('x' => 2)))",
    'spread with a string key' => "callmethod(...array('joinArgs', \$w, 'x' => 2))",
    'call_user_func_array' => "call_user_func_array('callmethod', array('joinArgs', \$w, 'x' => 2))",
    // counted first, as the host's own variadic functions with a required
    // parameter count before they look at names
    'named only' => "callmethod(op: 'joinArgs')",
    'engine would fail' => "callmethod('fail', 'the engine was called', x: 1)",
);
// The host's own words: the module raises the error PHP raises for its own
// functions; from PHP 8.6 on PHP refuses named arguments to an internal
// variadic function itself, before the call reaches the module.
$refusal = PHP_VERSION_ID >= 80600
    ? 'Internal function callmethod() does not accept named variadic arguments'
    : 'callmethod() does not accept unknown named parameters';
foreach ($cases as $label => $code) {
    echo $label, "\n";
    try {
        $result = eval("return $code;");
        echo '  returned ', gv_show($result), "\n";
    } catch (Error $e) {
        $message = $e->getMessage();
        echo '  ', get_class($e), ': ', $message === $refusal ? "the host's refusal of named arguments" : $message, "\n";
    }
    $next = callmethod('joinArgs', 'next', $w);
    echo '  next call: ', gv_show($next), "\n";
}
?>
--EXPECT--
positional and named
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
named like the parameter
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
fifty and a named one
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
spread with a string key
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
call_user_func_array
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
named only
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
engine would fail
  ArgumentCountError: the host's refusal of named arguments
  the engine read the witness
  next call: string(12) "next|witness"
