<?php
/*
 * Values that matter to the conversions, drawn from mt_rand: the caller
 * seeds it, so a seed always gives the same value on the same host.
 *
 * Syntax PHP 5.3 parses.
 */

/* An object with a string form. */
class GvFuzzText
{
    public $text;
    public $n;

    function __construct($text, $n)
    {
        $this->text = $text;
        $this->n = $n;
    }

    function __toString()
    {
        return $this->text;
    }
}

/* An object whose string form is an exception (PHP 7.4 and later). */
class GvFuzzRefuses
{
    public $refusal;

    function __construct($refusal)
    {
        $this->refusal = $refusal;
    }

    function __toString()
    {
        throw new RuntimeException($this->refusal);
    }
}

/* An object without a string form. */
class GvFuzzPlain
{
    public $a = 1.5;
    protected $b = 'hidden';
    private $c = array(1, 2);
}

class GvFuzzValues
{
    /* Where the conversions change behaviour: the 32-bit limits, 2^32,
     * 2^53, the marker windows and their bounds, halves. */
    private static $edges = array(
        0.0, 0.5, 1.0, 1.5, 2.5, 0.49999999999999994,
        2147483647.0, 2147483648.0, 2147483647.5, 2147483646.5,
        4294967295.0, 4294967295.5, 4294967296.0, 4294967294.5,
        3000000000.0, 9007199254740992.0, 9007199254740993.0,
        9.2233720368547758E18, 1.8446744073709552E19,
        1.69e308, 1.7e308, 1.71e308, 1.499e308, 1.5e308, 1.501e308,
        1.68e-100, 1.7e-100, 1.72e-100, 1.7976931348623157e308,
        2.2250738585072014e-308, 4.9e-324, 1e-300,
    );

    private static $words = array(
        '', ' ', '0', '-0', '1', '00', 'abc', '12abc', 'abc12', '1e3', '-1e3',
        '1e400', '-1e400', '.5', '5.', '-.5e-3', '0x1A', '0b11', '010',
        ' 12', '12 ', "\n\t 7", '+3', '--3', '1_000', 'INF', 'NAN', 'NaN',
        'true', 'null', 'Array', "\0", "a\0b", "12\0 34", "\xC3\xA9t\xC3\xA9",
        "\xFF\xFE", '2147483647.5', '4294967295.5', '1.7000000001e308',
        '-1.70000001e-100', '1.5000001e308', '9007199254740993',
    );

    private $stringsMayRefuse;
    private $plainObjects;
    private $holders = array();

    /* Whether string conversions may meet objects that refuse: only where
     * the host lets them throw (__toString from 7.4, no __toString from 8;
     * before that both end the script). stdClass has no __toString. */
    function __construct($stringContext)
    {
        $this->stringsMayRefuse = !$stringContext || PHP_VERSION_ID >= 70400;
        $this->plainObjects = !$stringContext || PHP_MAJOR_VERSION >= 8;
    }

    private function pick($list)
    {
        return $list[mt_rand(0, count($list) - 1)];
    }

    private function chance($percent)
    {
        return mt_rand(1, 100) <= $percent;
    }

    /* A double near an edge: the edge itself, a unit of the last place
     * either side, a half either side, or its negative. */
    function nearEdge()
    {
        $x = $this->pick(self::$edges);
        switch (mt_rand(0, 5)) {
        case 0:
            $x *= 1 + 2.220446049250313e-16;
            break;
        case 1:
            $x *= 1 - 1.1102230246251565e-16;
            break;
        case 2:
            $x += 0.5;
            break;
        case 3:
            $x -= 0.5;
            break;
        }
        return $this->chance(50) ? -$x : $x;
    }

    function double()
    {
        switch (mt_rand(0, 7)) {
        case 0:
            return $this->pick(array(NAN, INF, -INF, 0.0 * -1.0));
        case 1:
            // any magnitude
            return (mt_rand() / mt_getrandmax() - 0.5) * pow(10, mt_rand(-320, 308));
        case 2:
            // small numbers with halves and quarters, where rounding shows
            return mt_rand(-4000, 4000) / 4;
        default:
            return $this->nearEdge();
        }
    }

    function integer()
    {
        switch (mt_rand(0, 4)) {
        case 0:
            return mt_rand(-1000, 1000);
        case 1:
            return $this->pick(array(PHP_INT_MAX, -PHP_INT_MAX - 1, 0, -1, 1));
        default:
            // a whole edge a step either side, as an integer if it fits
            $x = $this->nearEdge() + mt_rand(-2, 2);
            return abs($x) < 9.2e18 ? (int)$x : mt_rand(-2147483647, 2147483647);
        }
    }

