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
# Files that read the variable for another purpose, with the reason:
#   scenario/calls/SummonScenes.cpp   ReadUniform26 hands the value to the
#                                     summons' caller, which asks nothing of
#                                     a picture
#   scenario/calls/TrainingScenes.cpp the princess's own pupil 26
#                                     (kPrincessStudent26) is her knight by
#                                     the call, so the scene asks the uniform
#                                     alone (the rule's question while he
#                                     serves her), and asks it whoever his
#                                     master is, as the scene always has
set -euo pipefail
cd "$1"

allowed=(
    scenario/calls/SummonScenes.cpp
    scenario/calls/TrainingScenes.cpp
)
pattern='ReadVar\s*\([^;]*\bVarUniform26\b|IfVar\s*\(\s*VarUniform26\b|Uniform26Copy\(\)\s*='
if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files 'scenario/*.cpp' 'scenario/*.h')
else
    files=$(find scenario \( -name '*.h' -o -name '*.cpp' \) -print | sort)
fi
status=0
for file in $files; do
    for ok in "${allowed[@]}"; do
        [ "$file" = "$ok" ] && continue 2
    done
    if grep -nP "$pattern" "$file"; then
        echo "$file: decides a unit's form itself: show it through the kit (FormFigure / Speaking / Figure of the row, ServiceFigure, Kit::UnitDress), which asks the cast's one rule (cast/CastForms.h)"
        status=1
    fi
done
exit $status
