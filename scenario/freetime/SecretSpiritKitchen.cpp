// The castle stroll's secret room, spirit room and kitchen.
//
// The secret room is the ghost's haunt: no introduction, two gifts of the
// ghost (a dress once area 1's stat 2 is high enough, a bed in turns 13 to
// 36) and his chatter. Its driver is also the labyrinth's room 18, which
// reads work word 2 (whether dress 1423 was owned when the visit began).
// The spirit room has an introduction and chatter only. The kitchen hands
// out five gifts over the year and keeps the number of the event played
// last in its state variable.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

#include <iterator>

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off

// Goods of these rooms.
constexpr int kGhostDress = 1423;
// Item codes of the gifts. Each gift scene passes the same constant to GiveItem and GoodsPage, so
// the item granted and the page shown always match. The room drivers pass it to Owned, which keeps
// a gift from being handed out a second time.
constexpr int kGhostBed = 1757;
constexpr int kCheese = 1212;
constexpr int kSpice = 1211;
constexpr int kLiquor = 1204;
constexpr int kOmelette = 1201;
constexpr int kChicken = 1223;

// The secret room's inputs beyond words 0 and 1.
constexpr int kBedWord = 3;
// Work slot that receives the area value read in the secret room. The dress test compares this
// slot, not a local, so the value stays visible in the script's work area after the driver
// returns.
constexpr int kCultureWord = 10;
// First argument to GetAreaField, paired with kSeatArea as the second.
constexpr int kCultureSelector = 9; // stat 2 of the area
constexpr int kSeatArea = 1;
// The dress needs a value strictly above this: 4900 qualifies, while 4899 falls through to the bed
// test or to the chatter.
constexpr int kDressThreshold = 4899;

// ---- Secret room ---------------------------------------------------------

constexpr Step kSecretRoomDressGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha270000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"また来おったか、王家の小娘。", u"近頃の王族はよほど暇を持て余しておるとみえる。"),
    Speaks<Cast::kGhost>(u"暇ならば、人の住処を荒らしに来るより",
                 u"着せ替え遊びでもしておれ。"),
    Speaks<Cast::kGhost>(u"……ふん、貴様のような小娘には", u"これでも似合いであろうよ。持っていけ。"),
    Sound(kSnd<"068">), GiveItem(kGhostDress), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kGhostDress),
};

// Same frame as the dress gift (backdrop, ghost face, three speeches, then sound, GiveItem, the
// goods notice face and the goods page). Only the lines and the item code differ.
constexpr Step kSecretRoomBedGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha270000">), Wait(30, 30), TextWindow(), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"また来おったか、王家の小娘。", u"王族とは、かくも暇なものか。"),
    Speaks<Cast::kGhost>(u"暇ならば、日の当たらぬ場所で生きる者の",
                 u"苦労というものを、その身で味わってみるがよい。"),
    Speaks<Cast::kGhost>(u"貴様のような小娘には、これがお似合いよ。", u"受け取るがいい。クックック……。"),
    Sound(kSnd<"068">), GiveItem(kGhostBed), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kGhostBed),
};

// Chatter scenes swap the maid's figure code before each of her lines and set the speaker's face
// with CastFace just before each Speaks. Keep that pairing when adding lines, or a line is shown
// with the previous speaker's face or pose.
constexpr Step kSecretRoomChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha270000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"よくぞ来た。我こそは王家を呪う悪霊なり！", u"恐れおののくがよい！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あらまあ、今日もお元気そうで何よりですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"元気なものか。悪霊の身には、", u"良いことなど何一つ起こらぬのだ。"),
    Speaks<Cast::kGhost>(u"そんなこともわからぬとは、", u"まったく、救いようのない王家よのう。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……なんだか、ものすごく低い次元で", u"馬鹿にされている気がします。姫様、戻りましょう。"),
};

