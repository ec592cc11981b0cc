// The castle stroll's stables, infirmary and knights' quarters.
//
// The stables climb through three stages (introduction, the charm, the
// foal); from then on every visit opens with the stable master's offer to
// change the princess's duel horse, kept in VarMountChoice. The infirmary
// has an introduction and chatter only. The quarters keep the number of the
// find played last; a music box turns up once a lord's story has reached
// its second step, and the warden's lamp in turns 21 to 30.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/freetime/StrollFrame.h"
#include "script/ScriptIds.h"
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

// Goods.
constexpr int kCharm = 1281;
// The music box's find is gated by VarQuartersEvent2 rather than by Owned, so this number appears
// only in its own scene.
constexpr int kMusicBox = 1243;
// Owned(s, kLamp) is the only thing that keeps the lamp scene from playing again, because its
// branch in StrollQuarters writes no variable.
constexpr int kLamp = 1730;
// Each of these item numbers is passed to GiveItem and GoodsPage in its scene and to Owned in
// StrollQuarters. Both places must name the same number, or the find is offered again after the
// princess already holds it.
constexpr int kCards = 1286;
constexpr int kQuill = 1267;
constexpr int kChess = 1262;
// The bookend comes from a gift scene rather than kFoundInQuarters, but it is tracked through
// Owned and kQuartersFinds like the found items.
constexpr int kBookend = 1268;

// ---- Stables -------------------------------------------------------------

constexpr Step kStablesIntro[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは厩舎です。王家の馬と、", u"近衛の騎士たちの馬が飼われています。"),
    Speaks<Cast::kMaid>(u"厩舎長さーん！", u"姫様のご視察ですよー！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"これはこれは姫様！", u"ようこそおいでくださいました。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様の白馬の調子はいかがですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"ご安心ください。手前どもが腕によりをかけて", u"お世話させていただいております。"),
    Sound(kSnd<"004">), CastFace<Cast::kWhiteHorse, 0, 1>(),
    Speaks<Cast::kWhiteHorse>(u"ヒヒーン！"),
};

// Grants the charm inside the scene itself with GiveItem, followed by the goods notice and page.
// The move to stage 2 is written by StrollStables after the scene plays, not here.
constexpr Step kStablesCharmFind[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あら、こんなところにいいものが落ちていますよ。", u"せっかくですから、いただいていきましょう。"),
    Sound(kSnd<"068">), GiveItem(kCharm), FaceByCode<Cast::kGoodsNotice, 1>(), GoodsPage(kCharm),
};

// Ends with the stable master's promise for the next visit. StrollStables writes stage 3 after it,
// and from then on each visit opens with kHorseOffer instead of a stage scene.
constexpr Step kStablesFoal[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"厩舎長さん、また来ちゃいました。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"ちょうどよいところへ。", u"姫様、この馬をご覧ください。"),
    CastFace<Cast::kChestnut, 0, 1>(),
    Speaks<Cast::kChestnut>(u"（……？）"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ、かわいい！", u"この子はどうしたんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"目をかけていた仔馬が、", u"ようやく立派な体つきに育ちましてね。"),
    Sound(kSnd<"066">), CastFace<Cast::kChestnut, 0, 1>(),
    Speaks<Cast::kChestnut>(u"（ここ、どこだろう。ぽかぽかするなあ。", u"おなかすいたなあ。",
                    u"この人たち、だれだろう？）"),
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"おとなしく、気立てのよい馬です。", u"戦向きではないかもしれませんが……。"),
    Speaks<Cast::kStableMaster>(u"遠乗りを楽しまれるには", u"うってつけかと存じます。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それもいいかもしれませんね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"御前試合にお使いになるのでしたら、", u"次においでの際にお申し付けください。",
                  u"それまでに仕込んでおきましょう。"),
};

// The chatter scenes start from a cleared screen, write no variable and give no item.
// PlayChatterAndClose decides which one plays.
constexpr Step kStablesChatter1[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"姫様がお越しくださると、", u"手前も馬たちも元気が出ます。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"摂政様が、厩舎長さんの調教を", u"褒めていらっしゃいましたよ。"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……でも、あの方に馬の良し悪しなんて", u"わかるのかしら。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"摂政様はご自分では乗られませんが、", u"確かな目をお持ちですよ。"),
    Speaks<Cast::kStableMaster>(u"口先ばかりの方々とは", u"比べものになりません。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"そういえば、前にお仕えしていたお家では", u"苦労なさったそうですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"あちらの若様は、人を見る目は鋭く", u"弁も立つお方でしたが、",
                  u"馬の乗りこなしと槍の腕前のほうは……。"),
    Speaks<Cast::kStableMaster>(u"……いや、以前お仕えした家の悪口を", u"申すものではありませんな。"),
    Speaks<Cast::kStableMaster>(u"失礼いたしました。"),
};

