// Lord 6's trade city and harbour project: three chapters that end with
// his request for a strong knight to guard the new harbour, the reports of
// the knight sent to explore his area, and the three failures of knight 40,
// each of which costs the area, lord 6's goodwill and two honour ceilings.
// The rules write the chain's variables; the third chapter leaves the
// princess's first answer in answer word 10.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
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
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kVictor;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kKnight40 = CallCast::kMichel;
constexpr const char16_t* kOfficial = Cast::kClerk.plate;

constexpr const char16_t* kManor = kBac<"ha100000">;
constexpr const char16_t* kOffice = kBac<"ha080000">;
constexpr const char16_t* kStreets = kBac<"ha130000">;
constexpr const char16_t* kOfficialFace = kCha<"ce740001">;

constexpr const char16_t* kLord0 = kCha<"cb020030">;
constexpr const char16_t* kLord1 = kCha<"cb020031">;
constexpr const char16_t* kRegent0 = kCha<"ca020020">;
constexpr const char16_t* kRegent1 = kCha<"ca020021">;
constexpr const char16_t* kMaid0 = kCha<"ca010020">;
constexpr const char16_t* kMaid1 = kCha<"ca010021">;
constexpr const char16_t* kMichel0 = kCha<"cd120030">;
constexpr const char16_t* kMichel1 = kCha<"cd120031">;

constexpr auto ChapterOpening(int flag, const char16_t* music, const char16_t* backdrop)
{
    return Steps(ClearScreen(), Transition(0), MarkSeen(flag), Music(0, music), Backdrop(backdrop));
}
// Lord 6 and his official: the official's face while he speaks.
constexpr auto OfficialSpeaking()
{
    return Steps(Face(kOfficialFace), Figure1(kLord0));
}
constexpr auto LordSpeakingToOfficial()
{
    return Steps(ClearLayer(kLayerFace), Figure1(kLord1));
}
// The regent on layer 1, the maid on layer 2.
constexpr auto RegentSpeakingToMaid()
{
    return Steps(Figure1(kRegent1), Figure2(kMaid0));
}
constexpr auto MaidSpeakingToRegent()
{
    return Steps(Figure1(kRegent0), Figure2(kMaid1));
}
// Lord 6 on layer 1, the maid on layer 2.
constexpr auto VisitLordSpeaking()
{
    return Steps(Figure1(kLord1), Figure2(kMaid0));
}
constexpr auto VisitMaidSpeaking()
{
    return Steps(Figure1(kLord0), Figure2(kMaid1));
}

// Scr22xxTradeCityGrowth1: a record month of trade and a crowded port.
constexpr auto kTradeCity1 = Steps(
    ChapterOpening(202, kMus<"03">, kManor), Figure1(kLord0), Wait(20, 20),
    TextWindow(),
    OfficialSpeaking(), Page(kOfficial, u"閣下、今月の交易額がまとまりました。"),
    LordSpeakingToOfficial(), Page(kLord, u"聞かせてもらいましょう。"),
    OfficialSpeaking(), Page(kOfficial, u"先月を大きく上回り、", u"記録的な数字となっております。"),
    LordSpeakingToOfficial(), Page(kLord, u"ほう。それは結構なことですな。"),
    OfficialSpeaking(), Page(kOfficial, u"東方の商人が、こぞって", u"当家の港を使うようになりましたので。"),
    LordSpeakingToOfficial(), Page(kLord, u"商人は正直です。", u"儲かる場所にしか集まらない。"),
    OfficialSpeaking(), Page(kOfficial, u"この勢いを保つには、", u"何か手を打つべきかと存じます。"),
    LordSpeakingToOfficial(), Page(kLord, u"関税を下げましょう。"),
    OfficialSpeaking(), Page(kOfficial, u"下げる、のでございますか？"),
    LordSpeakingToOfficial(), Page(kLord, u"一時の税収は減ります。", u"ですが、商人が増えれば取り戻せる。"),
    Page(kLord, u"損して得取れ、というやつですよ。"),
    OfficialSpeaking(), Page(kOfficial, u"かしこまりました。さっそく布告を。"),
    LordSpeakingToOfficial(), Page(kLord, u"ほかに、何か問題は？"),
    OfficialSpeaking(), Page(kOfficial, u"港が手狭になっております。", u"船が沖で順番待ちをする有様で。"),
    LordSpeakingToOfficial(), Page(kLord, u"嬉しい悲鳴、ですな。"),
    Page(kLord, u"しかし、待たされた商人は", u"ほかの港へ逃げてしまう。"),
    OfficialSpeaking(), Page(kOfficial, u"港を広げるにも、", u"今の湾ではもう余地がございません。"),
    LordSpeakingToOfficial(), Page(kLord, u"では、新しい港を造りましょう。"),
    OfficialSpeaking(), Page(kOfficial, u"新しい港……どちらに？"),
    LordSpeakingToOfficial(), Page(kLord, u"国境近くに、手つかずの入り江がある。"),
    Page(kLord, u"水深も十分、風もおだやか。", u"港にはうってつけの場所です。"),
    OfficialSpeaking(), Page(kOfficial, u"ですが閣下、あのあたりは海賊が……。"),
    LordSpeakingToOfficial(), Page(kLord, u"わかっています。"),
    OfficialSpeaking(), Page(kOfficial, u"それに、今の国の乱れようでは、", u"大工事に手をつけるのも難しいかと。"),
    LordSpeakingToOfficial(),
    Page(kLord, u"まずは、時機を待つとしましょう。"),
    Page(kLord, u"商いも政も、", u"機を見るに敏でなければなりませんからな。"),
    EndScene()
);

