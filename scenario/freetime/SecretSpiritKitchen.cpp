// The castle stroll's secret room, spirit room and kitchen.
//
// The secret room is the ghost's haunt: no introduction, two gifts of the
// ghost (a dress once area 1's stat 2 is high enough, a bed in turns 13 to
// 36) and his chatter. Its driver is also the labyrinth's room 18, which
// reads work word 2 (whether dress 1423 was owned when the visit began).
// The spirit room has an introduction and chatter only. The kitchen hands
// out five gifts over the year and keeps the number of the event played
// last in its state variable.
#include "scenario/cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/CGTavScr.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

#include <iterator>

namespace GTav
{

namespace
{

using namespace Kit;
using namespace Stroll;

// clang-format off
constexpr const char16_t* kSecretRoom = kSecretRoomBackdrop;
constexpr const char16_t* kSpiritRoom = u"tav/spr/bac/ha340000.spr";
constexpr const char16_t* kKitchen = u"tav/spr/bac/ha330000.spr";

constexpr const char16_t* kSpy = Cast::kSpy.plate;
constexpr const char16_t* kSpyFace = u"tav/spr/cha/ce020001.spr";
constexpr const char16_t* kVampire = Cast::kVampire.plate;
constexpr const char16_t* kVampireFace = u"tav/spr/cha/ce500001.spr";
constexpr const char16_t* kApprentice = Cast::kApprenticeCook.plate;
constexpr const char16_t* kApprenticeFace = u"tav/spr/cha/ce180001.spr";
constexpr const char16_t* kHooded = Cast::kHoodedMan.plate;
constexpr const char16_t* kHoodedFace = u"tav/spr/cha/ce410001.spr";
constexpr const char16_t* kKeeper = Cast::kTavernKeeper.plate;
constexpr const char16_t* kKeeperFace = u"tav/spr/cha/ce440001.spr";
constexpr const char16_t* kWife = Cast::kKnightsWife.plate;
constexpr const char16_t* kWifeFace = u"tav/spr/cha/ce250001.spr";

// Goods of these rooms.
constexpr int kGhostDress = 1423;
constexpr int kGhostBed = 1757;
constexpr int kCheese = 1212;
constexpr int kSpice = 1211;
constexpr int kLiquor = 1204;
constexpr int kOmelette = 1201;
constexpr int kChicken = 1223;

// The secret room's inputs beyond words 0 and 1.
constexpr int kDressWord = CGTavScr::kLabyrinthOutcome; // read back by the labyrinth run
constexpr int kBedWord = 3;
constexpr int kCultureWord = 10;
constexpr int kCultureSelector = 9; // stat 2 of the area
constexpr int kSeatArea = 1;
constexpr int kDressThreshold = 4899;

// ---- Secret room ---------------------------------------------------------

constexpr Step kSecretRoomDressGift[] = {
    ClearScreen(), Transition(0), Backdrop(kSecretRoom), Wait(30, 30), TextWindow(), Face(kGhostFace),
    Page(kGhost, u"また来おったか、王家の小娘。", u"近頃の王族はよほど暇を持て余しておるとみえる。"),
    Page(kGhost, u"暇ならば、人の住処を荒らしに来るより",
                 u"着せ替え遊びでもしておれ。"),
    Page(kGhost, u"……ふん、貴様のような小娘には", u"これでも似合いであろうよ。持っていけ。"),
    Sound(kNoticeSound), GiveItem(kGhostDress), Face(kNoticeFace), GoodsPage(kGhostDress),
};

constexpr Step kSecretRoomBedGift[] = {
    ClearScreen(), Transition(0), Backdrop(kSecretRoom), Wait(30, 30), TextWindow(), Face(kGhostFace),
    Page(kGhost, u"また来おったか、王家の小娘。", u"王族とは、かくも暇なものか。"),
    Page(kGhost, u"暇ならば、日の当たらぬ場所で生きる者の",
                 u"苦労というものを、その身で味わってみるがよい。"),
    Page(kGhost, u"貴様のような小娘には、これがお似合いよ。", u"受け取るがいい。クックック……。"),
    Sound(kNoticeSound), GiveItem(kGhostBed), Face(kNoticeFace), GoodsPage(kGhostBed),
};

constexpr Step kSecretRoomChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kSecretRoom), Figure1(kMaid0030), Wait(30, 30), TextWindow(),
    Face(kGhostFace),
    Page(kGhost, u"よくぞ来た。我こそは王家を呪う悪霊なり！", u"恐れおののくがよい！"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あらまあ、今日もお元気そうで何よりですね。"),
    Figure1(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"元気なものか。悪霊の身には、", u"良いことなど何一つ起こらぬのだ。"),
    Page(kGhost, u"そんなこともわからぬとは、", u"まったく、救いようのない王家よのう。"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"……なんだか、ものすごく低い次元で", u"馬鹿にされている気がします。姫様、戻りましょう。"),
};

constexpr Step kSecretRoomChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kSecretRoom), Figure1(kMaid0030), Wait(30, 30), TextWindow(),
    Face(kGhostFace),
    Page(kGhost, u"ようこそ、悪霊の巣食う秘密の部屋へ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"お元気そうで何よりです。", u"ところで、今日は何かいただけるものはありませんか？"),
    Figure1(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"強欲な輩にくれてやる物などないわ。", u"とっとと帰れ。"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"何もくれない方に用はありません。", u"さ、姫様、参りましょう。"),
};

