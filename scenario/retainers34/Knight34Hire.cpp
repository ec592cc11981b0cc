// Knight 34, Mathias, arrives: the regent warns the princess against him,
// his raven comes first, then he steps in unannounced and she says how she
// welcomes him. The princess's seat gains in one of its values and loses in
// the other (twice over when she says she expects great deeds of him), and
// his affinity toward her rises when she says that is why she chose him.
// None of these changes is skipped in a gallery replay of the contract.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight34Stage.h"

namespace GTav
{

namespace
{

using namespace Knight34Stage;

constexpr const char16_t* kRavenCall = kSnd<"025">;

constexpr const char16_t* kExpectDeeds = u"大いに活躍を期待しているわ";
constexpr const char16_t* kNothingStrange = u"あまり変なことはしないでね";
constexpr const char16_t* kThatIsWhy = u"だからこそ、あなたを選んだのよ";

// clang-format off
enum class Welcome
{
    Deeds = 1,
    Strange,
    Chosen,
    Close,
};

constexpr auto kWarning = Steps(
    SceneOpening(SeenMark::First, SeenScr6610FirstHire, Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha080000">), Wait(30, 30)),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure1), FigureByCode<Cast::kRegent, 641>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、次に召し抱える騎士のことで", u"申し上げたき儀がございます。"),
    FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"鴉を連れている騎士様のことですわね？", u"城下でも噂になっておりますわ。"),
    FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure1), FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"マティアスという男、腕は確かなれど、", u"何を考えておるのか誰にも分からぬ。"),
    Speaks<Cast::kRegent>(u"あの者を姫様のお側に置くことには、", u"私は反対でございます。", u"どうかお考え直しなさいませ。"));

constexpr auto kTheRaven = Steps(
    Music(20, nullptr), FadeOutScene(), Pause(20),
    Backdrop(kBac<"ha081000">), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 3, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"契約から何日も経ちますのに、", u"マティアス様はいっこうにお見えになりませんわね。"),
    Speaks<Cast::kMaid>(u"お城の場所が分からない、", u"なんてことはないはずですのに。"),
    Speaks<Cast::kMaid>(u"やはり摂政様のおっしゃるとおり、", u"おかしな方なのかしら……。"),
    Sound(kRavenCall), CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァーッ！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 43, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"きゃっ！　か、鴉ですわ！", u"いったいどこから入ってきましたの！？"),
    Speaks<Cast::kMaid>(u"し、しっしっ！", u"姫様のお部屋ですのよ、出てお行きなさい！"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"……姫、ミツケタ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kMaid, 0, 73, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"い、今……しゃべりました？", u"姫様、お聞きになりました？"),
    CastFace<Cast::kRaven, 0, 1>(),
    Speaks<Cast::kUnseenVoice>(u"カァ。"),
    HideTextWindow(), Sound(kRavenCall), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kMaid, 0, 23, 1>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"……飛んでいってしまいましたわ。", u"あれはいったい、何でしたの？"),
    Sound(kSnd<"012">),
    Speaks<Cast::kMaid>(u"あら？　どなたかいらしたようですわ。"));

constexpr auto kArrival = Steps(
    Sound(kSnd<"013">), FadeOutScene(),
    Backdrop(kBac<"ia510000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"ど、どちら様ですの！？"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"失礼。騎士マティアス、", u"本日より着任いたします。"),
    Music(0, kMus<"07">), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kMaid>(u"い、いつの間に……！", u"扉はずっと閉まっておりましたのに！"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kMathias>(u"驚かせたのなら謝罪します。", u"先ほどの鴉は私の連れです。", u"城の様子を先に見させました。"),
    Speaks<Cast::kMathias>(u"私の評判は、", u"すでにお聞き及びのことと思います。"),
    Speaks<Cast::kMathias>(u"それでも私を召し抱えるとは。", u"……合理的な判断とは言えませんね。"),
    AddHomeAreaValue0(100), AddHomeAreaValue1(-100));

constexpr auto kWelcome = Steps(
    HideTextWindow(), Backdrop(kBac<"ha081000">),
    FigureInForm<Cast::kMaid, 0, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMathias, 0, 2, 0>(Layer::Figure2), Wait(10, 10),
    ChoicePrompt(WindowWithFace()),
    Choose(u"scr/6610.txt(3125)", kExpectDeeds, kNothingStrange, kThatIsWhy),
    Branch(Welcome::Deeds, Welcome::Strange, Welcome::Chosen),
    Goto(Welcome::Close),
    Label(Welcome::Deeds),
    AddHomeAreaValue0(100), AddHomeAreaValue1(-100),
    Speaks<Cast::kPrincess>(kExpectDeeds),
    FigureInForm<Cast::kMathias, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"期待、ですか。"),
    Speaks<Cast::kMathias>(u"……いいでしょう。", u"期待値を上回る成果をお見せします。"),
    Goto(Welcome::Close),
    Label(Welcome::Strange),
    Speaks<Cast::kPrincess>(kNothingStrange),
    FigureInForm<Cast::kMathias, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"変なこと、とは？"),
    Speaks<Cast::kMathias>(u"……窓から入るのは控えましょう。", u"なるべく、ですが。"),
    Goto(Welcome::Close),
    Label(Welcome::Chosen),
    AddAffinity(34, 1, 500),
    Speaks<Cast::kPrincess>(kThatIsWhy),
    FigureInForm<Cast::kMathias, 0, 12, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"……計算外の答えです。"),
    FigureInForm<Cast::kMathias, 0, 2, 1>(Layer::Figure2),
    Speaks<Cast::kMathias>(u"ですが、悪くない。", u"その判断、後悔はさせません。"),
    Label(Welcome::Close),
    EndScene());

constexpr auto kScr6610FirstHire = Join(kWarning, kTheRaven, kArrival, kWelcome);
// clang-format on

constexpr SceneDef kFirstHire = Scene<kScr6610FirstHire>(u"Scr6610FirstHire");

// The contract when he serves from the start: the hire, then a second close.
constexpr auto kScr6610Contract = Steps(Call(kFirstHire), Check(), EndScene());

constexpr SceneDef kScenes[] = {
    kFirstHire,
    Scene<kScr6610Contract>(u"Scr6610Contract"),
};

} // namespace

std::span<const SceneDef> Knight34HireScenes()
{
    return kScenes;
}

} // namespace GTav
