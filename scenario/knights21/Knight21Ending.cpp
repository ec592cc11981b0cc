// Knight 21, Hugues: the ending lead-in where he is about to leave and the
// princess keeps him by his oath or runs away with him (the flight closes the
// game with the disappearance epilogue), and the ending on her coronation day
// with his uncle's retirement and her reign.
#include "cast/Cast.h"
#include "cast/LordsCast.h"
#include "scenario/knights21/Knights21.h"
#include "scenario/maincast/CourtStory.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr Step kScr4000EndingLeadInOath[] = {
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 3, 1>(), u"ならば、古き習わしに従おう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 3, 2>(), u"ユーグ殿、姫様の前に膝をつきなさい。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 3, 1>(), u"はい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 3, 3>(), u"騎士の誓いは、", u"主君ただ一人に捧げるものだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 3, 4>(), u"一度口にすれば、二度と取り消せぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 3, 5>(), u"覚悟はよいな。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 3, 1>(), u"摂政様、", u"言葉の作法などよろしいではありませんか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 3, 2>(), u"大切なのは、", u"お心のほうでございますもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 3, 3>(), u"ユーグ様、", u"ご自分の言葉でどうぞ。"),
    Sound(kSnd<"027">), ClearScreen(), Backdrop(kBac<"ia580000">), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 3, 2>(), u"姫様。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 3, 3>(), u"僕、ユーグは、", u"この剣と命のすべてを君に捧げます。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 3, 5>(), u"主君としてだけじゃない。", u"僕のただ一人の人として。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 3, 6>(), u"どんなときも、君のそばにいる。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 3, 7>(), u"……今度こそ、約束だよ。"),
    EndScene(),
};

// Labels for the flight choice. NotHappyWithout starts at 1, so MostPrecious is 2 and End is 3.
// End is not an option; it is the point both answers reach before EndScene. The first answer
// reaches it by Goto, the second by running on past its last line.
enum class EndingLeadInFlight { NotHappyWithout = 1, MostPrecious, End };
// Flight scene. It shows the princess's face, has her ask to be taken away, and lets the others
// react before ChoicePrompt and a two-option Choose. Branch maps option one to NotHappyWithout and
// option two to MostPrecious, in that order, and Return follows it. Hugues' voice ids continue
// 4070, 2, 1 to 17 without overlap: 1 to 3 before the choice, 4 to 11 on the first path, 12 to 17
// on the second. After End, EndScene comes before the Call to the disappearance epilogue.
constexpr auto kScr4000EndingLeadInFlight = Steps(
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"ユーグ、わたしを", u"遠くへ連れていって。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 1>(), u"姫様……本気なの？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 2, 1>(), u"姫様、何をおっしゃいます！"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 2, 1>(), u"王位を、この国を捨てると仰せか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 2>(), u"……僕には、", u"姫様を止める資格なんてない。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 3>(), u"でも、本当にそれでいいの？"),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(6252)", u"あなたなしでは幸せになれない", u"あなたが何より大切なの"),
    Branch(EndingLeadInFlight::NotHappyWithout, EndingLeadInFlight::MostPrecious),
    Return(),
    Label(EndingLeadInFlight::NotHappyWithout), Speaks<Cast::kPrincess>(u"あなたがいなければ、", u"わたしは幸せになれないの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 4>(), u"……ずるいなあ、姫様は。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 5>(), u"そんなこと言われたら、", u"断れるわけないじゃないか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 6>(), u"わかった。", u"一緒に行こう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 7>(), u"王冠も城もないけど、", u"僕がいる。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 8>(), u"剣一本で、", u"君を一生守ってみせる。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 9>(), u"侍女さん、摂政様、", u"ごめんなさい。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 10>(), u"姫様は、僕が必ず幸せにします。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 11>(), u"さあ、行こう。", u"夜が明ける前に。"),
    Goto(EndingLeadInFlight::End),
    Label(EndingLeadInFlight::MostPrecious), Speaks<Cast::kPrincess>(u"わたしには、", u"あなたが何より大切なの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 12>(), u"王位よりも……？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 13>(), u"……僕もだよ。", u"君より大切なものなんて、何もない。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 14>(), u"子どもの頃、約束したよね。", u"ずっと君を守るって。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 15>(), u"あの約束を、", u"今度こそ本当にするよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 16>(), u"どこまでも一緒だ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 2, 17>(), u"行こう、姫様。"),
    Label(EndingLeadInFlight::End),
    EndScene(),
    Call(CourtStory::kDisappearanceEpilogue)
);

