// The castle stroll's royal garden and dungeon, each with one goods event:
// the gardener's miniature flower bed (turns 13 to 24, followed by the
// closing scene) and the old iron desk the maid finds in an empty cell
// (turns 25 to 36). Only ownership of the furniture keeps either from
// repeating.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off

constexpr int kFlowerBed = 1680;
// Goods id used three ways: GiveItem gives it, GoodsPage shows it, and Owned tests it in
// StrollDungeon. kFlowerBed is used the same three ways in the garden, so changing one use means
// changing all three.
constexpr int kIronDesk = 1642;

// ---- Garden --------------------------------------------------------------

constexpr Step kGardenIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha250000">), Wait(30, 30), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ここが王家の庭園です。", u"誰でも入れる中庭と違って、王家の方だけのお庭なんですよ。"),
    Speaks<Cast::kMaid>(u"季節ごとに花が咲いて、", u"いつ来ても目を楽しませてくれます。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"これはこれは姫様、", u"ようこそおいでくださいました。"),
    Speaks<Cast::kGardener>(u"お越しになるとわかっておりましたら、", u"お茶のご用意をいたしましたものを。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"いいんですよ、気ままなお散歩ですから。"),
    Speaks<Cast::kMaid>(u"庭師さんの育てるお花は、", u"わたくしたちの慰めなんです。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"もったいないお言葉……。", u"庭師冥利に尽きますな。"),
};

// The garden's goods event: the gardener's lines, then both figure layers cleared so no figure
// stands over the goods notice, the item given and shown, a short fade through another backdrop
// and back, and the maid's reaction.
constexpr Step kGardenFlowerBedGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha250000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"姫様、日々のお務めで", u"さぞお疲れでございましょう。"),
    Speaks<Cast::kGardener>(u"少しでもお慰みになればと、", u"こんなものをこしらえました。どうかお納めください。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Sound(kSnd<"068">), GiveItem(kFlowerBed), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kFlowerBed),
    HideTextWindow(), Backdrop(kBac<"hb000100">), Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha250000">), Wait(10, 10),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"お部屋に飾れる花壇ですね。", u"さすがは王宮の庭師さん、趣味がいいです。"),
};

// First of four garden chatter pages. Each clears the screen and sets its own backdrop, so it can
// play without the intro in the same visit. StrollGarden hands them to PlayChatterAndClose in this
// numbered order.
constexpr Step kGardenChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha250000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"今の時期は咲いている花が少のうございましてな。"),
    Speaks<Cast::kGardener>(u"その分、葉を楽しむ草木を", u"多めに植えてみました。"),
    Speaks<Cast::kGardener>(u"葉ものでしたら、南の花の国のものが一番です。", u"土ごと運んできても、あれにはかないません。"),
    Speaks<Cast::kGardener>(u"本当に良いものを見たければ、", u"あちらへ足を運ぶほうがよろしいでしょうな。"),
};

constexpr Step kGardenChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha250000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"ようやく花が咲きそろいました。"),
    Speaks<Cast::kGardener>(u"この庭は、花の国の見事な花畑にも", u"引けを取らぬと自負しております。"),
    Speaks<Cast::kGardener>(u"ですが、あちらでは花は商いの品。", u"育てるだけでなく、売ることに長けておるのです。"),
    Speaks<Cast::kGardener>(u"あの国の花屋が考え出した、", u"花で編んだ壁掛けなどは見事なものですよ。"),
    Speaks<Cast::kGardener>(u"切り花を売るなど無粋と言う者もおりますが、", u"賢いやり方には違いありませんな。"),
};

constexpr Step kGardenChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha250000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、満開ですね！", u"なんてきれいなんでしょう。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"ありがとうございます。", u"ですが、わしはもっと美しい花を見たことがございます。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"これよりきれいなお花ですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"若いころ、花の国で見かけた娘の", u"髪飾りに挿された花でございます。"),
    Speaks<Cast::kGardener>(u"長い髪に挿された一輪が、", u"まるで生きているように揺れておりました。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それって……お花じゃなくて、", u"その娘さんのことが忘れられないんじゃありません？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"はっはっは。", u"さて、どうでございましょうな。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ふふっ、ごちそうさまです。"),
};

constexpr Step kGardenChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha250000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"お花が、ずいぶんしおれてきましたね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"…………。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"庭師さん？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGardener, 0, 1>(),
    Speaks<Cast::kGardener>(u"……ああ、これは失礼を。", u"少し、昔のことを思い出しておりました。"),
    Speaks<Cast::kGardener>(u"亡き王様とお妃様が、", u"ご結婚なさったばかりのころのことを。"),
    Speaks<Cast::kGardener>(u"仲睦まじく、お優しいお二人でした。", u"まるで寄り添って咲く、小さな野の花のような。"),
    Speaks<Cast::kGardener>(u"あれから長い年月が経ちました。", u"今では、わしもすっかりしおれてしまいましたよ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……また来年も、", u"きれいなお花を咲かせてくださいね。"),
};

