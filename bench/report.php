<?php
/*
 * Turns the groups' JSON into the tables tools/bench prints (Markdown, so
 * the README can show them as they are) and into the chart's data.
 *
 * php report.php CHART_DATA_DIR RESULT.json...
 */

require_once __DIR__ . '/harness.php';

$dataDir = $argv[1];
$calls = null;
$engines = [];
$readback = null;
$arrays = [];
$memory = null;
$callgrind = [];
$opcodes = null;
foreach (array_slice($argv, 2) as $file) {
    $r = json_decode(file_get_contents($file), true, 512, JSON_THROW_ON_ERROR);
    match ($r['group']) {
        'calls' => $calls = $r,
        'engines' => $engines[$r['label']][] = $r,
        'readback' => $readback = $r,
        'arrays' => $arrays[] = $r,
        'memory' => $memory = $r,
        'callgrind' => $callgrind[$r['loop']] = $r,
        'opcodes' => $opcodes = $r,
    };
}

function ns(float $v): string
{
    return $v >= 100 ? number_format($v) : sprintf('%.1f', $v);
}

function pair(array $s): string
{
    return ns($s['min']) . ' / ' . ns($s['median']);
}

function ratio(float $a, float $b): float
{
    return $b > 0 ? $a / $b : INF;
}

function times(float $r): string
{
    return is_finite($r) ? sprintf($r >= 100 ? '%.0f×' : ($r >= 10 ? '%.1f×' : '%.2f×'), $r) : '—';
}

function shortCount(int $n): string
{
    return match (true) {
        $n >= 1000000 && $n % 1000000 === 0 => ($n / 1000000) . 'M',
        $n >= 1000 && $n % 1000 === 0 => ($n / 1000) . 'k',
        default => (string) $n,
    };
}

function machine(?array $calls): string
{
    $model = preg_match('/^model name\s*:\s*(.+)$/m', (string) @file_get_contents('/proc/cpuinfo'), $m)
        ? trim($m[1]) : php_uname('m');
    $cpus = trim((string) shell_exec('nproc'));
    $load = explode(' ', (string) @file_get_contents('/proc/loadavg'));
    $virtual = preg_match('/^flags\s*:.*\bhypervisor\b/m', (string) @file_get_contents('/proc/cpuinfo'))
        ? ' (a virtual machine)' : '';
    $opcache = !($calls['opcache'] ?? opcacheActive()) ? 'opcache off'
        : (($calls['jit'] ?? jitActive()) ? 'opcache on, JIT on' : 'opcache on, JIT off');
    $system = preg_match('/^PRETTY_NAME="?([^"\n]+)/m', (string) @file_get_contents('/etc/os-release'), $m)
        ? $m[1] : 'an unknown system';
    // Whether large list buffers can have huge pages (see docs/benchmarks.md).
    $thp = preg_match('/\[(\w+)\]/', (string) @file_get_contents('/sys/kernel/mm/transparent_hugepage/enabled'), $m)
        ? $m[1] : 'none';
    return sprintf('%s%s, %s CPUs, %s (transparent huge pages: %s); PHP %s %s of %s (%s); load average %s at the end of the run',
                   $model, $virtual, $cpus, php_uname('s') . ' ' . php_uname('r'), $thp, PHP_VERSION,
                   PHP_ZTS ? 'ZTS' : 'NTS', $system, $opcache, $load[0] ?? '?');
}

$floorChart = [];
$ffiChart = [];
$goals = [];

echo "Machine: ", machine($calls), "\n";

