// Knight 37's ending: Bastien before the sword oath, then after the
// coronation his congratulations, the shared coronation narration, his
// sister's letter to the queen and his confession. Only the seen marks are
// written.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight37Stage.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// clang-format off
constexpr auto kEndingLeadIn = Steps(
    SceneOpening(SeenMark::Last, SeenScr69xxEndingLeadIn, ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha000000">), FigureByCode<Cast::kBastien, 1030>(Layer::Figure1)),
    Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、いよいよ剣誓の儀ですね。"),
    Speaks<Cast::kBastien>(u"俺、こういう晴れの場は苦手なんですよ。", u"柄にもなく、手が震えちまって。"),
    Speaks<Cast::kBastien>(u"……姫様は、落ち着いてらっしゃいますね。", u"さすがです。"),
    Speaks<Cast::kBastien>(u"妹がよく言うんです。", u"お兄ちゃんは自分のことより、", u"人のことで泣く人だって。"),
    Speaks<Cast::kBastien>(u"今日ばかりは、", u"泣かずにいられる自信がありません。"),
    Speaks<Cast::kBastien>(u"でも、どんな結果になっても、", u"俺は姫様の兄貴分です。"),
    Speaks<Cast::kBastien>(u"さあ、行きましょう。", u"胸を張って、玉座の間へ！"),
    FadeOutScene(), Check(),
    ClearScreen(), Backdrop(kBac<"ha150000">), FigureByCode<Cast::kMaid, 231>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kMaid>(u"剣誓の儀が終わりましたわ、姫様。", u"……バスチアン様ったら、", u"まだ廊下で泣いていらっしゃいます。"),
    EndScene());

// Unlike the lead-in, which passes SeenMark::Last with an explicit seen id, this opening uses
// SeenMark::First with no seen id of its own and carries its setup steps inside the opening call.
// The steps end in FadeOutScene rather than EndScene, because Scr69xxEnding goes on to the
// coronation narration and the confession after them. Bastien stays on Figure1 and the maid on
// Figure2 throughout. Their codes are swapped as the speaker changes, for example the maid 41 with
// Bastien 1020 while she speaks, then the maid 40 with Bastien 1021 when he answers.
// ClearLayer(Layer::Figure1) with the sound takes Bastien off before the maid's last two lines.
constexpr auto kEndingCongratulations = Steps(
    SceneOpeningOnOwnFlag(SeenMark::First, ClearScreen(), Transition(0), Music(0, kMus<"02">), Backdrop(kBac<"ha000000">),
        FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30)),
    WindowWithFace(), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"陛下、ご即位おめでとうございます！"),
    Speaks<Cast::kMaid>(u"……あら、バスチアン様。", u"お顔がぐしゃぐしゃですわよ。"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"だ、だって……", u"姫様が、女王様になったんですよ。"),
    Speaks<Cast::kBastien>(u"あんなに小さかった姫様が……", u"俺はもう、胸がいっぱいで。"),
    FigureByCode<Cast::kBastien, 1621>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"妹にも知らせてやらないと。", u"お兄ちゃんの妹分が女王様になったぞって。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"陛下、本当におめでとうございます。"),
    FigureByCode<Cast::kBastien, 1641>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……陛下、か。", u"なんだか、遠くなっちまったなあ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"遠くなど、なっておりませんわ。"),
    Speaks<Cast::kMaid>(u"陛下とお呼びしても、", u"姫様は姫様ですもの。"),
    Speaks<Cast::kMaid>(u"それより、バスチアン様。", u"これから、どうなさるおつもりですの？"),
    Speaks<Cast::kMaid>(u"もちろん陛下の騎士として、", u"お城に残られるのでしょう？"),
    Speaks<Cast::kMaid>(u"……バスチアン様？"),
    Speaks<Cast::kMaid>(u"どうして黙っていらっしゃるの？"),
    Speaks<Cast::kMaid>(u"まさか、故郷へお帰りになるなどと", u"おっしゃいませんわよね。"),
    Speaks<Cast::kMaid>(u"陛下のお顔をご覧なさいまし。", u"寂しそうにしていらっしゃいますわ。"),
    Speaks<Cast::kMaid>(u"兄貴分を名乗るのでしたら、", u"妹分を泣かせてはいけませんわ。"),
    FigureByCode<Cast::kBastien, 1641>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"……参ったな。", u"侍女殿には、かなわないや。"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"何か、隠していらっしゃいますわね？"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"隠してなんかいませんよ。", u"ただ、ちょっと考えごとがあって。"),
    FigureByCode<Cast::kBastien, 1621>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"一度、妹に会ってこようと思うんです。"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それで、戻っていらっしゃるのですか？"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"……それも含めて、", u"妹に相談してきます。"),
    FigureByCode<Cast::kBastien, 1631>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"陛下、少しだけお暇をください。"),
    FigureByCode<Cast::kBastien, 1641>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"戴冠のお祝いの日に、", u"勝手を言ってすみません。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"それじゃ、行ってきます！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"058">), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……行ってしまわれましたわ。"),
    Speaks<Cast::kMaid>(u"まったく、困った兄貴分ですこと。"),
    FadeOutScene());

