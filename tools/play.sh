#!/usr/bin/env bash
# Builds the game and starts it in its window on the data folder of this
# checkout. Arguments go to tavplay (--windowed, --fullscreen, --config FILE).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
build=${TAV_PLAY_BUILD:-build}
echo "tools/play.sh: building the game in $build (the first time takes several minutes)" >&2
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_TESTS=OFF -DTAV_BENCH=OFF \
    -DTAV_WINDOW_HOST=ON
# tavplay brings the engine and the two game libraries along.
cmake --build "$build" --target tavplay
exec "$build/bin/tavplay" --data "$PWD/data" "$@"