// Has a second beat: FadeOutScene and Check end the herald's exchange. The backdrop is then set
// again, with a shorter Wait(10, 10), before the maid's closing remarks.
constexpr Step kStablesChatter2[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"厩舎長！　厩舎長はおるか！"),
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"これはお忙しい紋章官殿。", u"今日はどうなさいました？"),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"金だ、また金が要るのだ！", u"さもないと、とんでもないことになる！"),
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"今度はどこの賭場で", u"お負けになったのです？"),
    Speaks<Cast::kStableMaster>(u"使用人の身でお貸しできる額には限りがございますし、",
                  u"手前はもうお宅にお仕えしている身でもありませんよ。"),
    CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"なにも王家の金庫を開けろと言うのではない。", u"銀貨十枚でよいのだ！"),
    Sound(kSnd<"050">), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"……銀貨十枚もお持ちでないとは。", u"やれやれ、仕方ありませんな。"),
    FadeOutScene(), Check(), Backdrop(kBac<"ha320000">), Wait(10, 10),
    CastFace<Cast::kMaid, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"紋章官様ったら、騎士の皆様の紋章をお預かりする", u"由緒あるお家柄なのに、困った方ですね。"),
    Speaks<Cast::kMaid>(u"でも、御前試合の進行役としては", u"あの方の代わりはなかなかいないそうです。"),
    Speaks<Cast::kMaid>(u"平民に生まれていたら、", u"人気の芸人として幸せに暮らせたでしょうに。"),
};

// Each horse speaks only after its Sound step, using the same cue numbers as kChoseWhite and
// kChoseChestnut.
constexpr Step kStablesChatter3[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kWhiteHorse, 0, 1>(),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Sound(kSnd<"004">),
    Speaks<Cast::kWhiteHorse>(u"ヒヒーン！"),
    Sound(kSnd<"066">), CastFace<Cast::kChestnut, 0, 1>(),
    Speaks<Cast::kChestnut>(u"（あそんで、あそんで！", u"もっともっと、あそんで！）"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、大人気ですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"乗り手と馬が仲良しなだけというのは、", u"あまりよろしくありません。"),
    Speaks<Cast::kStableMaster>(u"戦う馬には、戦士としての", u"張り詰めたものが要るのです。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"そういうものなんですか。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"とはいえ、姫様の馬でございます。", u"甘やかすも鍛えるも、姫様のお心しだい。"),
    Speaks<Cast::kStableMaster>(u"手前は、それに合わせて", u"仕込ませていただきますよ。"),
};

constexpr Step kStablesChatter4[] = {
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), TextWindow(), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"厩舎長！　厩舎長はおるか！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら紋章官様、こんなところで何をなさってるんです？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kHerald, 0, 1>(),
    Speaks<Cast::kHerald>(u"げっ、姫様と侍女殿……。", u"よりによって、こんなところで。"),
    Speaks<Cast::kHerald>(u"い、いや、御前試合を取り仕切る身として、", u"馬のことを学ぼうと思いましてな。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ、感心な心がけです。", u"厩舎長さん、しっかり講義してさしあげてください。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"賭場に通う暇もないくらい、", u"みっちりと！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"はっはっは、かしこまりました。"),
};

// FadeOutSceneAlt and Check run before the backdrop, and the maid's figure is placed before the
// Wait, so she is already on screen when the text window opens.
constexpr Step kStablesClose[] = {
    ClearScreen(), Transition(0), FadeOutSceneAlt(), Check(), Backdrop(kBac<"ha320000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(u"ここで楽しめそうなことは、", u"だいたいやってしまいましたね。", u"ほかの場所へ参りましょうか。"),
};

// The offer of the horse change, part of the driver: the stable master's
// question and the princess's answer (kept in a work word).
constexpr WorkId kOfferWord { 3 };
// The offer screen, run inline through RunTable rather than as a registered scene. IntoWork stores
// the answer in work word kOfferWord, and the switch in StrollStables treats 0, 1 and 2 as these
// three answers in order.
constexpr auto kHorseOffer = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha320000">), Wait(30, 30), CastFace<Cast::kStableMaster, 0, 1>(), TextWindow(),
    Speaks<Cast::kStableMaster>(u"いらっしゃいませ、姫様。", u"御前試合でお乗りになる馬を、お替えになりますか？"),
    ChoicePrompt(),
    Choose(u"scr/9111.txt(92)", u"馬を替えたいわ", u"今のままでいいわ。戻りましょう", u"寄ってみただけよ")
        .IntoWork(kOfferWord)
);
// clang-format on
constexpr Step kHorseKept[] = {
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"かしこまりました。では今のままで、", u"しっかりお世話させていただきます。"),
    Speaks<Cast::kStableMaster>(u"いつでもまたお越しください。", u"馬たちも姫様をお待ちしておりますよ。"),
};
// Answer 2. After this line StrollStables fades out and carries on into the chatter; answers 0 and
// 1 end the visit instead.
constexpr Step kJustDroppedBy[] = {
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"はっはっは、お好きなように。"),
};

// The horse change itself.
constexpr Step kHorseChangeOpen[] = {
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"かしこまりました。"),
};
// kCurrentWhite, kCurrentChestnut and kCurrentBlack sit in kCurrent in this order, so a stored
// VarMountChoice of 0, 1 or 2 names white, chestnut or black.
constexpr Step kCurrentWhite[] = {
    Speaks<Cast::kStableMaster>(u"ただいまお使いなのは白馬です。", u"誇り高く、勇敢な馬でございます。"),
};
constexpr Step kCurrentChestnut[] = {
    Speaks<Cast::kStableMaster>(u"ただいまお使いなのは栗毛です。", u"人懐っこく、扱いやすい馬でございます。"),
};
constexpr Step kCurrentBlack[] = {
    Speaks<Cast::kStableMaster>(u"ただいまお使いなのは黒馬です。", u"力強く、時に荒々しい馬でございます。"),
};
// clang-format off
constexpr auto kWhichHorse = Steps(
    Speaks<Cast::kStableMaster>(u"どの馬になさいますか？"),
    ChoicePrompt()
);
// clang-format on
constexpr Step kChoseWhite[] = {
    CastFace<Cast::kWhiteHorse, 0, 1>(),
    Sound(kSnd<"004">),
    Speaks<Cast::kWhiteHorse>(u"ヒヒーン！"),
};
constexpr Step kChoseChestnut[] = {
    CastFace<Cast::kChestnut, 0, 1>(),
    Sound(kSnd<"066">),
    Speaks<Cast::kChestnut>(u"（なにか、はじまるの？）", u"（なにか、はじまるの？）", u"（なにか、はじまるの？）"),
};
// The black horse's line is kSilence, so it answers with its sound cue and no words.
constexpr Step kChoseBlack[] = {
    CastFace<Cast::kBlackHorse, 0, 1>(),
    Sound(kSnd<"066">),
    Speaks<Cast::kBlackHorse>(kSilence),
};
// The shared end of every completed horse change. Its last line is the same as kHorseKept's last
// line.
constexpr Step kHorseChangeEnd[] = {
    CastFace<Cast::kStableMaster, 0, 1>(),
    Speaks<Cast::kStableMaster>(u"承知いたしました。いつでもお出しできるよう、", u"支度を整えておきます。"),
    Speaks<Cast::kStableMaster>(u"いつでもまたお越しください。", u"馬たちも姫様をお待ちしておりますよ。"),
};

