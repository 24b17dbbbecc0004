--TEST--
memory_limit passed by far while the engine's list of doubles is written as the result: the host's own fatal error, after which the engine still answers
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (ini_get('memory_hard_limit_percent') === false) die('skip this host stops a script in the allocation that passes memory_limit'); ?>
--INI--
memory_hard_limit_percent=200
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * Ten million doubles come to about 160 MB of PHP array, ten times the
 * room the limit leaves. The array grows as it fills, so the limit is
 * passed partway; a host that raises the error only once the call returns
 * would otherwise see the array grow on to its hard limit, where the
 * process is killed without an error.
 *
 * Only such hosts run this: elsewhere the error leaves the engine from
 * inside the result routine, which a real engine must expect too, but the
 * stand-in's scratch list of doubles is then never freed.
 */
function after()
{
    echo "shutdown\n";
    ini_set('memory_limit', '-1');
    var_dump(callmethod('doubleSequence', 3));
}

register_shutdown_function('after');
ini_set('memory_limit', (string)(memory_get_usage(true) + (16 << 20)));
$result = callmethod('doubleSequence', 10000000);
echo "not reached\n";
?>
--EXPECTF--
Fatal error: Allowed memory size of %d bytes exhausted%s(tried to allocate %d bytes) in %s on line %d
shutdown
array(3) {
  [0]=>
  float(%s)
  [1]=>
  float(%s)
  [2]=>
  float(%s)
}
