// Knight 24, Marcel, in the story events around the princess: two evenings
// with knight 27 (the gallant and the bull), three talks with the bishop at
// the association's seat, his visits to lord 9's portrait and to lord 8,
// who wants a teacher, and the day he carried the princess through the
// castle. Only the carrying changes the affinities; the others mark their
// seen or gallery flag.
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Knight24Cast;

// clang-format off
constexpr int kMarcelUnit = 24;

// Backdrop names for the scenes below, each a kBac<> resource string used as is. kYard opens the
// first evening. kTavern and kTavernLate frame the drinking before and after its fade.
// kCarriedHome is the picture shown when Thibault carries Marcel off, and kCathedral is the place
// of every bishop talk, set again after the mid-talk cuts.
constexpr const char16_t* kYard = kBac<"ha260000">;
constexpr const char16_t* kTavern = kBac<"ha300000">;
constexpr const char16_t* kTavernLate = kBac<"ha300200">;
constexpr const char16_t* kCarriedHome = kBac<"ia470000">;
constexpr const char16_t* kCathedral = kBac<"ha140000">;
// kLordsHall and kLordsRoom serve both lord visits, in opposite order. The portrait visit opens in
// the hall and cuts to the room; the teacher visit opens in the room and shows the second drawing
// in the hall.
constexpr const char16_t* kLordsHall = kBac<"ha110000">;
constexpr const char16_t* kLordsRoom = kBac<"ha100000">;
// kHall opens the carrying. kGallery is where the princess stumbles and also where Marcel sets her
// down, and kCarriedPicture is the picture shown while he carries her.
constexpr const char16_t* kHall = kBac<"ha160000">;
constexpr const char16_t* kGallery = kBac<"ha150000">;
constexpr const char16_t* kCarriedPicture = kBac<"ia020000">;
// Drawn with Sprite on Layer::Effect at the stumble rather than passed to Backdrop, so kGallery is
// not replaced while the face and layer 2 are cleared in the same beat.
constexpr const char16_t* kStumble = kBac<"hb000001">;
// Face pictures set with Face() where the speaker has no stand on screen. kThibaultFace is for his
// line after the tavern narration, when both stands have been cleared. kMarcelFace is for Marcel's
// catch at the stumble, before his stand kMar<1031> appears.
constexpr const char16_t* kThibaultFace = kCha<"cc061001">;
constexpr const char16_t* kMarcelFace = kCha<"cc031001">;

// Speaker plates for Page and VoicePage, read from the plate member of each cast row; kBishop is
// the plate of Cast::kCelestin, whose voice lines come from kCel40.
constexpr const char16_t* kThibault = Cast::kThibault.plate;
constexpr const char16_t* kBishop = Cast::kCelestin.plate;
constexpr const char16_t* kRene = Cast::kRene.plate;
constexpr const char16_t* kArnaud = Cast::kArnaud.plate;

// Stand steps with the layer fixed: Marcel on layer 2 and his partner on layer 1. The yard is the
// exception: kMarLeft puts Marcel on layer 1 and kThiRight puts Thibault on layer 2. A pose change
// is written as another step of the same template, for example kMar<1141> then kMar<1040>, so each
// speaker keeps one side through the whole exchange.
template <int Code> inline constexpr Step kMar = FigureByCode<Cast::kMarcel, Code>(Layer::Figure2);
template <int Code> inline constexpr Step kMarLeft = FigureByCode<Cast::kMarcel, Code>(Layer::Figure1);
template <int Code> inline constexpr Step kThiRight = FigureByCode<Cast::kThibault, Code>(Layer::Figure2);
template <int Code> inline constexpr Step kThiLeft = FigureByCode<Cast::kThibault, Code>(Layer::Figure1);
template <int Code> inline constexpr Step kBishopAt = FigureByCode<Cast::kCelestin, Code>(Layer::Figure1);
template <int Code> inline constexpr Step kReneAt = FigureByCode<Cast::kRene, Code>(Layer::Figure1);
template <int Code> inline constexpr Step kArnaudAt = FigureByCode<Cast::kArnaud, Code>(Layer::Figure1);
// Unlike the fixed-layer stands, this takes the layer at call time and builds a Sprite from the
// maid's PathByCode path. The carrying uses that to put her first line on layer 2 with code 431,
// then every later pose (21, 20, 421, 221) on layer 1 opposite Marcel.
template <int Code, class L> constexpr Step MaidAt(L layer)
{
    return Sprite(layer, PathByCode<Cast::kMaid, Code>());
}

// Voice ids as kVce<prefix, script, scene, line>. kMar61 and kThi61 fix script 4341, scene 61 for
// the first evening, so kMar61<3> is kVce<"mar", 4341, 61, 3>.
template <int Line> inline constexpr const char16_t* kMar61 = kVce<"mar", 4341, 61, Line>;
template <int Line> inline constexpr const char16_t* kThi61 = kVce<"thi", 4341, 61, Line>;
// kMar40 and kCel40 leave the scene open under script 4340. The bishop talks use scenes 31 to 33,
// the portrait visit 20 and the teacher visit 10, so kMar40<32, 8> is Marcel's eighth line in the
// second talk.
template <int Scene, int Line> inline constexpr const char16_t* kMar40 = kVce<"mar", 4340, Scene, Line>;
template <int Scene, int Line> inline constexpr const char16_t* kCel40 = kVce<"cel", 4340, Scene, Line>;
// The carrying fixes script 4320, scene 10 for both Marcel and the maid. Only the line varies: 1
// to 24 for Marcel and 1 to 9 for the maid.
template <int Line> inline constexpr const char16_t* kMar20 = kVce<"mar", 4320, 10, Line>;
template <int Line> inline constexpr const char16_t* kMai20 = kVce<"mai", 4320, 10, Line>;

