--TEST--
Binding the engine: next to the module first, then the system's library search; each failure named with its code, and the loader's own reason for each attempt
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (DIRECTORY_SEPARATOR !== '/') die('skip the library search tested here is the POSIX one'); ?>
<?php if (!is_file(dirname(__FILE__) . '/fixtures/unbound/libgvane.so')) die('skip the fixture library was not built'); ?>
<?php if (!is_file(dirname(__FILE__) . '/fixtures/dependent/libgvane.so')) die('skip the fixture library was not built'); ?>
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
%AError loading "ROOT/beside/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/beside/libgvane.so (ROOT/beside/libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- next to the module without runMethod, good one on the search path
%AError binding to "runMethod" in "libgvane.so" [error code = 127]
 in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 0
-- only on the search path, without runMethod
%AError binding to "runMethod" in "libgvane.so" [error code = 127]
 in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 0
-- not a library next to the module, none on the search path
%AError loading "ROOT/beside/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/beside/libgvane.so (ROOT/beside/libgvane.so: file too short), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- not a library on the search path
%AError loading "ROOT/beside/libgvane.so" [error code = 193]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/beside/libgvane.so (ROOT/beside/libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (ROOT/search/libgvane.so: file too short)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- engine next to the module, the library it needs nowhere
%AError loading "ROOT/beside/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/beside/libgvane.so (libgvanedep.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- engine next to the module, the library it needs on the search path
callmethod: %AFatal error: engine loaded with libgvanedep.so
 in Command line code on line 1
reason warnings: 0
-- engine for another machine next to the module, none on the search path
%AError loading "ROOT/beside/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/beside/libgvane.so (ROOT/beside/libgvane.so: built for another machine (ELF machine %d, this system's is %d)), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- relative extension_dir, engine missing
%AError loading "ROOT/ext/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/ext/libgvane.so (ROOT/ext/libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
-- relative extension_dir from the root directory, engine missing
%AError loading "ROOT/ext/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/ext/libgvane.so (ROOT/ext/libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
-- relative extension_dir deeper than PATH_MAX, engine missing
%AError loading "libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: libgvane.so (libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
-- relative extension_dir where the module's path is PATH_MAX bytes long, engine missing
%AError loading "libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: libgvane.so (libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
-- module named g.so in a directory too deep for the engine beside it, engine missing
%AError loading "libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: libgvane.so (libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
-- module named g.so where the engine's path beside it takes the whole of PATH_MAX, engine missing
%AError loading "%s in Unknown on line 0
%AUnable to load "libgvane.so" (tried: %s in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
-- relative extension_dir in a working directory of 4,095 bytes, engine missing
%AError loading "libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: libgvane.so (libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
