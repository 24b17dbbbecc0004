--TEST--
Large list buffers keep their large pages where /sys is hidden, as in a chroot or a container that does not mount it
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php
if (PHP_OS !== 'Linux') die('skip Linux only');
if (getenv('USE_ZEND_ALLOC') === '0') die("skip PHP's own allocator is off (valgrind, the sanitizers): its peak usage does not show the pages");
$setting = @file_get_contents('/sys/kernel/mm/transparent_hugepage/enabled');
if ($setting === false || strpos($setting, '[never]') !== false) die('skip this system has no large pages to compare with');
if (!function_exists('shell_exec') || trim((string)shell_exec('unshare --mount --propagation private true 2>&1 && echo yes')) !== 'yes') {
    die('skip a mount namespace of its own needs root and unshare');
}
?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
/*
 * A list of 300,000 doubles needs 2.4 MB: the module rounds its buffer up
 * to whole large pages (4 MiB with 2 MiB pages), and the rounding shows in
 * the host's peak usage. The child runs once as it is and once in a mount
 * namespace whose /sys is an empty file system; both must round.
 */
$code = '$list = array_fill(0, 300000, 1.5);'
    . '$before = memory_get_peak_usage();'
    . '$stats = callmethod("stats", $list);'
    . '$grown = memory_get_peak_usage() - $before;'
    . 'echo $stats[0] == 300000 ? "" : "wrong result ", $grown >= 4 << 20 ? "rounded up" : ($grown < 3 << 20 ? "not rounded" : "grew by $grown bytes");';
echo 'with /sys: ', gv_child($code), "\n";

$arguments = array(gv_php_binary(), '-n', '-d', 'display_errors=1', '-d', 'extension_dir=' . gv_module_dir(),
    '-d', 'extension=' . gv_module_file(), '-r', $code);
echo 'with /sys hidden: ', shell_exec('unshare --mount --propagation private sh -c '
    . escapeshellarg('mount -t tmpfs none /sys && test ! -e /sys/kernel && exec "$@"') . ' sh '
    . implode(' ', array_map('escapeshellarg', $arguments)) . ' 2>&1'), "\n";
?>
--EXPECT--
with /sys: rounded up
with /sys hidden: rounded up
