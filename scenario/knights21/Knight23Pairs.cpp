// Knight 23, Roland: the training he shares with fellow knights. With
// Thibault (knight 27) it ends in a night of drinking that empties the
// barracks' wine store; with Noel (knight 26), a bout won by a body charge
// and the showy sword of a knight set against an assassin's; with Hugues
// (knight 21), his pupil, a chain of three lessons on the weight a sword
// that has never killed lacks. The rules mark each event fired; the first
// lesson opens its gallery item on every play.
#include "scenario/cast/Cast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kNoelFace = PathByCode<Cast::kNoel, 1>();
// kNoelStands and kNoelSpeaks are the silent and talking pictures the Noel bout swaps between.
// Before each change of speaker, the speaker's layer gets the Speaks picture and the other layer
// gets the Stands one. Noel's code numbers (30, 31) differ from the 1030/1031 pair used for
// Roland, Hugues and Thibault, so a number here only means something together with its cast code.
constexpr const char16_t* kNoelStands = PathByCode<Cast::kNoel, 30>();
// Also put on Figure2 for Noel's lines in the middle of the fight, where Figure1 may already have
// been cleared by ClearLayer.
constexpr const char16_t* kNoelSpeaks = PathByCode<Cast::kNoel, 31>();
// Each of the five step arrays in this file opens on this backdrop. The Noel bout stays on it
// throughout. Part1 and Part3 come back to it after a cut, by passing it to Backdrop again
// together with both figures.
constexpr const char16_t* kTrainingGround = kBac<"ha260000">;
// Used only in the Thibault scene. After ClearScreen and a pause on kPlainDark, the second half
// plays here with the maid alone on Figure2.
constexpr const char16_t* kKitchen = kBac<"ha330000">;
// Shown briefly between two backdrops, as a cut. In Part3 the two Waits around it take kTrs<"9">
// as a third argument; in the Thibault scene they have no third argument.
constexpr const char16_t* kPlainDark = kBac<"hb000100">;
// Drawn only in Part1. It comes after Sound, ClearScreen, Transition(30) and WaitPage(30), with no
// figures on screen. Roland's closing line and Hugues's bruised-face line play over this picture
// before FadeOutSceneAlt returns to the training ground.
constexpr const char16_t* kSparringPicture = kBac<"ia520000">;
// Overlay used as the final impact of the Noel bout's opening exchange, after two other overlays.
// In Part3 it is paired with sound 006 on Roland's opening order.
constexpr const char16_t* kClash = kBac<"hb020004">;
// Taken from kCha by key instead of PathByCode. It is shown through Face while the head cook's two
// unvoiced lines play. ClearLayer(kLayerFace) then removes it before the maid answers on Figure2.
constexpr const char16_t* kCookFace = kCha<"ce170001">;
// Shown through Face in Part1 right after the sparring picture, for Hugues's one line there.
// FadeOutSceneAlt follows it, and both figures are redrawn afterwards.
constexpr const char16_t* kHuguesBruisedFace = PathByCode<Cast::kHugues, 1301>();
// Roland's silent picture. He always stands on Figure1 in this file, and his partner on Figure2.
constexpr const char16_t* kRolandStands = PathByCode<Cast::kRoland, 1030>();
// Put on Figure1 before each run of Roland's lines. When one speaker has several lines in a row,
// the swap is made once, before the first of them.
constexpr const char16_t* kRolandSpeaks = PathByCode<Cast::kRoland, 1031>();
// Takes the place of kRolandSpeaks on lines that begin an exchange of blows. These are "よし、来い！"
// and "甘い！" in the Noel bout, and the opening order of Part3.
constexpr const char16_t* kRolandShouts = PathByCode<Cast::kRoland, 1231>();
// Hugues's silent and talking pair, used on Figure2 in all three Hugues parts.
constexpr const char16_t* kHuguesStands = PathByCode<Cast::kHugues, 1030>();
constexpr const char16_t* kHuguesSpeaks = PathByCode<Cast::kHugues, 1031>();
// Thibault's pair, with the same 1030/1031 numbers as Roland's and Hugues's pairs.
constexpr const char16_t* kThibaultStands = PathByCode<Cast::kThibault, 1030>();
constexpr const char16_t* kThibaultSpeaks = PathByCode<Cast::kThibault, 1031>();
// The maid's pair, which uses code numbers 20/21. It appears only in the kitchen half of the
// Thibault scene, always on Figure2.
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 20>();
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 21>();
// Flag index that Part1 sets to 1 with SetFlag. SetFlag runs right after MarkSeen(207), before
// music or any picture. No other scene in this file sets a flag.
constexpr int kGalleryFlagLesson1 = 37;

