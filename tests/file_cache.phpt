--TEST--
opcache's file cache keeps scripts compiled with the module apart: a script whose calls of callmethod() were compiled with the module loaded is never run from the cache by a PHP without it, nor one compiled without it by a PHP with it
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php
require dirname(__FILE__) . '/gvane.inc';
if (PHP_VERSION_ID < 80000) die('skip PHP 7 gives a module no way to keep the file cache apart (docs/generations.md)');
if (!gv_opcache_available()) die('skip opcache is not available');
?>
--INI--
pcre.jit=0
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

/*
 * PHP runs with and without the module in turn, over one file cache and
 * nothing else (file_cache_only): each run compiles the script only when
 * the cache holds nothing for its PHP. On PHP 8.4 and later the calls are
 * compiled without a frame, naming their handlers by position.
 */
$dir = gv_temp_dir('file-cache');
mkdir("$dir/cache");
file_put_contents("$dir/script.php", '<?php
function draw($x) { return \callmethod("echoDouble", $x) + \callmethod("argCount", 1, 2); }
echo draw(1.5), "\n";');
$runs = array('with the module' => true, 'without it' => false, 'with it again' => true, 'without it again' => false);
foreach ($runs as $label => $module) {
    $arguments = array_merge(array(gv_php_binary(), '-n', '-d', 'display_errors=1', '-d', 'log_errors=0',
        '-d', 'html_errors=0'), gv_opcache_settings(),
        array('-d', "opcache.file_cache=$dir/cache", '-d', 'opcache.file_cache_only=1'));
    if ($module) {
        array_push($arguments, '-d', 'extension_dir=' . gv_module_dir(), '-d', 'extension=' . gv_module_file());
    }
    $arguments[] = "$dir/script.php";
    $output = shell_exec(implode(' ', array_map('escapeshellarg', $arguments)) . ' 2>&1; echo "exit status $?"');
    echo "-- $label\n", preg_replace('/ in \S+script\.php:\d+.*/s', '', trim($output)), "\n";
}
$cached = count(glob("$dir/cache/*", GLOB_ONLYDIR));
echo "cache folders: $cached\n";
gv_remove_dir($dir);
?>
--EXPECT--
-- with the module
4.5
exit status 0
-- without it
Fatal error: Uncaught Error: Call to undefined function callmethod()
-- with it again
4.5
exit status 0
-- without it again
Fatal error: Uncaught Error: Call to undefined function callmethod()
cache folders: 2
