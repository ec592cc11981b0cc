// Lord 8's impossible request (what the boy lord longs for, overheard in a
// talk with lord 10) and the visits of the six knights the princess can
// send to lobby him, each worth 300 of his affinity toward her.
#include "scenario/cast/Cast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// The opening of a visit: the road, the gate, lord 8's hall.
template <const CastMember& Knight, int KnightCode> constexpr auto VisitOpening(const char16_t* music)
{
    return Steps(AddAffinity(8, 1, 300), Music(0, music), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
        Transition(0), Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(20), ChangeBackdrop(kBac<"ha110000">),
        Wait(30, 30, kTrs<"6">), Pause(10), ChangeBackdrop(kBac<"ha100000">),
        FigureByCode<Knight, KnightCode>(Layer::Figure2), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1),
        Wait(30, 30, kTrs<"6">), TextWindow());
}

// clang-format off
constexpr auto kLobbyingFor36 = Steps(
    VisitOpening<Cast::kGuillaume, 40>(kMus<"06">),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"ようこそ。姫様の騎士の方ですね。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……ギヨームだ。本が好きだと聞いた。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"はい！　あなたも本を読まれるんですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……ああ。古い伝承の書を、少しな。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"伝承！　どんなお話ですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"海の底に沈んだ都の話や、", u"空に浮かぶ島の話だ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"わあ……。僕は魚の本が好きなんです。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……魚の本、か。それも悪くない。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"白い鯨の話があって、すごいんですよ。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……白い鯨。伝承にも出てくる。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"本当ですか！？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……書物は、別の世界をのぞく窓だ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"別の世界を、のぞく窓……。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……俺も、そのために本を読んでいる。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"僕もです！　ここにいても、", u"本を開けばどこへでも行けるから。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"ギヨームさん、また伝承のお話を聞かせてください。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……いいだろう。次は、とっておきの話を持ってくる。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), u"約束ですよ！"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kGuillaume, 41>(Layer::Figure2, u"……ああ、約束だ。"),
    EndScene()
);

constexpr auto kLobbyingFor37 = Steps(
    VisitOpening<Cast::kBastien, 1040>(kMus<"06">),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kBastien, 1041>(Layer::Figure2, u"やあ、アルノー様！　俺はバスチアンです！"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kBastien, 1041>(Layer::Figure2, u"文通相手を探してるって聞きましたよ！"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), u"ど、どうしてそれを。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kBastien, 1241>(Layer::Figure2, u"俺の妹なんてどうです？　可愛いですよ！"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), u"妹さん、ですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kBastien, 1041>(Layer::Figure2, u"ただし、条件があります！", u"妹を泣かせたら、承知しませんからね！"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), u"な、泣かせたりしません。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kBastien, 1041>(Layer::Figure2, u"それと、手紙はちゃんと毎月書くこと！"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), u"……はい。がんばります。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kBastien, 1041>(Layer::Figure2, u"よし、決まりだ！　妹に伝えておきますね！"),
    EndScene()
);

constexpr auto kLobbyingFor27 = Steps(
    VisitOpening<Cast::kThibault, 1040>(kMus<"06">),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ようこそ。あなたは、何のために騎士をしているんですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"……ある方を、探してるんでさあ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"ある方？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"俺がお守りしてた王子様で。", u"今は、行方が知れねえんです。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"それで、ずっと探しているんですか。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"へい。何年かかろうと。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"あの方のためなら、俺は何だってしやす。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"それが、俺の忠義でさあ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……その王子は、幸せですね。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"僕には、そんな人はいません。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"そうですかい。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"閣下のおそばにも、閣下を大事に思う者が", u"きっといるはずでさあ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……本当に？"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"そうだったら、いいな。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, u"気づいてねえだけかもしれやせんぜ。"),
    EndScene()
);

constexpr auto kLobbyingFor22 = Steps(
    VisitOpening<Cast::kSimon, 1040>(kMus<"03">),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"あなたが、シモンさんですね。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"ひとつ、聞いてもいいですか。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"……何だ。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"答えられることなら答えよう。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"ラウル殿のことです。あの人は、どんな人ですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"……なぜ、あの男のことを。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"噂で聞いたんです。魔の血を引いているって。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"あなたも、そうなんですよね。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"魔の血を半分引くって、どんな気持ちですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"……楽しいものではない。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"ごめんなさい。でも、知りたかったんです。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"あの男には、近づかないほうがいい。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"どうしてですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"あれは、人の心の弱いところにつけ込む。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"お前のような子供は、格好の獲物だ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), u"……子供じゃありません。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kSimon, 1041>(Layer::Figure2, u"そう言うところが、子供だ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha111000">), FigureByCode<Cast::kArnaud, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Speaks<Cast::kArnaud, 3>(Layer::Figure1, u"ラウル殿……魔の血を引く人。"),
    Speaks<Cast::kArnaud>(u"一度、会ってみたいな。"),
    EndScene()
);

