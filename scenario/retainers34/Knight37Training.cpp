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
constexpr std::array<Step, 10> YardOpening(SeenFlag flag, VarId variable)
{
    return { ClearScreen(), Transition(0), MarkSeen(flag), SetVar(variable, 1), Music(0, kMus<"03">),
        Backdrop(kBac<"ha030000">), Bastien<1020>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Wait(30, 30),
        TextWindow() };
}

// clang-format off
constexpr auto kTrainingPart1 = Steps(
    YardOpening(142, VarYardTraining37First),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん！", u"今日は僕と組んでください！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう、テオか。", u"その猫も一緒に稽古するのか？"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんは見学です。", u"僕の勇姿を見届けてもらうんです！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"はは、勇姿ねえ。", u"じゃあ、まずは素振り百回からだ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ひゃ、百回……！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"い、いえ、やります！", u"騎士に二言はありません！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんも、", u"がんばれって言ってます！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……猫の言葉がわかるのか？"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"わかりますよ！", u"ずっと一緒にいるんですから。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"そうか。", u"俺も、妹の考えてることならわかるぞ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"妹さんがいるんですか？"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん、面倒見がいいから、", u"そうじゃないかと思ってました。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう。", u"お前くらいの年の、しっかり者の妹がな。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"だから、お前を見てると、", u"つい世話を焼きたくなる。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ぼ、僕は子供じゃありません！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"僕だって騎士です！", u"世話なんて焼いてもらわなくても平気です！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……あっ、ミーちゃん！", u"勝手に行っちゃだめだよ！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"す、すみません。", u"ミーちゃんが、バスチアンさんの足元に……。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"はは、懐かれちまったな。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんが人に懐くなんて、", u"珍しいです。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"この人は優しい匂いがする、", u"って言ってます。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"猫にまで兄貴分扱いされるとはな。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……素振り、始めます。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"よし、いい心がけだ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"いち、に、さん……！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"腰が引けてるぞ。", u"足をしっかり踏ん張れ。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"剣は腕じゃなく、体で振るんだ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"こ、こうですか？"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"そうだ、その調子だ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……九十八、九十九、百！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ど、どうですか！", u"最後までやりきりました！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"やるじゃないか。", u"最後まで剣先がぶれなかったぞ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"本当ですか！？"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん、", u"また稽古をつけてください！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんも、見たいって言ってます！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"いいぞ。", u"次は打ち合いだ、覚悟しとけ。"),
    EndScene());

constexpr auto kTrainingPart2 = Steps(
    YardOpening(143, VarYardTraining37Second),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん、約束の打ち合いです！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう、来たな。", u"手加減はしないぞ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"望むところです！", u"特訓の成果を、見せてやる！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"いい気迫だ。", u"さあ、来い！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"やあああっ！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"甘い！", u"振りが大きすぎる。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"相手の剣をよく見ろ。", u"怖がって目をつぶるな。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"くっ……もう一本！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……今のはよかった。", u"ちゃんと見えてたな。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"少し休むか。", u"息が上がってるぞ。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"は、はい……。", u"バスチアンさんは、どうしてそんなに", u"強いんですか？"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"強くなるしかなかったんだ。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"親を早くに亡くしてな。", u"妹を食わせるために、剣を取った。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……僕も、家が貧しくて。", u"騎士になれば、家族に", u"楽をさせられると思ったんです。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"そうか。", u"お前も、背負ってるものがあるんだな。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"なら、なおさら強くなれ。", u"守りたいものを、守れるように。"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"はい！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……あの、バスチアンさん。", u"いつか、妹さんに会わせてください。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"妹に？", u"……お前、まさか。"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"妹に手を出したら、", u"ただじゃおかないぞ！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ち、違います！", u"そういう意味じゃありません！"),
    Bastien<1020>(), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんも、", u"誤解だって言ってます！"),
    Bastien<1021>(), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"はは、冗談だ。", u"さあ、もう一本いくぞ！"),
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
