#!/usr/bin/env bash
# Starts the release build in real windows on a virtual display and works them with the mouse:
#   - without a display, the app ends at once with one line and a failure;
#   - the app opens its window, runs, and ends cleanly when asked;
#   - a tap on the UI kit's play button changes the picture where the status is shown, which stands still otherwise.
# Needs a release build (cmake --build --preset release).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -nolisten tcp' "$0" --inside
fi

build=build/release
scratch=$(mktemp -d)
app=
window=
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config

fail() {
    echo "window check: $*" >&2
    exit 1
}

check_without_display() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$build/brindle" >"$scratch/out" 2>"$scratch/err" || status=$?
    ((status != 0)) || fail "without a display the app did not fail"
    [[ $(wc -l <"$scratch/err") == 1 ]] || fail "without a display the app did not say one line: $(cat "$scratch/err")"
}

# Starts a program in the background and sets `window` once its window is shown.
open_window() {
    "$@" >"$scratch/app.log" 2>&1 &
    app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brindle$' | head -n 1) ||
        fail "$1 showed no window: $(cat "$scratch/app.log")"
}

close_window() {
    kill -TERM "$app"
    local status=0
    wait "$app" || status=$?
    app=
    ((status == 0)) || fail "the app ended with status $status: $(cat "$scratch/app.log")"
}

# The bottom band, where the UI kit shows what was last tapped.
capture_status() {
    import -window "$1" -crop 1280x90+0+630 +repage "$2"
}

differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

check_app_runs() {
    open_window "$build/brindle"
    sleep 3
    kill -0 "$app" 2>/dev/null || fail "the app ended by itself: $(cat "$scratch/app.log")"
    close_window
}

# Waits, for up to ten seconds, until two captures half a second apart are alike and show something.
await_still_status() {
    capture_status "$window" "$scratch/before.png"
    for _ in {1..20}; do
        sleep 0.5
        capture_status "$window" "$scratch/still.png"
        # A window that has not drawn yet is still too, but in one colour.
        if [[ $(differing_pixels "$scratch/before.png" "$scratch/still.png") == 0 &&
            $(convert "$scratch/still.png" -format %k info:) -gt 1 ]]; then
            return 0
        fi
        mv "$scratch/still.png" "$scratch/before.png"
    done
    fail "the UI kit's status never stood still"
}

# Where the drive tool finds the UI kit's play button on a screen of the window's size, as "X Y" from the top left.
play_button() {
    printf 'scene ui_kit\nls\n' | "$build/brindle-drive" --size 1280x720 --data "$scratch/drive" |
        sed -nE 's/.*"tappable":"play".*"at":\[([0-9]+),([0-9]+)\].*/\1 \2/p'
}

check_tap_changes_picture() {
    local x y
    read -r x y <<<"$(play_button)"
    [[ -n $y ]] || fail "the drive tool found no play button in the UI kit"
    open_window "$build/brindle-dev" ui_kit
    await_still_status
    xdotool mousemove --window "$window" "$x" "$y" click 1
    local changed=0
    for _ in {1..10}; do
        sleep 0.5
        capture_status "$window" "$scratch/after.png"
        changed=$(differing_pixels "$scratch/still.png" "$scratch/after.png")
        ((changed <= 500)) || break
    done
    ((changed > 500)) || fail "a tap on the play button changed $changed pixels of the status"
    close_window
}

check_without_display
check_app_runs
check_tap_changes_picture
echo "window check: passed"
