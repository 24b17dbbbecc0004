# Shared by the tools: install what is missing, build the extension.
# Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# apt-get, one at a time: the tools install what they need as they go, and
# host builds run beside the tests, so two of them may want apt at once.
# Our lock orders only our own tools. Any other apt-get, or
# unattended-upgrades at a new server's first boot (for minutes), may hold
# dpkg's own locks: apt-get waits up to 15 minutes for dpkg's lock rather
# than fail at once, and an update, whose lock of the package lists apt
# (2.6) does not wait for, is tried again for as long.
apt_wait=900
apt_locked() {
    local command=(env DEBIAN_FRONTEND=noninteractive flock -w 1800 /run/lock/graphvane-apt.lock
                   apt-get -o DPkg::Lock::Timeout=$apt_wait "$@")
    [ "$(id -u)" -eq 0 ] || command=(sudo "${command[@]}")
    if [[ " $* " != *" update "* ]]; then
        "${command[@]}"
        return
    fi
    local errors status waited=0
    errors=$(mktemp)
    while :; do
        status=0
        "${command[@]}" 2>"$errors" || status=$?
        if [ "$status" -eq 0 ] || [ "$waited" -ge "$apt_wait" ] \
                || ! grep -q "Could not get lock" "$errors"; then
            cat "$errors" >&2
            rm -f "$errors"
            return "$status"
        fi
        [ "$waited" -gt 0 ] || echo "Waiting for another apt-get to release the package lists" >&2
        sleep 5
        waited=$((waited + 5))
    done
}

# Debian packages the tools need, installed when any is missing.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}" >&2
    apt_locked update -q >/dev/null
    apt_locked install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# The release package.xml names (<version><release>) and its date.
release_version() {
    sed -n '/^ <version>/,/^ <\/version>/s:.*<release>\(.*\)</release>.*:\1:p' "$root/package.xml"
}
release_date() {
    sed -n 's:^ <date>\(.*\)</date>.*:\1:p' "$root/package.xml"
}

# The Debian suite of this machine (bookworm): the APT suite its packages
# are published in.
machine_suite() {
    sed -n 's/^VERSION_CODENAME=//p' /etc/os-release
}

# The module DLL names of compat/builds.h's rows (phpgvane840nts, ...),
# one per line.
windows_rows() {
    sed -n 's/^ *ROW([0-9]*, *[01], *[0-9]*, *"\([^"]*\)".*/\1/p' "$root/compat/builds.h"
}

# What building the Debian packages on this machine takes: Debian's
# tooling, its PHP's development files, and the checks of tools/package;
# any other packages given come in the same apt-get transaction.
ensure_deb_build_packages() {
    ensure_packages dpkg-dev debhelper dh-php php-dev php8.2-dev g++ lintian devscripts blhc "$@"
}

# The GNU triplet configure's --host takes to cross-build for the PHP of
# the given php-config when that PHP is not of this machine's kind (the
# arm64 PHP of an arm64 root); nothing for one of this machine's.
cross_host() {
    local binary machine
    binary=$("$1" --php-binary 2>/dev/null) || return 0
    # The ELF header's e_machine, at byte 18: 183 is AArch64.
    machine=$(od -An -t u2 -j 18 -N 2 "$binary" 2>/dev/null | tr -d ' ')
    if [ "$machine" = 183 ] && [ "$(uname -m)" != aarch64 ]; then
        echo aarch64-linux-gnu
    fi
}

# The address and undefined-behaviour sanitizers, as the module is built
# for the suite's sanitizers pass (build_extension's mode "sanitizers").
sanitizer_flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr"

