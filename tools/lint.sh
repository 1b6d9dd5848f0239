#!/usr/bin/env bash
# Checks the layers and the formatting.
#   --fix          reformats instead
#   --tidy FILE... runs clang-tidy (package clang-tidy-19) on those files, after a release build
set -euo pipefail
cd "$(dirname "$0")/.."

format() {
    find src tools tests -name node_modules -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 -n 64 -P "$(nproc)" clang-format-19 "$@"
}

tools/check-layers.sh
case "${1-}" in
--fix) format -i ;;
--tidy) clang-tidy-19 -p build/release --quiet "${@:2}" ;;
*) format --dry-run --Werror ;;
esac
