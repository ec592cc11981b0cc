// Knight 31's summon-after scenes: each runs a talk in the princess's room
// (his promise to keep her from boredom; the tale of his leg wound; the
// mind reading), then a story part at court (his meal with the regent; the
// duel rumour and the maid questioning the regent; his challenge to the
// regent and his talk with the maid). Each talk raises the princess's
// affinity toward him by 500 and each story part by 1200, outside a replay.
// A talk stopped part-way leaves its parent to go on into the story part,
// whose first continue check then ends it.
#include "scenario/cast/Cast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

constexpr int kKnight = 31;
constexpr int kTalkGain = 500;
constexpr int kStoryGain = 1200;
constexpr int kEnd = 90;

// clang-format off
constexpr const char16_t* kSilent = PathByCode<Cast::kLeon, 1030>();
constexpr const char16_t* kSpeaks = PathByCode<Cast::kLeon, 1031>();
constexpr const char16_t* kBesideSilent = PathByCode<Cast::kLeon, 1040>();
constexpr const char16_t* kBesideSpeaks = PathByCode<Cast::kLeon, 1041>();
constexpr const char16_t* kWithMaidSilent = PathByCode<Cast::kLeon, 1020>();
constexpr const char16_t* kWithMaidSpeaks = PathByCode<Cast::kLeon, 1021>();
constexpr const char16_t* kOutburst = PathByCode<Cast::kLeon, 1241>();
constexpr const char16_t* kKnightFace = PathByCode<Cast::kLeon, 1001>();
constexpr const char16_t* kRegentFrowns = PathByCode<Cast::kRegent, 221>();
constexpr const char16_t* kRegentFlustered = PathByCode<Cast::kRegent, 421>();
constexpr const char16_t* kRegentShouts = PathByCode<Cast::kRegent, 621>();
constexpr const char16_t* kRegentSighs = PathByCode<Cast::kRegent, 721>();
constexpr const char16_t* kMaidBesideListens = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidBesideSpeaks = PathByCode<Cast::kMaid, 41>();
constexpr const char16_t* kMaidCheerful = PathByCode<Cast::kMaid, 141>();
constexpr const char16_t* kMaidPouts = PathByCode<Cast::kMaid, 441>();
constexpr const char16_t* kMaidTeary = PathByCode<Cast::kMaid, 641>();
constexpr const char16_t* kRoom = kBac<"ha160000">;

constexpr Step kTalkOpening[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kRoom), Figure2(kSilent), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kSpeaks),
};
constexpr SceneDef kTalkOpeningScene = Scene<kTalkOpening>(u"Knight31TalkOpening");

constexpr Step kSummon1[] = {
    Call(kTalkOpeningScene), Check(),
    Speaks<Cast::kLeon>(u"お呼びですか、姫君。", u"……おや、ずいぶん退屈そうなお顔だ。"),
    Speaks<Cast::kLeon>(u"書類と謁見ばかりじゃ無理もない。"),
    Speaks<Cast::kLeon>(u"王になる方が退屈で死んだなんて、", u"歴史に残したくありませんからね。"),
    Speaks<Cast::kLeon>(u"そこで、私から一つ約束を。"),
    Speaks<Cast::kLeon>(u"私がお仕えする限り、", u"姫君を退屈させはしませんよ。"),
    ClearText(), Figure2(kSilent), Transition(0),
    Choose(u"scr/6351.txt(322)", u"本当に？", u"期待しているわ", u"もう退屈しているわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"本当に？"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"本当ですとも。", u"口だけは誰にも負けませんから。"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"期待しているわ"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"おっと、期待されると弱いな。", u"……ま、頑張りましょう。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"もう退屈しているわ"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"手厳しい。"),
    Speaks<Cast::kLeon>(u"では今から、とっておきの", u"旅の話でもいたしましょうか。"),
    Label(4),
    Figure2(kSpeaks),
    Speaks<Cast::kLeon>(u"ま、気長に付き合ってください。", u"退屈しのぎなら任せておけってわけです。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kTalkGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kDuelTale[] = {
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"ご名答。決闘の傷です。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"北の国で、酒場の女将を口説いていたら、", u"亭主が剣を抜きましてね。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"こっちは丸腰、向こうは酔っぱらい。", u"逃げ回るうちに、すねをざっくりと。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"……決闘というより、", u"ただの夫婦喧嘩の巻き添えですね。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"以来、人妻には手を出さないと", u"決めております。はい。"),
};

