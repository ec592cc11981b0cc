// Knight 28's endings: the two lead-ins with the princess's answer, the
// connector in which he rides to the obsidian castle and her prayer turns
// his brother against the black noble, endings A and B after the
// coronation, and his two pair epilogues.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Looks a scene up by its registered name at run time and runs it. If no scene is registered under
// that name, it plays nothing and returns 0. Callers in this file that ignore the result therefore
// go on quietly when a named scene is absent.
int PlayNamed(SceneScript& s, const char16_t* name)
{
    const SceneDef* scene = FindScene(name);
    // The pointer from FindScene is checked before it is dereferenced. A missing name yields 0
    // here rather than a call through null.
    return scene ? RunScene(s, *scene) : 0;
}

// Runs as a SceneFunction straight after the first answer in kLeadIn. It records 1 in a slot
// separate from the kSceneChoice trace, so the answer and the route taken are held apart.
int MarkConnector(SceneScript& s)
{
    // SceneChoice2 is assigned through its return value, so it must hand back a reference into the
    // script's state. The value persists after this function returns.
    s.SceneChoice2() = 1;
    // Always returns 1. Nothing here depends on the outcome of the marking.
    return 1;
}

// Counterpart of MarkConnector, called only from kLeadInVariant after its single choice. It writes
// -1 into the same slot, so code reading SceneChoice2 sees 1 after the castle lead-in and -1 after
// the variant.
int MarkNoConnector(SceneScript& s)
{
    s.SceneChoice2() = -1;
    return 1;
}

// The coronation scene is reached by name through the registry rather than by a direct reference.
// If that name is not registered, both endings skip the coronation and go straight on to the fade
// and the regent talk.
int CoronationEpilogue(SceneScript& s)
{
    return PlayNamed(s, u"Scr00xxCoronationEpilogue");
}

// These three function scenes are reached only through Call steps in this file. None of them
// appears in kScenes, so they are not listed by Knight28EndingScenes.
constexpr SceneDef kMarkConnector = SceneFunction(u"Knight28MarkConnector", &MarkConnector);
constexpr SceneDef kMarkNoConnector = SceneFunction(u"Knight28MarkNoConnector", &MarkNoConnector);
constexpr SceneDef kCoronation = SceneFunction(u"Knight28CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr Step kLeadInTalk[] = {
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"姫。試練は終わった。あんたは王になる。"),
    Speaks<Cast::kVincent>(u"俺はただの雇われ騎士だ。契約も、もうすぐ切れる。"),
    Speaks<Cast::kVincent>(u"だから、訊いておきたい。"),
    Speaks<Cast::kVincent>(u"これから先も、俺を雇ってくれるか。"),
};
// The hiring question is shared by both lead-ins, which Call it just before their identical
// three-way choice. It is also registered in kScenes under its own name.
constexpr SceneDef kLeadInTalkScene = Scene<kLeadInTalk>(u"Scr60xxEndingLeadInTalk");

