#!/bin/bash
# Turns Debian's recordings of single English words into the corpus of brindle-speech-benchmark:
#   FOLDER/{natural,raised}/WORD.wav, 16 kHz mono; "raised" is four semitones up, to stand in for a child.
# Needs: asterisk-core-sounds-en-g722 tuxpaint-stamps-default ffmpeg sox
set -euo pipefail
folder=${1:?usage: prepare-corpus.sh FOLDER}
mkdir -p "$folder/natural" "$folder/raised"

add() { # WORD, then the ffmpeg arguments that name the input
    local word=$1
    shift
    if [ ! -e "$folder/natural/$word.wav" ]; then
        ffmpeg -nostdin -loglevel error "$@" -ar 16000 -ac 1 -bitexact "$folder/natural/$word.wav"
        sox -R -V1 "$folder/natural/$word.wav" "$folder/raised/$word.wav" gain -3 pitch 400
    fi
}

find /usr/share/tuxpaint/stamps -name '*_desc.ogg' | sort | while read -r file; do
    add "$(basename "$file" _desc.ogg)" -i "$file"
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
        add "$word" -f g722 -i "$file"
    fi
done
