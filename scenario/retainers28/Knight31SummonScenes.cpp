// Knight 31's summon-after scenes: each runs a talk in the princess's room
// (his promise to keep her from boredom; the tale of his leg wound; the
// mind reading), then a story part at court (his meal with the regent; the
// duel rumour and the maid questioning the regent; his challenge to the
// regent and his talk with the maid). Each talk raises the princess's
// affinity toward him by 500 and each story part by 1200, outside a replay.
// A talk stopped part-way leaves its parent to go on into the story part,
// whose first continue check then ends it.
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
constexpr const char16_t* kSilent = kCha<"cd031030">;
constexpr const char16_t* kSpeaks = kCha<"cd031031">;
constexpr const char16_t* kBesideSilent = kCha<"cd031040">;
constexpr const char16_t* kBesideSpeaks = kCha<"cd031041">;
constexpr const char16_t* kWithMaidSilent = kCha<"cd031020">;
constexpr const char16_t* kWithMaidSpeaks = kCha<"cd031021">;
constexpr const char16_t* kOutburst = kCha<"cd031241">;
constexpr const char16_t* kKnightFace = kCha<"cd031001">;
constexpr const char16_t* kRegentFrowns = kCha<"ca020221">;
constexpr const char16_t* kRegentFlustered = kCha<"ca020421">;
constexpr const char16_t* kRegentShouts = kCha<"ca020621">;
constexpr const char16_t* kRegentSighs = kCha<"ca020721">;
constexpr const char16_t* kMaidBesideListens = kCha<"ca010040">;
constexpr const char16_t* kMaidBesideSpeaks = kCha<"ca010041">;
constexpr const char16_t* kMaidCheerful = kCha<"ca010141">;
constexpr const char16_t* kMaidPouts = kCha<"ca010441">;
constexpr const char16_t* kMaidTeary = kCha<"ca010641">;
constexpr const char16_t* kRoom = kBac<"ha160000">;

constexpr Step kTalkOpening[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kRoom), Figure2(kSilent), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kSpeaks),
};
constexpr SceneDef kTalkOpeningScene = Scene(u"Knight31TalkOpening", kTalkOpening);

