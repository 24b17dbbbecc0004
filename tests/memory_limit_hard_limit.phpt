--TEST--
memory_limit passed by far while the strings of a list are copied, on a host that lets the limit be passed up to a hard limit: still the host's own fatal error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (ini_get('memory_hard_limit_percent') === false) die('skip this host stops a script at memory_limit itself (see memory_limit_strings.phpt)'); ?>
--INI--
memory_hard_limit_percent=200
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * As memory_limit_strings.phpt, but the copies (60 MB) come to more than
 * twice the limit: a host that lets the limit be passed for a while needs
 * the copying to stop once it has been, not only when the call returns.
 */
$n = 60000;
$text = str_repeat('x', 1000);
$list = array_fill(0, $n, $text);

function after()
{
    echo "shutdown\n";
}

register_shutdown_function('after');
ini_set('memory_limit', (string)(memory_get_usage(true) + (16 << 20)));
callmethod('sumStringLengths', $list);
echo "not reached\n";
?>
--EXPECTF--
Fatal error: Allowed memory size of %d bytes exhausted%s(tried to allocate %d bytes) in %s on line %d
shutdown
