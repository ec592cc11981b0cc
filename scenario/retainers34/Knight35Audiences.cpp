// Knight 35's audiences, where he renders his cat's meows for the princess
// and her answer only colours his reply (each raises her affinity toward
// him, except in a replay), and his comic training with knight 40, the
// cat-knight examination. Each scene marks a variable of its own at its
// start, in a replay too.
#include "scenario/cast/Knights34Cast.h"
#include "scenario/retainers34/Knight35Stage.h"

namespace GTav
{

namespace
{

using namespace Knight35Stage;

// clang-format off
constexpr const char16_t* kMichel = Cast::kMichel.plate;

enum class Reward
{
    Skipped = 90,
};
constexpr auto kReward = OutsideReplay(Reward::Skipped, AddAffinity(1, 35, 500));

template <int Seen, int Marked> constexpr auto AudienceOpening(const char16_t* backdrop)
{
    return Steps(
        ClearScreen(), Transition(0), MarkSeen(Seen), SetVar(Marked, 1), Music(0, kMus<"06">), Backdrop(backdrop),
        Theo<1, 3, 0>(Layer::Figure1), Wait(20, 20),
        WindowWithFace(), Theo<1, 3, 1>(Layer::Figure1));
}

// A page of the cat between his, and his figure speaking again after it.
constexpr auto CatBetween(const char16_t* line)
{
    return Steps(Theo<1, 3, 0>(Layer::Figure1), CatPage(kKitty, line), Face(kPrincessFace),
        Theo<1, 3, 1>(Layer::Figure1));
}

constexpr const char16_t* kBelieve = u"信じるわ";
constexpr const char16_t* kNotSure = u"……よく分からないわ";
constexpr const char16_t* kCannot = u"さすがに信じられないわ";

enum class Answer
{
    First = 1,
    Second,
    Third,
    Close,
};

constexpr auto kScr67xxAudience1 = Join(AudienceOpening<178, 804>(kBac<"ha080000">), Steps(
    Page(kTheo, u"姫様、お呼びでしょうか！"),
    CatBetween(u"ニャ。"),
    Page(kTheo, u"あっ、ミーちゃんが", u"ご挨拶してます。"),
    Page(kTheo, u"今のはですね……"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"『麗しき姫君、本日も", u"ご機嫌うるわしゅう』"),
    Page(kTheo, u"『日ごろより、うちの主を", u"お引き立ていただき、", u"心より御礼申し上げます』……だそうです。"),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"……え？　短い『ニャ』ひとつで、", u"そんなに言えるのかって？"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"それは、姫様が僕を", u"信じてくれるかどうか次第です。"),
    Page(kTheo, u"だって姫様には、", u"確かめようがないでしょう？"),
    Page(kTheo, u"……信じてくれますか？"),
    ClearText(), Theo<1, 3, 0>(Layer::Figure1), Face(kPrincessFace), Transition(0),
    Choose(nullptr, kBelieve, kNotSure, kCannot),
    Branch(Answer::First, Answer::Second, Answer::Third),
    Goto(Answer::Close),
    Label(Answer::First),
    Page(kPrincess, kBelieve),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"本当ですか！？", u"嬉しいです！"),
    Page(kTheo, u"僕の話を信じてくれる人なんて、", u"めったにいないんです。"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"これからも、ミーちゃんの言葉を", u"お伝えしますね。"),
    Page(kTheo, u"……あ、今ミーちゃんが", u"こっちを見てます。"),
    Page(kTheo, u"たぶん『もっと騎士として", u"がんばれ』って顔です。"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"はい、がんばります！"),
    Goto(Answer::Close),
    Label(Answer::Second),
    Page(kPrincess, kNotSure),
    Page(kTheo, u"実は、僕にも", u"よく分からないんです。"),
    Page(kTheo, u"本当に通じてるのか、", u"僕の思い込みなのか。"),
    Page(kTheo, u"でも、信じたほうが", u"楽しいと思いませんか？"),
    Page(kTheo, u"ひとつおかしなことを信じると、", u"次のおかしなことも", u"信じられるようになるんです。"),
    Page(kTheo, u"そうすると、世界が", u"どんどん広がっていく。"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"猫がしゃべるなら、", u"木だって歌うかもしれない。"),
    Page(kTheo, u"星だって、こっそり", u"踊っているかもしれない。"),
    Page(kTheo, u"そう考えると、", u"わくわくしませんか？"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"……あ、すみません。", u"しゃべりすぎました。"),
    Page(kTheo, u"でも姫様、僕、", u"本当は知ってるんです。"),
    Page(kTheo, u"これよりずっと、", u"おかしなお話を。"),
    Page(kTheo, u"誰にも話したことのない、", u"とっておきです。"),
    Page(kTheo, u"いつか姫様が、僕のことを", u"信じられるようになったら……"),
    Page(kTheo, u"そのときは、", u"姫様にだけお話ししますね。"),
    Page(kTheo, u"約束です。"),
    Goto(Answer::Close),
    Label(Answer::Third),
    Page(kPrincess, kCannot),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"……あはは、", u"ばれちゃいましたか。"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"実は今のは、嘘です。"),
    Page(kTheo, u"ミーちゃんは『よっ』って", u"言っただけです。"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"さすが姫様、鋭いですね！"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"騙そうとして、ごめんなさい。"),
    Page(kTheo, u"ちょっと、姫様を", u"驚かせたかったんです。"),
    Page(kTheo, u"もう二度と、", u"姫様に嘘はつきません。"),
    Page(kTheo, u"騎士の名にかけて、誓います。"),
    Page(kTheo, u"……ミーちゃんにも、", u"誓わせておきますね。"),
    Label(Answer::Close),
    kReward, EndScene()));

