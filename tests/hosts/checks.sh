#!/usr/bin/env bash
# Checks across hosts, once the suite has run on each (tools/test --hosts):
# which host refuses which module, and several threads of each thread-safe
# host calling the engine at once.
#
#   tests/hosts/checks.sh WORK DEFAULT-MODULE [NAME PHP-CONFIG MODULE]...
#
# WORK is a folder for what the checks build; DEFAULT-MODULE the module
# built against Debian's PHP 8.2; then, for each source-built host, its
# name, its php-config and the module built against it.
#
# One line per check, then "N passed, N failed".
set -uo pipefail
. "$(dirname "$0")/../lib.sh"

[ $# -ge 2 ] && [ $((($# - 2) % 3)) -eq 0 ] \
    || { echo "usage: tests/hosts/checks.sh WORK DEFAULT-MODULE [NAME PHP-CONFIG MODULE]..." >&2; exit 2; }
work=$1
default_module=$2
shift 2
declare -A php_config built
while [ $# -gt 0 ]; do
    php_config[$1]=$2
    built[$1]=$3
    shift 3
done

have() {
    [ -n "${built[$1]:-}" ]
}

host_php() {
    "${php_config[$1]}" --php-binary
}

# What a host says when it is asked to load a module file.
load_module() {
    local php=$1 module=$2
    "$php" -n -d display_startup_errors=1 -d display_errors=1 -d log_errors=0 \
        -d extension_dir="$(dirname "$module")" -d extension="$(basename "$module")" \
        -r 'echo extension_loaded("Graphvane PHP API") ? "loaded\n" : "not loaded\n";' 2>&1
}

# The host refuses the module with its own message naming both identifiers.
refused() {
    local php=$1 module=$2 ours=$3 theirs=$4
    local output
    output=$(load_module "$php" "$module")
    grep -qF "Module compiled with build ID=$ours" <<<"$output" \
        && grep -qF "PHP    compiled with build ID=$theirs" <<<"$output" \
        && grep -qx "not loaded" <<<"$output" \
        || { echo "$output"; return 1; }
}

# A module built for the other threading model never gets as far as the
# identifier check on Linux: it refers to the host's globals (the
# executor's, and the core settings that memory_limit is read from) by the
# other model's symbols, so the host's loader refuses it at the first of
# them it looks up, and the host says so.
refused_by_loader() {
    local php=$1 module=$2
    local output
    output=$(load_module "$php" "$module")
    grep -qF "Unable to load dynamic library '$(basename "$module")'" <<<"$output" \
        && grep -qE "undefined symbol: (executor|core)_globals" <<<"$output" \
        && grep -qx "not loaded" <<<"$output" \
        || { echo "$output"; return 1; }
}

# A module whose identifier carries a private tag, built against Debian's
# PHP 8.2 headers with that tag added: longer than the plain host's
# identifier, it stays refused there. (php7.4-nts carries such a tag
# itself: the suite runs there with a module built without it.)
tagged_module() {
    local tree=$work/tagged
    copy_tree "$tree"
    local config
    config=$(retagged_php_config php-config ",extra" "$work/tagged-php") || return 1
    build_extension "$tree" "$config" >/dev/null || return 1
    refused "$(command -v php)" "$module_dir/$module_file" "API20220829,NTS,extra" "API20220829,NTS"
}
check "plain 8.2 host refuses a module whose identifier is longer" tagged_module

# php7.4-nts's identifier (API20190902,NTS,extra) is longer than that of a
# module another private build made (API20190902,NTS,own), but does not
# extend it: the module keeps its own, and the host refuses it.
other_tag_module() {
    local tree=$work/other-tag
    copy_tree "$tree"
    local config
    config=$(retagged_php_config "${php_config[php7.4-nts]}" ",own" "$work/other-tag-php") || return 1
    build_extension "$tree" "$config" >/dev/null || return 1
    refused "$(host_php php7.4-nts)" "$module_dir/$module_file" "API20190902,NTS,own" "API20190902,NTS,extra"
}
if have php7.4-nts; then
    check "php7.4-nts refuses a module that another private build tagged" other_tag_module
fi

# A debug host's identifier extends a release module's, but the module
# must not take it: the two differ in ABI.
if have php8.2-debug; then
    check "debug 8.2 host refuses the module built against Debian's PHP 8.2" \
        refused "$(host_php php8.2-debug)" "$default_module" "API20220829,NTS" "API20220829,NTS,debug"
fi

if have php8.2-zts; then
    check "thread-safe 8.2 host refuses the non-thread-safe module" \
        refused_by_loader "$(host_php php8.2-zts)" "$default_module"
    check "non-thread-safe 8.2 host refuses the thread-safe module" \
        refused_by_loader "$(command -v php)" "${built[php8.2-zts]}"
fi

if have php7.4-nts && have php7.4-zts; then
    check "thread-safe 7.4 host refuses the non-thread-safe module" \
        refused_by_loader "$(host_php php7.4-zts)" "${built[php7.4-nts]}"
fi

# Several threads of one thread-safe host calling the engine at once; a
# second argument "fatal" has one request end in a fatal error meanwhile.
# The host's embed SAPI library: libphp-embed.so where PHP's own SAPI
# module is Apache's, PHP's own libphp*.so otherwise.
threaded_host() {
    local name=$1 mode=${2:-}
    local config=${php_config[$name]}
    local prefix lib dir
    prefix=$("$config" --prefix)
    lib=$(ls "$prefix"/lib/libphp-embed.so 2>/dev/null || ls "$prefix"/lib/libphp*.so | head -1)
    lib=$(basename "$lib" .so)
    dir="$work/threads-$name"
    mkdir -p "$dir"
    # shellcheck disable=SC2046
    cc -std=gnu11 -O2 -Wall -Wextra -Werror -o "$dir/host" "$root/tests/threads/host.c" \
        $("$config" --includes) -L"$prefix/lib" -l"${lib#lib}" -pthread \
        -Wl,-rpath,"$prefix/lib" || return 1
    printf 'extension_dir=%s\nextension=%s\n' "$(dirname "${built[$name]}")" "$(basename "${built[$name]}")" \
        >"$dir/php.ini"
    PHPRC=$dir "$dir/host" 4 5 ${mode:+"$mode"}
}

for name in "${!built[@]}"; do
    if [ "$("$(host_php "$name")" -n -r 'echo PHP_ZTS;')" = 1 ]; then
        check "$name: 4 threads, 25,000 calls each, every result right" threaded_host "$name"
        check "$name: one request ends in a fatal error, every other request right" \
            threaded_host "$name" fatal
    fi
done

finish
