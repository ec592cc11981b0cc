// Knight 23, Roland: the lead-in when the princess names him, where the
// regent and the maid argue over the questioning of the enchantress and the
// princess's feelings and Roland, in the dungeon, wins the chancellor's name
// from his former wife; his ending beside the queen a year after her
// coronation, where a neighbouring queen's visit brings back the enchantress,
// and the epilogue in which he takes his pupil Hugues (knight 21) off to the
// mountains to train. Neither changes the game beyond its seen flag.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/knights21/Knights21.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
enum class EndingLeadIn { RegentIsRight = 1, MaidIsRight, Both, ToDungeon, Unanswered };
// Plays straight through to a three-way choice, then rejoins. Branch sends answers 1, 2 and 3 to
// RegentIsRight, MaidIsRight and Both, in the order the options are listed in Choose. Any other
// result falls to the Goto and jumps to Unanswered. RegentIsRight and MaidIsRight end in
// Goto(ToDungeon), and Both falls through into it, so every answered path runs ShowPage; the
// Unanswered jump skips only that step. All paths then share the maid's line and the dungeon
// scene. There the Face layer is cleared before each of Roland's lines, and Mireille's face is
// drawn before each line spoken as kWomanInBlack.
constexpr auto kScr4201EndingLeadIn = Steps(
    SceneOpening(SeenScr4201EndingLeadIn), Music(30, kMus<"08">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 1>(), u"姫様がロラン様をお呼びです。", u"すぐにお連れしてよろしいですね、摂政様？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 1>(), u"待たれよ。ロラン殿は今、", u"捕らえた魔女の詮議に当たっておる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 2>(), u"ですが、剣誓の儀はもう明日なのですよ。", u"その前に、姫様のお気持ちを伝えなくては。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 2>(), u"儀式の備えこそ先だ。あの女の口から", u"黒幕を聞き出さねばならん。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 3>(), u"姫様、どうなさいます？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/4201.txt(3612)", u"摂政の言う通りね", u"侍女の言う通りよ", u"恋も王位も、両方よ"),
    Branch(EndingLeadIn::RegentIsRight, EndingLeadIn::MaidIsRight, EndingLeadIn::Both),
    Goto(EndingLeadIn::Unanswered),
    Label(EndingLeadIn::RegentIsRight),
    Speaks<Cast::kPrincess>(u"摂政の言う通りね。", u"今は詮議が先だわ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 4>(), u"……はあ。", u"姫様まで、そうおっしゃるなんて。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 3>(), u"さすがは姫様。あの女の知ることが、", u"この国の行く末を左右いたしますからな。"),
    Line<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 4>(), u"ロラン殿には、詮議が済みしだい", u"お目通りいただきましょう。"),
    Goto(EndingLeadIn::ToDungeon),
    Label(EndingLeadIn::MaidIsRight),
    Speaks<Cast::kPrincess>(u"侍女の言う通りよ。", u"儀式の前に、彼に伝えたいの。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 5>(), u"……やれやれ。姫様がそうまで仰せなら、", u"私が折れるほかあるまい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 5>(), u"ありがとうございます、摂政様！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 6>(), u"侍女よ、姫様のお望みのとおり、", u"手を貸してさしあげなさい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Line<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 6>(), u"はい、お任せくださいませ。"),
    Goto(EndingLeadIn::ToDungeon),
    Label(EndingLeadIn::Both),
    Speaks<Cast::kPrincess>(u"恋も王位も、", u"両方手に入れてみせるわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4270, 0, 7>(), u"はっはっは！", u"それでこそ、私どもの姫様だ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Line<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 7>(), u"ふふ、わたくしも賛成ですわ。"),
    Label(EndingLeadIn::ToDungeon),
    ShowPage(),
    Label(EndingLeadIn::Unanswered),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4270, 0, 8>(), u"では、わたくしが地下牢まで", u"ロラン様のご様子を見てまいります。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha190000">), Wait(20, 20),
    TextWindow(), ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 1>(), u"もう一度聞く。", u"お前を雇ったのは誰だ。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"さあ、誰だったかしら。", u"忘れてしまったわ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 2>(), u"とぼけるな。", u"お前一人で、ここまでの絵は描けん。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"あら、ずいぶん買いかぶってくれるのね。", u"昔の妻を。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 3>(), u"昔の話はいい。", u"今は、姫様のための詮議だ。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"姫様、姫様。", u"あなた、あの小娘に入れ込んでいるのね。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 4>(), u"……口を慎め。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"ふふ、図星かしら。昔のあなたは、", u"そんな顔をしなかったわ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 5>(), u"……そうかもしれんな。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"あの小娘の、どこがいいの？", u"私より、何が勝っているというの？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 6>(), u"姫様はな、俺と町へ出ては、", u"酒場で兵たちと笑って飲み食いなさる。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"まあ、王女様が酒場で？", u"呆れた。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 7>(), u"ああ。俺の悪い癖を、", u"すっかり覚えてしまわれた。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"それで、その悪い娘が好きだと？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 8>(), u"好きだ。お前と暮らした頃より、", u"ずっとな。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"……。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 9>(), u"比べものにならん。あの方の笑顔一つの", u"ほうが、よほど大事だ。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"……ふ、ふふ。あはははっ！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 10>(), u"何がおかしい。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"だって、あなたがそんなことを", u"言う日が来るなんて。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 11>(), u"……笑いたければ笑え。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"いいわ、気に入った。教えてあげる。", u"私の雇い主は、宰相よ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 12>(), u"宰相……ゴドフロワ閣下か！"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"証拠も欲しいでしょう？　宰相の館の、", u"書斎の暖炉の奥を探しなさい。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 13>(), u"……なぜ、それを俺に話す。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"さあ。昔のよしみ、", u"ということにしておいて。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 14>(), u"嘘ではあるまいな。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"疑うなら、確かめに行けば？", u"剣誓の儀は明日なんでしょう？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 15>(), u"……礼は言わんぞ。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"いらないわ。早く行きなさいな、", u"あなたの姫様のために。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRoland, 1041>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 16>(), u"見張り！", u"この女から目を離すなよ！"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4270, 0, 17>(), u"待っていてください、姫様……！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(20, 30),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"……行ったわね。"),
    Speaks<Cast::kWomanInBlack>(u"見張りは若い兵が一人きり。ふふ……", u"さて、私もそろそろお暇しようかしら。")
);