// Roland's voice path is built by kVce with the code "rol" and script number 4241. Scene picks the
// conversation: 30 for Thibault, 20 for Noel, 11–13 for Hugues parts 1–3. Line counts from 1
// within that scene. For example, R<12, 3> is Roland's third voiced line of Part2.
template <int Scene, int Line> constexpr const char16_t* R = kVce<"rol", 4241, Scene, Line>;
// Built by kHugVce, which takes no code string but the same 4241 and scene numbers as R. H<11, 1>
// and R<11, 1> therefore belong to the same Part1 conversation, but each speaker's lines are
// numbered separately.
template <int Scene, int Line> constexpr const char16_t* H = kHugVce<4241, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* T = kVce<"thi", 4241, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* M = kMaiVce<4241, Scene, Line>;
// Fixes the scene at 20, so each Noel line needs only its number. The bout runs N<1> to N<18>.
template <int Line> constexpr const char16_t* N = kVce<"noe", 4241, 20, Line>;
// Alias for R<20, Line>. Roland's Noel-bout lines R20<1> to R20<22> share script 4241 and scene 20
// with N, but the two counts are independent.
template <int Line> constexpr const char16_t* R20 = R<20, Line>;




// The dialogue alternates Figure1 and Figure2 between Speaks and Stands before every change of
// speaker. After Roland's last line, ClearScreen, kPlainDark and kKitchen cut to the kitchen.
// TextWindow is issued again before the maid speaks, as it is after every ClearScreen in this
// file. The cook's lines pass no VoiceLine.
constexpr Step kScr4241PairWith27[] = {
    ClearScreen(), Transition(0), MarkSeen(216), Music(30, kMus<"03">),
    Backdrop(kTrainingGround), Figure1(kRolandStands), Figure2(kThibaultStands), Wait(30, 30),
    TextWindow(), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 1> }, u"ティボー、稽古はこのくらいにして、", u"町へ飯でも食いに行かんか。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 1> }, u"町へですかい？"),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 2> }, u"いやあ、俺は兵舎の飯で十分でさあ。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 2> }, u"遠慮するな。今日は俺のおごりだ。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 3> }, u"遠慮じゃねえんです。兵舎の", u"飯炊きの婆さんの飯が、うめえんで。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 3> }, u"ほう、お前もあの婆さんの", u"世話になってる口か。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 4> }, u"へい。あの味は、国のおふくろの", u"飯を思い出させてくれるんでさあ。"),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 5> }, u"町の小洒落た店より、", u"よっぽど腹に染みるんですよ。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 4> }, u"はっは、違いない。", u"で、酒のほうはどうだ。いける口か。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 6> }, u"酒ですかい。", u"……まあ、嫌いじゃねえです。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 5> }, u"なんだ、歯切れが悪いな。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 7> }, u"騒いで飲むのは、どうも性に合わねえ。", u"気心の知れた連中と、静かにやるのが好きで。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 6> }, u"……ティボー。", u"お前、いいことを言うじゃないか！"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 8> }, u"へ？"),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 9> }, u"旦那、なんでそんなに", u"嬉しそうなんで？"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 7> }, u"俺もまったく同じだ。酒は、", u"気の合う仲間と静かにやるに限る。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 10> }, u"ロランの旦那もですかい！"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 8> }, u"よし、決まりだ。今夜は兵舎で、", u"夜通し飲み明かそうじゃないか。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 11> }, u"いいですねえ！", u"つまみは婆さんに頼んでみまさあ。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 9> }, u"酒は俺が用意する。……いや、", u"酒蔵のを少しばかり拝借するか。"),
    Figure1(kRolandStands), Figure2(kThibaultSpeaks),
    Speaks<Cast::kThibault>(VoiceLine { T<30, 12> }, u"へへ、少しばかり、ですぜ。"),
    Figure1(kRolandSpeaks), Figure2(kThibaultStands),
    Speaks<Cast::kRoland>(VoiceLine { R<30, 10> }, u"わかってる、わかってる。"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20),
    Backdrop(kKitchen), Wait(20, 20),
    TextWindow(), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<30, 1> }, u"料理長、そんなに慌てて", u"どうなさったのです？"),
    Figure2(kMaidStands), Face(kCookFace),
    Speaks<Cast::kHeadCook>(u"侍女様、大変でございます！", u"兵舎の酒蔵が、空っぽに！"),
    Speaks<Cast::kHeadCook>(u"ロラン様とティボー様が、", u"一晩で飲み干してしまわれたそうで……。"),
    ClearLayer(kLayerFace), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M<30, 2> }, u"一晩で、酒蔵を！？"),
    Speaks<Cast::kMaid>(VoiceLine { M<30, 3> }, u"お二人とも、稽古をなさっているはずでは", u"なかったのですか！　まったくもう！"),
    EndScene(),
};

