// The side events that stand alone: the names of the lords' and knights'
// horses, the chaotic town of area 3, and the wild country of area 8.
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "cast/Knights34Cast.h"
#include "cast/LordsCast.h"
#include "scenario/freetime/SideEventForm.h"
#include "scenario/freetime/SideEvents.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace SideEvent;
using namespace Cast;

// clang-format off
constexpr auto kHorseOrigin40 = Join(
    TitleCard(u"ミシェルは働きかけのため、", u"ピエールの治める地を訪れた。", u"若き領主は、ミシェルの馬に興味津々だった。"),
    ScenePage(kBac<"ha110000">),
    Speaks<kPierre, 14>(Layer::Figure1, Silent<kMichel, 2>(Layer::Figure2), u"ねえ、その馬、崖を登るって本当？", u"ぼく、聞いたんだもん。"),
    Silent<kPierre, 4>(Layer::Figure1), Speaks<kMichel, 2>(Layer::Figure2, u"は、はい。", u"こいつは山の生まれで、", u"崖でもすいすい登るんです。"),
    Speaks<kPierre, 14>(Layer::Figure1, Silent<kMichel, 2>(Layer::Figure2), u"へんなの！", u"馬なのに、山羊みたい！"),
    Silent<kPierre, 4>(Layer::Figure1), Speaks<kMichel, 12>(Layer::Figure2, u"よ、よろしければ、", u"一緒に登ってみませんか？"),
    Speaks<kPierre, 4>(Layer::Figure1, Silent<kMichel, 2>(Layer::Figure2), u"やだ！", u"ぼく、落ちたら痛いもん。", u"見てるだけでいいよ。"),
    kEnd
);

// Built like kHorseOrigin40. A title card comes first, then one scene page, then the exchanges. In
// each exchange the speaker's Speaks step carries the partner's Silent step for the other layer,
// so both figures stay on Figure1 and Figure2. A lone Silent followed by a Speaks does the same
// with the roles swapped. kEnd closes every Join in this file.
constexpr auto kHorseOrigin34 = Join(
    TitleCard(u"マティアスは働きかけのため、", u"ヴィクトルの治める港町を訪れた。", u"二人は轡を並べ、遠乗りに出た。"),
    ScenePage(kBac<"ha040000">),
    Speaks<kVictor, 4>(Layer::Figure1, Silent<kMathias, 2>(Layer::Figure2), u"マティアス殿、その馬の名は", u"『七割五分』と聞きましたが……。", u"妙な名ですな。"),
    Silent<kVictor, 4>(Layer::Figure1), Speaks<kMathias, 2>(Layer::Figure2, u"ええ。この馬が勝負に勝つ見込みを", u"計算したところ、", u"ちょうど七割五分でしたので。"),
    Speaks<kVictor, 14>(Layer::Figure1, Silent<kMathias, 2>(Layer::Figure2), u"なるほど、数字の名ですか。", u"商人としては、", u"嫌いではありませんぞ。"),
    Silent<kVictor, 4>(Layer::Figure1), Speaks<kMathias, 12>(Layer::Figure2, u"もっとも、計算し直すたびに", u"少しずつ変わるのですが。", u"名は変えないことにしています。"),
    kEnd
);

// Speaks is given one, two or three text lines across this file, so each exchange may use any of
// those counts, as the single-line exchange here shows.
constexpr auto kHorseOrigin30 = Join(
    TitleCard(u"ジュリアンは働きかけのため、", u"アルノーの治める地を訪れた。", u"少年領主は、厩の前で彼を待っていた。"),
    ScenePage(kBac<"ha320000">),
    Speaks<kArnaud, 4>(Layer::Figure1, Silent<kJulien, 2>(Layer::Figure2), u"あ、あの……ジュリアンさんの馬は、", u"なんという名前なんですか？"),
    Silent<kArnaud, 4>(Layer::Figure1), Speaks<kJulien, 2>(Layer::Figure2, u"聖人の名をもらいました。", u"正直で知られた聖人です。"),
    Speaks<kArnaud, 14>(Layer::Figure1, Silent<kJulien, 2>(Layer::Figure2), u"せ、聖人様の……？"),
    Silent<kArnaud, 4>(Layer::Figure1), Speaks<kJulien, 12>(Layer::Figure2, u"はい。この名を呼ぶたびに、", u"正直であれと", u"自分を戒めております。"),
    Speaks<kArnaud, 4>(Layer::Figure1, Silent<kJulien, 2>(Layer::Figure2), u"す、素敵です。", u"僕も、見習いたいです……。"),
    kEnd
);

