// Knight 23, Roland: the pieces of his past with the enchantress who once
// was his wife. The poison talk is the princess's teasing answer in the
// scene where time has healed him: how he withstood her poison.
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kRoland = Knights21::kRoland;
constexpr const char16_t* kMaidStands = kCha<"ca010020">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010021">;
constexpr const char16_t* kMaidStartled = kCha<"ca010221">;
constexpr const char16_t* kMaidWorried = kCha<"ca010421">;
constexpr const char16_t* kRolandStands = kCha<"cc021040">;
constexpr const char16_t* kRolandSpeaks = kCha<"cc021041">;
constexpr const char16_t* kRolandLaughs = kCha<"cc021141">;

template <int Line> constexpr const char16_t* R53 = kVce<"rol", 4220, 53, Line>;
template <int Line> constexpr const char16_t* M53 = kMaiVce<4220, 53, Line>;

// The maid on layer 1 and Roland on layer 2: the speaker takes his or her
// speaking picture, the other the silent one.
constexpr Step kScr42xxPoisonTalk[] = {
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R53<1>, u"……姫様にまでせがまれては、", u"話さぬわけにはいきませんね。"),
    VoicePage(kRoland, R53<2>, u"あの女の武器は、剣でも魔術でもない。", u"毒でした。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M53<1>, u"毒、でございますか……。"),
    VoicePage(kMaid, M53<2>, u"では、ロラン様がご無事だったのは", u"なぜなのです？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R53<3>, u"親父のおかげです。あの女の素性を、", u"親父は早くから疑っていた。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M53<3>, u"お父上が？"),
    Figure1(kMaidWorried),
    VoicePage(kMaid, M53<4>, u"それなら、なぜ婚儀を", u"お止めにならなかったのです。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R53<4>, u"止められて聞くような歳では", u"なかったんですよ。俺も若かった。"),
    VoicePage(kRoland, R53<5>, u"親父は黙って、ある毒の名を", u"俺に教えてくれました。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M53<5>, u"その毒を、どうなさったのです？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R53<6>, u"毎日ほんの少しずつ、", u"自分で飲んでおりました。"),
    Figure1(kMaidStartled), Figure2(kRolandStands),
    VoicePage(kMaid, M53<6>, u"まあ、毒をご自分で！？", u"なんて無茶をなさるのです。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R53<7>, u"少しずつなら、体のほうが慣れる。", u"古い近衛の知恵というやつです。"),
    VoicePage(kRoland, R53<8>, u"あの女が一服盛った晩も、", u"腹を下した程度で済みました。"),
    Figure1(kMaidWorried), Figure2(kRolandStands),
    VoicePage(kMaid, M53<7>, u"……笑いごとではございませんよ。"),
    Figure1(kMaidStands), Figure2(kRolandLaughs),
    VoicePage(kRoland, R53<9>, u"はは、違いない。", u"あの晩の腹痛は、今でも忘れられません。"),
    Figure1(kMaidWorried), Figure2(kRolandStands),
    VoicePage(kMaid, M53<8>, u"もう。姫様の前で、", u"そのようなお話をなさって。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R53<10>, u"……姫様、妙な話を", u"お聞かせしてしまいました。お許しを。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M53<9>, u"お口直しに、お茶をお淹れいたしますわ。", u"ロラン様も、ご一緒にどうぞ。"),
};

constexpr SceneDef kScenes[] = {
    Scene(u"Scr42xxPoisonTalk", kScr42xxPoisonTalk),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight23PastScenes()
{
    return kScenes;
}

} // namespace GTav
