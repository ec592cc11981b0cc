#!/usr/bin/env bash
# The window host's idle cost on the title and on the first text page of a
# new game, against a bare 60 fps present loop of the same size
# (bench_present_loop), with SDL's software renderer and with OpenGL, on a
# virtual display (Xvfb). Prints each one's share of a core and the ratios.
# The text page needs xdotool (it clicks the title's new-game button).
# Usage: window_idle.sh BIN_DIR [SECONDS] [TAVPLAY]
#   BIN_DIR  the build's bin folder (bench_present_loop, tavplay and the game's libraries)
#   TAVPLAY  another tavplay to measure (default BIN_DIR/tavplay); the game's
#            libraries are taken from beside it
set -euo pipefail
bin=$(cd "$1" && pwd)
seconds=${2:-10}
tavplay=${3:-$bin/tavplay}
root=$(cd "$(dirname "$0")/../.." && pwd)
display=":${TAV_IDLE_DISPLAY:-97}"
ticks=$(getconf CLK_TCK)
scratch=$(mktemp -d)

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
export DISPLAY=$display

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The share of a core (percent) a process uses over the next SECONDS.
share_of() {
    local before after
    before=$(cpu_ticks "$1")
    sleep "$seconds"
    after=$(cpu_ticks "$1")
    awk -v used=$((after - before)) -v s="$seconds" -v t="$ticks" 'BEGIN { printf "%.2f", 100 * used / (s * t) }'
}

for renderer in software opengl; do
    export SDL_RENDER_DRIVER=$renderer
    bare=$("$bin/bench_present_loop" "$seconds" | sed -n 's/.*, \([0-9.]*\)% of a core/\1/p')
    XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_STATE_HOME="$scratch/state" \
        "$tavplay" --data "$root/data" --windowed >"$scratch/tavplay.log" 2>&1 &
    game=$!
    sleep 8 # the title is up and its fade is over
    title=$(share_of "$game")
    page=""
    if command -v xdotool >/dev/null; then
        window=$(xdotool search --name '^tav$' | head -1)
        # The new-game button (tav/btn/title.btn: 280,290 to 520,334).
        xdotool mousemove --window "$window" 400 312
        sleep 0.5
        xdotool mousedown 1
        sleep 0.2
        xdotool mouseup 1
        # Off the buttons, so no button is under the pointer.
        xdotool mousemove --window "$window" 780 20
        sleep 6 # the first page is up
        page=$(share_of "$game")
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
    awk -v r="$renderer" -v bare="$bare" -v title="$title" -v page="$page" 'BEGIN {
        printf "renderer %s: bare present loop %.1f%% of a core; tavplay title %.1f%% (%.2fx)", r, bare, title, title / bare
        if (page != "")
            printf ", text page %.1f%% (%.2fx)", page, page / bare
        printf "\n"
    }'
    rm -rf "$scratch/config" "$scratch/data" "$scratch/state"
done