constexpr Step kSecretRoomChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kSecretRoom), Figure1(kMaid0030), Wait(30, 30), TextWindow(),
    Face(kGhostFace),
    Page(kGhost, u"クックック……フハハハハ！"),
    Figure1(kMaid0131), Face(kPrincessFace),
    Page(kMaid, u"うふふふふ……おーっほっほっほ！"),
    Figure1(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"ほう、なかなか堂に入った悪の笑いではないか。"),
    Figure1(kMaid0131), Face(kPrincessFace),
    Page(kMaid, u"お褒めにあずかり光栄ですわ。"),
    Figure1(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"よかろう、悪霊検定二級、合格と認めてやる！"),
    Figure1(kMaid0131), Face(kPrincessFace),
    Page(kMaid, u"ありがとうございます、お師匠様！"),
};

constexpr Step kSecretRoomChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kSecretRoom), Figure1(kMaid0030), Wait(30, 30), TextWindow(),
    Face(kGhostFace),
    Page(kGhost, u"……王位継承の試練も、そろそろ終わりか。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あら、しんみりした前振りですね。", u"似合いませんよ？"),
    Figure1(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"試練が終われば、我はこの部屋を去り", u"死者の楽園へ旅立つつもりだ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"え……。そうとは知らず、", u"茶化してしまってごめんなさい。"),
    Figure1(kMaid0030), Face(kGhostFace),
    Page(kGhost, u"気にするな。そうだな、剣誓の儀の前の日にでも", u"声をかけてくれれば、見送られてやらんでもない。"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"お断りします。", u"悪霊の見送りなんて、誰がするもんですか。"),
};

constexpr Step kSecretRoomClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kSecretRoom), Wait(10, 10), Face(kGhostFace),
    TextWindow(),
    Page(kGhost, u"満足したか？", u"ならば、さっさと帰るがよい。"),
};

// ---- Spirit room ---------------------------------------------------------

constexpr Step kSpiritRoomIntro[] = {
    ClearScreen(), Transition(0), Music(30, kStrollMusic), Backdrop(kSpiritRoom), Wait(30, 30), TextWindow(),
    Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"ここは王家の精霊の間。", u"命を落とした騎士たちの誉れを守る場所です。"),
    Page(kMaid, u"騎士の魂は騎士王の野へ旅立ちますが、", u"その誉れと思い出は、ここに残ると言われています。"),
    Page(kMaid, u"お墓でもあり、記念の場所でもあり、", u"祈りを捧げる場所でもある……厳かなところですね。"),
    Page(kMaid, u"さすがのわたくしも、", u"ここでだけはいたずらできません。"),
};

