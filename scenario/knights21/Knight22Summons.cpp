// Knight 22, Simon: the five conversations when the princess summons him to
// her room, from his praise of the lively castle to the thirst he can no
// longer hide and the blood she offers. The warmer answers raise her
// affinity toward him; these scenes read the replay field as they find it.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kRoom = kBac<"ha160000">;
constexpr const char16_t* kGarden = kBac<"ha090000">;
constexpr const char16_t* kCorridor = kBac<"ha150000">;
constexpr const char16_t* kBlack = kBac<"hb000100">;
constexpr const char16_t* kSimonStands = PathByCode<Cast::kSimon, 1030>();
constexpr const char16_t* kSimonSpeaks = PathByCode<Cast::kSimon, 1031>();
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 21>();
constexpr int kWarmer = 500;

template <int Scene, int Line> constexpr const char16_t* S = kVce<"sim", 4151, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4151, Scene, Line>;

constexpr Step kScr4151Summon1[] = {
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kRoom), Figure1(kSimonSpeaks), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 1> }, u"姫君。この城は、いつも賑やかだな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 2> }, u"人の声が絶えぬ城というのは、", u"悪くないものだ。"),
    Figure1(kSimonStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(176)", u"賑やかでよかったわ", u"楽しんでいる？", u"あなたの故郷は？"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Speaks<Cast::kPrincess>(u"賑やかでよかったわ"), Figure1(kSimonSpeaks),
    VoiceSay(Cast::kSimon.plate, S<81, 3>, u"ああ。姫君の人徳というものだろう。"),
    Goto(4),
    Label(2), Speaks<Cast::kPrincess>(u"楽しんでいる？"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 4> }, u"……楽しむ、か。", u"そのような言葉は、久しく忘れていた。"),
    VoiceSay(Cast::kSimon.plate, S<81, 5>, u"だが、そうだな。", u"……悪くはない。"),
    Goto(4),
    Label(3), Speaks<Cast::kPrincess>(u"あなたの故郷は？"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 6> }, u"俺の故郷は、黒貴族の領地だ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 7> }, u"昼も薄暗い森に囲まれた、", u"静かな土地でな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 8> }, u"民は日暮れとともに戸を閉ざし、", u"夜は物音ひとつしない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<81, 9> }, u"主の留守を預かって、", u"俺はずっとそこを治めてきた。"),
    VoiceSay(Cast::kSimon.plate, S<81, 10>, u"……この城の賑わいとは、", u"まるで違う。"),
    Label(4),
    ShowPage(),
};

constexpr Step kScr4151Summon2[] = {
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kGarden), Figure1(kSimonSpeaks), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 1> }, u"今日は風が心地よいな、姫君。", u"……日差しが少々、眩しいが。"),
    Figure1(kSimonStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(346)", u"気持ちのいい日ね", u"こんな日が続けばいいのに", u"吸血鬼でもそう感じるの？"),
    Branch(1, 2, 3),
    Goto(5),
    Label(1), Speaks<Cast::kPrincess>(u"気持ちのいい日ね"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 2> }, u"ああ。木陰にいれば、", u"俺にも過ごしやすい。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 3> }, u"花の香りが、風に乗ってくる。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 4> }, u"こうしていると、", u"剣を持つことを忘れそうになる。"),
    VoiceSay(Cast::kSimon.plate, S<82, 5>, u"……いかんな。気が緩んでいる。"),
    Goto(4),
    Label(2), Speaks<Cast::kPrincess>(u"こんな日が続けばいいのに"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 6> }, u"……続けばいい、か。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 7> }, u"戦が終われば、", u"そういう日々も来るのだろう。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 8> }, u"その日まで、", u"姫君の盾となろう。"),
    VoiceSay(Cast::kSimon.plate, S<82, 9>, u"それが俺の務めだ。"),
    Goto(4),
    Label(3), Speaks<Cast::kPrincess>(u"吸血鬼でもそう感じるの？"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 10> }, u"半分は人の血だ。", u"感じることは、人と変わらん。"),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 11> }, u"ただ、日の光だけは", u"どうにも好きになれんがな。"),
    VoiceSay(Cast::kSimon.plate, S<82, 12>, u"くく……", u"木陰を選んでくれて、助かった。"),
    Label(4),
    ShowPage(),
    Label(5),
    ClearScreen(), Transition(0), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kCorridor), Face(kPrincessFace), Figure1(kSimonSpeaks), Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<82, 13> }, u"……長居をした。", u"城の中へ戻ろう、姫君。"),
    IfReplay(9), AddAffinity(1, 22, kWarmer), Label(9),
};

