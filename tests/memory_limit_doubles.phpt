--TEST--
memory_limit reached by the buffer of a list of doubles for the engine: the host's own fatal error, after which the shutdown still finds the caller's list intact and the engine working
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
memory_limit=512M
memory_hard_limit_percent=200
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * A million integers: the caller's array (16 or 32 bytes an element,
 * depending on the host) is already held; the engine's list of doubles
 * (8 MB) is one allocation, and the limit leaves room for half of it.
 * See memory_limit_strings.phpt for the hard limit and valgrind.
 */
$n = 1000000;
$list = range(1, $n);

function after()
{
    // read through $GLOBALS, as in memory_limit_strings.phpt
    $n = $GLOBALS['n'];
    echo "shutdown\n";
    ini_set('memory_limit', '-1');
    echo 'the caller\'s list is intact: ', count($GLOBALS['list']) === $n
        && $GLOBALS['list'][0] === 1 && $GLOBALS['list'][$n - 1] === $n ? 'yes' : 'no', "\n";
    var_dump(callmethod('sumDoubleArray', $GLOBALS['list']));
}

register_shutdown_function('after');
ini_set('memory_limit', (string)(memory_get_usage(true) + 4 * 1024 * 1024));
callmethod('sumDoubleArray', $list);
echo "not reached\n";
?>
--EXPECTF--
Fatal error: Allowed memory size of %d bytes exhausted%s(tried to allocate %d bytes) in %s on line %d
shutdown
the caller's list is intact: yes
float(500000500000)
