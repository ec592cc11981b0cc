// The raids a knight of the princess meets while exploring a lord's land:
// lord 12's flame wolf, lord 9's bandits and lord 7's two barbarian bands.
// Each is the report at the lord's court, a duel of the knight against the
// enemy unit dressed for that raid, the outcome's message and, when the
// knight lives through a repelled raid, the lord's praise, the knight's
// thanks and the reward. One driver plays them from a row per raid.
#include "cast/Cast.h"
#include "cast/LordsCast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/SceneSupport.h"
#include "script/support/ScriptLookups.h"

#include <span>

namespace GTav
{

namespace
{

using namespace Kit;

constexpr int kRaidEnemy = 19; // the enemy unit every raid dresses anew
constexpr int kRaidEnemyAffinity = 2500; // toward itself, its own master: never a miracle
constexpr int kHonourReward = 500;
constexpr int kWolfThanks = 1000; // lord 12's affinity toward the princess
constexpr int kUnitLife = 3;

// clang-format off
constexpr auto kWolfReport = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha100000">), Music(30, kMus<"05">),
    TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kPierre, 30>(Layer::Figure1),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"申し上げます！　旅の騎士が、", u"山で炎狼と戦っております！"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"なかなかの腕前の騎士です。", u"あれならば、きっと……！"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"ふうん。ぼく、関係ないもん。"),
    FigureByCode<Cast::kPierre, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下、ご自分の領地のことですぞ！"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま、おやつの支度が整いました。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"わあい！　じいや、今日のおやつは何？"),
    FigureByCode<Cast::kPierre, 30>(Layer::Figure1), CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"焼き菓子でございます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"狼のことは、じいやにまかせるね。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(Layer::Figure1), Sound(kSnd<"010">),
    TextWindow(), CastFace<Cast::kPierresSteward, 0, 1>(),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"……やれやれ。して、その騎士とは。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"見慣れぬ旗を掲げておりました。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"旗の色は？　どなたの騎士か、わかりますか。"),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"王女殿下の騎士と、名乗っておりました。"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"王女殿下の……。もし炎狼を討ち果たしたなら、", u"殿下にお礼を申し上げねばなりませんな。"),
    FadeOutSceneAlt()
);
constexpr auto kWolfPraise = Steps(
    FadeOutSceneAlt(), Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kPierre, 31>(Layer::Figure1),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"えー、ぼくがほめなきゃいけないの？"),
    CastFace<Cast::kPierresSteward, 0, 1>(), Speaks<Cast::kPierresSteward>(u"坊ちゃま。領主のお務めでございます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"もう、わかったよ。", u"……おほん。", u"そなたの働き、まことに見事であった。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"炎狼を退けしその武勇、", u"フランベルジュ領主ピエールが讃える。"),
    ClearLayer(Layer::Face), Speaks<Cast::kPierre, 3>(Layer::Figure1, u"その名は、この国の歴史に", u"きっと刻まれるであろう。……これでいい？"),
    FigureByCode<Cast::kPierre, 30>(Layer::Figure1)
);

