// Lord 9's bandit raid (the brigade whose chief poses as the princess's
// lost brother, the thank-you letter with its quiz, the capture by lord 9's
// own soldiers) and the gentleman chain of his poems.
#include "cast/Cast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr auto kBanditRaid1 = Steps(
    SceneOpening(SeenScr25xxBanditRaid1), Sound(kSnd<"061">), Backdrop(kBac<"ha030000">),
    Music(30, kMus<"14">), Wait(30, 30),
    TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kVillager>(u"山賊だ！　山賊が来たぞ！"),
    Sound(kSnd<"027">), Pause(20), Sound(kSnd<"030">), Pause(20),
    CastFace<Cast::kBandit, 0, 1>(), Speaks<Cast::kBandit>(u"金目のものは全部出せ！"),
    Speaks<Cast::kBandit>(u"逆らう奴は容赦しねえぞ！"),
    CastFace<Cast::kBanditChief, 0, 1>(), Speaks<Cast::kBanditChief>(u"俺は王女の生き別れの兄だ！"),
    Speaks<Cast::kBanditChief>(u"本当なら、俺が王になるはずだったんだ！"),
    Speaks<Cast::kBanditChief>(u"だから、この国のものは全部俺のもんだ！"),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kSoldier>(u"閣下、村が山賊に襲われております！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"王女殿下の兄を名乗る不届き者ですか。"),
    Speaks<Cast::kRene>(u"許せませんね。軍を出しなさい。"),
    CastFace<Cast::kSoldier, 0, 1>(), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Speaks<Cast::kSoldier>(u"近隣の諸侯に、援軍を求めますか？"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"無用です。私の領地は、私が守ります。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"姫様の兄を名乗る山賊ですって！？"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"もちろん、根も葉もない嘘です。"),
    Speaks<Cast::kRegent>(u"ですが、放っておけば姫様の名に傷がつきます。"),
    Speaks<Cast::kRegent>(u"ルネ殿は、援軍を断っておられるとか。"),
    Speaks<Cast::kRegent>(u"あの方らしい意地ですな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"では、どうすれば……。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"腕の立つ騎士に、ルネ殿の領地を探索させるのです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"探索の途中で、山賊を退治するんですね！"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"さよう。援軍ではなく、あくまで探索として。"),
    Speaks<Cast::kRegent>(u"それなら、ルネ殿の面目も立ちましょう。"),
    Speaks<Cast::kRegent>(u"ただし、山賊どもはなかなか手強いと聞きます。"),
    Speaks<Cast::kRegent>(u"強い騎士をお選びください。"),
    EndScene()
);
// clang-format on

enum class ThankYou
{
    // Each enumerator is a jump target for Label, Goto and Branch in kThankYou, so every label in
    // the scene needs its own value. Branch lists one target per choice in order: the prompt
    // "よかった！" / "やったわね！" / "手紙を読み上げて" gives Branch(Glad, Glad, ReadIt), so the first two answers
    // share this reply and then jump to End.
    Glad = 1,
    // Target of the third answer on the first prompt. It leads to a second prompt that asks
    // whether the long letter should really be read.
    ReadIt,
    // Skips the letter completely and jumps to End. AddAffinity still runs because it comes after
    // Label(End), not before it.
    NeverMind,
    // The only path into the letter. It has no Goto, so it falls straight through into the letter
    // backdrop and the quiz. Before the backdrop changes, the text window and the upper layers are
    // cleared.
    ReadAnyway,
    // Reply to the correct quiz answer. This is the only one of the three quiz replies that plays
    // a sound before the letter speaks again, and it jumps to Quizzed.
    Three,
    // Reply to the second quiz answer. It also ends with Goto(ThankYou::Quizzed).
    Four,
    // Reply to the third quiz answer. It needs no Goto because Label(ThankYou::Quizzed) comes
    // right after it. Any step added between them would run on this path only.
    NoAnswer,
    // All three quiz replies meet here. The step after the label puts back the regent's backdrop
    // and both figures, which the letter scene had replaced with Rene's.
    Quizzed,
    // Every path reaches this label: Glad and NeverMind jump to it, and Quizzed falls through to
    // it. Steps placed after it, such as AddAffinity(9, 1, 500), therefore run whatever the player
    // chose. Steps placed before it run on the letter path only.
    End
};
// clang-format off
constexpr auto kThankYou = Steps(
    SceneOpening(SeenScr2510BanditRaidTwoAndThree), Music(30, kMus<"06">),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"姫様、山賊は見事に退治されました。"),
    Speaks<Cast::kRegent>(u"ルネ殿から、礼状が届いております。"),
    Speaks<Cast::kRegent>(u"……それが、ずいぶん長い手紙でして。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/2510.txt(678)", u"よかった！", u"やったわね！", u"手紙を読み上げて"),
    Branch(ThankYou::Glad, ThankYou::Glad, ThankYou::ReadIt), Goto(ThankYou::End),
    Label(ThankYou::Glad), Speaks<Cast::kPrincess>(u"よかったわ！"), Goto(ThankYou::End),
    Label(ThankYou::ReadIt), Speaks<Cast::kPrincess>(u"その手紙を読み上げてくれる？"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"……本当に長いですぞ。よろしいのですか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/2510.txt(673)", u"……やっぱりいいわ", u"それでも読んで"),
    Branch(ThankYou::NeverMind, ThankYou::ReadAnyway), Goto(ThankYou::End),
    Label(ThankYou::NeverMind), Speaks<Cast::kPrincess>(u"……やっぱりいいわ"), Goto(ThankYou::End),
    Label(ThankYou::ReadAnyway), Speaks<Cast::kPrincess>(u"それでも読んで"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha102000">), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    FigureByCode<Cast::kRene, 11>(Layer::Figure1), Wait(10, 10, kTrs<"6">),
    TextWindow(), CastFace<Cast::kRenesLetter, 0, 1>(),
    Speaks<Cast::kRenesLetter>(u"愛しい王女殿下。このたびは、愛ある騎士をありがとう。"),
    Speaks<Cast::kRenesLetter>(u"あなたの愛が、私の領地を救ってくれました。"),
    Speaks<Cast::kRenesLetter>(u"この感謝を、どう言葉にすればよいのか。"),
    Speaks<Cast::kRenesLetter>(u"愛しています。あなたの騎士も、あなたの国も。"),
    Speaks<Cast::kRenesLetter>(u"ところで、王女殿下。"),
    Speaks<Cast::kRenesLetter>(u"この手紙に、「愛」という言葉は", u"いくつ出てきたでしょう？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/2510.txt(642)", u"三回？", u"四回？", u"答えない"),
    Branch(ThankYou::Three, ThankYou::Four, ThankYou::NoAnswer), Goto(ThankYou::Quizzed),
    Label(ThankYou::Three), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"三回？"),
    Sound(kSnd<"068">), CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRenesLetter>(u"正解です。さすがは私の王女殿下。"), Goto(ThankYou::Quizzed),
    Label(ThankYou::Four), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"四回？"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRenesLetter>(u"惜しい。でも、愛は数ではありませんね。"), Goto(ThankYou::Quizzed),
    Label(ThankYou::NoAnswer), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……答えないわ。"),
    CastFace<Cast::kRenesLetter, 0, 1>(), Speaks<Cast::kRenesLetter>(u"照れていらっしゃるのですね。可愛らしい。"),
    Label(ThankYou::Quizzed),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRegent>(u"……以上でございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"なんだか、背筋が寒くなりました……。"),
    Label(ThankYou::End),
    AddAffinity(9, 1, 500), EndScene()
);

// Shows three backdrops in a row, each held by Wait(30, 30), after the screen is cleared and
// Transition(0) runs. Sound(nullptr) comes only after the last of them, before the first line of
// dialogue. Rene speaks on Layer::Figure2 with codes 3 and 43. FigureByCode<Cast::kRene, 30> is
// set again before each cast face from another speaker, in the same way as kBanditRaid1.
constexpr auto kBanditRaid4 = Steps(
    SceneOpening(SeenScr25xxBanditRaid4), Sound(kSnd<"065">), Music(30, kMus<"10">),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"ha121000">), Wait(30, 30),
    Backdrop(kBac<"ha111000">), Wait(30, 30),
    Backdrop(kBac<"ha101000">), Wait(30, 30),
    TextWindow(), ClearLayer(Layer::Face), Sound(nullptr),
    CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"閣下、山賊の頭を捕らえました！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"ご苦労さま。"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2), CastFace<Cast::kBanditChief, 0, 1>(), Speaks<Cast::kBanditChief>(u"放せ！　俺は王女の兄だぞ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 3>(Layer::Figure2, u"王女殿下の、兄？"),
    Speaks<Cast::kRene>(u"王女殿下に、兄などいませんよ。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"あの方の家族を騙るとは。"),
    Speaks<Cast::kRene>(u"万死に値しますね。"),
    FigureByCode<Cast::kRene, 30>(Layer::Figure2), CastFace<Cast::kSoldier, 0, 1>(), Speaks<Cast::kSoldier>(u"こやつの処遇は、いかがいたしましょう。"),
    CastFace<Cast::kBanditChief, 0, 1>(), Speaks<Cast::kBanditChief>(u"ひっ……な、何をする気だ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kRene, 43>(Layer::Figure2, u"地下室へ。私が、じっくりお話を伺います。"),
    EndScene()
);
// clang-format on

// clang-format off
constexpr auto kGentleman1 = Steps(
    SceneOpening(SeenMark::First, SeenScr25xxPrincessAndGentleman1, Music(30, kMus<"06">), ChangeBackdrop(kPlainBackdrop), Wait(0, 0)), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), SpeaksByCode<Cast::kRene, 31>(Layer::Figure2, u"また、王女殿下から贈り物が届いた。"),
    Speaks<Cast::kRene>(u"これほど何度も……。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"そうか。これは、愛なのですね。"),
    Speaks<Cast::kRene>(u"ならば私も、愛でお応えせねば。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"詩を書きましょう。お礼の手紙に添えて。"),
    EndScene()
);
// Unlike kGentleman1 and kGentleman3, SceneOpening here gets only the seen id, without
// SeenMark::First. The music, plain backdrop and Wait(0, 0) follow as ordinary steps instead of
// being passed into SceneOpening. After FadeOutScene the scene switches to the castle at night,
// first moving through the plain backdrop with Wait(20, 20). The narration and the guards'
// exchange are shown there.
constexpr auto kGentleman2 = Steps(
    SceneOpening(SeenScr25xxPrincessAndGentleman2), Music(30, kMus<"06">), ChangeBackdrop(kPlainBackdrop), Wait(0, 0), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), SpeaksByCode<Cast::kRene, 31>(Layer::Figure2, u"詩ができた。われながら、素晴らしい出来だ。"),
    Speaks<Cast::kRene>(u"だが、手紙で送るのはつまらない。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"そうだ。殿下の寝室の机に、", u"そっと置いてこよう。"),
    Speaks<Cast::kRene>(u"朝、目覚めた殿下が見つけてくださる。"),
    Speaks<Cast::kRene>(u"きっと、驚いて喜んでくださるはず。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"城の警備など、私には何の障りにもなりません。"),
    Speaks<Cast::kRene>(u"では、今夜さっそく。"),
    FadeOutScene(), ChangeBackdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha021000">), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"その夜、城に悲鳴が響いた。"),
    CastFace<Cast::kGuardB, 0, 1>(), Speaks<Cast::kGuard>(u"……今、何か聞こえなかったか？"),
    CastFace<Cast::kYoungGuard, 0, 1>(), Speaks<Cast::kYoungGuard>(u"猫でしょう。"),
    CastFace<Cast::kGuardB, 0, 1>(), Speaks<Cast::kGuard>(u"そうか。猫か。"),
    EndScene()
);
// Opens in the same way as kGentleman1: SeenMark::First, with the music, plain backdrop and zero
// wait passed into SceneOpening. Rene's figure is placed with code 30 on Layer::Figure2, and his
// lines then switch between codes 31, 43 and 3. This is the last step table that kScenes
// registers.
constexpr auto kGentleman3 = Steps(
    SceneOpening(SeenMark::First, SeenScr25xxPrincessAndGentleman3, Music(30, kMus<"06">), ChangeBackdrop(kPlainBackdrop), Wait(0, 0)), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kRene, 30>(Layer::Figure2), Wait(30, 30), TextWindow(), ClearLayer(Layer::Face), SpeaksByCode<Cast::kRene, 31>(Layer::Figure2, u"……なぜ、殿下は逃げてしまったのだろう。"),
    Speaks<Cast::kRene>(u"私を愛しているのなら、", u"あの部屋にいてくださればよかったのに。"),
    Speaks<Cast::kRene, 43>(Layer::Figure2, u"わからない。"),
    Speaks<Cast::kRene>(u"殿下の心が、わからない。"),
    Speaks<Cast::kRene, 3>(Layer::Figure2, u"……知りたい。殿下のすべてを。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kBanditRaid1>(u"Scr25xxBanditRaid1"),
    Scene<kThankYou>(u"Scr2510BanditRaidTwoAndThree"),
    Scene<kBanditRaid4>(u"Scr25xxBanditRaid4"),
    Scene<kGentleman1>(u"Scr25xxPrincessAndGentleman1"),
    Scene<kGentleman2>(u"Scr25xxPrincessAndGentleman2"),
    Scene<kGentleman3>(u"Scr25xxPrincessAndGentleman3"),
};

} // namespace

// Returns a view over all six entries of kScenes, in declaration order: the three raid scenes,
// then the three gentleman scenes. Each entry pairs a step table with its name string. kScenes is
// a namespace-scope constexpr array with static storage, so the span stays valid for the whole
// program. A caller can keep it without copying.
std::span<const SceneDef> Lord9RaidScenes()
{
    // The array converts to std::span<const SceneDef> implicitly, and the span's extent is taken
    // from the array. Adding a Scene<...> entry to kScenes therefore needs no change here.
    return kScenes;
}

} // namespace GTav
