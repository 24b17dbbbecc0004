--TEST--
From PHP 8.4 on, a call PHP compiles knowing it is callmethod(), with one to three positional arguments, runs without a call frame; every other call keeps its frame
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php
require dirname(__FILE__) . '/gvane.inc';
if (PHP_VERSION_ID < 80400) die('skip calls without a frame came with PHP 8.4 (call_opcodes_php80.phpt covers 8.0 to 8.3)');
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
Caller\operationOnly        FRAMELESS_ICALL_1
Caller\oneValue             FRAMELESS_ICALL_2
Caller\twoValues            FRAMELESS_ICALL_3
Caller\threeValues          INIT_FCALL DO_ICALL
Caller\unqualified          JMP_FRAMELESS INIT_NS_FCALL_BY_NAME DO_FCALL_BY_NAME FRAMELESS_ICALL_2
Caller\throughVariable      INIT_FCALL_BY_NAME DO_FCALL
Caller\named                INIT_FCALL DO_ICALL
Caller\unpacked             INIT_FCALL DO_ICALL
