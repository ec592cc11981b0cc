#!/usr/bin/env bash
# Scene code sets no plate as text and marks no other scene's seen flag:
# compiles a scene function or table of plate_door/ (SNIPPET: SceneFunction
# or SceneTable) as it stands (it must compile, so that a refusal below is
# the door's and not a broken include) or with one door switched on (it
# must not, with the compiler's own words for why).
#
#   plate_door.sh COMPILER SOURCE_DIR SNIPPET            as it stands
#   plate_door.sh COMPILER SOURCE_DIR SNIPPET DOOR WORDS the door must fail,
#                                          and the compiler's report must say WORDS
set -uo pipefail
compiler=$1
root=$2
snippet=$(dirname "$0")/plate_door/$3.cpp
door=${4:-}
words=${5:-}
flags=(-std=c++20 -fsyntax-only -Wall -Wextra -Werror -I"$root")
if [ -z "$door" ]; then
    "$compiler" "${flags[@]}" "$snippet" || { echo "$3 does not compile as it stands"; exit 1; }
    exit 0
fi
if report=$("$compiler" "${flags[@]}" -D"$door" "$snippet" 2>&1); then
    echo "$door: the door is open, $3 compiles"
    exit 1
fi
if ! grep -qE "$words" <<<"$report"; then
    echo "$door: refused, but not for the door (expected: $words):"
    echo "$report" | head -20
    exit 1
fi
echo "$door: refused: $(grep -m1 -E "$words" <<<"$report")"
