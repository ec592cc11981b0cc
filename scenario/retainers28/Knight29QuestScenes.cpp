// Knight 29's key quests: the first, third and fourth keys, each a chain
// of a departure, the princess's choice of how he acts, its outcome and
// the return, and the four keys brought together at court.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Retainer number of this knight. It is the unit whose fields the outcome checks read, the unit
// Weakened lowers, and the second party in each 1500-point gain.
constexpr int kKnight = 29;
// Item handed over, with its goods page, by the Victory, Escape and LadyPath scenes of the fourth
// quest. Each of them skips both steps in a replay, so the item is not given again.
constexpr int kPrize = 1282;
// Bar for the audience path. The knight's unit fields 10 and 9 are added and compared with >=.
// With 1800 and 1900 the sum is 3700 and he wins; with 1800 and 1700 it is 3500 and the failure
// scene plays.
constexpr int kWisdomAndProwessToWin = 3600;
// Bar for the treasury path, compared with >= against unit field 9 alone: 2000 escapes, 1999 is
// overpowered.
constexpr int kProwessToEscape = 2000;
// Amount Weakened takes off the knight's prowess after the lady's path; for example 2500 becomes
// 1300.
constexpr int kLadyPathCost = 1200;

// The fourth quest failed: the rule reads this mark right after the quest.
int MarkFailure(SceneScript& s)
{
    // The mark is set as the failure scene's very first step, before any of its display or speech
    // steps run.
    s.SceneChoice() = 1;
    return 1;
}

// The price of the lady's help: his arm is hurt.
int Weakened(SceneScript& s)
{
    // Unit can yield null. In that case the cut is skipped and the scene still goes on, because
    // the function returns 1 either way.
    if (IGTavData::IUnit* knight = s.Data->Unit(kKnight))
        knight->SetProwess(knight->GetProwess() - kLadyPathCost);
    return 1;
}

// Reached only when kThirdKeyQuestBody's stored choice is neither 0 nor 1. It reports that
// choice's script location as an error, and the scene then still goes on to the manor farewell.
int ReportWomanChoice(SceneScript& s)
{
    s.Drama->ReportScriptError(u"scr/6142.txt(1551)");
    return 1;
}

// These three wrappers let step lists reach the C++ helpers through Call(). None of them is listed
// in kScenes, so each is reached only from the steps in this file.
constexpr SceneDef kMarkFailure = SceneFunction(u"Knight29QuestFailed", &MarkFailure);
constexpr SceneDef kWeakened = SceneFunction(u"Knight29Weakened", &Weakened);
constexpr SceneDef kReportWomanChoice = SceneFunction(u"Knight29ReportWomanChoice", &ReportWomanChoice);

// clang-format off
// The first quest: the regent sees him off; the spear points the way.
constexpr auto kFirstKeyDeparture = Steps(
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"ダミアン殿、くれぐれもお気をつけて。西の地は今、宰相殿の兵が固めておる。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha040000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(20, 30),
    WindowWithFace(),
    Speaks<Cast::kDamien>(u"行ってまいります、姫君。"),
    Sound(kSnd<"028">), Overlay(kBac<"hb000003">), CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"第一の鍵は西の砦の地下だ。急げ、祈りの子よ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"承知しました、槍殿。")
);
// Played first by FirstKeyQuest, before the fort, whichever fort scene follows.
constexpr SceneDef kFirstKeyDepartureScene = Scene<kFirstKeyDeparture>(u"Scr6142FirstKeyDeparture");

// He lets the soldiers take him to the chancellor.
constexpr Step kFirstKeyCaptured[] = {
    Music(0, kMus<"14">),
    Speaks<Cast::kDamien>(u"……分かりました。抵抗はしません。"),
    ClearScreen(), Sound(kSnd<"022">), Backdrop(kBac<"hb000100">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、大変です！　ダミアン様が宰相閣下の兵に捕まったそうです！"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha110000">), FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2), Wait(10, 20),
    TextWindow(),
    Speaks<Cast::kGodefroy>(u"姫の騎士が、我が砦で何をしておった。"),
    FigureByCode<Cast::kDamien, 1021>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"古い鍵を探しておりました。宰相殿の砦を荒らすつもりはありません。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(u"……ふん。正直な男だ。鍵とやらは好きに持っていけ。二度と来るな。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10),
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"思いがけず、宰相殿の許しを得られました。"),
    ClearScreen(), Backdrop(kBac<"ha190000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(0, 10), Music(30, nullptr),
    TextWindow(),
    Speaks<Cast::kDamien>(u"砦の地下……ここに鍵が。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSoldier>(u"おい、さっさと済ませろ。"),
    Sound(kSnd<"050">), ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"ええ、すぐに。"),
    ClearScreen(), Backdrop(kBac<"ha031000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kDamien>(u"槍殿、第一の鍵を手に入れました。"),
    CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"よくやった。争わずに得た鍵は、よい鍵だ。"),
};
// Called from the Surrender branch of kFirstKeyQuestBody. It switches the music, stops it with
// Music(30, nullptr) before the cellar, and ends on the spear's approval of a key gained without a
// fight.
constexpr SceneDef kFirstKeyCapturedScene = Scene<kFirstKeyCaptured>(u"Scr6142FirstKeyCaptured");