// This scene has no SceneOpening step, so running it writes no seen mark. It is reached both at
// the end of Scr69xxEnding and as its own entry in kScenes, and the behaviour is the same either
// way. The maid reads the letter in the sister's face window, and a sound brings her back to
// Figure1. A second sound puts Bastien on Figure1 and moves the maid to Figure2 for the exchange.
// After FadeOutSceneAlt and Check, the new backdrop comes in through Transition and WaitPage, and
// Bastien speaks alone in a plain TextWindow with no figure shown. EndScene closes the steps here,
// so this is the last part of the ending.
constexpr auto kEndingConfession = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"陛下、お手紙が届いておりますわ。"),
    Speaks<Cast::kMaid>(u"差出人は……ロザリー様。", u"バスチアン様の妹様ですわね。"),
    Speaks<Cast::kMaid>(u"わたくしが読み上げてもよろしいですか？", u"では、失礼いたします。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kSister37, 0, 1>(),
    Speaks<Cast::kSister37>(u"女王陛下へ。", u"ご即位、心からお祝い申し上げます。"),
    Speaks<Cast::kSister37>(u"兄がいつもお世話になっています。", u"妹のロザリーです。"),
    Speaks<Cast::kSister37>(u"兄は今、わたしの家に来ています。", u"毎日、陛下のお話ばかりしています。"),
    Speaks<Cast::kSister37>(u"陛下が笑ったとか、", u"陛下が難しい顔をしていたとか。"),
    Speaks<Cast::kSister37>(u"昔はわたしの話ばかりだったのに、", u"すっかり陛下の話ばかりです。"),
    Speaks<Cast::kSister37>(u"それで、わたし気づいてしまいました。"),
    Speaks<Cast::kSister37>(u"兄は、陛下のことを", u"妹として見ていないんです。"),
    Speaks<Cast::kSister37>(u"本人は、兄貴分のつもりでいるんです。", u"でも、全然違います。"),
    Speaks<Cast::kSister37>(u"あれは恋をしている人の顔です。", u"妹のわたしが言うのだから、間違いありません。"),
    Speaks<Cast::kSister37>(u"兄はそれに気づいて、", u"陛下のそばを離れようとしています。"),
    Speaks<Cast::kSister37>(u"女王陛下に騎士が恋をするなんて、", u"許されないと思っているんです。"),
    Speaks<Cast::kSister37>(u"兄はいつもそうです。", u"自分のことは、いつも後回し。"),
    Speaks<Cast::kSister37>(u"わたしを食べさせるために剣を取って、", u"自分の夢なんて一度も話さなかった。"),
    Speaks<Cast::kSister37>(u"だから今度は、", u"兄に自分のことを考えてほしいんです。"),
    Speaks<Cast::kSister37>(u"わたしはもう大丈夫です。", u"花を育てて、ちゃんと暮らしていけます。"),
    Speaks<Cast::kSister37>(u"兄を、陛下のもとへ帰します。", u"背中を思いきり叩いておきました。"),
    Speaks<Cast::kSister37>(u"どうか兄の話を、", u"最後まで聞いてあげてください。"),
    Speaks<Cast::kSister37>(u"あの人は不器用で、騒がしくて、", u"すぐ怒って、すぐ泣きます。"),
    Speaks<Cast::kSister37>(u"でも、世界でいちばん優しい兄です。", u"ロザリーより。"),
    Sound(kSnd<"005">), Pause(30), FigureByCode<Cast::kMaid, 731>(Layer::Figure1), Transition(10),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"あら、どなたかしら。"),
    Speaks<Cast::kMaid>(u"……ふふ。", u"噂をすれば、ですわね。"),
    Sound(kSnd<"012">), FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(10, 10),
    TextWindow(), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"お帰りなさいませ、バスチアン様。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"た、ただいま戻りました。", u"……あの、侍女殿、その手紙は？"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ロザリー様からのお手紙ですわ。", u"たった今、陛下に読んでさしあげましたの。"),
    Speaks<Cast::kMaid>(u"とても素敵な妹様ですわね。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"あいつ……何を書いたんだ……！"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それは、ご自分の口から", u"陛下にお伝えになることですわ。"),
    Speaks<Cast::kMaid>(u"わたくしは、お茶の用意をしてまいります。"),
    Speaks<Cast::kMaid>(u"……少し、時間がかかるかもしれませんわね。"),
    Speaks<Cast::kMaid>(u"では、ごゆっくり。"),
    Sound(kSnd<"013">), FadeOutSceneAlt(), Check(),
    Backdrop(kBac<"ia210000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kBastien>(u"……陛下。"),
    Speaks<Cast::kBastien>(u"妹の手紙のことは、", u"その、忘れてください……", u"って言っても、無理ですよね。"),
    Speaks<Cast::kBastien>(u"俺、ずっと自分に言い聞かせてたんです。", u"俺は姫様の兄貴分だって。"),
    Speaks<Cast::kBastien>(u"妹みたいに守ってやるんだって。"),
    Speaks<Cast::kBastien>(u"でも、あいつの言う通りです。"),
    Speaks<Cast::kBastien>(u"いつの間にか、", u"姫様を妹だなんて思えなくなってました。"),
    Speaks<Cast::kBastien>(u"姫様が笑うと、俺も嬉しくて。", u"姫様が泣くと、腹が立って。"),
    Speaks<Cast::kBastien>(u"守りたいって気持ちは同じなのに、", u"中身がまるで違うんです。"),
    Speaks<Cast::kBastien>(u"気づいたら、怖くなりました。", u"女王陛下に騎士が惚れるなんて、と。"),
    Speaks<Cast::kBastien>(u"だから、田舎へ逃げたんです。", u"妹に会うなんて言い訳をして。"),
    Speaks<Cast::kBastien>(u"そしたら、妹に叱られました。", u"逃げるなんてお兄ちゃんらしくないって。"),
    Speaks<Cast::kBastien>(u"あいつに背中を叩かれて、", u"ここまで走って帰ってきました。"),
    Speaks<Cast::kBastien>(u"……陛下。", u"いえ、リュシエンヌ様。"),
    Speaks<Cast::kBastien>(u"俺は、あなたが好きです。"),
    Speaks<Cast::kBastien>(u"兄貴分としてじゃなく、", u"一人の男として。"),
    Speaks<Cast::kBastien>(u"身分違いなのは、わかってます。", u"笑ってくれてもかまいません。"),
    Speaks<Cast::kBastien>(u"でも、これだけは言わせてください。"),
    Speaks<Cast::kBastien>(u"この先ずっと、", u"あなたのそばで剣を振るわせてください。"),
    Speaks<Cast::kBastien>(u"……返事は、急ぎません。", u"妹への手紙に、いい報告が書けるまで", u"待ってますから。"),
    EndScene());