// Label values for kLeadIn's two choices. The first group is 1 to 4 and the second starts at 11,
// so every label in the one Steps list is distinct. Each Branch lists its labels in the same order
// as the options of the Choose just before it, so picking the third option of the first choice
// leads to StayBeside.
enum class LeadIn { Hire = 1, NoMore, StayBeside, UnfinishedBusiness, GoWell = 11, WontLetGo, PromiseReturn, Departs };
// The lead-in that sends him to the castle. Only its first answer is written to the kSceneChoice
// trace; the second Choose has no IntoTrace, so the goodbye answer only changes the lines shown.
// MarkConnector runs after the first choice whichever option is taken. Every answer branch ends by
// jumping to, or falling into, the shared label after it. If Branch matches none of its labels,
// the Goto after it skips every answer line. The scene ends on the coronation narration and
// EndScene.
constexpr auto kLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr6070EndingLeadIn, Music(0, kMus<"12">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
        Backdrop(kBac<"ha251000">), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Wait(30, 30)),
    WindowWithFace(), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……ここにいたか、姫。"),
    Speaks<Cast::kVincent>(u"少し、話がある。"),
    Call(kLeadInTalkScene),
    ChoicePrompt(FigureByCode<Cast::kVincent, 2030>(Layer::Figure2)),
    Choose(u"scr/6070.txt(312)", u"もちろん雇うわ", u"もう雇わないわ", u"ずっとわたしの側にいなさい")
        .IntoTrace(CGTavScr::kSceneChoice),
    Call(kMarkConnector),
    Branch(LeadIn::Hire, LeadIn::NoMore, LeadIn::StayBeside),
    Goto(LeadIn::UnfinishedBusiness),
    Label(LeadIn::Hire),
    Speaks<Cast::kPrincess>(u"もちろん雇うわ"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……そうか。なら、まだあんたの剣でいられるな。"),
    Speaks<Cast::kVincent>(u"礼を言う。"),
    Goto(LeadIn::UnfinishedBusiness),
    Label(LeadIn::NoMore),
    Speaks<Cast::kPrincess>(u"もう雇わないわ"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……そうか。"),
    Speaks<Cast::kVincent>(u"いや、それでいい。雇われでなくなれば、言えることもある。"),
    Goto(LeadIn::UnfinishedBusiness),
    Label(LeadIn::StayBeside),
    Speaks<Cast::kPrincess>(u"ずっとわたしの側にいなさい"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"ずっと、か。……命令なら、従うしかないな。"),
    Speaks<Cast::kVincent>(u"望むところだ。"),
    Label(LeadIn::UnfinishedBusiness),
    Music(30, nullptr),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"だが、その前に片付けねばならないことがある。"),
    Speaks<Cast::kVincent>(u"黒曜城の主は、まだ生きている。"),
    Speaks<Cast::kVincent>(u"あいつがいる限り、あんたの治世に影が差す。"),
    Speaks<Cast::kVincent>(u"俺は黒曜城へ行く。"),
    Speaks<Cast::kVincent>(u"……全てを終わらせて、必ず戻る。"),
    ChoicePrompt(FigureByCode<Cast::kVincent, 2030>(Layer::Figure2)),
    Choose(u"scr/6070.txt(410)", u"行ってらっしゃい", u"行かせないわ", u"必ず帰ってくると約束して"),
    Branch(LeadIn::GoWell, LeadIn::WontLetGo, LeadIn::PromiseReturn),
    Goto(LeadIn::Departs),
    Label(LeadIn::GoWell),
    Speaks<Cast::kPrincess>(u"行ってらっしゃい"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"ああ。行ってくる。"),
    Goto(LeadIn::Departs),
    Label(LeadIn::WontLetGo),
    Speaks<Cast::kPrincess>(u"行かせないわ"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……すまない、姫。これだけは譲れない。"),
    Speaks<Cast::kVincent>(u"あの城で生まれた者として、俺が決着をつけねばならないんだ。"),
    Speaks<Cast::kVincent>(u"許してくれ。"),
    Goto(LeadIn::Departs),
    Label(LeadIn::PromiseReturn),
    Speaks<Cast::kPrincess>(u"必ず帰ってくると約束して"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"約束する。狼は、約束を違えない。"),
    Label(LeadIn::Departs),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……行ってくる。"),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"hb010000">), Sound(kSnd<"052">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、ヴァンサンは一人、黒曜城へと馬を走らせた。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000100">), Sound(kSnd<"073">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"王女は眠れぬまま、夜明けを待った。"),
    Speaks<Cast::kNarration>(u"遠く北の空に、黒い雲がかかっていた。"),
    Speaks<Cast::kNarration>(u"その雲の下で、何が起きているのかも知らずに。"),
    Sound(kSnd<"070">),
    Speaks<Cast::kNarration>(u"――そして、戴冠の日が訪れた。"),
    EndScene()
);

