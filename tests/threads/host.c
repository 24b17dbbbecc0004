/*
 * A thread-safe host of our own: the embed SAPI starts PHP once, then
 * several threads each run many requests that call callmethod() through the
 * stand-in engine with scalars, strings and arrays and check every result.
 *
 *   host THREADS REQUESTS [fatal]
 *
 * With "fatal", one request of one thread (the middle request of the middle
 * thread) ends partway through in the fatal error of a failing engine call,
 * while the other threads go on; every other request, the later ones on
 * that thread included, must still complete with every result right.
 *
 * The module is loaded through the php.ini that PHPRC names. Prints one line
 * per thread and "calls=N wrong=N"; exits 0 only when every call came back
 * right and exactly the planned request, if any, ended in its fatal error.
 */
#include <sapi/embed/php_embed.h>

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* One request: 1,000 rounds of five calls, each result compared with what
 * PHP itself computes. Returns array(calls, wrong). A request given a $fail
 * text ends halfway through in the engine's fatal error instead, provided
 * every call so far came back right. */
static const char requestCode[] =
    "$wrong = 0; $calls = 0;"
    "for ($i = 0; $i < 1000; $i++) {"
    "    if ($i == 500 && $fail !== null && $wrong == 0) {"
    "        callmethod('fail', $fail . ' after ' . $calls . ' right calls');"
    "    }"
    "    $x = $i * 0.25 - 17.5 + $seed;"
    "    $wrong += callmethod('echoDouble', $x) !== $x;"
    "    $wrong += callmethod('echoInt', (string)($i - 500)) !== $i - 500;"
    "    $s = str_repeat(chr(65 + $i % 26), $i % 40) . $seed;"
    "    $wrong += callmethod('echoString', $s) !== $s;"
    "    $a = array($i, '2.5', -$i * 1.5, $seed);"
    "    $wrong += callmethod('echoDoubleArray', $a) !== array_map('floatval', $a);"
    "    $wrong += callmethod('joinArgs', $s, $i, 'x') !== $s . '|' . $i . '|x';"
    "    $calls += 5;"
    "}"
    "return array($calls, $wrong);";

/* What the planned request's fatal error must say: it comes after 500
 * rounds of five calls. */
#define PLANNED_FAILURE "planned failure in thread %d request %d"
#define PLANNED_AFTER " after 2500 right calls"

typedef struct {
    int id;
    int requests;
    int fatalRequest;  /* the request that is to end in a fatal error, or -1 */
    long calls;
    long wrong;
    int failedRequests;   /* requests that did not complete, the planned one aside */
    int plannedFailures;  /* 1 once the planned request ended in its own error */
} Worker;

static long arrayItem(zval *array, zend_ulong i)
{
    zval *item = zend_hash_index_find(Z_ARRVAL_P(array), i);
    return item && Z_TYPE_P(item) == IS_LONG ? (long)Z_LVAL_P(item) : -1;
}

/* The text of the request's last error, read before the request ends. */
static const char *lastErrorMessage(void)
{
#if PHP_VERSION_ID >= 80000
    return PG(last_error_message) ? ZSTR_VAL(PG(last_error_message)) : "";
#else
    return PG(last_error_message) ? PG(last_error_message) : "";
#endif
}

