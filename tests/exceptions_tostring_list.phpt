--TEST--
__toString throwing while the engine reads a list of strings: the caller gets the first exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 70400) die('skip __toString may not throw before PHP 7.4'); ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
gv_exception_case('tostring', 'list');
?>
--EXPECTF--
RuntimeException: no text for b, previous: NULL
result: string(9) "untouched"
next call: string(9) "next\000one\000"

Fatal error: Uncaught RuntimeException: no text for b in %s:%d
Stack trace:
#0 [internal function]: GvRefuses->__toString()
#1 %s(%d): callmethod('echoStringArray', Array)
#2 %s(%d): gv_exception_case('tostring', 'list')
#3 {main}
  thrown in %s on line %d
after: the caller's value is 4 elements, the second object; the engine answers string(10) "after\000all\000"
