// Knight 35's audiences, where he renders his cat's meows for the princess
// and her answer only colours his reply (each raises her affinity toward
// him, except in a replay), and his comic training with knight 40, the
// cat-knight examination. Each scene marks a variable of its own at its
// start, in a replay too.
#include "cast/Cast.h"
#include "cast/Knights34Cast.h"
#include "scenario/retainers34/Knight35Stage.h"

namespace GTav
{

namespace
{

using namespace Knight35Stage;

// clang-format off
enum class Reward
{
    // Id for the OutsideReplay around the audience reward. At 90 it stays apart from the Answer
    // values 1 to 4 used as labels in the same scenes.
    Skipped = 90,
};
// The audience reward adds 500 through AddAffinity(1, 35, ...) unless the scene is a replay. Both
// audiences place it right after Label(Answer::Close), which every branch reaches, so the amount
// is the same whatever she answers.
constexpr auto kReward = OutsideReplay(Reward::Skipped, AddAffinity(1, 35, 500));
// clang-format on

// An audience's opening after its backdrop: Theo comes up with it, then
// speaks beside the princess's face.
constexpr auto kTheoComesUp = Steps(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20), WindowWithFace(),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1));

// Audience 1 answers, in Choose order. Each is spoken again by the princess at the top of its
// branch, so editing one string changes both the menu and the line.
constexpr const char16_t* kBelieve = u"信じるわ";
constexpr const char16_t* kNotSure = u"……よく分からないわ";
constexpr const char16_t* kCannot = u"さすがに信じられないわ";

// clang-format off
enum class Answer
{
    // Branch targets for both audiences. First to Third follow the option order of Choose, and
    // Close is where the branches meet before kReward. Each audience declares its own Label for
    // all four values.
    First = 1,
    Second,
    Third,
    // First and Second jump here with Goto; Third, listed last, reaches Close by falling through.
    Close,
};

// Audience 1. SetVar(VarAudience35First, 1) sits outside any OutsideReplay, so it is set on every
// run, replay included; only kReward is skipped in a replay. SceneOpening gets just the seen flag
// here, and the music, backdrop and kTheoComesUp follow it. Each time the cat meows the same
// sequence runs: Theo goes silent, Cast::kCat's face goes up and Cast::kKitty speaks. The
// princess's face is then restored and Theo returns to his speaking form. ChoicePrompt takes the
// silent Theo and the princess's face as arguments before Choose, whose first argument is nullptr
// here.
constexpr auto kScr67xxAudience1 = Join(SceneOpening(SeenScr67xxAudience1), SetVar(VarAudience35First, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), kTheoComesUp, Steps(
    Speaks<Cast::kTheo>(u"姫様、お呼びでしょうか！"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャ。"), CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あっ、ミーちゃんが", u"ご挨拶してます。"),
    Speaks<Cast::kTheo>(u"今のはですね……"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"『麗しき姫君、本日も", u"ご機嫌うるわしゅう』"),
    Speaks<Cast::kTheo>(u"『日ごろより、うちの主を", u"お引き立ていただき、", u"心より御礼申し上げます』……だそうです。"),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……え？　短い『ニャ』ひとつで、", u"そんなに言えるのかって？"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"それは、姫様が僕を", u"信じてくれるかどうか次第です。"),
    Speaks<Cast::kTheo>(u"だって姫様には、", u"確かめようがないでしょう？"),
    Speaks<Cast::kTheo>(u"……信じてくれますか？"),
    ChoicePrompt(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kBelieve, kNotSure, kCannot),
    Branch(Answer::First, Answer::Second, Answer::Third),
    Goto(Answer::Close),
    Label(Answer::First),
    Speaks<Cast::kPrincess>(kBelieve),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"本当ですか！？", u"嬉しいです！"),
    Speaks<Cast::kTheo>(u"僕の話を信じてくれる人なんて、", u"めったにいないんです。"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"これからも、ミーちゃんの言葉を", u"お伝えしますね。"),
    Speaks<Cast::kTheo>(u"……あ、今ミーちゃんが", u"こっちを見てます。"),
    Speaks<Cast::kTheo>(u"たぶん『もっと騎士として", u"がんばれ』って顔です。"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"はい、がんばります！"),
    Goto(Answer::Close),
    Label(Answer::Second),
    Speaks<Cast::kPrincess>(kNotSure),
    Speaks<Cast::kTheo>(u"実は、僕にも", u"よく分からないんです。"),
    Speaks<Cast::kTheo>(u"本当に通じてるのか、", u"僕の思い込みなのか。"),
    Speaks<Cast::kTheo>(u"でも、信じたほうが", u"楽しいと思いませんか？"),
    Speaks<Cast::kTheo>(u"ひとつおかしなことを信じると、", u"次のおかしなことも", u"信じられるようになるんです。"),
    Speaks<Cast::kTheo>(u"そうすると、世界が", u"どんどん広がっていく。"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"猫がしゃべるなら、", u"木だって歌うかもしれない。"),
    Speaks<Cast::kTheo>(u"星だって、こっそり", u"踊っているかもしれない。"),
    Speaks<Cast::kTheo>(u"そう考えると、", u"わくわくしませんか？"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……あ、すみません。", u"しゃべりすぎました。"),
    Speaks<Cast::kTheo>(u"でも姫様、僕、", u"本当は知ってるんです。"),
    Speaks<Cast::kTheo>(u"これよりずっと、", u"おかしなお話を。"),
    Speaks<Cast::kTheo>(u"誰にも話したことのない、", u"とっておきです。"),
    Speaks<Cast::kTheo>(u"いつか姫様が、僕のことを", u"信じられるようになったら……"),
    Speaks<Cast::kTheo>(u"そのときは、", u"姫様にだけお話ししますね。"),
    Speaks<Cast::kTheo>(u"約束です。"),
    Goto(Answer::Close),
    Label(Answer::Third),
    Speaks<Cast::kPrincess>(kCannot),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……あはは、", u"ばれちゃいましたか。"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"実は今のは、嘘です。"),
    Speaks<Cast::kTheo>(u"ミーちゃんは『よっ』って", u"言っただけです。"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"さすが姫様、鋭いですね！"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"騙そうとして、ごめんなさい。"),
    Speaks<Cast::kTheo>(u"ちょっと、姫様を", u"驚かせたかったんです。"),
    Speaks<Cast::kTheo>(u"もう二度と、", u"姫様に嘘はつきません。"),
    Speaks<Cast::kTheo>(u"騎士の名にかけて、誓います。"),
    Speaks<Cast::kTheo>(u"……ミーちゃんにも、", u"誓わせておきますね。"),
    Label(Answer::Close),
    kReward, EndScene()));
