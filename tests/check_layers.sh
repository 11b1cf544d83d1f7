#!/usr/bin/env bash
# The layers below the game: platform/ reads nothing of the game, core/ nothing above it, and the
# scripted server and the tests of those two layers nothing of the game either. Run by ctest and
# by ./dev test after the build; prints every file that breaks this and fails.
#
# Usage: check_layers.sh SOURCE_TREE BUILD_TREE (a Ninja build, built).
#
# What is checked is what the compiler read, from the dependencies Ninja recorded for every
# object of these libraries and programs, not the includes as written: an include may be spelt in
# ways no reading of the text follows (a comment inside it, a macro, a line splice, an absolute
# path, a file of another extension), and a path relative to the including file is found beside
# it whatever the include roots allow. Every header read is followed through its links (the
# include roots are folders of links) and its ".." to the file it is; one in a folder of the tree
# that the layer may not use is a breach.
set -euo pipefail
top=$(realpath "${1:?usage: check_layers.sh SOURCE_TREE BUILD_TREE}")
build=$(realpath "${2:?usage: check_layers.sh SOURCE_TREE BUILD_TREE}")
ninja="${NINJA:-ninja}"

if [ ! -f "$build/build.ninja" ]; then
    echo "layers: $build is no Ninja build; configure it with -G Ninja and build it first" >&2
    exit 2
fi

# The targets held to a layer, each with the folders of the tree it may read. The tests of the
# lower layers read their support (tests/) and the scripted server's header (tryout/).
declare -A allowed=(
    [platform]='platform'
    [core]='platform core'
    [scripted_server]='tryout'
    [core_test_support]='platform core tests tryout'
    [platform_tests]='platform core tests tryout'
    [core_tests]='platform core tests tryout'
)
targets=$(
    IFS='|'
    echo "${!allowed[*]}"
)
object="^(tests/)?CMakeFiles/($targets)\\.dir/[^:]*\\.o"

# What a Ninja tool says of the build; when it fails, the check cannot be made, and says what
# failed and how.
tool_errors=$(mktemp)
trap 'rm -f "$tool_errors"' EXIT
ninja_tool() {
    local status=0
    "$ninja" -C "$build" -t "$@" 2>"$tool_errors" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "layers: '$ninja -C $build -t $*' failed (exit $status):" >&2
        cat "$tool_errors" >&2
        return 2
    fi
}

# Every object of those targets must have been built, or its reading is unknown.
all=$(ninja_tool targets all)
listed=$(echo "$all" | { grep -oE "$object" || true; } | sort -u)
deps=$(ninja_tool deps)
recorded=$(echo "$deps" |
    { grep -oE "$object: #deps [0-9]+, deps mtime [0-9]+ \\(VALID\\)" || true; } |
    sed 's/: #deps.*//' | sort -u)
unbuilt=$(comm -23 <(echo "$listed") <(echo "$recorded"))
for target in "${!allowed[@]}"; do
    # Not through a pipe: grep -q leaves at its match, and echo, which writes a line at a time,
    # then dies writing the next one, which pipefail takes for no match.
    if ! grep -qE "^(tests/)?CMakeFiles/$target\\.dir/" <<<"$listed"; then
        echo "layers: the build has no target $target: '$ninja -C $build -t targets all' lists" \
            "no object of it; of the targets checked it lists:" >&2
        head -n 20 <<<"${listed:-(none)}" >&2
        exit 2
    fi
done
if [ -n "$unbuilt" ]; then
    echo "layers: objects not built, or changed since, so what they read is unknown (build first):" >&2
    head -n 20 <<<"$unbuilt" >&2
    exit 2
fi

# "object<TAB>file read", for the objects above; the paths are as the compiler gave them, relative
# to the build tree or absolute.
pairs=$(echo "$deps" | awk -v pattern="$object" '
    /^[^ ]/ { current = ($0 ~ pattern) ? substr($0, 1, index($0, ":") - 1) : ""; next }
    current != "" && NF { sub(/^ +/, ""); print current "\t" $0 }')

# Each distinct file read, once: as the compiler named it (from the build tree) and as the file it
# is, its links and ".." followed. The compiler may have folded a ".." that followed a link of an
# include root into the name (g++ names layers/core/core/../engine/x.h layers/core/engine/x.h), so
# both are held to the layer, and a name that is no file now is refused.
mapfile -t read_files < <(echo "$pairs" | cut -f2 | sort -u)
mapfile -t real_files < <(cd "$build" && realpath -m -- "${read_files[@]}")
resolved=$(for i in "${!read_files[@]}"; do
    named=${read_files[$i]}
    [[ "$named" = /* ]] || named="$build/$named"
    exists=1
    [ -e "${real_files[$i]}" ] || exists=0
    printf '%s\t%s\t%s\t%s\n' "${read_files[$i]}" "$named" "${real_files[$i]}" "$exists"
done)

rules=$(for target in "${!allowed[@]}"; do echo "$target ${allowed[$target]}"; done)
# Only files of the source tree matter: the folder of the tree, or of an include root's links, that
# holds them. The build trees (one beside the sources, the generated precompiled header) and hidden
# folders are not the tree's code.
breaches=$(awk -F'\t' -v top="$top/" -v build="$build/" -v rules="$rules" '
    BEGIN {
        n = split(rules, lines, "\n")
        for (i = 1; i <= n; ++i) {
            m = split(lines[i], words, " ")
            for (j = 2; j <= m; ++j) may[words[1], words[j]] = 1
        }
    }
    function first(path) {
        sub(/\/.*/, "", path)
        return path
    }
    # The folder of the tree that holds a file, or "" for a file outside the tree.
    function tree_folder(path, folder) {
        if (index(path, build "layers/") == 1) {
            path = substr(path, length(build "layers/") + 1)
            sub(/^[^\/]*\//, "", path)
            return first(path)
        }
        if (index(path, top) != 1 || index(path, build) == 1) return ""
        folder = first(substr(path, length(top) + 1))
        return folder ~ /^(build|\.)/ ? "" : folder
    }
    # The file as a path of the tree, for the report.
    function tree_path(path) {
        if (index(path, build "layers/") == 1) {
            path = substr(path, length(build "layers/") + 1)
            sub(/^[^\/]*\//, "", path)
            return path
        }
        return substr(path, length(top) + 1)
    }
    FNR == NR { named[$1] = $2; real[$1] = $3; exists[$1] = $4; next }
    {
        target = $1
        sub(/^(tests\/)?CMakeFiles\//, "", target)
        sub(/\.dir\/.*/, "", target)
        source = $1
        sub(/^[^ ]*\.dir\//, "", source)
        for (k = 1; k <= 2; ++k) {
            path = k == 1 ? real[$2] : named[$2]
            folder = tree_folder(path)
            if (folder != "" && !((target, folder) in may)) {
                print target ": " source " read " tree_path(path)
                next
            }
        }
        if (!exists[$2]) print target ": " source " read " $2 ", which is no file now"
    }' <(echo "$resolved") <(echo "$pairs") | sort -u)
if [ -n "$breaches" ]; then
    echo "layers: a lower layer read a folder above it:"
    echo "$breaches"
    exit 1
fi
echo "layers: platform/, core/, the scripted server and their tests read nothing above them"
