// Knight 35, Theo, enters the princess's service with his cat: the
// contract when he serves from the start (the regent and the maid quarrel
// over whether he understands the cat) and the hire when she takes him on
// later (the cat shows itself before he can introduce it). Each sets its
// own mark with a plain flag and changes nothing else.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight35Stage.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight35Stage;

// clang-format off
// Two of the three on stage at a time: the speaker and the one addressed.
constexpr auto kTheoToMaid = Steps(FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure2));
// Pairs for the contract scene. The maid addresses Theo, Theo's figure takes its 0 form, and the
// maid's form argument changes from 4 to 2 with its last argument at 1.
constexpr auto kMaidToTheo = Steps(FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure2));
// In the exchanges with the regent, the maid moves to Figure1 and the regent takes Figure2. Theo's
// figure on Figure1 is replaced for those lines. Callers often add a maid FigureInForm on Figure1
// right after it to change only her form.
constexpr auto kMaidToRegent = Steps(FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure1), FigureInForm<Cast::kRegent, 0, 4, 0>(Layer::Figure2));
// Same layout as kMaidToRegent with the last arguments swapped: 0 for the maid and 1 for the
// regent.
constexpr auto kRegentToMaid = Steps(FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure1), FigureInForm<Cast::kRegent, 0, 4, 1>(Layer::Figure2));
// Theo returns to Figure1 with the regent on Figure2, replacing the maid whenever Theo answers the
// regent.
constexpr auto kTheoToRegent = Steps(FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kRegent, 0, 2, 0>(Layer::Figure2));
// Same layout as kTheoToRegent with the last arguments swapped between the two figures.
constexpr auto kRegentToTheo = Steps(FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kRegent, 0, 2, 1>(Layer::Figure2));
// Both figures take their 0 forms. The cat's line that follows comes from CastFace and a kCat
// speaker, not from a figure.
constexpr auto kCatToMaid = Steps(FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2));

// Contract body. SetFlag(FlagContract35Seen, 1) runs in the opening steps, before any dialogue, so
// the flag is set as soon as the scene starts. The regent is drawn first on Figure1, then cleared
// and redrawn on Figure2 so Theo can enter on Figure1 after the door sound. The scene is reached
// through kContractBody, which both kScenes and the gallery wrapper use.
constexpr auto kScr67xxContractBody = Steps(
    ClearScreen(), Transition(0), SetFlag(FlagContract35Seen, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureInForm<Cast::kRegent, 0, 2, 0>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), ClearLayer(Layer::Figure1), FigureInForm<Cast::kRegent, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、本日より新たな騎士が", u"お仕えいたします。……入られよ。"),
    Sound(kSnd<"008">), FigureInForm<Cast::kRegent, 0, 2, 0>(Layer::Figure2), FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1), Wait(20, 30),
    Speaks<Cast::kTheo>(u"は、初めまして！　テオと申します！", u"今日から姫様にお仕えする騎士です！"),
    Speaks<Cast::kTheo>(u"精一杯がんばりますので、", u"よろしくお願いします！"),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kCat>(u"ニャー。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、猫ちゃん！", u"なんて可愛らしいのでしょう！"),
    kTheoToMaid,
    Speaks<Cast::kTheo>(u"こいつはミーちゃんです。", u"僕の相棒なんです。"),
    kCatToMaid, CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kCat>(u"ニャ、ニャーン。"),
    CastFace<Cast::kPrincess, 0, 1>(), kTheoToMaid,
    Speaks<Cast::kTheo>(u"『よろしくお願いします、姫様』", u"と言っています。"),
    FigureInForm<Cast::kTheo, 1, 12, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様にお会いできて、", u"とっても嬉しいそうです！"),
    kMaidToTheo,
    Speaks<Cast::kMaid>(u"テオ様は、猫の言葉が", u"お分かりになるのですか？"),
    kTheoToMaid,
    Speaks<Cast::kTheo>(u"はい！　……たぶん。"),
    Speaks<Cast::kTheo>(u"小さい頃からずっと一緒でしたから、", u"なんとなく分かるんです。"),
    FigureInForm<Cast::kTheo, 1, 12, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"今のには『お腹がすいた』も", u"ちょっと混じってました。"),
    kMaidToRegent, FigureInForm<Cast::kMaid, 0, 12, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"すてきですわ！", u"猫とお話しできるなんて！"),
    kRegentToMaid,
    Speaks<Cast::kRegent>(u"くだらぬ。", u"猫の言葉など、分かるはずがなかろう。"),
    kMaidToRegent, FigureInForm<Cast::kMaid, 0, 22, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、摂政様！", u"夢のないことをおっしゃいますのね。"),
    kRegentToMaid, FigureInForm<Cast::kRegent, 0, 64, 1>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"夢で政はできぬ。", u"侍女殿も、あまり浮かれぬように。"),
    kMaidToRegent, FigureInForm<Cast::kMaid, 0, 74, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"浮かれてなどおりませんわ！", u"わたくしは信じます！"),
    kRegentToMaid,
    Speaks<Cast::kRegent>(u"信じるも信じぬもない。", u"分からぬものは分からぬのだ。"),
    kTheoToRegent,
    Speaks<Cast::kTheo>(u"あ、あの！　お二人とも、", u"喧嘩はやめてください！"),
    Speaks<Cast::kTheo>(u"正直に言います。"),
    FigureInForm<Cast::kTheo, 1, 2, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"僕、ミーちゃんの言ってること、", u"本当は全然分かりません！"),
    kRegentToTheo,
    Speaks<Cast::kRegent>(u"…………。", u"……そうか。ならばよい。"),
    kTheoToRegent,
    Speaks<Cast::kTheo>(u"はい！　全部、僕の想像です！"),
    Speaks<Cast::kTheo>(u"でも、想像すると楽しいんですよ？"),
    kMaidToTheo,
    Speaks<Cast::kMaid>(u"……なんだか、少しがっかりですわ。"),
    kTheoToMaid, FigureInForm<Cast::kTheo, 1, 14, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あっ、すみません！"),
    Speaks<Cast::kTheo>(u"でも、ミーちゃんが可愛いのは", u"本当です！"),
    Speaks<Cast::kTheo>(u"それだけは、僕が保証します！"),
    kRegentToTheo,
    Speaks<Cast::kRegent>(u"……まあよい。", u"剣の腕は確かと聞いておる。"),
    Speaks<Cast::kRegent>(u"ただし、姫様に妙なおとぎ話を", u"吹き込まぬように。"),
    Speaks<Cast::kRegent>(u"よろしいな、テオ君。"),
    kTheoToRegent,
    Speaks<Cast::kTheo>(u"はい！　肝に銘じます！"),
    EndScene());