// A seen flag first, then the music, the place and its stands through 30
// frames, and the text window.
constexpr auto OpeningA(int seenFlag, int fade, const char16_t* music, const char16_t* backdrop, Step stand1, Step stand2)
{
    // Marks the seen flag before any music or picture, so the flag is set as soon as the scene
    // begins. The two stands are placed before the 30-frame wait and so arrive together with the
    // backdrop. The first evening passes a 30-frame music fade; BishopOpening passes 0.
    return Steps(ClearScreen(), Transition(0), MarkSeen(seenFlag), Music(fade, music), Backdrop(backdrop), stand1, stand2,
        Wait(30, 30), TextWindow());
}
// The music first, the stage and text emptied, then the place through 30
// frames.
constexpr auto OpeningB(const char16_t* music, const char16_t* backdrop)
{
    // Sets no flag, draws no stands and leaves the text window hidden. Each caller therefore
    // follows it with TextWindow and its own stands, or with a face, as the carrying does.
    return Steps(Music(0, music), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(backdrop), Wait(30, 30));
}

// ---------------------------------------------------------------- the gallant and the bull

constexpr auto kScr4341FlirtAndBull1 = Steps(
    OpeningA(409, 30, kMus<"03">, kYard, kMarLeft<1040>, kThiRight<1020>),
    kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<1>, u"ティボー殿、少し休みませんか。", u"朝から素振りばかりでは、", u"腕より先に飽きが来ますよ。"),
    kMarLeft<1040>, kThiRight<1021>,
    VoicePage(kThibault, kThi61<1>, u"へっ、マルセルの旦那は", u"すぐ休みたがるんだから。"),
    kThiRight<1020>, kMarLeft<1141>,
    VoicePage(kMarcel, kMar61<2>, u"休むのも稽古のうちです。", u"それに、あちらをご覧なさい。"),
    kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<3>, u"回廊から女官たちが見ています。", u"汗だくの顔ばかり見せては", u"失礼というものでしょう。"),
    kMarLeft<1040>, kThiRight<1221>,
    VoicePage(kThibault, kThi61<2>, u"女官？　どこに……", u"おっ、ほんとだ。手を振ってやがる。"),
    kThiRight<1020>, kMarLeft<1141>,
    VoicePage(kMarcel, kMar61<4>, u"振り返してさしあげなさい。", u"ご婦人の好意を無視するのは無粋です。"),
    kMarLeft<1040>, kThiRight<1421>,
    VoicePage(kThibault, kThi61<3>, u"お、俺ぁそういうのは苦手でさあ。", u"手を振るより、木を引っこ抜くほうが", u"よっぽど楽だ。"),
    kThiRight<1020>, kMarLeft<1241>,
    VoicePage(kMarcel, kMar61<5>, u"ははは、さすがは城いちばんの力持ち。"),
    kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<6>, u"ですが、その腕っぷしで", u"女心は引き寄せられませんよ。"),
    kMarLeft<1040>, kThiRight<1021>,
    VoicePage(kThibault, kThi61<4>, u"女心なんて知らねえや。", u"俺にはやることがあるんでね。"),
    kThiRight<1020>, kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<7>, u"王子殿下を探すこと、ですね。"),
    kMarLeft<1040>, kThiRight<1021>,
    VoicePage(kThibault, kThi61<5>, u"ああ。殿下を見つけるまでは、", u"色恋なんぞにかまけてられねえ。"),
    kThiRight<1020>, kMarLeft<1441>,
    VoicePage(kMarcel, kMar61<8>, u"一途なことだ。", u"まるで角を振り立てた牡牛ですね。"),
    kMarLeft<1040>, kThiRight<1221>,
    VoicePage(kThibault, kThi61<6>, u"牡牛だあ？", u"そりゃ褒めてんのか、けなしてんのか。"),
    kThiRight<1020>, kMarLeft<1141>,
    VoicePage(kMarcel, kMar61<9>, u"もちろん褒めています。", u"牡牛は絵になる生き物ですから。"),
    kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<10>, u"迷いのない、まっすぐな力。", u"私には真似のできないものです。"),
    kMarLeft<1040>, kThiRight<1021>,
    VoicePage(kThibault, kThi61<7>, u"そう言う旦那は、", u"ふらふらした色男ってとこですかい。"),
    kThiRight<1020>, kMarLeft<1241>,
    VoicePage(kMarcel, kMar61<11>, u"色男とは光栄ですね。", u"ふらふらは余計ですが。"),
    kMarLeft<1040>, kThiRight<1421>,
    VoicePage(kThibault, kThi61<8>, u"城の女官で、旦那に声をかけられてねえのは", u"いねえって噂ですぜ。"),
    kThiRight<1020>, kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<12>, u"声をかけるだけです。", u"美しいものを美しいと言うのは、", u"私の性分でしてね。"),
    kMarLeft<1141>,
    VoicePage(kMarcel, kMar61<13>, u"ティボー殿も一度言ってごらんなさい。", u"世界が少し明るくなりますよ。"),
    kMarLeft<1040>, kThiRight<1221>,
    VoicePage(kThibault, kThi61<9>, u"……う、美しい。", u"……だめだ、舌が回らねえ！"),
    kThiRight<1020>, kMarLeft<1241>,
    VoicePage(kMarcel, kMar61<14>, u"ははは！", u"剣より難しいでしょう？"),
    kMarLeft<1040>, kThiRight<1021>,
    VoicePage(kThibault, kThi61<10>, u"まったくだ。", u"旦那の口は、俺の剣より手強えや。"),
    kThiRight<1020>, kMarLeft<1041>,
    VoicePage(kMarcel, kMar61<15>, u"では、交換といきましょう。", u"私はあなたに口説き方を教える。"),
    VoicePage(kMarcel, kMar61<16>, u"あなたは私に、", u"その馬鹿力の出し方を教える。"),
    kMarLeft<1040>, kThiRight<1421>,
    VoicePage(kThibault, kThi61<11>, u"へへっ、そいつは面白え。", u"だが俺の稽古は厳しいですぜ？"),
    kThiRight<1020>, kMarLeft<1141>,
    VoicePage(kMarcel, kMar61<17>, u"望むところです。", u"ただし、顔だけは殴らないでくださいよ。"),
    kMarLeft<1040>, kThiRight<1021>,
    VoicePage(kThibault, kThi61<12>, u"そりゃ約束できねえなあ！", u"さあ、構えてくだせえ！"),
    kThiRight<1020>, kMarLeft<1241>,
    VoicePage(kMarcel, kMar61<18>, u"……やれやれ。", u"とんでもない先生を選んでしまった。"),
    EndScene()
);

