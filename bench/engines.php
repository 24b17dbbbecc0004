<?php
/*
 * echoDouble and echoString beside the floor, fmod($a, $b), in the same
 * rounds, with whichever engine sits beside the module: tools/bench runs
 * this in several processes with the stand-in and with the bare engine
 * (bench/bare-engine.cpp), alternately. One process can run faster or
 * slower than the next as a whole, its floor with it, so the figures
 * compared are each process's ratios to its own floor, over several
 * processes.
 */
require __DIR__ . '/harness.php';

$o = options($argv, ['rounds' => 11, 'target' => 0.05, 'label' => '']);

$x = 1.25;
$y = 2.5;
$s = str_repeat('0123456789', 10);

expect("{$o['label']} echoDouble", callmethod('echoDouble', $x), $x);
expect("{$o['label']} echoString", callmethod('echoString', $s), $s);

$rows = [
    'echoDouble' => fn ($n) => oursEchoDouble($n, $x),
    'echoString (100 bytes)' => fn ($n) => oursEchoString($n, $s),
];
$variants = ['floor' => fn ($n) => floorFmod($n, $x, $y)] + $rows;
$ns = timeRounds($variants, (int) $o['rounds'], (float) $o['target']);

$floor = summary($ns['floor']);
$out = ['group' => 'engines', 'label' => $o['label'], 'floor' => $floor, 'rows' => []];
foreach ($rows as $name => $unused) {
    $call = summary($ns[$name]);
    $out['rows'][$name] = ['call' => $call, 'overFloor' => $call['median'] / $floor['median']];
}
echo json_encode($out, JSON_PRETTY_PRINT), "\n";
