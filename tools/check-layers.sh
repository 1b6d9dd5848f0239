#!/usr/bin/env bash
# Fails on an include that points up or sideways, from shipped code into development code, or at a library that only
# the platform may use.
set -euo pipefail
cd "$(dirname "$0")/../src"

grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include' . | awk -F: '
function layer(path, parts) {
    split(path, parts, "/")
    return parts[1] == "MiniGames" ? parts[1] "/" parts[2] : parts[1]
}
function rank(name) { return name ~ /^MiniGames\// ? ranks["Hub"] : ranks[name] }
function fail(reason) { print "src/" file ":" $2 ": " reason; failed = 1 }
BEGIN {
    count = split("Engine Platform Foundation Learning Data Services MiniGameFramework Hub App", names, " ")
    for (i = 1; i <= count; i++) ranks[names[i]] = i
}
{
    file = substr($1, 3)
    match($3, /["<][^">]*/)
    target = substr($3, RSTART + 1, RLENGTH - 1)
    if (substr($3, RSTART, 1) == "<") {
        if (target ~ /^(SDL|GL|EGL|sqlite3|curl|pocketsphinx|sphinxbase)/ && file !~ /^(Platform|Engine\/Rendering\/Gl)\//)
            fail("only the platform may include " target)
    } else if (!rank(layer(target))) {
        fail("an include starts with its layer: " target)
    } else if (layer(target) != layer(file) && rank(layer(target)) >= rank(layer(file))) {
        fail(layer(file) " may not include " target)
    } else if (target ~ /\/Development\// && file !~ /\/Development\//) {
        fail("shipped code may not include " target)
    }
}
END { exit failed }'
