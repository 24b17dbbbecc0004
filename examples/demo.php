<?php
/*
 * A tour of the Graphvane PHP API: a few round trips through the engine,
 * summary statistics, the extension's information row and a bar chart
 * written to an SVG file.
 *
 * Run with the extension loaded, for example
 *   php -d extension=phpgvane820nts.so examples/demo.php [chart.svg]
 */

if (!function_exists('callmethod')) {
    fwrite(STDERR, "The Graphvane extension is not loaded; enable it with -d extension=...\n");
    exit(1);
}

// var_export shows every digit, so snapping and rounding stay visible.
function export($value)
{
    if (is_array($value)) {
        return 'array(' . implode(', ', array_map('export', $value)) . ')';
    }
    return var_export($value, true);
}

function show($call, $value)
{
    echo '  ', $call, ' = ', export($value), "\n";
}

echo "Round trips\n";
show('echoDouble(1.7000000001e308)', callmethod('echoDouble', 1.7000000001e308));
show('echoInt(2.5)', callmethod('echoInt', 2.5));
show("echoString('Grüße aus Köln')", callmethod('echoString', 'Grüße aus Köln'));
show('echoDoubleArray(1.5, 2.25, -3)', callmethod('echoDoubleArray', array(1.5, 2.25, -3)));

echo "\nSummary statistics\n";
$temperatures = array(14.2, 16.8, 19.5, 22.1, 21.7, 18.3, 15.0);
echo '  daily highs: ', implode(', ', $temperatures), "\n";
$stats = callmethod('stats', $temperatures);
$names = array('count', 'sum', 'min', 'max', 'mean', 'stddev');
foreach ($names as $i => $name) {
    printf("  %-7s %s\n", $name, round($stats[$i], 4));
}

echo "\nInformation row\n";
if (!defined('PHP_BINARY') || PHP_BINARY === '') {
    echo "  (this PHP does not know its own binary; run php --ri \"Graphvane PHP API\")\n";
} else {
    // -n keeps the child from loading a second copy through php.ini; the
    // extension is loaded from exactly where this process found it.
    $module = 'phpgvane' . PHP_MAJOR_VERSION . PHP_MINOR_VERSION . '0'
        . (PHP_ZTS ? '' : 'nts') . '.so';
    $command = escapeshellarg(PHP_BINARY) . ' -n'
        . ' -d ' . escapeshellarg('extension_dir=' . ini_get('extension_dir'))
        . ' -d ' . escapeshellarg('extension=' . $module)
        . ' --ri ' . escapeshellarg('Graphvane PHP API') . ' 2>&1';
    $lines = array();
    exec($command, $lines, $status);
    foreach ($lines as $line) {
        if (trim($line) !== '') {
            echo '  ', $line, "\n";
        }
    }
    if ($status !== 0) {
        echo "  (php --ri exited with status $status)\n";
    }
}

echo "\nBar chart\n";
$rainfall = array(190.5, 152.1, 170.3, 114.8, 106.6, 126.2);
$months = array('Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun');
$svg = callmethod('barChart', $rainfall, $months, 'Rainfall in Bergen, first half-year (mm)');

$args = isset($_SERVER['argv']) ? $_SERVER['argv'] : array();
$path = isset($args[1]) ? $args[1] : sys_get_temp_dir() . '/graphvane-demo.svg';
if (file_put_contents($path, $svg) === false) {
    fwrite(STDERR, "Could not write $path\n");
    exit(1);
}
echo '  written to ', $path, "\n";
