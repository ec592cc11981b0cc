// Knight 21, Hugues: his everyday scenes with the princess in the castle —
// three summons, their first outing, the gift his father left for the one
// he would love, and the message he leaves with the maid while a rumour
// keeps him away. The rules mark each event as played; the scenes only
// raise affinities and hand over the gift.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

constexpr const char16_t* kGiftPicture = PathByCode<Cast::kGoodsNotice, 1>();
constexpr int kGiftItem = 1528;
constexpr int kSeen = 73;

// Shared opening for the three summons. It builds one step value from fixed music, backdrop and
// timing arguments, so all three summon scripts begin the same way.
constexpr auto SummonsOpening()
{
    // This is the same call that Date1 writes out inline. If one of them changes, keep the other
    // in step.
    return SceneOpening(kSeen, 30, kMus<"06">, kBac<"ha160000">, 30);
}

// clang-format off
enum class Summon1 { JustArrived = 1, LikeWaiting, DutiesDone, End };
// Late-arrival summons. Branch takes the three labels in the same order as the three texts in
// Choose, so reordering one without the other pairs the answers with the wrong replies. The Goto
// right after Branch reaches End only when Branch does not jump. The first two answers close with
// their own Goto End, while DutiesDone is last and falls into the End label. The scene sets no
// variables and grants no affinity, so it carries no ReplayGuard.
constexpr auto kScr4052Summon1 = Steps(
    SummonsOpening(),
    WindowWithFace(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 81, 1>(), u"ユーグ様、また遅刻ですわね。", u"姫様をお待たせするなんて、騎士失格ですわ。"),
    Sound(kSnd<"010">), Pause(30), Pause(20),
    Sound(kSnd<"049">), Pause(20),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 81, 1>(), u"はあ、はあ……お待たせ、姫様！", u"もしかして、ずいぶん待たせちゃった？"),
    ChoicePrompt(),
    Choose(u"scr/4052.txt(142)", u"今来たところよ", u"待つのは嫌いじゃないわ", u"ちょうど公務が終わったの"),
    Branch(Summon1::JustArrived, Summon1::LikeWaiting, Summon1::DutiesDone),
    Goto(Summon1::End),
    Label(Summon1::JustArrived), Speaks<Cast::kPrincess>(u"いいえ、わたしも今来たところよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 81, 2>(), u"よかった！", u"走ってきた甲斐があったよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 81, 2>(), u"姫様はお優しすぎます。", u"本当は四半刻もお待ちでしたのに。"),
    Goto(Summon1::End),
    Label(Summon1::LikeWaiting), Speaks<Cast::kPrincess>(u"あなたを待つのは、嫌いじゃないわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 81, 3>(), u"ひ、姫様……。", u"そんなこと言われたら、次も遅れたくなっちゃうよ。"),
    Goto(Summon1::End),
    Label(Summon1::DutiesDone), Speaks<Cast::kPrincess>(u"ちょうど公務が終わったところなの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 81, 4>(), u"公務、大変だったでしょう。", u"顔に少し疲れが出てるよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 81, 5>(), u"今日はゆっくり休めるように、", u"僕が楽しい話をたくさんするからね。"),
    Label(Summon1::End),
    EndScene()
);