if ($calls) {
    echo "\n### Round trips, ns per call (min / median of {$calls['rounds']} interleaved rounds, empty loop subtracted)\n\n";
    echo "| Round trip | Arguments | Extension | Floor | Floor function | FFI peer | Extension ÷ floor | FFI ÷ extension | `max(\$a, \$b)` | Extension ÷ max |\n";
    echo "|---|---:|---:|---:|---|---:|---:|---:|---:|---:|\n";
    foreach ($calls['rows'] as $row) {
        $overFloor = ratio($row['ours']['median'], $row['floor']['median']);
        $ffiOver = ratio($row['ffi']['median'], $row['ours']['median']);
        $max = $row['max'] ?? null;
        printf("| %s | %d | %s | %s | `%s` | %s | %s | %s | %s | %s |\n", $row['operation'], $row['args'],
               pair($row['ours']), pair($row['floor']), $row['floorName'], pair($row['ffi']),
               times($overFloor), times($ffiOver), $max ? pair($max) : '',
               $max ? times(ratio($row['ours']['median'], $max['median'])) : '');
        $label = strtok($row['operation'], ' ');
        $floorChart[] = [$label, $overFloor];
        $ffiChart[] = [$label, $ffiOver];
        if ($row['operation'] === 'echoDouble') {
            $goals[] = ['echoDouble at least 40× faster than FFI', $ffiOver >= 40,
                        times($ffiOver) . ' (FFI ' . ns($row['ffi']['median']) . ' ns)'];
        }
        if ($row['operation'] === 'echoString (100 bytes)') {
            $goals[] = ['echoString (100 bytes) at most 3.5× fmod($a, $b)', $overFloor <= 3.5, times($overFloor)];
        }
    }
    printf("\nThe empty loop itself: %s ns per iteration.\n", pair($calls['emptyLoop']));
}

// Instructions per call of a callgrind loop, the empty loop subtracted.
$instructions = function (string $loop) use ($callgrind): ?float {
    return isset($callgrind[$loop]) ? $callgrind[$loop]['instructions'] - ($callgrind['empty']['instructions'] ?? 0) : null;
};

// The three round trips of one and two arguments beside fmod($a, $b), the
// floor, and max($a, $b), which PHP 8.4 and later call without a frame as
// they call callmethod(): by time and by instructions, each with the
// opcode its call compiles to.
if ($calls && $opcodes) {
    $byName = array_column($calls['rows'], null, 'operation');
    $fmod = $byName['echoDouble']['floor']['median'];
    $max = $byName['echoDouble']['max']['median'];
    $fmodIr = $instructions('floor');
    $maxIr = $instructions('max');
    echo "\n### Beside `fmod(\$a, \$b)` and `max(\$a, \$b)`: ns (median) and instructions per call, and what each call compiles to\n\n";
    echo "| Call | Compiles to | ns | ÷ fmod | ÷ max | Instructions | ÷ fmod | ÷ max |\n";
    echo "|---|---|---:|---:|---:|---:|---:|---:|\n";
    $line = function (string $what, string $opcode, float $time, ?float $ir) use ($fmod, $max, $fmodIr, $maxIr) {
        printf("| %s | `%s` | %s | %s | %s | %s | %s | %s |\n", $what, $opcode, ns($time), times(ratio($time, $fmod)),
               times(ratio($time, $max)), $ir === null ? '' : number_format($ir),
               $ir === null || $fmodIr === null ? '' : times(ratio($ir, $fmodIr)),
               $ir === null || $maxIr === null ? '' : times(ratio($ir, $maxIr)));
    };
    foreach (['nothing' => ['nothing', 'ours-nothing'], 'echoDouble' => ['echoDouble', 'ours'],
              'echoString (100 bytes)' => ['echoString', 'ours-string']] as $row => [$key, $loop]) {
        $argument = ['nothing' => '', 'echoDouble' => ', $x', 'echoString' => ', $s'][$key];
        $line("`callmethod('$key'$argument)`" . ($key === 'echoString' ? ', 100 bytes' : ''),
              $opcodes[$key], $byName[$row]['ours']['median'], $instructions($loop));
    }
    $line('`fmod($a, $b)`', 'DO_ICALL', $fmod, $fmodIr);
    $line('`max($a, $b)`', $opcodes['max'], $max, $maxIr);
    $echoDouble = $byName['echoDouble']['ours']['median'];
    if (PHP_VERSION_ID >= 80500) {
        // Since PHP 8.5 the VM's share of a framed call is smaller, and
        // callmethod() is called without a frame: the goals are set for
        // those hosts.
        $goals[] = ['echoDouble at most 2.0× fmod($a, $b) by time (PHP 8.5 and later)',
                    ratio($echoDouble, $fmod) <= 2.0, times(ratio($echoDouble, $fmod))];
        if ($instructions('ours') !== null) {
            $goals[] = ['echoDouble at most 388 instructions, 40 fewer than the framed call took (PHP 8.5 and later)',
                        $instructions('ours') <= 388, number_format($instructions('ours'))];
        }
    } else {
        $goals[] = ['echoDouble at most 2.5× fmod($a, $b)', ratio($echoDouble, $fmod) <= 2.5,
                    times(ratio($echoDouble, $fmod))];
    }
}

