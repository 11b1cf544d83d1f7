#!/usr/bin/env bash
# The README's picture of the try-out world in play, taken from the real program on a virtual
# screen: the end-to-end road that trades with Bram keeps its screenshots, and the one with the
# inventory open, Bram and the wolves on the meadow becomes docs/tryout.png. Run it again after
# the pictures or the windows change. Uses the game's port 4600, like the roads.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
cmake --build "$build" --target e2e_tests
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
E2E_SHOTS="$shots" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    "$build/tests/e2e_tests" --gtest_filter='MainRoadPlayer.TradeWithTheTraderAndTheBank'
mkdir -p docs
cp "$shots/player-trade-before.png" docs/tryout.png
echo "docs/tryout.png written"