// clang-format on

constexpr const char16_t* kGladly = u"喜んでお受けするわ";
// Audience 2 answers, following kGladly above, in Choose order. As in audience 1, each is reused
// as the princess's spoken line, and every branch leads to the same kReward after
// Label(Answer::Close).
constexpr const char16_t* kNoJokes = u"そういう冗談は好きじゃないわ";
constexpr const char16_t* kRatherYou = u"猫より、あなたのほうがいいわ";

// clang-format off
constexpr auto kScr67xxAudience2 = Join(SceneOpening(SeenScr67xxAudience2), SetVar(VarAudience35Second, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), kTheoComesUp, Steps(
    Speaks<Cast::kTheo>(u"姫様、こんにちは！"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーン。"), CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"今日はミーちゃん、普通に", u"『こんにちは』って言いました。"),
    Speaks<Cast::kTheo>(u"こいつ、気に入った人にしか、", u"こうやって挨拶しないんですよ。"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、すっかり", u"気に入られてますね。"),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……そうだ！"),
    Speaks<Cast::kTheo>(u"いっそ、ミーちゃんを", u"姫様のお婿さんにしてはどうでしょう？"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"猫の王子様なんて、", u"ちょっとロマンチックじゃありませんか？"),
    Speaks<Cast::kTheo>(u"ミーちゃんも、", u"まんざらでもなさそうです！"),
    ChoicePrompt(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kGladly, kNoJokes, kRatherYou),
    Branch(Answer::First, Answer::Second, Answer::Third),
    Goto(Answer::Close),
    Label(Answer::First),
    Speaks<Cast::kPrincess>(kGladly),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"本当ですか！？　じゃあ、", u"さっそく抱っこしてみてください。"),
    Speaks<Cast::kTheo>(u"はい、どうぞ。", u"……ちょっと重いですけど。"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ゴロゴロ……。"), CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"わあ、お似合いです！"),
    Speaks<Cast::kTheo>(u"姫様と猫の王子様、", u"絵になりますね。"),
    FigureInForm<Cast::kTheo, 1, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……。"),
    Speaks<Cast::kTheo>(u"……やっぱり、今のはなしです。"),
    Speaks<Cast::kTheo>(u"なんだか、やきもちを", u"焼いちゃいそうなので。"),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"えっ、誰にですかって？"),
    Speaks<Cast::kTheo>(u"そ、それは秘密です！"),
    Goto(Answer::Close),
    Label(Answer::Second),
    Speaks<Cast::kPrincess>(kNoJokes),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あっ……ごめんなさい。"),
    FigureInForm<Cast::kTheo, 1, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ちょっと、調子に乗りすぎました。"),
    Speaks<Cast::kTheo>(u"そうですよね。結婚は", u"大事なことですもんね。"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"じゃあ、お婿さんの代わりに、"),
    Speaks<Cast::kTheo>(u"お試しで抱っこしてみるのは", u"どうでしょう？"),
    Speaks<Cast::kTheo>(u"はい、どうぞ。"),
    Speaks<Cast::kTheo>(u"あったかいでしょう？"),
    Speaks<Cast::kTheo>(u"人間ほどじゃないですけど。"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャ。"), CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……あ、やっぱり返してください。"),
    Speaks<Cast::kTheo>(u"姫様のお婿さんにならないなら、", u"こいつは僕のものですから。"),
    Speaks<Cast::kTheo>(u"姫様には、ちゃんと人間の", u"お婿さんが見つかりますよ。"),
    Speaks<Cast::kTheo>(u"すてきな方が、きっと。"),
    FigureInForm<Cast::kTheo, 1, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……僕も、そう願ってます。"),
    Speaks<Cast::kTheo>(u"本当ですよ？"),
    Goto(Answer::Close),
    Label(Answer::Third),
    Speaks<Cast::kPrincess>(kRatherYou),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"えっ……！？"),
    Speaks<Cast::kTheo>(u"ぼ、僕のほうがいいって……"),
    FigureInForm<Cast::kTheo, 1, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あ、あはは！", u"姫様も冗談がお上手ですね！"),
    Speaks<Cast::kTheo>(u"すっかり騙されるところでした！"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー！"), CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……え？", u"『冗談に聞こえなかった』？"),
    Speaks<Cast::kTheo>(u"こ、こら、余計なこと言うな！"),
    FigureInForm<Cast::kTheo, 1, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……。"),
    Speaks<Cast::kTheo>(u"姫様。実は、百五十年前……"),
    Speaks<Cast::kTheo>(u"姫様は、ある人と……"),
    Speaks<Cast::kTheo>(u"……いえ、なんでもありません。"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"今日はこれで失礼します！"),
    Speaks<Cast::kTheo>(u"ま、また呼んでくださいね！"),
    Label(Answer::Close),
    kReward, EndScene()));