// Labels for the variant lead-in's single choice. End is 4, one past the last answer label, so the
// three answers rejoin there.
enum class LeadInVariant { Hire = 1, NoMore, StayBeside, End };
// The lead-in used when the castle is already dealt with. It asks the same hiring question as
// kLeadIn and records the answer in the same trace. It then calls MarkNoConnector, so SceneChoice2
// ends up -1 instead of 1. There is no second choice and no narration; each answer ends at End and
// the scene closes with EndScene.
constexpr auto kLeadInVariant = Steps(
    SceneOpening(SeenMark::First, SeenScr6070EndingLeadInVariant, Music(0, kMus<"08">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
        Transition(0),
        Backdrop(kBac<"ha281000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(30, 30)),
    WindowWithFace(),
    Speaks<Cast::kVincent>(u"姫。ここは、笛を吹いた庭だな。"),
    Speaks<Cast::kVincent>(u"あの夜から、ずいぶん遠くまで来た気がする。"),
    Speaks<Cast::kVincent>(u"黒曜城の影も、もうない。"),
    Call(kLeadInTalkScene),
    ChoicePrompt(FigureByCode<Cast::kVincent, 2030>(Layer::Figure2)),
    Choose(u"scr/6070.txt(139)", u"もちろん雇うわ", u"もう雇わないわ", u"ずっとわたしの側にいなさい")
        .IntoTrace(CGTavScr::kSceneChoice),
    Call(kMarkNoConnector),
    Branch(LeadInVariant::Hire, LeadInVariant::NoMore, LeadInVariant::StayBeside),
    Goto(LeadInVariant::End),
    Label(LeadInVariant::Hire),
    Speaks<Cast::kPrincess>(u"もちろん雇うわ"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"そうか。……ありがたい。"),
    Speaks<Cast::kVincent>(u"なら、少し遠出に付き合ってくれ。"),
    Sound(kSnd<"031">),
    Speaks<Cast::kVincent>(u"馬を用意してある。北の森を見せたい。"),
    Speaks<Cast::kVincent>(u"俺の生まれた場所だ。"),
    Goto(LeadInVariant::End),
    Label(LeadInVariant::NoMore),
    Speaks<Cast::kPrincess>(u"もう雇わないわ"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……そうか。"),
    Speaks<Cast::kVincent>(u"なら、雇われではない俺として、あんたの側にいよう。"),
    Goto(LeadInVariant::End),
    Label(LeadInVariant::StayBeside),
    Speaks<Cast::kPrincess>(u"ずっとわたしの側にいなさい"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……ああ。それが命令なら。"),
    Speaks<Cast::kVincent>(u"いや、命令でなくても、俺はそうするつもりだった。"),
    Label(LeadInVariant::End),
    EndScene()
);

// Labels for the maid's single question while the princess waits. End is 4, so the three answers
// rejoin at one label.
enum class EndingWaiting { Sleepless = 1, Trust, ShouldHaveGone, End };
// Has no SceneOpening, so it sets no seen mark and no music of its own and plays under whatever
// music is running. When Branch matches none of its labels, the EndScene and Return just after it
// end the scene at once. In the other scenes here an unmatched Branch instead jumps past the
// answers. The maid's question is not written to the kSceneChoice trace.
constexpr auto kEndingWaiting = Steps(
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、ヴァンサン様はきっとご無事ですよ。"),
    ChoicePrompt(FigureByCode<Cast::kMaid, 30>(Layer::Figure1)),
    Choose(u"scr/6070.txt(569)", u"心配で眠れないの", u"信じて待つわ", u"わたしも行けばよかった"),
    Branch(EndingWaiting::Sleepless, EndingWaiting::Trust, EndingWaiting::ShouldHaveGone),
    EndScene(), Return(),
    Label(EndingWaiting::Sleepless), Speaks<Cast::kPrincess>(u"心配で眠れないの"), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"では、温かいお茶をお淹れしますね。"), Goto(EndingWaiting::End),
    Label(EndingWaiting::Trust), Speaks<Cast::kPrincess>(u"信じて待つわ"), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"はい。わたくしも一緒に待ちます。"), Goto(EndingWaiting::End),
    Label(EndingWaiting::ShouldHaveGone), Speaks<Cast::kPrincess>(u"わたしも行けばよかった"), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"いけません！　姫様に何かあったら、ヴァンサン様が悲しみます。"),
    Label(EndingWaiting::End),
    EndScene()
);

// A linear scene with no choice: the maid finds the princess faint, a voice asks her to pray, and
// the light stops the lord and turns the man in black against him. The steps stop after the
// closing narration with no final EndScene. EndingConnector calls EndScene itself after running
// this scene.
constexpr auto kEndingPrayer = Steps(
    EndScene(),
    Music(0, kMus<"04">),
    Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 431>(Layer::Figure1), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様！？　お顔が真っ青です！"),
    Speaks<Cast::kMaid>(u"しっかりなさってください、姫様！"),
    Sound(kSnd<"064">), FadeOutSceneAlt(),
    Backdrop(kBac<"ha342000">), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kNarration>(u"（……聞こえますか、王家の娘よ）"),
    Speaks<Cast::kNarration>(u"（あなたの騎士は今、闇の中で戦っています）"),
    Speaks<Cast::kNarration>(u"（祈りなさい。あなたの祈りは、闇に届く光となる）"),
    Speaks<Cast::kNarration>(u"（あなたの騎士と、闇に囚われたもう一人のために）"),
    ClearScreen(), Transition(0), FadeOutSceneAlt(),
    Sound(kSnd<"059">), Backdrop(kBac<"ia420000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kNarration>(u"王女は目を閉じ、ただ一心に祈った。"),
    Music(30, kMus<"05">), FadeOutSceneAlt(),
    Backdrop(kBac<"ha032000">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), Wait(10, 10),
    TextWindow(), FaceByCode<Cast::kVincent, 2501>(),
    Speaks<Cast::kVincent>(u"くっ……ここまで、か……"),
    Sound(kSnd<"063">), FigureByCode<Cast::kRaoul, 731>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"終わりだ、狼。私の手で眠れ。"),
    FigureByCode<Cast::kRaoul, 231>(Layer::Figure1), Overlay(kBac<"hb000301">), Sound(kSnd<"074">),
    Speaks<Cast::kRaoul>(u"……何だ、この光は！？"),
    FaceByCode<Cast::kVincent, 2501>(), Overlay(kBac<"hb000302">), Sound(kSnd<"022">),
    Speaks<Cast::kVincent>(u"姫……？"),
    ClearScreen(), Sound(kSnd<"028">), ClearScreen(), Music(0, nullptr),
    Backdrop(kBac<"ia420000">), Wait(0, 20),
    Backdrop(kBac<"ha032000">), FigureByCode<Cast::kRaoul, 431>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kRaoul>(u"王家の祈りだと……馬鹿な、こんなものが……"),
    Speaks<Cast::kRaoul>(u"おのれ……体が、動かん……！"),
    Music(30, nullptr), Sound(kSnd<"015">),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kManInBlack>(u"……主よ。"),
    Overlay(kBac<"hb050003">),
    Speaks<Cast::kManInBlack>(u"あなたの命令は、もう聞けません。"),
    FigureByCode<Cast::kRaoul, 231>(Layer::Figure1), ClearLayer(Layer::Face), Overlay(kBac<"hb000203">), Sound(kSnd<"049">),
    Speaks<Cast::kRaoul>(u"き、貴様……！　なぜ、私に刃を……！"),
    FigureByCode<Cast::kRaoul, 731>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"拾ってやった恩を忘れたか！"),
    FigureByCode<Cast::kRaoul, 431>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"ぐ……うう……"),
    FaceByCode<Cast::kVincent, 2001>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kVincent>(u"お前……どうして。"),
    Music(0, kMus<"01">),
    CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kManInBlack>(u"光が、見えたんだ。"),
    Speaks<Cast::kManInBlack>(u"お前の姫の祈りだろう。温かかった。"),
    Sound(kSnd<"015">), Overlay(kBac<"hb050003">),
    Speaks<Cast::kManInBlack>(u"これで終わりだ、主よ！"),
    FigureByCode<Cast::kRaoul, 231>(Layer::Figure1), Overlay(kBac<"hb000203">), Sound(kSnd<"049">), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"があっ……！"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), Sound(kSnd<"007">), Overlay(kBac<"hb020003">), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kManInBlack>(u"眠れ。黒き城と共に。"),
    FigureByCode<Cast::kRaoul, 431>(Layer::Figure1), Sound(kSnd<"057">), Overlay(kBac<"hb000203">), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"私の……黒曜城が……"),
    Sound(kSnd<"024">), Line<Cast::kRaoul>(u"…………"), ClearLayer(Layer::Figure1),
    Transition(30, kTrs<"5">), WaitPage(30),
    Music(0, kMus<"04">),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"……終わったな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"ああ。お前のおかげだ。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"礼なら、お前の姫に言え。"),
    Speaks<Cast::kManInBlack>(u"あの光がなければ、俺は今もあいつの犬だった。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"……これから、どうする。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"さあな。罪は消えない。"),
    Speaks<Cast::kManInBlack>(u"殺した者たちの墓を、一つずつ回るさ。"),
    Speaks<Cast::kManInBlack>(u"許されるとは思わんがな。"),
    Speaks<Cast::kManInBlack>(u"それが終わったら……北の森へ行く。"),
    Speaks<Cast::kManInBlack>(u"母たちの眠る森だ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"……いつか、俺も行く。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"姫を連れてか？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"……かもしれん。"),
    Speaks<Cast::kVincent>(u"その時は、父の笛を吹いてやる。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"……ふっ。楽しみにしておく。"),
    Speaks<Cast::kManInBlack>(u"行け、兄弟。お前の帰る場所へ。"),
    Speaks<Cast::kManInBlack>(u"――達者でな。"),
    Sound(kSnd<"031">), FadeOutScene(),
    Backdrop(kBac<"ha112000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), TextWindow(),
    Line<Cast::kVincent>(u"……帰ろう。姫のところへ。"), Transition(30), WaitPage(30),
    FadeOutScene(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"黒曜城の主は倒れ、その城は長い夜を終えた。"),
    Speaks<Cast::kNarration>(u"黒ずくめの男の行方を知る者はいない。"),
    Speaks<Cast::kNarration>(u"ただ、北の森で笛の音を聞いたという噂だけが残った。")
);

// Labels for the princess's answer to the regent. All three rejoin at RegentLaughs, so the
// regent's reply is the same whichever answer is picked.
enum class RegentTalk { WillTry = 1, NeedRest, LeaveItToYou, RegentLaughs };
// Shared by both endings and run right after the coronation. It has no SceneOpening and no
// EndScene. It stops with the regent and maid still on screen and the text window open, and no
// trace records the answer. kEndingBClosing starts speaking with no backdrop or window step of its
// own, so it depends on the staging this scene leaves behind.
constexpr auto kRegentTalk = Steps(
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Transition(0),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"陛下、戴冠の儀、まことにおめでとうございます。"),
    Speaks<Cast::kRegent>(u"さて、今週のご公務でございますが、謁見が十二件、視察が三件……"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 30>(Layer::Figure2)),
    Choose(u"scr/6071.txt(105)", u"頑張るわ", u"少し休ませて", u"全部任せるわ"),
    Branch(RegentTalk::WillTry, RegentTalk::NeedRest, RegentTalk::LeaveItToYou),
    Goto(RegentTalk::RegentLaughs),
    Label(RegentTalk::WillTry), Speaks<Cast::kPrincess>(u"頑張るわ"), Goto(RegentTalk::RegentLaughs),
    Label(RegentTalk::NeedRest), Speaks<Cast::kPrincess>(u"少し休ませて"), Goto(RegentTalk::RegentLaughs),
    Label(RegentTalk::LeaveItToYou), Speaks<Cast::kPrincess>(u"全部任せるわ"),
    Label(RegentTalk::RegentLaughs),
    FigureByCode<Cast::kRegent, 31>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ははは、陛下らしいお答えですな。"),
    Speaks<Cast::kRegent>(u"さて、陛下にお目にかかりたいという者が、もう一人おりまして。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下！　お待ちかねの方がいらっしゃいましたよ！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"これ、騒々しい。……まあ、無理もないがな。")
);

// Labels for the princess's reply to the compliment, numbered from 11. Only this one group exists
// in this scene, and the three answers rejoin at MaidExclaims.
enum class EndingAClosing { Thanks = 11, YouToo, Flatterer, MaidExclaims };
// Ending A's closing. It does not continue the regent talk's staging: it clears the screen, swaps
// music and sets two backdrops in turn before anyone speaks. Its lines are fixed and read no
// earlier answer, and its single choice only changes the princess's echoed line. The steps stop
// without EndScene, which kEndingA supplies after calling this scene.
constexpr auto kEndingAClosing = Steps(
    Music(0, kMus<"02">),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha110000">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kMaid>(u"さあ、どうぞお入りください！"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……ほう。見違えたな。"),
    Sound(kSnd<"026">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 41>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……笑うな。こういう服は、慣れていない。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"笑ってなんかいません！　とってもお似合いです！"),
    Speaks<Cast::kMaid>(u"近衛の礼服ですよ、陛下。摂政様が仕立てさせたんです。"),
    Speaks<Cast::kMaid>(u"雇われ騎士ではなく、陛下の近衛騎士として。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 41>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"陛下は、俺を雇わないと言った。"),
    Speaks<Cast::kVincent>(u"だから俺は、自分の意志でここに立つ。"),
    Speaks<Cast::kVincent>(u"……陛下。その冠、よく似合っている。"),
    ChoicePrompt(FigureByCode<Cast::kVincent, 40>(Layer::Figure2)),
    Choose(u"scr/6071.txt(447)", u"ありがとう", u"あなたこそ素敵よ", u"お世辞が上手になったのね"),
    Branch(EndingAClosing::Thanks, EndingAClosing::YouToo, EndingAClosing::Flatterer),
    Goto(EndingAClosing::MaidExclaims),
    Label(EndingAClosing::Thanks), Speaks<Cast::kPrincess>(u"ありがとう"), Goto(EndingAClosing::MaidExclaims),
    Label(EndingAClosing::YouToo), Speaks<Cast::kPrincess>(u"あなたこそ素敵よ"), Goto(EndingAClosing::MaidExclaims),
    Label(EndingAClosing::Flatterer), Speaks<Cast::kPrincess>(u"お世辞が上手になったのね"),
    Label(EndingAClosing::MaidExclaims),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、お二人とも！"),
    Speaks<Cast::kMaid>(u"見ているこちらが照れてしまいます。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 41>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……からかうな。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ヴァンサン殿、近衛の務めは重いですぞ。"),
    Speaks<Cast::kRegent>(u"陛下を生涯お守りする覚悟はおありか。"),
    Sound(kSnd<"052">), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"申し上げます！　城下の民が、狼騎士様をひと目見たいと門に押しかけております！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kVincent, 41>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……俺を？"),
    FigureByCode<Cast::kVincent, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"あの坊主と母親が、町じゅうに触れ回ったそうですぞ。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"もう誰も、ヴァンサン様を怖がったりしませんね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 41>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……陛下。一緒に、門まで来てくれるか。"),
    Sound(kSnd<"009">), ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), Wait(10, 30, kTrs<"4">),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふっ、行ってしまわれました。仲のおよろしいこと。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"まったく。……だが、よい顔をしていたな、二人とも。")
);