constexpr auto kBanditReport = Steps(
    SceneOpeningOnOwnFlag(SeenMark::First, ClearScreen(), Transition(0), Backdrop(kBac<"ha100000">), Music(0, kMus<"05">),
        TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
        CastFace<Cast::kSoldier, 0, 1>()), Speaks<Cast::kSoldier>(u"閣下！　王女殿下の騎士が、", u"山賊の一味と戦っております！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"ほう。王女殿下の騎士が、私の領地で。"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"こちらも加勢いたしますか。", u"ご命令を！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"いいえ、兵は引きなさい。", u"殿下の騎士ならば、必ず勝ちます。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"この手柄は、殿下に捧げましょう。", u"それこそが、愛というものです。"),
    FadeOutSceneAlt()
);
constexpr auto kBanditPraise = Steps(
    FadeOutSceneAlt(), Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kRene, 31>(Layer::Figure2),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"見事でした。あなたの剣は、", u"まるで一編の詩のようだ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"今宵、あなたの武勲を詩に詠みましょう。"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"そして、その詩を王女殿下に捧げます。", u"あなたを遣わしてくださった愛に。"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2)
);

constexpr auto kGreatBarbarianReport = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha100000">), Music(0, kMus<"05">),
    TextWindow(), ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"北の蛮族どもめ、いつまで", u"俺の領地を荒らすつもりだ。", u"この戦、終わりが見えやしねえ。"),
    Speaks<Cast::kGaston>(u"奴らの砦さえ見つかりゃ、", u"一気に叩き潰してやるんだが。"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下！　領内を警護していた騎士が、", u"蛮族の砦を見つけたとのことです！"),
    ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"何だと！？　どこの騎士だ！"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"王女殿下の騎士です。", u"すでに、戦いが始まっております！"),
    Music(30, nullptr), FadeOutSceneAlt()
);
constexpr auto kGreatBarbarianPraise = Steps(
    FadeOutSceneAlt(), Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kGaston, 31>(Layer::Figure1),
    ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"やるじゃねえか！　よくぞ砦を落としてくれた！"),
    ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"俺の領地を救ってくれた恩は忘れねえ。", u"姫さんにも、よろしく伝えてくれ！"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1)
);

constexpr auto kBarbarianReport = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha100000">), Music(30, kMus<"03">),
    TextWindow(), CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kGaston, 30>(Layer::Figure1),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下、騎士がひとり、", u"蛮族と戦っております！"),
    ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"ありがてえ！　どこの騎士だ？"),
    FigureByCode<Cast::kGaston, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"王女殿下の騎士だそうです！"),
    Music(30, kMus<"05">), FadeOutScene(), Backdrop(kBac<"ib010000">), Sound(kSnd<"061">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kFormerSoldier, 0, 1>(),
    CastFace<Cast::kBarbarianChief, 0, 1>(), Speaks<Cast::kBarbarianChief>(u"野郎ども、村を襲え！", u"食い物も家畜も、", u"根こそぎ奪ってこい！"),
    CastFace<Cast::kBarbarianChief, 0, 1>(), Speaks<Cast::kBarbarianChief>(u"逆らう奴は、容赦するな！", u"火をかけて、", u"あぶり出してやれ！"),
    CastFace<Cast::kBarbarianChief, 0, 1>(), Speaks<Cast::kBarbarianChief>(u"この国の連中は、", u"王位の争いで手一杯だ。", u"誰も助けになんざ来ねえ！"),
    Sound(kSnd<"009">), CloseTextWindow(), ClearUpperLayers(), Transition(0), TextWindow(), CastFace<Cast::kBarbarian, 0, 1>(),
    Speaks<Cast::kBarbarian>(u"か、頭！　鎧の騎士が、", u"ひとりで向かってきます！"),
    CastFace<Cast::kBarbarianChief, 0, 1>(), Speaks<Cast::kBarbarianChief>(u"ひとりだと？　引くんじゃねえ。"),
    CastFace<Cast::kBarbarianChief, 0, 1>(), Speaks<Cast::kBarbarianChief>(u"こっちは大勢だ。取り囲んでやっちまえ！"),
    Sound(kSnd<"004">), FadeOutSceneAlt()
);
constexpr auto kBarbarianPraise = Steps(
    FadeOutSceneAlt(), Backdrop(kBac<"ha100000">), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kGaston, 31>(Layer::Figure1),
    ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"よくやってくれた！　おかげで村が助かった！"),
    ClearLayer(Layer::Face), Speaks<Cast::kGaston, 3>(Layer::Figure1, u"姫さんの騎士は、大したもんだな！")
);
// clang-format on

// The outcome messages: the enemy won; the raid repelled but the knight
// dead; repelled with the knight standing; repelled with neither standing.
struct RaidMessages
{
    const char16_t* defeat;
    const char16_t* death;
    const char16_t* victory;
    const char16_t* woundedVictory;
};

