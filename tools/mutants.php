<?php
/*
 * The mutants of tools/mutate: small faults planted one at a time in the
 * module's C++ sources.
 *
 *   php tools/mutants.php list ROOT FILE...
 *       every mutant of each file (paths relative to ROOT), one per line:
 *       file, number, line, kind, the text before and after, tab-separated
 *   php tools/mutants.php apply ROOT FILE NUMBER OUT
 *       writes FILE with mutant NUMBER planted to OUT
 *   php tools/mutants.php sample SEED N <LIST
 *       N lines of such a list, drawn from seed SEED, in the list's order
 *   php tools/mutants.php lines ROOT JSON...
 *       the lines of ROOT's files that gcov's JSON reports (gcov -j)
 *       describe, one "file:line count" each
 *   php tools/mutants.php table SAMPLE RESULTS
 *       the table of a run, in Markdown: the figures per directory, then
 *       every mutant and what came of it
 *
 * A mutant's number is its place among its file's mutants, so it names the
 * same fault for as long as the file is unchanged; tools/mutate keeps a
 * copy of the sources a run began with.
 *
 * Kinds of fault:
 *   compare   a comparison moved over its boundary (< and <=, > and >=) or
 *             turned around (< and >=, > and <=, == and !=)
 *   logic     && and || swapped
 *   negate    the condition of an if or a while negated, or a ! dropped
 *   constant  true and false swapped, and return 0 and return 1
 *   delete    a call or an assignment statement taken out
 *   arith     + and -, ++ and --, << and >>, & and | swapped
 *
 * Comments, string and character literals and preprocessor lines are left
 * alone, except the bodies of #define, where some of the module's code
 * lives. Template arguments (static_cast<T>) are not comparisons. A
 * mutant changes no line count, so the compiler's messages and the lines
 * the table shows stay those of the source.
 */

$usage = "usage: php tools/mutants.php list ROOT FILE... | apply ROOT FILE NUMBER OUT | sample SEED N"
    . " | lines ROOT JSON... | table SAMPLE RESULTS\n";
if ($argc < 3) {
    fwrite(STDERR, $usage);
    exit(2);
}

/* The tokens of C++ source that mutants may touch, each [offset, text,
 * type] with type one of ident, number, punct; comments, literals and
 * preprocessor lines other than #define are skipped. A #define's name and
 * parameters are given the type "head", so that they stay as they are. */
