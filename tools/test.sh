#!/usr/bin/env bash
# Builds everything with warnings as errors under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
build=${TAV_TEST_BUILD:-build-test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_WERROR=ON -DTAV_BENCH=OFF
cmake --build "$build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# The timeout only ends a hang: no test needs more than about 15 s on a
# quiet machine, and a machine busy five times over stretches that about
# tenfold; a hang still ends the run ten minutes later.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
