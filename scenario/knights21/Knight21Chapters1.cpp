// Knight 21, Hugues: the chapters of his story after the first outing — the
// old knight's words on sword oaths, the rumour of a night with the princess,
// the regent's warning, the letter to his uncle, and the princess's attempt
// to comfort him with its second chance. The consolation hands the
// princess's last answer back to its caller (2: she said nothing and he
// walked away).
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/cast/LordsCast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// Builds, at compile time, the step scripts for five story scenes, an envoy-errand scene and a
// shorter replay of the consolation's ending, and hands them out as one span of SceneDef entries.
// Each script is a flat list of display, dialogue, choice and jump steps. A choice works in three
// parts: Choose offers three answers, Branch sends each answer to a Label, and Goto joins the
// paths again. Shared pieces are constexpr functions that return Steps, spliced into any script
// that needs them. The envoy errand is defined on its own so it can be both Called from the uncle
// scene and listed. Affinity rewards come from BothWays600 near the scene ends, and every Return()
// sits before the reward, so paths through it skip the reward.
constexpr const char16_t* kEllipsis = u"……";
// Both consolation prompts and the replayed second prompt feed their answers into this one trace
// id through IntoTrace; the other prompts in this file never touch it.
constexpr TraceId kPathChoice = CGTavScr::kSceneChoice;

// +600 both ways, outside replay, without the story-state test.
template <class L> constexpr auto BothWays600(L label)
{
    // Builds two AddAffinity steps of 600, one for the pair (1, 21) and one for (21, 1). The label
    // each caller passes is its scene enum's Rewarded value, which no Label() in that scene
    // otherwise uses; OutsideReplay receives that label together with both steps.
    return OutsideReplay(label, AddAffinity(1, 21, 600), AddAffinity(21, 1, 600));
}

