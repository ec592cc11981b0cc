/*
 * Scripts a chain of story events (a monster raid, a brewed potion, a found letter and an empty
 * treasury) using plain step lists and coded scenes that change game data after their steps. Each
 * coded scene first plays its steps through RunSteps and returns 0 whenever the game cannot go on.
 * It then acts on IGTavData: a duel against unit 19, area stats, lords' affinity, honour, wisdom
 * and item flags. Answers travel through the script's result and scene-choice slots, which the
 * coded part reads once the steps return. All scenes are published as one name-keyed table, with
 * seen flags passed for the coded scenes.
 */
#include "scenario/freetime/RuleStoryScenes.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Props.h"
#include "interfaces/GTavState.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavFun.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/SceneSupport.h"
#include "script/support/ScriptLookups.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Unit slot of the beast. PrepareRaidBeast also uses it as the beast's location, contract, master
// and affinity partner, and MonsterRaid2 reads a duel result equal to it as the knight's defeat.
constexpr int kRaidEnemy = 19;

// ---------------------------------------------------------------- the raid

// clang-format off
constexpr auto kMonsterRaid = Steps(
    SceneOpening(SeenScr00xxMonsterRaid),
    Backdrop(kBac<"ha020000">),
    Music(30, kMus<"06">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kTownsman>(u"協会の薬、よく効くねえ。", u"家のおっかさんの咳もすっかり止まったよ。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kCastleTownMan>(u"俺の村にも協会の館ができてな、", u"薬がいつでも手に入るようになったんだ。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kTownsman>(u"姫様が国中に協会の館を建ててくださったおかげさ。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kCastleTownMan>(u"本当にありがたいこった。", u"姫様には足を向けて寝られねえな。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kTownsman>(u"まったくだ。", u"この国もこれから良くなっていくさ。"),
    HideTextWindow(),
    Music(30, nullptr),
    Sound(kSnd<"031">),
    Overlay(kBac<"hb000102">),
    Pause(30),
    TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"そのとき、にわかに日の光が陰った。"),
    HideTextWindow(),
    ClearLayer(Layer::Effect),
    Backdrop(kBac<"ha350000">),
    FigureByCode<Cast::kBeast, 3021>(Layer::Figure1),
    Wait(10, 10, kTrs<"2">),
    Sound(kSnd<"043">),
    TextWindow(),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kTownsman>(u"な、なんだあれは！？", u"化け物だ！　化け物鳥が来たぞぉ！"),
    Music(30, kMus<"05">),
    FadeOutScene(),
    Backdrop(kBac<"ha070000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Wait(10, 10),
    Sound(kSnd<"061">),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"静まれ！　姫殿下の御前であるぞ！"),
    CastFace<Cast::kCourtLady, 0, 1>(),
    Speaks<Cast::kWoman>(u"姫様、どうかお助けください！", u"あの鳥が羽ばたくたびに、町の家々が壊されていくのです！"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kSoldier>(u"兵の手には負えませぬ。", u"どうか騎士様を遣わして、あの怪鳥をお討ちください！"),
    Sound(nullptr),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"黙れ！　陳情は順を守って申し述べよ。", u"姫殿下を煩わせるでない！"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kWoman>(u"……は、はい。申し訳ございません……。"),
    CastFace<Cast::kWoundedSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"……出過ぎた真似をいたしました。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"そなたたちの訴えはしかと聞き届けた。", u"追って沙汰を下す。"),
    Speaks<Cast::kRegent>(u"本日はこれまでとする。皆、下がるがよい。"),
    HideTextWindow(),
    ClearLayer(Layer::Figure1),
    Backdrop(kBac<"hb000100">),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha070000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Wait(10, 10, kTrs<"9">),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫殿下、お聞きになりましたか。", u"怪鳥が殿下の御領を荒らしているとのこと。"),
    Speaks<Cast::kRegent>(u"天災のようなもの、殿下の落ち度ではございませぬ。"),
    Speaks<Cast::kRegent>(u"されど、為政者たる者、", u"ただ耐え忍んでいればよいというものでもございません。"),
    Speaks<Cast::kRegent>(u"民は、王家がこの災いにどう立ち向かうかを見ております。"),
    Speaks<Cast::kRegent>(
        u"騎士にご領地の探索をお命じなされませ。", u"探索の折に、かの怪鳥と出会うこともございましょう。"),
    Speaks<Cast::kRegent>(u"見事あの獣を討ち果たせば、", u"殿下の御名は国中に轟きましょう。"),
    Speaks<Cast::kRegent>(u"しかし、もし討ち漏らすようなことがあれば……。"),
    Speaks<Cast::kRegent>(u"諸侯も民も、王家の力を疑いはじめるやもしれませぬ。"),
    Speaks<Cast::kRegent>(u"どうか、ご賢明なるご判断を。"),
    EndScene()
);
// clang-format on

// The opening of the fight report: the regent hears that a knight met the
// beast on his exploration.
// clang-format off
constexpr auto kMonsterRaid2Opening = Steps(
    SceneOpeningOnOwnFlag(),
    Music(30, kMus<"05">),
    ClearScreen(),
    HideTextWindow(),
    Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 731>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(
        u"姫殿下、ご領地を探索していた騎士が", u"かの怪鳥を見つけ、一騎討ちを挑んだとの報せにございます。"),
    Speaks<Cast::kRegent>(u"これで片が付けばよいのですが……。")
);
// clang-format on

constexpr Step kMonsterRaid2Praise[] = {
    FadeOutSceneAlt(),
    Backdrop(kBac<"ha070000">),
    Wait(30, 30),
    TextWindow(),
    ClearLayer(Layer::Face),
    FigureByCode<Cast::kRegent, 131>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"見事な働きであった。", u"これで御領にも平穏が戻ろう。"),
};

// Sets up the beast in the enemy slot for one duel.
void PrepareRaidBeast(IGTavData::IUnit& beast)
{
    // Gives the beast set fighting values: every owner field points at slot 19 itself, the
    // contract term is -1, it has one tactic in slot 0 and affinity 2500 to itself. MonsterRaid2
    // calls this before its duel, so values left from an earlier fight are overwritten.
    beast.SetLife(kLifeAlive);
    beast.SetLocation(kRaidEnemy);
    beast.SetContract(kRaidEnemy, 1);
    beast.SetContractTerm(-1);
    beast.SetMaster(kRaidEnemy);
    beast.SetProwess(900);
    beast.SetConstitution(2500);
    // Refills stamina to the unit's own maximum rather than to a fixed number.
    beast.RestoreStamina(beast.GetStaminaMax());
    beast.SetHonorMax(100);
    beast.SetAffinity(kRaidEnemy, 2500);
    beast.SetTacticCount(1);
    beast.SetTactic(0, 0);
}

// A system message on the message screen naming the knight.
int RaidMessage(SceneScript& s, const char16_t* format, int knight)
{
    // Formats into this local buffer, so the text only lives for the ShowMessage call; the %s in
    // the format becomes the knight's name.
    ScriptText text;
    s.Drama->ClearScreen();
    // Clearing before opening keeps earlier figures and text off the message screen.
    OpenMessageScreen(s);
    // A zero from ShowMessage is passed up, and every caller treats it as the game stopping.
    return ShowMessage(s, FormatScriptText(text, format, UnitName(s, knight)));
}

int MonsterRaid2(SceneScript& s)
{
    // The opening sets up the report screen; nothing below runs if the player could not continue
    // through it.
    if (!RunSteps<kMonsterRaid2Opening>(s, u"Scr00xxMonsterRaid2"))
        return 0;
    // The knight is kept in a local here, and s.Subject is set from it again before
    // SayThanksReply.
    int knight = s.Subject;
    // Duel receives the script itself, so the call kind and phase are set before the call.
    s.CallKind = CallExploration;
    IGTavData* data = s.Data;
    // If slot 19 has no unit, the duel still runs without this setup.
    if (IGTavData::IUnit* beast = data->Unit(kRaidEnemy))
        PrepareRaidBeast(*beast);
    s.Phase = 0;
    // The duel outcome goes into the result slot, and all three endings below branch on it.
    s.Result() = data->Duel(1, knight, kRaidEnemy, &s);
    // The beast leaves play after every outcome, before any branch returns.
    if (IGTavData::IUnit* beast = data->Unit(kRaidEnemy))
        beast->SetLife(kLifeOutOfPlay);

    // A result equal to the beast's slot means the knight lost: one message, then the scene ends
    // with no reward.
    if (s.Result() == kRaidEnemy)
    {
        if (!RaidMessage(s, u"%sは怪鳥に敗れてしまった……。", knight))
            return 0;
        return EndScene(s);
    }
    // Field 3 of the knight, kept in the band slot, decides the ending; anything but 1 takes the
    // ending where he dies.
    s.Band() = GetUnitField(s, knight, 3);
    if (s.Band() != 1)
    {
        s.Drama->SetMusic(0, kMus<"04">);
        if (!RaidMessage(s, u"%sは怪鳥を討ち果たしたが、その命を落とした……。", knight))
            return 0;
        // The scene choice is set after EndScene, and EndScene's result is still what is returned.
        int result = EndScene(s);
        s.SceneChoice() = 1;
        return result;
    }
    // Music is stopped first only for results other than 0; kMus<"27"> is then set in both cases.
    if (s.Result() != 0)
        s.Drama->SetMusic(0, nullptr);
    s.Drama->SetMusic(0, kMus<"27">);
    s.Drama->WaitFrames(0);
    // If the game cannot go on after the wait, the scene ends with 0 before the win message.
    if (!CanContinue(s))
        return 0;
    // Result 0 picks the wounded-victory text; any other value that reaches here (neither 0 nor
    // 19) picks the clean victory.
    const char16_t* format
        = s.Result() == 0 ? u"%sは深手を負いながらも、怪鳥を討ち果たした！" : u"%sは見事、怪鳥を討ち果たした！";
    if (!RaidMessage(s, format, knight))
        return 0;
    // A stop during the praise pages returns 0 before any reward is given.
    if (!RunSteps<kMonsterRaid2Praise>(s, u"Scr00xxMonsterRaid2"))
        return 0;
    s.Subject = knight;
    SayThanksReply(s);
    // Raises the knight's honour maximum by 500, for example 1200 to 1700; no cap is applied here.
    if (IGTavData::IUnit* unit = data->Unit(knight))
        unit->SetHonorMax(unit->GetHonorMax() + 500);
    // Scene choice 1 marks both endings where the beast died (the knight's death and the victory);
    // a defeat leaves it untouched.
    s.SceneChoice() = 1;
    // Visits areas 2 to 19, 18 ids. It skips missing or inactive areas and lords with no unit, and
    // raises each remaining lord's affinity to the princess by 100. Area 1 is outside the range.
    for (unsigned id = 2; id < 20; ++id)
    {
        IGTavData::IArea* area = data->Area(id);
        if (!area || !area->IsActive())
            continue;
        if (IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(area->GetLord())))
            lord->SetAffinity(kPrincessUnit, lord->GetAffinity(kPrincessUnit) + 100);
    }
    return EndScene(s);
}

// A replay skips the grant.
enum class StrangeMeat
{
    // The only label in kMonsterRaidV3: IfReplay jumps here, over the GiveItem, sound, face,
    // window and goods-page steps, straight to EndScene.
    Replayed = 1,
};

// clang-format off
constexpr auto kMonsterRaidV3 = Steps(
    SceneOpening(SeenScr00xxMonsterRaidV3),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫殿下、羊飼いの者が奇妙な肉を献上してまいりました。"),
    Speaks<Cast::kRegent>(u"例の怪鳥のものと思われますが、", u"何の肉なのか、誰にも見当がつかぬ有様で。"),
    Speaks<Cast::kRegent>(u"ひとまず宝物庫に納めておきました。", u"入り用の折にはお使いくださいませ。"),
    ReplayGuard(),
    IfReplay(StrangeMeat::Replayed),
    GiveItem(1200), Sound(kSnd<"068">), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(), GoodsPage(1200),
    Label(StrangeMeat::Replayed),
    EndScene()
);
// clang-format on

// clang-format off
constexpr auto kMonsterRaidV2Pages = Steps(
    SceneOpeningOnOwnFlag(),
    Music(30, kMus<"04">),
    Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"姫殿下、かの怪鳥は北の空へ飛び去ったとのこと。", u"もう戻ることはございますまい。"),
    Speaks<Cast::kRegent>(u"されど、御領の被害は甚大にございます。"),
    Speaks<Cast::kRegent>(u"町も畑も荒れ果て、民は途方に暮れております。"),
    Speaks<Cast::kRegent>(u"何より、怪鳥を退けられなかったことは", u"王家にとって痛手にございました。"),
    Speaks<Cast::kRegent>(u"姫殿下のご威光も、しばらくは陰りましょう……。")
);
// clang-format on

