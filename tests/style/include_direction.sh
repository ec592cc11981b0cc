#!/usr/bin/env bash
# Fails when a module includes a module it must not depend on. The modules
# build on one another in one direction:
#   interfaces <- platform <- core <- engine <- strategy
#   core <- script <- scenario,  core <- shop,  core <- host
#   cast <- script, cast <- scenario (the cast table sits below both)
# and the libraries' entries (engine/entry, script/entry) are the
# composition roots that may join what the modules keep apart. Tests,
# benchmarks and tools may include anything.
#
# The scene kit keeps its raw steps and paths (a picture by its path, a page
# under a plate given as text, the typed faces) in the namespace KitRaw, for
# the kit itself and for tables outside the scenario; scenario/ may not name
# that namespace, so a scene reaches pictures and pages through the kit's
# vocabulary only.
#
# A scene function plays on SceneScript (script/kit/SceneScript.h), whose
# drama has no text call: a plate goes over a line only through a cast row.
# The compiler refuses `s.Drama->SetText(...)` there; what it still takes is
# a way back to the script object's whole drama, refused here: the object
# held as a CGTavScr, its own Drama or GetDrama, the drama interface by name.
set -euo pipefail
cd "$1"

# Columns: including folder, folders it may include (besides its own module).
allowed_edges='
interfaces:
platform:interfaces
core:interfaces platform
engine:interfaces platform core
engine/entry:interfaces platform core strategy
strategy:interfaces platform core engine
cast:interfaces
script:interfaces platform core cast
script/entry:interfaces platform core cast scenario
scenario:interfaces platform core cast script
shop:interfaces platform core
updater:interfaces platform core
host:interfaces platform core
'

status=0
grep -rEn '^\s*#\s*include\s*"[a-z]+/' interfaces platform core engine strategy cast script scenario shop updater host \
    --include='*.h' --include='*.cpp' |
    awk -v edges="$allowed_edges" '
        BEGIN {
            n = split(edges, rows, "\n")
            for (i = 1; i <= n; ++i) {
                if (rows[i] == "") continue
                split(rows[i], parts, ":")
                allowed[parts[1]] = " " parts[2] " "
            }
        }
        {
            file = $0; sub(/:.*/, "", file)
            target = $0; sub(/^[^"]*"/, "", target); sub(/\/.*/, "", target)
            # The most specific row: a subfolder row wins over its module.
            folder = ""
            for (row in allowed)
                if (index(file, row "/") == 1 && length(row) > length(folder))
                    folder = row
            if (folder == "") next
            module = folder; sub(/\/.*/, "", module)
            if (target == module || index(allowed[folder], " " target " ") > 0) next
            print $0 ": " module " may not include " target "/"
            bad = 1
        }
        END { exit bad }' || status=1

if grep -rnw 'KitRaw' scenario --include='*.h' --include='*.cpp'; then
    echo "scenario/ may not name the kit's raw namespace KitRaw: write the kit's vocabulary (script/kit/SceneKit.h)"
    status=1
fi
if grep -rnE '\bCGTavScr\s*[&*]|CGTavScr::Drama\b|\bGetDrama\s*\(|\bIGTavDrama\b|_cast<\s*(GTav::)?CGTavScr\b' scenario \
    --include='*.h' --include='*.cpp'; then
    echo "scenario/ reaches the drama through SceneScript's Drama only (script/kit/SceneScript.h): a page under a cast row (Kit::Speaks, Line), a message through ShowMessage"
    status=1
fi
# The same ways back under another name: the script object's class aliased
# (using or typedef) or handed to a template as an argument (a generic
# lambda's or a cast's <CGTavScr>). What still reaches it is a type the
# compiler deduces (auto, decltype of an expression): scene code reviewed
# for it; SceneScript derives from CGTavScr so that the helpers in script/
# take it.
if grep -rnE '\busing\s+\w+\s*=\s*(typename\s+)?(GTav::)?(CGTavScr|IGTavDrama)\b|\btypedef\s+(GTav::)?(CGTavScr|IGTavDrama)\b|<\s*(GTav::)?(CGTavScr|IGTavDrama)\s*[&*]?\s*>' \
    scenario --include='*.h' --include='*.cpp'; then
    echo "scenario/ names the script object's class or the drama interface under no other name (no alias, no template argument): a scene holds SceneScript"
    status=1
fi
exit $status