// clang-format off
enum class SwordMemory { OfferSword = 1, DontKnowWho, DontRemember, MaidPraises, Rewarded };
// Garden talk, then a flashback to the old knight's words, then a three-way prompt. All three
// answers, and the Goto after Branch, meet at MaidPraises, so every path hears the maid's closing
// lines and reaches the +600. Voice numbers count per speaker in script order: Hugues runs
// 4051/90/1 to 18 and the maid 1 to 13. An inserted line needs the next free number for its
// speaker. The old knight's and the princess's lines carry no Voice at all. The flashback stops
// the music with Music(30, nullptr); coming back restarts track 03 and redraws both figures before
// the window reopens.
constexpr auto kScr4000SwordMemory = Steps(
    ClearScreen(), Transition(0), Pause(0),
    MarkSeen(267), Music(30, kMus<"03">), Backdrop(kBac<"ha250000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 1>(), u"庭は風が気持ちいいね、姫様。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 1>(), u"ユーグ様、また剣の手入れですか。", u"本当に飽きもせず。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 2>(), u"騎士にとって剣は命だからね。", u"毎日磨かないと落ち着かないんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 2>(), u"そのお言葉、どなたかの受け売りでしょう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 3>(), u"あはは、ばれた？", u"子どもの頃、ある騎士様に教わったんだ。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 3>(), u"ある騎士様？"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 4>(), u"うん。名前も知らない、年を取った騎士様。", u"この城の、ちょうどこの庭で会ったんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 4>(), u"まあ、そんな方がいらしたかしら。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 5>(), u"剣を捧げるということについて、", u"その人が話してくれたことがあってね。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 5>(), u"剣を捧げる……騎士の誓いのことですね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 6>(), u"そう。", u"今でも、あの言葉をときどき思い出すんだ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 6>(), u"よろしければ、", u"お聞かせいただけますか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 7>(), u"姫様も、きっとお聞きになりたいはずですわ。"),
    ClearScreen(), Music(30, nullptr),
    Backdrop(kBac<"hb000100">), Wait(30, 30),
    Backdrop(kBac<"ha252000">), Wait(30, 30),
    Sound(kSnd<"008">), Pause(30), Pause(30),
    Face(kNarrationFace),
    Speaks<Cast::kOldKnightVoice>(u"坊主、剣を捧げるというのはな、", u"ただ主君に頭を下げることではない。"),
    Speaks<Cast::kOldKnightVoice>(u"その方の喜びも悲しみも、", u"己のものとして背負うということだ。"),
    Speaks<Cast::kOldKnightVoice>(u"一度捧げた剣は、二度と取り戻せん。", u"軽々しく誓ってはならんぞ。"),
    Speaks<Cast::kOldKnightVoice>(u"……ほう、もう捧げたい相手がおるのか。"),
    Speaks<Cast::kOldKnightVoice>(u"ならば、その方の前で恥じぬよう強くなれ。", u"剣の腕だけでなく、心もな。"),
    Speaks<Cast::kOldKnightVoice>(u"いつかお前が本当に剣を捧げる日が来たら、", u"今日のことを思い出すがいい。"),
    Backdrop(kBac<"hb000100">), Wait(30, 30),
    Music(10, kMus<"03">),
    ClearLayer(Layer::Face), ClearText(), Transition(10),
    Backdrop(kBac<"ha250000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Transition(30),
    Face(kPrincessFace), TextWindow(), Pause(30),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 7>(), u"……あの騎士様が誰だったのか、", u"結局わからないままなんだ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(316)", u"今ならわたしに剣を捧げる？", u"わたしも誰だか知らないわ", u"まったく覚えていないわ"),
    Branch(SwordMemory::OfferSword, SwordMemory::DontKnowWho, SwordMemory::DontRemember),
    Goto(SwordMemory::MaidPraises),
    Label(SwordMemory::OfferSword), Speaks<Cast::kPrincess>(u"今なら、わたしに剣を捧げてくれる？"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 8>(), u"えっ……。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 9>(), u"もちろんだよ。", u"でも、軽々しくは言えない。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 10>(), u"あの騎士様に恥じない男になってから、", u"ちゃんと誓わせてほしいんだ。"),
    Goto(SwordMemory::MaidPraises),
    Label(SwordMemory::DontKnowWho), Speaks<Cast::kPrincess>(u"わたしも、", u"その騎士様が誰なのかは知らないわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 8>(), u"お城の古い記録を調べれば、", u"何かわかるかもしれませんね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 11>(), u"ううん、いいんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 12>(), u"名前がわからなくても、", u"あの言葉は僕の中に残ってるから。"),
    Goto(SwordMemory::MaidPraises),
    Label(SwordMemory::DontRemember), Speaks<Cast::kPrincess>(u"そんなこと、", u"まったく覚えていないわ。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 13>(), u"あれ？", u"姫様も一緒にいたと思ったんだけどなあ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 14>(), u"僕の思い違いかな……。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 9>(), u"姫様はその頃、", u"よくお昼寝をなさっていましたから。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 15>(), u"あはは、そうだったね。"),
    Label(SwordMemory::MaidPraises),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 10>(), u"ユーグ様にも、", u"そのような思い出がおありだったのですね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 11>(), u"少し見直しました。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 16>(), u"少しだけ？"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 17>(), u"僕、いつか必ず", u"あの騎士様みたいになってみせるよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4051, 90, 18>(), u"姫様の喜びも悲しみも、", u"一緒に背負えるような騎士に。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 12>(), u"……その意気でございます。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4051, 90, 13>(), u"では手始めに、", u"剣の手入れの油で汚した床を拭いてくださいませ。"),
    BothWays600(SwordMemory::Rewarded),
    EndScene()
);

// Only Rewarded, because the rumour scene has no prompt and needs no jump targets.
enum class NastyRumour { Rewarded = 1 };
// A linear scene in three places: the gatekeeper, then a court lady after CutTo, then the regent
// with the lady and finally with the maid. In the first two exchanges, every change of speaker
// swaps Hugues's figure between 1030 and 1031 and shows or clears the other speaker's face. A line
// added there must keep that alternation. Hugues's voices run 4020/1/1 to 12, the regent's 1 to 11
// and the maid's 1 to 4.
constexpr auto kScr4020NastyRumour = Steps(
    SceneOpening(68, 30, kMus<"06">, kBac<"ha090000">, 30),
    TextWindow(),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"ユーグ様、おはようございます。", u"ゆうべはどちらでお休みでしたか。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 1>(), u"おはよう。", u"ゆうべ？　部屋で寝てたけど、どうして？"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"いえ、夜回りの者が、", u"姫様のお部屋のほうへ向かうお姿を見たと。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 2>(), u"ああ、それなら", u"姫様の部屋の窓が開いてたから閉めに行ったんだ。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"……夜中に、姫様のお部屋へ。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 3>(), u"窓を閉めただけだよ。", u"姫様はぐっすり眠ってたし。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"寝顔までご覧になったと。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 4>(), u"ち、違うよ！", u"そういう意味じゃなくて！"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"ええ、ええ。わかっておりますとも。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 5>(), u"その顔、絶対わかってないでしょう。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kGatekeeper>(u"ご心配なく。", u"この口は堅うございます。"),
    Speaks<Cast::kGatekeeper>(u"……もっとも、夜回りの者の口までは", u"保証いたしかねますが。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 6>(), u"ちょっと待ってよ、", u"変な噂にならないよね？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 7>(), u"……嫌な予感がする。"),
    CutTo(kBac<"ha150000">),
    TextWindow(), FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"あら、ユーグ様。", u"お噂はかねがね。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 8>(), u"噂って、どんな？"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"まあ、とぼけていらっしゃる。", u"姫様とひと晩を過ごされたとか。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 9>(), u"過ごしてない！", u"窓を閉めに行っただけだってば！"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"ふふ、若いというのはよろしいこと。"),
    Speaks<Cast::kCourtLady>(u"女官たちの間では、", u"もうその話で持ちきりですのよ。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 10>(), u"そんな……。", u"姫様の名に傷がついたらどうするんだ。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"王位を争う大事な時期ですものね。", u"お相手の陣営は大喜びでしょう。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 11>(), u"……誰がそんな噂を広めたんだ。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"さあ、どなたでしょうね。", u"噂というものは、ひとりでに歩きますから。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 1, 12>(), u"ひとりで歩くもんか。", u"必ず誰かが歩かせてるんだ。"),
    CutTo(kBac<"ha150000">),
    TextWindow(), CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"摂政様、お耳に入れたいことが。"),
    FigureByCode<Cast::kRegent, 11>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 1>(), u"何事だ。", u"廊下で騒々しい。"),
    CastFace<Cast::kYoungCourtLady, 0, 1>(),
    Speaks<Cast::kCourtLady>(u"ユーグ様と姫様のことで、", u"城中がよからぬ噂で持ちきりでございます。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 2>(), u"……その話なら聞いておる。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 3>(), u"下がってよい。", u"この件は私が預かる。"),
    CutTo(kBac<"ha080000">),
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 1, 1>(), u"摂政様、", u"あの噂をお聞きになりましたか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 4>(), u"聞いた。", u"根も葉もない話であることもわかっておる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 5>(), u"だが、噂とは真偽を問わぬものだ。", u"広まったこと自体が問題なのだ。"),
    FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 1, 2>(), u"ユーグ様はただ、", u"窓を閉めに行かれただけですのに。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 6>(), u"それも承知しておる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 7>(), u"しかし、この時期にこれほど早く広まるとは。", u"誰かが手を回しておるな。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 1, 3>(), u"まさか、", u"姫様と王位を争う方々の……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 8>(), u"滅多なことを口にするでない。", u"証はないのだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 9>(), u"姫様、ご心痛をおかけいたします。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 10>(), u"しばらくは、ユーグ殿と", u"お二人きりになられるのはお控えください。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 1, 4>(), u"ユーグ様がお知りになったら、", u"さぞ落ち込まれることでしょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 1, 11>(), u"あれも騎士だ。", u"姫様のためと思えば、耐えてくれよう。"),
    BothWays600(NastyRumour::Rewarded),
    EndScene()
);