// The drinking evening. Unlike the other scenes that set a flag, it uses SetFlag(51, 1) rather
// than MarkSeen, and every line is a Page with no voice id. It runs in three stretches. The first
// is the tavern. The second comes after a switch to kMus<"10"> and FadeOutScene into kTavernLate.
// The third clears both stands over the plain backdrop with transition kTrs<"9"> for the
// narration, Thibault's face and the kCarriedHome picture.
constexpr auto kScr43xxBottomless = Steps(
    SetFlag(51, 1),
    ClearScreen(), Transition(0), Music(30, kMus<"03">),
    Backdrop(kTavern), kThiLeft<1020>, kMar<1141>, TextWindow(),
    Page(kMarcel, u"さあ、今夜は私のおごりです。", u"稽古の礼に、好きなだけ飲んでください。"),
    kMar<1040>, kThiLeft<1021>,
    Page(kThibault, u"旦那、本当にいいんですかい？", u"俺ぁ、飲むとなったら底なしですぜ。"),
    kThiLeft<1020>, kMar<1241>,
    Page(kMarcel, u"底なし？　大げさな。", u"私もこう見えて、旅の酒場で鍛えた口です。"),
    kMar<1040>, kThiLeft<1221>,
    Page(kThibault, u"そんじゃ遠慮なく。", u"おやじ、樽ごと持ってきてくれ！"),
    kThiLeft<1020>, kMar<1441>,
    Page(kMarcel, u"……樽ごと？"),
    kMar<1040>, kThiLeft<1021>,
    Page(kThibault, u"まずは一杯目だ。", u"旦那の絵の腕に、乾杯！"),
    kThiLeft<1020>, kMar<1041>,
    Page(kMarcel, u"ティボー殿の力こぶに、乾杯。"),
    kMar<1040>, kThiLeft<1421>,
    Page(kThibault, u"ぷはあっ、うめえ！", u"もう一杯！"),
    Music(30, kMus<"10">), FadeOutScene(),
    Backdrop(kTavernLate), kThiLeft<1020>, kMar<1040>, Wait(10, 10),
    TextWindow(),
    kMar<1241>,
    Page(kMarcel, u"……ティボー殿、それで何杯目です？"),
    kMar<1040>, kThiLeft<1021>,
    Page(kThibault, u"さあ、二十杯から先は数えてねえや。"),
    kThiLeft<1020>, kMar<1441>,
    Page(kMarcel, u"二十……。", u"私はまだ五杯目なのに、", u"もう天井が回っています。"),
    kMar<1040>, kThiLeft<1221>,
    Page(kThibault, u"だらしねえなあ、旦那。", u"旅の酒場で鍛えたんじゃなかったんですかい？"),
    kThiLeft<1020>, kMar<1241>,
    Page(kMarcel, u"旅の酒場の杯は、", u"これの半分もありませんでした。"),
    kMar<1040>, kThiLeft<1021>,
    Page(kThibault, u"へへっ。", u"田舎の祭りじゃ、これが普通でさあ。"),
    kThiLeft<1020>, kMar<1041>,
    Page(kMarcel, u"牡牛どころか、底の抜けた樽だ……。"),
    kMar<1040>, kThiLeft<1421>,
    Page(kThibault, u"なあ旦那。", u"旦那はなんで騎士になんかなったんで？"),
    kThiLeft<1020>, kMar<1041>,
    Page(kMarcel, u"……酔っているときに", u"聞くことではありませんね。"),
    kMar<1241>,
    Page(kMarcel, u"食べていくため、ですよ。", u"絵では家族を養えなかった。"),
    kMar<1040>, kThiLeft<1021>,
    Page(kThibault, u"そうかい。", u"俺も似たようなもんでさあ。", u"剣しか取り柄がなかったからな。"),
    kThiLeft<1020>, kMar<1141>,
    Page(kMarcel, u"あなたには剣がある。", u"それで十分ではありませんか。"),
    kMar<1040>, kThiLeft<1221>,
    Page(kThibault, u"旦那には絵がある。", u"そいつも十分でさあ。"),
    kThiLeft<1020>, kMar<1441>,
    Page(kMarcel, u"……ははは。", u"これは一本取られました……。"),
    HideTextWindow(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Backdrop(kPlainBackdrop), Wait(10, 10, kTrs<"9">),
    TextWindow(),
    Page(kNarration, u"その夜、マルセルは三杯を重ねたところで", u"卓に突っ伏した。"),
    Page(kNarration, u"ティボーはなおも樽を空け続け、", u"酒場の主人を青ざめさせたという。"),
    Face(kThibaultFace),
    Page(kThibault, u"しょうがねえ旦那だ。", u"よっこらせ、っと。"),
    ClearScreen(), Backdrop(kCarriedHome), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), WaitPage(30),
    TextWindow(),
    Page(kMarcel, u"……う、うう。", u"ここは……どこです……？"),
    Page(kMarcel, u"なぜ私は、", u"牡牛の背中に揺られているのでしょう……。"),
    Page(kThibault, u"誰が牡牛だ、誰が。", u"黙ってねえと落っことしますぜ、旦那。"),
    Page(kMarcel, u"……次は、", u"絵の具を賭けて飲み比べはしません……。"),
    EndScene()
);

