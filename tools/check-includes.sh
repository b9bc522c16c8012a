#!/usr/bin/env bash
# Refuses relative includes that climb out of a folder (#include "../x.h"):
# sources include through the layer roots, so a layer can never reach a layer
# above it by walking up. Prints each offending line and exits non-zero.
#   tools/check-includes.sh              # every source folder of the project
#   tools/check-includes.sh <folder>...  # only these
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -gt 0 ]; then
    roots=("$@")
else
    roots=()
    for d in platform framework artwork game tests bench tools; do
        [ -d "$here/$d" ] && roots+=("$here/$d")
    done
fi
found="$(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' --include='*.inl' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*/)?\.\./' "${roots[@]}" || true)"
if [ -n "$found" ]; then
    echo "error: relative includes climb out of their folder; include through the layer roots instead:" >&2
    echo "$found" >&2
    exit 1
fi
