#!/usr/bin/env bash
# Shows how one scene plays at a commit and in the working tree, as a diff of
# what each of its paths played (every drama call with its arguments, then the
# lasting effects): what a failing line of tests/script/data/scene_play.txt
# changed. test_sceneplay names this command with the line's scene and path.
#
#   tools/sceneplay-diff.sh <commit> <scene key> [path]
#
#   scene key  as the play file writes it: Scr0010Oath, FundingOffer#3, Name~1
#   path       the rest of the line's key, e.g. '[0,1]' or '@newgame [0]';
#              without it, every path of the scene
#
# The commit is checked out in a worktree kept between runs
# (build-sceneplay-diff/tree, TAV_SCENEPLAY_DIFF_TREE) and built in its own
# build-test folder with the flags of CI; the working tree is built in
# build-test (TAV_TEST_BUILD). Both keep the layout of a normal checkout, so
# the compiler cache (ccache, when installed) serves what the two share and a
# later run rebuilds only what changed. Only test_sceneplay is built.
# Exit status: 0 when the scene plays alike, 1 when it differs, 2 on trouble.
set -euo pipefail

if [[ $# -lt 2 || $# -gt 3 ]]; then
    sed -n '7,11p' "$0" >&2
    exit 2
fi
commit_given=$1
scene=$2
path=${3:-}

root=$(git rev-parse --show-toplevel)
cd "$root"
commit=$(git rev-parse --verify --quiet "${commit_given}^{commit}") || {
    echo "sceneplay-diff: no commit ${commit_given}" >&2
    exit 2
}
tree=${TAV_SCENEPLAY_DIFF_TREE:-$root/build-sceneplay-diff/tree}
current_build=${TAV_TEST_BUILD:-build-test}
jobs=${TAV_JOBS:-4}

# The commit's tree: a detached worktree, made once and moved to the commit.
git worktree prune
if [[ -e $tree/.git ]]; then
    git -C "$tree" checkout --quiet --detach "$commit"
else
    mkdir -p "$(dirname "$tree")"
    git worktree add --quiet --detach "$tree" "$commit"
fi

# Configures (once) and builds test_sceneplay of the source folder $1 in $2.
build() {
    local source=$1 folder=$2
    local launcher=()
    if [[ -z ${CMAKE_CXX_COMPILER_LAUNCHER:-} ]] && command -v ccache >/dev/null; then
        launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    if [[ ! -f $folder/build.ninja ]]; then
        cmake -S "$source" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_WERROR=ON \
            -DTAV_BENCH=OFF "${launcher[@]}" >/dev/null
    fi
    cmake --build "$folder" -j "$jobs" --target test_sceneplay >/dev/null
}

# Writes what the scene played, path by path, in the build folder $1 to $2:
# "== <key> [answers]" and the path's lines. A tree from before
# TAV_SCENE_PLAY_SCENE plays every scene and keeps this one's (slower).
played() {
    local folder=$1 out=$2 scratch
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/sceneplay-diff.XXXXXX")
    (cd "$scratch" && TMPDIR=$scratch TAV_SCENE_PLAY_FILE=$scratch/play.txt TAV_SCENE_PLAY_SCENE=$scene \
        TAV_SCENE_PLAY_ONLY="$scene " "$folder/bin/test_sceneplay" \
        --gtest_filter=ScenePlayFile.WrittenOnRequest --gtest_brief=1 >"$scratch/log" 2>&1) || {
        cat "$scratch/log" >&2
        rm -rf "$scratch"
        return 2
    }
    awk -v want="== $scene ${path}" -v whole="${path:+1}" '
        /^== / { keep = whole ? ($0 == want) : (index($0, want) == 1) }
        keep' "$scratch/play.txt" >"$out"
    rm -rf "$scratch"
}

echo "sceneplay-diff: building ${commit_given} (${commit:0:12}) in $tree/build-test" >&2
build "$tree" "$tree/build-test"
echo "sceneplay-diff: building the working tree in $current_build" >&2
build "$root" "$root/$current_build"

outputs=$(mktemp -d "${TMPDIR:-/tmp}/sceneplay-diff.XXXXXX")
trap 'rm -rf "$outputs"' EXIT
played "$tree/build-test" "$outputs/before"
played "$root/$current_build" "$outputs/after"
if [[ ! -s $outputs/before && ! -s $outputs/after ]]; then
    echo "sceneplay-diff: ${scene} ${path} is played by neither tree (a key as the play file writes it?)" >&2
    exit 2
fi
if diff -u --label "${commit_given}: ${scene} ${path}" --label "working tree: ${scene} ${path}" \
    "$outputs/before" "$outputs/after"; then
    echo "sceneplay-diff: ${scene} ${path} plays alike at ${commit_given} and in the working tree" >&2
    exit 0
fi
exit 1
