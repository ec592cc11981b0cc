// Knight 37, Bastien, trains with knight 35, Theo, and his cat in the
// training yard: the two meet over a hundred swings, then spar and talk of
// what each of them carries. No face window and no effect besides the seen
// mark and the scene's variable.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight37Stage.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// clang-format off
constexpr auto kTrainingPart1 = Steps(
    SceneOpening(SeenScr69xxTrainingWith35Part1), SetVar(VarYardTraining37First, 1), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"バスチアンさん！", u"今日は僕と組んでください！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"おう、テオか。", u"その猫も一緒に稽古するのか？"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ミーちゃんは見学です。", u"僕の勇姿を見届けてもらうんです！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"はは、勇姿ねえ。", u"じゃあ、まずは素振り百回からだ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ひゃ、百回……！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"い、いえ、やります！", u"騎士に二言はありません！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ミーちゃんも、", u"がんばれって言ってます！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"……猫の言葉がわかるのか？"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"わかりますよ！", u"ずっと一緒にいるんですから。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"そうか。", u"俺も、妹の考えてることならわかるぞ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"妹さんがいるんですか？"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"バスチアンさん、面倒見がいいから、", u"そうじゃないかと思ってました。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"おう。", u"お前くらいの年の、しっかり者の妹がな。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"だから、お前を見てると、", u"つい世話を焼きたくなる。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ぼ、僕は子供じゃありません！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"僕だって騎士です！", u"世話なんて焼いてもらわなくても平気です！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"……あっ、ミーちゃん！", u"勝手に行っちゃだめだよ！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"す、すみません。", u"ミーちゃんが、バスチアンさんの足元に……。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"はは、懐かれちまったな。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ミーちゃんが人に懐くなんて、", u"珍しいです。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"この人は優しい匂いがする、", u"って言ってます。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"猫にまで兄貴分扱いされるとはな。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"……素振り、始めます。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"よし、いい心がけだ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"いち、に、さん……！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"腰が引けてるぞ。", u"足をしっかり踏ん張れ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"剣は腕じゃなく、体で振るんだ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"こ、こうですか？"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"そうだ、その調子だ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"……九十八、九十九、百！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ど、どうですか！", u"最後までやりきりました！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"やるじゃないか。", u"最後まで剣先がぶれなかったぞ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"本当ですか！？"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"バスチアンさん、", u"また稽古をつけてください！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ミーちゃんも、見たいって言ってます！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"いいぞ。", u"次は打ち合いだ、覚悟しとけ。"),
    EndScene());

// Sets up the stage the same way part one does, with the same music, backdrop, figure codes and
// wait. It records itself under SeenScr69xxTrainingWith35Part2 and sets VarYardTraining37Second
// instead of VarYardTraining37First, so each part leaves its own mark and neither reads the
// other's. Every line repeats the same four pair arguments, so both figures stay in place; only
// the fifth template argument changes, naming which of the two speaks. One of Theo's lines passes
// three strings, so PairSpeaks must keep accepting at least three.
constexpr auto kTrainingPart2 = Steps(
    SceneOpening(SeenScr69xxTrainingWith35Part2), SetVar(VarYardTraining37Second, 1), Music(0, kMus<"03">), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kTheo, 2040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"バスチアンさん、約束の打ち合いです！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"おう、来たな。", u"手加減はしないぞ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"望むところです！", u"特訓の成果を、見せてやる！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"いい気迫だ。", u"さあ、来い！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"やあああっ！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"甘い！", u"振りが大きすぎる。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"相手の剣をよく見ろ。", u"怖がって目をつぶるな。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"くっ……もう一本！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"……今のはよかった。", u"ちゃんと見えてたな。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"少し休むか。", u"息が上がってるぞ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"は、はい……。", u"バスチアンさんは、どうしてそんなに", u"強いんですか？"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"強くなるしかなかったんだ。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"親を早くに亡くしてな。", u"妹を食わせるために、剣を取った。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"……僕も、家が貧しくて。", u"騎士になれば、家族に", u"楽をさせられると思ったんです。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"そうか。", u"お前も、背負ってるものがあるんだな。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"なら、なおさら強くなれ。", u"守りたいものを、守れるように。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"はい！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"……あの、バスチアンさん。", u"いつか、妹さんに会わせてください。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"妹に？", u"……お前、まさか。"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"妹に手を出したら、", u"ただじゃおかないぞ！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ち、違います！", u"そういう意味じゃありません！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kTheo>(u"ミーちゃんも、", u"誤解だって言ってます！"),
    PairSpeaks<Cast::kBastien, 1020, Cast::kTheo, 2040, Cast::kBastien>(u"はは、冗談だ。", u"さあ、もう一本いくぞ！"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kTrainingPart1>(u"Scr69xxTrainingWith35Part1"),
    Scene<kTrainingPart2>(u"Scr69xxTrainingWith35Part2"),
};

} // namespace

// Hands out both training parts as one read-only view. The span points into kScenes, a constexpr
// array with static storage in this file's unnamed namespace, so callers may keep it for the whole
// run. The order is part one, then part two. Nothing here makes the second follow the first: each
// entry carries its own name string, Scr69xxTrainingWith35Part1 or Part2.
std::span<const SceneDef> Knight37TrainingScenes()
{
    // The array converts implicitly to a span of two elements; a scene added to kScenes appears
    // here with no change to this function.
    return kScenes;
}

} // namespace GTav