// RegentWantsYou, MatterToSettle and ProblemWithYou are the targets of the one prompt,
// RegentSpeaks is where the three paths meet, and Rewarded only feeds BothWays600.
enum class DrivingTheNail { RegentWantsYou = 1, MatterToSettle, ProblemWithYou, RegentSpeaks, Rewarded };
// The princess's answer changes only two or three lines. Every branch, and the Goto after Branch,
// continues at RegentSpeaks, which cuts to ha150000 for the regent's warning. Hugues's monologue
// at ha090000 and the regent's talk with the maid follow with no further choice. Music(0, nullptr)
// in the first fade silences the monologue, and Music(0, kMus<"06">) in the second fade brings the
// track back. Voices run 4052/91: Hugues 1 to 13, the regent 1 to 15, the maid 1 to 3.
constexpr auto kScr4000DrivingTheNail = Steps(
    SceneOpening(421, 30, kMus<"06">, kBac<"ha160000">, 30),
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kHugues, 1131>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 1>(), u"姫様、お呼びだって聞いたけど。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2), FigureByCode<Cast::kHugues, 1040>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 1>(), u"呼んだのは私だ、ユーグ殿。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2), FigureByCode<Cast::kHugues, 1041>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 2>(), u"摂政様が？", u"……姫様、何かあったの？"),
    FigureByCode<Cast::kHugues, 1040>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(940)", u"摂政殿から話があるの", u"片づけるべき件があるの", u"あなたのことで問題が"),
    Branch(DrivingTheNail::RegentWantsYou, DrivingTheNail::MatterToSettle, DrivingTheNail::ProblemWithYou),
    Goto(DrivingTheNail::RegentSpeaks),
    Label(DrivingTheNail::RegentWantsYou), Speaks<Cast::kPrincess>(u"摂政殿から、", u"あなたにお話があるそうなの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 3>(), u"僕に？"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 2>(), u"うむ。", u"少し付き合ってもらおう。"),
    Goto(DrivingTheNail::RegentSpeaks),
    Label(DrivingTheNail::MatterToSettle), Speaks<Cast::kPrincess>(u"片づけなければならない件があるの。"),
    FigureByCode<Cast::kHugues, 1241>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 4>(), u"件って……。", u"なんだか怖いなあ。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 3>(), u"ここでは話しにくい。", u"場所を移そう。"),
    Goto(DrivingTheNail::RegentSpeaks),
    Label(DrivingTheNail::ProblemWithYou), Speaks<Cast::kPrincess>(u"あなたのことで、", u"少し困ったことになっているの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 5>(), u"僕のことで……？"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 4>(), u"詳しくは私から話す。", u"来たまえ。"),
    Label(DrivingTheNail::RegentSpeaks),
    CutTo(kBac<"ha150000">),
    TextWindow(), FigureByCode<Cast::kHugues, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 5>(), u"城に流れている噂は知っておるな。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 6>(), u"……はい。", u"でも、あれは本当に誤解なんです。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 6>(), u"わかっておる。", u"君を疑ってはおらん。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 7>(), u"だが、姫様は王位を争うお方だ。", u"わずかな傷も、敵に付け入る隙を与える。"),
    FigureByCode<Cast::kHugues, 1441>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 7>(), u"……僕のせいで、", u"姫様が悪く言われているんですね。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 8>(), u"しばらく、姫様とは距離を置いてもらいたい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 9>(), u"騎士として仕えることまでは止めん。", u"ただ、二人きりで会うことは控えよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 8>(), u"……わかりました。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 10>(), u"辛いだろうが、", u"これも姫様を守るためだ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Pause(30),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 11>(), u"……許せ、ユーグ殿。"),
    FaceByCode<Cast::kHugues, 1001>(), FigureByCode<Cast::kRegent, 30>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 9>(), u"失礼します、摂政様。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20), Music(0, nullptr), Backdrop(kBac<"ha090000">), Wait(20, 20),
    TextWindow(), Sound(kSnd<"008">), Pause(30),
    FigureByCode<Cast::kHugues, 1431>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 10>(), u"……距離を置け、か。"),
    FigureByCode<Cast::kHugues, 1231>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 11>(), u"姫様の騎士になるために、", u"伯父上のもとを出てきたのに。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 12>(), u"そばにいることが姫様を傷つけるなんて、", u"考えもしなかった。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 91, 13>(), u"……でも、姫様のためなら。", u"我慢するしかないよね。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20), Music(0, kMus<"06">), Backdrop(kBac<"ha150000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kRegent, 631>(Layer::Figure2), FigureByCode<Cast::kMaid, 441>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 12>(), u"これでよかったのだ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 91, 1>(), u"摂政様、", u"ユーグ様に何かおっしゃいましたね。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 13>(), u"噂が収まるまで、", u"姫様から離れるよう申しつけた。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 91, 2>(), u"あんまりでございます。", u"あの方は何も悪くありませんのに。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 14>(), u"悪くないからこそだ。", u"罪なき者を守るには、時に退くことも要る。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 91, 3>(), u"……姫様には、", u"わたくしからお伝えいたします。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 91, 15>(), u"頼む。", u"姫様のお心も、支えて差し上げてくれ。"),
    EndScene(),
    BothWays600(DrivingTheNail::Rewarded),
    EndScene()
);

