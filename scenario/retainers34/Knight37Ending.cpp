// Knight 37's ending: Bastien before the sword oath, then after the
// coronation his congratulations, the shared coronation narration, his
// sister's letter to the queen and his confession. Only the seen marks are
// written.
#include "scenario/retainers34/Knight37Stage.h"
#include "script/kit/SceneRegistry.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// clang-format off
constexpr auto kEndingLeadIn = Steps(
    ClearScreen(), Transition(0), Music(0, kMus<"06">), Backdrop(kBac<"ha000000">), Bastien<1030>(), MarkSeen(144),
    Wait(30, 30),
    WindowWithFace(), Bastien<1631>(),
    Page(kBastien, u"姫様、いよいよ剣誓の儀ですね。"),
    Page(kBastien, u"俺、こういう晴れの場は苦手なんですよ。", u"柄にもなく、手が震えちまって。"),
    Page(kBastien, u"……姫様は、落ち着いてらっしゃいますね。", u"さすがです。"),
    Page(kBastien, u"妹がよく言うんです。", u"お兄ちゃんは自分のことより、", u"人のことで泣く人だって。"),
    Page(kBastien, u"今日ばかりは、", u"泣かずにいられる自信がありません。"),
    Page(kBastien, u"でも、どんな結果になっても、", u"俺は姫様の兄貴分です。"),
    Page(kBastien, u"さあ、行きましょう。", u"胸を張って、玉座の間へ！"),
    FadeOutScene(), Check(),
    ClearScreen(), Backdrop(kBac<"ha150000">), Maid<231>(Layer::Figure1), Wait(10, 10),
    TextWindow(),
    Page(kMaid, u"剣誓の儀が終わりましたわ、姫様。", u"……バスチアン様ったら、", u"まだ廊下で泣いていらっしゃいます。"),
    EndScene());

constexpr auto kEndingCongratulations = Steps(
    MarkSeen(154), ClearScreen(), Transition(0), Music(0, kMus<"02">), Backdrop(kBac<"ha000000">),
    Bastien<1020>(), Maid<40>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), Maid<41>(Layer::Figure2),
    Page(kMaid, u"陛下、ご即位おめでとうございます！"),
    Page(kMaid, u"……あら、バスチアン様。", u"お顔がぐしゃぐしゃですわよ。"),
    Bastien<1021>(), Maid<40>(Layer::Figure2),
    Page(kBastien, u"だ、だって……", u"姫様が、女王様になったんですよ。"),
    Page(kBastien, u"あんなに小さかった姫様が……", u"俺はもう、胸がいっぱいで。"),
    Bastien<1621>(),
    Page(kBastien, u"妹にも知らせてやらないと。", u"お兄ちゃんの妹分が女王様になったぞって。"),
    Bastien<1041>(),
    Page(kBastien, u"陛下、本当におめでとうございます。"),
    Bastien<1641>(),
    Page(kBastien, u"……陛下、か。", u"なんだか、遠くなっちまったなあ。"),
    Bastien<1020>(), Maid<41>(Layer::Figure2),
    Page(kMaid, u"遠くなど、なっておりませんわ。"),
    Page(kMaid, u"陛下とお呼びしても、", u"姫様は姫様ですもの。"),
    Page(kMaid, u"それより、バスチアン様。", u"これから、どうなさるおつもりですの？"),
    Page(kMaid, u"もちろん陛下の騎士として、", u"お城に残られるのでしょう？"),
    Page(kMaid, u"……バスチアン様？"),
    Page(kMaid, u"どうして黙っていらっしゃるの？"),
    Page(kMaid, u"まさか、故郷へお帰りになるなどと", u"おっしゃいませんわよね。"),
    Page(kMaid, u"陛下のお顔をご覧なさいまし。", u"寂しそうにしていらっしゃいますわ。"),
    Page(kMaid, u"兄貴分を名乗るのでしたら、", u"妹分を泣かせてはいけませんわ。"),
    Bastien<1641>(), Maid<40>(Layer::Figure2),
    Page(kBastien, u"……参ったな。", u"侍女殿には、かなわないや。"),
    Bastien<1040>(), Maid<41>(Layer::Figure2),
    Page(kMaid, u"何か、隠していらっしゃいますわね？"),
    Bastien<1041>(), Maid<40>(Layer::Figure2),
    Page(kBastien, u"隠してなんかいませんよ。", u"ただ、ちょっと考えごとがあって。"),
    Bastien<1621>(),
    Page(kBastien, u"一度、妹に会ってこようと思うんです。"),
    Bastien<1040>(), Maid<41>(Layer::Figure2),
    Page(kMaid, u"それで、戻っていらっしゃるのですか？"),
    Bastien<1041>(), Maid<40>(Layer::Figure2),
    Page(kBastien, u"……それも含めて、", u"妹に相談してきます。"),
    Bastien<1631>(),
    Page(kBastien, u"陛下、少しだけお暇をください。"),
    Bastien<1641>(),
    Page(kBastien, u"戴冠のお祝いの日に、", u"勝手を言ってすみません。"),
    Bastien<1041>(),
    Page(kBastien, u"それじゃ、行ってきます！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"058">), Maid<41>(Layer::Figure2),
    Page(kMaid, u"……行ってしまわれましたわ。"),
    Page(kMaid, u"まったく、困った兄貴分ですこと。"),
    FadeOutScene());

