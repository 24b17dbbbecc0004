/*
 * Read before anything else in every file of a mingw-w64 build of the
 * Windows DLL (tools/windows-dll passes it with -include). PHP's Windows
 * headers are written for Microsoft's compiler; these few definitions let
 * g++ read them as that compiler would. Nothing here is used by the Linux
 * build or by a Visual Studio build.
 */
#ifndef GVANE_MINGW_PRELUDE_H
#define GVANE_MINGW_PRELUDE_H

/* An optimiser hint of Microsoft's compiler (ZEND_ASSUME). */
#define __assume(condition) ((condition) ? (void)0 : __builtin_unreachable())

/* php.h declares pid_t as int; mingw's headers would declare it first, as
 * a 64-bit integer. Their guard keeps them from declaring it at all. */
#define _PID_T_

/* zend_atomic.h (PHP 8.1 on) uses intrinsics mingw does not declare: the
 * exchange, and from PHP 8.4 on the compare-and-exchange, which returns
 * the value it found, as GCC's builtin does. */
#define InterlockedExchange8(target, value) __atomic_exchange_n((target), (value), __ATOMIC_SEQ_CST)
#define InterlockedCompareExchange8(target, exchange, comparand) \
    __sync_val_compare_and_swap((target), (comparand), (exchange))

#endif /* GVANE_MINGW_PRELUDE_H */
