// Lord 6's trade city and harbour project: three chapters that end with
// his request for a strong knight to guard the new harbour, the reports of
// the knight sent to explore his area, and the three failures of knight 40,
// each of which costs the area, lord 6's goodwill and two honour ceilings.
// The rules write the chain's variables; the third chapter leaves the
// princess's first answer in answer word 10.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

#include <algorithm>

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
// Scr22xxTradeCityGrowth1: a record month of trade and a crowded port.
constexpr auto kTradeCity1 = Steps(
    SceneOpening(SeenScr22xxTradeCityGrowth1), Music(0, kMus<"03">), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"閣下、今月の交易額がまとまりました。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"聞かせてもらいましょう。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"先月を大きく上回り、", u"記録的な数字となっております。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"ほう。それは結構なことですな。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"東方の商人が、こぞって", u"当家の港を使うようになりましたので。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"商人は正直です。", u"儲かる場所にしか集まらない。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"この勢いを保つには、", u"何か手を打つべきかと存じます。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"関税を下げましょう。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"下げる、のでございますか？"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"一時の税収は減ります。", u"ですが、商人が増えれば取り戻せる。"),
    Speaks<Cast::kVictor>(u"損して得取れ、というやつですよ。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"かしこまりました。さっそく布告を。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"ほかに、何か問題は？"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"港が手狭になっております。", u"船が沖で順番待ちをする有様で。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"嬉しい悲鳴、ですな。"),
    Speaks<Cast::kVictor>(u"しかし、待たされた商人は", u"ほかの港へ逃げてしまう。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"港を広げるにも、", u"今の湾ではもう余地がございません。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"では、新しい港を造りましょう。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"新しい港……どちらに？"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"国境近くに、手つかずの入り江がある。"),
    Speaks<Cast::kVictor>(u"水深も十分、風もおだやか。", u"港にはうってつけの場所です。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"ですが閣下、あのあたりは海賊が……。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"わかっています。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"それに、今の国の乱れようでは、", u"大工事に手をつけるのも難しいかと。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"まずは、時機を待つとしましょう。"),
    Speaks<Cast::kVictor>(u"商いも政も、", u"機を見るに敏でなければなりませんからな。"),
    EndScene()
);

// Scr22xxTradeCityGrowth2: his letter to the princess; the court weighs him up.
constexpr auto kTradeCity2 = Steps(
    SceneOpening(SeenScr22xxTradeCityGrowth2), Music(0, kMus<"03">), Backdrop(kBac<"ha100000">), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Wait(20, 20),
    TextWindow(),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"閣下、近頃の商人たちの噂ですが。"),
    Speaks<Cast::kClerk>(u"王女殿下の評判が、日に日に上がっております。"),
    ClearLayer(Layer::Face), SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, u"ほう、王女殿下の。"),
    Speaks<Cast::kVictor>(u"商人が贔屓にする相手は、", u"たいてい伸びるものです。"),
    Speaks<Cast::kVictor>(u"今のうちに、よしみを通じておくべきでしょうな。"),
    Speaks<Cast::kVictor>(u"殿下に手紙を書きます。", u"もちろん、内々にね。"),
    Speaks<Cast::kVictor>(u"互いに利のある付き合いを、と。"),
    CastFace<Cast::kClerk, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), Speaks<Cast::kClerk>(u"さっそく、使いの者を手配いたします。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ヴィクトル殿から、姫様宛ての私信が届きました。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"ヴィクトル様というと、", u"港町の領主様ですよね。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ええ。交易で財を成した方です。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"どんなお手紙なんですか？"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"互いに利のある付き合いを、と。"),
    Speaks<Cast::kRegent>(u"いかにも商人らしい申し出です。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"なんだか、損得ずくみたいで", u"ちょっと冷たい感じがします。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ですが、損得で動く相手は", u"読みやすくもあります。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"そういうものですか？"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"利がある限り、裏切らないということですから。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"でも、利がなくなったら……。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"そのときは、そのときです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"いずれにせよ、一度お会いしてみる価値はありそうですね。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"姫様がお会いになるかどうかは、", u"姫様のお心次第ですね。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ええ。姫様のお好きになさいませ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"港町、一度行ってみたいです。"),
    EndScene()
);
// clang-format on

