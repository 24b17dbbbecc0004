--TEST--
memory_limit passed by far while the strings of a list are copied (60 MB of copies, more than twice the limit): still the host's own fatal error, also where the limit may be passed up to a hard limit
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--INI--
memory_hard_limit_percent=200
--ENV--
USE_TRACKED_ALLOC=1
--FILE--
<?php
/*
 * A host that lets the limit be passed for a while needs the copying to
 * stop once it has been, not only when the call returns; elsewhere this is
 * the case of memory_limit_strings.phpt with more copies.
 */
require dirname(__FILE__) . '/gvane.inc';
gv_memory_limit_case(60000);
?>
--EXPECTF--
Fatal error: Allowed memory size of %d bytes exhausted%s(tried to allocate %d bytes) in %s on line %d
shutdown
the caller's list is intact: yes
float(60000000)
