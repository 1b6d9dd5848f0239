#!/usr/bin/env bash
# Runs every benchmark on the release build and prints one table: figure, measured, limit, pass or fail.
#   hub     the app's start in a real window against an empty GL window (3 runs, medians), then the map's frames
#   idle    the whole process's CPU, all threads, with nothing touched: the first run's slides and the map; beside it
#           the same for the menu of GCompris where that is installed, for comparison
#   games   each game in a real window from its harness, entered by mouse clicks: load, frames, main thread, memory,
#           and the whole process's CPU and main thread at a moment of waiting and in play, played by the mouse (the
#           runner by the keys); each app runs with SDL's dummy sound device, so that its mixer works and is counted
#   speech  the recognizer on voices kept by speaker (made on first use by tools/SpeechBenchmark/prepare-corpus.sh)
#   micro   the key lines of the micro benchmarks
#   rounds  50 rounds from the map into a game and back, headless through the whole app; memory after 5 and 50
# Load on a shared machine moves the figures, so a missed limit fails the command only with --strict.
#
# usage: tools/bench.sh [--strict] [--only PART]... [--keep]
# Needs: cmake --build --preset release --target brindle brindle-dev brindle-drive brindle-empty-window \
#        brindle-benchmarks brindle-speech-benchmark
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -nolisten tcp' "$0" --inside "$@"
fi
shift

build=build/release
strict=false
keep=false
parts=()
while (($#)); do
    case $1 in
    --strict) strict=true ;;
    --keep) keep=true ;;
    --only)
        parts+=("${2:?--only needs a part}")
        shift
        ;;
    *)
        sed -n '2,/^set -euo/p' "$0" | sed '$d' | sed 's/^# \{0,1\}//' >&2
        exit 2
        ;;
    esac
    shift
