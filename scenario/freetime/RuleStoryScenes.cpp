#include "scenario/freetime/RuleStoryScenes.h"

#include "interfaces/GTavState.h"
#include "interfaces/IGTavData.h"
#include "interfaces/IGTavDrama.h"
#include "interfaces/IGTavFun.h"
#include "scenario/cast/CourtCast.h"
#include "script/ScriptIds.h"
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

constexpr const char16_t* kNarration = Cast::kNarration.plate;
constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kTownsman = Cast::kTownsman.plate;
constexpr const char16_t* kTownswoman = Cast::kTownGirl.plate;
constexpr const char16_t* kWoman = Cast::kWoman.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kCook = Cast::kHeadCook.plate;
constexpr const char16_t* kApprentice = Cast::kApprentice.plate;
constexpr const char16_t* kVoice = Cast::kVoice.plate;

constexpr const char16_t* kNoticeFace = u"tav/spr/cha/ce710001.spr";
constexpr const char16_t* kPotionFace = u"tav/spr/cha/ce730001.spr";
constexpr const char16_t* kVoiceFace = u"tav/spr/cha/ce460001.spr";
constexpr const char16_t* kNoticeSound = u"tav/snd/snd068.wav";
constexpr const char16_t* kCourt = u"tav/spr/bac/ha070000.spr";
constexpr const char16_t* kStudy = u"tav/spr/bac/ha080000.spr";
constexpr const char16_t* kPlain = u"tav/spr/bac/hb000100.spr";
constexpr const char16_t* kKitchen = u"tav/spr/bac/ha331000.spr";
constexpr const char16_t* kPrivateRoom = u"tav/spr/bac/ha160000.spr";
constexpr const char16_t* kTrs9 = u"tav/trs/trs9.dds";

constexpr int kRaidEnemy = 19;

constexpr auto GrantWithNotice(int id, const char16_t* face)
{
    return Steps(GiveItem(id), Sound(kNoticeSound), Face(face), TextWindow(), GoodsPage(id));
}

// ---------------------------------------------------------------- the raid