constexpr Step kScr4151Summon3[] = {
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kRoom), Figure1(kSimonSpeaks), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 1> }, u"姫君。……少し、背が伸びたか。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 2> }, u"いや、背ではないな。", u"顔つきが変わった。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 3> }, u"初めて会った頃より、", u"ずいぶん大人びて見える。"),
    Figure1(kSimonStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(528)", u"ありがとう", u"気のせいよ", u"恋をすると大人になるのよ"),
    Branch(1, 2, 3),
    Goto(5),
    Label(1), Speaks<Cast::kPrincess>(u"ありがとう"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 4> }, u"礼には及ばん。", u"思ったことを言ったまでだ。"),
    VoiceSay(Cast::kSimon.plate, S<83, 5>, u"……王位に挑む者の顔だ。"),
    Goto(4),
    Label(2), Speaks<Cast::kPrincess>(u"気のせいよ"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 6> }, u"気のせいではない。", u"俺の目は、夜でもよく見える。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 7> }, u"くく……", u"昼間なら、なおさらだ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 8> }, u"姫君は、日ごとに変わっていく。"),
    VoiceSay(Cast::kSimon.plate, S<83, 9>, u"人の時の流れは、速いものだな。"),
    Goto(4),
    Label(3), Speaks<Cast::kPrincess>(u"恋をすると大人になるのよ"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 10> }, u"こ、恋……？"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 11> }, u"……そうか。", u"姫君にも、想う相手がいるのか。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 12> }, u"いや、詮索はすまい。", u"俺の口出しすることではない。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 13> }, u"ただ……。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 14> }, u"その相手が、", u"姫君を泣かせぬ男であればよい。"),
    VoiceSay(Cast::kSimon.plate, S<83, 15>, u"……忘れてくれ。", u"余計なことを申した。"),
    Label(4),
    ShowPage(),
    Label(5),
    ClearScreen(), Transition(0), Backdrop(kBlack), Wait(20, 20),
    Backdrop(kRoom), Face(kPrincessFace), Figure1(kSimonSpeaks), Wait(20, 20), TextWindow(),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 16> }, u"そろそろ失礼する、姫君。"),
    Speaks<Cast::kSimon>(VoiceLine { S<83, 17> }, u"……今日の姫君の顔は、", u"忘れぬようにしておこう。"),
    IfReplay(9), AddAffinity(1, 22, kWarmer), Label(9),
};

constexpr Step kLeave[] = { ClearLayer(kLayerFigure1), Sound(kSnd<"012">), Wait(20, 20) };

constexpr Step kScr4151Summon4BloodOffer[] = {
    Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<94, 1> }, u"……いかん、姫君。", u"それだけは、受け取れん。"),
    ClearText(), Pause(20),
    TextWindow(), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<94, 2> }, u"……許されたい。", u"ほんの、一滴だけ……。"),
    ClearScreen(), Transition(0), Backdrop(kBlack), Wait(30, 30),
    IfReplay(9), AddAffinity(1, 22, kWarmer), Label(9),
};

constexpr SceneDef kBloodOffer = Scene<kScr4151Summon4BloodOffer>(u"Scr4151Summon4BloodOffer");

constexpr Step kScr4151Summon4NeverHate[] = {
    Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<93, 1> }, u"嫌いになど、なるものか。", u"……なれるはずがない。"),
    Figure1(kSimonStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(925)", u"それなら、行ってもいいわ", u"わたしの血をあげる"),
    Branch(1, 2),
    Return(),
    Label(1), Speaks<Cast::kPrincess>(u"それなら、行ってもいいわ"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<93, 2> }, u"……すまん。必ず戻る。"),
    kLeave[0], kLeave[1], kLeave[2],
    Return(),
    Label(2), Speaks<Cast::kPrincess>(u"わたしの血をあげる"), Call(kBloodOffer),
};

constexpr SceneDef kNeverHate = Scene<kScr4151Summon4NeverHate>(u"Scr4151Summon4NeverHate");

