--TEST--
The information page shows the engine's version, or the engine's reason for having none; the slots it does not fill refuse and touch nothing
--SKIPIF--
<?php require dirname(__FILE__) . '/skipif.inc'; ?>
<?php if (PHP_VERSION_ID < 70000) die('skip 5.x hosts show no information row'); ?>
--INI--
pcre.jit=0
--FILE--
<?php
require dirname(__FILE__) . '/gvane.inc';

// The stand-in engine takes its version from GVANE_STANDIN_VERSION. With
// "stray" it first calls every slot but the page's three, release routines
// with pointers the page never handed out, and fails with what each one
// returned and whether it wrote its out-parameters; with "stray:SETTING" it
// then goes on as SETTING if all of them refused and wrote nothing. The
// result routines get the version cell, which "stray:none" shows untouched.
$cases = array(
    'engine default' => null,
    '0x01020003' => '0x01020003',
    'bit 31 set' => '0x81020003',
    'patch 65535' => '0x0102FFFF',
    'largest' => '0x7FFFFFFF',
    'fails with a message' => 'fail:the engine is not licensed here',
    'fails silently' => 'silent',
    'message without its NUL' => 'unterminated',
    'succeeds without a version' => 'none',
    'strays into the other slots' => 'stray',
    'strays, then a version' => 'stray:0x01020003',
    'strays, then no version' => 'stray:none',
);
foreach ($cases as $label => $version) {
    $output = gv_child('phpinfo(INFO_MODULES);', null, array('GVANE_STANDIN_VERSION' => $version));
    preg_match_all('/^Graphvane Version => .*$/m', $output, $rows);
    echo str_pad($label, 28), '| ', preg_replace_callback('/u{20,}/', 'shorten', implode(' / ', $rows[0])), "\n";
}

// In text, as php -i and php --ri show it: the module's name, then the
// blank line its table opens with, then the row.
preg_match('/^Graphvane PHP API\n.*?^Graphvane Version/ms', gv_child('phpinfo(INFO_MODULES);'), $section);
echo 'section: ', gv_show($section[0]), "\n";

function shorten($run)
{
    return 'u{' . strlen($run[0]) . '}';
}
?>
--EXPECT--
engine default              | Graphvane Version => 1.4.2
0x01020003                  | Graphvane Version => 1.2.3
bit 31 set                  | Graphvane Version => 1.2.3
patch 65535                 | Graphvane Version => 1.2.65535
largest                     | Graphvane Version => 127.255.65535
fails with a message        | Graphvane Version => the engine is not licensed here
fails silently              | Graphvane Version => The Graphvane engine failed without giving a reason
message without its NUL     | Graphvane Version => u{1023}
succeeds without a version  | Graphvane Version => 0.0.0
strays into the other slots | Graphvane Version => toDouble 0, toInt 0, toBool 0, toStringArray 0, freeStringArray, toDoubleArray 0, freeDoubleArray, toIntArray 0, freeIntArray, fromDouble 0, fromBool 0, fromString 0, fromBytes 0, fromDoubleArray 0
strays, then a version      | Graphvane Version => 1.2.3
strays, then no version     | Graphvane Version => 0.0.0
section: string(36) "Graphvane PHP API\n\nGraphvane Version"