// Second secret-room chatter. Like the others, it loads the backdrop and the maid's figure before
// the Wait, so the room appears fully drawn before the first line.
constexpr Step kSecretRoomChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha270000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"ようこそ、悪霊の巣食う秘密の部屋へ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お元気そうで何よりです。", u"ところで、今日は何かいただけるものはありませんか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"強欲な輩にくれてやる物などないわ。", u"とっとと帰れ。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"何もくれない方に用はありません。", u"さ、姫様、参りましょう。"),
};

// Third secret-room chatter. The maid alternates between two figure codes here, set afresh before
// each of her lines.
constexpr Step kSecretRoomChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha270000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"クックック……フハハハハ！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"うふふふふ……おーっほっほっほ！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"ほう、なかなか堂に入った悪の笑いではないか。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お褒めにあずかり光栄ですわ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"よかろう、悪霊検定二級、合格と認めてやる！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ありがとうございます、お師匠様！"),
};

// Fourth secret-room chatter, the last of the four handed to PlayChatterAndClose in the driver's
// list.
constexpr Step kSecretRoomChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha270000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……玉座をかけた試練も、そろそろ終わりか。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、しんみりした前振りですね。", u"似合いませんよ？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"試練が終われば、我はこの部屋を去り", u"死者の楽園へ旅立つつもりだ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"え……。そうとは知らず、", u"茶化してしまってごめんなさい。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"気にするな。そうだな、剣誓の儀の前の日にでも", u"声をかけてくれれば、見送られてやらんでもない。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お断りします。", u"悪霊の見送りなんて、誰がするもんですか。"),
};

// Closing scene. Unlike the event scenes, it runs FadeOutSceneAlt and Check before redrawing the
// backdrop and waits only 10 frames. It is passed separately to PlayChatterAndClose, after the
// chatter list.
constexpr Step kSecretRoomClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha270000">), Wait(10, 10), CastFace<Cast::kGhost, 0, 1>(),
    TextWindow(),
    Speaks<Cast::kGhost>(u"満足したか？", u"ならば、さっさと帰るがよい。"),
};

// ---- Spirit room ---------------------------------------------------------

constexpr Step kSpiritRoomIntro[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"08">), Backdrop(kBac<"ha340000">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは王家の精霊の間。", u"命を落とした騎士たちの誉れを守る場所です。"),
    Speaks<Cast::kMaid>(u"騎士の魂は騎士王の野へ旅立ちますが、", u"その誉れと思い出は、ここに残ると言われています。"),
    Speaks<Cast::kMaid>(u"お墓でもあり、記念の場所でもあり、", u"祈りを捧げる場所でもある……厳かなところですね。"),
    Speaks<Cast::kMaid>(u"さすがのわたくしも、", u"ここでだけはいたずらできません。"),
};

// First spirit-room chatter. Only the maid speaks, so her figure code is set once and the
// princess's face stays up throughout.
constexpr Step kSpiritRoomChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha340000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"正直に申しますと、", u"わたくし、このお部屋が苦手なんです。"),
    Speaks<Cast::kMaid>(u"なんだか、騎士王様の最後の審判を", u"受けているような気がして……。"),
    Speaks<Cast::kMaid>(u"……よし、この際ですから", u"今ここで懺悔してしまいます。"),
    Speaks<Cast::kMaid>(u"厨房のつまみ食いに、儀式用の葡萄酒を", u"一本空けてしまったことに、それから……。"),
    Speaks<Cast::kMaid>(u"……ああ、どこから話せばいいのか", u"わからなくなってきました。"),
};

