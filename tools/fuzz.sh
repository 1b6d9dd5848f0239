#!/usr/bin/env bash
# Fuzzes the readers of outside bytes (tests/Fuzz) with libFuzzer, from seeds taken from the content.
#   tools/fuzz.sh seeds [BUILT_CONTENT]   makes build/fuzz/seeds/READER from content/ and the built bundles
#   tools/fuzz.sh run READER [SECONDS]    fuzzes one reader; findings go to build/fuzz/findings/READER
# Build first: cmake --preset fuzz && cmake --build --preset fuzz --target fuzz-READER
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz

# Writes a seed for a target whose first byte picks the reader.
seed() { # folder name choice file
    mkdir -p "$1"
    { printf "\\x$(printf %02x "$3")"; cat "$4"; } >"$1/$2"
}

make_seeds() {
    local content=${1:-build/release/content} seeds=$build/seeds scratch
    rm -rf "$seeds"
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' RETURN
    mkdir -p "$seeds"/{RichText,MazeMaps,Midi,Groups,Bundles,Unzip,Links}

    cp content/maze/maps/*.csv "$seeds/MazeMaps/"
    for file in content/texts/*.json; do
        jq -r '.. | strings' "$file" | head -n 40 | split -l 1 - "$seeds/RichText/$(basename "$file" .json)-" || true
    done
    unzip -p "$content/music_gamescene.zip" song.mid >"$seeds/Midi/song.mid"
    for bundle in speech harness texts services; do
        cp "$content/$bundle.zip" "$seeds/Bundles/" && cp "$content/$bundle.zip" "$seeds/Unzip/"
    done
    (cd "$scratch" && mkdir -p folder/inner && echo a >folder/inner/a.txt && zip -qr "$OLDPWD/$seeds/Unzip/folders.zip" folder)

    unzip -q -d "$scratch/offline" "$content/offlinecache.zip"
    base64 -d "$scratch/offline/MiniGameLearningInfoCacheKey" >"$scratch/infos.json"
    base64 -d "$scratch/offline/LanguageNodesCacheKey" >"$scratch/nodes.json"
    jq -r '.[][1].LearningGroups' "$scratch/infos.json" | split -l 1 - "$seeds/Groups/game-"
    # Small caches: a few pairs of each, as bytes (choice 0 to 3) and as the stored Base64 (4 to 7).
    jq -c '.[0:3]' "$scratch/nodes.json" >"$scratch/nodes-small.json"
    jq -c '.[0:2]' "$scratch/infos.json" >"$scratch/infos-small.json"
    seed "$seeds/Caches" nodes 1 "$scratch/nodes-small.json"
    seed "$seeds/Caches" infos 2 "$scratch/infos-small.json"
    base64 -w0 "$scratch/nodes-small.json" >"$scratch/nodes.b64"
    seed "$seeds/Caches" nodes-b64 5 "$scratch/nodes.b64"
    for choice in 0 3; do
        echo '[]' >"$scratch/empty.json"
        seed "$seeds/Caches" "empty-$choice" "$choice" "$scratch/empty.json"
    done

    for file in content/hub/firstrun/slides.json content/foundation/samples/pages.json; do
        mkdir -p "$seeds/Pages" && cp "$file" "$seeds/Pages/$(basename "$(dirname "$file")")-$(basename "$file")"
    done

    echo '{"result":[{"word":"cat","conf":0.92},{"word":"dog","conf":0.4}],"text":"cat dog"}' >"$scratch/result.json"
    seed "$seeds/RecognizerResults" heard 0 "$scratch/result.json"

    printf '%s\n' 'https://brindle.invalid/install?utm_source=x%20y&level=2' \
        'https://brindle.invalid/referral/ann' 'https://brindle.invalid/install?bare&&utm=1=2&utm=' |
        split -l 1 - "$seeds/Links/link-"

    local choice=0
    for record in '{"PushNotificationsEnabled":false}' \
        '{"Emotion":1,"DeviceId":"d","Email":"a@b.c","DisplayName":null,"Gender":2,"Password":"p"}' \
        '{"SuccessfulOrderCount":3}' '{"BoostReminderDelay":15.5}' '{"WasAccountLinked":true}' \
        '{"IsEnabled":true,"AnalyticsEvents":["a"],"CoolOffTime":2,"LastCallTimeStamp":"03/01/2026 21:30:00"}'; do
        echo "$record" >"$scratch/record.json"
        seed "$seeds/Saves" "record-$choice" "$choice" "$scratch/record.json"
        choice=$((choice + 1))
    done

    # A queue of one record each: the count, then the record as its sink writes it.
    printf '\x01\x00\x00\x00\x00\x40\x0b\x6d\x21\xe6\xdd\x48\x09?a=1&b=2&' >"$scratch/tarvex.bin"
    seed "$seeds/Queues" tarvex 0 "$scratch/tarvex.bin"
    printf '\x01\x00\x00\x00\x13https://example.com\x04POST\x02{}\x05\x00\x00\x00' >"$scratch/customer.bin"
    seed "$seeds/Queues" customer 1 "$scratch/customer.bin"

    find tests -name '*.cpp' -path '*Snapshot*' -print0 | xargs -0 grep -ho 'R"(.*)"' | sed 's/^R"(//; s/)"$//' |
        head -20 | split -l 1 - "$scratch/part-" || true
    local part
    for part in "$scratch"/part-*; do
        for choice in 1 2 3 4; do seed "$seeds/Snapshots" "$(basename "$part")-$choice" "$choice" "$part"; done
    done
    local node='{"Id":1,"ContentIdentifier":"cat","AppVersionRange":{"Min":"1.0.0","Max":null},"NodeType":0,
        "Visibility":{"Type":0},"RepresentationContainer":{"Representations":[{"Identifier":"Common","TextFormat":"cat"}]},
        "Priority":1,"SelectionPriority":0}'
    cat >"$scratch/snapshot.json" <<SNAPSHOT
{"MiniGameId":"maze","InputLearningInfo":{"InputLearningDataGroups":[{"GroupIdentifier":"Objects","ExternalId":1,
"ExternalDescription":"","LearningDataItems":[{"LanguageNode":$node}]}]},"OutputLearningInfo":{"OutputLearningDataGroups":
[{"GroupIdentifier":"Objects","ExternalId":1,"ExternalDescription":"","OutputLearningDataItems":[{"LanguageNode":$node,
"DateTime":"2026-01-02T03:04:05.000000+01:00","ImpressionFlags":{"ImageOutput":true,"TextOutput":false,"AudioOutput":true,
"AudioInput":false,"TextInput":false},"ResultType":1,"ResultValue":1}]}]},"Connections":[{"Node1ContentId":"cat",
"Node2ContentId":"dog","Type":0}],"MiniGameData":{"TutorialFinished":true,"NumberOfRun":2},"LanguageNodesState":
[{"ContentIdentifier":"cat","KnowledgeLevels":{"Listening":0.5,"Reading":0.1,"Speaking":0,"Writing":0,"Understanding":0.2}}]}
SNAPSHOT
    jq -c . "$scratch/snapshot.json" >"$scratch/snapshot-line.json"
    seed "$seeds/Snapshots" full 0 "$scratch/snapshot-line.json"
    echo '{"TutorialFinished":true,"NumberOfRun":2,"LastPlayedMapName":"csv_lvl_2"}' >"$scratch/maze.json"
    seed "$seeds/Snapshots" maze 1 "$scratch/maze.json"
    ls "$seeds" | while read -r reader; do echo "$reader: $(ls "$seeds/$reader" | wc -l) seeds"; done
}

run() {
    local reader=$1 seconds=${2:-600}
    local corpus=$build/corpus/$reader findings=$build/findings/$reader
    mkdir -p "$corpus" "$findings" "$build/seeds/$reader"
    "$build/fuzz-$reader" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=65536 \
        -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" "$build/seeds/$reader"
}

case ${1:-} in
seeds) make_seeds "${2:-}" ;;
run) run "${@:2}" ;;
*) sed -n '2,5s/^# \{0,1\}//p' "$0" && exit 2 ;;
esac
