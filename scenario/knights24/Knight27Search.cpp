// Knight 27, Thibault: the chapters of his search for the prince. He asks
// lord 4, lord 12 (who sets him a riddle), the chancellor twice, the black
// noble and the bishop, and reads the book the prince marked; piece by
// piece he learns that the prince left of his own will so that his sister
// would stand on her own, and that he lives. The chapters write nothing;
// lord 4's adds two pages in a running game while knight 28 is alive.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

// ---------------------------------------------------------------- lord 4

constexpr auto kGeneralTalk = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kBalthazar, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow(),
    FigureByCode<Cast::kBalthazar, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 40, 1>(), u"バルタザール閣下、ちょいと", u"お聞きしてえことがありやす。"),
    SpeaksByCode<Cast::kBalthazar, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kBalthazar, 4642, 40, 1>(), u"おお、王子の護衛殿か。", u"何でも聞くがよい。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4642, 40, 2>(), u"……王子のことじゃな。"),
    FigureByCode<Cast::kBalthazar, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 40, 2>(), u"へい。王子様が消えなすった頃、", u"何か妙なことはありやせんでしたか。"),
    SpeaksByCode<Cast::kBalthazar, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kBalthazar, 4642, 40, 3>(), u"妙なこと、のう……。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4642, 40, 4>(), u"消える少し前、王子はわしに", u"剣の稽古をつけてくれとせがみおった。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4642, 40, 5>(), u"戦場の剣ではない。", u"一人で生き延びるための剣をな。"),
    FigureByCode<Cast::kBalthazar, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 40, 3>(), u"一人で……？"),
    SpeaksByCode<Cast::kBalthazar, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kBalthazar, 4642, 40, 6>(), u"うむ。王子ともあろう者が", u"妙なことを言うと思うたわ。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4642, 40, 7>(), u"今思えば、あれは", u"旅支度だったのかもしれん。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4642, 40, 8>(), u"わっはっは、", u"わしも鈍くなったものじゃ。"),
    FigureByCode<Cast::kBalthazar, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 40, 4>(), u"……王子様は、", u"ご自分で旅立たれたってのか。"),
    SpeaksByCode<Cast::kBalthazar, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kBalthazar, 4642, 40, 9>(), u"さあてな。", u"それを確かめるのは、お前の役目じゃ。"),
    // The gallery's replay ends here, as the picture stands.
    ReplayGuard());
// Lord 4's two extra lines, which point Thibault to the black knight. The list has no scene setup
// and no EndScene. It plays right after kGeneralTalk, whose backdrop and figures are still in
// place, and kGeneralEnd closes the scene after it. Its first SpeaksByCode sets both figure layers
// itself. Its Voice numbers 10 and 11 continue from lord 4's last number in kGeneralTalk, which is
// 9.
constexpr auto kGeneralOnKnight28 = Steps(
    SpeaksByCode<Cast::kBalthazar, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kBalthazar, 4642, 40, 10>(), u"そうそう、黒騎士のヴァンサンに", u"聞いてみるがよい。"),
    Speaks<Cast::kBalthazar>(Voice<Cast::kBalthazar, 4642, 40, 11>(), u"あやつは黒曜城にいたことがある。", u"何か知っておるやもしれん。"));
// A one-step list holding only EndScene. It is kept apart so that the path with the extra lines
// and the path without them both close the scene through the same step. In replay mode the
// function returns before reaching it.
constexpr Step kGeneralEnd[] = { EndScene() };