// He scatters the soldiers.
constexpr Step kFirstKeyFight[] = {
    Music(0, kMus<"05">),
    Speaks<Cast::kDamien>(u"……押し通らせていただきます。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、ダミアン様が砦で兵と斬り合いになったそうです！"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha040000">), FigureByCode<Cast::kDamien, 1231>(Layer::Figure1), Wait(10, 20),
    TextWindow(), Sound(kSnd<"027">),
    Speaks<Cast::kDamien>(u"はあっ！"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">), Transition(0), Pause(10),
    Overlay(kBac<"hb040004">), Sound(kSnd<"027">), Transition(0), Pause(10),
    Overlay(kBac<"hb020002">), Sound(kSnd<"007">), Transition(0), Pause(10),
    Overlay(kBac<"hb060003">), Sound(kSnd<"018">), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"見事だ。だが、血は流すなよ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"峰打ちです。……第一の鍵、確かに。"),
};
// Called from the Scatter branch. The three Overlay, Sound, Transition(0) and Pause(10) groups
// show the blows one after another before the spear speaks.
constexpr SceneDef kFirstKeyFightScene = Scene<kFirstKeyFight>(u"Scr6142FirstKeyFight");

// He pays his way in.
constexpr Step kFirstKeyBribe[] = {
    Speaks<Cast::kDamien>(u"……これで、見逃していただけませんか。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"ダミアン様、兵に袖の下を渡したんですって。意外とお上手ですね。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha040000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(10, 20),
    TextWindow(),
    Speaks<Cast::kDamien>(u"神よ、お許しを。……第一の鍵は手に入りました。"),
};
// Called from the Bribe branch. It sets no music, so whatever the quest body left playing carries
// on.
constexpr SceneDef kFirstKeyBribeScene = Scene<kFirstKeyBribe>(u"Scr6142FirstKeyBribe");

// The fort stands empty.
constexpr Step kFirstKeyUnopposed[] = {
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kDamien>(u"砦には誰もいなかった。第一の鍵は、静かに私を待っていた。"),
};
// Played by FirstKeyMiddle in place of the whole quest body when the guard check fails outside a
// replay. The princess gets no choice on this path.
constexpr SceneDef kFirstKeyUnopposedScene = Scene<kFirstKeyUnopposed>(u"Scr6142FirstKeyUnopposed");

// Back at court with the first key.
constexpr auto kFirstKeyReturn = Steps(
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), Wait(30, 30),
    Backdrop(kBac<"ha170000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Transition(30),
    TextWindow(),
    Line<Cast::kDamien>(u"第一の鍵……小さな盾の形をしている。"),
    Backdrop(kBac<"ha172000">), WaitPage(30),
    CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"それが盾の鍵だ。あと二つ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"急ぎ城へ戻りましょう。"),
    CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"姫に見せてやるがいい。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"ええ。"),
    CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"ふっ、嬉しそうだな。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(10, 20),
    WindowWithFace(), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ダミアン様がお戻りです！　鍵も見つかったそうですよ！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ほう、まことか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"はい！　盾みたいな形の鍵でした。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"伝説は本当であったか……。")
);
// Played last by FirstKeyQuest whichever fort scene came before, so every first-quest path ends
// back at court.
constexpr SceneDef kFirstKeyReturnScene = Scene<kFirstKeyReturn>(u"Scr6142FirstKeyReturn");

// Supper at the tavern.
constexpr Step kThirdKeyTavern[] = {
    Sound(kSnd<"023">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"まずは腹ごしらえをしましょう。"),
    Sound(kSnd<"001">),
    Speaks<Cast::kDamien>(u"……主人、この町に古い言い伝えはありませんか。"),
    Music(0, nullptr),
    Speaks<Cast::kDamien>(u"北の館の女主人が、古い杖を守っている……？"),
    Speaks<Cast::kDamien>(u"行ってみましょう。"),
};
// Called from the SupperFirst branch of kThirdKeyJourney. Like the inquiry scene it ends by
// sending him to the northern manor, so both lead into kThirdKeyQuestBody the same way.
constexpr SceneDef kThirdKeyTavernScene = Scene<kThirdKeyTavern>(u"Scr6142ThirdKeyTavern");

// Gathering news without supper.
constexpr Step kThirdKeyInquiry[] = {
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Sound(kSnd<"001">),
    Speaks<Cast::kDamien>(u"食事は後にしましょう。町で話を聞いてきます。"),
    Music(0, nullptr),
    Speaks<Cast::kDamien>(u"北の館の女主人が、古い杖を守っているそうです。"),
    Speaks<Cast::kDamien>(u"行ってみましょう。"),
};
// Called from the NewsFirst branch. It reaches the same point as the tavern scene without the
// supper.
constexpr SceneDef kThirdKeyInquiryScene = Scene<kThirdKeyInquiry>(u"Scr6142ThirdKeyInquiry");

// The woman follows her late master's will.
constexpr Step kThirdKeyFollowMaster[] = {
    Speaks<Cast::kDamien>(u"では、亡き主の遺言に従われるのですね。"),
    CastFace<Cast::kLadyOfTheManor, 0, 1>(),
    Speaks<Cast::kLadyOfTheManor>(u"ええ。杖はあなたに託します。主もそれを望んでいました。"),
    ClearLayer(Layer::Face),
};
// Called when the stored choice is 0, the first option.
constexpr SceneDef kThirdKeyFollowMasterScene = Scene<kThirdKeyFollowMaster>(u"Scr6142ThirdKeyFollowMaster");

// The woman obeys the king's old law.
constexpr Step kThirdKeyObeyKing[] = {
    Speaks<Cast::kDamien>(u"王家の古き法に従われると。"),
    CastFace<Cast::kLadyOfTheManor, 0, 1>(),
    Speaks<Cast::kLadyOfTheManor>(u"ええ。杖は次の王のもの。王女様の騎士であるあなたにお渡しします。"),
    ClearLayer(Layer::Face),
};
// Called when the stored choice is 1, the second option.
constexpr SceneDef kThirdKeyObeyKingScene = Scene<kThirdKeyObeyKing>(u"Scr6142ThirdKeyObeyKing");

// Leaving the manor with the third key.
constexpr Step kThirdKeyReturn[] = {
    CastFace<Cast::kLadyOfTheManor, 0, 1>(),
    Speaks<Cast::kLadyOfTheManor>(u"どうか、王女様によろしくお伝えください。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"必ず。ありがとうございました。"),
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000000">), Wait(30, 30),
    Backdrop(kBac<"ha040000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(30, 30, kTrs<"8">),
    TextWindow(),
    Speaks<Cast::kDamien>(u"第三の鍵、杖を手に入れました。"),
    CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"残るは一つ。最後の鍵は、黒き城にある。"),
};
// Called after either answer and also after the error report, so every path through the manor ends
// with the key in hand and the spear naming the black castle.
constexpr SceneDef kThirdKeyReturnScene = Scene<kThirdKeyReturn>(u"Scr6142ThirdKeyReturn");

// He asks the black noble for the key.
constexpr Step kFourthKeyAudience[] = {
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha212000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), Wait(10, 20, kTrs<"6">),
    TextWindow(),
    Speaks<Cast::kDamien>(u"黒貴族殿。城に眠る鍵を、お譲りいただきたい。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ほう、正面から頼みに来るとはな。宝物庫の番人に勝てたら、くれてやろう。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"受けて立ちます。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha292000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Wait(10, 20, kTrs<"6">),
    TextWindow(),
};
// First scene of the AskLord path, followed by the rabbit, the rabbit fight and AudienceOutcome.
// It ends on the treasury backdrop with the window open. The treasury and lady scenes end in that
// same state, so the shared rabbit scene can follow any of the three.
constexpr SceneDef kFourthKeyAudienceScene = Scene<kFourthKeyAudience>(u"Scr6142FourthKeyAudience");

// He slips into the treasury.
constexpr Step kFourthKeyTreasury[] = {
    Speaks<Cast::kDamien>(u"宝物庫へ忍び込みます。"),
    CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"そちらは宝物庫です。お通しできません。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Face), Transition(10, kTrs<"8">), Pause(20),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha292000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Wait(10, 20, kTrs<"6">),
    TextWindow(),
    Speaks<Cast::kDamien>(u"……失礼。少し眠っていただきました。"),
};
// First scene of the SearchVault path, followed by the rabbit, the treasury room and
// TreasuryOutcome.
constexpr SceneDef kFourthKeyTreasuryScene = Scene<kFourthKeyTreasury>(u"Scr6142FourthKeyTreasury");

// He wins the lady-in-waiting over.
constexpr Step kFourthKeyCharmLady[] = {
    Music(0, kMus<"12">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"051">), Backdrop(kBac<"hb000100">), Wait(10, 20, kTrs<"4">),
    TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"まあ、姫様の騎士様。こんな夜更けに、何のご用でしょう。"),
    FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"あなたにお願いがあって参りました。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha152000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Wait(0, 10),
    TextWindow(), Sound(kSnd<"014">), CastFace<Cast::kElise, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"お願い……？　ふふ、真面目なお顔ですこと。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"宝物庫の鍵を、見せていただけませんか。"),
    CastFace<Cast::kElise, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kElise>(u"……よろしいですわ。その真っ直ぐな目に免じて。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha292000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Wait(10, 20, kTrs<"6">),
    TextWindow(),
};
// First scene of the WooLady path, followed by the rabbit and the lady's path. No stat check is
// made on this branch.
constexpr SceneDef kFourthKeyCharmLadyScene = Scene<kFourthKeyCharmLady>(u"Scr6142FourthKeyCharmLady");

// The treasury's guardian.
constexpr Step kFourthKeyRabbit[] = {
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"これが宝物庫……奥に何かいる。"),
    CastFace<Cast::kGreatHare, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Sound(kSnd<"043">), Music(0, kMus<"05">),
    Speaks<Cast::kGreatHare>(u"ぐるるる……！"),
    ClearLayer(Layer::Face),
};
// Shared by all three fourth-quest branches right after their opening scene; it starts the battle
// music.
constexpr SceneDef kFourthKeyRabbitScene = Scene<kFourthKeyRabbit>(u"Scr6142FourthKeyRabbit");

// He fights the giant rabbit.
constexpr Step kFourthKeyRabbitFight[] = {
    Sound(kSnd<"006">), Overlay(kBac<"hb000003">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"大きい……！　ただの兎ではない！"),
    Sound(kSnd<"051">), CastFace<Cast::kGreatHare, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kGreatHare>(u"ぎゅいいいっ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"くっ、いきます！"),
};
// Played only on the AskLord path, between the rabbit and AudienceOutcome.
constexpr SceneDef kFourthKeyRabbitFightScene = Scene<kFourthKeyRabbitFight>(u"Scr6142FourthKeyRabbitFight");

// The key in the treasury.
constexpr Step kFourthKeyTreasuryRoom[] = {
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"あれが第四の鍵……番人が立ちはだかっている。"),
};
// Played only on the SearchVault path, just before TreasuryOutcome.
constexpr SceneDef kFourthKeyTreasuryRoomScene = Scene<kFourthKeyTreasuryRoom>(u"Scr6142FourthKeyTreasuryRoom");

// Overpowered.
constexpr Step kFourthKeyOverpowered[] = {
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"ぐっ……力が、及ばない……"),
};
// Played by TreasuryOutcome right before the failure scene when field 9 is below kProwessToEscape.
// It is run directly, not through Picked.
constexpr SceneDef kFourthKeyOverpoweredScene = Scene<kFourthKeyOverpowered>(u"Scr6142FourthKeyOverpowered");

// Jump target for IfReplay, placed past the item hand-over.
enum class FourthKeyVictory { NoGoods = 90 };
// He defeats the guardian.
constexpr Step kFourthKeyVictory[] = {
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"006">),
    Speaks<Cast::kDamien>(u"はあっ！"),
    Sound(kSnd<"024">),
    Speaks<Cast::kDamien>(u"まだだ！"),
    Sound(kSnd<"006">),
    Speaks<Cast::kDamien>(u"これで……！"),
    Sound(kSnd<"015">), Overlay(kBac<"hb040003">), Wait(0, 10),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha292000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kDamien>(u"第四の鍵……確かに。"),
    ReplayGuard(), IfReplay(FourthKeyVictory::NoGoods),
    Sound(kSnd<"068">), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(),
    GoodsPage(kPrize), ClearLayer(Layer::Face), GiveItem(kPrize),
    Label(FourthKeyVictory::NoGoods),
};
// Played by AudienceOutcome on success or in a replay. In a replay ReplayGuard and IfReplay jump
// to NoGoods, so the goods page and GiveItem(kPrize) happen only in a normal play.
constexpr SceneDef kFourthKeyVictoryScene = Scene<kFourthKeyVictory>(u"Scr6142FourthKeyVictory");

// Same replay skip as FourthKeyVictory, with its own enum so this step list has its own label.
enum class FourthKeyEscape { NoGoods = 90 };
// He snatches the key and escapes.
constexpr Step kFourthKeyEscape[] = {
    Sound(kSnd<"015">), Overlay(kBac<"hb040003">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"鍵さえ手に入れば……今のうちに！"),
    ReplayGuard(), IfReplay(FourthKeyEscape::NoGoods),
    Sound(kSnd<"068">), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(),
    GoodsPage(kPrize), ClearLayer(Layer::Face), GiveItem(kPrize),
    Label(FourthKeyEscape::NoGoods),
};
// Played by TreasuryOutcome on success or in a replay. In a replay only the escape line plays
// before the label.
constexpr SceneDef kFourthKeyEscapeScene = Scene<kFourthKeyEscape>(u"Scr6142FourthKeyEscape");

// He does not come back.
constexpr auto kFourthKeyFailure = Steps(
    Call(kMarkFailure),
    Music(0, kMus<"04">),
    Sound(kSnd<"015">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000200">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"姫君……申し訳、ありません……"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、ダミアン様がまだお戻りになりません……"),
    CastFace<Cast::kFamiliar, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kFamiliar>(u"黒き城より伝言だ。姫の騎士は、二度と戻らぬ。"),
    Transition(10, kTrs<"2">), Pause(20),
    Sound(kSnd<"031">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"そんな……ダミアン様……！"),
    SetCondition(kKnight, 2), SetVar(VarExit29, 1)
);
// Played by both outcome functions when their check fails. Both functions take the success path in
// a replay, so through them this scene plays only in a normal play. It calls MarkFailure first and
// ends by setting the knight's condition to 2 and VarExit29 to 1.
constexpr SceneDef kFourthKeyFailureScene = Scene<kFourthKeyFailure>(u"Scr6142FourthKeyFailure");

// Jump target for IfReplay, placed past the lady path's item hand-over.
enum class FourthKeyLadyPath { NoGoods = 90 };
// The lady's help, at a price.
constexpr Step kFourthKeyLadyPath[] = {
    Sound(kSnd<"015">), Overlay(kBac<"hb040003">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"番人の目を盗み……鍵を手に入れた。"),
    ReplayGuard(), IfReplay(FourthKeyLadyPath::NoGoods),
    Sound(kSnd<"068">), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(),
    GoodsPage(kPrize), ClearLayer(Layer::Face), GiveItem(kPrize),
    Label(FourthKeyLadyPath::NoGoods),
    Sound(kSnd<"058">), EndScene(),
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha272000">), Wait(20, 30),
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha212000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), Wait(20, 30, kTrs<"8">),
    TextWindow(),
    Speaks<Cast::kRaoul>(u"エリーズを誑かして鍵を持ち出すとは。騎士にしては、随分な手を使う。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"返す言葉もありません。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Sound(kSnd<"064">), Overlay(kBac<"hb000103">),
    Speaks<Cast::kRaoul>(u"その代償は、お前の腕でもらっておく。"),
    Sound(kSnd<"010">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha010000">), Wait(10, 20, kTrs<"6">),
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"……腕が、思うように動かない。"),
    CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"それでも鍵は揃った。よく耐えた、祈りの子よ。"),
    Call(kWeakened),
};
// Played on the WooLady path with no stat check. After the item hand-over that a replay skips, it
// carries its own road-home steps and the black noble's reprisal, and it ends with
// Call(kWeakened). That call lies past the NoGoods label, so the replay skip does not cover it.
constexpr SceneDef kFourthKeyLadyPathScene = Scene<kFourthKeyLadyPath>(u"Scr6142FourthKeyLadyPath");

