#!/usr/bin/env bash
# Starts the release build in real windows on a virtual display and works them with the mouse:
#   - without a display, the app ends at once with one line and a failure;
#   - the window test binary draws frames in a real window, which on this display is never swapped but for a new size,
#     and finds after every frame, read from the display server, a whole picture;
#   - the app opens its window, a tap on its first screen changes a text there, and it ends cleanly when asked;
#   - a tap on the UI kit's play button changes the picture where the status is shown, which stands still otherwise;
#   - from a first start, clicks lead through the first-run screens to the map, into the micro-games menu and into the
#     garden, each screen recognised by a part of the picture that the drive tool drew on the same road.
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

check_x_window_path() {
    "$build/XWindowTests" >"$scratch/x-window.log" 2>&1 || fail "the window tests failed: $(cat "$scratch/x-window.log")"
}

# Starts a program in the background and sets `window` once its window is shown.
open_window() {
    "$@" >"$scratch/app.log" 2>&1 &
    app=$!
    # The limits of this script only end a stall: on a busy machine a window may be slow to come or to answer.
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brindle$' | head -n 1) ||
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

# Waits, for up to a minute, until two captures of a box half a second apart are alike and show something.
await_still() {
    capture "$1" "$scratch/before.png"
    for _ in {1..120}; do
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

# Taps at a point and waits, for up to thirty seconds, until the box changes by more than 500 pixels.
tap_and_see_change() {
    local x=$1 y=$2 box=$3 changed=0
    await_still "$box"
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in {1..60}; do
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

# The road from a first start into a game: what is tapped on each screen, by path ending or text as the drive tool
# taps, and the virtual seconds that the headless run gives each screen before it looks. The micro-games menu opens
# without a sign-in or a flight, so the garden is the shortest road. The last name is an object of the game itself,
# whose box shows that the game came up.
road=(Buttons/next Buttons/next Buttons/next Screen/Done MicroGamesWrapper/MicroGamesGame/Button Garden
    MainMenu/SafeArea/BackButton)
looks=(4 3 3 3 16 3 3)

# Plays the road headless and leaves, for each screen N, road-N.png and road-N.jsonl, the drive tool's report.
play_road_headless() {
    local script=$scratch/road.txt last=$((${#road[@]} - 1)) step
    for step in "${!road[@]}"; do
        printf 'wait %s\nls\nshot %s\ndoc Road/%s\n' "${looks[step]}" "$scratch/road-$step.png" "$step"
        ((step == last)) || printf 'tap %s\n' "${road[step]}"
    done >"$script"
    "$build/brindle-drive" --size 1280x720 --data "$scratch/drive-road" "$script" >"$scratch/road.jsonl" ||
        fail "the drive tool did not play the road into the garden"
    # Each screen's report ends with the document that the script asks for after its shot.
    awk -v dir="$scratch" '/"doc":/ { ++n; next } { print > (dir "/road-" (n + 0) ".jsonl") }' "$scratch/road.jsonl"
}

# Where the object of that path ending or text is on a screen, as "X Y BOX".
locate() {
    local name=$1 report=$2
    sed -nE 's/.*"path":"([^"]*)","state":"reachable","at":\[([0-9]+),([0-9]+)\],"size":\[([0-9]+),([0-9]+)\].*/\1 \2 \3 \4 \5/p' \
        "$report" | awk -v name="$name" '$1 == name || substr($1, length($1) - length(name)) == "/" name {
            print $2, $3, $4 "x" $5 "+" ($2 - int($4 / 2)) "+" ($3 - int($5 / 2)); exit }'
    texts_of "$report" | awk -v name="$name" '{ left = $1; top = $2; width = $3; height = $4
        $1 = $2 = $3 = $4 = ""; sub(/^ +/, "") }
        $0 == name { print left + int(width / 2), top + int(height / 2), width "x" height "+" left "+" top; exit }'
}

# The box that tells screen N from the one before: a text that is new there, or else the box of what is tapped.
sign_of() {
    local step=$1 box
    if ((step > 0)); then
        box=$(awk 'NR == FNR { before[$0]; next } !($0 in before) { print $3 "x" $4 "+" $1 "+" $2; exit }' \
            <(texts_of "$scratch/road-$((step - 1)).jsonl") <(texts_of "$scratch/road-$step.jsonl"))
    else
        box=$(texts_of "$scratch/road-0.jsonl" | awk '{ print $3 "x" $4 "+" $1 "+" $2; exit }')
    fi
    [[ -n $box ]] || box=$(locate "${road[step]}" "$scratch/road-$step.jsonl" | cut -d' ' -f3)
    echo "$box"
}

area_of() {
    local width=${1%%x*} rest=${1#*x}
    echo $((width * ${rest%%+*}))
}

differing_pixels_at() {
    compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1 || true
}

# Whether the window shows at the box what the headless run drew there, to fewer than `limit` differing pixels.
shows() {
    local box=$1 reference=$2 limit=$3
    capture "$box" "$scratch/now.png" 2>/dev/null || return 1
    (($(differing_pixels_at "$scratch/now.png" "$reference") < limit))
}

# Clicks at "X Y" in the window.
click_at() {
    local x y
    read -r x y <<<"$1"
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

check_first_start_reaches_a_game() {
    play_road_headless
    local step count=${#road[@]} signs=() limits=() points=()
    for ((step = 0; step < count; ++step)); do
        signs[step]=$(sign_of "$step")
        [[ -n ${signs[step]} ]] || fail "nothing tells screen $step of the road from the one before"
        convert "$scratch/road-$step.png" -crop "${signs[step]}" +repage "$scratch/sign-$step.png"
        limits[step]=$(($(area_of "${signs[step]}") / 20))
        if ((step > 0)); then
            # The window counts as showing a screen when it is four times nearer to it than the screen before was: a
            # sign that the screen before showed as well would prove nothing.
            convert "$scratch/road-$((step - 1)).png" -crop "${signs[step]}" +repage "$scratch/earlier.png"
            local apart
            apart=$(differing_pixels_at "$scratch/earlier.png" "$scratch/sign-$step.png")
            ((apart * 50 >= $(area_of "${signs[step]}"))) ||
                fail "screen $step of the road looks like the one before at ${signs[step]}"
            limits[step]=$((apart / 4))
        fi
        ((step == count - 1)) && continue
        points[step]=$(locate "${road[step]}" "$scratch/road-$step.jsonl" | cut -d' ' -f1,2)
        [[ -n ${points[step]} ]] || fail "the drive tool found no ${road[step]} on screen $step of the road"
    done

    rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
    open_window "$build/brindle"
    local started=$SECONDS deadline retry
    for ((step = 0; step < count; ++step)); do
        # Waits for the screen, and clicks the one before again if it still shows after a while: a click made while a
        # screen fades in may be lost.
        deadline=$((SECONDS + 180)) retry=$((SECONDS + 10))
        until shows "${signs[step]}" "$scratch/sign-$step.png" "${limits[step]}"; do
            kill -0 "$app" 2>/dev/null || fail "the app ended on the way to screen $step: $(cat "$scratch/app.log")"
            ((SECONDS < deadline)) || fail "screen $step of the road (${road[step]}) did not come within three minutes"
            if ((step > 0 && SECONDS >= retry)); then
                retry=$((SECONDS + 10))
                if shows "${signs[step - 1]}" "$scratch/sign-$((step - 1)).png" "${limits[step - 1]}"; then
                    click_at "${points[step - 1]}"
                fi
            fi
            sleep 0.5
        done
        ((step == count - 1)) && break
        click_at "${points[step]}"
    done
    # And the whole picture is the game's, not the menu's, but for what moves or was placed at random.
    local apart
    apart=$(differing_pixels_at "$scratch/road-$((count - 2)).png" "$scratch/road-$((count - 1)).png")
    shows 1280x720+0+0 "$scratch/road-$((count - 1)).png" $((apart / 4)) ||
        fail "the window shows the game's ${road[count - 1]} but not the rest of its picture"
    echo "window check: from a first start into the garden in $((SECONDS - started)) s"
    close_window
}

check_without_display
check_x_window_path
check_app_answers_a_tap
check_ui_kit_answers_a_tap
check_first_start_reaches_a_game
echo "window check: passed"