// The visitor's exit is staged as ClearLayer(Layer::Face), a sound, then a Wait with a transition.
// The maid's figure and the princess's face are then set again, because the cleared face layer is
// empty until CastFace refills it.
constexpr Step kSpiritRoomChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha340000">), Wait(30, 30), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"「……どうか、罪深き者をお許しください。", u"そして、この度の舞台に成功を……」"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、先客がいらっしゃるみたいですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kVampire, 0, 1>(),
    Speaks<Cast::kVampire>(u"これはこれは、姫君。", u"ご機嫌麗しゅう。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"きゃあっ！", u"きゅ、吸血鬼！？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kVampire, 0, 1>(),
    Speaks<Cast::kVampire>(u"驚かせて申し訳ない。", u"わたしは旅回りの一座で副座長を務める者です。"),
    Speaks<Cast::kVampire>(u"聖誕祭で演じる騎士王の劇が成功するよう、", u"こうして祈りを捧げておりました。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"なるほど、黒貴族の役をなさるんですね。", u"それでそのような衣装を。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kVampire, 0, 1>(),
    Speaks<Cast::kVampire>(u"いえ、これは普段着ですし、", u"この牙も自前です。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"…………は？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kVampire, 0, 1>(),
    Speaks<Cast::kVampire>(u"では、わたしはこれにて。", u"姫君に騎士王の祝福があらんことを。"),
    ClearLayer(Layer::Face), Sound(kSnd<"051">), Wait(10, 20, kTrs<"6">),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"本物の吸血鬼が黒貴族を演じるなんて、", u"確かに迫真の舞台になりそうですけど……。"),
    Speaks<Cast::kMaid>(u"聖誕祭の劇って、野外の劇場でやりますよね。", u"お日様の光は大丈夫なんでしょうか……？"),
};

// Music(30, nullptr) stops the room tune at the start, and the final Music(0, kMus<"08">) restores
// the same tune the introduction starts. Removing the last step would leave the room silent after
// this scene.
constexpr Step kSpiritRoomChatter3[] = {
    ClearScreen(), Music(30, nullptr), Transition(0), Backdrop(kBac<"ha340000">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(kSilence),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、あちらに密偵さんがいらっしゃいますね。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……肩が震えています。", u"泣いていらっしゃるのかしら。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"……お恥ずかしいところを", u"お見せいたしました。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"何があったんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"いえ、何も。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"何もないのに泣く人なんていませんよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"……この仕事をしておりますと、時折、",
               u"悲しみに押し潰されそうになることがあるのです。"),
    Speaks<Cast::kSpy>(u"そんな時はここへ来て、", u"騎士王様にすべてをお話しするのですよ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"密偵さんにも、", u"いろいろとご苦労があるんですね……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSpy, 0, 1>(),
    Speaks<Cast::kSpy>(u"姫様のお祈りをお邪魔いたしました。", u"これにて失礼いたします。"),
    ClearLayer(Layer::Face), Sound(kSnd<"026">), Wait(10, 20, kTrs<"2">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"何があったのか知りたいような、", u"知りたくないような……。"),
    Music(0, kMus<"08">),
};

// Music is cut and the face layer cleared just for the narration line, then the tune and the
// princess's face return before the maid's reply. The leading ideographic spaces in that line are
// part of the text.
constexpr Step kSpiritRoomChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha340000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30), TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"騎士王様、どうかわたくしたちの罪をお許しください。", u"そして、わたくしたちを楽園へお導きください。"),
    Speaks<Cast::kMaid>(u"わたくしたちを誘惑に遭わせず……", u"あ、つまみ食いの誘惑だけは別でお願いします。"),
    Music(0, nullptr), ClearLayer(Layer::Face), FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kNarration>(u"\u3000\u3000\u3000\u3000\u3000\u3000……あいわかった。"),
    Music(0, kMus<"08">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……姫様、今、何かおっしゃいました？"),
};

// Spirit room's closing scene, built on the same fade-out, Check and short-wait frame as the
// secret room's close.
constexpr Step kSpiritRoomClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha340000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"お祈りはお済みになりましたか？", u"では、ほかの場所へ参りましょう。"),
};

// ---- Kitchen -------------------------------------------------------------

