#!/usr/bin/env bash
# Starts the release build in real windows on a virtual display and works them with the mouse:
#   - without a display, the app ends at once with one line and a failure;
#   - the app opens its window, a tap on its first screen changes a text there, and it ends cleanly when asked;
#   - a tap on the UI kit's play button changes the picture where the status is shown, which stands still otherwise.
# The drive tool, playing the same screens headless, says where to tap and which part of the picture must change.
# Needs a release build (cmake --build --preset release), or the build folder named by BRINDLE_BUILD.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -nolisten tcp' "$0" --inside
fi

build=${BRINDLE_BUILD:-build/release}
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

# A box of the window, as "WIDTHxHEIGHT+LEFT+TOP".
capture() {
    import -window "$window" -crop "$1" +repage "$2"
}


differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Texts as "LEFT TOP WIDTH HEIGHT TEXT", with the top left of the screen as the origin, from the drive tool's report.
texts_of() {
    sed -nE 's/.*"label":"[^"]*","text":"(([^"\\]|\\.)*)","at":\[([0-9]+),([0-9]+)\],"size":\[([0-9]+),([0-9]+)\].*/\3 \4 \5 \6 \1/p' "$1" |
        awk '{ $1 -= int($3 / 2); $2 -= int($4 / 2); print }'
}

# Finds, headless, a control on the app's first screen whose tap changes a text there. Prints "X Y BOX".
first_screen_tap() {
    local drive=("$build/brindle-drive" --size 1280x720)
    printf 'wait 4\nls\n' | "${drive[@]}" --data "$scratch/drive-first" >"$scratch/first.jsonl"
    local name x y
    while read -r name x y; do
        printf 'wait 4\ntap %s %s\nwait 2\nls\n' "$x" "$y" | "${drive[@]}" --data "$scratch/drive-$name" >"$scratch/tapped.jsonl"
        local box
        box=$(awk 'NR == FNR { before[$1 " " $2 " " $3 " " $4] = $0; next }
                   ($1 " " $2 " " $3 " " $4) in before && before[$1 " " $2 " " $3 " " $4] != $0 {
                       print $3 "x" $4 "+" $1 "+" $2; exit }' \
            <(texts_of "$scratch/first.jsonl") <(texts_of "$scratch/tapped.jsonl"))
        if [[ -n $box ]]; then
            echo "$x $y $box"
            return 0
        fi
    done < <(sed -nE 's/.*"tappable":"([^"]*)","path":"[^"]*","state":"reachable","at":\[([0-9]+),([0-9]+)\].*/\1 \2 \3/p' \
        "$scratch/first.jsonl")
}

check_app_answers_a_tap() {
    local x y box
    read -r x y box <<<"$(first_screen_tap)"
    [[ -n $box ]] || fail "the drive tool found no control on the app's first screen that changes a text"
    open_window "$build/brindle"
    tap_and_see_change "$x" "$y" "$box"
    kill -0 "$app" 2>/dev/null || fail "the app ended by itself: $(cat "$scratch/app.log")"
    close_window
}

# Waits, for up to ten seconds, until two captures of a box half a second apart are alike and show something.
await_still() {
    capture "$1" "$scratch/before.png"
    for _ in {1..20}; do
        sleep 0.5
        capture "$1" "$scratch/still.png"
        # A window that has not drawn yet is still too, but in one colour.
        if [[ $(differing_pixels "$scratch/before.png" "$scratch/still.png") == 0 &&
            $(convert "$scratch/still.png" -format %k info:) -gt 1 ]]; then
            return 0
        fi
        mv "$scratch/still.png" "$scratch/before.png"
    done
    fail "the picture at $1 never stood still"
}

# Taps at a point and waits, for up to five seconds, until the box changes by more than 500 pixels.
tap_and_see_change() {
    local x=$1 y=$2 box=$3 changed=0
    await_still "$box"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in {1..10}; do
        sleep 0.5
        capture "$box" "$scratch/after.png"
        changed=$(differing_pixels "$scratch/still.png" "$scratch/after.png")
        ((changed <= 500)) || return 0
    done
    fail "a tap at $x $y changed $changed pixels of $box"
}

# Where the drive tool finds the UI kit's play button on a screen of the window's size, as "X Y" from the top left.
play_button() {
    printf 'scene ui_kit\nls\n' | "$build/brindle-drive" --size 1280x720 --data "$scratch/drive" |
        sed -nE 's/.*"tappable":"play".*"at":\[([0-9]+),([0-9]+)\].*/\1 \2/p'
}

check_ui_kit_answers_a_tap() {
    local x y
    read -r x y <<<"$(play_button)"
    [[ -n $y ]] || fail "the drive tool found no play button in the UI kit"
    open_window "$build/brindle-dev" ui_kit
    tap_and_see_change "$x" "$y" 1280x90+0+630
    close_window
}

check_without_display
check_app_answers_a_tap
check_ui_kit_answers_a_tap
echo "window check: passed"
