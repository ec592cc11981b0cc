#include "scenario/freetime/SwordOath.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Props.h"
#include "interfaces/IGTavData.h"
#include "script/ScriptIds.h"
#include "script/duel/TrainingDuels.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

#include <optional>

namespace GTav
{

namespace
{

using namespace Kit;

constexpr int kBishop = 13;

// One page: the lines, an instant transition, a click wait; answers the
// continue check. A page is a cast row's, or a unit's under the name the
// game gives it.
int ShowPageAfter(SceneScript& s, int frames)
{
    DrawTransition(s, frames, nullptr, 0.0f);
    s.Drama->WaitClick(180);
    return CanContinue(s);
}

constexpr PageText Text(const char16_t* line1, const char16_t* line2, const char16_t* line3)
{
    return line3 ? L(line1, line2, line3) : line2 ? L(line1, line2) : L(line1);
}

int Page(SceneScript& s, const CastMember& speaker, VoiceLine voice, const char16_t* line1,
    const char16_t* line2 = nullptr, const char16_t* line3 = nullptr, int frames = 0)
{
    Speaks(s, speaker, voice, Text(line1, line2, line3));
    return ShowPageAfter(s, frames);
}

int Page(SceneScript& s, int unit, VoiceLine voice, const char16_t* line1, const char16_t* line2 = nullptr,
    const char16_t* line3 = nullptr, int frames = 0)
{
    SpeaksUnderName(s, unit, voice, Text(line1, line2, line3));
    return ShowPageAfter(s, frames);
}

// The ceremony's voice file of a character's line.
VoiceLine Voice(ScriptText& buffer, const CastMember& speaker, int line)
{
    return RowVoice(buffer, speaker, 0, 80, line);
}

int VoicedPage(SceneScript& s, int unit, int line, const char16_t* line1, const char16_t* line2 = nullptr)
{
    ScriptText voice;
    return Page(s, unit, Voice(voice, Cast::UnitSpeaker(unit), line), line1, line2);
}

int ShowFrames(SceneScript& s, int frames)
{
    DrawTransition(s, frames, nullptr, 0.0f);
    s.Drama->WaitFrames(frames);
    return CanContinue(s);
}

struct OathPage
{
    CastPicture sprite;
    const char16_t* line;
};

struct Outcome
{
    OathPage pages[3];
};

int PageCount(const Outcome& outcome)
{
    int n = 0;
    while (n < 3 && outcome.pages[n].sprite)
        ++n;
    return n;
}

struct Participant
{
    int unit;
    const char16_t* sound;
    CastPicture stand;
    std::optional<VarId> exitVariable; // the unit has left play when it is 1
    std::optional<VarId> forcedVariable; // the lord swears to the princess when it is 1
    const char16_t* intro;
    Outcome princess;
    Outcome forced;
    Outcome to2;
    Outcome to3;
    Outcome none;
    CastPicture overlay; // units 9 to 12: the picture of an oath to the princess
    Layer overlayLayer;
};

// clang-format off
const Participant kParticipants[] = {
    { 2, kSnd<"058">, PictureOf<Cast::kGodefroy, 41>(), {}, {},
        u"ゴドフロワ、一領主として剣誓の儀に臨みまする。",
        {{{PictureOf<Cast::kGodefroy, 241>(), u"我が野心はここに潰えた。"}, {PictureOf<Cast::kGodefroy, 41>(), u"ならば、この国の行く末を姫に託そう。"}, {PictureOf<Cast::kGodefroy, 41>(), u"この剣、リュシエンヌ姫に捧げる。"}}},
        {},
        {},
        {{{PictureOf<Cast::kGodefroy, 441>(), u"姫では、この国を背負いきれぬ。"}, {PictureOf<Cast::kGodefroy, 241>(), u"我が剣は、ラウル殿に預けよう。"}}},
        {{{PictureOf<Cast::kGodefroy, 441>(), u"誰にも、この剣を預ける気にはなれぬ。"}, {PictureOf<Cast::kGodefroy, 41>(), u"我が剣は、ここで折らせてもらう。"}}},
        {}, Layer::Backdrop },
    { 3, kSnd<"058">, PictureOf<Cast::kRaoul, 21>(), VarExit3, {},
        u"ラウルだ。今は一介の領主として、ここに立っている。",
        {{{PictureOf<Cast::kRaoul, 21>(), u"……認めよう、姫。君の勝ちだ。"}, {PictureOf<Cast::kRaoul, 121>(), u"この剣、君に捧げよう。"}}},
        {},
        {{{PictureOf<Cast::kRaoul, 121>(), u"姫よりは、まだゴドフロワ殿のほうがましだろう。"}, {PictureOf<Cast::kRaoul, 21>(), u"我が剣は、ゴドフロワ殿に。"}}},
        {},
        {{{PictureOf<Cast::kRaoul, 121>(), u"どちらにも、膝を折るつもりはない。"}, {PictureOf<Cast::kRaoul, 21>(), u"この剣は、自らの手で折るとしよう。"}}},
        {}, Layer::Backdrop },
    { 4, kSnd<"058">, PictureOf<Cast::kBalthazar, 41>(), {}, {},
        nullptr,
        {{{PictureOf<Cast::kBalthazar, 141>(), u"姫殿下の治世、この一年しかと見届けましたぞ。"}, {PictureOf<Cast::kBalthazar, 241>(), u"老骨の剣なれど、姫殿下に捧げまする。"}}},
        {},
        {{{PictureOf<Cast::kBalthazar, 441>(), u"姫殿下には、まだ荷が重うございましょう。"}, {PictureOf<Cast::kBalthazar, 241>(), u"わしの剣は、あのお方に預けまする。"}}},
        {{{PictureOf<Cast::kBalthazar, 441>(), u"姫殿下には、まだ荷が重うございましょう。"}, {PictureOf<Cast::kBalthazar, 241>(), u"わしの剣は、ラウル殿に預けまする。"}}},
        {{{PictureOf<Cast::kBalthazar, 441>(), u"いずれの方にも、この国は任せられませぬ。"}, {PictureOf<Cast::kBalthazar, 41>(), u"わしの剣は、ここで折りましょう。"}}},
        {}, Layer::Backdrop },
    { 5, kSnd<"058">, PictureOf<Cast::kErnest, 41>(), VarExit5, {},
        u"エルネストでございます。剣誓の儀に参りました。",
        {{{PictureOf<Cast::kErnest, 141>(), u"姫様のなさりようには、いつも感服しておりました。"}, {PictureOf<Cast::kErnest, 241>(), u"この剣、喜んで姫様に捧げます。"}}},
        {},
        {{{PictureOf<Cast::kErnest, 441>(), u"申し訳ございません、姫様。"}, {PictureOf<Cast::kErnest, 241>(), u"私の剣は、ゴドフロワ様にお預けします。"}}},
        {{{PictureOf<Cast::kErnest, 441>(), u"申し訳ございません、姫様。"}, {PictureOf<Cast::kErnest, 241>(), u"私の剣は、ラウル様にお預けします。"}}},
        {{{PictureOf<Cast::kErnest, 441>(), u"どなたにお仕えすべきか、決めかねました。"}, {PictureOf<Cast::kErnest, 41>(), u"この剣は、折らせていただきます。"}}},
        {}, Layer::Backdrop },
    { 6, kSnd<"031">, PictureOf<Cast::kVictor, 41>(), {}, {},
        u"ヴィクトルです。手短に参りましょう。",
        {{{PictureOf<Cast::kVictor, 141>(), u"正直に申せば、最初は安く見積もっておりました。"}, {PictureOf<Cast::kVictor, 141>(), u"ですが、殿下は見事に値を上げられた。"}, {PictureOf<Cast::kVictor, 241>(), u"私の剣、殿下にお預けしましょう。"}}},
        {},
        {{{PictureOf<Cast::kVictor, 441>(), u"悪く思わないでください、殿下。"}, {PictureOf<Cast::kVictor, 241>(), u"私の剣は、ゴドフロワ殿に預けます。"}}},
        {{{PictureOf<Cast::kVictor, 441>(), u"悪く思わないでください、殿下。"}, {PictureOf<Cast::kVictor, 241>(), u"私の剣は、ラウル殿に預けます。"}}},
        {{{PictureOf<Cast::kVictor, 441>(), u"どなたに賭けても、割に合いませんな。"}, {PictureOf<Cast::kVictor, 41>(), u"この剣は、損切りといたしましょう。"}}},
        {}, Layer::Backdrop },
    { 7, kSnd<"058">, PictureOf<Cast::kGaston, 41>(), {}, {},
        u"ガストン様の参上だ！",
        {{{PictureOf<Cast::kGaston, 141>(), u"姫さんの戦いっぷり、しかと見せてもらったぜ！"}, {PictureOf<Cast::kGaston, 141>(), u"ありゃあ王の器ってやつだ！"}, {PictureOf<Cast::kGaston, 241>(), u"この俺様の剣、姫さんにくれてやらあ！"}}},
        {},
        {{{PictureOf<Cast::kGaston, 441>(), u"姫さんには悪いが、"}, {PictureOf<Cast::kGaston, 441>(), u"俺はゴドフロワの旦那の腕を買ってるんでな。"}, {PictureOf<Cast::kGaston, 41>(), u"この剣は旦那に預けるぜ！"}}},
        {{{PictureOf<Cast::kGaston, 441>(), u"姫さんには悪いが、俺はラウルにつくぜ。"}, {PictureOf<Cast::kGaston, 241>(), u"この剣はラウルにくれてやる！"}}},
        {{{PictureOf<Cast::kGaston, 441>(), u"ええい、どいつもこいつも気に入らねえ！"}, {PictureOf<Cast::kGaston, 41>(), u"こんな剣、へし折ってやらあ！"}}},
        {}, Layer::Backdrop },
    { 8, kSnd<"058">, PictureOf<Cast::kArnaud, 21>(), {}, VarForcedVote8,
        u"アルノーです。……誓いを、立てに参りました。",
        {{{PictureOf<Cast::kArnaud, 121>(), u"姫様は、僕のような者にも目をかけてくださった。"}, {PictureOf<Cast::kArnaud, 21>(), u"この剣、姫様に捧げます。"}}},
        {{{PictureOf<Cast::kArnaud, 121>(), u"……あの日の約束を、忘れてはいません。"}, {PictureOf<Cast::kArnaud, 21>(), u"何があろうと、僕の剣は姫様のものです。"}}},
        {{{PictureOf<Cast::kArnaud, 421>(), u"ごめんなさい、姫様。"}, {PictureOf<Cast::kArnaud, 21>(), u"僕の剣は、ゴドフロワ様に。"}}},
        {{{PictureOf<Cast::kArnaud, 421>(), u"ごめんなさい、姫様。"}, {PictureOf<Cast::kArnaud, 221>(), u"僕の剣は、ラウル様に。"}}},
        {{{PictureOf<Cast::kArnaud, 421>(), u"僕には、誰も選べません。"}, {PictureOf<Cast::kArnaud, 21>(), u"だから、この剣は折ります。"}}},
        {}, Layer::Backdrop },
    { 9, kSnd<"058">, PictureOf<Cast::kRene, 21>(), {}, VarForcedVote9,
        u"ルネにございます。王女殿下の御前に。",
        {{{PictureOf<Cast::kRene, 121>(), u"この日を、どれほど待ちわびたことか。"}, {PictureOf<Cast::kRene, 21>(), u"私の剣も心も、王女殿下のものです。"}}},
        {{{PictureOf<Cast::kRene, 121>(), u"誓いましたとおり、私の票は殿下に。"}, {PictureOf<Cast::kRene, 21>(), u"私の剣も心も、王女殿下のものです。"}}},
        {{{PictureOf<Cast::kRene, 421>(), u"私を見てくださらない殿下が、いけないのですよ。"}, {PictureOf<Cast::kRene, 21>(), u"私の剣は、ゴドフロワ殿に。"}}},
        {{{PictureOf<Cast::kRene, 421>(), u"私を見てくださらない殿下が、いけないのですよ。"}, {PictureOf<Cast::kRene, 221>(), u"私の剣は、ラウル殿に。"}}},
        {{{PictureOf<Cast::kRene, 421>(), u"殿下以外の誰にも、この剣は渡しません。"}}},
        PictureOf<Props::kReneSword, 31>(), Layer::Figure2 },
    { 10, kSnd<"058">, PictureOf<Cast::kMarguerite, 21>(), {}, VarForcedVote10,
        u"マルグリットにございます。",
        {{{PictureOf<Cast::kMarguerite, 121>(), u"姫君の民を思うお心、胸を打たれましたわ。"}, {PictureOf<Cast::kMarguerite, 221>(), u"この剣、姫君に捧げます。"}}},
        {{{PictureOf<Cast::kMarguerite, 121>(), u"交わした誓いは違えませんわ。"}, {PictureOf<Cast::kMarguerite, 221>(), u"この剣、姫君に捧げます。"}}},
        {{{PictureOf<Cast::kMarguerite, 421>(), u"姫君、どうかお許しを。"}, {PictureOf<Cast::kMarguerite, 421>(), u"亡き夫の家は代々、ゴドフロワ殿のお家と縁が深く……。"}, {PictureOf<Cast::kMarguerite, 21>(), u"この剣は、ゴドフロワ殿に捧げます。"}}},
        {{{PictureOf<Cast::kMarguerite, 21>(), u"姫君、どうかお許しを。"}, {PictureOf<Cast::kMarguerite, 21>(), u"ラウル殿には、返しきれない恩がございますの。"}, {PictureOf<Cast::kMarguerite, 21>(), u"この剣は、ラウル殿に捧げます。"}}},
        {{{PictureOf<Cast::kMarguerite, 421>(), u"わたくしには、どなたも選べませんわ。"}, {PictureOf<Cast::kMarguerite, 21>(), u"この剣は、折らせていただきます。"}}},
        PictureOf<Props::kMargueriteSword, 31>(), Layer::Face },
    { 11, kSnd<"058">, PictureOf<Cast::kFernand, 41>(), {}, {},
        u"フェルナンじゃ。",
        {{{PictureOf<Cast::kFernand, 141>(), u"ふん、小娘と思うておったが、"}, {PictureOf<Cast::kFernand, 41>(), u"なかなかどうして、やりおったわい。"}, {PictureOf<Cast::kFernand, 41>(), u"わしの剣、姫にくれてやる。"}}},
        {},
        {{{PictureOf<Cast::kFernand, 441>(), u"ふん、姫にはまだ早いわい。"}, {PictureOf<Cast::kFernand, 41>(), u"わしの剣は宰相殿に預ける。"}}},
        {{{PictureOf<Cast::kFernand, 441>(), u"ふん、姫にはまだ早いわい。"}, {PictureOf<Cast::kFernand, 241>(), u"わしの剣はラウルに預ける。"}}},
        {{{PictureOf<Cast::kFernand, 441>(), u"誰に仕えるのも、まっぴらごめんじゃ。"}, {PictureOf<Cast::kFernand, 41>(), u"こんな剣、ここで折ってくれるわ。"}}},
        PictureOf<Props::kFernandSword, 31>(), Layer::Figure1 },
    { 12, kSnd<"058">, PictureOf<Cast::kPierre, 41>(), {}, {},
        u"ピエールだよ。早く終わらせてね。",
        {{{PictureOf<Cast::kPierre, 141>(), u"姫様のおかげで、じいやが褒めてくれたんだ。"}, {PictureOf<Cast::kPierre, 141>(), u"だから、ごほうびだよ。"}, {PictureOf<Cast::kPierre, 241>(), u"ぼくの剣、姫様にあげる！"}}},
        {},
        {{{PictureOf<Cast::kPierre, 441>(), u"ごめんね、姫様。"}, {PictureOf<Cast::kPierre, 41>(), u"ぼくの剣は叔父上にあげるんだ。"}}},
        {{{PictureOf<Cast::kPierre, 441>(), u"ごめんね、姫様。"}, {PictureOf<Cast::kPierre, 241>(), u"ぼくの剣はラウルにあげる。"}}},
        {{{PictureOf<Cast::kPierre, 441>(), u"ぼく、誰が王様になってもいいや。"}, {PictureOf<Cast::kPierre, 41>(), u"だから、この剣は折っちゃう。"}}},
        PictureOf<Props::kPierreSword, 31>(), Layer::Effect13 },
};
// clang-format on

int Pages(SceneScript& s, int unit, const Outcome& outcome)
{
    for (int i = 0; i < PageCount(outcome); ++i)
    {
        Show(s, Layer::Figure3, outcome.pages[i].sprite);
        if (!Page(s, unit, {}, outcome.pages[i].line))
            return 0;
    }
    return 1;
}

int Narrate(SceneScript& s, const char16_t* format, const char16_t* name, int frames = 0)
{
    ScriptText text;
    return Page(s, Cast::kNarration, {}, FormatScriptText(text, format, name), nullptr, nullptr, frames);
}

// Empties the text window and its text, with the face and effect layers
// when asked, then shows the stage.
int ClearText(SceneScript& s, bool upperLayers)
{
    s.Drama->SetSprite(kLayerTextWindow, nullptr);
    ClearText(s);
    if (upperLayers)
        for (int layer : { kLayerFace, kLayerEffect12, kLayerEffect13 })
            s.Drama->SetSprite(layer, nullptr);
    return ShowFrames(s, 10);
}

// One participant's turn; answers 0 when the scene must stop.
int Oath(SceneScript& s, const Participant& p)
{
    SceneStage* drama = s.Drama;
    bool replay = s.ReplayMode() != 0;
    bool present;
    if (p.unit <= 3)
        present = replay ? false
                         : GetUnitField(s, p.unit, 3) == 1 && GetUnitField(s, p.unit, 2) == 1
                && (!p.exitVariable || ReadVar(s, *p.exitVariable) != 1);
    else
        present = replay || (GetUnitField(s, p.unit, 3) == 1 && (!p.exitVariable || ReadVar(s, *p.exitVariable) != 1));

    if (p.unit <= 8)
    {
        if (p.unit > 3 || present)
            if (!ClearSceneFigures(s))
                return 0;
    }
    else if (!ClearText(s, p.unit <= 10))
        return 0;
    if (!present)
        return 1;

    bool forced = !replay && p.forcedVariable && ReadVar(s, *p.forcedVariable) == 1;
    const char16_t* name = UnitName(s, p.unit);
    drama->SetSound(p.sound);
    Show(s, Layer::Figure3, p.stand);
    if (!ShowFrames(s, 20))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    int introOk;
    if (p.unit == 4)
        introOk = VoicedPage(s, 4, 1, u"バルタザールにございます。", u"剣誓の儀に参上つかまつった。");
    else
        introOk = Page(s, p.unit, {}, p.intro);
    if (!introOk)
        return 0;
    drama->SetSound(nullptr);

    int oath = replay ? 1 : GetAreaField(s, 1, p.unit);
    if (forced)
    {
        if (IGTavData::IArea* area = s.Data->Area(static_cast<unsigned>(p.unit)))
            area->SetFaction(1);
        oath = 1;
    }
    if ((p.unit == 2 && oath == 2) || (p.unit == 3 && oath == 3))
        return Page(s, Cast::kNarration, {}, u"（エラー：候補者が自らの陣営に剣を捧げようとしました）");
    if (oath == 1)
    {
        if (!Pages(s, p.unit, forced ? p.forced : p.princess))
            return 0;
        if (p.unit <= 8)
        {
            s.CeremonyFlag(p.unit - 2) = 1;
            ComposeCeremonyPicture(s);
        }
        else
        {
            drama->SetSound(kSnd<"027">);
            ClearLayer(s, Layer::Figure3);
            Show(s, p.overlayLayer, p.overlay);
        }
        return Narrate(s, u"%sは、リュシエンヌ姫に剣を捧げた。", name, 30);
    }
    if (oath == 2 || oath == 3)
    {
        if (!Pages(s, p.unit, oath == 2 ? p.to2 : p.to3))
            return 0;
        ClearLayer(s, Layer::Figure3);
        drama->SetSound(kSnd<"027">);
        return Narrate(s, oath == 2 ? u"%sは、ゴドフロワに剣を捧げた。" : u"%sは、ラウルに剣を捧げた。", name);
    }
    if (!Pages(s, p.unit, p.none))
        return 0;
    drama->SetSound(kSnd<"018">);
    ScriptText text;
    return Page(s, Cast::kNarration, {}, FormatScriptText(text, u"%sは、自らの剣を折った。", name),
        u"忠誠を誓うに値する者は、", u"誰ひとりいなかったのだ。");
}

// The bishop's choice: the seat whose head he rates best, at least as high
// as himself; the lower area wins a tie.
int BishopChoice(SceneScript& s)
{
    if (s.ReplayMode())
        return 1;
    int choice = 0;
    IGTavData* data = s.Data;
    const IGTavData::IUnit* bishop = data->Unit(kBishop);
    if (bishop)
    {
        int best = 0;
        int self = bishop->ScoreSelf();
        for (unsigned id = 1; id < 20; ++id)
        {
            const IGTavData::IArea* area = data->Area(id);
            if (!area || !area->IsActive() || !area->IsSeat())
                continue;
            const IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(area->GetLord()));
            if (!lord || !lord->IsAlive() || !lord->IsLeader())
                continue;
            int score = bishop->ScoreForArea(static_cast<int>(id));
            if (score >= self && score > best)
            {
                best = score;
                choice = static_cast<int>(id);
            }
        }
    }
    if (ReadVar(s, VarBishopVoteForced) != 0)
        choice = 1;
    return choice;
}

// The ceremony counts as seen once the screen is cleared.
constexpr auto kOathOpening = SceneOpeningOnOwnFlag();

int SwordOathBody(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    ScriptText voice;
    const char16_t* bishopName = UnitName(s, kBishop);

    RunSteps<kOathOpening>(s, u"Scr0000SwordOathBody");
    WriteFlag(s, FlagSwordOath, 1);
    for (int i = 0; i < 7; ++i)
        s.CeremonyFlag(i) = 0;
    s.ReplayMode() = s.Data->IsFunMode();
    drama->SetMusic(30, nullptr);
    drama->SetSprite(kLayerBackdrop, kBac<"ha020000">);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    if (!Page(s, Cast::kNarration, {}, u"一年にわたる王位の試練が、ついに終わりを迎えた。",
            u"城には国中の騎士たちが集まっていた。"))
        return 0;
    FadeOutSceneAlt(s);
    drama->SetSprite(kLayerBackdrop, kBac<"ha070000">);
    Show(s, Layer::Figure1, PictureOf<Cast::kCelestin, 31>());
    DrawTransition(s, 30, nullptr, 0.0f);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    if (!Page(s, kBishop, Voice(voice, Cast::kCelestin, 1), u"これをもって、王位の試練は終わりとします。", nullptr,
            nullptr, 30))
        return 0;
    if (!Page(s, kBishop, Voice(voice, Cast::kCelestin, 2), u"これより、新たな王を選ぶ剣誓の儀を執り行います。"))
        return 0;
    Show(s, Layer::Figure1, PictureOf<Cast::kRegent, 31>());
    DrawTransition(s, 30, nullptr, 0.0f);
    if (!Page(s, Cast::kRegent, Voice(voice, Cast::kRegent, 1), u"剣誓の儀の見届け役は、この私が務める。", nullptr,
            nullptr, 30))
        return 0;
    if (!Page(s, Cast::kRegent, Voice(voice, Cast::kRegent, 2), u"王位を望む者は、前へ。"))
        return 0;
    if (!Page(s, Cast::kRegent, Voice(voice, Cast::kRegent, 3), u"騎士たちの前に、その姿を示されよ。"))
        return 0;
    if (!ClearSceneFigures(s))
        return 0;

    // The claimants who still lead a faction step forward.
    bool replay = s.ReplayMode() != 0;
    if (replay || (GetUnitField(s, 2, 3) == 1 && GetUnitField(s, 2, 2) == 0))
    {
        drama->SetSound(kSnd<"058">);
        Show(s, Layer::Figure1, PictureOf<Cast::kGodefroy, 31>());
        if (!ShowFrames(s, 30))
            return 0;
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
        if (!Page(s, 2, {}, u"ゴドフロワ、王位を望む者としてここに立つ。"))
            return 0;
    }
    if (replay || (GetUnitField(s, 3, 3) == 1 && GetUnitField(s, 3, 2) == 0 && ReadVar(s, VarExit3) != 1))
    {
        drama->SetSound(kSnd<"058">);
        Show(s, Layer::Figure1, PictureOf<Cast::kRaoul, 31>());
        if (!ShowFrames(s, 30))
            return 0;
        drama->SetSprite(kLayerTextWindow, kTextWindowPath);
        Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
        if (!Page(s, 3, Voice(voice, Cast::kRaoul, 1), u"ラウルだ。玉座は、この私がいただく。"))
            return 0;
        Show(s, Layer::Face, PictureOf<Cast::kRegent, 1>());
        Show(s, Layer::Figure1, PictureOf<Cast::kRaoul, 30>());
        if (!Page(s, Cast::kRegent, Voice(voice, Cast::kRegent, 4), u"控えよ。候補者はここで口を開かぬものだ。"))
            return 0;
        Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
        Show(s, Layer::Figure1, PictureOf<Cast::kRaoul, 131>());
        if (!Page(s, 3, Voice(voice, Cast::kRaoul, 2), u"……ふん。好きにするがいい。"))
            return 0;
    }

    // The ceremony proper.
    if (!ClearSceneFigures(s))
        return 0;
    drama->SetMusic(30, nullptr);
    drama->ClearScreen();
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    drama->SetSprite(kLayerBackdrop, kBac<"ib029999">);
    drama->SetSound(kSnd<"058">);
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    SpeaksUnderName(s, 1, {}, L(u"……いよいよ、ね。"));
    DrawTransition(s, 30, nullptr, 0.0f);
    DrawTransition(s, 30, nullptr, 0.0f);
    drama->WaitClick(180);
    if (!CanContinue(s))
        return 0;
    drama->SetMusic(0, kMus<"05">);
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, kBac<"ib020000">);
    drama->SetSound(kSnd<"027">);
    DrawTransition(s, 30, nullptr, 0.0f);
    DrawTransition(s, 30, nullptr, 0.0f);
    drama->WaitClick(180);
    if (!CanContinue(s))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kNarration, 1>());
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!Page(s, Cast::kNarration, {}, u"玉座の間に、騎士たちの剣が並べられていく。"))
        return 0;
    if (!Page(s, Cast::kNarration, {}, u"誰がどの剣を手にするのか、", u"居並ぶ者たちは固唾をのんで見守った。"))
        return 0;
    Show(s, Layer::Face, PictureOf<Cast::kRegent, 1>());
    if (!Page(s, Cast::kRegent, Voice(voice, Cast::kRegent, 9), u"騎士たちの剣の過半を集めた者が、この国の王となる。"))
        return 0;
    if (!Page(s, Cast::kRegent, Voice(voice, Cast::kRegent, 6), u"騎士たちよ、前へ。"))
        return 0;

    // The oaths.
    for (const Participant& p : kParticipants)
        if (!Oath(s, p))
            return 0;

    // The bishop swears last.
    if (!ClearText(s, false))
        return 0;
    int choice = BishopChoice(s);
    s.BishopOath() = choice;
    drama->SetSound(kSnd<"058">);
    Show(s, Layer::Figure3, PictureOf<Cast::kCelestin, 41>());
    if (!ShowFrames(s, 20))
        return 0;
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!Page(s, kBishop, {}, u"最後に、協会を代表して私が誓いを立てましょう。"))
        return 0;
    drama->SetSound(nullptr);
    switch (choice)
    {
    case 1:
        if (!Page(s, kBishop, {}, u"姫君の歩みを、協会はずっと見守ってまいりました。")
            || !Page(s, kBishop, {}, u"その道に、神の導きがあったことを疑いません。")
            || !Page(s, kBishop, {}, u"協会の剣を、リュシエンヌ姫に捧げます。"))
            return 0;
        drama->SetSound(kSnd<"027">);
        Show(s, Layer::Figure3, PictureOf<Props::kBishopSword, 31>());
        if (!Narrate(s, u"%sは、リュシエンヌ姫に剣を捧げた。", bishopName, 30))
            return 0;
        break;
    case 2:
        if (!Page(s, kBishop, {}, u"協会は、秩序を重んじる方を選びます。")
            || !Page(s, kBishop, {}, u"協会の剣を、ゴドフロワ殿に。"))
            return 0;
        ClearLayer(s, Layer::Figure3);
        drama->SetSound(kSnd<"027">);
        if (!Narrate(s, u"%sは、ゴドフロワに剣を捧げた。", bishopName))
            return 0;
        break;
    case 3:
        if (!Page(s, kBishop, {}, u"力なき者に、この国は守れません。")
            || !Page(s, kBishop, {}, u"協会は、力ある方を選びます。")
            || !Page(s, kBishop, {}, u"協会の剣を、ラウル殿に。"))
            return 0;
        ClearLayer(s, Layer::Figure3);
        drama->SetSound(kSnd<"027">);
        if (!Narrate(s, u"%sは、ラウルに剣を捧げた。", bishopName))
            return 0;
        break;
    default:
        if (!Page(s, kBishop, {}, u"協会は、いずれの方も王とは認めません。")
            || !Page(s, kBishop, {}, u"神の御心は、ここにはないようです。")
            || !Page(s, kBishop, {}, u"ゆえに、協会の剣は誰にも捧げません。"))
            return 0;
        drama->SetSound(kSnd<"018">);
        if (!Page(s, Cast::kNarration, {}, u"セレスタンの手の中で、", u"協会の剣は音を立てて砕け散った。"))
            return 0;
        break;
    }

    // Closing.
    drama->SetMusic(30, nullptr);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    if (!Page(s, Cast::kNarration, {}, u"こうして、剣誓の儀のすべてが終わった。"))
        return 0;
    return EndScene(s);
}

constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr0000SwordOathBody", &SwordOathBody, SeenScr0000SwordOathBody),
    SceneFunction(u"Scr0000SwordOath", &SwordOathBody, SeenScr0000SwordOathBody),
};

} // namespace

std::span<const SceneDef> SwordOathScenes()
{
    return kScenes;
}

} // namespace GTav