// A hand-built opening used in place of TitleCard for kHorseOrigin12. It holds the first three
// steps of kCleared, then a plain backdrop, the narration face, a wait, the text window and the
// title page. The size 8 counts those 3 + 5 steps; adding a step without raising it would not
// compile.
constexpr std::array<Step, 8> kTitleWithNarrationFace = { kCleared[0], kCleared[1], kCleared[2],
    Backdrop(kPlainBackdrop), CastFace<kNarration, 0, 1>(), Wait(10, 10), TextWindow(),
    TitlePage(u"ティボーは働きかけのため、", u"ピエールの治める地を訪れた。", u"少年領主は、自慢の馬を見せたがった。") };
// Joins the std::array above just as the other scenes join their TitleCard piece. Pierre stands on
// Figure2 here but on Figure1 in kHorseOrigin40, so the layer is chosen per exchange and is not
// tied to a cast member.
constexpr auto kHorseOrigin12 = Join(
    kTitleWithNarrationFace,
    ScenePage(kBac<"ha100000">),
    Silent<kThibault, 4>(Layer::Figure1), Speaks<kPierre, 12>(Layer::Figure2, u"見て見て！", u"ぼくの馬、『ピエール号』って", u"いうんだよ！"),
    Speaks<kThibault, 4>(Layer::Figure1, Silent<kPierre, 2>(Layer::Figure2), u"へえ、閣下と同じ名前でさあ。"),
    Silent<kThibault, 4>(Layer::Figure1), Speaks<kPierre, 12>(Layer::Figure2, u"そうだよ。", u"ぼくと同じくらい", u"えらくて強いからだもん！"),
    Speaks<kThibault, 14>(Layer::Figure1, Silent<kPierre, 2>(Layer::Figure2), u"がははっ、そいつは", u"立派な名前だぜ。"),
    kEnd
);

// Registered in kScenes under "SideEventHorseOrigin11V2". Fernand speaks twice in a row near the
// end, and each of those pairs repeats Julien's Silent on Figure1 so his figure stays up.
constexpr auto kHorseOrigin11V2 = Join(
    TitleCard(u"ジュリアンは働きかけのため、", u"フェルナンの治める地を訪れた。", u"老領主は、馬の手入れをしていた。"),
    ScenePage(kBac<"ha100000">),
    Speaks<kJulien, 4>(Layer::Figure1, Silent<kFernand, 2>(Layer::Figure2), u"よい馬ですね。", u"名は何というのですか。"),
    Silent<kJulien, 4>(Layer::Figure1), Speaks<kFernand, 2>(Layer::Figure2, u"『とかげ』じゃ。"),
    Speaks<kJulien, 14>(Layer::Figure1, Silent<kFernand, 2>(Layer::Figure2), u"……とかげ、ですか。"),
    Silent<kJulien, 4>(Layer::Figure1), Speaks<kFernand, 12>(Layer::Figure2, u"ふん、昔わしの工房に", u"やたら賢いとかげがおってな。", u"からくりの隙間を抜けるのが得意じゃった。"),
    Silent<kJulien, 4>(Layer::Figure1), Speaks<kFernand, 2>(Layer::Figure2, u"こいつも小回りが利く。", u"だから『とかげ』じゃ。", u"文句はあるまい。"),
    Speaks<kJulien, 4>(Layer::Figure1, Silent<kFernand, 2>(Layer::Figure2), u"いいえ。", u"よい名だと思います。"),
    kEnd
);

// Shares kBac<"ha100000"> with kHorseOrigin12, 11V2, 8, 6 and 5; only the title text and the
// dialogue differ.
constexpr auto kHorseOrigin10 = Join(
    TitleCard(u"バスチアンは働きかけのため、", u"マルグリットの治める地を訪れた。", u"女領主の愛馬が、庭に繋がれていた。"),
    ScenePage(kBac<"ha100000">),
    Speaks<kBastien, 4>(Layer::Figure1, Silent<kMarguerite, 2>(Layer::Figure2), u"きれいな馬ですね。", u"名前には、何か由来が", u"あるんですか？"),
    Silent<kBastien, 4>(Layer::Figure1), Speaks<kMarguerite, 2>(Layer::Figure2, u"いいえ、特にございませんわ。", u"響きが気に入っただけですの。"),
    Speaks<kBastien, 14>(Layer::Figure1, Silent<kMarguerite, 2>(Layer::Figure2), u"てっきり、亡くなった旦那様に", u"ゆかりの名前かと……。"),
    Silent<kBastien, 4>(Layer::Figure1), Speaks<kMarguerite, 12>(Layer::Figure2, u"……あの人は、", u"馬に名をつけるような", u"方ではございませんでしたわ。"),
    Speaks<kBastien, 4>(Layer::Figure1, Silent<kMarguerite, 2>(Layer::Figure2), u"あ……。", u"すみません、余計なことを", u"言っちまいました。"),
    Silent<kBastien, 4>(Layer::Figure1), Speaks<kMarguerite, 2>(Layer::Figure2, u"よろしいのですわ。", u"お気になさらないで。"),
    kEnd
);