// One End label, the jump target IfReplay names, placed just after the one-way affinity step.
enum class EnvoyErrand { End = 1 };
// A plain Step array rather than a Steps call. It ends with the ReplayGuard/IfReplay pair and a
// one-way +500 from 1 to 21, not with BothWays600. It holds two EndScene() calls: one after the
// regent's aside following Hugues's exit, and one after the narration card on hb010000 with sound
// 017. Label(End) is the array's last element, so the jump from IfReplay lands at the very end and
// can pass over only the AddAffinity step.
constexpr Step kScr4052EnvoyErrand[] = {
    ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kRegent, 31>(Layer::Figure2), FigureByCode<Cast::kHugues, 1040>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 1>(), u"ユーグ殿、", u"姫様より頼みたいことがある。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 1>(), u"はい、なんでしょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 2>(), u"この書状を、", u"宰相殿のもとへ届けてもらいたい。"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 2>(), u"伯父上に、ですか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 3>(), u"姫様の正式な使者としてだ。", u"君以外に適任はおらん。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 3>(), u"……僕は伯父上のもとを", u"喧嘩同然に出てきた身ですよ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 4>(), u"だからこそだ。", u"宰相殿も、甥の顔を見れば門前払いはできまい。"),
    FigureByCode<Cast::kHugues, 1141>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 4>(), u"なるほど……。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 5>(), u"それに、例の噂のこともある。", u"しばらく城を離れるのも悪くなかろう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 5>(), u"……お気遣い、ありがとうございます。"),
    FigureByCode<Cast::kRegent, 121>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 6>(), u"書状の中身は、", u"試練の期間中の取り決めについてだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 7>(), u"宰相殿の返答を、", u"必ず持ち帰ってほしい。"),
    FigureByCode<Cast::kHugues, 1241>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 6>(), u"伯父上がすんなり返事をくれるとは", u"思えませんけど。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 8>(), u"返答がないなら、それもまた返答だ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 7>(), u"わかりました。", u"……ついでに、聞きたいこともあるし。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 9>(), u"聞きたいこと？"),
    FigureByCode<Cast::kHugues, 1441>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 8>(), u"噂のことです。", u"あの広まり方は、普通じゃない。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 10>(), u"……早まったことはするな。", u"君は姫様の使者なのだからな。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 9>(), u"心得ています。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 11>(), u"ならばよい。", u"道中、気をつけて行くのだぞ。"),
    FigureByCode<Cast::kHugues, 1040>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 21, 10>(), u"はい。", u"では、行ってまいります。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Transition(10), Pause(30),
    FigureByCode<Cast::kRegent, 431>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 12>(), u"……宰相殿も、甥を相手に", u"本心を隠し通せるかどうか。"),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 21, 13>(), u"若者の真っ直ぐさが、", u"思わぬものを引き出すやもしれん。"),
    EndScene(),
    Backdrop(kBac<"hb010000">), Sound(kSnd<"017">), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"ユーグは姫の使者として、", u"宰相ゴドフロワの屋敷へと旅立った。"),
    EndScene(),
    ReplayGuard(), IfReplay(EnvoyErrand::End),
    AddAffinity(1, 21, 500),
    Label(EnvoyErrand::End),
};

