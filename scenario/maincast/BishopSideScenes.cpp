// The bishop's scenes outside his route with the princess: the knight the
// association sends to the princess's seat, his visits to lord 6, to
// knight 30 and to the chancellor's nephew, and his answers to attempts on
// his life. None of them touches the route's own variables.
#include "scenario/maincast/CourtCast.h"
#include "scenario/maincast/CourtRoutes.h"

namespace GTav
{

namespace
{

using namespace CourtCast;

// The association's knight (unit 41) joins the princess's seat for life,
// under its lord, with the lord's own contract grade for the seat. A full
// seat takes no knight; when the retainer list refuses him only his life
// has been set.
int KnightJoins(CGTavScr& s)
{
    constexpr unsigned kSeat = 1;
    constexpr unsigned kKnight = 41;
    IGTavData::IArea* area = s.Data->Area(kSeat);
    IGTavData::IUnit* lord = s.Data->Unit(static_cast<unsigned>(area->GetLord()));
    if (area->GetRetainerCount() >= area->GetLordLevel())
        return 1;
    IGTavData::IUnit* knight = s.Data->Unit(kKnight);
    knight->SetLife(1);
    if (!area->AddRetainer(knight->GetId()))
        return 1;
    int seat = area->GetId();
    knight->SetLocation(seat);
    knight->SetContract(seat, lord->GetContract(seat));
    knight->SetContractTerm(9999);
    knight->SetMaster(lord->GetId());
    return 1;
}
constexpr SceneDef kKnightJoins = SceneFunction(u"AssociationKnightJoins", &KnightJoins);

// The bishop's pills: knight 30's constitution rises by 300 and his wound
// is healed.
int PillsForKnight30(CGTavScr& s)
{
    IGTavData::IUnit* knight = s.Data->Unit(30);
    knight->SetConstitution(knight->GetConstitution() + 300);
    knight->SetWounded(0);
    return 1;
}
constexpr SceneDef kPillsForKnight30 = SceneFunction(u"PillsForKnight30", &PillsForKnight30);

// clang-format off
constexpr const char16_t* kVictor = CallCast::kVictor;
constexpr const char16_t* kJulien = CallCast::kJulien;
constexpr const char16_t* kHugues = CallCast::kHugues;
constexpr const char16_t* kMirrorKnight = CallCast::kMirrorKnight;
constexpr const char16_t* kSeatOfTheAssociation = kBac<"ha141000">;
constexpr const char16_t* kMemberFace = kCha<"ce341001">;

template <int Line> constexpr const char16_t* kGiftCel = kVce<kBishopVoice, 420, 10, Line>;
template <int Line> constexpr const char16_t* kGiftReg = kVce<kRegentVoice, 420, 10, Line>;
template <int Line> constexpr const char16_t* kGiftMai = kVce<kMaidVoice, 420, 10, Line>;
template <int Line> constexpr const char16_t* kGhostCel = kVce<kBishopVoice, 490, 2, Line>;
template <int Line> constexpr const char16_t* kNephewHug = kVce<kHuguesVoice, 490, 1, Line>;
template <int Line> constexpr const char16_t* kNephewGod = kVce<kChancellorVoice, 490, 1, Line>;
template <int Line> constexpr const char16_t* kNephewCel = kVce<kBishopVoice, 490, 1, Line>;

// Scr0420AssociationKnight1: the association gives the princess a knight.
constexpr Step kAssociationKnight[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    MarkSeen(275),
    Music(30, kMus<"06">),
    Backdrop(kOffice), Figure1(kCha<"ca020040">), Figure2(kCha<"ca040021">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    VoicePage(kBishop, kGiftCel<1>, u"本日は、協会からの感謝をお伝えにまいりました。"),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca040020">),
    VoicePage(kRegent, kGiftReg<1>, u"感謝、ですと？　協会が、私どもに？"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca040021">),
    VoicePage(kBishop, kGiftCel<2>, u"殿下の領地は、協会に多くの力を注いでくださいました。",
        u"資金も、人の手も。"),
    Figure1(kCha<"ca020041">), Figure2(kCha<"ca040020">),
    VoicePage(kRegent, kGiftReg<2>, u"……それは、城の設備を保つための当然の対価では。"),
    Figure1(kCha<"ca020040">), Figure2(kCha<"ca040021">),
    VoicePage(kBishop, kGiftCel<3>, u"対価以上のものを、いただいております。",
        u"ですから、協会からもお返しをいたしましょう。"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"ca040020">),
    VoicePage(kMaid, kGiftMai<1>, u"お返し、ですか？　今度は何をくださるんですの？"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"ca040021">),
    VoicePage(kBishop, kGiftCel<4>, u"騎士を一人、殿下のもとへ遣わします。"),
    Figure1(kCha<"ca010041">), Figure2(kCha<"ca040020">),
    VoicePage(kMaid, kGiftMai<2>, u"協会の、騎士……？"),
    Figure1(kCha<"ca010040">), Figure2(kCha<"ca040021">),
    VoicePage(kBishop, kGiftCel<5>, u"協会に力を注いでくださる方にお仕えするよう、",
        u"そのように作られた騎士です。"),
    Face(kCha<"cd130001">),
    Page(kMirrorKnight, u"……御前に。"),
    Face(kPrincessFace),
    VoicePage(kBishop, kGiftCel<6>, u"殿下が協会のために財と労を費やしてくださる限り、",
        u"この者は殿下の剣となりましょう。"),
    VoicePage(kBishop, kGiftCel<7>, u"命じられたことには、必ず応えます。",
        u"どうぞ、存分にお使いください。"),
    VoicePage(kBishop, kGiftCel<8>, u"それでは、私はこれで。"),
    Call(kKnightJoins),
    EndScene(),
};

// Scr0490BishopWith6: the bishop visits lord 6, whom he does not seem to
// see or hear.
constexpr Step kBishopWith6[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    MarkSeen(283),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha100000">), Figure1(kCha<"cb020030">), Wait(30, 30),
    TextWindow(),
    Face(kCha<"ce450001">),
    Page(kGuard, u"申し上げます。協会の司教様がお見えです。"),
    ClearLayer(kLayerFace), Figure1(kCha<"cb020031">),
    Page(kVictor, u"協会の方に用はありません。お帰りいただきなさい。"),
    Figure1(kCha<"cb020030">), Face(kCha<"ce450001">),
    Page(kGuard, u"は、はっ。ただちに。"),
    ClearLayer(kLayerFace),
    Sound(kSnd<"013">), Wait(10, 30, kTrs<"6">), Pause(30),
    Figure1(kCha<"cb020021">),
    Page(kVictor, u"やれやれ。協会の方々は、しつこくていけませんな。"),
    Figure1(kCha<"cb020020">), Figure2(kCha<"ca040041">),
    VoicePage(kBishop, kGhostCel<1>, u"失礼いたします。"),
    Figure1(kCha<"cb020021">), Figure2(kCha<"ca040040">),
    Page(kVictor, u"なっ……！？　お帰りいただけと申したはずです！"),
    Page(kVictor, u"あなた、どこから入られた！"),
    Figure1(kCha<"cb020020">), Figure2(kCha<"ca040041">),
    VoicePage(kBishop, kGhostCel<2>, u"……お留守のようですね。",
        u"では、言伝だけ残してまいりましょう。"),
    Figure1(kCha<"cb020021">), Figure2(kCha<"ca040040">),
    Page(kVictor, u"もし、私はここにおりますぞ。聞こえませんか！"),
    Page(kVictor, u"……見えて、いないのですか。私が。"),
    Figure1(kCha<"cb020020">), Figure2(kCha<"ca040041">),
    VoicePage(kBishop, kGhostCel<3>, u"ご領主には、協会へのご寄進を今少し増やしていただきたい。",
        u"そうお伝えください。それでは。"),
    Figure1(kCha<"cb020021">), Figure2(kCha<"ca040040">),
    Page(kVictor, u"お待ちなさい……！"),
    ClearLayer(kLayerFigure2), Wait(30, 20),
    Figure1(kCha<"cb020031">),
    Page(kVictor, u"……まるで、幽霊でも相手にしているような目でしたな。",
        u"幽霊は、どちらだというのです。"),
    EndScene(),
};

// Scr04xxBishopWith30: the bishop gives knight 30 pills against his
// illness. The pills work before anything is shown.
constexpr Step kBishopWith30[] = {
    Call(kPillsForKnight30),
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    MarkSeen(282),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha090000">), Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">), Wait(30, 30),
    TextWindow(),
    Page(kBishop, u"こんなところで、お一人で見張りですか。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"ca040040">),
    Page(kJulien, u"……司教様か。姫君の身辺を守るのが、私の務めです。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">),
    Page(kBishop, u"務めは立派ですが、顔色がよくありませんね。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"ca040040">),
    Page(kJulien, u"いつものことです。お気になさらず。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">),
    Page(kBishop, u"少し、脈を拝見してもよろしいですか。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"ca040040">),
    Page(kJulien, u"……お好きになさってください。"),
    Page(kNarration, u"…………"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">),
    Page(kBishop, u"やはり。胸の病ですね。",
        u"それも、ずいぶん前から患っておられる。"),
    Page(kBishop, u"城の医師には、治らぬと言われたでしょう。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"ca040040">),
    Page(kJulien, u"……ええ。長くはもたない、と。"),
    Page(kJulien, u"だから、残された時を姫君のために使うと決めたのです。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">),
    Page(kBishop, u"これを。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"ca040040">),
    Page(kJulien, u"丸薬……？"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">),
    Page(kBishop, u"協会の薬です。病を治すことはできませんが、",
        u"進みを抑えることはできます。"),
    Page(kBishop, u"日に一粒。それで、発作はずいぶん楽になるはずです。"),
    Page(kBishop, u"あなたの日が来るまで、",
        u"あなたの剣が鈍ることはないでしょう。"),
    Figure1(kCha<"cd021021">), Figure2(kCha<"ca040040">),
    Page(kJulien, u"……なぜ、私にここまでしてくださるのですか。"),
    Figure1(kCha<"cd021020">), Figure2(kCha<"ca040041">),
    Page(kBishop, u"あなたは、殿下をお守りする方ですから。"),
    Page(kBishop, u"それでは。どうか、殿下をよろしくお願いいたします。"),
    ClearScreen(),
    Backdrop(kPlain), Wait(30, 30),
};

// Scr0490BishopWith21: the chancellor brings the bishop to teach his
// nephew.
constexpr Step kBishopWith21[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    MarkSeen(280),
    Music(30, kMus<"06">),
    Backdrop(kBac<"ha110000">), Wait(30, 30),
    TextWindow(),
    Figure1(kCha<"cc000231">),
    VoicePage(kHugues, kNephewHug<1>, u"はっ！　せいっ！"),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">), Wait(20, 30),
    VoicePage(kHugues, kNephewHug<2>, u"まだだ……もっと速く、もっと鋭く！"),
    Overlay(kBac<"hb020004">), Sound(kSnd<"007">), Wait(20, 10),
    Sound(kSnd<"006">), Pause(30),
    Overlay(nullptr),
    Face(kCha<"ca030001">),
    VoicePage(kChancellor, kNephewGod<1>, u"ユーグ。相変わらず、精が出るな。"),
    ClearLayer(kLayerFace),
    Figure1(kCha<"cc000241">), Figure2(kCha<"ca030020">),
    VoicePage(kHugues, kNephewHug<3>, u"伯父上！　いらしていたんですか。"),
    Figure1(kCha<"cc000240">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<2>, u"今日は、お前に会わせたい者を連れてきた。"),
    Figure1(kCha<"cc000241">), Figure2(kCha<"ca030020">),
    VoicePage(kHugues, kNephewHug<4>, u"会わせたい者、ですか？"),
    Figure1(kCha<"cc000240">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<3>, u"司教殿、こちらへ。"),
    Figure1(kCha<"ca040041">), Figure2(kCha<"ca030020">),
    VoicePage(kBishop, kNephewCel<1>, u"はじめまして、ユーグ殿。協会の司教、セレスタンと申します。"),
    Figure1(kCha<"cc000241">), Figure2(kCha<"ca030020">),
    VoicePage(kHugues, kNephewHug<5>, u"協会の……！？　伯父上、これはいったい。"),
    Figure1(kCha<"cc000240">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<4>, u"今日から、司教殿がお前の学問の師となる。",
        u"剣ばかり振っていては、人の上には立てんからな。"),
    Figure1(kCha<"ca040041">), Figure2(kCha<"ca030020">),
    VoicePage(kBishop, kNephewCel<2>, u"私にお教えできることは、多くはありませんが。"),
    Figure1(kCha<"cc000241">), Figure2(kCha<"ca030020">),
    VoicePage(kHugues, kNephewHug<6>, u"は、はい！　よろしくお願いします！",
        u"……ただ、稽古の汗を流してきてもいいですか？"),
    Figure1(kCha<"cc000240">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<5>, u"行ってこい。噴水で頭も冷やしてくるがいい。"),
    Figure1(kCha<"cc000241">), Figure2(kCha<"ca030020">),
    VoicePage(kHugues, kNephewHug<7>, u"はい、すぐ戻ります！"),
    Figure1(kCha<"ca040040">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<6>, u"……あれは、素直すぎるのが玉に瑕でな。"),
    VoicePage(kChancellor, kNephewGod<7>, u"さて、司教殿。約束どおり、わしは領内に学び舎を建てる。",
        u"身分を問わず、誰もが学べる学び舎をな。"),
    Figure1(kCha<"ca040041">), Figure2(kCha<"ca030020">),
    VoicePage(kBishop, kNephewCel<3>, u"協会の望むところです。感謝いたします。"),
    Figure1(kCha<"ca040040">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<8>, u"勘違いするな。協会のためではない。"),
    VoicePage(kChancellor, kNephewGod<9>, u"あれの世代には、わしのように",
        u"生まれで苦労する者がおらぬようにしたいだけだ。"),
    Figure1(kCha<"ca040041">), Figure2(kCha<"ca030020">),
    VoicePage(kBishop, kNephewCel<4>, u"理由が何であれ、学ぶ者が増えるのは良いことです。"),
    Figure1(kCha<"ca040040">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<10>, u"ふん。協会の者は、いつもそれだ。"),
    Figure1(kCha<"ca040041">), Figure2(kCha<"ca030020">),
    VoicePage(kBishop, kNephewCel<5>, u"宰相殿こそ、ご自分のためとは決して仰らないのですね。"),
    Figure1(kCha<"ca040040">), Figure2(kCha<"ca030021">),
    VoicePage(kChancellor, kNephewGod<11>, u"……口の減らん男だ。"),
    VoicePage(kChancellor, kNephewGod<12>, u"……ユーグには、わしの跡を継がせるつもりでおる。",
        u"あれに足りぬものを、教えてやってくれ。"),
    Face(kCha<"cc001001">),
    VoicePage(kHugues, kNephewHug<8>, u"伯父上ー！　司教様ー！",
        u"噴水の水、すごく冷たくて気持ちいいですよー！"),
    ClearLayer(kLayerFace),
    Figure1(kCha<"ca040041">), Figure2(kCha<"ca030020">),
    VoicePage(kBishop, kNephewCel<6>, u"……呼ばれているようです。では、私はこれで。"),
    ClearLayer(kLayerFigure1), Wait(30, 20),
    Figure2(kCha<"ca030031">),
    VoicePage(kChancellor, kNephewGod<13>, u"……まったく。あれを見ていると、",
        u"玉座を争うのが馬鹿らしくなるわ。"),
    ClearScreen(),
    Backdrop(kPlain), Wait(30, 30),
};

// Scr04xxBishopAssassination2: he answers a poisoning attempt with a
// present.
constexpr Step kAssassination2[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    Music(0, kMus<"11">),
    Backdrop(kSeatOfTheAssociation), Figure1(kCha<"ca040031">), Wait(30, 30),
    TextWindow(),
    Page(kBishop, u"……この茶には、毒が入っていますね。"),
    Figure1(kCha<"ca040030">), Face(kMemberFace),
    Page(kMember, u"な、なんと……！　ただちに、運んだ者を捕らえます！"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kBishop, u"その必要はありません。"),
    Page(kBishop, u"誰かが、私を除こうとしているのでしょう。",
        u"協会の力に頼らず、己の足で立とうとする意志の表れです。"),
    Figure1(kCha<"ca040030">), Face(kMemberFace),
    Page(kMember, u"ですが、司教様のお命を狙うなど……"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kBishop, u"その意志には、敬意を表しましょう。",
        u"贈り物を用意してください。"),
    Figure1(kCha<"ca040030">), Face(kMemberFace),
    Page(kMember, u"贈り物、でございますか？"),
    ClearLayer(kLayerFace), Figure1(kCha<"ca040031">),
    Page(kBishop, u"ええ。そして、こう伝えてください。",
        u"無駄な試みは、何度繰り返しても無駄なままです、と。"),
    FadeOutScene(),
    Sound(kSnd<"068">),
    GiveItem(1617),
    Face(kGoodsFace), TextWindow(),
    GoodsPage(1617),
    EndScene(),
};

// Scr04xxBishopAssassination1: he resolves to admonish the repeated
// attempts.
constexpr Step kAssassination1[] = {
    ClearScreen(), HideTextWindow(), Backdrop(kPlain), Wait(0, 0),
    Music(0, kMus<"11">),
    Backdrop(kSeatOfTheAssociation), Figure1(kCha<"ca040031">), Wait(30, 30),
    TextWindow(),
    Page(kBishop, u"……また、ですか。"),
    Page(kBishop, u"時も、財も、命さえも、",
        u"無駄なことに費やし続ける方がいるようですね。"),
    Page(kBishop, u"少し、諫めて差し上げなければなりません。"),
    EndScene(),
};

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

std::span<const SceneDef> BishopSideScenes()
{
    return kBishopSideScenes;
}

} // namespace GTav