done
((${#parts[@]})) || parts=(hub idle games speech micro rounds)

scratch=$(mktemp -d)
app=
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    if $keep; then
        echo "traces and logs kept in $scratch" >&2
    else
        rm -rf "$scratch"
    fi
}
trap cleanup EXIT
rows=$scratch/rows
: >"$rows"

note() { echo "bench: $*" >&2; }

# figure NAME VALUE OP LIMIT UNIT: OP is <=, >= or - (no limit). A VALUE of "-" is a figure that was not measured,
# which fails.
figure() {
    local name=$1 value=$2 op=$3 limit=$4 unit=$5 verdict
    if [[ $value == - ]]; then
        verdict=FAIL
        value="not measured"
    elif [[ $op == - ]]; then
        verdict=-
    else
        verdict=$(awk -v v="$value" -v l="$limit" -v op="$op" \
            'BEGIN { print ((op == "<=" && v + 0 <= l + 0) || (op == ">=" && v + 0 >= l + 0)) ? "pass" : "FAIL" }')
    fi
    [[ $op == - ]] && limit=- || limit="$op $limit $unit"
    [[ $value == "not measured" ]] || value="$value $unit"
    printf '%s\t%s\t%s\t%s\n' "$name" "$value" "$limit" "$verdict" >>"$rows"
}

# median of the numbers on stdin, with the given number of decimals
median() {
    sort -g | awk -v d="${1:-3}" '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.*f\n", d, m }'
}

# Starts a program in a window with a frame trace: `traceOrigin`, its BRINDLE_TRACE_T0, is taken just before the
# program is executed. Sets `app`, and waits until the window is shown.
traceOrigin=0
start_traced() {
    local trace=$1
    shift
    traceOrigin=$(date +%s%N)
    # SDL's sound device without sound: the mixer's thread runs and is counted, and the microphone hears silence.
    SDL_AUDIODRIVER=dummy BRINDLE_TRACE_T0=$traceOrigin BRINDLE_FRAME_TRACE=$trace exec "$@" >"$trace.log" 2>&1 &
    app=$!
    timeout 30 xdotool search --sync --onlyvisible --name '^Brindle$' >/dev/null ||
        note "$1 showed no window: $(tail -n 3 "$trace.log")"
}

stop_traced() {
    kill -TERM "$app" 2>/dev/null || true
    wait "$app" || note "$* ended with status $?: $(tail -n 3 "$1.log")"
    app=
}

# Figures of a trace's frames in one scene (or any, for "*") that start at FROM seconds or later, and before TO if
# given: "FPS CPU_MEDIAN CPU_P95 WORST_INTERVAL PEAK_MIB" with times in ms. The peak counts every frame of the scene.
frame_figures() {
    local trace=$1 scene=$2 from=$3 to=${4-}
    awk -v scene="$scene" -v from="$from" -v to="$to" '
        function sort(a, n,    i, j, t) { for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t } }
        $1 == "frame" && (scene == "*" || $6 == scene) {
            if ($5 / 1024 > peak) peak = $5 / 1024
            if ($2 / 1e9 < from || (to != "" && $2 / 1e9 >= to)) next
            n++; cpu[n] = $4 / 1e6; start[n] = $2 / 1e9
            if (n > 1 && start[n] - start[n - 1] > worst) worst = start[n] - start[n - 1]
        }
        END {
            if (n < 10) { print "- - - - -"; exit }
            fps = (n - 1) / (start[n] - start[1])
            sort(cpu, n)
            printf "%.1f %.2f %.2f %.0f %.0f\n", fps, cpu[int((n + 1) / 2)], cpu[int(n * 0.95 + 0.5)], worst * 1000, peak
        }' "$trace"
}

# The CPU time of a process and all its threads so far, in clock ticks, or nothing once it has ended. The name in
# the second field may hold spaces, so the fields are counted from the bracket after it.
cpu_ticks() {
    sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | awk '{ print $12 + $13 }'
}

# Watches the process for SECONDS with nothing touched: "CPU FPS DRAWN" with CPU in % of one core, all threads
# counted, and the frames run and drawn a second in that time (from the trace, "-" without one).
cpu_figures() {
    local pid=$1 seconds=$2 trace=${3-} before after start end
    before=$(cpu_ticks "$pid")
    start=$(date +%s%N)
    sleep "$seconds"
    after=$(cpu_ticks "$pid")
    end=$(date +%s%N)
    if [[ -z $before || -z $after ]]; then
        echo "- - -"
        return
    fi
    printf '%s ' "$(awk -v a="$before" -v b="$after" -v ns=$((end - start)) -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.1f", 100 * (b - a) / hz / (ns / 1e9) }')"
    if [[ -z $trace ]]; then
        echo "- -"
        return
    fi
    awk -v from=$((start - traceOrigin)) -v to=$((end - traceOrigin)) '
        $1 == "frame" && $2 >= from && $2 < to { frames++; drawn += $7 }
        END { printf "%.1f %.1f\n", frames / ((to - from) / 1e9), drawn / ((to - from) / 1e9) }' "$trace"
}

# cpu_rows NAME LIMIT "CPU FPS DRAWN": a LIMIT of "-" is none.
cpu_rows() {
    local name=$1 limit=$2 cpu fps drawn
    read -r cpu fps drawn <<<"$3"
    figure "$name, CPU of the whole process" "$cpu" "$([[ $limit == - ]] && echo - || echo "<=")" "$limit" %
    if [[ $fps != - ]]; then
        figure "$name, frames a second" "$fps" ">=" 29.5 fps
        figure "$name, pictures drawn a second" "$drawn" - - fps
    fi
}

# The seconds of a trace's line KIND ("first-swap" or "picture"), or "-".
trace_time() {
    awk -v kind="$2" '$1 == kind { printf "%.3f\n", $2 / 1e9; found = 1; exit } END { if (!found) print "-" }' "$1"
}

# A data folder past the first run, made once: its path.
onboarded() {
    local folder=$scratch/onboarded
    if [[ ! -d $folder ]]; then
        note "a data folder past the first run"
        echo onboard | "$build/brindle-drive" --data "$folder/brindle" >"$scratch/onboard.jsonl"
    fi
    echo "$folder"
}