if ($engines) {
    // The stand-in first, whatever order the files came in.
    uksort($engines, fn ($a, $b) => ($b === 'stand-in') <=> ($a === 'stand-in') ?: strcmp($a, $b));
    $processes = count(reset($engines));
    printf("\n### The stand-in and the bare engine, each process's ratio to `fmod(\$a, \$b)` (%d process%s each)\n\n",
           $processes, $processes === 1 ? '' : 'es');
    echo "The bare engine (`bench/bare-engine.cpp`) reads the name, compares it with its two operations,\n"
       . "reads the value, writes it back and releases what it was given: nothing the contract lets an\n"
       . "engine leave out. Each process times the round trips and the floor in the same interleaved rounds;\n"
       . "the processes run alternately, one with each engine.\n\n";
    echo "| Round trip | Engine | Extension ÷ floor, median | Lowest | Highest | Extension, ns (median of the processes' medians) |\n";
    echo "|---|---|---:|---:|---:|---:|\n";
    $middle = function (array $v): float {
        sort($v);
        $n = count($v);
        return $n % 2 ? $v[intdiv($n, 2)] : ($v[$n / 2 - 1] + $v[$n / 2]) / 2;
    };
    foreach (array_keys(reset($engines)[0]['rows']) as $operation) {
        foreach ($engines as $label => $runs) {
            $ratios = array_map(fn ($r) => $r['rows'][$operation]['overFloor'], $runs);
            $times = array_map(fn ($r) => $r['rows'][$operation]['call']['median'], $runs);
            printf("| %s | %s | %s | %s | %s | %s |\n", $operation, $label, times($middle($ratios)),
                   times(min($ratios)), times(max($ratios)), ns($middle($times)));
        }
    }
}

if ($readback) {
    echo "\n### Reading a string the moment it is copied, ns (`bench/readback.c`, the fastest of 7 runs)\n\n";
    echo "| String | Copy alone | Copy, then read the copy | Copy, then read a string written long before | Cost of reading the fresh copy |\n";
    echo "|---|---:|---:|---:|---:|\n";
    foreach (['name' => 'strcmp', 'text' => 'strlen'] as $key => $how) {
        $r = $readback[$key];
        printf("| %d bytes, read by `%s` | %.1f | %.1f | %.1f | %.1f |\n", $r['bytes'], $how, $r['copy'],
               $r['copyThenReadCopy'], $r['copyThenReadOther'], $r['copyThenReadCopy'] - $r['copyThenReadOther']);
    }
    if (isset($readback['nameWrittenWhole'])) {
        printf("\nThe same 10-byte name written by one 32-byte store instead of the C library's copy, then read by `strcmp`: %.1f ns.\n",
               $readback['nameWrittenWhole']);
    }
}

