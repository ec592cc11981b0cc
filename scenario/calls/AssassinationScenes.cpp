// Assassination: AssassinationLine (the ordering lord's intent) and
// AdviseAssassinationTarget (the regent names the princess's pending
// partner). No scene here changes the game: the command and the engine
// carry the order out.
#include "scenario/calls/AssassinationScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/CallLines.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;
using CallLines::kPlaceholder;

// The regent names the target he would advise; the command's catalogue of
// targets follows on the same screen.
int AdviseAssassinationTarget(SceneScript& s)
{
    // Every stage call below goes through this one pointer. The scene is written as a function
    // rather than a Step array because its middle line needs the target's name, which is known
    // only at run time.
    SceneStage* drama = s.Drama;
    // This is the same backdrop that kLine1, the regent's AssassinationLine 1, puts up, so the
    // advice and that order open on the same picture.
    drama->SetSprite(kLayerBackdrop, kBac<"ha081000">);
    // The wait on the next line uses the same count, 30, as this transition, so the text window is
    // drawn only after that span has passed. This matches the Wait(30, 30) step of the Step
    // arrays.
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitFrames(30);
    // This is the first check, made between the backdrop and the text. If it fails, the function
    // returns 0 at once and no window, figure or line is drawn.
    if (!CanContinue(s))
        return 0;
    // The window goes up only once the check has passed, on the text-window layer, using the
    // shared kTextWindowPath.
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    // Pose 631 of the regent is the same picture that kLine1 puts on Figure1, and that CallCast
    // keeps as kRegentGrave.
    Show(s, Layer::Figure1, PictureOf<Cast::kRegent, 631>());
    ScriptText name;
    // The %s takes the name of s.Target. For a target named Raoul, the line reads
    // "Raoul殿でございましょう。".
    FormatScriptText(name, u"%s殿でございましょう。", UnitName(s, s.Target));
    // The formatted name sits between the two fixed strings, so the target is named in the second
    // of the page's three lines.
    Speaks(s, Cast::kRegent, u"……姫様、あえて申し上げます。今、最も邪魔になるのは", name,
        u"無論、決めるのは姫様ご自身です。");
    // The transition count is set back to 0 before the click wait. Nothing is cleared afterwards,
    // so the backdrop, window and figure stay up for what follows on the same screen.
    drama->SetTransition(0, nullptr, 0.0f);
    // Blocks until a click, using kPageWait, so the page holds until the player moves on.
    // CanContinue is checked again only after that.
    drama->WaitClick(kPageWait);
    // The caller gets either 0 from the early exit or CanContinue's result as taken after the
    // click.
    return CanContinue(s);
}

// clang-format off

// AssassinationLine 2 to 12: the backdrop comes up, then the face and the
// order; the layers stay for what the command does next.
constexpr auto kLine1 = Steps(
    Backdrop(kBac<"ha081000">), Wait(30, 30), WindowWithFace(), FigureByCode<Cast::kRegent, 631>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……かしこまりました。",
        u"この件、決して表には出さぬよう手配いたします。",
        u"姫様は、何もご存じなかったことに。"),
    EndScene()
);
constexpr Step kLine2[] = {
    Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGodefroy, 0, 1>(),
    Speaks<Cast::kGodefroy>(u"目障りな者には、消えてもらうに限る。",
        u"手の者を放て。",
        u"わしの名が出るようなへまはするでないぞ。"),
};
constexpr Step kLine3[] = {
    Backdrop(kBac<"ha351100">), Wait(30, 30), TextWindow(), CastFace<Cast::kRaoul, 0, 1>(),
    Speaks<Cast::kRaoul>(u"邪魔だ。",
        u"闇に紛れて始末しろ。",
        u"……痕跡は一つも残すな。"),
};
constexpr Step kLine4[] = {
    Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), CastFace<Cast::kBalthazar, 0, 1>(),
    Speaks<Cast::kBalthazar>(u"武人として恥ずべき手とは承知の上……",
        u"だが、領を守るためには是非もない。",
        u"頼んだぞ。"),
};
constexpr Step kLine5[] = {
    Backdrop(kBac<"ha110000">), Wait(30, 30), TextWindow(), CastFace<Cast::kErnest, 0, 1>(),
    Speaks<Cast::kErnest>(u"言葉で止められる相手なら、そうしたのですが。",
        u"……速やかに、静かに済ませてください。"),
};
constexpr Step kLine6[] = {
    Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), CastFace<Cast::kVictor, 0, 1>(),
    Speaks<Cast::kVictor>(u"あの者は、港の商いの邪魔になる。",
        u"損得を突き詰めれば、",
        u"これが最も安上がりです。静かに頼みますよ。"),
};
constexpr Step kLine7[] = {
    Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGaston, 0, 1>(),
    Speaks<Cast::kGaston>(u"気に食わねえ野郎がいやがる。",
        u"夜のうちに片付けてこい！",
        u"しくじったら承知しねえぞ！"),
};
constexpr Step kLine8[] = {
    Backdrop(kBac<"ha110000">), Wait(30, 30), TextWindow(), CastFace<Cast::kArnaud, 0, 1>(),
    Speaks<Cast::kArnaud>(u"こ、こんなこと、本当はしたくないんです……",
        u"でも、やらなければ、こちらがやられてしまう……",
        u"お、お願いします……。"),
};
constexpr Step kLine9[] = {
    Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), CastFace<Cast::kRene, 0, 1>(),
    Speaks<Cast::kRene>(u"心苦しいことですが、",
        u"この先の平穏のためには、避けられぬ務めです。",
        u"くれぐれも、余計な血は流さぬように。"),
};
constexpr Step kLine10[] = {
    Backdrop(kBac<"ha210000">), Wait(30, 30), TextWindow(), CastFace<Cast::kMarguerite, 0, 1>(),
    Speaks<Cast::kMarguerite>(u"民に仇なす者を、これ以上のさばらせてはおけません。",
        u"刺客をお放ちなさい。",
        u"責めは、わたくしが一身に負います。"),
};
constexpr Step kLine11[] = {
    Backdrop(kBac<"ha200000">), Wait(30, 30), TextWindow(), CastFace<Cast::kFernand, 0, 1>(),
    Speaks<Cast::kFernand>(u"目障りな奴には、消えてもらうまでじゃ。",
        u"手はずは整えてある。",
        u"しくじるでないぞ。"),
};
constexpr Step kLine12[] = {
    Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPierre, 0, 1>(),
    Speaks<Cast::kPierre>(u"あいつ、ぼくに意地悪するんだ。",
        u"やり方は、じいやが書いてくれたよ。",
        u"失敗したら、許さないからね。"),
};
constexpr Step kLine13[] = {
    Backdrop(kBac<"ha140000">), Wait(30, 30), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"――聖都アルバ、大聖堂の奥。"),
    ClearLayer(Layer::Face),
};
// A single page under the book label carrying kPlaceholder. This one array is reused for all 25
// numbers from 21 to 45 in the table below.
constexpr Step kPlaceholderLine[] = {
    Speaks<Cast::kBook>(kPlaceholder),
};