constexpr Step kMonsterRaid[] = {
    ClearScreen(),
    Transition(0),
    MarkSeen(433),
    Backdrop(u"tav/spr/bac/ha020000.spr"),
    Music(30, u"tav/mus/mus06.mlf"),
    Wait(30, 30),
    TextWindow(),
    Face(u"tav/spr/cha/ce050001.spr"),
    Page(kTownsman, u"協会の薬、よく効くねえ。", u"家のおっかさんの咳もすっかり止まったよ。"),
    Face(u"tav/spr/cha/ce060001.spr"),
    Page(kTownswoman, u"あたしの村にも協会の館ができてね、", u"薬がいつでも手に入るようになったの。"),
    Face(u"tav/spr/cha/ce050001.spr"),
    Page(kTownsman, u"姫様が国中に協会の館を建ててくださったおかげさ。"),
    Face(u"tav/spr/cha/ce060001.spr"),
    Page(kTownswoman, u"本当にありがたいことだわ。", u"姫様に足を向けては寝られないわね。"),
    Face(u"tav/spr/cha/ce050001.spr"),
    Page(kTownsman, u"まったくだ。", u"この国もこれから良くなっていくさ。"),
    HideTextWindow(),
    Music(30, nullptr),
    Sound(u"tav/snd/snd031.wav"),
    Sprite(9, u"tav/spr/bac/hb000102.spr"),
    Pause(30),
    TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"そのとき、にわかに日の光が陰った。"),
    HideTextWindow(),
    ClearLayer(9),
    Backdrop(u"tav/spr/bac/ha350000.spr"),
    Sprite(1, u"tav/spr/cha/cf023021.spr"),
    Wait(10, 10, u"tav/trs/trs2.dds"),
    Sound(u"tav/snd/snd043.wav"),
    TextWindow(),
    Face(u"tav/spr/cha/ce050001.spr"),
    Page(kTownsman, u"な、なんだあれは！？", u"化け物だ！　化け物鳥が来たぞぉ！"),
    Music(30, u"tav/mus/mus05.mlf"),
    FadeOutScene(),
    Backdrop(kCourt),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    Wait(10, 10),
    Sound(u"tav/snd/snd061.wav"),
    TextWindow(),
    Face(kPrincessFace),
    Page(kRegent, u"静まれ！　姫殿下の御前であるぞ！"),
    Face(u"tav/spr/cha/ce070001.spr"),
    Page(kWoman, u"姫様、どうかお助けください！", u"あの鳥が羽ばたくたびに、町の家々が壊されていくのです！"),
    Face(u"tav/spr/cha/ce030001.spr"),
    Page(kSoldier, u"兵の手には負えませぬ。", u"どうか騎士様を遣わして、あの怪鳥をお討ちください！"),
    Sound(nullptr),
    Face(kPrincessFace),
    Page(kRegent, u"黙れ！　陳情は順を守って申し述べよ。", u"姫殿下を煩わせるでない！"),
    Face(u"tav/spr/cha/ce080001.spr"),
    Page(kWoman, u"……は、はい。申し訳ございません……。"),
    Face(u"tav/spr/cha/ce040001.spr"),
    Page(kSoldier, u"……出過ぎた真似をいたしました。"),
    Face(kPrincessFace),
    Page(kRegent, u"そなたたちの訴えはしかと聞き届けた。", u"追って沙汰を下す。"),
    Page(kRegent, u"本日はこれまでとする。皆、下がるがよい。"),
    HideTextWindow(),
    ClearLayer(1),
    Backdrop(kPlain),
    Wait(10, 10, kTrs9),
    Backdrop(kCourt),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    Wait(10, 10, kTrs9),
    TextWindow(),
    Face(kPrincessFace),
    Page(kRegent, u"姫殿下、お聞きになりましたか。", u"怪鳥が殿下の御領を荒らしているとのこと。"),
    Page(kRegent, u"天災のようなもの、殿下の落ち度ではございませぬ。"),
    Page(kRegent, u"されど、為政者たる者、", u"ただ耐え忍んでいればよいというものでもございません。"),
    Page(kRegent, u"民は、王家がこの災いにどう立ち向かうかを見ております。"),
    Page(kRegent, u"騎士にご領地の探索をお命じなされませ。", u"探索の折に、かの怪鳥と出会うこともございましょう。"),
    Page(kRegent, u"見事あの獣を討ち果たせば、", u"殿下の御名は国中に轟きましょう。"),
    Page(kRegent, u"しかし、もし討ち漏らすようなことがあれば……。"),
    Page(kRegent, u"諸侯も民も、王家の力を疑いはじめるやもしれませぬ。"),
    Page(kRegent, u"どうか、ご賢明なるご判断を。"),
    EndScene(),
};