run_hub() {
    local onboarded
    onboarded=$(onboarded)
    local run empty=() first=() picture=()
    for run in 1 2 3; do
        note "hub: start $run of 3"
        start_traced "$scratch/empty-$run.trace" "$build/brindle-empty-window"
        wait "$app" || true
        app=
        empty+=("$(trace_time "$scratch/empty-$run.trace" first-swap)")

        rm -rf "$scratch/hub-data" "$scratch/hub-config"
        cp -r "$onboarded" "$scratch/hub-data"
        XDG_DATA_HOME=$scratch/hub-data XDG_CONFIG_HOME=$scratch/hub-config \
            start_traced "$scratch/hub-$run.trace" "$build/brindle"
        sleep 12
        import -window root "$scratch/hub-$run.png"
        stop_traced "$scratch/hub-$run.trace" brindle
        first+=("$(trace_time "$scratch/hub-$run.trace" first-swap)")
        picture+=("$(trace_time "$scratch/hub-$run.trace" picture)")
    done
    local emptyMedian pictureMedian
    emptyMedian=$(printf '%s\n' "${empty[@]}" | grep -v '^-$' | median)
    pictureMedian=$(printf '%s\n' "${picture[@]}" | grep -v '^-$' | median)
    figure "empty GL window, first swap (median of 3)" "$emptyMedian" - - s
    figure "hub, first swap (median of 3)" "$(printf '%s\n' "${first[@]}" | grep -v '^-$' | median)" - - s
    figure "hub, first real picture (median of 3)" "$pictureMedian" - - s
    if [[ $emptyMedian != - && $pictureMedian != - ]]; then
        figure "hub, first real picture / empty window" \
            "$(awk -v a="$pictureMedian" -v b="$emptyMedian" 'BEGIN { printf "%.2f", a / b }')" "<=" 3 x
    else
        figure "hub, first real picture / empty window" - "<=" 3 x
    fi
    # The map takes a few seconds to settle after the start: its frames count from 4 s.
    local fps median p95 worst peak
    read -r fps median p95 worst peak < <(frame_figures "$scratch/hub-1.trace" "*" 4)
    figure "hub, frames a second" "$fps" ">=" 29.5 fps
    figure "hub, main thread a frame, median" "$median" - - ms
    figure "hub, main thread a frame, p95" "$p95" "<=" 2 ms
    figure "hub, worst frame interval" "$worst" - - ms
    figure "hub, peak memory" "$peak" "<=" 170 MiB
    figure "empty GL window, peak memory" "$(frame_figures "$scratch/empty-1.trace" "*" 0 | cut -d' ' -f5)" - - MiB
}

# Watches the app with nothing touched, from a data folder (or none, for the first run), then takes a picture.
idle_app() {
    local name=$1 data=$2
    rm -rf "$scratch/idle-data" "$scratch/idle-config"
    mkdir -p "$scratch/idle-data"
    [[ -z $data ]] || cp -r "$data/." "$scratch/idle-data"
    XDG_DATA_HOME=$scratch/idle-data XDG_CONFIG_HOME=$scratch/idle-config \
        start_traced "$scratch/$name.trace" "$build/brindle"
    # The start's own work and the first run's voice are over by then, and the screen has been left alone for ten
    # seconds, which the renderer counts as idle.
    sleep 12
    cpu_rows "$name, nothing touched" 25 "$(cpu_figures "$app" 6 "$scratch/$name.trace")"
    import -window root "$scratch/$name.png"
    stop_traced "$scratch/$name.trace" brindle
}

