# The loader's cases under wine, shared by tests/windows/run and
# tools/mutate: the platform layer, the engine binding and the load-time
# hook (the extension's own files, from $root) cross-compiled into a test
# DLL, loaded from directories laid out per case, and what it binds or
# reports checked. Sourced after tests/lib.sh, with build (where the
# programs go) and work (where the cases' directories go) set; the cases
# run in the wine prefix start_wine made, each reported by pass or fail.

# As the Unix build: C++17, no exceptions, no RTTI, warning-free. Static
# runtime, so that wine needs no mingw DLLs. The DLL that dependent.dll
# imports goes into a directory of its own: Windows looks for imports
# beside the program, and loader.exe is in $build.
cxx=(x86_64-w64-mingw32-g++ -std=c++17 -Wall -Wextra -O2 -fno-exceptions -fno-rtti
     -I"$root" -I"$root/include")
static=(-static -static-libgcc -static-libstdc++)
src=$root/tests/windows

# The test DLL (probe.dll, and probe-ansi.dll as for a PHP that names
# files in the ANSI code page) and the programs and engines its cases
# load, into $build; the compiler's messages on standard output.
build_loader_programs() {
    mkdir -p "$build/dependency"
    "${cxx[@]}" -c "$root/platform/windows.cpp" -o "$build/windows.o" &&
    "${cxx[@]}" -c "$root/bridge/binding.cpp" -o "$build/binding.o" &&
    "${cxx[@]}" -c "$root/module/attach.cpp" -o "$build/attach.o" &&
    "${cxx[@]}" -c "$src/probe.cpp" -o "$build/probe.o" &&
    "${cxx[@]}" -DPROBE_ANSI_NAMES=true -c "$src/probe.cpp" -o "$build/probe-ansi.o" &&
    link_probes &&
    "${cxx[@]}" -shared "${static[@]}" -o "$build/engine.dll" "$src/bound.cpp" &&
    "${cxx[@]}" -shared "${static[@]}" -o "$build/unbound.dll" "$src/unbound.cpp" &&
    "${cxx[@]}" -shared "${static[@]}" -o "$build/witness.dll" "$src/witness.cpp" &&
    "${cxx[@]}" -shared "${static[@]}" -o "$build/dependency/gvanedep.dll" "$src/dependency.cpp" &&
    "${cxx[@]}" -shared "${static[@]}" -o "$build/dependent.dll" "$src/dependent.cpp" \
        "$build/dependency/gvanedep.dll" &&
    "${cxx[@]}" "${static[@]}" -o "$build/loader.exe" "$src/loader.cpp"
}

# probe.dll and probe-ansi.dll from the objects in $build: the extension's
# three files and the probe's own.
link_probes() {
    local variant
    for variant in probe probe-ansi; do
        "${cxx[@]}" -shared "${static[@]}" -o "$build/$variant.dll" \
            "$build/windows.o" "$build/binding.o" "$build/attach.o" "$build/$variant.o" || return 1
    done
}

# in_wine DIR PROGRAM [ARGS]: runs PROGRAM under wine in DIR, within the
# per-case time limit. Its output goes to $build/wine.out and its stderr
# to $build/wine.err; wine_status and wine_ms say how it ended and how
# long it took (status 124: the time limit ended it).
in_wine() {
    local dir=$1 start
    shift
    start=$(date +%s%N)
    (cd "$dir" && timeout "$case_limit" "${no_aslr[@]}" wine "$@" </dev/null >"$build/wine.out" 2>"$build/wine.err")
    wine_status=$?
    wine_ms=$((($(date +%s%N) - start) / 1000000))
}

# How the last wine run ended, for the report of a case.
wine_took() {
    printf '%d.%01d s' $((wine_ms / 1000)) $((wine_ms % 1000 / 100))
}
wine_ending() {
    local note=
    [ "$wine_status" -eq 124 ] && note=", ended by the time limit of $case_limit s"
    echo "exit status $wine_status$note, after $(wine_took)"
    if [ -s "$build/wine.err" ]; then
        echo "stderr:"
        cat "$build/wine.err"
    else
        echo "stderr: empty"
    fi
}

# A case takes well under a second once wine is up. The limit is for a
# hang only, so generous that a machine under load is never taken for one.
case_limit=180

