# Shared by the test runners (tests/servers/run, tests/deb/run,
# tests/release/run, tests/windows/run, tests/windows/php-run,
# tests/hosts/checks.sh): the counting of results, servers on loopback, the
# stand-in engine, Debian's service policy and man-db's trigger while
# packages install, and wine. Sourced, not run; brings tools/lib.sh along.
# Nothing here changes the caller's directory.

. "$(dirname "${BASH_SOURCE[0]}")/../tools/lib.sh"

# ---- Results ---------------------------------------------------------------

passed=0
failed=0

pass() {
    echo "pass  $1"
    passed=$((passed + 1))
}

# fail LABEL [DETAILS]: the details, indented under the line.
fail() {
    echo "FAIL  $1"
    [ -n "${2:-}" ] && sed 's/^/      /' <<<"$2"
    failed=$((failed + 1))
}

# check LABEL COMMAND...: passes when the command does; otherwise fails,
# with what the command printed.
check() {
    local label=$1 output
    shift
    if output=$("$@" 2>&1); then
        pass "$label"
    else
        fail "$label" "$output"
    fi
}

# check_or_show LABEL DETAILS COMMAND...: as check, but a failure shows
# DETAILS, what the runner gathered of the state, rather than the
# command's own output.
check_or_show() {
    local label=$1 details=$2
    shift 2
    if "$@"; then
        pass "$label"
    else
        fail "$label" "$details"
    fi
}

