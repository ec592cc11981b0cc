// Knight 30's versatile-knight events: he cooks for the princess, with the
// maid and later the castle's cooks looking on; her answer decides whose
// constitution grows, and the second and third dishes become recipes.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Adds 100 to a unit's constitution by reading GetConstitution and writing the sum back through
// SetConstitution, so a unit at 420 asks for 520. Any limits SetConstitution applies still hold.
void GrowConstitution(CGTavScr& s, int unit)
{
    // A missing unit is left unchanged, and the calling scene function still returns 1.
    if (IGTavData::IUnit* u = s.Data->Unit(unit))
        u->SetConstitution(u->GetConstitution() + 100);
}

// Grows unit 1. The branches that accept the dish call it, and like the other scene functions it
// returns 1.
int PrincessGrows(CGTavScr& s)
{
    GrowConstitution(s, 1);
    return 1;
}

// Grows unit 30. It is called only from the YouEat branches, where the princess hands the dish
// back to him.
int KnightGrows(CGTavScr& s)
{
    GrowConstitution(s, 30);
    return 1;
}

// Registered so step lists can Call them. Versatile1 calls neither. In Versatile2 and Versatile3,
// two of the three answers call kPrincessGrows and the third calls kKnightGrows, so each answer
// there yields exactly one +100.
constexpr SceneDef kPrincessGrows = SceneFunction(u"Knight30PrincessGrows", &PrincessGrows);
constexpr SceneDef kKnightGrows = SceneFunction(u"Knight30KnightGrows", &KnightGrows);

// clang-format off
constexpr const char16_t* kApprenticeFace = kCha<"ce180001">;
// These face images are set with Face() to show a cook in the face slot during kitchen lines;
// Face(kPrincessFace) switches back afterwards.
constexpr const char16_t* kHeadCookFace = kCha<"ce170001">;
// Shown when Julien presents the dish in the first event, and beside the goods page when a recipe
// is given in the later two.
constexpr const char16_t* kDishFace = kCha<"ce710001">;

