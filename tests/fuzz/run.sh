#!/usr/bin/env bash
# Runs the fuzzers that the build made with clang (libFuzzer, AddressSanitizer,
# UBSan). Fails on any crash or sanitizer report.
#   run.sh seeds BUILD_DIR WORK_DIR SOURCE_ROOT
#       makes the seed inputs of every fuzzer with the game's own writer;
#   run.sh fuzz BUILD_DIR WORK_DIR TARGET SECONDS
#       runs one fuzzer for a bounded time over its seeds and its corpus.
# Each fuzzer works in a temporary folder of its own, so they run side by side.
set -euo pipefail
mode=$1
build=$2
work=$3

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

make_seeds() {
    local root=$1
    mkdir -p "$work/tmp/seeds"
    rm -rf "$work/seeds"
    "$build/make_seeds" "$work/seeds"
    (cd "$work/tmp/seeds" && TMPDIR=$work/tmp/seeds "$build/make_game_seeds" "$work/seeds" "$root")
    rm -rf "$work/tmp/seeds"
}

# Saves are larger than the other inputs: their fuzzers may grow them whole.
max_len_of() {
    case $1 in
        slot_save | global_save | shop_chunks) echo 131072 ;;
        *) echo 65536 ;;
    esac
}

fuzz() {
    local target=$1 seconds=$2
    local corpus="$work/corpus/$target" tmp="$work/tmp/$target" log="$work/$target.log"
    mkdir -p "$corpus"
    rm -rf "$tmp"
    mkdir -p "$tmp"
    echo "== fuzz_$target for ${seconds}s"
    local status=0
    if ! TMPDIR=$tmp "$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -max_len="$(max_len_of "$target")" \
        -print_final_stats=1 -artifact_prefix="$work/$target-" "$corpus" "$work/seeds/$target" >"$log" 2>&1; then
        echo "fuzz_$target failed:"
        tail -n 60 "$log"
        status=1
    else
        grep -E "stat::number_of_executed_units|Done" "$log" | head -n 2 || true
    fi
    rm -rf "$tmp" # the folders the save and table fuzzers load from
    return $status
}

case $mode in
    seeds) make_seeds "$4" ;;
    fuzz) fuzz "$4" "$5" ;;
    *)
        echo "unknown mode $mode" >&2
        exit 2
        ;;
esac
