#!/usr/bin/env bash
# The scenario README's example (scenario/README.md, "### Example") stays one
# a newcomer can add word for word: the seen flag and the variable it names
# are still free numbers and names, its scene name is no scene yet, and the
# places it puts its lines still hold what it says: the list it appends to,
# the line it puts its variable after, the arrays it goes below, the rule
# block it goes above or below, and every variable, flag and cast row its
# steps and conditions name.
set -euo pipefail
cd "$1"

example=$(sed -n '/^### Example$/,/^## /p' scenario/README.md)
ids=script/ScriptIds.h
scenes=scenario/retainers28/Knight28DateScenes.cpp
rules=script/rules/characters/Knight28Rules.cpp
status=0
fail()
{
    echo "scenario/README.md, Example: $1"
    status=1
}

# The new names and numbers: free, but for the example's own lines (a tree
# with the example added word for word passes too).
trimmed()
{
    sed -E 's/^\s+//; s/\s+$//'
}
own=$(sed -n '/^```cpp$/,/^```$/p' <<<"$example" | grep -v '^```' | trimmed)
taken()
{
    local others
    others=$(grep -rhE --include="*.cpp" --include="*.h" "$@" | trimmed | grep -vxF -- "$own" || true)
    [ -n "$others" ]
}
while read -r kind name number; do
    [ -n "$kind" ] || continue
    taken "\b$name\b" "$ids" && fail "$kind $name is already in $ids"
    taken "$kind \w+ \{ $number \}" "$ids" && fail "$kind number $number is taken in $ids"
done < <(grep -oE '(FlagId|VarId) \w+ \{ [0-9]+ \}' <<<"$example" | tr -d '{}')
scene=$(grep -oE 'Scene<\w+>\(u"\w+"\)' <<<"$example" | grep -oE '"\w+"' | tr -d '"')
[ -n "$scene" ] || fail "names no scene row"
for name in $scene; do
    taken "u\"$name\"" scenario script && fail "the scene name $name is taken"
done
for name in $(grep -oE 'constexpr \w+ k\w+\[\]' <<<"$example" | grep -oE 'k\w+' | sort -u); do
    taken "\b$name\b" "$rules" && fail "$name is already in $rules"
done

# The places it names: still there.
grep -q 'constexpr SceneDef kScenes\[\] = {' "$scenes" || fail "$scenes has no kScenes list"
after=$(grep -oE 'after `\w+`' <<<"$example" | grep -oE '\w+`$' | tr -d '`' || true)
for name in $after; do
    grep -qE "inline constexpr VarId $name \{" "$ids" || fail "the variable $name it goes after is not in $ids"
done
below=$(grep -oE 'below `k\w+`' <<<"$example" | grep -oE 'k\w+' || true)
for name in $below; do
    grep -qE "constexpr \w+ $name\[\] = " "$rules" || fail "the array $name it goes below is not in $rules"
done
grep -q '^// Summons\.$' "$rules" || fail "$rules has no comment // Summons. above knight 28's summons"
while IFS= read -r row; do
    grep -qF -- "$row" "$rules" || fail "the rule block it places itself by is not in $rules: $row"
done < <(grep -E '^\s+\{ \.title = ' <<<"$example" | grep -vE "progressVar = ($(grep -oE 'VarId \w+' <<<"$example" | cut -d' ' -f2 | paste -sd'|'))\b" | sed -E 's/^\s+//')

# What its steps and conditions name: variables and flags in ScriptIds.h,
# cast rows in cast/.
new=$(grep -oE '(FlagId|VarId) \w+' <<<"$example" | cut -d' ' -f2)
for name in $(perl -ne 'print "$1\n" while /\b((?:Var|Flag|Seen)[A-Z0-9]\w*)\b(?!\s*\()/g' <<<"$example" | grep -vxE 'FlagId|VarId|SeenFlagId' | sort -u); do
    grep -qxF "$name" <<<"$new" && continue
    grep -qE "\b$name \{" "$ids" || fail "$name is not in $ids"
done
for name in $(grep -oE 'Cast::k\w+' <<<"$example" | sort -u | cut -d: -f3); do
    grep -qE "inline constexpr const CastMember& $name = " cast/*.h || fail "Cast::$name is no cast row"
done
exit $status
