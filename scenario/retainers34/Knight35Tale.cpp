// Knight 35's main story, first half: the old tale of the young lord and
// his bride, told in two parts (the second before the maid as well), and
// the walk on which his cat runs off during two knights' brawl. Each part
// of the tale, and the walk when she accepts it, raises the princess's
// affinity toward him, except in a replay; the walk leaves her answer for
// the caller.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers34/Knight35Stage.h"

namespace GTav
{

namespace
{

using namespace Knight35Stage;

// clang-format off
// The princess's affinity toward him, except in a replay.
enum class Reward
{
    // Its only value, 90, is the label handed to OutsideReplay beside the affinity step. It
    // differs from Walk's 1 to 3, which kScr67xxMainStory3 holds in the same step list as kReward.
    Skipped = 90,
};
// One constant serves all three scenes, and each places it just before EndScene, so changing its
// arguments changes the gain for every part at once. In scene 3 it sits inside kTheWalk ahead of
// Label(Walk::Close), so the declined path jumps past it.
constexpr auto kReward = OutsideReplay(Reward::Skipped, AddAffinity(1, 35, 1200));

// The first part of the tale is told by Theo alone. His figure is drawn with last argument 0
// before the window opens and with 1 while he speaks, a pairing the other scenes keep too. The
// music turns from 06 to 13 when the dark one appears and back to 06 as Theo breaks off. The
// reward comes only after his last line.
constexpr auto kScr67xxMainStory1 = Steps(
    SceneOpening(SeenScr67xxMainStory1), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、いつも僕なんかと", u"仲良くしてくださって、ありがとうございます。"),
    Speaks<Cast::kTheo>(u"お礼といってはなんですが、", u"今日はひとつ、昔話をさせてください。"),
    Speaks<Cast::kTheo>(u"僕が小さい頃、", u"よく聞かされたお話なんです。"),
    Speaks<Cast::kTheo>(u"今から百五十年ほど昔のこと。", u"この国にはまだ、闇の者がうろついていました。"),
    Speaks<Cast::kTheo>(u"ある小さな町に、", u"若い領主様がいました。"),
    Speaks<Cast::kTheo>(u"名前は……そうですね、", u"ルシアン様ということにしておきましょう。"),
    Speaks<Cast::kTheo>(u"ルシアン様には、", u"結婚したばかりの若い花嫁がいました。"),
    Speaks<Cast::kTheo>(u"二人はとても仲がよくて、", u"町の人たちからも慕われていたそうです。"),
    Speaks<Cast::kTheo>(u"ある晴れた日のこと。", u"二人は森へ散歩に出かけました。"),
    Speaks<Cast::kTheo>(u"小鳥が歌い、", u"木漏れ日がきらきらと揺れて……"),
    Speaks<Cast::kTheo>(u"ルシアン様は、この幸せがずっと", u"続くと信じていました。"),
    Speaks<Cast::kTheo>(u"ところが――"),
    Music(30, kMus<"13">),
    Speaks<Cast::kTheo>(u"森の奥から、", u"冷たい風が吹いてきました。"),
    Speaks<Cast::kTheo>(u"木々がざわめき、", u"小鳥たちの声がぴたりとやみました。"),
    Speaks<Cast::kTheo>(u"そして、二人の前に現れたのです。"),
    Speaks<Cast::kTheo>(u"……闇の者が。"),
    Speaks<Cast::kTheo>(u"それは黒い霧をまとった、", u"背の高い影のような姿をしていました。"),
    Speaks<Cast::kTheo>(u"『美しい花嫁だ。", u"その幸せ、喰らってやろう』"),
    Speaks<Cast::kTheo>(u"闇の者はそう言って、", u"二人を殺そうと手を振り上げました。"),
    Speaks<Cast::kTheo>(u"花嫁は震えて、声も出せません。"),
    Speaks<Cast::kTheo>(u"ルシアン様は花嫁をかばって、", u"叫びました――"),
    Music(30, kMus<"06">),
    Speaks<Cast::kTheo>(u"……と、今日のお話はここまでです！"),
    Speaks<Cast::kTheo>(u"続きが気になりますか？", u"えへへ、それはまた今度のお楽しみです。"),
    Speaks<Cast::kTheo>(u"また僕を呼んでくだされば、", u"続きをお話ししますね。"),
    kReward, EndScene());

// Theo's pose while he speaks before the maid: his figure ends in 1 and hers in 0. Both layers are
// redrawn each time, so the result never depends on the pose that came before.
constexpr auto kTheoTellsMaid = Steps(FigureInForm<Cast::kTheo, 1, 4, 1>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2));
// The mirror of kTheoTellsMaid, used before each of the maid's lines: her figure ends in 1 and
// Theo's in 0.
constexpr auto kMaidAsks = Steps(FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 1>(Layer::Figure2));

// The second part opens like the first but draws the maid beside Theo, and the two helpers above
// swap poses before every change of speaker. The music runs 06, then 13 for the curse, then 10
// when the tale ends. At the close both figures are reset to 0 before the cat's call: its face is
// shown with Cast::kCat, but its line is spoken as Cast::kKitty.
constexpr auto kScr67xxMainStory2 = Steps(
    SceneOpening(SeenScr67xxMainStory2), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), Wait(20, 20),
    WindowWithFace(), kTheoTellsMaid,
    Speaks<Cast::kTheo>(u"姫様、お約束どおり、", u"昔話の続きをしに来ました。"),
    kMaidAsks,
    Speaks<Cast::kMaid>(u"わたくしも聞かせていただきますわ。", u"この前、こっそり聞いてしまいましたの。"),
    kTheoTellsMaid,
    Speaks<Cast::kTheo>(u"侍女さんも？　もちろんです！", u"では、続きを……"),
    Music(30, kMus<"13">),
    Speaks<Cast::kTheo>(u"ルシアン様は叫びました。", u"『花嫁に手を出すな！", u"代わりにこの身をくれてやる！』"),
    Speaks<Cast::kTheo>(u"闇の者は、にやりと笑いました。"),
    Speaks<Cast::kTheo>(u"『よかろう。", u"ならば花嫁は見逃してやる』"),
    Speaks<Cast::kTheo>(u"『だが、その身は", u"人のままではおかぬ』"),
    Speaks<Cast::kTheo>(u"闇の者が手をかざすと、", u"ルシアン様の体は黒い光に包まれました。"),
    Speaks<Cast::kTheo>(u"光が消えたとき、", u"そこにいたのは……"),
    Speaks<Cast::kTheo>(u"一匹の、小さな獣でした。"),
    Speaks<Cast::kTheo>(u"年をとることもない、", u"不思議な獣です。"),
    Speaks<Cast::kTheo>(u"花嫁は泣きながら、", u"獣を抱きしめようとしました。"),
    Speaks<Cast::kTheo>(u"けれど闇の者は、黒い霧で獣を包み、", u"そのまま連れ去ってしまったのです。"),
    Speaks<Cast::kTheo>(u"去り際に、闇の者は", u"こう言い残しました。"),
    Speaks<Cast::kTheo>(u"『呪いを解く方法は、ただひとつ』"),
    Speaks<Cast::kTheo>(u"『三度生まれ変わった花嫁が、", u"獣となったこの男を見つけ出し』"),
    Speaks<Cast::kTheo>(u"『まだ愛しているうちに、", u"口づけすることだ』"),
    Speaks<Cast::kTheo>(u"花嫁は、その言葉を胸に刻みました。"),
    Speaks<Cast::kTheo>(u"そして年老いて亡くなるその日まで、", u"獣を探し続けたそうです。"),
    Speaks<Cast::kTheo>(u"けれど、とうとう", u"見つけることはできませんでした。"),
    Speaks<Cast::kTheo>(u"花嫁の魂は生まれ変わって、", u"今も探し続けているのだとか……"),
    Music(30, kMus<"10">),
    Speaks<Cast::kTheo>(u"……お話は、これでおしまいです。"),
    kMaidAsks,
    Speaks<Cast::kMaid>(u"そ、それで、どうなりましたの？"),
    Speaks<Cast::kMaid>(u"花嫁は、領主様を", u"見つけられましたの？"),
    kTheoTellsMaid,
    Speaks<Cast::kTheo>(u"さあ……僕も、", u"そこから先は知らないんです。"),
    Speaks<Cast::kTheo>(u"でも、あれから百五十年。", u"そろそろ再会の時が来ても", u"おかしくありませんね。"),
    kMaidAsks,
    Speaks<Cast::kMaid>(u"領主様は、何の獣に", u"変えられたのでしょう？"),
    kTheoTellsMaid,
    Speaks<Cast::kTheo>(u"それも、分からないんです。"),
    Speaks<Cast::kTheo>(u"犬かもしれないし、", u"鳥かもしれないし……"),
    kMaidAsks,
    Speaks<Cast::kMaid>(u"もう、テオ様ったら。", u"肝心なところがさっぱりですわ。"),
    kTheoTellsMaid,
    Speaks<Cast::kTheo>(u"えへへ、すみません。"),
    Speaks<Cast::kTheo>(u"では、僕はこれで失礼します。"),
    Speaks<Cast::kTheo>(u"行こう、ミーちゃん。"),
    FigureInForm<Cast::kTheo, 1, 4, 0>(Layer::Figure1), FigureInForm<Cast::kMaid, 0, 2, 0>(Layer::Figure2), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャー。"),
    kReward, EndScene());