constexpr Step kWhaleTale[] = {
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"ほう、鯨と来ましたか。", u"実はそれが正解なんです。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"若い頃、南の海で船に乗っていました。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"ある朝、見張りが叫んだんです。", u"山が動いているぞ、ってね。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"山じゃありません。", u"船の三倍はある、白い鯨でした。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"船長は銛を持てと怒鳴りました。", u"あれを仕留めれば一生遊んで暮らせると。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"私も若かった。", u"真っ先に小舟に飛び乗りましたよ。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"鯨は、こちらをじっと見ていました。", u"大きな、静かな目で。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"銛を投げたのは、隣の男です。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"次の瞬間、海がひっくり返りました。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"尾びれ一振りで、小舟は木っ端みじん。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"私は海に投げ出されて、", u"船の破片でこの脚を裂かれたんです。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"沈みかけた時、", u"何か大きなものが私を押し上げました。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"……あの鯨です。", u"銛を投げられた、その当の鯨が。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"気がつけば、私は浜に打ち上げられていました。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"それ以来、鯨の肉だけは", u"どうしても食べられなくてね。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"……信じるかどうかは、", u"姫君にお任せしますよ。"),
};

constexpr Step kDragonTale[] = {
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"竜とは、お目が高い。", u"そう、竜の谷での話です。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"仲間四人で、竜の巣の宝を狙いましてね。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"谷の奥は、骨と灰ばかり。", u"生きて帰った者はいないと聞きました。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"巣にいたのは、年老いた竜でした。", u"片目はもう白く濁っていた。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"仲間が斬りかかった途端、", u"炎が谷じゅうを舐めました。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"私は仲間を岩陰に引きずり込んで、", u"その時、尾の棘がこの脚に。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"宝は一枚の金貨も取れませんでした。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"でも、四人とも生きて帰った。", u"それが何よりの宝ってわけです。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"……と、酒場ではいつも", u"こう締めくくるんですがね。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"本当のところは、ご想像にお任せします。"),
};

constexpr SceneDef kDuelTaleScene = Scene<kDuelTale>(u"Scr6351Summon2DuelTale");
constexpr SceneDef kWhaleTaleScene = Scene<kWhaleTale>(u"Scr6351Summon2WhaleTale");
constexpr SceneDef kDragonTaleScene = Scene<kDragonTale>(u"Scr6351Summon2DragonTale");