constexpr Step kKitchenIntro[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"08">), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここが厨房です。", u"いつ来ても、おいしそうな匂いがしますね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprenticeCook>(u"いらっしゃいませ！", u"今日は姫様と一緒につまみ食いっすか？"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ちょっと！　人をつまみ食いの常連みたいに", u"言わないでちょうだい！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"ほどほどにしとけよ。", u"また服の仕立て直しが要るようになるぞ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"うう……。"),
};

// Kitchen gift scenes share one frame: a greeting, then sound, GiveItem, the goods notice face and
// GoodsPage with the same item code as the matching kKitchenEvents entry.
constexpr Step kKitchenCheeseGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"おう、いいところに来たな。", u"極上のチーズが手に入ったんだ。"),
    Speaks<Cast::kHeadCook>(u"そのまま食っちまうのもいいが、", u"せっかくだ、何かうまいこと役立ててくれ。"),
    Sound(kSnd<"068">), GiveItem(kCheese), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kCheese),
};

// Spice gift. The apprentice and head cook trade lines before the item is given, with the maid's
// figure swapped around her single line.
constexpr Step kKitchenSpiceGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kApprenticeCook, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kApprenticeCook>(u"いらっしゃいませ！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、今日はいつにも増して元気ね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprenticeCook>(u"料理長に教わって、自分だけの調味料を", u"作ってみたんすよ！　これがいい出来で！"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"ああ、味はおれが保証する。", u"たいしたもんだ。"),
    Speaks<Cast::kHeadCook>(u"だが、残念なことに……。"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprenticeCook>(u"適当に混ぜたんで、", u"二度と同じものは作れないんすよね！"),
    Speaks<Cast::kApprenticeCook>(u"だから、これは姫様に差し上げます！"),
    Sound(kSnd<"068">), GiveItem(kSpice), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kSpice),
};

// Liquor gift, the shortest form of the gift frame: one speech, then the grant.
constexpr Step kKitchenLiquorGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"おう、いいところに来たな。", u"上物の酒が手に入ったんだ。持っていきな。"),
    Sound(kSnd<"068">), GiveItem(kLiquor), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kLiquor),
};

// Omelette and chicken gifts share identical dialogue. Only the item constant differs.
constexpr Step kKitchenOmeletteGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"おう、いいところに来たな。", u"うまいもんができたんだ。持っていきな。"),
    Sound(kSnd<"068">), GiveItem(kOmelette), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kOmelette),
};

constexpr Step kKitchenChickenGift[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"おう、いいところに来たな。", u"うまいもんができたんだ。持っていきな。"),
    Sound(kSnd<"068">), GiveItem(kChicken), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kChicken),
};

// Built with Steps(...) instead of a Step array. Scene<> accepts both forms, as the scene
// definitions below show.
constexpr auto kKitchenChatter1 = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kKnightsWife>(u"それで、それで？"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"焦がさねえように一時間かけてゆっくり混ぜる。", u"こがね色になるまでな。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、こんにちは。", u"姫様、こちらは騎士の奥方様ですよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kKnightsWife>(u"まあ、姫様。侍女さんとは", u"八百屋さんでよくご一緒するんですのよ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"キャベツの選び方の話はさておき、", u"どうしてまた厨房に？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kKnightsWife>(u"子どもたちに読んであげたお話に出てくるお菓子を、", u"どうしても食べたいとせがまれまして。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"なに、そんなにたいしたもんじゃねえんだが。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お邪魔になりますし、つまみ食いもできそうに", u"ありませんね。姫様、参りましょう。")
);