// Starts its music with Music(0, …) where the other four scenes use 30. Each blow is an Overlay,
// usually with a Sound, followed by a Wait. ClearLayer removes one fighter as the other's blow
// lands, and the figures are set again before the next line. Music is passed nullptr before Noel's
// face shot and the same track as the other scenes afterwards. Later, Sound then Pause(20) mark a
// break in the talk. An overlay and sound from the fight repeat once in the middle of the
// conversation.
constexpr Step kScr4241PairWith26[] = {
    ClearScreen(), Transition(0), MarkSeen(210), Music(0, kMus<"05">),
    Backdrop(kTrainingGround), Figure1(kRolandStands), Figure2(kNoelStands), Wait(30, 30),
    TextWindow(), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R20<1> }, u"ノエル、今日はこいつを使うぞ。", u"芯に鉛を仕込んだ木剣だ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<1> }, u"……重いですね。", u"こんなもので稽古になるんですか。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<2> }, u"重い剣で振れりゃ、", u"本物の剣は羽みたいに感じる。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<2> }, u"……はあ。まあ、付き合いますよ。"),
    Figure1(kRolandShouts), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<3> }, u"よし、来い！"),
    Overlay(kBac<"hb020002">), Sound(kSnd<"007">), Wait(10, 10),
    Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Wait(10, 10),
    Overlay(kClash), Wait(20, 20),
    Speaks<Cast::kRoland>(VoiceLine { R20<4> }, u"どうした、腰が引けてるぞ！"),
    Sound(kSnd<"026">), ClearLayer(kLayerFigure1), Wait(0, 10),
    Figure1(kRolandStands), Figure2(kNoelSpeaks), Sound(kSnd<"006">),
    Overlay(kBac<"hb020003">), Sound(kSnd<"007">), Wait(20, 10),
    Speaks<Cast::kNoel>(VoiceLine { N<3> }, u"速い……！　でも、", u"そこは隙だらけですよ。"),
    ClearLayer(kLayerFigure2), Figure1(kRolandShouts),
    Speaks<Cast::kRoland>(VoiceLine { R20<5> }, u"甘い！"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"049">), Wait(20, 20),
    ClearLayer(kLayerFigure1), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<4> }, u"ぐっ……！", u"体当たり、なんて……。"),
    Music(30, nullptr), ClearLayer(kLayerFigure2), Sound(kSnd<"020">), Wait(10, 20),
    Face(kNoelFace), Figure1(kRolandStands),
    Speaks<Cast::kNoel>(VoiceLine { N<5> }, u"……参りました。"),
    Music(30, kMus<"03">), ClearLayer(kLayerFace), Figure2(kNoelStands), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R20<6> }, u"立てるか、ノエル。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<6> }, u"……平気です。", u"ちょっと、油断しただけですから。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<7> }, u"負け惜しみはいい。", u"それより、お前の剣のことだ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<7> }, u"……僕の剣が、何か。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<8> }, u"喉、脇腹、膝の裏。急所ばかり", u"狙ってくる。あれは暗殺者の剣だ。"),
    Sound(kSnd<"007">), Pause(20),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<8> }, u"……だったら、", u"何だって言うんです。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<9> }, u"責めちゃいない。", u"どこで覚えた。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<9> }, u"国を追われてから、", u"生き延びるために覚えたんですよ。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<10> }, u"……そうか。", u"殺さなきゃ、殺される日々だったか。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<10> }, u"……昔の話です。", u"同情なんて、いりませんから。"),
    Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Wait(20, 20),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<11> }, u"同情なんぞするか。", u"生き延びたのは、お前の腕だ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<11> }, u"……じゃあ、何が言いたいんです。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<12> }, u"だがな、騎士の剣は", u"それだけじゃ務まらん。"),
    Speaks<Cast::kRoland>(VoiceLine { R20<13> }, u"戦場の騎士は、わざと派手に戦う。", u"なぜだかわかるか。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<12> }, u"……目立ちたがりだから、ですか。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<14> }, u"はっは、半分は当たりだ。", u"騎士は、目立たにゃならんのさ。"),
    Speaks<Cast::kRoland>(VoiceLine { R20<15> }, u"騎士が派手に剣を振るえば、", u"味方の兵は奮い立つ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<13> }, u"……敵にも狙われるでしょう。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<16> }, u"そうだ。敵の目を自分に引きつけて、", u"後ろの兵を守る。それが騎士だ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<14> }, u"……割に合わない役目ですね。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<17> }, u"ああ、まったくだ。", u"だが、誰かがやらにゃならん。"),
    Speaks<Cast::kRoland>(VoiceLine { R20<18> }, u"陰から一人を仕留める剣じゃ、", u"戦場の旗にはなれんのさ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<15> }, u"……旗、ですか。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<19> }, u"お前はいずれ、人の上に立つ身だろう。", u"なら、旗になる剣を覚えておけ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<16> }, u"……ロランさん、僕のことを。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<20> }, u"野暮は言わん。", u"だが、剣を見りゃ育ちはわかる。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<17> }, u"……はあ。教えてくれるって", u"いうなら、覚えますよ。"),
    Figure1(kRolandSpeaks), Figure2(kNoelStands),
    Speaks<Cast::kRoland>(VoiceLine { R20<21> }, u"素直じゃないな。まあいい、", u"明日から騎士の剣を叩き込んでやる。"),
    Speaks<Cast::kRoland>(VoiceLine { R20<22> }, u"まずは、その木剣で素振り千回だ。"),
    Figure1(kRolandStands), Figure2(kNoelSpeaks),
    Speaks<Cast::kNoel>(VoiceLine { N<18> }, u"……面倒ですね。", u"……まあ、やりますけど。"),
    EndScene(),
};