// ---------------------------------------------------------------- the bishop

constexpr auto BishopOpening(int seenFlag)
{
    // All three bishop talks share this opening; only the seen flag changes, 121, 122 and 123 in
    // order. Music starts with no fade, the bishop stands at 40 on layer 1 and Marcel at 1020 on
    // layer 2.
    return OpeningA(seenFlag, 0, kMus<"11">, kCathedral, kBishopAt<40>, kMar<1020>);
}

// First talk. Its mid-talk cut clears the screen and shows the plain backdrop with transition
// kTrs<"9">. It then sets kCathedral and both stands again with the same transition before
// reopening the text window.
constexpr auto kScr4340PairWithBishop1 = Steps(
    BishopOpening(121),
    kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 1>), u"おや、騎士殿。", u"聖堂の柱を熱心にご覧になって、", u"何か珍しいものでもありましたか。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<31, 1>), u"これは司教様。", u"柱の彫り物に見とれておりました。"),
    kMar<1121>,
    VoicePage(kMarcel, (kMar40<31, 2>), u"葡萄の蔓が、石なのに", u"風に揺れているように見えるのです。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 2>), u"二百年前の職人の仕事です。", u"そこに目を留める方は、なかなかいません。"),
    VoicePage(kBishop, (kCel40<31, 3>), u"失礼ですが、お名前は？"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<31, 3>), u"マルセルと申します。", u"王女殿下にお仕えする騎士です。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 4>), u"セレスタンです。", u"協会の司教を務めております。"),
    VoicePage(kBishop, (kCel40<31, 5>), u"騎士殿の目は、", u"剣を振るう人の目ではありませんね。"),
    ClearScreen(),
    Backdrop(kPlainBackdrop), Wait(20, 20, kTrs<"9">),
    Backdrop(kCathedral), kBishopAt<40>, kMar<1020>, Wait(20, 20, kTrs<"9">),
    TextWindow(),
    kMar<1221>,
    VoicePage(kMarcel, (kMar40<31, 4>), u"……見抜かれてしまいましたか。", u"昔は絵を描いておりました。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 6>), u"やはり。", u"指の先に、まだ絵の具の色が", u"残っておいでだ。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<31, 5>), u"洗っても落ちないのです。", u"困ったものです。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 7>), u"困ることはありません。", u"神が授けた手の証でしょう。"),
    kBishopAt<40>, kMar<1421>,
    VoicePage(kMarcel, (kMar40<31, 6>), u"神が、ですか。", u"神は私に、ずいぶんと貧しい才を", u"授けてくださったようですが。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 8>), u"貧しいかどうかは、", u"描いたものが決めることです。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<31, 7>), u"もう描いていないのです。", u"絵では、母の薬代が払えませんので。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 9>), u"……そうでしたか。", u"それは、つらい選択でしたね。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<31, 8>), u"つらくはありません。", u"騎士の務めも、慣れれば悪くない。"),
    kMar<1221>,
    VoicePage(kMarcel, (kMar40<31, 9>), u"……と、自分に言い聞かせております。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 10>), u"正直な方だ。"),
    VoicePage(kBishop, (kCel40<31, 11>), u"この聖堂には、描かれるのを待っている", u"白い壁がいくつもあります。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<31, 10>), u"白い壁、ですか。"),
    VoicePage(kMarcel, (kMar40<31, 11>), u"……いけませんね。", u"もう頭の中で、色を置き始めている。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 12>), u"それでよいのです。", u"描きたいという心を、", u"無理に閉じ込めることはありません。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<31, 12>), u"司教様は、人を口説くのがお上手だ。", u"私よりも上手かもしれません。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<31, 13>), u"ふふ、光栄です。", u"またいつでもいらしてください、マルセル殿。"),
    EndScene()
);

// Second talk. Its cut repeats the first talk's steps without a transition argument. It ends with
// Marcel's stand cleared from layer 2, sound kSnd<"008"> and a 30-frame pause. The bishop then
// speaks the last two lines alone, in pose 31.
constexpr auto kScr4340PairWithBishop2 = Steps(
    BishopOpening(122),
    kBishopAt<41>,
    VoicePage(kBishop, (kCel40<32, 1>), u"マルセル殿、また来てくださいましたね。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<32, 1>), u"あの白い壁が、", u"どうにも頭から離れませんでね。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMar40<32, 2>), u"今日は、少し描いてきたものを", u"お見せしようと思いまして。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<32, 2>), u"これは……。", u"聖堂の窓から差す光、ですね。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<32, 3>), u"宿舎の窓から見た朝日を、", u"思い出しながら描きました。"),
    kMar<1221>,
    VoicePage(kMarcel, (kMar40<32, 4>), u"何年も筆を持っていなかったので、", u"線が震えてしまって。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<32, 3>), u"震えた線にも、", u"祈りのような美しさがあります。"),
    kBishopAt<40>, kMar<1421>,
    VoicePage(kMarcel, (kMar40<32, 5>), u"祈り、ですか。", u"私は神に祈ったことなど、", u"ほとんどないのですが。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<32, 4>), u"描くことが、あなたの祈りなのでしょう。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<32, 6>), u"……司教様と話していると、", u"剣を持っている自分が", u"だんだん分からなくなります。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<32, 5>), u"迷うのは悪いことではありません。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<32, 7>), u"迷ってばかりの人生ですよ。", u"旅をしていた頃から。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<32, 6>), u"では、今日はひとつ", u"迷いを増やしてさしあげましょう。"),
    VoicePage(kBishop, (kCel40<32, 7>), u"聖都アルバの大聖堂が、", u"天井画の描き手を探しているのです。"),
    ClearScreen(),
    Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kCathedral), kBishopAt<40>, kMar<1020>, Wait(20, 20),
    TextWindow(),
    kMar<1221>,
    VoicePage(kMarcel, (kMar40<32, 8>), u"……大聖堂の天井画。", u"絵描きなら、誰もが夢見る仕事です。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMar40<32, 9>), u"ですが、私は王女殿下の騎士です。", u"試練の間は、お側を離れられません。"),
    kMar<1421>,
    VoicePage(kMarcel, (kMar40<32, 10>), u"それに、この手がいつまで", u"筆を握れるかも分かりませんし。"),
    kMar<1121>,
    VoicePage(kMarcel, (kMar40<32, 11>), u"……いえ、今のは忘れてください。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMar40<32, 12>), u"お話はありがたく伺っておきます。", u"それでは、失礼いたします。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    kBishopAt<31>,
    VoicePage(kBishop, (kCel40<32, 8>), u"……あの手。", u"やはり、どこか痛めておいでか。"),
    VoicePage(kBishop, (kCel40<32, 9>), u"神よ、あの方の手に", u"もうしばらくの時をお与えください。"),
    EndScene()
);

// Third talk, with no mid-talk cut. Its exit follows the second talk's, but with sound kSnd<"010">
// and Wait(10, 30) instead of Wait(20, 30), before the bishop's closing line in pose 31.
constexpr auto kScr4340PairWithBishop3 = Steps(
    BishopOpening(123),
    kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 1>), u"マルセル殿。", u"今日は顔色がすぐれませんね。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<33, 1>), u"司教様には隠せませんね。"),
    kMar<1221>,
    VoicePage(kMarcel, (kMar40<33, 2>), u"右手が、思うように動かなくなってきました。", u"剣も筆も、長くは握れない。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 2>), u"……やはり、そうでしたか。", u"協会の医師に診せましょうか。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<33, 3>), u"ありがとうございます。", u"ですが、もう診てもらいました。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 3>), u"それで、何と？"),
    kBishopAt<40>, kMar<1421>,
    VoicePage(kMarcel, (kMar40<33, 4>), u"剣を捨てれば、筆はまだ握れるだろうと。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 4>), u"それならば、", u"答えは決まっているのではありませんか。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<33, 5>), u"簡単に言ってくださる。", u"剣を捨てれば、姫君をお守りできない。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 5>), u"人を守るのは、剣だけではありません。"),
    VoicePage(kBishop, (kCel40<33, 6>), u"あなたの描いた光が、", u"いつか誰かの心を守ることもあるでしょう。"),
    kBishopAt<40>, kMar<1021>,
    VoicePage(kMarcel, (kMar40<33, 6>), u"……司教様は、", u"いつも私の欲しい言葉をくださる。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 7>), u"私はただ、", u"思ったことを申し上げているだけです。"),
    kBishopAt<40>, kMar<1221>,
    VoicePage(kMarcel, (kMar40<33, 7>), u"大聖堂のお話、", u"まだ決めることはできません。"),
    kMar<1021>,
    VoicePage(kMarcel, (kMar40<33, 8>), u"試練が終わるまでは、", u"騎士として姫君のお側にいたいのです。"),
    kMar<1020>, kBishopAt<41>,
    VoicePage(kBishop, (kCel40<33, 8>), u"それでよいのです。", u"壁は、いつまでも待っています。"),
    kBishopAt<40>, kMar<1121>,
    VoicePage(kMarcel, (kMar40<33, 9>), u"ありがとうございます、セレスタン殿。", u"では、またいつか。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"010">), Wait(10, 30), Pause(30),
    kBishopAt<31>,
    VoicePage(kBishop, (kCel40<33, 9>), u"……あの方の行く道に、", u"やさしい光がありますように。"),
    EndScene()
);

// ---------------------------------------------------------------- lord 9's portrait

constexpr auto kScr4340WomanInThePortrait = Steps(
    OpeningB(kMus<"06">, kLordsHall),
    TextWindow(), kReneAt<121>, kMar<1040>,
    Page(kRene, u"ようこそ、マルセル殿。", u"王女殿下の騎士が、私に何のご用かな。"),
    kReneAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<20, 1>), u"殿下のお使いで、ご挨拶に参りました。", u"……それにしても、見事なお屋敷ですね。"),
    kMar<1040>, kReneAt<21>,
    Page(kRene, u"お褒めにあずかり光栄だ。", u"絵がお好きかね？"),
    kReneAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<20, 2>), u"ええ、いささか。", u"この広間の絵は、どれも一級品です。"),
    kMar<1040>, kReneAt<221>,
    Page(kRene, u"目が利くようだ。", u"では、奥の部屋の一枚もお目にかけよう。"),
    Page(kRene, u"私の、いちばんの宝物だ。"),
    kReneAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<20, 3>), u"それは楽しみです。"),
    kMar<1040>, kReneAt<21>,
    Page(kRene, u"旅の絵描きが描いたという、", u"名もない女性の肖像画でね。"),
    Page(kRene, u"市で見かけて、", u"ひと目で心を奪われてしまった。"),
    kReneAt<20>, kMar<1241>,
    VoicePage(kMarcel, (kMar40<20, 4>), u"……旅の絵描き、ですか。"),
    kMar<1040>, kReneAt<121>,
    Page(kRene, u"さあ、こちらへ。"),
    kReneAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<20, 5>), u"失礼いたします。"),
    ClearScreen(),
    Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kLordsRoom), kReneAt<20>, kMar<1040>, Wait(20, 20, kTrs<"6">),
    TextWindow(),
    kReneAt<121>,
    Page(kRene, u"これだ。", u"美しいだろう？"),
    kReneAt<20>, kMar<1441>,
    VoicePage(kMarcel, (kMar40<20, 6>), u"……この絵は。"),
    kMar<1040>, kReneAt<21>,
    Page(kRene, u"病の床にある娘だそうだ。", u"やつれているのに、", u"なぜか目が離せない。"),
    Page(kRene, u"描きかけのまま、", u"絵描きは姿を消したらしい。"),
    kReneAt<20>, kMar<1241>,
    VoicePage(kMarcel, (kMar40<20, 7>), u"……ええ。", u"この絵は、描きかけです。"),
    kMar<1040>, kReneAt<221>,
    Page(kRene, u"分かるのかね？"),
    kReneAt<20>, kMar<1441>,
    VoicePage(kMarcel, (kMar40<20, 8>), u"描いたのは、私ですから。"),
    kMar<1040>, kReneAt<421>,
    Page(kRene, u"……なんと。", u"君が、この絵の？"),
    kReneAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<20, 9>), u"ある町で、母親に頼まれて", u"病気の娘さんを描きました。"),
    VoicePage(kMarcel, (kMar40<20, 10>), u"けれど、絵が仕上がる前に", u"その子は亡くなってしまった。"),
    kMar<1241>,
    VoicePage(kMarcel, (kMar40<20, 11>), u"母親は、これはあの子じゃないと", u"泣きました。"),
    kMar<1040>, kReneAt<21>,
    Page(kRene, u"それで、絵を手放したのか。"),
    kReneAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<20, 12>), u"置いてきたのです。", u"筆と一緒に。"),
    kMar<1040>, kReneAt<221>,
    Page(kRene, u"……私には、この娘が", u"生きているように見えるよ。"),
    Page(kRene, u"つらい床の上でも、", u"誰かに笑いかけようとしている顔だ。"),
    kReneAt<20>, kMar<1441>,
    VoicePage(kMarcel, (kMar40<20, 13>), u"そう、見えますか。"),
    kMar<1040>, kReneAt<21>,
    Page(kRene, u"少なくとも、私にはそう見えるよ。"),
    Backdrop(kLordsRoom), kReneAt<20>, kMar<1040>, Wait(30, 30, kTrs<"6">),
    TextWindow(),
    kReneAt<121>,
    Page(kRene, u"マルセル殿。", u"この絵を描き上げてはもらえないか。"),
    kReneAt<20>, kMar<1241>,
    VoicePage(kMarcel, (kMar40<20, 14>), u"……今の私には、できません。", u"この手は、もう剣を握る手です。"),
    kMar<1040>, kReneAt<21>,
    Page(kRene, u"そうか。", u"無理を言った。"),
    Page(kRene, u"だが、この絵は私が守ろう。", u"いつか君の気が変わる日まで。"),
    kReneAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<20, 15>), u"ありがとうございます、ルネ殿。", u"この子も、よい家に", u"もらわれたようです。"),
    kMar<1040>, kReneAt<421>,
    Page(kRene, u"礼には及ばない。", u"美しいものを愛でるのは、", u"私の生きがいだからね。"),
    kReneAt<221>,
    Page(kRene, u"また、いつでも", u"この娘に会いに来てくれたまえ。"),
    EndScene()
);

