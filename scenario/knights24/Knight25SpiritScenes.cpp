// Knight 25, Richard: his arrival at the castle gate and his greeting to the
// princess, the castle spirit's farewell and second thoughts, and the night
// the spirit has the maid carry it to the princess with a message for him.
// The princess's answer to the spirit is left for the caller in the scene
// choice word; a kind answer brings the princess and the knight closer.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Where the tables go on: the answer chosen, the closing pages, the end.
enum class Spirit
{
    // Branch takes its labels in the same order as the options Choose offers, so Answer0 stands
    // for the first option in both scenes that branch here. In the first-hire scene, the first
    // answer gets Richard's two replies and then jumps to Closing for the maid's remark. In the
    // dream scene, it only echoes the princess's words before going on to Closing.
    Answer0 = 1,
    // In the first-hire scene, the second answer gives the maid her own line inside the branch and
    // then goes straight to End. That way the Closing line of the maid, which uses the same figure
    // code 121, is never shown as well. In the dream scene, this answer has the princess speak a
    // wording that differs from the option text, then joins the first answer at Closing.
    Answer1,
    // In the first-hire scene, no Goto ends this branch, so after Richard's two replies it runs on
    // into Closing and the maid still speaks. In the dream scene, this branch puts EndScene and
    // Return right after the spirit leaves. So the third answer never reaches Closing: the
    // message, the letter and the AddAffinity pair are all skipped.
    Answer2,
    // Values 4 to 7 are left unnamed, and End takes 9 from Closing. If the choice matches none of
    // Branch's labels, the two scenes differ. The first-hire scene goes to End, skipping every
    // answer and the maid's closing line. The dream scene goes to Closing, so the message still
    // reaches the knight. In the dream scene, End sits between AddAffinity(1, 25, 1200) plus
    // AddAffinity(25, 1, 1200) and EndScene. ReplayGuard followed by IfReplay(End) therefore
    // leaves both values untouched on a replay.
    Closing = 8,
    End
};

// clang-format off

