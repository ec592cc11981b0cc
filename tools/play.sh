#!/usr/bin/env bash
# Builds the game and starts it on the data folder of this checkout.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
build=${TAV_PLAY_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_TESTS=OFF
cmake --build "$build"
if [ -x "$build/bin/tavplay" ]; then
    exec "$build/bin/tavplay" --data "$PWD/data" "$@"
fi
exec "$build/bin/tavrun" --data "$PWD/data" "$@"
