#!/usr/bin/env bash
# Fails when a C++ source is not formatted as the project's .clang-format
# says (run `clang-format -i` on the files it names).
#
#   format.sh DIR                  checks every source
#   format.sh DIR SLICE SLICES     checks one slice of them: the sources,
#                                  largest first, dealt like cards into
#                                  SLICES slices (0 <= SLICE < SLICES), so
#                                  that CTest runs the slices side by side
set -euo pipefail
cd "$1"
slice=${2:-0}
slices=${3:-1}
if ! [[ $slice =~ ^[0-9]+$ && $slices =~ ^[0-9]+$ ]] || ((slices < 1 || slice >= slices)); then
    echo "usage: format.sh DIR [SLICE SLICES] (0 <= SLICE < SLICES)"
    exit 2
fi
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
# Dealt by size, so that every slice gets about as many bytes to read.
mine=$(xargs -d '\n' stat -c '%s %n' <<<"$files" | sort -k1,1nr -k2 | cut -d' ' -f2- \
    | awk -v slice="$slice" -v slices="$slices" '(NR - 1) % slices == slice')
xargs -d '\n' -P "$(nproc)" -n 20 "$format" --dry-run -Werror <<<"$mine"
