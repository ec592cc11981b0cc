// Knight 25, Richard, visits the princess when she summons him and on his
// second date: a few words of his, one answer of hers, and the princess's
// affinity toward him that every visit raises. The maid and the regent have
// their say when she tells him not to take the maid's work.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Where the tables go on: the answer chosen, the page after a reward a
// replay skips (Done, NoReward), the full menu offered, the closing pages.
enum class Visit
{
    // Branch maps each Choose option, in order, to the labels it is given. Every visit passes
    // Answer0, Answer1 and Answer2 for a three-option menu; the two-option menus pass only Answer0
    // and Answer1.
    Answer0 = 1,
    Answer1,
    Answer2,
    // Used only by the reply that reassures him. IfReplay(Done) skips its MutualAffinity call on a
    // replay.
    Done = 6,
    // The wish visit jumps here to offer the three-option menu in any of these cases: on a replay,
    // when VarProgress25 equals 3, or when VarStoryActive25 equals 1.
    OfferAll,
    // The shared page after the answers, and also where most visits land when the choice matches
    // none of Branch's labels, since a Goto to Closing follows each Branch.
    Closing,
    // Placed right after AddAffinity inside kRicReward, so IfReplay(NoReward) skips only that one
    // step. Each scene that splices kRicReward in carries its own Label(NoReward).
    NoReward
};

// His visit opening in the hall: the music and the emptied stage, his
// figure at the pose the visit gives, then the text window.
constexpr auto kRicHall
    = Steps(Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha160000">));
// Kept apart from kRicHall so each visit can set his figure between the two. Summon3, Date2 and
// the wish visit show pose 1030 while the stage fills, then switch to 1031 as soon as this window
// opens.
constexpr auto kRicWindow = Steps(Wait(30, 30), TextWindow(), CastFace<Cast::kPrincess, 0, 1>());

// clang-format off
constexpr auto kRicChoice = ChoicePrompt(FigureByCode<Cast::kRichard, 1030>(Layer::Figure2));
// Raises affinity by 500 with arguments 1 and 25, unless the scene is a replay. Summon1 and
// Summon2 run it at Closing, just before the shared farewell; Summon3 runs it after its own
// farewell lines.
constexpr auto kRicReward = Steps(IfReplay(Visit::NoReward), AddAffinity(1, 25, 500), Label(Visit::NoReward));

// His farewell when a visit ends.
constexpr Step kScr4451Farewell[] = {
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 85, 1>(), u"それでは姫様、今日はこれで失礼いたします！"),
};
// A separate scene so several visits can Call it. It has no EndScene, so each caller ends the
// scene itself after the call. Its ClearScreen also wipes any cut a branch added, such as the maid
// and regent in Summon2, before restoring the hall with pose 1031.
constexpr SceneDef kFarewell = Scene<kScr4451Farewell>(u"Scr4451Farewell");

// All three answers and any unmatched choice reach Closing. So every path through this visit gets
// the same reward and the same farewell; the answers differ only in his reply.
constexpr auto kScr4451Summon1 = Steps(
    kRicHall, FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), kRicWindow,
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 1>(), u"お呼びでしょうか、姫様！", u"リシャール、ただいま参上いたしました。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 2>(), u"あ、いえ、その……", u"姫様とお話しできると思うと、何を話せばいいのか", u"頭の中が真っ白になってしまって。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 3>(), u"兄上たちのように、気の利いたことが言えればいいのですが。", u"僕はどうも口下手で……。"),
    kRicChoice,
    Choose(u"scr/4451.txt(651)", u"お話、楽しみにしていたのよ", u"気の利いた話より、あなたの言葉が聞きたいわ", u"では、おしゃべり比べをしましょう"),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Goto(Visit::Closing),
    Label(Visit::Answer0),
    Speaks<Cast::kPrincess>(u"お話、楽しみにしていたのよ"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 4>(), u"本当ですか！", u"では、道中で見た珍しい鳥のお話をいたしますね。"),
    Goto(Visit::Closing),
    Label(Visit::Answer1),
    Speaks<Cast::kPrincess>(u"気の利いた話より、あなたの言葉が聞きたいわ"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 5>(), u"僕の、言葉……ですか。", u"そんなふうに言っていただけたのは初めてです。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 6>(), u"うまく言えなくても、笑わないでくださいね。", u"……いえ、姫様なら笑ったりなさいませんね。"),
    Goto(Visit::Closing),
    Label(Visit::Answer2),
    Speaks<Cast::kPrincess>(u"では、おしゃべり比べをしましょう"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 81, 7>(), u"お、おしゃべり比べですか！？", u"それは……姫様の圧勝に決まっています。", u"でも、負けませんよ！"),
    Label(Visit::Closing),
    kRicReward,
    Call(kFarewell),
    EndScene()
);

