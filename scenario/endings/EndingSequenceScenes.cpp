// The scenes of the ending sequence that belong to no single partner: the
// night the trial ends, the two epilogues every partner's ending closes
// with (the princess leaving with her partner, which ends the game by
// itself, and her coronation), the coronation without a partner, and the
// outcomes in which the chancellor or the black noble takes the throne.
#include "scenario/endings/EndingsCast.h"
#include "scenario/endings/EndingsScenes.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace EndingsCast;

constexpr int kTrialEndsSeen = 344;
constexpr int kCoronationAloneSeen = 337;
constexpr int kConfinementSeen = 330;
constexpr int kAssociationLeavesSeen = 429;
constexpr int kConfinementGallery = 50;

template <int L> constexpr const char16_t* kReg70 = kVce<"reg", 0, 70, L>;
template <int L> constexpr const char16_t* kMai70 = kVce<"mai", 0, 70, L>;

enum Labels
{
    kAfterFate = 1,
    kFate0,
    kFate1,
    kFate2,
};

// clang-format off

constexpr Step kTrialPeriodEnds[] = {
    ClearScreen(), Transition(0), MarkSeen(kTrialEndsSeen),
    Music(30, kMus<"07">), Sound(nullptr), Backdrop(kBac<"ha161000">),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca010020">), Transition(30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kRegent, kReg70<1>, u"姫様。本日をもって、一年の試練は終わりました。").In(30),
    VoicePage(kRegent, kReg70<2>, u"明日はいよいよ、剣誓の儀。", u"諸侯が誰に剣を捧げるか、それで決まります。"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca010021">),
    VoicePage(kMaid, kMai70<1>, u"姫様、今夜はもうお休みくださいませ。", u"明日は大切な日ですもの。"),
    Figure2(kCha<"ca010421">),
    VoicePage(kMaid, kMai70<2>, u"……それとも、今のうちに", u"夜逃げのお支度でもいたしましょうか？"),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca010020">),
    VoicePage(kRegent, kReg70<3>, u"侍女殿。冗談にしても、笑えませんな。"),
    VoicePage(kRegent, kReg70<4>, u"……ですが姫様。明日になれば、", u"もう後戻りはできません。"),
    VoicePage(kRegent, kReg70<5>, u"今夜のうちに、会っておきたい方はおられますか？"),
    VoicePage(kRegent, kReg70<6>, u"どなたであれ、私がお連れいたしましょう。"),
    VoicePage(kRegent, kReg70<7>, u"ご遠慮は無用です。今夜が、最後の機会ですから。"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca010021">),
    VoicePage(kMaid, kMai70<4>, u"姫様、どなたを？　このクロードでも構いませんのよ？"),
};

constexpr Step kDisappearanceEpilogue[] = {
    Music(30, kMus<"02">), Backdrop(kBac<"ha351000">),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), ClearLayer(kLayerFace),
    Wait(20, 20),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その夜、王女は一人の騎士とともに、", u"城から姿を消した。"),
    Page(kNarration, u"翌朝、空の玉座を前にして、", u"諸侯はただ立ち尽くしたという。"),
    Page(kNarration, u"二人の行方を知る者は、誰もいなかった。"),
    Backdrop(kMessageBackdrop),
    Page(kNarration, u"歴史は、その後の王女について何も語らない。"),
    Page(kNarration, u"だが、語られぬことこそが、", u"一つの救いなのかもしれない。"),
    Page(kNarration, u"どこか遠い空の下、一人の女性として、", u"王女は穏やかに生きたと信じられるのだから。"),
    SetVar(VarGameOver, 1),
};

constexpr Step kCoronationEpilogue[] = {
    ClearScreen(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), ClearLayer(kLayerFace),
    Backdrop(kMessageBackdrop), Wait(20, 20),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"翌日の剣誓の儀において、", u"諸侯はこぞって王女に剣を捧げた。"),
    Page(kNarration, u"戴冠した女王は、傍らの伴侶とともに国を治めた。"),
    Page(kNarration, u"やがて大陸を揺るがす聖戦が起きたときも、", u"二人は手を携え、国を守り抜いたという。"),
    Page(kNarration, u"女王の治世は長く、民はその名を慕い続けた。"),
    Page(kNarration, u"諸外国は、かの国を", u"「騎士王の再来」と讃えたと伝えられる。"),
};

constexpr Step kCoronationAlone[] = {
    MarkSeen(kCoronationAloneSeen), FadeOutSceneAlt(),
    Music(0, kMus<"02">), Backdrop(kMessageBackdrop), Wait(20, 20),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"翌日の剣誓の儀において、", u"諸侯はこぞって王女に剣を捧げた。"),
    Page(kNarration, u"女王は生涯、伴侶を迎えることはなかった。"),
    Page(kNarration, u"「この国こそが、伴侶です」", u"――それが、女王の口癖であったという。"),
    Page(kNarration, u"女王のもとで国は富み、", u"騎士たちは誇りを取り戻した。"),
    Page(kNarration, u"かつての強国は、こうして", u"往時の輝きを取り戻したのである。"),
};

