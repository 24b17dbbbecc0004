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

$module = gv_module_dir() . '/' . gv_module_file();
$engine = gv_module_dir() . '/libgvane.so';
$unbound = dirname(__FILE__) . '/fixtures/unbound/libgvane.so';
// an engine that needs libgvanedep.so, which is not beside it
$dependent = dirname(__FILE__) . '/fixtures/dependent/libgvane.so';
$dependency = array('libgvanedep.so' => dirname(__FILE__) . '/fixtures/dependency/libgvanedep.so');
$probe = 'echo "callmethod: ", var_export(callmethod("echoInt", 2.5), true), "\n";';

/*
 * Each case gets a directory of its own holding a copy of the module
 * (beside/), maybe a library next to it, and maybe another on the
 * system's search path (search/, given through LD_LIBRARY_PATH). A
 * library is a file to copy or, when there is no such file, the text to
 * write in its place; an array gives more files by name.
 */
$cases = array(
    'engine next to the module' => array($engine, null),
    'engine only on the search path' => array(null, $engine),
    'engine missing everywhere' => array(null, null),
    'next to the module without runMethod, good one on the search path' => array($unbound, $engine),
    'only on the search path, without runMethod' => array(null, $unbound),
    'not a library next to the module, none on the search path' => array('not a library', null),
    'not a library on the search path' => array(null, 'not a library'),
    'engine next to the module, the library it needs nowhere' => array($dependent, null),
    'engine next to the module, the library it needs on the search path' => array($dependent, $dependency),
);
foreach ($cases as $label => $case) {
    $root = gv_temp_dir('loader');
    foreach (array('beside' => $case[0], 'search' => $case[1]) as $dir => $libraries) {
        mkdir("$root/$dir");
        if ($libraries === null) {
            continue;
        }
        foreach (is_array($libraries) ? $libraries : array('libgvane.so' => $libraries) as $name => $library) {
            is_file($library) ? copy($library, "$root/$dir/$name")
                              : file_put_contents("$root/$dir/$name", $library);
        }
    }
    copy($module, "$root/beside/" . gv_module_file());
    $output = gv_child($probe, "$root/beside", array('LD_LIBRARY_PATH' => "$root/search"));
    echo "-- $label\n", trim(str_replace($root, 'ROOT', $output)), "\n";
    // the reasons come in one warning, and only when nothing could be
    // loaded (counted as displayed: PHP 7 also logs start-up errors to
    // stderr, as "PHP Warning:  ...")
    echo "reason warnings: ", substr_count($output, "\nWarning: Unable to load \""), "\n";
    gv_remove_dir($root);
}

// A relative extension_dir still names the engine by its full path.
$root = gv_temp_dir('relative');
mkdir("$root/ext");
copy($module, "$root/ext/" . gv_module_file());
$here = getcwd();
chdir($root);
$output = gv_child($probe, 'ext', array('LD_LIBRARY_PATH' => "$root/ext/none"));
chdir($here);
echo "-- relative extension_dir, engine missing\n", trim(str_replace($root, 'ROOT', $output)), "\n";
gv_remove_dir($root);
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
-- relative extension_dir, engine missing
%AError loading "ROOT/ext/libgvane.so" [error code = 126]
 in Unknown on line 0
%AUnable to load "libgvane.so" (tried: ROOT/ext/libgvane.so (ROOT/ext/libgvane.so: cannot open shared object file: No such file or directory), libgvane.so (libgvane.so: cannot open shared object file: No such file or directory)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
