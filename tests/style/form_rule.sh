#!/usr/bin/env bash
# One rule decides which form a unit wears: WornDress in cast/CastForms.h,
# over the forms of the unit's cast row. The kit asks it (FormFigure, the
# ServiceFigure step, Kit::UnitDress), and so do the unit pictures and the
# battle scenes' FigureVariant; a scene shows a unit in the form the rule
# gives and never decides it itself. The rule turns on unit 26's uniform
# variable, so a scene that reads that variable (ReadVar, IfVar) or keeps
# it (Uniform26Copy) is deciding a form a second time: refused, with the
# kit's spelling to write instead.
#
# The functions and tables that read the variable for another purpose, by
# file and name, with the reason; each holds its one reading, and a second
# reading, in them or anywhere else in their files, is refused:
#   scenario/calls/SummonScenes.cpp:ReadUniform26
#                                     hands the value to the summons'
#                                     caller, which asks nothing of a picture
#   scenario/calls/TrainingScenes.cpp:kPrincessStudent26
#                                     the princess's own pupil 26 is her
#                                     knight by the call, so the scene asks
#                                     the uniform alone (the rule's question
#                                     while he serves her), and asks it
#                                     whoever his master is, as the scene
#                                     always has
# A reading belongs to the definition that starts, unindented, nearest
# above it (a function's or a table's name).
set -euo pipefail
cd "$1"

allowed=(
    scenario/calls/SummonScenes.cpp:ReadUniform26
    scenario/calls/TrainingScenes.cpp:kPrincessStudent26
)
pattern='ReadVar\s*\([^;]*\bVarUniform26\b|IfVar\s*\(\s*VarUniform26\b|Uniform26Copy\(\)\s*='
if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files 'scenario/*.cpp' 'scenario/*.h')
else
    files=$(find scenario \( -name '*.h' -o -name '*.cpp' \) -print | sort)
fi
# "file:line:definition" for every reading.
readings=$(printf '%s\n' $files | PATTERN="$pattern" perl -ne '
    chomp(my $file = $_);
    open(my $in, "<", $file) or next;
    my $definition = "";
    while (my $line = <$in>) {
        $definition = $1 if $line =~ /^(?![\s\/#{}])(?:[\w:<>,&*]+\s+)*?(\w+)\s*(?:\(|\[|=|\{)/;
        print "$file:$.:$definition\n" if $line =~ /$ENV{PATTERN}/;
    }')
status=0
declare -A seen=()
while IFS=: read -r file line definition; do
    [ -n "$file" ] || continue
    key="$file:$definition"
    for ok in "${allowed[@]}"; do
        if [ "$key" = "$ok" ] && [ -z "${seen[$key]:-}" ]; then
            seen[$key]=1
            continue 2
        fi
    done
    sed -n "${line}p" "$file"
    echo "$file:$line ($definition): decides a unit's form itself: show it through the kit (FormFigure / Speaking / Figure of the row, ServiceFigure, Kit::UnitDress), which asks the cast's one rule (cast/CastForms.h)"
    status=1
done <<<"$readings"
exit $status
