#!/usr/bin/env bash
# The scene files speak the kit's one vocabulary (script/kit/SceneKit.h).
# Counted per file under scenario/ (the cast sheet itself excepted):
#   picture  a character picture typed in a scene: kCha<"..."> or u"tav/spr/cha/..."
#            (figures and faces come from cast rows and poses)
#   plate    a local alias of a name plate (const char16_t* kX = Cast::kX.plate,
#            = GroupCast::kX and the like; the scene names the cast row)
#   label    a numeric label (Label(3), Goto(3), Branch(1, 2), IfReplay(3),
#            IfVar(..., 3)); labels are an enum of the table's own
#   layer    a bare layer number (Sprite(1, ...), ClearLayer(10), Layers(0, 1),
#            Speaking<...>(1)); layers are Layer::...
#   var      a local id of a game variable (constexpr int VarX = 123); variables
#            come from script/ScriptIds.h
#   face     a face or figure by a row's path (Face(PathByCode<...>()),
#            Sprite(Layer::..., PathByCode<...>())); faces are CastFace or
#            FaceByCode, figures FigureByCode
#   page     a page or a line under a row's plate or a typed one
#            (Page(Row.plate, ...), Say(u"...", ...)); the scene writes
#            Speaks<Row> or Line<Row>
#   helper   a local speaker helper (constexpr auto XSays(...)); speakers are
#            Speaks, SpeaksByCode and Line, with the figures around them
#
# THIS IS A RATCHET. Not every file is written in the vocabulary yet; the
# counts of those that are not are kept in scene_vocabulary_counts.txt. A
# count may only go down: the check fails when a file has more than its line
# allows (a file not listed allows none, so a converted file stays at 0), and
# when it has fewer (lower the list then, so the gain is kept):
#   TAV_SCENE_VOCABULARY_UPDATE=1 bash tests/style/scene_vocabulary.sh .
# rewrites the list, and refuses to when any count went up.
set -euo pipefail
cd "$1"
list=tests/style/scene_vocabulary_counts.txt

# clang-format off
names=(picture plate label layer var face page helper)
patterns=(
    'kCha<"|u"tav/spr/cha/'
    'const char16_t\*\s+k\w+\s*=\s*[\w:]*(Cast::k\w+(\.plate)?|\.plate)\s*;'
    '\b(Label|Goto|IfReplay)\(\s*\d|\bBranch\(\s*\d|\bIf(Var|Work|Flag)\([^()]*,\s*\d+\s*\)'
    '\b(Sprite|ClearLayer|Layers)\(\s*\d|\b(KnightFigure|Figure|Speaking|Silent|FigureByCode|FigureInForm)<[^;()]*>\(\s*\d'
    '(inline\s+)?constexpr\s+int\s+k?Var\w*\s*='
    '\b(Face\(|Sprite\(\s*Layer::\w+,)\s*(PathByCode|RowPath)<'
    '(?<![\w:.])(Say|Page|VoicePage)\(\s*(u"|[\w:]+\.plate\b)'
    '(?m)^(?:template\s*<[^>]*>\s*)?constexpr\s+(?:auto|std::array<Step,\s*\d+>)\s+\w*Says\w*\s*\('
)
# clang-format on

if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files 'scenario/*.cpp' 'scenario/*.h' | grep -v '^scenario/cast/' || true)
else
    files=$(find scenario -path scenario/cast -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort)
fi

# One perl run counts every pattern in every file: "file n1 n2 ...", files
# with a nonzero count only.
current=$(
    printf '%s\n' $files | perl -e '
        my @patterns = map { qr/$_/ } @ARGV;
        while (my $file = <STDIN>) {
            chomp $file;
            open(my $in, "<", $file) or next;
            local $/;
            my $text = <$in>;
            my @counts = map { my $n = 0; $n++ while $text =~ /$_/g; $n } @patterns;
            my $total = 0;
            $total += $_ for @counts;
            print join(" ", $file, @counts), "\n" if $total;
        }' "${patterns[@]}"
)

# Lines "file over|under column now allowed" for every count that differs.
compare() {
    awk -v names="${names[*]}" '
        BEGIN { split(names, name, " ") }
        NR == FNR { if ($0 !~ /^#/ && NF) { for (i = 2; i <= NF; ++i) allowed[$1, i] = $i; listed[$1] = 1 } next }
        { seen[$1] = 1; for (i = 2; i <= NF; ++i) { a = ($1 in listed) ? allowed[$1, i] : 0;
              if ($i > a) print $1, "over", name[i - 1], $i, a; else if ($i < a) print $1, "under", name[i - 1], $i, a } }
        END { for (f in listed) if (!(f in seen)) for (i = 2; i <= length(name) + 1; ++i) if (allowed[f, i] > 0) print f, "under", name[i - 1], 0, allowed[f, i] }
    ' "$list" - <<<"$current"
}

differences=$( [ -f "$list" ] && compare || true )

if [ "${TAV_SCENE_VOCABULARY_UPDATE:-}" = 1 ]; then
    if [ -f "$list" ] && grep -q ' over ' <<<"$differences"; then
        echo "refused: counts went up, write these in the kit's vocabulary instead:"
        grep ' over ' <<<"$differences"
        exit 1
    fi
    {
        echo "# file ${names[*]}: what each scene file still writes outside the kit's vocabulary."
        echo "# A ratchet: counts may only go down (tests/style/scene_vocabulary.sh)."
        echo "$current"
    } >"$list"
    echo "rewrote $list"
    exit 0
fi

[ -f "$list" ] || { echo "missing $list"; exit 1; }
status=0
while read -r file kind column now allowed; do
    [ -n "$file" ] || continue
    if [ "$kind" = over ]; then
        echo "$file: $now of '$column', the list allows $allowed: write them in the kit's vocabulary (script/kit/SceneKit.h)"
    else
        echo "$file: $now of '$column', the list still allows $allowed: lower the list (TAV_SCENE_VOCABULARY_UPDATE=1)"
    fi
    status=1
done <<<"$differences"
exit $status
