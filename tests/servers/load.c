/*
 * A bounded HTTP load on a server on 127.0.0.1, every answer judged.
 *
 *   load PORT PATH REQUESTS CONCURRENCY SECONDS [AT COMMAND]
 *
 * CONCURRENCY threads share REQUESTS requests, one connection each
 * (HTTP/1.0), for PATH?n=INDEX: the page draws its values from the index, so
 * any wrong answer can be replayed. No request starts after SECONDS, and
 * none waits more than ten seconds for its answer. Given AT and COMMAND,
 * the request of index AT first runs COMMAND (a graceful restart) through
 * the shell. The requests the other threads send while COMMAND runs come
 * on top of REQUESTS: the run goes on after the restart for as many
 * requests as it would have had the restart taken no time, however long
 * COMMAND takes on a busy machine.
 *
 * An answer is right when it is status 200 with the body "right\n", wrong
 * when its body starts with "wrong". A connection refused or closed before
 * any byte came back, and the 502 or 503 a front server answers while its
 * back end is away, count as refused: what servers do while they restart.
 * Anything else failed. Prints the counts as one line of NAME=N pairs (and
 * the first few wrong or failed answers on stderr); the caller judges them.
 */
#include <arpa/inet.h>
#include <errno.h>
#include <netinet/in.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

enum Outcome { RIGHT, WRONG, REFUSED, FAILED };

static int port;
static const char *path;
static long requests;
static time_t deadline;
static long restartAt = -1;
static const char *restartCommand;

static atomic_long next;
static atomic_long limit;
static atomic_int restarting;
static atomic_long counts[4];
static atomic_long sent;
static atomic_long rightAfterRestart;
static atomic_int restarted;
static atomic_int reported;

static void report(long index, const char *what, const char *answer, size_t length)
{
    if (atomic_fetch_add(&reported, 1) >= 5) {
        return;
    }
    fprintf(stderr, "request %ld %s: %.*s\n", index, what, (int)(length > 400 ? 400 : length),
            answer);
}

static enum Outcome fetch(long index)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        report(index, "failed", strerror(errno), strlen(strerror(errno)));
        return FAILED;
    }
    struct timeval wait = { 10, 0 };
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    struct sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons((unsigned short)port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, (struct sockaddr *)&address, sizeof address) != 0) {
        int error = errno;
        close(fd);
        if (error == ECONNREFUSED || error == ECONNRESET) {
            return REFUSED;
        }
        report(index, "could not connect", strerror(error), strlen(strerror(error)));
        return FAILED;
    }

    char request[512];
    int length = snprintf(request, sizeof request,
                          "GET %s?n=%ld HTTP/1.0\r\nHost: 127.0.0.1:%d\r\n\r\n", path, index, port);
    if (send(fd, request, (size_t)length, MSG_NOSIGNAL) != length) {
        close(fd);
        return REFUSED;
    }

    static const size_t size = 65536;
    char *answer = malloc(size);
    size_t got = 0;
    ssize_t n = 0;
    while (answer && got < size - 1 && (n = recv(fd, answer + got, size - 1 - got, 0)) > 0) {
        got += (size_t)n;
    }
    int error = n < 0 ? errno : 0;
    close(fd);
    if (!answer) {
        return FAILED;
    }
    answer[got] = '\0';

    enum Outcome outcome = FAILED;
    const char *body = strstr(answer, "\r\n\r\n");
    int status = 0;
    if (got == 0 && (error == 0 || error == ECONNRESET)) {
        outcome = REFUSED;
    } else if (error) {
        report(index, "failed while reading", strerror(error), strlen(strerror(error)));
    } else if (sscanf(answer, "HTTP/1.%*d %d", &status) != 1 || !body) {
        report(index, "got no HTTP answer", answer, got);
    } else if (status == 502 || status == 503) {
        outcome = REFUSED;
    } else if (status == 200 && strcmp(body + 4, "right\n") == 0) {
        outcome = RIGHT;
    } else if (status == 200 && strncmp(body + 4, "wrong", 5) == 0) {
        report(index, "was answered wrong", body + 4, strlen(body + 4));
        outcome = WRONG;
    } else {
        report(index, "failed", answer, got);
    }
    free(answer);
    return outcome;
}

static void *work(void *unused)
{
    (void)unused;
    for (;;) {
        long index = atomic_fetch_add(&next, 1);
        if (atomic_load(&restarting) && !atomic_load(&restarted)) {
            atomic_fetch_add(&limit, 1);
        }
        if (index >= atomic_load(&limit) || time(NULL) >= deadline) {
            return NULL;
        }
        if (index == restartAt) {
            atomic_store(&restarting, 1);
            int status = system(restartCommand);
            if (status != 0) {
                fprintf(stderr, "the restart command ended with status %d\n", status);
            }
            atomic_store(&restarted, 1);
        }
        int after = atomic_load(&restarted);
        atomic_fetch_add(&sent, 1);
        enum Outcome outcome = fetch(index);
        atomic_fetch_add(&counts[outcome], 1);
        if (after && outcome == RIGHT) {
            atomic_fetch_add(&rightAfterRestart, 1);
        }
    }
}

int main(int argc, char **argv)
{
    if (argc != 6 && argc != 8) {
        fprintf(stderr, "usage: %s PORT PATH REQUESTS CONCURRENCY SECONDS [AT COMMAND]\n", argv[0]);
        return 2;
    }
    port = atoi(argv[1]);
    path = argv[2];
    requests = atol(argv[3]);
    int concurrency = atoi(argv[4]);
    int seconds = atoi(argv[5]);
    if (argc == 8) {
        restartAt = atol(argv[6]);
        restartCommand = argv[7];
    }
    if (port <= 0 || port > 65535 || requests < 1 || concurrency < 1 || concurrency > 256
        || seconds < 1) {
        fprintf(stderr, "PORT, REQUESTS, CONCURRENCY (at most 256) and SECONDS must be positive\n");
        return 2;
    }
    deadline = time(NULL) + seconds;
    atomic_store(&limit, requests);

    pthread_t threads[256];
    for (int i = 0; i < concurrency; i++) {
        if (pthread_create(&threads[i], NULL, work, NULL) != 0) {
            fprintf(stderr, "cannot start thread %d\n", i + 1);
            return 1;
        }
    }
    for (int i = 0; i < concurrency; i++) {
        pthread_join(threads[i], NULL);
    }
    printf("sent=%ld right=%ld wrong=%ld refused=%ld failed=%ld right_after_restart=%ld\n",
           atomic_load(&sent), atomic_load(&counts[RIGHT]), atomic_load(&counts[WRONG]),
           atomic_load(&counts[REFUSED]), atomic_load(&counts[FAILED]),
           atomic_load(&rightAfterRestart));
    return 0;
}
