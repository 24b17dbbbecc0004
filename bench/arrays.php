<?php
/*
 * Lists through the engine, the extension beside the FFI peer, in
 * nanoseconds per element: doubles, integers and strings read and reduced
 * by the engine to one number, and a list of doubles the engine writes,
 * beside PHP's own range() building the same list.
 */
require __DIR__ . '/harness.php';

$o = options($argv, ['rounds' => 11, 'target' => 0.05, 'engine' => '', 'size' => 1000]);
$engine = new FfiEngine($o['engine']);
$size = (int) $o['size'];

$doubles = [];
$ints = [];
$strings = [];
for ($i = 0; $i < $size; $i++) {
    $doubles[] = $i * 0.5;
    $ints[] = $i;
    $strings[] = sprintf('s%07d', $i);
}
$rows = [
    'doubles in' => ['sumDoubleArray', $doubles, $size * ($size - 1) * 0.25],
    'ints in' => ['sumIntArray', $ints, $size * ($size - 1) * 0.5],
    'strings in' => ['sumStringLengths', $strings, $size * 8.0],
    'doubles out' => ['doubleSequence', $size, null],
];

foreach ($rows as $name => [$operation, $arg, $wanted]) {
    if ($wanted === null) {
        $wanted = range(0.0, $size - 1.0);
    }
    expect("callmethod $operation", callmethod($operation, $arg), $wanted);
    expect("FFI $operation", $engine->call($operation, $arg), $wanted);
}

$variants = [];
foreach ($rows as $name => [$operation, $arg]) {
    $variants["ours $name"] = fn ($n) => oursList($n, $operation, $arg);
    $variants["ffi $name"] = fn ($n) => ffiList($n, $engine, $operation, $arg);
}
// PHP's own range() builds the same list of floats the engine writes back:
// what a list the host makes itself costs, at the same size.
$variants['range'] = fn ($n) => rangeList($n, $size);
// What writing fresh memory costs on this machine, to read the largest
// lists by: PHP's allocator maps each block above 2 MB afresh and unmaps it
// when it is freed, so every page of such a block is faulted in anew, while
// smaller blocks come from memory it keeps.
$blocks = ['fresh 8 MiB' => 8 << 20, 'fresh 1 MiB' => 1 << 20];
foreach ($blocks as $name => $bytes) {
    $variants[$name] = fn ($n) => freshBlocks($n, $bytes);
}
progress("lists of $size: " . count($variants) . " variants, {$o['rounds']} rounds");
$ns = timeRounds($variants, (int) $o['rounds'], (float) $o['target']);

$out = ['group' => 'arrays', 'size' => $size, 'rounds' => (int) $o['rounds'], 'rows' => []];
foreach ($rows as $name => [$operation]) {
    $out['rows'][] = [
        'operation' => $operation,
        'what' => $name,
        'ours' => summary($ns["ours $name"], $size),
        'ffi' => summary($ns["ffi $name"], $size),
    ];
}
$out['range'] = summary($ns['range'], $size);
foreach ($blocks as $name => $bytes) {
    $out['memory'][] = ['bytes' => $bytes, 'per8Bytes' => summary($ns[$name], $bytes / 8)];
}
echo json_encode($out, JSON_PRETTY_PRINT), "\n";
