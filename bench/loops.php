<?php
/*
 * The timed loops. Each makes $n calls of one kind. Values come in as
 * parameters, never as literals, so that the optimiser cannot evaluate a
 * call like max(1.5, 2.5) once at compile time; the results are left
 * unused, which costs every kind the same (the call frees them).
 */

function emptyLoop(int $n): void
{
    for ($i = 0; $i < $n; $i++) {
    }
}

/* ---- Round trips through the extension ------------------------------- */

function oursNothing(int $n): void
{
    for ($i = 0; $i < $n; $i++) {
        callmethod('nothing');
    }
}

function oursEchoDouble(int $n, float $x): void
{
    for ($i = 0; $i < $n; $i++) {
        callmethod('echoDouble', $x);
    }
}

function oursEchoString(int $n, string $s): void
{
    for ($i = 0; $i < $n; $i++) {
        callmethod('echoString', $s);
    }
}

function oursArgCount(int $n, float $x): void
{
    for ($i = 0; $i < $n; $i++) {
        callmethod('argCount', $x, $x, $x, $x, $x, $x, $x, $x, $x, $x,
                   $x, $x, $x, $x, $x, $x, $x, $x, $x);
    }
}

/* ---- The floor: trivial internal functions, same number of arguments.
 * tools/bench checks in opcache's dump that they stay ordinary calls, with
 * a call frame of their own as callmethod has. */

function floorAbs(int $n, float $x): void
{
    for ($i = 0; $i < $n; $i++) {
        abs($x);
    }
}

function floorFmod(int $n, float $a, float $b): void
{
    for ($i = 0; $i < $n; $i++) {
        fmod($a, $b);
    }
}

/* Shown beside the floor, no longer the floor itself: from PHP 8.4 on the
 * compiler calls max() of two arguments without a frame
 * (FRAMELESS_ICALL_2), and callmethod's call keeps its frame. */
function floorMax(int $n, float $a, float $b): void
{
    for ($i = 0; $i < $n; $i++) {
        max($a, $b);
    }
}

function floorMax20(int $n, float $x): void
{
    for ($i = 0; $i < $n; $i++) {
        max($x, $x, $x, $x, $x, $x, $x, $x, $x, $x,
            $x, $x, $x, $x, $x, $x, $x, $x, $x, $x);
    }
}

/* ---- The same round trips through FFI -------------------------------- */

function ffiNothing(int $n, FfiEngine $engine): void
{
    for ($i = 0; $i < $n; $i++) {
        $engine->call('nothing');
    }
}

function ffiEchoDouble(int $n, FfiEngine $engine, float $x): void
{
    for ($i = 0; $i < $n; $i++) {
        $engine->call('echoDouble', $x);
    }
}

function ffiEchoString(int $n, FfiEngine $engine, string $s): void
{
    for ($i = 0; $i < $n; $i++) {
        $engine->call('echoString', $s);
    }
}

function ffiArgCount(int $n, FfiEngine $engine, float $x): void
{
    for ($i = 0; $i < $n; $i++) {
        $engine->call('argCount', $x, $x, $x, $x, $x, $x, $x, $x, $x, $x,
                      $x, $x, $x, $x, $x, $x, $x, $x, $x);
    }
}

/* ---- Lists: one operation, $n times ---------------------------------- */

function oursList(int $n, string $operation, mixed $arg): void
{
    for ($i = 0; $i < $n; $i++) {
        callmethod($operation, $arg);
    }
}

function ffiList(int $n, FfiEngine $engine, string $operation, mixed $arg): void
{
    for ($i = 0; $i < $n; $i++) {
        $engine->call($operation, $arg);
    }
}

/* PHP's own list of $size floats, 0.0 to $size - 1, $n times. */
function rangeList(int $n, int $size): void
{
    for ($i = 0; $i < $n; $i++) {
        $list = range(0.0, $size - 1.0);
        unset($list);
    }
}

/* ---- Fresh memory ------------------------------------------------------ */

/* $n blocks of $bytes from PHP's allocator, each written once and freed. */
function freshBlocks(int $n, int $bytes): void
{
    for ($i = 0; $i < $n; $i++) {
        $block = str_repeat("\1", $bytes);
        unset($block);
    }
}