function tokens($source)
{
    $tokens = array();
    $n = strlen($source);
    $i = 0;
    $lineStart = true;
    $inDefine = false;
    $defineHead = 0;
    $puncts = array('<<=', '>>=', '->*', '...', '::', '->', '++', '--', '<<', '>>', '<=', '>=', '==', '!=',
        '&&', '||', '+=', '-=', '*=', '/=', '%=', '&=', '|=', '^=');
    while ($i < $n) {
        $c = $source[$i];
        if ($c === "\n") {
            // a #define goes on while its lines end in a backslash
            if ($inDefine && !($i > 0 && $source[$i - 1] === '\\')) {
                $inDefine = false;
                $tokens[] = array($i, '', 'head');
            }
            $lineStart = true;
            $i++;
            continue;
        }
        if ($c === ' ' || $c === "\t" || $c === "\r" || $c === '\\') {
            $i++;
            continue;
        }
        if ($c === '/' && $i + 1 < $n && $source[$i + 1] === '/') {
            $end = strpos($source, "\n", $i);
            $i = $end === false ? $n : $end;
            continue;
        }
        if ($c === '/' && $i + 1 < $n && $source[$i + 1] === '*') {
            $end = strpos($source, '*/', $i + 2);
            $i = $end === false ? $n : $end + 2;
            continue;
        }
        if ($c === '#' && $lineStart && !$inDefine) {
            if (preg_match('/\G#\s*define\s+\w+(\([^)]*\))?/', $source, $m, 0, $i)) {
                $inDefine = true;
                $i += strlen($m[0]);
                $tokens[] = array($i, '', 'head');
                continue;
            }
            // any other directive, to the end of its logical line
            while ($i < $n && !($source[$i] === "\n" && $source[$i - 1] !== '\\')) {
                $i++;
            }
            continue;
        }
        $lineStart = false;
        if ($c === '"' || $c === "'") {
            for ($j = $i + 1; $j < $n && $source[$j] !== $c; $j++) {
                if ($source[$j] === '\\') {
                    $j++;
                }
            }
            $tokens[] = array($i, substr($source, $i, $j + 1 - $i), 'literal');
            $i = $j + 1;
            continue;
        }
        if (preg_match('/\G(?:0[xX][0-9a-fA-F]+|\d+\.?\d*(?:[eE][-+]?\d+)?|\.\d+(?:[eE][-+]?\d+)?)[uUlLfF]*/',
                $source, $m, 0, $i)) {
            $tokens[] = array($i, $m[0], 'number');
            $i += strlen($m[0]);
            continue;
        }
        if (preg_match('/\G[A-Za-z_]\w*/', $source, $m, 0, $i)) {
            // a string literal's prefix (L"...") goes with the literal
            if (($m[0] === 'L' || $m[0] === 'u8') && isset($source[$i + strlen($m[0])])
                    && strpos('"\'', $source[$i + strlen($m[0])]) !== false) {
                $i += strlen($m[0]);
                continue;
            }
            $tokens[] = array($i, $m[0], 'ident');
            $i += strlen($m[0]);
            continue;
        }
        $text = $c;
        foreach ($puncts as $p) {
            if (substr($source, $i, strlen($p)) === $p) {
                $text = $p;
                break;
            }
        }
        $tokens[] = array($i, $text, 'punct');
        $i += strlen($text);
    }
    return $tokens;
}

/* Marks the tokens of template arguments (static_cast<...>, template<...>)
 * and of #include-like angle brackets, which are no comparisons. */
function templateArguments($tokens)
{
    $skip = array();
    $count = count($tokens);
    for ($k = 0; $k < $count; $k++) {
        if ($tokens[$k][2] === 'ident'
                && preg_match('/^(static_cast|reinterpret_cast|const_cast|dynamic_cast|template)$/', $tokens[$k][1])
                && $k + 1 < $count && $tokens[$k + 1][1] === '<') {
            $depth = 0;
            for ($j = $k + 1; $j < $count; $j++) {
                $skip[$j] = true;
                if ($tokens[$j][1] === '<') {
                    $depth++;
                } elseif ($tokens[$j][1] === '>') {
                    $depth--;
                } elseif ($tokens[$j][1] === '>>') {
                    $depth -= 2;
                }
                if ($depth <= 0) {
                    break;
                }
            }
        }
    }
    return $skip;
}

/* The index of the token that closes the bracket opened at $k. */
function closing($tokens, $k)
{
    $open = $tokens[$k][1];
    $close = $open === '(' ? ')' : ($open === '[' ? ']' : '}');
    $depth = 0;
    $count = count($tokens);
    for ($j = $k; $j < $count; $j++) {
        if ($tokens[$j][1] === $open) {
            $depth++;
        } elseif ($tokens[$j][1] === $close) {
            $depth--;
            if ($depth === 0) {
                return $j;
            }
        } elseif ($tokens[$j][2] === 'head') {
            return null;
        }
    }
    return null;
}

function isOperand($token)
{
    return $token[2] === 'ident' || $token[2] === 'number' || $token[2] === 'literal'
        || $token[1] === ')' || $token[1] === ']';
}

/* Whether the tokens from $from to $to (exclusive) open a declaration:
 * two names in a row (size_t used, const char), or a name, stars or
 * ampersands and a name at the start (zval *value). */
