// The bishop's scenes outside his route with the princess: the knight the
// association sends to the princess's seat, his visits to lord 6, to
// knight 30 and to the chancellor's nephew, and his answers to attempts on
// his life. None of them touches the route's own variables.
#include "cast/Cast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/maincast/CourtStory.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace CourtStory;

// The association's knight (unit 41) joins the princess's seat for life,
// under its lord, with the lord's own contract grade for the seat. A full
// seat takes no knight; when the retainer list refuses him only his life
// has been set.
int KnightJoins(SceneScript& s)
{
    // Area index of the princess's seat, passed to s.Data->Area.
    constexpr unsigned kSeat = 1;
    // Unit index of the association's knight, passed to s.Data->Unit.
    constexpr unsigned kKnight = 41;
    IGTavData::IArea* area = s.Data->Area(kSeat);
    // The lord is looked up from the area's lord id before the capacity test, so it is fetched
    // even when the seat turns out to be full. GetLord's result is cast to unsigned for Unit's
    // index.
    IGTavData::IUnit* lord = s.Data->Unit(static_cast<unsigned>(area->GetLord()));
    // Capacity rule: the lord level caps the retainer count. With a lord level of 3 and 3
    // retainers, the test holds and the function returns with the knight untouched. With 2
    // retainers, it goes on to add him.
    if (area->GetRetainerCount() >= area->GetLordLevel())
        return 1;
    // The knight is fetched only after the capacity test passes, so a full seat leaves unit 41
    // unread.
    IGTavData::IUnit* knight = s.Data->Unit(kKnight);
    knight->SetLife(kLifeAlive);
    // AddRetainer takes the id the unit reports through GetId, not the constant 41. On a false
    // result, none of the location, contract, term or master writes below happen.
    if (!area->AddRetainer(knight->GetId()))
        return 1;
    // Location and contract use the id the area reports, not kSeat itself.
    int seat = area->GetId();
    knight->SetLocation(seat);
    // The contract grade for this seat is copied from the lord's own contract for the same seat,
    // so the knight starts at his lord's grade at the moment of joining. Nothing in this function
    // follows later changes to the lord's contract.
    knight->SetContract(seat, lord->GetContract(seat));
    knight->SetContractTerm(kContractForLife);
    // The master is the unit that was the seat's lord when this function ran, found by the lookup
    // above.
    knight->SetMaster(lord->GetId());
    return 1;
}
// Run by the Call that closes kAssociationKnight, after the bishop's last line and before
// EndScene, so the knight joins only once that dialogue has been played.
constexpr SceneDef kKnightJoins = SceneFunction(u"AssociationKnightJoins", &KnightJoins);

// The bishop's pills: knight 30's constitution rises by 300 and his wound
// is healed.
int PillsForKnight30(SceneScript& s)
{
    // Unit 30 is fetched by its fixed index.
    IGTavData::IUnit* knight = s.Data->Unit(30);
    // Adds 300 to the current value, with no upper bound in this code: a constitution of 500
    // becomes 800. kBishopWith30 has no ReplayGuard or IfReplay, so each run of that script that
    // reaches this Call adds another 300.
    knight->SetConstitution(knight->GetConstitution() + 300);
    // Wounded goes to 0 whatever its value was before.
    knight->SetWounded(0);
    return 1;
}
// Its only use is the first step of kBishopWith30.
constexpr SceneDef kPillsForKnight30 = SceneFunction(u"PillsForKnight30", &PillsForKnight30);

// clang-format off