usort($arrays, fn ($a, $b) => $a['size'] <=> $b['size']);
if ($arrays) {
    echo "\n### Lists, ns per element (min / median)\n\n";
    echo "| List | Operation | Elements | Extension | FFI peer | FFI ÷ extension |\n";
    echo "|---|---|---:|---:|---:|---:|\n";
    $smallest = $arrays[0]['size'];
    $largest = end($arrays)['size'];
    $slowerReads = [];
    $perSize = [];
    $written = [];
    $rangeOver = [];
    foreach ($arrays as $group) {
        $line = [$group['size']];
        foreach ($group['rows'] as $row) {
            $ffiOver = ratio($row['ffi']['median'], $row['ours']['median']);
            printf("| %s | %s | %s | %s | %s | %s |\n", $row['what'], $row['operation'],
                   number_format($group['size']), pair($row['ours']), pair($row['ffi']), times($ffiOver));
            // The ratio chart keeps to the smallest and the largest lists;
            // every size is in the chart of cost against size.
            if ($group['size'] === $smallest || $group['size'] === $largest) {
                $ffiChart[] = [$row['what'] . ' ' . shortCount($group['size']), $ffiOver];
            }
            array_push($line, $row['ours']['median'], $row['ffi']['median']);
            if (str_ends_with($row['what'], ' in') && $ffiOver <= 1) {
                $slowerReads[] = $row['what'] . ' ' . shortCount($group['size']);
            }
            if ($row['operation'] === 'sumDoubleArray' && $group['size'] === 1000000) {
                $goals[] = ['1,000,000 doubles read and summed at most 5 ns per element',
                            $row['ours']['median'] <= 5, ns($row['ours']['median']) . ' ns'];
            }
            if ($row['operation'] === 'doubleSequence') {
                $written[$group['size']] = $row['ours']['median'];
            }
        }
        printf("| PHP's own `range()` | the same list of floats | %s | %s | | |\n",
               number_format($group['size']), pair($group['range']));
        $line[] = $group['range']['median'];
        $perSize[] = $line;
        if (in_array($group['size'], [100000, 1000000], true)) {
            $rangeOver[$group['size']] = ratio($group['range']['median'], $written[$group['size']]);
        }
    }
    if (isset($written[1000000])) {
        $goals[] = ['a list of 1,000,000 doubles written by the engine at most 10 ns per element',
                    $written[1000000] <= 10, ns($written[1000000]) . ' ns'];
    }
    if ($rangeOver) {
        $figures = [];
        foreach ($rangeOver as $size => $over) {
            $figures[] = shortCount($size) . ': range() ' . times($over) . ' the time';
        }
        $goals[] = ['lists of 100,000 and 1,000,000 doubles written faster than PHP builds them with range()',
                    min($rangeOver) > 1 && count($rangeOver) === 2, implode(', ', $figures)];
    }
    $goals[] = ['every list read faster than the FFI peer, at every size', !$slowerReads,
                $slowerReads ? 'not: ' . implode(', ', $slowerReads) : 'yes, at ' . count($arrays) . ' sizes'];
    // Columns: size, then extension and FFI medians of each list row, then
    // range()'s.
    file_put_contents("$dataDir/lists.dat", implode("\n", array_map(
        fn ($line) => implode(' ', array_map(fn ($v) => sprintf('%.4f', $v), $line)), $perSize)) . "\n");

    $fresh = [];
    foreach (end($arrays)['memory'] as $block) {
        $fresh[] = sprintf('%s in blocks of %d MiB', pair($block['per8Bytes']), $block['bytes'] >> 20);
    }
    echo "\nWriting memory just taken from PHP's allocator, ns per 8 bytes (one double): ",
         implode('; ', $fresh), ".\n";
}

if ($memory) {
    echo "\n### Memory, memory_get_usage() around " . number_format($memory['calls']) . " calls\n\n";
    echo "| Calls of | Before | After | Growth |\n|---|---:|---:|---:|\n";
    $grew = 0;
    foreach ($memory['rows'] as $row) {
        $growth = $row['after'] - $row['before'];
        $grew += $growth != 0;
        printf("| %s | %s | %s | %s |\n", $row['operation'], number_format($row['before']),
               number_format($row['after']), number_format($growth));
    }
    $goals[] = ['no memory growth', $grew === 0, $grew === 0 ? 'none' : "$grew kinds of call grow"];
}