constexpr Step kSpiritRoomChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kSpiritRoom), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"正直に申しますと、", u"わたくし、このお部屋が苦手なんです。"),
    Page(kMaid, u"なんだか、騎士王様の最後の審判を", u"受けているような気がして……。"),
    Page(kMaid, u"……よし、この際ですから", u"今ここで懺悔してしまいます。"),
    Page(kMaid, u"厨房のつまみ食いに、儀式用の葡萄酒を", u"一本空けてしまったことに、それから……。"),
    Page(kMaid, u"……ああ、どこから話せばいいのか", u"わからなくなってきました。"),
};

constexpr Step kSpiritRoomChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kSpiritRoom), Wait(30, 30), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"「……どうか、罪深き者をお許しください。", u"そして、この度の舞台に成功を……」"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あら、先客がいらっしゃるみたいですね。"),
    Figure1(kMaid0030), Face(kVampireFace),
    Page(kVampire, u"これはこれは、姫君。", u"ご機嫌麗しゅう。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"きゃあっ！", u"きゅ、吸血鬼！？"),
    Figure1(kMaid0030), Face(kVampireFace),
    Page(kVampire, u"驚かせて申し訳ない。", u"わたしは旅回りの一座で副座長を務める者です。"),
    Page(kVampire, u"聖誕祭で演じる騎士王の劇が成功するよう、", u"こうして祈りを捧げておりました。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"なるほど、黒貴族の役をなさるんですね。", u"それでそのような衣装を。"),
    Figure1(kMaid0030), Face(kVampireFace),
    Page(kVampire, u"いえ、これは普段着ですし、", u"この牙も自前です。"),
    Figure1(kMaid0731), Face(kPrincessFace),
    Page(kMaid, u"…………は？"),
    Figure1(kMaid0030), Face(kVampireFace),
    Page(kVampire, u"では、わたしはこれにて。", u"姫君に騎士王の祝福があらんことを。"),
    Face(nullptr), Sound(u"tav/snd/snd051.wav"), Wait(10, 20, kMaskTrs6),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"本物の吸血鬼が黒貴族を演じるなんて、", u"確かに迫真の舞台になりそうですけど……。"),
    Page(kMaid, u"聖誕祭の劇って、野外の劇場でやりますよね。", u"お日様の光は大丈夫なんでしょうか……？"),
};

constexpr Step kSpiritRoomChatter3[] = {
    ClearScreen(), Music(30, nullptr), Transition(0), Backdrop(kSpiritRoom), Wait(30, 30), TextWindow(),
    Face(kSpyFace),
    Page(kSpy, kSilence),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"姫様、あちらに密偵さんがいらっしゃいますね。"),
    Figure1(kMaid0431),
    Page(kMaid, u"……肩が震えています。", u"泣いていらっしゃるのかしら。"),
    Figure1(kMaid0030), Face(kSpyFace),
    Page(kSpy, u"……お恥ずかしいところを", u"お見せいたしました。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"何があったんですか？"),
    Figure1(kMaid0030), Face(kSpyFace),
    Page(kSpy, u"いえ、何も。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"何もないのに泣く人なんていませんよ。"),
    Figure1(kMaid0030), Face(kSpyFace),
    Page(kSpy, u"……この仕事をしておりますと、時折、",
               u"悲しみに押し潰されそうになることがあるのです。"),
    Page(kSpy, u"そんな時はここへ来て、", u"騎士王様にすべてをお話しするのですよ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"密偵さんにも、", u"いろいろとご苦労があるんですね……。"),
    Figure1(kMaid0030), Face(kSpyFace),
    Page(kSpy, u"姫様のお祈りをお邪魔いたしました。", u"これにて失礼いたします。"),
    Face(nullptr), Sound(u"tav/snd/snd026.wav"), Wait(10, 20, kMaskTrs2),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"何があったのか知りたいような、", u"知りたくないような……。"),
    Music(0, kStrollMusic),
};

constexpr Step kSpiritRoomChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kSpiritRoom), Figure1(kMaid0030), Wait(30, 30), TextWindow(),
    Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"騎士王様、どうかわたくしたちの罪をお許しください。", u"そして、わたくしたちを楽園へお導きください。"),
    Page(kMaid, u"わたくしたちを誘惑に遭わせず……", u"あ、つまみ食いの誘惑だけは別でお願いします。"),
    Music(0, nullptr), Face(nullptr), Figure1(kMaid0030),
    Page(kNarration, u"\u3000\u3000\u3000\u3000\u3000\u3000……あいわかった。"),
    Music(0, kStrollMusic), Face(kPrincessFace), Figure1(kMaid0031),
    Page(kMaid, u"……姫様、今、何かおっしゃいました？"),
};