# phpize && ./configure && make in a source tree (the checkout by default),
# with the stand-in engine and the test fixtures beside the module
# (make test-engines),
# against the PHP whose php-config is given (the first on PATH by default;
# a Debian php-configX.Y goes with its phpizeX.Y). A third argument
# "sanitizers" builds the module and the stand-in with the address and
# undefined-behaviour sanitizers. For an arm64 PHP on an amd64 machine,
# cross-built with Debian's aarch64 compiler (cross_host). Fails on any
# compiler warning. Sets
# module_file and module_dir. Runs in a subshell of its own: the caller's
# directory stays as it was.
build_extension() {
    local tree=${1:-$root}
    local php_config=${2:-php-config}
    local mode=${3:-}
    local bindir config_name
    bindir=$(dirname "$(command -v "$php_config")")
    config_name=$(basename "$php_config")
    local phpize="$bindir/phpize${config_name#php-config}"
    local host
    host=$(cross_host "$php_config")
    echo "Building the extension and the stand-in engine against $("$php_config" --version)${host:+ for $host} in $tree${mode:+ ($mode)}"
    local flags=()
    if [ "$mode" = sanitizers ]; then
        flags=(CFLAGS="-g -O1 -fno-omit-frame-pointer $sanitizer_flags"
               CXXFLAGS="-g -O1 -fno-omit-frame-pointer $sanitizer_flags"
               LDFLAGS="$sanitizer_flags")
    fi
    local log status=0
    log=$(mktemp)
    (
        cd "$tree"
        { "$phpize" && env "${flags[@]}" ./configure --quiet --with-php-config="$php_config" ${host:+--host="$host"} \
            && make clean; } >"$log" 2>&1 \
            || exit 1
        make -j"$(nproc)" all test-engines >"$log" 2>&1 || exit 1
        if grep -i "warning:" "$log"; then
            echo "The build is not warning-free"
            exit 2
        fi
    ) || status=$?
    [ "$status" -ne 1 ] || cat "$log"
    rm -f "$log"
    [ "$status" -eq 0 ] || return 1
    module_file=$(sed -n 's/^GVANE_MODULE = //p' "$tree/Makefile").so
    module_dir="$tree/modules"
}

# A copy of the checkout's files (tracked and new, none ignored) in dir,
# for building against another host without touching the checkout.
copy_tree() {
    local dir=$1
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$root" && git ls-files -co --exclude-standard -z | tar --null -cf - -T -) | tar -xf - -C "$dir"
}

# The settings that turn opcache on for the command line of the given php,
# one per line: from PHP 8.5 on it is part of PHP itself, before it is a
# zend_extension in PHP's extension directory. With "protected", its shared
# memory is also write-protected outside its own writes; with "jit", the
# tracing JIT compiles every function, loop and return from its first run
# (hot thresholds of 1), so that every call of callmethod runs from
# JIT-compiled code, which calls internal functions by paths of its own.
opcache_settings() {
    local php=$1 mode=${2:-}
    if ! "$php" -n -r 'exit(function_exists("opcache_get_status") ? 0 : 1);'; then
        printf '%s\n' -d "zend_extension=$("$php" -n -r 'echo PHP_EXTENSION_DIR;')/opcache.so"
    fi
    printf '%s\n' -d opcache.enable_cli=1
    case $mode in
        protected) printf '%s\n' -d opcache.protect_memory=1 ;;
        jit) printf '%s\n' -d opcache.jit=tracing -d opcache.jit_buffer_size=64M \
                 -d opcache.jit_hot_func=1 -d opcache.jit_hot_loop=1 \
                 -d opcache.jit_hot_return=1 -d opcache.jit_hot_side_exit=1 ;;
    esac
}