constexpr RaidMessages kWolfMessages {
    u"王女の騎士%sは、\r\n炎狼に敗北した……。",
    u"王女の騎士%sは、\r\n見事に炎狼を撃退したが、\r\n自らも命を落としてしまった……。",
    u"王女の騎士%sは、\r\n見事に炎狼を撃退した！",
    u"王女の騎士%sは、\r\n自らも大怪我を負ったものの、\r\n見事に炎狼を撃退した！",
};
constexpr RaidMessages kBanditMessages {
    u"王女の騎士%sは、\r\n山賊に敗北した……。",
    u"王女の騎士%sは、\r\n見事に山賊を撃退したが、\r\n自らも命を落としてしまった……。",
    u"王女の騎士%sは、\r\n見事に山賊を撃退した！",
    u"王女の騎士%sは、\r\n自らも大怪我を負ったものの、\r\n見事に山賊を撃退した！",
};
constexpr RaidMessages kBarbarianMessages {
    u"王女の騎士%sは、\r\n蛮族に敗北した……。",
    u"王女の騎士%sは、\r\n見事に蛮族を撃退したが、\r\n自らも命を落としてしまった……。",
    u"王女の騎士%sは、\r\n見事に蛮族を撃退した！",
    u"王女の騎士%sは、\r\n自らも大怪我を負ったものの、\r\n見事に蛮族を撃退した！",
};

// One raid: the duel's area (the lord's own), the enemy's values and
// tactics (0 charge, 1 feint, 2 counter, used in turn), the scene's steps
// before the battle and for the praise, its messages, and whether lord 12
// thanks the princess with his affinity. The report opens on no flag: the
// raid's scene marks its own seen flag, the one its row names.
struct Raid
{
    const char16_t* name;
    SeenFlagId seen;
    int area;
    int prowess;
    int constitution;
    std::span<const int> tactics;
    std::span<const Step> report;
    std::span<const Step> praise;
    const RaidMessages* messages;
    bool lordThanksPrincess;
};

// clang-format off
constexpr int kWolfTactics[] = { 1, 1, 2 };
constexpr int kBanditTactics[] = { 1, 0 };
constexpr int kChargeOnly[] = { 0 };

//  name                              seen flag                              area prowess constitution tactics          report                 praise                 messages             lord 12 thanks
constexpr Raid kRaids[] = {
    { u"Scr28xxFlameWolfRaid2",         SeenScr28xxFlameWolfRaid2,             12, 3600, 1600, kWolfTactics,   kWolfReport,           kWolfPraise,           &kWolfMessages,      true  },
    { u"Scr25xxBanditRaidTwoAndThree",   SeenScr25xxBanditRaidTwoAndThree,       9, 1600, 1600, kBanditTactics, kBanditReport,         kBanditPraise,         &kBanditMessages,    false },
    { u"Scr23xxGreatBarbarianRaid2",     SeenScr23xxGreatBarbarianRaid2,         7,  900, 2500, kChargeOnly,    kGreatBarbarianReport, kGreatBarbarianPraise, &kBarbarianMessages, false },
    { u"Scr23xxBarbarianRaid2",          SeenScr23xxBarbarianRaid2,              7,  400, 1600, kChargeOnly,    kBarbarianReport,      kBarbarianPraise,      &kBarbarianMessages, false },
};
// clang-format on