// clang-format on
int Scr4642PrinceSearchGeneral(SceneScript& s)
{
    // One name is passed to all three RunSteps calls. It is the same string that kScenes registers
    // this function under.
    constexpr const char16_t* name = u"Scr4642PrinceSearchGeneral";
    // Runs the main talk first. A false result returns 0 at once, so no later list runs and knight
    // 28's field is never read.
    if (!RunSteps<kGeneralTalk>(s, name))
        return 0;
    // In replay the function stops right after the talk and returns 1. Knight 28's state is never
    // read, the extra lines never play and kGeneralEnd is skipped, so the talk's closing
    // ReplayGuard is the last step this function runs.
    if (s.ReplayMode())
        return 1;
    // Stores knight 28's life field in the script's result slot, and the next line tests it there.
    // Only the exact value 1 plays the extra lines: a value of 1 takes them, while 0 or 2 goes
    // straight to the end step.
    s.Result() = GetUnitField(s, 28, kUnitLife);
    // The && short-circuits. When the result is not 1, RunSteps is never called, the condition is
    // false and control falls through to the end step. When the result is 1 but the extra lines
    // fail, the function returns 0 before the scene is ended.
    if (s.Result() == 1 && !RunSteps<kGeneralOnKnight28>(s, name))
        return 0;
    // Returns RunSteps's bool as an int. A full run therefore yields 1 on both paths, and a
    // failure of the closing step yields 0, the same values the earlier returns use.
    return RunSteps<kGeneralEnd>(s, name);
}
// clang-format off

// ---------------------------------------------------------------- lord 12

constexpr auto kScr4642PrinceSearchRiddle = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kPierre, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kPierre, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"なんだよ、おまえ。", u"ぼくの書庫に何の用？"),
    SpeaksByCode<Cast::kPierre, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……王子様のこと？", u"ああ、よくここで本を読んでたよ。"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 1>(), u"本当ですかい！", u"どんな本を読んでおられやした？"),
    SpeaksByCode<Cast::kPierre, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"教えてあげてもいいけど……", u"ぼくのなぞなぞが解けたらね！"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 2>(), u"な、なぞなぞ……？"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kPierre, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(10, 10), TextWindow(),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 3>(), u"……降参でさあ。", u"答えを教えてくだせえ。"),
    SpeaksByCode<Cast::kPierre, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"えー、もう？　つまんないの。", u"答えは『本』だよ。"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 4>(), u"本……？"),
    SpeaksByCode<Cast::kPierre, 121>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"王子様が教えてくれたなぞなぞだもん。", u"『開けば話すが、閉じれば黙る』ってね。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(30, 30),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 5>(), u"……王子様が、なぞなぞを。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 6>(), u"開けば話すが、閉じれば黙る……。", u"本、か。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 7>(), u"……この書庫のどこかに、", u"何か残しておられるのかもしれねえ。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(10, 10), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 8>(), u"……この棚は、兵法の本か。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 9>(), u"こっちは詩集……", u"王子様は詩なんざ読まれたかな。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 10>(), u"字ばっかりで、目が回りそうだ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 11>(), u"……俺ぁ、本を読むのは", u"苦手なんだがなあ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 12>(), u"けど、王子様の手がかりだ。", u"泣き言は言ってらんねえ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 13>(), u"……もう、夜か。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(30, 30), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kPierre, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kPierre, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"まだいたの！？", u"もう夜だよ。"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 14>(), u"へい、王子様の読んだ本を", u"探しておりやして。"),
    SpeaksByCode<Cast::kPierre, 221>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"……しょうがないなあ。王子様がいつも", u"座ってたのは、あの窓の席だよ。"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1141>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 15>(), u"ありがてえ！", u"恩に着やす、ピエール様！"),
    FigureByCode<Cast::kPierre, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 81, 16>(), u"……王子様は、あの席で", u"何を考えておられたんだか。"),
    SpeaksByCode<Cast::kPierre, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), u"知らないよ。", u"ぼく、もう寝るからね！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(30, 30),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 17>(), u"……あの窓の席、か。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 81, 18>(), u"明日、もう一度来てみるとしよう。"),
    EndScene());

// ---------------------------------------------------------------- the book

