--TEST--
An error handler throwing on "Array to string conversion" while the engine reads a list of strings: the caller gets the exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
gv_exception_case('handler', 'list');
?>
--EXPECTF--
ErrorException: Array to string conversion, previous: NULL
result: string(9) "untouched"
next call: string(9) "next\000one\000"

Fatal error: Uncaught %SErrorException%SArray to string conversion%S in %s:%d
Stack trace:
#0 [internal function]: gv_throw_on_error(%a)
#1 %s(%d): callmethod('echoStringArray', Array)
#2 %s(%d): gv_exception_case('handler', 'list')
#3 {main}
  thrown in %s on line %d
after: the caller's value is 4 elements, the second array; the engine answers string(10) "after\000all\000"
