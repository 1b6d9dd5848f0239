#!/usr/bin/env bash
# Screenshots every screen of the release build in real windows, at 4:3, 16:9 and 21:9, and lays each shape's
# screenshots out on one labelled contact sheet.
#
#   tools/contact-sheets.sh OUTDIR [WALK...]
#
# Each walk below starts the app (or a development scene) with fresh data and reaches its screens by taps and keys.
# The drive tool plays the walk headless first, at the same size, and says where each named control was; xdotool then
# plays it in the real window at those points. Sizes and displays: SIZES="1024x768 1280x720 2560x1080",
# DISPLAYS=":76 :77 :78" (one display a size, started here). Needs a release build and Xvfb, xdotool, ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build/release}
out=${1:?usage: tools/contact-sheets.sh OUTDIR [WALK...]}
shift
read -ra sizes <<<"${SIZES:-1024x768 1280x720 2560x1080}"
read -ra displays <<<"${DISPLAYS:-:76 :77 :78}"
# Stretches every wait on a slow machine. The cut scenes run on the clock, so more than 1 shows later frames.
stretch=${STRETCH:-1}
mkdir -p "$out"
scratch=$(mktemp -d)
server=
app=
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "contact sheets: $*" >&2
    exit 1
}

# One walk a function; each prints its steps: "app" (fresh data), "app onboarded" (after the first run), "dev SCENE",
# "wait S", "tap NAME", "type TEXT", "key NAME" and "shot LABEL". A walk may start more than once. Screens that the
# real road reaches only by speech or chance come from development scenes.
walk_first_run() {
    cat <<'STEPS'
app
wait 6
shot slide 1
tap Buttons/next
wait 2
shot slide 2
tap Buttons/next
wait 2
shot slide 3
tap Buttons/next
wait 2.5
shot avatar
tap Boy
wait 1.5
shot avatar chosen
tap Screen/Done
wait 1.5
shot intro room
wait 3
shot intro landing
wait 3
shot intro flight
wait 3
shot intro welcome
wait 8
shot first map
STEPS
}

walk_hub() {
    cat <<'STEPS'
app onboarded
wait 8
shot map
tap SettingsButton
wait 2
shot settings
tap SettingsClose
wait 1.5
tap MicroGamesGame/Button
wait 5
shot micro-games menu
STEPS
}

# The maze asks for the microphone and a grown-up's address on the way in. The age gate that follows asks a question
# drawn at random, so the walk stops there.
walk_maze_launch() {
    cat <<'STEPS'
app onboarded
wait 8
tap MazeGame/Button
wait 3
shot microphone
tap Words/Allow
wait 2
shot system dialog
tap Choice/Grant
wait 3
shot sign-in
tap EmailBox/Email
type grown-up@example.com
wait 1
tap SigninScreenTypeB/SignInButton
wait 3
shot age gate
STEPS
}

walk_maze() {
    cat <<'STEPS'
dev maze_harness
wait 3
tap Launch
wait 6
shot intro
wait 10
shot play
wait 10
shot hint
STEPS
}

walk_cooking() {
    cat <<'STEPS'
app onboarded
wait 8
tap CookingGame/Button
wait 3
shot cut scene
wait 11
shot intro
wait 6
shot tutorial hint
tap PauseLeft
wait 2
shot pause
tap PauseHelp
wait 2
shot help
STEPS
}

walk_runner() {
    cat <<'STEPS'
app onboarded
wait 8
tap RunnerGame/Button
wait 3
shot cut scene
wait 9
shot intro
wait 4
shot tutorial hint
tap PauseRight
wait 2
shot pause
STEPS
}

walk_photo() {
    cat <<'STEPS'
app onboarded
wait 8
tap ARPhotoGame/Button
wait 3
shot camera
tap Words/Allow
wait 2
tap Choice/Grant
wait 12
shot prompt
wait 6
shot play
tap PauseRight
wait 2
shot pause
STEPS
}

# The wardrobe opens once another game has been launched.
walk_dressup() {
    cat <<'STEPS'
app onboarded
wait 8
tap CookingGame/Button
wait 22
key Escape
wait 12
tap DressUpGame/Button
wait 10
shot intro
wait 8
shot play
STEPS
}

walk_garden() {
    cat <<'STEPS'
app onboarded
wait 8
tap MicroGamesGame/Button
wait 5
tap Tile
wait 6
shot play
wait 8
shot hint
STEPS
}

walk_music() {
    cat <<'STEPS'
dev music_harness
wait 3
tap Launch
wait 6
shot play
wait 10
shot later
STEPS
}

walk_end_screens() {
    cat <<'STEPS'
dev screens
wait 3
shot overlays
tap Win
wait 6
shot win
dev screens
wait 3
tap Finish
wait 6
shot finish
dev screens
wait 3
tap Alert
wait 2
shot alert
dev screens
wait 3
tap Offline
wait 2
shot offline
dev screens
wait 3
tap Support
wait 3
shot support
STEPS
}

walks_all=(first_run hub maze_launch maze cooking runner photo dressup garden music end_screens)