// The opening of the fight report: the regent hears that a knight met the
// beast on his exploration.
constexpr Step kMonsterRaid2Opening[] = {
    ClearScreen(),
    Transition(0),
    MarkSeen(434),
    Music(30, u"tav/mus/mus05.mlf"),
    ClearScreen(),
    HideTextWindow(),
    Backdrop(kStudy),
    Sprite(1, u"tav/spr/cha/ca020731.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kRegent, u"姫殿下、ご領地を探索していた騎士が", u"かの怪鳥を見つけ、一騎討ちを挑んだとの報せにございます。"),
    Page(kRegent, u"これで片が付けばよいのですが……。"),
};

constexpr Step kMonsterRaid2Praise[] = {
    FadeOutSceneAlt(),
    Backdrop(kCourt),
    Wait(30, 30),
    TextWindow(),
    ClearLayer(11),
    Sprite(1, u"tav/spr/cha/ca020131.spr"),
    Page(kRegent, u"見事な働きであった。", u"これで御領にも平穏が戻ろう。"),
};

// Sets up the beast in the enemy slot for one duel.
void PrepareRaidBeast(IGTavData::IUnit& beast)
{
    beast.SetLife(1);
    beast.SetLocation(kRaidEnemy);
    beast.SetContract(kRaidEnemy, 1);
    beast.SetContractTerm(-1);
    beast.SetMaster(kRaidEnemy);
    beast.SetProwess(900);
    beast.SetConstitution(2500);
    beast.RestoreStamina(beast.GetStaminaMax());
    beast.SetHonorMax(100);
    beast.SetAffinity(kRaidEnemy, 2500);
    beast.SetTacticCount(1);
    beast.SetTactic(0, 0);
}

// A system message on the message screen naming the knight.
int RaidMessage(CGTavScr& s, const char16_t* format, int knight)
{
    ScriptText text;
    s.Drama->ClearScreen();
    OpenMessageScreen(s);
    return ShowMessage(s, FormatScriptText(text, format, UnitName(s, knight)));
}

int MonsterRaid2(CGTavScr& s)
{
    if (!RunSteps<kMonsterRaid2Opening>(s, u"Scr00xxMonsterRaid2"))
        return 0;
    int knight = s.Subject;
    s.CallKind = CallExploration;
    IGTavData* data = s.Data;
    if (IGTavData::IUnit* beast = data->Unit(kRaidEnemy))
        PrepareRaidBeast(*beast);
    s.Phase = 0;
    s.Result() = data->Duel(1, knight, kRaidEnemy, &s);
    if (IGTavData::IUnit* beast = data->Unit(kRaidEnemy))
        beast->SetLife(0);

    if (s.Result() == kRaidEnemy)
    {
        if (!RaidMessage(s, u"%sは怪鳥に敗れてしまった……。", knight))
            return 0;
        return EndScene(s);
    }
    s.Band() = GetUnitField(s, knight, 3);
    if (s.Band() != 1)
    {
        s.Drama->SetMusic(0, u"tav/mus/mus04.mlf");
        if (!RaidMessage(s, u"%sは怪鳥を討ち果たしたが、その命を落とした……。", knight))
            return 0;
        int result = EndScene(s);
        s.SceneChoice() = 1;
        return result;
    }
    if (s.Result() != 0)
        s.Drama->SetMusic(0, nullptr);
    s.Drama->SetMusic(0, u"tav/mus/mus27.mlf");
    s.Drama->WaitFrames(0);
    if (!CanContinue(s))
        return 0;
    const char16_t* format
        = s.Result() == 0 ? u"%sは深手を負いながらも、怪鳥を討ち果たした！" : u"%sは見事、怪鳥を討ち果たした！";
    if (!RaidMessage(s, format, knight))
        return 0;
    if (!RunSteps<kMonsterRaid2Praise>(s, u"Scr00xxMonsterRaid2"))
        return 0;
    s.Subject = knight;
    SayThanksReply(s);
    if (IGTavData::IUnit* unit = data->Unit(knight))
        unit->SetHonorMax(unit->GetHonorMax() + 500);
    s.SceneChoice() = 1;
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

// clang-format off
constexpr auto kMonsterRaidV3 = Steps(
    ClearScreen(),
    Transition(0),
    MarkSeen(435),
    Music(30, u"tav/mus/mus06.mlf"),
    Backdrop(kStudy),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kRegent, u"姫殿下、羊飼いの者が奇妙な肉を献上してまいりました。"),
    Page(kRegent, u"例の怪鳥のものと思われますが、", u"何の肉なのか、誰にも見当がつかぬ有様で。"),
    Page(kRegent, u"ひとまず宝物庫に納めておきました。", u"入り用の折にはお使いくださいませ。"),
    ReplayGuard(),
    IfReplay(1),
    GrantWithNotice(1200, kNoticeFace),
    Label(1),
    EndScene()
);
// clang-format on

constexpr Step kMonsterRaidV2Pages[] = {
    ClearScreen(),
    Transition(0),
    MarkSeen(436),
    Music(30, u"tav/mus/mus04.mlf"),
    Backdrop(kStudy),
    Sprite(1, u"tav/spr/cha/ca020031.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kRegent, u"姫殿下、かの怪鳥は北の空へ飛び去ったとのこと。", u"もう戻ることはございますまい。"),
    Page(kRegent, u"されど、御領の被害は甚大にございます。"),
    Page(kRegent, u"町も畑も荒れ果て、民は途方に暮れております。"),
    Page(kRegent, u"何より、怪鳥を退けられなかったことは", u"王家にとって痛手にございました。"),
    Page(kRegent, u"姫殿下のご威光も、しばらくは陰りましょう……。"),
};

int MonsterRaidV2(CGTavScr& s)
{
    if (!RunSteps<kMonsterRaidV2Pages>(s, u"Scr00xxMonsterRaidV2"))
        return 0;
    IGTavData* data = s.Data;
    if (IGTavData::IArea* seat = data->Area(1))
    {
        // Numerator and denominator per stat; stat 1 is left as it is.
        constexpr int kScale[7][2] = { { 6, 10 }, { 1, 1 }, { 8, 10 }, { 8, 10 }, { 8, 10 }, { 6, 10 }, { 6, 10 } };
        for (int i = 0; i < 7; ++i)
        {
            if (i == 1)
                continue;
            seat->SetStat(i, seat->GetStat(i) * kScale[i][0] / kScale[i][1]);
        }
    }
    for (unsigned id = 2; id < 20; ++id)
    {
        IGTavData::IArea* area = data->Area(id);
        if (!area || !area->IsActive())
            continue;
        IGTavData::IUnit* lord = data->Unit(static_cast<unsigned>(area->GetLord()));
        if (!lord)
            continue;
        int affinity = lord->GetAffinity(kPrincessUnit);
        if (affinity > 1500)
            lord->SetAffinity(kPrincessUnit, affinity - 500);
        else if (affinity > 1000)
            lord->SetAffinity(kPrincessUnit, 1000);
    }
    return EndScene(s);
}

// ------------------------------------------------------------ the medicine

constexpr const char16_t* kMaid0031 = u"tav/spr/cha/ca010031.spr";
constexpr const char16_t* kMaid0131 = u"tav/spr/cha/ca010131.spr";
constexpr const char16_t* kMaid0231 = u"tav/spr/cha/ca010231.spr";
constexpr const char16_t* kMaid0431 = u"tav/spr/cha/ca010431.spr";
constexpr const char16_t* kMaid0631 = u"tav/spr/cha/ca010631.spr";
constexpr const char16_t* kMaid0030 = u"tav/spr/cha/ca010030.spr";
constexpr const char16_t* kCookFace = u"tav/spr/cha/ce170001.spr";
constexpr const char16_t* kApprenticeFace = u"tav/spr/cha/ce180001.spr";

// clang-format off
constexpr auto kSuspiciousMedicine = Steps(
    ClearScreen(),
    Transition(0),
    MarkSeen(331),
    Music(0, u"tav/mus/mus13.mlf"),
    Backdrop(kPlain),
    Sprite(1, kMaid0631),
    Wait(30, 30),
    TextWindow(),
    Face(kNarrationFace),
    Page(kMaid, u"ふっふっふ……。"),
    Page(kMaid, u"イモリの黒焼き、月夜の露、", u"そして乙女の涙をひとしずく……。"),
    Page(kMaid, u"ぐつぐつ煮えよ、大鍋よ。", u"いにしえの知恵をここに呼び覚ませ……。"),
    Page(kMaid, u"ひっひっひ……。", u"さあ、もうすぐですよ……。"),
    Page(kMaid, u"混ぜて、混ぜて、よーく混ぜて……。"),
    Page(kMaid, u"禁断の秘薬の出来上がり、", u"……になる予定です！"),
    HideTextWindow(),
    ClearLayer(1),
    Music(0, nullptr),
    Sound(u"tav/snd/snd056.wav"),
    Backdrop(u"tav/spr/bac/hb000000.spr"),
    Pause(10),
    Backdrop(kKitchen),
    Pause(10),
    Music(0, u"tav/mus/mus10.mlf"),
    TextWindow(),
    Face(kCookFace),
    Page(kCook, u"おい、いつまで鍋の前で唸ってるんだ。", u"厨房は遊び場じゃないんだぞ。"),
    Sprite(1, kMaid0031),
    Face(kPrincessFace),
    Page(kMaid, u"遊んでなんかいません！", u"これは大事な調合なんです！"),
    Face(kApprenticeFace),
    Page(kApprentice, u"魔女ごっこですか？", u"さっきの呪文、廊下まで聞こえてましたよ。"),
    Sprite(1, kMaid0131),
    Face(kPrincessFace),
    Page(kMaid, u"ご、ごっこじゃありません！"),
    Face(kCookFace),
    Page(kCook, u"で、何を煮てるんだ。", u"妙な匂いがするぞ。"),
    Face(kNarrationFace),
    Page(kNarration, u"侍女は先日、倉庫の片隅で", u"古い魔術書の切れ端を見つけたのだという。"),
    Page(kNarration, u"そこに記された調合法は、", u"飲めば禁断の知恵が得られるという秘薬のものであった。"),
    Sprite(1, kMaid0231),
    Face(kPrincessFace),
    Page(kMaid, u"それでですね、姫様がお持ちの品を見ていたら、", u"なんと材料が全部そろっているんです！"),
    Face(kApprenticeFace),
    Page(kApprentice, u"全部ですか？　それはまた……。"),
    Face(kCookFace),
    Page(kCook, u"偶然にしちゃ出来過ぎだな。"),
    Sprite(1, kMaid0431),
    Face(kPrincessFace),
    Page(kMaid, u"きっと運命です！", u"姫様に飲んでいただけという天のお告げですよ！"),
    Face(kCookFace),
    Page(kCook, u"怪しいな。", u"どこの誰が書いたかも分からん書きつけだろう。"),
    Face(kApprenticeFace),
    Page(kApprentice, u"毒だったらどうするんです？"),
    Sprite(1, kMaid0631),
    Face(kPrincessFace),
    Page(kMaid, u"毒なんかじゃありませんってば。", u"……たぶん。"),
    Face(kCookFace),
    Page(kCook, u"たぶん、じゃ困るんだよ。"),
    Sprite(1, kMaid0030),
    Face(kCookFace),
    Page(kCook, u"姫様、いかがなさいます。", u"材料は姫様の持ち物だ。お決めになるのは姫様ですぜ。"),
    Sprite(1, kMaid0031),
    Face(kPrincessFace),
    Page(kMaid, u"姫様、お願いします！", u"ぜったい、すごいお薬ができますから！"),
    Page(kMaid, u"ねっ、試してみましょうよ！"),
    Say(nullptr, nullptr),
    Face(kPrincessFace),
    Choose(u"scr/0010.txt(842)", u"やめておきましょう。危ないわ", u"試してみましょう")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2),
    Goto(3),
    Label(1),
    Page(kPrincess, u"やめておきましょう。危ないわ"),
    Sprite(1, kMaid0131),
    Page(kMaid, u"そ、そんなぁ……。", u"……はい、姫様がそうおっしゃるなら。"),
    Face(kCookFace),
    Page(kCook, u"賢明なご判断で。"),
    Page(kCook, u"さて、お前さんはこの散らかした厨房を", u"きれいに片付けてもらおうか。"),
    Sprite(1, kMaid0631),
    Face(kPrincessFace),
    Page(kMaid, u"うう……。はぁい……。"),
    EndScene(),
    Return(),
    Label(2),
    Page(kPrincess, u"試してみましょう"),
    Sprite(1, kMaid0431),
    Page(kMaid, u"さすが姫様！", u"話が分かります！"),
    Face(kCookFace),
    Page(kCook, u"やれやれ……。", u"何が起きても知りませんぜ。"),
    Label(3),
    EndScene(),
    Music(0, u"tav/mus/mus07.mlf"),
    Backdrop(u"tav/spr/bac/ha330000.spr"),
    Sprite(1, kMaid0631),
    Wait(30, 30, kTrs9),
    TextWindow(),
    Face(kPrincessFace),
    Page(kMaid, u"それでは、いきますよ……。"),
    Page(kMaid, u"最後の材料を、", u"この鍋の中に……。"),
    Page(kMaid, u"えいっ！"),
    Sound(u"tav/snd/snd063.wav"),
    Sprite(9, u"tav/spr/bac/hb000002.spr"),
    Sprite(1, u"tav/spr/cha/ca010731.spr"),
    Page(kMaid, u"きゃあっ！？"),
    Sound(u"tav/snd/snd038.wav"),
    FadeOutSceneAlt(),
    TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"鍋から白い煙が噴き上がり、", u"あたりは何も見えなくなった。"),
    Page(kNarration, u"その煙の向こうから、", u"どこか影のある声が響いてきた。"),
    Face(kVoiceFace),
    Page(kVoice, u"……よくぞ、我が予言を成就させた。"),
    Page(kVoice, u"騎士王と聖騎士たちとの古き盟約により、", u"そなたに一つの薬を授けよう。"),
    Page(kVoice, u"それは禁断の知恵をもたらす薬。", u"未来を知る力を与えるもの。"),
    Page(kVoice, u"だが心せよ。", u"その力は、そなたを歪みの虜とするであろう。"),
    Page(kVoice, u"用いるも用いぬも、", u"そなたの心ひとつ。"),
    Page(kVoice, u"……さらばだ、王の娘よ。"),
    EndScene(),
    Backdrop(kKitchen),
    Pause(10),
    Sprite(1, kMaid0431),
    Music(0, u"tav/mus/mus10.mlf"),
    TextWindow(),
    Face(kCookFace),
    Page(kCook, u"う、ううん……。", u"いったい何が起きたんだ……？"),
    Face(kApprenticeFace),
    Page(kApprentice, u"頭がくらくらします……。"),
    Face(kPrincessFace),
    Page(kMaid, u"みなさん、大丈夫ですか……？"),
    Face(kCookFace),
    Page(kCook, u"鍋が空っぽだ。", u"中身はどこへ行っちまった？"),
    Face(kPrincessFace),
    Page(kMaid, u"あれ……？　姫様、", u"その手に持っていらっしゃるのは……。"),
    Page(kMaid, u"お薬……ですよね？"),
    GrantWithNotice(1298, kPotionFace),
    Return()
);
// clang-format on

