#!/usr/bin/env bash
# Installs the Debian packages of deps/debian-packages.txt (or of the package
# lists given as arguments) that are missing, as root or through sudo. Does
# nothing when every package is present.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=("$here/deps/debian-packages.txt")
missing=()
for list in "${lists[@]}"; do
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="$(echo "$pkg" | tr -d '[:space:]')"
        [ -n "$pkg" ] || continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done < "$list"
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo_cmd=()
elif command -v sudo >/dev/null 2>&1; then
    sudo_cmd=(sudo)
else
    echo "error: packages missing (${missing[*]}) and neither root nor sudo is available" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
