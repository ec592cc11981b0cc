#!/usr/bin/env bash
# Fails when code, comments, tests or file names speak of the documents the
# game was designed from instead of the game itself (section numbers, the
# design papers, their chapters). Markdown notes are left out.
set -euo pipefail
root=$1
cd "$root"
words='\b[Ss]pecification\b|\bthe spec\b|\bPart [0-9]+\.[0-9]+|\bPart "|piece-?0[0-9]|[Ss]ubsystems? [0-9]+|kList[0-9]+_[0-9]+_[0-9]+'
if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files -- . ':!*.md' ':!tests/style/document_words.sh')
else
    files=$(find . -type f -not -path './build*' -not -path './.git/*' -not -name '*.md' -not -path './tests/style/document_words.sh')
fi
found=$(printf '%s\n' "$files" | xargs -d '\n' grep -nIE "$words" 2>/dev/null | grep -vE 'XDG|freedesktop' || true)
names=$(printf '%s\n' "$files" | grep -iE '(spec|part[-_ ]?[0-9]|piece)' | grep -viE 'specific|respect|aspect|inspect' || true)
if [ -n "$found$names" ]; then
    echo "lines or file names that speak of the design documents, not the game:"
    [ -n "$found" ] && echo "$found"
    [ -n "$names" ] && echo "$names"
    exit 1
fi
exit 0