// Scr22xxTradeCityGrowth2: his letter to the princess; the court weighs him up.
constexpr auto kTradeCity2 = Steps(
    ChapterOpening(203, kMus<"03">, kManor), Figure1(kLord0), Wait(20, 20),
    TextWindow(),
    OfficialSpeaking(), Page(kOfficial, u"閣下、近頃の商人たちの噂ですが。"),
    Page(kOfficial, u"王女殿下の評判が、日に日に上がっております。"),
    LordSpeakingToOfficial(), Page(kLord, u"ほう、王女殿下の。"),
    Page(kLord, u"商人が贔屓にする相手は、", u"たいてい伸びるものです。"),
    Page(kLord, u"今のうちに、よしみを通じておくべきでしょうな。"),
    Page(kLord, u"殿下に手紙を書きます。", u"もちろん、内々にね。"),
    Page(kLord, u"互いに利のある付き合いを、と。"),
    OfficialSpeaking(), Page(kOfficial, u"さっそく、使いの者を手配いたします。"),
    FadeOutScene(),
    Backdrop(kOffice), Figure1(kRegent0), Figure2(kMaid0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    RegentSpeakingToMaid(), Page(kRegent, u"ヴィクトル殿から、姫様宛ての私信が届きました。"),
    MaidSpeakingToRegent(), Page(kMaid, u"ヴィクトル様というと、", u"港町の領主様ですよね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ええ。交易で財を成した方です。"),
    MaidSpeakingToRegent(), Page(kMaid, u"どんなお手紙なんですか？"),
    RegentSpeakingToMaid(), Page(kRegent, u"互いに利のある付き合いを、と。"),
    Page(kRegent, u"いかにも商人らしい申し出です。"),
    MaidSpeakingToRegent(), Page(kMaid, u"なんだか、損得ずくみたいで", u"ちょっと冷たい感じがします。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ですが、損得で動く相手は", u"読みやすくもあります。"),
    MaidSpeakingToRegent(), Page(kMaid, u"そういうものですか？"),
    RegentSpeakingToMaid(), Page(kRegent, u"利がある限り、裏切らないということですから。"),
    MaidSpeakingToRegent(), Page(kMaid, u"でも、利がなくなったら……。"),
    RegentSpeakingToMaid(), Page(kRegent, u"そのときは、そのときです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"いずれにせよ、一度お会いしてみる価値はありそうですね。"),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様がお会いになるかどうかは、", u"姫様のお心次第ですね。"),
    RegentSpeakingToMaid(), Page(kRegent, u"ええ。姫様のお好きになさいませ。"),
    MaidSpeakingToRegent(), Page(kMaid, u"港町、一度行ってみたいです。"),
    EndScene()
);

// Scr2220TradeCityGrowth3: the visit to his city and his harbour request.
constexpr auto kTradeCity3 = Steps(
    ChapterOpening(204, kMus<"08">, kOffice), Figure1(kRegent0), Figure2(kMaid0), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingToRegent(), Page(kMaid, u"姫様、ヴィクトル様の港町へ", u"お出かけの支度ができております。"),
    RegentSpeakingToMaid(), Page(kRegent, u"先方も、お待ちかねのようです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"港には、珍しい品がたくさんあるそうですよ。"),
    RegentSpeakingToMaid(), Page(kRegent, u"いかがなさいますか、姫様。"),
    Figure1(kRegent0),
    ChoicePrompt(),
    Choose(u"scr/2220.txt(677)", u"ヴィクトルの町へ行く", u"城に残る").IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2), Goto(3),
    Label(1),
    Page(kPrincess, u"せっかくだもの、行ってみるわ。"),
    RegentSpeakingToMaid(), Page(kRegent, u"実りある会見となりますように。"),
    Goto(3),
    Label(2),
    Page(kPrincess, u"今は城を離れられないわ。"),
    RegentSpeakingToMaid(), Page(kRegent, u"賢明なご判断かと。"),
    MaidSpeakingToRegent(), Page(kMaid, u"残念ですけれど、またの機会に。"),
    EndScene(), Return(),
    Label(3),
    Music(0, nullptr), FadeOutScene(), Music(0, kMus<"10">),
    Backdrop(kStreets), Sound(kSnd<"002">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kLord0), Figure2(kMaid0),
    VisitLordSpeaking(), Page(kLord, u"ようこそ、我が町へ。王女殿下。"),
    Page(kLord, u"いかがです？　王都と比べて。"),
    Figure1(kLord0),
    ChoicePrompt(),
    Choose(u"scr/2220.txt(865)", u"ごみごみしていて嫌", u"にぎやかで素敵", u"よく見ていなかった"),
    Branch(4, 5, 6), Goto(7),
    Label(4),
    Page(kPrincess, u"ごみごみしていて、あまり好きじゃないわ。"),
    VisitLordSpeaking(), Page(kLord, u"これは手厳しい。"),
    Page(kLord, u"ですが、その雑多さこそが", u"商いの活気というものでしてな。"),
    VisitMaidSpeaking(), Page(kMaid, u"姫様、正直すぎます……。"),
    Page(kMaid, u"でも、確かに人は多いですね。"),
    Goto(7),
    Label(5),
    Page(kPrincess, u"にぎやかで、素敵な町ね。"),
    VisitLordSpeaking(), Page(kLord, u"お褒めにあずかり光栄です。"),
    Page(kLord, u"この活気は、商人たちが自ら作ったもの。"),
    Page(kLord, u"私は、少しばかり道を整えただけです。"),
    VisitMaidSpeaking(), Page(kMaid, u"露店がいっぱいで、目移りしてしまいます。"),
    Goto(7),
    Label(6),
    Page(kPrincess, u"ごめんなさい、よく見ていなかったわ。"),
    VisitLordSpeaking(), Page(kLord, u"おや、それは残念。"),
    VisitMaidSpeaking(), Page(kMaid, u"姫様、馬車の中で", u"ずっとうとうとしていらしたから。"),
    Page(kMaid, u"あとで、一緒に見て回りましょうね。"),
    VisitLordSpeaking(), Page(kLord, u"では、私がご案内いたしましょう。"),
    Label(7),
    VisitLordSpeaking(), Page(kLord, u"町をひと回りしたら、", u"屋敷でゆっくりお話ししましょう。"),
    VisitMaidSpeaking(), Page(kMaid, u"はい、ぜひ。"),
    ClearScreen(), Wait(20, 20),
    Backdrop(kManor), Figure1(kLord0), Figure2(kMaid0), Wait(20, 20, kTrs<"6">),
    TextWindow(), Face(kPrincessFace),
    VisitMaidSpeaking(), Page(kMaid, u"立派なお屋敷ですね。"),
    VisitLordSpeaking(), Page(kLord, u"商いで得たものは、", u"見せるべきところで見せませんとな。"),
    Page(kLord, u"さて、殿下。単刀直入に申しましょう。"),
        VisitLordSpeaking(), Page(kLord, u"私は、交易こそが国を富ませると考えております。"),
    Page(kLord, u"税を軽くし、商人を呼ぶ。", u"それが結局、国庫を潤すのです。"),
    VisitMaidSpeaking(), Page(kMaid, u"先日、関税を下げられたと伺いました。"),
    VisitLordSpeaking(), Page(kLord, u"よくご存じで。", u"おかげで港は大にぎわいです。"),
    Page(kLord, u"にぎわいすぎて、船が入りきらないほどに。"),
    VisitMaidSpeaking(), Page(kMaid, u"それは、困りますね。"),
    VisitLordSpeaking(), Page(kLord, u"そこで、新しい港を造りたい。"),
    Page(kLord, u"国境近くに、手つかずの入り江があるのです。"),
    VisitMaidSpeaking(), Page(kMaid, u"入り江、ですか。"),
    VisitLordSpeaking(), Page(kLord, u"ところが、あのあたりには海賊が出る。"),
    Page(kLord, u"工事の者たちを守る、", u"腕の立つ者が要るのです。"),
    VisitMaidSpeaking(), Page(kMaid, u"それで、姫様にお話を？"),
    VisitLordSpeaking(), Page(kLord, u"さよう。殿下の騎士をお借りしたい。"),
    Page(kLord, u"探索の命令という形で、", u"強い騎士をこちらへお送りください。"),
    VisitMaidSpeaking(), Page(kMaid, u"探索の命令で……。"),
    VisitLordSpeaking(), Page(kLord, u"表立って兵を動かせば、", u"ほかの諸侯がうるさいですからな。"),
    Page(kLord, u"もちろん、ただでとは申しません。"),
    VisitMaidSpeaking(), Page(kMaid, u"お礼をいただけるのですか？"),
    VisitLordSpeaking(), Page(kLord, u"港ができた暁には、", u"殿下に相応の礼をいたしましょう。"),
        Page(kLord, u"損も得も、きちんと帳簿につける主義でしてな。"),
    VisitMaidSpeaking(), Page(kMaid, u"姫様、これはよいお話だと思います。"),
    Page(kMaid, u"ヴィクトル様のお力添えがあれば、", u"きっと心強いですもの。"),
    Page(kMaid, u"ただ、送る騎士は", u"よく選ばないといけませんね。"),
    VisitLordSpeaking(), Page(kLord, u"そのとおり。弱い騎士では、", u"海賊の餌食になるだけです。"),
    VisitMaidSpeaking(), Page(kMaid, u"わかりました。姫様とよく相談します。"),
    Page(kMaid, u"ヴィクトル様、今日はありがとうございました。"),
    VisitLordSpeaking(), Page(kLord, u"よいお返事を、お待ちしておりますよ。"),
    EndScene()
);

// The opening of the harbour reports at court, the regent on layer 1.
constexpr auto RegentReportOpening(int flag)
{
    return Steps(
        ChapterOpening(flag, kMus<"06">, kOffice), Figure1(kRegent0), Wait(20, 20), TextWindow(), Face(kPrincessFace),
        Figure1(kRegent1));
}

// Scr2220SpiralWith40Part1: knight 40 lost to the pirates.
constexpr auto kSpiral1 = Steps(
    RegentReportOpening(96),
    Page(kRegent, u"姫様、ヴィクトル殿の港から知らせがまいりました。"),
    Page(kRegent, u"ミシェルが工事の一行と入り江へ向かったところ、", u"海賊に襲われたそうです。"),
    Page(kRegent, u"ミシェルは奮戦したものの、あえなく敗れ……。"),
    Page(kRegent, u"あろうことか、資材を積んだ船を", u"沈めてしまったとか。"),
    Page(kRegent, u"ヴィクトル殿は、たいそうご立腹です。"),
    Page(kRegent, u"次は、もっと腕の立つ騎士をお願いしたい、と。"),
    Page(kRegent, u"……人選は、慎重になさいませ。"),
    EndScene()
);

// Scr2220SpiralWith40Part2: sent again, he cut a work ship loose.
constexpr auto kSpiral2 = Steps(
    RegentReportOpening(97),
    Page(kRegent, u"姫様、ヴィクトル殿から二通目の報告です。"),
    Page(kRegent, u"……お読みしてもよろしいですか。"),
    Page(kRegent, u"『王女殿下におかれましては、ご機嫌うるわしく』"),
    Page(kRegent, u"『さて、またしてもミシェル殿をお送りいただき』"),
    Page(kRegent, u"『まことに、痛み入ります』"),
    Page(kRegent, u"……ここから先は、少々申し上げにくいのですが。"),
    Page(kRegent, u"ミシェルはまたも海賊に敗れました。"),
    Page(kRegent, u"そのうえ、逃げる際に", u"作業船の綱を切ってしまったそうです。"),
    Page(kRegent, u"船は沖へ流され、いまだ見つかっておりません。"),
    Page(kRegent, u"『工事は大幅に遅れております』"),
    Page(kRegent, u"『損害のほどは、追ってご報告いたします』"),
    Page(kRegent, u"『次こそは、とお祈り申し上げます』"),
    Page(kRegent, u"……文面こそ丁寧ですが、", u"行間から怒りがにじみ出ております。"),
    Page(kRegent, u"ヴィクトル殿は、三度目の工事の支度を", u"始めておられるそうです。"),
    Page(kRegent, u"姫様。どうか、送る騎士をお考え直しください。"),
    Page(kRegent, u"これ以上は、姫様の名にも関わります。"),
    EndScene()
);

// Scr2220SpiralWith40Part3: lord 6 comes to court with knight 40; the bay
// is filled by a landslide.
constexpr auto kSpiral3 = Steps(
    RegentReportOpening(98),
    Page(kRegent, u"姫様、ヴィクトル殿が謁見を求めておられます。"),
    Page(kRegent, u"それが……ミシェルを伴って。"),
    Page(kRegent, u"お通ししてよろしいですね。"),
    FadeOutScene(),
    Backdrop(kOffice), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kLord1), Figure2(kMichel0),
    Page(kLord, u"これはこれは、王女殿下。", u"ご機嫌うるわしゅう。"),
    Page(kLord, u"本日は、お礼を申し上げにまいりました。"),
    Page(kLord, u"三度にわたり、かくも頼もしい騎士を", u"お送りいただきましたので。"),
    Figure1(kLord0), Figure2(kMichel1),
    Page(kKnight40, u"えへへ……。"),
    Figure1(kLord1), Figure2(kMichel0),
    Page(kLord, u"褒めてはおりませんよ。"),
    Page(kLord, u"資材は沈み、船は流され、", u"工事の者たちは逃げ散りました。"),
    Page(kLord, u"損害は、私の帳簿の一頁では", u"書ききれぬほどです。"),
    Figure1(kLord0), Figure2(kMichel1),
    Page(kKnight40, u"ご、ごめんなさい……。"),
    Figure1(kLord1), Figure2(kMichel0),
    Page(kLord, u"殿下。私は、強い騎士をと申し上げたはずです。"),
    Page(kLord, u"それを三度も、この方を。"),
    Page(kLord, u"殿下には、よほど私の港が", u"お気に召さなかったと見える。"),
    Figure1(kLord0), Figure2(kMichel1),
    Page(kKnight40, u"ち、違うんです！　姫様は悪くなくて……。"),
    Figure1(kLord1), Figure2(kMichel0),
    Page(kLord, u"港の計画は、白紙に戻します。"),
    Page(kLord, u"損得の合わぬ相手とは、", u"付き合わぬのが私の主義でしてな。"),
    Page(kLord, u"今後は、どうか放っておいていただきたい。"),
    Figure1(kLord0), Figure2(kMichel1),
    Page(kKnight40, u"ヴィクトル様……。"),
    Figure1(kLord1), Figure2(kMichel0),
    Page(kLord, u"では、失礼いたします。"),
    Page(kLord, u"騎士殿も、どうかお達者で。"),
    Page(kLord, u"……二度と、私の港には近づかぬように。"),
    ClearLayer(kLayerFigure1), Figure2(kMichel1),
    Page(kKnight40, u"行っちゃった……。"),
    Figure1(kRegent1), Figure2(kMichel0),
    Page(kRegent, u"……当然の結果でしょうな。"),
    Sound(kSnd<"010">), Pause(20),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"姫様、大変です！"),
    Page(kMaid, u"ヴィクトル様の入り江で、", u"山崩れが起きたそうです！"),
    Page(kMaid, u"それが、どこかの騎士様が", u"槍で岩をつついたのがきっかけだとか……。"),
    Page(kMaid, u"崩れた土砂で、入り江がすっかり", u"埋まってしまったんですって！"),
    Face(kPrincessFace), Figure1(kRegent1), Figure2(kMichel0),
    Page(kRegent, u"……ミシェル。心当たりは。"),
    Figure1(kRegent0), Figure2(kMichel1),
    Page(kKnight40, u"え、ええと……その……。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"これではもう、港は造れませんね。"),
    Page(kMaid, u"ヴィクトル様、がっかりなさったでしょうね……。"),
    Face(kPrincessFace), Figure1(kRegent1), Figure2(kMichel0),
    Page(kRegent, u"ミシェル。しばらく槍は預かります。"),
    Figure1(kRegent0), Figure2(kMichel1),
    Page(kKnight40, u"そんなぁ……。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"ふふっ、ミシェル様ったら。"),
    Face(kPrincessFace), Figure1(kRegent1), Figure2(kMichel0),
    Page(kRegent, u"笑いごとではありません。"),
    EndScene()
);

// Scr2220DispatchAccepted: the knight drove the pirates off.
constexpr auto kDispatchAccepted = Steps(
    ChapterOpening(201, kMus<"06">, kOffice), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kRegent0), Figure2(kMaid0),
    RegentSpeakingToMaid(), Page(kRegent, u"姫様、ヴィクトル殿の港から吉報です。"),
    Page(kRegent, u"工事の現場を海賊が襲ったそうですが、"),
    Page(kRegent, u"姫様の騎士が、見事に追い払ったとのこと。"),
    MaidSpeakingToRegent(), Page(kMaid, u"まあ、さすがです！"),
    RegentSpeakingToMaid(), Page(kRegent, u"おかげで、工事は順調に進んでいるそうです。"),
    Page(kRegent, u"ヴィクトル殿から、礼状も届いております。"),
    Page(kRegent, u"『王女殿下のご厚情、決して忘れません』と。"),
    Page(kRegent, u"港が完成した折には、", u"ぜひ町へお越しいただきたいとのことです。"),
    MaidSpeakingToRegent(), Page(kMaid, u"また港町に行けるんですね！"),
    RegentSpeakingToMaid(), Page(kRegent, u"ヴィクトル殿とのよしみは、", u"きっと姫様の力となりましょう。"),
    EndScene()
);

