// Knight 29's lead-in and ending: on the eve of the decisive day he says
// their roads will part; after the coronation he, the maid and the spear
// lead the new king into the great tree, and the treasure is a seed.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Retainer number this ending belongs to. The ending's last steps store it in VarEndingItem, and
// they do so only outside a replay.
constexpr int kKnight = 29;

// Plays the shared coronation epilogue by looking up its definition by name at run time, not by
// linking to it, so this file depends only on the registered name.
int CoronationEpilogue(SceneScript& s)
{
    const SceneDef* scene = FindScene(u"Scr00xxCoronationEpilogue");
    // When no scene is registered under that name, FindScene yields null and the function returns
    // 0 without playing anything. Otherwise the result comes straight from RunScene.
    return scene ? RunScene(s, *scene) : 0;
}
// Wraps CoronationEpilogue as a SceneDef so the ending's opening can reach it through
// Call(kCoronation). It is not listed in kScenes, so this call is the only way to it.
constexpr SceneDef kCoronation = SceneFunction(u"Knight29CoronationEpilogue", &CoronationEpilogue);

// clang-format off
constexpr auto kLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr61xxEndingLeadIn, Music(0, kMus<"12">),
        ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
        Backdrop(kBac<"ha251000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(30, 30)),
    TextWindow(), FigureByCode<Cast::kDamien, 1031>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"姫君、いよいよ明日ですね。"),
    Speaks<Cast::kDamien>(u"姫君が王となられたら、私は大地の宝へ皆様をご案内します。"),
    Speaks<Cast::kDamien>(u"それが済めば、私の役目は終わりです。"),
    Speaks<Cast::kDamien>(u"……その時は、修道院へ戻ろうと思っております。"),
    EndScene()
);