// Only two answers here. Coming jumps straight to MaidWaves, while WhereTo falls through to one
// extra line from Vincent before reaching it.
enum class EndingBClosing { Coming = 1, WhereTo, MaidWaves };
// Ending B's closing. It begins mid-room with new figures but keeps the backdrop and text window
// left by kRegentTalk. After the choice it clears the face and figure layers, clears the whole
// screen, and moves to the forest backdrops. Like ending A's closing it stops without EndScene;
// kEndingBBody supplies it.
constexpr auto kEndingBClosing = Steps(
    Sound(kSnd<"012">), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kVincent>(u"陛下。迎えに来た。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ヴァンサン殿！？　その出で立ちは……旅支度ではないか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"少しの間、陛下を借りていく。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"な、何を申される！　公務が山ほど……"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、いいじゃありませんか。戴冠の儀の間、陛下はずっと頑張られたんですもの。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"約束したんだ。全てが終わったら、見せたいものがあると。"),
    Speaks<Cast::kVincent>(u"ほんの数日だ。必ず無事に連れて帰る。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……やれやれ。狼に言って聞かせても無駄ですな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"さあ、陛下。行こう。"),
    ChoicePrompt(FigureByCode<Cast::kVincent, 2040>(Layer::Figure2)),
    Choose(u"scr/6071.txt(242)", u"ええ、一緒に行くわ", u"どこへ連れていくの？"),
    Branch(EndingBClosing::Coming, EndingBClosing::WhereTo),
    Goto(EndingBClosing::MaidWaves),
    Label(EndingBClosing::Coming), Speaks<Cast::kPrincess>(u"ええ、一緒に行くわ"), Goto(EndingBClosing::MaidWaves),
    Label(EndingBClosing::WhereTo), Speaks<Cast::kPrincess>(u"どこへ連れていくの？"),
    FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"着いてからのお楽しみだ。しっかり掴まっていろ。"),
    Label(EndingBClosing::MaidWaves),
    Sound(kSnd<"009">), ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), Wait(10, 30, kTrs<"4">),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まあ、陛下を抱えて窓から！　……いってらっしゃいませ！"),
    FadeOutSceneAlt(),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha350000">), Wait(10, 10),
    FaceByCode<Cast::kVincent, 2001>(), TextWindow(),
    Speaks<Cast::kVincent>(u"見えるか。あれが北の森だ。"),
    ClearScreen(),
    Backdrop(kBac<"ia410000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kVincent>(u"……眠ってしまったか。"),
    Speaks<Cast::kVincent>(u"無理もない。長い戦いだった。"),
    Speaks<Cast::kVincent>(u"ここが、父と母が出会った森だ。"),
    Speaks<Cast::kVincent>(u"父は毎晩、この森の端で笛を吹いた。"),
    Speaks<Cast::kVincent>(u"今度は、俺があんたのために吹こう。"),
    Speaks<Cast::kVincent>(u"……おやすみ、俺の姫。"),
    Sound(kSnd<"037">),
    FadeOutSceneAlt()
);

