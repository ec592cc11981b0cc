// Knight 32's lead-in and ending: his own account of how he came from the
// south to the lord of area 10 and then to the princess, his question on
// the night before the oath of how to repay her, and after the coronation
// his talk with the maid as he stays on as the queen's knight.
#include "cast/Cast.h"
#include "scenario/retainers28/Knight32Frame.h"
#include "script/registry/SceneCatalog.h"

namespace GTav
{

namespace
{

using namespace Knight32Frame;

// Builds knight 32's ending scenes and returns them as one list of scene definitions. The lead-in
// root only calls its body. The body plays his narrated past over several backdrops, then asks the
// princess a three-way choice; the chosen label echoes her answer and calls one of three short
// reply scenes. The ending root likewise only calls its body. That body's opening plays the
// coronation epilogue through a function scene before his talk with the maid. The called body and
// reply scenes sit in kScenes beside the two roots, while the coronation function scene is reached
// only through its call.
int CoronationEpilogue(SceneScript& s)
{
    // Hands control to the scene named here through PlayRoot, so the coronation itself is not
    // written in this file and the epilogue text in kEndingBody plays after it.
    PlayRoot(s, u"Scr00xxCoronationEpilogue");
    return 1;
}
// Wraps the function as a scene so the opening of kEndingBody can Call it like any step-list
// scene; it is not listed in kScenes.
constexpr SceneDef kCoronation = SceneFunction(u"Knight32CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr Step kBranchA[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"……ひつよう、ない？"),
    Speaks<Cast::kBenoit>(u"でも、わたし、もらって、ばかり。", u"ことばも、いばしょも。"),
    Speaks<Cast::kBenoit>(u"……では、ずっと、そばに、います。", u"それが、わたしの、おかえし、です。"),
};
// Reply to the second option, LeadIn::LearnMore, shown after the princess's echo in the lead-in
// body.
constexpr Step kBranchB[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"もっと、べんきょう……。"),
    Speaks<Cast::kBenoit>(u"はい。ことば、もっと、おぼえて、", u"いつか、わかるように、なります。"),
    Speaks<Cast::kBenoit>(u"姫さま、それまで、せんせい、です。"),
};
// Reply to the third option; it alone switches his figure code to 1131 for the laugh and back to
// 1031, and it alone closes with EndScene.
constexpr Step kBranchC[] = {
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"姫さまも、わからない……？", u"姫さまは、せんせい、なのに？"),
    Speaks<Cast::kBenoit>(u"……そう、ですか。"),
    FigureByCode<Cast::kBenoit, 1131>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ふふ、ははは！"),
    FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"わからない、ことば、ふたりで、さがす。", u"それ、すてき、です。"),
    EndScene(),
};
// Each reply is registered under its own name so the lead-in body can Call it; all three share the
// Scr6470EndingLeadIn prefix.
constexpr SceneDef kBranchAScene = Scene<kBranchA>(u"Scr6470EndingLeadInBranchA");
constexpr SceneDef kBranchBScene = Scene<kBranchB>(u"Scr6470EndingLeadInBranchB");
constexpr SceneDef kBranchCScene = Scene<kBranchC>(u"Scr6470EndingLeadInBranchC");

