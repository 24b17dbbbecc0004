<?php
/*
 * Randomised differential test of the conversions: each case draws a value,
 * sends it through one of the stand-in's echo operations and compares what
 * comes back with the model in model.php, then checks that the caller's
 * value is what it was before the call.
 *
 *   php -d extension=... fuzz.php [--cases N] [--seed S] [--last FILE]
 *
 * Case k is drawn from seed S + k alone, so the seed printed for a mismatch
 * replays that case by itself: --cases 1 --seed THAT-SEED. With --last,
 * FILE always holds the seed of the case under way, which names the case
 * even when the process dies in it.
 *
 * Syntax PHP 5.3 parses.
 */
require dirname(__FILE__) . '/model.php';
require dirname(__FILE__) . '/values.php';

$cases = 1000;
$seed = null;
$last = null;
for ($i = 1; $i < $argc; $i++) {
    if ($argv[$i] === '--cases' && isset($argv[$i + 1])) {
        $cases = (int)$argv[++$i];
    } elseif ($argv[$i] === '--seed' && isset($argv[$i + 1])) {
        $seed = (int)$argv[++$i];
    } elseif ($argv[$i] === '--last' && isset($argv[$i + 1])) {
        $last = fopen($argv[++$i], 'w');
    } else {
        fwrite(STDERR, "usage: fuzz.php [--cases N] [--seed S] [--last FILE]\n");
        exit(2);
    }
}
if ($seed === null) {
    $seed = mt_rand(1, 1000000000);
}
if (!function_exists('callmethod')) {
    fwrite(STDERR, "callmethod() is missing: load the module first\n");
    exit(2);
}
// The conversions warn and notice freely; only values are compared here,
// but anything that ends the script must still be seen.
error_reporting(E_ERROR | E_PARSE | E_CORE_ERROR | E_COMPILE_ERROR | E_USER_ERROR | E_RECOVERABLE_ERROR);
ini_set('display_errors', '1');

$operations = array(
    'echoDouble', 'echoInt', 'echoBool', 'echoString',
    'echoDoubleArray', 'echoIntArray', 'echoBytes', 'echoStringArray',
);

/* The whole value as text: types, bytes, float digits, references shared
 * within it. Any change the call made to the caller's value shows here. */
function fuzz_snapshot($value)
{
    return serialize($value);
}

/* Where two values first differ, for values too long to read whole. */
function fuzz_where($a, $b)
{
    if (is_string($a) && is_string($b)) {
        $n = min(strlen($a), strlen($b));
        for ($i = 0; $i < $n && $a[$i] === $b[$i]; $i++) {
        }
        return "byte $i of " . strlen($a) . ' and ' . strlen($b);
    }
    if (is_array($a) && is_array($b)) {
        foreach ($a as $key => $element) {
            if (!array_key_exists($key, $b) || !gvm_same($element, $b[$key])) {
                return "key $key: " . fuzz_show($element) . ' and '
                    . (array_key_exists($key, $b) ? fuzz_show($b[$key]) : 'nothing');
            }
        }
        return count($a) . ' and ' . count($b) . ' elements';
    }
    return '';
}

/* The neighbourhood of the first difference between two snapshots. */
function fuzz_change($before, $after)
{
    $n = min(strlen($before), strlen($after));
    for ($at = 0; $at < $n && $before[$at] === $after[$at]; $at++) {
    }
    $from = max(0, $at - 60);
    return ", at byte $at of its serialized form:\n  before ..." . substr($before, $from, 120)
        . "...\n  after  ..." . substr($after, $from, 120) . '...';
}

function fuzz_show($value)
{
    if ($value instanceof GvmThrows) {
        return 'exception: ' . $value->message;
    }
    $text = str_replace("\n", ' ', var_export($value, true));
    return strlen($text) > 2000 ? substr($text, 0, 2000) . '...' : $text;
}

/* The messages of an exception and those it was chained to. */
function fuzz_messages($e)
{
    $messages = array();
    for (; $e; $e = $e->getPrevious()) {
        $messages[] = $e->getMessage();
    }
    return $messages;
}

/* Runs one case; returns null when it passed, else what went wrong. */
function fuzz_case($caseSeed, $operations)
{
    mt_srand($caseSeed);
    $operation = $operations[mt_rand(0, count($operations) - 1)];
    $strings = $operation === 'echoString' || $operation === 'echoStringArray';
    $values = new GvFuzzValues($strings);
    $value = $values->value();

    $expected = gvm_expect($operation, $value);
    $before = fuzz_snapshot($value);
    // sometimes the caller's value is shared with another variable, or
    // passed through a reference
    $way = mt_rand(0, 2);
    $alias = $value;
    if ($way === 2) {
        $reference = &$value;
    }
    $actual = null;
    $thrown = array();
    try {
        $actual = $way === 2 ? callmethod($operation, $reference) : callmethod($operation, $value);
    } catch (Exception $e) {
        $thrown = fuzz_messages($e);
    } catch (Throwable $e) {
        $thrown = fuzz_messages($e);
    }

    $problem = null;
    if ($expected instanceof GvmThrows) {
        if (!in_array($expected->message, $thrown, true)) {
            $problem = 'expected the exception "' . $expected->message . '", got '
                . ($thrown ? 'the exceptions "' . implode('", "', $thrown) . '"' : fuzz_show($actual));
        }
    } elseif ($thrown) {
        $problem = 'unexpected exception "' . implode('", "', $thrown) . '"';
    } elseif (!gvm_same($expected, $actual)) {
        $problem = 'expected ' . fuzz_show($expected) . "\n  got      " . fuzz_show($actual)
            . "\n  first difference at " . fuzz_where($expected, $actual);
    }
    if ($problem === null && fuzz_snapshot($value) !== $before) {
        $problem = "the caller's value changed" . fuzz_change($before, fuzz_snapshot($value));
    }
    if ($problem === null && fuzz_snapshot($alias) !== $before) {
        $problem = "a variable sharing the caller's value changed" . fuzz_change($before, fuzz_snapshot($alias));
    }
    if ($problem === null) {
        return null;
    }
    return "$operation(" . fuzz_show($value) . ")\n  " . $problem;
}

$mismatches = 0;
$first = null;
for ($k = 0; $k < $cases; $k++) {
    if ($last) {
        // fixed width, so each write covers the one before
        fseek($last, 0);
        fwrite($last, sprintf('%20d', $seed + $k));
    }
    $problem = fuzz_case($seed + $k, $operations);
    if ($problem !== null) {
        $mismatches++;
        if ($first === null) {
            $first = $seed + $k;
            echo "mismatch, seed ", $first, ": ", $problem, "\n";
        }
    }
}
echo "$cases cases from seed $seed, $mismatches mismatches",
    $first === null ? '' : ", the first at seed $first", "\n";
exit($mismatches ? 1 : 0);
