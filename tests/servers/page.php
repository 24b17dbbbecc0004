<?php
/*
 * The page the servers answer under load. Every value sent to the engine is
 * drawn from the request's index (?n=), so a wrong answer can be replayed,
 * and every result is compared with what PHP itself makes of the same
 * values. Answers "right\n", or "wrong" and the first difference.
 */
// ?info: the module's part of phpinfo(), as the server renders it.
if (isset($_GET['info'])) {
    phpinfo(INFO_MODULES);
    exit;
}

header('Content-Type: text/plain');

$n = isset($_GET['n']) ? (int)$_GET['n'] : 0;
mt_srand($n);
$problems = array();

function expect($what, $got, $want)
{
    global $problems;
    if ($got !== $want) {
        $problems[] = $what . ': got ' . var_export($got, true) . ', want ' . var_export($want, true);
    }
}

function draw($low, $high)
{
    return mt_rand($low, $high);
}

// Halves and quarters: exact in binary, so that a rounding rule is never
// at the mercy of the last bit.
$doubles = array((float)(draw(-400000, 400000) / 4), draw(0, 1000) * 1e300 / 1000, -0.1, 1.7000001e308);
$wantDoubles = array($doubles[0], $doubles[1], -0.1, 1.7e308); // the marker value is snapped
foreach ($doubles as $i => $x) {
    expect("echoDouble #$i", callmethod('echoDouble', $x), $wantDoubles[$i]);
}

$whole = draw(-1000000, 1000000);
$ints = array($whole / 4, (string)$whole, 3000000000, 1e12);
$wantInts = array((int)floor($whole / 4 + 0.5), $whole, 3000000000 - 4294967296, -2147483648);
foreach ($ints as $i => $x) {
    expect("echoInt #$i", callmethod('echoInt', $x), $wantInts[$i]);
}

$flags = array(draw(1, 1000), 0, 'abc', -1.5, draw(0, 1) ? '7' : '0');
foreach ($flags as $i => $x) {
    expect("echoBool #$i", callmethod('echoBool', $x), (int)$x != 0);
}

$text = 'Grüße, 世界 ' . str_repeat("\u{1F4C8}", draw(0, 5)) . " #$n";
expect('echoString multibyte', callmethod('echoString', $text), $text);
expect('echoString with a NUL', callmethod('echoString', "before\0after $n"), 'before');
expect('echoString of a float', callmethod('echoString', 2.5), '2.5');

$list = array();
$count = draw(0, 40);
for ($i = 0; $i < $count; $i++) {
    $list[] = draw(-100000, 100000) / 2;
}
expect('echoDoubleArray', callmethod('echoDoubleArray', $list), array_map('floatval', $list));
$wantRounded = array();
foreach ($list as $x) {
    $wantRounded[] = floor($x + 0.5);
}
expect('echoIntArray', callmethod('echoIntArray', $list), $wantRounded);

$bytes = array();
for ($i = 0; $i < $count; $i++) {
    $bytes[] = draw(0, 255);
}
expect('echoBytes', callmethod('echoBytes', $bytes), implode('', array_map('chr', $bytes)));

$strings = array('', 'ä€𝄞', "tab\there", 'n' . $n, str_repeat('x', draw(0, 300)));
expect('echoStringArray', callmethod('echoStringArray', $strings), implode("\0", $strings) . "\0");

$values = $count > 0 ? $list : array(1.5);
$sum = 0.0;
foreach ($values as $x) {
    $sum += $x;
}
$mean = $sum / count($values);
$squares = 0.0;
foreach ($values as $x) {
    $squares += ($x - $mean) * ($x - $mean);
}
expect('stats', callmethod('stats', $values),
       array((float)count($values), $sum, (float)min($values), (float)max($values), $mean,
             sqrt($squares / count($values))));

// The chart, laid out by PHP the way the engine lays it out.
$labels = array();
$bars = array_map(function ($x) { return abs($x); }, array_slice($list, 0, 8));
foreach ($bars as $i => $x) {
    $labels[] = array('Q' . ($i + 1), 'Straße & <Co>', '"日本"', "it's")[$i % 4];
}
$title = "Rainfall & snow <$n> ✓";
$width = max(320, 80 + 60 * count($bars));
$left = intdiv($width - 60 * count($bars), 2);
$largest = 0;
foreach ($bars as $x) {
    $largest = max($largest, $x);
}
$xml = function ($s) { return htmlspecialchars($s, ENT_QUOTES | ENT_XML1, 'UTF-8'); };
$svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    . "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"$width\" height=\"300\" viewBox=\"0 0 $width 300\">\n"
    . '<title>' . $xml($title) . "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
    . "<g font-family=\"sans-serif\" font-size=\"12\" text-anchor=\"middle\" fill=\"#222222\">\n"
    . '<text x="' . intdiv($width, 2) . '" y="30" font-size="18">' . $xml($title) . "</text>\n"
    . '<line x1="20" y1="250" x2="' . ($width - 20) . "\" y2=\"250\" stroke=\"#444444\"/>\n";
foreach ($bars as $i => $x) {
    $height = $largest > 0 && $x > 0 ? (int)floor($x / $largest * 200 + 0.5) : 0;
    $at = $left + 60 * $i + 10;
    $svg .= "<rect x=\"$at\" y=\"" . (250 - $height) . "\" width=\"40\" height=\"$height\" fill=\"#4477aa\"/>\n"
        . '<text x="' . ($at + 20) . '" y="' . (250 - $height - 6) . '">' . $x . "</text>\n"
        . '<text x="' . ($at + 20) . '" y="268">' . $xml($labels[$i]) . "</text>\n";
}
$svg .= "</g>\n</svg>\n";
expect('barChart', callmethod('barChart', $bars, $labels, $title), $svg);

echo $problems ? "wrong\n" . implode("\n", $problems) . "\n" : "right\n";
