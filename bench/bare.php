<?php
/*
 * The extension's round trips with the bare engine (bench/bare-engine.cpp)
 * behind callmethod instead of the stand-in, beside the same floor in the
 * same rounds: what a round trip costs when the engine does nothing but
 * what the calling contract asks of it.
 */
require __DIR__ . '/harness.php';

$o = options($argv, ['rounds' => 11, 'target' => 0.05]);

$x = 1.25;
$y = 2.5;
$s = str_repeat('0123456789', 10);

expect('bare echoDouble', callmethod('echoDouble', $x), $x);
expect('bare echoString', callmethod('echoString', $s), $s);

$rows = [
    'echoDouble' => fn ($n) => oursEchoDouble($n, $x),
    'echoString (100 bytes)' => fn ($n) => oursEchoString($n, $s),
];
$variants = ['floor' => fn ($n) => floorMax($n, $x, $y)];
foreach ($rows as $name => $run) {
    $variants["bare $name"] = $run;
}
progress('round trips with the bare engine: ' . count($variants) . " variants, {$o['rounds']} rounds");
$ns = timeRounds($variants, (int) $o['rounds'], (float) $o['target']);

$out = ['group' => 'bare', 'rounds' => (int) $o['rounds'], 'floor' => summary($ns['floor']), 'rows' => []];
foreach ($rows as $name => $unused) {
    $out['rows'][] = ['operation' => $name, 'bare' => summary($ns["bare $name"])];
}
echo json_encode($out, JSON_PRETTY_PRINT), "\n";