// Only the third answer leaves the hall. It cuts to another backdrop with the maid on Figure2 and
// the regent speaking by face, then falls into Closing. The farewell's ClearScreen and Backdrop
// bring the hall and his figure back.
constexpr auto kScr4451Summon2 = Steps(
    kRicHall, FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), kRicWindow,
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 1>(), u"姫様、お呼びと伺って飛んでまいりました。", u"今日は何のご用でしょう？"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 2>(), u"あ、お茶が冷めていますね。", u"僕が淹れ直してまいりましょうか。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 3>(), u"実は、お茶の淹れ方には少し自信があるんです。", u"家では母上にいつも褒められていました。", u"……騎士の自慢にはなりませんけれど。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 4>(), u"さあ、どうぞ。", u"熱いのでお気をつけて。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 5>(), u"いかがですか？", u"姫様のお疲れが少しでも取れるように、", u"心を込めて淹れました。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 6>(), u"姫様のためなら、お茶くらい毎日でも", u"淹れてさしあげますよ。"),
    kRicChoice,
    Choose(u"scr/4451.txt(844)", u"ありがとう、嬉しいわ", u"大人になったら、お願いするわ", u"侍女の仕事を取ってはだめよ"),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Goto(Visit::Closing),
    Label(Visit::Answer0),
    Speaks<Cast::kPrincess>(u"ありがとう、嬉しいわ"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 7>(), u"喜んでいただけてよかった！", u"またいつでもお申しつけください。"),
    Goto(Visit::Closing),
    Label(Visit::Answer1),
    Speaks<Cast::kPrincess>(u"大人になったら、お願いするわ"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 8>(), u"大人になったら、ですか？", u"今だって、お茶くらいちゃんと淹れられます。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 9>(), u"……子供扱いは、ずるいです。", u"早く背が伸びればいいのに。", u"そうしたら、姫様も僕を見上げてくださるのかな。"),
    Goto(Visit::Closing),
    Label(Visit::Answer2),
    Speaks<Cast::kPrincess>(u"侍女の仕事を取ってはだめよ"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 10>(), u"あっ、そうでした。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 83, 11>(), u"侍女殿のお仕事を取ってしまうところでした。", u"あとで謝っておかないと。", u"でも、お茶は本当に得意なんですよ？"),
    ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha080000">), ClearLayer(Layer::Face), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 4451, 83, 1>(), u"まあ、リシャール様が姫様にお茶を？"),
    CastFace<Cast::kRegent, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 83, 1>(), u"うむ、なかなかの腕前だったそうだぞ。"),
    ClearLayer(Layer::Face), Speaks<Cast::kMaid, 23>(Layer::Figure2, Voice<Cast::kMaid, 4451, 83, 2>(), u"それは困りましたわ。", u"わたくしのお仕事がなくなってしまいます。", u"明日からもっと腕を磨かなくては。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 83, 3>(), u"負けませんわよ、リシャール様。", u"姫様のお茶はわたくしがお淹れするんですから。"),
    CastFace<Cast::kRegent, 0, 1>(), FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 83, 2>(), u"……張り合うところが違うと思うがな。"),
    Label(Visit::Closing),
    kRicReward,
    Call(kFarewell),
    EndScene()
);

