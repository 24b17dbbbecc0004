--TEST--
On PHP 5 the information page has no engine row: the host shows the module's version, 5.0, instead
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID >= 70000) die('skip PHP 7 and later show the engine row'); ?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

$output = gv_child('phpinfo(INFO_MODULES);');
$start = strpos($output, "\nGraphvane PHP API\n");
var_dump($start !== false);
// the module's section runs up to the next blank line after its table
$section = substr($output, $start, strpos($output, "\n\n", $start + 20) - $start);
var_dump(preg_match('/^Version => 5\.0$/m', $section), strpos($output, 'Graphvane Version'));
?>
--EXPECT--
bool(true)
int(1)
bool(false)
