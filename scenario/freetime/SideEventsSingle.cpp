// The side events that stand alone: the names of the lords' and knights'
// horses, the chaotic town of area 3, and the wild country of area 8.
#include "scenario/cast/Knights21Cast.h"
#include "scenario/cast/Knights28Cast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/cast/LordsCast.h"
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
using Pierre40 = Duo<kPierre, 4, kMichel, 2>;
constexpr auto kHorseOrigin40 = Join(
    TitleCard(u"ミシェルは働きかけのため、", u"ピエールの治める地を訪れた。", u"若き領主は、ミシェルの馬に興味津々だった。"),
    ScenePage(kBac<"ha110000">),
    Pierre40::First<1>(u"ねえ、その馬、崖を登るって本当？", u"ぼく、聞いたんだもん。"),
    Pierre40::Second(u"は、はい。", u"こいつは山の生まれで、", u"崖でもすいすい登るんです。"),
    Pierre40::First<1>(u"へんなの！", u"馬なのに、山羊みたい！"),
    Pierre40::Second<1>(u"よ、よろしければ、", u"一緒に登ってみませんか？"),
    Pierre40::First(u"やだ！", u"ぼく、落ちたら痛いもん。", u"見てるだけでいいよ。"),
    kEnd
);

using Victor34 = Duo<kVictor, 4, kMathias, 2>;
constexpr auto kHorseOrigin34 = Join(
    TitleCard(u"マティアスは働きかけのため、", u"ヴィクトルの治める港町を訪れた。", u"二人は轡を並べ、遠乗りに出た。"),
    ScenePage(kBac<"ha040000">),
    Victor34::First(u"マティアス殿、その馬の名は", u"『七割五分』と聞きましたが……。", u"妙な名ですな。"),
    Victor34::Second(u"ええ。この馬が勝負に勝つ見込みを", u"計算したところ、", u"ちょうど七割五分でしたので。"),
    Victor34::First<1>(u"なるほど、数字の名ですか。", u"商人としては、", u"嫌いではありませんぞ。"),
    Victor34::Second<1>(u"もっとも、計算し直すたびに", u"少しずつ変わるのですが。", u"名は変えないことにしています。"),
    kEnd
);

using Arnaud30 = Duo<kArnaud, 4, kJulien, 2>;
constexpr auto kHorseOrigin30 = Join(
    TitleCard(u"ジュリアンは働きかけのため、", u"アルノーの治める地を訪れた。", u"少年領主は、厩の前で彼を待っていた。"),
    ScenePage(kBac<"ha320000">),
    Arnaud30::First(u"あ、あの……ジュリアンさんの馬は、", u"なんという名前なんですか？"),
    Arnaud30::Second(u"聖人の名をもらいました。", u"正直で知られた聖人です。"),
    Arnaud30::First<1>(u"せ、聖人様の……？"),
    Arnaud30::Second<1>(u"はい。この名を呼ぶたびに、", u"正直であれと", u"自分を戒めております。"),
    Arnaud30::First(u"す、素敵です。", u"僕も、見習いたいです……。"),
    kEnd
);

constexpr std::array<Step, 8> kTitleWithNarrationFace = { kCleared[0], kCleared[1], kCleared[2],
    Backdrop(kPlainBackdrop), CastFace<kNarration, 0, 1>(), Wait(10, 10), TextWindow(),
    TitlePage(u"ティボーは働きかけのため、", u"ピエールの治める地を訪れた。", u"少年領主は、自慢の馬を見せたがった。") };
using Thibault12 = Duo<kThibault, 4, kPierre, 2>;
constexpr auto kHorseOrigin12 = Join(
    kTitleWithNarrationFace,
    ScenePage(kBac<"ha100000">),
    Thibault12::Second<1>(u"見て見て！", u"ぼくの馬、『ピエール号』って", u"いうんだよ！"),
    Thibault12::First(u"へえ、閣下と同じ名前でさあ。"),
    Thibault12::Second<1>(u"そうだよ。", u"ぼくと同じくらい", u"えらくて強いからだもん！"),
    Thibault12::First<1>(u"がははっ、そいつは", u"立派な名前だぜ。"),
    kEnd
);

