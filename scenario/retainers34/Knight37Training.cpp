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

// clang-format off
constexpr auto kTrainingPart1 = Steps(
    SceneOpening(142), SetVar(VarYardTraining37First, 1), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん！", u"今日は僕と組んでください！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう、テオか。", u"その猫も一緒に稽古するのか？"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんは見学です。", u"僕の勇姿を見届けてもらうんです！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"はは、勇姿ねえ。", u"じゃあ、まずは素振り百回からだ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ひゃ、百回……！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"い、いえ、やります！", u"騎士に二言はありません！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんも、", u"がんばれって言ってます！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……猫の言葉がわかるのか？"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"わかりますよ！", u"ずっと一緒にいるんですから。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"そうか。", u"俺も、妹の考えてることならわかるぞ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"妹さんがいるんですか？"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん、面倒見がいいから、", u"そうじゃないかと思ってました。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう。", u"お前くらいの年の、しっかり者の妹がな。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"だから、お前を見てると、", u"つい世話を焼きたくなる。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ぼ、僕は子供じゃありません！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"僕だって騎士です！", u"世話なんて焼いてもらわなくても平気です！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……あっ、ミーちゃん！", u"勝手に行っちゃだめだよ！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"す、すみません。", u"ミーちゃんが、バスチアンさんの足元に……。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"はは、懐かれちまったな。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんが人に懐くなんて、", u"珍しいです。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"この人は優しい匂いがする、", u"って言ってます。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"猫にまで兄貴分扱いされるとはな。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……素振り、始めます。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"よし、いい心がけだ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"いち、に、さん……！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"腰が引けてるぞ。", u"足をしっかり踏ん張れ。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"剣は腕じゃなく、体で振るんだ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"こ、こうですか？"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"そうだ、その調子だ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……九十八、九十九、百！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ど、どうですか！", u"最後までやりきりました！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"やるじゃないか。", u"最後まで剣先がぶれなかったぞ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"本当ですか！？"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん、", u"また稽古をつけてください！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんも、見たいって言ってます！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"いいぞ。", u"次は打ち合いだ、覚悟しとけ。"),
    EndScene());

constexpr auto kTrainingPart2 = Steps(
    SceneOpening(143), SetVar(VarYardTraining37Second, 1), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"バスチアンさん、約束の打ち合いです！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう、来たな。", u"手加減はしないぞ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"望むところです！", u"特訓の成果を、見せてやる！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"いい気迫だ。", u"さあ、来い！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"やあああっ！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"甘い！", u"振りが大きすぎる。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"相手の剣をよく見ろ。", u"怖がって目をつぶるな。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"くっ……もう一本！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"……今のはよかった。", u"ちゃんと見えてたな。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"少し休むか。", u"息が上がってるぞ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"は、はい……。", u"バスチアンさんは、どうしてそんなに", u"強いんですか？"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"強くなるしかなかったんだ。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"親を早くに亡くしてな。", u"妹を食わせるために、剣を取った。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……僕も、家が貧しくて。", u"騎士になれば、家族に", u"楽をさせられると思ったんです。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"そうか。", u"お前も、背負ってるものがあるんだな。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"なら、なおさら強くなれ。", u"守りたいものを、守れるように。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"はい！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"……あの、バスチアンさん。", u"いつか、妹さんに会わせてください。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"妹に？", u"……お前、まさか。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"妹に手を出したら、", u"ただじゃおかないぞ！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ち、違います！", u"そういう意味じゃありません！"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), SpeaksByCode<Cast::kTheo, 2041>(Layer::Figure2, u"ミーちゃんも、", u"誤解だって言ってます！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Speaks<Cast::kBastien>(u"はは、冗談だ。", u"さあ、もう一本いくぞ！"),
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