constexpr Step kSpiritRoomClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kSpiritRoom), Figure1(kMaid0031), Wait(10, 10),
    Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"お祈りはお済みになりましたか？", u"では、ほかの場所へ参りましょう。"),
};

// ---- Kitchen -------------------------------------------------------------

constexpr Step kKitchenIntro[] = {
    ClearScreen(), Transition(0), Music(30, kStrollMusic), Backdrop(kKitchen), Wait(30, 30), TextWindow(),
    Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"ここが厨房です。", u"いつ来ても、おいしそうな匂いがしますね。"),
    Figure1(kMaid0030), Face(kApprenticeFace),
    Page(kApprentice, u"いらっしゃいませ！", u"今日は姫様と一緒につまみ食いっすか？"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"ちょっと！　人をつまみ食いの常連みたいに", u"言わないでちょうだい！"),
    Figure1(kMaid0030), Face(kHeadCookFace),
    Page(kHeadCook, u"ほどほどにしとけよ。", u"また服の仕立て直しが要るようになるぞ。"),
    Figure1(kMaid0431), Face(kPrincessFace),
    Page(kMaid, u"うう……。"),
};

constexpr Step kKitchenCheeseGift[] = {
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kHeadCookFace),
    Page(kHeadCook, u"おう、いいところに来たな。", u"極上のチーズが手に入ったんだ。"),
    Page(kHeadCook, u"そのまま食っちまうのもいいが、", u"せっかくだ、何かうまいこと役立ててくれ。"),
    Sound(kNoticeSound), GiveItem(kCheese), Face(kNoticeFace), GoodsPage(kCheese),
};

constexpr Step kKitchenSpiceGift[] = {
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kApprenticeFace),
    Figure1(kMaid0030),
    Page(kApprentice, u"いらっしゃいませ！"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あら、今日はいつにも増して元気ね。"),
    Figure1(kMaid0030), Face(kApprenticeFace),
    Page(kApprentice, u"料理長に教わって、自分だけの調味料を", u"作ってみたんすよ！　これがいい出来で！"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"ああ、味はおれが保証する。", u"たいしたもんだ。"),
    Page(kHeadCook, u"だが、残念なことに……。"),
    Face(kApprenticeFace),
    Page(kApprentice, u"適当に混ぜたんで、", u"二度と同じものは作れないんすよね！"),
    Page(kApprentice, u"だから、これは姫様に差し上げます！"),
    Sound(kNoticeSound), GiveItem(kSpice), Face(kNoticeFace), GoodsPage(kSpice),
};

constexpr Step kKitchenLiquorGift[] = {
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kHeadCookFace),
    Page(kHeadCook, u"おう、いいところに来たな。", u"上物の酒が手に入ったんだ。持っていきな。"),
    Sound(kNoticeSound), GiveItem(kLiquor), Face(kNoticeFace), GoodsPage(kLiquor),
};