// The ingredients go into the potion: the four goods are no longer owned.
constexpr int kIngredients[] = { 1219, 1255, 1290, 1295 };

int SuspiciousMedicine(CGTavScr& s)
{
    if (!RunSteps<kSuspiciousMedicine>(s, u"Scr0010SuspiciousMedicine"))
        return 0;
    if (s.SceneChoice() == 0)
        return 1; // refused: the scene ended after the cook's scolding
    for (int id : kIngredients)
        s.Fun->SetItemFlag(id, 0);
    return EndScene(s);
}

constexpr Step kAssociationKnight1Pages[] = {
    ClearScreen(),
    Transition(0),
    MarkSeen(332),
    Music(30, u"tav/mus/mus08.mlf"),
    Backdrop(kPrivateRoom),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kPrincess, u"……"),
    Face(kPotionFace),
    Page(kNarration, u"自室に戻ったリュシエンヌは、", u"人目を忍んで、あの薬を飲み干した。"),
    HideTextWindow(),
    Transition(0),
    Music(30, nullptr),
    Sprite(9, u"tav/spr/bac/hb000003.spr"),
    Pause(10),
    Sprite(9, u"tav/spr/bac/hb000403.spr"),
    Pause(10),
    Sprite(9, u"tav/spr/bac/hb000403.spr"),
    Pause(10),
    Music(30, u"tav/mus/mus13.mlf"),
    TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"意識が、ゆっくりと遠のいていく……。"),
    FadeOutScene(),
    Backdrop(u"tav/spr/bac/ha351100.spr"),
    Wait(30, 30),
    TextWindow(),
    Face(kVoiceFace),
    Page(kVoice, u"……王の娘よ。", u"そなたは異界の知恵を得た。"),
    Page(kVoice, u"その目は、あらゆる謀を見通すであろう。"),
    Page(kVoice, u"敵の打つ手の、", u"さらにその先までも。"),
    Page(kVoice, u"されど、人の身でその力を", u"振るい続けることはできぬ。"),
    Page(kVoice, u"捨てることも叶わぬ。"),
    Page(kVoice, u"未来から目を閉ざすことも、", u"もはや許されぬ。"),
    Page(kVoice, u"それが、そなたの選んだ道なのだ……。"),
    Music(30, nullptr),
    FadeOutSceneAlt(),
    Music(30, u"tav/mus/mus08.mlf"),
    Backdrop(kPrivateRoom),
    Wait(30, 30),
    TextWindow(),
    Face(kPrincessFace),
    Page(kPrincess, u"……"),
};

