// Lord 8's impossible request (what the boy lord longs for, overheard in a
// talk with lord 10) and the visits of the six knights the princess can
// send to lobby him, each worth 300 of his affinity toward her.
#include "scenario/calls/CallCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kLord = CallCast::kArnaud;
constexpr const char16_t* kMarguerite = CallCast::kMarguerite;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;

constexpr const char16_t* kL0 = kCha<"cb040020">;
constexpr const char16_t* kL1 = kCha<"cb040021">;
constexpr const char16_t* kLCheer = kCha<"cb040121">;

// A page of lord 8 (layer 1) or of the knight (layer 2) in a visit.
template <class... Lines> constexpr auto LordSaysToKnight(const char16_t* k0, Lines... lines)
{
    return Steps(Figure1(kL1), Figure2(k0), Page(kLord, lines...));
}
template <class... Lines> constexpr auto KnightSays(const char16_t* k1, const char16_t* name, Lines... lines)
{
    return Steps(Figure1(kL0), Figure2(k1), Page(name, lines...));
}
// The opening of a visit: the road, the gate, lord 8's hall.
constexpr auto VisitOpening(const char16_t* music, const char16_t* k0)
{
    return Steps(
        AddAffinity(8, 1, 300), Music(0, music), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
        Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(20), ChangeBackdrop(kBac<"ha110000">), Wait(30, 30, kTrs<"6">),
        Pause(10), ChangeBackdrop(kBac<"ha100000">), Figure2(k0), Figure1(kL0), Wait(30, 30, kTrs<"6">), TextWindow());
}

constexpr const char16_t* k36a = kCha<"cd080040">;
constexpr const char16_t* k36b = kCha<"cd080041">;
constexpr const char16_t* kN36 = CallCast::kGuillaume;
constexpr auto kLobbyingFor36 = Steps(
    VisitOpening(kMus<"06">, k36a),
    LordSaysToKnight(k36a, u"ようこそ。姫様の騎士の方ですね。"),
    KnightSays(k36b, kN36, u"……ギヨームだ。本が好きだと聞いた。"),
    LordSaysToKnight(k36a, u"はい！　あなたも本を読まれるんですか？"),
    KnightSays(k36b, kN36, u"……ああ。古い伝承の書を、少しな。"),
    LordSaysToKnight(k36a, u"伝承！　どんなお話ですか？"),
    KnightSays(k36b, kN36, u"海の底に沈んだ都の話や、", u"空に浮かぶ島の話だ。"),
    LordSaysToKnight(k36a, u"わあ……。僕は魚の本が好きなんです。"),
    KnightSays(k36b, kN36, u"……魚の本、か。それも悪くない。"),
    LordSaysToKnight(k36a, u"白い鯨の話があって、すごいんですよ。"),
    KnightSays(k36b, kN36, u"……白い鯨。伝承にも出てくる。"),
    LordSaysToKnight(k36a, u"本当ですか！？"),
    KnightSays(k36b, kN36, u"……書物は、別の世界をのぞく窓だ。"),
    LordSaysToKnight(k36a, u"別の世界を、のぞく窓……。"),
    KnightSays(k36b, kN36, u"……俺も、そのために本を読んでいる。"),
    LordSaysToKnight(k36a, u"僕もです！　ここにいても、", u"本を開けばどこへでも行けるから。"),
    LordSaysToKnight(k36a, u"ギヨームさん、また伝承のお話を聞かせてください。"),
    KnightSays(k36b, kN36, u"……いいだろう。次は、とっておきの話を持ってくる。"),
    LordSaysToKnight(k36a, u"約束ですよ！"),
    KnightSays(k36b, kN36, u"……ああ、約束だ。"),
    EndScene()
);

constexpr const char16_t* k37a = kCha<"cd091040">;
constexpr const char16_t* k37b = kCha<"cd091041">;
constexpr const char16_t* kN37 = CallCast::kBastien;
constexpr auto kLobbyingFor37 = Steps(
    VisitOpening(kMus<"06">, k37a),
    KnightSays(k37b, kN37, u"やあ、アルノー様！　俺はバスチアンです！"),
    KnightSays(k37b, kN37, u"文通相手を探してるって聞きましたよ！"),
    LordSaysToKnight(k37a, u"ど、どうしてそれを。"),
    KnightSays(kCha<"cd091241">, kN37, u"俺の妹なんてどうです？　可愛いですよ！"),
    LordSaysToKnight(k37a, u"妹さん、ですか？"),
    KnightSays(k37b, kN37, u"ただし、条件があります！", u"妹を泣かせたら、承知しませんからね！"),
    LordSaysToKnight(k37a, u"な、泣かせたりしません。"),
    KnightSays(k37b, kN37, u"それと、手紙はちゃんと毎月書くこと！"),
    LordSaysToKnight(k37a, u"……はい。がんばります。"),
    KnightSays(k37b, kN37, u"よし、決まりだ！　妹に伝えておきますね！"),
    EndScene()
);

