<?php
/*
 * What the engine should receive for a PHP value, and therefore what the
 * stand-in's echo operations should hand back, written from the conversion
 * rules alone: it shares no code and no shortcut with convert/.
 *
 * Where a rule says "the host's conversion" the model uses PHP's own cast,
 * which is that conversion. Everything the extension adds on top (the
 * marker windows, half-up rounding, the unsigned window, the 32-bit range,
 * cutting at NUL, the array form and reading by key) is spelt out here.
 *
 * Syntax PHP 5.3 parses: the same model runs on every host generation.
 */

/* A conversion that throws instead of giving a value. */
class GvmThrows
{
    public $message;

    function __construct($message)
    {
        $this->message = $message;
    }
}

/* The four marker windows, bounds exclusive, first match wins. */
function gvm_snap($x)
{
    // PHP 5.3 orders NaN below everything on either side of a comparison
    // (its NAN > 1.69e308 is true), and no window holds a NaN
    if (is_nan($x)) {
        return $x;
    }
    if ($x > 1.69e308 && $x < 1.71e308) {
        return 1.7e308;
    }
    if ($x > -1.71e308 && $x < -1.69e308) {
        return -1.7e308;
    }
    if ($x > -1.72e-100 && $x < -1.68e-100) {
        return -1.7e-100;
    }
    if ($x > 1.499e308 && $x < 1.501e308) {
        return 1.5e308;
    }
    return $x;
}

function gvm_double($value)
{
    return gvm_snap((float)$value);
}

/* Half up: the whole number below, plus one when the rest is at least a
 * half. 2.5 gives 3, -2.5 gives -2. */
function gvm_half_up($x)
{
    $whole = floor($x);
    return $x - $whole >= 0.5 ? $whole + 1.0 : $whole;
}

/* A whole double as a signed 32-bit number; anything out of range, the
 * infinities and NaN give -2147483648. */
function gvm_int32($whole)
{
    if (is_nan($whole) || $whole < -2147483648.0 || $whole > 2147483647.0) {
        return -2147483648;
    }
    return (int)$whole;
}

function gvm_int($value)
{
    $x = (float)$value;
    if ($x > 2147483647.0 && $x < 4294967296.0) {
        // an unsigned 32-bit number: its low 31 bits, then bit 31 set
        $r = gvm_int32(gvm_half_up($x - 2147483648.0)) | 0x80000000;
        return $r > 2147483647 ? $r - 4294967296 : $r;
    }
    return gvm_int32(gvm_half_up($x));
}

/* PHP 5 asks the host's truthiness; later generations whether the host's
 * integer conversion is non-zero (so "abc" and 0.5 are false there). */
function gvm_bool($value)
{
    if (PHP_MAJOR_VERSION < 7) {
        return (bool)$value;
    }
    return (int)$value != 0;
}

/* The host's string form, cut at its first NUL as a C string is. Objects
 * may refuse: a __toString that throws, or (from PHP 8) none at all. */
function gvm_string($value)
{
    if (is_object($value)) {
        if ($value instanceof GvFuzzRefuses) {
            return new GvmThrows($value->refusal);
        }
        if (!method_exists($value, '__toString')) {
            return new GvmThrows('Object of class ' . get_class($value) . ' could not be converted to string');
        }
    }
    $text = is_string($value) ? $value : (string)$value;
    $nul = strpos($text, "\0");
    return $nul === false ? $text : substr($text, 0, $nul);
}

/* The value as the list the engine indexes 0 to n-1: an array as it is,
 * anything else through the host's array conversion. n counts every
 * element; keys 0 to n-1 that are missing give null here, the default. */
function gvm_list($value)
{
    $form = is_array($value) ? $value : (array)$value;
    $list = array();
    $n = count($form);
    for ($i = 0; $i < $n; $i++) {
        $list[] = array_key_exists($i, $form) ? array($form[$i]) : null;
    }
    return $list;
}

/* The first refusal among the strings of a list, or null. */
function gvm_first_refusal($strings)
{
    foreach ($strings as $text) {
        if ($text instanceof GvmThrows) {
            return $text;
        }
    }
    return null;
}

/* What callmethod($operation, $value) returns through the stand-in, or a
 * GvmThrows for the exception it ends in. */
function gvm_expect($operation, $value)
{
    switch ($operation) {
    case 'echoDouble':
        return gvm_double($value);
    case 'echoInt':
        return gvm_int($value);
    case 'echoBool':
        return gvm_bool($value);
    case 'echoString':
        return gvm_string($value);
    }

    $doubles = array();
    $ints = array();
    $strings = array();
    foreach (gvm_list($value) as $entry) {
        if ($operation === 'echoDoubleArray') {
            $doubles[] = $entry === null ? 0.0 : gvm_double($entry[0]);
        } elseif ($operation === 'echoStringArray') {
            $strings[] = $entry === null ? '' : gvm_string($entry[0]);
        } else {
            $ints[] = $entry === null ? 0 : gvm_int($entry[0]);
        }
    }
    switch ($operation) {
    case 'echoDoubleArray':
        return $doubles;
    case 'echoIntArray':
        // the stand-in hands the integers back as doubles
        $back = array();
        foreach ($ints as $i) {
            $back[] = (float)$i;
        }
        return $back;
    case 'echoBytes':
        // ... and here packs the low byte of each into a string
        $bytes = '';
        foreach ($ints as $i) {
            $bytes .= chr($i & 0xFF);
        }
        return $bytes;
    case 'echoStringArray':
        $refusal = gvm_first_refusal($strings);
        if ($refusal) {
            return $refusal;
        }
        // the stand-in joins the strings, each followed by a NUL
        return count($strings) ? implode("\0", $strings) . "\0" : '';
    }
    throw new InvalidArgumentException("no model for $operation");
}

/* Two results the same to the bit: type, every byte of a string, the sign
 * of a zero, NaN equal to NaN, keys in the same order. */
function gvm_same($a, $b)
{
    if (gettype($a) !== gettype($b)) {
        return false;
    }
    if (is_float($a)) {
        return is_nan($a) ? is_nan($b) : !is_nan($b) && pack('d', $a) === pack('d', $b);
    }
    if (is_array($a)) {
        if (array_keys($a) !== array_keys($b)) {
            return false;
        }
        foreach ($a as $key => $element) {
            if (!gvm_same($element, $b[$key])) {
                return false;
            }
        }
        return true;
    }
    return $a === $b;
}