# Ends the run with the summary tools/test reads, "N passed, N failed",
# after an optional line of the runner's own; the status says whether
# anything failed.
finish() {
    echo
    [ -z "${1:-}" ] || echo "$1"
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

# ---- Servers on loopback ------------------------------------------------------

# Servers started by start_server, stopped by stop_servers.
servers=()

# A port free on 127.0.0.1 now, from the range the kernel hands out.
free_port() {
    php -n -r '$s = stream_socket_server("tcp://127.0.0.1:0");
               echo substr(strrchr(stream_socket_get_name($s, false), ":"), 1);'
}

# start_server OUT COMMAND...: the server in the foreground of a background
# job, its output to OUT; its pid is the job's. A session of its own, as
# Apache signals its whole process group when it stops. Sets server_pid.
start_server() {
    local out=$1
    shift
    setsid "$@" >"$out" 2>&1 </dev/null &
    server_pid=$!
    servers+=("$server_pid")
}

# Waits until the port takes connections (0), or the server with that pid
# has ended (1), ten seconds at most (2).
wait_for_port() {
    local port=$1 pid=$2 i
    for i in $(seq 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 2
}

# Stops a server by its pid: asked first, killed after ten seconds.
stop_server() {
    local pid=$1 i
    kill -TERM "$pid" 2>/dev/null || return 0
    for i in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

stop_servers() {
    local pid
    for pid in "${servers[@]}"; do
        stop_server "$pid"
    done
    servers=()
}

# ---- The stand-in engine ---------------------------------------------------------

# The stand-in engine built into the given file as make test builds it,
# for the runners that put it where the docs put the real one: warning-free,
# only its entry point visible. A compiler may be given (Debian's
# aarch64-linux-gnu-g++, for an arm64 PHP). Prints what the compiler said.
build_standin() {
    "${2:-c++}" -std=c++17 -Wall -Wextra -Werror -fvisibility=hidden -fno-exceptions -fno-rtti \
        -fPIC -shared -I"$root" -I"$root/include" -o "$1" "$root/standin/operations.cpp" "$root/standin/chart.cpp" 2>&1
}

# ---- Debian's service policy ----------------------------------------------------

# Debian starts or restarts a service as its package is installed (a web
# server on port 80 of every interface, the machine's own php-fpm); the
# policy hook's 101 tells it not to, while hold_services is in force. A
# hook that was there already is left alone.
policy=/usr/sbin/policy-rc.d
own_policy=no
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo

hold_services() {
    [ -e "$policy" ] && return 0
    printf '#!/bin/sh\nexit 101\n' | $sudo tee "$policy" >/dev/null && $sudo chmod 755 "$policy" \
        && own_policy=yes
}

release_services() {
    [ "$own_policy" = yes ] || return 0
    $sudo rm -f "$policy"
    own_policy=no
}

# ---- man-db's index ---------------------------------------------------------------

# Every apt-get transaction that brings manual pages ends with man-db's
# trigger reading all of the machine's pages again (mandb), 7 to 9 s each
# on a two-core machine of CI's kind, for an index no check reads. The
# trigger does nothing while the file below is missing (what
# man-db/auto-update false does);
# hold_man_db takes it away, with its pid in record, and release_man_db
# puts it back, as a later run does when the run of that pid died first.
# The next transaction's trigger then indexes the pages installed
# meanwhile too (mandb -p reads every folder changed since the index).
man_db_flag=/var/lib/man-db/auto-update
own_man_db=no

hold_man_db() {
    local record=$1 holder
    holder=$(cat "$record" 2>/dev/null)
    if [ -n "$holder" ]; then
        ! kill -0 "$holder" 2>/dev/null || return 0
        $sudo touch "$man_db_flag" && $sudo rm -f "$record"
    fi
    [ -e "$man_db_flag" ] || return 0
    echo $$ | $sudo tee "$record" >/dev/null && $sudo rm -f "$man_db_flag" && own_man_db=yes
}

release_man_db() {
    local record=$1
    [ "$own_man_db" = yes ] || return 0
    $sudo touch "$man_db_flag" && $sudo rm -f "$record"
    own_man_db=no
}

# ---- wine ----------------------------------------------------------------------

# start_wine DIR LOG: a wine prefix of our own in DIR, up and settled. No
# display and no offer to install the .NET or HTML runtimes (a first start
# must not wait for anyone), no menu entries in the home directory, and of
# wine's own messages only the errors. Wine reads file names of the Unix
# side in the locale's encoding, hence UTF-8. wineboot returns while the
# services it started still install devices and start drivers; a program
# started then waits on them, so the prefix is left to settle (wineserver
# -w), then a server stays up for the runner and a first program starts
# the session's services. Each step's time goes to wine_steps; a failing
# step returns 1 with its output in LOG.
#
# Wine's loader is a program of fixed address (0x7d000000), and the kernel
# may put the heap of such a program anywhere in the gigabyte above it.
# Should the heap begin near 0x7ffe0000, the page every Windows process
# must have there, wine stops at once with "failed to map the shared user
# data: c0000018": about one start in a thousand, and a run starts dozens.
# Without address randomisation the heap follows the program, far below
# that page: start_wine sets no_aslr, and every wine program of the runner
# runs as "${no_aslr[@]}" wine ...
start_wine() {
    local dir=$1 log=$2
    no_aslr=(setarch "$(uname -m)" -R)
    if ! "${no_aslr[@]}" true 2>/dev/null; then
        echo "(setarch -R is refused here: wine runs with address randomisation)"
        no_aslr=()
    fi
    export WINEPREFIX=$dir WINEDEBUG=-all,err+all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LC_ALL=C.UTF-8
    unset DISPLAY WAYLAND_DISPLAY
    mkdir -p "$WINEPREFIX"
    wine_steps=
    wine_step "wine creates its prefix" "$log" "${no_aslr[@]}" wineboot --init || return 1
    wine_step "wine's start-up settles" "$log" wineserver -w || return 1
    wineserver -p >/dev/null 2>&1
    wine_step "wine starts a session" "$log" "${no_aslr[@]}" wine cmd /c exit 0 || return 1
    wine_steps=${wine_steps%,}
}

wine_step() {
    local label=$1 log=$2 start status ms
    shift 2
    start=$(date +%s%N)
    timeout 600 "$@" </dev/null >"$log" 2>&1
    status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    if [ $status -ne 0 ]; then
        {
            echo "$label: exit status $status after $((ms / 1000)) s"
            echo "wine's processes still running:"
            ps -eo pid,etimes,args | grep -E '[.]exe|[w]ineserver'
        } >>"$log"
        return 1
    fi
    wine_steps+=" $label $((ms / 1000)).$((ms % 1000 / 100)) s,"
}

# Ends the wine server of the prefix start_wine made, with its programs.
stop_wine() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1
    return 0
}

# The Windows form of a path: wine maps the root of the file system to Z:.
win() {
    printf 'Z:%s' "${1//\//\\}"
}