// Unlike the other summons, this one does not call the shared farewell. Its Closing pages fade
// through the hb000100 backdrop back to the hall, give his own parting lines in pose 1431, and
// only then run the reward.
constexpr auto kScr4451Summon3 = Steps(
    kRicHall, FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), kRicWindow,
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 1>(), u"姫様、お呼びでしょうか。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 2>(), u"……あの、今日は少し、お顔を見に来たかっただけで。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 3>(), u"いえ、お呼びになったのは姫様でしたね。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 4>(), u"すみません、なんだか変なことばかり言って。", u"近頃、姫様の前だと落ち着かないんです。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 5>(), u"……どうしてでしょう。"),
    kRicChoice,
    Choose(u"scr/4451.txt(1022)", u"どうしたの？", u"かわいいわね", u"もう帰ってもいいのよ"),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Goto(Visit::Closing),
    Label(Visit::Answer0),
    Speaks<Cast::kPrincess>(u"どうしたの？"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 6>(), u"わ、分かりません。", u"胸のあたりが、なんだかそわそわして。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 7>(), u"病気でしょうか……？"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 8>(), u"いえ、きっと大丈夫です。", u"姫様にご心配をおかけするわけにはいきません。"),
    Goto(Visit::Closing),
    Label(Visit::Answer1),
    Speaks<Cast::kPrincess>(u"かわいいわね"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 9>(), u"か、かわいいは、やめてください！", u"僕は騎士なんですから。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 10>(), u"……でも、姫様に言われると、あまり嫌じゃないです。"),
    Goto(Visit::Closing),
    Label(Visit::Answer2),
    Speaks<Cast::kPrincess>(u"もう帰ってもいいのよ"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 11>(), u"えっ、もう、ですか？", u"……そう、ですよね。姫様はお忙しいんですから。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 12>(), u"でも、もう少しだけ。", u"あと少しだけ、ここにいてもいいですか？"),
    Label(Visit::Closing),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRichard, 1431>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 13>(), u"今日は、ありがとうございました。", u"姫様のお顔を見たら、なんだか元気が出ました。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 84, 14>(), u"また、呼んでくださいね。"),
    kRicReward,
    EndScene()
);

// The answers never change what follows: all three, and an unmatched choice, reach Closing. From
// there the shared farewell plays and EndScene ends the visit.
constexpr auto kScr4451Date2 = Steps(
    kRicHall, FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), kRicWindow,
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 1>(), u"姫様、今日は僕の故郷の話をさせてください。", u"小さな町ですが、とてもいいところなんです。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 2>(), u"春になると丘一面に花が咲いて、", u"町の人たちはみんなで祭りをするんです。", u"子供の頃は、僕も花冠を編んで走り回っていました。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 3>(), u"町の人たちは、家の名なんて関係なく", u"僕を一人の子供として見てくれました。", u"だから、僕はあの町が大好きなんです。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 4>(), u"いつか姫様にも、あの町の人たちに", u"会っていただきたいな。", u"きっとみんな、姫様のことを好きになります。"),
    kRicChoice,
    Choose(u"scr/4451.txt(522)", u"もちろん、ぜひ行きたいわ", u"機会があれば", u"わたしひとりでは決められないわ"),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Goto(Visit::Closing),
    Label(Visit::Answer0),
    Speaks<Cast::kPrincess>(u"もちろん、ぜひ行きたいわ"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 5>(), u"本当ですか！　約束ですよ、姫様！", u"みんな、きっと大喜びします。"),
    Goto(Visit::Closing),
    Label(Visit::Answer1),
    Speaks<Cast::kPrincess>(u"機会があれば"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 6>(), u"ええ、機会があれば、ぜひ。", u"姫様がお忙しいのは分かっていますから。", u"無理はなさらないでくださいね。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 7>(), u"でも、僕は待っていますよ。"),
    Goto(Visit::Closing),
    Label(Visit::Answer2),
    Speaks<Cast::kPrincess>(u"わたしひとりでは決められないわ"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 8>(), u"そう、ですよね。姫様はこの国の姫様ですから。", u"僕のわがままでした。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 9>(), u"でも、いつか姫様が自由に", u"旅をなさる日が来たら。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 20, 10>(), u"そのときは、僕に案内させてください。", u"それまでに、もっと立派な騎士になっておきます。", u"約束です。"),
    Label(Visit::Closing),
    Call(kFarewell),
    EndScene(),
    kRicReward
);

// The first date: he brings a sweet of his house, and her answer; then he
// tells her that his house cannot prove its descent, and the regent sends
// him to the records that night. The townsfolk see him run off.
constexpr Step kScr4451Date1ThanksReply[] = {
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 12, 1>(), u"心配するのは当然です！"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 12, 2>(), u"僕は姫様の騎士ですから。", u"姫様がお疲れなら、甘いものを持ってくるのも", u"騎士の務めのうちです。"),
};
// Called from the first date for the second answer. Like the other two replies it has no EndScene,
// so control returns to the date and goes on to Closing.
constexpr Step kScr4451Date1CountingReply[] = {
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 13, 1>(), u"頼りにしてくださるんですか！", u"はい、どんと任せてください！"),
};
// The third answer's reply. In the date, no Goto follows this call, because Label(Closing) comes
// next anyway.
constexpr Step kScr4451Date1DutyReply[] = {
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 14, 1>(), u"務めだから、ですか……。", u"でも、務めでも無理は禁物です。", u"たまには僕を頼ってくださいね。"),
};
// These three replies get SceneDefs so the date can Call them; each is also listed in kScenes.
constexpr SceneDef kThanksReply = Scene<kScr4451Date1ThanksReply>(u"Scr4451Date1ThanksReply");
constexpr SceneDef kCountingReply = Scene<kScr4451Date1CountingReply>(u"Scr4451Date1CountingReply");
constexpr SceneDef kDutyReply = Scene<kScr4451Date1DutyReply>(u"Scr4451Date1DutyReply");

