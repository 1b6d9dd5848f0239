#!/usr/bin/env bash
# Screenshots every screen of the release build in real windows, at 4:3, 16:9 and 21:9, and lays each shape's
# screenshots out on one labelled contact sheet.
#
#   tools/contact-sheets.sh OUTDIR [WALK...]
#
# Each walk below starts the app (or a development scene) with fresh data and reaches its screens by taps and keys.
# The drive tool plays the walk headless first, at the same size, and says where each named control was; xdotool then
# plays it in the real window at those points. A walk that begins with "drive" is played by the drive tool alone, and
# its shots are the drive tool's own pictures: that is how the end screens are reached, by bots that play each game
# to its end through input and the microphone, which a replay of taps in an unseeded window could not do.
# Sizes and displays: SIZES="960x720 1280x720 1680x720", DISPLAYS=":77 :78" (started here, one size after another,
# the sizes taking the displays in turn). Besides one sheet a size, pages/SIZE-NN.png holds nine shots a page, large
# enough to look at. Needs a release build and Xvfb, xdotool, ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build/release}
out=${1:?usage: tools/contact-sheets.sh OUTDIR [WALK...]}
shift
read -ra sizes <<<"${SIZES:-960x720 1280x720 1680x720}"
read -ra displays <<<"${DISPLAYS:-:77 :78}"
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
tap NextLocationButton
wait 2
shot locked place
tap LockedOk
wait 2
tap SettingsButton
wait 2
shot settings
tap RequestDataDeletion
wait 3
shot data deletion
tap SupportClose
wait 2
tap SettingsClose
wait 1.5
tap MicroGamesGame/Button
wait 5
shot micro-games menu
STEPS
}

# From the map to the system's microphone dialog, which the maze asks for first.
to_the_microphone_dialog() {
    printf 'app onboarded\nwait 8\ntap MazeGame/Button\nwait 3\n'
    [[ -z ${1-} ]] || echo "$1"
    printf 'tap Words/Allow\nwait 2\n'
}

# The maze asks for the microphone and a grown-up's address on the way in. The age gate that follows asks a question
# drawn at random, so the walk gives the one answer that no question has and stops on the wrong-answer panel.
walk_maze_launch() {
    to_the_microphone_dialog "shot microphone"
    cat <<'STEPS'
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
tap Numpad/Digit7
wait 0.5
tap AgeGateConfirm
wait 1
shot wrong answer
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

# The end screen of each game, reached by the drive tool's bot for that game playing one whole run from the map.
end_walk() {
    printf 'drive onboarded\nfinish %s\nwait 4\nshot end\n' "$1"
}
walk_maze_end() { end_walk maze; }
walk_cooking_end() { end_walk cooking; }
walk_runner_end() { end_walk runner; }
walk_photo_end() { end_walk arphoto; }
walk_dressup_end() { end_walk dressup; }
walk_garden_end() { end_walk garden; }
walk_music_end() { end_walk music; }

# Inside the real maze, past the random age gate, which the drive tool answers.
walk_maze_pause() {
    cat <<'STEPS'
drive onboarded
enter maze
wait 20
tap PauseLeft
wait 2
shot pause
STEPS
}

# The hub's dialog about too few coins, which only a development scene raises.
walk_hub_dialogs() {
    cat <<'STEPS'
dev hub_screens
wait 4
tap No coins
wait 2
shot too few coins
STEPS
}

# A grown-up who refuses the microphone for good is sent to the system's settings on the next try.
walk_permission_refused() {
    to_the_microphone_dialog
    cat <<'STEPS'
tap Choice/NeverAskAgain
wait 4
tap MazeGame/Button
wait 3
shot microphone refused
tap Words/OpenSettings
wait 2
shot system settings
STEPS
}

# An address that is not one.
walk_sign_in_refused() {
    to_the_microphone_dialog
    cat <<'STEPS'
tap Choice/Grant
wait 3
tap EmailBox/Email
type grown-up
wait 1
tap SigninScreenTypeB/SignInButton
wait 2
shot address refused
STEPS
}

# The system's sheets that only some roads reach (sharing a link, asking for a review, an expired build), from the
# development scene that opens each.
walk_system_sheets() {
    cat <<'STEPS'
dev services
wait 3
tap TryShare
wait 2
shot share
dev services
wait 3
tap TryReview
wait 2
shot review
dev services
wait 3
tap TryExpiry
wait 2
shot expired
STEPS
}

# A window narrower than 4:3 during a game.
walk_narrow_window() {
    cat <<'STEPS'
app onboarded
wait 8
tap RunnerGame/Button
wait 14
resize 720x720
wait 3
shot narrow window
STEPS
}

walks_all=(first_run hub maze_launch permission_refused sign_in_refused maze cooking runner photo dressup garden music
    end_screens hub_dialogs system_sheets narrow_window maze_pause
    maze_end cooking_end runner_end photo_end dressup_end garden_end music_end)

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
        shot | resize) ;;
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