// Scr2220DispatchRefused: the knight failed and was wounded.
constexpr auto kDispatchRefused = Steps(
    ChapterOpening(200, kMus<"06">, kOffice), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kRegent1),
    Page(kRegent, u"姫様、ヴィクトル殿の港から知らせがまいりました。"),
    Page(kRegent, u"姫様の騎士は海賊を退けられず、", u"手傷を負ったそうです。"),
    Page(kRegent, u"幸い、命に別状はないとのこと。"),
    Page(kRegent, u"ですが、工事は中断し、", u"港の計画は練り直しとなりました。"),
    Page(kRegent, u"ヴィクトル殿は、何もおっしゃいませんでしたが……。"),
    Page(kRegent, u"騎士は、その腕前で選ぶべきでしたな。"),
    EndScene()
);

// clang-format on

// The cost of one of knight 40's failures (part 1 to 3), applied before the
// report's first step.
void ApplyKnight40Failure(CGTavScr& s, int part)
{
    IGTavData* data = s.Data;
    if (IGTavData::IArea* area = data->Area(6))
    {
        area->SetStat(4, area->GetStat(4) * 8 / 10);
        constexpr int kFundsLost[] = { 1000, 2000, 4000 };
        area->SetFunds(area->GetFunds() - kFundsLost[part - 1]);
    }
    if (IGTavData::IUnit* lord = data->Unit(6))
    {
        for (int toward : { 1, 40 })
        {
            int a = lord->GetAffinity(toward);
            if (part == 1 && a > 1000)
                lord->SetAffinity(toward, std::max(a / 2, 1000));
            else if (part == 2 && a > 800)
                lord->SetAffinity(toward, std::max(a / 4, 800));
            else if (part == 3)
                lord->SetAffinity(toward, a >= 1400 ? 400 : a - 1000);
        }
    }
    if (IGTavData::IUnit* princess = data->Unit(1))
        princess->SetHonorMax(princess->GetHonorMax() - 500);
    if (IGTavData::IUnit* knight = data->Unit(40))
        knight->SetHonorMax(knight->GetHonorMax() - (part == 3 ? 100 : 50));
}

template <int Part, const auto& Table> int PlaySpiral(CGTavScr& s)
{
    ApplyKnight40Failure(s, Part);
    return RunSteps(s, Table, u"Scr2220SpiralWith40");
}

constexpr SceneDef kScenes[] = {
    Scene<kTradeCity1>(u"Scr22xxTradeCityGrowth1"),
    Scene<kTradeCity2>(u"Scr22xxTradeCityGrowth2"),
    Scene<kTradeCity3>(u"Scr2220TradeCityGrowth3"),
    SceneFunction(u"Scr2220SpiralWith40Part1", &PlaySpiral<1, kSpiral1>),
    SceneFunction(u"Scr2220SpiralWith40Part2", &PlaySpiral<2, kSpiral2>),
    SceneFunction(u"Scr2220SpiralWith40Part3", &PlaySpiral<3, kSpiral3>),
    Scene<kDispatchAccepted>(u"Scr2220DispatchAccepted"),
    Scene<kDispatchRefused>(u"Scr2220DispatchRefused"),
};

} // namespace

std::span<const SceneDef> Lord6TradeScenes()
{
    return kScenes;
}

} // namespace GTav
