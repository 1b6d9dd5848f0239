#!/usr/bin/env bash
# Builds the coverage preset, runs the whole test suite and the real-window check with source coverage, and reports
# it per file of src/.
#   --no-build      reports again from the last run's profiles
#   --show FILE...  prints those files line by line with their counts
# JOBS (default 3) sets the build's and the tests' parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/coverage
profiles=$build/profiles
merged=$build/coverage.profdata
jobs=${JOBS:-3}

if [[ ${1-} != --no-build && ${1-} != --show ]]; then
    cmake --preset coverage
    cmake --build --preset coverage -j "$jobs"
    rm -rf "$profiles"
    mkdir -p "$profiles"
    # A failing test still leaves its counts; the report is made either way and the status is passed on.
    status=0
    LLVM_PROFILE_FILE="$PWD/$profiles/%p.profraw" ctest --preset coverage --parallel "$jobs" || status=$?
    # Only real windows enter the desktop shell and the programs' main functions.
    BRINDLE_BUILD=$build LLVM_PROFILE_FILE="$PWD/$profiles/%p.profraw" tools/window-check.sh || status=$?
    find "$profiles" -name '*.profraw' -print0 | xargs -0 llvm-profdata-19 merge -sparse -o "$merged"
    rm -rf "$profiles"
fi

# Every instrumented program of the build; the libraries are linked into them.
objects=()
while IFS= read -r -d '' program; do
    if [[ ${#objects[@]} -eq 0 ]]; then objects+=("$program"); else objects+=(-object "$program"); fi
done < <(find "$build" -maxdepth 1 -type f -executable -print0 | sort -z)

ignore='(^|/)(tests|tools|build|usr)/'
if [[ ${1-} == --show ]]; then
    llvm-cov-19 show "${objects[@]}" -instr-profile="$merged" -ignore-filename-regex="$ignore" "${@:2}"
    exit 0
fi
llvm-cov-19 report "${objects[@]}" -instr-profile="$merged" -ignore-filename-regex="$ignore" |
    tee "$build/report.txt"
exit "${status:-0}"
