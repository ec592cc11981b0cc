/*
 * Holds the opening's dialogue as constant step tables in an unnamed namespace, and gives each one
 * out as a read-only span through its own accessor. Speaker names, sprite paths and music are
 * shared constants, so every table shows the regent and the maid with the same pair of speaking
 * and listening sprites. The three question tables branch through Label, Branch and Goto on the
 * shared Answer labels and end in Return. They leave their outcomes in the difficulty work
 * register, in kRulesAnswerRegister or in the two delegation variables. ReputationPages is the
 * only accessor that makes a choice: it picks one of six fixed tables from the difficulty and the
 * princess's honour ceiling.
 */
#include "script/opening/OpeningPages.h"

#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace KitRaw;

// Speaker names passed as the first argument of Page and VoicePage.
constexpr const char16_t* kRegent = u"摂政";
constexpr const char16_t* kMaid = u"侍女";
// Narration pages pass a single ideographic space (U+3000) as the speaker name.
constexpr const char16_t* kNarration = u"\u3000";

// The backdrop used by both the question scenes and the closing.
constexpr const char16_t* kOffice = u"tav/spr/bac/ha080000.spr";
// Each character has a speaking and a listening sprite on one layer (the regent on Figure1, the
// maid on Figure2). The tables switch to the listening sprite just before each Choose and back to
// the speaking one when the character replies.
constexpr const char16_t* kRegentSpeaks = u"tav/spr/cha/ca020031.spr";
constexpr const char16_t* kRegentListens = u"tav/spr/cha/ca020030.spr";
constexpr const char16_t* kMaidSpeaks = u"tav/spr/cha/ca010021.spr";
constexpr const char16_t* kMaidListens = u"tav/spr/cha/ca010020.spr";
// Started only at the top of kDifficultyQuestion; no other table here starts music.
constexpr const char16_t* kOpeningMusic = u"tav/mus/mus01.mlf";

// Local alias so the tables can name the difficulty register without qualification. The question
// sets it to 8 before asking anything, so every path except the Hard label leaves the normal
// value.
constexpr WorkId kDifficulty = CGTavScr::kDifficulty;

// Labels of the tables below.
enum class Answer
{
    // Numbering starts at 1. The labels are shared by all the tables, and each table defines only
    // the ones it jumps to. For example, Normal, Confident and Hard appear only in the difficulty
    // question, while Done is defined separately in both the rules table and the delegation table.
    Normal = 1,
    Confident,
    Hard,
    Accept,
    Decline,
    Later,
    Refuse,
    Details,
    Done,
};

// clang-format off

// The regent asks how the princess means to face the trial; only a
// confident answer given twice makes the game hard.
constexpr Step kDifficultyQuestion[] = {
    Music(30, kOpeningMusic),
    ClearScreen(), Backdrop(kOffice), Sprite(Layer::Figure1, kRegentSpeaks), TextWindow(), Face(KitRaw::kPrincessFace),
    Wait(20, 20),
    SetWork(kDifficulty, 8),
    Page(kRegent, u"姫様、いよいよ王位継承の試練が始まります。",
                  u"期限は一年、四十八週。",
                  u"その間に諸侯の支持を集め、王たる器をお示しください。"),
    Page(kRegent, u"まずはお聞かせください。",
                  u"この試練、どのようなお心構えで臨まれますか？"),
    ClearText(), Sprite(Layer::Figure1, kRegentListens), Transition(0),
    Choose(nullptr, u"皆の力を借りて、着実に進みたいわ", u"わたし一人の力でも十分よ"),
    Branch(Answer::Normal, Answer::Confident),
    Goto(Answer::Normal),

    Label(Answer::Confident),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"……頼もしいお言葉です。",
                  u"ですが諸侯も騎士も、姫様を容赦なく試しましょう。",
                  u"騎士を雇う費えも倍はかかるものとお覚悟ください。"),
    Page(kRegent, u"それでも、厳しき道を選ばれますか？"),
    ClearText(), Sprite(Layer::Figure1, kRegentListens), Transition(0),
    Choose(nullptr, u"……やはり、皆を頼りにするわ", u"ええ、望むところよ"),
    Branch(Answer::Normal, Answer::Hard),
    Goto(Answer::Normal),

    Label(Answer::Hard),
    SetWork(kDifficulty, 24),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"承知いたしました。",
                  u"では、この私も心して姫様にお仕えいたします。"),
    Return(),

    Label(Answer::Normal),
    SetWork(kDifficulty, 8),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"賢明なお考えです。",
                  u"私ども臣下一同、全力で姫様をお支えいたします。"),
    Return(),
};