constexpr Step kKitchenOmeletteGift[] = {
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kHeadCookFace),
    Page(kHeadCook, u"おう、いいところに来たな。", u"うまいもんができたんだ。持っていきな。"),
    Sound(kNoticeSound), GiveItem(kOmelette), Face(kNoticeFace), GoodsPage(kOmelette),
};

constexpr Step kKitchenChickenGift[] = {
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kHeadCookFace),
    Page(kHeadCook, u"おう、いいところに来たな。", u"うまいもんができたんだ。持っていきな。"),
    Sound(kNoticeSound), GiveItem(kChicken), Face(kNoticeFace), GoodsPage(kChicken),
};

// The last page of the first three chatters.
constexpr Step KitchenInTheWay()
{
    return Page(kMaid, u"お邪魔になりますし、つまみ食いもできそうに", u"ありませんね。姫様、参りましょう。");
}

constexpr auto kKitchenChatter1 = Steps(
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kWifeFace),
    Page(kWife, u"それで、それで？"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"焦がさねえように一時間かけてゆっくり混ぜる。", u"こがね色になるまでな。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あら、こんにちは。", u"姫様、こちらは騎士の奥方様ですよ。"),
    Figure1(kMaid0030), Face(kWifeFace),
    Page(kWife, u"まあ、姫様。侍女さんとは", u"八百屋さんでよくご一緒するんですのよ。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"キャベツの選び方の話はさておき、", u"どうしてまた厨房に？"),
    Figure1(kMaid0030), Face(kWifeFace),
    Page(kWife, u"子どもたちに読んであげたお話に出てくるお菓子を、", u"どうしても食べたいとせがまれまして。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"なに、そんなにたいしたもんじゃねえんだが。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    KitchenInTheWay()
);

constexpr auto kKitchenChatter2 = Steps(
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kKeeperFace),
    Page(kKeeper, u"ふむふむ……。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"で、キャベツはざっくり切って鍋に放り込む。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"姫様、あちらは城下の酒場のご主人です。"),
    Figure1(kMaid0030), Face(kKeeperFace),
    Page(kKeeper, u"これは姫様、お初にお目にかかります。", u"城下で『跳ね馬亭』をやっております。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"聖誕祭のたびに、キャベツの大食い大会を", u"開いていらっしゃるんですよ。"),
    Figure1(kMaid0030), Face(kKeeperFace),
    Page(kKeeper, u"侍女さんには二年続けて", u"優勝をさらわれておりますがね。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"そ、それはともかく！", u"どうして厨房にいらっしゃるんです？"),
    Figure1(kMaid0030), Face(kKeeperFace),
    Page(kKeeper, u"十年同じ献立では客も飽きますので、", u"新しい料理を集めて回っておるんです。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"料理人の秘伝は魔法使いの呪文書みてえなもんで、",
                    u"よそ者に教えるもんじゃねえんだが……",
                    u"まあ、おだてに乗っちまってな。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    KitchenInTheWay()
);

constexpr auto kKitchenChatter3 = Steps(
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kApprenticeFace),
    Page(kApprentice, u"土の中に、っすか？"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"ああ。一日埋めておけば臭みが抜ける。", u"そうしたら次は……。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あら、お料理の授業ですか？"),
    Figure1(kMaid0030), Face(kApprenticeFace),
    Page(kApprentice, u"あっ、姫様、侍女さん！", u"いらっしゃいませ！"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"うらやましいわ。わたくしが料理のことを聞いても、", u"誰も答えてくれないのに。"),
    Figure1(kMaid0030), Face(kHeadCookFace),
    Page(kHeadCook, u"料理は料理人の仕事だ。", u"侍女が覚えることじゃねえ。"),
    Page(kHeadCook, u"こいつはいずれ、姫様方のお食事を作る身だ。", u"だからこそ、きっちり仕込んでやらにゃならん。"),
    Face(kApprenticeFace),
    Page(kApprentice, u"おれ、がんばるっす！"),
    Figure1(kMaid0031), Face(kPrincessFace),
    KitchenInTheWay()
);


constexpr Step kKitchenChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kKitchen), Wait(30, 30), TextWindow(), Face(kHoodedFace),
    Page(kHooded, u"ほう……これが姫君の召し上がる料理か。"),
    Face(kHeadCookFace),
    Page(kHeadCook, u"おうよ。心を込めて作ってるからな。"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"料理長、そちらの頭巾の方はどなたです？"),
    Figure1(kMaid0030), Face(kHeadCookFace),
    Page(kHeadCook, u"姫様のスープはどの鍋かと聞かれてな。", u"特製の調味料があるんだとよ。"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"それ、暗殺者じゃないですか！"),
    Figure1(kMaid0030), Face(kHoodedFace),
    Page(kHooded, u"な、なぜわかった！？"),
    Figure1(kMaid0231), Face(kPrincessFace),
    Page(kMaid, u"わからないわけがないでしょう！"),
    Backdrop(kDungeonBackdrop), Wait(20, 30, kMaskTrs6),
    Figure1(kMaid0030), Face(kHoodedFace),
    Page(kHooded, u"出してくれえ！"),
    Figure1(kMaid0031), Face(kPrincessFace),
    Page(kMaid, u"あとで料理長に、煮るなり焼くなり", u"好きに料理してもらいましょう。"),
};

