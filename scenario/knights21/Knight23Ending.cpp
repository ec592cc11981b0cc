// Knight 23, Roland: the lead-in when the princess names him, where the
// regent and the maid argue over the questioning of the enchantress and the
// princess's feelings and Roland, in the dungeon, wins the chancellor's name
// from his former wife; his ending beside the queen a year after her
// coronation, where a neighbouring queen's visit brings back the enchantress,
// and the epilogue in which he takes his pupil Hugues (knight 21) off to the
// mountains to train. Neither changes the game beyond its seen flag.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/knights21/Knights21.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kThroneRoom = kBac<"ha070000">;
constexpr const char16_t* kBalcony = kBac<"ha280000">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kDungeon = kBac<"ha190000">;
constexpr const char16_t* kPlainDark = kBac<"hb000100">;
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
constexpr const char16_t* kMaidStill = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidTalks = PathByCode<Cast::kMaid, 21>();
constexpr const char16_t* kEnchantressFace = PathByCode<Cast::kMireille, 1>();
constexpr const char16_t* kGuardKnightFace = PathByCode<Cast::kDrillKnight, 1>();
constexpr const char16_t* kRolandStands = PathByCode<Cast::kRoland, 1040>();
constexpr const char16_t* kRolandSpeaks = PathByCode<Cast::kRoland, 1041>();
constexpr const char16_t* kRolandStartled = PathByCode<Cast::kRoland, 1241>();
constexpr const char16_t* kRolandTrains = PathByCode<Cast::kRoland, 1030>();
constexpr const char16_t* kRolandTrainsSpeaks = PathByCode<Cast::kRoland, 1031>();
constexpr const char16_t* kHuguesStands = PathByCode<Cast::kHugues, 1030>();
constexpr const char16_t* kHuguesSpeaks = PathByCode<Cast::kHugues, 1031>();
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 41>();
constexpr const char16_t* kMaidStartled = PathByCode<Cast::kMaid, 241>();

template <int Line> constexpr const char16_t* R70 = kVce<"rol", 4270, 0, Line>;
template <int Line> constexpr const char16_t* M70 = kMaiVce<4270, 0, Line>;
template <int Line> constexpr const char16_t* G70 = kRegVce<4270, 0, Line>;
template <int Line> constexpr const char16_t* R71 = kVce<"rol", 4271, 1, Line>;
template <int Line> constexpr const char16_t* M71 = kMaiVce<4271, 1, Line>;
template <int Line> constexpr const char16_t* R74 = kVce<"rol", 4274, 1, Line>;
template <int Line> constexpr const char16_t* H74 = kHugVce<4274, 1, Line>;

