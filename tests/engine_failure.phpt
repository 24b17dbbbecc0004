--TEST--
An engine failure ends the script with a fatal error carrying the engine's message verbatim
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
pcre.jit=0
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

// Each failure ends its script, so each runs in a process of its own.
$cases = array(
    'message with format codes' => 'callmethod("fail", "bad %s and %n and %d%% here"); echo "not reached\n";',
    'message of 1023 characters' => 'callmethod("fail", str_repeat("m", 1022) . "!"); echo "not reached\n";',
    'message too long for the buffer' => 'callmethod("fail", str_repeat("z", 3000));',
    'message without its NUL' => 'callmethod("failUnterminated");',
    'no message at all' => 'callmethod("failSilently"); echo "not reached\n";',
    'unknown operation' => 'callmethod("noSuchOperation");',
);
foreach ($cases as $label => $code) {
    $output = gv_child('echo "start\n"; ' . $code);
    $output = preg_replace_callback('/([mzu])\1{20,}/', 'shorten', $output);
    echo "-- $label\n", trim($output), "\n";
}

function shorten($run)
{
    return $run[1] . '{' . strlen($run[0]) . '}';
}
?>
--EXPECT--
-- message with format codes
start

Fatal error: bad %s and %n and %d%% here in Command line code on line 1
-- message of 1023 characters
start

Fatal error: m{1022}! in Command line code on line 1
-- message too long for the buffer
start

Fatal error: z{1023} in Command line code on line 1
-- message without its NUL
start

Fatal error: u{1023} in Command line code on line 1
-- no message at all
start

Fatal error: The Graphvane engine failed without giving a reason
 in Command line code on line 1
-- unknown operation
start

Fatal error: Unknown operation "noSuchOperation" in Command line code on line 1