int MonsterRaidV2(SceneScript& s)
{
    // The pages report the beast's escape; the penalties below happen only if the player got
    // through them.
    if (!RunSteps<kMonsterRaidV2Pages>(s, u"Scr00xxMonsterRaidV2"))
        return 0;
    IGTavData* data = s.Data;
    // Area 1 is the only area whose stats are cut.
    if (IGTavData::IArea* seat = data->Area(1))
    {
        // Numerator and denominator per stat; stat 1 is left as it is.
        constexpr int kScale[7][2] = { { 6, 10 }, { 1, 1 }, { 8, 10 }, { 8, 10 }, { 8, 10 }, { 6, 10 }, { 6, 10 } };
        for (int i = 0; i < 7; ++i)
        {
            // Stat 1's 1/1 entry is skipped, so that stat is never rewritten.
            if (i == 1)
                continue;
            // Multiplies before dividing, so integer truncation happens once: 255 scaled by 8/10
            // is 2040 / 10 = 204, and by 6/10 it is 1530 / 10 = 153.
            seat->SetStat(i, seat->GetStat(i) * kScale[i][0] / kScale[i][1]);
        }
    }
    // The same lords as the victory reward in MonsterRaid2, areas 2 to 19, with the same skips.
    for (unsigned id = 2; id < 20; ++id)
    {
        IGTavData::IArea* area = data->Area(id);
        if (!area || !area->IsActive())
            continue;
        IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(area->GetLord()));
        if (!lord)
            continue;
        // Affinity above 1500 loses 500, 1001 to 1500 drops to exactly 1000, and 1000 or less is
        // left alone. So 1800 becomes 1300, 1200 becomes 1000 and 900 stays 900.
        int affinity = lord->GetAffinity(kPrincessUnit);
        if (affinity > 1500)
            lord->SetAffinity(kPrincessUnit, affinity - 500);
        else if (affinity > 1000)
            lord->SetAffinity(kPrincessUnit, 1000);
    }
    return EndScene(s);
}