// The road home.
constexpr Step kFourthKeyHomeward[] = {
    Sound(kSnd<"058">), EndScene(),
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha272000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2), Wait(20, 30),
    TextWindow(),
    Speaks<Cast::kDamien>(u"第四の鍵を携えて、城へ戻ります。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha010000">), Wait(10, 20, kTrs<"6">),
};
// Road home shared by the Victory and Escape results, played between them and kFourthKeyReturn.
// The lady's path carries its own copy of these steps inline.
constexpr SceneDef kFourthKeyHomewardScene = Scene<kFourthKeyHomeward>(u"Scr6142FourthKeyHomeward");

// Jump target for IfReplay, placed past the affinity gain.
enum class FourthKeyReturn { NoGain = 91 };
// Home with the four keys.
constexpr Step kFourthKeyReturn[] = {
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"ようやく、帰ってきた。"),
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha041000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"四つの鍵が揃った。あとは姫の前で、鍵を合わせるだけだ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"はい。姫君のもとへ。"),
    ReplayGuard(), IfReplay(FourthKeyReturn::NoGain),
    AddAffinity(1, kKnight, 1500), AddAffinity(kKnight, 1, 1500),
    Label(FourthKeyReturn::NoGain),
    EndScene(),
};
// Last scene of every successful fourth-quest path. Outside a replay it adds 1500 affinity from
// unit 1 toward the knight and 1500 back. The failure path never reaches this scene, so a failed
// quest brings no gain.
constexpr SceneDef kFourthKeyReturnScene = Scene<kFourthKeyReturn>(u"Scr6142FourthKeyReturn");
// clang-format on

