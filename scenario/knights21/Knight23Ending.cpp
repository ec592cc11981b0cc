// Knight 23, Roland: his ending beside the queen a year after her
// coronation, where a neighbouring queen's visit brings back the enchantress,
// and the epilogue in which he takes his pupil Hugues (knight 21) off to the
// mountains to train. Neither changes the game beyond its seen flag.
#include "scenario/kit/SceneRegistry.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kRoland = Knights21::kRoland;
constexpr const char16_t* kHugues = Knights21::kHugues;
constexpr const char16_t* kEnchantress = u"黒衣の女"; // knight 23's former wife
constexpr const char16_t* kGuardKnight = u"近衛騎士";
constexpr const char16_t* kThroneRoom = kBac<"ha070000">;
constexpr const char16_t* kBalcony = kBac<"ha280000">;
constexpr const char16_t* kEnchantressFace = kCha<"ce210001">;
constexpr const char16_t* kGuardKnightFace = kCha<"ce120001">;
constexpr const char16_t* kNarratorFace = kCha<"ce000001">;
constexpr const char16_t* kRolandStands = kCha<"cc021040">;
constexpr const char16_t* kRolandSpeaks = kCha<"cc021041">;
constexpr const char16_t* kRolandStartled = kCha<"cc021241">;
constexpr const char16_t* kRolandTrains = kCha<"cc021030">;
constexpr const char16_t* kRolandTrainsSpeaks = kCha<"cc021031">;
constexpr const char16_t* kHuguesStands = kCha<"cc001030">;
constexpr const char16_t* kHuguesSpeaks = kCha<"cc001031">;
constexpr const char16_t* kMaidStands = kCha<"ca010040">;
constexpr const char16_t* kMaidSpeaks = kCha<"ca010041">;
constexpr const char16_t* kMaidStartled = kCha<"ca010241">;

template <int Line> constexpr const char16_t* R71 = kVce<"rol", 4271, 1, Line>;
template <int Line> constexpr const char16_t* M71 = kMaiVce<4271, 1, Line>;
template <int Line> constexpr const char16_t* R74 = kVce<"rol", 4274, 1, Line>;
template <int Line> constexpr const char16_t* H74 = kHugVce<4274, 1, Line>;

// The year after the coronation, once the shared coronation epilogue has
// faded out.
constexpr Step kYearLater[] = {
    ClearScreen(), Transition(0), MarkSeen(225), Backdrop(kThroneRoom), Wait(30, 30),
    TextWindow(), Face(kNarratorFace),
    Page(kNarration, u"新しい女王の戴冠から、一年が過ぎた。"),
    Page(kNarration, u"女王のかたわらには、夫であり近衛隊長でもある", u"騎士ロランの姿があった。"),
    Page(kNarration, u"この日、城には隣国の女王が", u"訪れることになっていた。"),
    Figure1(kRolandStands), Figure2(kMaidSpeaks), Face(kPrincessFace),
    VoicePage(kMaid, M71<1>, u"陛下、ロラン様。隣国の女王陛下が、", u"間もなくお着きでございます。"),
    Figure1(kRolandSpeaks), Figure2(kMaidStands),
    VoicePage(kRoland, R71<1>, u"ああ。警備の手配は済ませてある。", u"陛下は、どうかごゆるりと。"),
    Figure1(kRolandStands), Figure2(kMaidSpeaks),
    VoicePage(kMaid, M71<2>, u"ロラン様ったら、ご夫婦でいらっしゃるのに", u"相変わらず堅苦しいこと。"),
    Figure2(kMaidStands), Face(kGuardKnightFace),
    Page(kGuardKnight, u"申し上げます！　隣国の女王陛下、", u"ご到着にございます！"),
    Face(kPrincessFace), Sound(kSnd<"001">), Pause(30),
    Figure2(kMaidSpeaks),
    VoicePage(kMaid, M71<3>, u"まあ、なんと華やかなご一行でしょう。"),
    Figure1(kRolandSpeaks), Figure2(kMaidStands),
    VoicePage(kRoland, R71<2>, u"……供回りの数が多いな。", u"念のため、俺が前に出ます。"),
    Figure1(kRolandStands), Figure2(kMaidSpeaks),
    VoicePage(kMaid, M71<4>, u"お付きの侍女だけでも、", u"十人はいらっしゃいますわね。"),
    Figure2(kMaidStands), Music(0, nullptr), Sound(kSnd<"008">), Pause(30),
    Face(kEnchantressFace),
    Page(kEnchantress, u"ごきげんよう、女王陛下。", u"……それに、ロラン。お久しぶりね。"),
    Face(kPrincessFace), Figure1(kRolandStartled),
    VoicePage(kRoland, R71<3>, u"お、お前は……！"),
    Figure2(kMaidStartled),
    VoicePage(kMaid, M71<5>, u"あ、あの時の魔女！？", u"どうして隣国の女王陛下のお供に！"),
    Face(kEnchantressFace),
    Page(kEnchantress, u"ふふ、今は隣国にお仕えしておりますの。", u"本当の勝負は、これからですわよ。"),
    EndScene(),
};