# A case's directory, also the current directory of its run: the module
# goes into ext/, search/ to the front of PATH, and the loader runs from
# the build directory. own is what the module should find as its path.
#   new_case [-a] [-d NAME] [LENGTH [LETTER]]
# -a: the module as built for a host that names files in the ANSI code
# page (probe-ansi.dll, under the name probe.dll). -d: its directory is
# NAME, not ext. Given a length, the module goes instead into a directory
# so deep that its path, in Windows form, has that many UTF-16 units, every
# name below NAME made of LETTER (d).
new_case() {
    local variant=probe name=ext
    while [ $# -gt 0 ]; do
        case $1 in
            -a) variant=probe-ansi ;;
            -d) shift; name=$1 ;;
            *) break ;;
        esac
        shift
    done
    case_dir=$(mktemp -d "$work/case.XXXX")
    module_dir=$case_dir/$name
    program=$build/loader.exe
    if [ $# -gt 0 ]; then
        # the directory, then \probe.dll
        module_dir=$(deepened "$module_dir" $(($1 - 10)) "${2:-d}")
    fi
    mkdir -p "$module_dir" "$case_dir/search"
    cp "$build/$variant.dll" "$module_dir/probe.dll"
    own=$(win "$module_dir/probe.dll")
}

# deepened DIR UNITS LETTER: DIR with directories below it, their names
# made of LETTER, down to a path of that many UTF-16 units in Windows form
# (Z: and DIR first). No name is longer than 81 letters, which a Unix
# file system holds in any script.
deepened() {
    local dir=$1 letter=$3 left=$(($2 - 2 - ${#1}))
    while [ "$left" -gt 82 ]; do
        dir+=/$(printf "$letter%.0s" $(seq 80))
        left=$((left - 81))
    done
    printf '%s/%s' "$dir" "$(printf "$letter%.0s" $(seq $((left - 1))))"
}

# A directory of the case's own for the program, a copy of loader.exe:
# the first directory of every search.
own_program() {
    mkdir -p "$case_dir/program"
    cp "$build/loader.exe" "$case_dir/program/"
    program=$case_dir/program/loader.exe
}

# place DIR KIND: a gvane.dll of that kind in DIR.
place() {
    case $2 in
        engine) cp "$build/engine.dll" "$1/gvane.dll" ;;
        unbound) cp "$build/unbound.dll" "$1/gvane.dll" ;;
        junk) echo "not a library" >"$1/gvane.dll" ;;
        dependent) cp "$build/dependent.dll" "$1/gvane.dll" ;;
        dependency) cp "$build/dependency/gvanedep.dll" "$1/" ;;
    esac
}

# expect LABEL LINES [loader options]: the loader's report after the
# module path and attach count lines, which every case checks.
expect() {
    local label=$1 lines=$2
    shift 2
    local expected actual
    expected=$(printf 'own: %s\nattach calls: 1\n%s' "$own" "$lines")
    in_wine "$case_dir" "$program" "$(win "$module_dir/probe.dll")" \
        --path "$(win "$case_dir/search")" "$@"
    actual=$(cat "$build/wine.out")
    if [ "$wine_status" -eq 0 ] && [ "$actual" == "$expected" ]; then
        pass "$label ($(wine_took))"
    else
        fail "$label" "$(diff <(echo "$expected") <(echo "$actual"); wine_ending)"
    fi
}

# loading PATH CODE REASON REASON: the error line, then the loader's own
# words for the attempt at PATH and for the search by name, each text's
# insert %1 filled with the name that attempt tried.
loading() {
    printf 'error: Error loading "%s" [error code = %s]\\n\n' "$1" "$2"
    printf 'reasons: Unable to load "gvane.dll" (tried: %s (%s), gvane.dll (%s))\n' \
        "$1" "${3//%1/$1}" "${4//%1/gvane.dll}"
    printf 'still loaded: none'
}
# Wine's texts for the codes 126 and 193; Windows words them otherwise
# ("%1 is not a valid Win32 application.").
not_found="Module not found."
bad_format="Bad EXE format for %1."
binding() {
    printf 'error: Error binding to "runMethod" in "gvane.dll" [error code = 127]\\n\nstill loaded: %s' "$1"
}