constexpr auto kLobbyingFor21 = Steps(
    VisitOpening<Cast::kHugues, 1040>(kMus<"06">),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"お初にお目にかかります。ユーグと申します。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"姫様とかくれんぼをしていた、ユーグ殿ですね！"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"……姫様から、お聞きになりましたか。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"はい。僕、ずっとお会いしたかったんです。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"では、閣下。ひとつ、ご命令をいただけますか。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"命令、ですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"屋敷の者全員で、かくれんぼをせよ、と。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1141>(Layer::Figure2, u"騎士の務めとして、全力でお相手いたします。"),
    Music(0, kMus<"06">),
    ChangeBackdrop(kBac<"ha091000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Speaks<Cast::kArnaud, 12>(Layer::Figure1, u"はあ、はあ……楽しかった！"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure2), Wait(20, 20, kTrs<"2">),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"閣下は、隠れるのがお上手ですね。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"ユーグ殿こそ、すぐ見つけちゃうんだもの。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"鍛えておりますから。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"ねえ、ユーグ殿。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"何でしょう。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"二人のときは、閣下って呼ぶのはやめてください。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"……では、アルノー。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"うん！"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), u"じゃあ僕も、ユーグって呼びます。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kHugues, 1041>(Layer::Figure2, u"光栄です、アルノー。"),
    FigureByCode<Cast::kArnaud, 121>(Layer::Figure1), FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), Speaks<Cast::kArnaud>(u"えへへ。また遊ぼうね、ユーグ！"),
    EndScene()
);

constexpr auto kLobbyingFor31 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"04">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30),
    ChangeBackdrop(kBac<"ha110000">), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"ここが、アルノー殿のお屋敷ですか。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"いらっしゃい。あなたが、冒険家の騎士さんですね。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"レオンです。冒険の話が聞きたいんですって？"),
    ChangeBackdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"はい！　どこへ行ったことがあるんですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"砂の海、氷の山、竜の住む谷。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"竜！？　本当に竜がいたんですか！"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"いましたとも。危うく丸焼きにされかけましたよ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"すごい……！"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"冒険はいいですよ。何もかも忘れられる。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"僕も、行ってみたいな。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"でも君には、守るべき領地があるでしょう。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"……はい。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"ま、それもまた冒険ですよ。"),
    FadeOutScene(),
    ChangeBackdrop(kBac<"ha111000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"レオンさんは、どうして冒険をやめたんですか？"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"……やめたわけじゃありませんよ。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"でも、今は姫様の騎士ですよね。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"本当に好きなもののためなら、", u"人は何もかも捨てられるもんです。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"私にとって、それが今は姫君だってだけの話です。"),
    SpeaksByCode<Cast::kArnaud, 21>(Layer::Figure1, FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), u"……何もかも、捨てられる。"),
    FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), SpeaksByCode<Cast::kLeon, 1041>(Layer::Figure2, u"君にも、いつか分かる日が来ますよ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha181000">), Wait(0, 10), Pause(30),
    TextWindow(), FaceByCode<Cast::kLeon, 1001>(),
    Speaks<Cast::kLeon>(u"……あの子も、いい冒険家になりそうですね。"),
    EndScene()
);