bool IsReplay(SceneScript& s)
{
    // The replay flag is copied from the data's fun mode on every call. Each caller therefore
    // sees, and writes back, the mode as it is at that moment rather than a value set once at the
    // start of the quest.
    s.ReplayMode() = s.Data->IsFunMode();
    return s.ReplayMode() != 0;
}

// Decides the AskLord path after the fight scene. In a replay, or when field 10 plus field 9
// reaches kWisdomAndProwessToWin, it plays victory, homeward and return in that order and closes
// with EndScene. Any other case plays only the failure scene and returns that scene's result.
int AudienceOutcome(SceneScript& s)
{
    // The replay flag is checked first, so a replay always gets the success path whatever the
    // knight's numbers are. The || also means the fields are not read at all in that case.
    const bool replay = IsReplay(s);
    if (replay || GetUnitField(s, kKnight, 10) + GetUnitField(s, kKnight, 9) >= kWisdomAndProwessToWin)
    {
        RunScene(s, Picked<kFourthKeyVictoryScene>());
        RunScene(s, Picked<kFourthKeyHomewardScene>());
        RunScene(s, Picked<kFourthKeyReturnScene>());
        // The results of the three RunScene calls are dropped; the function's result comes from
        // EndScene.
        return EndScene(s);
    }
    return RunScene(s, Picked<kFourthKeyFailureScene>());
}