run_idle() {
    note "idle: the first run's slides"
    idle_app slides ""
    note "idle: the map"
    idle_app map "$(onboarded)"
    local gcompris
    gcompris=$(PATH=$PATH:/usr/games command -v gcompris-qt) || {
        note "idle: GCompris is not installed"
        return
    }
    note "idle: the menu of GCompris, for comparison"
    # Its first start shows a dialog, which a second start in the same settings skips.
    local run
    for run in 1 2; do
        rm -rf "$scratch/gcompris-home/.cache"
        HOME=$scratch/gcompris-home XDG_CONFIG_HOME=$scratch/gcompris-home/.config \
            XDG_DATA_HOME=$scratch/gcompris-home/.local/share "$gcompris" >"$scratch/gcompris-$run.log" 2>&1 &
        app=$!
        sleep 12
        if ((run == 2)); then
            cpu_rows "GCompris, menu, nothing touched" - "$(cpu_figures "$app" 6)"
            import -window root "$scratch/gcompris.png"
        fi
        kill -TERM "$app" 2>/dev/null || true
        wait "$app" || true
        app=
    done
}

# id, harness scene, the points to click after the launch to start play ("-" for none), which of the two
# stretches with nothing touched is the game's moment of waiting and which its play ("-" for none): "launched", the
# seconds after the launch, or "started", those after the clicks; and what a child does in play, over and over, for a
# third stretch ("-" for none): X,Y clicks there, X,Y>X,Y drags from there to there, +KEY holds a key for a while,
# and ~ waits a second.
games=(
    "maze maze_harness - launched - 1163,612 ~ ~ ~"
    "cooking cooking_harness 311,143 started - 638,233 ~ 108,650 598,439 229,650 168,560 ~"
    "runner runner_harness 311,143 - started +Left ~ +Right ~ +Right ~ +Left ~"
    "arphoto arphoto_harness - launched - 640,250>340,260 340,260>940,240 940,240>640,250"
    "dressup dressup_harness - launched - 159,309 716,383 924,383 1132,383 408,420"
    "garden garden_harness - launched - 230,175>800,590 365,175>800,590 500,320>800,590 645,175>800,590"
    "music music_harness 108,341 launched started 161,596 435,596 298,596 708,596 572,596 982,596"
)

# What the stretch of play with nothing touched shows, where it is no play.
declare -A playingName=([runner]="waiting at its first hint" [music]="the song waiting at its first blank")
# How a child plays it, where that is not by the mouse.
declare -A playedName=([runner]="steered by the keys")

# Plays a game's actions over and over until it is killed. A drag moves in small steps, as a finger would.
play_loop() {
    local action from to step
    while true; do
        for action in "$@"; do
            case $action in
            '~') sleep 1 ;;
            +*)
                xdotool keydown "${action#+}"
                sleep 0.3
                xdotool keyup "${action#+}"
                ;;
            *'>'*)
                IFS=, read -r -a from <<<"${action%>*}"
                IFS=, read -r -a to <<<"${action#*>}"
                xdotool mousemove "${from[0]}" "${from[1]}" mousedown 1
                for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
                    sleep 0.04
                    xdotool mousemove $((from[0] + (to[0] - from[0]) * step / 12)) \
                        $((from[1] + (to[1] - from[1]) * step / 12))
                done
                xdotool mouseup 1
                sleep 0.3
                ;;
            *)
                xdotool mousemove ${action/,/ } click 1
                sleep 0.7
                ;;
            esac
        done
    done
}

# The seconds since the trace's origin.
trace_now() {
    awk -v now="$(date +%s%N)" -v origin="$traceOrigin" 'BEGIN { printf "%.3f\n", (now - origin) / 1e9 }'
}

# The harness's Launch button, found headless on the same screen at the same size.
launch_point() {
    printf 'scene %s\nwait 3\nls\n' "$1" | "$build/brindle-drive" --data "$scratch/find-$1" |
        sed -nE 's/.*"tappable":"Launch".*"at":\[([0-9]+),([0-9]+)\].*/\1 \2/p' | head -n 1
}

# From the tap on Launch to the end of the first frame of another scene, in seconds: "LOAD SCENE".
load_figures() {
    awk -v harness="$2" '
        $1 == "tap" { tap = $2 }
        $1 == "frame" && tap && $6 != harness && $6 != "-" { printf "%.3f %s\n", ($3 - tap) / 1e9, $6; found = 1; exit }
        END { if (!found) print "- -" }' "$1"
}

