<?php
/*
 * Round trips: the extension, the floor (an internal function taking as
 * many arguments) and the FFI peer, interleaved in the same rounds; beside
 * the two-argument round trips also max($a, $b), the floor of earlier
 * runs, which PHP 8.4 and later call without a frame.
 */
require __DIR__ . '/harness.php';

$o = options($argv, ['rounds' => 11, 'target' => 0.05, 'engine' => '']);
$engine = new FfiEngine($o['engine']);

$x = 1.25;
$y = 2.5;
$s = str_repeat('0123456789', 10);
$nineteen = array_fill(0, 19, $x);

expect('callmethod nothing', callmethod('nothing'), null);
expect('callmethod echoDouble', callmethod('echoDouble', $x), $x);
expect('callmethod echoString', callmethod('echoString', $s), $s);
expect('callmethod argCount', callmethod('argCount', ...$nineteen), 20);
expect('FFI nothing', $engine->call('nothing'), null);
expect('FFI echoDouble', $engine->call('echoDouble', $x), $x);
expect('FFI echoString', $engine->call('echoString', $s), $s);
expect('FFI argCount', $engine->call('argCount', ...$nineteen), 20);

$rows = [
    'nothing' => [
        'args' => 1,
        'ours' => fn ($n) => oursNothing($n),
        'floor' => fn ($n) => floorAbs($n, $x),
        'ffi' => fn ($n) => ffiNothing($n, $engine),
        'floorName' => 'abs($x)',
    ],
    'echoDouble' => [
        'args' => 2,
        'ours' => fn ($n) => oursEchoDouble($n, $x),
        'floor' => fn ($n) => floorFmod($n, $x, $y),
        'max' => fn ($n) => floorMax($n, $x, $y),
        'ffi' => fn ($n) => ffiEchoDouble($n, $engine, $x),
        'floorName' => 'fmod($a, $b)',
    ],
    'echoString (100 bytes)' => [
        'args' => 2,
        'ours' => fn ($n) => oursEchoString($n, $s),
        'floor' => fn ($n) => floorFmod($n, $x, $y),
        'max' => fn ($n) => floorMax($n, $x, $y),
        'ffi' => fn ($n) => ffiEchoString($n, $engine, $s),
        'floorName' => 'fmod($a, $b)',
    ],
    'argCount (20 arguments)' => [
        'args' => 20,
        'ours' => fn ($n) => oursArgCount($n, $x),
        'floor' => fn ($n) => floorMax20($n, $x),
        'ffi' => fn ($n) => ffiArgCount($n, $engine, $x),
        'floorName' => 'max() of 20',
    ],
];

$variants = [];
foreach ($rows as $name => $row) {
    foreach (['ours', 'floor', 'max', 'ffi'] as $kind) {
        if (isset($row[$kind])) {
            $variants["$kind $name"] = $row[$kind];
        }
    }
}
progress('round trips: ' . count($variants) . " variants, {$o['rounds']} rounds");
$ns = timeRounds($variants, (int) $o['rounds'], (float) $o['target']);

$out = ['group' => 'calls', 'rounds' => (int) $o['rounds'], 'opcache' => opcacheActive(), 'jit' => jitActive(),
        'emptyLoop' => summary($ns[EMPTY_LOOP]), 'rows' => []];
foreach ($rows as $name => $row) {
    $out['rows'][] = [
        'operation' => $name,
        'args' => $row['args'],
        'floorName' => $row['floorName'],
        'ours' => summary($ns["ours $name"]),
        'floor' => summary($ns["floor $name"]),
        'max' => isset($row['max']) ? summary($ns["max $name"]) : null,
        'ffi' => summary($ns["ffi $name"]),
    ];
}
echo json_encode($out, JSON_PRETTY_PRINT), "\n";
