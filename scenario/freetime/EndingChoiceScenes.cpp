#include "scenario/freetime/EndingChoiceScenes.h"

#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/LordsCast.h"
#include "script/ScriptIds.h"
#include "script/event/EventFrame.h"
#include "script/kit/SceneRegistry.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kNarration = Cast::kNarration.plate;
constexpr const char16_t* kNameless = u"\uFF1F\uFF1F\uFF1F";
constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kBishop = Cast::kCelestin.plate;
constexpr const char16_t* kRaoul = Cast::kRaoul.plate;
constexpr const char16_t* kSorcerer = Cast::kSorcerer.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kTownsman = Cast::kTownsman.plate;
constexpr const char16_t* kTownswoman = Cast::kTownGirl.plate;
constexpr const char16_t* kTavernKeeper = Cast::kTavernKeeper.plate;
constexpr const char16_t* kWaitress = Cast::kWaitress.plate;
constexpr const char16_t* kShepherd = Cast::kShepherd.plate;
constexpr const char16_t* kActor = Cast::kActor.plate;
constexpr const char16_t* kActress = Cast::kActress.plate;
constexpr const char16_t* kBandit = Cast::kThief.plate;
constexpr const char16_t* kBandit2 = Cast::kThiefLackey.plate;

constexpr const char16_t* kThroneHall = u"tav/spr/bac/ha070000.spr";

constexpr int kVarRewardKey = 768;

// ------------------------------------------------------------ the mad king

