// Knight 33's summons and the clumsy gift: his first visit to the
// princess's room, a formal visit, an afternoon at his home where his
// daughters make her play, and the wooden doll he carved for her himself.
// Each raises the princess's affinity toward him outside a replay; the doll
// is put into her goods unless she declines it.
//
// A stop inside the game of playing house ends the third summon there: its
// gain would otherwise still be made after the game had ended.
#include "scenario/cast/Cast.h"
#include "scenario/retainers28/Knight33Household.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;
using namespace Knight33Household;

constexpr int kKnight = 33;
constexpr int kSummonGain = 500;
constexpr int kGiftGain = 1500;
constexpr int kDoll = 1210;
constexpr int kEnd = 90;

// clang-format off
constexpr const char16_t* kListens = PathByCode<Cast::kColin, 1030>();
constexpr const char16_t* kSpeaks = PathByCode<Cast::kColin, 1031>();
constexpr const char16_t* kBeams = PathByCode<Cast::kColin, 1131>();
constexpr const char16_t* kAbashed = PathByCode<Cast::kColin, 1431>();
constexpr const char16_t* kDollPicture = kCha<"ce710001">;
constexpr const char16_t* kRoom = kBac<"ha160000">;

constexpr Step kSummon1[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kRoom), Face(kPrincessFace), Wait(0, 10),
    TextWindow(), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"姫様、お呼びでしょうか。"),
    Speaks<Cast::kColin>(u"こうして姫様のお部屋に伺うのは、", u"初めてですね。"),
    Speaks<Cast::kColin>(u"いやはや、緊張いたします。", u"家では娘たちに振り回されてばかりで、", u"かしこまった場には慣れておりませんので。"),
    Speaks<Cast::kColin>(u"何か、私にできることがあれば", u"何なりとお申し付けください。", u"剣でも、子守りでも。"),
    ClearText(), Transition(0),
    Choose(u"scr/6551.txt(134)", u"娘さんたちの話を聞かせて", u"剣の腕を見せて", u"子守りが得意なの？"),
    Figure2(kListens),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"娘さんたちの話を聞かせて"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"はは、よろしいのですか？"),
    Speaks<Cast::kColin>(u"上のアネットはしっかり者で、", u"下のリゼットは甘えん坊でして。", u"……いや、話し出すと止まりませんな。"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"剣の腕を見せて"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"では、次の訓練の折にでも。", u"派手な剣ではありませんが、", u"守るための剣なら自信があります。"),
    Speaks<Cast::kColin>(u"家族を守るために磨いた剣です。", u"姫様も、必ずお守りしましょう。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"子守りが得意なの？"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"ええ、それはもう。", u"寝かしつけの歌なら、十は歌えますよ。", u"……姫様には必要ありませんね、失礼しました。"),
    Label(4),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kSummonGain),
    Label(kEnd),
};

constexpr Step kSummon2[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kRoom), Face(kPrincessFace), Wait(0, 10),
    TextWindow(), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"姫様、本日はご報告に参りました。", u"城下の見回り、滞りなく済んでおります。"),
    Speaks<Cast::kColin>(u"民の暮らしも落ち着いております。", u"ご安心ください。"),
    ClearText(), Transition(0),
    Choose(u"scr/6551.txt(232)", u"ご苦労さま", u"家族は元気？", u"少し休んでいって"),
    Figure2(kListens),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"ご苦労さま"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"もったいないお言葉です。", u"姫様のお言葉が、何よりの褒美ですよ。", u"家内にも自慢しておきましょう。"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"家族は元気？"),
    Figure2(kBeams),
    Speaks<Cast::kColin>(u"はい、おかげさまで。", u"末の子が、ようやく歩き始めまして。"),
    Speaks<Cast::kColin>(u"昨夜は三歩、歩いたのですよ。", u"三歩も。……はは、親馬鹿ですな。", u"つい話したくなってしまいまして。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"少し休んでいって"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"では、お言葉に甘えて。", u"……姫様のお部屋は、静かで落ち着きますね。"),
    Label(4),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kSummonGain),
    Label(kEnd),
};

