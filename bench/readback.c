/*
 * What it costs an engine to read a string the moment the module has
 * copied it: the C library's copy, then its strlen or strcmp on the copy,
 * against the same reading of a string written long before. The calling
 * contract puts one such fresh copy in front of every string an engine
 * reads (the operation's name, each string argument), so the difference is
 * part of every round trip that carries a string, whatever the engine.
 *
 * On x86-64 with AVX, one more loop writes the name as one 32-byte store,
 * the width in which the C library's string routines read, to show where
 * the wait comes from: a load that spans several pending stores waits for
 * them to reach the cache, one inside a single store is served from it.
 *
 * Prints JSON: ns per iteration of each loop, the fastest of several runs.
 */
#define _POSIX_C_SOURCE 200809L /* clock_gettime under -std=c11 */

#include <stdio.h>
#include <string.h>
#include <time.h>

#if defined(__x86_64__)
# include <immintrin.h>
# define HAVE_WIDE_PROBE 1
#endif

#define ITERATIONS 4000000
#define RUNS 7

/* Buffers laid out as the host's allocator lays out blocks of one size. */
static char source[128];
static char copies[8][128] __attribute__((aligned(16)));
static char settled[128];
static char nameBlock[32] __attribute__((aligned(32))) = "echoString";
static volatile size_t sink;

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e9 + t.tv_nsec;
}

#ifdef HAVE_WIDE_PROBE
__attribute__((target("avx"))) static void copyWide(char *to)
{
    _mm256_storeu_si256((__m256i *)to, _mm256_load_si256((const __m256i *)nameBlock));
}
#endif

/* 0: copy only; 1: copy, then read the copy; 2: copy, then read a string
 * written long ago; 3: the name written by one 32-byte store, then read.
 * Reading is strlen for the text, strcmp for the name. */
static double run(size_t length, int reading, int compare)
{
    double best = 1e30;
    for (int r = 0; r < RUNS; r++) {
        size_t total = 0;
        double start = now();
        for (int i = 0; i < ITERATIONS; i++) {
            char *copy = copies[i & 7];
#ifdef HAVE_WIDE_PROBE
            if (reading == 3)
                copyWide(copy);
            else
#endif
            {
                memcpy(copy, source, length);
                copy[length] = '\0';
            }
            const char *read = reading == 2 ? settled : copy;
            if (reading) {
                total += compare ? (size_t)(strcmp(read, "echoDouble") & 1) : strlen(read);
            }
            __asm__ volatile("" ::: "memory");
        }
        double ns = (now() - start) / ITERATIONS;
        sink = total;
        if (ns < best)
            best = ns;
    }
    return best;
}

int main(void)
{
    memset(source, 'a', sizeof source);
    memcpy(source, "echoString", 10);
    memcpy(settled, source, 100);
    settled[100] = '\0';

    printf("{\n    \"group\": \"readback\",\n");
    printf("    \"text\": {\"bytes\": 100, \"copy\": %.2f, \"copyThenReadCopy\": %.2f, \"copyThenReadOther\": %.2f},\n",
           run(100, 0, 0), run(100, 1, 0), run(100, 2, 0));
    settled[10] = '\0';
    printf("    \"name\": {\"bytes\": 10, \"copy\": %.2f, \"copyThenReadCopy\": %.2f, \"copyThenReadOther\": %.2f}",
           run(10, 0, 1), run(10, 1, 1), run(10, 2, 1));
#ifdef HAVE_WIDE_PROBE
    if (__builtin_cpu_supports("avx"))
        printf(",\n    \"nameWrittenWhole\": %.2f", run(10, 3, 1));
#endif
    printf("\n}\n");
    return 0;
}
