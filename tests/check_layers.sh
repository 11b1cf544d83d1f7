#!/usr/bin/env bash
# The layers below the game: platform/ includes nothing of the game, core/ nothing above it. Run
# by ctest and by ./dev test; prints every include that breaks this and fails.
#
# Both forms of include are read: a folder of the tree named in angle brackets is found through
# the include path just as a quoted one is. No include anywhere climbs with "..": a path relative
# to the including file is found beside it whatever the include roots allow, so it would pass
# every layer by.
set -euo pipefail
top="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
status=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
# The same, in grep's "file:line:text" output.
found='^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*'

# The folders of the tree that hold code; a build folder or a hidden one is not the tree's.
folders=()
for dir in "$top"/*/; do
    name=$(basename "$dir")
    case "$name" in build* | .*) continue ;; esac
    if [ -n "$(find "$dir" \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ]; then
        folders+=("$name")
    fi
done
tree=$(
    IFS='|'
    echo "${folders[*]}"
)

sources() {
    local folder
    for folder in "$@"; do
        find "$top/$folder" \( -name '*.cpp' -o -name '*.h' \) -type f
    done | sort
}

report() {
    local what="$1" found="$2"
    if [ -n "$found" ]; then
        echo "$what"
        echo "$found" | sed "s|^$top/||"
        status=1
    fi
}

check() {
    local folder="$1" allowed="$2" quoted angled
    # A quoted include names a folder of the tree, and only one that the layer may use.
    quoted=$(grep -HnE "$include\"" "$top/$folder"/*.cpp "$top/$folder"/*.h |
        grep -vE "$found\"($allowed)/" || true)
    # An angle-bracket include of a folder of the tree is held to the same rule; the rest are the
    # system's and the libraries' headers.
    angled=$(grep -HnE "$include<($tree)/" "$top/$folder"/*.cpp "$top/$folder"/*.h |
        grep -vE "$found<($allowed)/" || true)
    report "$folder/ includes a folder above it:" "$quoted${quoted:+${angled:+$'\n'}}$angled"
}

mapfile -t files < <(sources "${folders[@]}")
report "includes that climb with \"..\":" \
    "$(grep -HnE "$include[<\"]([^\">]*/)?\.\./" "${files[@]}" || true)"
check platform 'platform'
check core 'platform|core'
[ "$status" -eq 0 ] && echo "layers: platform/ and core/ include nothing above them"
exit "$status"