// Labels 1–3 follow the order of the answers in Choose, because Branch picks its target by
// position. MaidAsks and Answered let the branches share endings: Tasty jumps to MaidAsks, Healthy
// falls straight into it, and NotTasty jumps to Answered. So only the second answer skips the
// maid's request for another dish. End stays at 90, clear of the other values.
enum class Versatile1 { Tasty = 1, NotTasty, Healthy, MaidAsks = 8, Answered, End = 90 };
// MarkSeen(298) and the +500 to (30, 1) come before any guard, so they run on every play; the +500
// to (1, 30) at the end sits behind IfReplay. The answer here changes dialogue only, since no
// branch calls a growth function or gives an item. The hb000100 backdrop with the kTrs waits,
// followed by a second backdrop and the figures set again, is the cut between the two settings of
// the scene.
constexpr auto kVersatile1 = Steps(
    MarkSeen(298), AddAffinity(30, 1, 500),
    Music(30, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    Backdrop(kBac<"ha150000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMaid, 741>(Layer::Figure1), Sound(kSnd<"010">),
    Speaks<Cast::kMaid>(u"姫様、ジュリアン様が厨房にいらっしゃるんです！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"姫君、ようこそ。今日は私が料理をお作りします。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"騎士様が料理だなんて、聞いたことがありません。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"しかも、手つきがとても慣れていらっしゃるんです。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"わたくしの立つ瀬がありません……。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"旅の間、自分で作るしかありませんでしたから。"),
    Speaks<Cast::kJulien>(u"体に良いものを、と考えるうちに覚えました。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"何を作っていらっしゃるんですか？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"野菜と豆の煮込みです。"),
    Speaks<Cast::kJulien>(u"薬草も少し入れてあります。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"なんだか、地味な色ですね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"見た目より、味と滋養です。"),
    Speaks<Cast::kJulien>(u"……と、自分に言い聞かせています。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふっ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"さあ、できました。"),
    Speaks<Cast::kJulien>(u"お部屋へお運びしましょう。"),
    Speaks<Cast::kJulien>(u"冷めないうちに。"),
    FigureByCode<Cast::kMaid, 741>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、お部屋へ参りましょう！"),
    Speaks<Cast::kMaid>(u"わたくし、毒見をしますね。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……冗談です。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"どうぞ、お先に。"),
    Backdrop(kBac<"hb000100">), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"お口に合えばよいのですが。"),
    Face(kDishFace),
    Speaks<Cast::kJulien>(u"野菜と豆の煮込みです。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"いい香りです。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"味付けは控えめにしてあります。"),
    Speaks<Cast::kJulien>(u"素材の味を楽しんでいただければ。"),
    Speaks<Cast::kJulien>(u"いかがでしょう。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、お味は？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/6240.txt(3534)", u"素朴でおいしいわ", u"あまりおいしくないわ", u"体に良さそうね"),
    Branch(Versatile1::Tasty, Versatile1::NotTasty, Versatile1::Healthy),
    Goto(Versatile1::Answered),
    Label(Versatile1::Tasty),
    Speaks<Cast::kPrincess>(u"素朴でおいしいわ"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"本当に、優しいお味です。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"よかった。"),
    Goto(Versatile1::MaidAsks),
    Label(Versatile1::NotTasty),
    Speaks<Cast::kPrincess>(u"あまりおいしくないわ"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……そうですか。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、正直すぎます！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"いえ、正直なご意見が一番です。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ジュリアン様、落ち込まないでください。"),
    Speaks<Cast::kMaid>(u"次はきっと大丈夫です。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"次はもっと工夫してみます。"),
    FigureByCode<Cast::kMaid, 741>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わたくしもお手伝いしますね！"),
    Goto(Versatile1::Answered),
    Label(Versatile1::Healthy),
    Speaks<Cast::kPrincess>(u"体に良さそうね"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"ええ、それが一番の取り柄です。"),
    Speaks<Cast::kJulien>(u"姫君にはいつまでもお元気でいてほしいので。"),
    Label(Versatile1::MaidAsks),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ジュリアン様、また作ってくださいね。"),
    Label(Versatile1::Answered),
    IfReplay(Versatile1::End), AddAffinity(1, 30, 500), Label(Versatile1::End),
    EndScene()
);
// Same scheme as Versatile1: labels 1–3 match the Choose order. Here every branch meets at
// MaidRemembers, so no answer skips the maid's closing lines.
enum class Versatile2 { LookForward = 1, HoldNose, YouEat, MaidRemembers = 9, End = 90 };
// Marked with MarkSeen(299), with no affinity change before the choice. Accepting the dish
// (LookForward or HoldNose) adds 500 to (30, 1) and grows unit 1; YouEat adds only 300 and grows
// unit 30. For example, the third answer with unit 30 at 600 constitution gives 700 and +300
// affinity. After the shared maid lines, ReplayGuard and IfReplay(End) put the grant of item 1213,
// its goods page and the +500 to (1, 30) behind the jump to End.
constexpr auto kVersatile2 = Steps(
    MarkSeen(299),
    Music(30, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    Backdrop(kBac<"ha152000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Sound(kSnd<"058">),
    Speaks<Cast::kMaid>(u"姫様、ジュリアン様がまた何か作ってくださるそうです。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"今日はチーズを使った料理に挑戦します。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"チーズ！　いいですね。"),
    Speaks<Cast::kMaid>(u"でも、あの匂いの強いチーズですよね？"),
    Speaks<Cast::kMaid>(u"わたくし、ちょっと苦手で……"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"火を通せば、匂いは和らぎます。"),
    Speaks<Cast::kJulien>(u"きっと気に入っていただけますよ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"本当ですか？"),
    Speaks<Cast::kMaid>(u"じゃあ、厨房へ行きましょう。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"料理長にも、場所をお借りしています。"),
    Speaks<Cast::kJulien>(u"参りましょう。"),
    Backdrop(kBac<"hb000100">), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha330000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"厨房って、こんなに広いんですね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Face(kApprenticeFace),
    Speaks<Cast::kApprenticeCook>(u"あっ、騎士様！　今日もいらしたんですね！"),
    Face(kHeadCookFace),
    Speaks<Cast::kHeadCook>(u"騎士殿、火はもう起こしてありますぞ。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure2), Face(kPrincessFace),
    Speaks<Cast::kJulien>(u"ありがとうございます。"),
    Speaks<Cast::kJulien>(u"では、始めましょう。"),
    Speaks<Cast::kJulien>(u"まずは米を炒めて……"),
    Backdrop(kBac<"hb000100">), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha330000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kJulien>(u"さあ、チーズのリゾットです。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kApprenticeFace),
    Speaks<Cast::kApprenticeCook>(u"すごい、料理長より手際がいい！"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……匂いが、すごいです。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kHeadCookFace),
    Speaks<Cast::kHeadCook>(u"こら、余計なことを言うな。"),
    Speaks<Cast::kHeadCook>(u"しかし見事な手並みだ。"),
    Speaks<Cast::kHeadCook>(u"姫様、どうぞ召し上がってくだされ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/6240.txt(3063)", u"食べるのが楽しみだわ", u"匂いを我慢して食べてみる", u"あなたが食べて"),
    Branch(Versatile2::LookForward, Versatile2::HoldNose, Versatile2::YouEat),
    Goto(Versatile2::MaidRemembers),
    Label(Versatile2::LookForward),
    AddAffinity(30, 1, 500), Call(kPrincessGrows),
    Speaks<Cast::kPrincess>(u"食べるのが楽しみだわ"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、勇気がありますね……。"),
    Goto(Versatile2::MaidRemembers),
    Label(Versatile2::HoldNose),
    AddAffinity(30, 1, 500), Call(kPrincessGrows),
    Speaks<Cast::kPrincess>(u"匂いを我慢して食べてみる"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1421>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"無理はなさらないでくださいね。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あれ？　おいしい……！"),
    Goto(Versatile2::MaidRemembers),
    Label(Versatile2::YouEat),
    AddAffinity(30, 1, 300), Call(kKnightGrows),
    Speaks<Cast::kPrincess>(u"あなたが食べて"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1421>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"私が、ですか？"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"作った人が一番食べるべきです！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1421>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"では、遠慮なく。"),
    Speaks<Cast::kJulien>(u"……うん、なかなかよくできました。"),
    Label(Versatile2::MaidRemembers),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"チーズのリゾット、覚えておきますね。"),
    Speaks<Cast::kMaid>(u"今度はわたくしが作ってみます。"),
    ReplayGuard(), IfReplay(Versatile2::End),
    Sound(kSnd<"068">), GiveItem(1213), Face(kDishFace), TextWindow(),
    GoodsPage(1213),
    AddAffinity(1, 30, 500),
    Label(Versatile2::End),
    EndScene()
);
// HoldNose becomes Bland, but it still counts as accepting the dish: like LookForward, it adds 500
// and grows unit 1.
enum class Versatile3 { LookForward = 1, Bland, YouEat, MaidCheers = 9, End = 90 };
// Marked with MarkSeen(300). Its structure and numbers match kVersatile2 except for the item,
// 1207, which is granted behind the same ReplayGuard and IfReplay(End) pair. The YouEat branch
// also brings in the head cook's face and switches back with Face(kPrincessFace) before Julien's
// last line.
constexpr auto kVersatile3 = Steps(
    MarkSeen(300),
    Music(30, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), Transition(0),
    Backdrop(kBac<"ha152000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Sound(kSnd<"058">),
    Speaks<Cast::kMaid>(u"姫様、ジュリアン様が今日はきのこを使うそうです。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"森で良いきのこが採れましたので。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"きのこ！　わたくし、大好きです。"),
    Speaks<Cast::kMaid>(u"チーズも残っていましたよね。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……まさか、またあの匂いの？"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"今度は控えめにしますよ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"さあ、厨房へ。"),
    Backdrop(kBac<"hb000100">), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha330000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"料理長さん、またお邪魔します。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), Face(kApprenticeFace),
    Speaks<Cast::kApprenticeCook>(u"騎士様、今日は何を作るんですか？"),
    Face(kHeadCookFace),
    Speaks<Cast::kHeadCook>(u"きのこの目利きも確かだな。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure2), Face(kPrincessFace),
    Speaks<Cast::kJulien>(u"きのことチーズのリゾットです。"),
    Speaks<Cast::kJulien>(u"前回の反省を活かして。"),
    Speaks<Cast::kJulien>(u"香りは、きのこを主役にします。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"楽しみです！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"少々お待ちください。"),
    Backdrop(kBac<"hb000100">), ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 10, kTrs<"9">),
    Backdrop(kBac<"ha330000">), FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1121>(Layer::Figure2), Wait(10, 10, kTrs<"9">),
    WindowWithFace(),
    Speaks<Cast::kJulien>(u"できました。きのこのリゾットです。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kApprenticeFace),
    Speaks<Cast::kApprenticeCook>(u"いい香り……！"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"今度は大丈夫です、いい匂いです！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kHeadCookFace),
    Speaks<Cast::kHeadCook>(u"これは店が出せる味だ。"),
    Speaks<Cast::kHeadCook>(u"姫様、どうぞ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/6240.txt(2657)", u"食べるのが楽しみだわ", u"おいしいけれど物足りないわ", u"あなたが食べて"),
    Branch(Versatile3::LookForward, Versatile3::Bland, Versatile3::YouEat),
    Goto(Versatile3::MaidCheers),
    Label(Versatile3::LookForward),
    AddAffinity(30, 1, 500), Call(kPrincessGrows),
    Speaks<Cast::kPrincess>(u"食べるのが楽しみだわ"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わたくしも一口いただいていいですか？"),
    Goto(Versatile3::MaidCheers),
    Label(Versatile3::Bland),
    AddAffinity(30, 1, 500), Call(kPrincessGrows),
    Speaks<Cast::kPrincess>(u"おいしいけれど物足りないわ"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1421>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"手厳しい……ですが、その通りかもしれません。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、食いしん坊ですね。"),
    Speaks<Cast::kMaid>(u"おかわりをお持ちしましょうか？"),
    Goto(Versatile3::MaidCheers),
    Label(Versatile3::YouEat),
    AddAffinity(30, 1, 300), Call(kKnightGrows),
    Speaks<Cast::kPrincess>(u"あなたが食べて"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1421>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"また私が、ですか。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"騎士様はもっと食べて、太らないと！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2), Face(kHeadCookFace),
    Speaks<Cast::kHeadCook>(u"そうだ、騎士殿は細すぎる。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1), FigureByCode<Cast::kJulien, 1021>(Layer::Figure2), Face(kPrincessFace),
    Speaks<Cast::kJulien>(u"……では、いただきます。"),
    Label(Versatile3::MaidCheers),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), FigureByCode<Cast::kJulien, 1020>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"きのこのリゾット、大成功ですね！"),
    ReplayGuard(), IfReplay(Versatile3::End),
    Sound(kSnd<"068">), Face(kDishFace), GiveItem(1207), TextWindow(),
    GoodsPage(1207),
    AddAffinity(1, 30, 500),
    Label(Versatile3::End),
    EndScene()
);

// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr6240VersatileKnight1", kVersatile1),
    Scene(u"Scr6240VersatileKnight2", kVersatile2),
    Scene(u"Scr6240VersatileKnight3", kVersatile3),
};

} // namespace

// Returns the three dish events in play order. They record being seen through MarkSeen(298), (299)
// and (300) at their starts, not through a named mark in SceneOpening.
std::span<const SceneDef> Knight30VersatileScenes()
{
    return kScenes;
}

} // namespace GTav
