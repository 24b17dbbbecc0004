--TEST--
Binding the engine on Windows: gvane.dll next to the module first, then the standard DLL search (PATH among it); each failure named with its code, and the system's text for each attempt
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (DIRECTORY_SEPARATOR !== '\\') die('skip the DLL search tested here is the Windows one'); ?>
<?php if (!is_file(dirname(__FILE__) . '/fixtures/unbound/gvane.dll')) die('skip the fixture DLL was not built'); ?>
<?php if (!is_file(dirname(__FILE__) . '/fixtures/dependent/gvane.dll')) die('skip the fixture DLL was not built'); ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
gv_loader_cases();
?>
--EXPECTF--
-- engine next to the module
callmethod: 3
reason warnings: 0
-- engine only on the search path
callmethod: 3
reason warnings: 0
-- engine missing everywhere
%AError loading "ROOT\beside\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- next to the module without runMethod, good one on the search path
%AError binding to "runMethod" in "gvane.dll" [error code = 127]
 in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 0
-- only on the search path, without runMethod
%AError binding to "runMethod" in "gvane.dll" [error code = 127]
 in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 0
-- not a library next to the module, none on the search path
%AError loading "ROOT\beside\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- not a library on the search path
%AError loading "ROOT\beside\gvane.dll" [error code = 193]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- engine next to the module, the library it needs nowhere
%AError loading "ROOT\beside\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- engine next to the module, the library it needs on the search path
callmethod: %AFatal error: engine loaded with gvanedep.dll
 in Command line code on line 1
reason warnings: 0
-- relative extension_dir, engine missing
%AError loading "ROOT\ext\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\ext\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