constexpr auto kEndingConfession = Steps(
    ClearScreen(), Transition(0), Backdrop(kBac<"ha160000">), Maid<30>(Layer::Figure1), Wait(30, 30),
    WindowWithFace(), Maid<31>(Layer::Figure1),
    Page(kMaid, u"陛下、お手紙が届いておりますわ。"),
    Page(kMaid, u"差出人は……ロザリー様。", u"バスチアン様の妹様ですわね。"),
    Page(kMaid, u"わたくしが読み上げてもよろしいですか？", u"では、失礼いたします。"),
    Maid<30>(Layer::Figure1), Face(kSisterPicture),
    Page(kSister, u"女王陛下へ。", u"ご即位、心からお祝い申し上げます。"),
    Page(kSister, u"兄がいつもお世話になっています。", u"妹のロザリーです。"),
    Page(kSister, u"兄は今、わたしの家に来ています。", u"毎日、陛下のお話ばかりしています。"),
    Page(kSister, u"陛下が笑ったとか、", u"陛下が難しい顔をしていたとか。"),
    Page(kSister, u"昔はわたしの話ばかりだったのに、", u"すっかり陛下の話ばかりです。"),
    Page(kSister, u"それで、わたし気づいてしまいました。"),
    Page(kSister, u"兄は、陛下のことを", u"妹として見ていないんです。"),
    Page(kSister, u"本人は、兄貴分のつもりでいるんです。", u"でも、全然違います。"),
    Page(kSister, u"あれは恋をしている人の顔です。", u"妹のわたしが言うのだから、間違いありません。"),
    Page(kSister, u"兄はそれに気づいて、", u"陛下のそばを離れようとしています。"),
    Page(kSister, u"女王陛下に騎士が恋をするなんて、", u"許されないと思っているんです。"),
    Page(kSister, u"兄はいつもそうです。", u"自分のことは、いつも後回し。"),
    Page(kSister, u"わたしを食べさせるために剣を取って、", u"自分の夢なんて一度も話さなかった。"),
    Page(kSister, u"だから今度は、", u"兄に自分のことを考えてほしいんです。"),
    Page(kSister, u"わたしはもう大丈夫です。", u"花を育てて、ちゃんと暮らしていけます。"),
    Page(kSister, u"兄を、陛下のもとへ帰します。", u"背中を思いきり叩いておきました。"),
    Page(kSister, u"どうか兄の話を、", u"最後まで聞いてあげてください。"),
    Page(kSister, u"あの人は不器用で、騒がしくて、", u"すぐ怒って、すぐ泣きます。"),
    Page(kSister, u"でも、世界でいちばん優しい兄です。", u"ロザリーより。"),
    Sound(kSnd<"005">), Pause(30), Maid<731>(Layer::Figure1), Transition(10),
    WindowWithFace(),
    Page(kMaid, u"あら、どなたかしら。"),
    Page(kMaid, u"……ふふ。", u"噂をすれば、ですわね。"),
    Sound(kSnd<"012">), Bastien<1040>(), Maid<20>(Layer::Figure2), Wait(10, 10),
    TextWindow(), Maid<21>(Layer::Figure2),
    Page(kMaid, u"お帰りなさいませ、バスチアン様。"),
    Bastien<1041>(), Maid<20>(Layer::Figure2),
    Page(kBastien, u"た、ただいま戻りました。", u"……あの、侍女殿、その手紙は？"),
    Bastien<1040>(), Maid<21>(Layer::Figure2),
    Page(kMaid, u"ロザリー様からのお手紙ですわ。", u"たった今、陛下に読んでさしあげましたの。"),
    Page(kMaid, u"とても素敵な妹様ですわね。"),
    Bastien<1041>(), Maid<20>(Layer::Figure2),
    Page(kBastien, u"あいつ……何を書いたんだ……！"),
    Bastien<1040>(), Maid<21>(Layer::Figure2),
    Page(kMaid, u"それは、ご自分の口から", u"陛下にお伝えになることですわ。"),
    Page(kMaid, u"わたくしは、お茶の用意をしてまいります。"),
    Page(kMaid, u"……少し、時間がかかるかもしれませんわね。"),
    Page(kMaid, u"では、ごゆっくり。"),
    Sound(kSnd<"013">), FadeOutSceneAlt(), Check(),
    Backdrop(kBac<"ia210000">), Transition(30), WaitPage(30),
    TextWindow(),
    Page(kBastien, u"……陛下。"),
    Page(kBastien, u"妹の手紙のことは、", u"その、忘れてください……", u"って言っても、無理ですよね。"),
    Page(kBastien, u"俺、ずっと自分に言い聞かせてたんです。", u"俺は姫様の兄貴分だって。"),
    Page(kBastien, u"妹みたいに守ってやるんだって。"),
    Page(kBastien, u"でも、あいつの言う通りです。"),
    Page(kBastien, u"いつの間にか、", u"姫様を妹だなんて思えなくなってました。"),
    Page(kBastien, u"姫様が笑うと、俺も嬉しくて。", u"姫様が泣くと、腹が立って。"),
    Page(kBastien, u"守りたいって気持ちは同じなのに、", u"中身がまるで違うんです。"),
    Page(kBastien, u"気づいたら、怖くなりました。", u"女王陛下に騎士が惚れるなんて、と。"),
    Page(kBastien, u"だから、田舎へ逃げたんです。", u"妹に会うなんて言い訳をして。"),
    Page(kBastien, u"そしたら、妹に叱られました。", u"逃げるなんてお兄ちゃんらしくないって。"),
    Page(kBastien, u"あいつに背中を叩かれて、", u"ここまで走って帰ってきました。"),
    Page(kBastien, u"……陛下。", u"いえ、リュシエンヌ様。"),
    Page(kBastien, u"俺は、あなたが好きです。"),
    Page(kBastien, u"兄貴分としてじゃなく、", u"一人の男として。"),
    Page(kBastien, u"身分違いなのは、わかってます。", u"笑ってくれてもかまいません。"),
    Page(kBastien, u"でも、これだけは言わせてください。"),
    Page(kBastien, u"この先ずっと、", u"あなたのそばで剣を振るわせてください。"),
    Page(kBastien, u"……返事は、急ぎません。", u"妹への手紙に、いい報告が書けるまで", u"待ってますから。"),
    EndScene());
// clang-format on

constexpr SceneDef kConfessionScene = Scene(u"Scr69xxEndingConfession", kEndingConfession);

// The congratulations, the coronation narration between two fades, then
// the confession; a stop anywhere ends the ending there.
int Scr69xxEnding(CGTavScr& s)
{
    if (!RunSteps(s, kEndingCongratulations, u"Scr69xxEnding") || !CanContinue(s))
        return 0;
    if (const SceneDef* epilogue = FindScene(u"Scr00xxCoronationEpilogue"))
        RunScene(s, *epilogue);
    if (!CanContinue(s))
        return 0;
    FadeOutSceneAlt(s);
    if (!CanContinue(s))
        return 0;
    return RunScene(s, kConfessionScene);
}

constexpr SceneDef kScenes[] = {
    Scene(u"Scr69xxEndingLeadIn", kEndingLeadIn),
    SceneFunction(u"Scr69xxEnding", &Scr69xxEnding),
    kConfessionScene,
};

} // namespace

std::span<const SceneDef> Knight37EndingScenes()
{
    return kScenes;
}

} // namespace GTav
