// Knight 30's search for a cure: the visits to the lords of areas 9 and 5,
// and the two gifts from the princess, a book that tells him to stay and
// the foie gras that gives him strength to go on.
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

constexpr int kEnd = 90;

int Wound(CGTavScr& s)
{
    if (IGTavData::IUnit* knight = s.Data->Unit(30))
        knight->SetWounded(1);
    return 1;
}

int Heal(CGTavScr& s)
{
    if (IGTavData::IUnit* knight = s.Data->Unit(30))
        knight->SetWounded(0);
    return 1;
}

constexpr SceneDef kWound = SceneFunction(u"Knight30Wound", &Wound);
constexpr SceneDef kHeal = SceneFunction(u"Knight30Heal", &Heal);

// clang-format off
constexpr const char16_t* kRene = CallCast::kRene; // unit 9
constexpr const char16_t* kErnest = CallCast::kErnest; // unit 5
constexpr const char16_t* kInnkeeper = Cast::kInnkeeper.plate;
constexpr const char16_t* kServer = Cast::kWaiter.plate;

constexpr Step kVisit9[] = {
    MarkSeen(373), AddAffinity(30, 6, 500), AddAffinity(6, 30, 500),
    Music(30, kMus<"04">), Backdrop(kBac<"ha101000">), TextWindow(), Figure1(kCha<"cd021041">), Figure2(kCha<"cb050020">),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb050020">),
    Page(kJulien, u"ルネ様、お招きいただきありがとうございます。"),
    Page(kJulien, u"病に効く薬草のこと、お聞かせ願えますか。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb050021">),
    Page(kRene, u"ええ。私の知る限りでは、東の山にそれらしいものがあるそうです。"),
    Page(kRene, u"ですが詳しいのは、私ではなくヴィクトル殿です。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb050020">),
    Page(kJulien, u"ヴィクトル様が……？"),
    Page(kJulien, u"あの方とは、あまりお話ししたことがありません。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb050021">),
    Page(kRene, u"あの方は昔、同じ病の者を看取ったことがあるそうです。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb050020">),
    Page(kJulien, u"そうでしたか。"),
    Page(kJulien, u"一度、お訪ねしてみます。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb050021">),
    Page(kRene, u"商売には厳しい方ですが、根は優しい人ですよ。"),
    Page(kRene, u"あなたのことを気にかけておられました。"),
    Page(kRene, u"薬草の話も、喜んで教えてくれるでしょう。"),
    Page(kRene, u"……焦ってはいけませんよ。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb050020">),
    Page(kJulien, u"ありがとうございます。"),
    Page(kJulien, u"まだ、諦めずにいられそうです。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb050021">),
    Page(kRene, u"ええ。またお顔を見せに来てください。"),
    Page(kRene, u"王女殿下にも、くれぐれもよろしく。"),
    Page(kRene, u"どうか、お体を大事に。"),
    IfReplay(kEnd), AddAffinity(1, 30, 1500), Label(kEnd),
    EndScene(),
};
constexpr Step kVisit5[] = {
    MarkSeen(374), AddAffinity(30, 5, 500), AddAffinity(5, 30, 500),
    Music(30, kMus<"04">), Backdrop(kBac<"ha101000">), TextWindow(), Figure1(kCha<"cd021041">), Figure2(kCha<"cb010020">),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb010020">),
    Page(kJulien, u"エルネスト様、突然お訪ねして申し訳ありません。"),
    Page(kJulien, u"目の見えぬ賢者と名高いあなたに、お知恵を借りたく。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb010021">),
    Page(kErnest, u"病のことですね。咳の音で分かりますよ。"),
    Page(kJulien, u"……お見通しですね。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb010020">),
    Page(kJulien, u"この病を治す手立てを、探しております。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb010021">),
    Page(kErnest, u"私の目も、長いこと医者にかかりましたが治りませんでした。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb010020">),
    Page(kJulien, u"それでも、あなたは前を向いておられる。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb010021">),
    Page(kErnest, u"治らぬものは治らぬ。ですが、生き方は選べます。"),
    Page(kErnest, u"私はそう決めたのですよ。"),
    Figure1(kCha<"cd021241">), Figure2(kCha<"cb010020">),
    Page(kJulien, u"生き方を……選ぶ。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb010021">),
    Page(kErnest, u"あなたは、残された時間で何をしたいですか？"),
    Page(kErnest, u"それを見つけることも、薬を探すのと同じくらい大事です。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb010020">),
    Page(kJulien, u"……姫君のお役に立ちたい。それだけです。"),
    Figure1(kCha<"cd021040">), Figure2(kCha<"cb010021">),
    Page(kErnest, u"ならば、それがあなたの薬です。"),
    Page(kErnest, u"大事になさい。"),
    Figure1(kCha<"cd021041">), Figure2(kCha<"cb010020">),
    Page(kJulien, u"ありがとうございます。"),
    Page(kJulien, u"少し、気が楽になりました。"),
    Page(kJulien, u"また、お話を聞かせてください。"),
    ClearLayer(kLayerTextWindow), Say(nullptr, nullptr), ClearLayers(Layers(11, 12, 13)), ClearLayer(kLayerFigure1),
    Transition(0), Sound(kSnd<"058">), Pause(10),
    TextWindow(), Figure2(kCha<"cb010021">),
    Page(kErnest, u"……あの若者に、神のご加護を。"),
    IfReplay(kEnd), AddAffinity(1, 30, 1500), Label(kEnd),
    EndScene(),
};
constexpr Step kBook[] = {
    Call(kWound), MarkSeen(375),
    Music(30, kMus<"14">), Backdrop(kBac<"ha031000">), Face(kCha<"ce440001">), TextWindow(),
    Page(kInnkeeper, u"おや、あの綺麗な騎士さん、今日も本を読んでるよ。"),
    Face(kCha<"ce430001">),
    Page(kServer, u"姫様からいただいた本なんですって。"),
    Page(kServer, u"夜通し読んで、また咳き込んでましたよ。"),
    Face(kCha<"ce440001">),
    Page(kInnkeeper, u"無理をしなけりゃいいんだがねえ。"),
    FadeOutScene(),
    Backdrop(kBac<"ha311000">), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"それは、ある騎士の生涯を綴った本だった。"),
    Page(kNarration, u"病を抱えながらも、最後まで主君に仕えた騎士の物語。"),
    Page(kNarration, u"ジュリアンは、その頁を何度もめくり返した。"),
    Face(nullptr), Figure1(kCha<"cd021131">),
    Page(kJulien, u"……この騎士は、最後まで剣を離さなかった。"),
    Page(kJulien, u"薬を探す旅をやめて、主君の側にいることを選んだ。"),
    Page(kJulien, u"私も、そうすべきなのだろうか。"),
    Page(kJulien, u"姫君は、なぜこの本を私に……。"),
    Page(kJulien, u"……答えは、もう出ているのかもしれない。"),
    AddAffinity(30, 1, 9000),
    EndScene(),
};
constexpr Step kFoieGras[] = {
    MarkSeen(376), Call(kHeal),
    Music(30, kMus<"14">), Backdrop(kBac<"ha030000">), Face(kCha<"ce440001">), TextWindow(),
    Page(kInnkeeper, u"あの騎士さんに、姫様から贈り物だとさ。"),
    Face(kCha<"ce430001">),
    Page(kServer, u"まあ、フォアグラ！"),
    Page(kServer, u"滋養がつくって評判の、あの高級品ですよ。"),
    Face(kCha<"ce440001">),
    Page(kInnkeeper, u"腕によりをかけて料理してやろうじゃないか。"),
    Face(kCha<"ce430001">),
    Page(kServer, u"これで少しは顔色がよくなるといいですね。"),
    Page(kServer, u"さっそく運んできます！"),
    Music(30, nullptr), FadeOutScene(), Music(30, kMus<"11">),
    Backdrop(kBac<"ha311000">), Wait(10, 10),
    Figure1(kCha<"cd021131">), TextWindow(),
    Page(kJulien, u"姫君から、フォアグラを……？"),
    Page(kJulien, u"こんな高価なものを、私のために。"),
    Sound(kSnd<"064">),
    Page(kJulien, u"……美味しい。"),
    Page(kJulien, u"体の奥から、力が湧いてくるようです。"),
    Page(kJulien, u"咳も、今日は少し楽な気がします。"),
    Page(kJulien, u"姫君は、私が生きることを望んでくださっている。"),
    Page(kJulien, u"ならば、私も諦めるわけにはいきません。"),
    Page(kJulien, u"もう少し、薬を探す旅を続けてみます。"),
    Backdrop(kBac<"ha030000">), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その夜、ジュリアンは久しぶりに咳き込むことなく眠った。"),
    AddAffinity(30, 1, 500), IfReplay(kEnd), AddAffinity(1, 30, 500), Label(kEnd),
    EndScene(),
};

// clang-format on

constexpr SceneDef kScenes[] = {
    Scene(u"Scr62xxLifeSearch", kVisit9),
    Scene(u"Scr62xxLifeSearchV4", kVisit5),
    Scene(u"Scr62xxLifeSearchV3", kBook),
    Scene(u"Scr62xxLifeSearchV2", kFoieGras),
};

} // namespace

std::span<const SceneDef> Knight30LifeSearchScenes()
{
    return kScenes;
}

} // namespace GTav
