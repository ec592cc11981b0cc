// Night visitations and gift finds: a voice wakes the princess at night,
// praises one of her qualities or one of her seat's achievements and leaves
// a gift; one visitation follows her collapse from overwork, and one scene
// is the maid's find of a rare perfume. Each grants one gift and shows its
// notice; the rules that start them keep every condition and write the
// event's variables afterwards.
#include "scenario/freetime/NightVisitations.h"

#include "scenario/cast/CourtCast.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = Cast::kNarration.plate;
constexpr const char16_t* kVisitor = u"\uFF1F\uFF1F";
constexpr const char16_t* kPrincess = Cast::kPrincess.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;

constexpr const char16_t* kBedroom = u"tav/spr/bac/ha161000.spr";
constexpr const char16_t* kInfirmaryNight = u"tav/spr/bac/ha311000.spr";
constexpr const char16_t* kInfirmary = u"tav/spr/bac/ha310000.spr";
constexpr const char16_t* kPalaceRoom = u"tav/spr/bac/ha160000.spr";
constexpr const char16_t* kNoticeFace = u"tav/spr/cha/ce710001.spr";
constexpr const char16_t* kNightMusic = u"tav/mus/mus07.mlf";
constexpr const char16_t* kEerieMusic = u"tav/mus/mus11.mlf";
constexpr const char16_t* kSadMusic = u"tav/mus/mus04.mlf";
constexpr const char16_t* kArriveSound = u"tav/snd/snd059.wav";
constexpr const char16_t* kLeaveSound = u"tav/snd/snd064.wav";
constexpr const char16_t* kEerieSound = u"tav/snd/snd028.wav";
constexpr const char16_t* kNoticeSound = u"tav/snd/snd068.wav";

constexpr const char16_t* kMaid0030 = u"tav/spr/cha/ca010030.spr";
constexpr const char16_t* kMaid0031 = u"tav/spr/cha/ca010031.spr";
constexpr const char16_t* kMaid0131 = u"tav/spr/cha/ca010131.spr";
constexpr const char16_t* kMaid0431 = u"tav/spr/cha/ca010431.spr";
constexpr const char16_t* kMaid0631 = u"tav/spr/cha/ca010631.spr";

// The visitor's first call and the narration of her waking.
constexpr auto VisitationOpening(const char16_t* music, const char16_t* backdrop)
{
    return Steps(
        ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Music(0, music), Backdrop(backdrop), Wait(10, 10),
        TextWindow());
}
constexpr auto WokenByAPresence()
{
    return Steps(Face(kNarrationFace), Page(kNarration, u"その夜、王女はふと目を覚ました。", u"何か、不思議な気配を感じたのだ。", u""));
}
// The visitor comes: the sound, the dark screen, the text window.
constexpr auto VisitorComes(const char16_t* sound)
{
    return Steps(Sound(sound), FadeOutSceneAlt(), Check(), TextWindow());
}
// The visitor leaves; she finds the gift.
constexpr auto VisitorLeaves(const char16_t* sound, const char16_t* backdrop)
{
    return Steps(
        Sound(sound), ClearScreen(), Backdrop(backdrop), Wait(10, 10), TextWindow(), Face(kPrincessFace),
        Page(kPrincess, u"……"));
}
constexpr auto GiftNotice(int id)
{
    return GoodsNoticeOpeningWindow(id, kNoticeSound, kNoticeFace);
}

constexpr const char16_t* kBookAtPillow = u"気がつくと、枕元に一冊の本が置かれていた。";
constexpr const char16_t* kWineAtPillow = u"気がつくと、枕元に葡萄酒の瓶が置かれていた。";
constexpr const char16_t* kBottleInHands = u"気がつくと、王女の手には大きな瓶が抱えられていた。";
constexpr const char16_t* kHolyKnight = u"我は、かつて騎士王と共に戦いし聖騎士の一人。";

