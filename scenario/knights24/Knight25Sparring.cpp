// Knight 25, Richard: his bouts with knight 26, who loses to him, avoids
// him, and meets him again in a rematch that either knight wins; his
// training with knights 22 and 21 (a hide-and-seek drill the maid cuts
// short with tea); and the epilogue in which knight 26 takes him home as his
// man. The rematches open their gallery entries; nothing else is written.
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr const char16_t* kNoel = CallCast::kNoel;
constexpr const char16_t* kSimon = CallCast::kSimon;
constexpr const char16_t* kHugues = CallCast::kHugues;

constexpr const char16_t* kListens = kCha<"cc041040">;
constexpr const char16_t* kSpeaks = kCha<"cc041041">;
constexpr const char16_t* kBright = kCha<"cc041141">;
constexpr const char16_t* kEager = kCha<"cc041241">;
constexpr const char16_t* kEarnest = kCha<"cc041441">;
constexpr const char16_t* kAloneSilent = kCha<"cc041030">;
constexpr const char16_t* kAlone = kCha<"cc041031">;
constexpr const char16_t* kAloneEager = kCha<"cc041231">;
constexpr const char16_t* kAloneDown = kCha<"cc041431">;
constexpr const char16_t* kNoelListens = kCha<"cc050020">;
constexpr const char16_t* kNoelSpeaks = kCha<"cc050021">;
constexpr const char16_t* kNoelEases = kCha<"cc050121">;
constexpr const char16_t* kNoelSulks = kCha<"cc050221">;
constexpr const char16_t* kNoelGrave = kCha<"cc050421">;
constexpr const char16_t* kNoelFace = kCha<"cc050001">;
constexpr const char16_t* kTrainingGround = kBac<"ha260000">;
constexpr const char16_t* kTrainingGroundNear = kBac<"ha261000">;
constexpr const char16_t* kBoutPicture = kBac<"ia240000">;

// The other man on layer 1 speaks, or Richard on layer 2 does.
constexpr std::array<Step, 2> They(const char16_t* speaker)
{
    return { Figure1(speaker), Figure2(kListens) };
}
constexpr std::array<Step, 2> He(const char16_t* pose, const char16_t* listener)
{
    return { Figure1(listener), Figure2(pose) };
}
constexpr std::array<Step, 2> Noel(const char16_t* pose)
{
    return They(pose);
}
constexpr std::array<Step, 2> Richard(const char16_t* pose)
{
    return He(pose, kNoelListens);
}
// The opening of the bouts and trainings: the music cut in, the cleared
// screen, the place and the figures, then the text window.
constexpr auto TrainingOpening(const char16_t* backdrop, const char16_t* figure1, const char16_t* figure2)
{
    return Steps(Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(backdrop),
        Figure1(figure1), Figure2(figure2), Wait(30, 30), TextWindow());
}
// Someone leaves the stage on layer 1.
constexpr auto LeavesLayer1(const char16_t* sound, int frames, int wait)
{
    return Steps(ClearLayer(Layer::Figure1), Sound(sound), Wait(frames, wait));
}
// A blow of a bout: the picture on the effect layer with its sound, cut in.
constexpr std::array<Step, 3> Blow(const char16_t* picture, const char16_t* sound, int wait)
{
    return { Overlay(picture), Sound(sound), Wait(0, wait) };
}

// ---------------------------------------------------------------- the first bout
template <int Line> constexpr const char16_t* kRic31 = kVce<"ric", 4441, 31, Line>;
template <int Line> constexpr const char16_t* kNoe31 = kVce<"noe", 4441, 31, Line>;

