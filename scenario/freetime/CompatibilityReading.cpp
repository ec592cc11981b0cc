#include "scenario/freetime/CompatibilityReading.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "interfaces/IGTavData.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"

#include <array>
#include <iterator>

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kCatalog = u"tav/ctl/uni.ctl";

constexpr int kEntryCount = 60; // catalog entry i is unit i + 1
constexpr int kLivingEntries = 40; // units 1 to 40 are offered while alive
constexpr int kBishop = 13;
constexpr int kRegent = 14; // in this reading 14 stands for the regent
constexpr int kMaidUnit = 15; // and 15 for the maid
constexpr int kCatalogMode = 2; // no way back: an entry must be chosen
constexpr int kIntelligenceStat = 6;
constexpr int kIntelligenceNeeded = 1600;

// The maid's poses: listening (the menu), usual, laughing, dismayed, puzzled.
constexpr Step kListens = Silent<Cast::kMaid, 3>(Layer::Figure1);
enum Pose
{
    Usual = 3,
    Laughing = 13,
    Dismayed = 43,
    Puzzled = 73,
};

// clang-format off
constexpr auto kGreeting = Join(
    Steps(ClearScreen(), Transition(0), Music(30, kMus<"08">), Backdrop(kBac<"ha160000">), Wait(30, 30),
        CastFace<Cast::kPrincess, 0, 1>(), TextWindow()),
    Speaks<Cast::kMaid, Laughing>(Layer::Figure1, u"ここなら誰にも聞かれませんわ。", u"内緒話には、もってこいの", u"場所ですわね。"),
    Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"誰が誰をどう思っているか、", u"細かいところまで存じておりますの。", u"ぴったりではなくても、外れませんわ。"),
    Speaks<Cast::kMaid, Laughing>(Layer::Figure1, u"姫様、どうぞ遠慮なく", u"わたくしにお聞きくださいませ。", u"")
);

constexpr auto kMenuPrompt = Steps(kListens, ChoicePromptKeepingFace());

constexpr auto kAsk = Steps(Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"言わなくてもわかっておりますわ。", u"どなたの、どなたへのお気持ちを", u"お知りになりたいんですの？"));

constexpr auto kLeave = Join(
    Steps(CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……")),
    Speaks<Cast::kMaid, Dismayed>(Layer::Figure1, u"まあ、姫様ったら冷たいですわ。", u"もっと内緒話を", u"いたしましょうよ。")
);

constexpr Step kReadingStage[] = { Backdrop(kBac<"ha160000">), Wait(30, 30), CastFace<Cast::kPrincess, 0, 1>(), TextWindow() };

// The regent and the maid about each other: the answer recited, then the truth withheld.
constexpr auto kRegentAndMaid = Join(
    Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"……その方は、その方を、", u"心の友と、思って、", u"おりますわ。"),
    Speaks<Cast::kMaid, Laughing>(Layer::Figure1, u"ふふっ、本当のことを申し上げたら、", u"大変なことになりますもの。", u"")
);
// The maid's own feelings.
constexpr auto kMaidsOwn = Join(
    Speaks<Cast::kMaid, Puzzled>(Layer::Figure1, u"えっ、わたくしの気持ち、ですの？", u"そ、そんなことを聞かれても……。", u""),
    Speaks<Cast::kMaid, Laughing>(Layer::Figure1, u"そんなことを姫様に吹き込んだら、", u"摂政様に叱られてしまいますわ。", u"ですから、ないしょです。")
);
// Whom the regent likes, or how others see him.
constexpr auto kRegentsSecret = Join(
    Speaks<Cast::kMaid, Puzzled>(Layer::Figure1, u"摂政様のお気持ちなんて、", u"わたくしにもわかりませんわ。", u"それに、わたくしが話したと知れたら……。"),
    Speaks<Cast::kMaid, Dismayed>(Layer::Figure1, u"ひっ、考えただけで震えが……。", u"こ、この話はおしまいですわ！", u"")
);

constexpr auto kTooLittleKnown = Join(
    Steps(Speaks<Cast::kMaid>(u"……", u"", u"")),
    Speaks<Cast::kMaid, Dismayed>(Layer::Figure1, u"うーん、手がかりが少なすぎて、", u"わたくしにも見当がつきませんわ。", u"この国の諜報は、何をしているのかしら。")
);

// clang-format on
// The tiers of the measure, from the top. Columns: lowest measure, the maid's page.
struct Tier
{
    int from;
    std::array<Step, 2> page;
};
// clang-format off
constexpr Tier kTiers[] = {
    { 8100, Speaks<Cast::kMaid, Laughing>(Layer::Figure1, u"心の底から、特別に思っていますわ。", u"好意か、敬意か、好敵手か……。", u"いちばん強い結びつきですわね。") },
    { 5900, Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"とても好ましく思っていますわ。", u"心の友、といったところですわね。", u"かけがえのない、とまではいきませんけど。") },
    { 3600, Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"よい感じを抱いていますわ。", u"かなり信頼しているようですわね。", u"もうひと押しで、面白くなりそうですわ。") },
    { 1600, Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"友でも敵でもない、", u"特に何とも思っていない感じですわ。", u"ちょっと、つまらないですわね。") },
    { 900, Speaks<Cast::kMaid, Usual>(Layer::Figure1, u"あまりよく思っていませんわね。", u"本心では、むしろ嫌っているかも。", u"まだ我慢できる程度でしょうけれど。") },
    { 0, Speaks<Cast::kMaid, Dismayed>(Layer::Figure1, u"最悪ですわ……。", u"憎んでいるか、消えてほしいとまで。", u"この話には触れないほうがよろしいですわ。") },
};
// clang-format on

