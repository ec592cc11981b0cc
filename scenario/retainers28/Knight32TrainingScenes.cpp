// Knight 32's training scenes and recollection: supper at knight 33's home,
// where the girls teach him to hold a fork; a bout with knight 27; knight
// 24's advice and the maid's; and his call, as the princess's envoy, on
// the lord of area 10 whom he once served. They change nothing.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/Knight32Frame.h"

namespace GTav
{

namespace
{

using namespace Knight32Frame;

// clang-format off
constexpr Step kWith33[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha311000">), FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    CastFace<Cast::kMother, 0, 1>(),
    Speaks<Cast::kMarthe>(u"さあ、たくさん召し上がってくださいね。", u"ブノワさん、遠慮はなしですよ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1),
    Speaks<Cast::kBenoit>(u"ありがとう、ございます、マルトさん！"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"訓練の後は腹が減るでしょう。", u"家内の料理は、なかなかのものですよ。"),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい！　とても、いい、におい、です。"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"こら、アネット、リゼット。", u"お客様をじろじろ見るものじゃないぞ。"),
    FigureByCode<Cast::kColin, 1040>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"だって、ブノワさん、フォークを", u"グーで握ってるんだもん。"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kLisette>(u"スープ、こぼれてるー。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"お前たち……いや、参ったな。", u"失礼しました、ブノワ殿。"),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"いいえ。だいじょうぶ、です。"),
    Speaks<Cast::kBenoit>(u"わたしの、くに、ゆびで、たべます。", u"だから、フォーク、むずかしい。"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"じゃあ、わたしが教えてあげる！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1),
    Speaks<Cast::kBenoit>(u"ほんとう、ですか？　おねがい、します！"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"人差し指をここにのせて……", u"そう、鉛筆みたいに持つの。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1),
    Speaks<Cast::kBenoit>(u"こう、ですか？　……おお、できた！"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"上手！　ブノワさん、えらいえらい。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1041>(Layer::Figure2),
    Speaks<Cast::kColin>(u"はは、先生が板についていますね。", u"ブノワ殿、いつでも食べに来てください。", u"娘たちも喜びますから。"),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kColin, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"コランさんの、かぞく、あたたかい、です。"),
    EndScene(),
};

// Bout scene. Music and the full clear sequence come first, then the backdrop with Wait(0, 10)
// before TextWindow(), and only then are the two figures placed. Before every line Benoit and
// Thibault trade figure codes: the next speaker gets the code ending in 1 (1021 or 1041) and the
// listener the one ending in 0, so each Speaks is preceded by its own pair of FigureByCode steps.
// A line added without its pair leaves the codes from the line before in place. Like every step
// list in this file, it closes with EndScene().
constexpr Step kWith27[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha261000">), Wait(0, 10),
    TextWindow(),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ティボーさん、しょうぶ、です！"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"おう、望むところだぜ、ブノワの旦那！"),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"……だんな？　わたし、だんな、ちがう。", u"けっこん、してない、です。"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"いや、そういう意味じゃねえんでさあ！"),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"この国の、ことば、むずかしい……。"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"言葉なんざ、剣を合わせりゃ要らねえよ。", u"さあ、来な！"),
    FigureByCode<Cast::kBenoit, 1021>(Layer::Figure1), FigureByCode<Cast::kThibault, 1040>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"……ティボーさん、つよい！", u"でも、わたしも、まけない！"),
    FigureByCode<Cast::kBenoit, 1020>(Layer::Figure1), FigureByCode<Cast::kThibault, 1041>(Layer::Figure2),
    Speaks<Cast::kThibault>(u"へへっ、いい腕だ。", u"旦那とは気が合いそうだぜ。"),
    EndScene(),
};

// Two sets in one step list. Marcel is on Figure1 and Benoit on Figure2, over the same backdrop
// kWith27 uses. Then come a second Music, the full clear sequence again, a new backdrop and the
// maid. Benoit sits on Figure2 in both halves here, while kWith27 and kWith33 put him on Figure1.
// Marcel's three lines run with no figure change between them. The maid's codes are 20 and 21
// rather than the 10xx codes given to Benoit, Colin, Thibault and Marcel. Because the clear
// sequence is repeated, both halves start from the same emptied layers.
constexpr Step kWith24[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha261000">), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2), FigureByCode<Cast::kMarcel, 1021>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kMarcel>(u"ブノワ殿、剣の腕は見事なものです。", u"ですが、姫君への贈り物となると……", u"少々、力が入りすぎているようですね。"),
    Speaks<Cast::kMarcel>(u"花一輪でも、選ぶ心があれば", u"立派な贈り物になるものですよ。"),
    Speaks<Cast::kMarcel>(u"迷ったら、あの侍女殿に相談なさい。", u"女性の心は、女性に訊くのが一番です。"),
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha151000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kBenoit>(u"侍女さん、マルセルさんが、", u"あなたに、そうだん、しなさい、と。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"マルセル様が？　まあ。"),
    Speaks<Cast::kMaid>(u"喜んでお手伝いしますよ。"),
    Speaks<Cast::kMaid>(u"まずは、姫様が何をお好きか、", u"一緒に考えてみましょう。", u"鉄のおもりは抜きで、ですよ？"),
    EndScene(),
};

// The only scene here with Transition(0) in its opening clear sequence. It also waits longer after
// its first backdrop, Wait(30, 30), where the others use Wait(0, 10). It moves through three
// backdrops, each preceded by the full ClearScreen/ClearLayer/ClearText/ClearUpperLayers run, and
// each later one is followed by Wait(0, 10) before TextWindow(). Marguerite first appears alone
// with code 31 for her opening line. After that she and Benoit alternate 21/20 and 1041/1040, with
// the speaker taking the code ending in 1. Lines spoken back to back by one character, such as
// Marguerite's two about the horse, keep the same pair.
constexpr Step kMemories[] = {
    Music(0, kMus<"04">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha110000">), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMarguerite, 31>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"王女殿下のお使い？　お通しして。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"……おひさしぶり、です。", u"前のあるじさま。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"まあ、ブノワではありませんの！", u"王女殿下の騎士になったとは聞いていましたわ。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい。きょうは、姫さまの、つかい、です。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"立ち話もなんですわね。", u"奥へどうぞ、お話はそれから。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha210000">), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"南の港で、言葉も通じず", u"途方に暮れていたあなたを拾ったのが、", u"昨日のことのようですわ。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"あのとき、わたし、「はい」しか、", u"いえません、でした。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"そうでしたわね。何を言っても「はい」。", u"犬を洗えと言っても、壁を塗れと言っても。"),
    Speaks<Cast::kMarguerite>(u"……一度など、わたくしの馬を丸ごと", u"洗い上げてしまったのでしたわ。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"うま、よろこんで、いました。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"ふふっ。違いありませんわ。"),
    Speaks<Cast::kMarguerite>(u"それで、今は王女殿下のもとで", u"言葉を習っているそうですわね。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"はい。姫さま、やさしい、せんせい、です。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"ええ。あなたの話しぶりも、", u"ずいぶん達者になったものですわ。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"まだ、まだ、です。でも、がんばります。"),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha111000">), FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1),
    Speaks<Cast::kMarguerite>(u"ブノワ。遠い国から来たあなたが、", u"この国の王女殿下にお仕えしている。", u"縁とは不思議なものですわね。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ふるさと、とおい。でも、ここも、", u"わたしの、いばしょ、です。"),
    Speaks<Cast::kBenoit>(u"前のあるじさまの、おかげ、です。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"……よいお顔になりましたわ。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"姫さまの、おねがい、つたえました。", u"どうか、よろしく、おねがいします。"),
    FigureByCode<Cast::kMarguerite, 21>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1040>(Layer::Figure2),
    Speaks<Cast::kMarguerite>(u"ええ、確かに伺いました。", u"王女殿下によろしくお伝えして。"),
    FigureByCode<Cast::kMarguerite, 20>(Layer::Figure1), FigureByCode<Cast::kBenoit, 1041>(Layer::Figure2),
    Speaks<Cast::kBenoit>(u"ありがとう、ございます！"),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kWith33>(u"Scr64xxTrainingWith33"),
    Scene<kWith27>(u"Scr64xxTrainingWith27"),
    Scene<kWith24>(u"Scr64xxTrainingWith24"),
    Scene<kMemories>(u"Scr64xxMemoriesNearAndFar"),
};

} // namespace

// Returns a view over kScenes, an internal-linkage constexpr array with static storage, so the
// span stays valid for the whole run and nothing has to be freed. Entries come back in the listed
// order: kWith33, kWith27, kWith24, then kMemories, each paired with its name string by Scene<>.
// Every step array defined above appears in kScenes exactly once. A new step array is not returned
// here until it is wrapped in Scene<> and added to kScenes.
std::span<const SceneDef> Knight32TrainingScenes()
{
    // The array converts to std::span with its extent deduced from the declaration. The returned
    // size (four now) therefore follows any change to kScenes, with no separate count to keep in
    // step.
    return kScenes;
}

} // namespace GTav
