// Knight 30's search for a cure: the visits to the lords of areas 9 and 5,
// and the two gifts from the princess, a book that tells him to stay and
// the foie gras that gives him strength to go on.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Sets unit 30's wounded state to 1. It does nothing when Data has no such unit and returns 1
// either way.
int Wound(SceneScript& s)
{
    if (IGTavData::IUnit* knight = s.Data->Unit(30))
        knight->SetWounded(1);
    return 1;
}

// Counterpart of Wound: writes 0 under the same null check.
int Heal(SceneScript& s)
{
    if (IGTavData::IUnit* knight = s.Data->Unit(30))
        knight->SetWounded(0);
    return 1;
}

// Both are registered so step lists can Call them. The book event calls kWound before its opening,
// and the foie-gras event calls kHeal inside its own opening, so whichever of the two ran last
// decides the knight's wounded state.
constexpr SceneDef kWound = SceneFunction(u"Knight30Wound", &Wound);
constexpr SceneDef kHeal = SceneFunction(u"Knight30Heal", &Heal);

// clang-format off
enum class Visit9 { End = 90 };
// First visit, to unit 6 with Rene on screen. The opening raises affinity by 500 in both argument
// orders, (30, 6) and (6, 30). At the end, IfReplay(Visit9::End) jumps over the 1500 added to (1,
// 30); the jump covers only that bonus.
constexpr auto kVisit9 = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxLifeSearch, AddAffinity(30, 6, 500), AddAffinity(6, 30, 500),
        Music(30, kMus<"04">), Backdrop(kBac<"ha101000">), TextWindow(), FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kRene, 20>(Layer::Figure2),
        FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kRene, 20>(Layer::Figure2)),
    Speaks<Cast::kJulien>(u"ルネ様、お招きいただきありがとうございます。"),
    Speaks<Cast::kJulien>(u"病に効く薬草のこと、お聞かせ願えますか。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kRene, 21>(Layer::Figure2),
    Speaks<Cast::kRene>(u"ええ。私の知る限りでは、東の山にそれらしいものがあるそうです。"),
    Speaks<Cast::kRene>(u"ですが詳しいのは、私ではなくヴィクトル殿です。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kRene, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"ヴィクトル様が……？"),
    Speaks<Cast::kJulien>(u"あの方とは、あまりお話ししたことがありません。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kRene, 21>(Layer::Figure2),
    Speaks<Cast::kRene>(u"あの方は昔、同じ病の者を看取ったことがあるそうです。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kRene, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"そうでしたか。"),
    Speaks<Cast::kJulien>(u"一度、お訪ねしてみます。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kRene, 21>(Layer::Figure2),
    Speaks<Cast::kRene>(u"商売には厳しい方ですが、根は優しい人ですよ。"),
    Speaks<Cast::kRene>(u"あなたのことを気にかけておられました。"),
    Speaks<Cast::kRene>(u"薬草の話も、喜んで教えてくれるでしょう。"),
    Speaks<Cast::kRene>(u"……焦ってはいけませんよ。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kRene, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"ありがとうございます。"),
    Speaks<Cast::kJulien>(u"まだ、諦めずにいられそうです。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kRene, 21>(Layer::Figure2),
    Speaks<Cast::kRene>(u"ええ。またお顔を見せに来てください。"),
    Speaks<Cast::kRene>(u"王女殿下にも、くれぐれもよろしく。"),
    Speaks<Cast::kRene>(u"どうか、お体を大事に。"),
    IfReplay(Visit9::End), AddAffinity(1, 30, 1500), Label(Visit9::End),
    EndScene()
);
// Label values only need to be distinct within one step list. End reuses 90, as Visit9 does,
// because each enum is used only by its own list.
enum class Visit5 { End = 90 };
// Second visit, to unit 5 with Ernest, with the same shape as kVisit9: (30, 5) and (5, 30) are
// raised in the opening, and the 1500 to (1, 30) sits behind IfReplay at the end. Before the last
// line, the text and face layers and Figure1 are cleared and a sound and Pause(10) run, so Ernest
// speaks his blessing alone on Figure2.
constexpr auto kVisit5 = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxLifeSearchV4, AddAffinity(30, 5, 500), AddAffinity(5, 30, 500),
        Music(30, kMus<"04">), Backdrop(kBac<"ha101000">), TextWindow(), FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2),
        FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2)),
    Speaks<Cast::kJulien>(u"エルネスト様、突然お訪ねして申し訳ありません。"),
    Speaks<Cast::kJulien>(u"目の見えぬ賢者と名高いあなたに、お知恵を借りたく。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kErnest, 21>(Layer::Figure2),
    Speaks<Cast::kErnest>(u"病のことですね。咳の音で分かりますよ。"),
    Speaks<Cast::kJulien>(u"……お見通しですね。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"この病を治す手立てを、探しております。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kErnest, 21>(Layer::Figure2),
    Speaks<Cast::kErnest>(u"私の目も、長いこと医者にかかりましたが治りませんでした。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"それでも、あなたは前を向いておられる。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kErnest, 21>(Layer::Figure2),
    Speaks<Cast::kErnest>(u"治らぬものは治らぬ。ですが、生き方は選べます。"),
    Speaks<Cast::kErnest>(u"私はそう決めたのですよ。"),
    FigureByCode<Cast::kJulien, 1241>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"生き方を……選ぶ。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kErnest, 21>(Layer::Figure2),
    Speaks<Cast::kErnest>(u"あなたは、残された時間で何をしたいですか？"),
    Speaks<Cast::kErnest>(u"それを見つけることも、薬を探すのと同じくらい大事です。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……姫君のお役に立ちたい。それだけです。"),
    FigureByCode<Cast::kJulien, 1040>(Layer::Figure1), FigureByCode<Cast::kErnest, 21>(Layer::Figure2),
    Speaks<Cast::kErnest>(u"ならば、それがあなたの薬です。"),
    Speaks<Cast::kErnest>(u"大事になさい。"),
    FigureByCode<Cast::kJulien, 1041>(Layer::Figure1), FigureByCode<Cast::kErnest, 20>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"ありがとうございます。"),
    Speaks<Cast::kJulien>(u"少し、気が楽になりました。"),
    Speaks<Cast::kJulien>(u"また、お話を聞かせてください。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), ClearLayer(Layer::Figure1),
    Transition(0), Sound(kSnd<"058">), Pause(10),
    TextWindow(), FigureByCode<Cast::kErnest, 21>(Layer::Figure2),
    Speaks<Cast::kErnest>(u"……あの若者に、神のご加護を。"),
    IfReplay(Visit5::End), AddAffinity(1, 30, 1500), Label(Visit5::End),
    EndScene()
);
// Call(kWound) stands ahead of SceneOpening, and the scene ends by adding 9000 to (30, 1), the
// largest affinity change among these events.
constexpr auto kBook = Steps(
    Call(kWound), SceneOpening(SeenMark::First, SeenScr62xxLifeSearchV3, Music(30, kMus<"14">), Backdrop(kBac<"ha031000">), CastFace<Cast::kInnkeeper, 0, 1>(), TextWindow()),
    Speaks<Cast::kInnkeeper>(u"おや、あの綺麗な騎士さん、今日も本を読んでるよ。"),
    CastFace<Cast::kWaiter, 0, 1>(),
    Speaks<Cast::kWaiter>(u"姫様からいただいた本なんですって。"),
    Speaks<Cast::kWaiter>(u"夜通し読んで、また咳き込んでましたよ。"),
    CastFace<Cast::kInnkeeper, 0, 1>(),
    Speaks<Cast::kInnkeeper>(u"無理をしなけりゃいいんだがねえ。"),
    FadeOutScene(),
    Backdrop(kBac<"ha311000">), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"それは、ある騎士の生涯を綴った本だった。"),
    Speaks<Cast::kNarration>(u"病を抱えながらも、最後まで主君に仕えた騎士の物語。"),
    Speaks<Cast::kNarration>(u"ジュリアンは、その頁を何度もめくり返した。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kJulien, 1131>(Layer::Figure1),
    Speaks<Cast::kJulien>(u"……この騎士は、最後まで剣を離さなかった。"),
    Speaks<Cast::kJulien>(u"薬を探す旅をやめて、主君の側にいることを選んだ。"),
    Speaks<Cast::kJulien>(u"私も、そうすべきなのだろうか。"),
    Speaks<Cast::kJulien>(u"姫君は、なぜこの本を私に……。"),
    Speaks<Cast::kJulien>(u"……答えは、もう出ているのかもしれない。"),
    AddAffinity(30, 1, 9000),
    EndScene()
);
enum class FoieGras { End = 90 };
// kHeal runs inside the opening and clears the wound set by the book. At the end, (30, 1) gains
// 500 before IfReplay, while (1, 30) gains 500 only when the jump to FoieGras::End is not taken.
// On a viewing where the jump is not taken, that is 500 each way.
constexpr auto kFoieGras = Steps(
    SceneOpening(SeenMark::First, SeenScr62xxLifeSearchV2, Call(kHeal)),
    Music(30, kMus<"14">), Backdrop(kBac<"ha030000">), CastFace<Cast::kInnkeeper, 0, 1>(), TextWindow(),
    Speaks<Cast::kInnkeeper>(u"あの騎士さんに、姫様から贈り物だとさ。"),
    CastFace<Cast::kWaiter, 0, 1>(),
    Speaks<Cast::kWaiter>(u"まあ、フォアグラ！"),
    Speaks<Cast::kWaiter>(u"滋養がつくって評判の、あの高級品ですよ。"),
    CastFace<Cast::kInnkeeper, 0, 1>(),
    Speaks<Cast::kInnkeeper>(u"腕によりをかけて料理してやろうじゃないか。"),
    CastFace<Cast::kWaiter, 0, 1>(),
    Speaks<Cast::kWaiter>(u"これで少しは顔色がよくなるといいですね。"),
    Speaks<Cast::kWaiter>(u"さっそく運んできます！"),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"11">),
    Backdrop(kBac<"ha311000">), Wait(10, 10),
    FigureByCode<Cast::kJulien, 1131>(Layer::Figure1), TextWindow(),
    Speaks<Cast::kJulien>(u"姫君から、フォアグラを……？"),
    Speaks<Cast::kJulien>(u"こんな高価なものを、私のために。"),
    Sound(kSnd<"064">),
    Speaks<Cast::kJulien>(u"……美味しい。"),
    Speaks<Cast::kJulien>(u"体の奥から、力が湧いてくるようです。"),
    Speaks<Cast::kJulien>(u"咳も、今日は少し楽な気がします。"),
    Speaks<Cast::kJulien>(u"姫君は、私が生きることを望んでくださっている。"),
    Speaks<Cast::kJulien>(u"ならば、私も諦めるわけにはいきません。"),
    Speaks<Cast::kJulien>(u"もう少し、薬を探す旅を続けてみます。"),
    Backdrop(kBac<"ha030000">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、ジュリアンは久しぶりに咳き込むことなく眠った。"),
    AddAffinity(30, 1, 500), IfReplay(FoieGras::End), AddAffinity(1, 30, 500), Label(FoieGras::End),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kVisit9>(u"Scr62xxLifeSearch"),
    Scene<kVisit5>(u"Scr62xxLifeSearchV4"),
    Scene<kBook>(u"Scr62xxLifeSearchV3"),
    Scene<kFoieGras>(u"Scr62xxLifeSearchV2"),
};

} // namespace

// Returns the four events in the order visit 9, visit 5, book, foie gras. Each registered name
// matches the seen mark in its opening; for example, kBook is Scr62xxLifeSearchV3 with
// SeenScr62xxLifeSearchV3.
std::span<const SceneDef> Knight30LifeSearchScenes()
{
    return kScenes;
}

} // namespace GTav