// Scr0420AssociationKnight1: the association gives the princess a knight.
constexpr auto kAssociationKnight = Steps(
    SceneOpeningOnPlain(SeenScr0420AssociationKnight1, 30, kMus<"06">),
    Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 4>(Layer::Figure1), Speaking<Cast::kCelestin, 2>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 420, 10, 1>(), u"本日は、協会からの感謝をお伝えにまいりました。"),
    Speaking<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kCelestin, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 420, 10, 1>(), u"感謝、ですと？　協会が、私どもに？"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, Voice<Cast::kCelestin, 420, 10, 2>(), u"殿下の領地は、協会に多くの力を注いでくださいました。",
        u"資金も、人の手も。"),
    Speaking<Cast::kRegent, 4>(Layer::Figure1), Silent<Cast::kCelestin, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 420, 10, 2>(), u"……それは、城の設備を保つための当然の対価では。"),
    Silent<Cast::kRegent, 4>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, Voice<Cast::kCelestin, 420, 10, 3>(), u"対価以上のものを、いただいております。",
        u"ですから、協会からもお返しをいたしましょう。"),
    Speaking<Cast::kMaid, 4>(Layer::Figure1), Silent<Cast::kCelestin, 2>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 420, 10, 1>(), u"お返し、ですか？　今度は何をくださるんですの？"),
    Silent<Cast::kMaid, 4>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, Voice<Cast::kCelestin, 420, 10, 4>(), u"騎士を一人、殿下のもとへ遣わします。"),
    Speaking<Cast::kMaid, 4>(Layer::Figure1), Silent<Cast::kCelestin, 2>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 420, 10, 2>(), u"協会の、騎士……？"),
    Silent<Cast::kMaid, 4>(Layer::Figure1), Speaks<Cast::kCelestin, 2>(Layer::Figure2, Voice<Cast::kCelestin, 420, 10, 5>(), u"協会に力を注いでくださる方にお仕えするよう、",
        u"そのように作られた騎士です。"),
    CastFace<Cast::kMirrorKnight, 0, 1>(),
    Speaks<Cast::kMirrorKnight>(u"……御前に。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 420, 10, 6>(), u"殿下が協会のために財と労を費やしてくださる限り、",
        u"この者は殿下の剣となりましょう。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 420, 10, 7>(), u"命じられたことには、必ず応えます。",
        u"どうぞ、存分にお使いください。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 420, 10, 8>(), u"それでは、私はこれで。"),
    Call(kKnightJoins),
    EndScene());

// Scr0490BishopWith6: the bishop visits lord 6, whom he does not seem to
// see or hear.
constexpr auto kBishopWith6 = Steps(
    SceneOpeningOnPlain(SeenScr0490BishopWith6, 30, kMus<"06">),
    Backdrop(kBac<"ha100000">), Silent<Cast::kVictor, 3>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kGuard>(u"申し上げます。協会の司教様がお見えです。"),
    ClearLayer(Layer::Face), Speaks<Cast::kVictor, 3>(Layer::Figure1, u"協会の方に用はありません。お帰りいただきなさい。"),
    Silent<Cast::kVictor, 3>(Layer::Figure1), CastFace<Cast::kSoldier, 0, 1>(),
    Speaks<Cast::kGuard>(u"は、はっ。ただちに。"),
    ClearLayer(Layer::Face),
    Sound(kSnd<"013">), Wait(10, 30, kTrs<"6">), Pause(30),
    Speaks<Cast::kVictor, 2>(Layer::Figure1, u"やれやれ。協会の方々は、しつこくていけませんな。"),
    Silent<Cast::kVictor, 2>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 490, 2, 1>(), u"失礼いたします。"),
    Speaking<Cast::kVictor, 2>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"なっ……！？　お帰りいただけと申したはずです！"),
    Speaks<Cast::kVictor>(u"あなた、どこから入られた！"),
    Silent<Cast::kVictor, 2>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 490, 2, 2>(), u"……お留守のようですね。",
        u"では、言伝だけ残してまいりましょう。"),
    Speaking<Cast::kVictor, 2>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"もし、私はここにおりますぞ。聞こえませんか！"),
    Speaks<Cast::kVictor>(u"……見えて、いないのですか。私が。"),
    Silent<Cast::kVictor, 2>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, Voice<Cast::kCelestin, 490, 2, 3>(), u"ご領主には、協会へのご寄進を今少し増やしていただきたい。",
        u"そうお伝えください。それでは。"),
    Speaking<Cast::kVictor, 2>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kVictor>(u"お待ちなさい……！"),
    ClearLayer(Layer::Figure2), Wait(30, 20),
    Speaks<Cast::kVictor, 3>(Layer::Figure1, u"……まるで、幽霊でも相手にしているような目でしたな。",
        u"幽霊は、どちらだというのです。"),
    EndScene());

// Scr04xxBishopWith30: the bishop gives knight 30 pills against his
// illness. The pills work before anything is shown.
constexpr auto kBishopWith30 = Steps(
    Call(kPillsForKnight30),
    SceneOpeningOnPlain(SeenScr04xxBishopWith30, 30, kMus<"06">),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaking<Cast::kCelestin, 4>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"こんなところで、お一人で見張りですか。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……司教様か。姫君の身辺を守るのが、私の務めです。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, u"務めは立派ですが、顔色がよくありませんね。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"いつものことです。お気になさらず。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, u"少し、脈を拝見してもよろしいですか。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……お好きになさってください。"),
    Speaks<Cast::kNarration>(u"…………"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, u"やはり。胸の病ですね。",
        u"それも、ずいぶん前から患っておられる。"),
    Speaks<Cast::kCelestin>(u"城の医師には、治らぬと言われたでしょう。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……ええ。長くはもたない、と。"),
    Speaks<Cast::kJulien>(u"だから、残された時を姫君のために使うと決めたのです。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, u"これを。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"丸薬……？"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, u"協会の薬です。病を治すことはできませんが、",
        u"進みを抑えることはできます。"),
    Speaks<Cast::kCelestin>(u"日に一粒。それで、発作はずいぶん楽になるはずです。"),
    Speaks<Cast::kCelestin>(u"あなたの日が来るまで、",
        u"あなたの剣が鈍ることはないでしょう。"),
    FigureByCode<Cast::kJulien, 1021>(Layer::Figure1), Silent<Cast::kCelestin, 4>(Layer::Figure2),
    Speaks<Cast::kJulien>(u"……なぜ、私にここまでしてくださるのですか。"),
    FigureByCode<Cast::kJulien, 1020>(Layer::Figure1), Speaks<Cast::kCelestin, 4>(Layer::Figure2, u"あなたは、殿下をお守りする方ですから。"),
    Speaks<Cast::kCelestin>(u"それでは。どうか、殿下をよろしくお願いいたします。"),
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(30, 30));

