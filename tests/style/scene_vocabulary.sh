#!/usr/bin/env bash
# The scene files speak the kit's one vocabulary (script/kit/SceneKit.h).
# Every file under scenario/ (the cast sheet itself excepted) is searched for
# the spellings the compiler still takes but a scene must not write; any one
# found fails the check, with the kit's spelling to write instead:
#   picture  a character picture typed in a scene: kCha<"..."> or u"tav/spr/cha/..."
#   plate    a local alias of a name plate (const char16_t* kX = Cast::kX.plate)
#   var      a local id of a game variable (constexpr int VarX = 123)
#   alias    a local name for a row's picture (constexpr CastPicture kX = PictureOf<...>())
#   prompt   a choice lead-in written out (ClearText(), ..., Transition(0), Choose(...))
#   helper   a file's own step helper: a function that returns a Step, an
#            array or other container of Steps, or anything but scenes,
#            whether written constexpr, consteval, inline, static or plain,
#            or a variable template of steps (tables are constants, not
#            functions; the builders of a skeleton many tables share are
#            named in table_builders below, file and name)
#   lambda   a step helper written as a lambda, however it is kept or
#            marked (a constant, a static, constexpr, consteval, run at
#            once): any lambda that names a Step or calls a step of the kit
#            (a function scene's own runtime lambda, such as a bout that
#            plays two scenes, makes no steps and stays)
#   macro    a #define: scene files hold no macros
#   register a local alias of a work register or an answer word of
#            EventTrace (constexpr WorkId kResult = CGTavScr::kResult)
#   seen     a seen mark set by hand in a table (KitRaw::MarkSeen(...),
#            Make(Op::MarkSeen, ...)) instead of through an opening
#   layer    a layer by its number where a scene function calls the drama
#            (SetSprite(10, ...)): the interface takes an int, so only a
#            search sees it
# What the compiler refuses needs no search: the kit takes only an enum for a
# label and Layer::... for a layer, and a picture by its path, a page or line
# under a plate given as text and the typed faces of the princess and the
# narration live in the namespace KitRaw, which scenario/ may not name
# (tests/style/include_direction.sh).
set -euo pipefail
cd "$1"

