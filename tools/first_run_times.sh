#!/usr/bin/env bash
# Times what a new user waits for in a fresh clone of this repository: the first ./play until the title is shown,
# and ./check after it. Run it once the packages are installed (after one ./check), so that it times building and
# testing rather than downloads. Without a display, run the game off screen: SDL_VIDEODRIVER=offscreen.
# Its last line is a JSON object of the seconds taken.
set -euo pipefail
source=$(git -C "$(dirname "$(readlink -f "$0")")" rev-parse --show-toplevel)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone --quiet "$source" "$work/tamo"
cd "$work/tamo"

now() {
    date +%s.%N
}

since() {
    awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.0f", end - start }'
}

TITLE_SCREEN=7  # as the game's verbose log numbers it
start=$(now)
./play --verbose --no-intro --data-dir "$work/data" >"$work/play.log" 2>&1 &
game=$!
until grep -q "showing screen: $TITLE_SCREEN\$" "$work/play.log"; do
    if ! kill -0 "$game" 2>/dev/null; then
        cat "$work/play.log" >&2
        echo "./play ended before the title was shown" >&2
        exit 1
    fi
    sleep 0.2
done
play=$(since "$start")
kill "$game"
wait "$game" || true

start=$(now)
./check >"$work/check.log" 2>&1 || {
    tail -40 "$work/check.log" >&2
    echo "./check failed" >&2
    exit 1
}
check=$(since "$start")
echo "{\"first_play_s\": $play, \"check_s\": $check, \"cores\": $(nproc)}"
