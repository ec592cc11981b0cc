#!/usr/bin/env bash
# Fails when a C++ source is not formatted as the project's .clang-format
# says (run `clang-format -i` on the files it names).
set -euo pipefail
cd "$1"
format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$format" ]; then
    echo "clang-format is not installed (tools/install-deps.sh installs it)"
    exit 1
fi
if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files '*.h' '*.cpp')
else
    files=$(find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print)
fi
xargs -P "$(nproc)" -n 50 "$format" --dry-run -Werror <<<"$files"
