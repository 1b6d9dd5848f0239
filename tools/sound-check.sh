#!/usr/bin/env bash
# Records the mixed sound of one whole playthrough of each game, headless, and checks it:
#   - prompts: every voice-over clip that a game starts is a voice sound of some length, and no voice-over failed to
#     load. The voice-over system reports a clip both when it is chosen and when it starts, and the two reports look
#     alike, so the clips that were reported but never heard are only counted ("unplayed"): a game chooses some clips
#     ahead, such as a word's try-again prompt, that the play never needs;
#   - clipping: the peak stays below 0 dBFS, and no two neighbouring samples sit at full scale;
#   - clarity: the mix while a voice speaks is at least 6 LU louder than the music alone around it (momentary
#     loudness, 400 ms windows, compared with the music-only windows within 15 s of the clip). Music that holds
#     spoken words of its own (SPOKEN_TRACKS, the cut scenes' "track" and the sing-along's "song") is no music alone.
#
#   tools/sound-check.sh OUTDIR [GAME...]
#
# It prints one line of figures a game and fails when a check fails. Needs a release build, sox and ffmpeg.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build/release}
out=${1:?usage: tools/sound-check.sh OUTDIR [GAME...]}
shift
games=("$@")
[[ ${#games[@]} -gt 0 ]] || games=(maze cooking runner arphoto dressup garden music)
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0

# "START LENGTH GROUP NAME" for each sound after the recording began, in seconds of the recording.
sounds_of() {
    awk -F'"t":' '
        /"recording":/ { split($2, a, ","); start = a[1]; next }
        /"sound":/ {
            split($2, a, ","); t = a[1] - start
            match($0, /"group":"[a-z]*"/); group = substr($0, RSTART + 9, RLENGTH - 10)
            match($0, /"length":[0-9.e+-]*/); length_ = substr($0, RSTART + 9, RLENGTH - 9)
            match($0, /"sound":"[^"]*"/); name = substr($0, RSTART + 9, RLENGTH - 10)
            print t, length_ + 0, group, name
        }' "$1"
}

# "TIME M" for each 100 ms of the recording: the momentary loudness of the 400 ms up to TIME.
loudness_of() {
    ffmpeg -hide_banner -nostats -i "$1" -filter_complex ebur128 -f null - 2>&1 |
        sed -nE 's/.*t: *([0-9.]+) .* M: *(-?[0-9.]+) .*/\1 \2/p'
}

# "VOICE MUSIC WORST LOW CLIPS": the energy means of the momentary loudness while a voice speaks with no effect over
# it, and of the music alone; the worst clip's margin over the music near it, and how many clips fall below 6 LU.
clarity_of() {
    awk -v spoken="^(${SPOKEN_TRACKS:-track|song})$" '
        function energy(m) { return 10 ^ (m / 10) }
        function level(e, n) { return n ? 10 * log(e / n) / log(10) : -120 }
        FNR == NR {
            if ($3 == "voice" && $2 > 0) { vs[++voices] = $1; ve[voices] = $1 + $2 }
            else if ($3 == "effects") { es[++effects] = $1; ee[effects] = $1 + $2 + 0.2 }
            else if ($3 == "music" && $4 ~ spoken) { ss[++spokens] = $1; se[spokens] = $1 + $2 }
            else if ($3 == "music" && (first == "" || $1 < first)) { first = $1 }
            next
        }
        {
            t = $1; m = $2; from = t - 0.4; kind = "music"
            for (i = 1; i <= effects; ++i) if (es[i] < t && ee[i] > from) kind = "effect"
            for (i = 1; i <= spokens; ++i) if (ss[i] < t && se[i] > from) kind = "spoken"
            for (i = 1; i <= voices; ++i) {
                if (vs[i] <= from && ve[i] >= t) { if (kind != "effect") { kind = "voice"; clip = i } }
                else if (vs[i] < t && ve[i] + 0.2 > from) { if (kind == "music") kind = "edge" }
            }
            if (kind == "voice") { voiceEnergy += energy(m); ++voiceSteps; ce[clip] += energy(m); cn[clip]++ }
            else if (kind == "music" && first != "" && from > first && m > -70) {
                musicEnergy += energy(m); ++musicSteps; mt[++music] = t; me[music] = energy(m)
            }
        }
        END {
            worst = 99; low = 0; clips = 0
            for (i = 1; i <= voices; ++i) {
                if (!cn[i]) continue
                e = 0; n = 0
                for (j = 1; j <= music; ++j) if (mt[j] > vs[i] - 15 && mt[j] < ve[i] + 15) { e += me[j]; ++n }
                if (!n) continue
                ++clips; margin = level(ce[i], cn[i]) - level(e, n)
                if (margin < worst) worst = margin
                if (margin < 6) ++low
            }
            printf "%.1f %.1f %.1f %d %d\n", level(voiceEnergy, voiceSteps), level(musicEnergy, musicSteps), worst, low, clips
        }' "$1" "$2"
}

printf '%-8s %7s %8s %7s %6s %8s %8s %8s %8s %6s %s\n' game prompts unplayed voices peakdB fullscale voiceLU musicLU \
    worstLU low verdict
for game in "${games[@]}"; do
    wav=$out/$game.wav events=$out/$game.jsonl
    printf 'onboard\nrecord %s\nplay %s\n' "$wav" "$game" >"$scratch/$game.drive"
    if ! "$build/brindle-drive" --data "$scratch/data-$game" "$scratch/$game.drive" >"$events" 2>"$scratch/$game.err"; then
        echo "$game: the playthrough failed: $(tail -n 2 "$scratch/$game.err")"
        failures=$((failures + 1))
        continue
    fi
    sounds_of "$events" >"$scratch/$game.sounds"
    loudness_of "$wav" >"$scratch/$game.loudness"

    # A prompt names its clip as the voice sound does, with each "^" written "--".
    prompts=$(awk '/"recording":/ { on = 1 } on && /"analytics":"app_voice_over_played"/' "$events" |
        sed -nE 's/.*"file_part_id":"([^"]*)".*/\1/p')
    heard=$(awk '$3 == "voice" && $2 > 0 { gsub(/\^/, "--", $4); print $4 }' "$scratch/$game.sounds" | sort -u)
    unheard=$(comm -23 <(sort -u <<<"$prompts") <(echo "$heard") | grep -c . || true)
    prompts=$(grep -c . <<<"$prompts" || true)
    voices=$(awk '$3 == "voice" && $2 > 0' "$scratch/$game.sounds" | wc -l)
    silent=$(awk '$3 == "voice" && $2 <= 0' "$scratch/$game.sounds" | wc -l)
    unloaded=$(grep -c 'Could not load a voice-over' "$events" || true)
    peak=$(sox "$wav" -n stats 2>&1 | awk '/^Pk lev dB/ { print $4 }')
    # Full scale is reached only by what the limiter failed to hold; a run is two such samples side by side.
    fullscale=$(sox "$wav" -t f32 - 2>/dev/null | od -An -v -f -w4 |
        awk '{ c = NR % 2; a = $1 < 0 ? -$1 : $1; if (a >= 0.999) { if (last[c]) ++runs; last[c] = 1 } else last[c] = 0 }
             END { print runs + 0 }')
    read -r voiceLu musicLu worst low clips < <(clarity_of "$scratch/$game.sounds" "$scratch/$game.loudness")

    verdict=ok
    ((silent == 0 && unloaded == 0)) || verdict="prompts missing"
    awk -v p="$peak" 'BEGIN { exit !(p < 0) }' || verdict=clipped
    ((fullscale == 0)) || verdict=clipped
    ((low == 0)) || verdict="voice not clear"
    [[ $verdict == ok ]] || failures=$((failures + 1))
    printf '%-8s %7d %8d %7d %6s %8d %8s %8s %8s %3d/%-3d %s\n' "$game" "$prompts" "$unheard" "$voices" "$peak" \
        "$fullscale" "$voiceLu" "$musicLu" "$worst" "$low" "$clips" "$verdict"
done
((failures == 0))
