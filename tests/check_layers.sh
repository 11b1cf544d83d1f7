#!/usr/bin/env bash
# The layers below the game: platform/ includes nothing of the game, core/ nothing above it. Run
# by ctest and by ./dev test; prints every include that breaks this and fails.
set -euo pipefail
top="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
status=0
check() {
    local folder="$1" allowed="$2" found
    found=$(grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$top/$folder"/*.cpp "$top/$folder"/*.h |
        grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed)/" || true)
    if [ -n "$found" ]; then
        echo "$folder/ includes a folder above it:"
        echo "$found" | sed "s|^$top/||"
        status=1
    fi
}
check platform 'platform'
check core 'platform|core'
[ "$status" -eq 0 ] && echo "layers: platform/ and core/ include nothing above them"
exit "$status"