using Julien11 = Duo<kJulien, 4, kFernand, 2>;
constexpr auto kHorseOrigin11V2 = Join(
    TitleCard(u"ジュリアンは働きかけのため、", u"フェルナンの治める地を訪れた。", u"老領主は、馬の手入れをしていた。"),
    ScenePage(kBac<"ha100000">),
    Julien11::First(u"よい馬ですね。", u"名は何というのですか。"),
    Julien11::Second(u"『とかげ』じゃ。"),
    Julien11::First<1>(u"……とかげ、ですか。"),
    Julien11::Second<1>(u"ふん、昔わしの工房に", u"やたら賢いとかげがおってな。", u"からくりの隙間を抜けるのが得意じゃった。"),
    Julien11::Second(u"こいつも小回りが利く。", u"だから『とかげ』じゃ。", u"文句はあるまい。"),
    Julien11::First(u"いいえ。", u"よい名だと思います。"),
    kEnd
);

using Bastien10 = Duo<kBastien, 4, kMarguerite, 2>;
constexpr auto kHorseOrigin10 = Join(
    TitleCard(u"バスチアンは働きかけのため、", u"マルグリットの治める地を訪れた。", u"女領主の愛馬が、庭に繋がれていた。"),
    ScenePage(kBac<"ha100000">),
    Bastien10::First(u"きれいな馬ですね。", u"名前には、何か由来が", u"あるんですか？"),
    Bastien10::Second(u"いいえ、特にございませんわ。", u"響きが気に入っただけですの。"),
    Bastien10::First<1>(u"てっきり、亡くなった旦那様に", u"ゆかりの名前かと……。"),
    Bastien10::Second<1>(u"……あの人は、", u"馬に名をつけるような", u"方ではございませんでしたわ。"),
    Bastien10::First(u"あ……。", u"すみません、余計なことを", u"言っちまいました。"),
    Bastien10::Second(u"よろしいのですわ。", u"お気になさらないで。"),
    kEnd
);

using Noel9 = Solo<kNoel>;
constexpr auto kHorseOrigin9 = Join(
    TitleCard(u"ノエルは働きかけのため、", u"ルネの治める地を訪れた。", u"領主は、馬場で彼を迎えた。"),
    ScenePage(kBac<"ha260000">),
    Steps(Silent<kNoel, 3>(Layer::Figure1), CastFace<kRene, 0, 1>(),
        Line<kRene>(u"ようこそ。", u"私の馬術を、とくとご覧あれ。"), Wait(0, 0),
        Sound(kSnd<"017">), WaitPage(30)),
    Noel9::Says(u"……はあ。", u"見るだけなら、どうぞ。"),
    Steps(Silent<kNoel, 3>(Layer::Figure1), CastFace<kRene, 10, 1>(),
        Line<kRene>(u"我が愛馬『薔薇の吐息』と私は、", u"一心同体なのですよ。", u"ほら、このとおり！"),
        WaitPage(30), Wait(0, 0), Sound(kSnd<"004">), WaitPage(30)),
    Noel9::Says<1>(u"……名前のほうが", u"長いですね。"),
    Steps(Silent<kNoel, 3>(Layer::Figure1), ClearLayer(Layer::Face),
        Speaks<kRene>(u"ふふ、美しいものには", u"美しい名が要るのです。")),
    kEnd
);

