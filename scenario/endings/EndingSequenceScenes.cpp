// The scenes of the ending sequence that belong to no single partner: the
// night the trial ends, the two epilogues every partner's ending closes
// with (the princess leaving with her partner, which ends the game by
// itself, and her coronation), the coronation without a partner, and the
// outcomes in which the chancellor or the black noble takes the throne.
#include "cast/Cast.h"
#include "scenario/endings/EndingsScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Jump targets inside kConfinement. Branch lists Fate0, Fate1 and Fate2 in the same order as the
// three answers Choose offers, and every branch rejoins at AfterFate.
enum class Labels
{
    // Starts at 1, so the four labels take 1 to 4. The Goto right after Branch also targets
    // AfterFate, and that Goto is reached only when Branch does not jump.
    AfterFate = 1,
    Fate0,
    Fate1,
    // Fate2's branch needs no Goto, because its lines end right where the AfterFate label stands.
    Fate2,
};

// clang-format off

constexpr auto kTrialPeriodEnds = Steps(
    SceneOpening(SeenScr0000TrialPeriodEnds),
    Music(30, kMus<"07">), Sound(nullptr), Backdrop(kBac<"ha161000">),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Transition(30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 1>(), u"姫様。本日をもって、一年の試練は終わりました。").In(30),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 2>(), u"明日はいよいよ、剣誓の儀。", u"諸侯が誰に剣を捧げるか、それで決まります。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 70, 1>(), u"姫様、今夜はもうお休みくださいませ。", u"明日は大切な日ですもの。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 70, 2>(), u"……それとも、今のうちに", u"夜逃げのお支度でもいたしましょうか？"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 3>(), u"侍女殿。冗談にしても、笑えませんな。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 4>(), u"……ですが姫様。明日になれば、", u"もう後戻りはできません。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 5>(), u"今夜のうちに、会っておきたい方はおられますか？"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 6>(), u"どなたであれ、私がお連れいたしましょう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 0, 70, 7>(), u"ご遠慮は無用です。今夜が、最後の機会ですから。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 0, 70, 4>(), u"姫様、どなたを？　このクロードでも構いませんのよ？")
);

// Clears both figure layers and the face layer before the narration. Its last step sets
// VarGameOver to 1, and it is the only scene in this table that does so. Confinement and
// AssociationLeaves close with EndScene instead, and the other three scenes use neither.
constexpr Step kDisappearanceEpilogue[] = {
    Music(30, kMus<"02">), Backdrop(kBac<"ha351000">),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), ClearLayer(Layer::Face),
    Wait(20, 20),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その夜、王女は心を許したひとりとともに、", u"城から姿を消した。"),
    Speaks<Cast::kNarration>(u"翌朝、空の玉座を前にして、", u"諸侯はただ立ち尽くしたという。"),
    Speaks<Cast::kNarration>(u"二人の行方を知る者は、誰もいなかった。"),
    Backdrop(kMessageBackdrop),
    Speaks<Cast::kNarration>(u"歴史は、その後の王女について何も語らない。"),
    Speaks<Cast::kNarration>(u"だが、語られぬことこそが、", u"一つの救いなのかもしれない。"),
    Speaks<Cast::kNarration>(u"どこか遠い空の下、一人の女性として、", u"王女は穏やかに生きたと信じられるのだから。"),
    SetVar(VarGameOver, 1),
};

// Has no SceneOpening and ends without SetVar or EndScene, so what follows the last narration line
// depends on the scene that runs it. The figure and face layers are cleared first so that no
// figure shown earlier stays on screen behind the narration.
constexpr Step kCoronationEpilogue[] = {
    ClearScreen(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), ClearLayer(Layer::Face),
    Backdrop(kMessageBackdrop), Wait(20, 20),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"翌日の剣誓の儀において、", u"諸侯はこぞって王女に剣を捧げた。"),
    Speaks<Cast::kNarration>(u"戴冠した女王は、傍らの伴侶とともに国を治めた。"),
    Speaks<Cast::kNarration>(u"やがて大陸を揺るがす聖戦が起きたときも、", u"二人は手を携え、国を守り抜いたという。"),
    Speaks<Cast::kNarration>(u"女王の治世は長く、民はその名を慕い続けた。"),
    Speaks<Cast::kNarration>(u"諸外国は、かの国を", u"「騎士王の再来」と讃えたと伝えられる。"),
};