/* Runs one request; false when it did not complete. */
static int runRequest(Worker *worker, int request)
{
    int planned = request == worker->fatalRequest;
    char fail[128] = "null";
    if (planned) {
        snprintf(fail, sizeof fail, "'" PLANNED_FAILURE "'", worker->id, request);
    }
    char code[sizeof requestCode + 256];
    snprintf(code, sizeof code, "$seed = %d; $fail = %s; %s", worker->id * 100000 + request,
             fail, requestCode);

    if (php_request_startup() == FAILURE) {
        return 0;
    }
    int done = 0;
    zend_first_try {
        zval result;
        ZVAL_UNDEF(&result);
        /* zend_eval_string wraps an expression; run a statement list
         * through a closure call instead. */
        char wrapped[sizeof code + 64];
        snprintf(wrapped, sizeof wrapped, "(function () { %s })()", code);
        if (zend_eval_string(wrapped, &result, "threads") == SUCCESS
            && Z_TYPE(result) == IS_ARRAY) {
            long calls = arrayItem(&result, 0);
            long wrong = arrayItem(&result, 1);
            if (calls >= 0 && wrong >= 0) {
                worker->calls += calls;
                worker->wrong += wrong;
                done = 1;
            }
        }
        zval_ptr_dtor(&result);
    } zend_end_try();
    if (planned && !done) {
        char expected[160];
        snprintf(expected, sizeof expected, PLANNED_FAILURE PLANNED_AFTER, worker->id, request);
        if (PG(last_error_type) == E_ERROR && strcmp(lastErrorMessage(), expected) == 0) {
            worker->plannedFailures++;
            done = 1;
        } else {
            fprintf(stderr, "thread %d request %d: expected the fatal error \"%s\", got \"%s\"\n",
                    worker->id, request, expected, lastErrorMessage());
        }
    } else if (planned) {
        fprintf(stderr, "thread %d request %d completed instead of ending in a fatal error\n",
                worker->id, request);
        done = 0;
    }
    php_request_shutdown(NULL);
    return done;
}

static void *work(void *argument)
{
    Worker *worker = (Worker *)argument;
    /* this thread's own interpreter state */
    ts_resource(0);
    for (int request = 0; request < worker->requests; request++) {
        if (!runRequest(worker, request)) {
            worker->failedRequests++;
        }
    }
    ts_free_thread();
    return NULL;
}

int main(int argc, char **argv)
{
    int fatal = argc == 4 && strcmp(argv[3], "fatal") == 0;
    if (argc != 3 && !fatal) {
        fprintf(stderr, "usage: %s THREADS REQUESTS [fatal]\n", argv[0]);
        return 2;
    }
    int threads = atoi(argv[1]);
    int requests = atoi(argv[2]);
    if (threads < 1 || threads > 64 || requests < 1 || (fatal && requests < 2)) {
        fprintf(stderr, "THREADS must be 1 to 64 and REQUESTS at least 1 (2 with fatal)\n");
        return 2;
    }
    /* the middle thread's middle request, so that other threads run on
     * beside it and the same thread has requests after it */
    int fatalThread = fatal ? (threads + 1) / 2 : 0;
    int fatalRequest = (requests - 1) / 2;

    char *embedArgs[] = { argv[0], NULL };
    if (php_embed_init(1, embedArgs) == FAILURE) {
        fprintf(stderr, "PHP did not start\n");
        return 1;
    }
    /* The module and its engine must be there before any thread starts. */
    if (!zend_hash_str_exists(&module_registry, "graphvane php api",
                              sizeof "graphvane php api" - 1)) {
        fprintf(stderr, "The Graphvane PHP API module is not loaded\n");
        php_embed_shutdown();
        return 1;
    }

    Worker workers[64];
    pthread_t ids[64];
    for (int i = 0; i < threads; i++) {
        Worker w = { i + 1, requests, i + 1 == fatalThread ? fatalRequest : -1, 0, 0, 0, 0 };
        workers[i] = w;
        if (pthread_create(&ids[i], NULL, work, &workers[i]) != 0) {
            fprintf(stderr, "cannot start thread %d\n", i + 1);
            return 1;
        }
    }

    long calls = 0, wrong = 0;
    int failed = 0, planned = 0;
    for (int i = 0; i < threads; i++) {
        pthread_join(ids[i], NULL);
        printf("thread %d: calls=%ld wrong=%ld failed requests=%d\n", workers[i].id,
               workers[i].calls, workers[i].wrong, workers[i].failedRequests);
        if (workers[i].plannedFailures) {
            printf("thread %d: request %d ended in the planned fatal error\n", workers[i].id,
                   workers[i].fatalRequest);
        }
        calls += workers[i].calls;
        wrong += workers[i].wrong;
        failed += workers[i].failedRequests;
        planned += workers[i].plannedFailures;
    }
    php_embed_shutdown();

    printf("calls=%ld wrong=%ld failed requests=%d\n", calls, wrong, failed);
    /* the planned request makes no calls that count */
    long expected = ((long)threads * requests - fatal) * 5000;
    return calls == expected && wrong == 0 && failed == 0 && planned == fatal ? 0 : 1;
}