// Values start at 1 and follow the order of the three Choose texts, as the princess's echo under
// each label confirms: first option NoReturn, second LearnMore, third DontKnowEither.
enum class LeadIn { NoReturn = 1, LearnMore, DontKnowEither };
// Each change of backdrop is preceded by clearing the screen, text window, text and upper layers,
// so no earlier picture or line stays on screen. After Choose, Branch jumps to the label of the
// picked option. The Return right after Branch ends the scene if no jump is taken. Each label has
// the princess repeat the chosen line, calls its reply scene and returns.
constexpr auto kLeadInBody = Steps(
    SceneOpening(SeenMark::Last, SeenScr6470EndingLeadInBody, ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers()), Music(0, nullptr), Backdrop(kBac<"hb000100">), Wait(30, 30),
    FaceByCode<Cast::kBenoit, 1001>(), TextWindow(),
    Speaks<Cast::kNarration>(u"わたしは、みなみの、とおい、くにで、", u"うまれました。"),
    Music(0, kMus<"03">),
    Speaks<Cast::kNarration>(u"あついくに。うみ、あおい。", u"でも、まずしい、くに、です。", u"わたし、はたらく、ために、ふねに、のりました。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha130000">), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kNarration>(u"この国の、みなとに、ついたとき、", u"ことば、ひとつも、わかりません、でした。", u"おかね、なくて、なにも、たべられない。"),
    Speaks<Cast::kNarration>(u"そのとき、ひろって、くれたのが、", u"前のあるじさま、です。", u"マルグリットさま、です。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha100000">), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"あるじさまは、わたしに、しごと、", u"くれました。けんも、おしえて、", u"くれました。"),
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"あなたは言葉こそ拙いけれど、", u"剣は正直ですわ。", u"その正直さを、人のためにお使いなさい。"),
    Speaks<Cast::kMarguerite>(u"わたくしのもとで燻っているより、", u"王女殿下のもとでお働きなさい。", u"あの方には、正直な騎士が要りますの。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2),
    Speaks<Cast::kNarration>(u"あるじさまは、わたしを、", u"姫さまの、ところへ、おくりだして、", u"くれました。"),
    FigureByCode<Cast::kMarguerite, 31>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"お行きなさい、ブノワ。", u"わたくしの自慢の騎士として、", u"胸を張って。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"ha090000">), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kNarration>(u"姫さまの、しろ、とても、おおきい。", u"わたし、はじめ、こわかった。", u"ことば、わからない、から。"),
    ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true), Transition(10),
    FigureByCode<Cast::kPrincess, 31>(Layer::Figure1), Wait(10, 10),
    FaceByCode<Cast::kBenoit, 1001>(), TextWindow(),
    Speaks<Cast::kNarration>(u"でも、姫さまは、わらって、", u"ゆっくり、はなして、くれました。", u"なんども、なんども。"),
    Speaks<Cast::kNarration>(u"ことば、ひとつ、おぼえる、たびに、", u"姫さま、ほめて、くれました。"),
    Speaks<Cast::kNarration>(u"おくりもの、しっぱい、しても、", u"姫さま、おこらない、でした。", u"わらって、くれました。"),
    Speaks<Cast::kNarration>(u"わたし、姫さまに、たくさん、", u"もらいました。"),
    Music(0, kMus<"07">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha091000">), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kBenoit, 1031>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"姫さま、あした、ちかいの、ひ、です。"),
    Speaks<Cast::kBenoit>(u"ひとつ、ききたい、こと、あります。"),
    Speaks<Cast::kBenoit>(u"わたし、姫さまに、たくさん、", u"もらいました。"),
    Speaks<Cast::kBenoit>(u"ことば、いばしょ、えがお。", u"でも、わたし、なにも、かえせない。"),
    Speaks<Cast::kBenoit>(u"どうしたら、おかえし、", u"できますか？"),
    Speaks<Cast::kBenoit>(u"……この、きもち、なんという、", u"ことば、ですか？"),
    ChoicePrompt(FigureByCode<Cast::kBenoit, 1030>(Layer::Figure2)),
    Choose(u"scr/6470.txt(256)", u"お返しなんていらないわ", u"もっと学べば分かるわ", u"わたしにも分からないわ"),
    Branch(LeadIn::NoReturn, LeadIn::LearnMore, LeadIn::DontKnowEither),
    Return(),
    Label(LeadIn::NoReturn), Speaks<Cast::kPrincess>(u"お返しなんていらないわ"), Call(kBranchAScene), Return(),
    Label(LeadIn::LearnMore), Speaks<Cast::kPrincess>(u"もっと学べば分かるわ"), Call(kBranchBScene), Return(),
    Label(LeadIn::DontKnowEither), Speaks<Cast::kPrincess>(u"わたしにも分からないわ"), Call(kBranchCScene), Return()
);
// Registered under the same name its SceneOpening marks as seen, SeenScr6470EndingLeadInBody.
constexpr SceneDef kLeadInBodyScene = Scene<kLeadInBody>(u"Scr6470EndingLeadInBody");