# Whether opcache, with the JIT when asked, is on in php with the given
# settings: a pass meant to run on it must not quietly run without it.
opcache_on() {
    local php=$1 mode=$2
    shift 2
    local on
    on=$("$php" -n "$@" -r '$s = opcache_get_status(false);
        echo $s ? ($s["jit"]["on"] ?? false ? "jit" : "opcache") : "off";' 2>&1)
    [ "$on" = "$mode" ] || { echo "$php with $*: $on"; return 1; }
}

# Debian's PHP with the sanitizers' runtime preloaded, for a module built
# with them: sets sanitizer_preload (for LD_PRELOAD) and sanitizer_options
# (for ASAN_OPTIONS), with a small library of ours built into dir. PHP
# loads extensions with RTLD_DEEPBIND, which the sanitizers' runtime
# refuses; PHP's own sanitizer builds leave that flag out, and the library
# does the same for this PHP. It comes first, before the runtime, so the
# runtime is told not to insist on being first.
sanitized_php() {
    local dir=$1
    mkdir -p "$dir"
    cc -std=gnu11 -O2 -Wall -Wextra -Werror -shared -fPIC -o "$dir/no-deepbind.so" \
        "$root/tests/sanitizers/no-deepbind.c" -ldl
    sanitizer_preload="$dir/no-deepbind.so $(gcc -print-file-name=libasan.so)"
    sanitizer_options=verify_asan_link_order=0
}

# The randomised differential test of the conversions (tests/fuzz/) with a
# built module: php, the module's directory and file, cases, first seed,
# and "sanitizers" for a module built with them (sanitized_php has run) or
# "" for one built without; any further arguments go to PHP before the
# module's (a prebuilt PHP's own ini and extensions). Prints the driver's
# report and, should the process die, the seed of the case it died in.
# Status 0 only when every case matched and neither a debug host nor the
# sanitizers reported anything.
run_fuzz() {
    local php=$1 dir=$2 file=$3 cases=$4 seed=$5 mode=${6:-}
    local settings=("${@:7}")
    local last errors status=0
    last=$(mktemp)
    errors=$(mktemp)
    local environment=()
    # Every request allocation through malloc, where the sanitizers see it;
    # without the tracked allocator that run-tests uses, a request
    # allocation never freed is a leak they report.
    if [ "$mode" = sanitizers ]; then
        environment=(USE_ZEND_ALLOC=0 ZEND_DONT_UNLOAD_MODULES=1 LD_PRELOAD="$sanitizer_preload"
                     ASAN_OPTIONS="$sanitizer_options"
                     LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan-suppressions.txt:print_suppressions=0")
    fi
    env "${environment[@]}" "$php" -n "${settings[@]}" -d extension_dir="$dir" -d extension="$file" \
        "$root/tests/fuzz/fuzz.php" --cases "$cases" --seed "$seed" --last "$last" 2>"$errors" || status=$?
    head -c 20000 "$errors"
    if [ "$status" -gt 1 ]; then
        echo "The run ended with status $status in the case of seed $(tr -d ' ' <"$last")"
    elif grep -qE "memory leaks detected|ERROR: (Leak|Address)Sanitizer|runtime error:" "$errors"; then
        echo "The run reported leaks or memory errors"
        status=1
    fi
    rm -f "$last" "$errors"
    return "$status"
}

# pe_number FILE OFFSET SIZE: the little-endian number of SIZE bytes (2 or
# 4) at OFFSET in FILE, as Windows' headers store them.
pe_number() {
    od -An -t "u$3" --endian=little -j "$2" -N "$3" "$1" | tr -d ' \n'
}

# pe_hardening FILE: whether a Windows x64 DLL asks for what Windows gives
# only on request, read from its headers: address randomisation over the
# whole 64-bit range (DYNAMIC_BASE, HIGH_ENTROPY_VA) with the relocations
# that make it possible, and data that is never run (NX_COMPAT); and no
# section both writable and executable, which would undo the latter. Says
# what is wrong and fails, or prints nothing.
pe_hardening() {
    local file=$1 pe magic sections optional dll relocations table i entry flags name status=0
    pe=$(pe_number "$file" 60 4)
    if [ -z "$pe" ] || [ "$(od -An -c -j "$pe" -N 2 "$file" | tr -d ' ')" != PE ]; then
        echo "$file is not a Windows executable"
        return 1
    fi
    sections=$(pe_number "$file" $((pe + 6)) 2)
    optional=$(pe_number "$file" $((pe + 20)) 2)
    magic=$(pe_number "$file" $((pe + 24)) 2)
    if [ "$magic" != 523 ]; then # 0x20b
        echo "$file is not a 64-bit executable"
        return 1
    fi
    dll=$(pe_number "$file" $((pe + 24 + 70)) 2)
    relocations=$(pe_number "$file" $((pe + 24 + 112 + 5 * 8 + 4)) 4)
    for name in 32:HIGH_ENTROPY_VA 64:DYNAMIC_BASE 256:NX_COMPAT; do
        if (( (dll & ${name%%:*}) == 0 )); then
            echo "$(basename "$file") does not ask for ${name#*:}"
            status=1
        fi
    done
    if [ "${relocations:-0}" -eq 0 ]; then
        echo "$(basename "$file") has no relocations: Windows cannot move it"
        status=1
    fi
    table=$((pe + 24 + optional))
    for ((i = 0; i < sections; i++)); do
        entry=$((table + 40 * i))
        flags=$(pe_number "$file" $((entry + 36)) 4)
        if (( (flags & 0x20000000) && (flags & 0x80000000) )); then
            name=$(dd if="$file" bs=1 skip="$entry" count=8 2>/dev/null | tr -d '\0')
            echo "$(basename "$file") has a section both writable and executable: $name"
            status=1
        fi
    done
    return $status
}

# emulated COMMAND...: runs the command where aarch64 programs run as on
# an arm64 machine, through qemu-user-static: in a user namespace of its
# own, whose binfmt_misc (one per user namespace from Linux 6.7 on) gets
# qemu's handler for aarch64. The machine's own binfmt_misc is never
# touched, and the handler goes with the namespace. The handler's F flag
# opens qemu when it is registered, so that it also serves in a chroot.
# uids and gids 0 to 65535 map to themselves, so that dpkg can give files
# to Debian's system users; the maps are written from outside, as root
# (unshare --map-users would want newuidmap and /etc/subuid entries).
# Also mount and PID namespaces of its own: it can mount binfmt_misc and
# a /proc of its own. Status 125 when the handler cannot be registered.
# qemu emulates a processor with every feature it has (max), pointer
# authentication included, whose instructions Debian 13 puts into every
# function; its own algorithm for the signatures (pauth-impdef), which
# the architecture allows, rather than QARMA, which qemu computes so
# slowly that Debian 13's PHP ran the random test four times as long.
qemu_cpu=max,pauth-impdef=on
emulated() {
    ensure_packages qemu-user-static >&2 || return 1
    local pid status=0
    export QEMU_CPU=$qemu_cpu
    unshare --user --mount --pid --fork --propagation private -- bash -c '
        until read -r _ </proc/self/uid_map; do sleep 0.01; done
        if ! mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc \
                || ! cat /usr/lib/binfmt.d/qemu-aarch64.conf >/proc/sys/fs/binfmt_misc/register; then
            echo "No binfmt_misc of our own for qemu-user-static (it takes Linux 6.7 or later; this is $(uname -r))" >&2
            exit 125
        fi
        exec "$@"' emulated "$@" &
    pid=$!
    # The maps can be written once the child is in its new user namespace.
    while [ "$(readlink "/proc/$pid/ns/user" 2>/dev/null)" = "$(readlink /proc/self/ns/user)" ]; do
        sleep 0.01
    done
    if ! echo '0 0 65536' 2>/dev/null >"/proc/$pid/uid_map" || ! echo '0 0 65536' 2>/dev/null >"/proc/$pid/gid_map"; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        echo "emulated: the user namespace's maps cannot be written" >&2
        return 125
    fi
    wait "$pid" || status=$?
    return "$status"
}

# Runs a command inside a Debian root of tools/host (root), over a writable
# layer of the caller's (layer: its changes/ holds what the command
# writes, and what the caller puts there beforehand, such as a copy of the
# checkout in changes/build), so that the cached root stays as it was made.
# Each call has a mount namespace of its own with /proc and /dev, gone when
# the command ends, and a clean environment. With --sys first, the
# machine's /sys is bound read-only into it too, as a server has it. In a
# root with arm64 among its architectures, the command runs emulated
# (above), so that the root's arm64 PHP runs, and whatever it starts; the
# layer is mounted before, as root of the machine: an overlay that a user
# namespace mounts cannot rename the root's folders, which dpkg does.
in_root() {
    local sys=no emulate=no
    if [ "$1" = --sys ]; then
        sys=yes
        shift
    fi
    local dir=$1 layer=$2
    shift 2
    ! grep -qx arm64 "$dir/var/lib/dpkg/arch" 2>/dev/null || emulate=yes
    mkdir -p "$layer/changes" "$layer/work" "$layer/merged"
    unshare --mount --propagation private --fork -- bash -c '
        sys=$1 dir=$2 layer=$3 emulate=$4 lib=$5
        shift 5
        [ "$emulate" = no ] || . "$lib"
        mount -t overlay overlay -o "lowerdir=$dir,upperdir=$layer/changes,workdir=$layer/work" "$layer/merged" &&
        mount --rbind /dev "$layer/merged/dev" &&
        { [ "$sys" = no ] || mount --bind -o ro /sys "$layer/merged/sys"; } || exit 125
        enter=(chroot "$layer/merged" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
               HOME=/root LANG=C.UTF-8 TERM=dumb NO_INTERACTION=1)
        [ "$emulate" = no ] || enter+=(QEMU_CPU="$qemu_cpu")
        enter+=("$@")
        if [ "$emulate" = no ]; then
            mount -t proc proc "$layer/merged/proc" || exit 125
            exec "${enter[@]}"
        fi
        emulated bash -c '\''mount -t proc proc "$1/proc" || exit 125; shift; exec "$@"'\'' enter "$layer/merged" "${enter[@]}"
    ' in_root "$sys" "$dir" "$layer" "$emulate" "$root/tools/lib.sh" "$@"
}

# root_php_versions TREE ROOT: has the Debian packages of a copy of the
# checkout built for the PHPs tools/host gives the root, whatever other PHP
# its php-dev brings along (sid's default, 8.4, beside 8.5 and 8.6); the
# first of them is the one php-gvane depends on. dh-php reads both fields
# from debian/control.in.
root_php_versions() {
    local tree=$1 host=$2 versions
    versions=$("$root/tools/host" --php "$host" | tr '\n' ' ') || return 1
    sed -i "s/^X-PHP-PECL-Name: .*/&\nX-PHP-Versions: ${versions% }\nX-PHP-Default-Version: ${versions%% *}/" \
        "$tree/debian/control.in"
}

# deb_cross ARCH: what dpkg-buildpackage needs to build the Debian
# packages for a root's architecture (tools/host --arch): sets deb_env
# (variables) and deb_args (options), both empty for amd64. For arm64,
# Debian's cross-build (-a arm64) with Debian's aarch64 compiler, named
# for dpkg-architecture too. dpkg does not know the root's arm64 php-dev,
# which tools/host unpacks, so it is not asked to check the build
# dependencies the root's making installed (-d); and the build may run
# arm64 programs, which the root runs emulated, so the suite runs during
# the build as it does on amd64 (crossbuildcanrunhostbinaries, to be
# added to any other DEB_BUILD_OPTIONS).
deb_cross() {
    deb_env=() deb_args=()
    case ${1:-amd64} in
        amd64) ;;
        arm64) deb_env=(CC=aarch64-linux-gnu-gcc CXX=aarch64-linux-gnu-g++)
               deb_args=(-a arm64 -d) ;;
        *) echo "No Debian packages for $1" >&2; return 1 ;;
    esac
}

