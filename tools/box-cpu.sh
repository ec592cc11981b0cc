#!/bin/bash
# What the game costs while a message box waits for the player: CPU ticks
# of the whole process over a span, then its system calls over another
# (strace -c -f, where strace is installed). The game runs on a private
# Xvfb with a folder in the global save's place, so its first box stays up.
# Compare two builds side by side:
#   tools/box-cpu.sh build-a/bin/tavplay; tools/box-cpu.sh build-b/bin/tavplay
# Needs xvfb and xdotool (tools/install-deps.sh).
set -euo pipefail

player=${1:?usage: box-cpu.sh path/to/tavplay [seconds]}
seconds=${2:-15}
data=$(cd "$(dirname "$0")/.." && pwd)/data
work=$(mktemp -d)
game=
server=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >"$work/xvfb.txt" 2>&1 &
server=$!
for _ in $(seq 120); do
    grep -q . "$work/display" && break
    sleep 1
done
export DISPLAY=":$(head -1 "$work/display")"

home="$work/home"
mkdir -p "$home/data/tav/save/global.sav"
ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state" \
    "$player" --data "$data" --windowed >"$work/tavplay.txt" 2>&1 &
game=$!
for _ in $(seq 120); do
    xdotool search --onlyvisible --name '^tav —' >/dev/null 2>&1 && break
    sleep 1
done
xdotool search --onlyvisible --name '^tav —' >/dev/null || { echo "no box came up" >&2; cat "$work/tavplay.txt" >&2; exit 1; }
sleep 2

ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "CPU: %d ticks in %d s, %.2f %% of a core\n", t, s, 100 * t / hz / s }'
if command -v strace >/dev/null; then
    timeout -s INT "$seconds" strace -c -f -p "$game" -o "$work/strace.txt" 2>/dev/null || true
    echo "system calls in $seconds s (all threads):"
    cat "$work/strace.txt"
fi
