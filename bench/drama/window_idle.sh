#!/usr/bin/env bash
# The window host's idle cost on the title and on the first text page of a
# new game, against a bare 60 fps present loop of the same size
# (bench_present_loop), with SDL's software renderer and with OpenGL, on a
# virtual display (Xvfb). The software baseline draws truly in software (a
# software renderer on the window's surface, the surface not backed by GL:
# SDL_FRAMEBUFFER_ACCELERATION=0 for both programs). Each share of a core is
# sampled ROUNDS times over SECONDS / ROUNDS; printed are the medians with
# min-max and the ratios of the medians. The text page needs xdotool (it
# clicks the title's new-game button).
# Usage: window_idle.sh BIN_DIR [SECONDS] [TAVPLAY]
#   BIN_DIR  the build's bin folder (bench_present_loop, tavplay and the game's libraries)
#   TAVPLAY  another tavplay to measure (default BIN_DIR/tavplay); the game's
#            libraries are taken from beside it
set -euo pipefail
bin=$(cd "$1" && pwd)
seconds=${2:-10}
rounds=${TAV_IDLE_ROUNDS:-5}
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
# The shares of a core (percent) a process uses over ROUNDS spans that make
# up the next SECONDS, one a line.
shares_of() {
    local span before after
    span=$(awk -v s="$seconds" -v r="$rounds" 'BEGIN { printf "%.3f", s / r }')
    for _ in $(seq "$rounds"); do
        before=$(cpu_ticks "$1")
        sleep "$span"
        after=$(cpu_ticks "$1")
        awk -v used=$((after - before)) -v s="$span" -v t="$ticks" 'BEGIN { printf "%.2f\n", 100 * used / (s * t) }'
    done
}
# "median min max" of the numbers on standard input.
summary() {
    sort -g | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.2f %.2f %.2f", m, v[1], v[NR] }'
}
# The bare loop's shares over the same spans.
bare_shares() {
    local span
    span=$(awk -v s="$seconds" -v r="$rounds" 'BEGIN { printf "%.3f", s / r }')
    for _ in $(seq "$rounds"); do
        "$bin/bench_present_loop" "$span" "$1" | sed -n 's/.*, \([0-9.]*\)% of a core/\1/p'
    done
}

for renderer in software opengl; do
    export SDL_RENDER_DRIVER=$renderer
    if [ "$renderer" = software ]; then
        export SDL_FRAMEBUFFER_ACCELERATION=0
    else
        unset SDL_FRAMEBUFFER_ACCELERATION
    fi
    "$bin/bench_present_loop" 0.5 "$renderer" | sed -n 's/^renderer \([^:]*\):.*/bare loop renderer: \1/p'
    bare=$(bare_shares "$renderer" | summary)
    XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" XDG_STATE_HOME="$scratch/state" \
        "$tavplay" --data "$root/data" --windowed >"$scratch/tavplay.log" 2>&1 &
    game=$!
    sleep 8 # the title is up and its fade is over
    title=$(shares_of "$game" | summary)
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
        page=$(shares_of "$game" | summary)
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
    awk -v r="$renderer" -v bare="$bare" -v title="$title" -v page="$page" 'BEGIN {
        split(bare, b, " "); split(title, t, " ")
        printf "renderer %s: bare present loop %.1f%% of a core (%.1f-%.1f); tavplay title %.1f%% (%.1f-%.1f, %.2fx)", r, b[1], b[2], b[3], t[1], t[2], t[3], t[1] / b[1]
        if (page != "") {
            split(page, p, " ")
            printf ", text page %.1f%% (%.1f-%.1f, %.2fx)", p[1], p[2], p[3], p[1] / b[1]
        }
        printf "\n"
    }'
    rm -rf "$scratch/config" "$scratch/data" "$scratch/state"
done