// Scr0490BishopWith21: the chancellor brings the bishop to teach his
// nephew.
constexpr auto kBishopWith21 = Steps(
    SceneOpeningOnPlain(SeenScr0490BishopWith21, 30, kMus<"06">),
    Backdrop(kBac<"ha110000">), Wait(30, 30),
    TextWindow(),
    FigureByCode<Cast::kHugues, 231>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 1>(), u"はっ！　せいっ！"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">), Wait(20, 30),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 2>(), u"まだだ……もっと速く、もっと鋭く！"),
    Overlay(kBac<"hb020004">), Sound(kSnd<"007">), Wait(20, 10),
    Sound(kSnd<"006">), Pause(30),
    Overlay(nullptr),
    CastFace<Cast::kGodefroy, 0, 1>(),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 490, 1, 1>(), u"ユーグ。相変わらず、精が出るな。"),
    ClearLayer(Layer::Face),
    FigureByCode<Cast::kHugues, 241>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 3>(), u"伯父上！　いらしていたんですか。"),
    FigureByCode<Cast::kHugues, 240>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 2>(), u"今日は、お前に会わせたい者を連れてきた。"),
    FigureByCode<Cast::kHugues, 241>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 4>(), u"会わせたい者、ですか？"),
    FigureByCode<Cast::kHugues, 240>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 3>(), u"司教殿、こちらへ。"),
    Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 490, 1, 1>(), u"はじめまして、ユーグ殿。協会の司教、セレスタンと申します。"),
    FigureByCode<Cast::kHugues, 241>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 5>(), u"協会の……！？　伯父上、これはいったい。"),
    FigureByCode<Cast::kHugues, 240>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 4>(), u"今日から、司教殿がお前の学問の師となる。",
        u"剣ばかり振っていては、人の上には立てんからな。"),
    Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 490, 1, 2>(), u"私にお教えできることは、多くはありませんが。"),
    FigureByCode<Cast::kHugues, 241>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 6>(), u"は、はい！　よろしくお願いします！",
        u"……ただ、稽古の汗を流してきてもいいですか？"),
    FigureByCode<Cast::kHugues, 240>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 5>(), u"行ってこい。噴水で頭も冷やしてくるがいい。"),
    FigureByCode<Cast::kHugues, 241>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 7>(), u"はい、すぐ戻ります！"),
    Silent<Cast::kCelestin, 4>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 6>(), u"……あれは、素直すぎるのが玉に瑕でな。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 490, 1, 7>(), u"さて、司教殿。約束どおり、わしは領内に学び舎を建てる。",
        u"身分を問わず、誰もが学べる学び舎をな。"),
    Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 490, 1, 3>(), u"協会の望むところです。感謝いたします。"),
    Silent<Cast::kCelestin, 4>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 8>(), u"勘違いするな。協会のためではない。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 490, 1, 9>(), u"あれの世代には、わしのように",
        u"生まれで苦労する者がおらぬようにしたいだけだ。"),
    Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 490, 1, 4>(), u"理由が何であれ、学ぶ者が増えるのは良いことです。"),
    Silent<Cast::kCelestin, 4>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 10>(), u"ふん。協会の者は、いつもそれだ。"),
    Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 490, 1, 5>(), u"宰相殿こそ、ご自分のためとは決して仰らないのですね。"),
    Silent<Cast::kCelestin, 4>(Layer::Figure1), Speaks<Cast::kGodefroy, 2>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 11>(), u"……口の減らん男だ。"),
    Speaks<Cast::kGodefroy>(Voice<Cast::kGodefroy, 490, 1, 12>(), u"……ユーグには、わしの跡を継がせるつもりでおる。",
        u"あれに足りぬものを、教えてやってくれ。"),
    FaceByCode<Cast::kHugues, 1001>(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 490, 1, 8>(), u"伯父上ー！　司教様ー！",
        u"噴水の水、すごく冷たくて気持ちいいですよー！"),
    ClearLayer(Layer::Face),
    Speaking<Cast::kCelestin, 4>(Layer::Figure1), Silent<Cast::kGodefroy, 2>(Layer::Figure2),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 490, 1, 6>(), u"……呼ばれているようです。では、私はこれで。"),
    ClearLayer(Layer::Figure1), Wait(30, 20),
    Speaks<Cast::kGodefroy, 3>(Layer::Figure2, Voice<Cast::kGodefroy, 490, 1, 13>(), u"……まったく。あれを見ていると、",
        u"玉座を争うのが馬鹿らしくなるわ。"),
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(30, 30));