constexpr const char16_t* kGladly = u"喜んでお受けするわ";
constexpr const char16_t* kNoJokes = u"そういう冗談は好きじゃないわ";
constexpr const char16_t* kRatherYou = u"猫より、あなたのほうがいいわ";

constexpr auto kScr67xxAudience2 = Join(AudienceOpening<179, 805>(kBac<"ha160000">), Steps(
    Page(kTheo, u"姫様、こんにちは！"),
    CatBetween(u"ニャーン。"),
    Page(kTheo, u"今日はミーちゃん、普通に", u"『こんにちは』って言いました。"),
    Page(kTheo, u"こいつ、気に入った人にしか、", u"こうやって挨拶しないんですよ。"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"姫様、すっかり", u"気に入られてますね。"),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"……そうだ！"),
    Page(kTheo, u"いっそ、ミーちゃんを", u"姫様のお婿さんにしてはどうでしょう？"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"猫の王子様なんて、", u"ちょっとロマンチックじゃありませんか？"),
    Page(kTheo, u"ミーちゃんも、", u"まんざらでもなさそうです！"),
    ClearText(), Theo<1, 3, 0>(Layer::Figure1), Face(kPrincessFace), Transition(0),
    Choose(nullptr, kGladly, kNoJokes, kRatherYou),
    Branch(Answer::First, Answer::Second, Answer::Third),
    Goto(Answer::Close),
    Label(Answer::First),
    Page(kPrincess, kGladly),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"本当ですか！？　じゃあ、", u"さっそく抱っこしてみてください。"),
    Page(kTheo, u"はい、どうぞ。", u"……ちょっと重いですけど。"),
    CatBetween(u"ゴロゴロ……。"),
    Page(kTheo, u"わあ、お似合いです！"),
    Page(kTheo, u"姫様と猫の王子様、", u"絵になりますね。"),
    Theo<1, 23, 1>(Layer::Figure1),
    Page(kTheo, u"……。"),
    Page(kTheo, u"……やっぱり、今のはなしです。"),
    Page(kTheo, u"なんだか、やきもちを", u"焼いちゃいそうなので。"),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"えっ、誰にですかって？"),
    Page(kTheo, u"そ、それは秘密です！"),
    Goto(Answer::Close),
    Label(Answer::Second),
    Page(kPrincess, kNoJokes),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"あっ……ごめんなさい。"),
    Theo<1, 23, 1>(Layer::Figure1),
    Page(kTheo, u"ちょっと、調子に乗りすぎました。"),
    Page(kTheo, u"そうですよね。結婚は", u"大事なことですもんね。"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"じゃあ、お婿さんの代わりに、"),
    Page(kTheo, u"お試しで抱っこしてみるのは", u"どうでしょう？"),
    Page(kTheo, u"はい、どうぞ。"),
    Page(kTheo, u"あったかいでしょう？"),
    Page(kTheo, u"人間ほどじゃないですけど。"),
    CatBetween(u"ニャ。"),
    Page(kTheo, u"……あ、やっぱり返してください。"),
    Page(kTheo, u"姫様のお婿さんにならないなら、", u"こいつは僕のものですから。"),
    Page(kTheo, u"姫様には、ちゃんと人間の", u"お婿さんが見つかりますよ。"),
    Page(kTheo, u"すてきな方が、きっと。"),
    Theo<1, 23, 1>(Layer::Figure1),
    Page(kTheo, u"……僕も、そう願ってます。"),
    Page(kTheo, u"本当ですよ？"),
    Goto(Answer::Close),
    Label(Answer::Third),
    Page(kPrincess, kRatherYou),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"えっ……！？"),
    Page(kTheo, u"ぼ、僕のほうがいいって……"),
    Theo<1, 13, 1>(Layer::Figure1),
    Page(kTheo, u"あ、あはは！", u"姫様も冗談がお上手ですね！"),
    Page(kTheo, u"すっかり騙されるところでした！"),
    CatBetween(u"ニャー！"),
    Theo<1, 43, 1>(Layer::Figure1),
    Page(kTheo, u"……え？", u"『冗談に聞こえなかった』？"),
    Page(kTheo, u"こ、こら、余計なこと言うな！"),
    Theo<1, 23, 1>(Layer::Figure1),
    Page(kTheo, u"……。"),
    Page(kTheo, u"姫様。実は、百五十年前……"),
    Page(kTheo, u"姫様は、ある人と……"),
    Page(kTheo, u"……いえ、なんでもありません。"),
    Theo<1, 3, 1>(Layer::Figure1),
    Page(kTheo, u"今日はこれで失礼します！"),
    Page(kTheo, u"ま、また呼んでくださいね！"),
    Label(Answer::Close),
    kReward, EndScene()));

