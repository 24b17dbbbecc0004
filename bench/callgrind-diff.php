<?php
/*
 * Instructions and heap allocations per call, from two callgrind runs of
 * the same loop with different numbers of calls (see callgrind.php):
 * whatever differs between the two runs is the extra calls' doing.
 *
 * php callgrind-diff.php NAME FEWER.out MORE.out EXTRA_CALLS
 * prints JSON: total instructions per call, the functions that account for
 * them (own instructions, not counting callees), and every call into an
 * allocator, by caller.
 */

const ALLOCATORS = '/^(_emalloc(_\d+|_large|_huge)?|_safe_emalloc|_ecalloc|_erealloc2?|_safe_erealloc'
                 . '|__zend_malloc|malloc|calloc|realloc)$/';

/** Callgrind's output written with --compress-strings=no --compress-pos=no. */
function readProfile(string $file): array
{
    $total = null;
    $self = [];
    $calls = [];
    $fn = '';
    $callee = '';
    $inCall = false;
    foreach (file($file, FILE_IGNORE_NEW_LINES) as $line) {
        if (str_starts_with($line, 'fn=')) {
            $fn = substr($line, 3);
        } elseif (str_starts_with($line, 'cfn=')) {
            $callee = substr($line, 4);
        } elseif (str_starts_with($line, 'calls=')) {
            $count = (int) substr($line, 6);
            if (preg_match(ALLOCATORS, $callee)) {
                $key = "$fn -> $callee";
                $calls[$key] = ($calls[$key] ?? 0) + $count;
            }
            $inCall = true; // the next cost line is the callee's, not $fn's own
        } elseif (preg_match('/^(?:[+-]?\d+|\*)\s+(\d+)$/', $line, $m)) {
            if (!$inCall) {
                $self[$fn] = ($self[$fn] ?? 0) + (int) $m[1];
            }
            $inCall = false;
        } elseif (preg_match('/^(?:summary|totals): (\d+)/', $line, $m)) {
            $total = (int) $m[1];
        }
    }
    if ($total === null) {
        fwrite(STDERR, "bench: $file is not a complete callgrind profile\n");
        exit(1);
    }
    return ['total' => $total, 'self' => $self, 'calls' => $calls];
}

/** b - a for every key, per extra call, leaving out what rounds to nothing. */
function perCall(array $a, array $b, int $extra, float $least): array
{
    $out = [];
    foreach ($a + $b as $key => $unused) {
        $d = (($b[$key] ?? 0) - ($a[$key] ?? 0)) / $extra;
        if (abs($d) >= $least) {
            $out[$key] = round($d, 2);
        }
    }
    arsort($out);
    return $out;
}

[, $name, $fewer, $more, $extra] = $argv;
$a = readProfile($fewer);
$b = readProfile($more);
$extra = (int) $extra;
echo json_encode([
    'group' => 'callgrind',
    'loop' => $name,
    'instructions' => ($b['total'] - $a['total']) / $extra,
    'functions' => perCall($a['self'], $b['self'], $extra, 1.0),
    'allocations' => perCall($a['calls'], $b['calls'], $extra, 0.01),
], JSON_PRETTY_PRINT), "\n";