if ($callgrind) {
    $base = $callgrind['empty']['instructions'] ?? 0;
    $ir = fn ($loop) => isset($callgrind[$loop]) ? $callgrind[$loop]['instructions'] - $base : null;
    echo "\n### Instructions per round trip (callgrind, empty loop subtracted)\n\n";
    echo "| | Instructions | Ratio |\n|---|---:|---:|\n";
    printf("| Extension, `callmethod('echoDouble', \$x)` | %s | extension ÷ floor %s |\n", number_format($ir('ours')),
           times(ratio($ir('ours'), $ir('floor'))));
    if ($ir('ours-string') !== null) {
        printf("| Extension, `callmethod('echoString', \$s)`, 100 bytes | %s | extension ÷ floor %s |\n",
               number_format($ir('ours-string')), times(ratio($ir('ours-string'), $ir('floor'))));
    }
    if ($ir('bare-string') !== null) {
        printf("| The same with the bare engine | %s | extension ÷ floor %s |\n",
               number_format($ir('bare-string')), times(ratio($ir('bare-string'), $ir('floor'))));
    }
    printf("| Floor, `fmod(\$a, \$b)` | %s | |\n", number_format($ir('floor')));
    if ($ir('max') !== null) {
        printf("| `max(\$a, \$b)` | %s | extension ÷ max %s |\n", number_format($ir('max')),
               times(ratio($ir('ours'), $ir('max'))));
    }
    if ($ir('ffi') !== null) {
        printf("| FFI peer, echoDouble | %s | FFI ÷ extension %s |\n", number_format($ir('ffi')),
               times(ratio($ir('ffi'), $ir('ours'))));
    }

    foreach (['ours' => 'echoDouble', 'ours-string' => 'echoString', 'bare-string' => 'echoString (bare engine)'] as $loop => $what) {
        if (!isset($callgrind[$loop])) {
            continue;
        }
        echo "\nWhere the extension's $what round trip spends them (own instructions per call, callees not included):\n\n";
        echo "| Function | Instructions |\n|---|---:|\n";
        foreach (array_slice($callgrind[$loop]['functions'], 0, 14, true) as $fn => $n) {
            printf("| `%s` | %s |\n", preg_replace('/\(.*$/', '', str_replace('(anonymous namespace)::', '', $fn)), number_format($n, 0));
        }
    }

    // Every allocation a round trip makes must be one the calling contract
    // asks for: toString's copy of the operation's name. Anything beyond
    // that is the dispatcher's.
    $allocations = array_sum($callgrind['ours']['allocations']);
    $nameCopies = 0;
    foreach ($callgrind['ours']['allocations'] as $edge => $n) {
        if (preg_match('/^(_estrdup|toString|copyString|readString)\b.* -> /', $edge)) {
            $nameCopies += $n;
        }
    }
    $edges = [];
    foreach ($callgrind['ours']['allocations'] as $edge => $n) {
        $edges[] = sprintf('%s %.2f', $edge, $n);
    }
    printf("\nHeap allocations per echoDouble round trip: %.2f (%s); toString's copy of the operation name accounts for %.2f.\n",
           $allocations, $edges ? implode(', ', $edges) : 'none', $nameCopies);
    $goals[] = ['no heap allocation in the dispatcher', round($allocations - $nameCopies, 2) == 0,
                sprintf('%.2f allocations per call beyond the name copy', $allocations - $nameCopies)];
}

if ($goals) {
    echo "\n### Goals\n\n| Goal | Met | Figure |\n|---|---|---|\n";
    foreach ($goals as [$goal, $met, $figure]) {
        printf("| %s | %s | %s |\n", $goal, $met ? 'yes' : '**no**', $figure);
    }
}

$write = function (string $file, array $points) {
    $lines = array_map(fn ($p) => sprintf("\"%s\" %.4f", $p[0], $p[1]), $points);
    file_put_contents($file, implode("\n", $lines) . "\n");
};
$write("$dataDir/floor.dat", $floorChart);
$write("$dataDir/ffi.dat", $ffiChart);