// Second kitchen chatter. The head cook's three-line speech shows that Speaks accepts more than
// two lines.
constexpr auto kKitchenChatter2 = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"ふむふむ……。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"で、キャベツはざっくり切って鍋に放り込む。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、あちらは城下の酒場のご主人です。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"これは姫様、お初にお目にかかります。", u"城下で『跳ね馬亭』をやっております。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"聖誕祭のたびに、キャベツの大食い大会を", u"開いていらっしゃるんですよ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"侍女さんには二年続けて", u"優勝をさらわれておりますがね。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"そ、それはともかく！", u"どうして厨房にいらっしゃるんです？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kTavernKeeper, 0, 1>(),
    Speaks<Cast::kTavernKeeper>(u"十年同じ献立では客も飽きますので、", u"新しい料理を集めて回っておるんです。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"料理人の秘伝は魔法使いの呪文書みてえなもんで、",
                    u"よそ者に教えるもんじゃねえんだが……",
                    u"まあ、おだてに乗っちまってな。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お邪魔になりますし、つまみ食いもできそうに", u"ありませんね。姫様、参りましょう。")
);

// Third kitchen chatter. It ends with the same closing line from the maid as the first two.
constexpr auto kKitchenChatter3 = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprenticeCook>(u"土の中に、っすか？"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"ああ。一日埋めておけば臭みが抜ける。", u"そうしたら次は……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、お料理の授業ですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprenticeCook>(u"あっ、姫様、侍女さん！", u"いらっしゃいませ！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"うらやましいわ。わたくしが料理のことを聞いても、", u"誰も答えてくれないのに。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"料理は料理人の仕事だ。", u"侍女が覚えることじゃねえ。"),
    Speaks<Cast::kHeadCook>(u"こいつはいずれ、姫様方のお食事を作る身だ。", u"だからこそ、きっちり仕込んでやらにゃならん。"),
    CastFace<Cast::kApprenticeCook, 0, 1>(),
    Speaks<Cast::kApprenticeCook>(u"おれ、がんばるっす！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"お邪魔になりますし、つまみ食いもできそうに", u"ありませんね。姫様、参りましょう。")
);

// Mid-scene the backdrop changes to a different image with a transition Wait, and the cast's
// figure and face are set again afterwards. The kitchen backdrop is not restored inside this
// scene.
constexpr Step kKitchenChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha330000">), Wait(30, 30), TextWindow(), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kHoodedMan>(u"ほう……これが姫君の召し上がる料理か。"),
    CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"おうよ。心を込めて作ってるからな。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"料理長、そちらの頭巾の方はどなたです？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHeadCook, 0, 1>(),
    Speaks<Cast::kHeadCook>(u"姫様のスープはどの鍋かと聞かれてな。", u"特製の調味料があるんだとよ。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それ、暗殺者じゃないですか！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kHoodedMan>(u"な、なぜわかった！？"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"わからないわけがないでしょう！"),
    Backdrop(kBac<"ha190000">), Wait(20, 30, kTrs<"6">),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kHoodedMan>(u"出してくれえ！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あとで料理長に、煮るなり焼くなり", u"好きに料理してもらいましょう。"),
};

// Kitchen close. It waits 30 frames where the other two rooms' closing scenes wait 10.
constexpr Step kKitchenClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha330000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"今週ここでできることは、", u"これくらいでしょうか。"),
};
// clang-format on

constexpr SceneDef kSecretRoomDressGiftScene = Scene<kSecretRoomDressGift>(u"Scr91xxStrollSecretRoomDressGift");
// Each SceneDef pairs a step sequence with its script name. They must be constexpr objects because
// Picked<> takes them as template arguments, and the same names are listed again in kScenes for
// registration.
constexpr SceneDef kSecretRoomBedGiftScene = Scene<kSecretRoomBedGift>(u"Scr91xxStrollSecretRoomBedGift");
constexpr SceneDef kSecretRoomChatter1Scene = Scene<kSecretRoomChatter1>(u"Scr91xxStrollSecretRoomChatter1");
constexpr SceneDef kSecretRoomChatter2Scene = Scene<kSecretRoomChatter2>(u"Scr91xxStrollSecretRoomChatter2");
constexpr SceneDef kSecretRoomChatter3Scene = Scene<kSecretRoomChatter3>(u"Scr91xxStrollSecretRoomChatter3");
constexpr SceneDef kSecretRoomChatter4Scene = Scene<kSecretRoomChatter4>(u"Scr91xxStrollSecretRoomChatter4");
constexpr SceneDef kSecretRoomCloseScene = Scene<kSecretRoomClose>(u"Scr91xxStrollSecretRoomClose");