// Plays after every answer of the first date. It moves from his confession to a night scene with
// the regent (new music, a sound and a pause), then to him running off and the talk of the people
// left behind. Its final EndScene is the only one on the date's path, so it closes the whole
// visit.
constexpr Step kScr4451LineageResearch[] = {
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 1>(), u"実は、姫様にお話ししておきたいことがあるんです。", u"僕の家のことです。", u"古い騎士の家だと申しましたが……。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 2>(), u"僕の家は、昔の聖騎士の血を引くと言われています。", u"でも、それがどの聖騎士なのか、", u"誰にも分からないんです。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 3>(), u"家の記録が、ある時代からすっかり", u"抜け落ちているんです。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 4>(), u"父上も祖父も、そのことには触れたがりませんでした。", u"まるで、何かを隠しているみたいに。", u"僕は、それがずっと気になっていて。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 5>(), u"いつか自分の手で確かめたいんです。", u"僕の家が、どんな騎士から始まったのか。", u"それが分かれば、胸を張って名乗れる気がして。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 6>(), u"すみません、せっかくのお茶の時間に", u"つまらない話をしてしまいました。", u"でも、姫様には聞いてほしかったんです。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Music(0, kMus<"07">), ClearScreen(), HideTextWindow(),
    Backdrop(kBac<"ha081000">), Wait(20, 20),
    Sound(kSnd<"005">), Pause(30),
    TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 7>(), u"摂政殿、夜分に申し訳ありません。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 1>(), u"リシャール殿か。こんな時刻にいかがなされた。", u"姫様の騎士が夜更かしとは感心しませんな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 8>(), u"僕の家の祖先のことを調べたいのです。", u"どこから手をつければいいのか、お知恵を拝借できれば。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 2>(), u"ほう、ご先祖のことを。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 3>(), u"古い家の記録ならば、城の書庫に", u"いくらか残っておるやもしれぬ。", u"聖騎士の時代の記録も、わずかながらな。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 9>(), u"本当ですか！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 4>(), u"ただし、書庫の記録がすべてではない。", u"記録は、書いた者の都合で歪むものだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 5>(), u"古い話を知る者が、城下や村々に", u"まだ残っておるかもしれん。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 6>(), u"記録を読み、人に尋ね、自分の足で確かめなされ。", u"それが真実に近づく一番の道だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 7>(), u"だが、覚えておかれよ。", u"知らぬほうが幸せな真実というものもある。", u"それでも知りたいと思うかどうかは、貴殿次第だ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 15, 8>(), u"……まあ、若い者に言っても詮無いことか。", u"今宵はもう休まれよ。", u"調べものは明日からでも遅くはあるまい。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1141>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 10>(), u"はい、ありがとうございます、摂政殿！", u"明日と言わず、今すぐ書庫へ行ってみます！", u"失礼いたします！"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha021000">), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), Transition(10), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 15, 11>(), u"よし、まずは書庫の古い記録からだ。", u"待っていてください、ご先祖様！"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"009">), Wait(20, 30), Pause(20),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kCastleTownMan>(u"おや、今走っていったのは", u"姫様の小さな騎士様じゃないか？"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kTownsman>(u"おう、本当だ。あんなに急いで、", u"何かあったのかね。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kCastleTownMan>(u"なんでも、ご先祖のことを調べてるんだとさ。", u"あの家は古い家柄だからなあ。", u"いろいろと噂もある。"),
    Speaks<Cast::kCastleTownMan>(u"昔、あの家から裏切り者が出たとかなんとか。", u"まあ、俺も詳しくは知らんのだがね。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kTownsman>(u"よせよせ、昔の噂話なんて。", u"あの騎士様はいい子じゃねえか。"),
    CastFace<Cast::kGatekeeper, 0, 1>(),
    Speaks<Cast::kCastleTownMan>(u"ああ、そうだな。", u"何が出てきても、", u"あの子があの子であることに変わりはないさ。"),
    EndScene(),
};
// Called at the first date's Closing and listed in kScenes.
constexpr SceneDef kLineageResearch = Scene<kScr4451LineageResearch>(u"Scr4451LineageResearch");

// Neither kRicReward nor the shared farewell appears here. Whatever the princess answers, or if
// the choice matches no label, the visit goes to Closing and ends inside kLineageResearch.
constexpr auto kScr4451Date1 = Steps(
    kRicHall, FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), kRicWindow,
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 10, 1>(), u"姫様、今日は家から届いたお菓子をお持ちしました。", u"母上の手作りの焼き菓子です。", u"よかったら召し上がってください。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 10, 2>(), u"僕の家に代々伝わる味なんですよ。", u"蜂蜜と木の実がたっぷり入っていて、", u"疲れたときにはこれが一番なんです。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 10, 3>(), u"姫様、近頃あまりお休みになっていないでしょう？", u"お顔の色が、少し優れないように見えます。", u"侍女殿も心配していました。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 10, 4>(), u"国のことを考えるのは大事です。", u"でも、姫様が倒れてしまったら、", u"元も子もありません。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 10, 5>(), u"……すみません、出過ぎたことを。", u"僕なんかが言うことではないですよね。", u"でも、どうしても気になって。"),
    kRicChoice,
    Choose(u"scr/4451.txt(98)", u"心配してくれてありがとう", u"頼りにしているわ", u"務めだから仕方ないの"),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Goto(Visit::Closing),
    Label(Visit::Answer0), Speaks<Cast::kPrincess>(u"心配してくれてありがとう"), Call(kThanksReply), Goto(Visit::Closing),
    Label(Visit::Answer1), Speaks<Cast::kPrincess>(u"頼りにしているわ"), Call(kCountingReply), Goto(Visit::Closing),
    Label(Visit::Answer2), Speaks<Cast::kPrincess>(u"務めだから仕方ないの"), Call(kDutyReply),
    Label(Visit::Closing),
    Call(kLineageResearch)
);