# A data folder after the first run, for the walks that begin on the map.
onboarded_data() {
    local size=$1 data=$scratch/onboarded-$1
    if [[ ! -d $data ]]; then
        echo onboard | "$build/brindle-drive" --data "$data" --size "$size" >/dev/null ||
            fail "the first run did not play headless at $size"
    fi
    echo "$data"
}

# Plays a walk headless and prints, one a line, the points of its taps as "X Y". Each start is a run of its own.
tap_points() {
    local size=$1 walk=$2 part=0 step rest
    while read -r step rest; do
        case $step in
        app | dev)
            part=$((part + 1))
            local data=$scratch/headless-$walk-$size-$part
            rm -rf "$data"
            [[ $rest != onboarded ]] || cp -r "$(onboarded_data "$size")" "$data"
            echo "$data" >"$scratch/$walk-$part.data"
            if [[ $step == dev ]]; then echo "scene $rest"; else : ; fi >"$scratch/$walk-$part.drive"
            ;;
        shot) ;;
        *) echo "$step $rest" >>"$scratch/$walk-$part.drive" ;;
        esac
    done < <("walk_$walk")
    for ((number = 1; number <= part; ++number)); do
        "$build/brindle-drive" --data "$(cat "$scratch/$walk-$number.data")" --size "$size" \
            "$scratch/$walk-$number.drive" >"$scratch/$walk-$size.jsonl" ||
            fail "the walk $walk did not play headless at $size: $(tail -n 3 "$scratch/$walk-$size.jsonl")"
        sed -nE 's/.*"tapped":"[^"]*","at":\[([0-9-]+),([0-9-]+)\].*/\1 \2/p' "$scratch/$walk-$size.jsonl"
    done
}

start_app() {
    local size=$1
    shift
    "$@" >"$scratch/app.log" 2>&1 &
    app=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brindle$' | head -n 1) ||
        fail "$1 showed no window: $(cat "$scratch/app.log")"
    xdotool windowmove "$window" 0 0 windowsize "$window" "${size%x*}" "${size#*x}"
}

stop_app() {
    [[ -n $app ]] || return 0
    kill -TERM "$app" 2>/dev/null || true
    wait "$app" 2>/dev/null || true
    app=
}

# Plays a walk in the real window and saves its shots as OUT/SIZE/NN-WALK-LABEL.png.
play_walk() {
    local size=$1 walk=$2 points=() index=0 step rest
    mapfile -t points < <(tap_points "$size" "$walk")
    while read -r step rest; do
        case $step in
        app | dev)
            stop_app
            local home=$scratch/real-$walk-$size
            rm -rf "$home"
            mkdir -p "$home/data" "$home/config"
            [[ $rest != onboarded ]] || cp -r "$(onboarded_data "$size")" "$home/data/brindle"
            export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
            if [[ $step == app ]]; then
                start_app "$size" "$build/brindle"
            else
                start_app "$size" "$build/brindle-dev" "$rest"
            fi
            ;;
        wait) sleep "$(awk -v s="$rest" -v k="$stretch" 'BEGIN { print s * k }')" ;;
        tap)
            ((index < ${#points[@]})) || fail "the walk $walk found no \"$rest\" to tap headless"
            read -r x y <<<"${points[index]}"
            index=$((index + 1))
            xdotool mousemove "$x" "$y" mousedown 1 sleep 0.1 mouseup 1
            ;;
        type) xdotool type --delay 60 "$rest" ;;
        key) xdotool key "$rest" ;;
        shot)
            shot_number=$((shot_number + 1))
            local file
            file=$(printf '%s/%s/%02d-%s-%s.png' "$out" "$size" "$shot_number" "$walk" "${rest// /-}")
            import -window root "$file"
            labels+=("$walk: $rest" "$file")
            ;;
        *) fail "the walk $walk has an unknown step: $step" ;;
        esac
    done < <("walk_$walk")
    stop_app
}

make_sheet() {
    local size=$1 arguments=() index
    for ((index = 0; index < ${#labels[@]}; index += 2)); do
        arguments+=(-label "${labels[index]}" "${labels[index + 1]}")
    done
    montage -font Andika -pointsize 22 -fill '#FFF8EC' -background '#28306B' -geometry 640x360+12+12 -tile 6x \
        "${arguments[@]}" -title "$size" "$out/sheet-$size.png"
}

walks=("$@")
[[ ${#walks[@]} -gt 0 ]] || walks=("${walks_all[@]}")
for ((number = 0; number < ${#sizes[@]}; ++number)); do
    size=${sizes[number]}
    mkdir -p "$out/$size"
    Xvfb "${displays[number]}" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    server=$!
    export DISPLAY=${displays[number]}
    timeout 10 bash -c 'until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.2; done' ||
        fail "Xvfb did not start on $DISPLAY"
    labels=()
    shot_number=0
    for walk in "${walks[@]}"; do
        play_walk "$size" "$walk"
    done
    make_sheet "$size"
    kill "$server"
    wait "$server" 2>/dev/null || true
    server=
    echo "$out/sheet-$size.png"
done
