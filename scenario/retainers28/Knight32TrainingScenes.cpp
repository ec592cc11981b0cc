// Knight 32's training scenes and recollection: supper at knight 33's home,
// where the girls teach him to hold a fork; a bout with knight 27; knight
// 24's advice and the maid's; and his call, as the princess's envoy, on
// the lord of area 10 whom he once served. They change nothing.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/retainers28/Knight32Frame.h"

namespace GTav
{

namespace
{

using namespace Knight32Frame;

// clang-format off
constexpr const char16_t* kMartheFace = PathByCode<Cast::kMother, 1>();
constexpr const char16_t* kAnnetteFace = kCha<"ce240001">;
constexpr const char16_t* kLisetteFace = PathByCode<Cast::kChild, 1>();
constexpr const char16_t* kLeftSilent = PathByCode<Cast::kBenoit, 1020>();
constexpr const char16_t* kLeftSpeaks = PathByCode<Cast::kBenoit, 1021>();
constexpr const char16_t* kColinSilent = PathByCode<Cast::kColin, 1040>();
constexpr const char16_t* kColinSpeaks = PathByCode<Cast::kColin, 1041>();
constexpr const char16_t* kThibaultSilent = PathByCode<Cast::kThibault, 1040>();
constexpr const char16_t* kThibaultSpeaks = PathByCode<Cast::kThibault, 1041>();
constexpr const char16_t* kMargueriteAlone = PathByCode<Cast::kMarguerite, 31>();
constexpr const char16_t* kMargueriteSilent = PathByCode<Cast::kMarguerite, 20>();
constexpr const char16_t* kMargueriteSpeaks = PathByCode<Cast::kMarguerite, 21>();

constexpr Step kWith33[] = {
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha311000">), Figure1(kLeftSpeaks), Figure2(kColinSpeaks), Wait(0, 10),
    TextWindow(), Figure1(kLeftSilent), Figure2(kColinSilent),
    Face(kMartheFace),
    Speaks<Cast::kMarthe>(u"さあ、たくさん召し上がってくださいね。", u"ブノワさん、遠慮はなしですよ。"),
    Face(nullptr), Figure1(kLeftSpeaks),
    Speaks<Cast::kBenoit>(u"ありがとう、ございます、マルトさん！"),
    Figure1(kLeftSilent), Figure2(kColinSpeaks),
    Speaks<Cast::kColin>(u"訓練の後は腹が減るでしょう。", u"家内の料理は、なかなかのものですよ。"),
    Figure1(kLeftSpeaks), Figure2(kColinSilent),
    Speaks<Cast::kBenoit>(u"はい！　とても、いい、におい、です。"),
    Figure1(kLeftSilent), Figure2(kColinSpeaks),
    Speaks<Cast::kColin>(u"こら、アネット、リゼット。", u"お客様をじろじろ見るものじゃないぞ。"),
    Figure2(kColinSilent), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"だって、ブノワさん、フォークを", u"グーで握ってるんだもん。"),
    Face(kLisetteFace),
    Speaks<Cast::kLisette>(u"スープ、こぼれてるー。"),
    Face(nullptr), Figure2(kColinSpeaks),
    Speaks<Cast::kColin>(u"お前たち……いや、参ったな。", u"失礼しました、ブノワ殿。"),
    Figure1(kLeftSpeaks), Figure2(kColinSilent),
    Speaks<Cast::kBenoit>(u"いいえ。だいじょうぶ、です。"),
    Speaks<Cast::kBenoit>(u"わたしの、くに、ゆびで、たべます。", u"だから、フォーク、むずかしい。"),
    Figure1(kLeftSilent), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"じゃあ、わたしが教えてあげる！"),
    Face(nullptr), Figure1(kLeftSpeaks),
    Speaks<Cast::kBenoit>(u"ほんとう、ですか？　おねがい、します！"),
    Figure1(kLeftSilent), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"人差し指をここにのせて……", u"そう、鉛筆みたいに持つの。"),
    Face(nullptr), Figure1(kLeftSpeaks),
    Speaks<Cast::kBenoit>(u"こう、ですか？　……おお、できた！"),
    Figure1(kLeftSilent), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"上手！　ブノワさん、えらいえらい。"),
    Face(nullptr), Figure2(kColinSpeaks),
    Speaks<Cast::kColin>(u"はは、先生が板についていますね。", u"ブノワ殿、いつでも食べに来てください。", u"娘たちも喜びますから。"),
    Figure1(kLeftSpeaks), Figure2(kColinSilent),
    Speaks<Cast::kBenoit>(u"コランさんの、かぞく、あたたかい、です。"),
    EndScene(),
};

