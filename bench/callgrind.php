<?php
/*
 * One loop, run under callgrind by tools/bench: twice, with two different
 * numbers of calls, so that the difference of the two instruction counts
 * is the cost of the calls alone, free of start-up and shutdown.
 */
require __DIR__ . '/harness.php';

$o = options($argv, ['loop' => '', 'calls' => 1000, 'engine' => '']);
$calls = (int) $o['calls'];
$x = 1.25;
$y = 2.5;

switch ($o['loop']) {
    case 'empty':
        emptyLoop($calls);
        break;
    case 'ours-nothing':
        oursNothing($calls);
        break;
    case 'ours':
        oursEchoDouble($calls, $x);
        break;
    case 'ours-string':
        oursEchoString($calls, str_repeat('0123456789', 10));
        break;
    case 'floor':
        floorFmod($calls, $x, $y);
        break;
    case 'max':
        floorMax($calls, $x, $y);
        break;
    case 'ffi':
        $engine = new FfiEngine($o['engine']);
        ffiEchoDouble($calls, $engine, $x);
        break;
    default:
        fail("no loop called \"{$o['loop']}\"");
}