// Dresses unit 19 as the raid's enemy: in play, standing in area 19 as its
// own master under a contract of no term, with the raid's values and tactics.
void DressEnemy(IGTavData::IUnit& enemy, const Raid& raid)
{
    enemy.SetLife(kLifeAlive);
    enemy.SetLocation(kRaidEnemy);
    enemy.SetContract(kRaidEnemy, 1);
    enemy.SetContractTerm(-1);
    enemy.SetMaster(kRaidEnemy);
    enemy.SetProwess(raid.prowess);
    enemy.SetConstitution(raid.constitution);
    enemy.RestoreStamina(enemy.GetStaminaMax());
    enemy.SetHonorMax(100);
    enemy.SetAffinity(kRaidEnemy, kRaidEnemyAffinity);
    enemy.SetTacticCount(static_cast<int>(raid.tactics.size()));
    for (std::size_t i = 0; i < raid.tactics.size(); ++i)
        enemy.SetTactic(static_cast<int>(i), raid.tactics[i]);
}

// The outcome on the message screen, naming the knight.
int ShowOutcome(SceneScript& s, const char16_t* format, int knight)
{
    ScriptText text;
    ClearText(s);
    OpenMessageScreen(s);
    return ShowMessage(s, FormatScriptText(text, format, UnitName(s, knight)));
}

// The repelled raid's answer to the exploration rules, and lord 12's thanks.
void RaidRepelled(SceneScript& s, const Raid& raid)
{
    s.SceneChoice() = 1;
    if (raid.lordThanksPrincess)
        AddUnitStat(s, 12, 1, kWolfThanks);
}

int PlayRaid(SceneScript& s, const Raid& raid)
{
    // The battle follows the report even when its closing fade was not
    // continued: the duel then answers 0 and the next check ends the scene.
    if (!RunSteps(s, raid.report, raid.name))
        return 0;
    const int knight = s.Subject; // the duel's own scenes overwrite Subject
    s.CallKind = CallExploration;
    IGTavData::IUnit* enemy = s.Data->Unit(kRaidEnemy);
    if (enemy)
        DressEnemy(*enemy, raid);
    s.Phase = 0;
    s.Result() = s.Data->Duel(raid.area, knight, kRaidEnemy, &s);
    if (enemy)
        enemy->SetLife(kLifeOutOfPlay);

    if (s.Result() == kRaidEnemy)
    {
        s.Drama->ClearScreen();
        s.Drama->SetMusic(0, kMus<"04">);
        if (!ShowOutcome(s, raid.messages->defeat, knight))
            return 0;
        return EndScene(s);
    }
    s.Band() = GetUnitField(s, knight, kUnitLife);
    if (s.Band() != 1)
    {
        s.Drama->SetMusic(0, kMus<"04">);
        s.Drama->ClearScreen();
        if (!ShowOutcome(s, raid.messages->death, knight))
            return 0;
        const int result = EndScene(s);
        RaidRepelled(s, raid);
        return result;
    }
    s.Drama->SetMusic(0, kMus<"27">);
    s.Drama->WaitFrames(0);
    if (!CanContinue(s))
        return 0;
    s.Drama->ClearScreen();
    if (!ShowOutcome(s, s.Result() != 0 ? raid.messages->victory : raid.messages->woundedVictory, knight))
        return 0;
    if (!RunSteps(s, raid.praise, raid.name))
        return 0;
    s.Subject = knight;
    SayThanksReply(s);
    if (IGTavData::IUnit* unit = s.Data->Unit(static_cast<unsigned>(knight)))
        unit->SetHonorMax(unit->GetHonorMax() + kHonourReward);
    RaidRepelled(s, raid);
    return EndScene(s);
}

template <std::size_t I> int PlayRaidAt(SceneScript& s)
{
    return PlayRaid(s, kRaids[I]);
}

constexpr SceneDef kScenes[] = {
    SceneFunction(kRaids[0].name, &PlayRaidAt<0>, kRaids[0].seen),
    SceneFunction(kRaids[1].name, &PlayRaidAt<1>, kRaids[1].seen),
    SceneFunction(kRaids[2].name, &PlayRaidAt<2>, kRaids[2].seen),
    SceneFunction(kRaids[3].name, &PlayRaidAt<3>, kRaids[3].seen),
};

} // namespace

std::span<const SceneDef> DispatchRaidScenes()
{
    return kScenes;
}

} // namespace GTav
