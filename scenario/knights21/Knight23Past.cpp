// Knight 23, Roland: the pieces of his past with the enchantress who once
// was his wife. Time has healed him: the maid asks how her poison failed,
// and the princess's answer has him tell it (the poison talk) or turns the
// talk to his fear of ladies and the quiet life at home he lost. The scene
// draws the princess and Roland closer, outside a replay.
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
template <int Line> constexpr const char16_t* R52 = kVce<"rol", 4220, 52, Line>;
template <int Line> constexpr const char16_t* M52 = kMaiVce<4220, 52, Line>;
constexpr const char16_t* kTerrace = kBac<"ha250000">;
constexpr int kTimeHealsSeen = 418;
constexpr int kCloser = 700;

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

constexpr SceneDef kPoisonTalk = Scene(u"Scr42xxPoisonTalk", kScr42xxPoisonTalk);

constexpr Step kScr4201TimeHeals[] = {
    ClearScreen(), Transition(0), MarkSeen(kTimeHealsSeen), Music(0, kMus<"06">),
    Backdrop(kTerrace), Figure1(kMaidStands), Figure2(kRolandStands), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure1(kMaidSpeaks),
    VoicePage(kMaid, M52<1>, u"ロラン様、ずっと伺いたかったのですけれど。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<1>, u"何でしょう、侍女殿。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M52<2>, u"あの晩、毒入りのお酒を召し上がったのに、", u"どうしてご無事だったのです？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<2>, u"……それは、まあ。", u"いろいろとありましてね。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M52<3>, u"まあ、はぐらかすおつもりですか。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<3>, u"ご婦人にお聞かせするような", u"話ではありませんよ。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M52<4>, u"姫様も、お聞きになりたいですわよね？"),
    Figure1(kMaidStands), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4201.txt(3237)", u"私だって、れっきとした淑女よ", u"いやなら、聞かないわ", u"侍女のどこが淑女なの？"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"わたくしだって、れっきとした淑女よ。", u"聞かせてちょうだい。"),
    Figure1(kMaidSpeaks),
    VoicePage(kMaid, M52<5>, u"ほら、姫様もこうおっしゃっています。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<4>, u"……淑女がお二人がかりとは、", u"分が悪い。"),
    VoicePage(kRoland, R52<5>, u"わかりました、降参です。"),
    Call(kPoisonTalk), Check(),
    Goto(4),
    Label(2),
    Page(kPrincess, u"いやなら、無理には聞かないわ。"),
    Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<6>, u"……姫様は、お優しい。"),
    Figure1(kMaidStartled), Figure2(kRolandStands),
    VoicePage(kMaid, M52<6>, u"まあ。わたくしは優しくないと", u"おっしゃりたいのですか？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<7>, u"い、いや、そういうわけでは。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M52<7>, u"ロラン様は、本当に", u"ご婦人が苦手でいらっしゃいますのね。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<8>, u"ええ。ですが、一番おっかないのは、", u"侍女殿のようなご婦人ですよ。"),
    Figure1(kMaidStartled), Figure2(kRolandStands),
    VoicePage(kMaid, M52<8>, u"まあ、失礼な！"),
    Figure1(kMaidStands), Figure2(kRolandLaughs),
    VoicePage(kRoland, R52<9>, u"はっはっは、ほら、それです。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"侍女のどこが、淑女なのかしら？"),
    Figure1(kMaidStartled),
    VoicePage(kMaid, M52<9>, u"ひ、姫様！？", u"それはあんまりでございます！"),
    Figure1(kMaidStands), Figure2(kRolandLaughs),
    VoicePage(kRoland, R52<10>, u"はっはっは！", u"これは一本取られましたな、侍女殿。"),
    Figure1(kMaidWorried), Figure2(kRolandStands),
    VoicePage(kMaid, M52<10>, u"ロラン様まで！", u"笑いごとではございません！"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<11>, u"いや、失敬。……こういう賑やかさは、", u"久しく忘れていました。"),
    VoicePage(kRoland, R52<12>, u"本当なら今頃は、故郷の領地で", u"年老いた両親の隣にいたはずでした。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    VoicePage(kMaid, M52<11>, u"ロラン様……。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    VoicePage(kRoland, R52<13>, u"……まあ、今はここも悪くない。", u"そう思っていますよ。"),
    Label(4),
    ReplayGuard(), IfReplay(5),
    AddAffinity(1, 23, kCloser), AddAffinity(23, 1, kCloser),
    Label(5),
    EndScene(),
};

constexpr SceneDef kScenes[] = {
    Scene(u"Scr4201TimeHeals", kScr4201TimeHeals),
    kPoisonTalk,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight23PastScenes()
{
    return kScenes;
}

} // namespace GTav