using Hugues8 = Duo<kHugues, 4, kArnaud, 2>;
constexpr auto kHorseOrigin8 = Join(
    TitleCard(u"ユーグは働きかけのため、", u"アルノーの治める地を訪れた。", u"少年領主は、馬の名の話を始めた。"),
    ScenePage(kBac<"ha100000">),
    Hugues8::Second(u"ぼ、僕の馬は、", u"この地の言い伝えの亀から", u"名前をもらったんです。"),
    Hugues8::First(u"亀？", u"馬なのに、亀なんだ。"),
    Hugues8::Second<1>(u"は、はい。甲羅が虹色に光る", u"亀で……見た人には", u"幸運が訪れるんです。"),
    Hugues8::First<1>(u"へえ、素敵な話だね。", u"それなら、足が遅くても", u"許してあげられるよ。"),
    Hugues8::Second(u"お、遅くはないです……！"),
    kEnd
);

using Simon7 = Duo<kSimon, 4, kGaston, 2>;
constexpr auto kHorseOrigin7 = Join(
    TitleCard(u"シモンは働きかけのため、", u"ガストンの治める北の地を訪れた。", u"二人は馬を並べて駆けた。"),
    ScenePage(kBac<"ha040000">),
    Simon7::First(u"ガストン殿、", u"その馬の名の由来を", u"うかがってもよろしいか。"),
    Simon7::Second(u"名前だあ？", u"そりゃあ、あれだ……。"),
    Simon7::Second<1>(u"……忘れちまった！", u"がっはっは！"),
    Simon7::First(u"……さようか。"),
    kEnd
);

using Hugues6 = Duo<kHugues, 4, kVictor, 2>;
constexpr auto kHorseOrigin6 = Join(
    TitleCard(u"ユーグは働きかけのため、", u"ヴィクトルの治める港町を訪れた。", u"領主の傍らには、一頭の馬がいた。"),
    ScenePage(kBac<"ha100000">),
    Hugues6::First(u"その馬、ずっとヴィクトル殿の", u"そばを離れないんだね。"),
    Hugues6::Second(u"ええ。私がこの世に", u"留まっているように、", u"この馬も留まってくれたのですよ。"),
    Hugues6::First<1>(u"それって……。"),
    Hugues6::Second<1>(u"主と従の絆、というやつですな。", u"損得では測れぬものも", u"あるのですよ。"),
    kEnd
);

using Colin5 = Duo<kColin, 4, kErnest, 2>;
constexpr auto kHorseOrigin5 = Join(
    TitleCard(u"コランは働きかけのため、", u"エルネストの治める地を訪れた。", u"学者の領主は、愛馬の話をしてくれた。"),
    ScenePage(kBac<"ha100000">),
    Colin5::Second(u"この馬は、私の誕生日に", u"生まれたのです。"),
    Colin5::First(u"それは、めでたい巡り合わせですね。"),
    Colin5::Second<1>(u"ええ。ですから古い言葉で", u"『双子』を意味する名を", u"つけました。"),
    Colin5::First<1>(u"なるほど。家の娘たちにも、", u"聞かせてやりたい話です。"),
    kEnd
);

using Roland4 = Duo<kRoland, 4, kBalthazar, 2>;
constexpr auto kHorseOrigin4 = Join(
    TitleCard(u"ロランは働きかけのため、", u"バルタザールの治める地を訪れた。", u"老将軍は、古い馬を引いてきた。"),
    ScenePage(kBac<"ha320000">),
    Roland4::Second(u"こやつはな、亡き陛下から", u"賜った馬じゃ。"),
    Roland4::First(u"先の王から……。", u"それは大変な名誉ですね。"),
    Roland4::Second<1>(u"うむ。名も陛下が", u"つけてくださったのじゃ。"),
    Roland4::Second(u"どうじゃ、ロラン。", u"少し駆けぬか？"),
    Roland4::First<1>(u"喜んで、お供します。"),
    kEnd
);

using Simon3 = Solo<kSimon>;
constexpr auto kChaoticCity = Join(
    TitleCard(u"シモンは働きかけのため、", u"混沌の町を訪れた。", u"通りには、怪しげな物売りの声が響いていた。"),
    ScenePage(kBac<"ha031000">, kMus<"10">),
    Simon3::HearsFace<kPeddler>(u"さあさあ、よその土地の品だよ！", u"北の毛皮に南の香辛料！", u"ここでしか手に入らないよ！"),
    Simon3::Says(u"……この町でも、", u"よその品が売れるのか。"),
    Simon3::HearsFace<kPeddler, 1>(u"旦那、この町にないものなんて", u"ないのさ。", u"あるのは値段だけってね！"),
    Simon3::Says<1>(u"商魂、たくましいことだ。"),
    kEnd
);

