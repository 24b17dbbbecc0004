--TEST--
Lists whose buffers pass 2 MB (backed by large pages where the system has them): every element arrives, a missing key reads as the default, and nothing is left behind
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
memory_limit=512M
--FILE--
<?php
/*
 * 300,000 doubles or string pointers and 600,000 integers each take 2.4 MB,
 * past the size at which the host's allocator maps a block of its own and
 * the module asks for large pages. Each list has a hole at key 123456 and
 * one element past its end, so that the engine must get exactly count()
 * entries, the hole as the default. The string list is terminated
 * explicitly rather than zero-filled: under valgrind a missing terminator
 * is a read of uninitialised memory.
 */
$n = 300000;
$doubles = array();
$ints = array();
$strings = array();
for ($i = 0; $i <= $n; $i++) {
    $doubles[$i] = $i * 0.5;
    $strings[$i] = 's' . $i;
}
for ($i = 0; $i <= 2 * $n; $i++) {
    $ints[$i] = $i - $n;
}
unset($doubles[123456], $strings[123456], $ints[123456]);

function expected($list, $default)
{
    $out = array();
    for ($i = 0, $n = count($list); $i < $n; $i++) {
        $out[] = isset($list[$i]) ? $list[$i] : $default;
    }
    return $out;
}

$cases = array(
    array('doubles', 'echoDoubleArray', $doubles, expected($doubles, 0.0)),
    array('integers', 'echoIntArray', $ints, array_map('floatval', expected($ints, 0))),
    array('strings', 'echoStringArray', $strings, implode("\0", expected($strings, '')) . "\0"),
);
// What a call leaves behind is measured across the last of several calls
// of the same kind: the first ones may leave the host's own bookkeeping
// (PHP 5's allocator settles only after a few large blocks). PHP 5 also
// grows its symbol table on a global's first assignment, so every global
// exists before the first measurement.
$name = $operation = $list = $wanted = $before = $result = $same = $grown = $i = null;
foreach ($cases as $case) {
    list($name, $operation, $list, $wanted) = $case;
    $result = callmethod($operation, $list);
    $same = $result === $wanted;
    $result = null;
    for ($i = 0; $i < 3; $i++) {
        $before = memory_get_usage();
        $result = callmethod($operation, $list);
        $result = null;
        $grown = memory_get_usage() - $before;
    }
    echo $name, ': ', count($list), ' elements, ', $same ? 'every one as sent' : 'DIFFERENT',
        ', ', $grown <= 0 ? 'nothing left behind' : "$grown bytes left behind", "\n";
}
?>
--EXPECT--
doubles: 300000 elements, every one as sent, nothing left behind
integers: 600000 elements, every one as sent, nothing left behind
strings: 300000 elements, every one as sent, nothing left behind