// Jump labels for kEnding. The first three values follow the order in which Choose lists its
// options and Branch receives them: the first option goes to Lesson, the second to SavesFuture and
// the third to Adventure. InReplay sits at 90, clear of the choice values, and marks the point
// past the replay-only variable write.
enum class EndingStep { Lesson = 1, SavesFuture, Adventure, End, InReplay = 90 };
// The ending played after the coronation. Its opening marks it seen and calls the coronation
// epilogue before any of its own steps. Then come the throne room, three backdrops on the way to
// the great tree, the voice inside it and the seed. The princess's choice picks one of three short
// talks. Lesson and SavesFuture jump to End and Adventure falls into it, so every branch reaches
// the spear's farewell. The Goto(End) right after Branch covers a choice that matches no label. At
// the very end, ReplayGuard and IfReplay jump past SetVar in a replay, so VarEndingItem becomes 29
// only in a normal play.
constexpr auto kEnding = Steps(
    SceneOpening(SeenMark::First, SeenScr6171Ending, Call(kCoronation)), EndScene(),
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRegent, 40>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Wait(30, 30),
    TextWindow(),
    Sound(kSnd<"026">), FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"陛下、ダミアン殿がお見えです。"),
    Sound(kSnd<"026">),
    Speaks<Cast::kRegent>(u"例の宝のことで、お話があるとか。"),
    Sound(kSnd<"026">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下、いよいよ宝探しですね！"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"わたくしもお供してよろしいですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"やれやれ。戴冠早々、城を空けられるとは。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"陛下、参りましょう。大樹が待っております。"),
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha040000">), Wait(10, 20, kTrs<"6">),
    TextWindow(),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha180000">), Wait(10, 20, kTrs<"6">),
    TextWindow(),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha170000">), Wait(10, 30, kTrs<"6">),
    WindowWithFace(), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"これが、大地の宝を守る大樹です。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"大きい……！　てっぺんが見えません！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"さあ、王よ。鍵を掲げよ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"私が先に参ります。陛下は後から。"),
    Sound(kSnd<"051">), ClearLayer(Layer::Figure2), Wait(30, 20),
    FigureByCode<Cast::kMaid, 721>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"ダミアン様が、樹の中に消えちゃいました！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"へ、陛下、わたくしたちも行きましょう！"),
    FadeOutSceneAlt(), Music(30, nullptr),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), TextWindow(), Transition(30, kTrs<"5">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"hb000000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2), Wait(30, 30, kTrs<"8">),
    WindowWithFace(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"真っ暗です……陛下、手を離さないでくださいね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"（よく来た、新しき王よ）"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"だ、誰ですか！？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"（汝の求めるものを、授けよう）"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(u"陛下、光が……！"),
    FigureByCode<Cast::kMaid, 621>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"まぶしい……！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"（受け取るがよい。大地の宝を）"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"064">), Wait(0, 10),
    Overlay(kBac<"hb000003">), Sound(kSnd<"064">), Wait(0, 10),
    Overlay(kBac<"hb000003">), Sound(kSnd<"064">), Wait(0, 10),
    FadeOutSceneAlt(),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"……陛下？　陛下、しっかり！"),
    FaceByCode<Cast::kDamien, 1001>(),
    Speaks<Cast::kDamien>(u"陛下、お気づきになりましたか。"),
    Music(0, kMus<"02">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha170000">), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kDamien, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"よかった……。気がついたら、樹の根元に戻っていたんです。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kDamien, 1041>(Layer::Figure2),
    Speaks<Cast::kDamien>(u"陛下、その手に握っておられるものを。"),
    Speaks<Cast::kDamien>(u"それが、大地の宝です。"),
    ClearScreen(), Backdrop(kBac<"ia310000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"……種？　小さな種、ですか？"),
    Speaks<Cast::kMaid>(u"宝って、金銀財宝じゃなかったんですね。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"陛下。この種を、どうお考えになりますか。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"陛下のお考え、聞かせてください。"),
    ChoicePrompt(),
    Choose(u"scr/6171.txt(596)", u"これは教えなのね", u"国の未来を救う一粒ね", u"冒険が楽しかったってことね"),
    Branch(EndingStep::Lesson, EndingStep::SavesFuture, EndingStep::Adventure),
    Goto(EndingStep::End),
    Label(EndingStep::Lesson),
    Speaks<Cast::kPrincess>(u"これは教えなのね"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"教え、ですか？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"……なるほど。"),
    Speaks<Cast::kDamien>(u"宝とは、自ら育てるもの。"),
    Speaks<Cast::kDamien>(u"王が民と共に、時をかけて育てるもの。"),
    Speaks<Cast::kDamien>(u"大地はそれを、種の形で教えてくれたのですね。"),
    Speaks<Cast::kDamien>(u"私は、宝を探すことばかり考えておりました。"),
    Speaks<Cast::kDamien>(u"ですが、本当に大切なのは、この先なのですね。"),
    Speaks<Cast::kDamien>(u"陛下、やはりあなたは王にふさわしい方です。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"陛下、さすがです！"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kMaid>(u"……わたくし、ちょっと感動しちゃいました。"),
    CastFace<Cast::kSpear, 0, 1>(), Speaks<Cast::kSpear>(u"見事だ、王よ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"槍さんも褒めてますよ！"),
    Goto(EndingStep::End),
    Label(EndingStep::SavesFuture),
    Speaks<Cast::kPrincess>(u"国の未来を救う一粒ね"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"国の未来……。"),
    Speaks<Cast::kDamien>(u"飢えに苦しむ民を救う、実りの種かもしれません。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"お城の畑に植えましょう！"),
    Speaks<Cast::kMaid>(u"わたくし、毎日お水をあげます！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"では、私は毎日祈りを捧げましょう。"),
    Speaks<Cast::kDamien>(u"この種が、国じゅうに実りを広げるように。"),
    Speaks<Cast::kDamien>(u"それが、私の新しい務めです。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"ダミアン様、修道院に帰らなくていいんですか？"),
    Speaks<Cast::kMaid>(u"……ふふっ、顔に書いてありますよ。"),
    Goto(EndingStep::End),
    Label(EndingStep::Adventure),
    Speaks<Cast::kPrincess>(u"冒険が楽しかったってことね"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"あはは、陛下らしいです！"),
    Speaks<Cast::kMaid>(u"でも、本当に楽しかったですね。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kDamien>(u"ええ。私の生涯で、一番の旅でした。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"また行きましょうね、三人で。"),
    CastFace<Cast::kSpear, 0, 1>(), Speaks<Cast::kSpear>(u"四人だ。わたしを忘れるな。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"はいはい、槍さんも一緒に。"),
    Label(EndingStep::End),
    FadeOutScene(),
    Backdrop(kBac<"ha171000">), TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"あれ？　槍さんが、光っています。"),
    Speaks<Cast::kMaid>(u"どうしたんですか？"),
    CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"わたしの役目は終わった。大地へ還る時が来たのだ。"),
    Sound(kSnd<"064">), Overlay(kBac<"hb000003">), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"（よくぞ務めを果たした、鍵の守り手よ）"),
    CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"祈りの子よ、王を頼んだぞ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"（さあ、還ろう）"),
    Speaks<Cast::kNarration>(u"（大地の懐へ）"),
    CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"王よ、その種を大切に育てよ。"),
    Speaks<Cast::kSpear>(u"侍女よ、口の減らぬところ、嫌いではなかったぞ。"),
    Speaks<Cast::kSpear>(u"……さらばだ。"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"（還れ、鍵の守り手よ）"),
    CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kSpear>(u"ダミアン……お前の祈りは、確かに届いていた。"),
    Overlay(kBac<"hb000002">), CastFace<Cast::kSpear, 0, 1>(),
    Speaks<Cast::kNarration>(u"槍は光となって、大樹の中へ消えていった。"),
    EndScene(),
    ReplayGuard(), IfReplay(EndingStep::InReplay),
    SetVar(VarEndingItem, kKnight),
    Label(EndingStep::InReplay)
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kLeadIn>(u"Scr61xxEndingLeadIn"),
    Scene<kEnding>(u"Scr6171Ending"),
};

} // namespace

// Hands the registry this file's two scenes, the eve-of-the-day lead-in and the ending, under the
// names given in kScenes. The lead-in's opening uses the SeenScr61xxEndingLeadIn mark and the
// ending's uses SeenScr6171Ending, each with SeenMark::First.
std::span<const SceneDef> Knight29EndingScenes()
{
    // The array has static storage, so the span it converts to stays valid for the whole run.
    return kScenes;
}

} // namespace GTav