// Opens its narration with the same line about the lords offering their swords as
// kCoronationEpilogue. Unlike that epilogue, it has its own opening with
// SeenScr00xxCoronationAlone, which runs the fade, music, backdrop and wait given inside
// SceneOpening.
constexpr auto kCoronationAlone = Steps(
    SceneOpening(SeenMark::First, SeenScr00xxCoronationAlone, FadeOutSceneAlt(),
        Music(0, kMus<"02">), Backdrop(kMessageBackdrop), Wait(20, 20)),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"翌日の剣誓の儀において、", u"諸侯はこぞって王女に剣を捧げた。"),
    Speaks<Cast::kNarration>(u"女王は生涯、伴侶を迎えることはなかった。"),
    Speaks<Cast::kNarration>(u"「この国こそが、伴侶です」", u"――それが、女王の口癖であったという。"),
    Speaks<Cast::kNarration>(u"女王のもとで国は富み、", u"騎士たちは誇りを取り戻した。"),
    Speaks<Cast::kNarration>(u"かつての強国は、こうして", u"往時の輝きを取り戻したのである。")
);

// FlagConfinementEnding is set to 1 inside the opening, before any line is shown. One choice of
// three picks the princess's reply, and the line she then speaks need not equal the choice text:
// the third branch says "あなたまで付き合わせてごめんなさい。" for "付き合わせてごめんなさい". The scene closes with shared
// narration and EndScene.
constexpr auto kConfinement = Steps(
    SceneOpening(SeenMark::First, SeenScr0071Confinement, SetFlag(FlagConfinementEnding, 1), Music(30, nullptr), ClearScreen(),
        Backdrop(kMessageBackdrop), Wait(30, 30)),
    Music(30, kMus<"02">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"それから一月の後、", u"新王ゴドフロワと王女の婚儀が執り行われた。"),
    Sound(kSnd<"062">), FadeOutScene(), Backdrop(kBac<"ia590000">), Transition(30), WaitPage(30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"祝福する者のない、喜びのない婚儀であった。"),
    Speaks<Cast::kNarration>(u"婚儀の翌日、王女は王都を離れ、", u"打ち捨てられた古城の塔へと移された。"),
    Speaks<Cast::kNarration>(u"それは事実上の、幽閉であった。"),
    ClearScreen(), Backdrop(kBac<"ha230000">), Wait(30, 30), WaitPage(0),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、お茶が入りましたよ。"),
    Speaks<Cast::kMaid>(u"今日も、いいお天気ですわね。", u"……外へは、出られませんけれど。"),
    ChoicePrompt(),
    Choose(u"scr/0071.txt(271)", u"こんな運命……あんまりだわ", u"静かで、悪くないわね", u"付き合わせてごめんなさい"),
    Branch(Labels::Fate0, Labels::Fate1, Labels::Fate2),
    Goto(Labels::AfterFate),
    Label(Labels::Fate0),
    Speaks<Cast::kPrincess>(u"こんな運命……あんまりだわ"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様……。"),
    Speaks<Cast::kMaid>(u"嘆いても始まりません。", u"わたくしがおります。それだけは、お忘れなく。"),
    Goto(Labels::AfterFate),
    Label(Labels::Fate1),
    Speaks<Cast::kPrincess>(u"静かで、悪くないわね"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"まあ、姫様ったら。"),
    Speaks<Cast::kMaid>(u"そうですわね。", u"ここには、あの方の小言も届きませんもの。"),
    Goto(Labels::AfterFate),
    Label(Labels::Fate2),
    Speaks<Cast::kPrincess>(u"あなたまで付き合わせてごめんなさい。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"何をおっしゃいます。"),
    Speaks<Cast::kMaid>(u"わたくしは、好きでお側にいるのです。"),
    Speaks<Cast::kMaid>(u"姫様が行かれる所なら、どこへでも。"),
    Speaks<Cast::kMaid>(u"……塔の上でも、ですわ。"),
    Label(Labels::AfterFate),
    HideTextWindow(), FadeOutScene(), Backdrop(kMessageBackdrop), Wait(10, 10),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"新王ゴドフロワの治世は、", u"有能ではあったが、冷ややかなものであった。"),
    Speaks<Cast::kNarration>(u"古城の塔を訪れる者は、ほとんどいなかった。"),
    Speaks<Cast::kNarration>(u"ただ一人の侍女だけが、", u"最後まで王女の傍らにあったという。"),
    Speaks<Cast::kNarration>(u"塔の窓辺には、いつも", u"二つの茶碗が並んでいたと伝えられる。"),
    EndScene()
);

// Told without the princess: a peddler on the road, the werewolf's attack shown by an overlay and
// a sound, then the bishop and an association member. Each member line shows kSteward's face at
// code 1001 under the association member's plate. Before each of Celestin's lines, the face layer
// is cleared and his figure switches from code 30 to 31; before the member speaks again, it
// switches back to 30.
constexpr auto kAssociationLeaves = Steps(
    SceneOpening(SeenMark::First, SeenScr02xxAssociationLeaves, HideTextWindow(), Music(0, kMus<"02">), Backdrop(kBac<"ha010000">), Wait(30, 30)),
    TextWindow(), CastFace<Cast::kPeddler, 0, 1>(), Sound(kSnd<"009">),
    Speaks<Cast::kPeddler>(u"はあ、はあ……。", u"この街道も、すっかり物騒になっちまった。"),
    Speaks<Cast::kPeddler>(u"新しい王様は、城に籠もって何もしやしねえ。", u"おかげで夜の化け物どもが好き放題だ……。"),
    Sound(kSnd<"015">), CastFace<Cast::kWerewolf, 0, 1>(),
    Speaks<Cast::kWerewolf>(u"グルルル……人間ノ匂イダ……。"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"070">), Wait(0, 30),
    FadeOutScene(), Backdrop(kBac<"ha140000">), FigureByCode<Cast::kCelestin, 30>(Layer::Figure1), Wait(10, 10),
    TextWindow(), FaceByCode<Cast::kSteward, 1001>(),
    Speaks<Cast::kAssociationMember>(u"司教様、また街道で犠牲者が出ました。"),
    Speaks<Cast::kAssociationMember>(u"今月に入って、これで十七人目です。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1),
    Speaks<Cast::kCelestin>(u"……そうですか。"),
    FigureByCode<Cast::kCelestin, 30>(Layer::Figure1), FaceByCode<Cast::kSteward, 1001>(),
    Speaks<Cast::kAssociationMember>(u"新王ラウルは、何の手も打とうとしません。"),
    Speaks<Cast::kAssociationMember>(u"それどころか、夜の者どもを", u"城に招き入れているとか。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1),
    Speaks<Cast::kCelestin>(u"あの方は、もとより人の世に", u"興味などないのです。"),
    FigureByCode<Cast::kCelestin, 30>(Layer::Figure1), FaceByCode<Cast::kSteward, 1001>(),
    Speaks<Cast::kAssociationMember>(u"このままでは、民は……。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1),
    Speaks<Cast::kCelestin>(u"協会の者たちに伝えなさい。", u"この地より、すべて引き揚げると。"),
    FigureByCode<Cast::kCelestin, 30>(Layer::Figure1), FaceByCode<Cast::kSteward, 1001>(),
    Speaks<Cast::kAssociationMember>(u"引き揚げる……？", u"民を見捨てるのですか！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1),
    Speaks<Cast::kCelestin>(u"見捨てるのではありません。", u"守るべき国が、もはやないのです。"),
    FigureByCode<Cast::kCelestin, 30>(Layer::Figure1), FaceByCode<Cast::kSteward, 1001>(),
    Speaks<Cast::kAssociationMember>(u"司教様……。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1),
    Speaks<Cast::kCelestin>(u"この国は、死にました。", u"……騎士王の加護も、ここまでです。"),
    FadeOutScene(), Backdrop(kMessageBackdrop), Wait(30, 30),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"協会が去ったのち、かの国は闇に呑まれた。"),
    Speaks<Cast::kNarration>(u"新王ラウルは、城の奥で", u"何かを待ち続けていたという。"),
    Speaks<Cast::kNarration>(u"やがて、闇の軍勢が国境を越えて溢れ出した。"),
    Speaks<Cast::kNarration>(u"人の世が滅びるまで、そう長くはかからなかった。"),
    Speaks<Cast::kNarration>(u"それが、王なき試しの果てに訪れた結末であった。"),
    EndScene()
);

// Registration table: each entry pairs a step list with the name the scene is found by. Four of
// these names correspond to the SeenScr ids used by their openings; the two epilogues have no
// opening.
constexpr SceneDef kEndingSequenceScenes[] = {
    Scene<kTrialPeriodEnds>(u"Scr0000TrialPeriodEnds"),
    Scene<kDisappearanceEpilogue>(u"Scr00xxDisappearanceEpilogue"),
    Scene<kCoronationEpilogue>(u"Scr00xxCoronationEpilogue"),
    Scene<kCoronationAlone>(u"Scr00xxCoronationAlone"),
    Scene<kConfinement>(u"Scr0071Confinement"),
    Scene<kAssociationLeaves>(u"Scr02xxAssociationLeaves"),
};

// clang-format on

} // namespace

// Returns a view of the static table, valid for the whole run, with the entries in the order
// above.
std::span<const SceneDef> EndingSequenceScenes()
{
    return kEndingSequenceScenes;
}

} // namespace GTav