// Unlike the other four arrays, it opens with MarkSeen(207) and SetFlag instead of ClearScreen and
// Transition(0). The sparring is shown as the single picture kSparringPicture, not as overlays.
// After FadeOutSceneAlt, the backdrop and both figures are set again, with a Wait, before
// TextWindow.
constexpr Step kScr4241PairWith21Part1[] = {
    MarkSeen(207), SetFlag(kGalleryFlagLesson1, 1), Music(30, kMus<"03">),
    Backdrop(kTrainingGround), Figure1(kRolandStands), Figure2(kHuguesStands), Wait(30, 30),
    TextWindow(), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<11, 1> }, u"ロラン殿！　今日も稽古を", u"つけてください！"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 1> }, u"また来たのか、ユーグ。", u"朝から元気なことだな。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<11, 2> }, u"僕はまだまだ未熟ですから。一本でも", u"多く、ロラン殿から学びたいんです。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 2> }, u"いい心がけだ。よし、木剣を取れ。", u"手加減はせんぞ。"),
    Sound(kSnd<"027">), ClearScreen(), Backdrop(kSparringPicture), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 3> }, u"……ふう。", u"今日はこのくらいにしておくか。"),
    Face(kHuguesBruisedFace),
    Speaks<Cast::kHugues>(VoiceLine { H<11, 3> }, u"い、いたた……。", u"体じゅう、あざだらけです……。"),
    FadeOutSceneAlt(),
    Backdrop(kTrainingGround), Figure1(kRolandStands), Figure2(kHuguesStands), Wait(20, 20),
    TextWindow(), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 4> }, u"ユーグ、攻めばかり考えるな。", u"守りのことも頭に入れておけ。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<11, 4> }, u"はい……。でも、攻めなければ", u"勝てませんよね。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 5> }, u"勝つ前に、まず生き残ることだ。"),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 6> }, u"……それにしても妙だな。", u"お前の剣には、何かが足りん気がする。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<11, 5> }, u"足りない、ですか？", u"腕が、ですか？"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<11, 7> }, u"いや、腕の話じゃない。", u"……まだ、うまく言えんがな。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<11, 6> }, u"だったら、もう一本お願いします！", u"見つかるまで、何度でも！"),
    EndScene(),
};