// The lead-in root is only a call into the body scene, so the body's steps and seen mark exist
// once.
constexpr Step kLeadIn[] = {
    Call(kLeadInBodyScene),
};

// The opening is marked SeenMark::First, and inside it sets music and calls kCoronation, so the
// coronation plays before FadeOutSceneAlt and the epilogue text. In the maid talk each of her
// lines shows her face through CastFace, and the Face layer is cleared again before the knight
// speaks.
constexpr auto kEndingBody = Steps(
    SceneOpening(SeenMark::First, SeenScr64xxEndingBody, ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
        Music(30, kMus<"02">), Call(kCoronation)), FadeOutSceneAlt(),
    Music(0, nullptr), FaceByCode<Cast::kBenoit, 1001>(), TextWindow(),
    Speaks<Cast::kBenoit>(u"姫さまは、女王さまに、なりました。", u"わたしは、いまも、女王さまの、騎士です。"),
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayers(Layers(Layer::TextWindow, Layer::Face, Layer::Effect12, Layer::Effect13), true),
    Backdrop(kBac<"ia340000">), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kBenoit>(u"侍女さん、おはよう、ございます。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"おはようございます、ブノワ様。", u"今日も早いですね。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBenoit>(u"女王さまの、まもり、です。", u"はやおき、あたりまえ、です。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"ふふ。言葉、ずいぶん上手になりましたね。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBenoit>(u"まいにち、女王さまと、侍女さんが、", u"おしえて、くれるから。"),
    Speaks<Cast::kBenoit>(u"あの、侍女さん。ひとつ、", u"ききたい、ことば、あります。", u"女王さまに、つたえたい、ことば。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"あら、何でしょう？", u"言ってみてください。", u"お手伝いしますよ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBenoit>(u"まえに、姫さま、いいました。", u"「わたしにも、わからない」と。", u"ふたりで、さがす、ことば。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"……ブノワ様、それはきっと、", u"辞書には載っていない言葉ですよ。", u"わたくしがお教えすることはできません。"),
    Speaks<Cast::kMaid>(u"ブノワ様ご自身の言葉で、", u"陛下にお伝えになってください。", u"それが一番ですから。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBenoit>(u"じぶんの、ことば……。"),
    Speaks<Cast::kBenoit>(u"へた、でも、いい、ですか？", u"つっかえても？"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"まごころは、ちゃんと伝わりますよ。", u"ブノワ様が教えてくれたことです。"),
    Speaks<Cast::kMaid>(u"さあ、陛下がお待ちです。", u"行ってらっしゃいませ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kBenoit>(u"はい！　いって、きます！", u"……女王さま、いま、いきます。"),
    EndScene()
);
// Registered under Scr64xxEndingBody, the name the root below calls.
constexpr SceneDef kEndingBodyScene = Scene<kEndingBody>(u"Scr64xxEndingBody");

// Same wrapper shape as kLeadIn: the Scr64xxEnding root only calls the ending body.
constexpr Step kEnding[] = {
    Call(kEndingBodyScene),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr6470EndingLeadIn"),
    kLeadInBodyScene,
    kBranchAScene,
    kBranchBScene,
    kBranchCScene,
    Scene<kEnding>(u"Scr64xxEnding"),
    kEndingBodyScene,
};

} // namespace

// Returns a span over the static constexpr array, so it stays valid for the whole run. The span
// holds seven entries: two roots, the lead-in body, its three replies and the ending body.
std::span<const SceneDef> Knight32EndingScenes()
{
    return kScenes;
}

} // namespace GTav
