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

// A page of lord 8 (layer 1) or of the knight (layer 2) in a visit.
template <const CastMember& Knight, int KnightCode, class... Lines> constexpr auto LordSaysToKnight(Lines... lines)
{
    return Steps(FigureByCode<Cast::kArnaud, 21>(Layer::Figure1), FigureByCode<Knight, KnightCode>(Layer::Figure2),
        Speaks<Cast::kArnaud>(lines...));
}
template <const CastMember& Knight, int KnightCode, class... Lines> constexpr auto KnightSays(Lines... lines)
{
    return Steps(FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Knight, KnightCode>(Layer::Figure2),
        Speaks<Knight>(lines...));
}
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
    LordSaysToKnight<Cast::kGuillaume, 40>(u"ようこそ。姫様の騎士の方ですね。"),
    KnightSays<Cast::kGuillaume, 41>(u"……ギヨームだ。本が好きだと聞いた。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"はい！　あなたも本を読まれるんですか？"),
    KnightSays<Cast::kGuillaume, 41>(u"……ああ。古い伝承の書を、少しな。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"伝承！　どんなお話ですか？"),
    KnightSays<Cast::kGuillaume, 41>(u"海の底に沈んだ都の話や、", u"空に浮かぶ島の話だ。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"わあ……。僕は魚の本が好きなんです。"),
    KnightSays<Cast::kGuillaume, 41>(u"……魚の本、か。それも悪くない。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"白い鯨の話があって、すごいんですよ。"),
    KnightSays<Cast::kGuillaume, 41>(u"……白い鯨。伝承にも出てくる。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"本当ですか！？"),
    KnightSays<Cast::kGuillaume, 41>(u"……書物は、別の世界をのぞく窓だ。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"別の世界を、のぞく窓……。"),
    KnightSays<Cast::kGuillaume, 41>(u"……俺も、そのために本を読んでいる。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"僕もです！　ここにいても、", u"本を開けばどこへでも行けるから。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"ギヨームさん、また伝承のお話を聞かせてください。"),
    KnightSays<Cast::kGuillaume, 41>(u"……いいだろう。次は、とっておきの話を持ってくる。"),
    LordSaysToKnight<Cast::kGuillaume, 40>(u"約束ですよ！"),
    KnightSays<Cast::kGuillaume, 41>(u"……ああ、約束だ。"),
    EndScene()
);

constexpr auto kLobbyingFor37 = Steps(
    VisitOpening<Cast::kBastien, 1040>(kMus<"06">),
    KnightSays<Cast::kBastien, 1041>(u"やあ、アルノー様！　俺はバスチアンです！"),
    KnightSays<Cast::kBastien, 1041>(u"文通相手を探してるって聞きましたよ！"),
    LordSaysToKnight<Cast::kBastien, 1040>(u"ど、どうしてそれを。"),
    KnightSays<Cast::kBastien, 1241>(u"俺の妹なんてどうです？　可愛いですよ！"),
    LordSaysToKnight<Cast::kBastien, 1040>(u"妹さん、ですか？"),
    KnightSays<Cast::kBastien, 1041>(u"ただし、条件があります！", u"妹を泣かせたら、承知しませんからね！"),
    LordSaysToKnight<Cast::kBastien, 1040>(u"な、泣かせたりしません。"),
    KnightSays<Cast::kBastien, 1041>(u"それと、手紙はちゃんと毎月書くこと！"),
    LordSaysToKnight<Cast::kBastien, 1040>(u"……はい。がんばります。"),
    KnightSays<Cast::kBastien, 1041>(u"よし、決まりだ！　妹に伝えておきますね！"),
    EndScene()
);

constexpr auto kLobbyingFor27 = Steps(
    VisitOpening<Cast::kThibault, 1040>(kMus<"06">),
    LordSaysToKnight<Cast::kThibault, 1040>(u"ようこそ。あなたは、何のために騎士をしているんですか？"),
    KnightSays<Cast::kThibault, 1041>(u"……ある方を、探してるんでさあ。"),
    LordSaysToKnight<Cast::kThibault, 1040>(u"ある方？"),
    KnightSays<Cast::kThibault, 1041>(u"俺がお守りしてた王子様で。", u"今は、行方が知れねえんです。"),
    LordSaysToKnight<Cast::kThibault, 1040>(u"それで、ずっと探しているんですか。"),
    KnightSays<Cast::kThibault, 1041>(u"へい。何年かかろうと。"),
    KnightSays<Cast::kThibault, 1041>(u"あの方のためなら、俺は何だってしやす。"),
    KnightSays<Cast::kThibault, 1041>(u"それが、俺の忠義でさあ。"),
    LordSaysToKnight<Cast::kThibault, 1040>(u"……その王子は、幸せですね。"),
    LordSaysToKnight<Cast::kThibault, 1040>(u"僕には、そんな人はいません。"),
    KnightSays<Cast::kThibault, 1041>(u"そうですかい。"),
    KnightSays<Cast::kThibault, 1041>(u"閣下のおそばにも、閣下を大事に思う者が", u"きっといるはずでさあ。"),
    LordSaysToKnight<Cast::kThibault, 1040>(u"……本当に？"),
    LordSaysToKnight<Cast::kThibault, 1040>(u"そうだったら、いいな。"),
    KnightSays<Cast::kThibault, 1041>(u"気づいてねえだけかもしれやせんぜ。"),
    EndScene()
);

constexpr auto kLobbyingFor22 = Steps(
    VisitOpening<Cast::kSimon, 1040>(kMus<"03">),
    LordSaysToKnight<Cast::kSimon, 1040>(u"あなたが、シモンさんですね。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"ひとつ、聞いてもいいですか。"),
    KnightSays<Cast::kSimon, 1041>(u"……何だ。"),
    KnightSays<Cast::kSimon, 1041>(u"答えられることなら答えよう。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"ラウル殿のことです。あの人は、どんな人ですか？"),
    KnightSays<Cast::kSimon, 1041>(u"……なぜ、あの男のことを。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"噂で聞いたんです。魔の血を引いているって。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"あなたも、そうなんですよね。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"魔の血を半分引くって、どんな気持ちですか？"),
    KnightSays<Cast::kSimon, 1041>(u"……楽しいものではない。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"ごめんなさい。でも、知りたかったんです。"),
    KnightSays<Cast::kSimon, 1041>(u"あの男には、近づかないほうがいい。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"どうしてですか？"),
    KnightSays<Cast::kSimon, 1041>(u"あれは、人の心の弱いところにつけ込む。"),
    KnightSays<Cast::kSimon, 1041>(u"お前のような子供は、格好の獲物だ。"),
    LordSaysToKnight<Cast::kSimon, 1040>(u"……子供じゃありません。"),
    KnightSays<Cast::kSimon, 1041>(u"そう言うところが、子供だ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha111000">), FigureByCode<Cast::kArnaud, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Speaks<Cast::kArnaud, 3>(Layer::Figure1, u"ラウル殿……魔の血を引く人。"),
    Speaks<Cast::kArnaud>(u"一度、会ってみたいな。"),
    EndScene()
);

constexpr auto kLobbyingFor21 = Steps(
    VisitOpening<Cast::kHugues, 1040>(kMus<"06">),
    KnightSays<Cast::kHugues, 1041>(u"お初にお目にかかります。ユーグと申します。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"姫様とかくれんぼをしていた、ユーグ殿ですね！"),
    KnightSays<Cast::kHugues, 1041>(u"……姫様から、お聞きになりましたか。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"はい。僕、ずっとお会いしたかったんです。"),
    KnightSays<Cast::kHugues, 1041>(u"では、閣下。ひとつ、ご命令をいただけますか。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"命令、ですか？"),
    KnightSays<Cast::kHugues, 1041>(u"屋敷の者全員で、かくれんぼをせよ、と。"),
    KnightSays<Cast::kHugues, 1141>(u"騎士の務めとして、全力でお相手いたします。"),
    Music(0, kMus<"06">),
    ChangeBackdrop(kBac<"ha091000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Speaks<Cast::kArnaud, 12>(Layer::Figure1, u"はあ、はあ……楽しかった！"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure2), Wait(20, 20, kTrs<"2">),
    KnightSays<Cast::kHugues, 1041>(u"閣下は、隠れるのがお上手ですね。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"ユーグ殿こそ、すぐ見つけちゃうんだもの。"),
    KnightSays<Cast::kHugues, 1041>(u"鍛えておりますから。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"ねえ、ユーグ殿。"),
    KnightSays<Cast::kHugues, 1041>(u"何でしょう。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"二人のときは、閣下って呼ぶのはやめてください。"),
    KnightSays<Cast::kHugues, 1041>(u"……では、アルノー。"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"うん！"),
    LordSaysToKnight<Cast::kHugues, 1040>(u"じゃあ僕も、ユーグって呼びます。"),
    KnightSays<Cast::kHugues, 1041>(u"光栄です、アルノー。"),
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
    LordSaysToKnight<Cast::kLeon, 1040>(u"いらっしゃい。あなたが、冒険家の騎士さんですね。"),
    KnightSays<Cast::kLeon, 1041>(u"レオンです。冒険の話が聞きたいんですって？"),
    ChangeBackdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    LordSaysToKnight<Cast::kLeon, 1040>(u"はい！　どこへ行ったことがあるんですか？"),
    KnightSays<Cast::kLeon, 1041>(u"砂の海、氷の山、竜の住む谷。"),
    LordSaysToKnight<Cast::kLeon, 1040>(u"竜！？　本当に竜がいたんですか！"),
    KnightSays<Cast::kLeon, 1041>(u"いましたとも。危うく丸焼きにされかけましたよ。"),
    LordSaysToKnight<Cast::kLeon, 1040>(u"すごい……！"),
    KnightSays<Cast::kLeon, 1041>(u"冒険はいいですよ。何もかも忘れられる。"),
    LordSaysToKnight<Cast::kLeon, 1040>(u"僕も、行ってみたいな。"),
    KnightSays<Cast::kLeon, 1041>(u"でも君には、守るべき領地があるでしょう。"),
    LordSaysToKnight<Cast::kLeon, 1040>(u"……はい。"),
    KnightSays<Cast::kLeon, 1041>(u"ま、それもまた冒険ですよ。"),
    FadeOutScene(),
    ChangeBackdrop(kBac<"ha111000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    LordSaysToKnight<Cast::kLeon, 1040>(u"レオンさんは、どうして冒険をやめたんですか？"),
    KnightSays<Cast::kLeon, 1041>(u"……やめたわけじゃありませんよ。"),
    LordSaysToKnight<Cast::kLeon, 1040>(u"でも、今は姫様の騎士ですよね。"),
    KnightSays<Cast::kLeon, 1041>(u"本当に好きなもののためなら、", u"人は何もかも捨てられるもんです。"),
    KnightSays<Cast::kLeon, 1041>(u"私にとって、それが今は姫君だってだけの話です。"),
    LordSaysToKnight<Cast::kLeon, 1040>(u"……何もかも、捨てられる。"),
    KnightSays<Cast::kLeon, 1041>(u"君にも、いつか分かる日が来ますよ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha181000">), Wait(0, 10), Pause(30),
    TextWindow(), FaceByCode<Cast::kLeon, 1001>(),
    Speaks<Cast::kLeon>(u"……あの子も、いい冒険家になりそうですね。"),
    EndScene()
);

// Scr24xxImpossibleRequest: what lord 8 longs for, overheard.
constexpr auto kImpossibleRequest = Steps(
    SetFlag(0, 1),
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kPlainBackdrop), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、アルノー殿について知らせがまいりました。"),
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
    TextWindow(), Face(kPrincessFace), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"……というわけで、アルノー殿は遊び相手をお求めのようです。"),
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