function declares($tokens, $from, $to)
{
    $keywords = '/^(return|break|continue|goto|if|else|for|while|do|switch|case|default|typedef|using|struct|class|enum|union|namespace|template|static_assert|extern)$/';
    if ($tokens[$from][2] === 'ident' && preg_match($keywords, $tokens[$from][1])) {
        return true;
    }
    for ($j = $from; $j + 1 < $to; $j++) {
        if ($tokens[$j][2] === 'ident' && $tokens[$j + 1][2] === 'ident') {
            return true;
        }
    }
    $j = $from;
    if ($tokens[$j][2] === 'ident') {
        for ($j++; $j < $to && ($tokens[$j][1] === '*' || $tokens[$j][1] === '&'); $j++) {
        }
        if ($j > $from + 1 && $j < $to && $tokens[$j][2] === 'ident') {
            return true;
        }
    }
    return false;
}

/* The mutants of one source, each [offset, length, replacement, kind]. */
function mutants($source)
{
    $tokens = tokens($source);
    $skip = templateArguments($tokens);
    $count = count($tokens);
    $mutants = array();
    $add = function ($offset, $length, $replacement, $kind) use (&$mutants) {
        $mutants[] = array($offset, $length, $replacement, $kind);
    };
    $swap = array(
        'compare' => array('<' => array('<=', '>='), '<=' => array('<', '>'), '>' => array('>=', '<='),
            '>=' => array('>', '<'), '==' => array('!='), '!=' => array('==')),
        'logic' => array('&&' => array('||'), '||' => array('&&')),
        'arith' => array('+' => array('-'), '-' => array('+'), '++' => array('--'), '--' => array('++'),
            '<<' => array('>>'), '>>' => array('<<'), '&' => array('|'), '|' => array('&')),
    );
    // Statements start after these, and after the closing parenthesis of
    // an if, while, for or switch, and after else and do.
    $starts = array();
    for ($k = 0; $k < $count; $k++) {
        list($offset, $text, $type) = $tokens[$k];
        if (isset($skip[$k]) || $type === 'head' || $type === 'literal') {
            continue;
        }
        $prev = $k > 0 ? $tokens[$k - 1] : array(0, '', 'head');
        $next = $k + 1 < $count ? $tokens[$k + 1] : array(0, '', 'head');
        foreach ($swap as $kind => $table) {
            if ($type !== 'punct' || !isset($table[$text])) {
                continue;
            }
            $binary = isOperand($prev) && $prev[2] !== 'head';
            if ($kind === 'arith' && ($text === '++' || $text === '--')) {
                $binary = true;
            } elseif (!$binary) {
                continue; // unary - + & (address) *, or a pointer declarator
            }
            // & and * between a type and a name declare (char *x, T &y):
            // only & counts here, and only between two operands that are
            // not a declaration's type
            if ($text === '&' && !(isOperand($next) || $next[1] === '(' || $next[1] === '~' || $next[1] === '!')) {
                continue;
            }
            foreach ($table[$text] as $replacement) {
                $add($offset, strlen($text), $replacement, $kind);
            }
        }
        if ($type === 'ident' && ($text === 'true' || $text === 'false')) {
            $add($offset, strlen($text), $text === 'true' ? 'false' : 'true', 'constant');
        }
        if ($type === 'ident' && $text === 'return' && $next[2] === 'number'
                && ($next[1] === '0' || $next[1] === '1') && $k + 2 < $count && $tokens[$k + 2][1] === ';') {
            $add($next[0], 1, $next[1] === '0' ? '1' : '0', 'constant');
        }
        if ($text === '!' && $type === 'punct') {
            $add($offset, 1, '', 'negate');
        }
        if ($type === 'ident' && ($text === 'if' || $text === 'while') && $next[1] === '(') {
            $close = closing($tokens, $k + 1);
            if ($close !== null) {
                $inner = substr($source, $next[0] + 1, $tokens[$close][0] - $next[0] - 1);
                // "if (!x)" negated is "if (x)", already a mutant of its own
                if (!preg_match('/^!\s*[\w.>-]+(\([^()]*\))?$/', trim($inner))) {
                    $add($next[0], $tokens[$close][0] + 1 - $next[0], '(!(' . $inner . '))', 'negate');
                }
                $starts[$close + 1] = true;
            }
        }
        if ($type === 'ident' && ($text === 'for' || $text === 'switch') && $next[1] === '(') {
            $close = closing($tokens, $k + 1);
            if ($close !== null) {
                $starts[$close + 1] = true;
            }
        }
        if ($text === ';' || $text === '{' || $text === '}' || $text === 'else' || $text === 'do') {
            $starts[$k + 1] = true;
        }
    }

    // Statements taken out: calls and assignments inside braces, each
    // replaced by an empty block that keeps its line breaks.
    $depth = 0;
    $parens = 0;
    for ($k = 0; $k < $count; $k++) {
        $text = $tokens[$k][1];
        if ($tokens[$k][2] === 'head') {
            $depth = 0;
            $parens = 0;
            continue;
        }
        if ($text === '(') {
            $parens++;
        } elseif ($text === ')') {
            $parens--;
        } elseif ($text === '{') {
            $depth++;
        } elseif ($text === '}') {
            $depth--;
        }
        if ($depth < 1 || $parens !== 0 || !isset($starts[$k + 1]) || $k + 1 >= $count) {
            continue;
        }
        $first = $k + 1;
        if ($tokens[$first][2] !== 'ident' && $tokens[$first][1] !== '*' && $tokens[$first][1] !== '++'
                && $tokens[$first][1] !== '--') {
            continue;
        }
        // the statement's end, and its first assignment at the top level
        $end = null;
        $assign = null;
        $level = 0;
        for ($j = $first; $j < $count; $j++) {
            $t = $tokens[$j][1];
            if ($tokens[$j][2] === 'head' || $t === '{' || $t === '}') {
                break;
            }
            if ($t === '(' || $t === '[') {
                $level++;
            } elseif ($t === ')' || $t === ']') {
                $level--;
            } elseif ($level === 0 && $t === ';') {
                $end = $j;
                break;
            } elseif ($level === 0 && $assign === null && $tokens[$j][2] === 'punct'
                    && preg_match('/^([-+*\/%&|^]|<<|>>)?=$/', $t)) {
                $assign = $j;
            }
        }
        if ($end === null || declares($tokens, $first, $assign === null ? $end : $assign)) {
            continue;
        }
        $call = $assign === null && $tokens[$end - 1][1] === ')';
        $step = $assign === null && $end === $first + 2
            && ($tokens[$first + 1][1] === '++' || $tokens[$first + 1][1] === '--'
                || $tokens[$first][1] === '++' || $tokens[$first][1] === '--');
        if ($assign === null && !$call && !$step) {
            continue;
        }
        $from = $tokens[$first][0];
        $length = $tokens[$end][0] + 1 - $from;
        $breaks = preg_replace('/[^\n]/', '', preg_replace('/[^\\\\\n]/', '', substr($source, $from, $length)));
        // a #define's lines go on with a backslash before each line break
        $kept = strpos(substr($source, $from, $length), "\\\n") !== false ? str_replace("\n", "\\\n", $breaks) : $breaks;
        $add($from, $length, '{}' . $kept, 'delete');
    }

    usort($mutants, function ($a, $b) {
        return $a[0] - $b[0] ?: strcmp($a[3], $b[3]) ?: strcmp($a[2], $b[2]);
    });
    return $mutants;
}