# A Step as a return type or a variable's type: Step, const Step, a
# container of Steps (std::array<Step, N>, std::vector<Step>, ...).
step_type='(?:const\s+)?(?:(?:\w+::)*Step\b|std::\w+<\s*(?:const\s+)?(?:\w+::)*Step\b[^;{}()]*>)'
# The kit's steps and fragments by name, read from the kit's own headers: a
# lambda that calls one makes steps.
kit_steps=$(grep -ohE '(constexpr|consteval)\s+(Step|std::array<Step[^>]*>|auto)\s+\w+\s*\(' script/kit/*.h |
    sed -E 's/.*\s(\w+)\s*\($/\1/' | sort -u | paste -sd'|')
# A lambda (its capture, template and parameters, specifiers, return type
# and body, the parameters left out as in an immediately run one) makes
# steps when it names a Step or calls a kit step anywhere in it.
lambda_head='(?<![\w\]\)>\[])\[[^\[\]]*\]\s*(?:<(?:[^<>]|<[^<>]*>)*>\s*)?(?:\((?:[^()]|\((?:[^()]|\([^()]*\))*\))*\)\s*)?'
lambda="$lambda_head(?:(?:mutable|noexcept|static|constexpr|consteval)\s*)*(?:->\s*[^{;]*?)?(?<body>\{(?:[^{}]++|(?&body))*\})"

# clang-format off
names=(picture plate var helper alias prompt seen layer lambda macro register)
spellings=(
    "a cast row's figure or face: Speaking / Silent / Figure / FigureByCode, CastFace / FaceByCode"
    "the cast row itself: Speaks<Row>, Line<Row>, or Row.plate where a step needs the plate"
    "the variable's name in script/ScriptIds.h"
    "the kit's step or fragment (Speaks, PairSpeaks, Line, Flash, OutsideReplay, ...), or a namespace-scope table of the steps the scenes share"
    "the row's picture where it is used: PictureOf<Row, Code>() / FigureByCode / FaceByCode / WindowWithFace<Row, Code>, GoodsNotice<Row, Code>"
    "ChoicePrompt(), ChoicePrompt(face or figures) or ChoicePromptKeepingFace() before the Choose"
    "SceneOpening(seen, ...), SceneOpeningOnPlain, or SceneOpening(SeenMark::First or Last, seen, steps...)"
    "Show(s, Layer::..., picture) / ClearLayer(s, Layer::...), or the layer's kLayer... name"
    "the kit's step or fragment, or a namespace-scope table of the steps the scenes share (a lambda is no way around the helper rule)"
    "the kit's steps and the file's tables and functions; no macro in a scene file"
    "the script object's own name where the register is used: CGTavScr::kResult, CGTavScr::kBand, CGTavScr::kSceneChoice (+ 1 for SceneChoice2)"
)
patterns=(
    'kCha<"|u"tav/spr/cha/'
    'const char16_t\*\s+k\w+\s*=\s*[\w:]*(Cast::k\w+(\.plate)?|\.plate)\s*;'
    '(inline\s+)?constexpr\s+int\s+k?Var\w*\s*='
    "(?m)^[ \t]*(?:(?:template\s*<(?:[^<>]|<[^<>]*>)*>\s*)?(?:(?:static|inline|constexpr|consteval|constinit|friend)\s+)*(?:$step_type\s+(\w+)\s*\([^;{}]*\)\s*(?:noexcept\s*)?(?:requires\s[^{;]*)?\{|auto\s+(\w+)\s*\([^;{}]*\)\s*(?:noexcept\s*)?(?:->\s*[^{;]*)?(?:requires\s[^{;]*)?\{(?!(?:[^{}]|\{[^{}]*\})*?\bSceneDef\b))|template\s*<(?:[^<>]|<[^<>]*>)*>\s*(?:(?:static|inline|constexpr|consteval|constinit)\s+)*(?:$step_type|auto)\s+(\w+)\s*=(?![^;]*\bSceneDef\b))"
    '(?:const\s+)?(?:Kit::)?CastPicture\s+k\w+\s*=\s*(?:\w+::)*(?:PictureOf|PictureOfUnit)<'
    '(?<![\w:])ClearText\(\),\s*(?:[\w:<>, ]+\([^()]*\),\s*){0,4}?Transition\(0\),\s*Choose\('
    '(?<![\w>])MarkSeen\(|\bOp::MarkSeen\b'
    'SetSprite\(\s*\d'
    "$lambda"
    '(?m)^[ \t]*#\s*define\b'
    '\b(?:WorkId|TraceId|auto)\s*(?:const\s*)?&?\s*\w+\s*(?:=|\{)\s*(?:GTav::)?CGTavScr::k\w+'
)
# clang-format on

# Table builders: one skeleton that many tables share, filled from a row of
# data, not a helper of one scene's steps: the festival's invitations (an
# answer row each, one choice built from them) and the knights' side events
# (a title card and a scene page each, 160 uses). A new helper anywhere else
# is refused.
table_builders=(
    scenario/endings/FestivalInvitation.h:Said scenario/endings/FestivalInvitation.h:SaidFacing
    scenario/endings/FestivalInvitation.h:Acted scenario/endings/FestivalInvitation.h:ActedFacing
    scenario/endings/FestivalInvitation.h:Answered scenario/endings/FestivalInvitation.h:InvitationChoice
    scenario/freetime/SideEventForm.h:TitlePage scenario/freetime/SideEventForm.h:TitleCard
    scenario/freetime/SideEventForm.h:ScenePage
)

if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files 'scenario/*.cpp' 'scenario/*.h' | grep -v '^scenario/cast/' || true)
else
    files=$(find scenario -path scenario/cast -prune -o \( -name '*.h' -o -name '*.cpp' \) -print | sort)
fi

# One perl run counts every pattern in every file: "file n1 n2 ...", files
# with a nonzero count only.
found=$(
    printf '%s\n' $files | TABLE_BUILDERS="${table_builders[*]}" KIT_STEPS="$kit_steps" perl -e '
        my %builders = map { $_ => 1 } split(/ /, $ENV{TABLE_BUILDERS});
        my @patterns = map { qr/$_/ } @ARGV;
        # What makes a lambda body a step helper.
        my $makes_steps = qr/\bStep\b|\b(?:$ENV{KIT_STEPS})\s*(?:<[^;(){}]*>)?\s*\(/;
        while (my $file = <STDIN>) {
            chomp $file;
            open(my $in, "<", $file) or next;
            local $/;
            my $text = <$in>;
            # A match that names a function (the helper pattern) counts
            # unless the function is one of the table builders; a lambda
            # matched by its body counts when the body makes steps.
            my @counts = map {
                my $n = 0;
                while ($text =~ /$_/g) {
                    if (defined $+{body}) {
                        my $lambda = $&;
                        $n++ if $lambda =~ $makes_steps;
                        next;
                    }
                    my ($name) = grep { defined } ($1, $2, $3);
                    $n++ unless defined $name && $builders{"$file:$name"};
                }
                $n
            } @patterns;
            my $total = 0;
            $total += $_ for @counts;
            print join(" ", $file, @counts), "\n" if $total;
        }' "${patterns[@]}"
)

status=0
while read -r file counts; do
    [ -n "$file" ] || continue
    read -r -a count <<<"$counts"
    for i in "${!names[@]}"; do
        if [ "${count[$i]}" != 0 ]; then
            echo "$file: ${count[$i]} of '${names[$i]}': write ${spellings[$i]} (script/kit/SceneKit.h)"
            status=1
        fi
    done
done <<<"$found"
exit $status