// The first hire: the guards take him for a page boy until he names his
// house; then he greets the princess before the maid.
constexpr auto kScr4410FirstHire = Steps(
    SceneOpening(SeenScr4410FirstHire, 30, kMus<"06">, kBac<"ha020000">, 30),
    TextWindow(), FaceByCode<Cast::kRichard, 1001>(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 1>(), u"たのもう！　開門！　開門を願います！", u"姫様にお仕えするため、参上いたしました！"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"なんだ、なんだ。ずいぶんと小さいのが来たな。", u"坊や、迷子か？"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"おおかた、どこぞの騎士様の小姓だろう。", u"ご主人はどうした？　後から来るのか？", u"勝手に城へ入れるわけにはいかんぞ。"),
    HideTextWindow(), Sound(kSnd<"051">), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 2>(), u"こ、小姓ではありません！", u"僕……いえ、私は騎士です！"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 3>(), u"この度、姫様の騎士として", u"お城に召し抱えられることになったのです。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"あはは、騎士ごっこかい？", u"剣の重さで転ばないようにな。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"これ、若いの。そうからかうな。", u"で、どこの家のお坊ちゃんだい？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 4>(), u"……からかわないでください。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 5>(), u"年が若いのは承知しています。", u"ですが、剣の稽古は物心ついた頃から", u"一日も欠かしたことはありません。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"口だけなら、何とでも言えますよねえ、先輩。", u"稽古なら、自分だって毎日してますし。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"門番の仕事は、素性の知れん者を通さんことでな。", u"せめて家の名くらいは名乗ってもらわんと、", u"通すわけにはいかんのだよ、坊や。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 6>(), u"家の名、ですか。", u"本当は、家の名で通してもらうのは", u"好きではないのですが……。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 7>(), u"私はリシャール。古くからこの国に仕える", u"騎士の家の、最後の跡取りです。", u"紋章なら、この剣の柄に。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"えっ、この紋章は……！", u"せ、先輩、見てください。本物ですよ！"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"こいつは驚いた。あの名門の……。", u"とんだご無礼を。", u"いや、失礼いたしました、騎士殿！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 8>(), u"いえ、分かっていただければいいんです。", u"私こそ、大声を出してすみませんでした。", u"これから、どうぞよろしくお願いします。"),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"こ、こちらこそ、よろしくお願いします！", u"姫様は奥の広間でお待ちです。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 9>(), u"ありがとうございます！", u"では、失礼します。", u"……よし、いよいよ姫様にお目にかかれるんだ。"),
    HideTextWindow(), ClearLayer(Layer::Figure2), Transition(10), Sound(kSnd<"009">), Pause(30),
    TextWindow(), CastFace<Cast::kYoungGatekeeper, 0, 1>(),
    Speaks<Cast::kYoungGatekeeper>(u"……行っちゃいましたね、先輩。", u"あんな子供が騎士だなんて、", u"この国、大丈夫なんでしょうか。"),
    CastFace<Cast::kOldGatekeeper, 0, 1>(),
    Speaks<Cast::kOldGatekeeper>(u"なに、あの目は本物だったぞ。", u"案外、化けるかもしれん。", u"姫様のお役に立ってくれるといいがな。"),
    // The hall.
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 10>(), u"お初にお目にかかります、姫様。", u"本日より姫様の騎士としてお仕えいたします、", u"リシャールと申します！"),
    ChoicePrompt(FigureByCode<Cast::kRichard, 1040>(Layer::Figure2)),
    Choose(u"scr/4410.txt(351)", u"かわいらしい挨拶ね", u"少し遅かったのではなくて？", u"その小さな体で戦えるの？"),
    Branch(Spirit::Answer0, Spirit::Answer1, Spirit::Answer2),
    Goto(Spirit::End),
    Label(Spirit::Answer0),
    Speaks<Cast::kPrincess>(u"かわいらしい挨拶ね"),
    FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 11>(), u"か、かわいらしい……ですか。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 12>(), u"騎士としては、あまり嬉しくない褒め言葉です。", u"でも、姫様に笑っていただけたのなら、", u"それで良しとします。"),
    Goto(Spirit::Closing),
    Label(Spirit::Answer1),
    Speaks<Cast::kPrincess>(u"少し遅かったのではなくて？"),
    FigureByCode<Cast::kRichard, 1041>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 13>(), u"も、申し訳ありません！", u"門のところで少し足止めをされてしまって。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 14>(), u"いえ、言い訳はいたしません。", u"次からは誰よりも早く参ります！"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4410, 1, 1>(), u"ふふっ、元気のいい騎士様ですこと。", u"姫様、あまりいじめてはかわいそうですよ。"),
    Goto(Spirit::End),
    Label(Spirit::Answer2),
    Speaks<Cast::kPrincess>(u"その小さな体で戦えるの？"),
    Speaks<Cast::kMaid, 2>(Layer::Figure1, Voice<Cast::kMaid, 4410, 1, 2>(), u"まあ姫様、そんなにはっきりと。", u"騎士様が気を悪くなさいますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1241>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 15>(), u"いいえ、そうお思いになるのも当然です。", u"私はまだ、背も腕も足りません。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4410, 1, 16>(), u"ですから、その分は働きでお見せします。", u"どうか、見ていてください。"),
    Label(Spirit::Closing),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4410, 1, 3>(), u"頼もしいこと。姫様、", u"これからお城がにぎやかになりそうですわね。"),
    Label(Spirit::End),
    EndScene()
);

// The first-hire steps get their own SceneDef so the same definition can be reached two ways:
// directly as the first entry of kScenes, and through the Call in the contract table below. Both
// routes play the same steps under the scene name given here.
constexpr SceneDef kFirstHire = Scene<kScr4410FirstHire>(u"Scr4410FirstHire");
// The contract scene consists of a single Call to the first-hire scene, so starting it plays
// exactly the gate and hall pages above. Since that table ends in EndScene, the contract scene
// needs no closing step of its own.
constexpr Step kScr4410Contract[] = { Call(kFirstHire) };