constexpr auto kScr4642PrinceSearchSecretBook = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 1>(), u"……窓際の席の、この棚だな。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 2>(), u"おっ、この本……", u"栞が挟まってる。"),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 3>(), u"この栞、王子様のだ！", u"間違いねえ！"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 4>(), u"……何が書いてあるんだ。", u"読んでみるか。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"かつて、ある国の王子が", u"城を抜け出し、旅に出た。"),
    Speaks<Cast::kNarration>(u"王子は、己が王の器であるかを", u"確かめたかったのである。"),
    Speaks<Cast::kNarration>(u"身分を隠し、一人の旅人として", u"諸国を巡った。"),
    Speaks<Cast::kNarration>(u"民の暮らしを知り、", u"剣を磨き、友を得た。"),
    Speaks<Cast::kNarration>(u"やがて王子は、", u"国へ帰る日を心に決めた。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 5>(), u"……こいつは、まるで……。"),
    CastFace<Cast::kNarration, 0, 1>(), FigureByCode<Cast::kThibault, 1030>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"だが、王子が帰るには", u"ひとつの条件があった。"),
    Speaks<Cast::kNarration>(u"残された者たちの国が、", u"王子なしでも立っていられること。"),
    Speaks<Cast::kNarration>(u"王子は遠くから、", u"その国を見守り続けた。"),
    Speaks<Cast::kNarration>(u"いつか国が立派に立った時、", u"王子は帰ってくるのである。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 6>(), u"……王子様は、", u"この本にご自分を重ねておられたのか。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 7>(), u"ご自分で、城を出られたってのか……。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 8>(), u"王子様は、生きておられる。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 10>(), u"きっと、どこかで", u"この国を見ておられるんだ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 82, 9>(), u"……探し出してみせやす、王子様。"),
    EndScene());

// ---------------------------------------------------------------- the chancellor

constexpr auto kScr4642PrinceSearchChancellor1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow(),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 1>(), u"ほう、王子の護衛だった男か。", u"わしに何の用だ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 1>(), u"宰相閣下に、王子様のことを", u"お聞きしたくて参りやした。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 2>(), u"王子のこと、だと？", u"今さら何を聞くことがある。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 2>(), u"王子様がいなくなる前、閣下と", u"何かお話しになってやせんでしたか。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 3>(), u"……ふん。", u"あの若造とは、よく口論をしたものだ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 10, 4>(), u"国の行く末について、", u"青臭い理想ばかり並べおってな。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 3>(), u"王子様は、閣下のことを", u"頼りにしておられやした。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 5>(), u"頼りに？　笑わせるな。", u"わしを煙たがっておったわ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 4>(), u"……それでも、でさあ。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 6>(), u"……。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 10, 7>(), u"……消える前の晩、", u"あやつはわしの屋敷に来おった。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 5>(), u"本当ですかい！？"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 8>(), u"国を頼む、とだけ言いおった。", u"このわしにだぞ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 6>(), u"国を……頼む……。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 9>(), u"わしはてっきり、", u"王位を譲るという意味かと思うた。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 10, 10>(), u"だが翌朝、あやつは消えた。", u"わしに何も残さずにな。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 7>(), u"……閣下は、王子様の行き先を", u"ご存じなんですかい。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 11>(), u"知っておれば、", u"とうに連れ戻しておるわ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 8>(), u"……。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 12>(), u"護衛よ。", u"お前は、あやつを見つけてどうする。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 10, 13>(), u"あやつが帰れば、", u"玉座は姫ではなくあやつのものだ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 9>(), u"そんなことは、どうでもいいんでさあ。", u"俺は、王子様にもう一度会いてえだけだ。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 14>(), u"……ふん、単純な男よ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1141>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 10>(), u"よく言われやす。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 10, 15>(), u"……もう行け。", u"わしは忙しい。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 10, 16>(), u"……次に来る時は、", u"もう少しましな酒でも持ってこい。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1141>(Layer::Figure2, Voice<Cast::kThibault, 4642, 10, 11>(), u"へい！", u"ありがとうごぜえやした、閣下！"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30),
    Speaks<Cast::kGodefroy, 3>(Layer::Figure1, Voice<Cast::kGodefroy, 4642, 10, 17>(), u"……国を頼む、か。", u"馬鹿者めが。"),
    EndScene());

