--TEST--
memory_limit reached while the strings of a list are copied for the engine: the host's own fatal error, after which the shutdown still finds the caller's list intact and the engine working
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
memory_hard_limit_percent=200
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * One 1,000-byte string under 24,000 keys: the caller's array holds it once,
 * the engine is handed 24,000 copies of it (24 MB). The limit is set 16 MB
 * above what the script holds, so it is reached about two thirds of the way
 * through the copies, well after the list of pointers (190 KB) was taken.
 * sumStringLengths answers with one number, so the copies are the call's
 * only large allocation. Hosts that let the limit be passed up to a hard
 * limit (memory_hard_limit_percent, twice the limit here) finish the copies
 * and stop the script once the call returns; the copies stay below that
 * hard limit.
 *
 * Under valgrind (USE_ZEND_ALLOC=0) the tracked allocator keeps the limit
 * working and frees on this path what the host itself leaves behind after a
 * fatal error, so that only the module's and the engine's own leaks show.
 */
$n = 24000;
$text = str_repeat('x', 1000);
$list = array_fill(0, $n, $text);
$room = 16 << 20;

function after()
{
    // read through $GLOBALS: on PHP 5 "global" would make the list a
    // reference, which copies it while the abandoned call still shares it
    $n = $GLOBALS['n'];
    $text = $GLOBALS['text'];
    echo "shutdown\n";
    ini_set('memory_limit', '-1');
    echo 'the caller\'s list is intact: ',
        count($GLOBALS['list']) === $n && $GLOBALS['list'][0] === $text && $GLOBALS['list'][$n - 1] === $text ? 'yes' : 'no', "\n";
    var_dump(callmethod('sumStringLengths', $GLOBALS['list']));
}

register_shutdown_function('after');
ini_set('memory_limit', (string)(memory_get_usage(true) + $room));
callmethod('sumStringLengths', $list);
echo "not reached\n";
?>
--EXPECTF--
Fatal error: Allowed memory size of %d bytes exhausted%s(tried to allocate %d bytes) in %s on line %d
shutdown
the caller's list is intact: yes
float(24000000)