// ---- Infirmary -----------------------------------------------------------

constexpr Step kInfirmaryIntro[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha310000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ここは医務室です。", u"怪我人や病人の手当てをするところですね。"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"飾り気はありませんけど、寝台も調度も", u"実は上等なものばかりなんですよ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"騎士の方々や、何より王家の方々が", u"養生なさるための場所ですから。"),
    Speaks<Cast::kMaid>(u"病気になった使用人は家に帰るか、", u"協会の施療院のお世話になります。"),
    Speaks<Cast::kMaid>(u"姫様が使用人にもここを開くとおっしゃるなら、", u"わたくしは反対しませんけど……。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"摂政様みたいなお堅い方々は、平民と貴族を", u"同じ寝台で診るなんてと騒ぐでしょうね。"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"でも、病人を看る人たちにとっては", u"誰の血だって同じ赤い色。"),
    Speaks<Cast::kMaid>(u"……なんて、ちょっと格好つけすぎでしょうか。"),
};

// Like every infirmary scene, it begins from a cleared screen and sets the infirmary backdrop. The
// maid's figure appears only for the closing line.
constexpr Step kInfirmaryChatter1[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha310000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kWoundedSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"うう……痛え……。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"人の好さそうな町人でも、", u"懐に刃物を隠していることがある。"),
    Speaks<Cast::kGuardCaptain>(u"城を守る者が気を緩めるな。", u"それがこの傷の教訓だ。"),
    CastFace<Cast::kWoundedSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"疑わしきは罰せよ、ってことですか。", u"自分には納得できません。"),
    CastFace<Cast::kCustomer, 0, 1>(),
    Speaks<Cast::kGuardCaptain>(u"ならば、人の心の内を見抜く目を養え。"),
    Speaks<Cast::kGuardCaptain>(u"お前の父親がどうして死んだか、", u"忘れたわけではあるまい。"),
    CastFace<Cast::kWoundedSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"……はい。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"口を挟めるようなお話じゃありませんね。", u"姫様、そっと失礼しましょう。"),
};