// The innocent wish: he asks to be sent anywhere; the princess may tell him
// what she found about his family line. The answers are left in the scene
// choice words for the caller.

constexpr Step kScr4451TravelTales[] = {
    Speaks<Cast::kPrincess>(u"旅のお話を聞かせて"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 32, 1>(), u"はい、喜んで！", u"北の山の村で、雪の精に会った話をしましょうか。", u"本当ですよ、本当に会ったんです。"),
};
// Unlike the first date's replies, both travel replies include the princess's own line. That is
// why the menus call them straight after Branch with nothing spoken first.
constexpr Step kScr4451StayOnGuard[] = {
    Speaks<Cast::kPrincess>(u"旅先でも油断しないでね"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 33, 1>(), u"ご心配ありがとうございます。", u"でも大丈夫です。", u"野宿にも山道にも慣れていますから。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 33, 2>(), u"……と言って、前に崖から落ちかけたことは", u"内緒にしておきますね。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 33, 3>(), u"冗談です。", u"姫様のもとへ必ず無事に帰ってきます。", u"それが騎士の約束です。"),
};
// Called from both wish menus, each followed by the shared farewell and EndScene.
constexpr SceneDef kTravelTales = Scene<kScr4451TravelTales>(u"Scr4451TravelTales");
constexpr SceneDef kStayOnGuard = Scene<kScr4451StayOnGuard>(u"Scr4451StayOnGuard");

// The blunt answer starts track 04 before his reaction. Back in the reveal scene, the aftermath
// follows.
constexpr Step kScr4451LineageToldPlainly[] = {
    Music(0, kMus<"04">),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 36, 1>(), u"……裏切りの騎士の、末裔。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 36, 2>(), u"僕の家が、あの裏切り者の……。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 36, 3>(), u"そうか、だから記録が消されていたんですね。", u"父上も祖父も、知っていて黙っていたんだ。", u"僕にだけは、知らせないように。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 36, 4>(), u"はっきり言ってくださって、ありがとうございます。"),
};
// The evasive answer starts the same track 04. He still names the traitor's house himself, and the
// reveal scene follows it with the same aftermath as the blunt answer.
constexpr Step kScr4451LineageEvaded[] = {
    Music(0, kMus<"04">),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 37, 1>(), u"名高い家の、分家……ですか。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 37, 2>(), u"姫様、お気遣いはうれしいです。", u"でも、そのお顔を見れば分かります。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 37, 3>(), u"僕の家は、あの裏切りの騎士の家なんですね。", u"書庫で、その名を何度も見かけました。", u"まさかとは思っていたんですが。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 37, 4>(), u"……そう、だったんだ。", u"僕は、裏切り者の末裔だったんだ。"),
};
// The denial leaves the music silent after the reveal's fade. It restores the hall backdrop and
// the princess's face, then gives his parting line here. It has no EndScene: the reveal table ends
// after this call, and the EndScene that follows kLineageReveal in the three-option menu closes
// the visit.
constexpr Step kScr4451LineageDenied[] = {
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 38, 1>(), u"そう、ですか。何もなかったんですね。", u"よかった……いえ、少し残念かな。", u"立派なご先祖なら、自慢できたのに。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 38, 2>(), u"でも、姫様がそうおっしゃるなら、", u"もう探すのはやめにします。"),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), Wait(30, 30),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 38, 3>(), u"では姫様、今日はこれで失礼いたします。"),
};
// The three answers to the lineage question, called from the reveal scene and listed in kScenes.
constexpr SceneDef kToldPlainly = Scene<kScr4451LineageToldPlainly>(u"Scr4451LineageToldPlainly");
constexpr SceneDef kEvaded = Scene<kScr4451LineageEvaded>(u"Scr4451LineageEvaded");
constexpr SceneDef kDenied = Scene<kScr4451LineageDenied>(u"Scr4451LineageDenied");