// Dialogue only: no Overlay, Sound or Pause steps. Roland uses R<12, 1> to R<12, 12> and Hugues
// uses H<12, 1> to H<12, 6>. MarkSeen(208) follows Part1's 207.
constexpr Step kScr4241PairWith21Part2[] = {
    ClearScreen(), Transition(0), MarkSeen(208), Music(30, kMus<"03">),
    Backdrop(kTrainingGround), Figure1(kRolandStands), Figure2(kHuguesStands), Wait(30, 30),
    TextWindow(), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<12, 1> }, u"ロラン殿。この前おっしゃっていた、", u"僕の剣に足りないもの……わかりましたか？"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 1> }, u"ああ。一晩考えて、ようやくな。"),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 2> }, u"ユーグ、お前……", u"人を斬ったことがないだろう。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<12, 2> }, u"……はい。", u"稽古と試合だけです。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 3> }, u"やはりな。お前の剣は速いし、筋もいい。", u"だが、軽いんだ。"),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 4> }, u"死を知った剣には、重さがある。", u"斬る側にも、斬られる側にもな。"),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 5> }, u"戦場で向き合った相手は、", u"その重さを嗅ぎ分けてくる。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<12, 3> }, u"それじゃ、僕はどうすれば……。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 6> }, u"一度、きちんとした決闘をしてみろ。", u"命を懸けた、本物の勝負をだ。"),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 7> }, u"そうすれば、お前の剣は変わる。", u"俺が請け合う。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<12, 4> }, u"……ロラン殿。", u"僕は、それが怖いんです。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 8> }, u"怖い？　斬られるのがか。"),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 9> }, u"それとも、斬るのがか。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<12, 5> }, u"一度血に汚れた剣は、", u"二度と元には戻らない気がして。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 10> }, u"……そうか。", u"お前らしい答えだな。"),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 11> }, u"無理にとは言わん。", u"だが、よく考えておけ。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<12, 6> }, u"はい。", u"……ありがとうございます、ロラン殿。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<12, 12> }, u"礼はいい。", u"さあ、もう一本いくぞ。"),
    EndScene(),
};

// Opens on kRolandShouts, the kClash overlay with sound 006, and Hugues's cry. ClearScreen then
// cuts through kPlainDark back to the training ground. Roland's R<13, 10> is the last Speaks
// before EndScene, with no reply after it. MarkSeen(209) continues the 207 to 209 run of the three
// Hugues parts.
constexpr Step kScr4241PairWith21Part3[] = {
    ClearScreen(), Transition(0), MarkSeen(209), Music(30, kMus<"03">),
    Backdrop(kTrainingGround), Figure1(kRolandStands), Figure2(kHuguesStands), Wait(30, 30),
    TextWindow(), Figure1(kRolandShouts),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 1> }, u"そこだ、ユーグ！　踏み込め！"),
    Overlay(kClash), Sound(kSnd<"006">), Wait(20, 20),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 1> }, u"はああっ！"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20, kTrs<"9">),
    Backdrop(kTrainingGround), Wait(20, 20, kTrs<"9">),
    TextWindow(), Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 2> }, u"……ふう。腕を上げたな、ユーグ。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 2> }, u"本当ですか！"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 3> }, u"ああ。だが、お前の剣は", u"相変わらず、汚れ一つないままだ。"),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 4> }, u"あれから、決闘はしていないんだろう。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 3> }, u"はい。ずっと考えていました。僕は、", u"人を斬るために強くなりたいんじゃない。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 5> }, u"ほう。", u"なら、何のために強くなる。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 4> }, u"もっと上手く戦えるように、です。", u"誰も斬らずに、姫様を守れるくらいに。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 6> }, u"……甘いな。", u"戦場で、そんな理屈は通らんぞ。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 5> }, u"わかっています。でも姫様は、", u"僕のこの考えをわかってくれました。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 7> }, u"姫様が、か。"),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 8> }, u"……はっ。", u"姫様にそう言われちゃ、かなわんな。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 6> }, u"ロラン殿……。"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 9> }, u"いいだろう。お前は、お前の剣の技を", u"好きなだけ磨け。"),
    Figure1(kRolandStands), Figure2(kHuguesSpeaks),
    Speaks<Cast::kHugues>(VoiceLine { H<13, 7> }, u"はい！"),
    Figure1(kRolandSpeaks), Figure2(kHuguesStands),
    Speaks<Cast::kRoland>(VoiceLine { R<13, 10> }, u"その代わり、お前が磨いた技の実りは、", u"俺が自分の戦でいただく。覚悟しておけ。"),
    EndScene(),
};

// Each entry wraps a step array with Scene<> and gives it a name string equal to the array's
// identifier. The order is Thibault, Noel, then Hugues parts 1 to 3. The arrays have internal
// linkage, so a new scene added here can only be reached through this table.
constexpr SceneDef kScenes[] = {
    Scene<kScr4241PairWith27>(u"Scr4241PairWith27"),
    Scene<kScr4241PairWith26>(u"Scr4241PairWith26"),
    Scene<kScr4241PairWith21Part1>(u"Scr4241PairWith21Part1"),
    Scene<kScr4241PairWith21Part2>(u"Scr4241PairWith21Part2"),
    Scene<kScr4241PairWith21Part3>(u"Scr4241PairWith21Part3"),
};
// clang-format on

} // namespace

// The only symbol this file exports. Callers get all five scenes as a read-only view.
std::span<const SceneDef> Knight23PairScenes()
{
    // The array converts to a span of fixed length 5. It has static storage duration, so the
    // returned span stays valid for the rest of the program.
    return kScenes;
}

} // namespace GTav