// Thibault's second visit to the chancellor. It opens with the same music, backdrop, figures and
// wait as the first visit. Where the first visit's Voice calls use 10 in the third argument, these
// use 11, and each speaker's numbering starts again at 1. The dialogue refers to the drink asked
// for at the end of the first visit, but the steps read no state about that visit; the two are
// separate entries in kScenes.
constexpr auto kScr4642PrinceSearchChancellor2 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha110000">), FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow(),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 11, 1>(), u"閣下、また参りやした。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 1>(), u"またお前か。", u"酒は持ってきたのだろうな。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1141>(Layer::Figure2, Voice<Cast::kThibault, 4642, 11, 2>(), u"へい、この通り。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 2>(), u"……ふん、まあよい。", u"座れ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 11, 3>(), u"今日は、王子様が消えた晩のことを", u"もう少しお聞きしてえんで。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 3>(), u"あの晩、あやつは", u"ひとつ、わしに頼みごとをしていった。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 11, 4>(), u"妹を……姫を、", u"見守ってやってくれとな。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 11, 4>(), u"姫様を……。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 5>(), u"わしは、断った。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, u"……。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 6>(), u"わしには、わしの考えがある。", u"あやつの頼みなど聞けるものか。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 11, 5>(), u"……それでも閣下は、", u"王子様のお言葉を覚えておられた。"),
    SpeaksByCode<Cast::kGodefroy, 421>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 7>(), u"……黙れ。"),
    SpeaksByCode<Cast::kGodefroy, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kGodefroy, 4642, 11, 8>(), u"あやつは、姫が王になれる器かどうか", u"見極めたかったのやもしれぬ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4642, 11, 9>(), u"……今の姫を見れば、", u"あやつも少しは安心するであろうよ。"),
    FigureByCode<Cast::kGodefroy, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1141>(Layer::Figure2, Voice<Cast::kThibault, 4642, 11, 6>(), u"閣下……。", u"ありがとうごぜえやす。"),
    EndScene());

// ---------------------------------------------------------------- the black noble

