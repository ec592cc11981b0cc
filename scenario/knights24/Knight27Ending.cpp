// Knight 27, Thibault: the close of his story. On the eve of the oath he
// reports that the prince was not found; the princess speaks to him in her
// brother's person and entrusts herself to him, and he swears to see her
// trial through. The ending tells of the new reign with him at the queen's
// side and marks his ending's item outside a replay.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

enum class LeadIn { Ordered = 1, ForLife, Love, End };

// Starts with the regent and the maid talking, then a sound and an unnamed voice, then after
// FadeOutScene Thibault's report and the princess's reply, and a second fade to the night sky.
// From her first reply to his oath, each Thibault line sets his figure on Layer::Figure2 and
// clears Layer::Face, and each princess line sets her face instead. Thibault's Voice ids run 1 to
// 32 through the scene, branches included. Branch names the LeadIn labels in the order of the
// three Choose options, and each label opens by repeating its option's text, so both lists must
// change together. Love comes last, so it reaches End without a Goto.
constexpr auto kScr4670EndingLeadIn = Steps(
    SceneOpening(SeenMark::First, SeenScr4670EndingLeadIn, Music(0, kMus<"07">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kBac<"ha161000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30)),
    // The regent and the maid wonder.
    WindowWithFace(), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 4670, 0, 1>(), u"明日は、いよいよ剣誓の儀ですわね。", u"ティボー様は、結局", u"王子様を見つけられたのかしら。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4670, 0, 1>(), u"……さて。", u"あの男は、何も申さぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 4670, 0, 2>(), u"今夜も、姫様のお部屋の前で", u"見張りをしておりますわ。"),
    Speaks<Cast::kMaid, 14>(Layer::Figure2, Voice<Cast::kMaid, 4670, 0, 3>(), u"まるで、王子様を", u"お守りしていた頃のように。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Music(30, nullptr), Sound(kSnd<"012">),
    Wait(20, 30), Pause(30),
    Sound(kSnd<"059">),
    Speaks<Cast::kUnknownVoice>(u"……姫様。"),
    Speaks<Cast::kUnknownVoice>(u"夜分にすいやせん。よろしいですかい。"),
    FadeOutScene(),
    Music(0, kMus<"12">), Backdrop(kBac<"ha161000">), FigureByCode<Cast::kThibault, 1031>(Layer::Figure1), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    // His report.
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 1>(), u"……姫様、ご報告がありやす。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 2>(), u"王子様は……", u"とうとう、見つかりやせんでした。", u"試練が終わるまでに、お連れするはずが。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 3>(), u"司教様の話じゃ、", u"南の海の向こうへ渡られたとか。", u"それより先は、誰も知らねえ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 4>(), u"俺ぁ、護衛失格でさあ。", u"王子様を見失い、", u"姫様との約束も守れなかった。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 5>(), u"明日の剣誓の儀に、", u"王子様をお連れできなくて……", u"本当に、申し訳ねえ。"),
    Music(0, nullptr),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……ティボー。"),
    // She speaks in her brother's person.
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 6>(), u"……どうか、お叱りくだせえ。", u"そのほうが、俺にはありがてえ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"顔を上げて、ティボー。", u"あなたを叱ったりしないわ。", u"……少し、目を閉じてくれる？"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 7>(), u"へ？　へい……。"),
    Music(0, kMus<"12">),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……ティボー。", u"長いあいだ、苦労をかけたな。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"妹を、よく守ってくれた。", u"礼を言うぞ。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 8>(), u"お、王子様……！？"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"いや、今宵だけの", u"まぼろしだと思ってくれ。", u"妹の口を借りて、話している。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"そなたのことだ。", u"どうせ、すべて自分のせいだと", u"思っているのだろう。"),
    FigureByCode<Cast::kThibault, 1131>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 9>(), u"……へへ。", u"お見通しでさあ。"),
    FigureByCode<Cast::kThibault, 1131>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 10>(), u"けど、その通りなんで。", u"あの晩、俺がおそばにいりゃあ……", u"王子様は、旅になんか。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"いいや。そなたがいても、", u"行っていたさ。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 11>(), u"……それじゃあ、俺は、", u"何のために王子様を", u"お探ししてきたんですかい。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"そなたが探してくれたおかげで、", u"妹は、兄のことを", u"たくさん知ることができた。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"剣を磨いた黒曜城も、", u"本を読んだ書庫も、", u"雨の城下も。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"それで十分だ。", u"ありがとう、ティボー。"),
    FigureByCode<Cast::kThibault, 1131>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 12>(), u"……もったいねえ。", u"俺なんかに、", u"そんなお言葉。"),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 13>(), u"王子様は、いつだって", u"ずるいお方だ。", u"最後においしいところを持っていく。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 14>(), u"……一言、言ってくだされば", u"よかったんだ。", u"そしたら俺は、どこまでもお供した。"),
    FigureByCode<Cast::kThibault, 1431>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 15>(), u"……いや。", u"それじゃ、姫様が一人になっちまうか。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"そうだ。", u"だから、そなたに頼みたい。", u"妹のことを。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"あの子は強がりで、", u"すぐに無茶をする。", u"誰かがそばにいてやらねばならん。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"兄の代わりに、", u"あの子を守ってやってくれ。"),
    FigureByCode<Cast::kThibault, 1131>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 16>(), u"……へい。", u"言われるまでもねえ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"ふふ、頼もしいな。", u"やはり、そなたに", u"任せて正解だった。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"明日は剣誓の儀だ。", u"あの子の試練を、", u"最後まで見届けてやってくれ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"いつか必ず、", u"土産話を持って帰る。", u"その時は、三人で酒を飲もう。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 17>(), u"……約束ですぜ、王子様。", u"破ったら、承知しねえ。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 18>(), u"俺ぁ、それまで", u"姫様のおそばにおりやす。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"ああ、約束だ。", u"……さらばだ、ティボー。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"……ティボー？", u"もう、目を開けていいわよ。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 19>(), u"……姫様。", u"今のは、姫様の", u"お芝居だったんですかい。"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 20>(), u"……いや、聞きやせん。", u"王子様の声が、", u"確かに聞こえやした。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"兄上なら、きっと", u"そう言うと思ったの。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"兄上は、あなたのことを", u"誰よりも信じていたわ。", u"わたしも同じよ。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"だから、これからは", u"わたしのそばにいて。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kPrincess>(u"兄上の分まで、", u"お願いね。"),
    FigureByCode<Cast::kThibault, 1231>(Layer::Figure2), ClearLayer(Layer::Face), Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 21>(), u"……へい！", u"この命に代えても！"),
    // Under the night sky.
    FadeOutScene(),
    Backdrop(kBac<"ha311000">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"……"),
    FigureByCode<Cast::kThibault, 1011>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 22>(), u"……いい夜ですね、姫様。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 23>(), u"明日が終われば、", u"姫様は女王様だ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 24>(), u"俺みてえな田舎者が、", u"おそばにいていいもんか……。"),
    FigureByCode<Cast::kThibault, 1131>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 25>(), u"……いや、決めやした。", u"姫様が許してくださるなら、", u"俺は一生、姫様の盾になりやす。"),
    FigureByCode<Cast::kThibault, 1030>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4670.txt(568)", u"兄上に命じられたから？", u"一生守ってくれるの？", u"ありがとう、大好きよ"),
    Branch(LeadIn::Ordered, LeadIn::ForLife, LeadIn::Love),
    Goto(LeadIn::End),
    Label(LeadIn::Ordered),
    Speaks<Cast::kPrincess>(u"兄上に命じられたから？"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 26>(), u"最初は、そうでした。", u"王子様のご命令だから、と。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 27>(), u"けど、今は違う。", u"俺が、姫様をお守りしてえんだ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 28>(), u"……それだけは、", u"信じてくだせえ。"),
    Goto(LeadIn::End),
    Label(LeadIn::ForLife),
    Speaks<Cast::kPrincess>(u"一生守ってくれるの？"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 29>(), u"へい、一生。", u"姫様が嫌だと言っても、", u"ついていきやすぜ。"),
    FadeOutScene(),
    Backdrop(kBac<"ha150000">), Wait(10, 10),
    TextWindow(), Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 4670, 0, 4>(), u"……まあ。お熱いことですわ。"),
    Goto(LeadIn::End),
    Label(LeadIn::Love),
    Speaks<Cast::kPrincess>(u"ありがとう、大好きよ"),
    FigureByCode<Cast::kThibault, 1031>(Layer::Figure2),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 30>(), u"だ、大好き……！？", u"ひ、姫様、そいつは……！"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 31>(), u"……へへ。", u"こいつは、参ったな。", u"顔から火が出そうだ。"),
    Speaks<Cast::kThibault>(Voice<Cast::kThibault, 4670, 0, 32>(), u"……俺も、姫様が好きでさあ。", u"王子様に負けねえくらい、", u"大事に思っておりやす。"),
    Label(LeadIn::End),
    EndScene());