int AssociationKnight1(CGTavScr& s)
{
    if (!RunSteps<kAssociationKnight1Pages>(s, u"Scr00xxAssociationKnight1"))
        return 0;
    if (IGTavData::IUnit* princess = s.Data->Unit(kPrincessUnit))
        princess->SetWisdom(9999);
    return EndScene(s);
}

// ------------------------------------------------------------- the letter

constexpr const char16_t* kRegent0020 = u"tav/spr/cha/ca020020.spr";
constexpr const char16_t* kRegent0021 = u"tav/spr/cha/ca020021.spr";
constexpr const char16_t* kRegent0621 = u"tav/spr/cha/ca020621.spr";
constexpr const char16_t* kMaid0040 = u"tav/spr/cha/ca010040.spr";
constexpr const char16_t* kMaid0441 = u"tav/spr/cha/ca010441.spr";
constexpr const char16_t* kMaid0741 = u"tav/spr/cha/ca010741.spr";

// clang-format off
constexpr auto kGeneralsNote = Steps(
    HideTextWindow(),
    Transition(0),
    Music(0, u"tav/mus/mus04.mlf"),
    Backdrop(u"tav/spr/bac/ha031000.spr"),
    Wait(10, 10),
    TextWindow(),
    Face(kNarrationFace),
    Page(kNarration, u"革命で荒れ果てた領主の館。", u"その片隅で、あるものが見つかった。"),
    FadeOutScene(),
    Backdrop(kStudy),
    Sprite(1, kRegent0020),
    Sprite(2, kMaid0040),
    Wait(10, 10),
    TextWindow(),
    Face(kPrincessFace),
    Sprite(1, kRegent0621),
    Page(kRegent, u"姫殿下、探索に出た騎士が", u"かの地で一通の書状を見つけてまいりました。"),
    Sprite(1, kRegent0020),
    Sprite(2, kMaid0741),
    Page(kMaid, u"書状、ですか？　誰からのものなんです？"),
    Sprite(1, kRegent0021),
    Sprite(2, kMaid0040),
    Page(kRegent, u"……亡き私の父から、かの地の領主に宛てたものだ。", u"倹約を説き、民を労われと諭しておる。"),
    Sprite(1, kRegent0020),
    Sprite(2, kMaid0441),
    Page(kMaid, u"そんなお手紙が、読まれないまま", u"しまい込まれていたんですね……。"),
    Sprite(1, kRegent0621),
    Sprite(2, kMaid0040),
    Page(kRegent, u"あの者がこれを読んでいれば、", u"革命など起きずに済んだやもしれぬ。"),
    Sprite(1, kRegent0020),
    Sprite(2, kMaid0441),
    Page(kMaid, u"なんだか、やりきれないですね……。"),
    Sprite(2, kMaid0040),
    GrantWithNotice(1277, kNoticeFace),
    Return()
);
// clang-format on