// Spirit room scene definitions, in the order they are registered in kScenes.
constexpr SceneDef kSpiritRoomIntroScene = Scene<kSpiritRoomIntro>(u"Scr91xxStrollSpiritRoomIntro");
constexpr SceneDef kSpiritRoomChatter1Scene = Scene<kSpiritRoomChatter1>(u"Scr91xxStrollSpiritRoomChatter1");
constexpr SceneDef kSpiritRoomChatter2Scene = Scene<kSpiritRoomChatter2>(u"Scr91xxStrollSpiritRoomChatter2");
constexpr SceneDef kSpiritRoomChatter3Scene = Scene<kSpiritRoomChatter3>(u"Scr91xxStrollSpiritRoomChatter3");
constexpr SceneDef kSpiritRoomChatter4Scene = Scene<kSpiritRoomChatter4>(u"Scr91xxStrollSpiritRoomChatter4");
constexpr SceneDef kSpiritRoomCloseScene = Scene<kSpiritRoomClose>(u"Scr91xxStrollSpiritRoomClose");

// Kitchen scene definitions. The five gift scenes are reached only through kKitchenEvents, the
// rest directly from the driver.
constexpr SceneDef kKitchenIntroScene = Scene<kKitchenIntro>(u"Scr91xxStrollKitchenIntro");
constexpr SceneDef kKitchenCheeseGiftScene = Scene<kKitchenCheeseGift>(u"Scr91xxStrollKitchenCheeseGift");
constexpr SceneDef kKitchenSpiceGiftScene = Scene<kKitchenSpiceGift>(u"Scr91xxStrollKitchenSpiceGift");
constexpr SceneDef kKitchenLiquorGiftScene = Scene<kKitchenLiquorGift>(u"Scr91xxStrollKitchenLiquorGift");
constexpr SceneDef kKitchenOmeletteGiftScene = Scene<kKitchenOmeletteGift>(u"Scr91xxStrollKitchenOmeletteGift");
constexpr SceneDef kKitchenChickenGiftScene = Scene<kKitchenChickenGift>(u"Scr91xxStrollKitchenChickenGift");
constexpr SceneDef kKitchenChatter1Scene = Scene<kKitchenChatter1>(u"Scr91xxStrollKitchenChatter1");
constexpr SceneDef kKitchenChatter2Scene = Scene<kKitchenChatter2>(u"Scr91xxStrollKitchenChatter2");
constexpr SceneDef kKitchenChatter3Scene = Scene<kKitchenChatter3>(u"Scr91xxStrollKitchenChatter3");
constexpr SceneDef kKitchenChatter4Scene = Scene<kKitchenChatter4>(u"Scr91xxStrollKitchenChatter4");
constexpr SceneDef kKitchenCloseScene = Scene<kKitchenClose>(u"Scr91xxStrollKitchenClose");