constexpr const char16_t* k27a = kCha<"cc061040">;
constexpr const char16_t* k27b = kCha<"cc061041">;
constexpr const char16_t* kN27 = CallCast::kThibault;
constexpr auto kLobbyingFor27 = Steps(
    VisitOpening(kMus<"06">, k27a),
    LordSaysToKnight(k27a, u"ようこそ。あなたは、何のために騎士をしているんですか？"),
    KnightSays(k27b, kN27, u"……ある方を、探してるんでさあ。"),
    LordSaysToKnight(k27a, u"ある方？"),
    KnightSays(k27b, kN27, u"俺がお守りしてた王子様で。", u"今は、行方が知れねえんです。"),
    LordSaysToKnight(k27a, u"それで、ずっと探しているんですか。"),
    KnightSays(k27b, kN27, u"へい。何年かかろうと。"),
    KnightSays(k27b, kN27, u"あの方のためなら、俺は何だってしやす。"),
    KnightSays(k27b, kN27, u"それが、俺の忠義でさあ。"),
    LordSaysToKnight(k27a, u"……その王子は、幸せですね。"),
    LordSaysToKnight(k27a, u"僕には、そんな人はいません。"),
    KnightSays(k27b, kN27, u"そうですかい。"),
    KnightSays(k27b, kN27, u"閣下のおそばにも、閣下を大事に思う者が", u"きっといるはずでさあ。"),
    LordSaysToKnight(k27a, u"……本当に？"),
    LordSaysToKnight(k27a, u"そうだったら、いいな。"),
    KnightSays(k27b, kN27, u"気づいてねえだけかもしれやせんぜ。"),
    EndScene()
);

constexpr const char16_t* k22a = kCha<"cc011040">;
constexpr const char16_t* k22b = kCha<"cc011041">;
constexpr const char16_t* kN22 = CallCast::kSimon;
constexpr auto kLobbyingFor22 = Steps(
    VisitOpening(kMus<"03">, k22a),
    LordSaysToKnight(k22a, u"あなたが、シモンさんですね。"),
    LordSaysToKnight(k22a, u"ひとつ、聞いてもいいですか。"),
    KnightSays(k22b, kN22, u"……何だ。"),
    KnightSays(k22b, kN22, u"答えられることなら答えよう。"),
    LordSaysToKnight(k22a, u"ラウル殿のことです。あの人は、どんな人ですか？"),
    KnightSays(k22b, kN22, u"……なぜ、あの男のことを。"),
    LordSaysToKnight(k22a, u"噂で聞いたんです。魔の血を引いているって。"),
    LordSaysToKnight(k22a, u"あなたも、そうなんですよね。"),
    LordSaysToKnight(k22a, u"魔の血を半分引くって、どんな気持ちですか？"),
    KnightSays(k22b, kN22, u"……楽しいものではない。"),
    LordSaysToKnight(k22a, u"ごめんなさい。でも、知りたかったんです。"),
    KnightSays(k22b, kN22, u"あの男には、近づかないほうがいい。"),
    LordSaysToKnight(k22a, u"どうしてですか？"),
    KnightSays(k22b, kN22, u"あれは、人の心の弱いところにつけ込む。"),
    KnightSays(k22b, kN22, u"お前のような子供は、格好の獲物だ。"),
    LordSaysToKnight(k22a, u"……子供じゃありません。"),
    KnightSays(k22b, kN22, u"そう言うところが、子供だ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha111000">), Figure1(kCha<"cb040030">), Wait(0, 10),
    TextWindow(), Figure1(kCha<"cb040031">),
    Page(kLord, u"ラウル殿……魔の血を引く人。"),
    Page(kLord, u"一度、会ってみたいな。"),
    EndScene()
);