// A plain Step array rather than a Steps list, with no SceneOpening, choice or label. Before each
// line it sets both figures, so the speaker's and the listener's codes swap on every exchange. It
// stops on FadeOutScene with no EndScene and is registered on its own in kScenes.
constexpr Step kEpilogue22[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Transition(0), Backdrop(kBac<"ha301000">), FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), Speaks<Cast::kVincent>(u"また夜更けに会ったな。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"眠れないのは相変わらずだ。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"女王の即位で、城も静かになった。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"俺たちのような者には、落ち着かないくらいにな。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"これから、どうする。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"さあな。剣しか知らない男に、平和は長すぎる。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"俺もそう思っていた。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"思っていた、か。今は違うのか。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"路地裏の子供たちに、剣を教えることにした。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1141>(Layer::Figure2), Speaks<Cast::kSimon>(u"お前が？　……狼が先生とは、笑える。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"生き延びるための剣だ。俺たちにしか教えられない。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"……なるほどな。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"手が足りない。お前の足癖も教えてやれ。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"汚い手だぞ。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"汚い手で生き延びる。それでいい。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"……いいだろう。付き合ってやる。"),
    FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), Speaks<Cast::kVincent>(u"助かる。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kSimon, 1041>(Layer::Figure2), Speaks<Cast::kSimon>(u"闇の中にいた二人が、光の下で剣を教える、か。悪くない。"),
    FadeOutScene(),
};

