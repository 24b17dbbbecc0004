--TEST--
memory_limit reached while the strings of a list are copied for the engine (24 MB of copies): the host's own fatal error, after which the shutdown still finds the caller's list intact and the engine working
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
memory_hard_limit_percent=200
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * Under valgrind (USE_ZEND_ALLOC=0) the tracked allocator keeps the limit
 * working and frees on this path what the host itself leaves behind after a
 * fatal error, so that only the module's and the engine's own leaks show.
 * Where the limit may be passed up to twice itself, these copies stay below
 * that: the host stops the script once the call returns.
 */
require dirname(__FILE__) . '/gvane.inc';
gv_memory_limit_case(24000);
?>
--EXPECTF--
Fatal error: Allowed memory size of %d bytes exhausted%s(tried to allocate %d bytes) in %s on line %d
shutdown
the caller's list is intact: yes
float(24000000)