// --------------------------------------------------- the empty treasury

constexpr Step kGiftComment[] = {
    HideTextWindow(),
    Transition(0),
    Music(0, u"tav/mus/mus08.mlf"),
    Backdrop(kStudy),
    Wait(10, 10),
    Sprite(1, kRegent0021),
    Sprite(2, kMaid0040),
    TextWindow(),
    Face(kPrincessFace),
    Page(kRegent, u"贈り物で諸侯の心をつかむ。", u"よいお考えにございます、姫殿下。"),
    Sprite(1, kRegent0020),
    Sprite(2, kMaid0741),
    Page(kMaid, u"でも宝物庫を探してみたんですけど、", u"お贈りできそうな品が何もないんです……。"),
    Sprite(1, kRegent0621),
    Sprite(2, kMaid0040),
    Page(kRegent, u"品がなくては、", u"この策は進められませぬな。"),
    Sprite(1, kRegent0020),
    Sprite(2, kMaid0441),
    Page(kMaid, u"次のお暇のときに、", u"商人を呼んでおきますね！"),
    Sprite(1, kRegent0021),
    Sprite(2, kMaid0040),
    Page(kRegent, u"うむ。空の宝物庫では、", u"子供を叱るくらいしか役に立たぬからな。"),
    EndScene(),
};

constexpr SceneDef kScenes[] = {
    Scene<kMonsterRaid>(u"Scr00xxMonsterRaid"),
    SceneFunction(u"Scr00xxMonsterRaid2", &MonsterRaid2),
    Scene<kMonsterRaidV3>(u"Scr00xxMonsterRaidV3"),
    SceneFunction(u"Scr00xxMonsterRaidV2", &MonsterRaidV2),
    SceneFunction(u"Scr0010SuspiciousMedicine", &SuspiciousMedicine),
    SceneFunction(u"Scr00xxAssociationKnight1", &AssociationKnight1),
    Scene<kGeneralsNote>(u"Scr00xxGeneralsNote"),
    Scene<kGiftComment>(u"GiftComment"),
};

} // namespace

std::span<const SceneDef> RuleStoryScenes()
{
    return kScenes;
}

} // namespace GTav