// The castle spirit takes leave of the princess, then thinks better of it.
constexpr Step kScr44xxTraitorKnight[] = {
    Music(0, kMus<"08">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha270000">), Wait(30, 30),
    TextWindow(), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"姫よ、あの小さな騎士に", u"我が言葉を届けてくれたこと、礼を言うぞ。"),
    Speaks<Cast::kGhost>(u"あの者の祖先が、最後には騎士の誇りを守ったと、", u"ようやく伝えることができた。"),
    Speaks<Cast::kGhost>(u"長い年月であった。", u"あの日の真実を知る者は、もはや我だけだったのだ。"),
    Speaks<Cast::kGhost>(u"あの者の顔を見たか。", u"まるで重い鎧を脱いだような顔をしておった。"),
    Speaks<Cast::kGhost>(u"我はこの城に縛られ、", u"幾代もの王を見送ってきた。", u"喜びも嘆きも、すべてこの壁が覚えておる。"),
    Speaks<Cast::kGhost>(u"……明かしておこう。あの騎士の祖とは、", u"ほかならぬ、この我のことよ。", u"末裔に着せた汚名だけが、心残りであった。"),
    Speaks<Cast::kGhost>(u"それが晴れた今、もう思い残すことはない。", u"姫よ、そなたのおかげだ。"),
    Music(30, nullptr),
    Speaks<Cast::kGhost>(u"では、そろそろ行くとしよう。", u"長居をしすぎたわ。"),
    Speaks<Cast::kGhost>(u"さらばだ、優しき姫よ。", u"あの騎士のこと、よろしく頼むぞ。", u"……達者でな。"),
    HideTextWindow(), Backdrop(kBac<"hb000000">), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha090000">), Wait(20, 20),
    TextWindow(), Music(0, kMus<"10">), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"……とは言うたものの。", u"この世を去るのは、いつでもできるのう。", u"何も今日でなくともよいではないか。"),
    Speaks<Cast::kGhost>(u"あの小さな騎士が一人前になるところも見たいし、", u"姫の行く末も気になる。", u"うむ、もう少しだけ居座るとしよう。"),
    EndScene(),
};