run_games() {
    local entry id harness taps waiting playing actions point
    for entry in "${games[@]}"; do
        read -r id harness taps waiting playing actions <<<"$entry"
        note "games: $id"
        point=$(launch_point "$harness")
        if [[ -z $point ]]; then
            note "games: $id shows no Launch button"
            figure "$id, load" - "<=" 0.3 s
            continue
        fi
        local trace=$scratch/$id.trace
        rm -rf "$scratch/game-data" "$scratch/game-config"
        XDG_DATA_HOME=$scratch/game-data XDG_CONFIG_HOME=$scratch/game-config \
            start_traced "$trace" "$build/brindle-dev" "$harness"
        # The launcher signs a development user in before its button takes a click.
        sleep 4
        # shellcheck disable=SC2086
        xdotool mousemove $point click 1
        # The game's own start, its voice and its first motions, are over by then.
        sleep 4
        local -A stretch=() from=() to=()
        from[launched]=$(trace_now)
        stretch[launched]=$(cpu_figures "$app" 5 "$trace")
        to[launched]=$(trace_now)
        import -window root "$scratch/$id-launched.png"
        if [[ $taps != - ]]; then
            xdotool mousemove ${taps/,/ } click 1
            sleep 1
        fi
        local playStart
        playStart=$(awk '$1 == "tap" { t = $2 } END { printf "%.3f\n", t / 1e9 + 1 }' "$trace")
        sleep 2
        from[started]=$(trace_now)
        stretch[started]=$(cpu_figures "$app" 7 "$trace")
        to[started]=$(trace_now)
        import -window root "$scratch/$id.png"
        if [[ $actions != - ]]; then
            # shellcheck disable=SC2086
            play_loop $actions &
            local player=$!
            sleep 1
            from[played]=$(trace_now)
            stretch[played]=$(cpu_figures "$app" 7 "$trace")
            to[played]=$(trace_now)
            import -window root "$scratch/$id-played.png"
            kill "$player"
            wait "$player" 2>/dev/null || true
            xdotool mouseup 1 2>/dev/null || true
        fi
        stop_traced "$trace" "$id"
        [[ $waiting == - ]] || cpu_rows "$id, waiting, nothing touched" 35 "${stretch[$waiting]}"
        [[ $playing == - ]] || cpu_rows "$id, ${playingName[$id]:-in play}" 80 "${stretch[$playing]}"
        [[ $actions == - ]] || cpu_rows "$id, ${playedName[$id]:-played by the mouse}" 80 "${stretch[played]}"
        local load scene fps median p95 worst peak
        read -r load scene < <(load_figures "$trace" "$harness")
        figure "$id, load (tap to first frame)" "$load" "<=" 0.3 s
        if [[ $scene == - ]]; then
            for name in "frames a second" "main thread a frame, p95" "peak memory"; do
                figure "$id, $name" - - - ""
            done
            continue
        fi
        if [[ $waiting != - ]]; then
            read -r fps median p95 worst peak < <(frame_figures "$trace" "$scene" "${from[$waiting]}" "${to[$waiting]}")
            figure "$id, waiting, main thread a frame, median" "$median" - - ms
            figure "$id, waiting, main thread a frame, p95" "$p95" "<=" 2 ms
        fi
        if [[ $actions != - ]]; then
            read -r fps median p95 worst peak < <(frame_figures "$trace" "$scene" "${from[played]}" "${to[played]}")
            figure "$id, ${playedName[$id]:-played by the mouse}, main thread a frame, median" "$median" - - ms
            figure "$id, ${playedName[$id]:-played by the mouse}, main thread a frame, p95" "$p95" "<=" 2 ms
        fi
        read -r fps median p95 worst peak < <(frame_figures "$trace" "$scene" "$playStart" "${to[started]}")
        figure "$id, frames a second" "$fps" ">=" 29.5 fps
        figure "$id, main thread a frame, median" "$median" - - ms
        figure "$id, main thread a frame, p95" "$p95" "<=" 2 ms
        figure "$id, worst frame interval" "$worst" - - ms
        figure "$id, peak memory" "$peak" "<=" 230 MiB
    done
}

