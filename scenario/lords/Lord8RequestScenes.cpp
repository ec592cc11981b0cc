// Lord 8's impossible request (what the boy lord longs for, overheard in a
// talk with lord 10) and the visits of the six knights the princess can
// send to lobby him, each worth 300 of his affinity toward her.
#include "scenario/calls/CallCast.h"
#include "script/kit/ScenePaths.h"
#include "scenario/lords/LordScenes.h"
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
#define LV(k0, ...) Figure1(kL1), Figure2(k0), Page(kLord, __VA_ARGS__)
#define KV(k1, name, ...) Figure1(kL0), Figure2(k1), Page(name, __VA_ARGS__)
#define CHANGE(backdrop) ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(backdrop)
// The opening of a visit: the road, the gate, lord 8's hall.
#define VISIT_OPENING(music, k0) \
    AddAffinity(8, 1, 300), Music(0, music), \
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0), \
    Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(20), \
    CHANGE(kBac<"ha110000">), Wait(30, 30, kTrs<"6">), Pause(10), \
    CHANGE(kBac<"ha100000">), Figure2(k0), Figure1(kL0), Wait(30, 30, kTrs<"6">), \
    TextWindow()

constexpr const char16_t* k36a = kCha<"cd080040">;
constexpr const char16_t* k36b = kCha<"cd080041">;
constexpr const char16_t* kN36 = CallCast::kGuillaume;
constexpr Step kLobbyingFor36[] = {
    VISIT_OPENING(kMus<"06">, k36a),
    LV(k36a, u"ようこそ。姫様の騎士の方ですね。"),
    KV(k36b, kN36, u"……ギヨームだ。本が好きだと聞いた。"),
    LV(k36a, u"はい！　あなたも本を読まれるんですか？"),
    KV(k36b, kN36, u"……ああ。古い伝承の書を、少しな。"),
    LV(k36a, u"伝承！　どんなお話ですか？"),
    KV(k36b, kN36, u"海の底に沈んだ都の話や、", u"空に浮かぶ島の話だ。"),
    LV(k36a, u"わあ……。僕は魚の本が好きなんです。"),
    KV(k36b, kN36, u"……魚の本、か。それも悪くない。"),
    LV(k36a, u"白い鯨の話があって、すごいんですよ。"),
    KV(k36b, kN36, u"……白い鯨。伝承にも出てくる。"),
    LV(k36a, u"本当ですか！？"),
    KV(k36b, kN36, u"……書物は、別の世界をのぞく窓だ。"),
    LV(k36a, u"別の世界を、のぞく窓……。"),
    KV(k36b, kN36, u"……俺も、そのために本を読んでいる。"),
    LV(k36a, u"僕もです！　ここにいても、", u"本を開けばどこへでも行けるから。"),
    LV(k36a, u"ギヨームさん、また伝承のお話を聞かせてください。"),
    KV(k36b, kN36, u"……いいだろう。次は、とっておきの話を持ってくる。"),
    LV(k36a, u"約束ですよ！"),
    KV(k36b, kN36, u"……ああ、約束だ。"),
    EndScene(),
};

constexpr const char16_t* k37a = kCha<"cd091040">;
constexpr const char16_t* k37b = kCha<"cd091041">;
constexpr const char16_t* kN37 = CallCast::kBastien;
constexpr Step kLobbyingFor37[] = {
    VISIT_OPENING(kMus<"06">, k37a),
    KV(k37b, kN37, u"やあ、アルノー様！　俺はバスチアンです！"),
    KV(k37b, kN37, u"文通相手を探してるって聞きましたよ！"),
    LV(k37a, u"ど、どうしてそれを。"),
    KV(kCha<"cd091241">, kN37, u"俺の妹なんてどうです？　可愛いですよ！"),
    LV(k37a, u"妹さん、ですか？"),
    KV(k37b, kN37, u"ただし、条件があります！", u"妹を泣かせたら、承知しませんからね！"),
    LV(k37a, u"な、泣かせたりしません。"),
    KV(k37b, kN37, u"それと、手紙はちゃんと毎月書くこと！"),
    LV(k37a, u"……はい。がんばります。"),
    KV(k37b, kN37, u"よし、決まりだ！　妹に伝えておきますね！"),
    EndScene(),
};