// The coronation epilogue plays first whatever it answers, then fades out;
// a game stopped in it stops here, before the year-later stage.
int Scr4271EndingBody(CGTavScr& s)
{
    constexpr Step kOpening[] = { Music(30, kMus<"02">) };
    constexpr Step kFade[] = { FadeOutSceneAlt(), Check() };
    RunSteps(s, kOpening, u"Scr4271EndingBody");
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    if (!RunSteps(s, kFade, u"Scr4271EndingBody"))
        return 0;
    return RunSteps(s, kYearLater, u"Scr4271EndingBody");
}

constexpr SceneDef kEndingBody = SceneFunction(u"Scr4271EndingBody", &Scr4271EndingBody);

constexpr Step kScr4271Ending[] = {
    Call(kEndingBody),
};

constexpr Step kScr4274EndingEpilogue[] = {
    ClearScreen(), Transition(0), MarkSeen(206), Music(0, kMus<"03">),
    Backdrop(kBalcony), TextWindow(), Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<1>, u"ユーグ、終わったな。", u"姫様……いや、陛下の戴冠だ。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    VoicePage(kHugues, H74<1>, u"はい、ロラン殿。", u"僕、まだ夢を見ているみたいです。"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<2>, u"俺たちの役目は、ひとまず果たした。"),
    VoicePage(kRoland, R74<3>, u"だが、気を抜くなよ。", u"陛下を狙う連中は、まだいくらでもいる。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    VoicePage(kHugues, H74<2>, u"わかっています。だからこそ、", u"僕はもっと強くならないと。"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<4>, u"ほう。"),
    VoicePage(kRoland, R74<5>, u"人を斬らずに守る剣、", u"まだ諦めてはいないんだな。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    VoicePage(kHugues, H74<3>, u"はい。その剣を、僕は極めたいんです。"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<6>, u"……ふっ。まったく、", u"強情な弟子を持ったもんだ。"),
    VoicePage(kRoland, R74<7>, u"だがな、ユーグ。お前の師でいられたことを、", u"俺は誇りに思う。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    VoicePage(kHugues, H74<4>, u"ロラン殿……！"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<8>, u"よし、決めた。明日から山に籠るぞ。", u"二人で、一から鍛え直しだ。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    VoicePage(kHugues, H74<5>, u"え、明日からですか！？"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<9>, u"善は急げだ。陛下には、", u"俺から話を通しておく。"),
    Figure1(kRolandTrains), Figure2(kHuguesSpeaks),
    VoicePage(kHugues, H74<6>, u"……はい！", u"どこまでもお供します、ロラン殿！"),
    Figure1(kRolandTrainsSpeaks), Figure2(kHuguesStands),
    VoicePage(kRoland, R74<10>, u"はっはっは！", u"音を上げても知らんぞ、ユーグ。"),
    FadeOutScene(),
};

constexpr SceneDef kScenes[] = {
    Scene(u"Scr4271Ending", kScr4271Ending),
    kEndingBody,
    Scene(u"Scr4274EndingEpilogue", kScr4274EndingEpilogue),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight23EndingScenes()
{
    return kScenes;
}

} // namespace GTav