// The regent offers to explain the trial and the government; the maid
// tells where the explanation can be heard later.
constexpr Step kRulesOffer[] = {
    SetWork(kRulesAnswerRegister, 0),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"試練に臨まれる前に、",
                  u"政（まつりごと）の仕組みをご説明いたしましょうか？"),
    ClearText(), Sprite(Layer::Figure1, kRegentListens), Transition(0),
    Choose(u"scr/story.txt(567)", u"お願いするわ", u"今は必要ないわ", u"あとで聞かせてもらえるかしら"),
    Branch(Answer::Accept, Answer::Decline, Answer::Later),
    Goto(Answer::Done),

    Label(Answer::Later),
    Sprite(Layer::Figure2, kMaidSpeaks),
    Page(kMaid, u"姫様、ご説明はいつでもお聞きになれますよ。",
                u"城内を散策なさる折に執務室をお訪ねになれば、",
                u"摂政様がいつでもお話しくださいます。"),
    ClearText(), Sprite(Layer::Figure2, kMaidListens), Transition(0),
    Choose(u"scr/story.txt(564)", u"それなら今は結構よ", u"やっぱり今聞いておくわ"),
    Branch(Answer::Decline, Answer::Accept),
    Goto(Answer::Done),

    Label(Answer::Accept),
    SetWork(kRulesAnswerRegister, 1),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"かしこまりました。",
                  u"では、順を追ってご説明いたしましょう。"),
    Goto(Answer::Done),

    Label(Answer::Decline),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"承知いたしました。",
                  u"ご用の折は、いつでもお声がけください。"),

    Label(Answer::Done),
    ClearLayer(Layer::Figure2),
    Return(),
};

// The regent offers to carry finance and management for the princess.
constexpr Step kDelegationOffer[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"もう一つ、お伺いいたします。",
                  u"領地の財政と経営、私にお任せいただけますか？",
                  u"姫様はご自身を磨くことに専念できましょう。"),
    ClearText(), Sprite(Layer::Figure1, kRegentListens), Transition(0),
    Choose(u"scr/story.txt(748)", u"任せるわ", u"自分でやるわ", u"詳しく聞かせて"),
    Branch(Answer::Accept, Answer::Refuse, Answer::Details),
    Goto(Answer::Done),

    Label(Answer::Details),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"お任せいただければ、月々の税と予算の割り振り、",
                  u"騎士たちへの指図は、私が取り計らいます。",
                  u"お考えが変われば、執務室でいつでも改められます。"),
    ClearText(), Sprite(Layer::Figure1, kRegentListens), Transition(0),
    Choose(u"scr/story.txt(745)", u"任せるわ", u"自分でやるわ"),
    Branch(Answer::Accept, Answer::Refuse),
    Goto(Answer::Done),

    Label(Answer::Accept),
    SetVar(VarFinanceDelegated, 1), SetVar(VarManagementDelegated, 1),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"確かに承りました。",
                  u"姫様のご期待に背かぬよう努めます。"),
    Goto(Answer::Done),

    Label(Answer::Refuse),
    SetVar(VarFinanceDelegated, 0), SetVar(VarManagementDelegated, 0),
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"承知いたしました。",
                  u"姫様のお指図に従い、政を進めてまいりましょう。"),

    Label(Answer::Done),
    Return(),
};

