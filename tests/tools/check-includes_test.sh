#!/usr/bin/env bash
# tools/check-includes.sh refuses includes that climb out of their folder and
# accepts includes through the layer roots, whatever the spacing.
#   check-includes_test.sh <path to check-includes.sh>
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/good" "$work/bad"
cat > "$work/good/a.cpp" <<'SRC'
#include "platform/runtime/Clock.h"
#include <vector>
#include "Sibling.h"
#include "sub/dir.h"
// #include "../in/a/comment.h" is text, not an include
const char* text = "#include \"../x.h\"";
SRC
"$check" "$work/good" 2>/dev/null || fail "a clean folder was refused"

cases=('#include "../x.h"' '  #  include "../../x.h"' '#include <../x.h>' '#include "a/../b.h"')
for line in "${cases[@]}"; do
    printf '%s\n' "$line" > "$work/bad/b.h"
    out="$("$check" "$work/good" "$work/bad" 2>&1)" && fail "not refused: $line"
    grep -qF "bad/b.h:1:" <<<"$out" || fail "the offending file and line are not named for: $line"
done
echo "ok"