run_speech() {
    local corpus=${BRINDLE_SPEECH_CORPUS:-$build/bench/speech-corpus}
    if ! compgen -G "$corpus/*/raised" >/dev/null; then
        note "speech: making the corpus in $corpus"
        tools/SpeechBenchmark/prepare-corpus.sh "$corpus" >&2
    fi
    note "speech: the speakers that the tuning never saw"
    "$build/brindle-speech-benchmark" "$corpus" report >"$scratch/speech.txt" || true
    if ! grep -q 'met\|MISSED' "$scratch/speech.txt"; then
        figure "speech benchmark" - - - ""
        return
    fi
    # Lines: NAME (52 columns), VALUE, ">=" or "<=", TARGET, "met" or "MISSED".
    local name value op target
    while IFS=$'\t' read -r name value op target; do
        local unit=ms
        [[ $name == *%* ]] && unit=%
        figure "speech, ${name%, %}" "$value" "$op" "$target" "$unit"
    done < <(awk '/(met|MISSED)$/ {
                name = substr($0, 1, 52); sub(/ +$/, "", name); sub(/, ms$/, "", name)
                split(substr($0, 53), f, " ")
                printf "%s\t%s\t%s\t%s\n", name, f[1], f[2], f[3] }' "$scratch/speech.txt")
}

