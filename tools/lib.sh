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

# phpize && ./configure && make, in the checkout, against the PHP whose
# php-config is first on PATH. Fails on any compiler warning.
build_extension() {
    cd "$root"
    echo "Building the extension and the stand-in engine"
    local log
    log=$(mktemp)
    if ! { phpize && ./configure --quiet && make clean; } >"$log" 2>&1; then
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
    module_dir="$root/modules"
}
