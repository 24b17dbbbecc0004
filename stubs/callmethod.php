<?php
/*
 * What the Graphvane PHP API module declares, for IDEs and static analysers.
 * Never include this file: the module defines the function itself. The
 * signature is the one Reflection shows on PHP 8; PHP 7 hosts describe no
 * parameters at all, but accept the same calls.
 */

/**
 * Calls an operation of the Graphvane chart engine and returns its result.
 *
 * The first value is the operation's name, read as a string; up to 49 more
 * values follow, in the order the operation expects them. The engine reads
 * each value in the form it needs:
 *
 * - a double: PHP's float conversion; values within a hair of the engine's
 *   marker values (1.7e308, -1.7e308, -1.7e-100, 1.5e308) are snapped onto
 *   them;
 * - a 32-bit integer: the float conversion rounded half up; numbers above
 *   2147483647 and below 4294967296 are taken as unsigned and keep their
 *   bit pattern, anything else out of range, the infinities and NAN become
 *   -2147483648;
 * - a flag: PHP's integer conversion, non-zero is true ("abc" and 0.5 are
 *   false: this is not PHP's truthiness);
 * - a string: PHP's string conversion, cut at the first NUL byte;
 * - a list of doubles, integers or strings: as (array) would convert the
 *   value; entry i is the element under integer key i, or 0, 0.0 or ""
 *   when there is none, and elements under other keys are never read.
 *
 * The caller's values are never changed, arrays and references included.
 *
 * Errors:
 * - fewer than 1 or more than 50 values: the host's wrong-parameter-count
 *   error (ArgumentCountError on PHP 8); the engine is not called;
 * - a named argument (PHP 8): ArgumentCountError "callmethod() does not
 *   accept unknown named parameters", as PHP's own variadic functions
 *   refuse them; the engine is not called;
 * - the engine reports a failure: a fatal error carrying the engine's
 *   message verbatim, or "The Graphvane engine failed without giving a
 *   reason" when it gives none;
 * - an exception thrown while the engine reads a value (a throwing
 *   __toString, say) reaches the caller once the engine returns, and the
 *   engine's result is dropped.
 *
 * @param mixed ...$args the operation's name, then its arguments
 * @return mixed what the engine wrote: float, int, bool, string (possibly
 *   with NUL bytes) or a list of floats keyed 0 to n-1; null when the
 *   engine wrote nothing
 */
function callmethod(...$args)
{
}