// Sets no variable and gives no item; it only plays dialogue between the face layer and the maid's
// figure.
constexpr Step kInfirmaryChatter2[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha310000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kJuniorActor, 0, 1>(),
    Speaks<Cast::kJuniorActor>(u"いててて！　もっと優しくしてくださいよ、先輩！"),
    CastFace<Cast::kSeniorActor, 0, 1>(),
    Speaks<Cast::kSeniorActor>(u"じっとしてろ。", u"お前がへまをするからだろうが。"),
    CastFace<Cast::kJuniorActor, 0, 1>(),
    Speaks<Cast::kJuniorActor>(u"へまじゃありませんって！", u"あれは向こうが本気で打ち込んできたから……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、見かけない方たちですね。", u"お城の方じゃありませんよね？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kSeniorActor, 0, 1>(),
    Speaks<Cast::kSeniorActor>(u"これは失礼いたしました、姫様。", u"わたしどもは旅の一座の役者でございます。"),
    CastFace<Cast::kJuniorActor, 0, 1>(),
    Speaks<Cast::kJuniorActor>(u"どうもー、お姫様！", u"噂どおりの美人っすね！"),
    CastFace<Cast::kSeniorActor, 0, 1>(),
    Speaks<Cast::kSeniorActor>(u"馬鹿者！　姫様になんという口の利き方だ！"),
    CastFace<Cast::kJuniorActor, 0, 1>(),
    Speaks<Cast::kJuniorActor>(u"いってえ！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"なんだか、騎士のどなたかを", u"思い出させる方ですね……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kSeniorActor, 0, 1>(),
    Speaks<Cast::kSeniorActor>(u"わたしどもは聖誕祭のたびに、", u"騎士王の劇を演じている一座の者です。"),
    Speaks<Cast::kSeniorActor>(u"剣さばきを本物らしくしたくて、", u"詰所長殿に稽古をお願いしたのです。"),
    CastFace<Cast::kJuniorActor, 0, 1>(),
    Speaks<Cast::kJuniorActor>(u"詰所長さんは鬼っすよ。", u"言葉遣いを忘れただけで、ぶん殴られるんすから。"),
    CastFace<Cast::kSeniorActor, 0, 1>(),
    Speaks<Cast::kSeniorActor>(u"いい薬だ。"),
    CastFace<Cast::kJuniorActor, 0, 1>(),
    Speaks<Cast::kJuniorActor>(u"いってえ！"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"ふふっ。舞台、楽しみにしていますね。"),
};

constexpr Step kInfirmaryChatter3[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha310000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"包帯が四十、膏薬が二十と……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"詰所長さん、何をなさってるんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"棚卸しでございます。", u"いつ、どんな怪我人が出ても困らぬように。"),
    Speaks<Cast::kWarden>(u"備えあれば憂いなし、", u"と申しますからな。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ、縁の下の力持ちですね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"気付け薬が五本、三本指の蜥蜴が二匹、", u"血を吸う人参がひと束……。"),
    Speaks<Cast::kWarden>(u"それから、精気を吸い取る水薬が一瓶。", u"よし、揃っておりますな。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……姫様、出ましょう。"),
};

// The maid's figure is placed before the first Wait, so she is on screen when the bear roars.
// Later, ClearLayer(Layer::Face) and the Wait with kTrs<"6"> separate the warden's exit from the
// bear's last line.
constexpr Step kInfirmaryChatter4[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha310000">),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kBear, 0, 1>(),
    Sound(kSnd<"045">),
    Speaks<Cast::kBear>(u"グオオオオッ！"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"きゃあああっ！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"これは姫様。驚かせて申し訳ございません。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"医務室で熊が吼えていたら、", u"誰だって驚きます！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"兵の稽古にと、森から熊を連れてきたのですが、", u"半刻で全員を叩きのめしましてな。"),
    Speaks<Cast::kWarden>(u"そのうえ暴れ出したもので、", u"わしが張り倒したのです。"),
    Speaks<Cast::kWarden>(u"手加減を誤りまして、", u"こうして手当てをしておるところで。"),
    Sound(kSnd<"043">),
    CastFace<Cast::kBear, 0, 1>(),
    Speaks<Cast::kBear>(u"グルルル……。"),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"素手の熊一頭に兵が二百人。", u"まったく嘆かわしい。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"兵隊さんたちが……全員……？"),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"二百人とも、熊一頭にやられちゃったんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"これでどうして城を守れましょうか。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それで、兵隊さんたちはどうなったんです？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"練兵場で、気を失って転がっております。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"熊じゃなくて、兵隊さんたちの手当てを", u"してあげてください！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"ふむ、それもそうですな。", u"では、熊の手当ては侍女殿にお任せいたします。"),
    ClearLayer(Layer::Face),
    Sound(kSnd<"013">),
    Wait(10, 20, kTrs<"6">),
    Sound(kSnd<"044">),
    CastFace<Cast::kBear, 0, 1>(),
    Speaks<Cast::kBear>(u"クゥーン……。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……姫様、どうしましょう。"),
};

// Closes the infirmary in the same way as kStablesClose: fade, Check, backdrop, figure, then a
// short wait before the text.
constexpr Step kInfirmaryClose[] = {
    ClearScreen(),
    Transition(0),
    FadeOutSceneAlt(),
    Check(),
    Backdrop(kBac<"ha310000">),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Speaks<Cast::kMaid>(
        u"用もないのにうろうろしていては、", u"手当てのお邪魔になりますね。", u"ほかの場所へ参りましょう。"),
};

// ---- Quarters ------------------------------------------------------------

constexpr Step kQuartersIntro[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha090000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あちらが騎士の詰所です。", u"近衛の騎士たちが、都にいる間に寝泊まりするところですね。"),
    Speaks<Cast::kMaid>(u"見習いの騎士や、貧しい遍歴の騎士に", u"宿を貸すのも、王家のお務めのひとつなんです。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"さて、中へ入る前に", u"ひとつだけご忠告を。"),
    Speaks<Cast::kMaid>(u"騎士の方々は、正直で、勤勉で、", u"身だしなみにも気を遣う方ばかりです。"),
    Speaks<Cast::kMaid>(u"ですが、殿方というのは", u"わたくしたちとは違う物差しで生きているもの。"),
    Speaks<Cast::kMaid>(u"何をご覧になっても、", u"決して驚かれませんように。"),
    FadeOutScene(),
    Check(),
    TextWindow(),
    CastFace<Cast::kMaid, 0, 1>(),
    Sound(kSnd<"005">),
    Speaks<Cast::kMaid>(u"詰所長さーん！", u"姫様のご視察ですよー！"),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"お待ちしておりました、姫様。"),
    Speaks<Cast::kWarden>(u"すっかり片付けておきましたぞ。", u"さあ、どうぞ中へ。"),
    HideTextWindow(),
    Transition(0),
    Sound(kSnd<"012">),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"若い騎士どもが、姫様のためにと", u"腕によりをかけて片付けましてな。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……これで？", u"これじゃ、まるでごみ溜めじゃないですか。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"お酒と焼いたお肉の匂いが染みついて……", u"なんだか、くらくらしてきました。"),
};

// Gives the music box. StrollQuarters then writes VarQuartersEvent2, not VarQuartersEvent, so the
// number of the last find played is left untouched. ClearLayer(Layer::Figure1) removes the maid
// before the goods notice appears.
constexpr Step kQuartersMusicBoxFind[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あら、こんなところにオルゴールが。"),
    Speaks<Cast::kMaid>(u"ずいぶん古いものですね。", u"きっと、ずっと昔に忘れられたままなんでしょう。"),
    Speaks<Cast::kMaid>(u"いただいていって、", u"使ってさしあげましょう。"),
    ClearLayer(Layer::Figure1),
    TextWindow(),
    Sound(kSnd<"068">),
    GiveItem(kMusicBox),
    FaceByCode<Cast::kGoodsNotice, 1>(),
    GoodsPage(kMusicBox),
};

// Gives kLamp and nothing else. No variable records that it played, so only owning the lamp keeps
// it from returning.
constexpr Step kQuartersLampGift[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、素敵なランプ。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"知り合いにもらったものでしてな。"),
    Speaks<Cast::kWarden>(u"よろしければ差し上げましょう。", u"ここに置いておいても、酔っ払いどもが壊すだけです。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"喜んで、保護してさしあげます！"),
    ClearLayer(Layer::Figure1),
    Sound(kSnd<"068">),
    GiveItem(kLamp),
    FaceByCode<Cast::kGoodsNotice, 1>(),
    GoodsPage(kLamp),
};

// The maid finds goods lying about in the quarters and the princess takes
// them (the cards, the quill, the chessboard: the same page each time).
template <int Item>
inline constexpr Step kFoundInQuarters[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(
        u"あら、こんなところにいいものが落ちていますよ。", u"せっかくですから、いただいていきましょう。"),
    ClearLayer(Layer::Figure1),
    Sound(kSnd<"068">),
    GiveItem(Item),
    FaceByCode<Cast::kGoodsNotice, 1>(),
    GoodsPage(Item),
};

// Appears in kQuartersFinds with number 6, like the found items, although it has its own dialogue
// with the warden.
constexpr Step kQuartersBookendGift[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"これも、もう要らんな……。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"詰所長さん、その洒落た本立てが", u"どうかしたんですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"騎士どもが本を置けるようにと", u"手に入れたのですが……。"),
    Speaks<Cast::kWarden>(u"そもそも、本を持っている騎士が", u"ほとんどおりませんでな。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"それはそうですね。ここに本なんて持ち込んだら、", u"すぐに汚されちゃいますもの。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"というわけで、邪魔なだけですので", u"捨ててしまおうかと。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"もったいない！", u"それなら、わたくしたちがいただいていきます。"),
    ClearLayer(Layer::Figure1),
    Sound(kSnd<"068">),
    GiveItem(kBookend),
    FaceByCode<Cast::kGoodsNotice, 1>(),
    GoodsPage(kBookend),
};

constexpr Step kQuartersChatter1[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"相変わらず散らかっていますね。", u"これじゃ倉庫と変わりません。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"埃をかぶったカードに、錆びかけたオルゴール……。", u"物が多すぎます！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"騎士どもが、持ち物を置いていきますのでな。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"持ち主に引き取らせてください！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(
        u"それができぬのです。喧嘩で命を落とした騎士や、", u"行方知れずになった騎士の形見ですからな。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……それは、そうですね。"),
};

constexpr Step kQuartersChatter2[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"この、お酒の匂いだけでも", u"どうにかならないものでしょうか。"),
    Speaks<Cast::kMaid>(u"それも安酒の匂いが、", u"何もかも混ざり合って……。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"これが男の匂いというものです。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"……はあ。"),
};

// HideTextWindow, Wait(0, 30) and TextWindow make a pause between the warden's muttering and the
// maid's entrance.
constexpr Step kQuartersChatter3[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kWarden, 0, 1>(),
    Speaks<Cast::kWarden>(u"おかしいな……。", u"誰かが置いていったオルゴールが、ここにあったはずだが。"),
    Speaks<Cast::kWarden>(u"町の子どもにやろうと", u"思っておったのに……。"),
    HideTextWindow(),
    Wait(0, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"お忙しそうですね。", u"お邪魔しないほうがよさそうです。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ちゃんと片付けていれば、", u"なくし物なんてしないのに。自業自得です。"),
};

// FadeOutScene and Check skip ahead in time. The backdrop and the maid's figure are then set again
// before the Wait.
constexpr Step kQuartersChatter4[] = {
    ClearScreen(),
    Transition(0),
    Backdrop(kBac<"ha300000">),
    Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kMaid, 731>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"あら、詰所長さんはいらっしゃらないみたいですね。"),
    FigureByCode<Cast::kMaid, 631>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……好機です。今のうちに片付けてしまいましょう！", u"姫様はそこで見ていてくださいね。"),
    FadeOutScene(),
    Check(),
    Backdrop(kBac<"ha300000">),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kMaid>(
        u"はあ、はあ……。", u"いつまでたっても終わりません。", u"いったいどうなってるんですか、ここは……。"),
};

// Closing scene for the quarters, in the same shape as the stables and infirmary closes.
constexpr Step kQuartersClose[] = {
    ClearScreen(),
    Transition(0),
    FadeOutSceneAlt(),
    Check(),
    Backdrop(kBac<"ha300000">),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(),
    TextWindow(),
    Speaks<Cast::kMaid>(u"もう楽しいことは残っていませんね。", u"ほかの場所で遊びましょう。"),
};

// Wraps each step table as a SceneDef under its registered name. The drivers reach these through
// Picked<...>, and each one is also listed in kScenes. Stables names use the Scr9111 prefix;
// infirmary and quarters names use Scr91xx.
constexpr SceneDef kStablesIntroScene = Scene<kStablesIntro>(u"Scr9111StrollStablesIntro");
constexpr SceneDef kStablesCharmFindScene = Scene<kStablesCharmFind>(u"Scr9111StrollStablesCharmFind");
constexpr SceneDef kStablesFoalScene = Scene<kStablesFoal>(u"Scr9111StrollStablesFoal");
constexpr SceneDef kStablesChatter1Scene = Scene<kStablesChatter1>(u"Scr9111StrollStablesChatter1");
constexpr SceneDef kStablesChatter2Scene = Scene<kStablesChatter2>(u"Scr9111StrollStablesChatter2");
constexpr SceneDef kStablesChatter3Scene = Scene<kStablesChatter3>(u"Scr9111StrollStablesChatter3");
constexpr SceneDef kStablesChatter4Scene = Scene<kStablesChatter4>(u"Scr9111StrollStablesChatter4");
constexpr SceneDef kStablesCloseScene = Scene<kStablesClose>(u"Scr9111StrollStablesClose");

constexpr SceneDef kInfirmaryIntroScene = Scene<kInfirmaryIntro>(u"Scr91xxStrollInfirmaryIntro");
constexpr SceneDef kInfirmaryChatter1Scene = Scene<kInfirmaryChatter1>(u"Scr91xxStrollInfirmaryChatter1");
constexpr SceneDef kInfirmaryChatter2Scene = Scene<kInfirmaryChatter2>(u"Scr91xxStrollInfirmaryChatter2");
constexpr SceneDef kInfirmaryChatter3Scene = Scene<kInfirmaryChatter3>(u"Scr91xxStrollInfirmaryChatter3");
constexpr SceneDef kInfirmaryChatter4Scene = Scene<kInfirmaryChatter4>(u"Scr91xxStrollInfirmaryChatter4");
constexpr SceneDef kInfirmaryCloseScene = Scene<kInfirmaryClose>(u"Scr91xxStrollInfirmaryClose");

constexpr SceneDef kQuartersIntroScene = Scene<kQuartersIntro>(u"Scr91xxStrollQuartersIntro");
constexpr SceneDef kQuartersMusicBoxFindScene = Scene<kQuartersMusicBoxFind>(u"Scr91xxStrollQuartersMusicBoxFind");
constexpr SceneDef kQuartersLampGiftScene = Scene<kQuartersLampGift>(u"Scr91xxStrollQuartersLampGift");
// kFoundInQuarters is instantiated once per item, so the cards, the quill and the chessboard each
// get their own table that differs only in the item given.
constexpr SceneDef kQuartersCardsFindScene = Scene<kFoundInQuarters<kCards>>(u"Scr91xxStrollQuartersCardsFind");
constexpr SceneDef kQuartersQuillFindScene = Scene<kFoundInQuarters<kQuill>>(u"Scr91xxStrollQuartersQuillFind");
constexpr SceneDef kQuartersChessFindScene = Scene<kFoundInQuarters<kChess>>(u"Scr91xxStrollQuartersChessFind");
constexpr SceneDef kQuartersBookendGiftScene = Scene<kQuartersBookendGift>(u"Scr91xxStrollQuartersBookendGift");
constexpr SceneDef kQuartersChatter1Scene = Scene<kQuartersChatter1>(u"Scr91xxStrollQuartersChatter1");
constexpr SceneDef kQuartersChatter2Scene = Scene<kQuartersChatter2>(u"Scr91xxStrollQuartersChatter2");
constexpr SceneDef kQuartersChatter3Scene = Scene<kQuartersChatter3>(u"Scr91xxStrollQuartersChatter3");
constexpr SceneDef kQuartersChatter4Scene = Scene<kQuartersChatter4>(u"Scr91xxStrollQuartersChatter4");
constexpr SceneDef kQuartersCloseScene = Scene<kQuartersClose>(u"Scr91xxStrollQuartersClose");

// Runs a step table inline within the current script, under the stables driver's name. Callers
// treat the int result as a go-on flag and stop on zero.
int RunTable(SceneScript& s, std::span<const Step> steps)
{
    return RunSteps(s, steps, u"Scr9111StrollStables");
}

// The horse change, on the offer's screen: the horse in use, the choice
// (the black horse only once unit 27's story has brought him), the chosen
// horse's answer.
int StablesHorseChange(SceneScript& s)
{
    // Both arrays are indexed by the stored VarMountChoice: 0 is white, 1 is chestnut and 2 is
    // black, the same order as the plates passed to Choose3 and Choose2.
    constexpr std::span<const Step> kCurrent[] = { kCurrentWhite, kCurrentChestnut, kCurrentBlack };
    constexpr std::span<const Step> kChosen[] = { kChoseWhite, kChoseChestnut, kChoseBlack };
    // The music is set before the first table runs, so it covers the whole exchange.
    s.Drama->SetMusic(0, kMus<"03">);
    if (!RunTable(s, kHorseChangeOpen))
        return 0;
    int current = ReadVar(s, VarMountChoice);
    // Only a value from 0 to 2 picks a description. Any other stored value, for example -1 or 3,
    // skips it, and the change goes on to the question.
    if (current >= 0 && current < 3 && !RunTable(s, kCurrent[current]))
        return 0;
    if (!RunTable(s, kWhichHorse))
        return 0;
    // Choose2 offers two plates, so its result can only be 0 or 1. The black horse, index 2, can
    // be chosen only while VarPrinceHorse reads 1.
    int index = ReadVar(s, VarPrinceHorse) == 1
        ? Choose3(s, Cast::kWhiteHorse.plate, Cast::kChestnut.plate, Cast::kBlackHorse.plate)
        : Choose2(s, Cast::kWhiteHorse.plate, Cast::kChestnut.plate);
    // Checked before the write, so an interrupted choice returns 0 and leaves VarMountChoice
    // unchanged.
    if (!CanContinue(s))
        return 0;
    WriteVar(s, VarMountChoice, index);
    // The horse's answer is taken from the value read back from VarMountChoice, and it is
    // range-checked again before indexing kChosen.
    int chosen = ReadVar(s, VarMountChoice);
    if (chosen >= 0 && chosen < 3 && !RunTable(s, kChosen[chosen]))
        return 0;
    // Whatever the run of kHorseChangeEnd returns becomes the result of the whole change.
    return RunTable(s, kHorseChangeEnd);
}

// Played from answer 0 in StrollStables through Picked, so the horse change runs as its own
// registered scene under this name.
constexpr SceneDef kStablesHorseChangeScene = SceneFunction(u"Scr9111StrollStablesHorseChange", &StablesHorseChange);

void StablesChatterAndClose(SceneScript& s)
{
    // Hands PlayChatterAndClose the turn value s.Band(), the four chatter scenes in order,
    // kQuarterWindow and the closing scene; that call decides what plays.
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kStablesChatter1Scene>, &Picked<kStablesChatter2Scene>, &Picked<kStablesChatter3Scene>,
            &Picked<kStablesChatter4Scene> },
        kQuarterWindow, Picked<kStablesCloseScene>());
}