constexpr const char16_t* k27a = kCha<"cc061040">;
constexpr const char16_t* k27b = kCha<"cc061041">;
constexpr const char16_t* kN27 = CallCast::kThibault;
constexpr Step kLobbyingFor27[] = {
    VISIT_OPENING(kMus<"06">, k27a),
    LV(k27a, u"ようこそ。あなたは、何のために騎士をしているんですか？"),
    KV(k27b, kN27, u"……ある方を、探してるんでさあ。"),
    LV(k27a, u"ある方？"),
    KV(k27b, kN27, u"俺がお守りしてた王子様で。", u"今は、行方が知れねえんです。"),
    LV(k27a, u"それで、ずっと探しているんですか。"),
    KV(k27b, kN27, u"へい。何年かかろうと。"),
    KV(k27b, kN27, u"あの方のためなら、俺は何だってしやす。"),
    KV(k27b, kN27, u"それが、俺の忠義でさあ。"),
    LV(k27a, u"……その王子は、幸せですね。"),
    LV(k27a, u"僕には、そんな人はいません。"),
    KV(k27b, kN27, u"そうですかい。"),
    KV(k27b, kN27, u"閣下のおそばにも、閣下を大事に思う者が", u"きっといるはずでさあ。"),
    LV(k27a, u"……本当に？"),
    LV(k27a, u"そうだったら、いいな。"),
    KV(k27b, kN27, u"気づいてねえだけかもしれやせんぜ。"),
    EndScene(),
};

constexpr const char16_t* k22a = kCha<"cc011040">;
constexpr const char16_t* k22b = kCha<"cc011041">;
constexpr const char16_t* kN22 = CallCast::kSimon;
constexpr Step kLobbyingFor22[] = {
    VISIT_OPENING(kMus<"03">, k22a),
    LV(k22a, u"あなたが、シモンさんですね。"),
    LV(k22a, u"ひとつ、聞いてもいいですか。"),
    KV(k22b, kN22, u"……何だ。"),
    KV(k22b, kN22, u"答えられることなら答えよう。"),
    LV(k22a, u"ラウル殿のことです。あの人は、どんな人ですか？"),
    KV(k22b, kN22, u"……なぜ、あの男のことを。"),
    LV(k22a, u"噂で聞いたんです。魔の血を引いているって。"),
    LV(k22a, u"あなたも、そうなんですよね。"),
    LV(k22a, u"魔の血を半分引くって、どんな気持ちですか？"),
    KV(k22b, kN22, u"……楽しいものではない。"),
    LV(k22a, u"ごめんなさい。でも、知りたかったんです。"),
    KV(k22b, kN22, u"あの男には、近づかないほうがいい。"),
    LV(k22a, u"どうしてですか？"),
    KV(k22b, kN22, u"あれは、人の心の弱いところにつけ込む。"),
    KV(k22b, kN22, u"お前のような子供は、格好の獲物だ。"),
    LV(k22a, u"……子供じゃありません。"),
    KV(k22b, kN22, u"そう言うところが、子供だ。"),
    Music(0, nullptr),
    CHANGE(kBac<"ha111000">), Figure1(kCha<"cb040030">), Wait(0, 10),
    TextWindow(), Figure1(kCha<"cb040031">),
    Page(kLord, u"ラウル殿……魔の血を引く人。"),
    Page(kLord, u"一度、会ってみたいな。"),
    EndScene(),
};

constexpr const char16_t* k21a = kCha<"cc001040">;
constexpr const char16_t* k21b = kCha<"cc001041">;
constexpr const char16_t* kN21 = CallCast::kHugues;
constexpr Step kLobbyingFor21[] = {
    VISIT_OPENING(kMus<"06">, k21a),
    KV(k21b, kN21, u"お初にお目にかかります。ユーグと申します。"),
    LV(k21a, u"姫様とかくれんぼをしていた、ユーグ殿ですね！"),
    KV(k21b, kN21, u"……姫様から、お聞きになりましたか。"),
    LV(k21a, u"はい。僕、ずっとお会いしたかったんです。"),
    KV(k21b, kN21, u"では、閣下。ひとつ、ご命令をいただけますか。"),
    LV(k21a, u"命令、ですか？"),
    KV(k21b, kN21, u"屋敷の者全員で、かくれんぼをせよ、と。"),
    KV(kCha<"cc001141">, kN21, u"騎士の務めとして、全力でお相手いたします。"),
    Music(0, kMus<"06">),
    CHANGE(kBac<"ha091000">), Figure1(kL0), Wait(0, 10),
    TextWindow(), Figure1(kLCheer),
    Page(kLord, u"はあ、はあ……楽しかった！"),
    Figure2(k21b), Wait(20, 20, kTrs<"2">),
    KV(k21b, kN21, u"閣下は、隠れるのがお上手ですね。"),
    LV(k21a, u"ユーグ殿こそ、すぐ見つけちゃうんだもの。"),
    KV(k21b, kN21, u"鍛えておりますから。"),
    LV(k21a, u"ねえ、ユーグ殿。"),
    KV(k21b, kN21, u"何でしょう。"),
    LV(k21a, u"二人のときは、閣下って呼ぶのはやめてください。"),
    KV(k21b, kN21, u"……では、アルノー。"),
    LV(k21a, u"うん！"),
    LV(k21a, u"じゃあ僕も、ユーグって呼びます。"),
    KV(k21b, kN21, u"光栄です、アルノー。"),
    Figure1(kLCheer), Figure2(k21a), Page(kLord, u"えへへ。また遊ぼうね、ユーグ！"),
    EndScene(),
};