// Decides the SearchVault path after the treasury room, comparing field 9 alone with
// kProwessToEscape. Success plays escape, homeward and return and then ends the scene. Failure
// plays the overpowered lines and then the failure scene.
int TreasuryOutcome(SceneScript& s)
{
    const bool replay = IsReplay(s);
    if (replay || GetUnitField(s, kKnight, 9) >= kProwessToEscape)
    {
        RunScene(s, Picked<kFourthKeyEscapeScene>());
        RunScene(s, Picked<kFourthKeyHomewardScene>());
        RunScene(s, Picked<kFourthKeyReturnScene>());
        return EndScene(s);
    }
    // The overpowered lines come before the failure scene, so the defeat is shown before the court
    // hears of it.
    RunScene(s, kFourthKeyOverpoweredScene);
    return RunScene(s, Picked<kFourthKeyFailureScene>());
}

// Wrapped so that kFourthKeyQuestBody can Call the two outcome checks as the last scene call on
// the AskLord and SearchVault branches.
constexpr SceneDef kAudienceOutcome = SceneFunction(u"Knight29AudienceOutcome", &AudienceOutcome);
constexpr SceneDef kTreasuryOutcome = SceneFunction(u"Knight29TreasuryOutcome", &TreasuryOutcome);

// clang-format off
enum class FirstKeyQuestStep { Surrender = 1, Scatter, Bribe, End };
// The soldiers at the fort; the princess chooses how he acts.
constexpr auto kFirstKeyQuestBody = Steps(
    Sound(kSnd<"001">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"西の砦……兵が見張っている。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSoldier>(u"止まれ！　ここは宰相閣下の砦だ。何者だ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"姫君の騎士、ダミアンと申します。"),
    Speaks<Cast::kDamien>(u"砦の地下に用があるのですが……"),
    Sound(kSnd<"027">),
    Speaks<Cast::kDamien>(u"（どうしたものか……）"),
    ChoicePrompt(FigureByCode<Cast::kDamien, 1030>(Layer::Figure1)),
    Choose(u"scr/6142.txt(228)", u"大人しく捕まって", u"蹴散らしてしまって", u"袖の下を渡して"),
    Branch(FirstKeyQuestStep::Surrender, FirstKeyQuestStep::Scatter, FirstKeyQuestStep::Bribe),
    Goto(FirstKeyQuestStep::End),
    Label(FirstKeyQuestStep::Surrender),
    Speaks<Cast::kPrincess>(u"大人しく捕まって"),
    ClearLayer(Layer::Face), Call(kFirstKeyCapturedScene), Goto(FirstKeyQuestStep::End),
    Label(FirstKeyQuestStep::Scatter),
    Speaks<Cast::kPrincess>(u"蹴散らしてしまって"),
    ClearLayer(Layer::Face), Call(kFirstKeyFightScene), Goto(FirstKeyQuestStep::End),
    Label(FirstKeyQuestStep::Bribe),
    Speaks<Cast::kPrincess>(u"袖の下を渡して"),
    ClearLayer(Layer::Face), Call(kFirstKeyBribeScene),
    Label(FirstKeyQuestStep::End),
    EndScene()
);
// Played by FirstKeyMiddle in a replay or when the guard check holds. Choose's three options reach
// Branch in the order Surrender, Scatter, Bribe. The first two jump to End after their scene, and
// Bribe falls into it. The Goto(End) straight after Branch skips every branch for a choice that
// matches no label.
constexpr SceneDef kFirstKeyQuestBodyScene = Scene<kFirstKeyQuestBody>(u"Scr6142FirstKeyQuestBody");