// Unlike the other horse scenes, the lord has no standing figure. CastFace puts him on the face
// layer and Line shows his words, followed by sound cues and WaitPage pauses; Steps groups these
// into one piece for Join. Each of the visitor's lines passes ClearLayer(Layer::Face), so the
// lord's face is gone while the visitor speaks. The last group clears that layer itself before a
// plain Speaks<kRene>.
constexpr auto kHorseOrigin9 = Join(
    TitleCard(u"ノエルは働きかけのため、", u"ルネの治める地を訪れた。", u"領主は、馬場で彼を迎えた。"),
    ScenePage(kBac<"ha260000">),
    Steps(Silent<kNoel, 3>(Layer::Figure1), CastFace<kRene, 0, 1>(),
        Line<kRene>(u"ようこそ。", u"私の馬術を、とくとご覧あれ。"), Wait(0, 0),
        Sound(kSnd<"017">), WaitPage(30)),
    Speaks<kNoel, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……はあ。", u"見るだけなら、どうぞ。"),
    Steps(Silent<kNoel, 3>(Layer::Figure1), CastFace<kRene, 10, 1>(),
        Line<kRene>(u"我が愛馬『薔薇の吐息』と私は、", u"一心同体なのですよ。", u"ほら、このとおり！"),
        WaitPage(30), Wait(0, 0), Sound(kSnd<"004">), WaitPage(30)),
    Speaks<kNoel, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"……名前のほうが", u"長いですね。"),
    Steps(Silent<kNoel, 3>(Layer::Figure1), ClearLayer(Layer::Face),
        Speaks<kRene>(u"ふふ、美しいものには", u"美しい名が要るのです。")),
    kEnd
);

// Arnaud opens from Figure2 with Hugues silent on Figure1, the reverse of kHorseOrigin30, where
// Arnaud speaks first from Figure1.
constexpr auto kHorseOrigin8 = Join(
    TitleCard(u"ユーグは働きかけのため、", u"アルノーの治める地を訪れた。", u"少年領主は、馬の名の話を始めた。"),
    ScenePage(kBac<"ha100000">),
    Silent<kHugues, 4>(Layer::Figure1), Speaks<kArnaud, 2>(Layer::Figure2, u"ぼ、僕の馬は、", u"この地の言い伝えの亀から", u"名前をもらったんです。"),
    Speaks<kHugues, 4>(Layer::Figure1, Silent<kArnaud, 2>(Layer::Figure2), u"亀？", u"馬なのに、亀なんだ。"),
    Silent<kHugues, 4>(Layer::Figure1), Speaks<kArnaud, 12>(Layer::Figure2, u"は、はい。甲羅が虹色に光る", u"亀で……見た人には", u"幸運が訪れるんです。"),
    Speaks<kHugues, 14>(Layer::Figure1, Silent<kArnaud, 2>(Layer::Figure2), u"へえ、素敵な話だね。", u"それなら、足が遅くても", u"許してあげられるよ。"),
    Silent<kHugues, 4>(Layer::Figure1), Speaks<kArnaud, 2>(Layer::Figure2, u"お、遅くはないです……！"),
    kEnd
);