// The garden's closing page. StrollGarden plays it right after the flower-bed gift, and passes it
// to PlayChatterAndClose on other visits.
constexpr Step kGardenClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha250000">), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここではもう新しいことはなさそうです。", u"ほかの場所へ参りましょう。"),
};

// ---- Dungeon -------------------------------------------------------------

constexpr Step kDungeonIntro[] = {
    ClearScreen(), Transition(0), Music(30, nullptr), Backdrop(kBac<"ha190000">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは地下牢です。宮廷の陰謀には欠かせない場所ですけど、", u"今は誰も入っていません。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"早くいっぱいになるといいですね。", u"……なんて、冗談ですよ？"),
};

// The dungeon chatter pages follow the garden's pattern. This page and the next set the dungeon
// backdrop and wait twice at their start.
constexpr Step kDungeonChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha190000">), Wait(30, 30), Music(30, nullptr), Backdrop(kBac<"ha190000">),
    Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"静かで、落ち着きますね。", u"ここなら誰にも叱られません。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"じゃーん、厨房からくすねてきた葡萄です。"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"もぐもぐ……ぷっ。", u"種はこうやって、牢の奥へ飛ばすんです。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様もおひとついかがですか？"),
};

constexpr Step kDungeonChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha190000">), Wait(30, 30), Backdrop(kBac<"ha190000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ああ、やっぱりここは落ち着きます。", u"誰もいないし、好きにくつろげますし。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kJailer>(u"…………。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……え？", u"い、いつからそこに？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kJailer>(u"最初から。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ひょっとして、この前わたくしたちが来たときも……？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kJailer>(u"おりました。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"じゃあ、わたくしのはしたない振る舞いも、", u"全部……？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kJailer>(u"何も見ておりません。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……賢いお返事ですね。"),
};

constexpr Step kDungeonChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha190000">), Wait(30, 30), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kJailer>(u"空の牢の番というのは、寂しいものです。"),
    Speaks<Cast::kJailer>(u"ときどき、囚われているのは", u"自分のほうではないかと思えてきます。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"そういう暗いお話は、", u"聞きたくありません……。"),
};

constexpr Step kDungeonChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha190000">), Wait(30, 30), TextWindow(), CastFace<Cast::kSoldier, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kJailer>(u"上は今、どんな季節でございますか。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"玉座をかけた試練が、", u"もうすぐ終わるころですよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kJailer>(u"わたしは上へは参りません。", u"恐ろしい方々が多すぎますので。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"たまには日に当たったほうがいいですよ？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kJailer>(u"それより姫様、万一お負けになったときのために、"),
    Speaks<Cast::kJailer>(u"今のうちに一度、牢にお泊まりになって", u"慣れておかれてはいかがでしょう。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"謹んでお断りします！"),
};

// The dungeon's goods event. Unlike the garden gift, StrollDungeon neither writes VarDungeonEvent
// nor plays the closing page after it, so the visit ends on the goods page.
constexpr Step kDungeonIronDeskFind[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha190000">), Wait(30, 30), TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"今日は誰もいませんね。", u"牢番さんはお休みかしら。"),
    Speaks<Cast::kMaid>(u"あら、あの牢の中に", u"立派な机がありますよ。"),
    Speaks<Cast::kMaid>(u"ずいぶん古いものですけど、", u"ちっとも朽ちていません。"),
    Speaks<Cast::kMaid>(u"せっかくですから、", u"いただいていきましょう。"),
    Sound(kSnd<"068">), GiveItem(kIronDesk), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kIronDesk),
};

// The dungeon's closing page, reached only through PlayChatterAndClose.
constexpr Step kDungeonClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha190000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"ここにはもう、", u"面白いものはなさそうです。", u"ほかの場所で遊びましょう。"),
};
// clang-format on

constexpr SceneDef kGardenIntroScene = Scene<kGardenIntro>(u"Scr91xxStrollGardenIntro");
// Each SceneDef binds a step list to its name. The room functions play these through Picked<>, and
// the same objects are listed in kScenes.
constexpr SceneDef kGardenFlowerBedGiftScene = Scene<kGardenFlowerBedGift>(u"Scr91xxStrollGardenFlowerBedGift");
constexpr SceneDef kGardenChatter1Scene = Scene<kGardenChatter1>(u"Scr91xxStrollGardenChatter1");
constexpr SceneDef kGardenChatter2Scene = Scene<kGardenChatter2>(u"Scr91xxStrollGardenChatter2");
constexpr SceneDef kGardenChatter3Scene = Scene<kGardenChatter3>(u"Scr91xxStrollGardenChatter3");
constexpr SceneDef kGardenChatter4Scene = Scene<kGardenChatter4>(u"Scr91xxStrollGardenChatter4");
constexpr SceneDef kGardenCloseScene = Scene<kGardenClose>(u"Scr91xxStrollGardenClose");

