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

# DATA TEXT [COMMAND…]: the game, maybe started by COMMAND, is refused with TEXT, its last line and the whole of what
# the player is told; the log before it may hold the libraries' own words.
expect_refusal() {
    local data=$1 text=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$@" "$build/quelmora" --data "$data" 2>"$work/said.txt" || status=$?
    [[ $status == 1 ]] || fail "With $data the game exited with $status"
    [[ $(tail -n 1 "$work/said.txt") == "$text" ]] || fail "With $data the game said '$(cat "$work/said.txt")', not '$text'"
}

mkdir -p "$work/folder/settings.db"
expect_refusal "$work/folder" "Your progress can't be saved in $work/folder/settings.db: a folder stands where the file should be."
grep -qF "unable to open database file" "$work/said.txt" || fail "SQLite's own words didn't reach the log"

echo junk >"$work/file"
expect_refusal "$work/file" "Your progress can't be saved in $work/file/: a file stands where a folder should be."

# Root writes into a read-only folder, so the game runs as nobody there, in a folder of nobody's.
as_nobody=()
if [[ $(id -u) == 0 ]]; then as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
give_to_nobody() {
    if [[ $(id -u) == 0 ]]; then chown -R 65534:65534 "$@"; fi
}
mkdir -m 0555 "$work/read-only"
give_to_nobody "$work/read-only"
expect_refusal "$work/read-only" "Your progress can't be saved in $work/read-only/settings.db: the folder is read-only." \
    "${as_nobody[@]}"

# Damaged settings that can't be moved aside stay as they were.
mkdir "$work/damaged"
head -c 5000 /dev/zero | tr '\0' x >"$work/damaged/settings.db"
cp "$work/damaged/settings.db" "$work/damaged.copy"
give_to_nobody "$work/damaged"
chmod 0555 "$work/damaged"
expect_refusal "$work/damaged" "Your progress couldn't be read from $work/damaged/settings.db, and the file couldn't be moved \
aside to start afresh: the folder is read-only. The file is kept as it was." "${as_nobody[@]}"
cmp -s "$work/damaged/settings.db" "$work/damaged.copy" || fail "The damaged settings were changed"
[[ $(ls -A "$work/damaged") == settings.db ]] || fail "The damaged settings' folder holds $(ls -A "$work/damaged")"

mkdir "$work/shared"
"$build/quelmora" --data "$work/shared" 2>/dev/null &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name Quelmora >/dev/null
expect_refusal "$work/shared" "Quelmora is already running with the data folder $work/shared"
kill "$first"
wait "$first" || true
first=

# On a display the same words wait in a window until the player closes it, a window no wider than the screen even for
# a deep folder.
deep=$work/$(printf '%0200d' 0)
mkdir -p "$deep/settings.db"
"$build/quelmora" --data "$deep" 2>/dev/null &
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
screen=$(xwininfo -root | awk -F': *' '/Width/ { print $2 }')
((width <= screen)) || fail "The message window is $width pixels wide, on a screen of $screen"
for below in 42 30 55; do
    xdotool mousemove $((x + width / 2)) $((y + height - below)) click 1
    sleep 0.5
    kill -0 "$refused" 2>/dev/null || break
done
status=0
timeout 5 tail --pid="$refused" -f /dev/null || kill "$refused"
wait "$refused" || status=$?
[[ $status == 1 ]] || fail "After its message window the game exited with $status"