constexpr Step kSummon2[] = {
    Call(kTalkOpeningScene), Check(),
    Speaks<Cast::kLeon>(u"姫君、さっきから私の脚ばかり見てますね。"),
    Speaks<Cast::kLeon>(u"ああ、この傷ですか。", u"歩き方で分かっちゃいましたか。"),
    Speaks<Cast::kLeon>(u"古傷でしてね。雨の日には少し痛む。"),
    Speaks<Cast::kLeon>(u"さて、どうしてできた傷だと思います？", u"当てたら、その話をしましょう。"),
    ClearText(), Figure2(kSilent), Transition(0),
    Choose(u"scr/6351.txt(419)", u"決闘の傷", u"鯨に襲われた傷", u"竜と戦った傷"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"決闘の傷"),
    Call(kDuelTaleScene),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"鯨に襲われた傷"),
    Call(kWhaleTaleScene),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"竜と戦った傷"),
    Call(kDragonTaleScene),
    Label(4),
    Figure2(kSpeaks),
    Speaks<Cast::kLeon>(u"昔話はこのくらいにしておきましょう。"),
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kBac<"ha161000">), Face(kPrincessFace), Figure2(kSpeaks), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kLeon>(u"またお聞かせしますよ。", u"傷の数だけ、話の種はありますから。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kTalkGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kSummon3[] = {
    Call(kTalkOpeningScene), Check(),
    Speaks<Cast::kLeon>(u"姫君、今日は特技をお見せしましょう。"),
    Speaks<Cast::kLeon>(u"人の心を読む術です。", u"砂の国の占い師に習いました。"),
    Speaks<Cast::kLeon>(u"さあ、私の目を見て。", u"……ふむふむ、見えてきましたよ。"),
    Speaks<Cast::kLeon>(u"姫君が今、考えていることは――"),
    ClearText(), Figure2(kSilent), Transition(0),
    Choose(u"scr/6351.txt(174)", u"当ててみて", u"どうせ嘘でしょう", u"心を読まないで"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"当ててみて"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"今夜のお夕食は何かしら、でしょう？"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"……え、違う？　おかしいな。", u"占い師に授業料を返してもらわないと。"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"どうせ嘘でしょう"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"ばれましたか。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"心なんて読めやしません。", u"顔色を見て、当て推量を言うだけです。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"でも姫君の顔は正直だから、", u"当て推量でもよく当たるんですよ。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"心を読まないで"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"おや、読まれて困ることでも？"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"……冗談です。そんな術、", u"本当は使えやしませんよ。"),
    Figure2(kSpeaks), Speaks<Cast::kLeon>(u"姫君の心は、姫君が話してくれるまで", u"大人しく待つことにします。"),
    Label(4),
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kRoom), Figure2(kSilent), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kLeon>(u"ま、一つだけ分かることがあります。", u"姫君は今、少し笑っている。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kTalkGain),
    Label(kEnd),
    EndScene(),
};

constexpr SceneDef kSummon1Scene = Scene<kSummon1>(u"Scr6351Summon1");
constexpr SceneDef kSummon2Scene = Scene<kSummon2>(u"Scr6351Summon2");
constexpr SceneDef kSummon3Scene = Scene<kSummon3>(u"Scr6351Summon3");

constexpr Step kAfter1[] = {
    Call(kSummon1Scene),
    Music(0, nullptr),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha150000">), Figure2(kSpeaks), Wait(30, 30), Pause(10),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), TextWindow(),
    Speaks<Cast::kRegent>(u"レオン殿。こんなところで何をしておられる。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"摂政殿を待っていたんですよ。", u"どうです、一緒に昼飯でも。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"私は忙しい。流れ者の相手をする暇など――"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"まあまあ。腹が減っては政もできませんよ。"),
    Music(0, kMus<"03">),
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kBac<"ha301000">), Figure1(kRegentListens), Figure2(kBesideSilent), Wait(10, 20),
    TextWindow(),
    Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"ここの煮込みは絶品でしてね。", u"城の料理人にも負けません。"),
    Speaks<Cast::kLeon>(u"今日は私のおごりです。遠慮なくどうぞ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"……下町の酒場に連れてきて、何の魂胆だ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"魂胆だなんて。", u"摂政殿と仲良くなりたいだけですよ。"),
    Figure1(kRegentShouts), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"白々しい！"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"ま、一口どうぞ。話はそれからです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"……む。", u"……これは、確かに悪くない。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"でしょう？"),
    Speaks<Cast::kLeon>(u"摂政殿はいつも難しい顔をしてますからね。", u"たまには旨いものでも食べないと。"),
    Speaks<Cast::kLeon>(u"姫君も心配していましたよ。", u"摂政殿は働きすぎだって。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"姫様が……そうか。"),
    Speaks<Cast::kRegent>(u"だが、話をそらすな。", u"貴殿に言っておきたいことがある。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"どうぞ。", u"酒の席での話は、後に残しませんから。"),
    Speaks<Cast::kLeon>(u"……なんて言うと、怒られますかね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"姫様から、離れていただきたい。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"……それはまた、率直ですね。"),
    Speaks<Cast::kLeon>(u"理由を聞いても？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"姫様は、じきに王となられるお方だ。"),
    Speaks<Cast::kRegent>(u"根無し草の騎士に心を寄せられては、", u"諸侯が黙っておらぬ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"根無し草、か。", u"……否定はできませんね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent),
    Speaks<Cast::kRegent>(u"貴殿の腕は認める。", u"だからこそ、騎士としてだけお仕えしてほしい。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"ご心配なく、摂政殿。"),
    Speaks<Cast::kLeon>(u"私はただの雇われ騎士です。", u"分はわきまえていますよ。"),
    Speaks<Cast::kLeon>(u"……ただね。"),
    Speaks<Cast::kLeon>(u"姫君を笑わせるのだけは、", u"やめるつもりはありません。"),
    Speaks<Cast::kLeon>(u"さ、冷めないうちにどうぞ。", u"今日のところは、それでおしまいです。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kStoryGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kAfter2[] = {
    Call(kSummon2Scene),
    Music(0, nullptr),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha090000">), Wait(30, 30),
    TextWindow(), Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"その頃、城の廊下では一つの噂が", u"ささやかれていた。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha301000">), Wait(0, 10),
    TextWindow(), Sound(kSnd<"001">),
    Speaks<Cast::kNarration>(u"摂政とレオンが、王女をめぐって決闘する――", u"噂は城下の酒場にまで広まっていた。"),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha081000">), Figure1(kRegentListens), Figure2(kMaidBesideListens), Wait(30, 30),
    TextWindow(),
    Figure1(kRegentSighs), Speaks<Cast::kRegent>(u"……はあ。どこへ行っても同じ話だ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"摂政様、お疲れですか？"),
    Figure1(kRegentFrowns), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"お前も聞いておろう。例の決闘の噂だ。"),
    Figure1(kRegentListens), Figure2(kMaidTeary), Speaks<Cast::kMaid>(u"き、聞きました……。", u"摂政様、本当に決闘なさるんですか？"),
    Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"レオン様はお強いんですよ。", u"摂政様が斬られたら、わたくし……。"),
    Figure1(kRegentFlustered), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"ば、馬鹿を申すな！", u"決闘などせぬ！"),
    Figure1(kRegentListens), Figure2(kMaidPouts), Speaks<Cast::kMaid>(u"じゃあ、どうしてそんな噂が立つんですか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"私が知りたい。"),
    Figure1(kRegentListens), Figure2(kMaidCheerful), Speaks<Cast::kMaid>(u"あ、もしかして……姫様のお部屋で", u"怒鳴り合った、あの時のことでは？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"……あれか。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"あの時のお二人、すごい剣幕でしたもの。"),
    Speaks<Cast::kMaid>(u"扉の外まで丸聞こえでしたし。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"ぐ……。"),
    Speaks<Cast::kRegent>(u"あれは姫様の御身を案じてのことだ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"摂政様は、レオン様がお嫌いなんですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"嫌いというわけではない。"),
    Speaks<Cast::kRegent>(u"ただ、あの男は軽すぎる。", u"姫様のおそばに置くには心もとない。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"でも、姫様はレオン様とお話しすると", u"よく笑っていらっしゃいます。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"……それは、知っておる。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"摂政様といる時より、ずっと。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"余計なことを言うでない。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"あっ、すみません。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"……だが、その通りかもしれぬ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"摂政様？"),
    Speaks<Cast::kMaid>(u"もしかして、やきもちですか？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"なっ……何を言うか！"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"ふふっ、お顔が赤いですよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"……私はただ、姫様が心配なだけだ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"知ってます。摂政様は、", u"いつも姫様のことばかりですもの。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kMaidBesideListens), Speaks<Cast::kRegent>(u"それが私の務めだ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Speaks<Cast::kMaid>(u"よかった……。"),
    Speaks<Cast::kMaid>(u"じゃあわたくし、噂を打ち消して回ってきますね！"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"013">), Wait(10, 20, kTrs<"4">),
    Figure1(kRegentAlone),
    Speaks<Cast::kRegent>(u"……やれやれ。あの娘には敵わぬ。"),
    Speaks<Cast::kRegent>(u"レオン殿と一度、話をせねばなるまいな。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kStoryGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kAfter3[] = {
    Call(kSummon3Scene),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha081000">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Wait(30, 30),
    TextWindow(), Sound(kSnd<"005">), Pause(30),
    Speaks<Cast::kRegent>(u"……誰だ。入れ。"),
    Sound(kSnd<"012">), Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Speaks<Cast::kLeon>(u"失礼しますよ、摂政殿。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"レオン殿か。何用だ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"例の噂、聞いてますよね。", u"私と摂政殿が決闘するって話。"),
    Speaks<Cast::kLeon>(u"いっそ、本当にやりませんか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"……正気か。"),
    Figure1(kRegentListens), Figure2(kOutburst), Speaks<Cast::kLeon>(u"正気ですとも。"),
    Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"摂政殿は私を姫君から遠ざけたい。", u"私は姫君のそばにいたい。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"それを剣で決めようと言うのか。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"言葉じゃ決まらなかったでしょう？"),
    Speaks<Cast::kLeon>(u"騎士らしく、白黒つけましょうよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"私は剣を置いて久しい。", u"勝負になると思うのか。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"ハンデは差し上げますよ。", u"私は利き腕を使いません。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"愚弄するか！"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"とんでもない。本気ですよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"……貴殿は、何がしたいのだ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"摂政殿の本音が聞きたい。"),
    Speaks<Cast::kLeon>(u"私が嫌いなのか、私の過去が嫌いなのか。"),
    Speaks<Cast::kLeon>(u"それとも、姫君を取られるのが嫌なのか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"……。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"答えられませんか。"),
    Speaks<Cast::kLeon>(u"なら、剣に答えてもらうしかない。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"断る。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"逃げるんですか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"私が斬られれば、姫様が悲しまれる。", u"貴殿が斬られても、同じことだ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Speaks<Cast::kLeon>(u"……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"それが、私の本音だ。"),
    Music(30, nullptr),
    Figure1(kRegentListens), Figure2(kOutburst),
    Speaks<Cast::kLeon>(u"……ずるいな、摂政殿は。"),
    Speaks<Cast::kLeon>(u"そんなこと言われたら、", u"剣なんて抜けないじゃないですか。"),
    Speaks<Cast::kLeon>(u"本当は、あなたに殴られたかったんです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"……何？"),
    Figure1(kRegentListens), Figure2(kOutburst),
    Speaks<Cast::kLeon>(u"昔、大切な人を待たせたまま、", u"旅に出たことがありましてね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), Figure2(kBesideSilent), Speaks<Cast::kRegent>(u"……父から聞いた。"),
    Speaks<Cast::kRegent>(u"貴殿を責める気は、もうない。"),
    Figure1(kRegentListens), Figure2(kOutburst),
    Speaks<Cast::kLeon>(u"……失礼しました。", u"頭を冷やしてきます。"),
    Sound(kSnd<"012">), TextWindow(), Transition(10), ClearLayer(kLayerFigure2), Transition(10), Pause(10),
    Sound(kSnd<"056">), Face(kKnightFace), Figure1(kRegentListens),
    Speaks<Cast::kLeon>(u"摂政殿。……いつか、一杯おごらせてください。"),
    Face(nullptr), FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"……煮込みの旨い店でなら、付き合おう。"),
    Face(kKnightFace),
    Speaks<Cast::kLeon>(u"はは。約束ですよ。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha151000">), Figure2(kWithMaidSilent), Figure1(kMaidBesideListens), Wait(10, 10),
    TextWindow(),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure1), Speaks<Cast::kMaid>(u"レオン様！　摂政様に決闘を", u"申し込んだって本当ですか！？"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Speaks<Cast::kLeon>(u"耳が早いなあ。……断られましたよ。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha301000">), Figure2(kWithMaidSilent), Figure1(kMaidBesideListens), Wait(10, 10, kTrs<"6">),
    TextWindow(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Speaks<Cast::kMaid>(u"もう、心配したんですからね。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Speaks<Cast::kLeon>(u"すみません。", u"ちょっと頭に血が上ってしまって。"),
    Speaks<Cast::kLeon>(u"摂政殿は、大人でした。"),
    Speaks<Cast::kLeon>(u"私のほうが、よっぽど子供だ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Figure2(kWithMaidSilent), Speaks<Cast::kMaid>(u"レオン様でも、そんなふうに思うんですね。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Speaks<Cast::kLeon>(u"思いますよ。しょっちゅうです。"),
    Speaks<Cast::kLeon>(u"へらへら笑ってるのは、", u"そうしないと格好がつかないからでね。"),
    Speaks<Cast::kLeon>(u"……おっと、今のは内緒ですよ。"),
    Speaks<Cast::kLeon>(u"特に姫君には。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Figure2(kWithMaidSilent), Speaks<Cast::kMaid>(u"どうしようかなあ。"),
    Speaks<Cast::kMaid>(u"お菓子を一つくださったら、黙っててあげます。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Speaks<Cast::kLeon>(u"商売上手だ。", u"……二つにしましょう。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Figure2(kWithMaidSilent), Speaks<Cast::kMaid>(u"わあ、交渉成立です！"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Speaks<Cast::kLeon>(u"摂政殿には、今度", u"旨い煮込みをおごる約束をしました。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Figure2(kWithMaidSilent), Speaks<Cast::kMaid>(u"まあ。仲直りしたんですね。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Speaks<Cast::kLeon>(u"さあ、どうでしょう。", u"ま、喧嘩友達ってところですかね。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1), Figure2(kWithMaidSilent), Speaks<Cast::kMaid>(u"ふふっ。姫様にお話ししたら、", u"きっと喜ばれますよ。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kStoryGain),
    Label(kEnd),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    kSummon1Scene,
    kSummon2Scene,
    kSummon3Scene,
    kDuelTaleScene,
    kWhaleTaleScene,
    kDragonTaleScene,
    Scene<kAfter1>(u"Scr6351SummonAfter1"),
    Scene<kAfter2>(u"Scr6351SummonAfter2"),
    Scene<kAfter3>(u"Scr6351SummonAfter3"),
};

} // namespace

std::span<const SceneDef> Knight31SummonScenes()
{
    return kScenes;
}

} // namespace GTav
