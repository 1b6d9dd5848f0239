#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
missing=()
while read -r package; do
    # Node.js from another source brings its own npm, and conflicts with Debian's.
    if [[ $package == npm ]] && command -v npm >/dev/null; then
        continue
    fi
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
done < <(grep -vE '^(#|$)' packages.txt)
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