// Labels start at 1 and Finished comes last. Finished is not the end of the scene but the point
// where all three drink answers rejoin for the talk after tea.
enum class Summon2 { Lemonade = 1, SweetTea, WarmWine, Finished };
// Tea-time summons. Hugues is first shown with FaceByCode instead of a figure while he is still at
// the door, and the repeated 005 sounds sit between his call and the maid's remark on the
// knocking. After the choice, ClearScreen, the hb000100 backdrop and a return to ha160000 make a
// break inside the same room. Because the screen was cleared, the text window, both figures and
// the face are placed again. WarmWine is the last branch and falls through to Finished.
constexpr auto kScr4052Summon2 = Steps(
    SummonsOpening(),
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 1>(), u"姫様、本日のお務めはこれでおしまいです。", u"お疲れさまでございました。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 2>(), u"そろそろユーグ様がいらっしゃる頃ですわね。"),
    Sound(kSnd<"005">), Pause(20),
    FaceByCode<Cast::kHugues, 1001>(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 1>(), u"姫様ー！　入ってもいいかな？"),
    Sound(kSnd<"005">), Pause(20),
    Sound(kSnd<"005">), Pause(20),
    Face(kPrincessFace),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 3>(), u"まあ、今日はずいぶんお早いこと。", u"扉を叩きすぎですけれど。"),
    Sound(kSnd<"012">), Pause(20),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 2>(), u"今日は遅れなかったよ！", u"ちゃんと時計を見て出てきたんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 4>(), u"それは感心ですこと。", u"では、まずはお茶にいたしましょう。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 5>(), u"姫様、何をお淹れいたしましょうか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 3>(), u"姫様は何にする？", u"僕も同じのがいいな。"),
    ChoicePrompt(),
    Choose(u"scr/4052.txt(439)", u"レモン水", u"甘いお茶", u"温めた葡萄酒の水割り"),
    Branch(Summon2::Lemonade, Summon2::SweetTea, Summon2::WarmWine),
    Goto(Summon2::Finished),
    Label(Summon2::Lemonade), Speaks<Cast::kPrincess>(u"レモン水をお願い。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 4>(), u"レモン水かあ。", u"すっきりしてていいよね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 5>(), u"剣の稽古のあとに飲むと、", u"疲れが吹き飛ぶんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 6>(), u"では、蜂蜜を少し垂らしてお持ちしますね。"),
    Goto(Summon2::Finished),
    Label(Summon2::SweetTea), Speaks<Cast::kPrincess>(u"甘いお茶がいいわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 7>(), u"かしこまりました。", u"今日は牛乳をたっぷり入れてみましょうか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 6>(), u"お茶に牛乳？", u"そんな飲み方があるの？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 8>(), u"近頃、南の港町で流行っているそうですわ。", u"まろやかで、とても飲みやすいのです。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 7>(), u"へえ……。", u"じゃあ、僕は砂糖も三つ入れてほしいな。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 9>(), u"三つも！", u"それではお茶の味がしなくなりますわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 8>(), u"甘いほうが幸せな気分になれるでしょう？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 9>(), u"ね、姫様もそう思うよね。"),
    Goto(Summon2::Finished),
    Label(Summon2::WarmWine), Speaks<Cast::kPrincess>(u"温めた葡萄酒を、水で割って。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 10>(), u"まあ、姫様。", u"まだ日も高いうちから葡萄酒ですか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 10>(), u"水割りならいいんじゃない？", u"宮廷では子どもでも飲むって聞いたよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 11>(), u"それは晩餐の席のお話です。", u"お茶の時間にいただくものではございません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 12>(), u"それに、宮廷の作法では", u"杯の持ち方ひとつにも決まりがございます。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 11>(), u"うっ、作法の話はやめてよ。", u"伯父上の屋敷で散々叱られたんだから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 13>(), u"叱られたことが身についておられないから、", u"申し上げているのです。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 12>(), u"……はい。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 14>(), u"まあ、今日だけは特別に", u"薄めにお作りいたしましょう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 13>(), u"やった！", u"じゃあ、僕も姫様と同じものを！"),
    Label(Summon2::Finished),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha160000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), FigureByCode<Cast::kHugues, 1131>(Layer::Figure1), Face(kPrincessFace),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 14>(), u"ふう、ごちそうさま。", u"お茶を飲むと、なんだか元気が出るね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 82, 15>(), u"お粗末さまでした。", u"さて、お腹も満たされたことですし。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 82, 15>(), u"ねえ姫様、", u"今日は何をして遊ぼうか？"),
    EndScene()
);