int StrollStables(SceneScript& s)
{
    // EnterRoom is given VarStablesEvent, and the stage is then taken from s.Result(). The
    // branches below read the stage as 0 to 3.
    EnterRoom(s, kSnd<"010">, VarStablesEvent);
    constexpr int kCharmWord = 2;
    // Work word 2 records on every visit whether the charm is owned. The stage-1 branch plays the
    // find only when it is 0.
    s.Work[kCharmWord] = Owned(s, kCharm);
    int state = s.Result();
    // Each stage branch plays one scene, writes the next stage and ends the visit with 1, so a
    // visit plays at most one stage scene. Example: at stage 0 the intro plays and the stage
    // becomes 1; the next visit tries the charm.
    if (state == 0)
    {
        PlayRoomScene(s, Picked<kStablesIntroScene>());
        WriteVar(s, VarStablesEvent, 1);
        return 1;
    }
    if (state == 1 && s.Work[kCharmWord] == 0)
    {
        PlayRoomScene(s, Picked<kStablesCharmFindScene>());
        WriteVar(s, VarStablesEvent, 2);
        return 1;
    }
    // Stage 2 waits until s.Band() is 2 or more. Before that, visits at stage 2 fall through to
    // the chatter.
    if (s.Band() >= 2 && state == 2)
    {
        PlayRoomScene(s, Picked<kStablesFoalScene>());
        WriteVar(s, VarStablesEvent, 3);
        return 1;
    }
    // Stage 3 is never advanced, so every visit from here on opens with the offer.
    if (state == 3)
    {
        // If the offer's table returns 0, the visit ends there with no chatter.
        if (!RunTable(s, kHorseOffer))
            return 1;
        switch (s.WorkAt(kOfferWord))
        {
        // Answer 0 plays the horse change as a separate scene and ends the visit.
        case 0:
            PlayRoomScene(s, Picked<kStablesHorseChangeScene>());
            return 1;
        // Answer 1 ends the visit after kHorseKept, whatever that run returns.
        case 1:
            RunTable(s, kHorseKept);
            return 1;
        // Answer 2 goes past the switch into the fade and the chatter, unless its line returns 0.
        case 2:
            if (!RunTable(s, kJustDroppedBy))
                return 1;
            break;
        default:
            break; // reported by the choice
        }
        // Reached only from answer 2 and the default case. It closes the offer screen before the
        // chatter scenes begin.
        FadeOutScene(s);
    }
    // Also reached at stages 1 and 2 when their conditions fail, and for any stage value above 3.
    StablesChatterAndClose(s);
    return 1;
}