constexpr Step kScr4201EndingLeadIn[] = {
    ClearScreen(), Transition(0), MarkSeen(223), Music(30, kMus<"08">),
    Backdrop(kOffice), Figure1(kRegentStands), Figure2(kMaidStill), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kMaidTalks),
    Speaks<Cast::kMaid>(VoiceLine { M70<1> }, u"姫様がロラン様をお呼びです。", u"すぐにお連れしてよろしいですね、摂政様？"),
    Figure1(kRegentSpeaks), Figure2(kMaidStill),
    Speaks<Cast::kRegent>(VoiceLine { G70<1> }, u"待たれよ。ロラン殿は今、", u"捕らえた魔女の詮議に当たっておる。"),
    Figure1(kRegentStands), Figure2(kMaidTalks),
    Speaks<Cast::kMaid>(VoiceLine { M70<2> }, u"ですが、剣誓の儀はもう明日なのですよ。", u"その前に、姫様のお気持ちを伝えなくては。"),
    Figure1(kRegentSpeaks), Figure2(kMaidStill),
    Speaks<Cast::kRegent>(VoiceLine { G70<2> }, u"儀式の備えこそ先だ。あの女の口から", u"黒幕を聞き出さねばならん。"),
    Figure1(kRegentStands), Figure2(kMaidTalks),
    Speaks<Cast::kMaid>(VoiceLine { M70<3> }, u"姫様、どうなさいます？"),
    Figure2(kMaidStill), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4201.txt(3612)", u"摂政の言う通りね", u"侍女の言う通りよ", u"恋も王位も、両方よ"),
    Branch(1, 2, 3),
    Goto(5),
    Label(1),
    Speaks<Cast::kPrincess>(u"摂政の言う通りね。", u"今は詮議が先だわ。"),
    Figure2(kMaidTalks),
    Speaks<Cast::kMaid>(VoiceLine { M70<4> }, u"……はあ。", u"姫様まで、そうおっしゃるなんて。"),
    Figure1(kRegentSpeaks), Figure2(kMaidStill),
    Speaks<Cast::kRegent>(VoiceLine { G70<3> }, u"さすがは姫様。あの女の知ることが、", u"この国の行く末を左右いたしますからな。"),
    VoiceSay(Cast::kRegent.plate, G70<4>, u"ロラン殿には、詮議が済みしだい", u"お目通りいただきましょう。"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"侍女の言う通りよ。", u"儀式の前に、彼に伝えたいの。"),
    Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G70<5> }, u"……やれやれ。姫様がそうまで仰せなら、", u"私が折れるほかあるまい。"),
    Figure1(kRegentStands), Figure2(kMaidTalks),
    Speaks<Cast::kMaid>(VoiceLine { M70<5> }, u"ありがとうございます、摂政様！"),
    Figure1(kRegentSpeaks), Figure2(kMaidStill),
    Speaks<Cast::kRegent>(VoiceLine { G70<6> }, u"侍女よ、姫様のお望みのとおり、", u"手を貸してさしあげなさい。"),
    Figure1(kRegentStands), Figure2(kMaidTalks),
    VoiceSay(Cast::kMaid.plate, M70<6>, u"はい、お任せくださいませ。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"恋も王位も、", u"両方手に入れてみせるわ。"),
    Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G70<7> }, u"はっはっは！", u"それでこそ、私どもの姫様だ。"),
    Figure1(kRegentStands), Figure2(kMaidTalks),
    VoiceSay(Cast::kMaid.plate, M70<7>, u"ふふ、わたくしも賛成ですわ。"),
    Label(4),
    ShowPage(),
    Label(5),
    Figure2(kMaidTalks),
    Speaks<Cast::kMaid>(VoiceLine { M70<8> }, u"では、わたくしが地下牢まで", u"ロラン様のご様子を見てまいります。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20),
    Backdrop(kDungeon), Wait(20, 20),
    TextWindow(), Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<1> }, u"もう一度聞く。", u"お前を雇ったのは誰だ。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"さあ、誰だったかしら。", u"忘れてしまったわ。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<2> }, u"とぼけるな。", u"お前一人で、ここまでの絵は描けん。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"あら、ずいぶん買いかぶってくれるのね。", u"昔の妻を。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<3> }, u"昔の話はいい。", u"今は、姫様のための詮議だ。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"姫様、姫様。", u"あなた、あの小娘に入れ込んでいるのね。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<4> }, u"……口を慎め。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"ふふ、図星かしら。昔のあなたは、", u"そんな顔をしなかったわ。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<5> }, u"……そうかもしれんな。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"あの小娘の、どこがいいの？", u"私より、何が勝っているというの？"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<6> }, u"姫様はな、俺と町へ出ては、", u"酒場で兵たちと笑って飲み食いなさる。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"まあ、王女様が酒場で？", u"呆れた。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<7> }, u"ああ。俺の悪い癖を、", u"すっかり覚えてしまわれた。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"それで、その悪い娘が好きだと？"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<8> }, u"好きだ。お前と暮らした頃より、", u"ずっとな。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<9> }, u"比べものにならん。あの方の笑顔一つの", u"ほうが、よほど大事だ。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……ふ、ふふ。あはははっ！"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<10> }, u"何がおかしい。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"だって、あなたがそんなことを", u"言う日が来るなんて。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<11> }, u"……笑いたければ笑え。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"いいわ、気に入った。教えてあげる。", u"私の雇い主は、宰相よ。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<12> }, u"宰相……ゴドフロワ閣下か！"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"証拠も欲しいでしょう？　宰相の館の、", u"書斎の暖炉の奥を探しなさい。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<13> }, u"……なぜ、それを俺に話す。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"さあ。昔のよしみ、", u"ということにしておいて。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<14> }, u"嘘ではあるまいな。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"疑うなら、確かめに行けば？", u"剣誓の儀は明日なんでしょう？"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<15> }, u"……礼は言わんぞ。"),
    Figure1(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"いらないわ。早く行きなさいな、", u"あなたの姫様のために。"),
    Face(nullptr), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R70<16> }, u"見張り！", u"この女から目を離すなよ！"),
    Speaks<Cast::kRoland>(VoiceLine { R70<17> }, u"待っていてください、姫様……！"),
    ClearLayer(kLayerFigure1), Sound(kSnd<"010">), Wait(20, 30),
    Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……行ったわね。"),
    Speaks<Cast::kWomanInBlack>(u"見張りは若い兵が一人きり。ふふ……", u"さて、私もそろそろお暇しようかしら。"),
};

