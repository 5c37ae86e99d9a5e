#!/usr/bin/env bash
# Starts the real program where it can't keep progress. It must say why, on standard error and in a message window
# that waits for the player, and exit 1; with no display it must say it on standard error alone, and wait for nobody.
# Usage: xvfb-run start_up_problems.sh BUILD_FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
chmod 0755 "$work"  # for nobody
first=
trap 'if [[ -n $first ]]; then kill "$first" 2>/dev/null || true; fi; chmod -R u+w "$work"; rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

# DATA TEXT [COMMAND…]: the game, maybe started by COMMAND, is refused with TEXT.
expect_refusal() {
    local data=$1 text=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$@" "$build/quelmora" --data "$data" 2>"$work/said.txt" || status=$?
    [[ $status == 1 ]] || fail "With $data the game exited with $status"
    grep -qF -- "$text" "$work/said.txt" || fail "With $data the game said '$(cat "$work/said.txt")', not '$text'"
}

mkdir -p "$work/folder/settings.db"
expect_refusal "$work/folder" "Progress can't be saved in $work/folder (unable to open database file)."

# Root writes into a read-only folder, so the game runs as nobody there.
mkdir -m 0555 "$work/read-only"
as_nobody=()
if [[ $(id -u) == 0 ]]; then as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
expect_refusal "$work/read-only" "Progress can't be saved in $work/read-only" "${as_nobody[@]}"
grep -qF "Is the folder read-only or full?" "$work/said.txt" || fail "The read-only folder wasn't named as a cause"

mkdir "$work/shared"
"$build/quelmora" --data "$work/shared" 2>/dev/null &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name Quelmora >/dev/null
expect_refusal "$work/shared" "Quelmora is already running with the data folder $work/shared"
kill "$first"
wait "$first" || true
first=

# On a display the same words wait in a window until the player closes it.
"$build/quelmora" --data "$work/folder" 2>/dev/null &
refused=$!
# Its title is of a type that xdotool doesn't read.
for _ in $(seq 120); do
    if xwininfo -root -tree | grep -qF '"Quelmora"'; then break; fi
    sleep 0.5
done
xwininfo -root -tree | grep -qF '"Quelmora"' || fail "No message window came up"
sleep 1
kill -0 "$refused" 2>/dev/null || fail "The message window didn't wait for the player"
# Without a window manager no key reaches it, so the mouse presses its one button, at the bottom in the middle.
box=$(xwininfo -root -tree | awk '/"Quelmora"/ { print $1; exit }')
eval "$(xwininfo -id "$box" | awk -F': *' '/Absolute upper-left X/ { print "x=" $2 } /Absolute upper-left Y/ { print "y=" $2 }
    /Width/ { print "width=" $2 } /Height/ { print "height=" $2 }')"
for below in 42 30 55; do
    xdotool mousemove $((x + width / 2)) $((y + height - below)) click 1
    sleep 0.5
    kill -0 "$refused" 2>/dev/null || break
done
status=0
timeout 5 tail --pid="$refused" -f /dev/null || kill "$refused"
wait "$refused" || status=$?
[[ $status == 1 ]] || fail "After its message window the game exited with $status"
