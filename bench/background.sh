#!/bin/sh
# Prints the percentage of a core that the given program uses while its window is off the screen. Needs an X display.
set -eu

data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=none "$1" --data-dir "$data" >/dev/null 2>&1 &
game=$!
trap 'kill $game; wait; rm -rf "$data"' EXIT

nanoseconds_run() {
    cat /proc/$game/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name Valdrune)
sleep 1
xdotool windowunmap --sync "$window"
sleep 0.5
before=$(nanoseconds_run)
sleep 1
awk -v used=$(($(nanoseconds_run) - before)) 'BEGIN { print used / 1e7 }'
