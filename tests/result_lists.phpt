--TEST--
Lists of doubles written by the engine, small and large: every element under keys 0 to n-1 in order, an ordinary PHP array afterwards, and nothing left behind
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
memory_limit=512M
--FILE--
<?php
/*
 * The sizes sit on either side of the points where the host's storage for
 * a list changes: its smallest table (8), and 2 MB of storage on PHP 8.2
 * (131,072 elements), past which the host maps a block of its own and the
 * module asks for large pages. The list must then be one the host can grow,
 * change and free like any of its own.
 */
$sizes = array(1, 8, 9, 131072, 131073, 1000000);
// PHP 5 adds a global to its symbol table when it is first assigned: all
// of them exist before the first measurement.
$n = $result = $same = $changed = $before = $grown = $i = $last = null;
foreach ($sizes as $n) {
    $result = callmethod('doubleSequence', $n);
    $same = $result === range(0.0, $n - 1.0);
    $result[] = -1.5;
    end($result);
    $last = key($result);
    $result[$n - 1] = 0.25;
    unset($result[0]);
    $result[$n + 5] = 2.5;
    $changed = count($result) === $n + 1 && $last === $n && $result[$n] === -1.5
        && !isset($result[0]) && $result[$n + 5] === 2.5 && ($n === 1 || $result[$n - 1] === 0.25);
    $result = null;
    for ($i = 0; $i < 3; $i++) {
        $before = memory_get_usage();
        $result = callmethod('doubleSequence', $n);
        $result = null;
        $grown = memory_get_usage() - $before;
    }
    echo $n, ': ', $same ? 'every element as expected' : 'DIFFERENT',
        ', ', $changed ? 'grows and changes as any array' : 'NOT AN ORDINARY ARRAY',
        ', ', $grown <= 0 ? 'nothing left behind' : "$grown bytes left behind", "\n";
}
?>
--EXPECT--
1: every element as expected, grows and changes as any array, nothing left behind
8: every element as expected, grows and changes as any array, nothing left behind
9: every element as expected, grows and changes as any array, nothing left behind
131072: every element as expected, grows and changes as any array, nothing left behind
131073: every element as expected, grows and changes as any array, nothing left behind
1000000: every element as expected, grows and changes as any array, nothing left behind