// ------------------------------------------------------------ the medicine

// The answers to the maid's plea; the scene ends at End.
enum class Potion
{
    // Refuse's branch ends the scene and returns from the list. Try falls through into End, and
    // the Goto sends any result Branch does not take there too. Both paths then reach the brewing,
    // the voice and the grant of item 1298.
    Refuse = 1,
    Try,
    End,
};

// clang-format off
constexpr auto kSuspiciousMedicine = Steps(
    SceneOpeningOnOwnFlag(),
    Music(0, kMus<"13">),
    Backdrop(kBac<"hb000100">),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kMaid>(u"ふっふっふ……。"),
    Speaks<Cast::kMaid>(u"イモリの黒焼き、月夜の露、", u"そして乙女の涙をひとしずく……。"),
    Speaks<Cast::kMaid>(u"ぐつぐつ煮えよ、大鍋よ。", u"いにしえの知恵をここに呼び覚ませ……。"),
    Speaks<Cast::kMaid>(u"ひっひっひ……。", u"さあ、もうすぐですよ……。"),
    Speaks<Cast::kMaid>(u"混ぜて、混ぜて、よーく混ぜて……。"),
    Speaks<Cast::kMaid>(u"禁断の秘薬の出来上がり、", u"……になる予定です！"),
    HideTextWindow(),
    ClearLayer(Layer::Figure1),
    Music(0, nullptr),
    Sound(kSnd<"056">),
    Backdrop(kBac<"hb000000">),
    Pause(10),
    Backdrop(kBac<"ha331000">),
    Pause(10),
    Music(0, kMus<"10">),
    TextWindow(),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"おい、いつまで鍋の前で唸ってるんだ。", u"厨房は遊び場じゃないんだぞ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"遊んでなんかいません！", u"これは大事な調合なんです！"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprentice>(u"魔女ごっこですか？", u"さっきの呪文、廊下まで聞こえてましたよ。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ご、ごっこじゃありません！"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"で、何を煮てるんだ。", u"妙な匂いがするぞ。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"侍女は先日、倉庫の片隅で", u"古い魔術書の切れ端を見つけたのだという。"),
    Speaks<Cast::kNarration>(u"そこに記された調合法は、", u"飲めば禁断の知恵が得られるという秘薬のものであった。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それでですね、姫様がお持ちの品を見ていたら、", u"なんと材料が全部そろっているんです！"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprentice>(u"全部ですか？　それはまた……。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"偶然にしちゃ出来過ぎだな。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"きっと運命です！", u"姫様に飲んでいただけという天のお告げですよ！"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"怪しいな。", u"どこの誰が書いたかも分からん書きつけだろう。"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprentice>(u"毒だったらどうするんです？"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"毒なんかじゃありませんってば。", u"……たぶん。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"たぶん、じゃ困るんだよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"姫様、いかがなさいます。", u"材料は姫様の持ち物だ。お決めになるのは姫様ですぜ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、お願いします！", u"ぜったい、すごいお薬ができますから！"),
    Speaks<Cast::kMaid>(u"ねっ、試してみましょうよ！"),
    ClearText(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Choose(u"scr/0010.txt(842)", u"やめておきましょう。危ないわ", u"試してみましょう")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Potion::Refuse, Potion::Try),
    Goto(Potion::End),
    Label(Potion::Refuse),
    Speaks<Cast::kPrincess>(u"やめておきましょう。危ないわ"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"そ、そんなぁ……。", u"……はい、姫様がそうおっしゃるなら。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"賢明なご判断で。"),
    Speaks<Cast::kHeadCook>(u"さて、お前さんはこの散らかした厨房を", u"きれいに片付けてもらおうか。"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"うう……。はぁい……。"),
    EndScene(),
    Return(),
    Label(Potion::Try),
    Speaks<Cast::kPrincess>(u"試してみましょう"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"さすが姫様！", u"話が分かります！"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"やれやれ……。", u"何が起きても知りませんぜ。"),
    Label(Potion::End),
    EndScene(),
    Music(0, kMus<"07">),
    Backdrop(kBac<"ha330000">),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Wait(30, 30, kTrs<"9">),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それでは、いきますよ……。"),
    Speaks<Cast::kMaid>(u"最後の材料を、", u"この鍋の中に……。"),
    Speaks<Cast::kMaid>(u"えいっ！"),
    Sound(kSnd<"063">),
    Overlay(kBac<"hb000002">),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"きゃあっ！？"),
    Sound(kSnd<"038">),
    FadeOutSceneAlt(),
    TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"鍋から白い煙が噴き上がり、", u"あたりは何も見えなくなった。"),
    Speaks<Cast::kNarration>(u"その煙の向こうから、", u"どこか影のある声が響いてきた。"),
    CastFace<Cast::kBard, 0, 1>(),
    Speaks<Cast::kVoice>(u"……よくぞ、我が予言を成就させた。"),
    Speaks<Cast::kVoice>(u"騎士王と聖騎士たちとの古き盟約により、", u"そなたに一つの薬を授けよう。"),
    Speaks<Cast::kVoice>(u"それは禁断の知恵をもたらす薬。", u"未来を知る力を与えるもの。"),
    Speaks<Cast::kVoice>(u"だが心せよ。", u"その力は、そなたを歪みの虜とするであろう。"),
    Speaks<Cast::kVoice>(u"用いるも用いぬも、", u"そなたの心ひとつ。"),
    Speaks<Cast::kVoice>(u"……さらばだ、王の娘よ。"),
    EndScene(),
    Backdrop(kBac<"ha331000">),
    Pause(10),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Music(0, kMus<"10">),
    TextWindow(),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"う、ううん……。", u"いったい何が起きたんだ……？"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprentice>(u"頭がくらくらします……。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"みなさん、大丈夫ですか……？"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"鍋が空っぽだ。", u"中身はどこへ行っちまった？"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あれ……？　姫様、", u"その手に持っていらっしゃるのは……。"),
    Speaks<Cast::kMaid>(u"お薬……ですよね？"),
    GiveItem(1298), Sound(kSnd<"068">), FaceByCode<Props::kMedicine, 1>(), TextWindow(), GoodsPage(1298),
    Return()
);
// clang-format on