constexpr Step kKitchenClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kKitchen), Figure1(kMaid0031), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    Page(kMaid, u"今週ここでできることは、", u"これくらいでしょうか。"),
};
// clang-format on

constexpr SceneDef kSecretRoomDressGiftScene = Scene<kSecretRoomDressGift>(u"Scr91xxStrollSecretRoomDressGift");
constexpr SceneDef kSecretRoomBedGiftScene = Scene<kSecretRoomBedGift>(u"Scr91xxStrollSecretRoomBedGift");
constexpr SceneDef kSecretRoomChatter1Scene = Scene<kSecretRoomChatter1>(u"Scr91xxStrollSecretRoomChatter1");
constexpr SceneDef kSecretRoomChatter2Scene = Scene<kSecretRoomChatter2>(u"Scr91xxStrollSecretRoomChatter2");
constexpr SceneDef kSecretRoomChatter3Scene = Scene<kSecretRoomChatter3>(u"Scr91xxStrollSecretRoomChatter3");
constexpr SceneDef kSecretRoomChatter4Scene = Scene<kSecretRoomChatter4>(u"Scr91xxStrollSecretRoomChatter4");
constexpr SceneDef kSecretRoomCloseScene = Scene<kSecretRoomClose>(u"Scr91xxStrollSecretRoomClose");