constexpr const char16_t* k21a = kCha<"cc001040">;
constexpr const char16_t* k21b = kCha<"cc001041">;
constexpr const char16_t* kN21 = CallCast::kHugues;
constexpr auto kLobbyingFor21 = Steps(
    VisitOpening(kMus<"06">, k21a),
    KnightSays(k21b, kN21, u"お初にお目にかかります。ユーグと申します。"),
    LordSaysToKnight(k21a, u"姫様とかくれんぼをしていた、ユーグ殿ですね！"),
    KnightSays(k21b, kN21, u"……姫様から、お聞きになりましたか。"),
    LordSaysToKnight(k21a, u"はい。僕、ずっとお会いしたかったんです。"),
    KnightSays(k21b, kN21, u"では、閣下。ひとつ、ご命令をいただけますか。"),
    LordSaysToKnight(k21a, u"命令、ですか？"),
    KnightSays(k21b, kN21, u"屋敷の者全員で、かくれんぼをせよ、と。"),
    KnightSays(kCha<"cc001141">, kN21, u"騎士の務めとして、全力でお相手いたします。"),
    Music(0, kMus<"06">),
    ChangeBackdrop(kBac<"ha091000">), Figure1(kL0), Wait(0, 10),
    TextWindow(), Figure1(kLCheer),
    Page(kLord, u"はあ、はあ……楽しかった！"),
    Figure2(k21b), Wait(20, 20, kTrs<"2">),
    KnightSays(k21b, kN21, u"閣下は、隠れるのがお上手ですね。"),
    LordSaysToKnight(k21a, u"ユーグ殿こそ、すぐ見つけちゃうんだもの。"),
    KnightSays(k21b, kN21, u"鍛えておりますから。"),
    LordSaysToKnight(k21a, u"ねえ、ユーグ殿。"),
    KnightSays(k21b, kN21, u"何でしょう。"),
    LordSaysToKnight(k21a, u"二人のときは、閣下って呼ぶのはやめてください。"),
    KnightSays(k21b, kN21, u"……では、アルノー。"),
    LordSaysToKnight(k21a, u"うん！"),
    LordSaysToKnight(k21a, u"じゃあ僕も、ユーグって呼びます。"),
    KnightSays(k21b, kN21, u"光栄です、アルノー。"),
    Figure1(kLCheer), Figure2(k21a), Page(kLord, u"えへへ。また遊ぼうね、ユーグ！"),
    EndScene()
);

constexpr const char16_t* k31a = kCha<"cd031040">;
constexpr const char16_t* k31b = kCha<"cd031041">;
constexpr const char16_t* kN31 = CallCast::kLeon;
constexpr auto kLobbyingFor31 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"04">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30),
    ChangeBackdrop(kBac<"ha110000">), Figure2(k31a), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    Figure2(k31b), Page(kN31, u"ここが、アルノー殿のお屋敷ですか。"),
    LordSaysToKnight(k31a, u"いらっしゃい。あなたが、冒険家の騎士さんですね。"),
    KnightSays(k31b, kN31, u"レオンです。冒険の話が聞きたいんですって？"),
    ChangeBackdrop(kBac<"ha100000">), Figure1(kL0), Figure2(k31a), Wait(0, 10),
    TextWindow(),
    LordSaysToKnight(k31a, u"はい！　どこへ行ったことがあるんですか？"),
    KnightSays(k31b, kN31, u"砂の海、氷の山、竜の住む谷。"),
    LordSaysToKnight(k31a, u"竜！？　本当に竜がいたんですか！"),
    KnightSays(k31b, kN31, u"いましたとも。危うく丸焼きにされかけましたよ。"),
    LordSaysToKnight(k31a, u"すごい……！"),
    KnightSays(k31b, kN31, u"冒険はいいですよ。何もかも忘れられる。"),
    LordSaysToKnight(k31a, u"僕も、行ってみたいな。"),
    KnightSays(k31b, kN31, u"でも君には、守るべき領地があるでしょう。"),
    LordSaysToKnight(k31a, u"……はい。"),
    KnightSays(k31b, kN31, u"ま、それもまた冒険ですよ。"),
    FadeOutScene(),
    ChangeBackdrop(kBac<"ha111000">), Figure1(kL0), Figure2(k31a), Wait(0, 10),
    TextWindow(),
    LordSaysToKnight(k31a, u"レオンさんは、どうして冒険をやめたんですか？"),
    KnightSays(k31b, kN31, u"……やめたわけじゃありませんよ。"),
    LordSaysToKnight(k31a, u"でも、今は姫様の騎士ですよね。"),
    KnightSays(k31b, kN31, u"本当に好きなもののためなら、", u"人は何もかも捨てられるもんです。"),
    KnightSays(k31b, kN31, u"私にとって、それが今は姫君だってだけの話です。"),
    LordSaysToKnight(k31a, u"……何もかも、捨てられる。"),
    KnightSays(k31b, kN31, u"君にも、いつか分かる日が来ますよ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha181000">), Wait(0, 10), Pause(30),
    TextWindow(), Face(kCha<"cd031001">),
    Page(kN31, u"……あの子も、いい冒険家になりそうですね。"),
    EndScene()
);

