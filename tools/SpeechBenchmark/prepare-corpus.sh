#!/bin/bash
# Makes the corpus of brindle-speech-benchmark, kept by speaker:
#   FOLDER/SPEAKER/{natural,raised}/WORD.wav, 16 kHz mono.
# "raised" stands in for a child: pitch and formants four semitones up, and a little faster.
# A speaker is named PERSON.VOICE: voices made from the same person's recordings share the PERSON, so that the
# benchmark never tunes on one of them and reports on another.
# Speakers: Debian's human recordings of single words, and English synthetic voices of Debian's main archive (flite's
# and Festival's at 16 kHz, and espeak-ng's eight English accents, each in four of its voice variants; Pico and the
# mbrola voices are not in main), each saying the words that the games may expect and other everyday words.
# Needs: asterisk-core-sounds-en-g722 tuxpaint-stamps-default flite festival festvox-kallpc16k festvox-kdlpc16k
#   festvox-us-slt-hts espeak-ng ffmpeg sox
set -euo pipefail
folder=${1:?usage: prepare-corpus.sh FOLDER}
here=$(dirname "$(readlink -f "$0")")
jobs=${JOBS:-4}

# The words of the games, then words that no game asks for.
game_words=$(grep -oE '^  "[a-z]+"' "$here/../../content/learning/words.json" | tr -d ' "')
other_words="boy girl man woman baby hair tie road monster satellite astronaut jump run sleep happy sad big small
    hello goodbye yes no please thank water table window garden river castle dragon pirate wizard princess teacher
    doctor farmer bottle pillow blanket ladder hammer button marble feather basket rocket garage kitchen tunnel bridge
    jungle island planet summer winter morning"
# shellcheck disable=SC2086 # the lists are split into words on purpose
words=$(printf '%s\n' $game_words $other_words | awk '!seen[$0]++')

raise() { # NATURAL RAISED
    sox -R -V1 "$1" "$2" gain -3 pitch 400 tempo -s 1.08
}

add() { # SPEAKER WORD, then the ffmpeg arguments that name the input
    local speaker=$1 word=$2
    shift 2
    local natural=$folder/$speaker/natural/$word.wav
    if [ ! -e "$natural" ]; then
        mkdir -p "$folder/$speaker/natural" "$folder/$speaker/raised"
        ffmpeg -nostdin -loglevel error "$@" -ar 16000 -ac 1 -bitexact "$natural"
        raise "$natural" "$folder/$speaker/raised/$word.wav"
    fi
}

synthesise() { # SPEAKER, then a command that writes the word in $word to the file in $out
    local speaker=$1
    shift
    local word out
    for word in $words; do
        [ -e "$folder/$speaker/natural/$word.wav" ] && continue
        out=$(mktemp --suffix=.wav)
        if word=$word out=$out bash -c "$*" >/dev/null 2>&1 && [ -s "$out" ]; then
            add "$speaker" "$word" -i "$out"
        fi
        rm -f "$out"
    done
}
export -f synthesise add raise
export folder words

# Human voices.
find /usr/share/tuxpaint/stamps -name '*_desc.ogg' | sort | while read -r file; do
    add stamps.human "$(basename "$file" _desc.ogg)" -i "$file"
done

# A prompt is named by its word, or by a number, a letter or a day whose word the table gives.
asterisk=/usr/share/asterisk/sounds/en_US_f_Allison
numbers=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen
    seventeen eighteen nineteen twenty)
ordinals=(zeroth first second third fourth fifth sixth seventh eighth ninth tenth eleventh twelfth thirteenth
    fourteenth fifteenth sixteenth seventeenth eighteenth nineteenth twentieth)
tens=([30]=thirty [40]=forty [50]=fifty [60]=sixty [70]=seventy [80]=eighty [90]=ninety)
tenths=([30]=thirtieth [40]=fortieth [50]=fiftieth [60]=sixtieth [70]=seventieth [80]=eightieth [90]=ninetieth)
days=(sunday monday tuesday wednesday thursday friday saturday)
months=(january february march april may june july august september october november december)
alphabet=(alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike november oscar papa quebec
    romeo sierra tango uniform victor whiskey xray yankee zulu)

word_of() { # the prompt's path below the voice's folder, without extension
    local name=$1
    case $name in
    digits/[0-9] | digits/1[0-9] | digits/20) echo "${numbers[${name#digits/}]}" ;;
    digits/[3-9]0) echo "${tens[${name#digits/}]}" ;;
    digits/h-[0-9] | digits/h-1[0-9] | digits/h-20) echo "${ordinals[${name#digits/h-}]}" ;;
    digits/h-[3-9]0) echo "${tenths[${name#digits/h-}]}" ;;
    digits/day-[0-6]) echo "${days[${name#digits/day-}]}" ;;
    digits/mon-*) echo "${months[${name#digits/mon-}]}" ;;
    phonetic/[a-z]_p)
        local letter=${name#phonetic/}
        letter=${letter%_p}
        echo "${alphabet[$(($(printf '%d' "'$letter") - 97))]}"
        ;;
    *) basename "$name" | grep -E '^[a-z]{3,}$' | grep -vE '^beep' || true ;;
    esac
}

find "$asterisk" -name '*.g722' | sort | while read -r file; do
    name=${file#"$asterisk"/}
    word=$(word_of "${name%.g722}")
    if [ -n "$word" ]; then
        add allison.human "$word" -f g722 -i "$file"
    fi
done

# Synthetic voices, one speaker each, several at once.
{
    for voice in kal kal16 awb rms slt; do
        echo "${voice%16}.flite-$voice flite -voice $voice -t \"\$word\" -o \"\$out\""
    done
    for voice in kal_diphone ked_diphone cmu_us_slt_arctic_hts; do
        person=${voice#cmu_us_}
        echo "${person%%_*}.festival-${voice%%_*} echo \"\$word\" | text2wave -eval \"(voice_$voice)\" -o \"\$out\""
    done
    # espeak-ng's English accents, each with a few of its voice variants.
    for accent in en-us en-gb en-gb-scotland en-gb-x-rp en-gb-x-gbclan en-gb-x-gbcwmd en-029 en-us-nyc; do
        for variant in m1 m3 f2 f4; do
            # Plain "en-gb" names a voice that takes no variant, so every one of them would be the same speaker.
            voice=$accent
            [[ $accent == en-gb ]] && voice=gmw/en
            echo "espeak-$variant.$accent espeak-ng -v $voice+$variant -w \"\$out\" \"\$word\""
        done
    done
} | xargs -d '\n' -P "$jobs" -n 1 bash -c 'synthesise "${1%% *}" "${1#* }"' -
