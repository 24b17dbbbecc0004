--TEST--
An error handler throwing on "Array to string conversion" while the engine reads a string: the caller gets the exception once the call returns; uncaught, it ends the script with the host's own error
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
gv_exception_case('handler', 'string');
?>
--EXPECTF--
ErrorException: Array to string conversion, previous: NULL
result: string(9) "untouched"
next call: string(4) "next"

Fatal error: Uncaught %SErrorException%SArray to string conversion%S in %s:%d
Stack trace:
#0 [internal function]: gv_throw_on_error(%a)
#1 %s(%d): callmethod('echoString', Array)
#2 %s(%d): gv_exception_case('handler', 'string')
#3 {main}
  thrown in %s on line %d
after: the caller's value is array; the engine answers string(5) "after"