// Local presets for the hire scene. They share names with other files' presets but sit in this
// file's anonymous namespace, so there is no clash. kTheoSpeaks differs from kTheoToMaid only in
// the maid's form (2 instead of 4).
constexpr auto kTheoSpeaks = Steps(FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2));
// Same two steps as kMaidToTheo.
constexpr auto kMaidSpeaks = Steps(FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure2));

// Hire scene, registered directly with no body wrapper. It sets FlagHire35Seen in its opening
// steps. The cat's first cry is spoken as kUnseenVoice while the cat's face is shown, and its
// later lines use kCat and kKitty. Theo is drawn with first form argument 2 only in the opening
// and his first lines; from the cat's cry on, every Theo pose uses 1. The final line puts the
// regent on Figure2 in place of the maid.
constexpr auto kScr67xxHire = Steps(
    ClearScreen(), Transition(0), SetFlag(FlagHire35Seen, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureInForm<Cast::kTheo, 2, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、新しい騎士様が", u"お見えになりましたわ。"),
    FigureInForm<Cast::kTheo, 2, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2),
    Speaks<Cast::kTheo>(u"テオと申します！", u"本日より、姫様にお仕えいたします！"),
    Speaks<Cast::kTheo>(u"まだ若輩者ですが、", u"剣の腕には自信があります！"),
    FigureInForm<Cast::kTheo, 2, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"テオ様は、城下ではちょっとした", u"有名人ですのよ。"),
    Speaks<Cast::kMaid>(u"なんでも『猫の騎士』", u"と呼ばれているとか……"),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kUnseenVoice>(u"ニャーッ！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 24, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あっ、こら！", u"出てきちゃだめだって言ったのに！"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"まあ！　マントの中から猫が！"),
    Speaks<Cast::kMaid>(u"ご覧のとおり、テオ様はいつも", u"猫を連れていらっしゃるのです。"),
    Speaks<Cast::kMaid>(u"それで『猫の騎士』と", u"呼ばれているのですわ。"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"ほら、姫様にご挨拶して。"),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kCat>(u"ニャ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 14, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"『どうも』……って、それだけ！？"),
    FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"すみません、姫様。", u"こいつ、礼儀を知らなくて。"),
    Speaks<Cast::kTheo>(u"こら、姫様の前だぞ。", u"ちゃんとしないと、晩ご飯抜きだからな。"),
    FigureInForm<Cast::kTheo, 1, 24, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……え？", u"『待ちくたびれたのはこっちだ』？"),
    Speaks<Cast::kTheo>(u"そ、それは僕が悪かったけど……。"),
    FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"とにかく！", u"改めてご紹介します。"),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーン♪"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 14, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"こいつはミーちゃんです！"),
    Speaks<Cast::kTheo>(u"僕の大事な相棒です。", u"どうか一緒に、よろしくお願いします！"),
    kMaidSpeaks,
    Speaks<Cast::kMaid>(u"ミーちゃん……", u"可愛いお名前ですわ。"),
    kTheoSpeaks,
    Speaks<Cast::kTheo>(u"僕がつけたんです！"),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kRegent, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……騎士の名より先に、", u"猫の名を覚えてしまいそうだ。"),
    EndScene());
// clang-format on

constexpr SceneDef kContractBody = Scene<kScr67xxContractBody>(u"Scr67xxContractBody");

// The gallery's contract: the body alone.
constexpr auto kScr67xxContract = Steps(Call(kContractBody));

// Three registrations: the contract body, its gallery wrapper that only calls it, and the hire
// scene.
constexpr SceneDef kScenes[] = {
    kContractBody,
    Scene<kScr67xxContract>(u"Scr67xxContract"),
    Scene<kScr67xxHire>(u"Scr67xxHire"),
};

} // namespace

// Returns a span over the static constexpr array, valid for the whole run.
std::span<const SceneDef> Knight35HireScenes()
{
    return kScenes;
}

} // namespace GTav