// The secret room: no introduction and no state of its own.
int StrollSecretRoom(SceneScript& s)
{
    // The other two drivers read s.Result() right after EnterRoom as their room state. This driver
    // never reads that result and never writes VarSecretRoom.
    EnterRoom(s, kSnd<"010">, VarSecretRoom);
    // Ownership is written on every visit before any scene is chosen, so it records whether the
    // dress was owned at entry, even on the visit that hands it over. The dress test reads this
    // same slot.
    s.WorkAt(CGTavScr::kLabyrinthOutcome) = Owned(s, kGhostDress);
    // Recorded in a work slot, like the dress, rather than kept in a local, so it remains readable
    // in the work area. The bed test below reads it back.
    s.Work[kBedWord] = Owned(s, kGhostBed);
    s.Work[kCultureWord] = GetAreaField(s, kCultureSelector, kSeatArea);
    // One read of the turn serves both the bed window and the chatter choice, so they cannot
    // disagree within a visit.
    int turn = s.Band();
    // The dress is tested first, so when both gifts are due the dress wins and the bed waits for a
    // later visit. Both conditions are needed: enough area value and the dress not yet owned.
    if (s.Work[kCultureWord] > kDressThreshold && s.WorkAt(CGTavScr::kLabyrinthOutcome) == 0)
    {
        PlayRoomScene(s, Picked<kSecretRoomDressGiftScene>());
        return 1;
    }
    // The bed is offered only after the first quarter, which has its own chatter.
    if (turn > kQuarterWindow && turn <= 3 * kQuarterWindow && s.Work[kBedWord] == 0)
    {
        // After a gift scene the driver returns at once, so that visit shows neither chatter nor
        // the closing scene.
        PlayRoomScene(s, Picked<kSecretRoomBedGiftScene>());
        return 1;
    }
    // Reached when neither gift applies. PlayChatterAndClose receives the turn, the four chatter
    // scenes in order, the window width and the closing scene, and chooses among them itself.
    PlayChatterAndClose(s, turn,
        { &Picked<kSecretRoomChatter1Scene>, &Picked<kSecretRoomChatter2Scene>, &Picked<kSecretRoomChatter3Scene>,
            &Picked<kSecretRoomChatter4Scene> },
        kQuarterWindow, Picked<kSecretRoomCloseScene>());
    // Every path returns 1, so the caller gets the same result whichever scene played.
    return 1;
}

// Spirit room driver, with two states: 0 before the introduction and 1 after it. Apart from the
// introduction, every visit goes to the chatter.
int StrollSpiritRoom(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarSpiritRoomEvent);
    // A result of zero marks the first visit, so the introduction plays instead of chatter.
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kSpiritRoomIntroScene>());
        // Writing 1 makes later visits skip the introduction. This driver writes no other value,
        // so the state stays at 1 from then on.
        WriteVar(s, VarSpiritRoomEvent, 1);
        return 1;
    }
    // Unlike the secret room, the turn is read inline here, since nothing else in this driver uses
    // it.
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kSpiritRoomChatter1Scene>, &Picked<kSpiritRoomChatter2Scene>, &Picked<kSpiritRoomChatter3Scene>,
            &Picked<kSpiritRoomChatter4Scene> },
        kQuarterWindow, Picked<kSpiritRoomCloseScene>());
    return 1;
}

// The kitchen's events: turn window, gift (its owned flag in work word
// 2 + index), the scene and the number it leaves in the state variable.
struct KitchenEvent
{
    // Inclusive turn bounds for the event, checked with >= and <=.
    int firstTurn;
    int lastTurn;
    // Item code, both given by the scene and checked with Owned to skip events already granted.
    int gift;
    // Called as event.scene() to obtain the scene to play.
    PickedScene scene;
    // Value written to VarKitchenEvent when this event plays. The numbers 2 to 6 avoid 0 (no visit
    // yet) and 1 (introduction seen).
    int number;
};

// The array index also fixes each gift's work slot, 2 + index: cheese in 2, spice in 3 and so on
// up to chicken in 6. The windows do not overlap, so at most one event can match a turn. Turn 1,
// turns 33 to 40 and turns past 48 have no event and go straight to chatter.
constexpr KitchenEvent kKitchenEvents[] = {
    { 2, 8, kCheese, &Picked<kKitchenCheeseGiftScene>, 2 },
    { 9, 16, kSpice, &Picked<kKitchenSpiceGiftScene>, 3 },
    { 17, 24, kLiquor, &Picked<kKitchenLiquorGiftScene>, 4 },
    { 25, 32, kOmelette, &Picked<kKitchenOmeletteGiftScene>, 5 },
    { 41, 48, kChicken, &Picked<kKitchenChickenGiftScene>, 6 },
};