// Scr24xxImpossibleRequest: what lord 8 longs for, overheard.
constexpr auto kImpossibleRequest = Steps(
    SetFlag(0, 1),
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kPlainBackdrop), Transition(0), Backdrop(kBac<"ha080000">), Figure1(kCha<"ca020030">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"ca020031">),
    Page(kRegent, u"姫様、アルノー殿について知らせがまいりました。"),
    Music(30, nullptr), FadeOutScene(),
    Backdrop(kBac<"ha100000">), Figure2(kCha<"cb040031">), Transition(10),
    TextWindow(),
    Page(kLord, u"……はあ。"),
    Sound(kSnd<"012">), Figure1(kCha<"cb040040">), Figure2(kCha<"cb060021">),
    Page(kMarguerite, u"ごきげんよう、アルノー殿。"),
    ClearScreen(), Music(0, kMus<"04">), Backdrop(kBac<"ia480000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kMarguerite, u"ずいぶん疲れたお顔をしていますわね。"),
    Page(kLord, u"……仕事が、終わらないんです。"),
    Page(kMarguerite, u"休んでいないのでしょう。"),
    Page(kLord, u"休み方が、わからなくて。"),
    Page(kMarguerite, u"いけませんわ。子供は遊ぶのも仕事ですのよ。"),
    Page(kLord, u"僕は領主です。子供じゃありません。"),
    Page(kMarguerite, u"領主でも、肩の力を抜くことは覚えなくては。"),
    Page(kLord, u"……努力します。"),
    Page(kMarguerite, u"そうそう、お貸しした小説はいかがでした？"),
    Page(kLord, u"とても面白かったです！", u"ありがとうございました。"),
    Page(kMarguerite, u"どこがお気に召したの？"),
    Page(kLord, u"王子に、年上の護衛の騎士がいるところです。"),
    Page(kLord, u"その騎士が、いつも王子と遊んでくれるんです。"),
    Page(kMarguerite, u"まあ。"),
    Page(kLord, u"僕にも、あんな騎士がいたらいいなって。"),
    Page(kMarguerite, u"ほかには？"),
    Page(kLord, u"ヒロインが、魔王の血を半分引いているんです。"),
    Page(kLord, u"すごく強くて、かっこいいんですよ。"),
    Page(kMarguerite, u"魔王の血、ですって。"),
    Page(kLord, u"そういう友達がいたら、楽しいだろうなあ。"),
    Page(kMarguerite, u"なかなか変わったお好みね。"),
    Page(kLord, u"それから、文通相手が出てくるんです。"),
    Page(kMarguerite, u"ああ、あのお話ね。"),
    Page(kLord, u"最後に、その相手がとうに", u"亡くなっていたってわかるんですけど。"),
    Page(kMarguerite, u"切ない結末でしたわね。"),
    Page(kLord, u"それでも、僕も文通相手がほしいです。"),
    Page(kMarguerite, u"亡くなった方でも？"),
    Page(kLord, u"……できれば、生きている人がいいです。"),
    Page(kMarguerite, u"ふふっ。それはそうですわね。"),
    Page(kLord, u"それから、勇ましい冒険の話も好きです。"),
    Page(kMarguerite, u"欲張りですこと。"),
    Page(kLord, u"……だめ、ですか？"),
    Page(kMarguerite, u"いいえ。子供は欲張りなくらいがよろしいの。"),
    Page(kLord, u"だから、子供じゃありませんって。"),
    ChangeBackdrop(kBac<"ha080000">), Figure1(kCha<"ca020030">), Wait(0, 10),
    TextWindow(), Face(kPrincessFace), Figure1(kCha<"ca020031">),
    Page(kRegent, u"……というわけで、アルノー殿は遊び相手をお求めのようです。"),
    Page(kRegent, u"年上の護衛の騎士、魔の血を引く者、文通相手。"),
    Page(kRegent, u"条件に合う騎士を、説得に送ってみてはいかがでしょう。"),
    Figure2(kCha<"ca010041">), Figure1(kCha<"ca020020">),
    Page(kMaid, u"摂政様、小説と現実を一緒にしすぎです。"),
    Figure1(kCha<"ca020621">), Figure2(kCha<"ca010040">),
    Page(kRegent, u"……ごほん。"),
    Figure1(kCha<"ca020031">),
    Page(kRegent, u"面白い話のできる騎士や、", u"気の合いそうな騎士なら、誰でも喜ぶでしょう。"),
    Figure1(kCha<"ca020021">),
    Page(kRegent, u"相手は、まだ子供ですから。"),
    EndScene()
);


constexpr SceneDef kScenes[] = {
    Scene<kImpossibleRequest>(u"Scr24xxImpossibleRequest"),
    Scene<kLobbyingFor36>(u"Scr24xxLobbyingFor36"),
    Scene<kLobbyingFor37>(u"Scr24xxLobbyingFor37"),
    Scene<kLobbyingFor31>(u"Scr24xxLobbyingFor31"),
    Scene<kLobbyingFor27>(u"Scr24xxLobbyingFor27"),
    Scene<kLobbyingFor22>(u"Scr24xxLobbyingFor22"),
    Scene<kLobbyingFor21>(u"Scr24xxLobbyingFor21"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Lord8RequestScenes()
{
    return kScenes;
}

} // namespace GTav