// ---------------------------------------------------------------- lord 8's teacher

constexpr auto kScr4340Teacher = Steps(
    OpeningB(kMus<"06">, kLordsRoom),
    TextWindow(), kMar<1040>, kArnaudAt<121>,
    Page(kArnaud, u"あ、あの……", u"王女様の騎士の、マルセルさんですよね。"),
    kArnaudAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<10, 1>), u"ええ、アルノー様。", u"殿下のお使いで参りました。"),
    kMar<1040>, kArnaudAt<21>,
    Page(kArnaud, u"き、聞いたんです。", u"マルセルさんは、絵が描けるって。"),
    kArnaudAt<20>, kMar<1241>,
    VoicePage(kMarcel, (kMar40<10, 2>), u"……どなたからです？", u"ずいぶんと噂が早い。"),
    kMar<1040>, kArnaudAt<421>,
    Page(kArnaud, u"僕に、絵を教えてください！"),
    kArnaudAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<10, 3>), u"私が、アルノー様に？"),
    kMar<1040>, kArnaudAt<21>,
    Page(kArnaud, u"領主の仕事ばかりで、", u"毎日、書類に名前を書くだけなんです。"),
    Page(kArnaud, u"でも、絵を描いているときだけは、", u"ほっとできるから……。"),
    kArnaudAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<10, 4>), u"なるほど。", u"描いたものを見せていただけますか？"),
    kMar<1040>, kArnaudAt<121>,
    Page(kArnaud, u"は、はい。", u"これ……お城の庭の木です。"),
    kArnaudAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<10, 5>), u"ほう。", u"葉の一枚一枚まで、よく見て描いている。"),
    kMar<1041>,
    VoicePage(kMarcel, (kMar40<10, 6>), u"ただ、少し見すぎですね。"),
    kMar<1040>, kArnaudAt<21>,
    Page(kArnaud, u"見すぎ、ですか？"),
    kArnaudAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<10, 7>), u"葉を全部描こうとすると、", u"木が息苦しそうに見えるのです。"),
    VoicePage(kMarcel, (kMar40<10, 8>), u"描かないところを残すと、", u"そこに風が通ります。"),
    kMar<1040>, kArnaudAt<421>,
    Page(kArnaud, u"描かないところに、風……。"),
    Page(kArnaud, u"ぼ、僕、全部ちゃんとやらなきゃって、", u"いつも思ってて。"),
    kArnaudAt<20>, kMar<1241>,
    VoicePage(kMarcel, (kMar40<10, 9>), u"お仕事も、絵と同じかもしれませんね。", u"全部を一人で抱えては、息が詰まる。"),
    kMar<1040>, kArnaudAt<121>,
    Page(kArnaud, u"……マルセルさんって、", u"先生みたいだ。"),
    kArnaudAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<10, 10>), u"先生はよしてください。", u"柄ではありません。"),
    kMar<1040>, kArnaudAt<21>,
    Page(kArnaud, u"じゃあ、もう一枚描くので、", u"見てもらえますか？"),
    ClearScreen(),
    Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kLordsHall), Wait(0, 10),
    TextWindow(), kMar<1040>, kArnaudAt<121>,
    Page(kArnaud, u"できました！", u"今度は、描かないところを残してみました。"),
    kArnaudAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<10, 11>), u"……ええ、見違えました。", u"木が、気持ちよさそうに立っている。"),
    kMar<1040>, kArnaudAt<421>,
    Page(kArnaud, u"本当ですか！"),
    kArnaudAt<20>, kMar<1041>,
    VoicePage(kMarcel, (kMar40<10, 12>), u"本当です。", u"アルノー様には、見る力がある。"),
    kMar<1040>, kArnaudAt<21>,
    Page(kArnaud, u"また、教えに来てくれますか？"),
    kArnaudAt<20>, kMar<1241>,
    VoicePage(kMarcel, (kMar40<10, 13>), u"殿下のお許しがあれば、", u"喜んで。"),
    kMar<1040>, kArnaudAt<121>,
    Page(kArnaud, u"約束ですよ、先生！"),
    kArnaudAt<20>, kMar<1141>,
    VoicePage(kMarcel, (kMar40<10, 14>), u"ですから、先生はよしてくださいと……。"),
    kMar<1041>,
    VoicePage(kMarcel, (kMar40<10, 15>), u"……まあ、悪い気はしませんね。"),
    EndScene()
);