// SceneDef for the oath, so the lead-in can Call it. Both staying answers in the lead-in's last
// menu Call it and then Return. Its steps put Hugues' uniform picture and the regent on the two
// figure layers. Then a sound, ClearScreen, a full backdrop held by WaitPage(30) and a new
// TextWindow come before Hugues speaks his vow.
constexpr SceneDef kOath = Scene<kScr4000EndingLeadInOath>(u"Scr4000EndingLeadInOath");
// SceneDef for the flight. In the lead-in it is reached only from the TakeMeAway label, and
// kScenes also lists it as an entry of its own.
constexpr SceneDef kFlight = Scene<kScr4000EndingLeadInFlight>(u"Scr4000EndingLeadInFlight");

// Labels for all three menus of the lead-in, numbered from 1 in declaration order so each value is
// distinct; for example, TakeMeAway is 10. DontGo, LeavingMe and WhyHere answer the first menu and
// join at RegentFinds. MyProblem and MyProblemIndeed answer the second and join at MaidWarns.
// NeverLetGo, ContinueThePast and TakeMeAway answer the third, which has no join label because
// every one of its branches ends in a Call.
enum class EndingLeadIn { DontGo = 1, LeavingMe, WhyHere, RegentFinds, MyProblem, MyProblemIndeed, MaidWarns, NeverLetGo, ContinueThePast, TakeMeAway };
// Lead-in. SceneOpening with SeenScr4000EndingLeadIn runs first, then the regent and maid talk
// over one backdrop. Music with a null track, ClearScreen, a dark backdrop and a second track lead
// to the backdrop where Hugues is found with his bags. In the second menu, Music(0, kMus<"12">)
// sits between Choose and Branch, so it starts whichever answer is picked. In the third menu, both
// staying answers switch to track 01, play their own lines, then Call kOath and Return. TakeMeAway
// only Calls kFlight.
constexpr auto kScr4000EndingLeadIn = Steps(
    SceneOpening(SeenScr4000EndingLeadIn), Music(0, kMus<"07">), Backdrop(kBac<"ha161000">),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 1>(), u"姫様が選ばれたのは、ユーグ殿か。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 1>(), u"はい。", u"姫様ははっきりとそうおっしゃいました。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 2>(), u"宰相殿の甥を、玉座の隣に。", u"波風は立とうな。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 2>(), u"ですが、あの方ほど", u"姫様を想っている方はおりません。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 3>(), u"それは、私も認めるところだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 4>(), u"問題は、当の本人が", u"そのことをどう受け止めるか、だな。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 3>(), u"……まさか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 5>(), u"あの若者のことだ。", u"身を引こうとするやもしれん。"),
    Music(0, nullptr), ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Music(0, kMus<"04">), Backdrop(kBac<"ha251000">), Wait(20, 20),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 1>(), u"……姫様。", u"見つかっちゃったね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 4>(), u"ユーグ様、その荷物は何です。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 2>(), u"旅に出ようと思ってさ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 3>(), u"僕が姫様のそばにいたら、", u"伯父上の影がいつまでもついて回る。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 5>(), u"黙って出ていかれるおつもりでしたの？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 4>(), u"顔を見たら、", u"行けなくなると思ったから。"),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(5642)", u"行かないで", u"わたしを置いてどこへ行くの？", u"なぜここにいるの？"),
    Branch(EndingLeadIn::DontGo, EndingLeadIn::LeavingMe, EndingLeadIn::WhyHere),
    Goto(EndingLeadIn::RegentFinds),
    Label(EndingLeadIn::DontGo), Speaks<Cast::kPrincess>(u"行かないで、ユーグ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 5>(), u"……そんな顔しないでよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 6>(), u"姫様のお気持ち、", u"おわかりにならないのですか。"),
    Goto(EndingLeadIn::RegentFinds),
    Label(EndingLeadIn::LeavingMe), Speaks<Cast::kPrincess>(u"わたしを置いてどこへ行くの？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 6>(), u"どこか、遠くへ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 7>(), u"まあ、行き先も決めずに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 8>(), u"相変わらず、", u"考えなしでいらっしゃること。"),
    Goto(EndingLeadIn::RegentFinds),
    Label(EndingLeadIn::WhyHere), Speaks<Cast::kPrincess>(u"なぜここにいるの？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 7>(), u"この庭から、", u"最後に城を見ておきたかったんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 8>(), u"子どもの頃、", u"姫様と一緒に駆け回った庭だから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 9>(), u"思い出に浸っている場合ですか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 10>(), u"姫様がどれほど探されたか。"),
    Label(EndingLeadIn::RegentFinds),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 6>(), u"やはり、ここにいたか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 7>(), u"ユーグ殿、", u"君の考えそうなことはわかっていた。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 8>(), u"だが、姫様は君を選ばれたのだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 9>(), u"それを無にして去るのが、", u"騎士の務めか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 10>(), u"姫様、これは姫様が", u"けりをつけねばならぬことですぞ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 11>(), u"姫様……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 12>(), u"ここは姫様のお言葉で。"),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(5739)", u"わたしの問題なの？", u"そう、わたしの問題ね"),
    Music(0, kMus<"12">),
    Branch(EndingLeadIn::MyProblem, EndingLeadIn::MyProblemIndeed),
    Goto(EndingLeadIn::MaidWarns),
    Label(EndingLeadIn::MyProblem), Speaks<Cast::kPrincess>(u"これは、わたしの問題なの？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 13>(), u"左様でございます。", u"姫様のお心ひとつですわ。"),
    Goto(EndingLeadIn::MaidWarns),
    Label(EndingLeadIn::MyProblemIndeed), Speaks<Cast::kPrincess>(u"そうね。", u"これは、わたしの問題だわ。"),
    Label(EndingLeadIn::MaidWarns),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 14>(), u"ユーグ様が去れば、", u"宰相閣下の影は消えるでしょう。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 15>(), u"ですが、姫様のお心には", u"一生消えない穴が残ります。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 11>(), u"玉座に就く者は孤独だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 12>(), u"だからこそ、", u"心を許せる者がそばに要る。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 9>(), u"でも、僕がいたら", u"姫様の邪魔になる。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 16>(), u"邪魔かどうかは、", u"姫様がお決めになることです。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 17>(), u"ユーグ様はいつも、", u"ご自分ひとりで決めてしまわれる。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 10>(), u"……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 18>(), u"窓から入ってこられた日も、", u"そうでしたわね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 19>(), u"姫様のために、", u"後先も考えずに。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 11>(), u"あの日は、", u"とにかく早く会いたかったんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 12>(), u"今も、同じだよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 13>(), u"本当は、行きたくなんかない。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 13>(), u"ならば、なぜ行く。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 14>(), u"姫様を、", u"誰よりも大切に思ってるから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 20>(), u"それなら、", u"おそばにいればよいではありませんか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 21>(), u"大切な方を残して去るなんて、", u"ただの意気地なしですわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 15>(), u"意気地なし、か。", u"……そうかもしれない。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 14>(), u"姫様。", u"最後にお言葉を。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 22>(), u"姫様のお心のままに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 23>(), u"わたくしたちは、", u"どんなお答えでもお支えいたします。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 16>(), u"姫様……僕は、", u"君の言葉を聞きたい。"),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(6058)", u"最初から手放す気はないわ", u"昔の続きを始めましょう", u"わたしを遠くへ連れていって"),
    Branch(EndingLeadIn::NeverLetGo, EndingLeadIn::ContinueThePast, EndingLeadIn::TakeMeAway),
    Return(),
    Label(EndingLeadIn::NeverLetGo), Music(0, kMus<"01">),
    Speaks<Cast::kPrincess>(u"最初から、", u"あなたを手放すつもりなんてないわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 17>(), u"姫様……。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 18>(), u"……参ったなあ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 15>(), u"決まりだな。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 19>(), u"荷物、ほどかなきゃ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 16>(), u"その前に、", u"やるべきことがあろう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 20>(), u"やるべきこと？"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 17>(), u"誓いだ。"),
    Call(kOath), Return(),
    Label(EndingLeadIn::ContinueThePast), Music(0, kMus<"01">),
    Speaks<Cast::kPrincess>(u"子どもの頃に始めたことの続きを、", u"始めましょう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 21>(), u"続き……？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 22>(), u"あ……騎士ごっこ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4070, 0, 24>(), u"まあ、懐かしい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 18>(), u"ごっこでは済まぬぞ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 23>(), u"わかってます。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4070, 0, 24>(), u"今度は、本物の誓いです。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 19>(), u"よかろう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4070, 0, 20>(), u"私が立ち会おう。"),
    Call(kOath), Return(),
    Label(EndingLeadIn::TakeMeAway),
    Call(kFlight)
);