constexpr Step kSummon1[] = {
    Call(kTalkOpeningScene), Check(),
    Page(kLeon, u"お呼びですか、姫君。", u"……おや、ずいぶん退屈そうなお顔だ。"),
    Page(kLeon, u"書類と謁見ばかりじゃ無理もない。"),
    Page(kLeon, u"王になる方が退屈で死んだなんて、", u"歴史に残したくありませんからね。"),
    Page(kLeon, u"そこで、私から一つ約束を。"),
    Page(kLeon, u"私がお仕えする限り、", u"姫君を退屈させはしませんよ。"),
    ClearText(), Figure2(kSilent), Transition(0),
    Choose(u"scr/6351.txt(322)", u"本当に？", u"期待しているわ", u"もう退屈しているわ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"本当に？"),
    Figure2(kSpeaks), Page(kLeon, u"本当ですとも。", u"口だけは誰にも負けませんから。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"期待しているわ"),
    Figure2(kSpeaks), Page(kLeon, u"おっと、期待されると弱いな。", u"……ま、頑張りましょう。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"もう退屈しているわ"),
    Figure2(kSpeaks), Page(kLeon, u"手厳しい。"),
    Page(kLeon, u"では今から、とっておきの", u"旅の話でもいたしましょうか。"),
    Label(4),
    Figure2(kSpeaks),
    Page(kLeon, u"ま、気長に付き合ってください。", u"退屈しのぎなら任せておけってわけです。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kTalkGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kDuelTale[] = {
    Figure2(kSpeaks), Page(kLeon, u"ご名答。決闘の傷です。"),
    Figure2(kSpeaks), Page(kLeon, u"北の国で、酒場の女将を口説いていたら、", u"亭主が剣を抜きましてね。"),
    Figure2(kSpeaks), Page(kLeon, u"こっちは丸腰、向こうは酔っぱらい。", u"逃げ回るうちに、すねをざっくりと。"),
    Figure2(kSpeaks), Page(kLeon, u"……決闘というより、", u"ただの夫婦喧嘩の巻き添えですね。"),
    Figure2(kSpeaks), Page(kLeon, u"以来、人妻には手を出さないと", u"決めております。はい。"),
};

constexpr Step kWhaleTale[] = {
    Figure2(kSpeaks), Page(kLeon, u"ほう、鯨と来ましたか。", u"実はそれが正解なんです。"),
    Figure2(kSpeaks), Page(kLeon, u"若い頃、南の海で船に乗っていました。"),
    Figure2(kSpeaks), Page(kLeon, u"ある朝、見張りが叫んだんです。", u"山が動いているぞ、ってね。"),
    Figure2(kSpeaks), Page(kLeon, u"山じゃありません。", u"船の三倍はある、白い鯨でした。"),
    Figure2(kSpeaks), Page(kLeon, u"船長は銛を持てと怒鳴りました。", u"あれを仕留めれば一生遊んで暮らせると。"),
    Figure2(kSpeaks), Page(kLeon, u"私も若かった。", u"真っ先に小舟に飛び乗りましたよ。"),
    Figure2(kSpeaks), Page(kLeon, u"鯨は、こちらをじっと見ていました。", u"大きな、静かな目で。"),
    Figure2(kSpeaks), Page(kLeon, u"銛を投げたのは、隣の男です。"),
    Figure2(kSpeaks), Page(kLeon, u"次の瞬間、海がひっくり返りました。"),
    Figure2(kSpeaks), Page(kLeon, u"尾びれ一振りで、小舟は木っ端みじん。"),
    Figure2(kSpeaks), Page(kLeon, u"私は海に投げ出されて、", u"船の破片でこの脚を裂かれたんです。"),
    Figure2(kSpeaks), Page(kLeon, u"沈みかけた時、", u"何か大きなものが私を押し上げました。"),
    Figure2(kSpeaks), Page(kLeon, u"……あの鯨です。", u"銛を投げられた、その当の鯨が。"),
    Figure2(kSpeaks), Page(kLeon, u"気がつけば、私は浜に打ち上げられていました。"),
    Figure2(kSpeaks), Page(kLeon, u"それ以来、鯨の肉だけは", u"どうしても食べられなくてね。"),
    Figure2(kSpeaks), Page(kLeon, u"……信じるかどうかは、", u"姫君にお任せしますよ。"),
};

constexpr Step kDragonTale[] = {
    Figure2(kSpeaks), Page(kLeon, u"竜とは、お目が高い。", u"そう、竜の谷での話です。"),
    Figure2(kSpeaks), Page(kLeon, u"仲間四人で、竜の巣の宝を狙いましてね。"),
    Figure2(kSpeaks), Page(kLeon, u"谷の奥は、骨と灰ばかり。", u"生きて帰った者はいないと聞きました。"),
    Figure2(kSpeaks), Page(kLeon, u"巣にいたのは、年老いた竜でした。", u"片目はもう白く濁っていた。"),
    Figure2(kSpeaks), Page(kLeon, u"仲間が斬りかかった途端、", u"炎が谷じゅうを舐めました。"),
    Figure2(kSpeaks), Page(kLeon, u"私は仲間を岩陰に引きずり込んで、", u"その時、尾の棘がこの脚に。"),
    Figure2(kSpeaks), Page(kLeon, u"宝は一枚の金貨も取れませんでした。"),
    Figure2(kSpeaks), Page(kLeon, u"でも、四人とも生きて帰った。", u"それが何よりの宝ってわけです。"),
    Figure2(kSpeaks), Page(kLeon, u"……と、酒場ではいつも", u"こう締めくくるんですがね。"),
    Figure2(kSpeaks), Page(kLeon, u"本当のところは、ご想像にお任せします。"),
};

constexpr SceneDef kDuelTaleScene = Scene(u"Scr6351Summon2DuelTale", kDuelTale);
constexpr SceneDef kWhaleTaleScene = Scene(u"Scr6351Summon2WhaleTale", kWhaleTale);
constexpr SceneDef kDragonTaleScene = Scene(u"Scr6351Summon2DragonTale", kDragonTale);

constexpr Step kSummon2[] = {
    Call(kTalkOpeningScene), Check(),
    Page(kLeon, u"姫君、さっきから私の脚ばかり見てますね。"),
    Page(kLeon, u"ああ、この傷ですか。", u"歩き方で分かっちゃいましたか。"),
    Page(kLeon, u"古傷でしてね。雨の日には少し痛む。"),
    Page(kLeon, u"さて、どうしてできた傷だと思います？", u"当てたら、その話をしましょう。"),
    ClearText(), Figure2(kSilent), Transition(0),
    Choose(u"scr/6351.txt(419)", u"決闘の傷", u"鯨に襲われた傷", u"竜と戦った傷"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"決闘の傷"),
    Call(kDuelTaleScene),
    Goto(4),
    Label(2),
    Page(kPrincess, u"鯨に襲われた傷"),
    Call(kWhaleTaleScene),
    Goto(4),
    Label(3),
    Page(kPrincess, u"竜と戦った傷"),
    Call(kDragonTaleScene),
    Label(4),
    Figure2(kSpeaks),
    Page(kLeon, u"昔話はこのくらいにしておきましょう。"),
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kBac<"ha161000">), Face(kPrincessFace), Figure2(kSpeaks), Wait(10, 10),
    TextWindow(),
    Page(kLeon, u"またお聞かせしますよ。", u"傷の数だけ、話の種はありますから。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kTalkGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kSummon3[] = {
    Call(kTalkOpeningScene), Check(),
    Page(kLeon, u"姫君、今日は特技をお見せしましょう。"),
    Page(kLeon, u"人の心を読む術です。", u"砂の国の占い師に習いました。"),
    Page(kLeon, u"さあ、私の目を見て。", u"……ふむふむ、見えてきましたよ。"),
    Page(kLeon, u"姫君が今、考えていることは――"),
    ClearText(), Figure2(kSilent), Transition(0),
    Choose(u"scr/6351.txt(174)", u"当ててみて", u"どうせ嘘でしょう", u"心を読まないで"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"当ててみて"),
    Figure2(kSpeaks), Page(kLeon, u"今夜のお夕食は何かしら、でしょう？"),
    Figure2(kSpeaks), Page(kLeon, u"……え、違う？　おかしいな。", u"占い師に授業料を返してもらわないと。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"どうせ嘘でしょう"),
    Figure2(kSpeaks), Page(kLeon, u"ばれましたか。"),
    Figure2(kSpeaks), Page(kLeon, u"心なんて読めやしません。", u"顔色を見て、当て推量を言うだけです。"),
    Figure2(kSpeaks), Page(kLeon, u"でも姫君の顔は正直だから、", u"当て推量でもよく当たるんですよ。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"心を読まないで"),
    Figure2(kSpeaks), Page(kLeon, u"おや、読まれて困ることでも？"),
    Figure2(kSpeaks), Page(kLeon, u"……冗談です。そんな術、", u"本当は使えやしませんよ。"),
    Figure2(kSpeaks), Page(kLeon, u"姫君の心は、姫君が話してくれるまで", u"大人しく待つことにします。"),
    Label(4),
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kRoom), Figure2(kSilent), Wait(10, 10),
    TextWindow(), Face(kPrincessFace), Figure2(kSpeaks),
    Page(kLeon, u"ま、一つだけ分かることがあります。", u"姫君は今、少し笑っている。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kTalkGain),
    Label(kEnd),
    EndScene(),
};

constexpr SceneDef kSummon1Scene = Scene(u"Scr6351Summon1", kSummon1);
constexpr SceneDef kSummon2Scene = Scene(u"Scr6351Summon2", kSummon2);
constexpr SceneDef kSummon3Scene = Scene(u"Scr6351Summon3", kSummon3);

constexpr Step kAfter1[] = {
    Call(kSummon1Scene),
    Music(0, nullptr),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha150000">), Figure2(kSpeaks), Wait(30, 30), Pause(10),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), TextWindow(),
    Page(kRegent, u"レオン殿。こんなところで何をしておられる。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"摂政殿を待っていたんですよ。", u"どうです、一緒に昼飯でも。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"私は忙しい。流れ者の相手をする暇など――"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"まあまあ。腹が減っては政もできませんよ。"),
    Music(0, kMus<"03">),
    ClearScreen(), Transition(0), Backdrop(kPlain), Wait(10, 10),
    Backdrop(kBac<"ha301000">), Figure1(kRegentListens), Figure2(kBesideSilent), Wait(10, 20),
    TextWindow(),
    Figure2(kBesideSpeaks),
    Page(kLeon, u"ここの煮込みは絶品でしてね。", u"城の料理人にも負けません。"),
    Page(kLeon, u"今日は私のおごりです。遠慮なくどうぞ。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"……下町の酒場に連れてきて、何の魂胆だ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"魂胆だなんて。", u"摂政殿と仲良くなりたいだけですよ。"),
    Figure1(kRegentShouts), Figure2(kBesideSilent),
    Page(kRegent, u"白々しい！"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"ま、一口どうぞ。話はそれからです。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"……む。", u"……これは、確かに悪くない。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"でしょう？"),
    Page(kLeon, u"摂政殿はいつも難しい顔をしてますからね。", u"たまには旨いものでも食べないと。"),
    Page(kLeon, u"姫君も心配していましたよ。", u"摂政殿は働きすぎだって。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"姫様が……そうか。"),
    Page(kRegent, u"だが、話をそらすな。", u"貴殿に言っておきたいことがある。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"どうぞ。", u"酒の席での話は、後に残しませんから。"),
    Page(kLeon, u"……なんて言うと、怒られますかね。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"姫様から、離れていただきたい。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"……それはまた、率直ですね。"),
    Page(kLeon, u"理由を聞いても？"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"姫様は、じきに王となられるお方だ。"),
    Page(kRegent, u"根無し草の騎士に心を寄せられては、", u"諸侯が黙っておらぬ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"根無し草、か。", u"……否定はできませんね。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent),
    Page(kRegent, u"貴殿の腕は認める。", u"だからこそ、騎士としてだけお仕えしてほしい。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"ご心配なく、摂政殿。"),
    Page(kLeon, u"私はただの雇われ騎士です。", u"分はわきまえていますよ。"),
    Page(kLeon, u"……ただね。"),
    Page(kLeon, u"姫君を笑わせるのだけは、", u"やめるつもりはありません。"),
    Page(kLeon, u"さ、冷めないうちにどうぞ。", u"今日のところは、それでおしまいです。"),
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
    Page(kNarration, u"その頃、城の廊下では一つの噂が", u"ささやかれていた。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha301000">), Wait(0, 10),
    TextWindow(), Sound(kSnd<"001">),
    Page(kNarration, u"摂政とレオンが、王女をめぐって決闘する――", u"噂は城下の酒場にまで広まっていた。"),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha081000">), Figure1(kRegentListens), Figure2(kMaidBesideListens), Wait(30, 30),
    TextWindow(),
    Figure1(kRegentSighs), Page(kRegent, u"……はあ。どこへ行っても同じ話だ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"摂政様、お疲れですか？"),
    Figure1(kRegentFrowns), Figure2(kMaidBesideListens), Page(kRegent, u"お前も聞いておろう。例の決闘の噂だ。"),
    Figure1(kRegentListens), Figure2(kMaidTeary), Page(kMaid, u"き、聞きました……。", u"摂政様、本当に決闘なさるんですか？"),
    Figure2(kMaidBesideSpeaks), Page(kMaid, u"レオン様はお強いんですよ。", u"摂政様が斬られたら、わたくし……。"),
    Figure1(kRegentFlustered), Figure2(kMaidBesideListens), Page(kRegent, u"ば、馬鹿を申すな！", u"決闘などせぬ！"),
    Figure1(kRegentListens), Figure2(kMaidPouts), Page(kMaid, u"じゃあ、どうしてそんな噂が立つんですか。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"私が知りたい。"),
    Figure1(kRegentListens), Figure2(kMaidCheerful), Page(kMaid, u"あ、もしかして……姫様のお部屋で", u"怒鳴り合った、あの時のことでは？"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"……あれか。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"あの時のお二人、すごい剣幕でしたもの。"),
    Page(kMaid, u"扉の外まで丸聞こえでしたし。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"ぐ……。"),
    Page(kRegent, u"あれは姫様の御身を案じてのことだ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"摂政様は、レオン様がお嫌いなんですか？"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"嫌いというわけではない。"),
    Page(kRegent, u"ただ、あの男は軽すぎる。", u"姫様のおそばに置くには心もとない。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"でも、姫様はレオン様とお話しすると", u"よく笑っていらっしゃいます。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"……それは、知っておる。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"摂政様といる時より、ずっと。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"余計なことを言うでない。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"あっ、すみません。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"……だが、その通りかもしれぬ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"摂政様？"),
    Page(kMaid, u"もしかして、やきもちですか？"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"なっ……何を言うか！"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"ふふっ、お顔が赤いですよ。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"……私はただ、姫様が心配なだけだ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"知ってます。摂政様は、", u"いつも姫様のことばかりですもの。"),
    Figure1(kCha<"ca020021">), Figure2(kMaidBesideListens), Page(kRegent, u"それが私の務めだ。"),
    Figure1(kRegentListens), Figure2(kMaidBesideSpeaks), Page(kMaid, u"よかった……。"),
    Page(kMaid, u"じゃあわたくし、噂を打ち消して回ってきますね！"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"013">), Wait(10, 20, kTrs<"4">),
    Figure1(kRegentAlone),
    Page(kRegent, u"……やれやれ。あの娘には敵わぬ。"),
    Page(kRegent, u"レオン殿と一度、話をせねばなるまいな。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kStoryGain),
    Label(kEnd),
    EndScene(),
};

constexpr Step kAfter3[] = {
    Call(kSummon3Scene),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha081000">), Figure1(kCha<"ca020021">), Wait(30, 30),
    TextWindow(), Sound(kSnd<"005">), Pause(30),
    Page(kRegent, u"……誰だ。入れ。"),
    Sound(kSnd<"012">), Figure1(kRegentListens), Figure2(kBesideSpeaks),
    Page(kLeon, u"失礼しますよ、摂政殿。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"レオン殿か。何用だ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"例の噂、聞いてますよね。", u"私と摂政殿が決闘するって話。"),
    Page(kLeon, u"いっそ、本当にやりませんか。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"……正気か。"),
    Figure1(kRegentListens), Figure2(kOutburst), Page(kLeon, u"正気ですとも。"),
    Figure2(kBesideSpeaks), Page(kLeon, u"摂政殿は私を姫君から遠ざけたい。", u"私は姫君のそばにいたい。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"それを剣で決めようと言うのか。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"言葉じゃ決まらなかったでしょう？"),
    Page(kLeon, u"騎士らしく、白黒つけましょうよ。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"私は剣を置いて久しい。", u"勝負になると思うのか。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"ハンデは差し上げますよ。", u"私は利き腕を使いません。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"愚弄するか！"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"とんでもない。本気ですよ。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"……貴殿は、何がしたいのだ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"摂政殿の本音が聞きたい。"),
    Page(kLeon, u"私が嫌いなのか、私の過去が嫌いなのか。"),
    Page(kLeon, u"それとも、姫君を取られるのが嫌なのか。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"……。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"答えられませんか。"),
    Page(kLeon, u"なら、剣に答えてもらうしかない。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"断る。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"逃げるんですか。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"私が斬られれば、姫様が悲しまれる。", u"貴殿が斬られても、同じことだ。"),
    Figure1(kRegentListens), Figure2(kBesideSpeaks), Page(kLeon, u"……。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"それが、私の本音だ。"),
    Music(30, nullptr),
    Figure1(kRegentListens), Figure2(kOutburst),
    Page(kLeon, u"……ずるいな、摂政殿は。"),
    Page(kLeon, u"そんなこと言われたら、", u"剣なんて抜けないじゃないですか。"),
    Page(kLeon, u"本当は、あなたに殴られたかったんです。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"……何？"),
    Figure1(kRegentListens), Figure2(kOutburst),
    Page(kLeon, u"昔、大切な人を待たせたまま、", u"旅に出たことがありましてね。"),
    Figure1(kCha<"ca020021">), Figure2(kBesideSilent), Page(kRegent, u"……父から聞いた。"),
    Page(kRegent, u"貴殿を責める気は、もうない。"),
    Figure1(kRegentListens), Figure2(kOutburst),
    Page(kLeon, u"……失礼しました。", u"頭を冷やしてきます。"),
    Sound(kSnd<"012">), TextWindow(), Transition(10), ClearLayer(kLayerFigure2), Transition(10), Pause(10),
    Sound(kSnd<"056">), Face(kKnightFace), Figure1(kRegentListens),
    Page(kLeon, u"摂政殿。……いつか、一杯おごらせてください。"),
    Face(nullptr), Figure1(kCha<"ca020021">),
    Page(kRegent, u"……煮込みの旨い店でなら、付き合おう。"),
    Face(kKnightFace),
    Page(kLeon, u"はは。約束ですよ。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha151000">), Figure2(kWithMaidSilent), Figure1(kMaidBesideListens), Wait(10, 10),
    TextWindow(),
    Figure1(kCha<"ca010441">), Page(kMaid, u"レオン様！　摂政様に決闘を", u"申し込んだって本当ですか！？"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Page(kLeon, u"耳が早いなあ。……断られましたよ。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha301000">), Figure2(kWithMaidSilent), Figure1(kMaidBesideListens), Wait(10, 10, kTrs<"6">),
    TextWindow(),
    Figure1(kCha<"ca010041">), Page(kMaid, u"もう、心配したんですからね。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Page(kLeon, u"すみません。", u"ちょっと頭に血が上ってしまって。"),
    Page(kLeon, u"摂政殿は、大人でした。"),
    Page(kLeon, u"私のほうが、よっぽど子供だ。"),
    Figure1(kCha<"ca010041">), Figure2(kWithMaidSilent), Page(kMaid, u"レオン様でも、そんなふうに思うんですね。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Page(kLeon, u"思いますよ。しょっちゅうです。"),
    Page(kLeon, u"へらへら笑ってるのは、", u"そうしないと格好がつかないからでね。"),
    Page(kLeon, u"……おっと、今のは内緒ですよ。"),
    Page(kLeon, u"特に姫君には。"),
    Figure1(kCha<"ca010041">), Figure2(kWithMaidSilent), Page(kMaid, u"どうしようかなあ。"),
    Page(kMaid, u"お菓子を一つくださったら、黙っててあげます。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Page(kLeon, u"商売上手だ。", u"……二つにしましょう。"),
    Figure1(kCha<"ca010041">), Figure2(kWithMaidSilent), Page(kMaid, u"わあ、交渉成立です！"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Page(kLeon, u"摂政殿には、今度", u"旨い煮込みをおごる約束をしました。"),
    Figure1(kCha<"ca010041">), Figure2(kWithMaidSilent), Page(kMaid, u"まあ。仲直りしたんですね。"),
    Figure1(kMaidBesideListens), Figure2(kWithMaidSpeaks), Page(kLeon, u"さあ、どうでしょう。", u"ま、喧嘩友達ってところですかね。"),
    Figure1(kCha<"ca010041">), Figure2(kWithMaidSilent), Page(kMaid, u"ふふっ。姫様にお話ししたら、", u"きっと喜ばれますよ。"),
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
    Scene(u"Scr6351SummonAfter1", kAfter1),
    Scene(u"Scr6351SummonAfter2", kAfter2),
    Scene(u"Scr6351SummonAfter3", kAfter3),
};

} // namespace

std::span<const SceneDef> Knight31SummonScenes()
{
    return kScenes;
}

} // namespace GTav