// clang-format on

constexpr const char16_t* kNotToday = u"ごめんなさい、今日は忙しいの";
// Each choice text is both offered by Choose and spoken by the princess at the head of its branch,
// so the option she picks and the line she says always match.
constexpr const char16_t* kLetsGo = u"ええ、一緒に行きましょう";

// clang-format off
enum class Walk
{
    // Walk values are the jump targets of scene 3. Branch lists Declined and Accepted in the same
    // order as Choose lists kNotToday and kLetsGo, so the first option leads to Declined.
    Declined = 1,
    // Defined only by the Label that opens kTheWalk.
    Accepted,
    // Both endings meet here: the declined branch ends with Goto(Walk::Close), and the accepted
    // walk runs into Label(Walk::Close) just before EndScene.
    Close,
};

// The invitation: Theo and the cat trade lines, then the princess chooses, and her choice is also
// recorded through IntoTrace. The declined branch must end with Goto(Walk::Close). Join places
// kTheWalk straight after it, so without that jump the refusal would run on into
// Label(Walk::Accepted), the walk and the reward.
constexpr auto kInvitation = Steps(
    SceneOpening(SeenScr67xxMainStory3), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"姫様、今日はとっても", u"いいお天気ですね！"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーン。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"ミーちゃんが、外で遊びたいって", u"言ってます。"),
    Speaks<Cast::kTheo>(u"ずっとお城の中じゃ、", u"退屈みたいで。"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャ、ニャ。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……そうだ！　姫様も一緒に、", u"お散歩に行きませんか？"),
    Speaks<Cast::kTheo>(u"きっと気持ちいいですよ！"),
    ChoicePrompt(FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>()),
    Choose(nullptr, kNotToday, kLetsGo).IntoTrace(CGTavScr::kSceneChoice),
    Branch(Walk::Declined, Walk::Accepted),
    Goto(Walk::Close),
    Label(Walk::Declined),
    Speaks<Cast::kPrincess>(kNotToday),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"そうですか……残念です。"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーッ！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 1, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"えっ？　『今すぐ外で遊ばないと", u"死んじゃう』？"),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"大げさだなあ……", u"でも、こいつ本気みたいです。"),
    Speaks<Cast::kTheo>(u"すみません姫様、", u"今日はこれで失礼します！"),
    Speaks<Cast::kTheo>(u"この埋め合わせは、", u"必ずしますから！"),
    Speaks<Cast::kTheo>(u"ほら行くぞ、ミーちゃん！"),
    Goto(Walk::Close));