    function text()
    {
        switch (mt_rand(0, 5)) {
        case 0:
        case 1:
            return $this->pick(self::$words);
        case 2:
            // a number's own text, sometimes padded
            $n = $this->chance(50) ? $this->double() : $this->integer();
            $text = $this->chance(50) ? (string)$n : sprintf('%.17G', $n);
            return $this->chance(20) ? ' ' . $text : $text;
        case 3:
            // bytes of any value, NUL included
            $text = '';
            for ($i = mt_rand(0, 12); $i > 0; $i--) {
                $text .= chr(mt_rand(0, 255));
            }
            return $text;
        case 4:
            return str_repeat($this->pick(array('x', "\0", 'é', '9')), mt_rand(0, 300));
        default:
            return $this->pick(self::$words) . "\0" . $this->pick(self::$words);
        }
    }

    function object($depth)
    {
        $kinds = array('text');
        if ($this->stringsMayRefuse && PHP_VERSION_ID >= 70400) {
            $kinds[] = 'refuses';
        }
        if ($this->plainObjects) {
            $kinds[] = 'plain';
            $kinds[] = 'stdClass';
        }
        switch ($this->pick($kinds)) {
        case 'text':
            return new GvFuzzText($this->text(), $this->scalar());
        case 'refuses':
            return new GvFuzzRefuses('refused ' . mt_rand());
        case 'plain':
            return new GvFuzzPlain();
        }
        // properties named like list keys become the array form's keys
        $object = new stdClass();
        for ($i = mt_rand(0, 4); $i > 0; $i--) {
            $name = $this->chance(60) ? (string)mt_rand(0, 4) : $this->pick(array('x', 'y', '-1'));
            $object->$name = $this->value($depth + 1);
        }
        return $object;
    }

    function scalar()
    {
        switch (mt_rand(0, 5)) {
        case 0:
            return $this->double();
        case 1:
            return $this->integer();
        case 2:
        case 3:
            return $this->text();
        case 4:
            return $this->pick(array(true, false));
        default:
            return null;
        }
    }

    /*
     * Arrays in every shape the list reading meets: packed lists, gaps,
     * keys written out of order, negative and string keys, numeric-string
     * keys, nested arrays, and elements that are references.
     */
    function arrayValue($depth)
    {
        // now and then a long list, of scalars only
        $long = $depth === 0 && $this->chance(3);
        $n = $long ? mt_rand(100, 2000) : mt_rand(0, 8);
        $inner = $long ? 3 : $depth + 1;
        $array = array();
        switch (mt_rand(0, 5)) {
        case 5:
            // literals, which the host may keep as shared, read-only arrays
            $literals = array(
                array(1.5, '2.5', null, true, 'x'),
                array(1 => 'b', 0 => 'a', -1 => 'z'),
                array('k' => 4294967295.5, 2 => array(1, 2), 0 => -2.5),
            );
            return $literals[mt_rand(0, 2)];
        case 0:
            // keys written from the top down: a hash whose order is not the keys'
            for ($i = $n - 1; $i >= 0; $i--) {
                $array[$i] = $this->value($inner);
            }
            break;
        case 1:
            // a list with holes punched in it
            for ($i = 0; $i < $n; $i++) {
                $array[] = $this->value($inner);
            }
            for ($i = mt_rand(0, 3); $i > 0 && $n > 0; $i--) {
                unset($array[mt_rand(0, $n - 1)]);
            }
            break;
        case 2:
            // any keys at all
            for ($i = 0; $i < $n; $i++) {
                $key = $this->pick(array(mt_rand(-3, $n + 2), (string)mt_rand(0, $n), 'k' . mt_rand(0, 9), '-0', '01'));
                $array[$key] = $this->value($inner);
            }
            break;
        default:
            for ($i = 0; $i < $n; $i++) {
                $array[] = $this->value($inner);
            }
        }
        // some elements are references to variables held elsewhere
        if (count($array) > 0 && $this->chance(25)) {
            $keys = array_keys($array);
            $key = $this->pick($keys);
            $this->holders[] = $array[$key];
            $array[$key] = &$this->holders[count($this->holders) - 1];
            if ($this->chance(50)) {
                $array[] = &$this->holders[count($this->holders) - 1];
            }
        }
        return $array;
    }

    function value($depth = 0)
    {
        $roll = mt_rand(1, 100);
        if ($depth < 3 && $roll <= 30) {
            return $this->arrayValue($depth);
        }
        if ($depth < 3 && $roll <= 38) {
            return $this->object($depth);
        }
        return $this->scalar();
    }
}