// A second epilogue built the same way as kEpilogue22, also with no choice and no EndScene. The
// children and the mother speak through CastFace with the face layer, while Vincent and Colin use
// the two figure layers. Each face is cleared before a figure speaker talks again.
constexpr Step kEpilogue33[] = {
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Transition(0), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"狼のおじちゃん、いらっしゃい！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"今日はお姉ちゃんたちとピクニックよ！"),
    CastFace<Cast::kLuc, 0, 1>(), Speaks<Cast::kLuc>(u"おおかみさん、おせなかのせて！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), Speaks<Cast::kVincent>(u"……順番だ。一人ずつな。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), CastFace<Cast::kMother, 0, 1>(), Speaks<Cast::kMarthe>(u"すっかり子守りが板につきましたわね、ヴァンサン様。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1041>(Layer::Figure2), Speaks<Cast::kColin>(u"もう、私の家の四人目の子供のようなものです。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), FigureByCode<Cast::kVincent, 2021>(Layer::Figure1), Speaks<Cast::kVincent>(u"……誰が子供だ。"),
    FigureByCode<Cast::kVincent, 2020>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2), Speaks<Cast::kColin>(u"はは。さあ、出かけましょう。今日はいい天気だ。"),
    FadeOutScene(),
};

// Wraps each Steps list under a registered name. The same SceneDef objects are both Called or run
// from this file and listed in kScenes, so a scene reached through a route and the same scene
// looked up by name are one definition.
constexpr SceneDef kLeadInScene = Scene<kLeadIn>(u"Scr6070EndingLeadIn");
constexpr SceneDef kLeadInVariantScene = Scene<kLeadInVariant>(u"Scr6070EndingLeadInVariant");
constexpr SceneDef kWaitingScene = Scene<kEndingWaiting>(u"Scr6070EndingWaiting");
// Named with the Scr60xx prefix like the talk and epilogues, while the waiting scene that runs
// beside it in the connector carries a Scr6070 name.
constexpr SceneDef kPrayerScene = Scene<kEndingPrayer>(u"Scr60xxEndingPrayer");
constexpr SceneDef kRegentTalkScene = Scene<kRegentTalk>(u"Scr6071EndingRegentTalk");
constexpr SceneDef kAClosingScene = Scene<kEndingAClosing>(u"Scr6071EndingAClosing");
constexpr SceneDef kBClosingScene = Scene<kEndingBClosing>(u"Scr6071EndingBClosing");