// Reached from the first answer after the reveal, and from the first answer of the crying
// follow-up. It ends without EndScene, so the caller goes on to the court aftermath. On a first
// viewing it applies MutualAffinity with 25, VarStoryActive25 and 1200; a replay jumps to Done and
// skips it.
constexpr Step kScr4451NotSo[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"そんなことはないわ"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 41, 1>(), u"……姫様。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 41, 2>(), u"僕が誰の末裔でも、", u"姫様はそう言ってくださるんですね。", u"僕を、僕として見てくださるんですね。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 41, 3>(), u"……ありがとうございます。"),
    ReplayGuard(), IfReplay(Visit::Done),
    MutualAffinity(25, VarStoryActive25, 1200),
    Label(Visit::Done),
};
// Reached from silence after the reveal, or after he says he is crying for himself. Its EndScene
// ends the visit, so the court aftermath never plays on this path.
constexpr Step kScr4451SilentReply[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"……"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 43, 1>(), u"……っ、う……うう……。", u"すみません……今だけ、今だけは……。"),
    EndScene(),
};
// Shared by the two scenes that offer the reassuring answer and by the two that offer silence.
constexpr SceneDef kNotSo = Scene<kScr4451NotSo>(u"Scr4451NotSo");
constexpr SceneDef kSilentReply = Scene<kScr4451SilentReply>(u"Scr4451SilentReply");

// Its choice goes to the fourth trace slot, kSceneChoice + 3, after the menu's, the reveal's and
// the after-reveal's. An unmatched choice and the first answer both Return, and the after-reveal
// scene then calls the court aftermath. The second answer ends with silence.
constexpr auto kScr4451CryingForMe = Steps(
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"わたしのために泣いてくれているの？"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 42, 1>(), u"違います……。", u"僕は、自分が情けなくて泣いているんです。", u"姫様の騎士が、裏切り者の血だなんて。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 42, 2>(), u"こんな僕が、姫様のおそばにいていいはずがない。", u"そう思うと、涙が止まらなくて。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 42, 3>(), u"……ごめんなさい。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 42, 4>(), u"姫様、僕は……", u"僕はこれから、どうすればいいんでしょう。"),
    ChoicePrompt(),
    Choose(u"scr/4451.txt(1623)", u"そんなことはないわ", u"……").IntoTrace(CGTavScr::kSceneChoice + 3),
    Branch(Visit::Answer0, Visit::Answer1),
    Return(),
    Label(Visit::Answer0), Call(kNotSo), Return(),
    Label(Visit::Answer1), Call(kSilentReply), EndScene()
);
// Called only from the second answer after the reveal.
constexpr SceneDef kCryingForMe = Scene<kScr4451CryingForMe>(u"Scr4451CryingForMe");

// Opens by putting the hall backdrop and his figure back over the ia180000 backdrop shown during
// his tears. He takes leave, then the scene moves to the maid and the regent; the final EndScene
// closes the visit.
constexpr Step kScr4451CourtAftermath[] = {
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 44, 1>(), u"……もう、こんな時間ですね。", u"遅くまで申し訳ありませんでした。失礼します。"),
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha080000">), Wait(20, 20),
    TextWindow(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 1>(), u"摂政様、リシャール様のこと、お聞きになりました？", u"昨夜は姫様のお部屋から、", u"泣きはらした目で出ていらしたとか。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 2>(), u"ご先祖のことが分かったそうですわ。", u"あまり良いお話ではなかったようで。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 1>(), u"うむ、聞いておる。", u"裏切りの騎士の家系であったとか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 2>(), u"古い話だ。今さら誰が気にするものでもない。", u"……と言いたいところだがな。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 3>(), u"城の古株には、その名を覚えておる者もおる。", u"口さがない噂も立とう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 3>(), u"そんな、ひどいですわ。", u"リシャール様は何も悪くありませんのに。", u"ご先祖のことなんて、あの方のせいではないでしょう？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 4>(), u"あんなに一生懸命で、まっすぐな方なのに。", u"わたくし、噂をする人がいたら", u"言い返してやりますわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 4>(), u"落ち着きなされ。", u"そなたが怒ったところで、噂は消えぬ。", u"かえって火に油を注ぐだけだ。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 5>(), u"それにな、あの裏切りの話には", u"腑に落ちぬところもあるのだ。", u"記録が妙に少なすぎる。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 6>(), u"誰かが都合よく書き換えたのやもしれぬ。", u"真実は、まだ闇の中ということだ。", u"調べる値打ちはあろう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 5>(), u"では、リシャール様のご先祖は", u"裏切り者ではなかったかもしれないと？"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 7>(), u"かもしれぬ、というだけだ。", u"軽々しく口にするでないぞ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 6>(), u"はい。でも、希望はありますわね。", u"リシャール様にお伝えしなくては。"),
    FigureByCode<Cast::kRegent, 421>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 8>(), u"待たれよ。確かなことが分かるまでは", u"あの者には黙っておくがよい。", u"ぬか喜びさせては、なお酷というものだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 7>(), u"……はい、承知いたしました。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 9>(), u"今は姫様がおそばについておられる。", u"あの者にとって、それが何よりの支えであろう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4451, 44, 8>(), u"ええ、きっとそうですわ。"),
    FigureByCode<Cast::kRegent, 421>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4451, 44, 10>(), u"さて、私も少し古い記録を当たってみるか。", u"たまの息抜きにはちょうどよかろう。"),
    EndScene(),
};
// Called after the reassuring answer and after the crying follow-up returns, and also when the
// after-reveal choice matches no label.
constexpr SceneDef kCourtAftermath = Scene<kScr4451CourtAftermath>(u"Scr4451CourtAftermath");

