#!/bin/bash
# Turns Debian's recordings of single English words into the corpus of brindle-speech-benchmark:
#   FOLDER/{natural,raised}/WORD.wav, 16 kHz mono; "raised" is four semitones up, to stand in for a child.
# Needs: asterisk-core-sounds-en asterisk-core-sounds-en-g722 tuxpaint-stamps-default ffmpeg sox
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

zcat /usr/share/doc/asterisk-core-sounds-en/core-sounds-en.txt.gz |
    sed -nE 's/^([^;:]+): *([A-Za-z]{3,})[.!]? *$/\1 \L\2/p' | while read -r name word; do
    file=/usr/share/asterisk/sounds/en_US_f_Allison/$name.g722
    if [ -e "$file" ]; then
        add "$word" -f g722 -i "$file"
    fi
done