using Mathias3 = Solo<kMathias>;
constexpr auto kChaoticCityV2 = Join(
    TitleCard(u"マティアスは働きかけのため、", u"混沌の町を訪れた。", u"町の住人が、薄笑いを浮かべて近づいてきた。"),
    ScenePage(kBac<"ha010000">, kMus<"13">),
    Mathias3::HearsFace<kChaosTownsman>(u"よう、旅の人。", u"ひとつ忠告しとくぜ。", u"この町の奴は、みんな嘘つきだ。"),
    Mathias3::Says(u"なるほど。"),
    Mathias3::Says<1>(u"では、この町の住人である", u"あなたの言葉も、", u"嘘ということになりますね。"),
    Mathias3::HearsFace<kChaosTownsman, 1>(u"……へ？"),
    Mathias3::Says(u"嘘つきの忠告が嘘なら、", u"皆は正直者。すると忠告は本当。", u"計算が合いませんね。"),
    Mathias3::HearsFace<kChaosTownsman, 1>(u"け、けっ、", u"面倒くせえ奴だな！"),
    kEnd
);

// Knight 31 and the tavern keeper, face to face over the counter: no standing figure.
constexpr auto kLeonFace = FigureInForm<kLeon, 1, 0, 1>(Layer::Face);
constexpr auto kLeonFaceSmiles = FigureInForm<kLeon, 1, 10, 1>(Layer::Face);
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

using Cedric3 = Solo<kCedric>;
constexpr auto kChaoticCityV4 = Join(
    TitleCard(u"セドリックは働きかけのため、", u"混沌の町を訪れた。", u"路地の暗がりから、獣の臭いが漂ってきた。"),
    ScenePage(kBac<"ha031000">, kMus<"13">),
    Cedric3::HearsFace<kWerewolf>(u"おい、じじい。", u"ここは人間の来るとこじゃねえ。", u"とっとと失せな。"),
    Cedric3::Says(u"ほう。", u"わしに言うておるのか。"),
    Cedric3::HearsFace<kWerewolf, 1>(u"ほかに誰がいるってんだ、", u"老いぼれ！"),
    Steps(Silent<kCedric, 13>(Layer::Figure1), CastFace<kNarration, 0, 1>(),
        Speaks<kNarration>(u"老騎士は、ただ黙って", u"人狼を見据えた。")),
    Cedric3::HearsFace<kWerewolf, 1>(u"……っ！"),
    Steps(Silent<kCedric, 3>(Layer::Figure1), CastFace<kNarration, 0, 1>(),
        Speaks<kNarration>(u"人狼は尾を垂れ、", u"路地の奥へ逃げ去った。")),
    Cedric3::Says<1>(u"ふん。", u"若い者は、口ばかり達者でいかん。"),
    kEnd
);

using Damien8 = Solo<kDamien>;
constexpr auto kWildCountryside = Join(
    TitleCard(u"ダミアンは働きかけのため、", u"アルノーの治める地を訪れた。", u"町の外には、豊かな野が広がっていた。"),
    ScenePage(kBac<"ha040000">),
    Damien8::Says(u"よい風です。", u"この地の野は、実にのびやかで", u"ございますね。"),
    Damien8::Says<1>(u"しばし、この風に", u"身を任せるといたしましょう。"),
    Damien8::Hears(kVillager, u"だ、誰かーっ！", u"助けてくれえっ！"),
    Damien8::Says(u"……！", u"参ります！"),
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

std::span<const SceneDef> SideEventSingleScenes()
{
    return kScenes;
}

} // namespace GTav