// The training: knight 40 on layer 1, knight 35 on layer 2, no face.
constexpr auto kMichelSpeaks = Steps(FigureInForm<Cast::kMichel, 1, 2, 1>(Layer::Figure1), Theo<2, 4, 0>(Layer::Figure2));
constexpr auto kMichelThrilled = Steps(FigureInForm<Cast::kMichel, 1, 42, 1>(Layer::Figure1), Theo<2, 4, 0>(Layer::Figure2));
constexpr auto kMichelSighs = Steps(FigureInForm<Cast::kMichel, 1, 12, 1>(Layer::Figure1), Theo<2, 4, 0>(Layer::Figure2));
constexpr auto kTheoTeaches = Steps(FigureInForm<Cast::kMichel, 1, 2, 0>(Layer::Figure1), Theo<2, 4, 1>(Layer::Figure2));
constexpr auto kTheoBoasts = Steps(FigureInForm<Cast::kMichel, 1, 2, 0>(Layer::Figure1), Theo<2, 14, 1>(Layer::Figure2));

template <int Seen, int Marked> constexpr auto TrainingOpening()
{
    return Steps(ClearScreen(), Transition(0), MarkSeen(Seen), SetVar(Marked, 1), Music(0, kMus<"03">),
        Backdrop(kBac<"ha030000">));
}

constexpr auto kScr67xxTrainingWith40Part1 = Join(TrainingOpening<168, 802>(), Steps(
    FigureInForm<Cast::kMichel, 1, 2, 0>(Layer::Figure1), Wait(20, 20),
    TextWindow(), kMichelSighs,
    Page(kMichel, u"はあ……僕なんか、いつになったら", u"一人前の騎士になれるんだろう……"),
    kTheoTeaches,
    Page(kTheo, u"どうしたんですか、ミシェル君。", u"ため息なんかついて。"),
    kMichelSpeaks,
    Page(kMichel, u"あ、テオさん……。"),
    kMichelSighs,
    Page(kMichel, u"僕、剣も下手だし、すぐ震えちゃうし……", u"騎士に向いてないのかなって。"),
    kTheoBoasts,
    Page(kTheo, u"ふふふ……", u"お困りのようですね。"),
    kMichelSpeaks,
    Page(kMichel, u"え？"),
    kTheoBoasts,
    Page(kTheo, u"実は僕、知る人ぞ知る", u"『猫の騎士』なんです！"),
    kMichelThrilled,
    Page(kMichel, u"ね、猫の騎士……！？"),
    Page(kMichel, u"聞いたことあります！", u"城下で噂の、あの……！"),
    Page(kMichel, u"ほ、本物なんですか！？"),
    kTheoTeaches,
    Page(kTheo, u"はい、本物です。", u"困っている若者を、放ってはおけません。"),
    kMichelThrilled,
    Page(kMichel, u"す、すごい……！"),
    Page(kMichel, u"あの、よかったら、", u"サインをいただけませんか！？"),
    kTheoTeaches,
    Page(kTheo, u"いいですよ。", u"肉球の判子も押しておきますね。"),
    kMichelThrilled,
    Page(kMichel, u"わあ……！", u"一生の宝物にします！"),
    kMichelSpeaks,
    Page(kMichel, u"それで、その……一人前の騎士になるには、", u"どうしたら……？"),
    kTheoTeaches,
    Page(kTheo, u"簡単です。", u"猫騎士検定に合格すればいいんです。"),
    kMichelSpeaks,
    Page(kMichel, u"ねこきしけんてい……？"),
    kTheoTeaches,
    Page(kTheo, u"猫の騎士にふさわしいかどうかを試す、", u"由緒正しい試験です。"),
    kMichelSpeaks,
    Page(kMichel, u"そ、そんなものが……！"),
    Page(kMichel, u"僕なんかが、", u"受けてもいいんでしょうか？"),
    kTheoTeaches,
    Page(kTheo, u"もちろんです。ここに、", u"出そうな問題をまとめた本があります。"),
    kMichelSpeaks,
    Page(kMichel, u"あ、ありがとうございます！"),
    Page(kMichel, u"……『猫が喜ぶ撫で方十選』……？"),
    kTheoBoasts,
    Page(kTheo, u"大事なところです。", u"しっかり覚えてくださいね。"),
    Page(kTheo, u"試験は、来週です。"),
    kMichelThrilled,
    Page(kMichel, u"ら、来週！？", u"が、がんばります！"),
    kTheoTeaches,
    Page(kTheo, u"その意気です！"),
    Page(kTheo, u"合格したら、", u"きっと自信がつきますよ。"),
    kMichelSpeaks,
    Page(kMichel, u"はい！　僕、", u"絶対に合格してみせます！"),
    EndScene()));