// ---------------------------------------------------------------- the princess carried

enum class Carry { Hand = 1, Look, Decline, Meet, Thanks, Protest, Still, Close, Rewarded };

// Two choices, each ending at a join label. At the stumble, Hand reaches Meet after one line and
// Look after three. Decline has two lines, then the maid's face and her cry, and falls through
// into Meet, so only that path shows her before Meet places her on layer 1. At the gallery,
// Thanks, Protest and Still meet at Close. Carry numbers its labels like Lesson: answers 1 to 3,
// join 4, answers 5 to 7, join 8, reward 9. The reward is the same 700 each way outside a replay.
constexpr auto kScr4320PrincessCarryBody = Steps(
    OpeningB(kMus<"08">, kHall),
    Face(kPrincessFace), TextWindow(), Sound(kSnd<"012">), Pause(30),
    MaidAt<431>(Layer::Figure2),
    VoicePage(kMaid, kMai20<1>, u"姫様、お急ぎくださいませ！", u"謁見の刻限に遅れてしまいますわ！"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Sound(kSnd<"010">), Backdrop(kGallery), Face(kPrincessFace), TextWindow(), Wait(30, 30, kTrs<"6">), Pause(10),
    Sprite(Layer::Effect, kStumble), ClearLayer(Layer::Face), ClearLayer(Layer::Figure2), Sound(kSnd<"049">), Wait(20, 30),
    Sound(kSnd<"020">), Pause(10),
    TextWindow(), Face(kMarcelFace),
    VoicePage(kMarcel, kMar20<1>, u"おっと、危ない。"),
    ClearLayer(Layer::Face), kMar<1031>,
    VoicePage(kMarcel, kMar20<2>, u"回廊を走ってはいけませんよ、姫君。", u"美しいお顔に傷でもついたら大変だ。"),
    VoicePage(kMarcel, kMar20<3>, u"さあ、お手をどうぞ。", u"立てますか？"),
    Face(kPrincessFace), kMar<1030>, ClearText(), Transition(0),
    Choose(u"scr/4320.txt(168)", u"差し出された手を取る", u"黙って見上げる", u"一人で立てるわ"),
    Branch(Carry::Hand, Carry::Look, Carry::Decline),
    Goto(Carry::Meet),
    Label(Carry::Hand),
    kMar<1011>,
    VoicePage(kMarcel, kMar20<4>, u"……おや、足をくじかれましたか。", u"これでは歩けませんね。"),
    Goto(Carry::Meet),
    Label(Carry::Look),
    Page(kPrincess, u"……"),
    kMar<1031>,
    VoicePage(kMarcel, kMar20<5>, u"そんなに見つめられると、", u"照れてしまいますよ。"),
    VoicePage(kMarcel, kMar20<6>, u"……ああ、足をくじかれたのですね。"),
    kMar<1011>,
    VoicePage(kMarcel, kMar20<7>, u"失礼、少し我慢してください。"),
    Goto(Carry::Meet),
    Label(Carry::Decline),
    Page(kPrincess, u"一人で立てるわ"),
    kMar<1031>,
    VoicePage(kMarcel, kMar20<8>, u"そうおっしゃらずに。", u"ほら、足首が腫れています。"),
    VoicePage(kMarcel, kMar20<9>, u"強がりも、お美しいですがね。"),
    CastFace<Cast::kMaid, 0, 1>(),
    VoicePage(kMaid, kMai20<2>, u"姫様！", u"まあ、お怪我を！？"),
    Label(Carry::Meet),
    Face(kPrincessFace),
    kMar<1040>, MaidAt<21>(Layer::Figure1),
    VoicePage(kMaid, kMai20<3>, u"マルセル様、姫様は謁見に", u"お急ぎなのです。"),
    MaidAt<20>(Layer::Figure1), kMar<1041>,
    VoicePage(kMarcel, kMar20<10>, u"それは困りましたね。", u"この足では、とても間に合わない。"),
    kMar<1141>,
    VoicePage(kMarcel, kMar20<11>, u"では、私がお運びしましょう。"),
    kMar<1040>, MaidAt<421>(Layer::Figure1),
    VoicePage(kMaid, kMai20<4>, u"お、お運びするって……", u"まさか、抱きかかえて？"),
    VoicePage(kMaid, kMai20<5>, u"城じゅうの者が見ておりますのよ！"),
    MaidAt<20>(Layer::Figure1), kMar<1441>,
    VoicePage(kMarcel, kMar20<12>, u"見せておけばいいのです。", u"姫君を遅刻させるよりはましでしょう。"),
    kMar<1041>,
    VoicePage(kMarcel, kMar20<13>, u"侍女殿、道を開けてください。"),
    kMar<1040>, MaidAt<221>(Layer::Figure1),
    VoicePage(kMaid, kMai20<6>, u"……もう、知りませんわよ！"),
    MaidAt<20>(Layer::Figure1), kMar<1141>,
    VoicePage(kMarcel, kMar20<14>, u"さあ、姫君。", u"しっかりつかまっていてください。"),
    kMar<1040>, MaidAt<21>(Layer::Figure1),
    VoicePage(kMaid, kMai20<7>, u"摂政様に叱られても、", u"わたくしは存じませんからね！"),
    ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2), HideTextWindow(), Transition(0),
    Sound(kSnd<"014">), Backdrop(kCarriedPicture), WaitPage(30),
    TextWindow(),
    VoicePage(kMarcel, kMar20<15>, u"軽いですね、姫君。", u"羽根を抱えているようだ。"),
    CastFace<Cast::kMaid, 0, 1>(),
    VoicePage(kMaid, kMai20<8>, u"ああっ、女官たちが", u"窓から見ておりますわ……！"),
    ClearLayer(Layer::Face),
    VoicePage(kMarcel, kMar20<16>, u"手でも振ってさしあげましょうか。"),
    Sound(kSnd<"010">), Pause(20),
    CastFace<Cast::kMaid, 0, 1>(),
    VoicePage(kMaid, kMai20<9>, u"振らないでくださいまし！"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kGallery), kMar<1030>, Wait(10, 10),
    TextWindow(), Face(kPrincessFace), kMar<1031>,
    VoicePage(kMarcel, kMar20<17>, u"さあ、着きましたよ。", u"謁見には、なんとか間に合いそうだ。"),
    kMar<1030>, ChoicePromptKeepingFace(),
    Choose(u"scr/4320.txt(397)", u"ありがとう、間に合ったわ", u"もう少しやり方があったでしょう", u"黙って手を差し出す"),
    Branch(Carry::Thanks, Carry::Protest, Carry::Still),
    Goto(Carry::Close),
    Label(Carry::Thanks),
    Page(kPrincess, u"ありがとう、間に合ったわ"),
    kMar<1131>,
    VoicePage(kMarcel, kMar20<18>, u"お役に立てて光栄です。"),
    Goto(Carry::Close),
    Label(Carry::Protest),
    Page(kPrincess, u"もう少しやり方があったでしょう"),
    kMar<1431>,
    VoicePage(kMarcel, kMar20<19>, u"これは手厳しい。", u"ですが、ほかに早い方法が", u"思いつかなかったもので。"),
    Goto(Carry::Close),
    Label(Carry::Still),
    Page(kPrincess, u"……"),
    kMar<1131>,
    VoicePage(kMarcel, kMar20<20>, u"……おや、このお手は？"),
    kMar<1011>,
    VoicePage(kMarcel, kMar20<21>, u"なるほど、騎士の礼ですね。"),
    VoicePage(kMarcel, kMar20<22>, u"では、謹んで。", u"……姫君の御手に、感謝の口づけを。"),
    Label(Carry::Close),
    kMar<1031>,
    VoicePage(kMarcel, kMar20<23>, u"足は、あとで寮母殿に診てもらってください。"),
    kMar<1131>,
    VoicePage(kMarcel, kMar20<24>, u"では、謁見の間までは", u"ご自分の足で。いってらっしゃいませ。"),
    OutsideReplay(Carry::Rewarded, AddAffinity(1, kMarcelUnit, 700), AddAffinity(kMarcelUnit, 1, 700)),
    EndScene()
);