function shown($text)
{
    $text = preg_replace('/\s*\\\\?\n\s*/', ' ', $text);
    return strlen($text) > 60 ? substr($text, 0, 57) . '...' : $text;
}

/* The table of a run: SAMPLE is tools/mutate's list of the run's mutants
 * (number, file, mutant, line, kind, before, after), RESULTS what came of
 * each (number, outcome, by, seconds), both tab-separated. */
function table($sample, $results)
{
    $done = array();
    foreach (file($results, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
        $fields = explode("\t", $line);
        $done[$fields[0]] = $fields;
    }
    $outcomes = array('killed', 'equivalent', 'survived', 'unbuilt');
    $figures = array();
    $rows = array();
    $seconds = 0;
    foreach (file($sample, FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES) as $line) {
        list($number, $file, , $lineNumber, $kind, $before, $after) = explode("\t", $line);
        $directory = dirname($file);
        if (!isset($figures[$directory])) {
            $figures[$directory] = array_fill_keys(array_merge(array('made'), $outcomes, array('pending')), 0);
        }
        $figures[$directory]['made']++;
        if (!isset($done[$number])) {
            $figures[$directory]['pending']++;
            continue;
        }
        list(, $outcome, $by, $took) = $done[$number];
        $figures[$directory][$outcome]++;
        $seconds += (float)$took;
        $rows[] = sprintf("| %s | %s:%s | %s | `%s` → `%s` | %s | %s |", $number, $file, $lineNumber, $kind,
            str_replace('|', '\\|', $before), str_replace('|', '\\|', $after), $outcome, str_replace('|', '\\|', $by));
    }
    ksort($figures);
    $total = array_fill_keys(array_merge(array('made'), $outcomes, array('pending')), 0);
    echo "| Directory | Made | Killed | Equivalent | Survived | Did not build | Not run yet |\n";
    echo "|---|---|---|---|---|---|---|\n";
    foreach ($figures as $directory => $counts) {
        echo "| $directory/ | ", implode(' | ', $counts), " |\n";
        foreach ($counts as $key => $count) {
            $total[$key] += $count;
        }
    }
    echo "| all | ", implode(' | ', $total), " |\n\n";
    $seconds = (int)round($seconds);
    printf("Time spent on the mutants: %d min %02d s\n\n", intdiv($seconds, 60), $seconds % 60);
    echo "| # | Where | Kind | Mutant | Outcome | By |\n|---|---|---|---|---|---|\n";
    echo implode("\n", $rows), "\n";
}

$command = $argv[1];
if ($command === 'list') {
    $root = rtrim($argv[2], '/');
    foreach (array_slice($argv, 3) as $file) {
        $source = file_get_contents("$root/$file");
        if ($source === false) {
            exit(1);
        }
        foreach (mutants($source) as $number => $m) {
            $line = substr_count($source, "\n", 0, $m[0]) + 1;
            echo implode("\t", array($file, $number + 1, $line, $m[3], shown(substr($source, $m[0], $m[1])),
                shown($m[2]))), "\n";
        }
    }
} elseif ($command === 'apply' && $argc === 6) {
    $root = rtrim($argv[2], '/');
    $file = $argv[3];
    $source = file_get_contents("$root/$file");
    $all = mutants($source);
    $number = (int)$argv[4];
    if ($source === false || !isset($all[$number - 1])) {
        fwrite(STDERR, "no mutant $number in $file\n");
        exit(1);
    }
    $m = $all[$number - 1];
    if (file_put_contents($argv[5], substr_replace($source, $m[2], $m[0], $m[1])) === false) {
        exit(1);
    }
} elseif ($command === 'sample' && $argc === 4) {
    // each line's place in the draw comes from the seed and the line alone,
    // so that a larger sample of one seed holds every smaller one
    $lines = file('php://stdin', FILE_IGNORE_NEW_LINES | FILE_SKIP_EMPTY_LINES);
    $keys = array();
    foreach ($lines as $i => $line) {
        $keys[$i] = md5($argv[2] . "\t" . $line);
    }
    asort($keys);
    $chosen = array_slice(array_keys($keys), 0, max(0, (int)$argv[3]));
    sort($chosen);
    foreach ($chosen as $i) {
        echo $lines[$i], "\n";
    }
} elseif ($command === 'lines') {
    $root = rtrim($argv[2], '/') . '/';
    foreach (array_slice($argv, 3) as $json) {
        $report = json_decode(gzdecode(file_get_contents($json)), true);
        foreach ($report['files'] as $file) {
            $name = $file['file'];
            if (strpos($name, $root) === 0) {
                $name = substr($name, strlen($root));
            }
            foreach ($file['lines'] as $line) {
                echo $name, ':', $line['line_number'], ' ', $line['count'], "\n";
            }
        }
    }
} elseif ($command === 'table' && $argc === 4) {
    table($argv[2], $argv[3]);
} else {
    fwrite(STDERR, $usage);
    exit(2);
}