constexpr Step kWith27[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha261000">), Wait(0, 10),
    TextWindow(),
    Figure1(kLeftSpeaks), Figure2(kThibaultSilent),
    Speaks<Cast::kBenoit>(u"ティボーさん、しょうぶ、です！"),
    Figure1(kLeftSilent), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(u"おう、望むところだぜ、ブノワの旦那！"),
    Figure1(kLeftSpeaks), Figure2(kThibaultSilent),
    Speaks<Cast::kBenoit>(u"……だんな？　わたし、だんな、ちがう。", u"けっこん、してない、です。"),
    Figure1(kLeftSilent), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(u"いや、そういう意味じゃねえんでさあ！"),
    Figure1(kLeftSpeaks), Figure2(kThibaultSilent),
    Speaks<Cast::kBenoit>(u"この国の、ことば、むずかしい……。"),
    Figure1(kLeftSilent), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(u"言葉なんざ、剣を合わせりゃ要らねえよ。", u"さあ、来な！"),
    Figure1(kLeftSpeaks), Figure2(kThibaultSilent),
    Speaks<Cast::kBenoit>(u"……ティボーさん、つよい！", u"でも、わたしも、まけない！"),
    Figure1(kLeftSilent), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(u"へへっ、いい腕だ。", u"旦那とは気が合いそうだぜ。"),
    EndScene(),
};

constexpr Step kWith24[] = {
    Music(0, kMus<"03">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha261000">), Figure2(kPairedSilent), FigureByCode<Cast::kMarcel, 1021>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kMarcel>(u"ブノワ殿、剣の腕は見事なものです。", u"ですが、姫君への贈り物となると……", u"少々、力が入りすぎているようですね。"),
    Speaks<Cast::kMarcel>(u"花一輪でも、選ぶ心があれば", u"立派な贈り物になるものですよ。"),
    Speaks<Cast::kMarcel>(u"迷ったら、あの侍女殿に相談なさい。", u"女性の心は、女性に訊くのが一番です。"),
    Music(0, kMus<"06">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha151000">), Figure1(kMaidListens), Figure2(kPairedSpeaks), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kBenoit>(u"侍女さん、マルセルさんが、", u"あなたに、そうだん、しなさい、と。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), Figure2(kPairedSilent),
    Speaks<Cast::kMaid>(u"マルセル様が？　まあ。"),
    Speaks<Cast::kMaid>(u"喜んでお手伝いしますよ。"),
    Speaks<Cast::kMaid>(u"まずは、姫様が何をお好きか、", u"一緒に考えてみましょう。", u"鉄のおもりは抜きで、ですよ？"),
    EndScene(),
};

constexpr Step kMemories[] = {
    Music(0, kMus<"04">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha110000">), Wait(30, 30),
    TextWindow(), Figure1(kMargueriteAlone),
    Speaks<Cast::kMarguerite>(u"王女殿下のお使い？　お通しして。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"……おひさしぶり、です。", u"前のあるじさま。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"まあ、ブノワではありませんの！", u"王女殿下の騎士になったとは聞いていましたわ。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"はい。きょうは、姫さまの、つかい、です。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"立ち話もなんですわね。", u"奥へどうぞ、お話はそれから。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha210000">), Figure1(kMargueriteSilent), Figure2(kPairedSilent), Wait(0, 10),
    TextWindow(),
    Figure1(kMargueriteSpeaks),
    Speaks<Cast::kMarguerite>(u"南の港で、言葉も通じず", u"途方に暮れていたあなたを拾ったのが、", u"昨日のことのようですわ。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"あのとき、わたし、「はい」しか、", u"いえません、でした。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"そうでしたわね。何を言っても「はい」。", u"犬を洗えと言っても、壁を塗れと言っても。"),
    Speaks<Cast::kMarguerite>(u"……一度など、わたくしの馬を丸ごと", u"洗い上げてしまったのでしたわ。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"うま、よろこんで、いました。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"ふふっ。違いありませんわ。"),
    Speaks<Cast::kMarguerite>(u"それで、今は王女殿下のもとで", u"言葉を習っているそうですわね。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"はい。姫さま、やさしい、せんせい、です。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"ええ。あなたの話しぶりも、", u"ずいぶん達者になったものですわ。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"まだ、まだ、です。でも、がんばります。"),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha111000">), Figure1(kMargueriteSilent), Figure2(kPairedSilent), Wait(0, 10),
    TextWindow(),
    Figure1(kMargueriteSpeaks),
    Speaks<Cast::kMarguerite>(u"ブノワ。遠い国から来たあなたが、", u"この国の王女殿下にお仕えしている。", u"縁とは不思議なものですわね。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"ふるさと、とおい。でも、ここも、", u"わたしの、いばしょ、です。"),
    Speaks<Cast::kBenoit>(u"前のあるじさまの、おかげ、です。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"……よいお顔になりましたわ。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
    Speaks<Cast::kBenoit>(u"姫さまの、おねがい、つたえました。", u"どうか、よろしく、おねがいします。"),
    Figure1(kMargueriteSpeaks), Figure2(kPairedSilent),
    Speaks<Cast::kMarguerite>(u"ええ、確かに伺いました。", u"王女殿下によろしくお伝えして。"),
    Figure1(kMargueriteSilent), Figure2(kPairedSpeaks),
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

std::span<const SceneDef> Knight32TrainingScenes()
{
    return kScenes;
}

} // namespace GTav