# Every case, in order.
loader_cases() {
    # The system directory of wine's prefix, and its Windows form.
    system_dir=$WINEPREFIX/drive_c/windows/system32
    system_win='C:\windows\system32'

    # ---- Next to the module ---------------------------------------------------

    new_case; place "$module_dir" engine
    expect "engine next to the module" "bound: $(win "$module_dir/gvane.dll")"

    new_case; place "$module_dir" engine; place "$case_dir/search" engine
    expect "engine next to the module and on the search path: the one next to it" \
        "bound: $(win "$module_dir/gvane.dll")"

    new_case
    expect "engine missing everywhere: 126, naming the path next to the module" \
        "$(loading "$(win "$module_dir/gvane.dll")" 126 "$not_found" "$not_found")"

    new_case; place "$module_dir" unbound; place "$case_dir/search" engine
    expect "next to the module without runMethod, good one on the search path: 127, no fallback" \
        "$(binding "$(win "$module_dir/gvane.dll")")"

    new_case; place "$module_dir" junk
    expect "not a library next to the module, none on the search path: the search's 126" \
        "$(loading "$(win "$module_dir/gvane.dll")" 126 "$bad_format" "$not_found")"

    new_case; place "$module_dir" engine
    expect "thread attach and detach change nothing" \
        "thread notifications: 3 attach, 3 detach
bound: $(win "$module_dir/gvane.dll")" --threads 3

    # ---- The engine's own DLLs -----------------------------------------------

    # dependent.dll as gvane.dll next to the module imports gvanedep.dll, put
    # in each of the places below: beside the engine itself, beside the
    # program, on PATH. The build directory, where loader.exe is, has none.
    # One beside the engine is the one it gets even with another in the
    # current directory, where anyone may drop a DLL of that name. Windows
    # says "not found" for the engine itself when a DLL it imports is
    # missing: the reason names the path it tried, so that the user looks
    # there rather than for the engine.
    #   where copies of the dependency are | the one it gets | the case
    dependencies=(
        "module|module|only beside the engine"
        "program|program|only beside the program"
        "search|search|only on the search path"
        "module current|module|beside the engine and in the current directory: the one beside the engine"
    )
    for row in "${dependencies[@]}"; do
        IFS='|' read -r places got what <<<"$row"
        new_case; place "$module_dir" dependent
        for where in $places; do
            case $where in
                module) place "$module_dir" dependency ;;
                program) own_program; place "$case_dir/program" dependency ;;
                search) place "$case_dir/search" dependency ;;
                current) place "$case_dir" dependency ;;
            esac
        done
        case $got in
            module) got=$module_dir ;;
            *) got=$case_dir/$got ;;
        esac
        expect "engine next to the module, the DLL it imports $what: bound next to the module" \
            "bound: $(win "$module_dir/gvane.dll")