// Defined once as a named SceneDef so the same definition can be passed to Call() in the uncle
// scene and also listed in kScenes. It must stay declared before kScr4040WhatAreYouThinking, which
// uses it inside a constant expression.
constexpr SceneDef kEnvoyErrand = Scene<kScr4052EnvoyErrand>(u"Scr4052EnvoyErrand");

// Only Rewarded, because the uncle scene has no prompt.
enum class WhatAreYouThinking { Rewarded = 1 };
// SceneOpening gets a single argument here, and Call(kEnvoyErrand) comes next, so the errand scene
// runs before this script sets its own music, backdrop and figures. The rest is a linear
// confrontation between Hugues and Godefroy at ha100000. Voices run 4040/10 from 1, Hugues to 8
// and Godefroy to 9. The scene ends with the both-ways +600.
constexpr auto kScr4040WhatAreYouThinking = Steps(
    SceneOpening(72),
    Call(kEnvoyErrand),
    Music(0, kMus<"03">), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 1>(), u"ほう、誰かと思えば。", u"わしに背を向けて出ていった甥ではないか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 1>(), u"お久しぶりです、伯父上。", u"今日は姫様の使者として参りました。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 2>(), u"使者、か。", u"ずいぶんと出世したものだな。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 2>(), u"こちらが姫様からの書状です。", u"お受け取りください。"),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 3>(), u"……ふん。", u"摂政の小賢しい取り決めか。目は通しておこう。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 3>(), u"それと、伯父上にひとつお聞きしたいことがあります。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 4>(), u"申してみよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 4>(), u"城に流れている、", u"僕と姫様についての噂のことです。"),
    FigureByCode<Cast::kGodefroy, 40>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 5>(), u"ああ、あれか。", u"若い者はお盛んなことだ。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 5>(), u"あの噂を流したのは、", u"伯父上ではありませんか。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 6>(), u"……だとしたら、どうする。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 6>(), u"どうしてそんなことを！", u"姫様が何をしたっていうんですか！"),
    FigureByCode<Cast::kGodefroy, 41>(Layer::Figure2),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 7>(), u"何もしておらぬ。", u"ただ、王位に就かれては困るのだ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 8>(), u"わしの狙いは、あの姫を玉座から遠ざけること。", u"噂はそのための小石のひとつに過ぎん。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 7>(), u"……伯父上。", u"僕は、あなたを許しません。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 4040, 10, 9>(), u"許さずともよい。", u"だが覚えておけ、お前がそばにいる限り、姫の足枷になるのだ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4040, 10, 8>(), u"……失礼します。", u"返書は、後ほど受け取りに参ります。"),
    BothWays600(WhatAreYouThinking::Rewarded),
    EndScene()
);
// clang-format on