// Each entry binds a step array, or in the last entry a function, to a scene name and number.
// AssassinationLine 1 to 13 each get their own array, 21 to 45 all point at kPlaceholderLine, and
// AdviseAssassinationTarget is the only scene run as code.
constexpr SceneDef kAssassinationScenes[] = {
    Member<kLine1>(u"AssassinationLine", 1),
    Member<kLine2>(u"AssassinationLine", 2),
    Member<kLine3>(u"AssassinationLine", 3),
    Member<kLine4>(u"AssassinationLine", 4),
    Member<kLine5>(u"AssassinationLine", 5),
    Member<kLine6>(u"AssassinationLine", 6),
    Member<kLine7>(u"AssassinationLine", 7),
    Member<kLine8>(u"AssassinationLine", 8),
    Member<kLine9>(u"AssassinationLine", 9),
    Member<kLine10>(u"AssassinationLine", 10),
    Member<kLine11>(u"AssassinationLine", 11),
    Member<kLine12>(u"AssassinationLine", 12),
    Member<kLine13>(u"AssassinationLine", 13),
    Member<kPlaceholderLine>(u"AssassinationLine", 21),
    Member<kPlaceholderLine>(u"AssassinationLine", 22),
    Member<kPlaceholderLine>(u"AssassinationLine", 23),
    Member<kPlaceholderLine>(u"AssassinationLine", 24),
    Member<kPlaceholderLine>(u"AssassinationLine", 25),
    Member<kPlaceholderLine>(u"AssassinationLine", 26),
    Member<kPlaceholderLine>(u"AssassinationLine", 27),
    Member<kPlaceholderLine>(u"AssassinationLine", 28),
    Member<kPlaceholderLine>(u"AssassinationLine", 29),
    Member<kPlaceholderLine>(u"AssassinationLine", 30),
    Member<kPlaceholderLine>(u"AssassinationLine", 31),
    Member<kPlaceholderLine>(u"AssassinationLine", 32),
    Member<kPlaceholderLine>(u"AssassinationLine", 33),
    Member<kPlaceholderLine>(u"AssassinationLine", 34),
    Member<kPlaceholderLine>(u"AssassinationLine", 35),
    Member<kPlaceholderLine>(u"AssassinationLine", 36),
    Member<kPlaceholderLine>(u"AssassinationLine", 37),
    Member<kPlaceholderLine>(u"AssassinationLine", 38),
    Member<kPlaceholderLine>(u"AssassinationLine", 39),
    Member<kPlaceholderLine>(u"AssassinationLine", 40),
    Member<kPlaceholderLine>(u"AssassinationLine", 41),
    Member<kPlaceholderLine>(u"AssassinationLine", 42),
    Member<kPlaceholderLine>(u"AssassinationLine", 43),
    Member<kPlaceholderLine>(u"AssassinationLine", 44),
    Member<kPlaceholderLine>(u"AssassinationLine", 45),
    SceneFunction(u"AdviseAssassinationTarget", &AdviseAssassinationTarget),
};

// clang-format on

} // namespace

// The span views the static constexpr table, so it stays valid for the whole run. Its length
// follows the number of entries in the table.
std::span<const SceneDef> AssassinationScenes()
{
    return kAssassinationScenes;
}

} // namespace GTav
