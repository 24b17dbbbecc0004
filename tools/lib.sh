# Shared by the tools: install what is missing, build the extension.
# Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the tools need, installed when any is missing.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
}

# phpize && ./configure && make in a source tree (the checkout by default),
# against the PHP whose php-config is given (the first on PATH by default).
# Fails on any compiler warning. Sets module_file and module_dir.
build_extension() {
    local tree=${1:-$root}
    local php_config=${2:-php-config}
    local bindir
    bindir=$(dirname "$(command -v "$php_config")")
    cd "$tree"
    echo "Building the extension and the stand-in engine against $("$php_config" --version) in $tree"
    local log
    log=$(mktemp)
    if ! { "$bindir/phpize" && ./configure --quiet --with-php-config="$php_config" && make clean; } >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        return 1
    fi
    if ! make >"$log" 2>&1; then
        cat "$log"
        rm -f "$log"
        return 1
    fi
    if grep -i "warning:" "$log"; then
        echo "The build is not warning-free"
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
    module_file=$(sed -n 's/^GVANE_MODULE = //p' Makefile).so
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