// Switches to the ia180000 backdrop with a 30-step transition and WaitPage before his tears. The
// choice goes to slot kSceneChoice + 2. An unmatched choice plays the court aftermath. The first
// two answers play their reply and then the aftermath. Silence ends the visit without it.
constexpr auto kScr4451AfterReveal = Steps(
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 1>(), u"……はは。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 2>(), u"おかしいですね。", u"胸を張って名乗れる家だと信じていたのに。", u"ずっと、誇りに思っていたのに。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 3>(), u"兄上たちは、知っていたのかな。", u"知っていて、僕だけが何も知らずに", u"家の名を振りかざしていたのかな。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 4>(), u"門番の人たちに、家の名を名乗ったことがあるんです。", u"得意になって。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 5>(), u"……恥ずかしいな。", u"本当に、恥ずかしい。"),
    ClearScreen(), Backdrop(kBac<"ia180000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 6>(), u"すみません、姫様……。", u"涙が、止まらなくて……。", u"騎士なのに、みっともないですよね。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 7>(), u"僕は、姫様の騎士でいていいんでしょうか。", u"裏切り者の血を引く僕が。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 39, 8>(), u"いつか僕も、誰かを裏切るんじゃないかって。", u"そう思うと、怖いんです。"),
    ChoicePrompt(),
    Choose(u"scr/4451.txt(1521)", u"そんなことはないわ", u"わたしのために泣いてくれているの？", u"……")
        .IntoTrace(CGTavScr::kSceneChoice + 2),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Call(kCourtAftermath), Return(),
    Label(Visit::Answer0), Call(kNotSo), Call(kCourtAftermath), Return(),
    Label(Visit::Answer1), Call(kCryingForMe), Call(kCourtAftermath), Return(),
    Label(Visit::Answer2), Call(kSilentReply), EndScene()
);
// Called from the blunt and evasive answers of the lineage reveal.
constexpr SceneDef kAfterReveal = Scene<kScr4451AfterReveal>(u"Scr4451AfterReveal");

// Music(30, nullptr) lets the hall music go before he asks what was found. The answer is written
// to kSceneChoice + 1. An unmatched choice returns at once to the menu, whose EndScene follows.
// The first two answers continue into the after-reveal scene; the denial stops after his reply.
constexpr auto kScr4451LineageReveal = Steps(
    Music(30, nullptr),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 35, 1>(), u"僕の家のこと、ですか。", u"……何か、分かったんですね。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 35, 2>(), u"大丈夫です、覚悟はできています。", u"どんなことでも、教えてください。", u"僕は、知りたいんです。"),
    kRicChoice,
    Choose(u"scr/4451.txt(1319)", u"あなたは裏切りの騎士の末裔よ", u"名高い家の分家のようね", u"何も分からなかったわ")
        .IntoTrace(CGTavScr::kSceneChoice + 1),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Return(),
    Label(Visit::Answer0), Speaks<Cast::kPrincess>(u"あなたは裏切りの騎士の末裔よ"), Call(kToldPlainly), Call(kAfterReveal), Return(),
    Label(Visit::Answer1), Speaks<Cast::kPrincess>(u"名高い家の分家のようね"), Call(kEvaded), Call(kAfterReveal), Return(),
    Label(Visit::Answer2), Speaks<Cast::kPrincess>(u"何も分からなかったわ"), Call(kDenied)
);
// Called only from the lineage option of the three-option menu.
constexpr SceneDef kLineageReveal = Scene<kScr4451LineageReveal>(u"Scr4451LineageReveal");