// Labels for the two evening options, in the order Choose lists them.
enum class ThirdKeyJourney { SupperFirst = 1, NewsFirst };
// The third quest: the road to the northern town.
constexpr auto kThirdKeyJourney = Steps(
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha040000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"第三の鍵は、北の町にあるという。"),
    Sound(kSnd<"028">), CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1),
    Speaks<Cast::kSpear>(u"杖の鍵だ。町の者に訊くがよい。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000000">), Wait(20, 20, kTrs<"5">),
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"三日歩き通して、ようやく町が見えてきた。"),
    Music(0, nullptr),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(30, 30, kTrs<"5">),
    TextWindow(),
    Speaks<Cast::kDamien>(u"賑やかな町だ。"),
    Sound(kSnd<"012">), Backdrop(kBac<"ha300200">), Wait(20, 30, kTrs<"6">),
    Sound(kSnd<"013">), Backdrop(kBac<"ha030000">), Wait(10, 20, kTrs<"6">),
    Music(0, kMus<"10">),
    Sound(kSnd<"012">), Backdrop(kBac<"ha301200">), Wait(10, 20, kTrs<"6">),
    Sound(kSnd<"001">),
    Speaks<Cast::kDamien>(u"日が暮れてきた。さて、どうしたものか。"),
    ChoicePrompt(FigureByCode<Cast::kDamien, 1030>(Layer::Figure1)),
    Choose(u"scr/6142.txt(1107)", u"まずは夕食をとって", u"食事より情報集めを"),
    Branch(ThirdKeyJourney::SupperFirst, ThirdKeyJourney::NewsFirst),
    Return(),
    Label(ThirdKeyJourney::SupperFirst),
    Speaks<Cast::kPrincess>(u"まずは夕食をとって"),
    ClearLayer(Layer::Face), Call(kThirdKeyTavernScene), Return(),
    Label(ThirdKeyJourney::NewsFirst),
    Speaks<Cast::kPrincess>(u"食事より情報集めを"),
    ClearLayer(Layer::Face), Call(kThirdKeyInquiryScene)
);
// Played first by ThirdKeyQuest. A choice that matches neither label hits the Return() after
// Branch and leaves without either town scene. The NewsFirst branch simply runs off the end of the
// list after its call.
constexpr SceneDef kThirdKeyJourneyScene = Scene<kThirdKeyJourney>(u"Scr6142ThirdKeyJourney");