// Scr04xxBishopAssassination2: he answers a poisoning attempt with a
// present.
constexpr auto kAssassination2 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Wait(0, 0),
    Music(0, kMus<"11">),
    Backdrop(kBac<"ha141000">), Speaking<Cast::kCelestin, 3>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"……この茶には、毒が入っていますね。"),
    Silent<Cast::kCelestin, 3>(Layer::Figure1), FaceByCode<Cast::kAssociationMember, 1001>(),
    Speaks<Cast::kAssociationMember>(u"な、なんと……！　ただちに、運んだ者を捕らえます！"),
    ClearLayer(Layer::Face), Speaks<Cast::kCelestin, 3>(Layer::Figure1, u"その必要はありません。"),
    Speaks<Cast::kCelestin>(u"誰かが、私を除こうとしているのでしょう。",
        u"協会の力に頼らず、己の足で立とうとする意志の表れです。"),
    Silent<Cast::kCelestin, 3>(Layer::Figure1), FaceByCode<Cast::kAssociationMember, 1001>(),
    Speaks<Cast::kAssociationMember>(u"ですが、司教様のお命を狙うなど……"),
    ClearLayer(Layer::Face), Speaks<Cast::kCelestin, 3>(Layer::Figure1, u"その意志には、敬意を表しましょう。",
        u"贈り物を用意してください。"),
    Silent<Cast::kCelestin, 3>(Layer::Figure1), FaceByCode<Cast::kAssociationMember, 1001>(),
    Speaks<Cast::kAssociationMember>(u"贈り物、でございますか？"),
    ClearLayer(Layer::Face), Speaks<Cast::kCelestin, 3>(Layer::Figure1, u"ええ。そして、こう伝えてください。",
        u"無駄な試みは、何度繰り返しても無駄なままです、と。"),
    FadeOutScene(),
    GoodsNoticeOpeningWindow<Cast::kGoodsNotice, 1>(1617, kSnd<"068">),
    EndScene());

// Scr04xxBishopAssassination1: he resolves to admonish the repeated
// attempts.
constexpr auto kAssassination1 = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"hb000100">), Wait(0, 0),
    Music(0, kMus<"11">),
    Backdrop(kBac<"ha141000">), Speaking<Cast::kCelestin, 3>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"……また、ですか。"),
    Speaks<Cast::kCelestin>(u"時も、財も、命さえも、",
        u"無駄なことに費やし続ける方がいるようですね。"),
    Speaks<Cast::kCelestin>(u"少し、諫めて差し上げなければなりません。"),
    EndScene());

// Registered table of six side scenes. None of them Calls another, and none sets a route variable
// through SetVar. kBishopWith30 and kBishopWith21 end by clearing the screen onto the hb000100
// backdrop rather than with EndScene. The two assassination scripts start with their own
// ClearScreen and backdrop instead of a SceneOpening, so they pass no Seen id. kAssassination2
// closes with a goods notice window taking 1617 and sound 068 before EndScene, while
// kAssassination1 only talks.
constexpr SceneDef kBishopSideScenes[] = {
    Scene<kAssociationKnight>(u"Scr0420AssociationKnight1"),
    Scene<kBishopWith6>(u"Scr0490BishopWith6"),
    Scene<kBishopWith30>(u"Scr04xxBishopWith30"),
    Scene<kBishopWith21>(u"Scr0490BishopWith21"),
    Scene<kAssassination2>(u"Scr04xxBishopAssassination2"),
    Scene<kAssassination1>(u"Scr04xxBishopAssassination1"),
};
// clang-format on

} // namespace

// Returns a span over the six-entry array. The array has static storage duration, so the span
// stays valid for the program's life.
std::span<const SceneDef> BishopSideScenes()
{
    // The array converts to a span of length 6 through std::span's array constructor.
    return kBishopSideScenes;
}

} // namespace GTav
