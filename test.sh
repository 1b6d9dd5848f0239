#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every check.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
tools/lint.sh
for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
done
ctest --preset sanitize --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
tools/window-check.sh
tools/install-check.sh