constexpr auto kScr4441TasteOfDefeat = Steps(
    TrainingOpening(kTrainingGroundNear, nullptr, kAloneSilent),
    Figure2(kAloneEager),
    VoicePage(kRichard, kRic31<1>, u"やあああっ！"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"006">), Wait(10, 10),
    Sound(kSnd<"018">), Wait(0, 20),
    Figure2(kAloneSilent), Face(kNoelFace),
    VoicePage(kNoel, kNoe31<1>, u"……嘘だろ。", u"僕が、こんな子供に", u"一本取られるなんて。"),
    ClearLayer(Layer::Face), Figure2(kAlone),
    VoicePage(kRichard, kRic31<2>, u"一本、いただきました！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe31<2>, u"……まぐれですよ、今のは。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic31<3>, u"まぐれではありません。", u"ノエル殿は、右の守りが", u"いつも少しだけ遅れるんです。"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe31<3>, u"……ずっと見てたんですか。", u"僕の剣を。", u"……気味の悪い子供だ。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic31<4>, u"子供ではありません！", u"私は、ノエル殿と同じ", u"姫様の騎士です！"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe31<4>, u"……勝手にしてください。", u"稽古は、もう終わりです。"),
    LeavesLayer1(kSnd<"008">, 20, 30),
    Figure2(kAlone),
    VoicePage(kRichard, kRic31<5>, u"……怒らせてしまったかな。"),
    EndScene());

// ---------------------------------------------------------------- his eyes avoid him
template <int Line> constexpr const char16_t* kRic32 = kVce<"ric", 4441, 32, Line>;
template <int Line> constexpr const char16_t* kReg32 = kVce<"reg", 4441, 32, Line>;
constexpr const char16_t* kRegentListens = kCha<"ca020020">;
constexpr const char16_t* kRegentSpeaks = kCha<"ca020021">;

constexpr auto kScr4441EyesWithoutDefeat = Steps(
    TrainingOpening(kTrainingGround, kNoelListens, kListens),
    Richard(kBright),
    VoicePage(kRichard, kRic32<1>, u"ノエル殿！", u"今日も稽古をお願いできませんか。"),
    Noel(kNoelGrave),
    Page(kNoel, u"……。"),
    Figure2(kAlone),
    VoicePage(kRichard, kRic32<2>, u"……ノエル殿？", u"聞こえていますよね。", u"どうして、目を合わせてくれないんです。"),
    LeavesLayer1(kSnd<"008">, 20, 30),
    Figure2(kAlone),
    VoicePage(kRichard, kRic32<3>, u"……行っちゃった。"),
    Figure2(kAloneDown),
    VoicePage(kRichard, kRic32<4>, u"やっぱり、僕が勝ったのが", u"いけなかったのかな……。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha080000">), Figure1(kRegentListens), Figure2(kListens), Wait(0, 10),
    TextWindow(),
    They(kRegentSpeaks),
    VoicePage(kRegent, kReg32<1>, u"リシャール殿。", u"浮かぬ顔をしておるな。", u"ノエル殿のことか。"),
    He(kBright, kRegentListens),
    VoicePage(kRichard, kRic32<5>, u"摂政殿……。", u"お見通しなのですね。"),
    He(kSpeaks, kRegentListens),
    VoicePage(kRichard, kRic32<6>, u"ノエル殿が、僕を避けるんです。", u"この前の稽古から、ずっと。"),
    They(kRegentSpeaks),
    VoicePage(kRegent, kReg32<2>, u"負けたのが悔しいのであろう。"),
    VoicePage(kRegent, kReg32<3>, u"ノエル殿は、国を失ってから", u"剣だけを頼りに生きてきた。", u"その剣で、年下の君に負けたのだ。"),
    VoicePage(kRegent, kReg32<4>, u"誇りを傷つけられたと", u"感じておるのやもしれぬ。", u"あるいは、己の弱さを恥じておるか。"),
    VoicePage(kRegent, kReg32<5>, u"いずれにせよ、", u"口で何を言っても", u"届きはせぬであろう。"),
    He(kSpeaks, kRegentListens),
    VoicePage(kRichard, kRic32<7>, u"では、どうすれば。", u"僕は、ノエル殿と", u"仲良くなりたいだけなのに。"),
    He(kEarnest, kRegentListens),
    VoicePage(kRichard, kRic32<8>, u"わざと負ければ、", u"よかったのでしょうか。", u"……いえ、それは違いますよね。"),
    They(kRegentSpeaks),
    VoicePage(kRegent, kReg32<6>, u"うむ。それこそノエル殿を", u"最も侮ることになる。"),
    VoicePage(kRegent, kReg32<7>, u"剣士同士のことは、", u"剣で決着をつけるがよい。", u"もう一度、正面から立ち合うのだ。"),
    He(kEarnest, kRegentListens),
    VoicePage(kRichard, kRic32<9>, u"……もう一度。"),
    They(kRegentSpeaks),
    VoicePage(kRegent, kReg32<8>, u"手加減はならぬぞ。", u"全力で、ぶつかるのだ。"),
    He(kEarnest, kRegentListens),
    VoicePage(kRichard, kRic32<10>, u"……はい。", u"全力で、ノエル殿に挑みます。"),
    They(kRegentSpeaks),
    VoicePage(kRegent, kReg32<9>, u"それでよい。"),
    VoicePage(kRegent, kReg32<10>, u"勝っても負けても、", u"きっと何かが変わるはずだ。", u"君たちは、よい好敵手になれる。"),
    He(kSpeaks, kRegentListens),
    VoicePage(kRichard, kRic32<11>, u"ありがとうございます、摂政殿！"),
    EndScene());

// ---------------------------------------------------------------- the rematch he wins
template <int Line> constexpr const char16_t* kRic33 = kVce<"ric", 4441, 33, Line>;
template <int Line> constexpr const char16_t* kNoe33 = kVce<"noe", 4441, 33, Line>;

constexpr auto kScr4441ShatteredWall = Steps(
    // Opens the rematch's gallery entries, in a replay as well.
    SetFlag(45, 1),
    TrainingOpening(kTrainingGround, kNoelListens, kListens),
    Richard(kEager),
    VoicePage(kRichard, kRic33<1>, u"ノエル殿！", u"もう一度、私と立ち合ってください！"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe33<1>, u"……またですか。"),
    Richard(kEager),
    VoicePage(kRichard, kRic33<2>, u"このままでは嫌なんです。", u"ノエル殿に避けられたままなのは。"),
    VoicePage(kRichard, kRic33<3>, u"だから、剣で話をさせてください。", u"今度も、全力でいきます。", u"手加減なんてしません！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe33<2>, u"……いいでしょう。", u"前のようにはいきませんよ。"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe33<3>, u"今度は、僕が", u"勝たせてもらいます。"),
    Richard(kEager),
    VoicePage(kRichard, kRic33<4>, u"望むところです。", u"負けるつもりはありません！"),
    VoicePage(kRichard, kRic33<5>, u"騎士リシャール、", u"いざ参ります！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe33<4>, u"……来てください。"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe33<5>, u"今度こそ、", u"本気の剣を", u"見せてあげますよ。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic33<6>, u"はい！"),
    // The bout.
    Sound(kSnd<"027">), ClearScreen(), Backdrop(kBoutPicture), Wait(30, 30),
    Blow(kBac<"hb020004">, kSnd<"006">, 10),
    Sound(kSnd<"007">), Pause(20),
    Blow(kBac<"hb020003">, kSnd<"006">, 20),
    TextWindow(),
    VoicePage(kRichard, kRic33<7>, u"そこだっ！"),
    Blow(kBac<"hb000003">, kSnd<"023">, 10),
    Backdrop(kTrainingGroundNear), Figure2(kListens), Figure1(kNoelListens), Wait(20, 20),
    TextWindow(), Noel(kNoelGrave),
    VoicePage(kNoel, kNoe33<6>, u"……また、負けた。"),
    VoicePage(kNoel, kNoe33<7>, u"くそ……", u"何が、足りないんだ。"),
    // Afterwards.
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha300000">), Figure1(kNoelListens), Figure2(kListens),
    Wait(10, 10, kTrs<"6">),
    TextWindow(),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic33<8>, u"ノエル殿、大丈夫ですか。", u"手を貸しましょうか。"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe33<8>, u"……いりませんよ。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic33<9>, u"ノエル殿の剣は、", u"とても強いです。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic33<10>, u"でも、いつも一人で", u"戦っているように見えるんです。", u"誰も寄せつけないように。"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe33<9>, u"……一人で戦うしか", u"なかったんですよ。", u"僕には、国も家族もない。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic33<11>, u"……ノエル殿。"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe33<10>, u"……でも、君の剣は違った。", u"誰かのために振るう剣だ。", u"だから、強いんですね。"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe33<11>, u"僕の剣は、壁だった。", u"誰も入れないための、", u"ただの壁だ。"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe33<12>, u"君は、その壁を", u"二度も打ち破った。", u"……大したものですよ。"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe33<13>, u"悔しいけど、", u"君から学ぶことは", u"たくさんありそうだ。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic33<12>, u"そ、そんな。", u"僕のほうこそ、ノエル殿から", u"学びたいことばかりです！"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe33<14>, u"……ふっ。", u"おかしな子供だ。"),
    Richard(kBright),
    VoicePage(kRichard, kRic33<13>, u"子供ではありません！", u"……でも、今日はいいです。"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe33<15>, u"……明日も、稽古に", u"付き合ってもらえますか。"),
    Richard(kEager),
    VoicePage(kRichard, kRic33<14>, u"はい、喜んで！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe33<16>, u"……次は、負けませんよ。", u"リシャールさん。"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe33<17>, u"……さあ、もう一本です。", u"構えてください。"),
    EndScene());

// ---------------------------------------------------------------- the rematch he loses
template <int Line> constexpr const char16_t* kRic34 = kVce<"ric", 4441, 34, Line>;
template <int Line> constexpr const char16_t* kNoe34 = kVce<"noe", 4441, 34, Line>;

constexpr auto kScr4441ShatteredShell = Steps(
    // Opens the rematch's gallery entries, in a replay as well.
    SetFlag(45, 1),
    TrainingOpening(kTrainingGround, kNoelListens, kListens),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe34<1>, u"……リシャールさん、勝負してください。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic34<1>, u"ノエル殿から誘ってくださるなんて！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe34<2>, u"この前のままじゃ、", u"終われませんからね。"),
    Richard(kBright),
    VoicePage(kRichard, kRic34<2>, u"はい！", u"今度も全力でいきます！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe34<3>, u"……来てください。"),
    // The bout.
    ClearScreen(), Sound(kSnd<"027">), Backdrop(kBoutPicture), Wait(30, 30),
    Blow(kBac<"hb020004">, kSnd<"007">, 10),
    Sound(kSnd<"006">), Pause(20),
    Blow(kBac<"hb020003">, kSnd<"007">, 10),
    TextWindow(),
    VoicePage(kNoel, kNoe34<4>, u"もらった！"),
    Blow(kBac<"hb060002">, kSnd<"023">, 20),
    VoicePage(kRichard, kRic34<3>, u"うあっ……！"),
    Backdrop(kTrainingGround), Figure2(kListens), Figure1(kNoelListens), Wait(10, 10, kTrs<"6">),
    TextWindow(),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe34<5>, u"……僕の勝ちです。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic34<4>, u"……参りました。", u"完敗です。"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe34<6>, u"……！", u"君、その手……血が出てるじゃないか。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic34<5>, u"これくらい、平気です。"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe34<7>, u"平気なわけないでしょう。", u"……来てください。"),
    // The infirmary.
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha310000">), Figure1(kNoelListens), Figure2(kListens),
    Wait(0, 10),
    TextWindow(),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe34<8>, u"……じっとして。", u"包帯を巻きますから。", u"まったく、無茶をする。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic34<6>, u"す、すみません……。"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe34<9>, u"謝るのは、僕のほうです。", u"力が入りすぎた。"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe34<10>, u"……それだけ、本気だったってことです。"),
    Richard(kBright),
    VoicePage(kRichard, kRic34<7>, u"……嬉しいです。"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe34<11>, u"……は？"),
    Richard(kBright),
    VoicePage(kRichard, kRic34<8>, u"ノエル殿が、本気を出してくれたことが。"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe34<12>, u"……変な子供だな。", u"負けて、怪我までして、", u"嬉しいなんて。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic34<9>, u"だって、やっと", u"ノエル殿の本当の剣が見られました。"),
    Richard(kBright),
    VoicePage(kRichard, kRic34<10>, u"殻にこもった剣じゃない、", u"まっすぐな剣でした。"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe34<13>, u"……殻、か。", u"確かに、そうだったかもしれない。"),
    Richard(kBright),
    VoicePage(kRichard, kRic34<11>, u"また、稽古してくださいね！"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe34<14>, u"……手が治ったら、ですよ。"),
    EndScene());

// ---------------------------------------------------------------- knight 22
constexpr const char16_t* kSimonListens = kCha<"cc011020">;
constexpr const char16_t* kSimonSpeaks = kCha<"cc011021">;
constexpr const char16_t* kSimonWry = kCha<"cc011121">;
constexpr const char16_t* kSimonGrave = kCha<"cc011421">;

constexpr auto kScr4441TrainingWith22 = Steps(
    TrainingOpening(kTrainingGroundNear, kSimonListens, kListens),
    He(kBright, kSimonListens),
    Page(kRichard, u"シモン殿、ありがとうございました！"),
    He(kSpeaks, kSimonListens),
    Page(kRichard, u"シモン殿の剣は、", u"この国の剣とは違う気がします。"),
    They(kSimonWry),
    Page(kSimon, u"……よく見ておるな。", u"俺の剣は、異国の流儀だ。"),
    They(kSimonSpeaks),
    Page(kSimon, u"遠い東の国では、", u"剣は片刃で、両の手で振るう。", u"斬るより、断つための剣だ。"),
    Page(kSimon, u"俺は若い頃、", u"その国の剣士に教えを受けた。"),
    He(kSpeaks, kSimonListens),
    Page(kRichard, u"両手で……。", u"でも、それでは盾が", u"持てないのではありませんか。"),
    They(kSimonSpeaks),
    Page(kSimon, u"盾は持たぬ。", u"守りは、足と目で補う。", u"斬られる前に、斬るのだ。"),
    They(kSimonGrave),
    Page(kSimon, u"……だが、貴殿には向かぬやもしれぬ。", u"貴殿の剣は、守る剣だ。"),
    He(kEarnest, kSimonListens),
    Page(kRichard, u"守る剣……。"),
    He(kEager, kSimonListens),
    Page(kRichard, u"でも、知っておきたいです！", u"いろいろな剣を知れば、", u"それだけ姫様をお守りできますから。"),
    They(kSimonSpeaks),
    Page(kSimon, u"……くく。", u"その心がけ、気に入った。", u"では、明日から少し教えよう。"),
    He(kBright, kSimonListens),
    Page(kRichard, u"はい、よろしくお願いします！"),
    EndScene());

// ---------------------------------------------------------------- knight 21
constexpr const char16_t* kHuguesListens = kCha<"cc001020">;
constexpr const char16_t* kHuguesSpeaks = kCha<"cc001021">;
constexpr const char16_t* kHuguesGrins = kCha<"cc001221">;
constexpr const char16_t* kHuguesFace = kCha<"cc001001">;
constexpr const char16_t* kMaidListens = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidSmiles = kCha<"ca010121">;
constexpr const char16_t* kMaidStartled = kCha<"ca010221">;
constexpr const char16_t* kMaidWorried = kCha<"ca010421">;
template <int Line> constexpr const char16_t* kRic11 = kVce<"ric", 4441, 11, Line>;
template <int Line> constexpr const char16_t* kHug11 = kVce<"hug", 4441, 11, Line>;
template <int Line> constexpr const char16_t* kMai11 = kVce<"mai", 4441, 11, Line>;

constexpr auto kScr4441TrainingWith21 = Steps(
    TrainingOpening(kTrainingGround, kHuguesListens, kListens),
    He(kBright, kHuguesListens),
    VoicePage(kRichard, kRic11<1>, u"ユーグ殿、今日は何の稽古ですか？"),
    They(kHuguesSpeaks),
    VoicePage(kHugues, kHug11<1>, u"今日はね、ちょっと変わった稽古だよ。", u"かくれんぼさ。"),
    He(kSpeaks, kHuguesListens),
    VoicePage(kRichard, kRic11<2>, u"か、かくれんぼ……ですか？"),
    They(kHuguesGrins),
    VoicePage(kHugues, kHug11<2>, u"馬鹿にしちゃいけないよ。", u"隠れた相手を見つけるのは、", u"戦場でも大事なことなんだ。"),
    He(kBright, kHuguesListens),
    VoicePage(kRichard, kRic11<3>, u"なるほど……！"),
    They(kHuguesSpeaks),
    VoicePage(kHugues, kHug11<3>, u"僕が隠れるから、", u"リシャールが探すんだ。"),
    He(kSpeaks, kHuguesListens),
    VoicePage(kRichard, kRic11<4>, u"わかりました！"),
    They(kHuguesGrins),
    VoicePage(kHugues, kHug11<4>, u"僕、かくれんぼは得意なんだ。", u"昔は、姫様とよくやってたからね。"),
    VoicePage(kHugues, kHug11<5>, u"侍女さんに見つかって、", u"二人して叱られたっけ。", u"……懐かしいなあ。"),
    He(kBright, kHuguesListens),
    VoicePage(kRichard, kRic11<5>, u"姫様とユーグ殿が……。"),
    They(kHuguesSpeaks),
    VoicePage(kHugues, kHug11<6>, u"じゃあ、百数えたら", u"探しに来てね。", u"ずるはなしだよ。"),
    He(kSpeaks, kHuguesListens),
    VoicePage(kRichard, kRic11<6>, u"はい！　騎士の名にかけて！"),
    They(kHuguesGrins),
    VoicePage(kHugues, kHug11<7>, u"よーし、それじゃあ！"),
    LeavesLayer1(kSnd<"009">, 10, 20),
    Figure2(kAlone),
    VoicePage(kRichard, kRic11<7>, u"いーち、にーい、さーん……。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha090000">), Figure2(kAloneSilent), Wait(0, 10),
    TextWindow(), Figure2(kAloneDown),
    VoicePage(kRichard, kRic11<8>, u"……どこにもいない。"),
    They(kMaidSpeaks),
    VoicePage(kMaid, kMai11<1>, u"あら、リシャール様。", u"こんなところで", u"何をなさっているのです？"),
    He(kBright, kMaidListens),
    VoicePage(kRichard, kRic11<9>, u"侍女殿！", u"ユーグ殿を探しているのです。", u"かくれんぼの稽古で。"),
    They(kMaidSmiles),
    VoicePage(kMaid, kMai11<2>, u"まあ、かくれんぼ。", u"ユーグ様は、昔から", u"隠れるのがお上手でしたわ。"),
    He(kSpeaks, kMaidListens),
    VoicePage(kRichard, kRic11<10>, u"もう、ずいぶん探したのですが……", u"見つからないんです。", u"ユーグ殿は、本当にすごい方です。"),
    They(kMaidSpeaks),
    VoicePage(kMaid, kMai11<3>, u"ちょうどお茶を淹れたところですの。", u"少し休んでいかれませんか？"),
    He(kEarnest, kMaidListens),
    VoicePage(kRichard, kRic11<11>, u"で、でも、稽古の途中で……。"),
    They(kMaidWorried),
    VoicePage(kMaid, kMai11<4>, u"根を詰めすぎては、", u"お体に毒ですわ。"),
    He(kEager, kMaidListens),
    VoicePage(kRichard, kRic11<12>, u"……では、少しだけ。"),
    They(kMaidStartled),
    VoicePage(kMaid, kMai11<5>, u"焼き菓子もございますのよ。", u"姫様のお気に入りですの。"),
    They(kMaidSmiles),
    VoicePage(kMaid, kMai11<6>, u"さあ、こちらへどうぞ。", u"ユーグ様も、そのうち", u"お腹を空かせて出てこられますわ。"),
    He(kEarnest, kMaidListens),
    VoicePage(kRichard, kRic11<13>, u"……そうですね。", u"ユーグ殿、少しだけ失礼します。"),
    They(kMaidSpeaks),
    VoicePage(kMaid, kMai11<7>, u"ふふ、かわいらしい騎士様ですこと。", u"さあ、参りましょう。", u"お茶が冷めてしまいますわ。"),
    // Meanwhile, in his hiding place.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha291000">), Wait(20, 20),
    TextWindow(), Face(kHuguesFace),
    VoicePage(kHugues, kHug11<8>, u"……まだかな、リシャール。", u"もう、ずいぶん経つけど。"),
    VoicePage(kHugues, kHug11<9>, u"ここ、絶対に見つからない", u"自信があるんだよね。"),
    VoicePage(kHugues, kHug11<10>, u"……ちょっと、お腹すいたなあ。"),
    EndScene());

// ---------------------------------------------------------------- the epilogue with knight 26
template <int Line> constexpr const char16_t* kRic35 = kVce<"ric", 4441, 35, Line>;
template <int Line> constexpr const char16_t* kNoe35 = kVce<"noe", 4441, 35, Line>;

constexpr auto kScr4441EndingEpilogue = Steps(
    ClearScreen(), HideTextWindow(), Transition(0), Music(0, kMus<"03">),
    Backdrop(kBac<"ha301000">), Figure2(kListens), Figure1(kNoelListens), Wait(30, 30),
    TextWindow(),
    Richard(kBright),
    VoicePage(kRichard, kRic35<1>, u"ノエル殿！", u"こんなところにいらしたのですか。"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe35<1>, u"……リシャールさん。", u"ちょうどよかった。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic35<2>, u"女王陛下の戴冠式、", u"素晴らしかったですね！"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe35<2>, u"……ええ、そうですね。"),
    Richard(kSpeaks),
    VoicePage(kRichard, kRic35<3>, u"……ノエル殿？"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe35<3>, u"僕は、国へ帰ろうと思います。", u"協会から、国を", u"返してもらうつもりです。"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe35<4>, u"立て直すには、", u"ずいぶん時間がかかるでしょう。", u"一人では、とても無理だ。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic35<4>, u"ノエル殿……。"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe35<5>, u"……だから、頼みがあるんです。", u"君に。"),
    Richard(kEarnest),
    VoicePage(kRichard, kRic35<5>, u"私に、ですか？"),
    Noel(kNoelSpeaks),
    VoicePage(kNoel, kNoe35<6>, u"僕と一緒に、来てくれませんか。"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe35<7>, u"僕の騎士として。", u"……いや、僕の右腕として。"),
    VoicePage(kNoel, kNoe35<8>, u"君の剣は、守るための剣だ。", u"僕の国には、", u"そういう剣が要るんです。"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe35<9>, u"……無理にとは言いません。"),
    Noel(kNoelEases),
    VoicePage(kNoel, kNoe35<10>, u"君には、君の家もあるでしょうし。"),
    Richard(kBright),
    VoicePage(kRichard, kRic35<6>, u"……行きます！"),
    Noel(kNoelSulks),
    VoicePage(kNoel, kNoe35<11>, u"……本当に、いいんですか。"),
    Richard(kBright),
    VoicePage(kRichard, kRic35<7>, u"はい！　ノエル殿の国で、", u"私の剣を役立ててください！"),
    Noel(kNoelGrave),
    VoicePage(kNoel, kNoe35<12>, u"……ありがとう、リシャールさん。"),
    Richard(kBright),
    VoicePage(kRichard, kRic35<8>, u"これからも、よろしくお願いします！"),
    VoicePage(kRichard, kRic35<9>, u"……あ、でも。", u"稽古の相手は、これからもお願いしますね！"),
    FadeOutScene());

constexpr SceneDef kScenes[] = {
    Scene<kScr4441TasteOfDefeat>(u"Scr4441TasteOfDefeat"),
    Scene<kScr4441EyesWithoutDefeat>(u"Scr4441EyesWithoutDefeat"),
    Scene<kScr4441ShatteredWall>(u"Scr4441ShatteredWall"),
    Scene<kScr4441ShatteredShell>(u"Scr4441ShatteredShell"),
    Scene<kScr4441TrainingWith22>(u"Scr4441TrainingWith22"),
    Scene<kScr4441TrainingWith21>(u"Scr4441TrainingWith21"),
    Scene<kScr4441EndingEpilogue>(u"Scr4441EndingEpilogue"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight25SparringScenes()
{
    return kScenes;
}

} // namespace GTav
