--TEST--
An engine that reads its arguments in every form and then fails: a fatal error with the engine's message, and every buffer the engine was handed has been released
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * failAfterReading reads each argument as a list of strings, of doubles and
 * of integers, as a string, a double, an integer and a flag, holds every
 * buffer at once, releases them and fails. For the 100,000-element list
 * that is over 30 bytes an element (pointer, string copy, double, integer);
 * a buffer left unreleased would still count in memory_get_usage() when the
 * shutdown function runs, since PHP frees a request's memory only at its
 * end. (USE_TRACKED_ALLOC: see memory_limit_strings.phpt.)
 */
$n = 100000;
$list = range(0, $n - 1);

function after()
{
    global $n, $before;
    $growth = memory_get_usage() - $before;
    echo "shutdown\n";
    echo $growth < $n ? "every buffer released\n" : "$growth bytes still held\n";
}

register_shutdown_function('after');
$before = memory_get_usage();
callmethod('failAfterReading', $list, 'some text', 2.5);
echo "not reached\n";
?>
--EXPECTF--
%s: Array to string conversion in %s on line %d
%A
Fatal error: failAfterReading gave up after reading 3 arguments in %s on line %d
shutdown
every buffer released