// One label per ending of the wolf story, plus End. The values start at 1.
enum class Summon3 { Roast = 1, WolfCutDown, SharedMeal, End };
// Storytelling summons: Hugues tells a story, asks how it ends, and each answer plays its own
// ending before End. As in the other summons, the order of labels in Branch follows the order of
// answers in Choose. SharedMeal, the third, reaches End by falling through, while the first two
// jump there. Nothing here changes game state.
constexpr auto kScr4052Summon3 = Steps(
    SummonsOpening(),
    WindowWithFace(), FigureByCode<Cast::kHugues, 1031>(Layer::Figure1), FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 1>(), u"昔々、ある深い森に", u"勇敢な若者が住んでいました。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 2>(), u"若者はある日、", u"森の奥で大きな狼に出会ったのです！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 83, 1>(), u"まあ、怖い。", u"それで、若者はどうしたのですか？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 3>(), u"狼はうなり声を上げて言いました。", u"「お前を食ってやる！」"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 4>(), u"若者は剣を抜いて言い返しました。", u"「僕は腹ぺこなんだ、食べられてたまるか！」"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 83, 2>(), u"ふふっ、", u"腹ぺこは関係ないのではありませんか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 5>(), u"大ありだよ！", u"そのとき、森の向こうから肉の焼ける匂いが……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 83, 3>(), u"あらあら、", u"お話がどんどん美味しそうになってまいりましたわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 6>(), u"えーと……それで、どうなったんだっけ。", u"姫様、この続き、どうなると思う？"),
    ChoicePrompt(),
    Choose(u"scr/4052.txt(741)", u"まず二人で焼肉を食べる", u"若者が狼を一刀両断", u"仲良く一緒に食事をする"),
    Branch(Summon3::Roast, Summon3::WolfCutDown, Summon3::SharedMeal),
    Goto(Summon3::End),
    Label(Summon3::Roast), Speaks<Cast::kPrincess>(u"まずは若者と狼で、", u"その焼けたお肉を食べるのよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 7>(), u"なるほど！", u"腹が減っては戦はできぬ、だね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 8>(), u"二人は夢中で肉にかぶりつきました。", u"おいしい、おいしい……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 83, 4>(), u"それでは戦いはどうなるのです？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 9>(), u"お腹いっぱいになったら、", u"眠くなって戦いどころじゃなくなりました！"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 10>(), u"めでたし、めでたし。"),
    Goto(Summon3::End),
    Label(Summon3::WolfCutDown), Speaks<Cast::kPrincess>(u"若者が狼を", u"一刀両断にするの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 11>(), u"おおっ、勇ましいね姫様！", u"若者は剣を振りかぶって、えいっ！"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 12>(), u"狼はまっぷたつ！", u"……あれ、なんだか可哀想になってきた。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 83, 5>(), u"ご自分でお話しになって、", u"ご自分で落ち込まないでくださいませ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 13>(), u"次の話では、", u"狼を生き返らせてあげよう。"),
    Goto(Summon3::End),
    Label(Summon3::SharedMeal), Speaks<Cast::kPrincess>(u"若者と狼は、", u"仲良く一緒に食事をするのよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 14>(), u"いいね、それ！", u"二人は焚き火を囲んで友だちになりました。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 15>(), u"狼は言いました。", u"「こんなにうまい肉は初めてだ」"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 83, 6>(), u"姫様らしい、", u"優しい結末でございますね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 16>(), u"それからずっと、狼は若者の旅の", u"頼もしい相棒になったんだって。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 83, 17>(), u"……僕と姫様みたいだね。", u"あ、僕が狼のほうか！"),
    Label(Summon3::End),
    EndScene()
);