// The year after the coronation, once the shared coronation epilogue has
// faded out.
constexpr auto kYearLater = Steps(
    SceneOpeningOnOwnFlag(), Backdrop(kBac<"ha070000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"新しい女王の戴冠から、一年が過ぎた。"),
    Speaks<Cast::kNarration>(u"女王のかたわらには、夫であり近衛隊長でもある", u"騎士ロランの姿があった。"),
    Speaks<Cast::kNarration>(u"この日、城には隣国の女王が", u"訪れることになっていた。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4271, 1, 1>(), u"陛下、ロラン様。隣国の女王陛下が、", u"間もなくお着きでございます。"),
    FigureByCode<Cast::kRoland, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4271, 1, 1>(), u"ああ。警備の手配は済ませてある。", u"陛下は、どうかごゆるりと。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4271, 1, 2>(), u"ロラン様ったら、ご夫婦でいらっしゃるのに", u"相変わらず堅苦しいこと。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), CastFace<Cast::kDrillKnight, 0, 1>(),
    Speaks<Cast::kGuardKnight>(u"申し上げます！　隣国の女王陛下、", u"ご到着にございます！"),
    CastFace<Cast::kPrincess, 0, 1>(), Sound(kSnd<"001">), Pause(30),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4271, 1, 3>(), u"まあ、なんと華やかなご一行でしょう。"),
    FigureByCode<Cast::kRoland, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4271, 1, 2>(), u"……供回りの数が多いな。", u"念のため、俺が前に出ます。"),
    FigureByCode<Cast::kRoland, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4271, 1, 4>(), u"お付きの侍女だけでも、", u"十人はいらっしゃいますわね。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Music(0, nullptr), Sound(kSnd<"008">), Pause(30),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"ごきげんよう、女王陛下。", u"……それに、ロラン。お久しぶりね。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRoland, 1241>(Layer::Figure1),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4271, 1, 3>(), u"お、お前は……！"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4271, 1, 5>(), u"あ、あの時の魔女！？", u"どうして隣国の女王陛下のお供に！"),
    CastFace<Cast::kMireille, 0, 1>(),
    Speaks<Cast::kWomanInBlack>(u"ふふ、今は隣国にお仕えしておりますの。", u"本当の勝負は、これからですわよ。"),
    EndScene()
);
// clang-format on

// The coronation epilogue plays first whatever it answers, then fades out;
// a game stopped in it stops here, before the year-later stage.
int Scr4271EndingBody(SceneScript& s)
{
    // Here step lists are plain arrays passed to the runtime form of RunSteps, while kYearLater
    // goes through the template form further down. kOpening only starts the music ahead of the
    // shared epilogue.
    constexpr Step kOpening[] = { Music(30, kMus<"02">) };
    // FadeOutSceneAlt is followed by Check(), and the result of running this pair decides below
    // whether the year-later stage is reached at all.
    constexpr Step kFade[] = { FadeOutSceneAlt(), Check() };
    // The result of this first run is not looked at, so the epilogue lookup follows in every case.
    RunSteps(s, kOpening, u"Scr4271EndingBody");
    // The shared epilogue is looked up by name when the function runs. When no scene of that name
    // is found, nothing is played and control goes straight to the fade.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // A false result from the fade-and-check pair returns 0 at once, and kYearLater never starts.
    if (!RunSteps(s, kFade, u"Scr4271EndingBody"))
        return 0;
    // The year-later stage's result becomes the function's result. kYearLater opens with
    // SceneOpeningOnOwnFlag rather than a named flag, and the flag SceneFunction ties to this
    // function is SeenScr4271EndingBody. The stage is narrated with the narration face shown, then
    // swaps the Roland and maid figures around each line. It plays a sound and Music(0, nullptr)
    // before the enchantress enters, and it closes with EndScene.
    return RunSteps<kYearLater>(s, u"Scr4271EndingBody");
}