// Labels for the manor. FollowMaster and ObeyKing are Branch targets for the princess's spoken
// line, and MasterPath and KingPath are IfWork targets for the lady's answer. Relayed and Return
// are the points where the two sides meet again.
enum class ThirdKeyQuestStep { FollowMaster = 1, ObeyKing, Relayed, MasterPath, KingPath, Return };
// The manor and its mistress.
constexpr auto kThirdKeyQuestBody = Steps(
    Music(0, kMus<"04">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha031000">), Wait(10, 20, kTrs<"6">),
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"北の館……ここか。"),
    Sound(kSnd<"013">), Pause(30),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha111000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(30, 30, kTrs<"5">),
    TextWindow(), Sound(kSnd<"062">),
    Speaks<Cast::kDamien>(u"ごめんください。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha101000">), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1), Wait(20, 20),
    TextWindow(), Sound(kSnd<"005">),
    Speaks<Cast::kDamien>(u"古い杖を守っておられると伺いました。"),
    CastFace<Cast::kLadyOfTheManor, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1), Sound(kSnd<"012">),
    Speaks<Cast::kLadyOfTheManor>(u"……亡き主は、杖を誰にも渡すなと申しました。", u"けれど王家の法では、杖は次の王のもの。"),
    Speaks<Cast::kLadyOfTheManor>(u"私は、どちらに従えばよいのでしょう。"),
    ChoicePrompt(FigureByCode<Cast::kDamien, 1030>(Layer::Figure1)),
    Choose(u"scr/6142.txt(1533)", u"亡き主の遺言を大切に", u"王家の法に従って").IntoWork(CGTavScr::kResult),
    Branch(ThirdKeyQuestStep::FollowMaster, ThirdKeyQuestStep::ObeyKing),
    Goto(ThirdKeyQuestStep::Relayed),
    Label(ThirdKeyQuestStep::FollowMaster),
    Speaks<Cast::kPrincess>(u"亡き主の遺言を大切に"),
    ClearLayer(Layer::Face), Goto(ThirdKeyQuestStep::Relayed),
    Label(ThirdKeyQuestStep::ObeyKing),
    Speaks<Cast::kPrincess>(u"王家の法に従って"),
    ClearLayer(Layer::Face),
    Label(ThirdKeyQuestStep::Relayed),
    FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"姫君のお考えを、お伝えします。"),
    IfWork(CGTavScr::kResult, Cmp::Eq, 0, ThirdKeyQuestStep::MasterPath),
    IfWork(CGTavScr::kResult, Cmp::Eq, 1, ThirdKeyQuestStep::KingPath),
    Call(kReportWomanChoice), Goto(ThirdKeyQuestStep::Return),
    Label(ThirdKeyQuestStep::MasterPath),
    Call(kThirdKeyFollowMasterScene), Goto(ThirdKeyQuestStep::Return),
    Label(ThirdKeyQuestStep::KingPath),
    Call(kThirdKeyObeyKingScene),
    Label(ThirdKeyQuestStep::Return),
    Call(kThirdKeyReturnScene),
    EndScene()
);
// Played second by ThirdKeyQuest. IntoWork stores the choice in the kResult slot, so it is read
// twice: Branch picks the princess's line, and after Damien relays it, IfWork sends 0 to the
// master scene and 1 to the king scene. Picking the second option, for example, goes to ObeyKing
// and then to KingPath. Any other stored value is reported through kReportWomanChoice, and the
// farewell still plays.
constexpr SceneDef kThirdKeyQuestBodyScene = Scene<kThirdKeyQuestBody>(u"Scr6142ThirdKeyQuestBody");

// Labels for the three approaches to the castle, in the order Choose lists them.
enum class FourthKeyQuestStep { AskLord = 1, SearchVault, WooLady };
// The fourth quest: the black noble's castle.
constexpr auto kFourthKeyQuestBody = Steps(
    Music(0, kMus<"13">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"最後の鍵は、黒貴族の城にある。"),
    Sound(kSnd<"028">), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"心せよ。あの城の主は、人ではない何かを飼っている。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha021000">), Wait(10, 20, kTrs<"6">),
    Backdrop(kBac<"ha002000">), FigureByCode<Cast::kDamien, 1030>(Layer::Figure1), Wait(10, 20, kTrs<"6">),
    TextWindow(), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"ようこそ、騎士様。旦那様にご用ですか？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"……さて、どう動くべきか。"),
    ChoicePrompt(FigureByCode<Cast::kDamien, 1030>(Layer::Figure2)),
    Choose(u"scr/6142.txt(1987)", u"城主に会って頼んで", u"宝物庫を探って", u"奥方を口説き落として"),
    Branch(FourthKeyQuestStep::AskLord, FourthKeyQuestStep::SearchVault, FourthKeyQuestStep::WooLady),
    EndScene(), Return(),
    Label(FourthKeyQuestStep::AskLord),
    Speaks<Cast::kPrincess>(u"城主に会って頼んで"),
    Call(kFourthKeyAudienceScene), Call(kFourthKeyRabbitScene), Call(kFourthKeyRabbitFightScene),
    Call(kAudienceOutcome), Return(),
    Label(FourthKeyQuestStep::SearchVault),
    Speaks<Cast::kPrincess>(u"宝物庫を探って"),
    Call(kFourthKeyTreasuryScene), Call(kFourthKeyRabbitScene), Call(kFourthKeyTreasuryRoomScene),
    Call(kTreasuryOutcome), Return(),
    Label(FourthKeyQuestStep::WooLady),
    Speaks<Cast::kPrincess>(u"奥方を口説き落として"),
    Call(kFourthKeyCharmLadyScene), Call(kFourthKeyRabbitScene), Call(kFourthKeyLadyPathScene),
    Call(kFourthKeyReturnScene), EndScene()
);
// The only scene FourthKeyQuest plays, and each branch chains its scenes with Call. AskLord and
// SearchVault end in their outcome function, which plays the return scene itself. WooLady calls
// the lady's path and kFourthKeyReturn directly. A choice that matches no label reaches the
// EndScene and Return right after Branch.
constexpr SceneDef kFourthKeyQuestBodyScene = Scene<kFourthKeyQuestBody>(u"Scr6142FourthKeyQuestBody");