// Writes the choice to kSceneChoice, the first of the four trace slots the reveal chain fills.
// Each travel answer plays its reply, the shared farewell and EndScene. The lineage option hands
// off to the reveal scene and ends the visit when that returns. An unmatched choice returns
// without a farewell.
constexpr auto kScr4451InnocentWishMenu3 = Steps(
    kRicChoice,
    Choose(u"scr/4451.txt(1251)", u"旅のお話を聞かせて", u"旅先でも油断しないでね", u"あなたの家のことで話があるの")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Visit::Answer0, Visit::Answer1, Visit::Answer2),
    Return(),
    Label(Visit::Answer0), Call(kTravelTales), Call(kFarewell), EndScene(), Return(),
    Label(Visit::Answer1), Call(kStayOnGuard), Call(kFarewell), EndScene(), Return(),
    Label(Visit::Answer2), Speaks<Cast::kPrincess>(u"あなたの家のことで話があるの"), Call(kLineageReveal), EndScene()
);
// The same menu without the lineage option. It writes no trace word, so on this path the scene
// choice word is never set.
constexpr auto kScr4451InnocentWishMenu2 = Steps(
    kRicChoice,
    Choose(u"scr/4451.txt(1160)", u"旅のお話を聞かせて", u"旅先でも油断しないでね"),
    Branch(Visit::Answer0, Visit::Answer1),
    Return(),
    Label(Visit::Answer0), Call(kTravelTales), Call(kFarewell), EndScene(), Return(),
    Label(Visit::Answer1), Call(kStayOnGuard), Call(kFarewell), EndScene()
);
// Both menus are scenes of their own so the wish visit can Call one or the other; both are listed
// in kScenes.
constexpr SceneDef kMenu3 = Scene<kScr4451InnocentWishMenu3>(u"Scr4451InnocentWishMenu3");
constexpr SceneDef kMenu2 = Scene<kScr4451InnocentWishMenu2>(u"Scr4451InnocentWishMenu2");

// Chooses the menu after his speech. A replay, VarProgress25 equal to 3, or VarStoryActive25 equal
// to 1 each jump to OfferAll and the three-option menu; the checks run in that order. Otherwise
// the two-option menu plays and Return keeps control from falling into OfferAll. For example, a
// first viewing with progress 2 and the story flag 0 offers only the two travel answers.
constexpr auto kScr4451InnocentWish = Steps(
    kRicHall, FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), kRicWindow,
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 82, 1>(), u"姫様、僕はひとり旅が好きなんです。", u"知らない町、知らない道。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 82, 2>(), u"歩いているだけで、胸がわくわくするんです。", u"子供っぽいって笑われますけど。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 82, 3>(), u"だから、遠くへのお使いがあれば", u"どこへでも僕を遣わしてください。", u"山の向こうでも、海の向こうでも！"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 82, 4>(), u"姫様のお役に立てて、旅もできる。", u"僕にとっては一石二鳥なんです。", u"……あ、これは内緒ですよ。"),
    FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4451, 82, 5>(), u"それで、姫様。", u"今日は何か、僕にお話があるのでは？", u"そんなお顔をなさっています。"),
    ReplayGuard(), IfReplay(Visit::OfferAll),
    IfVar(VarProgress25, Cmp::Eq, 3, Visit::OfferAll),
    IfVar(VarStoryActive25, Cmp::Eq, 1, Visit::OfferAll),
    Call(kMenu2), Return(),
    Label(Visit::OfferAll), Call(kMenu3)
);

// Twenty-four entries: every SceneDef named in this file appears once, plus the visits and the
// wish scene, which are defined only here. The shared farewell comes first.
constexpr SceneDef kScenes[] = {
    kFarewell,
    Scene<kScr4451Summon1>(u"Scr4451Summon1"),
    Scene<kScr4451Summon2>(u"Scr4451Summon2"),
    Scene<kScr4451Summon3>(u"Scr4451Summon3"),
    Scene<kScr4451Date2>(u"Scr4451Date2"),
    Scene<kScr4451Date1>(u"Scr4451Date1"),
    kThanksReply,
    kCountingReply,
    kDutyReply,
    kLineageResearch,
    Scene<kScr4451InnocentWish>(u"Scr4451InnocentWish"),
    kMenu3,
    kMenu2,
    kTravelTales,
    kStayOnGuard,
    kLineageReveal,
    kToldPlainly,
    kEvaded,
    kDenied,
    kAfterReveal,
    kNotSo,
    kCryingForMe,
    kSilentReply,
    kCourtAftermath,
};
// clang-format on

} // namespace

// Returns a span over the static array above. The span stays valid for the program's lifetime, and
// every call sees the same 24 entries in the listed order.
std::span<const SceneDef> Knight25VisitScenes()
{
    // The array converts implicitly to a span of const SceneDef spanning all its elements.
    return kScenes;
}

} // namespace GTav
