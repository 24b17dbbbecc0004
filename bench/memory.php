<?php
/*
 * What a long run of calls leaves behind: memory_get_usage() before and
 * after the same call repeated, for each kind of round trip and list.
 */
require __DIR__ . '/harness.php';

$o = options($argv, ['calls' => 1000000]);
$calls = (int) $o['calls'];

$x = 1.25;
$s = str_repeat('0123456789', 10);
$doubles = range(0.5, 10.5);
$strings = array_map('strval', $doubles);
$kinds = [
    'nothing' => fn ($n) => oursNothing($n),
    'echoDouble' => fn ($n) => oursEchoDouble($n, $x),
    'echoString (100 bytes)' => fn ($n) => oursEchoString($n, $s),
    'argCount (20 arguments)' => fn ($n) => oursArgCount($n, $x),
    'sumDoubleArray (11 elements)' => fn ($n) => oursList($n, 'sumDoubleArray', $doubles),
    'sumIntArray (11 elements)' => fn ($n) => oursList($n, 'sumIntArray', $doubles),
    'sumStringLengths (11 elements)' => fn ($n) => oursList($n, 'sumStringLengths', $strings),
    'doubleSequence (11 elements)' => fn ($n) => oursList($n, 'doubleSequence', 11),
];

$out = ['group' => 'memory', 'calls' => $calls, 'rows' => []];
foreach ($kinds as $name => $run) {
    progress("memory: $calls x $name");
    $run(10); // whatever the first calls set up once is not growth
    $before = memory_get_usage();
    $run($calls);
    $after = memory_get_usage();
    $out['rows'][] = ['operation' => $name, 'before' => $before, 'after' => $after];
}
echo json_encode($out, JSON_PRETTY_PRINT), "\n";