// Ending A opens with SeenMark::Last and its own music, then plays the named coronation and fades
// before the regent talk and the A closing. It contains no connector call, so whatever came before
// it supplies any castle scenes.
constexpr auto kEndingA = Steps(
    SceneOpening(SeenMark::Last, SeenScr6071EndingA, Music(0, kMus<"06">)),
    Call(kCoronation), FadeOutSceneAlt(),
    Call(kRegentTalkScene), Call(kAClosingScene),
    EndScene()
);

// The body of ending B, built like kEndingA but with different music and the B closing. It is run
// by EndingB after the connector and is also registered on its own, so it can be played without
// the connector.
constexpr auto kEndingBBody = Steps(
    SceneOpening(SeenMark::Last, SeenScr6071EndingBBody, Music(0, kMus<"02">)),
    Call(kCoronation), FadeOutSceneAlt(),
    Call(kRegentTalkScene), Call(kBClosingScene),
    EndScene()
);
// Kept as a named constant because EndingB runs it directly and kScenes lists it as well.
constexpr SceneDef kEndingBBodyScene = Scene<kEndingBBody>(u"Scr6071EndingBBody");
// clang-format on

// The connector: the ride to the castle, the princess waiting, the battle
// and her prayer.
int EndingConnector(SceneScript& s)
{
    // The arrival and the battle are run by name, and PlayNamed's results are dropped. If either
    // is not registered, the waiting and prayer scenes here still play.
    PlayNamed(s, u"Scr60xxObsidianCastleArrival");
    // The maid's waiting scene sits between the arrival and the battle body.
    RunScene(s, kWaitingScene);
    PlayNamed(s, u"Scr60xxObsidianCastleBattleBody");
    // The prayer comes after the battle body, which leaves Vincent cornered when it starts.
    RunScene(s, kPrayerScene);
    // kEndingPrayer ends without EndScene, so the connector closes the scene here and returns that
    // result.
    return EndScene(s);
}
// Registered in kScenes and also run directly by EndingB.
constexpr SceneDef kConnectorScene = SceneFunction(u"Scr6070EndingConnector28", &EndingConnector);