const Tier& TierOf(int measure)
{
    for (const Tier& tier : kTiers)
        if (measure >= tier.from)
            return tier;
    return kTiers[std::size(kTiers) - 1];
}

// A pick of the catalog: the unit id of the entry chosen. No entry (-1), or
// an index outside the catalog's entries, gives the empty unit record 0, so
// that no unit beyond the records is ever read.
int PickUnit(SceneScript& s, const int* marks)
{
    const int index = s.Drama->SelectCatalogFile(kCatalog, marks, nullptr, nullptr, kEntryCount, kCatalogMode, 0);
    return index >= 0 && index < kEntryCount ? index + 1 : 0;
}

const char16_t* NameOf(SceneScript& s, int unit)
{
    const IGTavData::IUnit* view = s.Data->Unit(static_cast<unsigned>(unit));
    const char16_t* name = view ? view->GetName() : nullptr;
    return name ? name : u"";
}

// One reading: the two picks, then the maid's answer.
int Reading(SceneScript& s)
{
    std::array<int, kEntryCount> marks {};
    for (int entry = 0; entry < kLivingEntries; ++entry)
    {
        const IGTavData::IUnit* unit = s.Data->Unit(static_cast<unsigned>(entry + 1));
        marks[static_cast<std::size_t>(entry)] = unit && unit->IsAlive() ? 1 : 0;
    }
    for (int always : { kBishop, kRegent, kMaidUnit })
        marks[static_cast<std::size_t>(always - 1)] = 1;
    if (!CanContinue(s))
        return 0;
    const int a = PickUnit(s, marks.data());
    if (!CanContinue(s))
        return 0;
    const int b = PickUnit(s, marks.data());
    if (!CanContinue(s))
        return 0;
    if (!RunSteps<kReadingStage>(s, u"Scr9115StrollCompatibilityMenu"))
        return 0;

    if ((a == kRegent && b == kMaidUnit) || (a == kMaidUnit && b == kRegent))
        return RunSteps<kRegentAndMaid>(s, u"Scr9115StrollCompatibilityMenu");
    if (a == kMaidUnit)
        return RunSteps<kMaidsOwn>(s, u"Scr9115StrollCompatibilityMenu");
    if (a == kRegent || b == kRegent)
        return RunSteps<kRegentsSecret>(s, u"Scr9115StrollCompatibilityMenu");
    if (b == kMaidUnit)
        return RunSteps<kMaidsOwn>(s, u"Scr9115StrollCompatibilityMenu");

    const int measure = GetUnitStat(s, a, b);
    s.Result() = measure;
    ScriptText question;
    const Step figure
        = a == b ? Speaking<Cast::kMaid, Usual>(Layer::Figure1) : Speaking<Cast::kMaid, Laughing>(Layer::Figure1);
    if (a == b)
        FormatScriptText(question, u"%sが、ご自分のことを", NameOf(s, a));
    else
        FormatScriptText(question, u"%sが、%sのことを", NameOf(s, a), NameOf(s, b));
    const Step asked[] = {
        figure,
        Speaks<Cast::kMaid>(question, u"どう思っているか、ですわね？", u"では、占ってさしあげますわ……えいっ！").In(10),
        Sound(kSnd<"064">),
    };
    if (!RunSteps(s, asked, u"Scr9115StrollCompatibilityMenu"))
        return 0;
    const IGTavData::IArea* seat = s.Data->Area(1);
    if (!seat || seat->GetStat(kIntelligenceStat) < kIntelligenceNeeded)
        return RunSteps<kTooLittleKnown>(s, u"Scr9115StrollCompatibilityMenu");
    return RunSteps(s, TierOf(measure).page, u"Scr9115StrollCompatibilityMenu");
}

// The menu: a reading per pass until the princess goes back.
int Menu(SceneScript& s)
{
    for (;;)
    {
        RunSteps<kMenuPrompt>(s, nullptr);
        const int index = Choose2(s, u"侍女に人間関係を聞く", u"戻る");
        if (!CanContinue(s))
            return 0;
        if (index == 1)
        {
            if (!RunSteps<kLeave>(s, u"Scr9115StrollCompatibilityMenu"))
                return 0;
            return FadeOutScene(s);
        }
        if (index != 0)
            return s.Drama->ReportScriptError(u"scr/9115.txt(101)");
        if (!RunSteps<kAsk>(s, u"Scr9115StrollCompatibilityMenu") || !Reading(s))
            return 0;
    }
}

constexpr SceneDef kMenuScene = SceneFunction(u"Scr9115StrollCompatibilityMenu", &Menu);

constexpr auto kIntro = Join(kGreeting, Steps(Call(kMenuScene)));
constexpr SceneDef kIntroScene = Scene<kIntro>(u"Scr9115StrollCompatibilityIntro");

constexpr Step kEntry[] = { Sound(kSnd<"010">), Call(kIntroScene) };

constexpr SceneDef kScenes[] = {
    Scene<kEntry>(u"Scr9115StrollCompatibilityReading"),
    kIntroScene,
    kMenuScene,
};

} // namespace

std::span<const SceneDef> CompatibilityReadingScenes()
{
    return kScenes;
}

} // namespace GTav