run_micro() {
    note "micro: the benchmarks of the data, learning, analytics and engine layers"
    "$build/brindle-benchmarks" --benchmark_format=json >"$scratch/micro.json" 2>"$scratch/micro.err" || true
    # NAME [FIELD]: the benchmark's real time in ms, or another of its numbers; "-" if it did not run.
    ms() {
        awk -v name="$1" -v field="${2-}" '
            /"name":/ { current = $2; gsub(/[",]/, "", current) }
            current != name { next }
            /"real_time":/ { time = $2 + 0 }
            /"time_unit":/ { unit = $2; gsub(/[",]/, "", unit) }
            field != "" && index($0, "\"" field "\":") { value = $NF + 0; found = 1 }
            /^    }/ && time != "" {
                if (field == "") { printf "%.3f\n", time * (unit == "ns" ? 1e-6 : unit == "us" ? 1e-3 : unit == "s" ? 1e3 : 1) }
                else if (found) { printf "%g\n", value } else { print "-" }
                done = 1; exit }
            END { if (!done) print "-" }' "$scratch/micro.json"
    }
    figure "data, load 10,000 word states" "$(ms LoadNodeStates/10000)" "<=" 100 ms
    figure "data, refresh 10,000 word states from the backend" "$(ms RefreshNodeStates/10000)" "<=" 100 ms
    figure "data, store 10,000 word states (a frame)" "$(ms StoreNodeStates/10000)" "<=" 5 ms
    figure "data, refresh a page of word states (a frame)" "$(ms RefreshNodeStatesPage/10000)" "<=" 5 ms
    figure "data, find a word state among 10,000 (a frame)" "$(ms FindNodeState/10000)" "<=" 5 ms
    local empty full
    empty=$(ms AddRun/0)
    full=$(ms AddRun/10000)
    if [[ $empty != - && $full != - ]]; then
        figure "data, add a run after 10,000 / after none" \
            "$(awk -v a="$full" -v b="$empty" 'BEGIN { printf "%.2f", a / b }')" "<=" 1.5 x
    else
        figure "data, add a run after 10,000 / after none" - "<=" 1.5 x
    fi
    figure "learning, select a session from 10,000 words" "$(ms SelectSession/10000)" - - ms
    figure "learning, process 1,000 impressions" "$(ms ProcessImpressions/1000)" - - ms
    figure "analytics, log an event" "$(ms LogAnEvent/WithDefaultSettings/iterations:5000)" "<=" 0.2 ms
    figure "analytics, log an event, both queues full" "$(ms LogAnEvent/WithBothQueuesFull/iterations:5000)" "<=" 0.2 ms
    figure "engine, tick 10,000 objects" "$(ms TenThousandTickables)" "<=" 0.1 ms
    figure "engine, 2,000 moving sprites, a frame" "$(ms TwoThousandMovingSprites)" "<=" 1 ms
    figure "engine, 2,000 moving sprites, draw calls" "$(ms TwoThousandMovingSprites "draw calls")" "<=" 4 ""
    figure "engine, idle frame, allocations" "$(ms IdleFrame allocations)" "<=" 0 ""
    figure "engine, 1,000 tweens" "$(ms ThousandTweens)" - - ms
    figure "engine, 3 layers and 200 sprites, software renderer" "$(ms ThreeLayersAndTwoHundredSprites/process_time/real_time)" "<=" 33 ms
}

run_rounds() {
    note "rounds: 50 rounds from the map into a game and back, headless"
    local ids=(maze cooking runner arphoto dressup garden music) round
    {
        echo onboard
        for round in $(seq 1 50); do
            echo "visit ${ids[$(((round - 1) % ${#ids[@]}))]} 2"
            echo memory
        done
    } >"$scratch/rounds.script"
    "$build/brindle-drive" --data "$scratch/rounds-data" "$scratch/rounds.script" >"$scratch/rounds.jsonl" \
        2>"$scratch/rounds.err" || note "rounds: $(tail -n 3 "$scratch/rounds.err")"
    # round N: resident and heap MiB
    memory_after() {
        sed -nE 's/.*"residentKib":([0-9]+),"heapKib":([0-9]+).*/\1 \2/p' "$scratch/rounds.jsonl" |
            awk -v n="$1" 'NR == n { printf "%.1f %.1f\n", $1 / 1024, $2 / 1024; found = 1 } END { if (!found) print "- -" }'
    }
    local resident5 heap5 resident50 heap50
    read -r resident5 heap5 < <(memory_after 5)
    read -r resident50 heap50 < <(memory_after 50)
    figure "rounds, resident memory after 5" "$resident5" - - MiB
    figure "rounds, resident memory after 50" "$resident50" - - MiB
    if [[ $resident5 != - && $resident50 != - ]]; then
        figure "rounds, growth from round 5 to 50" \
            "$(awk -v a="$resident50" -v b="$resident5" 'BEGIN { printf "%.1f", 100 * (a - b) / b }')" "<=" 5 %
        figure "rounds, heap in use, growth from round 5 to 50" \
            "$(awk -v a="$heap50" -v b="$heap5" 'BEGIN { printf "%.1f", 100 * (a - b) / b }')" - - %
    else
        figure "rounds, growth from round 5 to 50" - "<=" 5 %
    fi
}

before=$(uptime)
for part in "${parts[@]}"; do
    case $part in
    hub | idle | games | speech | micro | rounds) "run_$part" ;;
    *)
        note "there is no part \"$part\""
        exit 2
        ;;
    esac
done

echo
echo "$(nproc) cores, $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo), software rasteriser under Xvfb at 1280x720"
echo "load before: ${before##*load average: }; after: $(uptime | sed 's/.*load average: //')"
{
    printf 'figure\tmeasured\tlimit\tresult\n'
    cat "$rows"
} | awk -F'\t' '
    { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
    END { for (r = 1; r <= NR; r++) printf "%-*s  %-*s  %-*s  %s\n", width[1], cell[r, 1], width[2], cell[r, 2], width[3], cell[r, 3], cell[r, 4] }'
failed=$(awk -F'\t' '$4 == "FAIL"' "$rows" | wc -l)
echo "$failed of $(wc -l <"$rows") figures missed their limits"
if $strict && ((failed)); then
    exit 1
fi