// The gallery's ending B: always with the connector.
int EndingB(SceneScript& s)
{
    // The connector's result is ignored, so the B body runs whatever the connector returns.
    RunScene(s, kConnectorScene);
    // The B body's result becomes ending B's result.
    return RunScene(s, kEndingBBodyScene);
}

// The 14 scenes this file registers. Endings A and B are built inline because nothing else here
// refers to them. The three marker and coronation function scenes are left out, so they can be
// reached only through the Call steps in this file.
constexpr SceneDef kScenes[] = {
    kLeadInScene,
    kLeadInVariantScene,
    kLeadInTalkScene,
    kConnectorScene,
    kWaitingScene,
    kPrayerScene,
    Scene<kEndingA>(u"Scr6071EndingA"),
    kEndingBBodyScene,
    SceneFunction(u"Scr6071EndingB", &EndingB),
    kRegentTalkScene,
    kAClosingScene,
    kBClosingScene,
    Scene<kEpilogue22>(u"Scr60xxEndingEpilogue"),
    Scene<kEpilogue33>(u"Scr60xxEndingEpilogueV2"),
};

} // namespace

// Returns a view over the namespace-scope constexpr array, not a copy. The array has static
// storage, so the span stays valid for the life of the program, and its entries come in the
// array's order.
std::span<const SceneDef> Knight28EndingScenes()
{
    return kScenes;
}

} // namespace GTav