constexpr Step kMadKing[] = {
    ClearScreen(),
    Transition(0),
    MarkSeen(343),
    SetFlag(54, 1),
    Music(30, u"tav/mus/mus04.mlf"),
    Backdrop(u"tav/spr/bac/ha151000.spr"),
    Sprite(1, u"tav/spr/cha/ca020021.spr"),
    Sprite(2, u"tav/spr/cha/ca010441.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kMaid, u"摂政様……。", u"わたくし、姫様が怖いんです。"),
    Page(kRegent, u"怖い、とな。", u"何があった。"),
    Page(kMaid, u"姫様は、まだ起きていないことを", u"まるで見てきたようにお話しになるんです。"),
    Page(kMaid, u"誰が何を企んでいるのか、", u"明日どこで何が起きるのか……全部。"),
    Page(kRegent, u"……私も気づいていた。", u"殿下の采配は、もはや人の業とは思えぬ。"),
    Page(kMaid, u"それに、こうおっしゃったんです。", u"「勝つのは分かっているの」って……。"),
    Page(kRegent, u"……あのお方は、", u"いったい何を見ておられるのだ。"),
    EndScene(),
    Music(0, u"tav/mus/mus13.mlf"),
    Backdrop(u"tav/spr/bac/ha161000.spr"),
    Wait(30, 30),
    Sprite(1, u"tav/spr/cha/ca000031.spr"),
    Wait(30, 30, u"tav/trs/trs8.dds"),
    TextWindow(),
    Face(kPrincessFace),
    Page(kPrincess, u"……"),
    HideTextWindow(),
    Pause(10),
    TextWindow(),
    Face(u"tav/spr/cha/ce460001.spr"),
    Sprite(1, u"tav/spr/cha/ca000030.spr"),
    Page(kNameless, u"……王の娘よ。"),
    Page(kNameless, u"異界の知恵は、", u"人の心を焼き尽くす。"),
    Page(kNameless, u"そなたの心も、", u"もう長くはもつまい。"),
    Page(kSorcerer, u"我は、そなたの魂を迎えに来た。"),
    Page(kSorcerer, u"来るもよし、留まるもよし。", u"選ぶのはそなただ。"),
    EndScene(),
    Music(30, u"tav/mus/mus02.mlf"),
    Sound(u"tav/snd/snd005.wav"),
    Pause(30),
    TextWindow(),
    Face(u"tav/spr/cha/ca010501.spr"),
    Page(kMaid, u"姫様？　お目覚めですか？"),
    Page(kMaid, u"入りますよ、姫様。"),
    Sound(u"tav/snd/snd012.wav"),
    FadeOutScene(),
    Backdrop(u"tav/spr/bac/ha161000.spr"),
    Sprite(1, u"tav/spr/cha/ca000031.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kPrincess, u"……おはよう。"),
    Face(u"tav/spr/cha/ca010301.spr"),
    Page(kMaid, u"ああ、よかった……。", u"今日はお顔の色がよろしいですね。"),
    Sprite(1, u"tav/spr/cha/ca000031.spr"),
    Face(kPrincessFace),
    Page(kPrincess, u"", u"ふふ……あはは……あははははははは……！"),
    Sprite(1, u"tav/spr/cha/ca000030.spr"),
    Face(u"tav/spr/cha/ca010501.spr"),
    Page(kMaid, u"姫様！？　姫様、どうなさったんですか！？"),
    FadeOutScene(),
    Backdrop(u"tav/spr/bac/hb010000.spr"),
    Face(kNarrationFace),
    TextWindow(),
    Page(kNarration, u"王国の記録から、", u"ひとりの王女の名が消された。"),
    Page(kNarration, u"ただ民の間には、", u"すべてを見通す女王の言い伝えが残った。"),
    Page(kNarration, u"敵の企みを生まれる前に摘み取り、", u"戦を始まる前に終わらせたという。"),
    Page(kNarration, u"国の各地には、", u"誰が何のために建てたとも知れぬ廃墟が残っている。"),
    Page(kNarration, u"それが彼女の時代のものだと", u"語る者もいる。"),
    Page(kNarration, u"だが、彼女の最期を記したものは、", u"どこにも残されていない。"),
    ReplayGuard(),
    IfReplay(1),
    EndScene(),
    Music(30, nullptr),
    Sound(nullptr),
    ClearScreen(),
    Backdrop(u"tav/spr/bac/ib040000.spr"),
    Transition(30),
    WaitPage(30),
    SetVar(VarGameOver, 1),
    Return(),
    Label(1),
    EndScene(),
};

// Runs a scene of another group as this scene's continuation.
int Continue(CGTavScr& s, std::u16string_view name)
{
    const SceneDef* scene = FindScene(name);
    return scene ? RunScene(s, *scene) : CanContinue(s);
}

// ------------------------------------------------------------ civil war

constexpr Step kCivilWarPages[] = {
    MarkSeen(266),
    Backdrop(kThroneHall),
    Wait(30, 30),
    Face(kPrincessFace),
    TextWindow(),
    Music(0, u"tav/mus/mus14.mlf"),
    Sprite(2, u"tav/spr/cha/ca010421.spr"),
    Sprite(1, u"tav/spr/cha/ca020040.spr"),
    VoicePage(kMaid, u"tav/vce/mai/mai_00008301.wav", u"摂政様、剣誓の儀の結果は……？"),
    Sprite(2, u"tav/spr/cha/ca010020.spr"),
    Sprite(1, u"tav/spr/cha/ca020641.spr"),
    Page(kRegent, u"……いずれの候補者も、", u"諸侯の剣の過半を得ることはできなかった。"),
    Sprite(2, u"tav/spr/cha/ca010421.spr"),
    Sprite(1, u"tav/spr/cha/ca020040.spr"),
    Page(kMaid, u"それじゃあ、王様は……。"),
    Sprite(2, u"tav/spr/cha/ca010020.spr"),
    Sprite(1, u"tav/spr/cha/ca020641.spr"),
    Page(kRegent, u"もはや、穏やかに王が選ばれることはあるまい。"),
    Sprite(2, u"tav/spr/cha/ca010421.spr"),
    Sprite(1, u"tav/spr/cha/ca020040.spr"),
    Page(kRegent, u"玉座を望む者は、", u"力ずくでそれを奪いに来よう。"),
    Sprite(2, u"tav/spr/cha/ca010020.spr"),
    Sprite(1, u"tav/spr/cha/ca020641.spr"),
    Page(kRegent, u"……内乱が、始まるのだ。"),
    FadeOutScene(),
};

int CivilWar(CGTavScr& s)
{
    if (!RunSteps<kCivilWarPages>(s, u"Scr0000CivilWar"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return Continue(s, u"Scr0275CivilWarPart2");
    if (GateEventKind(s))
        Continue(s, u"Scr02xxCivilWarPart1");
    else
    {
        s.Drama->SetFlag(43, 1);
        Continue(s, u"Scr0275CivilWarPart2");
    }
    if (!CanContinue(s))
        return 0;
    return EndScene(s);
}

// ------------------------------------------------------- the celebration

// From the coronation picture to the trial's close, shared by the two
// victories; the maid's cheer comes before it.
constexpr auto CelebrationStreets()
{
    return Steps(ClearLayer(11), Sound(u"tav/snd/snd034.wav"),
        Page(kNarration, u"わあああああっ！", u"民の歓声が、城を揺るがすほどに響き渡った。"), FadeOutSceneAlt(),
        Backdrop(u"tav/spr/bac/ha020000.spr"), Sound(u"tav/snd/snd017.wav"), Wait(10, 10), TextWindow(),
        Face(u"tav/spr/cha/ce450001.spr"), Page(kSoldier, u"布告！　布告である！"),
        Page(kSoldier, u"剣誓の儀により、", u"リュシエンヌ姫が新たな王となられた！"), Sound(u"tav/snd/snd034.wav"),
        Face(kNarrationFace), Page(kNarration, u"早馬が国中へと駆け、", u"新王誕生の報せを広めていった。"),
        Sound(u"tav/snd/snd035.wav"), Face(u"tav/spr/cha/ce050001.spr"), Page(kTownsman, u"姫様が王様になったってよ！"),
        Face(u"tav/spr/cha/ce060001.spr"), Page(kTownswoman, u"まあ、なんてめでたいんでしょう！"), HideTextWindow(),
        Backdrop(u"tav/spr/bac/ha300200.spr"), Sound(u"tav/snd/snd071.wav"), Wait(10, 10), TextWindow(),
        Face(u"tav/spr/cha/ce440001.spr"), Page(kTavernKeeper, u"今夜は新王様のお祝いだ！", u"一杯目はおごりだぜ！"),
        Face(u"tav/spr/cha/ce430001.spr"), Page(kWaitress, u"ちょっと、大盤振る舞いしすぎじゃない？"),
        Face(u"tav/spr/cha/ce360001.spr"), Page(kShepherd, u"これで羊たちも安心して草を食めるってもんだ。"),
        HideTextWindow(), Backdrop(u"tav/spr/bac/ha120000.spr"), Sound(u"tav/snd/snd071.wav"), Wait(10, 10),
        Sound(u"tav/snd/snd035.wav"), TextWindow(), Face(u"tav/spr/cha/ce490001.spr"),
        Page(kActor, u"さっそく新しい芝居の筋書きを考えねば。", u"題して『剣を捧げられし姫君』だ！"),
        Face(u"tav/spr/cha/ce470001.spr"), Page(kActress, u"もちろん、姫君の役はわたくしよね？"),
        Backdrop(u"tav/spr/bac/ha040000.spr"), Wait(10, 10), Face(u"tav/spr/cha/ce630001.spr"),
        Page(kBandit, u"ちっ、新しい王様だと？", u"見回りが厳しくなって商売あがったりだぜ。"),
        Face(u"tav/spr/cha/ce640001.spr"), Page(kBandit2, u"親分、いっそ足を洗いますか……？"));
}

constexpr auto CelebrationClose()
{
    return Steps(FadeOutSceneAlt(), TextWindow(), Face(kNarrationFace),
        Page(kNarration, u"新王をたたえる声も、そしる声も、", u"やがて国中に広がっていった。"),
        Page(kNarration, u"こうして、王位をめぐる試練は終わりを告げた。"));
}

// clang-format off
constexpr auto kPrincessVictory = Steps(
    MarkSeen(410),
    SetFlag(59, 1),
    Music(0, nullptr),
    Backdrop(kThroneHall),
    Wait(30, 30),
    Face(kPrincessFace),
    TextWindow(),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008201.wav", u"剣誓の儀の結果を申し上げる。"),
    Music(0, u"tav/mus/mus01.mlf"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008202.wav", u"領地を預かる騎士たちの過半が、",
        u"リュシエンヌ姫殿下に剣を捧げた。", u"これは揺るぎなき事実である。"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008203.wav", u"よって、今この時より、", u"リュシエンヌ姫殿下こそが",
        u"この国の真の王である！"),
    Sound(u"tav/snd/snd055.wav"),
    FadeOutSceneAlt(),
    Backdrop(u"tav/spr/bac/ia080000.spr"),
    Transition(30),
    WaitPage(30),
    TextWindow(),
    VoicePage(kMaid, u"tav/vce/mai/mai_00008201.wav", u"姫様、おめでとうございます！", u"新しい王様、ばんざーい！"),
    CelebrationStreets(),
    CelebrationClose(),
    EndScene()
);
// clang-format on

// clang-format off
constexpr auto kTotalConquest = Steps(
    MarkSeen(311),
    SetFlag(48, 1),
    Backdrop(kThroneHall),
    Wait(30, 30),
    Face(kPrincessFace),
    TextWindow(),
    Music(0, u"tav/mus/mus01.mlf"),
    Sprite(2, u"tav/spr/cha/ca010131.spr"),
    VoicePage(kMaid, u"tav/vce/mai/mai_00008101.wav", u"摂政様、結果はどうでしたか！？"),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008101.wav", u"……申し上げよう。", u"この国のすべての騎士が、"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008102.wav", u"リュシエンヌ姫殿下を", u"王として選んだのだ。"),
    Sound(u"tav/snd/snd055.wav"),
    FadeOutSceneAlt(),
    Backdrop(u"tav/spr/bac/ia080000.spr"),
    Transition(30),
    WaitPage(30),
    TextWindow(),
    VoicePage(kMaid, u"tav/vce/mai/mai_00008102.wav", u"すごいです、姫様！", u"全部の騎士様が姫様を選んだんですよ！"),
    CelebrationStreets(),
    Music(30, nullptr),
    CelebrationClose(),
    FadeOutScene()
);
// clang-format on

int TotalConquest(CGTavScr& s)
{
    if (!RunSteps<kTotalConquest>(s, u"Scr0000TotalConquest"))
        return 0;
    return Continue(s, u"Scr02xxTotalConquestBody");
}

// ----------------------------------------------------- the rivals crowned

constexpr Step kChancellorCrowned[] = {
    MarkSeen(317),
    Backdrop(kThroneHall),
    Wait(30, 30),
    Face(kPrincessFace),
    TextWindow(),
    Music(0, u"tav/mus/mus14.mlf"),
    Sprite(2, u"tav/spr/cha/ca010431.spr"),
    VoicePage(kMaid, u"tav/vce/mai/mai_00008301.wav", u"摂政様、剣誓の儀の結果は……？"),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008301.wav", u"騎士たちの過半が剣を捧げたのは、", u"ゴドフロワ殿であった。"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008302.wav", u"今この時より、", u"ゴドフロワ殿がこの国の王である。"),
    FadeOutScene(),
};

constexpr Step kBlackNobleCrowned[] = {
    MarkSeen(440),
    Backdrop(kThroneHall),
    Wait(30, 30),
    Face(kPrincessFace),
    TextWindow(),
    Music(0, u"tav/mus/mus13.mlf"),
    Sprite(1, u"tav/spr/cha/ca010431.spr"),
    VoicePage(kMaid, u"tav/vce/mai/mai_00008401.wav", u"摂政様、剣誓の儀の結果は……？"),
    Sprite(1, u"tav/spr/cha/ca020631.spr"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008401.wav", u"……騎士たちの過半が剣を捧げたのは、", u"ラウル殿であった。"),
    Sprite(1, u"tav/spr/cha/ca020231.spr"),
    VoicePage(kRegent, u"tav/vce/reg/reg_00008402.wav", u"今この時より、", u"ラウル殿がこの国の王である。"),
    Sprite(2, u"tav/spr/cha/ca050641.spr"),
    Sprite(1, u"tav/spr/cha/ca010221.spr"),
    Page(kRaoul, u"くくく……。", u"ついに、この時が来たか。"),
    Sprite(2, u"tav/spr/cha/ca050040.spr"),
    Sprite(1, u"tav/spr/cha/ca010020.spr"),
    Page(kMaid, u"ラウル様……？", u"なんだか、様子が……。"),
    Sprite(2, u"tav/spr/cha/ca050741.spr"),
    Page(kRaoul, u"我が勝ったのは姫にではない。", u"人間どもに、だ。"),
    Sprite(2, u"tav/spr/cha/ca050141.spr"),
    Sprite(1, u"tav/spr/cha/ca010221.spr"),
    Page(kRaoul, u"そして、いにしえの騎士王にもな。", u"奴の遺した盟約も、これで終わりだ。"),
    Sprite(1, u"tav/spr/cha/ca010020.spr"),
    Page(kMaid, u"何を……何をおっしゃっているんですか……！？"),
    Sound(u"tav/snd/snd038.wav"),
    HideTextWindow(),
    Backdrop(u"tav/spr/bac/hb000100.spr"),
    Wait(30, 30, u"tav/trs/trs5.dds"),
    TextWindow(),
    Face(kPrincessFace),
    Sprite(1, u"tav/spr/cha/ca050641.spr"),
    Page(kRaoul, u"ふはははははは……！"),
    Sprite(1, u"tav/spr/cha/ca010421.spr"),
    Sprite(2, u"tav/spr/cha/ca050040.spr"),
    Page(kMaid, u"きゃあああああっ！"),
    HideTextWindow(),
    ClearLayer(1),
    Wait(10, 30),
    TextWindow(),
    Face(kPrincessFace),
    Sprite(2, u"tav/spr/cha/ca050631.spr"),
    Page(kRaoul, u"我が復活は、ここに成った。"),
    Page(kRaoul, u"案ずるな、人間どもよ。", u"お前たちは自由だ。"),
    Page(kRaoul, u"我が気まぐれに", u"滅ぼされるその時まではな。"),
    Page(kRaoul, u"さあ、せいぜい生を謳歌するがよい。"),
    FadeOutScene(),
    TextWindow(),
    Page(kRaoul, u"ふはははははははははは……！"),
    EndScene(),
};

constexpr Step kAssociationRule[] = {
    MarkSeen(288),
    Backdrop(kThroneHall),
    Transition(30),
    Music(0, nullptr),
    Sprite(1, u"tav/spr/cha/ca020041.spr"),
    Face(kPrincessFace),
    TextWindow(),
    Page(kRegent, u"これで、すべての剣が捧げられた。"),
    Music(0, u"tav/mus/mus02.mlf"),
    Sprite(2, u"tav/spr/cha/ca040021.spr"),
    Page(kBishop, u"お待ちを。", u"協会が預かる剣がまだございます。"),
    Sprite(1, u"tav/spr/cha/ca020040.spr"),
    Page(kRegent, u"協会が預かる剣、だと？"),
    Sprite(2, u"tav/spr/cha/ca040020.spr"),
    Page(kBishop, u"亡くなられた領主方の剣は、", u"協会がお預かりしております。"),
    Page(kBishop, u"それらを合わせれば、協会こそが過半。", u"ゆえに、協会が王となりましょう。"),
    Sprite(1, u"tav/spr/cha/ca020041.spr"),
    Page(kRegent, u"セレスタン……！", u"貴様、初めからこれを企んでいたのか！"),
    Sprite(2, u"tav/spr/cha/ca040021.spr"),
    Page(kBishop, u"企み、とは心外な。", u"すべては協会の御心のままに。"),
    Sprite(1, u"tav/spr/cha/ca020040.spr"),
    Page(kRegent, u"ふざけるな！　王家を何と心得る！"),
    Sprite(2, u"tav/spr/cha/ca040020.spr"),
    Page(kBishop, u"これも人類の未来のため。", u"どうかご理解を。"),
    HideTextWindow(),
    FadeOutScene(),
    Backdrop(u"tav/spr/bac/hb010000.spr"),
    Wait(10, 10),
    TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"その後の王女たちのことを、", u"歴史は何も語らない。"),
    Page(kNarration, u"王国は、協会の治める国として", u"生まれ変わった。"),
    Page(kNarration, u"民は戸惑いながらも、", u"やがて新しい国を受け入れていった。"),
    Page(kNarration, u"協会の館は国中に建ち、", u"人々の暮らしは穏やかに続いた。"),
    Page(kNarration, u"それが幸いであったのかどうか、", u"知る者はいない。"),
    Sprite(2, u"tav/spr/cha/ca040031.spr"),
    ClearLayer(11),
    Page(kBishop, u"協会の国々に生きる、すべての民よ。"),
    Page(kBishop, u"争いの時代は終わりました。", u"これからは協会が皆を導きましょう。"),
    Page(kBishop, u"人類の未来に、祝福あれ。"),
    EndScene(),
};

// ------------------------------------------------------- the reward piece

struct Reward
{
    int key; // variable 768
    int goods;
    const char16_t* picture;
};

constexpr const char16_t* kNoticeFace = u"tav/spr/cha/ce710001.spr";

constexpr Reward kRewards[] = {
    { 3, 1524, kNoticeFace },
    { 11, 1674, kNarrationFace },
    { 13, 1531, kNoticeFace },
    { 21, 1496, kNoticeFace },
    { 22, 1527, kNoticeFace },
    { 25, 1529, kNoticeFace },
    { 26, 1530, kNoticeFace },
    { 27, 1532, kNoticeFace },
    { 29, 1526, kNoticeFace },
    { 33, 1525, kNoticeFace },
};

int RewardItems(CGTavScr& s)
{
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode())
        return 1;
    int key = s.Drama->GetVariable(kVarRewardKey);
    if (key == 0)
        return 1;
    EndScene(s);
    for (const Reward& reward : kRewards)
    {
        if (reward.key != key)
            continue;
        const Step notice[] = {
            Sound(u"tav/snd/snd068.wav"),
            GiveItem(reward.goods),
            Face(reward.picture),
            TextWindow(),
            GoodsPage(reward.goods),
        };
        if (!RunSteps(s, notice, u"Scr00xxRewardItems"))
            return 0;
        break;
    }
    return EndScene(s);
}

constexpr SceneDef kScenes[] = {
    Scene<kMadKing>(u"Scr00xxMadKing"),
    SceneFunction(u"Scr0000CivilWar", &CivilWar),
    Scene<kPrincessVictory>(u"Scr0000PrincessVictory"),
    SceneFunction(u"Scr0000TotalConquest", &TotalConquest),
    Scene<kChancellorCrowned>(u"Scr0000ChancellorCrowned"),
    Scene<kBlackNobleCrowned>(u"Scr0000BlackNobleCrowned"),
    Scene<kAssociationRule>(u"Scr0000AssociationRule"),
    SceneFunction(u"Scr00xxRewardItems", &RewardItems),
};

} // namespace

std::span<const SceneDef> EndingChoiceScenes()
{
    return kScenes;
}

} // namespace GTav
