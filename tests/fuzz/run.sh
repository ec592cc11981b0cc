#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer, UBSan), makes
# their seed inputs with the game's own writer, and runs each fuzzer for a
# bounded time. Fails on any crash or sanitizer report.
#   run.sh CLANGXX SOURCE_ROOT WORK_DIR SECONDS
set -euo pipefail
clangxx=$1
root=$2
work=$3
seconds=$4

mkdir -p "$work"
generator=()
if command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S "$root/tests/fuzz/project" -B "$work/build" "${generator[@]}" \
    -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_ROOT="$root" >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }

rm -rf "$work/seeds"
"$work/build/make_seeds" "$work/seeds"
(cd "$work" && TMPDIR=$work "$work/build/make_game_seeds" "$work/seeds" "$root")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export TMPDIR=$work
status=0
# Saves are larger than the other inputs: their fuzzers may grow them whole.
max_len_of() {
    case $1 in
        slot_save | global_save | shop_chunks) echo 131072 ;;
        *) echo 65536 ;;
    esac
}
for target in lzss package csv_text csv_binary slot_save global_save save_index variable_chunk shop_chunks \
    tables descriptions png ini input_script; do
    corpus="$work/corpus/$target"
    mkdir -p "$corpus"
    echo "== fuzz_$target for ${seconds}s"
    if ! "$work/build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -max_len="$(max_len_of "$target")" \
        -print_final_stats=1 -artifact_prefix="$work/$target-" "$corpus" "$work/seeds/$target" >"$work/$target.log" 2>&1; then
        echo "fuzz_$target failed:"
        tail -n 60 "$work/$target.log"
        status=1
    else
        grep -E "stat::number_of_executed_units|Done" "$work/$target.log" | head -n 2 || true
    fi
done
rm -rf "$work"/fuzz-game-* # the folders the save and table fuzzers load from
exit $status