constexpr Step kPlayHouse[] = {
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"じゃあ、わたしがお母さん役ね！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"リゼットは、赤ちゃん！"),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"お姫様は、お父さんのお嫁さん役！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"お姫様、お父さんと仲良くしてね。"),
    ClearText(), Transition(0),
    Choose(u"scr/6551.txt(408)", u"いいわよ", u"お母さん役がいいわ"),
    Branch(1, 2),
    Goto(3),
    Label(1), Speaks<Cast::kPrincess>(u"いいわよ"), Goto(3),
    Label(2), Speaks<Cast::kPrincess>(u"お母さん役がいいわ"),
    Label(3),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"こ、こら、お前たち。", u"姫様に何ということを……。"),
    Figure2(kListens), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お父さん、お仕事から帰ってきたら", u"「ただいま」でしょ！"),
    Face(kLisetteFace),
    Speaks<Cast::kLisette>(u"ただいまのちゅー！"),
    Face(nullptr), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"……姫様、申し訳ありません。", u"娘たちには、後でよく言い聞かせます。"),
    Figure2(kListens), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お父さん、顔が真っ赤！"),
    Face(kLisetteFace),
    Speaks<Cast::kLisette>(u"まっかっかー！"),
    Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お姫様、お父さんはね、", u"お母さんにもいつもこうなの。", u"照れ屋さんなんだよ。"),
    Speaks<Cast::kAnnette>(u"だから、気にしないでね！"),
    Face(nullptr), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"……参ったな。"),
};
constexpr SceneDef kPlayHouseScene = Scene<kPlayHouse>(u"Scr6551Summon3PlayHouse");

constexpr Step kSummon3[] = {
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha030000">), Wait(0, 10), Pause(30),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha310000">), Face(kPrincessFace), Figure2(kSpeaks), Wait(30, 30, kTrs<"6">),
    TextWindow(), Figure2(kListens),
    Face(kAnnetteFace), Speaks<Cast::kAnnette>(u"お姫様、いらっしゃい！　遊ぼう！"),
    Face(kLisetteFace), Speaks<Cast::kLisette>(u"あそぼー！　何して遊ぶ？"),
    ClearText(), Transition(0),
    Choose(u"scr/6551.txt(341)", u"鬼ごっこをしましょう", u"おままごとをしましょう"),
    Branch(1, 2),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"鬼ごっこをしましょう"),
    Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"では、私が鬼をやりましょう。"),
    Figure2(kListens), Face(kAnnetteFace),
    Speaks<Cast::kAnnette>(u"お父さん、足が速いからずるい！"),
    Face(kLisetteFace),
    Speaks<Cast::kLisette>(u"お姫様、いっしょに逃げよう！"),
    Face(nullptr), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"はは、手加減はいたしますよ。", u"……さあ、十数えますよ！"),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"おままごとをしましょう"),
    Call(kPlayHouseScene), Check(),
    Label(4),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kSummonGain),
    Label(kEnd),
};

constexpr Step kClumsyGift[] = {
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(kLayerTextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kRoom), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"姫様、今日はお渡ししたいものが。"),
    Speaks<Cast::kColin>(u"その……夜なべをして作ったのですが、", u"どうにも不器用なもので。"),
    Speaks<Cast::kColin>(u"娘たちには、いつも笑われるのです。", u"お父さんの人形は変な顔だ、と。"),
    Face(kDollPicture),
    Speaks<Cast::kColin>(u"木彫りの人形です。", u"姫様に似せたつもりなのですが……。", u"……はは、似ていませんね。"),
    Figure2(kListens), Face(kPrincessFace),
    ClearText(), Transition(0),
    Choose(u"scr/6551.txt(572)", u"ありがとう、大切にするわ", u"こういうのが欲しかったの", u"気持ちだけで十分よ"),
    Branch(1, 1, 2),
    Goto(3),
    Label(1),
    Speaks<Cast::kPrincess>(u"ありがとう、大切にするわ"),
    Goto(3),
    Label(2),
    Speaks<Cast::kPrincess>(u"気持ちだけで十分よ"),
    Figure2(kAbashed),
    Speaks<Cast::kColin>(u"……そう、ですか。いえ、当然です。", u"姫様にお渡しする品ではありませんでした。"),
    EndScene(),
    Return(),
    Label(3),
    ReplayGuard(), IfReplay(4),
    Sound(kSnd<"068">), GiveItem(kDoll),
    Face(kDollPicture), TextWindow(), GoodsPage(kDoll),
    Label(4),
    Face(kPrincessFace), Figure2(kSpeaks),
    Speaks<Cast::kColin>(u"受け取っていただけるとは。"),
    Speaks<Cast::kColin>(u"娘たちに話したら、", u"きっと大喜びしますよ。"),
    Speaks<Cast::kColin>(u"……次は、もう少し", u"男前に彫れるよう励みます。"),
    IfReplay(kEnd),
    AddAffinity(1, kKnight, kGiftGain),
    Label(kEnd),
    EndScene(),
};
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kSummon1>(u"Scr6551Summon1"),
    Scene<kSummon2>(u"Scr6551Summon2"),
    Scene<kSummon3>(u"Scr6551Summon3"),
    kPlayHouseScene,
    Scene<kClumsyGift>(u"Scr6551ClumsyGift"),
};

} // namespace

std::span<const SceneDef> Knight33SummonScenes()
{
    return kScenes;
}

} // namespace GTav
