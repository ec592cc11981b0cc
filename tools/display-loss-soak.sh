#!/bin/bash
# Ends the X server at a random moment 0.1-1.0 s after tavplay starts, RUNS
# times, each on a private Xvfb, and counts the endings: exit statuses,
# crashes (a signal, or a sanitizer's report), hangs (still running 60 s
# after the server went), and save folders left locked.
#   tools/display-loss-soak.sh TAVPLAY DATA RUNS [BUSY_LOOPS]
set -u
player=$1 data=$2 runs=$3 busy=${4:-0}
work=$(mktemp -d)
busyPids=()
for ((i = 0; i < busy; i++)); do yes > /dev/null & busyPids+=($!); done
trap 'for p in "${busyPids[@]}"; do kill "$p"; done; rm -rf "$work"' EXIT
declare -A count
for ((run = 1; run <= runs; run++)); do
    home=$work/home$run
    mkdir -p "$home"
    Xvfb -displayfd 1 -nolisten tcp -screen 0 1024x768x24 > "$work/number" 2> /dev/null &
    xvfb=$!
    for ((t = 0; t < 600; t++)); do [ -s "$work/number" ] && break; sleep 0.05; done
    display=:$(head -n1 "$work/number")
    until DISPLAY=$display xdpyinfo > /dev/null 2>&1; do sleep 0.05; done
    DISPLAY=$display WAYLAND_DISPLAY= SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HOME=$home \
        XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_STATE_HOME=$home/state \
        ASAN_OPTIONS=detect_leaks=0 "$player" --data "$data" --windowed > "$work/out" 2>&1 &
    game=$!
    sleep "0.$((RANDOM % 10))$((RANDOM % 10))" ; sleep 0.1
    kill "$xvfb"
    status=hang
    for ((t = 0; t < 1200; t++)); do
        if ! kill -0 "$game" 2> /dev/null; then wait "$game"; status=$?; break; fi
        sleep 0.05
    done
    if [ "$status" = hang ]; then kill -9 "$game"; wait "$game"; fi
    for ((t = 0; t < 200; t++)); do kill -0 "$xvfb" 2> /dev/null || break; sleep 0.05; done
    kill -9 "$xvfb" 2> /dev/null
    wait "$xvfb" 2> /dev/null
    grep -q "AddressSanitizer\|runtime error" "$work/out" && status="$status+sanitizer"
    grep -q "X connection\|X Error" "$work/out" && status="$status+xlib-text"
    if [ -e "$home/data/tav/tav.lock" ] && ! python3 -c 'import fcntl,sys; fcntl.lockf(open(sys.argv[1],"r+"), fcntl.LOCK_EX | fcntl.LOCK_NB)' "$home/data/tav/tav.lock" 2> /dev/null; then
        status="$status+locked"
    fi
    [ "${status%%+*}" != 0 ] && [ "${status%%+*}" != 1 ] && cp "$work/out" "$work/../soak-$$-$run.txt"
    count[$status]=$(( ${count[$status]:-0} + 1 ))
    rm -rf "$home"
done
for status in "${!count[@]}"; do echo "status $status: ${count[$status]}"; done | sort
