<?php
/*
 * Timing shared by the benchmark groups. Each group runs in a PHP process
 * of its own, started by tools/bench with the extension, FFI and opcache
 * loaded, and prints its figures as JSON.
 */

require_once __DIR__ . '/loops.php';
require_once __DIR__ . '/ffi-peer.php';

const EMPTY_LOOP = '(empty loop)';

/** --name=value options of a group script. */
function options(array $argv, array $defaults): array
{
    $options = $defaults;
    foreach (array_slice($argv, 1) as $arg) {
        if (!preg_match('/^--([a-z-]+)=(.*)$/', $arg, $m) || !array_key_exists($m[1], $defaults)) {
            fail("unknown option $arg");
        }
        $options[$m[1]] = $m[2];
    }
    return $options;
}

function fail(string $message): never
{
    fwrite(STDERR, "bench: $message\n");
    exit(1);
}

function progress(string $message): void
{
    fwrite(STDERR, "  $message\n");
}

/** Stops the run when an engine answer is wrong: a fast wrong answer is no figure. */
function expect(string $what, mixed $got, mixed $wanted): void
{
    if ($got !== $wanted) {
        fail("$what gave " . var_export($got, true) . ', expected ' . var_export($wanted, true));
    }
}

/** Seconds that $run($n) takes. */
function timeOnce(callable $run, int $n): float
{
    $start = hrtime(true);
    $run($n);
    return (hrtime(true) - $start) / 1e9;
}

/** A repeat count for which $run takes about $target seconds. Doubles as warm-up. */
function calibrate(callable $run, float $target): int
{
    $n = 1;
    for (;;) {
        $t = timeOnce($run, $n);
        if ($t >= $target / 5) {
            return max(1, (int) round($n * $target / $t));
        }
        $n *= $t > 0 && $t * 50 > $target ? 5 : 50;
    }
}

/**
 * Times the variants (name => fn(int $n) making $n calls) in interleaved
 * rounds: every round runs each variant once, in the listed order in even
 * rounds and in reverse in odd ones, so that a drift in the machine's speed
 * falls on all of them alike. Returns name => nanoseconds per call, one
 * figure per round, each less the empty loop's cost per iteration. That
 * cost is the empty loop's fastest round: a round in which the machine was
 * busy elsewhere says nothing about the loop, and subtracting it would make
 * every variant of that round look faster than it is.
 */
function timeRounds(array $variants, int $rounds, float $target): array
{
    $variants = [EMPTY_LOOP => 'emptyLoop'] + $variants;
    $repeats = [];
    foreach ($variants as $name => $run) {
        $repeats[$name] = calibrate($run, $target);
    }
    $names = array_keys($variants);
    $perCall = [];
    for ($round = 0; $round < $rounds; $round++) {
        $ns = [];
        foreach ($round % 2 ? array_reverse($names) : $names as $name) {
            $ns[$name] = timeOnce($variants[$name], $repeats[$name]) * 1e9 / $repeats[$name];
        }
        foreach ($ns as $name => $t) {
            $perCall[$name][] = $t;
        }
    }
    $loop = min($perCall[EMPTY_LOOP]);
    foreach ($perCall as $name => $figures) {
        if ($name !== EMPTY_LOOP) {
            $perCall[$name] = array_map(fn ($t) => $t - $loop, $figures);
        }
    }
    return $perCall;
}

/** Whether opcache really runs (it gives up quietly when it cannot map its memory). */
function opcacheActive(): bool
{
    $status = function_exists('opcache_get_status') ? opcache_get_status(false) : false;
    return is_array($status) && !empty($status['opcache_enabled']);
}

/** Whether opcache's JIT compiles the loops. */
function jitActive(): bool
{
    $status = function_exists('opcache_get_status') ? opcache_get_status(false) : false;
    return is_array($status) && !empty($status['jit']['on']);
}

/** min and median of one variant's figures, divided by $per. */
function summary(array $figures, float $per = 1.0): array
{
    sort($figures);
    $n = count($figures);
    $median = $n % 2 ? $figures[intdiv($n, 2)] : ($figures[$n / 2 - 1] + $figures[$n / 2]) / 2;
    return ['min' => $figures[0] / $per, 'median' => $median / $per];
}