// The outing has two choices. NoHurry, LetsGo and DontPull answer the first and rejoin at
// MaidFollows. ChildhoodWords, DontRecall and DontScold answer the second and rejoin at
// RemembersPlace. End is the jump target that skips the affinity gain on replay.
enum class Date1 { NoHurry = 1, LetsGo, DontPull, MaidFollows, ChildhoodWords, DontRecall, DontScold, RemembersPlace, End };
// First outing. The walk passes through several places, and each change is made by ClearScreen,
// the hb000100 backdrop and then the next backdrop, with the window and figures placed again after
// each clear. Only the DontPull answer gets the maid's warning, and it reaches MaidFollows by
// falling through. At the end, ReplayGuard and IfReplay(End) skip MutualAffinity during a replay,
// so replaying never adds the 600 again. In normal play MutualAffinity runs once, with 21,
// VarStoryActive21 and 600.
constexpr auto kScr4052Date1 = Steps(
    SceneOpening(kSeen, 30, kMus<"06">, kBac<"ha160000">, 30),
    WindowWithFace(), Sound(kSnd<"010">), Pause(10),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 1>(), u"姫様、今日は久しぶりに", u"何のご予定もございませんね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 2>(), u"たまにはお部屋でゆっくり", u"お休みになってはいかがですか。"),
    Sound(kSnd<"049">), Pause(20),
    FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 1>(), u"姫様！　今日はお休みなんだってね！"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 2>(), u"こんな天気のいい日に", u"部屋にこもってるなんてもったいないよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 3>(), u"ユーグ様、", u"ノックもなしに飛び込んでこられては困ります！"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 3>(), u"ごめんごめん。", u"でも、急がないと日が暮れちゃう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 4>(), u"さあ姫様、外に出よう！", u"城の中を探検しに行こうよ！"),
    ChoicePrompt(),
    Choose(u"scr/4052.txt(907)", u"そんなに急がなくても", u"ええ、行きましょう", u"そんなに引っ張らないで"),
    Branch(Date1::NoHurry, Date1::LetsGo, Date1::DontPull),
    Goto(Date1::MaidFollows),
    Label(Date1::NoHurry), Speaks<Cast::kPrincess>(u"そんなに急がなくても、", u"日はまだ高いわ。"), Goto(Date1::MaidFollows),
    Label(Date1::LetsGo), Speaks<Cast::kPrincess>(u"ええ、行きましょう"), Goto(Date1::MaidFollows),
    Label(Date1::DontPull), Speaks<Cast::kPrincess>(u"ユーグ、そんなに腕を引っ張らないで。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 4>(), u"ユーグ様！", u"姫様にお怪我でもさせたら承知しませんよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 34>(), u"姫様の御身は、", u"この国の宝なのですからね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 5>(), u"わかってるって。", u"姫様は僕が命に代えても守るよ。"),
    Label(Date1::MaidFollows),
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure1), Sound(kSnd<"010">), Wait(20, 30),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 5>(), u"あっ、お待ちください！", u"お二人とも、お供もつけずにどちらへ！"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha090000">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kHugues, 1131>(Layer::Figure1), Wait(10, 20),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 6>(), u"はあ、はあ……", u"ここまで来れば大丈夫かな。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 7>(), u"見て姫様、中庭の花がきれいだよ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 6>(), u"……大丈夫ではございません。", u"わたくし、ちゃんと追いついておりますから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 7>(), u"まったく。", u"お小さい頃と、まるで同じやりとりですわね。"),
    ChoicePrompt(),
    Choose(u"scr/4052.txt(1204)", u"子どもの頃よく言ったわね", u"そんなことあったかしら", u"彼を叱らないであげて"),
    Branch(Date1::ChildhoodWords, Date1::DontRecall, Date1::DontScold),
    Goto(Date1::RemembersPlace),
    Label(Date1::ChildhoodWords), Speaks<Cast::kPrincess>(u"子どもの頃、", u"よくこんなふうに言い合ったわね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 8>(), u"そうそう！", u"僕が姫様を連れ出して、侍女さんが追いかけてきて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 8>(), u"そして最後には、", u"決まって二人とも泥だらけでしたわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 9>(), u"池に落ちたこともあったよね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 9>(), u"あの時は本当に肝が冷えました。", u"姫様まで飛び込まれるのですもの。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 10>(), u"姫様、僕を助けようとしてくれたんだよね。", u"泳げないのに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 10>(), u"結局、お二人ともわたくしが", u"引き上げたのですよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 11>(), u"あはは、", u"侍女さんには頭が上がらないや。"),
    Goto(Date1::RemembersPlace),
    Label(Date1::DontRecall), Speaks<Cast::kPrincess>(u"そんなこと、", u"あったかしら？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 11>(), u"まあ、お忘れですか。", u"毎日のようにございましたよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 12>(), u"ひどいなあ、姫様。", u"僕はちゃんと全部覚えてるのに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 12>(), u"ユーグ様が姫様を連れ出しては、", u"わたくしが城中を探し回ったものです。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 13>(), u"そうそう、それで最後は", u"厨房でつまみ食いしてるところを見つかるんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 13>(), u"思い出していただけましたか？"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 14>(), u"……姫様、笑ってる。", u"やっぱり覚えてたんでしょう？"),
    Goto(Date1::RemembersPlace),
    Label(Date1::DontScold), Speaks<Cast::kPrincess>(u"侍女、", u"ユーグを叱らないであげて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 14>(), u"姫様はいつもそうやって", u"ユーグ様をかばわれるのですから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 15>(), u"お小さい頃も、壺を割ったのは自分だと", u"おっしゃったことがございましたね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 15>(), u"あれは僕が割ったんだよ。", u"姫様がかばってくれたんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 16>(), u"存じておりましたとも。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 17>(), u"ですが、姫様があまりに真剣なお顔で", u"おっしゃるものですから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 18>(), u"つい、", u"信じたふりをしてしまいました。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 16>(), u"侍女さん、知ってたの！？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 19>(), u"侍女の目はごまかせません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 20>(), u"今日のところは、", u"姫様に免じて許して差し上げます。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 17>(), u"ありがとう、姫様。", u"また助けてもらっちゃったね。"),
    Label(Date1::RemembersPlace),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha300000">), Wait(20, 20),
    WindowWithFace(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 18>(), u"ここ、覚えてる？", u"昔よく隠れんぼした物置だよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 21>(), u"まあ、懐かしい。", u"ここで何度お二人を見失ったことか。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 19>(), u"この木箱の陰が、", u"僕の一番の隠れ場所だったんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 20>(), u"……今はもう、", u"体が大きくて入れそうにないや。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 22>(), u"当然です。", u"もう立派な騎士様なのですから。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 21>(), u"姫様はいつも、", u"鬼になると泣きそうな顔で探してたよね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 22>(), u"それで、結局僕が", u"我慢できずに出ていっちゃうんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 23>(), u"ユーグ様は昔から、", u"姫様の泣き顔にだけはお弱いのですわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 23>(), u"……だって、", u"姫様には笑っててほしいからね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 24>(), u"あ、見て。", u"柱に刻んだ背比べの跡、まだ残ってる。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 24>(), u"まあ、本当ですわ。", u"こちらが姫様で、こちらがユーグ様。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 25>(), u"最初は姫様のほうが", u"背が高かったんだよなあ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 25>(), u"ユーグ様はそれがお悔しくて、", u"毎朝牛乳を飲んでおられましたね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 26>(), u"その甲斐あって、", u"今じゃ僕のほうがずっと高いよ。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha250000">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kHugues, 1131>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 27>(), u"ほら、塔の上からだと", u"城下町がよく見えるよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 26>(), u"ユーグ様、あまり身を乗り出しては危のうございます。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 28>(), u"大丈夫、大丈夫。", u"昔はこの手すりの上を歩いたこともあるんだから。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 27>(), u"それを大丈夫とは申しません！"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 29>(), u"あっ、今度は城門のほうへ行ってみよう！", u"姫様、先に行ってるね！"),
    ClearLayer(Layer::Figure1), Transition(10), Sound(kSnd<"009">), Pause(30),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 28>(), u"ユーグ様！　階段を走らないでくださいませ！"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha020000">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kHugues, 1131>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 30>(), u"城門だ。", u"僕がこの城に来た日のこと、思い出すなあ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 29>(), u"塀をよじ登ってこられた日のことですね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 31>(), u"そ、その話はもういいよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 30>(), u"門番たちはいまだに", u"ユーグ様を見ると身構えるそうですわ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 32>(), u"今度ちゃんと謝っておくよ。", u"荷物も運ばせちゃったしね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 31>(), u"さあ、そろそろ日も傾いてまいりました。", u"お部屋に戻りましょう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 11, 33>(), u"うん。", u"姫様、今日は付き合ってくれてありがとう。楽しかったよ！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 32>(), u"わたくしは追いかけるだけで", u"くたくたでございます。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"026">), Wait(10, 20),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 11, 33>(), u"……ふふ。", u"それでも、姫様のあんなお顔は久しぶりに拝見しました。"),
    ReplayGuard(), IfReplay(Date1::End),
    MutualAffinity(21, VarStoryActive21, 600),
    Label(Date1::End),
    EndScene()
);

// Given marks the point after the item is granted and shown, and Rewarded the point after the
// affinity gain. Each is the target of one IfReplay.
enum class GiftFromKnight { Given = 1, Rewarded };
// Gift scene, written as a plain Step array rather than through Steps. It opens with ClearScreen
// and Music instead of SceneOpening, so kSeen is not passed here. One ReplayGuard serves both
// IfReplay checks. On replay the sound, GiveItem, picture and GoodsPage are skipped, and so is the
// AddAffinity of 500 for the pair 1, 21 that follows EndScene. Outside replay the item is given
// first and the affinity is added after EndScene, in that order.
constexpr Step kScr4052GiftFromKnight[] = {
    ClearScreen(), Music(0, kMus<"12">), Backdrop(kBac<"ha160000">), Wait(30, 30),
    Face(kPrincessFace), TextWindow(), FigureByCode<Cast::kHugues, 1031>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 1>(), u"姫様、今日はね、", u"渡したいものがあって来たんだ。"),
    Sound(kSnd<"064">), Face(kGiftPicture),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 2>(), u"これなんだけど……。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 3>(), u"父上に仕えていた従者が、", u"ずっと預かってくれていたものなんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 4>(), u"父上は亡くなる前に、", u"これを僕に渡すよう言い残したんだって。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 5>(), u"「お前が心から愛する人ができたら、", u"その人に贈りなさい」って。"),
    Face(kPrincessFace),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 6>(), u"……それを聞いたとき、", u"すぐに姫様の顔が浮かんだんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 7>(), u"だから、これは姫様に持っていてほしい。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 99, 8>(), u"受け取ってくれるよね？", u"……似合うと、思うんだ。"),
    ReplayGuard(), IfReplay(GiftFromKnight::Given),
    Sound(kSnd<"068">), GiveItem(kGiftItem), Face(kGiftPicture), TextWindow(),
    GoodsPage(kGiftItem),
    Label(GiftFromKnight::Given),
    EndScene(),
    IfReplay(GiftFromKnight::Rewarded),
    AddAffinity(1, 21, 500),
    Label(GiftFromKnight::Rewarded),
};