// The training: knight 40 on layer 1, knight 35 on layer 2, no face.
constexpr auto kMichelSpeaks = Steps(FigureInForm<Cast::kMichel, 1, 2, 1>(Layer::Figure1), FigureInForm<Cast::kTheo, 2, 4, 0>(Layer::Figure2));
// Michel speaks in form 42 while Theo stays silent. In these pairs Michel's figures pass 1 as the
// first template argument and Theo's pass 2.
constexpr auto kMichelThrilled = Steps(FigureInForm<Cast::kMichel, 1, 42, 1>(Layer::Figure1), FigureInForm<Cast::kTheo, 2, 4, 0>(Layer::Figure2));
// Michel speaks in form 12. Part 1 uses it twice before Theo first boasts.
constexpr auto kMichelSighs = Steps(FigureInForm<Cast::kMichel, 1, 12, 1>(Layer::Figure1), FigureInForm<Cast::kTheo, 2, 4, 0>(Layer::Figure2));
// Theo speaks in form 4 with Michel silent in form 2. The pairs never change layers: Michel is
// always on Layer::Figure1 and Theo on Layer::Figure2.
constexpr auto kTheoTeaches = Steps(FigureInForm<Cast::kMichel, 1, 2, 0>(Layer::Figure1), FigureInForm<Cast::kTheo, 2, 4, 1>(Layer::Figure2));
// As kTheoTeaches but with Theo in form 14.
constexpr auto kTheoBoasts = Steps(FigureInForm<Cast::kMichel, 1, 2, 0>(Layer::Figure1), FigureInForm<Cast::kTheo, 2, 14, 1>(Layer::Figure2));
// clang-format on