constexpr auto kTomeA = Steps(
    VisitationOpening(kNightMusic, kBedroom),
    Page(kVisitor, u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    WokenByAPresence(),
    VisitorComes(kArriveSound),
    Page(kVisitor, kHolyKnight, u"天の高みより、そなたを見守る者なり。"),
    Page(kVisitor, u"そなたの力は、今や遠くの地にまで", u"届くほどに大きく育った。"),
    Page(kVisitor, u"我ら聖騎士より、そなたに贈り物を授けよう。", u"役立てるがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kBookAtPillow),
    GiftNotice(1273)
);

constexpr auto kTomeC = Steps(
    VisitationOpening(kNightMusic, kBedroom),
    Page(kVisitor, u"騎士王の末裔よ……", u"いや、王女殿……姫君……？", u"……ええい、なんと呼べばよいのだ。"),
    WokenByAPresence(),
    VisitorComes(kArriveSound),
    Page(kVisitor, kHolyKnight, u"そなたに会いに参った。"),
    Page(kVisitor, u"そなたはまことに健やかに育った。", u"丈夫な体は、何よりの宝ぞ。"),
    Page(kVisitor, u"そのささやかな祝いに、", u"贈り物を授けよう。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kBookAtPillow),
    GiftNotice(1272)
);

constexpr auto kTomeB = Steps(
    VisitationOpening(kNightMusic, kBedroom),
    Page(kVisitor, u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    WokenByAPresence(),
    VisitorComes(kArriveSound),
    Page(kVisitor, kHolyKnight, u"そなたに会いに参った。"),
    Page(kVisitor, u"そなたの美しさの評判は、", u"天の高みにまで届いておる。"),
    Page(kVisitor, u"おかげで、ほかの聖騎士どもが", u"うらやましがってならぬ。"),
    Page(kVisitor, u"これは我からの、個人的な贈り物だ。", u"そなたの聡明さに免じてな。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kBookAtPillow),
    GiftNotice(1276)
);

constexpr auto kBlessingA = Steps(
    VisitationOpening(kNightMusic, kBedroom),
    Page(kVisitor, u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    WokenByAPresence(),
    VisitorComes(kArriveSound),
    Page(kVisitor, u"我は、騎士王と共に戦い、", u"志半ばにして倒れた騎士。", u"その名を知る者も、もはやおるまい。"),
    Page(kVisitor, u"そなたの名もまた、", u"いまだ世に知られておらぬようだ。", u"かつての我と同じように。"),
    Page(kVisitor, u"見かねた我ら騎士は、", u"そなたを助けることに決めた。"),
    Page(kVisitor, u"我が名を冠した品を授けよう。", u"役立てるがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kWineAtPillow),
    GiftNotice(1237)
);

constexpr auto kBlessingB = Steps(
    VisitationOpening(kNightMusic, kBedroom),
    Page(kVisitor, u"騎士王の末裔よ……", u"我が声が聞こえるか……"),
    WokenByAPresence(),
    VisitorComes(kArriveSound),
    Page(kVisitor, u"我は、騎士王と共に戦い、", u"志半ばにして倒れた騎士。", u"そなたに会いに参った。"),
    Page(kVisitor, u"そなたの名は、今や", u"遠くの地にまで響いておる。", u"見事なものよ。"),
    Page(kVisitor, u"されど、そなたには", u"もっと多くの友がふさわしい。"),
    Page(kVisitor, u"我が名を冠した品を授けよう。", u"これを手に、", u"新たな友と杯を交わすがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kWineAtPillow),
    GiftNotice(1236)
);

// The ancestor form: no first call; the voice addresses its heir, praises
// the seat's achievement and leaves the gift.
constexpr auto AncestorVisit(const char16_t* praise1, const char16_t* praise2, const char16_t* praise3)
{
    return Steps(
        VisitationOpening(kNightMusic, kBedroom), WokenByAPresence(), VisitorComes(kArriveSound),
        Page(kVisitor, u"我が血と誉れを継ぐ者よ……", u"目を覚ますがよい。"), Page(kVisitor, praise1, praise2, praise3));
}

constexpr auto kWordsOfVow = Steps(
    AncestorVisit(u"そなたの徳と知恵は、", u"王たるにふさわしいものとなった。", u"我ら祖霊も、誇らしく思うぞ。"),
    Page(kVisitor, u"その誓いの言葉を記す書を授けよう。", u"白き頁に、", u"そなたの道を書き記すがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, u"気がつくと、枕元に白い本が置かれていた。"),
    GiftNotice(1278)
);

constexpr auto kRedOfTheEarth = Steps(
    AncestorVisit(u"そなたの治める地では、", u"民が安らかに、幸せに暮らしておる。", u"見事な治世よ。"),
    Page(kVisitor, u"大地の恵みを授けよう。", u"受け取るがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kBottleInHands),
    GiftNotice(1233)
);

constexpr auto kFruitOfBeauty = Steps(
    AncestorVisit(u"商人と品々がそなたの地に集い、", u"民の暮らしは豊かになった。", u"見事な手腕よ。"),
    Page(kVisitor, u"実りの恵みを授けよう。", u"受け取るがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kBottleInHands),
    GiftNotice(1234)
);

constexpr auto kMeadowDew = Steps(
    AncestorVisit(u"そなたは、その地に", u"文化と品位をもたらした。", u"見事なものよ。"),
    Page(kVisitor, u"野の恵みを授けよう。", u"受け取るがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, kBottleInHands),
    GiftNotice(1235)
);

constexpr auto kDeepHandMirror = Steps(
    AncestorVisit(u"そなたは敵を知り、己を知り、", u"来たるべき時への備えを怠らぬ。", u"見事な心構えよ。"),
    Page(kVisitor, u"その目をさらに確かにする品を授けよう。", u"受け取るがよい。"),
    VisitorLeaves(kLeaveSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, u"気がつくと、王女の手には不思議な鏡が握られていた。"),
    GiftNotice(1249)
);


// The eerie form: an uncanny presence, and voices that would take the
// royal blood's powers away.
constexpr auto kGoldenFuture = Steps(
    VisitationOpening(kEerieMusic, kBedroom),
    Face(kNarrationFace),
    Page(kNarration, u"その夜、得体の知れない気配に", u"王女は目を覚ました。"),
    Page(kNarration, u"声のない声が、", u"どこからともなく響いてくる。"),
    Page(kNarration, u"その気配はしだいに膨れ上がり、", u"やがて王女を包み込んだ。"),
    VisitorComes(kEerieSound),
    Page(kVisitor, u"王家の血は、人の身を超えた力で", u"人の世の道を捻じ曲げてきた。", u"それはもはや許されぬ。"),
    Page(kVisitor, u"人の子よ、人として", u"あるべき姿へ還るがよい。"),
    Page(kVisitor, u"そのための術を、", u"我らが授けよう。"),
    Page(kVisitor, u"…………。"),
    VisitorLeaves(kEerieSound, kBedroom),
    Face(kNarrationFace), Page(kNarration, u"気がつくと、枕元に金色の卵が置かれていた。"),
    GiftNotice(1232)
);

// After the princess's collapse from overwork.
constexpr auto kTomeD = Steps(
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Music(0, kSadMusic), Backdrop(kInfirmary),
    Figure1(kMaid0431), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"姫様、お顔の色が真っ青ですよ。"),
    Page(kMaid, u"少しはお休みにならないと、", u"本当に倒れてしまいます！"),
    Figure1(kMaid0030), Face(kNarrationFace),
    Page(kNarration, u"王女は、過労のあまり倒れてしまった。"),
    EndScene(), Check(), Music(0, kNightMusic), Backdrop(kInfirmaryNight), Wait(10, 10),
    TextWindow(),
    Page(kVisitor, u"麗しき騎士王の末裔よ……", u"我が声が聞こえるか……"),
    WokenByAPresence(),
    VisitorComes(kArriveSound),
    Page(kVisitor, kHolyKnight, u"そなたに会いに参った。"),
    Page(kVisitor, u"王位継承の試練は、", u"そなたの細腕には重すぎよう。"),
    Page(kVisitor, u"されど、倒れるまで励まんとする", u"その心意気、見事なり。"),
    Page(kVisitor, u"我ら聖騎士が、", u"贈り物をもって力を貸そう。"),
    Page(kVisitor, u"それから、我が子孫たる摂政に伝えよ。", u"主君を働かせすぎるでない、とな。"),
    VisitorLeaves(kLeaveSound, kInfirmaryNight),
    Face(kNarrationFace), Page(kNarration, kBookAtPillow),
    GiftNotice(1274)
);

// The maid's find of a rare perfume.
constexpr auto kCouturier = Steps(
    ClearLayers(Layers(10, 11, 12, 13), true), Transition(0), Music(0, kNightMusic), Sound(u"tav/snd/snd012.wav"),
    Backdrop(kPalaceRoom), Wait(10, 10),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid0031),
    Page(kMaid, u"姫様、お城の模様替えをしていたら、", u"珍しい香水を見つけたんです。"),
    Figure1(kMaid0131),
    Page(kMaid, u"異国の香水で、", u"向こうではとんでもない値段で", u"取り引きされているんですよ。"),
    Page(kMaid, u"どんなにお金を積んでも欲しいという人が", u"後を絶たない、", u"あちらでは有名な品なんです。"),
    Figure1(kMaid0031),
    Page(kMaid, u"どうしてお城にあったのかは、", u"誰にもわからないんですけど。"),
    Figure1(kMaid0631),
    Page(kMaid, u"これをつければ姫様も、", u"国を傾けるお姫様のような", u"気分になれるかもしれませんよ？"),
    Figure1(kMaid0030),
    GiftNotice(1251)
);

// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kTomeA>(u"Scr00xxTomeA"),
    Scene<kTomeB>(u"Scr00xxTomeB"),
    Scene<kTomeC>(u"Scr00xxTomeC"),
    Scene<kTomeD>(u"Scr00xxTomeD"),
    Scene<kBlessingA>(u"Scr00xxBlessingA"),
    Scene<kBlessingB>(u"Scr00xxBlessingB"),
    Scene<kWordsOfVow>(u"Scr00xxWordsOfVow"),
    Scene<kDeepHandMirror>(u"Scr00xxDeepHandMirror"),
    Scene<kGoldenFuture>(u"Scr00xxGoldenFuture"),
    Scene<kMeadowDew>(u"Scr00xxMeadowDew"),
    Scene<kFruitOfBeauty>(u"Scr00xxFruitOfBeauty"),
    Scene<kRedOfTheEarth>(u"Scr00xxRedOfTheEarth"),
    Scene<kCouturier>(u"Scr00xxCouturier"),
};

} // namespace

std::span<const SceneDef> NightVisitationScenes()
{
    return kScenes;
}

} // namespace GTav