// A single label, the target that skips the affinity gain on replay.
enum class WhatAreYouThinking { End = 1 };
// Message scene in two halves. Hugues, placed on Figure2 with the maid's face shown, leaves his
// message. After he leaves and FadeOutScene runs, the backdrop changes to ha160000 and the maid
// delivers the message. Her last three lines pass no Voice argument, unlike every earlier line.
// The AddAffinity of 600 comes after EndScene, behind ReplayGuard and IfReplay, so a replay shows
// both halves without raising affinity again.
constexpr auto kScr4052WhatAreYouThinking = Steps(
    ClearScreen(), Music(30, kMus<"06">), Backdrop(kBac<"ha150000">), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kHugues, 1031>(Layer::Figure2), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 1>(), u"侍女さん、ちょっといいかな。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 29, 1>(), u"ユーグ様。", u"このところ、姫様のもとへお顔をお見せになりませんね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 2>(), u"……例の噂、侍女さんも聞いてるでしょう。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 3>(), u"僕が姫様のそばにいると、", u"姫様まで悪く言われてしまう。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 29, 2>(), u"根も葉もない噂でございます。", u"姫様もお気になさってはおりません。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 4>(), u"それでも、今は離れていたほうがいいんだ。", u"試練の大事な時期だからね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 29, 3>(), u"姫様は、寂しがっておいでですよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 5>(), u"……うん。", u"だから侍女さんにお願いがあって来たんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 6>(), u"姫様に伝えてほしい。", u"僕はいつだって、姫様の味方だって。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 29, 7>(), u"何があっても、ずっと姫様の友だちだよって。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 29, 4>(), u"……承りました。", u"必ずお伝えいたします。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 29, 5>(), u"友だち、ですか。", u"まったく、不器用なお方ですこと。"),
    FadeOutScene(),
    Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kMaid>(u"姫様、ユーグ様からのお言伝てでございます。", u"「何があっても、ずっと姫様の友だちだ」と。"),
    Speaks<Cast::kMaid>(u"あの噂……今にして思えば、", u"宰相閣下が流されたものだったのかもしれません。"),
    Speaks<Cast::kMaid>(u"ですが、宰相閣下が亡くなられた今となっては、", u"確かめる術もございませんね。"),
    EndScene(),
    ReplayGuard(), IfReplay(WhatAreYouThinking::End),
    AddAffinity(1, 21, 600),
    Label(WhatAreYouThinking::End)
);

// Table of this file's scenes, pairing each script with the name string it is registered under.
// The names are literal strings, so renaming a constant does not change the name a scene is listed
// by. Each scene defined above appears once.
constexpr SceneDef kScenes[] = {
    Scene<kScr4052Summon1>(u"Scr4052Summon1"),
    Scene<kScr4052Summon2>(u"Scr4052Summon2"),
    Scene<kScr4052Summon3>(u"Scr4052Summon3"),
    Scene<kScr4052Date1>(u"Scr4052Date1"),
    Scene<kScr4052GiftFromKnight>(u"Scr4052GiftFromKnight"),
    Scene<kScr4052WhatAreYouThinking>(u"Scr4052WhatAreYouThinking"),
};
// clang-format on

} // namespace

// Returns a span over kScenes. The array is a namespace-scope constexpr object with static
// storage, so the span stays valid for the whole program. The span's element type is const, so
// callers cannot change the entries through it.
std::span<const SceneDef> Knight21EverydayScenes()
{
    return kScenes;
}

} // namespace GTav
