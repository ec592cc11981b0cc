#!/usr/bin/env bash
# Game variables and flags are named once, in script/ScriptIds.h, and used by
# name. Their types (VarId, FlagId) already refuse a bare number, a local
# int and an id of the other kind wherever the kit, the rules or the script
# take one; this check covers what the types cannot say:
# - no two names in the catalogue for the same variable or flag;
# - no variable or flag id made from a number, and no second name for a
#   catalogue id, outside the catalogue (scenario/ and script/; the kit's
#   own tests run abstract ids, and tests/ may only alias catalogue names
#   through the catalogue);
# - no call of the engine's int accessors outside script/GameStore.h, the
#   one place the script crosses into them.
set -euo pipefail
cd "$1"
catalogue=script/ScriptIds.h
boundary=script/GameStore.h
status=0

twice=$(grep -oE 'inline constexpr (VarId|FlagId) [A-Za-z0-9_]+ \{ [0-9]+ \};' "$catalogue" |
    awk '{ key = $3 " " $6; names[key] = names[key] " " $4; count[key]++ }
         END { for (k in count) if (count[k] > 1) print k " has several names:" names[k] }')
if [ -n "$twice" ]; then
    echo "$twice"
    echo "give each variable and flag one name in $catalogue"
    status=1
fi

local_id='\b(VarId|FlagId)\s*[({]\s*[0-9]|constexpr\s+(VarId|FlagId|auto|int)\s+k\w*\s*=\s*(Var|Flag)[A-Z]\w*\s*;'
if made=$(grep -rnE "$local_id" scenario script --include='*.cpp' --include='*.h' | grep -v "^$catalogue:"); then
    echo "$made"
    echo "a variable or flag made from its number, or a second name for one: name it once in $catalogue and use that name"
    status=1
fi

engine='(->|\.)(GetVariable|SetVariable|GetFlag|SetFlag)\('
if raw=$(grep -rnE "$engine" scenario script --include='*.cpp' --include='*.h' | grep -v "^$boundary:"); then
    echo "$raw"
    echo "read and write variables and flags through ReadVar/WriteVar/ReadFlag/WriteFlag ($boundary)"
    status=1
fi
exit $status