int StrollKitchen(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarKitchenEvent);
    // Base of the five ownership slots, so indices 0 to 4 map to work words 2 to 6.
    constexpr int kFirstGiftWord = 2;
    // Ownership is recorded for all five gifts before the introduction check, so even the first
    // visit fills these slots.
    for (std::size_t i = 0; i < std::size(kKitchenEvents); ++i)
        s.Work[kFirstGiftWord + i] = Owned(s, kKitchenEvents[i].gift);
    // Kept in a local because the loop compares it against each event's number.
    int state = s.Result();
    int turn = s.Band();
    // On the first visit the introduction plays whatever the turn. A gift whose window is open
    // waits for a later visit, provided it is still within its window then.
    if (state == 0)
    {
        PlayRoomScene(s, Picked<kKitchenIntroScene>());
        WriteVar(s, VarKitchenEvent, 1);
        return 1;
    }
    // Scanned in array order, and the first match returns.
    for (std::size_t i = 0; i < std::size(kKitchenEvents); ++i)
    {
        const KitchenEvent& event = kKitchenEvents[i];
        // All three must hold: the turn is inside the window, the gift is not owned, and this
        // event was not the last one played. Example: at turn 10 with spice unowned and state 2,
        // the spice scene plays and the state becomes 3. A revisit at turn 12 then skips spice,
        // even if the item is no longer owned, because the state equals 3.
        if (turn >= event.firstTurn && turn <= event.lastTurn && s.Work[kFirstGiftWord + i] == 0
            && state != event.number)
        {
            PlayRoomScene(s, event.scene());
            // Records which event played, and this is what the state check above compares on later
            // visits. The next event that plays overwrites it.
            WriteVar(s, VarKitchenEvent, event.number);
            return 1;
        }
    }
    // Reached when no event matches, for example at turn 35 or once a window's gift is owned. The
    // chatter and closing scenes are handed over as in the other rooms.
    PlayChatterAndClose(s, turn,
        { &Picked<kKitchenChatter1Scene>, &Picked<kKitchenChatter2Scene>, &Picked<kKitchenChatter3Scene>,
            &Picked<kKitchenChatter4Scene> },
        kQuarterWindow, Picked<kKitchenCloseScene>());
    return 1;
}

// Registration list. Each room's driver, added with SceneFunction under its script name, is
// followed by every scene it can play, including the gift scenes reached only through
// kKitchenEvents.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr91xxStrollSecretRoom", &StrollSecretRoom),
    kSecretRoomDressGiftScene,
    kSecretRoomBedGiftScene,
    kSecretRoomChatter1Scene,
    kSecretRoomChatter2Scene,
    kSecretRoomChatter3Scene,
    kSecretRoomChatter4Scene,
    kSecretRoomCloseScene,
    SceneFunction(u"Scr91xxStrollSpiritRoom", &StrollSpiritRoom),
    kSpiritRoomIntroScene,
    kSpiritRoomChatter1Scene,
    kSpiritRoomChatter2Scene,
    kSpiritRoomChatter3Scene,
    kSpiritRoomChatter4Scene,
    kSpiritRoomCloseScene,
    SceneFunction(u"Scr91xxStrollKitchen", &StrollKitchen),
    kKitchenIntroScene,
    kKitchenCheeseGiftScene,
    kKitchenSpiceGiftScene,
    kKitchenLiquorGiftScene,
    kKitchenOmeletteGiftScene,
    kKitchenChickenGiftScene,
    kKitchenChatter1Scene,
    kKitchenChatter2Scene,
    kKitchenChatter3Scene,
    kKitchenChatter4Scene,
    kKitchenCloseScene,
};

} // namespace

// Returns a view of kScenes. The array has static storage, so the span stays valid for the whole
// program run.
std::span<const SceneDef> SecretSpiritKitchenScenes()
{
    return kScenes;
}

} // namespace GTav