# A php-config like the given one whose headers carry another private tag
# in their build identifier (ZEND_BUILD_EXTRA, "" for none): a copy of its
# headers in dir, with php-config and phpize in dir/bin. A module built
# against it is what a host of that identifier would have built. Prints the
# new php-config's path.
retagged_php_config() {
    local php_config=$1 tag=$2 dir=$3
    local include_dir bindir config_name
    include_dir=$("$php_config" --include-dir)
    bindir=$(dirname "$(command -v "$php_config")")
    config_name=$(basename "$php_config")
    mkdir -p "$dir/bin"
    rm -rf "$dir/include"
    cp -a "$include_dir" "$dir/include"
    sed -i "s/^#define ZEND_BUILD_EXTRA.*/#define ZEND_BUILD_EXTRA${tag:+ \"$tag\"}/" "$dir/include/Zend/zend_build.h"
    grep -qx "#define ZEND_BUILD_EXTRA${tag:+ \"$tag\"}" "$dir/include/Zend/zend_build.h" || return 1
    sed "s|^include_dir=.*|include_dir=\"$dir/include\"|" "$bindir/$config_name" >"$dir/bin/php-config"
    ln -sf "$bindir/phpize${config_name#php-config}" "$dir/bin/phpize"
    chmod +x "$dir/bin/php-config"
    echo "$dir/bin/php-config"
}