constexpr SceneDef kSpiritRoomIntroScene = Scene<kSpiritRoomIntro>(u"Scr91xxStrollSpiritRoomIntro");
constexpr SceneDef kSpiritRoomChatter1Scene = Scene<kSpiritRoomChatter1>(u"Scr91xxStrollSpiritRoomChatter1");
constexpr SceneDef kSpiritRoomChatter2Scene = Scene<kSpiritRoomChatter2>(u"Scr91xxStrollSpiritRoomChatter2");
constexpr SceneDef kSpiritRoomChatter3Scene = Scene<kSpiritRoomChatter3>(u"Scr91xxStrollSpiritRoomChatter3");
constexpr SceneDef kSpiritRoomChatter4Scene = Scene<kSpiritRoomChatter4>(u"Scr91xxStrollSpiritRoomChatter4");
constexpr SceneDef kSpiritRoomCloseScene = Scene<kSpiritRoomClose>(u"Scr91xxStrollSpiritRoomClose");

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
int StrollSecretRoom(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarSecretRoom);
    s.Work[kDressWord] = Owned(s, kGhostDress);
    s.Work[kBedWord] = Owned(s, kGhostBed);
    s.Work[kCultureWord] = GetAreaField(s, kCultureSelector, kSeatArea);
    int turn = s.Band();
    if (s.Work[kCultureWord] > kDressThreshold && s.Work[kDressWord] == 0)
    {
        PlayRoomScene(s, kSecretRoomDressGiftScene);
        return 1;
    }
    // The bed is offered only after the first quarter, which has its own chatter.
    if (turn > kQuarterWindow && turn <= 3 * kQuarterWindow && s.Work[kBedWord] == 0)
    {
        PlayRoomScene(s, kSecretRoomBedGiftScene);
        return 1;
    }
    PlayChatterAndClose(s, turn,
        { &kSecretRoomChatter1Scene, &kSecretRoomChatter2Scene, &kSecretRoomChatter3Scene, &kSecretRoomChatter4Scene },
        kQuarterWindow, kSecretRoomCloseScene);
    return 1;
}

int StrollSpiritRoom(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarSpiritRoomEvent);
    if (s.Result() == 0)
    {
        PlayRoomScene(s, kSpiritRoomIntroScene);
        s.Drama->SetVariable(VarSpiritRoomEvent, 1);
        return 1;
    }
    PlayChatterAndClose(s, s.Band(),
        { &kSpiritRoomChatter1Scene, &kSpiritRoomChatter2Scene, &kSpiritRoomChatter3Scene, &kSpiritRoomChatter4Scene },
        kQuarterWindow, kSpiritRoomCloseScene);
    return 1;
}

// The kitchen's events: turn window, gift (its owned flag in work word
// 2 + index), the scene and the number it leaves in the state variable.
struct KitchenEvent
{
    int firstTurn;
    int lastTurn;
    int gift;
    const SceneDef* scene;
    int number;
};

constexpr KitchenEvent kKitchenEvents[] = {
    { 2, 8, kCheese, &kKitchenCheeseGiftScene, 2 },
    { 9, 16, kSpice, &kKitchenSpiceGiftScene, 3 },
    { 17, 24, kLiquor, &kKitchenLiquorGiftScene, 4 },
    { 25, 32, kOmelette, &kKitchenOmeletteGiftScene, 5 },
    { 41, 48, kChicken, &kKitchenChickenGiftScene, 6 },
};

int StrollKitchen(CGTavScr& s)
{
    EnterRoom(s, kEntrySound, VarKitchenEvent);
    constexpr int kFirstGiftWord = 2;
    for (std::size_t i = 0; i < std::size(kKitchenEvents); ++i)
        s.Work[kFirstGiftWord + i] = Owned(s, kKitchenEvents[i].gift);
    int state = s.Result();
    int turn = s.Band();
    if (state == 0)
    {
        PlayRoomScene(s, kKitchenIntroScene);
        s.Drama->SetVariable(VarKitchenEvent, 1);
        return 1;
    }
    for (std::size_t i = 0; i < std::size(kKitchenEvents); ++i)
    {
        const KitchenEvent& event = kKitchenEvents[i];
        if (turn >= event.firstTurn && turn <= event.lastTurn && s.Work[kFirstGiftWord + i] == 0
            && state != event.number)
        {
            PlayRoomScene(s, *event.scene);
            s.Drama->SetVariable(VarKitchenEvent, event.number);
            return 1;
        }
    }
    PlayChatterAndClose(s, turn,
        { &kKitchenChatter1Scene, &kKitchenChatter2Scene, &kKitchenChatter3Scene, &kKitchenChatter4Scene },
        kQuarterWindow, kKitchenCloseScene);
    return 1;
}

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

std::span<const SceneDef> SecretSpiritKitchenScenes()
{
    return kScenes;
}

} // namespace GTav