// Gaston speaks twice running, and each of his lines repeats Simon's Silent on Figure1.
constexpr auto kHorseOrigin7 = Join(
    TitleCard(u"シモンは働きかけのため、", u"ガストンの治める北の地を訪れた。", u"二人は馬を並べて駆けた。"),
    ScenePage(kBac<"ha040000">),
    Speaks<kSimon, 4>(Layer::Figure1, Silent<kGaston, 2>(Layer::Figure2), u"ガストン殿、", u"その馬の名の由来を", u"うかがってもよろしいか。"),
    Silent<kSimon, 4>(Layer::Figure1), Speaks<kGaston, 2>(Layer::Figure2, u"名前だあ？", u"そりゃあ、あれだ……。"),
    Silent<kSimon, 4>(Layer::Figure1), Speaks<kGaston, 12>(Layer::Figure2, u"……忘れちまった！", u"がっはっは！"),
    Speaks<kSimon, 4>(Layer::Figure1, Silent<kGaston, 2>(Layer::Figure2), u"……さようか。"),
    kEnd
);

// Victor appears again on Figure2 opposite the visitor, as in kHorseOrigin34, but over
// kBac<"ha100000"> instead of kBac<"ha040000">.
constexpr auto kHorseOrigin6 = Join(
    TitleCard(u"ユーグは働きかけのため、", u"ヴィクトルの治める港町を訪れた。", u"領主の傍らには、一頭の馬がいた。"),
    ScenePage(kBac<"ha100000">),
    Speaks<kHugues, 4>(Layer::Figure1, Silent<kVictor, 2>(Layer::Figure2), u"その馬、ずっとヴィクトル殿の", u"そばを離れないんだね。"),
    Silent<kHugues, 4>(Layer::Figure1), Speaks<kVictor, 2>(Layer::Figure2, u"ええ。私がこの世に", u"留まっているように、", u"この馬も留まってくれたのですよ。"),
    Speaks<kHugues, 14>(Layer::Figure1, Silent<kVictor, 2>(Layer::Figure2), u"それって……。"),
    Silent<kHugues, 4>(Layer::Figure1), Speaks<kVictor, 12>(Layer::Figure2, u"主と従の絆、というやつですな。", u"損得では測れぬものも", u"あるのですよ。"),
    kEnd
);

// Ernest opens from Figure2 while Colin stays silent on Figure1; the exchanges then alternate.
constexpr auto kHorseOrigin5 = Join(
    TitleCard(u"コランは働きかけのため、", u"エルネストの治める地を訪れた。", u"学者の領主は、愛馬の話をしてくれた。"),
    ScenePage(kBac<"ha100000">),
    Silent<kColin, 4>(Layer::Figure1), Speaks<kErnest, 2>(Layer::Figure2, u"この馬は、私の誕生日に", u"生まれたのです。"),
    Speaks<kColin, 4>(Layer::Figure1, Silent<kErnest, 2>(Layer::Figure2), u"それは、めでたい巡り合わせですね。"),
    Silent<kColin, 4>(Layer::Figure1), Speaks<kErnest, 12>(Layer::Figure2, u"ええ。ですから古い言葉で", u"『双子』を意味する名を", u"つけました。"),
    Speaks<kColin, 14>(Layer::Figure1, Silent<kErnest, 2>(Layer::Figure2), u"なるほど。家の娘たちにも、", u"聞かせてやりたい話です。"),
    kEnd
);

// Uses the same backdrop as kHorseOrigin30. Balthazar's two consecutive lines each keep Roland's
// Silent on Figure1.
constexpr auto kHorseOrigin4 = Join(
    TitleCard(u"ロランは働きかけのため、", u"バルタザールの治める地を訪れた。", u"老将軍は、古い馬を引いてきた。"),
    ScenePage(kBac<"ha320000">),
    Silent<kRoland, 4>(Layer::Figure1), Speaks<kBalthazar, 2>(Layer::Figure2, u"こやつはな、亡き陛下から", u"賜った馬じゃ。"),
    Speaks<kRoland, 4>(Layer::Figure1, Silent<kBalthazar, 2>(Layer::Figure2), u"先の王から……。", u"それは大変な名誉ですね。"),
    Silent<kRoland, 4>(Layer::Figure1), Speaks<kBalthazar, 12>(Layer::Figure2, u"うむ。名も陛下が", u"つけてくださったのじゃ。"),
    Silent<kRoland, 4>(Layer::Figure1), Speaks<kBalthazar, 2>(Layer::Figure2, u"どうじゃ、ロラン。", u"少し駆けぬか？"),
    Speaks<kRoland, 14>(Layer::Figure1, Silent<kBalthazar, 2>(Layer::Figure2), u"喜んで、お供します。"),
    kEnd
);