constexpr auto kScr4642PrinceSearchBlackNoble = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha010000">), Sound(kSnd<"009">),
    Wait(10, 30),
    FadeOutScene(), Pause(10),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), Wait(30, 30),
    // The black noble's lady's maid fetches him.
    TextWindow(),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"……黒曜城へようこそ、騎士様。", u"旦那様がお待ちでございます。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 21, 1>(), u"……お、おう。", u"話が早えな。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kElise, 0, 1>(),
    Speaks<Cast::kElise>(u"旦那様は、あなた様が来られることを", u"ご存じでした。"),
    Speaks<Cast::kElise>(u"どうぞ、こちらへ。", u"足元にお気をつけくださいませ。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 21, 2>(), u"……気味の悪い城だぜ。"),
    // A song in the castle.
    ClearScreen(), Backdrop(kBac<"ha002000">), Wait(30, 30, kTrs<"6">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Line<Cast::kNarration>(u"夜の城に、歌が流れる"), Wait(10, 20), Line<Cast::kNarration>(u"夜の城に、歌が流れる", u"主なき玉座を、月が照らす"), Wait(10, 20), Line<Cast::kNarration>(u"夜の城に、歌が流れる", u"主なき玉座を、月が照らす", u"帰らぬ人を、待ちわびて"), Wait(10, 30),
    Backdrop(kBac<"ha122000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"旅の王子は、どこへ行く"), Wait(10, 20), Line<Cast::kNarration>(u"旅の王子は、どこへ行く", u"剣を携え、名を捨てて"), Wait(10, 20), Line<Cast::kNarration>(u"旅の王子は、どこへ行く", u"剣を携え、名を捨てて", u"残した国を、遠く見る"), Wait(10, 30),
    Backdrop(kBac<"ha112000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"夜が明ければ、王子は帰る"), Wait(10, 20), Line<Cast::kNarration>(u"夜が明ければ、王子は帰る", u"花咲く国に、笑顔を連れて"), Wait(10, 20), Line<Cast::kNarration>(u"夜が明ければ、王子は帰る", u"花咲く国に、笑顔を連れて", u"その日を待つは、夜の王"), Wait(10, 30),
    ClearScreen(), Backdrop(kBac<"ha212000">), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4642, 21, 1>(), u"……よく来たな、王子の護衛よ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 2>(), u"あの歌を聞いたか。", u"この城の者は、皆あの歌を知っている。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 21, 3>(), u"……あの歌は、王子様のことですかい。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4642, 21, 3>(), u"そうだ。", u"かつて、この城に一人の若者が来た。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 4>(), u"名も身分も明かさず、", u"ただ剣の腕を磨きたいと言った。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 5>(), u"私は、その若者を気に入った。", u"夜ごと、剣を交えたものだ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4642, 21, 4>(), u"王子様が……", u"黒貴族と剣を……！？"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4642, 21, 6>(), u"驚くことはあるまい。", u"あの若者は、強さに飢えていた。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 7>(), u"国を背負う者の強さにな。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 8>(), u"やがて若者は、", u"自らの素性を明かした。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 9>(), u"そして言った。", u"いずれ妹が国を治める日が来ると。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 10>(), u"その日まで、", u"自分は表に出てはならぬと。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 21, 5>(), u"……どうして、そんなことを。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4642, 21, 11>(), u"王子が国にいれば、", u"諸侯は王子を担ぎ上げる。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 12>(), u"だが王子は、", u"妹こそ王の器だと信じていた。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 13>(), u"だから、姿を消したのだ。", u"妹が自らの力で立つためにな。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 14>(), u"……愚かな男だ。", u"だが、嫌いではない。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 15>(), u"若者は、やがてこの城を去った。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 16>(), u"行き先は、私も知らぬ。", u"……だが、生きてはいよう。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 21, 6>(), u"……生きておられる。", u"それだけで、十分でさあ。"),
    SpeaksByCode<Cast::kRaoul, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kRaoul, 4642, 21, 17>(), u"ふん。欲のない男だ。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 18>(), u"護衛よ。", u"王子を見つけたら、伝えるがいい。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 19>(), u"剣の決着は、まだついておらぬとな。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 20>(), u"……さあ、帰れ。", u"夜が明ける前に。"),
    Speaks<Cast::kRaoul>(Voice<Cast::kRaoul, 4642, 21, 21>(), u"この城は、人の長居する場所ではない。"),
    EndScene());

// ---------------------------------------------------------------- the bishop

constexpr auto kScr4642PrinceSearchBishop = Steps(
    Music(0, kMus<"11">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha140000">), FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Wait(20, 30), TextWindow(),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 1>(), u"司教様、お忙しいところ", u"すいやせん。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 1>(), u"ティボー殿。", u"王子殿下のことですね。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 31, 2>(), u"お話しすべき時が来たようです。", u"こちらへどうぞ。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 2>(), u"……へい。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 3>(), u"ここから先は、", u"協会の者しか知らぬ場所です。"),
    Backdrop(kBac<"ha351000">), Wait(30, 30, kTrs<"8">),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 31, 4>(), u"ここは、協会の者が祈りを捧げる露台です。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 3>(), u"……すげえ数の星だ。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 5>(), u"王子殿下は、姿を消される前の晩、", u"私のもとを訪ねてこられました。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 4>(), u"司教様のところにも……！"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 6>(), u"殿下は、協会の巡礼者として", u"旅に出たいとおっしゃった。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 31, 7>(), u"名を捨て、身分を捨て、", u"一人の旅人として。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 5>(), u"……それで、司教様は。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 8>(), u"お引き受けしました。", u"殿下のお覚悟は、本物でしたから。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 6>(), u"なんで……", u"なんで俺に黙って……！"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 9>(), u"殿下は、あなたのことを", u"誰よりも案じておられました。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 31, 10>(), u"あなたに話せば、", u"必ずついてくるだろうと。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 7>(), u"当たりめえだ！", u"俺は王子様の護衛なんだ！"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 11>(), u"だからこそ、です。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 31, 12>(), u"殿下は、あなたに", u"妹君を守ってほしかったのです。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 8>(), u"姫様を……。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 31, 9>(), u"……俺が姫様の騎士になることまで、", u"お見通しだったってのか。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 13>(), u"さあ、それは。", u"ですが、殿下は信じておられた。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 4642, 31, 14>(), u"あなたなら、", u"必ず妹君のもとへ行くと。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 10>(), u"……王子様は、今どこに。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 15>(), u"巡礼の道は、遠く南へ続いております。", u"それより先は、私にもわかりません。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 11>(), u"……そうですかい。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 16>(), u"ただ、殿下は生きておられます。", u"先月、南の協会の館から便りがありました。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1241>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 12>(), u"本当ですかい！？"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1441>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 13>(), u"王子様……", u"よかった……本当に、よかった……。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 17>(), u"殿下は、試練が終わるまで", u"戻らぬおつもりです。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1041>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 14>(), u"……わかりやした。"),
    SpeaksByCode<Cast::kCelestin, 21>(Layer::Figure1, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), Voice<Cast::kCelestin, 4642, 31, 18>(), u"ティボー殿。", u"あなたは、どうなさいますか。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), SpeaksByCode<Cast::kThibault, 1141>(Layer::Figure2, Voice<Cast::kThibault, 4642, 31, 15>(), u"決まってまさあ。王子様のお望み通り、", u"姫様をお守りしやす。"),
    HideTextWindow(), ClearScreen(), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4642, 31, 16>(), u"王子様……", u"姫様のことは、俺に任せてくだせえ。"),
    EndScene());

// Eight entries. Only lord 4's chapter is a SceneFunction, because it has to check replay mode and
// knight 28's state at run time. Every other entry is a fixed step list that ends with its own
// EndScene. The riddle steps appear under two names, so both names play the same chapter, and any
// edit to kScr4642PrinceSearchRiddle changes both. Pierre's lines, Elise's lines and all
// narration, including the book and the song, pass no Voice, unlike the other speakers.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr4642PrinceSearchGeneral", &Scr4642PrinceSearchGeneral),
    Scene<kScr4642PrinceSearchRiddle>(u"Scr4642PrinceSearchRiddle"),
    // The name the rules and the gallery give lord 12's chapter.
    Scene<kScr4642PrinceSearchRiddle>(u"Scr4642PrinceSearchUnknown"),
    Scene<kScr4642PrinceSearchSecretBook>(u"Scr4642PrinceSearchSecretBook"),
    Scene<kScr4642PrinceSearchChancellor1>(u"Scr4642PrinceSearchChancellor1"),
    Scene<kScr4642PrinceSearchChancellor2>(u"Scr4642PrinceSearchChancellor2"),
    Scene<kScr4642PrinceSearchBlackNoble>(u"Scr4642PrinceSearchBlackNoble"),
    Scene<kScr4642PrinceSearchBishop>(u"Scr4642PrinceSearchBishop"),
};
// clang-format on

} // namespace

// Hands out the chapter table as a read-only span over this file's static array, which stays valid
// for the whole run.
std::span<const SceneDef> Knight27SearchScenes()
{
    // The span's size comes from the array's bound, which is eight here, so a new kScenes entry
    // needs no change in this function.
    return kScenes;
}

} // namespace GTav
