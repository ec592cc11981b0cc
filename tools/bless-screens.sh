#!/usr/bin/env bash
# Rewrites the blessed screenshots of tests/data/screens from the screens as
# this checkout draws them. Look at the pictures (git diff shows which
# changed) before committing them. The build folder is the first argument
# (default: build; it must be configured already).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
cmake --build "$build" --target test_screenshots
program=$(realpath "$build/bin/test_screenshots")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
(cd "$folder" && TMPDIR="$folder" TEST_TMPDIR="$folder/" TAV_SCREENS_UPDATE=1 "$program" --gtest_brief=1)
git status --short tests/data/screens