constexpr const char16_t* k31a = kCha<"cd031040">;
constexpr const char16_t* k31b = kCha<"cd031041">;
constexpr const char16_t* kN31 = CallCast::kLeon;
constexpr Step kLobbyingFor31[] = {
    AddAffinity(8, 1, 300), Music(0, kMus<"04">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30),
    CHANGE(kBac<"ha110000">), Figure2(k31a), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    Figure2(k31b), Page(kN31, u"ここが、アルノー殿のお屋敷ですか。"),
    LV(k31a, u"いらっしゃい。あなたが、冒険家の騎士さんですね。"),
    KV(k31b, kN31, u"レオンです。冒険の話が聞きたいんですって？"),
    CHANGE(kBac<"ha100000">), Figure1(kL0), Figure2(k31a), Wait(0, 10),
    TextWindow(),
    LV(k31a, u"はい！　どこへ行ったことがあるんですか？"),
    KV(k31b, kN31, u"砂の海、氷の山、竜の住む谷。"),
    LV(k31a, u"竜！？　本当に竜がいたんですか！"),
    KV(k31b, kN31, u"いましたとも。危うく丸焼きにされかけましたよ。"),
    LV(k31a, u"すごい……！"),
    KV(k31b, kN31, u"冒険はいいですよ。何もかも忘れられる。"),
    LV(k31a, u"僕も、行ってみたいな。"),
    KV(k31b, kN31, u"でも君には、守るべき領地があるでしょう。"),
    LV(k31a, u"……はい。"),
    KV(k31b, kN31, u"ま、それもまた冒険ですよ。"),
    FadeOutScene(),
    CHANGE(kBac<"ha111000">), Figure1(kL0), Figure2(k31a), Wait(0, 10),
    TextWindow(),
    LV(k31a, u"レオンさんは、どうして冒険をやめたんですか？"),
    KV(k31b, kN31, u"……やめたわけじゃありませんよ。"),
    LV(k31a, u"でも、今は姫様の騎士ですよね。"),
    KV(k31b, kN31, u"本当に好きなもののためなら、", u"人は何もかも捨てられるもんです。"),
    KV(k31b, kN31, u"私にとって、それが今は姫君だってだけの話です。"),
    LV(k31a, u"……何もかも、捨てられる。"),
    KV(k31b, kN31, u"君にも、いつか分かる日が来ますよ。"),
    Music(0, nullptr),
    CHANGE(kBac<"ha181000">), Wait(0, 10), Pause(30),
    TextWindow(), Face(kCha<"cd031001">),
    Page(kN31, u"……あの子も、いい冒険家になりそうですね。"),
    EndScene(),
};

// Scr24xxImpossibleRequest: what lord 8 longs for, overheard.
constexpr Step kImpossibleRequest[] = {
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
    CHANGE(kBac<"ha080000">), Figure1(kCha<"ca020030">), Wait(0, 10),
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
    EndScene(),
};

#undef LV
#undef KV
#undef CHANGE
#undef VISIT_OPENING

constexpr SceneDef kScenes[] = {
    Scene(u"Scr24xxImpossibleRequest", kImpossibleRequest),
    Scene(u"Scr24xxLobbyingFor36", kLobbyingFor36),
    Scene(u"Scr24xxLobbyingFor37", kLobbyingFor37),
    Scene(u"Scr24xxLobbyingFor31", kLobbyingFor31),
    Scene(u"Scr24xxLobbyingFor27", kLobbyingFor27),
    Scene(u"Scr24xxLobbyingFor22", kLobbyingFor22),
    Scene(u"Scr24xxLobbyingFor21", kLobbyingFor21),
};
// clang-format on

} // namespace

std::span<const SceneDef> Lord8RequestScenes()
{
    return kScenes;
}

} // namespace GTav