// Closing picture after the reign's narration. FadeOutScene runs, then a sound and the
// kBac<"ia000000"> backdrop held by WaitPage(10); this is the same key the contract file shows
// when Hugues is first brought in. His face uses code 1001 for two lines voiced 4071, 1, 12 and
// 13, which follow the ending's own 1 to 11. EndScene closes it.
constexpr Step kScr4000EndingCoda[] = {
    FadeOutScene(),
    Sound(kSnd<"012">), Backdrop(kBac<"ia000000">), WaitPage(10),
    TextWindow(), FaceByCode<Cast::kHugues, 1001>(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 12>(), u"姫様ー！　お仕事、終わった？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 13>(), u"いい天気だよ。", u"一緒に遊びに行こう！"),
    EndScene(),
};

// SceneDef for the coda. kScr4000Ending Calls it as its last step, and kScenes lists it too, so it
// can also be played alone.
constexpr SceneDef kCoda = Scene<kScr4000EndingCoda>(u"Scr4000EndingCoda");

// Labels for the coronation choice. Thanks is 1, WorriedForChancellor is 2, and ChancellorRetires,
// 3, is the join label both answers reach: the first by Goto, the second by running on.
enum class EndingStep { Thanks = 1, WorriedForChancellor, ChancellorRetires };
// Coronation ending. Both answers bring kGodefroy onto Figure2 with picture code 40 and have him
// give the same coronation greeting, with a different voice id on each path (2 and 6). The join at
// ChancellorRetires then swaps him to code 41 whichever path ran. The Goto right after Branch also
// lands there. After the maid's line, FadeOutScene precedes a new backdrop, a fresh TextWindow and
// the Narration face for five narration lines. Call(kCoda) is the final step.
constexpr auto kScr4000Ending = Steps(
    Music(0, kMus<"01">), Backdrop(kBac<"ha070000">), WindowWithFace(), FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 1>(), u"戴冠、おめでとう。", u"……女王陛下。"),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(6575)", u"あなたがいてくれたおかげよ", u"嬉しいけれど宰相殿が心配"),
    Branch(EndingStep::Thanks, EndingStep::WorriedForChancellor),
    Goto(EndingStep::ChancellorRetires),
    Label(EndingStep::Thanks), Speaks<Cast::kPrincess>(u"ありがとう。", u"あなたがいてくれたおかげよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 2>(), u"僕は何もしてないよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 3>(), u"頑張ったのは、姫様……", u"じゃなくて、陛下だ。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 1>(), u"邪魔をするぞ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 4>(), u"伯父上！"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 2>(), u"陛下、", u"戴冠のお祝いを申し上げる。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 5>(), u"何をしに来たんですか。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 3>(), u"そう構えるな。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 4>(), u"今日は、", u"けじめをつけに来たのだ。"),
    Goto(EndingStep::ChancellorRetires),
    Label(EndingStep::WorriedForChancellor), Speaks<Cast::kPrincess>(u"嬉しいけれど、", u"宰相殿のことが気がかりだわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 6>(), u"伯父上のこと……。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 7>(), u"陛下、お願いがあるんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 8>(), u"伯父上を、許してあげてほしい。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 9>(), u"あの人は、僕の育ての親だから。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 5>(), u"余計なことを言うな、ユーグ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 6>(), u"陛下、", u"戴冠のお祝いを申し上げる。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 7>(), u"わしの処遇は、", u"わし自身が決めてきた。"),
    Label(EndingStep::ChancellorRetires),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 8>(), u"わしは宰相の職を退く。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 10>(), u"伯父上……！"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 9>(), u"負けは負けだ。", u"見苦しく居座るつもりはない。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 10>(), u"陛下。", u"この甥は、考えなしで落ち着きがない。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 11>(), u"だが、一度決めたことは", u"決して曲げぬ男だ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 12>(), u"よろしく頼む。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4071, 1, 11>(), u"……ありがとうございます、伯父上。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4071, 1, 13>(), u"礼を言われる筋合いはない。", u"では、失礼する。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4071, 1, 1>(), u"あらあら、ユーグ様。", u"目が真っ赤でございますよ。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"こうして、新たな女王の治世が始まった。"),
    Speaks<Cast::kNarration>(u"女王のかたわらには、", u"いつも一人の騎士の姿があった。"),
    Speaks<Cast::kNarration>(u"騎士は相変わらずそそっかしく、", u"侍女に叱られない日はなかったという。"),
    Speaks<Cast::kNarration>(u"それでも、女王の笑顔が", u"絶えることはなかった。"),
    Speaks<Cast::kNarration>(u"その治世は長く、穏やかなものであったと", u"今に伝えられている。"),
    Call(kCoda)
);

// Scene table for the ending, five entries. kOath, kFlight and kCoda appear here and also as Call
// targets inside other entries, so each plays either alone or as part of the scene that calls it.
constexpr SceneDef kScenes[] = {
    Scene<kScr4000EndingLeadIn>(u"Scr4000EndingLeadIn"),
    kOath,
    kFlight,
    Scene<kScr4000Ending>(u"Scr4000Ending"),
    kCoda,
};
// clang-format on

} // namespace

// Returns the ending's scene table as a span over a namespace-scope constexpr array. The array has
// static storage duration, so the span stays valid for the whole run.
std::span<const SceneDef> Knight21EndingScenes()
{
    // The array converts to the span with its length taken from kScenes, so adding an entry needs
    // no change here.
    return kScenes;
}

} // namespace GTav