int StrollInfirmary(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarInfirmaryEvent);
    // The infirmary has a single stage: 0 plays the intro and writes 1. Any other value goes
    // straight to the chatter, so this driver never sets VarInfirmaryEvent past 1.
    if (s.Result() == 0)
    {
        PlayRoomScene(s, Picked<kInfirmaryIntroScene>());
        WriteVar(s, VarInfirmaryEvent, 1);
        return 1;
    }
    // Same hand-off as StablesChatterAndClose, with the infirmary's four chatter scenes and its
    // close.
    PlayChatterAndClose(s, s.Band(),
        { &Picked<kInfirmaryChatter1Scene>, &Picked<kInfirmaryChatter2Scene>, &Picked<kInfirmaryChatter3Scene>,
            &Picked<kInfirmaryChatter4Scene> },
        kQuarterWindow, Picked<kInfirmaryCloseScene>());
    return 1;
}

// The quarters' finds: turn window, owned-flag word, scene and number.
struct QuartersFind
{
    // firstTurn and lastTurn are inclusive bounds compared with s.Band().
    int firstTurn;
    int lastTurn;
    // Index into s.Work holding the owned flag for the item; 0 means not yet owned.
    int word;
    // Called as find.scene() to get the scene to play.
    PickedScene scene;
    // Written to VarQuartersEvent after the find plays, and compared with the stage so that the
    // same find never plays twice in a row. It must not be 0, because a stage of 0 replays the
    // intro.
    int number;
};

