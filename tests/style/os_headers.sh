#!/usr/bin/env bash
# Fails when a module other than platform/ and host/ (and the test and tool
# programs) includes an operating-system, dlfcn, unistd, sys/ or SDL header.
set -euo pipefail
root=$1
pattern='^\s*#\s*include\s*[<"](dlfcn\.h|unistd\.h|fcntl\.h|sys/|SDL|iconv\.h|fontconfig/|pthread\.h|dirent\.h|sys/stat\.h)'
found=$(grep -rEn "$pattern" "$root"/{interfaces,core,engine,strategy,script,scenario,shop} 2>/dev/null || true)
if [ -n "$found" ]; then
    echo "operating-system headers outside platform/ and host/:"
    echo "$found"
    exit 1
fi
