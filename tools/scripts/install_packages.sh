#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing, and does nothing when none is.
set -euo pipefail
cd "$(dirname "$0")/../.."

if ! command -v dpkg-query > /dev/null; then
    echo "This isn't Debian: install the equivalents of packages.txt yourself." >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
mapfile -t missing < <(grep -E '^[a-z]' packages.txt | grep -vxF "$installed")
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
