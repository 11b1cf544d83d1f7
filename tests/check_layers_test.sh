#!/usr/bin/env bash
# The layer check against small trees: each way of spelling an include that reaches a folder above
# the layer is a breach, and a tree without one passes. Each tree is built as the real one is (its
# lower layers see only folders of links) by a Ninja file written here, so it takes a few seconds.
#
# Usage: check_layers_test.sh [COMPILER [NINJA]]; KEEP_SCRATCH=1 keeps the trees and says where.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cxx="${1:-c++}"
export NINJA="${2:-ninja}"
scratch=$(mktemp -d)
if [ -n "${KEEP_SCRATCH:-}" ]; then
    echo "trees in $scratch"
else
    trap 'rm -rf "$scratch"' EXIT
fi
failed=0

# The objects of the held targets, with the folder of links each compiles against (none for the
# others, which see only the source beside them).
objects=(
    "CMakeFiles/platform.dir/platform/p.cpp.o ../platform/p.cpp platform"
    "CMakeFiles/core.dir/core/c.cpp.o ../core/c.cpp core"
    "CMakeFiles/scripted_server.dir/tryout/s.cpp.o ../tryout/s.cpp -"
    "tests/CMakeFiles/core_test_support.dir/support/t.cpp.o ../tests/support/t.cpp -"
    "tests/CMakeFiles/platform_tests.dir/platform/t.cpp.o ../tests/platform/t.cpp -"
    "tests/CMakeFiles/core_tests.dir/core/t.cpp.o ../tests/core/t.cpp -"
)

# Makes a tree whose files hold what the case gives, builds it and runs the check on it.
# Arguments: the case's name, then pairs of a file of the tree and its text.
run_case() {
    local name="$1" tree="$scratch/$1"
    shift
    mkdir -p "$tree"/{platform,core,engine,tryout,tests/support,tests/platform,tests/core}
    mkdir -p "$tree/build/layers/platform" "$tree/build/layers/core"
    ln -s "$tree/platform" "$tree/build/layers/platform/platform"
    ln -s "$tree/platform" "$tree/build/layers/core/platform"
    ln -s "$tree/core" "$tree/build/layers/core/core"
    echo '#pragma once' >"$tree/platform/p.h"
    echo '#pragma once' >"$tree/core/c.h"
    echo 'inline int secret = 1;' >"$tree/engine/secret.h"
    printf '#include "platform/p.h"\n' >"$tree/platform/p.cpp"
    printf '#include "core/c.h"\n' >"$tree/core/c.cpp"
    for file in tryout/s.cpp tests/support/t.cpp tests/platform/t.cpp tests/core/t.cpp; do
        echo 'int unused();' >"$tree/$file"
    done
    while [ $# -gt 0 ]; do
        printf '%s\n' "${2//@TREE@/$tree}" >"$tree/$1"
        shift 2
    done
    {
        echo "rule cxx"
        echo "  command = $cxx -std=c++20 -fsyntax-only \$flags -MD -MF \$out.d -MT \$out \$in && touch \$out"
        echo "  depfile = \$out.d"
        echo "  deps = gcc"
        local entry
        for entry in "${objects[@]}"; do
            read -r out source layer <<<"$entry"
            echo "build $out: cxx $source"
            [ "$layer" = - ] || echo "  flags = -I layers/$layer"
        done
    } >"$tree/build/build.ninja"
    # CHECK stays empty when the case has failed already, saying why.
    CHECK=
    local built=0
    "$NINJA" -C "$tree/build" >"$tree/build.log" 2>&1 || built=$?
    if [ "$built" -ne 0 ]; then
        echo "FAILED $name: the tree does not build: '$NINJA -C $tree/build' exited $built:"
        cat "$tree/build.log"
        failed=1
        return
    fi
    local checked=0
    "$here/check_layers.sh" "$tree" "$tree/build" >"$tree/check.log" 2>&1 || checked=$?
    # 1 is a breach found; anything else but 0 is a check that could not be made.
    if [ "$checked" -gt 1 ]; then
        echo "FAILED $name: the check could not be made on the tree (exit $checked):"
        cat "$tree/check.log"
        failed=1
        return
    fi
    CHECK=$checked
}

# A breach: the check fails and names the file read.
expect_breach() {
    local name="$1" read="$2"
    shift 2
    run_case "$name" "$@"
    [ -n "$CHECK" ] || return 0
    if [ "$CHECK" -ne 1 ] || ! grep -q " read $read\$" "$scratch/$name/check.log"; then
        echo "FAILED $name: no breach of $read reported (exit $CHECK)"
        cat "$scratch/$name/check.log"
        failed=1
    else
        echo "ok     $name"
    fi
}

# A tree within its layers: the check passes.
expect_clean() {
    local name="$1"
    run_case "$@"
    [ -n "$CHECK" ] || return 0
    if [ "$CHECK" -ne 0 ]; then
        echo "FAILED $name: a tree within its layers is refused"
        cat "$scratch/$name/check.log"
        failed=1
    else
        echo "ok     $name"
    fi
}

expect_clean clean core/c.cpp $'#include "platform/p.h"\n#include "core/c.h"'

expect_breach quoted_climb engine/secret.h core/c.cpp '#include "../engine/secret.h"'
expect_breach comment_after_include engine/secret.h \
    core/c.cpp '#include /* the engine'"'"'s */ "../engine/secret.h"'
expect_breach include_through_a_macro engine/secret.h \
    core/c.cpp $'#define SECRET "../engine/secret.h"\n#include SECRET'
expect_breach line_splice engine/secret.h core/c.cpp $'#include \\\n"../engine/secret.h"'
expect_breach absolute_path_in_angle_brackets engine/secret.h \
    core/c.cpp '#include <@TREE@/engine/secret.h>'
expect_breach inc_file engine/secret.h \
    core/c.cpp '#include "core/parts.inc"' core/parts.inc '#include "../engine/secret.h"'
expect_breach header_of_the_layer_that_climbs engine/secret.h \
    core/c.cpp '#include "core/c.h"' core/c.h $'#pragma once\n#include "../engine/secret.h"'
expect_breach platform_reads_core core/c.h platform/p.cpp '#include "../core/c.h"'
expect_breach lower_layer_test engine/secret.h tests/core/t.cpp '#include "../../engine/secret.h"'

exit "$failed"