// Work words 2 to 8 are all filled on entry to the quarters before any branch runs, so each index
// must stay distinct.
constexpr int kCardsWord = 2;
constexpr int kQuillWord = 3;
constexpr int kChessWord = 4;
// Holds VarQuartersEvent2, not an Owned result.
constexpr int kMusicBoxFoundWord = 5;
constexpr int kLampWord = 6;
constexpr int kBookendWord = 7;
// Holds VarGrandfatherClock; the music box needs a value of 2 or more.
constexpr int kClockWord = 8;

// Four 12-turn windows: 1–12, 13–24, 25–36 and 37–48. After turn 48 no find plays. Entries are
// tried in order and the first match wins. The numbers 2, 3, 4 and 6 are what get stored in
// VarQuartersEvent.
constexpr QuartersFind kQuartersFinds[] = {
    { 1, 12, kCardsWord, &Picked<kQuartersCardsFindScene>, 2 },
    { 13, 24, kQuillWord, &Picked<kQuartersQuillFindScene>, 3 },
    { 25, 36, kChessWord, &Picked<kQuartersChessFindScene>, 4 },
    { 37, 48, kBookendWord, &Picked<kQuartersBookendGiftScene>, 6 },
};

int StrollQuarters(SceneScript& s)
{
    EnterRoom(s, kSnd<"010">, VarQuartersEvent);
    // All owned flags and both variables are loaded on every visit before branching, so each check
    // below sees the state of this visit.
    s.Work[kCardsWord] = Owned(s, kCards);
    s.Work[kQuillWord] = Owned(s, kQuill);
    s.Work[kChessWord] = Owned(s, kChess);
    s.Work[kLampWord] = Owned(s, kLamp);
    s.Work[kBookendWord] = Owned(s, kBookend);
    s.Work[kClockWord] = ReadVar(s, VarGrandfatherClock);
    s.Work[kMusicBoxFoundWord] = ReadVar(s, VarQuartersEvent2);
    int state = s.Result();
    // The same turn value drives the lamp window, the find windows and the chatter choice.
    int turn = s.Band();
    // Stage 0 plays the intro and writes 1, which matches no find number, so the first find can
    // follow on the next visit.
    if (state == 0)
    {
        PlayRoomScene(s, Picked<kQuartersIntroScene>());
        WriteVar(s, VarQuartersEvent, 1);
        return 1;
    }
    // Checked ahead of the lamp and the finds, so once the clock reaches 2 the music box takes the
    // next visit. Its flag in VarQuartersEvent2 makes it play once.
    if (s.Work[kClockWord] >= 2 && s.Work[kMusicBoxFoundWord] == 0)
    {
        PlayRoomScene(s, Picked<kQuartersMusicBoxFindScene>());
        WriteVar(s, VarQuartersEvent2, 1);
        return 1;
    }
    // Checked before the finds, so during turns 21 to 30 the lamp plays ahead of the quill or the
    // chessboard until it is owned.
    if (turn >= 21 && turn <= 30 && s.Work[kLampWord] == 0)
    {
        PlayRoomScene(s, Picked<kQuartersLampGiftScene>());
        return 1;
    }
    for (const QuartersFind& find : kQuartersFinds)
    {
        // The first window starts with the first turn: any turn up to 12.
        bool inWindow = turn <= find.lastTurn && (find.firstTurn == 1 || turn >= find.firstTurn);
        // Example: turn 15, quill not owned, stage 2 after the cards. The cards window fails
        // because 15 > 12, the quill window 13–24 holds, and 2 != 3, so the quill scene plays and
        // the stage becomes 3. At stage 3 the next visit skips the quill even if it is still not
        // owned.
        if (inWindow && s.Work[find.word] == 0 && state != find.number)
        {
            PlayRoomScene(s, find.scene());
            WriteVar(s, VarQuartersEvent, find.number);
            return 1;
        }
    }
    // Reached when nothing above fired, which includes every visit after turn 48 unless the music
    // box is due.
    PlayChatterAndClose(s, turn,
        { &Picked<kQuartersChatter1Scene>, &Picked<kQuartersChatter2Scene>, &Picked<kQuartersChatter3Scene>,
            &Picked<kQuartersChatter4Scene> },
        kQuarterWindow, Picked<kQuartersCloseScene>());
    return 1;
}