constexpr Step kConfinement[] = {
    MarkSeen(kConfinementSeen), SetFlag(kConfinementGallery, 1), Music(30, nullptr), ClearScreen(),
    Backdrop(kMessageBackdrop), Wait(30, 30),
    Music(30, kMus<"02">), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"それから一月の後、", u"新王ゴドフロワと王女の婚儀が執り行われた。"),
    Sound(kSnd<"062">), FadeOutScene(), Backdrop(kBac<"ia590000">), Transition(30), WaitPage(30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"祝福する者のない、喜びのない婚儀であった。"),
    Page(kNarration, u"婚儀の翌日、王女は王都を離れ、", u"打ち捨てられた古城の塔へと移された。"),
    Page(kNarration, u"それは事実上の、幽閉であった。"),
    ClearScreen(), Backdrop(kBac<"ha230000">), Wait(30, 30), WaitPage(0),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"姫様、お茶が入りましたよ。"),
    Page(kMaid, u"今日も、いいお天気ですわね。", u"……外へは、出られませんけれど。"),
    Say(nullptr, nullptr), Face(kPrincessFace), Transition(0),
    Choose(u"scr/0071.txt(271)", u"こんな運命、あんまりだわ", u"静かで、悪くないわね", u"付き合わせてごめんなさい"),
    Branch(kFate0, kFate1, kFate2),
    Goto(kAfterFate),
    Label(kFate0),
    Page(kPrincess, u"こんな運命……あんまりだわ。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"姫様……。"),
    Page(kMaid, u"嘆いても始まりません。", u"わたくしがおります。それだけは、お忘れなく。"),
    Goto(kAfterFate),
    Label(kFate1),
    Page(kPrincess, u"静かで……案外、悪くないわね。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"まあ、姫様ったら。"),
    Page(kMaid, u"そうですわね。", u"ここには、あの方の小言も届きませんもの。"),
    Goto(kAfterFate),
    Label(kFate2),
    Page(kPrincess, u"あなたまで付き合わせて、ごめんなさい。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"何をおっしゃいます。"),
    Page(kMaid, u"わたくしは、好きでお側にいるのです。"),
    Page(kMaid, u"姫様が行かれる所なら、どこへでも。"),
    Page(kMaid, u"……塔の上でも、ですわ。"),
    Label(kAfterFate),
    HideTextWindow(), FadeOutScene(), Backdrop(kMessageBackdrop), Wait(10, 10),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"新王ゴドフロワの治世は、", u"有能ではあったが、冷ややかなものであった。"),
    Page(kNarration, u"古城の塔を訪れる者は、ほとんどいなかった。"),
    Page(kNarration, u"ただ一人の侍女だけが、", u"最後まで王女の傍らにあったという。"),
    Page(kNarration, u"塔の窓辺には、いつも", u"二つの茶碗が並んでいたと伝えられる。"),
    EndScene(),
};

constexpr Step kAssociationLeaves[] = {
    MarkSeen(kAssociationLeavesSeen),
    HideTextWindow(), Music(0, kMus<"02">), Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), Face(kCha<"ce550001">), Sound(kSnd<"009">),
    Page(kPeddler, u"はあ、はあ……。", u"この街道も、すっかり物騒になっちまった。"),
    Page(kPeddler, u"新しい王様は、城に籠もって何もしやしねえ。", u"おかげで夜の化け物どもが好き放題だ……。"),
    Sound(kSnd<"015">), Face(kCha<"ce420001">),
    Page(kWerewolf, u"グルルル……人間ノ匂イダ……。"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"070">), Wait(0, 30),
    FadeOutScene(), Backdrop(kBac<"ha140000">), Figure1(kCha<"ca040030">), Wait(10, 10),
    TextWindow(), Face(kCha<"ce341001">),
    Page(kAssociationMember, u"司教様、また街道で犠牲者が出ました。"),
    Page(kAssociationMember, u"今月に入って、これで十七人目です。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kCelestin, u"……そうですか。"),
    Figure1(kCha<"ca040030">), Face(kCha<"ce341001">),
    Page(kAssociationMember, u"新王ラウルは、何の手も打とうとしません。"),
    Page(kAssociationMember, u"それどころか、夜の者どもを", u"城に招き入れているとか。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kCelestin, u"あの方は、もとより人の世に", u"興味などないのです。"),
    Figure1(kCha<"ca040030">), Face(kCha<"ce341001">),
    Page(kAssociationMember, u"このままでは、民は……。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kCelestin, u"協会の者たちに伝えなさい。", u"この地より、すべて引き揚げると。"),
    Figure1(kCha<"ca040030">), Face(kCha<"ce341001">),
    Page(kAssociationMember, u"引き揚げる……？", u"民を見捨てるのですか！"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kCelestin, u"見捨てるのではありません。", u"守るべき国が、もはやないのです。"),
    Figure1(kCha<"ca040030">), Face(kCha<"ce341001">),
    Page(kAssociationMember, u"司教様……。"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kCelestin, u"この国は、死にました。", u"……騎士王の加護も、ここまでです。"),
    FadeOutScene(), Backdrop(kMessageBackdrop), Wait(30, 30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"協会が去ったのち、かの国は闇に呑まれた。"),
    Page(kNarration, u"新王ラウルは、城の奥で", u"何かを待ち続けていたという。"),
    Page(kNarration, u"やがて、闇の軍勢が国境を越えて溢れ出した。"),
    Page(kNarration, u"人の世が滅びるまで、そう長くはかからなかった。"),
    Page(kNarration, u"それが、王なき試しの果てに訪れた結末であった。"),
    EndScene(),
};

constexpr SceneDef kEndingSequenceScenes[] = {
    Scene(u"Scr0000TrialPeriodEnds", kTrialPeriodEnds),
    Scene(u"Scr00xxDisappearanceEpilogue", kDisappearanceEpilogue),
    Scene(u"Scr00xxCoronationEpilogue", kCoronationEpilogue),
    Scene(u"Scr00xxCoronationAlone", kCoronationAlone),
    Scene(u"Scr0071Confinement", kConfinement),
    Scene(u"Scr02xxAssociationLeaves", kAssociationLeaves),
};

// clang-format on

} // namespace

std::span<const SceneDef> EndingSequenceScenes()
{
    return kEndingSequenceScenes;
}

} // namespace GTav