// The ingredients go into the potion: the four goods are no longer owned.
constexpr int kIngredients[] = { 1219, 1255, 1290, 1295 };

// The steps write the potion answer into the scene-choice slot through IntoTrace; 0 is the first
// answer, the refusal.
int SuspiciousMedicine(SceneScript& s)
{
    if (!RunSteps<kSuspiciousMedicine>(s, u"Scr0010SuspiciousMedicine"))
        return 0;
    if (s.SceneChoice() == 0)
        return 1; // refused: the scene ended after the cook's scolding
    // Reached only after the potion was made: each of the four ingredient goods has its item flag
    // cleared.
    for (int id : kIngredients)
        s.Fun->SetItemFlag(id, 0);
    return EndScene(s);
}

// clang-format off
constexpr auto kAssociationKnight1Pages = Steps(
    SceneOpeningOnOwnFlag(30, kMus<"08">, kBac<"ha160000">, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"……"),
    CastFace<Props::kMedicine, 0, 1>(),
    Speaks<Cast::kNarration>(u"自室に戻ったリュシエンヌは、", u"人目を忍んで、あの薬を飲み干した。"),
    HideTextWindow(),
    Transition(0),
    Music(30, nullptr),
    Overlay(kBac<"hb000003">),
    Pause(10),
    Overlay(kBac<"hb000403">),
    Pause(10),
    Overlay(kBac<"hb000403">),
    Pause(10),
    Music(30, kMus<"13">),
    TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"意識が、ゆっくりと遠のいていく……。"),
    FadeOutScene(),
    Backdrop(kBac<"ha351100">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kBard, 0, 1>(),
    Speaks<Cast::kVoice>(u"……王の娘よ。", u"そなたは異界の知恵を得た。"),
    Speaks<Cast::kVoice>(u"その目は、あらゆる謀を見通すであろう。"),
    Speaks<Cast::kVoice>(u"敵の打つ手の、", u"さらにその先までも。"),
    Speaks<Cast::kVoice>(u"されど、人の身でその力を", u"振るい続けることはできぬ。"),
    Speaks<Cast::kVoice>(u"捨てることも叶わぬ。"),
    Speaks<Cast::kVoice>(u"未来から目を閉ざすことも、", u"もはや許されぬ。"),
    Speaks<Cast::kVoice>(u"それが、そなたの選んだ道なのだ……。"),
    Music(30, nullptr),
    FadeOutSceneAlt(),
    Music(30, kMus<"08">),
    Backdrop(kBac<"ha160000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"……")
);
// clang-format on

int AssociationKnight1(SceneScript& s)
{
    // The princess's wisdom changes only if the pages play through.
    if (!RunSteps<kAssociationKnight1Pages>(s, u"Scr00xxAssociationKnight1"))
        return 0;
    // Wisdom is set to 9999 outright, whatever it was, not raised by an amount.
    if (IGTavData::IUnit* princess = s.Data->Unit(kPrincessUnit))
        princess->SetWisdom(9999);
    return EndScene(s);
}

// ------------------------------------------------------------- the letter

// clang-format off
constexpr auto kGeneralsNote = Steps(
    HideTextWindow(),
    Transition(0),
    Music(0, kMus<"04">),
    Backdrop(kBac<"ha031000">),
    Wait(10, 10),
    TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"革命で荒れ果てた領主の館。", u"その片隅で、あるものが見つかった。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Wait(10, 10),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫殿下、探索に出た騎士が", u"かの地で一通の書状を見つけてまいりました。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"書状、ですか？　誰からのものなんです？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……亡き私の父から、かの地の領主に宛てたものだ。", u"倹約を説き、民を労われと諭しておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんなお手紙が、読まれないまま", u"しまい込まれていたんですね……。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"あの者がこれを読んでいれば、", u"革命など起きずに済んだやもしれぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"なんだか、やりきれないですね……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    GiveItem(1277), Sound(kSnd<"068">), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(), GoodsPage(1277),
    Return()
);
// clang-format on

// --------------------------------------------------- the empty treasury

constexpr Step kGiftComment[] = {
    HideTextWindow(),
    Transition(0),
    Music(0, kMus<"08">),
    Backdrop(kBac<"ha080000">),
    Wait(10, 10),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"贈り物で諸侯の心をつかむ。", u"よいお考えにございます、姫殿下。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"でも宝物庫を探してみたんですけど、", u"お贈りできそうな品が何もないんです……。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"品がなくては、", u"この策は進められませぬな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"次のお暇のときに、", u"商人を呼んでおきますね！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"うむ。空の宝物庫では、", u"子供を叱るくらいしか役に立たぬからな。"),
    EndScene(),
};