// The year after the coronation, once the shared coronation epilogue has
// faded out.
constexpr Step kYearLater[] = {
    ClearScreen(), Transition(0), MarkSeen(225), Backdrop(kThroneRoom), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"新しい女王の戴冠から、一年が過ぎた。"),
    Speaks<Cast::kNarration>(u"女王のかたわらには、夫であり近衛隊長でもある", u"騎士ロランの姿があった。"),
    Speaks<Cast::kNarration>(u"この日、城には隣国の女王が", u"訪れることになっていた。"),
    Figure1(kRolandStands), Figure2(kMaidSpeaks), Face(kPrincessFace),
    Speaks<Cast::kMaid>(VoiceLine { M71<1> }, u"陛下、ロラン様。隣国の女王陛下が、", u"間もなくお着きでございます。"),
    Figure1(kRolandSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R71<1> }, u"ああ。警備の手配は済ませてある。", u"陛下は、どうかごゆるりと。"),
    Figure1(kRolandStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M71<2> }, u"ロラン様ったら、ご夫婦でいらっしゃるのに", u"相変わらず堅苦しいこと。"),
    Figure2(kMaidStands), Face(kGuardKnightFace),
    Speaks<Cast::kGuardKnight>(u"申し上げます！　隣国の女王陛下、", u"ご到着にございます！"),
    Face(kPrincessFace), Sound(kSnd<"001">), Pause(30),
    Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M71<3> }, u"まあ、なんと華やかなご一行でしょう。"),
    Figure1(kRolandSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R71<2> }, u"……供回りの数が多いな。", u"念のため、俺が前に出ます。"),
    Figure1(kRolandStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M71<4> }, u"お付きの侍女だけでも、", u"十人はいらっしゃいますわね。"),
    Figure2(kMaidStands), Music(0, nullptr), Sound(kSnd<"008">), Pause(30),
    Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"ごきげんよう、女王陛下。", u"……それに、ロラン。お久しぶりね。"),
    Face(kPrincessFace), Figure1(kRolandStartled),
    Speaks<Cast::kRoland>(VoiceLine { R71<3> }, u"お、お前は……！"),
    Figure2(kMaidStartled),
    Speaks<Cast::kMaid>(VoiceLine { M71<5> }, u"あ、あの時の魔女！？", u"どうして隣国の女王陛下のお供に！"),
    Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"ふふ、今は隣国にお仕えしておりますの。", u"本当の勝負は、これからですわよ。"),
    EndScene(),
};

// The coronation epilogue plays first whatever it answers, then fades out;
// a game stopped in it stops here, before the year-later stage.
int Scr4271EndingBody(CGTavScr& s)
{
    constexpr Step kOpening[] = { Music(30, kMus<"02">) };
    constexpr Step kFade[] = { FadeOutSceneAlt(), Check() };
    RunSteps(s, kOpening, u"Scr4271EndingBody");
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    if (!RunSteps(s, kFade, u"Scr4271EndingBody"))
        return 0;
    return RunSteps<kYearLater>(s, u"Scr4271EndingBody");
}

constexpr SceneDef kEndingBody = SceneFunction(u"Scr4271EndingBody", &Scr4271EndingBody);

constexpr Step kScr4271Ending[] = {
    Call(kEndingBody),
};

constexpr Step kScr4274EndingEpilogue[] = {
    ClearScreen(), Transition(0), MarkSeen(206), Music(0, kMus<"03">),
    Backdrop(kBalcony), TextWindow(), Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<1> }, u"ユーグ、終わったな。", u"姫様……いや、陛下の戴冠だ。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H74<1> }, u"はい、ロラン殿。", u"僕、まだ夢を見ているみたいです。"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<2> }, u"俺たちの役目は、ひとまず果たした。"),
    Speaks<Cast::kRoland>(VoiceLine { R74<3> }, u"だが、気を抜くなよ。", u"陛下を狙う連中は、まだいくらでもいる。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H74<2> }, u"わかっています。だからこそ、", u"僕はもっと強くならないと。"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<4> }, u"ほう。"),
    Speaks<Cast::kRoland>(VoiceLine { R74<5> }, u"人を斬らずに守る剣、", u"まだ諦めてはいないんだな。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H74<3> }, u"はい。その剣を、僕は極めたいんです。"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<6> }, u"……ふっ。まったく、", u"強情な弟子を持ったもんだ。"),
    Speaks<Cast::kRoland>(VoiceLine { R74<7> }, u"だがな、ユーグ。お前の師でいられたことを、", u"俺は誇りに思う。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H74<4> }, u"ロラン殿……！"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<8> }, u"よし、決めた。明日から山に籠るぞ。", u"二人で、一から鍛え直しだ。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H74<5> }, u"え、明日からですか！？"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<9> }, u"善は急げだ。陛下には、", u"俺から話を通しておく。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H74<6> }, u"……はい！", u"どこまでもお供します、ロラン殿！"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R74<10> }, u"はっはっは！", u"音を上げても知らんぞ、ユーグ。"),
    FadeOutScene(),
};

constexpr SceneDef kScenes[] = {
    Scene<kScr4201EndingLeadIn>(u"Scr4201EndingLeadIn"),
    Scene<kScr4271Ending>(u"Scr4271Ending"),
    kEndingBody,
    Scene<kScr4274EndingEpilogue>(u"Scr4274EndingEpilogue"),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight23EndingScenes()
{
    return kScenes;
}

} // namespace GTav