constexpr auto kScr67xxTrainingWith40Part2 = Join(TrainingOpening<169, 803>(), Steps(
    Wait(20, 20),
    FigureInForm<Cast::kMichel, 1, 2, 1>(Layer::Figure1), Theo<2, 4, 0>(Layer::Figure2), TextWindow(),
    Page(kMichel, u"テオさん！　僕、", u"猫騎士検定に合格しました！"),
    kTheoTeaches,
    Page(kTheo, u"おめでとうございます、", u"ミシェル君！"),
    kMichelThrilled,
    Page(kMichel, u"問題、全部", u"あの本に載ってました！"),
    kTheoBoasts,
    Page(kTheo, u"ふふ、そうでしょう。"),
    kMichelSpeaks,
    Page(kMichel, u"でも、どうして出る問題が", u"分かったんですか？"),
    kTheoTeaches,
    Page(kTheo, u"実は……", u"試験を作ったのは、僕なんです。"),
    kMichelThrilled,
    Page(kMichel, u"えっ！？"),
    kMichelSpeaks,
    Page(kMichel, u"テオさんが、試験を……？"),
    kTheoBoasts,
    Page(kTheo, u"僕は、猫騎士の会の", u"名誉会長なんです。"),
    kMichelThrilled,
    Page(kMichel, u"め、名誉会長……！"),
    kTheoTeaches,
    Page(kTheo, u"そしてミシェル君は、", u"史上二人目の合格者です。"),
    kMichelThrilled,
    Page(kMichel, u"ふ、二人目……！？"),
    kMichelSpeaks,
    Page(kMichel, u"じゃあ、一人目は……？"),
    Page(kMichel, u"……もしかして、テオさんですか？"),
    kTheoBoasts,
    Page(kTheo, u"はい！　というわけで、ミシェル君には", u"副会長をお願いしたいんです。"),
    kMichelThrilled,
    Page(kMichel, u"ぼ、僕が副会長……！"),
    kTheoTeaches,
    Page(kTheo, u"会員は、僕とミシェル君の", u"二人だけですけどね。"),
    kMichelSpeaks,
    Page(kMichel, u"それでも、嬉しいです！"),
    kTheoBoasts,
    Page(kTheo, u"これから二人で、", u"猫騎士の会を大きくしていきましょう！"),
    Page(kTheo, u"目指せ、会員百人です！"),
    kMichelThrilled,
    Page(kMichel, u"はい！"),
    kMichelSpeaks,
    Page(kMichel, u"僕、一生懸命がんばります！"),
    kTheoTeaches,
    Page(kTheo, u"一緒にがんばりましょう、", u"副会長！"),
    kMichelThrilled,
    Page(kMichel, u"はい、会長！"),
    EndScene()));
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr67xxAudience1", kScr67xxAudience1),
    Scene(u"Scr67xxAudience2", kScr67xxAudience2),
    Scene(u"Scr67xxTrainingWith40Part1", kScr67xxTrainingWith40Part1),
    Scene(u"Scr67xxTrainingWith40Part2", kScr67xxTrainingWith40Part2),
};

} // namespace

std::span<const SceneDef> Knight35AudienceScenes()
{
    return kScenes;
}

} // namespace GTav