constexpr Step kScr4151Summon4[] = {
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kRoom), Figure1(kSimonSpeaks), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 1> }, u"姫君、折り入って頼みがある。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 2> }, u"しばらく、暇をいただきたい。"),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 3> }, u"近頃、渇きが抑えきれん。", u"このままでは、いずれ姫君を傷つける。"),
    Figure1(kSimonStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(858)", u"行ってもいいわ", u"わたしが嫌いになったの？", u"わたしの血が欲しいのね"),
    Branch(1, 2, 3),
    Return(),
    Label(1), Speaks<Cast::kPrincess>(u"行ってもいいわ"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<91, 4> }, u"……かたじけない。", u"渇きが収まれば、必ず戻る。"),
    kLeave[0], kLeave[1], kLeave[2],
    Return(),
    Label(2), Speaks<Cast::kPrincess>(u"わたしが嫌いになったの？"), Call(kNeverHate), Return(),
    Label(3), Speaks<Cast::kPrincess>(u"わたしの血が欲しいのね"), Call(kBloodOffer),
};

constexpr Step kScr4151Summon5Enthralled[] = {
    Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<85, 1> }, u"……わたくし、お茶の支度を", u"してまいりますわね。"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"012">), Wait(20, 30),
    Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<85, 1> }, u"……気を遣わせたな。"),
    Speaks<Cast::kSimon>(VoiceLine { S<85, 2> }, u"姫君。俺はもう、", u"姫君の血なしでは生きられぬ。"),
    Speaks<Cast::kSimon>(VoiceLine { S<85, 3> }, u"いや……血だけではない。", u"姫君そのものに、心を奪われている。"),
    ClearScreen(), Transition(0), Backdrop(kBlack), Wait(30, 30),
    IfReplay(9), AddAffinity(1, 22, kWarmer), Label(9),
};

constexpr SceneDef kEnthralled = Scene<kScr4151Summon5Enthralled>(u"Scr4151Summon5Enthralled");

constexpr Step kScr4151Summon5[] = {
    Music(0, kMus<"12">), ClearScreen(), HideTextWindow(), Backdrop(kBlack), Transition(0),
    Backdrop(kRoom), Figure1(kSimonSpeaks), Figure2(kMaidStands), Wait(30, 30), TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kSimon>(VoiceLine { S<84, 1> }, u"姫君、参上した。"),
    Figure1(kSimonStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<84, 1> }, u"まあ、救国の英雄様のお出ましですわ。"),
    Speaks<Cast::kMaid>(VoiceLine { M<84, 2> }, u"城下では、シモン様の噂で", u"持ちきりでございますよ。"),
    Speaks<Cast::kMaid>(VoiceLine { M<84, 3> }, u"若い娘たちなど、", u"黄色い声を上げておりますわ。"),
    Figure2(kMaidStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(646)", u"ふーん", u"ちょっと妬けるわね", u"彼はわたしの騎士よ"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Speaks<Cast::kPrincess>(u"ふーん"), Goto(4),
    Label(2), Speaks<Cast::kPrincess>(u"ちょっと妬けるわね"), Goto(4),
    Label(3), Speaks<Cast::kPrincess>(u"彼はわたしの騎士よ"),
    Label(4),
    Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<84, 2> }, u"……くだらん噂だ。", u"俺は、務めを果たしたにすぎん。"),
    Figure1(kSimonStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<84, 4> }, u"あら、まんざらでもないお顔ですこと。"),
    Figure1(kSimonSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kSimon>(VoiceLine { S<84, 3> }, u"……侍女殿、からかわんでくれ。"),
    Figure1(kSimonStands), ClearText(), Transition(0),
    Choose(u"scr/4151.txt(709)", u"具合が悪いなら休んで", u"またわたしの血が欲しいのね"),
    Branch(5, 6),
    Return(),
    Label(5), Speaks<Cast::kPrincess>(u"具合が悪いなら休んで"), Figure1(kSimonSpeaks),
    Speaks<Cast::kSimon>(VoiceLine { S<84, 4> }, u"……そうさせてもらう。", u"少し、日に当たりすぎたようだ。"),
    kLeave[0], kLeave[1], kLeave[2],
    Return(),
    Label(6), Speaks<Cast::kPrincess>(u"またわたしの血が欲しいのね"), Call(kEnthralled),
};

constexpr SceneDef kScenes[] = {
    Scene<kScr4151Summon1>(u"Scr4151Summon1"),
    Scene<kScr4151Summon2>(u"Scr4151Summon2"),
    Scene<kScr4151Summon3>(u"Scr4151Summon3"),
    Scene<kScr4151Summon4>(u"Scr4151Summon4"),
    kNeverHate,
    kBloodOffer,
    Scene<kScr4151Summon5>(u"Scr4151Summon5"),
    kEnthralled,
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight22SummonScenes()
{
    return kScenes;
}

} // namespace GTav