// clang-format on

constexpr SceneDef kConfessionScene = Scene<kEndingConfession>(u"Scr69xxEndingConfession");

// The congratulations, the coronation narration between two fades, then
// the confession; a stop anywhere ends the ending there.
int Scr69xxEnding(SceneScript& s)
{
    // The steps run under this function's own scene name, the same name its SceneFunction entry
    // carries in kScenes. The congratulations end in a fade rather than EndScene, so CanContinue
    // is also checked after they finish successfully before anything else plays.
    if (!RunSteps<kEndingCongratulations>(s, u"Scr69xxEnding") || !CanContinue(s))
        return 0;
    // The narration is looked up by name when this runs. If FindScene returns null, the narration
    // is skipped and the confession still follows after the fade. RunScene's result is ignored
    // here, and whether the narration stopped is read through CanContinue on the next line
    // instead.
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    // Without this check, a stop inside the narration would still fall through to the fade and the
    // confession.
    if (!CanContinue(s))
        return 0;
    // This is the second of the two fades around the narration; the first is the FadeOutScene that
    // ends kEndingCongratulations. It is called directly on the script, not as a step.
    FadeOutSceneAlt(s);
    // The fade itself can leave the script unable to continue, so this is checked again before the
    // confession starts.
    if (!CanContinue(s))
        return 0;
    // The confession runs through the same SceneDef that kScenes registers on its own, so both
    // paths play identical steps. Its RunScene result becomes this function's result.
    return RunScene(s, kConfessionScene);
}

// There are three entries: two step scenes and one function scene between them. Only the function
// entry is given a seen id, SeenScr69xxEnding. kConfessionScene has to be defined above
// Scr69xxEnding because that function refers to it, and the same constant is listed here rather
// than built a second time.
constexpr SceneDef kScenes[] = {
    Scene<kEndingLeadIn>(u"Scr69xxEndingLeadIn"),
    SceneFunction(u"Scr69xxEnding", &Scr69xxEnding, SeenScr69xxEnding),
    kConfessionScene,
};

} // namespace

// The span views the file's constexpr array, which has static storage, so the span stays valid for
// the whole run of the program.
std::span<const SceneDef> Knight37EndingScenes()
{
    // The three-element array converts implicitly to a span of three SceneDefs.
    return kScenes;
}

} // namespace GTav