// clang-format off
constexpr SceneDef kEndingBody = SceneFunction(u"Scr4271EndingBody", &Scr4271EndingBody, SeenScr4271EndingBody);

// The registered Scr4271Ending scene holds only a call into kEndingBody, so the function-backed
// body does all the work. kEndingBody is also listed on its own in kScenes under the name
// Scr4271EndingBody.
constexpr Step kScr4271Ending[] = {
    Call(kEndingBody),
};

// Keeps Roland in Figure1 and Hugues in Figure2 throughout. Before each exchange the pair's codes
// are swapped between 1031 and 1030, and Roland keeps 1031 across his back-to-back lines. Like the
// lead-in, it opens with a SceneOpening on its own seen flag. Unlike the other scripts here, it
// ends in FadeOutScene instead of EndScene.
constexpr auto kScr4274EndingEpilogue = Steps(
    SceneOpening(SeenScr4274EndingEpilogue), Music(0, kMus<"03">),
    Backdrop(kBac<"ha280000">), TextWindow(), FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 1>(), u"ユーグ、終わったな。", u"姫様……いや、陛下の戴冠だ。"),
    FigureByCode<Cast::kRoland, 1030>(Layer::Figure1), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4274, 1, 1>(), u"はい、ロラン殿。", u"僕、まだ夢を見ているみたいです。"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 2>(), u"俺たちの役目は、ひとまず果たした。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 3>(), u"だが、気を抜くなよ。", u"陛下を狙う連中は、まだいくらでもいる。"),
    FigureByCode<Cast::kRoland, 1030>(Layer::Figure1), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4274, 1, 2>(), u"わかっています。だからこそ、", u"僕はもっと強くならないと。"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 4>(), u"ほう。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 5>(), u"人を斬らずに守る剣、", u"まだ諦めてはいないんだな。"),
    FigureByCode<Cast::kRoland, 1030>(Layer::Figure1), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4274, 1, 3>(), u"はい。その剣を、僕は極めたいんです。"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 6>(), u"……ふっ。まったく、", u"強情な弟子を持ったもんだ。"),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 7>(), u"だがな、ユーグ。お前の師でいられたことを、", u"俺は誇りに思う。"),
    FigureByCode<Cast::kRoland, 1030>(Layer::Figure1), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4274, 1, 4>(), u"ロラン殿……！"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 8>(), u"よし、決めた。明日から山に籠るぞ。", u"二人で、一から鍛え直しだ。"),
    FigureByCode<Cast::kRoland, 1030>(Layer::Figure1), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4274, 1, 5>(), u"え、明日からですか！？"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 9>(), u"善は急げだ。陛下には、", u"俺から話を通しておく。"),
    FigureByCode<Cast::kRoland, 1030>(Layer::Figure1), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4274, 1, 6>(), u"……はい！", u"どこまでもお供します、ロラン殿！"),
    FigureByCode<Cast::kRoland, 1031>(Layer::Figure1), FigureByCode<Cast::kHugues, 1030>(Layer::Figure2),
    Speaks<Cast::kRoland>(Voice<Cast::kRoland, 4274, 1, 10>(), u"はっはっは！", u"音を上げても知らんぞ、ユーグ。"),
    FadeOutScene()
);

// Registry of the four scenes in this file, each under the name string it was built with.
// kEndingBody is the same constexpr object that kScr4271Ending calls, so the direct entry and the
// call reach one definition.
constexpr SceneDef kScenes[] = {
    Scene<kScr4201EndingLeadIn>(u"Scr4201EndingLeadIn"),
    Scene<kScr4271Ending>(u"Scr4271Ending"),
    kEndingBody,
    Scene<kScr4274EndingEpilogue>(u"Scr4274EndingEpilogue"),
};
// clang-format on

} // namespace

// Hands out the registry without copying it. The span views kScenes, which has static storage
// duration, so the span stays valid for the whole run and always holds four entries.
std::span<const SceneDef> Knight23EndingScenes()
{
    // The array converts implicitly to std::span<const SceneDef>, which takes its length from the
    // array type.
    return kScenes;
}

} // namespace GTav