// Rewarded = 1 is the only enumerator, and its one use is as the tag given to OutsideReplay in the
// ending below.
enum class Ending { Rewarded = 1 };

// Tells the new reign in narration over kMessageBackdrop, then fades to one closing line from
// Thibault. That line carries no Voice, unlike his lines in the lead-in. SetVar writes 27, the
// same number as the knight in the header, to VarEndingItem, wrapped in OutsideReplay. That write
// follows the first EndScene and so comes after every spoken line, and a second EndScene closes
// the sequence after it. Moving SetVar ahead of the narration would change the point at which the
// item is recorded.
constexpr auto kScr46xxEnding = Steps(
    SceneOpening(SeenMark::First, SeenScr46xxEnding, Music(30, kMus<"02">), ClearScreen(), HideTextWindow(), Transition(0),
        Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(), CastFace<Cast::kNarration, 0, 1>()),
    Speaks<Cast::kNarration>(u"剣誓の儀を経て、王女は女王となった。"),
    Speaks<Cast::kNarration>(u"若き女王の治世は、", u"穏やかに始まった。"),
    Speaks<Cast::kNarration>(u"諸侯は女王を支え、", u"民は新しい時代を喜んだ。"),
    Speaks<Cast::kNarration>(u"女王のかたわらには、", u"いつも一人の大柄な騎士が控えていた。", u"近衛の長、ティボーである。"),
    Speaks<Cast::kNarration>(u"ティボーは昼も夜も、", u"女王のそばを離れなかった。"),
    Speaks<Cast::kNarration>(u"諸侯の中には、", u"田舎者と陰口を叩く者もいた。"),
    Speaks<Cast::kNarration>(u"だが、女王に向けられた刃を", u"その身で受け止めたあの日から、", u"誰もが彼を認めるようになった。"),
    Speaks<Cast::kNarration>(u"女王は時折、南の海の話を聞きたがった。", u"ティボーはそのたびに、", u"兄君の思い出を語った。"),
    Speaks<Cast::kNarration>(u"いつか帰るという王子を、", u"二人は今も待っている。"),
    Speaks<Cast::kNarration>(u"城の門は、いつでも", u"開かれているのだから。"),
    FadeOutScene(),
    Backdrop(kBac<"ha250000">), FigureByCode<Cast::kThibault, 1011>(Layer::Figure1), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kThibault>(u"女王陛下、お茶の時間ですぜ。", u"今日は、南から珍しい菓子が", u"届いたそうで。"),
    EndScene(),
    OutsideReplay(Ending::Rewarded, SetVar(VarEndingItem, 27)),
    EndScene());

// Lists both scenes in play order, each built from its Steps constant at compile time. Each
// entry's name string matches its constant's identifier without the k prefix. A new scene needs
// both a Steps constant and an entry here before Knight27EndingScenes returns it.
constexpr SceneDef kScenes[] = {
    Scene<kScr4670EndingLeadIn>(u"Scr4670EndingLeadIn"),
    Scene<kScr46xxEnding>(u"Scr46xxEnding"),
};
// clang-format on

} // namespace

// Hands out a read-only view of kScenes. The array is a namespace-scope constant with static
// storage, so the span stays valid for the whole run, and callers cannot change the entries
// through it.
std::span<const SceneDef> Knight27EndingScenes()
{
    // The array converts to the span directly, so its length, two here, follows the table with no
    // separate count to keep in step.
    return kScenes;
}

} // namespace GTav