// Scr24xxImpossibleRequest: what lord 8 longs for, overheard.
constexpr auto kImpossibleRequest = Steps(
    SetFlag(FlagImpossibleRequest, 1),
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kPlainBackdrop), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、アルノー殿について知らせがまいりました。"),
    Music(30, nullptr), FadeOutScene(),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 31>(Layer::Figure2), Transition(10),
    TextWindow(),
    Speaks<Cast::kArnaud>(u"……はあ。"),
    Sound(kSnd<"012">), FigureByCode<Cast::kArnaud, 40>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"ごきげんよう、アルノー殿。"),
    ClearScreen(), Music(0, kMus<"04">), Backdrop(kBac<"ia480000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMarguerite>(u"ずいぶん疲れたお顔をしていますわね。"),
    Speaks<Cast::kArnaud>(u"……仕事が、終わらないんです。"),
    Speaks<Cast::kMarguerite>(u"休んでいないのでしょう。"),
    Speaks<Cast::kArnaud>(u"休み方が、わからなくて。"),
    Speaks<Cast::kMarguerite>(u"いけませんわ。子供は遊ぶのも仕事ですのよ。"),
    Speaks<Cast::kArnaud>(u"僕は領主です。子供じゃありません。"),
    Speaks<Cast::kMarguerite>(u"領主でも、肩の力を抜くことは覚えなくては。"),
    Speaks<Cast::kArnaud>(u"……努力します。"),
    Speaks<Cast::kMarguerite>(u"そうそう、お貸しした小説はいかがでした？"),
    Speaks<Cast::kArnaud>(u"とても面白かったです！", u"ありがとうございました。"),
    Speaks<Cast::kMarguerite>(u"どこがお気に召したの？"),
    Speaks<Cast::kArnaud>(u"王子に、年上の護衛の騎士がいるところです。"),
    Speaks<Cast::kArnaud>(u"その騎士が、いつも王子と遊んでくれるんです。"),
    Speaks<Cast::kMarguerite>(u"まあ。"),
    Speaks<Cast::kArnaud>(u"僕にも、あんな騎士がいたらいいなって。"),
    Speaks<Cast::kMarguerite>(u"ほかには？"),
    Speaks<Cast::kArnaud>(u"ヒロインが、魔王の血を半分引いているんです。"),
    Speaks<Cast::kArnaud>(u"すごく強くて、かっこいいんですよ。"),
    Speaks<Cast::kMarguerite>(u"魔王の血、ですって。"),
    Speaks<Cast::kArnaud>(u"そういう友達がいたら、楽しいだろうなあ。"),
    Speaks<Cast::kMarguerite>(u"なかなか変わったお好みね。"),
    Speaks<Cast::kArnaud>(u"それから、文通相手が出てくるんです。"),
    Speaks<Cast::kMarguerite>(u"ああ、あのお話ね。"),
    Speaks<Cast::kArnaud>(u"最後に、その相手がとうに", u"亡くなっていたってわかるんですけど。"),
    Speaks<Cast::kMarguerite>(u"切ない結末でしたわね。"),
    Speaks<Cast::kArnaud>(u"それでも、僕も文通相手がほしいです。"),
    Speaks<Cast::kMarguerite>(u"亡くなった方でも？"),
    Speaks<Cast::kArnaud>(u"……できれば、生きている人がいいです。"),
    Speaks<Cast::kMarguerite>(u"ふふっ。それはそうですわね。"),
    Speaks<Cast::kArnaud>(u"それから、勇ましい冒険の話も好きです。"),
    Speaks<Cast::kMarguerite>(u"欲張りですこと。"),
    Speaks<Cast::kArnaud>(u"……だめ、ですか？"),
    Speaks<Cast::kMarguerite>(u"いいえ。子供は欲張りなくらいがよろしいの。"),
    Speaks<Cast::kArnaud>(u"だから、子供じゃありませんって。"),
    ChangeBackdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"……というわけで、アルノー殿は遊び相手をお求めのようです。"),
    Speaks<Cast::kRegent>(u"年上の護衛の騎士、魔の血を引く者、文通相手。"),
    Speaks<Cast::kRegent>(u"条件に合う騎士を、説得に送ってみてはいかがでしょう。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"摂政様、小説と現実を一緒にしすぎです。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……ごほん。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"面白い話のできる騎士や、", u"気の合いそうな騎士なら、誰でも喜ぶでしょう。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"相手は、まだ子供ですから。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kImpossibleRequest>(u"Scr24xxImpossibleRequest"),
    Scene<kLobbyingFor36>(u"Scr24xxLobbyingFor36"),
    Scene<kLobbyingFor37>(u"Scr24xxLobbyingFor37"),
    Scene<kLobbyingFor31>(u"Scr24xxLobbyingFor31"),
    Scene<kLobbyingFor27>(u"Scr24xxLobbyingFor27"),
    Scene<kLobbyingFor22>(u"Scr24xxLobbyingFor22"),
    Scene<kLobbyingFor21>(u"Scr24xxLobbyingFor21"),
};

} // namespace

std::span<const SceneDef> Lord8RequestScenes()
{
    return kScenes;
}

} // namespace GTav