// Defined on its own so one definition serves twice: it is listed in kScenes under
// Scr4320PrincessCarryBody and is the target of the Call in kScr4320PrincessCarry.
constexpr SceneDef kPrincessCarryBody = Scene<kScr4320PrincessCarryBody>(u"Scr4320PrincessCarryBody");

// A one-step list that only calls the body scene. With the Scr4320AutoStoryPiece1 entry, three
// names in kScenes lead to the same carrying steps, and the affinity reward inside them stays
// behind OutsideReplay for each.
constexpr Step kScr4320PrincessCarry[] = {
    Call(kPrincessCarryBody),
};

// Eleven entries over nine step lists. The first evening's list is registered under two names, and
// the carrying body under two more, with a third name reaching it through Call. The two lord
// visits open through OpeningB and set no flag.
constexpr SceneDef kScenes[] = {
    Scene<kScr4341FlirtAndBull1>(u"Scr4341FlirtAndBull1"),
    // The training rules of knights 24 and 27 call the first evening by this name.
    Scene<kScr4341FlirtAndBull1>(u"Scr4341FlirtAndBull2"),
    Scene<kScr43xxBottomless>(u"Scr43xxBottomless"),
    Scene<kScr4340PairWithBishop1>(u"Scr4340PairWithBishop1"),
    Scene<kScr4340PairWithBishop2>(u"Scr4340PairWithBishop2"),
    Scene<kScr4340PairWithBishop3>(u"Scr4340PairWithBishop3"),
    Scene<kScr4340WomanInThePortrait>(u"Scr4340WomanInThePortrait"),
    Scene<kScr4340Teacher>(u"Scr4340Teacher"),
    kPrincessCarryBody,
    // The automatic story and knight 24's rules play the carrying by this name.
    Scene<kScr4320PrincessCarryBody>(u"Scr4320AutoStoryPiece1"),
    Scene<kScr4320PrincessCarry>(u"Scr4320PrincessCarry"),
};
// clang-format on

} // namespace

// Returns the table as a span over kScenes, which has static storage, so the view stays valid for
// the whole run.
std::span<const SceneDef> Knight24StoryScenes()
{
    // The array converts to the span implicitly, and the span's length is the array's eleven
    // entries.
    return kScenes;
}

} // namespace GTav