// Reached only through Branch, since it begins with Label(Walk::Accepted). A fade brings a new
// backdrop with music 12. The cat's call comes just before it runs off. Figure1 is cleared while
// the two knights quarrel by face alone, then music 05, sounds and an overlay stage the brawl.
// Theo is redrawn to find the cat gone, and kReward is reached only on this path.
constexpr auto kTheWalk = Steps(
    Label(Walk::Accepted),
    Speaks<Cast::kPrincess>(kLetsGo),
    FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"やった！", u"じゃあ、さっそく行きましょう！"),
    FadeOutScene(), Music(0, kMus<"12">), Backdrop(kBac<"ha030000">), FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Wait(20, 20),
    WindowWithFace(), FigureInForm<Cast::kTheo, 1, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"わあ、風が気持ちいいですね！"),
    FigureInForm<Cast::kTheo, 1, 3, 0>(Layer::Figure1), Sound(kCatCall), CastFace<Cast::kCat, 0, 1>(), Speaks<Cast::kKitty>(u"ニャーッ！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureInForm<Cast::kTheo, 2, 23, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"あっ、ミーちゃん！", u"……行っちゃった。"),
    FigureInForm<Cast::kTheo, 2, 3, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"まあ、あいつは", u"すぐ戻ってきますから。"),
    Speaks<Cast::kTheo>(u"姫様も、たまにはこうして", u"お城の外の空気を吸わないと。"),
    Speaks<Cast::kTheo>(u"いつもお仕事ばかりじゃ、", u"疲れちゃいますよ。"),
    FigureInForm<Cast::kTheo, 2, 13, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"僕、姫様が笑ってくれると、", u"嬉しいんです。"),
    Sound(kSnd<"001">), Pause(20),
    FigureInForm<Cast::kTheo, 2, 43, 1>(Layer::Figure1),
    Speaks<Cast::kTheo>(u"……あれ？", u"向こうが騒がしいですね。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), TextWindow(),
    CastFace<Cast::kBraggartKnight, 0, 1>(),
    Speaks<Cast::kBraggartKnight>(u"おい貴様！", u"どこを見て歩いている！"),
    Speaks<Cast::kBraggartKnight>(u"この鎧に傷がついたら、", u"どうしてくれる！"),
    CastFace<Cast::kBoastfulKnight, 0, 1>(),
    Speaks<Cast::kBoastfulKnight>(u"ぶつかってきたのは、", u"そちらのほうだろう。"),
    Speaks<Cast::kBoastfulKnight>(u"私を誰だと思っている。", u"北の砦を守り抜いた騎士だぞ。"),
    Speaks<Cast::kBoastfulKnight>(u"無礼は許さんよ。", u"今すぐ詫びたまえ。"),
    CastFace<Cast::kBraggartKnight, 0, 1>(),
    Speaks<Cast::kBraggartKnight>(u"北の砦だと？", u"俺は竜を三頭斬った男だ！"),
    Music(30, kMus<"05">),
    Speaks<Cast::kBraggartKnight>(u"貴様など、", u"俺の足元にも及ばん！"),
    CastFace<Cast::kBoastfulKnight, 0, 1>(),
    Speaks<Cast::kBoastfulKnight>(u"竜を三頭？", u"ほらを吹くのもたいがいにしたまえ。"),
    CastFace<Cast::kBraggartKnight, 0, 1>(),
    Speaks<Cast::kBraggartKnight>(u"なんだと……！"),
    Speaks<Cast::kBraggartKnight>(u"ならば剣で決着をつけてやる！", u"抜け！"),
    Sound(kSnd<"027">), HideTextWindow(), Wait(0, 10),
    Sound(kSnd<"006">), Overlay(kBac<"hb020004">), Wait(0, 10),
    TextWindow(), FigureInForm<Cast::kTheo, 2, 23, 1>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kTheo>(u"うわっ、喧嘩です！", u"騎士同士の！"),
    Speaks<Cast::kTheo>(u"姫様、危ないです！", u"こっちへ！"),
    Speaks<Cast::kTheo>(u"……ミーちゃん？", u"ミーちゃん、どこだ！？"),
    Speaks<Cast::kTheo>(u"さっきまで、", u"その辺で遊んでたのに……"),
    Speaks<Cast::kTheo>(u"だめだ、どこにもいない……"),
    Speaks<Cast::kTheo>(u"きっと、あの騒ぎに", u"びっくりして逃げちゃったんだ。"),
    Speaks<Cast::kTheo>(u"もしかしたら、", u"先にお城へ帰ってるのかも……"),
    Speaks<Cast::kTheo>(u"姫様、とにかく", u"ここを離れましょう。"),
    kReward,
    Label(Walk::Close),
    EndScene());

// The halves are joined in this order because kInvitation jumps to the Close label that kTheWalk
// defines, so neither half forms a full scene on its own.
constexpr auto kScr67xxMainStory3 = Join(kInvitation, kTheWalk);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kScr67xxMainStory1>(u"Scr67xxMainStory1"),
    Scene<kScr67xxMainStory2>(u"Scr67xxMainStory2"),
    Scene<kScr67xxMainStory3>(u"Scr67xxMainStory3"),
};

} // namespace

// Returns the table of the three tale scenes in story order.
std::span<const SceneDef> Knight35TaleScenes()
{
    // kScenes has static storage in the unnamed namespace, so the span stays valid for as long as
    // the program runs.
    return kScenes;
}

} // namespace GTav
