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

$module = gv_module_dir() . '\\' . gv_module_file();
$engine = gv_module_dir() . '\\gvane.dll';
$fixtures = dirname(__FILE__) . '\\fixtures';
$unbound = "$fixtures\\unbound\\gvane.dll";
// an engine that imports gvanedep.dll, which is not beside it
$dependent = "$fixtures\\dependent\\gvane.dll";
$dependency = array('gvanedep.dll' => "$fixtures\\dependency\\gvanedep.dll");
$probe = 'echo "callmethod: ", var_export(callmethod("echoInt", 2.5), true), "\n";';

/*
 * As loader.phpt: each case gets a directory of its own holding a copy of
 * the module (beside\), maybe a DLL next to it, and maybe another in a
 * directory put first on PATH (search\). The system's texts for the codes
 * are left open: Windows and wine word them differently.
 */
$cases = array(
    'engine next to the module' => array($engine, null),
    'engine only on PATH' => array(null, $engine),
    'engine missing everywhere' => array(null, null),
    'next to the module without runMethod, good one on PATH' => array($unbound, $engine),
    'only on PATH, without runMethod' => array(null, $unbound),
    'not a DLL next to the module, none on PATH' => array('not a library', null),
    'not a DLL on PATH' => array(null, 'not a library'),
    'engine next to the module, the DLL it imports nowhere' => array($dependent, null),
    'engine next to the module, the DLL it imports on PATH' => array($dependent, $dependency),
);
foreach ($cases as $label => $case) {
    $root = gv_temp_dir('loader');
    foreach (array('beside' => $case[0], 'search' => $case[1]) as $dir => $libraries) {
        mkdir("$root\\$dir");
        if ($libraries === null) {
            continue;
        }
        foreach (is_array($libraries) ? $libraries : array('gvane.dll' => $libraries) as $name => $library) {
            is_file($library) ? copy($library, "$root\\$dir\\$name")
                              : file_put_contents("$root\\$dir\\$name", $library);
        }
    }
    copy($module, "$root\\beside\\" . gv_module_file());
    $output = gv_child($probe, "$root\\beside", array('PATH' => "$root\\search"));
    echo "-- $label\n", trim(str_replace($root, 'ROOT', $output)), "\n";
    echo "reason warnings: ", substr_count($output, "\nWarning: Unable to load \""), "\n";
    gv_remove_dir($root);
}

// A relative extension_dir still names the engine by its full path.
$root = gv_temp_dir('relative');
mkdir("$root\\ext");
copy($module, "$root\\ext\\" . gv_module_file());
$here = getcwd();
chdir($root);
$output = gv_child($probe, 'ext', array('PATH' => "$root\\ext\\none"));
chdir($here);
echo "-- relative extension_dir, engine missing\n", trim(str_replace($root, 'ROOT', $output)), "\n";
gv_remove_dir($root);
?>
--EXPECTF--
-- engine next to the module
callmethod: 3
reason warnings: 0
-- engine only on PATH
callmethod: 3
reason warnings: 0
-- engine missing everywhere
%AError loading "ROOT\beside\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- next to the module without runMethod, good one on PATH
%AError binding to "runMethod" in "gvane.dll" [error code = 127]
 in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 0
-- only on PATH, without runMethod
%AError binding to "runMethod" in "gvane.dll" [error code = 127]
 in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 0
-- not a DLL next to the module, none on PATH
%AError loading "ROOT\beside\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- not a DLL on PATH
%AError loading "ROOT\beside\gvane.dll" [error code = 193]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- engine next to the module, the DLL it imports nowhere
%AError loading "ROOT\beside\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\beside\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
reason warnings: 1
-- engine next to the module, the DLL it imports on PATH
callmethod: %AFatal error: engine loaded with gvanedep.dll
 in Command line code on line 1
reason warnings: 0
-- relative extension_dir, engine missing
%AError loading "ROOT\ext\gvane.dll" [error code = 126]
 in Unknown on line 0
%AUnable to load "gvane.dll" (tried: ROOT\ext\gvane.dll (%s), gvane.dll (%s)) in Unknown on line 0
%AUnable to start Graphvane PHP API module in Unknown on line 0