enum class TradeCity3
{
    // Labels for kTradeCity3's two choices. Go and StayAtCastle follow the options of the first
    // choice, the only one kept, through IntoTrace(kSceneChoice). Crowded, Lively and NotLooked
    // follow the second choice, whose pick is played out but not stored.
    Go = 1,
    // Staying ends the scene at once: its section closes with EndScene and Return, so neither the
    // city tour nor the harbour request plays for this answer.
    StayAtCastle,
    // Reached from Go's Goto and from the Goto after the first Branch, so a result with no mapped
    // label also takes the visit path and not the refusal.
    InTheCity,
    // First reply to how the city compares with the capital. Like Lively, it jumps to Answered
    // when it ends.
    Crowded,
    // Second reply. Nothing after Answered depends on which of the three replies was picked,
    // because all three rejoin there and none is stored.
    Lively,
    // The last reply's section falls through into Answered. It is the only one in which lord 6
    // offers a guided tour.
    NotLooked,
    // Join point for all three replies and for the Goto after the second Branch. The harbour
    // request follows, asking for a strong knight sent under an exploration order.
    Answered
};
// clang-format off
// Scr2220TradeCityGrowth3: the visit to his city and his harbour request.
constexpr auto kTradeCity3 = Steps(
    SceneOpening(SeenScr2220TradeCityGrowth3), Music(0, kMus<"08">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"姫様、ヴィクトル様の港町へ", u"お出かけの支度ができております。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"先方も、お待ちかねのようです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"港には、珍しい品がたくさんあるそうですよ。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"いかがなさいますか、姫様。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2220.txt(677)", u"ヴィクトルの町へ行く", u"城に残る").IntoTrace(CGTavScr::kSceneChoice),
    Branch(TradeCity3::Go, TradeCity3::StayAtCastle), Goto(TradeCity3::InTheCity),
    Label(TradeCity3::Go),
    Speaks<Cast::kPrincess>(u"せっかくだもの、行ってみるわ。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"実りある会見となりますように。"),
    Goto(TradeCity3::InTheCity),
    Label(TradeCity3::StayAtCastle),
    Speaks<Cast::kPrincess>(u"今は城を離れられないわ。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"賢明なご判断かと。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"残念ですけれど、またの機会に。"),
    EndScene(), Return(),
    Label(TradeCity3::InTheCity),
    Music(0, nullptr), FadeOutScene(), Music(0, kMus<"10">),
    Backdrop(kBac<"ha130000">), Sound(kSnd<"002">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ようこそ、我が町へ。王女殿下。"),
    Speaks<Cast::kVictor>(u"いかがです？　王都と比べて。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2220.txt(865)", u"ごみごみしていて嫌", u"にぎやかで素敵", u"よく見ていなかった"),
    Branch(TradeCity3::Crowded, TradeCity3::Lively, TradeCity3::NotLooked), Goto(TradeCity3::Answered),
    Label(TradeCity3::Crowded),
    Speaks<Cast::kPrincess>(u"ごみごみしていて、あまり好きじゃないわ。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"これは手厳しい。"),
    Speaks<Cast::kVictor>(u"ですが、その雑多さこそが", u"商いの活気というものでしてな。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"姫様、正直すぎます……。"),
    Speaks<Cast::kMaid>(u"でも、確かに人は多いですね。"),
    Goto(TradeCity3::Answered),
    Label(TradeCity3::Lively),
    Speaks<Cast::kPrincess>(u"にぎやかで素敵な町ね。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"お褒めにあずかり光栄です。"),
    Speaks<Cast::kVictor>(u"この活気は、商人たちが自ら作ったもの。"),
    Speaks<Cast::kVictor>(u"私は、少しばかり道を整えただけです。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"露店がいっぱいで、目移りしてしまいます。"),
    Goto(TradeCity3::Answered),
    Label(TradeCity3::NotLooked),
    Speaks<Cast::kPrincess>(u"ごめんなさい、よく見ていなかったわ。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"おや、それは残念。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"姫様、馬車の中で", u"ずっとうとうとしていらしたから。"),
    Speaks<Cast::kMaid>(u"あとで、一緒に見て回りましょうね。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"では、私がご案内いたしましょう。"),
    Label(TradeCity3::Answered),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"町をひと回りしたら、", u"屋敷でゆっくりお話ししましょう。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"はい、ぜひ。"),
    ClearScreen(), Wait(20, 20),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kVictor, 30>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20, kTrs<"6">),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"立派なお屋敷ですね。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"商いで得たものは、", u"見せるべきところで見せませんとな。"),
    Speaks<Cast::kVictor>(u"さて、殿下。単刀直入に申しましょう。"),
        SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"私は、交易こそが国を富ませると考えております。"),
    Speaks<Cast::kVictor>(u"税を軽くし、商人を呼ぶ。", u"それが結局、国庫を潤すのです。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"先日、関税を下げられたと伺いました。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"よくご存じで。", u"おかげで港は大にぎわいです。"),
    Speaks<Cast::kVictor>(u"にぎわいすぎて、船が入りきらないほどに。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"それは、困りますね。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"そこで、新しい港を造りたい。"),
    Speaks<Cast::kVictor>(u"国境近くに、手つかずの入り江があるのです。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"入り江、ですか。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ところが、あのあたりには海賊が出る。"),
    Speaks<Cast::kVictor>(u"工事の者たちを守る、", u"腕の立つ者が要るのです。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"それで、姫様にお話を？"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"さよう。殿下の騎士をお借りしたい。"),
    Speaks<Cast::kVictor>(u"探索の命令という形で、", u"強い騎士をこちらへお送りください。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"探索の命令で……。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"表立って兵を動かせば、", u"ほかの諸侯がうるさいですからな。"),
    Speaks<Cast::kVictor>(u"もちろん、ただでとは申しません。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"お礼をいただけるのですか？"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"港ができた暁には、", u"殿下に相応の礼をいたしましょう。"),
        Speaks<Cast::kVictor>(u"損も得も、きちんと帳簿につける主義でしてな。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"姫様、これはよいお話だと思います。"),
    Speaks<Cast::kMaid>(u"ヴィクトル様のお力添えがあれば、", u"きっと心強いですもの。"),
    Speaks<Cast::kMaid>(u"ただ、送る騎士は", u"よく選ばないといけませんね。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"そのとおり。弱い騎士では、", u"海賊の餌食になるだけです。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"わかりました。姫様とよく相談します。"),
    Speaks<Cast::kMaid>(u"ヴィクトル様、今日はありがとうございました。"),
    SpeaksByCode<Cast::kVictor, 31>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"よいお返事を、お待ちしておりますよ。"),
    EndScene()
);
// clang-format on

// clang-format off
// Scr2220SpiralWith40Part1: knight 40 lost to the pirates.
constexpr auto kSpiral1 = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Wait(20, 20), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, u"姫様、ヴィクトル殿の港から知らせがまいりました。"),
    Speaks<Cast::kRegent>(u"ミシェルが工事の一行と入り江へ向かったところ、", u"海賊に襲われたそうです。"),
    Speaks<Cast::kRegent>(u"ミシェルは奮戦したものの、あえなく敗れ……。"),
    Speaks<Cast::kRegent>(u"あろうことか、資材を積んだ船を", u"沈めてしまったとか。"),
    Speaks<Cast::kRegent>(u"ヴィクトル殿は、たいそうご立腹です。"),
    Speaks<Cast::kRegent>(u"次は、もっと腕の立つ騎士をお願いしたい、と。"),
    Speaks<Cast::kRegent>(u"……人選は、慎重になさいませ。"),
    EndScene()
);

// Scr2220SpiralWith40Part2: sent again, he cut a work ship loose.
constexpr auto kSpiral2 = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Wait(20, 20), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, u"姫様、ヴィクトル殿から二通目の報告です。"),
    Speaks<Cast::kRegent>(u"……お読みしてもよろしいですか。"),
    Speaks<Cast::kRegent>(u"『王女殿下におかれましては、ご機嫌うるわしく』"),
    Speaks<Cast::kRegent>(u"『さて、またしてもミシェル殿をお送りいただき』"),
    Speaks<Cast::kRegent>(u"『まことに、痛み入ります』"),
    Speaks<Cast::kRegent>(u"……ここから先は、少々申し上げにくいのですが。"),
    Speaks<Cast::kRegent>(u"ミシェルはまたも海賊に敗れました。"),
    Speaks<Cast::kRegent>(u"そのうえ、逃げる際に", u"作業船の綱を切ってしまったそうです。"),
    Speaks<Cast::kRegent>(u"船は沖へ流され、いまだ見つかっておりません。"),
    Speaks<Cast::kRegent>(u"『工事は大幅に遅れております』"),
    Speaks<Cast::kRegent>(u"『損害のほどは、追ってご報告いたします』"),
    Speaks<Cast::kRegent>(u"『次こそは、とお祈り申し上げます』"),
    Speaks<Cast::kRegent>(u"……文面こそ丁寧ですが、", u"行間から怒りがにじみ出ております。"),
    Speaks<Cast::kRegent>(u"ヴィクトル殿は、三度目の工事の支度を", u"始めておられるそうです。"),
    Speaks<Cast::kRegent>(u"姫様。どうか、送る騎士をお考え直しください。"),
    Speaks<Cast::kRegent>(u"これ以上は、姫様の名にも関わります。"),
    EndScene()
);

// Scr2220SpiralWith40Part3: lord 6 comes to court with knight 40; the bay
// is filled by a landslide.
constexpr auto kSpiral3 = Steps(
    SceneOpeningOnOwnFlag(), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Wait(20, 20), TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, u"姫様、ヴィクトル殿が謁見を求めておられます。"),
    Speaks<Cast::kRegent>(u"それが……ミシェルを伴って。"),
    Speaks<Cast::kRegent>(u"お通ししてよろしいですね。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kVictor, 31>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"これはこれは、王女殿下。", u"ご機嫌うるわしゅう。"),
    Speaks<Cast::kVictor>(u"本日は、お礼を申し上げにまいりました。"),
    Speaks<Cast::kVictor>(u"三度にわたり、かくも頼もしい騎士を", u"お送りいただきましたので。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"えへへ……。"),
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"褒めてはおりませんよ。"),
    Speaks<Cast::kVictor>(u"資材は沈み、船は流され、", u"工事の者たちは逃げ散りました。"),
    Speaks<Cast::kVictor>(u"損害は、私の帳簿の一頁では", u"書ききれぬほどです。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"ご、ごめんなさい……。"),
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"殿下。私は、強い騎士をと申し上げたはずです。"),
    Speaks<Cast::kVictor>(u"それを三度も、この方を。"),
    Speaks<Cast::kVictor>(u"殿下には、よほど私の港が", u"お気に召さなかったと見える。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"ち、違うんです！　姫様は悪くなくて……。"),
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"港の計画は、白紙に戻します。"),
    Speaks<Cast::kVictor>(u"損得の合わぬ相手とは、", u"付き合わぬのが私の主義でしてな。"),
    Speaks<Cast::kVictor>(u"今後は、どうか放っておいていただきたい。"),
    FigureByCode<Cast::kVictor, 30>(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"ヴィクトル様……。"),
    FigureByCode<Cast::kVictor, 31>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"では、失礼いたします。"),
    Speaks<Cast::kVictor>(u"騎士殿も、どうかお達者で。"),
    Speaks<Cast::kVictor>(u"……二度と、私の港には近づかぬように。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"行っちゃった……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……当然の結果でしょうな。"),
    Sound(kSnd<"010">), Pause(20),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、大変です！"),
    Speaks<Cast::kMaid>(u"ヴィクトル様の入り江で、", u"山崩れが起きたそうです！"),
    Speaks<Cast::kMaid>(u"それが、どこかの騎士様が", u"槍で岩をつついたのがきっかけだとか……。"),
    Speaks<Cast::kMaid>(u"崩れた土砂で、入り江がすっかり", u"埋まってしまったんですって！"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……ミシェル。心当たりは。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"え、ええと……その……。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"これではもう、港は造れませんね。"),
    Speaks<Cast::kMaid>(u"ヴィクトル様、がっかりなさったでしょうね……。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"ミシェル。しばらく槍は預かります。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMichel, 31>(Layer::Figure2),
    Speaks<Cast::kMichel>(u"そんなぁ……。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"ふふっ、ミシェル様ったら。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMichel, 30>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"笑いごとではありません。"),
    EndScene()
);

// Scr2220DispatchAccepted: the knight drove the pirates off.
constexpr auto kDispatchAccepted = Steps(
    SceneOpening(SeenScr2220DispatchAccepted), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"姫様、ヴィクトル殿の港から吉報です。"),
    Speaks<Cast::kRegent>(u"工事の現場を海賊が襲ったそうですが、"),
    Speaks<Cast::kRegent>(u"姫様の騎士が、見事に追い払ったとのこと。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"まあ、さすがです！"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"おかげで、工事は順調に進んでいるそうです。"),
    Speaks<Cast::kRegent>(u"ヴィクトル殿から、礼状も届いております。"),
    Speaks<Cast::kRegent>(u"『王女殿下のご厚情、決して忘れません』と。"),
    Speaks<Cast::kRegent>(u"港が完成した折には、", u"ぜひ町へお越しいただきたいとのことです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kMaid, 21>(Layer::Figure2, u"また港町に行けるんですね！"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kMaid, 20>(Layer::Figure2), u"ヴィクトル殿とのよしみは、", u"きっと姫様の力となりましょう。"),
    EndScene()
);

// Scr2220DispatchRefused: the knight failed and was wounded.
constexpr auto kDispatchRefused = Steps(
    SceneOpening(SeenScr2220DispatchRefused), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), Wait(20, 20),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 2>(Layer::Figure1, u"姫様、ヴィクトル殿の港から知らせがまいりました。"),
    Speaks<Cast::kRegent>(u"姫様の騎士は海賊を退けられず、", u"手傷を負ったそうです。"),
    Speaks<Cast::kRegent>(u"幸い、命に別状はないとのこと。"),
    Speaks<Cast::kRegent>(u"ですが、工事は中断し、", u"港の計画は練り直しとなりました。"),
    Speaks<Cast::kRegent>(u"ヴィクトル殿は、何もおっしゃいませんでしたが……。"),
    Speaks<Cast::kRegent>(u"騎士は、その腕前で選ぶべきでしたな。"),
    EndScene()
);
// clang-format on

// The cost of one of knight 40's failures (part 1 to 3), applied before the
// report's first step.
void ApplyKnight40Failure(SceneScript& s, int part)
{
    // Each target below is fetched and null-checked on its own, so a missing area or unit skips
    // only its share of the cost while the rest still applies.
    IGTavData* data = s.Data;
    // Area 6 takes two losses on each failure: a proportional cut to stat 4 and a fixed cut to
    // funds.
    if (IGTavData::IArea* area = data->Area(6))
    {
        // Keeps 80% of stat 4, rounding toward zero because the multiply comes before the integer
        // divide: 1234 becomes 9872 / 10 = 987. After all three parts the stat sits at about 51%
        // of its starting value, with truncation at each step.
        area->SetStat(4, area->GetStat(4) * 8 / 10);
        // The fund losses double with each failure, 1000, 2000 and 4000, for 7000 over the chain.
        // part must be 1 to 3, because it indexes this table as part - 1.
        constexpr int kFundsLost[] = { 1000, 2000, 4000 };
        // No lower bound is applied to this subtraction.
        area->SetFunds(area->GetFunds() - kFundsLost[part - 1]);
    }
    // Lord 6's affinity toward unit 1 and toward knight 40 is cut by the same rule for the given
    // part.
    if (IGTavData::IUnit* lord = data->Unit(6))
    {
        for (int toward : { 1, 40 })
        {
            // Each rule reads the current value once and writes only when its condition holds, so
            // parts 1 and 2 leave low values untouched.
            int a = lord->GetAffinity(toward);
            // Part 1 halves values above 1000 but never takes them below 1000: 3000 becomes 1500,
            // 1600 becomes 1000, and 1000 or less is left alone. Part 2 quarters values above 800
            // with a floor of 800: 4000 becomes 1000 and 2000 becomes 800. Part 3 always writes
            // the smaller of a - 1000 and 400: 2500 becomes 400, 1200 becomes 200 and 500 becomes
            // -500.
            if (part == 1 && a > 1000)
                lord->SetAffinity(toward, std::max(a / 2, 1000));
            else if (part == 2 && a > 800)
                lord->SetAffinity(toward, std::max(a / 4, 800));
            else if (part == 3)
                lord->SetAffinity(toward, a >= 1400 ? 400 : a - 1000);
        }
    }
    // Unit 1's honour ceiling drops by 500 at every part, 1500 over the chain.
    if (IGTavData::IUnit* princess = data->Unit(1))
        princess->SetHonorMax(princess->GetHonorMax() - 500);
    // Knight 40's honour ceiling drops by 50 at parts 1 and 2 and by 100 at part 3, 200 over all
    // three.
    if (IGTavData::IUnit* knight = data->Unit(40))
        knight->SetHonorMax(knight->GetHonorMax() - (part == 3 ? 100 : 50));
}

// Templated on the part number and its step table, so each instantiation is a separate plain
// function whose address SceneFunction can store. Table binds to a reference template parameter,
// so the table must be an object with static storage, as the constexpr tables here are.
template <int Part, const auto& Table> int PlaySpiral(SceneScript& s)
{
    // The cost is charged on every call before RunSteps, so playing a part twice charges it twice,
    // and an interrupted report has still been paid for.
    ApplyKnight40Failure(s, Part);
    // All three parts run under the one name Scr2220SpiralWith40, not under the PartN names they
    // are registered with in kScenes.
    return RunSteps(s, Table, u"Scr2220SpiralWith40");
}

// Eight entries: the three chapters and the two dispatch outcomes by table, and the three failure
// reports through PlaySpiral. Each report entry passes its Seen flag as SceneFunction's third
// argument, and its table opens with SceneOpeningOnOwnFlag instead of naming a flag.
constexpr SceneDef kScenes[] = {
    Scene<kTradeCity1>(u"Scr22xxTradeCityGrowth1"),
    Scene<kTradeCity2>(u"Scr22xxTradeCityGrowth2"),
    Scene<kTradeCity3>(u"Scr2220TradeCityGrowth3"),
    SceneFunction(u"Scr2220SpiralWith40Part1", &PlaySpiral<1, kSpiral1>, SeenScr2220SpiralWith40Part1),
    SceneFunction(u"Scr2220SpiralWith40Part2", &PlaySpiral<2, kSpiral2>, SeenScr2220SpiralWith40Part2),
    SceneFunction(u"Scr2220SpiralWith40Part3", &PlaySpiral<3, kSpiral3>, SeenScr2220SpiralWith40Part3),
    Scene<kDispatchAccepted>(u"Scr2220DispatchAccepted"),
    Scene<kDispatchRefused>(u"Scr2220DispatchRefused"),
};

} // namespace

// Returns a view over the static kScenes array, so the span stays valid for the whole program and
// covers all eight entries.
std::span<const SceneDef> Lord6TradeScenes()
{
    return kScenes;
}

} // namespace GTav
