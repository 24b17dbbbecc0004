--TEST--
Before PHP 8.4 every call of callmethod() runs with a call frame, as every internal function's does
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php
require dirname(__FILE__) . '/gvane.inc';
if (PHP_VERSION_ID < 80000 || PHP_VERSION_ID >= 80400) die('skip PHP 8.0 to 8.3 only (named arguments came with 8.0; call_opcodes.phpt covers 8.4 and later)');
if (!gv_opcache_available()) die('skip opcache, whose dump shows the opcodes, is not available');
?>
--INI--
pcre.jit=0
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
gv_show_call_opcodes();
?>
--EXPECT--
Caller\operationOnly        INIT_FCALL DO_ICALL
Caller\oneValue             INIT_FCALL DO_ICALL
Caller\twoValues            INIT_FCALL DO_ICALL
Caller\threeValues          INIT_FCALL DO_ICALL
Caller\unqualified          INIT_NS_FCALL_BY_NAME DO_FCALL_BY_NAME
Caller\throughVariable      INIT_FCALL_BY_NAME DO_FCALL
Caller\named                INIT_FCALL DO_ICALL
Caller\unpacked             INIT_FCALL DO_ICALL