// Here and in the other chaotic-town scenes, ScenePage gets a music track as its second argument;
// the horse scenes pass the backdrop only. The peddler has no figure: CastFace shows him on the
// face layer, and each of Simon's lines clears that layer first.
constexpr auto kChaoticCity = Join(
    TitleCard(u"シモンは働きかけのため、", u"混沌の町を訪れた。", u"通りには、怪しげな物売りの声が響いていた。"),
    ScenePage(kBac<"ha031000">, kMus<"10">),
    Silent<kSimon, 3>(Layer::Figure1), CastFace<kPeddler, 0, 1>(), Speaks<kPeddler>(u"さあさあ、よその土地の品だよ！", u"北の毛皮に南の香辛料！", u"ここでしか手に入らないよ！"),
    Speaks<kSimon, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……この町でも、", u"よその品が売れるのか。"),
    Silent<kSimon, 3>(Layer::Figure1), CastFace<kPeddler, 10, 1>(), Speaks<kPeddler>(u"旦那、この町にないものなんて", u"ないのさ。", u"あるのは値段だけってね！"),
    Speaks<kSimon, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"商魂、たくましいことだ。"),
    kEnd
);

// Mathias speaks twice in a row, each time with ClearLayer(Layer::Face). The second clear follows
// one that already removed the townsman's face, and the two steps differ only in the number given
// to Speaks.
constexpr auto kChaoticCityV2 = Join(
    TitleCard(u"マティアスは働きかけのため、", u"混沌の町を訪れた。", u"町の住人が、薄笑いを浮かべて近づいてきた。"),
    ScenePage(kBac<"ha010000">, kMus<"13">),
    Silent<kMathias, 3>(Layer::Figure1), CastFace<kChaosTownsman, 0, 1>(), Speaks<kChaosTownsman>(u"よう、旅の人。", u"ひとつ忠告しとくぜ。", u"この町の奴は、みんな嘘つきだ。"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"なるほど。"),
    Speaks<kMathias, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"では、この町の住人である", u"あなたの言葉も、", u"嘘ということになりますね。"),
    Silent<kMathias, 3>(Layer::Figure1), CastFace<kChaosTownsman, 10, 1>(), Speaks<kChaosTownsman>(u"……へ？"),
    Speaks<kMathias, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"嘘つきの忠告が嘘なら、", u"皆は正直者。すると忠告は本当。", u"計算が合いませんね。"),
    Silent<kMathias, 3>(Layer::Figure1), CastFace<kChaosTownsman, 10, 1>(), Speaks<kChaosTownsman>(u"け、けっ、", u"面倒くせえ奴だな！"),
    kEnd
);

// Knight 31 and the tavern keeper, face to face over the counter: no standing figure.
constexpr auto kLeonFace = FigureInForm<kLeon, 1, 0, 1>(Layer::Face);
// Differs from kLeonFace only in the third template argument, 10 in place of 0. It is reused for
// both of Leon's later lines.
constexpr auto kLeonFaceSmiles = FigureInForm<kLeon, 1, 10, 1>(Layer::Face);
// Every exchange is a Steps pair of a face step and a Speaks, with no Figure layer at all. The two
// speakers take Layer::Face in turn, so no ClearLayer appears between lines.
constexpr auto kChaoticCityV3 = Join(
    TitleCard(u"レオンは働きかけのため、", u"混沌の町を訪れた。", u"彼は、薄暗い酒場の扉をくぐった。"),
    ScenePage(kBac<"ha031000">, kMus<"13">),
    Steps(CastFace<kChaosTavernKeeper, 0, 1>(), Speaks<kChaosTavernKeeper>(u"いらっしゃい。", u"見ねえ顔だな。")),
    Steps(kLeonFace, Speaks<kLeon>(u"一杯もらえますか。", u"いちばん強いのを。")),
    Steps(CastFace<kChaosTavernKeeper, 0, 1>(), Speaks<kChaosTavernKeeper>(u"……あんた、", u"長くねえな。")),
    Steps(kLeonFaceSmiles, Speaks<kLeon>(u"おや、わかりますか。")),
    Steps(CastFace<kChaosTavernKeeper, 10, 1>(),
        Speaks<kChaosTavernKeeper>(u"この町じゃ、そういう客は", u"見慣れてるんでね。", u"今夜の酒は、俺のおごりだ。")),
    Steps(kLeonFaceSmiles, Speaks<kLeon>(u"それはありがたい。", u"遠慮なくいただきますよ。")),
    kEnd
);