// Each driver is registered with SceneFunction under the name it runs as, followed by its scenes.
// Each SceneDef that the drivers play through Picked is listed here.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr9111StrollStables", &StrollStables),
    kStablesIntroScene,
    kStablesCharmFindScene,
    kStablesFoalScene,
    kStablesHorseChangeScene,
    kStablesChatter1Scene,
    kStablesChatter2Scene,
    kStablesChatter3Scene,
    kStablesChatter4Scene,
    kStablesCloseScene,
    SceneFunction(u"Scr91xxStrollInfirmary", &StrollInfirmary),
    kInfirmaryIntroScene,
    kInfirmaryChatter1Scene,
    kInfirmaryChatter2Scene,
    kInfirmaryChatter3Scene,
    kInfirmaryChatter4Scene,
    kInfirmaryCloseScene,
    SceneFunction(u"Scr91xxStrollQuarters", &StrollQuarters),
    kQuartersIntroScene,
    kQuartersMusicBoxFindScene,
    kQuartersLampGiftScene,
    kQuartersCardsFindScene,
    kQuartersQuillFindScene,
    kQuartersChessFindScene,
    kQuartersBookendGiftScene,
    kQuartersChatter1Scene,
    kQuartersChatter2Scene,
    kQuartersChatter3Scene,
    kQuartersChatter4Scene,
    kQuartersCloseScene,
};

} // namespace

// Returns the file's scene table as a read-only span over a namespace-scope constexpr array, valid
// for the life of the program. It holds 30 entries in table order.
std::span<const SceneDef> StablesInfirmaryQuartersScenes()
{
    // The implicit conversion ties the span's length to the number of entries in kScenes.
    return kScenes;
}

} // namespace GTav
