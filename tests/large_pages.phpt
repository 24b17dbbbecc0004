--TEST--
Large list buffers and the system's large pages: rounded up to whole large pages only where that adds at most a sixteenth, with the machine's pages, with /sys hidden (a chroot or a container that does not mount it), and with the 512 MiB pages of kernels built for 64 KiB pages
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php
if (PHP_OS !== 'Linux') die('skip Linux only');
if (PHP_INT_SIZE < 8) die('skip a list of 560 MB needs a 64-bit PHP');
if (getenv('USE_ZEND_ALLOC') === '0') die("skip PHP's own allocator is off (valgrind, the sanitizers): its peak usage does not show the pages");
$setting = @file_get_contents('/sys/kernel/mm/transparent_hugepage/enabled');
$size = trim((string)@file_get_contents('/sys/kernel/mm/transparent_hugepage/hpage_pmd_size'));
if ($setting === false || strpos($setting, '[never]') !== false || $size !== '2097152') {
    die('skip this system has no large pages of 2 MiB to compare with');
}
if (!function_exists('shell_exec') || trim((string)shell_exec('unshare --mount --propagation private true 2>&1 && echo yes')) !== 'yes') {
    die('skip a mount namespace of its own needs root and unshare');
}
?>
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';
/*
 * The engine reads a list of n doubles, a buffer of 8n bytes, and the host's
 * peak usage shows how much the module allocated for it. Each child runs in
 * a mount namespace of its own whose /sys is the machine's, hidden (an
 * empty file system) or one that shows large pages of another size.
 */
function sys_showing($pageSize)
{
    $files = '/sys/kernel/mm/transparent_hugepage';
    return 'mount -t tmpfs none /sys && mkdir -p ' . $files
        . ' && echo "always [madvise] never" >' . $files . '/enabled'
        . ' && echo ' . $pageSize . ' >' . $files . '/hpage_pmd_size';
}
$cases = array(
    // 4,000,000 bytes: 4 MiB adds 4.9 %
    array('2 MiB pages, 500,000 doubles', 'true', 500000),
    // 2,400,000 bytes: 4 MiB would add 75 %
    array('2 MiB pages, 300,000 doubles', 'true', 300000),
    array('/sys hidden, 500,000 doubles', 'mount -t tmpfs none /sys && test ! -e /sys/kernel', 500000),
    // 560,000,000 bytes: 1 GiB would add 92 %
    array('512 MiB pages, 70,000,000 doubles', sys_showing(512 << 20), 70000000),
);
if (PHP_VERSION_ID < 70000) {
    // PHP 5 keeps each element in a bucket of its own: 70,000,000 of them
    // take gigabytes and minutes. The same proportions, a sixteenth of the
    // size: 35,000,000 bytes, where 64 MiB would add 92 %.
    $cases[3] = array('32 MiB pages, 4,375,000 doubles', sys_showing(32 << 20), 4375000);
}
foreach ($cases as $case) {
    list($label, $sys, $n) = $case;
    $code = '$list = array_fill(0, ' . $n . ', 1.5);'
        . '$before = memory_get_peak_usage();'
        . '$stats = callmethod("stats", $list);'
        . '$grown = memory_get_peak_usage() - $before;'
        . 'echo $stats[0] == ' . $n . ' ? "" : "wrong result ", sprintf("%.2f", $grown / (8 * ' . $n . '));';
    $arguments = array(gv_php_binary(), '-n', '-d', 'display_errors=1', '-d', 'memory_limit=-1',
        '-d', 'extension_dir=' . gv_module_dir(), '-d', 'extension=' . gv_module_file(), '-r', $code);
    $output = shell_exec('unshare --mount --propagation private sh -c '
        . escapeshellarg($sys . ' && exec "$@"') . ' sh '
        . implode(' ', array_map('escapeshellarg', $arguments)) . ' 2>&1');
    echo str_pad($label, 36), 'peak grew by ', trim($output), " times the list's size\n";
}
?>
--EXPECTF--
2 MiB pages, 500,000 doubles        peak grew by 1.05 times the list's size
2 MiB pages, 300,000 doubles        peak grew by 1.00 times the list's size
/sys hidden, 500,000 doubles        peak grew by 1.05 times the list's size
%d MiB pages, %s doubles%w peak grew by 1.00 times the list's size