its gvanedep.dll: $(win "$got/gvanedep.dll")"
    done

    new_case; place "$module_dir" dependent
    expect "engine next to the module, a DLL it imports missing: 126, the reason for each attempt" \
        "$(loading "$(win "$module_dir/gvane.dll")" 126 "$not_found" "$not_found")"

    # ---- The search by name ----------------------------------------------------

    # With nothing next to the module, the engine is looked for by name: beside
    # the program, in the system directories, then on PATH; never in the
    # current directory (the case's), where a gvane.dll dropped wherever a
    # server happens to run would otherwise be loaded. Each row puts an engine
    # in each of its places; the first place found must be the one bound,
    # "none" a search that finds nothing. "relative" is a directory that PATH
    # names relative to the current one, "drive-relative" the same named
    # after the drive letter (Z:relative); "rooted" one it names from the
    # current drive's root (\dir), "lower" one it names with a lower-case
    # drive letter, "drive" the root of drive C: (C:\), each the only
    # place of the engine; "first" one PATH names just before one it names
    # from the drive's root, "first/" the same with forward slashes there
    # (each entry read for itself, not for the one after it). "folder" is a
    # directory named gvane.dll beside the program, which is no file of that
    # name.
    #   places | bound from | the case
    searches=(
        "search|search|only on the search path"
        "current|none|only in the current directory: not loaded, 126"
        "relative|none|only in a directory PATH names relative to the current one: not loaded, 126"
        "drive-relative|none|only in a directory PATH names relative to the current one after the drive letter: not loaded, 126"
        "rooted|rooted|only in a directory PATH names from the drive's root: found"
        "lower|lower|only in a directory PATH names with a lower-case drive letter: found"
        "drive|drive|only in the root of a drive PATH names: found"
        "first|first|only in a directory PATH names just before one it names from the drive's root: found"
        "first/|first|only in a directory PATH names just before one it names from the root with a forward slash: found"
        "current search|search|in the current directory and on the search path: the one on the path"
        "program search|program|beside the program and on the search path: the one beside the program"
        "folder search|search|on the search path, a directory of its name beside the program: the one on the path"
        "system current search|system|in the system directory, the current one and on the search path: the system's"
    )
    for row in "${searches[@]}"; do
        IFS='|' read -r places bound what <<<"$row"
        new_case
        options=()
        for where in $places; do
            case $where in
                search) place "$case_dir/search" engine ;;
                current) place "$case_dir" engine ;;
                relative) mkdir -p "$case_dir/relative"; place "$case_dir/relative" engine
                          options=(--path relative) ;;
                drive-relative) mkdir -p "$case_dir/relative"; place "$case_dir/relative" engine
                                options=(--path "$(win "$case_dir" | cut -c1-2)relative") ;;
                rooted) mkdir -p "$case_dir/rooted"; place "$case_dir/rooted" engine
                        options=(--path "$(win "$case_dir/rooted" | cut -c3-)") ;;
                lower) mkdir -p "$case_dir/lower"; place "$case_dir/lower" engine
                       options=(--path "$(win "$case_dir/lower" | sed 's/^./\L&/')") ;;
                first*) mkdir -p "$case_dir/first"; place "$case_dir/first" engine
                        rooted=$(win "$case_dir/second" | cut -c3-)
                        [ "$where" = first ] || rooted=${rooted//\\//}
                        options=(--path "$(win "$case_dir/first");$rooted") ;;
                drive) place "$WINEPREFIX/drive_c" engine; options=(--path 'C:\') ;;
                program) own_program; place "$case_dir/program" engine ;;
                folder) own_program; mkdir "$case_dir/program/gvane.dll" ;;
                system) place "$system_dir" engine ;;
            esac
        done
        case $bound in
            none) lines=$(loading "$(win "$module_dir/gvane.dll")" 126 "$not_found" "$not_found") ;;
            system) lines="bound: $system_win\\gvane.dll" ;;
            drive) lines='bound: C:\gvane.dll' ;;
            lower) lines="bound: $(win "$case_dir/lower/gvane.dll" | sed 's/^./\L&/')" ;;
            *) lines="bound: $(win "$case_dir/$bound/gvane.dll")" ;;
        esac
        expect "engine $what" "$lines" "${options[@]}"
        rm -f "$system_dir/gvane.dll" "$WINEPREFIX/drive_c/gvane.dll"
    done

    new_case; place "$case_dir/search" unbound
    expect "only on the search path, without runMethod: 127, kept loaded" \
        "$(binding "$(win "$case_dir/search/gvane.dll")")"

    new_case; place "$case_dir/search" junk
    expect "not a library on the search path: 193" \
        "$(loading "$(win "$module_dir/gvane.dll")" 193 "$not_found" "$bad_format")"

    # A directory on PATH so long that the engine's path in it passes
    # Windows' limit of 259 units (the NUL besides) is passed over; one a
    # unit shorter is searched.
    #   the directory's length in units | bound from | the case
    long_searches=(
        "249|search|in a search-path directory of 249 units, a path of 259: found"
        "250|none|in a search-path directory of 250 units, a path of 260: passed over, 126"
    )
    for row in "${long_searches[@]}"; do
        IFS='|' read -r length bound what <<<"$row"
        new_case
        local search
        search=$(deepened "$case_dir/s" "$length" s)
        mkdir -p "$search"
        place "$search" engine
        if [ "$bound" = search ]; then
            lines="bound: $(win "$search/gvane.dll")"
        else
            lines=$(loading "$(win "$module_dir/gvane.dll")" 126 "$not_found" "$not_found")
        fi
        expect "engine $what" "$lines" --path "$(win "$search")"
    done

    # ---- The module's path ------------------------------------------------------

    # Windows loads from paths of up to 259 UTF-16 units, the NUL besides.
    new_case 259; place "$module_dir" engine
    expect "module path of 259 characters: recorded, engine found next to it" \
        "bound: $(win "$module_dir/gvane.dll")"

    new_case 260; place "$module_dir" engine; own=
    expect "module path of 260 characters: no path, so the bare name, not found beside it" \
        "$(loading gvane.dll 126 "$not_found" "$not_found")"

    new_case 400; place "$case_dir/search" engine; own=
    expect "module path of 400 characters: no path, engine found by the search" \
        "bound: $(win "$case_dir/search/gvane.dll")"

    # A directory named in three scripts: Latin with a diaeresis, which the
    # ANSI code page (1252 under wine) has, Cyrillic and CJK, which it has
    # not. The module built for a host that names files in UTF-8 names the
    # path in UTF-8; the one for a host of the ANSI code page names it as the
    # system writes it there, ë as byte EB and the others as '?'; both load
    # the engine beside them. The long rows put the module 259 units deep in
    # CJK names, about 700 bytes of UTF-8. A file that is not a library next
    # to the module shows the path in the message, in the reasons and inside
    # the system's text.
    foreign="Zoë-Дом-家"
    in_ansi() {
        local path=${1//[Дом家]/?}
        printf '%s' "${path//ë/$'\xeb'}"
    }
    #   new_case's options | what | the case
    foreign_cases=(
        "-d $foreign|engine|UTF-8 host, directory $foreign: engine found next to the module"
        "-d $foreign|junk|UTF-8 host, directory $foreign: the path in UTF-8"
        "-a -d $foreign|engine|ANSI host, directory $foreign: engine found next to the module"
        "-a -d $foreign|junk|ANSI host, directory $foreign: the path in the ANSI code page"
        "-d $foreign 259 家|engine|UTF-8 host, 259 units of CJK: engine found next to the module"
        "-d $foreign 259 家|junk|UTF-8 host, 259 units of CJK: the whole path in UTF-8"
        "-a -d $foreign 259 家|junk|ANSI host, 259 units of CJK: the whole path in the ANSI code page"
    )
    # Characters outside the Basic Multilingual Plane, two UTF-16 units
    # and four bytes of UTF-8 each: the first of them (U+10000) and an
    # emoji (U+1F600).
    beyond="Zoë-𐀀-😀"
    foreign_cases+=(
        "-d $beyond|engine|UTF-8 host, directory $beyond: engine found next to the module"
        "-d $beyond|junk|UTF-8 host, directory $beyond: the path in UTF-8"
    )
    # The first characters of two and of three bytes (U+0080, a control
    # character, and U+0800) and the last of all (U+10FFFF, surrogates DBFF
    # and DFFF, each the last of its range), which the labels name rather
    # than show.
    edges="edges-"$'\xc2\x80'"-"$'\xe0\xa0\x80'"-"$'\xf4\x8f\xbf\xbf'
    foreign_cases+=(
        "-d $edges|engine|UTF-8 host, directory with U+0080, U+0800 and U+10FFFF: engine found next to the module"
        "-d $edges|junk|UTF-8 host, directory with U+0080, U+0800 and U+10FFFF: the path in UTF-8"
    )
    for row in "${foreign_cases[@]}"; do
        IFS='|' read -r options kind what <<<"$row"
        # shellcheck disable=SC2086
        new_case $options; place "$module_dir" "$kind"
        path=$(win "$module_dir/gvane.dll")
        [[ $options == -a* ]] && path=$(in_ansi "$path")
        if [ "$kind" = engine ]; then
            lines="bound: $(win "$module_dir/gvane.dll")"
        else
            lines=$(loading "$path" 126 "$bad_format" "$not_found")
        fi
        expect "$what" "$lines"
    done

    # Lone surrogates, which Windows allows in a name and wine neither
    # makes nor lists: the engine's path beside such a module keeps each
    # as the three bytes UTF-8 gives any other unit of its value, so that
    # it names the same directory. A lone low surrogate after a letter,
    # then a high one after a low one (a pair the wrong way round) and
    # before a letter.
    new_case
    lone='C:\x\a'$'\xed\xb2\x80\xed\xa0\x80''c\'
    expect "module path with lone surrogates: the engine's path beside it keeps them" \
        'beside: C:\x\a\xed\xb2\x80\xed\xa0\x80c\gvane.dll' \
        --beside "$(printf '%s' "${lone}probe.dll" | od -An -tx1 | tr -d ' \n')"
}