# publish_suite REPO SUITE KEY DEB...: makes the given Debian packages the
# suite SUITE of the APT repository in folder REPO, in place of what the
# suite held: the packages in pool/SUITE/main, an index per architecture
# of theirs (amd64, arm64) in dists/SUITE/main/binary-ARCH
# (apt-ftparchive; the packages for all architectures are in each), and
# dists/SUITE/Release signed with gpg's key KEY, inline (InRelease) and
# apart (Release.gpg). Each suite has a pool of its own, since a package
# of one version is built once for each Debian release, against its PHP,
# and differs between them.
publish_suite() {
    local repo=$1 suite=$2 key=$3
    shift 3
    ensure_packages apt-utils gnupg xz-utils || return 1
    local arch archs dists=$repo/dists/$suite release deb
    archs=$(for deb in "$@"; do dpkg-deb -f "$deb" Architecture; done | grep -vx all | sort -u | paste -sd ' ')
    [ -n "$archs" ] || archs=$(dpkg --print-architecture)
    rm -rf "${repo:?}/pool/$suite" "$dists"
    mkdir -p "$repo/pool/$suite/main"
    cp "$@" "$repo/pool/$suite/main/"
    for arch in $archs; do
        mkdir -p "$dists/main/binary-$arch"
        (cd "$repo" && apt-ftparchive --arch "$arch" packages "pool/$suite") >"$dists/main/binary-$arch/Packages" \
            || return 1
        xz -k -9 "$dists/main/binary-$arch/Packages"
    done
    release=$(mktemp)
    (cd "$dists" && apt-ftparchive -o APT::FTPArchive::Release::Origin=Graphvane \
        -o APT::FTPArchive::Release::Label=Graphvane -o APT::FTPArchive::Release::Suite="$suite" \
        -o APT::FTPArchive::Release::Codename="$suite" -o APT::FTPArchive::Release::Architectures="$archs" \
        -o APT::FTPArchive::Release::Components=main \
        -o APT::FTPArchive::Release::Description="Graphvane PHP API for Debian $suite" release .) >"$release" \
        || { rm -f "$release"; return 1; }
    mv "$release" "$dists/Release"
    chmod 644 "$dists/Release"
    gpg --batch --yes --quiet --local-user "$key" --digest-algo SHA512 --clearsign \
        -o "$dists/InRelease" "$dists/Release" &&
    gpg --batch --yes --quiet --local-user "$key" --digest-algo SHA512 --armor --detach-sign \
        -o "$dists/Release.gpg" "$dists/Release"
}
