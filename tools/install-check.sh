#!/usr/bin/env bash
# Installs the release build into a scratch prefix and checks what an installed app needs:
#   - the desktop entry validates, and the program and the icon it names are installed;
#   - the installed program, started from another folder, opens its window, reads its content from the installed
#     share folder, keeps running, writes its data readable by the owner only, and ends cleanly when asked.
# Needs a release build (cmake --build --preset release).
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ ${1-} != --inside ]]; then
    exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24 -nolisten tcp' "$0" --inside
fi

scratch=$(mktemp -d)
app=
cleanup() {
    [[ -z $app ]] || kill "$app" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "install check: $*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install build/release --prefix "$prefix" >"$scratch/install.log" || fail "the install failed: $(cat "$scratch/install.log")"

entry=$prefix/share/applications/brindle.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $prefix/bin/$program ]] || fail "the desktop entry runs \"$program\", which is not installed"
compgen -G "$prefix/share/icons/hicolor/*/apps/$icon.*" >/dev/null ||
    fail "the desktop entry names the icon \"$icon\", which is not in the hicolor theme"

# Started from an empty folder, so that nothing is found by a relative path.
mkdir "$scratch/elsewhere"
(
    cd "$scratch/elsewhere"
    exec env XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" "$prefix/bin/$program"
) >"$scratch/app.log" 2>&1 &
app=$!
# The limits only end a stall: on a busy machine the window and the first bundle may be slow to come.
timeout 120 xdotool search --sync --onlyvisible --name '^Brindle$' >/dev/null ||
    fail "the installed app showed no window: $(cat "$scratch/app.log")"

# An open bundle shows where the content came from.
opened=
for _ in {1..240}; do
    kill -0 "$app" 2>/dev/null || fail "the installed app ended by itself: $(cat "$scratch/app.log")"
    opened=$(find "/proc/$app/fd" -lname "$prefix/share/brindle/*.zip" -print -quit 2>/dev/null)
    [[ -z $opened ]] || break
    sleep 0.5
done
[[ -n $opened ]] || fail "the installed app has no bundle of $prefix/share/brindle open"
sleep 3
kill -0 "$app" 2>/dev/null || fail "the installed app ended by itself: $(cat "$scratch/app.log")"
[[ $(stat -c %a "$scratch/data/brindle") == 700 ]] || fail "the data folder is not the owner's only"
readable=$(find "$scratch/data/brindle" -perm /077 -print -quit)
[[ -z $readable ]] || fail "$readable is readable by others"

kill -TERM "$app"
status=0
wait "$app" || status=$?
app=
((status == 0)) || fail "the installed app ended with status $status: $(cat "$scratch/app.log")"
echo "install check: passed"