// clang-format off
constexpr auto kScr67xxTrainingWith40Part1 = Join(SceneOpening(SeenScr67xxTrainingWith40Part1), SetVar(VarTraining35With40Part1, 1), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">), Steps(
    FigureInForm<Cast::kMichel, 1, 2, 0>(Layer::Figure1), Wait(20, 20),
    TextWindow(), kMichelSighs,
    Speaks<Cast::kMichel>(u"はあ……僕なんか、いつになったら", u"一人前の騎士になれるんだろう……"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"どうしたんですか、ミシェル君。", u"ため息なんかついて。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"あ、テオさん……。"),
    kMichelSighs,
    Speaks<Cast::kMichel>(u"僕、剣も下手だし、すぐ震えちゃうし……", u"騎士に向いてないのかなって。"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"ふふふ……", u"お困りのようですね。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"え？"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"実は僕、知る人ぞ知る", u"『猫の騎士』なんです！"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"ね、猫の騎士……！？"),
    Speaks<Cast::kMichel>(u"聞いたことあります！", u"城下で噂の、あの……！"),
    Speaks<Cast::kMichel>(u"ほ、本物なんですか！？"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"はい、本物です。", u"困っている若者を、放ってはおけません。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"す、すごい……！"),
    Speaks<Cast::kMichel>(u"あの、よかったら、", u"サインをいただけませんか！？"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"いいですよ。", u"肉球の判子も押しておきますね。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"わあ……！", u"一生の宝物にします！"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"それで、その……一人前の騎士になるには、", u"どうしたら……？"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"簡単です。", u"猫騎士検定に合格すればいいんです。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"ねこきしけんてい……？"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"猫の騎士にふさわしいかどうかを試す、", u"由緒正しい試験です。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"そ、そんなものが……！"),
    Speaks<Cast::kMichel>(u"僕なんかが、", u"受けてもいいんでしょうか？"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"もちろんです。ここに、", u"出そうな問題をまとめた本があります。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"あ、ありがとうございます！"),
    Speaks<Cast::kMichel>(u"……『猫が喜ぶ撫で方十選』……？"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"大事なところです。", u"しっかり覚えてくださいね。"),
    Speaks<Cast::kTheo>(u"試験は、来週です。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"ら、来週！？", u"が、がんばります！"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"その意気です！"),
    Speaks<Cast::kTheo>(u"合格したら、", u"きっと自信がつきますよ。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"はい！　僕、", u"絶対に合格してみせます！"),
    EndScene()));

// Part 2 of the training. Like part 1 it sets its own variable right after SceneOpening, outside
// any replay guard, and it has no reward or choice. Here the Wait comes before any figure, and the
// first figures are set directly, matching kMichelSpeaks, since Michel speaks first. Part 1
// instead shows Michel silent before its Wait.
constexpr auto kScr67xxTrainingWith40Part2 = Join(SceneOpening(SeenScr67xxTrainingWith40Part2), SetVar(VarTraining35With40Part2, 1), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">), Steps(
    Wait(20, 20),
    FigureInForm<Cast::kMichel, 1, 2, 1>(Layer::Figure1), FigureInForm<Cast::kTheo, 2, 4, 0>(Layer::Figure2), TextWindow(),
    Speaks<Cast::kMichel>(u"テオさん！　僕、", u"猫騎士検定に合格しました！"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"おめでとうございます、", u"ミシェル君！"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"問題、全部", u"あの本に載ってました！"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"ふふ、そうでしょう。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"でも、どうして出る問題が", u"分かったんですか？"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"実は……", u"試験を作ったのは、僕なんです。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"えっ！？"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"テオさんが、試験を……？"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"僕は、猫騎士の会の", u"名誉会長なんです。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"め、名誉会長……！"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"そしてミシェル君は、", u"史上二人目の合格者です。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"ふ、二人目……！？"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"じゃあ、一人目は……？"),
    Speaks<Cast::kMichel>(u"……もしかして、テオさんですか？"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"はい！　というわけで、ミシェル君には", u"副会長をお願いしたいんです。"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"ぼ、僕が副会長……！"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"会員は、僕とミシェル君の", u"二人だけですけどね。"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"それでも、嬉しいです！"),
    kTheoBoasts,
    Speaks<Cast::kTheo>(u"これから二人で、", u"猫騎士の会を大きくしていきましょう！"),
    Speaks<Cast::kTheo>(u"目指せ、会員百人です！"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"はい！"),
    kMichelSpeaks,
    Speaks<Cast::kMichel>(u"僕、一生懸命がんばります！"),
    kTheoTeaches,
    Speaks<Cast::kTheo>(u"一緒にがんばりましょう、", u"副会長！"),
    kMichelThrilled,
    Speaks<Cast::kMichel>(u"はい、会長！"),
    EndScene()));
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr67xxAudience1>(u"Scr67xxAudience1"),
    Scene<kScr67xxAudience2>(u"Scr67xxAudience2"),
    Scene<kScr67xxTrainingWith40Part1>(u"Scr67xxTrainingWith40Part1"),
    Scene<kScr67xxTrainingWith40Part2>(u"Scr67xxTrainingWith40Part2"),
};

} // namespace

// Returns the four scenes in kScenes order, the two audiences and then the two training parts, as
// a view over an array with static storage.
std::span<const SceneDef> Knight35AudienceScenes()
{
    return kScenes;
}

} // namespace GTav