// Narration lines use CastFace<kNarration, 0, 1> on the face layer between the werewolf's lines.
// Cedric's figure stays on Figure1 throughout, shown through Silent or Speaks at every step.
constexpr auto kChaoticCityV4 = Join(
    TitleCard(u"セドリックは働きかけのため、", u"混沌の町を訪れた。", u"路地の暗がりから、獣の臭いが漂ってきた。"),
    ScenePage(kBac<"ha031000">, kMus<"13">),
    Silent<kCedric, 3>(Layer::Figure1), CastFace<kWerewolf, 0, 1>(), Speaks<kWerewolf>(u"おい、じじい。", u"ここは人間の来るとこじゃねえ。", u"とっとと失せな。"),
    Speaks<kCedric, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"ほう。", u"わしに言うておるのか。"),
    Silent<kCedric, 3>(Layer::Figure1), CastFace<kWerewolf, 10, 1>(), Speaks<kWerewolf>(u"ほかに誰がいるってんだ、", u"老いぼれ！"),
    Steps(Silent<kCedric, 13>(Layer::Figure1), CastFace<kNarration, 0, 1>(),
        Speaks<kNarration>(u"老騎士は、ただ黙って", u"人狼を見据えた。")),
    Silent<kCedric, 3>(Layer::Figure1), CastFace<kWerewolf, 10, 1>(), Speaks<kWerewolf>(u"……っ！"),
    Steps(Silent<kCedric, 3>(Layer::Figure1), CastFace<kNarration, 0, 1>(),
        Speaks<kNarration>(u"人狼は尾を垂れ、", u"路地の奥へ逃げ去った。")),
    Speaks<kCedric, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"ふん。", u"若い者は、口ばかり達者でいかん。"),
    kEnd
);

// The villager's cry has no CastFace step before it, and Damien's line just before cleared
// Layer::Face, so the cry is shown with no face. Damien is alone on Figure1 for the whole scene.
constexpr auto kWildCountryside = Join(
    TitleCard(u"ダミアンは働きかけのため、", u"アルノーの治める地を訪れた。", u"町の外には、豊かな野が広がっていた。"),
    ScenePage(kBac<"ha040000">),
    Speaks<kDamien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"よい風です。", u"この地の野は、実にのびやかで", u"ございますね。"),
    Speaks<kDamien, 13>(Layer::Figure1, ClearLayer(Layer::Face), u"しばし、この風に", u"身を任せるといたしましょう。"),
    Silent<kDamien, 3>(Layer::Figure1), Speaks<kVillager>(u"だ、誰かーっ！", u"助けてくれえっ！"),
    Speaks<kDamien, 3>(Layer::Figure1, ClearLayer(Layer::Face), u"……！", u"参ります！"),
    kEnd
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kHorseOrigin40>(u"SideEventHorseOrigin40"),
    Scene<kHorseOrigin34>(u"SideEventHorseOrigin34"),
    Scene<kHorseOrigin30>(u"SideEventHorseOrigin30"),
    Scene<kHorseOrigin12>(u"SideEventHorseOrigin12"),
    Scene<kHorseOrigin11V2>(u"SideEventHorseOrigin11V2"),
    Scene<kHorseOrigin10>(u"SideEventHorseOrigin10"),
    Scene<kHorseOrigin9>(u"SideEventHorseOrigin9"),
    Scene<kHorseOrigin8>(u"SideEventHorseOrigin8"),
    Scene<kHorseOrigin7>(u"SideEventHorseOrigin7"),
    Scene<kHorseOrigin6>(u"SideEventHorseOrigin6"),
    Scene<kHorseOrigin5>(u"SideEventHorseOrigin5"),
    Scene<kHorseOrigin4>(u"SideEventHorseOrigin4"),
    Scene<kChaoticCity>(u"SideEventChaoticCity"),
    Scene<kChaoticCityV2>(u"SideEventChaoticCityV2"),
    Scene<kChaoticCityV3>(u"SideEventChaoticCityV3"),
    Scene<kChaoticCityV4>(u"SideEventChaoticCityV4"),
    Scene<kWildCountryside>(u"SideEventWildCountryside"),
};

} // namespace

// Returns the file's scene table as a read-only span. kScenes is a namespace-scope constexpr
// array, so the span stays valid for the life of the program. It holds one entry per scene above,
// 17 in all, in table order.
std::span<const SceneDef> SideEventSingleScenes()
{
    // The array converts to std::span implicitly, so the span's length always follows the number
    // of entries in kScenes.
    return kScenes;
}

} // namespace GTav