// Labels for the princess's answer at court. IntoTrace records the choice in kSceneChoice as well
// as branching on it, and both answers meet at End. This scene has no named SceneDef and is
// registered only through its entry in kScenes.
enum class CentreOfFourKeys { Seek = 1, AfterCrowning, End };
// The four keys at court.
constexpr auto kCentreOfFourKeys = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"姫君、四つの鍵が揃いました。"),
    CastFace<Cast::kSpear, 0, 1>(), FigureByCode<Cast::kDamien, 1030>(Layer::Figure2),
    Speaks<Cast::kSpear>(u"鍵を合わせよ。大地の宝への道が示される。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kDamien, 1031>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"では……。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), ClearLayer(Layer::TextWindow), ClearLayer(Layer::Face),
    ClearText(), Backdrop(kBac<"hb010000">), WaitPage(30),
    TextWindow(), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(u"光が……鍵が一つになって、南の森を指しておりますぞ！"),
    ChoicePrompt(),
    Choose(u"scr/6151.txt(422)", u"宝を探しに行きましょう", u"宝は王になってからね").IntoTrace(CGTavScr::kSceneChoice),
    Branch(CentreOfFourKeys::Seek, CentreOfFourKeys::AfterCrowning),
    Goto(CentreOfFourKeys::End),
    Label(CentreOfFourKeys::Seek),
    Speaks<Cast::kPrincess>(u"宝を探しに行きましょう"),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(u"なりませぬ。宝は王のためのもの。まずは試練を終えられませ。"),
    FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"摂政殿の仰るとおりです。その日まで、鍵は私がお守りします。"),
    Goto(CentreOfFourKeys::End),
    Label(CentreOfFourKeys::AfterCrowning),
    Speaks<Cast::kPrincess>(u"宝は王になってからね"),
    FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"賢明なお考えです。"),
    Speaks<Cast::kDamien>(u"姫君が王となられた日、必ずや宝のもとへご案内いたします。"),
    Label(CentreOfFourKeys::End),
    EndScene()
);
// clang-format on

// Without the chancellor in play nobody guards the fort (in a replay the
// full version always plays).
int FirstKeyMiddle(SceneScript& s)
{
    // The replay flag is tested first, so the full fort scene with its choice always plays in a
    // replay. Otherwise unit 2's field 3 must equal exactly 1; any other value, 0 or 2 alike,
    // plays the unopposed scene.
    const bool replay = IsReplay(s);
    return RunScene(s,
        replay || GetUnitField(s, 2, 3) == 1 ? Picked<kFirstKeyQuestBodyScene>() : Picked<kFirstKeyUnopposedScene>());
}

// The roots the rules and the gallery play.
int FirstKeyQuest(SceneScript& s)
{
    // Departure, fort and return always play in this order; only the stat gain depends on the
    // replay flag.
    RunScene(s, kFirstKeyDepartureScene);
    // Called directly as a C++ function rather than through a SceneDef, and its result is dropped.
    FirstKeyMiddle(s);
    RunScene(s, kFirstKeyReturnScene);
    // IsReplay is asked again here, which rewrites ReplayMode from the current fun mode.
    if (!IsReplay(s))
    {
        // Adds 1500 from unit 1 toward the knight and 1500 back, in a normal play only.
        AddUnitStat(s, 1, kKnight, 1500);
        AddUnitStat(s, kKnight, 1, 1500);
    }
    return EndScene(s);
}

// Root of the third quest: the journey, then the manor, then the same two 1500-point gains outside
// a replay, then EndScene.
int ThirdKeyQuest(SceneScript& s)
{
    RunScene(s, kThirdKeyJourneyScene);
    RunScene(s, kThirdKeyQuestBodyScene);
    if (!IsReplay(s))
    {
        AddUnitStat(s, 1, kKnight, 1500);
        AddUnitStat(s, kKnight, 1, 1500);
    }
    return EndScene(s);
}

// Root of the fourth quest. Unlike the other two roots it adds no stats itself; the gain comes
// from kFourthKeyReturn's steps, and only on paths that reach that scene.
int FourthKeyQuest(SceneScript& s)
{
    RunScene(s, kFourthKeyQuestBodyScene);
    return EndScene(s);
}

// Registration list: the three quest roots, wrapped here with SceneFunction, every step scene
// including those reached only through Call, and the court scene. The C++ helpers wrapped earlier
// in this file are not listed.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr6142FirstKeyQuest", &FirstKeyQuest),
    kFirstKeyDepartureScene,
    kFirstKeyQuestBodyScene,
    kFirstKeyCapturedScene,
    kFirstKeyFightScene,
    kFirstKeyBribeScene,
    kFirstKeyUnopposedScene,
    kFirstKeyReturnScene,
    SceneFunction(u"Scr6142ThirdKeyQuest", &ThirdKeyQuest),
    kThirdKeyJourneyScene,
    kThirdKeyTavernScene,
    kThirdKeyInquiryScene,
    kThirdKeyQuestBodyScene,
    kThirdKeyFollowMasterScene,
    kThirdKeyObeyKingScene,
    kThirdKeyReturnScene,
    SceneFunction(u"Scr6142FourthKeyQuest", &FourthKeyQuest),
    kFourthKeyQuestBodyScene,
    kFourthKeyAudienceScene,
    kFourthKeyTreasuryScene,
    kFourthKeyCharmLadyScene,
    kFourthKeyRabbitScene,
    kFourthKeyRabbitFightScene,
    kFourthKeyTreasuryRoomScene,
    kFourthKeyOverpoweredScene,
    kFourthKeyVictoryScene,
    kFourthKeyEscapeScene,
    kFourthKeyFailureScene,
    kFourthKeyLadyPathScene,
    kFourthKeyHomewardScene,
    kFourthKeyReturnScene,
    Scene<kCentreOfFourKeys>(u"Scr6151CentreOfFourKeys"),
};

} // namespace

// Hands the registry this file's scene list; the names given in kScenes are how each scene is
// found.
std::span<const SceneDef> Knight29QuestScenes()
{
    // The array has static storage, so the returned span stays valid for the whole run.
    return kScenes;
}

} // namespace GTav