// The pages of each answer at the consolation's second choice, shared by
// the second chance.
constexpr auto SecondAnswerEnough()
{
    // The first answer at the second prompt. Hugues's figure switches to 1011 and the maid's
    // figure is cleared, so she speaks only through CastFace before Face(kPrincessFace) returns
    // for Hugues's closing lines. Voices continue the consolation's 4052/92 numbering after those
    // in BeforeSecondChoice: Hugues 12 to 20, the maid 13 and 14.
    return Steps(Speaks<Cast::kPrincess>(u"あなたがそばにいてくれるだけで、", u"わたしは十分なのよ。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 12>(), u"……姫様。"),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 13>(), u"ユーグ様、姫様のお言葉をお聞きになりましたね。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 13>(), u"うん……ちゃんと聞いたよ。"),
        FigureByCode<Cast::kHugues, 1011>(Layer::Figure1), ClearLayer(Layer::Figure2),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 14>(), u"僕、ずっと怖かったんだ。",
            u"そばにいることが、姫様を苦しめるんじゃないかって。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 15>(), u"でも、姫様がそう言ってくれるなら。"),
        CastFace<Cast::kMaid, 0, 1>(),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 14>(), u"……わたくしは、少し席を外しておりますね。"),
        Face(kPrincessFace), Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 16>(), u"ねえ、姫様。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 17>(), u"噂なんかに負けない騎士になるよ。"),
        Speaks<Cast::kHugues>(
            Voice<Cast::kHugues, 4052, 92, 18>(), u"誰に何を言われても、", u"胸を張って君の隣に立てるように。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 19>(), u"だから、これからも", u"そばにいさせてくれる？"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 20>(), u"……ありがとう。", u"元気が出たよ。"));
}

// The second answer: Hugues regains his resolve and the maid remarks on it. Nothing here clears a
// layer or ends the scene, so the caller's Goto to its closing label follows straight on. Voices
// are Hugues 21 to 25 and the maid 15 to 17.
constexpr auto SecondAnswerTrust()
{
    // The figure change to 1021 right after the princess's line is the pose that the later 1121
    // swap replaces.
    return Steps(Speaks<Cast::kPrincess>(u"その気持ちを信じて"), FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 21>(), u"この気持ちを……？"),
        Speaks<Cast::kHugues>(
            Voice<Cast::kHugues, 4052, 92, 22>(), u"姫様を守りたいって気持ち。", u"それだけは、嘘じゃない。"),
        FigureByCode<Cast::kHugues, 1121>(Layer::Figure1),
        Speaks<Cast::kHugues>(
            Voice<Cast::kHugues, 4052, 92, 23>(), u"噂に振り回されて、", u"一番大事なことを忘れかけてたんだね。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 24>(), u"うん、もう迷わないよ。"),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 15>(), u"ようやくいつものユーグ様に戻られましたね。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 25>(), u"心配かけてごめん、侍女さん。"),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 16>(), u"まったくです。"),
        Speaks<Cast::kMaid>(
            Voice<Cast::kMaid, 4052, 92, 17>(), u"ですが、姫様のお言葉が効いたようで", u"何よりでございます。"));
}