// The regent's word on the princess's reputation: how many knights will
// answer her call.
constexpr Step kReputationTwo[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"姫様のお名前は、まだ広くは知られておりません。",
                  u"お招きに応じる騎士は、二名ほどでしょう。"),
    Page(kRegent, u"騎士を多く抱えれば、それだけ俸給もかさみます。",
                  u"よくお考えになってお選びください。"),
};
// The hard-game tables add a second page warning that more knights mean higher wages. The
// normal-game tables below keep only the page with the count.
constexpr Step kReputationThreeHard[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"姫様のご評判なら、",
                  u"三名ほどの騎士がお招きに応じましょう。"),
    Page(kRegent, u"騎士を多く抱えれば、それだけ俸給もかさみます。",
                  u"よくお考えになってお選びください。"),
};
constexpr Step kReputationFourHard[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"姫様のご評判は上々です。",
                  u"四名ほどの騎士がお招きに応じましょう。"),
    Page(kRegent, u"ただ、騎士を多く抱えれば、それだけ俸給もかさみます。",
                  u"よくお考えになってお選びください。"),
};
// The normal game starts at three knights, one above the hard game's lowest count of two.
constexpr Step kReputationThree[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"姫様のご評判なら、",
                  u"三名ほどの騎士がお招きに応じましょう。"),
};
constexpr Step kReputationFour[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"姫様のご評判は上々です。",
                  u"四名ほどの騎士がお招きに応じましょう。"),
};
// Reached only in the normal game, for an honour ceiling of 3600 or more.
constexpr Step kReputationFive[] = {
    Sprite(Layer::Figure1, kRegentSpeaks),
    Page(kRegent, u"姫様のご名声は諸国に鳴り響いております。",
                  u"五名もの騎士がお招きに応じましょう。"),
};

// The court sends the princess off into the trial.
constexpr Step kClosing[] = {
    ClearScreen(), Backdrop(kOffice), Sprite(Layer::Figure1, kRegentSpeaks), Sprite(Layer::Figure2, kMaidListens), TextWindow(),
    Face(KitRaw::kPrincessFace),
    Wait(20, 20),
    VoicePage(kRegent, u"tav/vce/reg/reg_00000101.wav",
              u"これで支度は整いました。",
              u"姫様、一年後の戴冠の日まで、",
              u"私ども一同、命を懸けてお仕えいたします。"),
    Sprite(Layer::Figure1, kRegentListens), Sprite(Layer::Figure2, kMaidSpeaks),
    VoicePage(kMaid, u"tav/vce/mai/mai_00000101.wav",
              u"姫様、わたくしもずっとおそばにおりますからね。",
              u"一緒にがんばりましょう！"),
};

// The narration over the plain backdrop, and the opening movie.
constexpr Step kTrialBegins[] = {
    TextWindow(), Face(KitRaw::kNarrationFace),
    Page(kNarration, u"こうして、王位を懸けた一年が幕を開けた――。").In(20),
    ClearScreen(), Backdrop(kPlainBackdrop), Sound(nullptr),
    Wait(10, 10),
    Movie(kOpeningMovie),
};

// clang-format on

} // namespace

// Each accessor turns its array into a span over static storage. The result stays valid for the
// whole run and covers every step of the table, including any trailing Return.
std::span<const Step> DifficultyQuestionPages()
{
    return kDifficultyQuestion;
}

std::span<const Step> RulesOfferPages()
{
    return kRulesOffer;
}

std::span<const Step> DelegationOfferPages()
{
    return kDelegationOffer;
}

// Only the two branches below choose a table; every value of honourCeiling, including negative
// ones, falls into exactly one band.
std::span<const Step> ReputationPages(bool hard, int honourCeiling)
{
    if (hard)
    {
        // The hard game uses its own bands: below 1600 two knights, below 2500 three, otherwise
        // four. For example, a ceiling of 1000 gives two here but three in the normal game, and a
        // ceiling of 3600 gives four here but five there. The hard game never reaches five.
        if (honourCeiling < 1600)
            return kReputationTwo;
        if (honourCeiling < 2500)
            return kReputationThreeHard;
        return kReputationFourHard;
    }
    // Normal game: below 2500 three knights, below 3600 four, otherwise five. For example, a
    // ceiling of 3000 gives kReputationFour.
    if (honourCeiling < 2500)
        return kReputationThree;
    if (honourCeiling < 3600)
        return kReputationFour;
    return kReputationFive;
}

std::span<const Step> ClosingPages()
{
    return kClosing;
}

// The narration page comes before this table's own ClearScreen and plain backdrop, so it is shown
// over whatever the previous steps left on screen.
std::span<const Step> TrialBeginsPages()
{
    return kTrialBegins;
}

} // namespace GTav