// The dungeon's scene definitions, laid out like the garden's.
constexpr SceneDef kDungeonIntroScene = Scene<kDungeonIntro>(u"Scr91xxStrollDungeonIntro");
constexpr SceneDef kDungeonIronDeskFindScene = Scene<kDungeonIronDeskFind>(u"Scr91xxStrollDungeonIronDeskFind");
constexpr SceneDef kDungeonChatter1Scene = Scene<kDungeonChatter1>(u"Scr91xxStrollDungeonChatter1");
constexpr SceneDef kDungeonChatter2Scene = Scene<kDungeonChatter2>(u"Scr91xxStrollDungeonChatter2");
constexpr SceneDef kDungeonChatter3Scene = Scene<kDungeonChatter3>(u"Scr91xxStrollDungeonChatter3");
constexpr SceneDef kDungeonChatter4Scene = Scene<kDungeonChatter4>(u"Scr91xxStrollDungeonChatter4");
constexpr SceneDef kDungeonCloseScene = Scene<kDungeonClose>(u"Scr91xxStrollDungeonClose");

// Index of the s.Work slot that holds the Owned result. Both room functions overwrite it on entry,
// so it only reflects the room being visited.
constexpr int kFurnitureWord = 2;

// Garden visit. After EnterRoom, the order of the tests decides what plays. A zero Result plays
// the intro. Otherwise a turn from 13 to 24 with no flower bed owned plays the gift and the close.
// Any other visit goes to chatter. Example: turn 20 and not owned gives the gift; turn 20 and
// owned, or turn 25, gives chatter.
int StrollGarden(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarGardenEvent);
    // Ownership is read before the tests, so the gift test sees whether GiveItem ran on an earlier
    // visit.
    s.Work[kFurnitureWord] = Owned(s, kFlowerBed);
    // The band is read once and used both for the gift window and for the chatter choice.
    int turn = s.Band();
    // Tested first, so a zero Result plays the intro even inside the gift window, which pushes the
    // gift to a later visit.
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kGardenIntroScene>());
        WriteVar(s, VarGardenEvent, 1);
        return 1;
    }
    // Both bounds are inclusive: turns 13 and 24 qualify, 12 and 25 do not.
    if (turn >= 13 && turn <= 24 && s.Work[kFurnitureWord] == 0)
    {
        PlayRoomScene(s, Picked<kGardenFlowerBedGiftScene>());
        // VarGardenEvent becomes 2 only here, between the gift and the close, so the value 2 means
        // the gift scene has played. The dungeon has no matching write.
        WriteVar(s, VarGardenEvent, 2);
        PlayRoomScene(s, Picked<kGardenCloseScene>());
        return 1;
    }
    // Every other visit passes the turn, the four chatter scenes in order, kQuarterWindow and the
    // close scene to PlayChatterAndClose, which decides what plays.
    PlayChatterAndClose(s, turn,
        { &Picked<kGardenChatter1Scene>, &Picked<kGardenChatter2Scene>, &Picked<kGardenChatter3Scene>,
            &Picked<kGardenChatter4Scene> },
        kQuarterWindow, Picked<kGardenCloseScene>());
    // Always 1 on every path, so results of the scenes played above are not passed back to the
    // caller.
    return 1;
}

// Dungeon visit, with the same order of tests as the garden but a window of turns 25 to 36 and the
// iron desk. Example: turn 30 without the desk plays the find; turn 37 plays chatter.
int StrollDungeon(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarDungeonEvent);
    s.Work[kFurnitureWord] = Owned(s, kIronDesk);
    int turn = s.Band();
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kDungeonIntroScene>());
        WriteVar(s, VarDungeonEvent, 1);
        return 1;
    }
    // Both bounds are inclusive: turns 25 and 36 qualify, 24 and 37 do not.
    if (turn >= 25 && turn <= 36 && s.Work[kFurnitureWord] == 0)
    {
        PlayRoomScene(s, Picked<kDungeonIronDeskFindScene>());
        return 1;
    }
    PlayChatterAndClose(s, turn,
        { &Picked<kDungeonChatter1Scene>, &Picked<kDungeonChatter2Scene>, &Picked<kDungeonChatter3Scene>,
            &Picked<kDungeonChatter4Scene> },
        kQuarterWindow, Picked<kDungeonCloseScene>());
    return 1;
}

// Each room function is listed next to the seven scenes it plays.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr91xxStrollGarden", &StrollGarden),
    kGardenIntroScene,
    kGardenFlowerBedGiftScene,
    kGardenChatter1Scene,
    kGardenChatter2Scene,
    kGardenChatter3Scene,
    kGardenChatter4Scene,
    kGardenCloseScene,
    SceneFunction(u"Scr91xxStrollDungeon", &StrollDungeon),
    kDungeonIntroScene,
    kDungeonIronDeskFindScene,
    kDungeonChatter1Scene,
    kDungeonChatter2Scene,
    kDungeonChatter3Scene,
    kDungeonChatter4Scene,
    kDungeonCloseScene,
};

} // namespace

// Span over the static table. FreeTimeScenes copies it into the joined list through its kTables
// entry for GardenDungeonScenes.
std::span<const SceneDef> GardenDungeonScenes()
{
    return kScenes;
}

} // namespace GTav