# The file of the next shot, and its label on the sheet.
next_shot() {
    local size=$1 walk=$2 label=$3
    shot_number=$((shot_number + 1))
    shot_file=$(printf '%s/%s/%02d-%s-%s.png' "$out" "$size" "$shot_number" "$walk" "${label// /-}")
    labels+=("$walk: $label" "$shot_file")
}

# Plays a walk that begins with "drive" (or "drive onboarded") in the drive tool alone. Its other lines are the drive
# tool's commands, and its shots the drive tool's pictures, marked as such on the sheet.
play_drive_walk() {
    local size=$1 walk=$2 step rest script=$scratch/$walk-$size.drive data=$scratch/drive-$walk-$size
    rm -rf "$data"
    : >"$script"
    while read -r step rest; do
        case $step in
        drive) [[ $rest != onboarded ]] || cp -r "$(onboarded_data "$size")" "$data" ;;
        shot)
            next_shot "$size" "$walk" "$rest"
            labels[${#labels[@]} - 2]+=" (drive)"
            echo "shot $shot_file" >>"$script"
            ;;
        *) echo "$step $rest" >>"$script" ;;
        esac
    done < <("walk_$walk")
    # One bot that loses its way should not cost the other screens: the run goes on, and fails at its end.
    if ! "$build/brindle-drive" --data "$data" --size "$size" "$script" >"$scratch/$walk-$size.jsonl" 2>&1; then
        echo "contact sheets: the walk $walk did not play in the drive tool at $size: $(tail -n 3 "$scratch/$walk-$size.jsonl")" >&2
        failed+=("$walk at $size")
    fi
}

# Plays a walk in the real window and saves its shots as OUT/SIZE/NN-WALK-LABEL.png.
play_walk() {
    local size=$1 walk=$2 points=() index=0 step rest
    if [[ $("walk_$walk" | head -n 1) == drive* ]]; then
        play_drive_walk "$size" "$walk"
        return
    fi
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
        # A window of another shape on the same display, such as one narrower than 4:3.
        resize) xdotool windowsize "$window" "${rest%x*}" "${rest#*x}" ;;
        shot)
            next_shot "$size" "$walk" "$rest"
            import -window root "$shot_file"
            ;;
        *) fail "the walk $walk has an unknown step: $step" ;;
        esac
    done < <("walk_$walk")
    stop_app
}

make_sheet() {
    local size=$1 arguments=() index
    for ((index = 0; index < ${#labels[@]}; index += 2)); do
        # A walk that failed part of the way has no picture for its later shots.
        [[ -f ${labels[index + 1]} ]] || continue
        arguments+=(-label "${labels[index]}" "${labels[index + 1]}")
    done
    montage -font Andika -pointsize 22 -fill '#FFF8EC' -background '#28306B' -geometry 640x360+12+12 -tile 6x \
        "${arguments[@]}" -title "$size" "$out/sheet-$size.png"
    mkdir -p "$out/pages"
    for ((index = 0; index < ${#arguments[@]}; index += 27)); do
        montage -font Andika -pointsize 20 -fill '#FFF8EC' -background '#28306B' -geometry 960x540+8+8 -tile 3x \
            "${arguments[@]:index:27}" "$(printf '%s/pages/%s-%02d.png' "$out" "$size" $((index / 27 + 1)))"
    done
}

failed=()
walks=("$@")
[[ ${#walks[@]} -gt 0 ]] || walks=("${walks_all[@]}")
for ((number = 0; number < ${#sizes[@]}; ++number)); do
    size=${sizes[number]}
    mkdir -p "$out/$size"
    Xvfb "${displays[number % ${#displays[@]}]}" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
    server=$!
    export DISPLAY=${displays[number % ${#displays[@]}]}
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
((${#failed[@]} == 0)) || fail "these walks did not play: ${failed[*]}"