// The silent answer. Hugues leaves with sound 013, a 20-frame transition and two pauses, the same
// exit as the first prompt's silent branch, and the helper ends with its own EndScene(). Both
// callers put Return() right after it, so this path never reaches their closing label or any
// reward. Voices are Hugues 26 and 27, the maid 18 and 19.
constexpr auto SecondAnswerSilence()
{
    // Uses the same kEllipsis constant as the first prompt's silent branch, so both silent answers
    // show the same text.
    return Steps(Speaks<Cast::kPrincess>(kEllipsis),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 18>(), u"姫様……？"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 26>(), u"……そう、だよね。", u"姫様だって困るよね。"),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 27>(), u"ごめん。", u"今日はもう行くよ。"),
        ClearLayer(Layer::Figure1), Sound(kSnd<"013">), Transition(20), Pause(30), Pause(30),
        FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 19>(), u"ユーグ様……。"), EndScene());
}

// The talk before the second choice.
constexpr auto BeforeSecondChoice()
{
    // The shared lead-in to the second prompt, spliced into both the consolation and
    // AutoStoryPiece1. The maid urges Hugues, and he repeats his uncle's words, with voices Hugues
    // 10 and 11 and the maid 10 to 12. It ends with ClearText(), Face(kPrincessFace) and
    // Transition(0) and holds no ChoicePrompt(), so the caller's Choose follows the cleared text
    // directly.
    return Steps(FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 10>(), u"ユーグ様、", u"何かお悩みがおありなのでしょう。"),
        FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
        Speaks<Cast::kMaid>(
            Voice<Cast::kMaid, 4052, 92, 11>(), u"噂のことなら、", u"姫様は少しも気にしておられませんよ。"),
        Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 12>(), u"お顔を上げてくださいませ。"),
        FigureByCode<Cast::kHugues, 1121>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 10>(), u"伯父上に言われたんだ。",
            u"僕がそばにいる限り、姫様の足枷になるって。"),
        FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
        Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 11>(), u"僕は、姫様のそばにいていいのかな。"),
        FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), ClearText(), Face(kPrincessFace), Transition(0));
}

// clang-format off
enum class Consolation { WhatHappened = 1, DontForce, Silent, SecondChoice, Enough, Trust, SilentAgain, Closing, Rewarded };
// The maid's plea and Hugues's arrival lead to a first prompt traced into kPathChoice. The first
// two answers Goto SecondChoice. The silent answer plays Hugues's exit, ends the scene and hits
// Return(), so on that path the second prompt never runs and never writes kPathChoice, and no
// reward is given. After the second prompt, the first two answers join at Closing for BothWays600,
// while the silent answer returns before it again. Up to the second prompt, voices run 4052/92:
// Hugues 1 to 9, the maid 1 to 9.
constexpr auto kScr4000Consolation = Steps(
    SceneOpening(77, 30, kMus<"06">, kBac<"ha160000">, 30),
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 1>(), u"姫様、ユーグ様のご様子が", u"このところおかしいのです。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 2>(), u"宰相閣下のお屋敷から戻られてから、", u"ずっと塞ぎ込んでおられて。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 3>(), u"お食事もあまり召し上がらないとか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 4>(), u"あのユーグ様が、ですよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 5>(), u"よほどのことがあったに違いありません。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 6>(), u"姫様から、", u"お声をかけて差し上げてはいただけませんか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 7>(), u"今、お呼びしてまいります。"),
    CutTo(kBac<"ha160000">),
    WindowWithFace(), FigureByCode<Cast::kHugues, 1131>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 1>(), u"姫様、呼んだ？"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 2>(), u"……あ、ううん、なんでもないよ。", u"ちょっと寝不足なだけ。"),
    FigureByCode<Cast::kHugues, 1431>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 3>(), u"あはは……。"),
    FigureByCode<Cast::kHugues, 1030>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(1556)", u"何があったの？", u"無理しなくていいのよ", u"（何も言わない）").IntoTrace(kPathChoice),
    Branch(Consolation::WhatHappened, Consolation::DontForce, Consolation::Silent),
    Goto(Consolation::SecondChoice),
    Label(Consolation::WhatHappened), Speaks<Cast::kPrincess>(u"ユーグ、何があったの？"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 4>(), u"……姫様には隠せないね。"),
    FigureByCode<Cast::kHugues, 1431>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 5>(), u"伯父上と、少しね。"),
    Goto(Consolation::SecondChoice),
    Label(Consolation::DontForce), Speaks<Cast::kPrincess>(u"無理をしなくていいのよ。"),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 6>(), u"無理なんて……。"),
    FigureByCode<Cast::kHugues, 1431>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 7>(), u"……ううん、してたかも。"),
    Goto(Consolation::SecondChoice),
    Label(Consolation::Silent), Speaks<Cast::kPrincess>(kEllipsis),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 8>(), u"ユーグ様……。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 8>(), u"……ごめん、姫様。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 9>(), u"少し、一人にさせて。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"013">), Transition(20), Pause(30), Pause(30),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 92, 9>(), u"……行ってしまわれました。"),
    EndScene(),
    Return(),
    Label(Consolation::SecondChoice),
    BeforeSecondChoice(),
    Choose(u"scr/4000.txt(1822)", u"そばにいてくれるだけで十分", u"その気持ちを信じて", u"（何も言わない）").IntoTrace(kPathChoice),
    Branch(Consolation::Enough, Consolation::Trust, Consolation::SilentAgain),
    Goto(Consolation::Closing),
    Label(Consolation::Enough), SecondAnswerEnough(), Goto(Consolation::Closing),
    Label(Consolation::Trust), SecondAnswerTrust(), Goto(Consolation::Closing),
    Label(Consolation::SilentAgain), SecondAnswerSilence(), Return(),
    Label(Consolation::Closing),
    BothWays600(Consolation::Rewarded),
    EndScene()
);

