// Knight 37, Bastien, trains with knight 35, Theo, and his cat in the
// training yard: the two meet over a hundred swings, then spar and talk of
// what each of them carries. No face window and no effect besides the seen
// mark and the scene's variable.
#include "scenario/cast/Cast.h"
#include "scenario/retainers34/Knight37Stage.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// The yard, both knights on stage, the text window alone.
constexpr std::array<Step, 10> YardOpening(int flag, int variable)
{
    return { ClearScreen(), Transition(0), MarkSeen(flag), SetVar(variable, 1), Music(0, kMus<"03">),
        Backdrop(kBac<"ha030000">), Bastien<1020>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Wait(30, 30),
        TextWindow() };
}

// A page of one knight, the other listening.
template <class... Lines> constexpr std::array<Step, 3> TheoSays(Lines... lines)
{
    return { Bastien<1020>(), FigureByCode<Cast::kTheo, 2041>(Layer::Figure2), Speaks<Cast::kTheo>(lines...) };
}
template <class... Lines> constexpr std::array<Step, 3> BastienSays(Lines... lines)
{
    return { Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(lines...) };
}

// clang-format off
constexpr auto kTrainingPart1 = Steps(
    YardOpening(142, 790),
    TheoSays(u"バスチアンさん！", u"今日は僕と組んでください！"),
    BastienSays(u"おう、テオか。", u"その猫も一緒に稽古するのか？"),
    TheoSays(u"ミーちゃんは見学です。", u"僕の勇姿を見届けてもらうんです！"),
    BastienSays(u"はは、勇姿ねえ。", u"じゃあ、まずは素振り百回からだ。"),
    TheoSays(u"ひゃ、百回……！"),
    TheoSays(u"い、いえ、やります！", u"騎士に二言はありません！"),
    TheoSays(u"ミーちゃんも、", u"がんばれって言ってます！"),
    BastienSays(u"……猫の言葉がわかるのか？"),
    TheoSays(u"わかりますよ！", u"ずっと一緒にいるんですから。"),
    BastienSays(u"そうか。", u"俺も、妹の考えてることならわかるぞ。"),
    TheoSays(u"妹さんがいるんですか？"),
    TheoSays(u"バスチアンさん、面倒見がいいから、", u"そうじゃないかと思ってました。"),
    BastienSays(u"おう。", u"お前くらいの年の、しっかり者の妹がな。"),
    BastienSays(u"だから、お前を見てると、", u"つい世話を焼きたくなる。"),
    TheoSays(u"ぼ、僕は子供じゃありません！"),
    TheoSays(u"僕だって騎士です！", u"世話なんて焼いてもらわなくても平気です！"),
    TheoSays(u"……あっ、ミーちゃん！", u"勝手に行っちゃだめだよ！"),
    TheoSays(u"す、すみません。", u"ミーちゃんが、バスチアンさんの足元に……。"),
    BastienSays(u"はは、懐かれちまったな。"),
    TheoSays(u"ミーちゃんが人に懐くなんて、", u"珍しいです。"),
    TheoSays(u"この人は優しい匂いがする、", u"って言ってます。"),
    BastienSays(u"猫にまで兄貴分扱いされるとはな。"),
    TheoSays(u"……素振り、始めます。"),
    BastienSays(u"よし、いい心がけだ。"),
    TheoSays(u"いち、に、さん……！"),
    BastienSays(u"腰が引けてるぞ。", u"足をしっかり踏ん張れ。"),
    BastienSays(u"剣は腕じゃなく、体で振るんだ。"),
    TheoSays(u"こ、こうですか？"),
    BastienSays(u"そうだ、その調子だ。"),
    TheoSays(u"……九十八、九十九、百！"),
    TheoSays(u"ど、どうですか！", u"最後までやりきりました！"),
    BastienSays(u"やるじゃないか。", u"最後まで剣先がぶれなかったぞ。"),
    TheoSays(u"本当ですか！？"),
    TheoSays(u"バスチアンさん、", u"また稽古をつけてください！"),
    TheoSays(u"ミーちゃんも、見たいって言ってます！"),
    BastienSays(u"いいぞ。", u"次は打ち合いだ、覚悟しとけ。"),
    EndScene());

constexpr auto kTrainingPart2 = Steps(
    YardOpening(143, 791),
    TheoSays(u"バスチアンさん、約束の打ち合いです！"),
    BastienSays(u"おう、来たな。", u"手加減はしないぞ。"),
    TheoSays(u"望むところです！", u"特訓の成果を、見せてやる！"),
    BastienSays(u"いい気迫だ。", u"さあ、来い！"),
    TheoSays(u"やあああっ！"),
    BastienSays(u"甘い！", u"振りが大きすぎる。"),
    BastienSays(u"相手の剣をよく見ろ。", u"怖がって目をつぶるな。"),
    TheoSays(u"くっ……もう一本！"),
    BastienSays(u"……今のはよかった。", u"ちゃんと見えてたな。"),
    BastienSays(u"少し休むか。", u"息が上がってるぞ。"),
    TheoSays(u"は、はい……。", u"バスチアンさんは、どうしてそんなに", u"強いんですか？"),
    BastienSays(u"強くなるしかなかったんだ。"),
    BastienSays(u"親を早くに亡くしてな。", u"妹を食わせるために、剣を取った。"),
    TheoSays(u"……僕も、家が貧しくて。", u"騎士になれば、家族に", u"楽をさせられると思ったんです。"),
    BastienSays(u"そうか。", u"お前も、背負ってるものがあるんだな。"),
    BastienSays(u"なら、なおさら強くなれ。", u"守りたいものを、守れるように。"),
    TheoSays(u"はい！"),
    TheoSays(u"……あの、バスチアンさん。", u"いつか、妹さんに会わせてください。"),
    BastienSays(u"妹に？", u"……お前、まさか。"),
    BastienSays(u"妹に手を出したら、", u"ただじゃおかないぞ！"),
    TheoSays(u"ち、違います！", u"そういう意味じゃありません！"),
    TheoSays(u"ミーちゃんも、", u"誤解だって言ってます！"),
    BastienSays(u"はは、冗談だ。", u"さあ、もう一本いくぞ！"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kTrainingPart1>(u"Scr69xxTrainingWith35Part1"),
    Scene<kTrainingPart2>(u"Scr69xxTrainingWith35Part2"),
};

} // namespace

std::span<const SceneDef> Knight37TrainingScenes()
{
    return kScenes;
}

} // namespace GTav