// The fleeting dream: the spirit's message to the knight, carried by the
// maid to the princess at night, and the letter he receives. The maid may
// have met him when the throne room's floor gave way, or know him only from
// the castle's talk of its ghost (once the knight has met him in the archive
// the floor never gives way): their first words hold either way.
constexpr auto kScr4420FleetingDream = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 1>(), u"それでは姫様、おやすみなさいませ。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"012">), Wait(30, 30),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 30),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha151000">), FigureByCode<Cast::kMaid, 31>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 2>(), u"さて、今日のお仕事もおしまい。", u"明日も早いし、わたくしも休まなくちゃ。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 3>(), u"……あら？　今、何か聞こえたような。", u"気のせいかしら。", u"夜の廊下って、どうしてこう心細いのかしら。"),
    ClearText(), Transition(0), Sound(kSnd<"031">), Pause(10),
    CastFace<Cast::kGhost, 0, 1>(), Wait(30, 30),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1),
    Speaks<Cast::kGhost>(u"これ、そこの娘。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 4>(), u"ひゃあっ！"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"そう驚くでない。この城に巣食う亡霊を、", u"知らぬそなたでもあるまい。", u"少し頼みがあるだけだ。"),
    FigureByCode<Cast::kMaid, 131>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 5>(), u"ぞ、存じてはおりますけれど……。", u"お、驚かさないでくださいまし。", u"心臓が止まるかと思いましたわ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 6>(), u"た、頼みというのは何でしょう？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"我を姫の部屋まで運んでほしいのだ。", u"今宵は力が弱っておって、この廊下から動けぬ。"),
    FigureByCode<Cast::kMaid, 231>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 7>(), u"姫様のお部屋へ？　でも、もうお休みで……。", u"いえ、動けないほどお弱りでしたら、", u"放ってもおけませんわね。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"話が早くて助かる。", u"では、そっと頼むぞ。"),
    Speaks<Cast::kGhost>(u"ほれ、この燭台ごと持ってゆけばよい。", u"我は今、その灯に宿っておる。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 8>(), u"燭台ごと、ですね。", u"落とさないように、そうっと……。", u"姫様、お許しくださいませね。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha161000">), FigureByCode<Cast::kMaid, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"姫よ、起きてくれ。そなたに話がある。"),
    ChoicePrompt(ClearLayer(Layer::Face)),
    Choose(u"scr/4420.txt(246)", u"どうなさいましたか？", u"手短にお願いできるかしら", u"こんな夜中に起こさないで！")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Spirit::Answer0, Spirit::Answer1, Spirit::Answer2),
    Goto(Spirit::Closing),
    Label(Spirit::Answer0),
    Speaks<Cast::kPrincess>(u"どうなさいましたか？"),
    Goto(Spirit::Closing),
    Label(Spirit::Answer1),
    Speaks<Cast::kPrincess>(u"眠いの。手短にお願いね。"),
    Goto(Spirit::Closing),
    Label(Spirit::Answer2),
    Speaks<Cast::kPrincess>(u"こんな夜中に起こさないで！"),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"な、なんと無礼な！", u"我がどれほどの思いでここまで来たと……！", u"もうよい、頼まぬわ！"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 9>(), u"あ、あの、亡霊さん……？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"ふん、帰る！"),
    ClearLayer(Layer::Face), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 10>(), u"……消えてしまいましたわ。"),
    EndScene(), Return(),
    Label(Spirit::Closing),
    CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"あの小さな騎士、リシャールのことだ。"),
    Speaks<Cast::kGhost>(u"あの者の祖先は、裏切り者の汚名を着せられたまま", u"この世を去った。"),
    Speaks<Cast::kGhost>(u"だがな、我は知っておる。", u"あの者の祖先は、最後には騎士の誇りを守った。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 11>(), u"まあ……！", u"それを、リシャール様はご存じないのですか？"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"知らぬ。知らぬまま、家の名を背負って", u"あの細い肩で剣を振るっておる。", u"見ておれぬのだ。"),
    Speaks<Cast::kGhost>(u"姫よ、あの者に伝えてくれ。"),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 12>(), u"姫様、お手紙になさってはいかがでしょう。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure1), CastFace<Cast::kGhost, 0, 1>(),
    Speaks<Cast::kGhost>(u"真実は、西の古い砦に眠っておると。", u"あの者なら、きっと見つけ出せよう。"),
    Speaks<Cast::kGhost>(u"頼んだぞ、姫よ。"),
    ClearLayer(Layer::Face), Sound(kSnd<"031">), Wait(30, 30), Pause(30),
    FigureByCode<Cast::kMaid, 31>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4420, 10, 13>(), u"……夢、だったのでしょうか。"),
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(10, 10),
    TextWindow(), CastFace<Cast::kMessenger, 0, 1>(),
    Speaks<Cast::kMessenger>(u"リシャール様、姫様からお手紙でございます。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1131>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4420, 10, 1>(), u"姫様から、私に？", u"いったい何だろう……。"),
    ClearScreen(), Transition(0), Backdrop(kBac<"hb000100">), Wait(10, 10),
    Backdrop(kBac<"ha030000">), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4420, 10, 2>(), u"……祖先は、裏切り者ではなかった。"),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4420, 10, 3>(), u"確かめなければ。もう一度旅に出て、", u"この目で真実を見つけ出してみせます！"),
    ReplayGuard(), IfReplay(Spirit::End),
    AddAffinity(1, 25, 1200), AddAffinity(25, 1, 1200),
    Label(Spirit::End),
    EndScene()
);

// Four entries, in the order they are returned. The first-hire steps appear directly and again
// behind the contract entry. The spirit's farewell has no choice and changes no affinity. The
// dream scene records its answer through IntoTrace(CGTavScr::kSceneChoice) and only changes
// affinity on a first viewing that reaches Closing.
constexpr SceneDef kScenes[] = {
    kFirstHire,
    Scene<kScr4410Contract>(u"Scr4410Contract"),
    Scene<kScr44xxTraitorKnight>(u"Scr44xxTraitorKnight"),
    Scene<kScr4420FleetingDream>(u"Scr4420FleetingDream"),
};
// clang-format on

} // namespace

// The returned span views the static constexpr array directly. The array has static storage, so
// the span stays valid for as long as the program runs, and each call returns the same four
// entries.
std::span<const SceneDef> Knight25SpiritScenes()
{
    // The array converts implicitly to a span of const SceneDef whose length is the array's
    // element count.
    return kScenes;
}

} // namespace GTav
