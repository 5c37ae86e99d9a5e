#!/usr/bin/env bash
# Starts the real program on an X server, presses controls with the mouse and sees them answer. Whether or not the
# machine has a sound card, the sound libraries print nothing to the terminal.
# Usage: xvfb-run real_window.sh BUILD_FOLDER
set -euo pipefail

build=$1
data=$(mktemp -d)
"$build/quelmora" --data "$data" 2>"$data/terminal.txt" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name Quelmora)
eval "$(xdotool getwindowgeometry --shell "$window")"

# The play tool knows where a control lies on a screen of this size, after the given commands.
click() {
    local place
    place=$(printf 'wait 2\n%s\nwait 1\ncontrols\n' "${2:-}" | "$build/quelmora-play" --size "${WIDTH}x$HEIGHT" - |
        awk -v name="$1" -v w="$WIDTH" -v h="$HEIGHT" \
            '$1 ~ name "$" { printf "%d %d", ($2 + $4 / 2) * w, ($3 + $5 / 2) * h }')
    xdotool mousemove --window "$window" $place click 1
}

# The game may still be starting, so the action is repeated until the game has reported its effect.
repeat_until_reported() {
    local event=$1
    shift
    for _ in $(seq 60); do
        "$@"
        sleep 0.5
        if grep -qs "$event" "$data/analytics.jsonl"; then return; fi
    done
    echo "The game never reported $event" >&2
    exit 1
}

repeat_until_reported Premade click Toggle-Premade

xdotool key Escape
for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break
    click ExitYesButton back 2>/dev/null || true
    sleep 0.5
done
if kill -0 "$game" 2>/dev/null; then
    echo "The exit button didn't end the game" >&2
    exit 1
fi
wait "$game"
if grep -E '^(ALSA lib|AL lib)' "$data/terminal.txt"; then
    echo "The sound libraries wrote to the terminal" >&2
    exit 1
fi