// The coded scenes pass their seen flag here, and their step lists open with
// SceneOpeningOnOwnFlag. kMonsterRaid and kMonsterRaidV3 name their flag inside the steps, and the
// letter and gift scenes have no opening at all.
constexpr SceneDef kScenes[] = {
    Scene<kMonsterRaid>(u"Scr00xxMonsterRaid"),
    SceneFunction(u"Scr00xxMonsterRaid2", &MonsterRaid2, SeenScr00xxMonsterRaid2),
    Scene<kMonsterRaidV3>(u"Scr00xxMonsterRaidV3"),
    SceneFunction(u"Scr00xxMonsterRaidV2", &MonsterRaidV2, SeenScr00xxMonsterRaidV2),
    SceneFunction(u"Scr0010SuspiciousMedicine", &SuspiciousMedicine, SeenScr0010SuspiciousMedicine),
    SceneFunction(u"Scr00xxAssociationKnight1", &AssociationKnight1, SeenScr00xxAssociationKnight1),
    Scene<kGeneralsNote>(u"Scr00xxGeneralsNote"),
    Scene<kGiftComment>(u"GiftComment"),
};

} // namespace

// Returns a view of the static table, valid for the whole program.
std::span<const SceneDef> RuleStoryScenes()
{
    return kScenes;
}

} // namespace GTav
