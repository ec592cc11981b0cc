// Knight 23, Roland: the inn where he eats and drinks with soldiers and
// townsfolk. He takes the princess and the maid there in town clothes (the
// three pieces of the outfit are theirs outside a replay); knights 30, 35
// and 21 join the table when they are in the capital and alive, each as he
// was found on arriving. On the second visit he asks what she will drink; on
// the next ones a shepherd pours out his marriage troubles and a new barmaid
// turns out to be a woman of Roland's past.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knight23Scenes.h"
#include "script/query/Queries.h"

namespace GTav
{

namespace
{

using namespace Knight23;

// clang-format off
constexpr const char16_t* kOffice = kBac<"ha080000">;
// Backdrops: the first visit moves from kOffice through kHall and kTownStreet to kInn and ends on
// kInnAtDusk, while the other three scenes open directly on kInn.
constexpr const char16_t* kHall = kBac<"ha160000">;
// Shown only in the first visit, with the town music, for the walk where the names used in town
// are agreed: Roland as uncle, the princess as his niece, the maid as her friend.
constexpr const char16_t* kTownStreet = kBac<"ha150000">;
// Shared by all four scenes; only the first visit later changes from it to kInnAtDusk, and the two
// later inn scenes return to it after their dark fade.
constexpr const char16_t* kInn = kBac<"ha300200">;
// Reached only in the first visit, after the toast, through a kTrs<"9"> transition that wraps the
// backdrop and both figures between two Waits.
constexpr const char16_t* kInnAtDusk = kBac<"ha301200">;

// Roland's figures come in pairs: a still pose, and the pose one code higher that the scenes
// switch to while he speaks, as kRolandAt (1040) with kRolandAtSays (1041); this pair is used only
// in the office and the hall.
constexpr const char16_t* kRolandAt = PathByCode<Cast::kRoland, 1040>();
constexpr const char16_t* kRolandAtSays = PathByCode<Cast::kRoland, 1041>();
// Standing pair used from the town street onward in the first visit and in both FormerLover
// scenes.
constexpr const char16_t* kRolandStill = PathByCode<Cast::kRoland, 1020>();
constexpr const char16_t* kRolandSays = PathByCode<Cast::kRoland, 1021>();
// Seated pair, used only by the drink scene, where Roland is the only figure drawn and no maid
// figure appears.
constexpr const char16_t* kRolandSeated = PathByCode<Cast::kRoland, 1030>();
constexpr const char16_t* kRolandSeatedSays = PathByCode<Cast::kRoland, 1031>();
// The expression poses from here on have only a speaking code; after one of them the scenes return
// Roland to a still or speaking pose of the standing or seated pair.
constexpr const char16_t* kRolandLaughs = PathByCode<Cast::kRoland, 1121>();
constexpr const char16_t* kRolandGrins = PathByCode<Cast::kRoland, 1131>();
constexpr const char16_t* kRolandStartled = PathByCode<Cast::kRoland, 1221>();
constexpr const char16_t* kRolandTaken = PathByCode<Cast::kRoland, 1231>();
constexpr const char16_t* kRolandSombre = PathByCode<Cast::kRoland, 1421>();
// The kMaidStill and kMaidSays pair appears only in the office and on the town street; the
// kMaidNear pair carries the hall and every inn scene.
constexpr const char16_t* kMaidStill = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSays = PathByCode<Cast::kMaid, 21>();
constexpr const char16_t* kMaidNear = PathByCode<Cast::kMaid, 40>();
constexpr const char16_t* kMaidNearSays = PathByCode<Cast::kMaid, 41>();
// Maid expressions; after each one the scenes put her back to kMaidNear, either with Figure2 or as
// the second argument of Stage.
constexpr const char16_t* kMaidGlad = PathByCode<Cast::kMaid, 141>();
constexpr const char16_t* kMaidStartled = PathByCode<Cast::kMaid, 241>();
constexpr const char16_t* kMaidWorried = PathByCode<Cast::kMaid, 441>();
// The regent appears only in the opening office exchange and is taken off with
// ClearLayer(Layer::Figure2) before the maid takes that layer.
constexpr const char16_t* kRegentStill = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSays = PathByCode<Cast::kRegent, 21>();
// Faces for unvoiced speakers are set with Face before their Plain lines and swapped back to
// kDisguisedFace afterwards; this face and kNoticeFace are built from kCha with a literal code
// instead of from the cast table.
constexpr const char16_t* kSoldierFace = kCha<"ce040001">;
// Used for the shepherd's Plain lines in the first visit and in both FormerLover scenes.
constexpr const char16_t* kShepherdFace = PathByCode<Cast::kShepherd, 1>();
// The face comes from Cast::kMireille while her lines carry Cast::kWaitress.plate; her first line
// is shown with the face layer cleared, and this face appears only after Sound(kSnd<"058">) and
// the pause.
constexpr const char16_t* kBarmaidFace = PathByCode<Cast::kMireille, 1>();
// Shown with each of the three GoodsNoticeOpeningWindow notices for the outfit.
constexpr const char16_t* kNoticeFace = kCha<"ce710001">;

// Voice clip paths are keyed by scene and line under 4252; the scene numbers 30, 31, 32 and 35
// belong to the four scenes in order. A repeated pair plays the same clip: R<30, 17> ends both the
// Formal and the Shy greeting.
template <int Scene, int Line> constexpr const char16_t* R = kVce<"rol", 4252, Scene, Line>;
// Maid voice paths with the same scene and line keys as R.
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4252, Scene, Line>;
// The regent and Hugues speak only in the first visit, so their templates fix the scene at 30 and
// take just the line.
template <int Line> constexpr const char16_t* G30 = kRegVce<4252, 30, Line>;
template <int Line> constexpr const char16_t* H30 = kHugVce<4252, 30, Line>;

// kFirstVisitSeen, kSecondVisitSeen and kShepherdSeen go to SceneOpening at the head of their
// scenes; kBarmaidSeen goes through MarkSeen instead, after that scene's first
// CloserWhileHisStoryRuns step.
constexpr int kFirstVisitSeen = 217;
constexpr int kSecondVisitSeen = 218;
constexpr int kShepherdSeen = 411;
constexpr int kBarmaidSeen = 412;
// Goods ids for the three outfit pieces, handed out together in the hall through
// GoodsNoticeOpeningWindow, all three wrapped in one OutsideReplay(Inn::Dressed, ...).
constexpr int kHeadWear = 1414;
constexpr int kOutfitTop = 1451;
constexpr int kOutfitSkirt = 1471;
// clang-format on

// Whether a knight sits at the inn's table: his location, master and life,
// read once when he would first appear and tested again later in the scene
// (in a replay all three count as 1: present, serving the princess).
struct Kept
{
    // Unit number given to GetUnitField when the snapshot is taken.
    int unit;
    int location; // work registers
    int master;
    int life;
};
// Each knight gets three consecutive registers, 110 to 118 across the three, with no overlap, so
// every later test reads only that knight's own snapshot; a shared register would let a later
// snapshot overwrite an earlier one.
constexpr Kept kKept30 { 30, 110, 111, 112 };
constexpr Kept kKept35 { 35, 113, 114, 115 };
// Hugues's snapshot is taken later than the other two: only after the greeting choice joins at
// Inn::Greeted. Julien's and Théo's are taken before that choice.
constexpr Kept kKept21 { 21, 116, 117, 118 };

// Snapshots one knight into his three registers. K is a reference template argument, which is why
// kKept30, kKept35 and kKept21 are namespace-scope constexpr objects. The scene must run this
// through Call before any UnlessPresent or KeptFigure on the same knight, because those steps only
// read s.Work.
template <const Kept& K> int KeepPresence(CGTavScr& s)
{
    // Any nonzero ReplayMode counts as a replay.
    const bool replay = s.ReplayMode() != 0;
    // Outside a replay the real location is stored, and any value other than 1 makes both
    // UnlessPresent tests on this knight jump; a replay stores 1, so he always passes.
    s.Work[K.location] = replay ? 1 : GetUnitField(s, K.unit, kUnitLocation);
    // A stored 1 later selects the serving figure in KeptFigure, so a replay always draws the
    // serving pose.
    s.Work[K.master] = replay ? 1 : GetUnitField(s, K.unit, kUnitMaster);
    // Life must be exactly 1 to pass UnlessPresent; any other stored value, 0 included, marks the
    // knight absent for the whole scene.
    s.Work[K.life] = replay ? 1 : GetUnitField(s, K.unit, kUnitLife);
    // Returns 1 in both modes, whatever was stored.
    return 1;
}

// Each instantiation is wrapped in a SceneDef so the first visit can run it with Call; these three
// are reached only that way and are not listed in kScenes.
constexpr SceneDef kKeepPresence30 = SceneFunction(u"Scr4200InnPresence30", &KeepPresence<kKept30>);
constexpr SceneDef kKeepPresence35 = SceneFunction(u"Scr4200InnPresence35", &KeepPresence<kKept35>);
constexpr SceneDef kKeepPresence21 = SceneFunction(u"Scr4200InnPresence21", &KeepPresence<kKept21>);

// A jump to `absent` unless the kept values put the knight in the capital
// (area 1) and alive.
template <class L> constexpr std::array<Step, 2> UnlessPresent(const Kept& k, L absent)
{
    // Both tests jump to the same label, so both must pass: location 1 and life 1 fall through,
    // location 2 jumps on the first test, and location 1 with life 0 jumps on the second. Master
    // is not tested here, so a knight serving someone else still sits at the table and only his
    // figure differs.
    return { IfWork(k.location, Cmp::Ne, 1, absent), IfWork(k.life, Cmp::Ne, 1, absent) };
}

// The knight's figure on layer 1: `serving` when the kept master is the
// princess, else `other`.
template <class L>
constexpr auto KeptFigure(const Kept& k, const char16_t* serving, const char16_t* other, L servingLabel, L shown)
{
    // Step layout: if master is 1, jump to servingLabel and draw `serving`; otherwise draw `other`
    // and jump over to `shown`. For example, master 1 gives `serving`, and master 4 gives `other`.
    // Both labels are placed each time this is expanded, so every use needs its own pair.
    return Steps(IfWork(k.master, Cmp::Eq, 1, servingLabel), Figure1(other), Goto(shown), Label(servingLabel),
        Figure1(serving), Label(shown));
}

// clang-format off
enum class Inn {
    // Labels start at 1 and serve only as jump targets. In each knight block, KeptFigure takes the
    // …Serving and …Shown pair, and UnlessPresent takes the No… label placed after the block.
    Julien = 1, JulienServing, JulienShown, NoJulien,
    Theo, TheoServing, TheoShown, NoTheo,
    // Formal, Fun and Shy follow the option order of the first Choose, and Greeted is their join;
    // the Shy block reaches Greeted by falling through, while the other two use Goto.
    Formal, Fun, Shy, Greeted,
    Hugues, HuguesServing, HuguesShown, NoHugues,
    // The second round of knight lines needs this fresh set of labels, because the first round's
    // KeptFigure and UnlessPresent labels are already placed.
    Julien2, Julien2Serving, Julien2Shown, NoJulien2,
    Theo2, Theo2Serving, Theo2Shown, NoTheo2,
    Hugues2, Hugues2Serving, Hugues2Shown, NoHugues2,
    // Eat, Decline and NoFuss follow the food choice's option order, and Toast is their join;
    // NoFuss falls into Toast without a Goto.
    Eat, Decline, NoFuss, Toast,
    // Satisfied, Longer and Tired follow the farewell choice's option order; Tired falls through
    // to Home.
    Satisfied, Longer, Tired, Home,
    // Dressed is the label given to OutsideReplay around the outfit notices; Closer is the
    // IfReplay target, placed right after MutualAffinity.
    Dressed, Closer,
};

// First visit: the regent hands the princess to Roland in the office, the maid joins, and the hall
// scene gives out the outfit. Then come the walk, the inn greetings, three choices and the dusk
// farewell. ReplayGuard comes before the first snapshot Call. Every path through the greeting
// choice reaches Call(kKeepPresence21), so all three snapshots exist before the second round of
// knight lines tests them again. Absent knights are skipped in both rounds, because the tests read
// the same registers.
constexpr auto kScr4200InnComrades1 = Steps(
    SceneOpening(kFirstVisitSeen), Music(30, kMus<"06">), Backdrop(kOffice), Figure1(kRolandAt),
    Figure2(kRegentStill), Wait(30, 30),
    WindowWithFace(),
    Stage(kRolandAt, kRegentSays),
    Voiced(Cast::kRegent.plate, G30<1>, u"ロラン殿。今日一日、", u"姫様をそなたに預ける。"),
    Stage(kRolandAtSays, kRegentStill),
    Voiced(Cast::kRoland.plate, R<30, 1>, u"はっ。この身に代えましても、", u"お守りいたします。"),
    Stage(kRolandAt, kRegentSays),
    Voiced(Cast::kRegent.plate, G30<2>, u"民の暮らしをその目でご覧になるのも、", u"国を治める者の学びとなろう。"),
    Stage(kRolandAtSays, kRegentStill),
    Voiced(Cast::kRoland.plate, R<30, 2>, u"心得ております。", u"危うい所へはお連れしません。"),
    Stage(kRolandAt, kRegentSays),
    Voiced(Cast::kRegent.plate, G30<3>, u"うむ。日が暮れる前には、", u"必ずお戻りいただくように。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"013">), Transition(20), Pause(30), Pause(30),
    Figure2(kMaidSays),
    Voiced(Cast::kMaid.plate, M<30, 1>, u"姫様、いよいよでございますね！", u"わたくし、ゆうべは楽しみで", u"眠れませんでしたわ。"),
    Stage(kRolandAtSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<30, 3>, u"侍女殿もご一緒ですか。", u"……まあ、そうなるとは思っていましたよ。"),
    Voiced(Cast::kRoland.plate, R<30, 4>, u"さて、まずはお二人の身なりを", u"どうにかしませんとな。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20, kTrs<"6">), Backdrop(kHall), Figure1(kRolandAt),
    Figure2(kMaidNear), Wait(20, 20, kTrs<"6">),
    WindowWithFace(),
    Stage(kRolandAt, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<30, 2>, u"そのままのお姿では、すぐに", u"姫様だと知れてしまいますものね。"),
    Voiced(Cast::kMaid.plate, M<30, 3>, u"どのようなお召し物が", u"よろしいかしら。"),
    Stage(kRolandAtSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<30, 5>, u"町娘の格好が一番です。", u"目立たないのが何よりですからな。"),
    Voiced(Cast::kRoland.plate, R<30, 6>, u"実は、知り合いの仕立て屋に頼んで", u"用意させておきました。"),
    Voiced(Cast::kRoland.plate, R<30, 7>, u"お二人の分、ちゃんとありますよ。"),
    Stage(kRolandAt, kMaidGlad),
    Voiced(Cast::kMaid.plate, M<30, 4>, u"まあ、ロラン様ったら、", u"手回しのよろしいこと。"),
    Stage(kRolandAtSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<30, 8>, u"戦も町歩きも、", u"支度で決まるものです。"),
    OutsideReplay(Inn::Dressed,
        GoodsNoticeOpeningWindow(kHeadWear, kSnd<"068">, kNoticeFace),
        GoodsNoticeOpeningWindow(kOutfitTop, kSnd<"068">, kNoticeFace),
        GoodsNoticeOpeningWindow(kOutfitSkirt, kSnd<"068">, kNoticeFace)),
    EndScene(),
    Music(0, kMus<"10">), Backdrop(kTownStreet), Sound(kSnd<"012">), Figure1(kRolandSays), Wait(20, 20),
    WindowWithFace(kDisguisedFace),
    Stage(kRolandStill, kMaidSays),
    Voiced(Cast::kMaid.plate, M<30, 6>, u"お待たせいたしました！　いかがです、", u"どこから見ても町娘でございましょう？"),
    Stage(kRolandSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<30, 9>, u"ほう、見違えましたな。", u"姫様も、よくお似合いです。"),
    Stage(kRolandStill, kMaidSays),
    Voiced(Cast::kMaid.plate, M<30, 7>, u"ところで、町では姫様を", u"何とお呼びすればよいのでしょう。"),
    Stage(kRolandSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<30, 10>, u"それが肝心だ。姫様などと呼べば、", u"一発で知れてしまう。"),
    Voiced(Cast::kRoland.plate, R<30, 11>, u"そうですな……俺の姪っ子、", u"ということにしておきましょう。"),
    Stage(kRolandStill, kMaidSays),
    Voiced(Cast::kMaid.plate, M<30, 8>, u"では、わたくしは？"),
    Stage(kRolandSays, kMaidStill),
    Voiced(Cast::kRoland.plate, R<30, 12>, u"侍女殿は、姪っ子の友達だ。", u"それでいいでしょう。"),
    Stage(kRolandStill, kMaidSays),
    Voiced(Cast::kMaid.plate, M<30, 9>, u"かしこまりました、叔父様。", u"……ふふ、なんだか楽しくなってまいりましたわ。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), Music(30, kMus<"10">), Backdrop(kInn), Wait(20, 20),
    WindowWithFace(kDisguisedFace), Stage(kRolandStill, kMaidNear),
    Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"おう、ロランの旦那じゃねえか！", u"今日は珍しく、かわいい連れがいるな。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 13>, u"俺の姪っ子と、その友達だ。", u"町を見物させてやろうと思ってな。"),
    Figure1(kRolandStill), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"へえ、旦那に姪っ子がいたとはな。", u"嬢ちゃんたち、ゆっくりしていきな。", u"ここの飯は、王都一だぜ。"),
    Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"ロラン殿！　……おっと、ここでは", u"ロランの旦那、でしたな。", u"ささ、こちらの席へどうぞ。"),
    Plain(Cast::kSoldier.plate, u"ちょうど肉が焼けるところでして。", u"お嬢さん方も、遠慮なさらず。"),
    ReplayGuard(), Call(kKeepPresence30),
    UnlessPresent(kKept30, Inn::NoJulien),
    KeptFigure(kKept30, PathByCode<Cast::kJulien, 1021>(), PathByCode<Cast::kJulien, 21>(), Inn::JulienServing, Inn::JulienShown),
    Figure2(kMaidNear), Face(kDisguisedFace),
    Plain(Cast::kJulien.plate, u"……おや、ロラン殿。", u"今日は私が、厨房をお借りしています。", u"どうぞ、召し上がっていってください。"),
    Label(Inn::NoJulien),
    Call(kKeepPresence35),
    UnlessPresent(kKept35, Inn::NoTheo),
    KeptFigure(kKept35, PathByCode<Cast::kTheo, 2021>(), PathByCode<Cast::kTheo, 21>(), Inn::TheoServing, Inn::TheoShown),
    Figure2(kMaidNear), Face(kDisguisedFace),
    Plain(Cast::kTheo.plate, u"ロランさん！　僕も来てますよ！", u"ミーちゃんも一緒です。", u"ほら、ご挨拶して。"),
    Label(Inn::NoTheo),
    Face(kDisguisedFace), Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<30, 14>, u"さあ、二人とも。", u"みんなに挨拶しな。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<30, 10>, u"皆様、はじめまして。ロラン様……いえ、", u"叔父様の、姪の友人でございます。"),
    Voiced(Cast::kMaid.plate, M<30, 11>, u"本日はお招きにあずかりまして、", u"まことに光栄に存じます。"),
    Figure2(kMaidNear), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"こりゃまた、ずいぶん上品なお嬢さんだ。"),
    Face(kDisguisedFace), Figure2(kMaidStartled),
    Voiced(Cast::kMaid.plate, M<30, 12>, u"あら、いけない。", u"つい、いつもの癖で……。"),
    Figure2(kMaidNear), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(2877)", u"お招きいただき、光栄ですわ", u"楽しいことがあるって聞いたの！", u"こ、こんにちは……"),
    Branch(Inn::Formal, Inn::Fun, Inn::Shy), Goto(Inn::Greeted),
    Label(Inn::Formal), Speaks<Cast::kPrincess>(u"本日はお招きいただき、", u"光栄ですわ。"),
    Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"こりゃまた、ご丁寧に。", u"どこのお嬢様かと思いましたよ。"),
    Face(kDisguisedFace), Figure1(kRolandLaughs),
    Voiced(Cast::kRoland.plate, R<30, 15>, u"はは、この子は作法にうるさい家で", u"育ったもんでな。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 16>, u"まあ、ここでは肩の力を抜くといい。"),
    Voiced(Cast::kRoland.plate, R<30, 17>, u"ここの連中は、", u"気のいい奴ばかりだ。"),
    Goto(Inn::Greeted),
    Label(Inn::Fun), Speaks<Cast::kPrincess>(u"楽しいことがあるって聞いて、", u"来たの！"),
    Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"おっ、いいねえ！　そうこなくちゃ。", u"楽しいことなら、ここには山ほど。", u"酒に歌に、ロランの旦那の武勇伝！"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 18>, u"おい、武勇伝はよせ。"),
    Goto(Inn::Greeted),
    Label(Inn::Shy), Speaks<Cast::kPrincess>(u"こ、こんにちは……"),
    Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"はは、そう固くならずに。", u"取って食いやしませんよ。", u"……ロランの旦那は別ですがね。"),
    Face(kDisguisedFace), Figure1(kRolandLaughs),
    Voiced(Cast::kRoland.plate, R<30, 19>, u"誰が取って食うか。", u"……すまんな、騒がしい連中で。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 17>, u"ここの連中は、", u"気のいい奴ばかりだ。"),
    Label(Inn::Greeted),
    Call(kKeepPresence21),
    UnlessPresent(kKept21, Inn::NoHugues),
    KeptFigure(kKept21, PathByCode<Cast::kHugues, 1021>(), PathByCode<Cast::kHugues, 21>(), Inn::HuguesServing, Inn::HuguesShown),
    Face(kDisguisedFace),
    Voiced(Cast::kHugues.plate, H30<1>, u"ロラン殿！　……えっ、そちらの方は、", u"ひ、ひめ……。"),
    Face(kRolandFace),
    Voiced(Cast::kRoland.plate, R<30, 21>, u"おっと、ユーグ。", u"俺の姪っ子だ。いいな？"),
    Label(Inn::NoHugues),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 22>, u"いいか、ここでのことは", u"ここだけの話だ。"),
    Voiced(Cast::kRoland.plate, R<30, 23>, u"兵も騎士も町の者も、", u"この店の中じゃ身分はなしだ。"),
    Voiced(Cast::kRoland.plate, R<30, 24>, u"それが、この集まりの決まりなんですよ。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"そういうことです。", u"階級章は、戸口に置いてくるもんでさ。"),
    Face(kDisguisedFace),
    UnlessPresent(kKept30, Inn::NoJulien2),
    KeptFigure(kKept30, PathByCode<Cast::kJulien, 1121>(), PathByCode<Cast::kJulien, 121>(), Inn::Julien2Serving, Inn::Julien2Shown),
    Plain(Cast::kJulien.plate, u"この煮込みは、少し自信があるのです。", u"……こほっ。失礼。", u"熱いうちに、どうぞ。"),
    Label(Inn::NoJulien2),
    UnlessPresent(kKept35, Inn::NoTheo2),
    KeptFigure(kKept35, PathByCode<Cast::kTheo, 2121>(), PathByCode<Cast::kTheo, 121>(), Inn::Theo2Serving, Inn::Theo2Shown),
    Plain(Cast::kTheo.plate, u"ミーちゃんが、お嬢さんのことを", u"気に入ったって言ってます！"),
    Plain(Cast::kTheo.plate, u"……あれ？　お嬢さん、どこかで", u"お会いしたような……。", u"ま、いっか！"),
    Label(Inn::NoTheo2),
    UnlessPresent(kKept21, Inn::NoHugues2),
    KeptFigure(kKept21, PathByCode<Cast::kHugues, 1121>(), PathByCode<Cast::kHugues, 121>(), Inn::Hugues2Serving, Inn::Hugues2Shown),
    Voiced(Cast::kHugues.plate, H30<2>, u"……わかりました。", u"今日の僕は、何も見ていません。"),
    Label(Inn::NoHugues2),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 25>, u"さて、そろそろ名物の", u"丸焼きが来る頃だが……。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"それが旦那、さっき表の壁が崩れて、", u"焼いてた豚が下敷きに……。", u"いま、みんなで掘り出してるところでして。"),
    Plain(Cast::kSoldier.plate, u"なに、土を払えば食えますって。", u"かえって香ばしいかもしれませんぜ。"),
    Face(kDisguisedFace), Figure2(kMaidStartled),
    Voiced(Cast::kMaid.plate, M<30, 13>, u"か、壁の下敷きに……？"),
    Stage(kRolandLaughs, kMaidNear),
    Voiced(Cast::kRoland.plate, R<30, 26>, u"はっはっは！　こういう店なんですよ。", u"気にしたら負けです。"),
    Figure1(kRolandStill), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(3201)", u"お腹がはち切れるまで食べるわ", u"わたしは遠慮しておくわ", u"ここでは堅苦しいのはなしね"),
    Branch(Inn::Eat, Inn::Decline, Inn::NoFuss), Goto(Inn::Toast),
    Label(Inn::Eat), Speaks<Cast::kPrincess>(u"お腹がはち切れるまで、食べるわ！"),
    Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"いい食べっぷりを期待してますよ！"),
    Plain(Cast::kSoldier.plate, u"食べきれなかったら、", u"旦那が全部平らげてくれますから。"),
    Face(kDisguisedFace), Figure1(kRolandLaughs),
    Voiced(Cast::kRoland.plate, R<30, 27>, u"おいおい、俺の腹にも限りがあるぞ。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<30, 14>, u"ひ……いえ、お嬢様。", u"はしたのうございますよ。"),
    Goto(Inn::Toast),
    Label(Inn::Decline), Speaks<Cast::kPrincess>(u"わたしは、遠慮しておくわ。"),
    Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"そりゃ残念。", u"無理にとは言いませんがね。"),
    Plain(Cast::kSoldier.plate, u"でも、一口くらいどうです？", u"ここの親父の焼き加減は、", u"王都一なんですから。"),
    Goto(Inn::Toast),
    Label(Inn::NoFuss), Speaks<Cast::kPrincess>(u"ここでは、堅苦しいのはなしね。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 28>, u"その通り。", u"よくわかってるじゃないか。"),
    Voiced(Cast::kRoland.plate, R<30, 29>, u"ほら、侍女……いや、お前さんも", u"肩の力を抜きな。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"旦那の姪っ子さんは、話がわかる！", u"気に入った！"),
    Plain(Cast::kSoldier.plate, u"さあ、乾杯しましょう！"),
    Face(kDisguisedFace), Figure2(kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<30, 15>, u"も、もう……", u"仕方ありませんわね。"),
    Label(Inn::Toast),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<30, 16>, u"それにしても、皆さん", u"本当に楽しそうですこと。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<30, 30>, u"戦で肩を並べた連中や、", u"その家族です。"),
    Voiced(Cast::kRoland.plate, R<30, 31>, u"誰もが一度は死にかけた。だからこそ、", u"こうして笑える日が有り難いんですよ。"),
    Voiced(Cast::kRoland.plate, R<30, 32>, u"……おっと、湿っぽい話はなしだ。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"よーし、みんな、杯を持て！", u"旦那の姪っ子さんたちに、", u"乾杯だ！"),
    Sound(kSnd<"069">), Face(kNarrationFace),
    Plain(Cast::kNarration.plate, u"乾杯、と店じゅうの声がそろった。", u"杯のぶつかる音が響き、", u"誰もが笑っていた。"),
    Face(kDisguisedFace), Figure1(kRolandLaughs),
    Voiced(Cast::kRoland.plate, R<30, 33>, u"どうです、悪くないでしょう？"),
    Figure1(kRolandStill), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"旦那、たまにはこういう別嬪さんを", u"連れてきてくれよ。店が明るくならあ。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 34>, u"調子に乗るな。", u"この子らは当分お預けだ。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20, kTrs<"9">), Backdrop(kInnAtDusk), Figure1(kRolandStill),
    Figure2(kMaidNear), Wait(20, 20, kTrs<"9">),
    WindowWithFace(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 35>, u"さて、日も傾いてきた。"),
    Voiced(Cast::kRoland.plate, R<30, 36>, u"そろそろお送りしないと、", u"摂政殿に大目玉を食らいます。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"もうお帰りですか。", u"また、いつでも来てくださいよ。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 37>, u"ひめ……いや、お嬢さん。", u"今日は楽しめましたか？"),
    Figure1(kRolandStill), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(3435)", u"とても楽しかったわ、ありがとう", u"もう少し、ここにいたいわ", u"もうくたくたよ"),
    Branch(Inn::Satisfied, Inn::Longer, Inn::Tired), Goto(Inn::Home),
    Label(Inn::Satisfied), Speaks<Cast::kPrincess>(u"とても楽しかったわ。", u"ありがとう、ロラン。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 38>, u"それは何よりです。"),
    Voiced(Cast::kRoland.plate, R<30, 39>, u"お連れした甲斐がありました。"),
    Goto(Inn::Home),
    Label(Inn::Longer), Speaks<Cast::kPrincess>(u"もう少し、ここにいたいわ"),
    Figure1(kRolandLaughs),
    Voiced(Cast::kRoland.plate, R<30, 40>, u"はは、そうおっしゃると思いました。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 41>, u"ですが、約束は約束です。"),
    Voiced(Cast::kRoland.plate, R<30, 42>, u"また、お連れしますよ。"),
    Goto(Inn::Home),
    Label(Inn::Tired), Speaks<Cast::kPrincess>(u"もう、くたくたよ。"),
    Figure1(kRolandLaughs),
    Voiced(Cast::kRoland.plate, R<30, 43>, u"はっはっは、無理もない。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<30, 44>, u"あの連中の相手は、", u"俺でも骨が折れますからな。"),
    Voiced(Cast::kRoland.plate, R<30, 45>, u"城まで、おぶって差し上げましょうか？"),
    Label(Inn::Home),
    // The replay word kept before the presence tests decides.
    IfReplay(Inn::Closer), MutualAffinity(kUnit, kStoryActive, kCloser), Label(Inn::Closer),
    EndScene());

// What she drinks: three kinds, each with three choices.
enum class Drink {
    // Labels for a two-level choice. Wine, Soft and Tea follow the first Choose's option order.
    // Each of those blocks asks a second Choose whose three labels come from the next three rows
    // in order. All nine answers meet at End.
    Wine = 1, Soft, Tea,
    Same, Domestic, Landlord,
    Milk, Soup, Cold,
    Common, Finest, Together,
    End,
};

// Second visit: Roland is seated alone, and the princess picks a drink kind and then a drink. Each
// first-level block ends with its own Branch and Goto(Drink::End), so Wine never falls into Soft,
// and each second-level block ends with Goto(Drink::End) except Together, which falls through to
// it. Unlike the other three scenes it has no MutualAffinity or CloserWhileHisStoryRuns step.
// Voice lines R<31, n> are numbered by branch group: 2 to 8 for wine, 9 to 17 for soft drinks, and
// 18 to 23 for tea.
constexpr auto kScr4200InnComrades3 = Steps(
    Sound(kSnd<"001">),
    SceneOpening(kSecondVisitSeen), Music(30, kMus<"10">), Backdrop(kInn), Figure1(kRolandSeated), Wait(30, 30),
    WindowWithFace(kDisguisedFace), Figure1(kRolandGrins),
    Voiced(Cast::kRoland.plate, R<31, 1>, u"さて、お嬢さん。", u"今日は何を飲みます？"),
    Figure1(kRolandSeated), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(3870)", u"お酒をちょうだい", u"お酒じゃないものがいいわ", u"いつものお茶を"),
    Branch(Drink::Wine, Drink::Soft, Drink::Tea), Goto(Drink::End),
    Label(Drink::Wine), Speaks<Cast::kPrincess>(u"お酒をちょうだい"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 2>, u"ほう、いける口ですか。", u"では、何にいたしましょう。"),
    Figure1(kRolandSeated), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(3617)", u"あなたと同じものを", u"この国のワインを", u"お店のおすすめを"),
    Branch(Drink::Same, Drink::Domestic, Drink::Landlord), Goto(Drink::End),
    Label(Drink::Soft), Speaks<Cast::kPrincess>(u"お酒じゃないものがいいわ"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 9>, u"それがいい。酒は、", u"大人になってからで十分です。"),
    Figure1(kRolandSeated), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(3743)", u"温かいミルク", u"鶏と卵のスープ", u"冷たいものはないの？"),
    Branch(Drink::Milk, Drink::Soup, Drink::Cold), Goto(Drink::End),
    Label(Drink::Tea), Speaks<Cast::kPrincess>(u"いつものお茶を"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 18>, u"この辺りで飲まれている、", u"あのお茶ですな。"),
    Figure1(kRolandSeated), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(3864)", u"ええ、普通のでいいわ", u"一番いいお茶を", u"一緒に飲めば何でもおいしいわ"),
    Branch(Drink::Common, Drink::Finest, Drink::Together), Goto(Drink::End),
    Label(Drink::Same), Speaks<Cast::kPrincess>(u"あなたと同じものを"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 3>, u"俺と同じ、ですか。", u"こいつは、かなりきついですよ。"),
    Voiced(Cast::kRoland.plate, R<31, 4>, u"……では、俺の杯から一口だけ。", u"それで十分でしょう。"),
    Goto(Drink::End),
    Label(Drink::Domestic), Speaks<Cast::kPrincess>(u"この国のワインを"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 5>, u"この国のワインですか。お目が高い。"),
    Voiced(Cast::kRoland.plate, R<31, 6>, u"南の丘で採れた葡萄の若いのがあります。", u"口当たりがいいですよ。"),
    Goto(Drink::End),
    Label(Drink::Landlord), Speaks<Cast::kPrincess>(u"お店のおすすめを"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 7>, u"親父のおすすめか。", u"それなら蜂蜜酒だな。"),
    Voiced(Cast::kRoland.plate, R<31, 8>, u"甘くて飲みやすいが、後から回る。", u"ほどほどにどうぞ。"),
    Goto(Drink::End),
    Label(Drink::Milk), Speaks<Cast::kPrincess>(u"温かいミルクを。"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 10>, u"ミルク、ですか。"),
    Voiced(Cast::kRoland.plate, R<31, 11>, u"……いや、笑ってはいませんよ。"),
    Voiced(Cast::kRoland.plate, R<31, 12>, u"親父、この子に温めたミルクを。", u"蜂蜜をたっぷりな。"),
    Goto(Drink::End),
    Label(Drink::Soup), Speaks<Cast::kPrincess>(u"鶏と卵のスープを。"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 13>, u"スープとは、渋いですな。"),
    Voiced(Cast::kRoland.plate, R<31, 14>, u"ここの鶏と卵のスープは、", u"二日酔いの連中の命綱でしてね。"),
    Goto(Drink::End),
    Label(Drink::Cold), Speaks<Cast::kPrincess>(u"冷たいものは、ないの？"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 15>, u"冷たいもの、ですか。"),
    Voiced(Cast::kRoland.plate, R<31, 16>, u"井戸で冷やした果実水ならありますよ。"),
    Voiced(Cast::kRoland.plate, R<31, 17>, u"この時期は、", u"こいつが一番売れるんです。"),
    Goto(Drink::End),
    Label(Drink::Common), Speaks<Cast::kPrincess>(u"ええ、普通のでいいわ"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 19>, u"かしこまりました。"),
    Voiced(Cast::kRoland.plate, R<31, 20>, u"親父、町のお茶を一杯。", u"安いやつでいい。"),
    Goto(Drink::End),
    Label(Drink::Finest), Speaks<Cast::kPrincess>(u"一番いいお茶を"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 21>, u"一番いいお茶と言われても、", u"ここにはこれしかありませんよ。"),
    Goto(Drink::End),
    Label(Drink::Together), Speaks<Cast::kPrincess>(u"一緒に飲めば、", u"何でもおいしいわ。"),
    Figure1(kRolandTaken),
    Voiced(Cast::kRoland.plate, R<31, 22>, u"……参りましたな。"),
    Figure1(kRolandSeatedSays),
    Voiced(Cast::kRoland.plate, R<31, 23>, u"そう言われては、何をお出ししても", u"文句は言えません。"),
    Figure1(kRolandSeated), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"旦那、顔が赤いですぜ。", u"まだ一杯も飲んでないのに。"),
    Label(Drink::End),
    EndScene());

// The weeping shepherd: how can a man who never married speak so?
enum class Shepherd { Strange = 1, Married, Deep, Again, Closer };

// The shepherd's marriage troubles. Both figure layers are cleared while the narration covers
// Roland's talk with him, and then the maid's question leads to a three-way choice. Strange and
// Married reach Shepherd::Again by Goto, Deep falls through to it, and the shared ending runs
// CloserWhileHisStoryRuns with Shepherd::Closer as its label.
constexpr auto kScr4200FormerLover1 = Steps(
    Sound(kSnd<"001">),
    SceneOpening(kShepherdSeen), Music(30, kMus<"10">), Backdrop(kInn), Figure1(kRolandStill), Figure2(kMaidNear),
    Wait(30, 30),
    WindowWithFace(kDisguisedFace), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"うう……聞いてくれよ、旦那ぁ……。", u"かかあがよう、俺の顔なんか", u"見たくもねえって、出ていっちまった……。"),
    Face(kDisguisedFace), Figure2(kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 1>, u"まあ……泣いていらっしゃいますわ。"),
    Figure2(kMaidNear), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"羊の世話ばっかりで、かかあのことなんざ", u"ちっとも構ってやらなかった。", u"俺が悪いんだ、俺が……。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<32, 1>, u"……まあ、座れよ。", u"話は一杯やりながらでも遅くねえ。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 2>, u"ロラン様、わたくしたちは……。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 2>, u"すまんが、少し待っていてください。", u"こいつを放ってはおけない。"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), Face(kNarrationFace),
    Plain(Cast::kNarration.plate, u"ロランは羊飼いの隣に腰を下ろし、", u"黙って杯に酒を注いでやった。"),
    Plain(Cast::kNarration.plate, u"羊飼いは途切れ途切れに、", u"女房とのいきさつを語った。"),
    Plain(Cast::kNarration.plate, u"ロランは口を挟まず、うなずいて聞いていた。", u"そして最後に、ひと言ふた言、", u"何ごとかを言い聞かせた。"),
    Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"……わかったよ、旦那。", u"明日、かかあの実家に迎えに行ってみる。"),
    Figure1(kRolandGrins), ClearLayer(Layer::Face),
    Voiced(Cast::kRoland.plate, R<32, 3>, u"それがいい。頭を下げるのは、", u"早いほうがいいぞ。"),
    Face(kDisguisedFace), Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 4>, u"……お待たせしました。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 3>, u"ロラン様、あの方に", u"何をおっしゃったのです？"),
    Voiced(Cast::kMaid.plate, M<32, 4>, u"あんなに泣いていらしたのに、", u"すっかり落ち着かれて。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 5>, u"なに、大したことは言っていませんよ。"),
    Voiced(Cast::kRoland.plate, R<32, 6>, u"女房が出ていくのは、たいてい", u"亭主が何かを見落としたときだ。"),
    Voiced(Cast::kRoland.plate, R<32, 7>, u"見落としたものを拾いに行け、", u"と言っただけです。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 5>, u"まあ……。ロラン様は、", u"ご結婚なさったことがないのでしょう？"),
    Voiced(Cast::kMaid.plate, M<32, 6>, u"それなのに、まるでご経験が", u"おありのような口ぶりですわね。"),
    Figure2(kMaidNear), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(4212)", u"本当に不思議ね", u"結婚していたことがあるんじゃない？", u"大人は深いことを言うのね"),
    Branch(Shepherd::Strange, Shepherd::Married, Shepherd::Deep), Goto(Shepherd::Again),
    Label(Shepherd::Strange), Speaks<Cast::kPrincess>(u"本当に、不思議ね。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 7>, u"ええ、本当に。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 8>, u"……年の功、というやつですよ。"),
    Voiced(Cast::kRoland.plate, R<32, 9>, u"この歳になれば、いろいろと", u"見聞きするものです。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 8>, u"見聞き、でございますか。", u"ふうん……。"),
    Goto(Shepherd::Again),
    Label(Shepherd::Married), Speaks<Cast::kPrincess>(u"本当は、結婚していたことが", u"あるんじゃない？"),
    Stage(kRolandStill, kMaidStartled),
    Voiced(Cast::kMaid.plate, M<32, 9>, u"ひ……お嬢様、それは", u"いくら何でも。"),
    Stage(kRolandSombre, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 10>, u"……はは、まさか。俺のような無骨者に、", u"嫁など来るものですか。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 10>, u"そうですわよね。ロラン様は、", u"ご婦人が苦手でいらっしゃいますもの。"),
    Voiced(Cast::kMaid.plate, M<32, 11>, u"失礼いたしました。"),
    Goto(Shepherd::Again),
    Label(Shepherd::Deep), Speaks<Cast::kPrincess>(u"大人って、", u"深いことを言うのね。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 12>, u"本当に。わたくしには、", u"とても申せませんわ。"),
    Voiced(Cast::kMaid.plate, M<32, 13>, u"ロラン様は、見かけによらず", u"物知りでいらっしゃるのね。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 11>, u"見かけによらず、は余計です。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 14>, u"あら、失礼。"),
    Voiced(Cast::kMaid.plate, M<32, 15>, u"ですが、少しだけ見直しましたわ。"),
    Label(Shepherd::Again),
    Stage(kRolandLaughs, kMaidNear),
    Voiced(Cast::kRoland.plate, R<32, 12>, u"さあ、飲み直しましょう。", u"湿っぽい話は、もうおしまいだ。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<32, 13>, u"親父、こっちにも料理を頼む！"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<32, 16>, u"もう、ロラン様ったら。", u"はぐらかすのがお上手ですこと。"),
    CloserWhileHisStoryRuns(Shepherd::Closer),
    EndScene());

// The new barmaid.
enum class Barmaid { Glare = 1, Lean, Pinch, Arrives, Past, Ask, Aside, Closer, Closer2, Settled };

// The barmaid's arrival opens with CloserWhileHisStoryRuns(Barmaid::Closer) before MarkSeen and
// ends with a second one on Barmaid::Closer2, so each use has its own label. There are two
// choices: the reaction to the shepherd joins at Arrives, and the answer about the barmaid joins
// at Settled; Pinch and Aside fall through to their joins. All barmaid lines are Plain, with no
// voice clip.
constexpr auto kScr4200FormerLover2 = Steps(
    Sound(kSnd<"001">), ClearScreen(), Transition(0),
    CloserWhileHisStoryRuns(Barmaid::Closer),
    MarkSeen(kBarmaidSeen), Music(30, kMus<"10">), Backdrop(kInn), Figure1(kRolandStill), Figure2(kMaidNear),
    Wait(30, 30),
    WindowWithFace(kDisguisedFace), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"よう、旦那！　おかげさんで、", u"かかあが帰ってきたよ！"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 1>, u"そうか。そいつはよかった。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 1>, u"まあ、よろしゅうございましたわね。"),
    Figure2(kMaidNear), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"それより旦那、聞いたかい？", u"この店に、新しい給仕が入ったんだ。"),
    Plain(Cast::kShepherd.plate, u"これがまた、えらい別嬪でよう。", u"店の男どもは、みんな目の色が変わってらあ。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 2>, u"……お前、女房が戻ったばかりだろうが。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 2>, u"本当に。懲りない方ですこと。"),
    Figure2(kMaidNear), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(4498)", u"羊飼いをにらむ", u"ロランに寄りかかる", u"ロランをつねる"),
    Branch(Barmaid::Glare, Barmaid::Lean, Barmaid::Pinch), Goto(Barmaid::Arrives),
    Label(Barmaid::Glare), Speaks<Cast::kPrincess>(u"……"),
    Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"ひっ……お、お嬢ちゃん、", u"そんな目で見ねえでくれよ。", u"かかあ一筋だって、本当だよ！"),
    Face(kDisguisedFace), Figure2(kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 3>, u"当然でございます。"),
    Voiced(Cast::kMaid.plate, M<35, 4>, u"奥様を、大事になさいませ。"),
    Figure2(kMaidNear), Face(kShepherdFace),
    Plain(Cast::kShepherd.plate, u"へい……。"),
    Goto(Barmaid::Arrives),
    Label(Barmaid::Lean), Speaks<Cast::kPrincess>(u"……"),
    Figure1(kRolandStartled),
    Voiced(Cast::kRoland.plate, R<35, 3>, u"……お嬢さん？"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 4>, u"急にどうしました。", u"眠くなりましたか。"),
    Voiced(Cast::kRoland.plate, R<35, 5>, u"……まいったな。"),
    Voiced(Cast::kRoland.plate, R<35, 6>, u"まあ、少しだけなら", u"肩をお貸ししますよ。"),
    Goto(Barmaid::Arrives),
    Label(Barmaid::Pinch), Speaks<Cast::kPrincess>(u"……"),
    Figure1(kRolandStartled),
    Voiced(Cast::kRoland.plate, R<35, 7>, u"いてっ！"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 5>, u"あら、お嬢様ったら。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 8>, u"な、何をなさるんです、急に。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 6>, u"ご自分の胸に、", u"お聞きになってごらんなさいませ。"),
    Label(Barmaid::Arrives),
    Stage(kRolandStill, kMaidNear), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"旦那、噂の新しい給仕なら、", u"ほら、いま奥から出てきましたよ。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 9>, u"興味はない。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"またまた。", u"一目見りゃ、旦那だって気が変わりますって。"),
    Face(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 10>, u"俺は、この子らのお守りで", u"手一杯なんだよ。"),
    Figure1(kRolandStill), ClearLayer(Layer::Face), Sound(kSnd<"001">),
    Plain(Cast::kWaitress.plate, u"いらっしゃいませ。", u"ご注文は、お決まりかしら。", u"……あら。"),
    Plain(Cast::kKnight.plate, u"おい、こっちにも酒を頼む！", u"それと、あんたの笑顔もな！"),
    Figure1(kRolandSombre),
    Voiced(Cast::kRoland.plate, R<35, 11>, u"……まさか。"),
    Figure1(kRolandStill), Face(kSoldierFace),
    Plain(Cast::kSoldier.plate, u"旦那？　どうしました、顔色が……。"),
    HideTextWindow(), Sound(kSnd<"058">), Pause(30),
    TextWindow(), Face(kBarmaidFace),
    Plain(Cast::kWaitress.plate, u"お久しぶりね、ロラン。", u"ずいぶん、かわいらしいお連れさんだこと。"),
    ClearLayer(Layer::Face), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 12>, u"……なぜ、お前がここにいる。"),
    Figure1(kRolandStartled),
    Voiced(Cast::kRoland.plate, R<35, 13>, u"王都には、二度と", u"足を踏み入れぬはずだろう！"),
    Face(kDisguisedFace), Stage(kRolandStill, kMaidStartled),
    Voiced(Cast::kMaid.plate, M<35, 7>, u"ロ、ロラン様……？", u"お知り合いの方ですの？"),
    Stage(kRolandSombre, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 14>, u"……昔の、顔見知りです。"),
    Voiced(Cast::kRoland.plate, R<35, 15>, u"すまん。少し、酔ったらしい。"),
    Figure1(kRolandStill), Face(kBarmaidFace),
    Plain(Cast::kWaitress.plate, u"ふふ……どうぞ、ごゆっくり。"),
    Face(kDisguisedFace), Figure1(kRolandSombre),
    Voiced(Cast::kRoland.plate, R<35, 16>, u"……くそっ。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 10), Backdrop(kInn), Figure1(kRolandStill), Figure2(kMaidNear),
    Wait(20, 20),
    WindowWithFace(kDisguisedFace), Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 17>, u"……いや、見苦しいところを", u"お見せしました。"),
    Stage(kRolandStill, kMaidWorried),
    Voiced(Cast::kMaid.plate, M<35, 8>, u"ロラン様、先ほどの方は……。"),
    Voiced(Cast::kMaid.plate, M<35, 9>, u"あの方をご覧になったときのお顔、", u"ただごとではございませんでしたわ。"),
    Stage(kRolandSombre, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 18>, u"……そんなに、顔に出ていましたか。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 10>, u"ええ、はっきりと。"),
    Voiced(Cast::kMaid.plate, M<35, 11>, u"まるで、亡霊でも", u"ご覧になったようでした。"),
    Stage(kRolandSombre, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 19>, u"亡霊、か。", u"……そうかもしれません。"),
    Stage(kRolandStill, kMaidWorried),
    Voiced(Cast::kMaid.plate, M<35, 12>, u"ロラン様……。"),
    Figure2(kMaidNear), ClearText(), Face(kDisguisedFace), Transition(0),
    Choose(u"scr/4200.txt(4879)", u"男の人の過去は聞かないものよ", u"あの女の人は誰なの？", u"わたしは席を外すわ"),
    Branch(Barmaid::Past, Barmaid::Ask, Barmaid::Aside), Goto(Barmaid::Settled),
    Label(Barmaid::Past), Speaks<Cast::kPrincess>(u"男の人の過去は、", u"聞かないものよ。"),
    Figure2(kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 13>, u"……お嬢様のおっしゃる通りですわね。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 20>, u"……かたじけない。"),
    Goto(Barmaid::Settled),
    Label(Barmaid::Ask), Speaks<Cast::kPrincess>(u"あの女の人は、誰なの？"),
    Figure1(kRolandSombre),
    Voiced(Cast::kRoland.plate, R<35, 21>, u"……昔、少しばかり", u"縁のあった女です。"),
    Voiced(Cast::kRoland.plate, R<35, 22>, u"今は、それ以上は申し上げられません。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 14>, u"そう、ですか……。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 23>, u"いずれ、お話しします。必ず。"),
    Goto(Barmaid::Settled),
    Label(Barmaid::Aside), Speaks<Cast::kPrincess>(u"わたしは、席を外すわ。"),
    Figure1(kRolandSays),
    Voiced(Cast::kRoland.plate, R<35, 24>, u"いや、それには及びません。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 15>, u"ですが……。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 25>, u"お二人を置いて、", u"俺だけ残るわけにはいかない。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 16>, u"では、今日はもう", u"お城へ戻りましょう。"),
    Stage(kRolandSays, kMaidNear),
    Voiced(Cast::kRoland.plate, R<35, 26>, u"ええ。……城まで、お送りします。"),
    Voiced(Cast::kRoland.plate, R<35, 27>, u"今日のことは、どうか", u"お忘れください。"),
    Stage(kRolandStill, kMaidNearSays),
    Voiced(Cast::kMaid.plate, M<35, 17>, u"……かしこまりました。"),
    Label(Barmaid::Settled),
    CloserWhileHisStoryRuns(Barmaid::Closer2),
    EndScene());

// Six entries for four step lists: the two FormerLover scenes are registered under two names each,
// and both names point at the same steps.
constexpr SceneDef kScenes[] = {
    Scene<kScr4200InnComrades1>(u"Scr4200InnComrades1"),
    Scene<kScr4200InnComrades3>(u"Scr4200InnComrades3"),
    Scene<kScr4200FormerLover1>(u"Scr4200FormerLover1"),
    Scene<kScr4200FormerLover2>(u"Scr4200FormerLover2"),
    // The names the story's rules and the gallery use.
    Scene<kScr4200FormerLover1>(u"Scr4200PastWoman1"),
    Scene<kScr4200FormerLover2>(u"Scr4200PastWoman2"),
};
// clang-format on

} // namespace

// Returns a view of the static kScenes array, so the span stays valid for the whole run of the
// program.
std::span<const SceneDef> Knight23InnScenes()
{
    // The array converts implicitly to a span of its six entries.
    return kScenes;
}

} // namespace GTav