// Enough, Trust and Silent mirror the consolation's second-prompt labels; End is the shared exit.
enum class AutoStoryPiece1 { Enough = 1, Trust, Silent, End };
// Starts at the moment before the second prompt. It redraws Hugues (1421) and the maid, replays
// his line with the same voice 4052/92/3 as the full scene, then splices in the same helpers, so
// editing a helper changes both scenes. The answers route as in the full consolation, but End has
// no BothWays600, so no path here adds affinity. The prompt has its own key string and still
// traces into kPathChoice.
constexpr auto kScr4000AutoStoryPiece1 = Steps(
    SceneOpening(78), Music(30, kMus<"06">), Backdrop(kBac<"ha160000">),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 92, 3>(), u"あはは……。"),
    BeforeSecondChoice(),
    Choose(u"scr/4000.txt(2129)", u"そばにいてくれるだけで十分", u"その気持ちを信じて", u"（何も言わない）").IntoTrace(kPathChoice),
    Branch(AutoStoryPiece1::Enough, AutoStoryPiece1::Trust, AutoStoryPiece1::Silent),
    Goto(AutoStoryPiece1::End),
    Label(AutoStoryPiece1::Enough), SecondAnswerEnough(), Goto(AutoStoryPiece1::End),
    Label(AutoStoryPiece1::Trust), SecondAnswerTrust(), Goto(AutoStoryPiece1::End),
    Label(AutoStoryPiece1::Silent), SecondAnswerSilence(), Return(),
    Label(AutoStoryPiece1::End),
    EndScene()
);

// Seven entries in this order, each pairing a script with a name string. kEnvoyErrand is the same
// SceneDef object the uncle scene Calls, so that scene appears both on its own and inside the
// uncle scene.
constexpr SceneDef kScenes[] = {
    Scene<kScr4000SwordMemory>(u"Scr4000SwordMemory"),
    Scene<kScr4020NastyRumour>(u"Scr4020NastyRumour"),
    Scene<kScr4000DrivingTheNail>(u"Scr4000DrivingTheNail"),
    Scene<kScr4040WhatAreYouThinking>(u"Scr4040WhatAreYouThinking"),
    kEnvoyErrand,
    Scene<kScr4000Consolation>(u"Scr4000Consolation"),
    Scene<kScr4000AutoStoryPiece1>(u"Scr4000AutoStoryPiece1"),
};
// clang-format on

} // namespace

// Returns a read-only, non-owning view of the seven entries of kScenes. The array has static
// storage, so the span stays valid for the whole program, but the entries cannot be changed
// through it.
std::span<const SceneDef> Knight21ChapterScenes()
{
    return kScenes;
}

} // namespace GTav
