#!/usr/bin/env bash
# Game variables are named once, in script/ScriptIds.h, and used by name:
# - no two names there for the same variable;
# - no rule table (script/rules/) names a variable by its number or gives
#   a catalogue variable a local name of its own.
set -euo pipefail
cd "$1"
catalogue=script/ScriptIds.h
status=0

twice=$(grep -oE 'inline constexpr int (Var[A-Za-z0-9_]+|GAMEMODE) = [0-9]+;' "$catalogue" |
    awk '{ sub(";", "", $NF); names[$NF] = names[$NF] " " $4; count[$NF]++ }
         END { for (v in count) if (count[v] > 1) print "variable " v " has several names:" names[v] }')
if [ -n "$twice" ]; then
    echo "$twice"
    status=1
fi

raw='\b(SetVar|AddVar|Var|VarIs|VarIsNot|VarFrom|VarBelow|VarUpTo|VarWithin|CountsTo|StoryGate|GetVariable|SetVariable)\(\s*[0-9]|\.progressVar\s*=\s*[0-9]|constexpr\s+int\s+k\w+\s*=\s*Var\w+\s*;'
if numbered=$(grep -rnE "$raw" script/rules --include='*.cpp' --include='*.h'); then
    echo "$numbered"
    echo "a rule table names a variable by its number or a local name: use its name in $catalogue"
    status=1
fi
exit $status
