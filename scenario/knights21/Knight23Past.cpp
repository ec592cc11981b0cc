// Knight 23, Roland: the pieces of his past with the enchantress who once
// was his wife. He settles it the night she poisons his wine in the guise of
// an old court lady: the poison has no hold on him and the regent and the
// maid lie in wait. Time has healed him: the maid asks how her poison failed,
// and the princess's answer has him tell it (the poison talk) or turns the
// talk to his fear of ladies and the quiet life at home he lost. The scene
// draws the princess and Roland closer, outside a replay.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 20>();
// In the poison talk, the terrace scene and the night garden the maid appears as a figure. During
// the arrest in the late room she appears only through CastFace<Cast::kMaid, 0, 1>.
constexpr const char16_t* kMaidSpeaks = PathByCode<Cast::kMaid, 21>();
// Put on Figure1 for the maid's surprised lines. These are M53<6> in the poison talk, M52<6> and
// M52<8> in the second branch of the terrace scene, and M52<9> in the third.
constexpr const char16_t* kMaidStartled = PathByCode<Cast::kMaid, 221>();
// The maid's scolding picture, used for M53<4>, M53<7> and M53<8> in the poison talk and M52<10>
// in the terrace scene. For M53<4> only Figure1 changes, because Roland is already on his silent
// picture.
constexpr const char16_t* kMaidWorried = PathByCode<Cast::kMaid, 421>();
// Roland's pictures in this file use codes in the 1040s, not the 1030s of Knight23Pairs.cpp. He
// always stands on Figure2 here, opposite the regent or the maid on Figure1.
constexpr const char16_t* kRolandStands = PathByCode<Cast::kRoland, 1040>();
constexpr const char16_t* kRolandSpeaks = PathByCode<Cast::kRoland, 1041>();
// Takes the place of kRolandSpeaks on his laughing lines: R53<9>, R52<9> and R52<10>.
constexpr const char16_t* kRolandLaughs = PathByCode<Cast::kRoland, 1141>();

// Roland's voice lines for the poison talk: kVce with "rol", script 4220 and scene 53, lines
// R53<1> to R53<10>.
template <int Line> constexpr const char16_t* R53 = kVce<"rol", 4220, 53, Line>;
// The maid's lines in the poison talk, M53<1> to M53<9>. They are built by kMaiVce, which takes no
// code string.
template <int Line> constexpr const char16_t* M53 = kMaiVce<4220, 53, Line>;
// Terrace-scene voice lines. Each number is used once, so the numbering runs across the branches:
// R52<1> to <3> before the choice, <4> and <5> in branch 1, <6> to <9> in branch 2, and <10> to
// <13> in branch 3.
template <int Line> constexpr const char16_t* R52 = kVce<"rol", 4220, 52, Line>;
// The maid's terrace lines are split the same way: M52<1> to <4> before the choice, <5> in branch
// 1, <6> to <8> in branch 2, and <9> to <11> in branch 3.
template <int Line> constexpr const char16_t* M52 = kMaiVce<4220, 52, Line>;
// The backdrop of the terrace scene only.
constexpr const char16_t* kTerrace = kBac<"ha250000">;
// Holds the opening talk with the regent. After the narration on kBlack it returns through a Wait
// with kTrs<"9">.
constexpr const char16_t* kLateRoom = kBac<"ha301000">;
// Set after the capture, with Roland on Figure1, the maid on Figure2 and the princess's face. The
// final choice plays here.
constexpr const char16_t* kNightGarden = kBac<"ha091000">;
// The same kBac key as kPlainDark in Knight23Pairs.cpp. It is used twice: for the narration after
// the lights go out, and as the cut between the arrest and the garden.
constexpr const char16_t* kBlack = kBac<"hb000100">;
// Uses the kMireille cast code, while every line shown with it is spoken as Cast::kWomanInBlack.
// Picture and speaker therefore come from different cast entries.
constexpr const char16_t* kEnchantressFace = PathByCode<Cast::kMireille, 1>();
// The regent's pair, used on Figure1 in the late room. In the garden he appears only through
// CastFace<Cast::kRegent, 0, 1>.
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 20>();
constexpr const char16_t* kRegentSpeaks = PathByCode<Cast::kRegent, 21>();
// Once ClearLayer(kLayerFigure2) removes Roland's figure during the confrontation, he is shown
// only as a face. One of three face pictures is chosen for each line, alternating with
// kEnchantressFace. This one covers his quieter replies, R51<15> to R51<21>, apart from <18>.
constexpr const char16_t* kRolandFace = PathByCode<Cast::kRoland, 1001>();
// Covers his first replies after the poison takes hold: R51<10> to R51<12>.
constexpr const char16_t* kRolandPainFace = PathByCode<Cast::kRoland, 1301>();
// Covers his refusals and the turn of the scene: R51<13>, <14>, <18>, <22>, <23> and <24>.
constexpr const char16_t* kRolandFierceFace = PathByCode<Cast::kRoland, 1501>();
// Passed to MarkSeen directly after Transition(0), before any picture is drawn.
constexpr int kSettledSeen = 417;
// Voice lines of scene 51 of script 4220. Roland runs R51<1> to R51<37>, and <32> to <35> sit
// inside the three choice branches. G51<12> is the regent's only line inside a branch.
template <int Line> constexpr const char16_t* R51 = kVce<"rol", 4220, 51, Line>;
template <int Line> constexpr const char16_t* M51 = kMaiVce<4220, 51, Line>;
template <int Line> constexpr const char16_t* G51 = kRegVce<4220, 51, Line>;
// The MarkSeen id of the terrace scene, following kSettledSeen's 417.
constexpr int kTimeHealsSeen = 418;
// The same amount goes to AddAffinity(1, 23, …) and AddAffinity(23, 1, …) in both scenes. Playing
// each scene once outside a replay passes it four times: twice for each direction.
constexpr int kCloser = 700;

// The maid on layer 1 and Roland on layer 2: the speaker takes his or her
// speaking picture, the other the silent one.
constexpr Step kScr42xxPoisonTalk[] = {
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R53<1> }, u"……姫様にまでせがまれては、", u"話さぬわけにはいきませんね。"),
    Speaks<Cast::kRoland>(VoiceLine { R53<2> }, u"あの女の武器は、剣でも魔術でもない。", u"毒でした。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<1> }, u"毒、でございますか……。"),
    Speaks<Cast::kMaid>(VoiceLine { M53<2> }, u"では、ロラン様がご無事だったのは", u"なぜなのです？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R53<3> }, u"親父のおかげです。あの女の素性を、", u"親父は早くから疑っていた。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<3> }, u"お父上が？"),
    Figure1(kMaidWorried),
    Speaks<Cast::kMaid>(VoiceLine { M53<4> }, u"それなら、なぜ婚儀を", u"お止めにならなかったのです。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R53<4> }, u"止められて聞くような歳では", u"なかったんですよ。俺も若かった。"),
    Speaks<Cast::kRoland>(VoiceLine { R53<5> }, u"親父は黙って、ある毒の名を", u"俺に教えてくれました。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<5> }, u"その毒を、どうなさったのです？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R53<6> }, u"毎日ほんの少しずつ、", u"自分で飲んでおりました。"),
    Figure1(kMaidStartled), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<6> }, u"まあ、毒をご自分で！？", u"なんて無茶をなさるのです。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R53<7> }, u"少しずつなら、体のほうが慣れる。", u"古い近衛の知恵というやつです。"),
    Speaks<Cast::kRoland>(VoiceLine { R53<8> }, u"あの女が一服盛った晩も、", u"腹を下した程度で済みました。"),
    Figure1(kMaidWorried), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<7> }, u"……笑いごとではございませんよ。"),
    Figure1(kMaidStands), Figure2(kRolandLaughs),
    Speaks<Cast::kRoland>(VoiceLine { R53<9> }, u"はは、違いない。", u"あの晩の腹痛は、今でも忘れられません。"),
    Figure1(kMaidWorried), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<8> }, u"もう。姫様の前で、", u"そのようなお話をなさって。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R53<10> }, u"……姫様、妙な話を", u"お聞かせしてしまいました。お許しを。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M53<9> }, u"お口直しに、お茶をお淹れいたしますわ。", u"ロラン様も、ご一緒にどうぞ。"),
};

// The scene passes through several stages. The late-room talk ends with an unvoiced old lady's
// line. HideTextWindow then clears both figures, and Music gets nullptr twice. The narration plays
// on kBlack, then the late room returns. The confrontation uses the face layer alone, and the
// arrest sets Face(nullptr) whenever the regent or Roland takes a figure again. In the garden,
// branches 1 and 2 end in Goto(4), while branch 3 runs straight into Label(4). IfReplay(9) jumps
// over both AddAffinity steps to Label(9).
constexpr Step kScr4201SettlingThePast[] = {
    Music(0, kMus<"07">), ClearScreen(), Transition(0), MarkSeen(kSettledSeen),
    Backdrop(kLateRoom), Figure2(kRolandStands), Figure1(kRegentStands), Wait(30, 30),
    TextWindow(), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G51<1> }, u"ロラン殿、魔女の行方はどうだ。"),
    Figure1(kRegentStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<1> }, u"……さっぱりです。町じゅう探させましたが、", u"影も形もない。"),
    Figure1(kRegentSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kRegent>(VoiceLine { G51<2> }, u"そうか。剣誓の儀も近い。", u"焦りは禁物だが……。"),
    Figure1(kRegentStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<2> }, u"わかっております。ですが、", u"あの女は必ず何か仕掛けてくる。"),
    Figure1(kRegentSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kRegent>(VoiceLine { G51<3> }, u"今宵は、もう休まれてはどうだ。"),
    Figure1(kRegentStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<3> }, u"もう少しだけ、飲ませてください。", u"飲まねば眠れそうにない。"),
    Figure1(kRegentSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kRegent>(VoiceLine { G51<4> }, u"……ほどほどにな。", u"私は先に休ませてもらう。"),
    Figure1(kRegentStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<4> }, u"おやすみなさいませ、摂政殿。"),
    Figure1(kRegentSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kRegent>(VoiceLine { G51<5> }, u"女官に、酒の替えを", u"持ってこさせよう。"),
    Figure1(kRegentStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<5> }, u"かたじけない。"),
    Figure1(kRegentSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kRegent>(VoiceLine { G51<6> }, u"ロラン殿。あまり", u"一人で背負い込まれるな。"),
    Sound(kSnd<"012">), Figure1(kRegentStands), ClearLayer(kLayerFace),
    Speaks<Cast::kOldLadyInWaiting>(u"お酒のお替わりを", u"お持ちいたしました。"),
    HideTextWindow(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(30, 30),
    Music(30, nullptr), Music(0, nullptr),
    ClearScreen(), Backdrop(kBlack), Wait(20, 20, kTrs<"9">),
    TextWindow(), Face(kNarrationFace),
    Speaks<Cast::kNarration>(u"夜は更け、城の灯りがひとつ、", u"またひとつと消えていった。"),
    Speaks<Cast::kNarration>(u"ロランの杯は、", u"いつまでも空にならなかった。"),
    Backdrop(kLateRoom), Wait(20, 20, kTrs<"9">),
    TextWindow(), Face(nullptr), Figure2(kRolandStands),
    Speaks<Cast::kOldLadyInWaiting>(u"騎士様、もうお休みになっては。", u"お顔の色が優れませんよ。"),
    Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<6> }, u"……ああ、そうだな。", u"どうも、今夜は酔いの回りが早い。"),
    Figure2(kRolandStands),
    Speaks<Cast::kOldLadyInWaiting>(u"さあ、お部屋までお送りいたします。"),
    Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<7> }, u"いや、一人で……", u"……足が、言うことを聞かん。"),
    Figure2(kRolandStands),
    Speaks<Cast::kOldLadyInWaiting>(u"無理をなさってはいけません。"),
    Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<8> }, u"……この酒、まさか……。"),
    Music(0, kMus<"14">), Figure2(kRolandStands),
    Speaks<Cast::kOldLadyInWaiting>(u"ふふ……ようやく、", u"お気づきになって？"),
    Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<9> }, u"その声……お前か！"),
    Sound(kSnd<"014">), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"お久しぶりね、ロラン。相変わらず、", u"お酒には目がないのね。"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"020">), Wait(20, 20),
    Face(kRolandPainFace), Speaks<Cast::kRoland>(VoiceLine { R51<10> }, u"……毒、か。", u"昔と、同じ手口だな。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"覚えていてくれたのね。嬉しいわ。"),
    Face(kRolandPainFace), Speaks<Cast::kRoland>(VoiceLine { R51<11> }, u"何が望みだ。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"話が早くて助かるわ。", u"解毒の薬なら、ここにあるの。"),
    Face(kRolandPainFace), Speaks<Cast::kRoland>(VoiceLine { R51<12> }, u"……それと引き換えに、", u"何をさせる気だ。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"簡単なことよ。剣誓の儀の日、", u"姫君のそばを離れて。"),
    Face(kRolandFierceFace), Speaks<Cast::kRoland>(VoiceLine { R51<13> }, u"断る。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"あら。死ぬのよ、あなた。"),
    Face(kRolandFierceFace), Speaks<Cast::kRoland>(VoiceLine { R51<14> }, u"死んでも断る。", u"近衛の誓いは、そんなに安くない。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"近衛、近衛。", u"あなたはいつもそればかり。"),
    Face(kRolandFace), Speaks<Cast::kRoland>(VoiceLine { R51<15> }, u"……お前がいた頃もな。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"そうよ。だから私は、", u"あなたのそばにいられなかった。"),
    Face(kRolandFace), Speaks<Cast::kRoland>(VoiceLine { R51<16> }, u"……一つ、聞かせろ。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"何かしら。"),
    Face(kRolandFace), Speaks<Cast::kRoland>(VoiceLine { R51<17> }, u"お前は、今でも俺を", u"愛しているのか。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"……。"),
    Face(kRolandFierceFace), Speaks<Cast::kRoland>(VoiceLine { R51<18> }, u"答えろ。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"……いいえ。", u"もう、これっぽっちも。"),
    Face(kRolandFace), Speaks<Cast::kRoland>(VoiceLine { R51<19> }, u"……そうか。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"がっかりした？"),
    Face(kRolandFace), Speaks<Cast::kRoland>(VoiceLine { R51<20> }, u"いや。", u"それを聞いて、踏ん切りがついた。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"踏ん切り？", u"毒で立てもしないくせに。"),
    Face(kRolandFace), Speaks<Cast::kRoland>(VoiceLine { R51<21> }, u"毒か。あいにく、", u"俺の体は慣れっこでな。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"……え？"),
    Face(kRolandFierceFace), Speaks<Cast::kRoland>(VoiceLine { R51<22> }, u"立てないふりをするのも、", u"楽じゃなかったぞ。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"嘘……そんな、", u"あの毒が効かないなんて！"),
    Face(kRolandFierceFace), Speaks<Cast::kRoland>(VoiceLine { R51<23> }, u"逃がさん。", u"今度こそ、決着をつける。"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"放して！　放しなさい！"),
    Music(0, nullptr),
    Face(kRolandFierceFace), Speaks<Cast::kRoland>(VoiceLine { R51<24> }, u"摂政殿、侍女殿！", u"もう出てきてかまいません！"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"なっ……", u"待ち伏せしていたの！？"),
    Music(0, kMus<"03">), Face(nullptr), Figure1(kRegentSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kRegent>(VoiceLine { G51<7> }, u"ようやったぞ、ロラン殿！"),
    Figure1(kRegentStands), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(VoiceLine { M51<1> }, u"縄をお持ちしました！", u"さあ、おとなしくなさいませ！"),
    Face(kEnchantressFace), Speaks<Cast::kWomanInBlack>(u"くっ……この、小娘が……！"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(VoiceLine { M51<2> }, u"小娘で結構でございます。"),
    Face(nullptr), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G51<8> }, u"見事な芝居であったな。", u"私まで騙されるところだった。"),
    Figure1(kRegentStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<25> }, u"芝居の半分は、", u"本当に酔っておりましたがね。"),
    Figure2(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"最初から、罠だったというの？"),
    Face(nullptr), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<26> }, u"女官が一人、顔を知らぬ者と", u"入れ替わっていると聞いてな。"),
    Figure2(kRolandStands), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G51<9> }, u"それで、今宵の一芝居というわけだ。"),
    Figure1(kRegentStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……ふん。", u"相変わらず、抜け目のない人。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(VoiceLine { M51<3> }, u"ロラン様、お体は", u"本当に大丈夫なのですか？"),
    Face(nullptr), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<27> }, u"ああ、侍女殿。", u"少し腹が痛むくらいです。"),
    Figure2(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……どうして。", u"どうして、あの毒が効かないの。"),
    Face(nullptr), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<28> }, u"それは、またいずれな。"),
    Figure2(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"答えなさいよ！"),
    Face(nullptr), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G51<10> }, u"口を慎め。", u"お前は今、縄目の身だ。"),
    Figure1(kRegentStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……私を、どうするつもり？"),
    Face(nullptr), Figure1(kRegentSpeaks),
    Speaks<Cast::kRegent>(VoiceLine { G51<11> }, u"それは、姫様がお決めになる。"),
    Figure1(kRegentStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"あの小娘が？　笑わせるわね。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(VoiceLine { M51<4> }, u"姫様を侮辱なさるのは、", u"おやめくださいませ！"),
    Face(nullptr), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<29> }, u"……連れて行け。", u"話は、地下牢で聞く。"),
    Figure2(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……ロラン。", u"あなた、本当に変わったのね。"),
    Face(nullptr), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<30> }, u"ああ。変えてくれた方がいる。"),
    Figure2(kRolandStands), Face(kEnchantressFace),
    Speaks<Cast::kWomanInBlack>(u"……ふふ。", u"せいぜい、大事になさいな。"),
    Music(0, nullptr), ClearScreen(), Backdrop(kBlack), Wait(20, 20),
    Music(0, kMus<"07">), Backdrop(kNightGarden), Figure1(kRolandStands), Figure2(kMaidStands), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<31> }, u"姫様、夜分に申し訳ありません。", u"……あの女は、捕らえました。"),
    Figure1(kRolandStands), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4201.txt(2920)", u"彼女に未練はないの？", u"よくやってくれたわ", u"彼女にひどいことはしないで"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Speaks<Cast::kPrincess>(u"彼女に、未練はないの？"), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<32> }, u"ありません。", u"今夜、それをはっきり確かめました。"),
    Goto(4),
    Label(2), Speaks<Cast::kPrincess>(u"よくやってくれたわ、ロラン。"), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<33> }, u"もったいないお言葉です。"),
    Goto(4),
    Label(3), Speaks<Cast::kPrincess>(u"彼女に、ひどいことはしないで。"), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<34> }, u"あの女の処遇は、", u"姫様の御心しだいです。"),
    Figure1(kRolandStands), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(VoiceLine { G51<12> }, u"ただし、あの者の言葉を信じて", u"解き放つことだけはなりませぬ。"),
    Face(kPrincessFace), Figure1(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R51<35> }, u"……俺からも、", u"そこはお願いいたします。"),
    Label(4),
    Figure1(kRolandStands), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M51<5> }, u"ご覧ください、姫様。", u"今夜は月がきれいでございますよ。"),
    Figure1(kRolandSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R51<36> }, u"……ああ。", u"こんな月を見るのは久しぶりだ。"),
    Figure1(kRolandStands), CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(VoiceLine { G51<13> }, u"夜も遅い。", u"姫様、お休みになられませ。"),
    Face(kPrincessFace), Figure2(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M51<6> }, u"さあ、お部屋へまいりましょう。"),
    Figure1(kRolandSpeaks), Figure2(kMaidStands),
    Speaks<Cast::kRoland>(VoiceLine { R51<37> }, u"姫様の一番近くにいた敵は、もういません。", u"どうか、安心してお休みください。"),
    ReplayGuard(), IfReplay(9),
    AddAffinity(1, 23, kCloser), AddAffinity(23, 1, kCloser),
    Label(9),
    EndScene(),
};

// Declared as a named SceneDef before kScr4201TimeHeals because that array's Call step refers to
// it. The poison talk has no MarkSeen, Backdrop, TextWindow or EndScene. It is reached from branch
// 1, after the terrace backdrop, figures and text window are already set, and Check() follows that
// Call.
constexpr SceneDef kPoisonTalk = Scene<kScr42xxPoisonTalk>(u"Scr42xxPoisonTalk");

// Uses the same Choose, Branch(1, 2, 3) and Goto(4) shape as the garden menu, with its own key
// string. Branch 1 finishes with Call(kPoisonTalk), Check() and Goto(4). Branch 2 ends in Goto(4),
// and branch 3 runs into Label(4). The replay check then uses Label(5) where the other scene uses
// Label(9).
constexpr Step kScr4201TimeHeals[] = {
    ClearScreen(), Transition(0), MarkSeen(kTimeHealsSeen), Music(0, kMus<"06">),
    Backdrop(kTerrace), Figure1(kMaidStands), Figure2(kRolandStands), Wait(30, 30),
    TextWindow(), Face(kPrincessFace), Figure1(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M52<1> }, u"ロラン様、ずっと伺いたかったのですけれど。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<1> }, u"何でしょう、侍女殿。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<2> }, u"あの晩、毒入りのお酒を召し上がったのに、", u"どうしてご無事だったのです？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<2> }, u"……それは、まあ。", u"いろいろとありましてね。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<3> }, u"まあ、はぐらかすおつもりですか。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<3> }, u"ご婦人にお聞かせするような", u"話ではありませんよ。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<4> }, u"姫様も、お聞きになりたいですわよね？"),
    Figure1(kMaidStands), ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4201.txt(3237)", u"わたしだって淑女よ", u"いやなら、聞かないわ", u"侍女のどこが淑女なの？"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Speaks<Cast::kPrincess>(u"わたしだって、れっきとした淑女よ。", u"聞かせてちょうだい。"),
    Figure1(kMaidSpeaks),
    Speaks<Cast::kMaid>(VoiceLine { M52<5> }, u"ほら、姫様もこうおっしゃっています。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<4> }, u"……淑女がお二人がかりとは、", u"分が悪い。"),
    Speaks<Cast::kRoland>(VoiceLine { R52<5> }, u"わかりました、降参です。"),
    Call(kPoisonTalk), Check(),
    Goto(4),
    Label(2),
    Speaks<Cast::kPrincess>(u"いやなら、無理には聞かないわ。"),
    Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<6> }, u"……姫様は、お優しい。"),
    Figure1(kMaidStartled), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<6> }, u"まあ。わたくしは優しくないと", u"おっしゃりたいのですか？"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<7> }, u"い、いや、そういうわけでは。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<7> }, u"ロラン様は、本当に", u"ご婦人が苦手でいらっしゃいますのね。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<8> }, u"ええ。ですが、一番おっかないのは、", u"侍女殿のようなご婦人ですよ。"),
    Figure1(kMaidStartled), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<8> }, u"まあ、失礼な！"),
    Figure1(kMaidStands), Figure2(kRolandLaughs),
    Speaks<Cast::kRoland>(VoiceLine { R52<9> }, u"はっはっは、ほら、それです。"),
    Goto(4),
    Label(3),
    Speaks<Cast::kPrincess>(u"侍女のどこが、淑女なのかしら？"),
    Figure1(kMaidStartled),
    Speaks<Cast::kMaid>(VoiceLine { M52<9> }, u"ひ、姫様！？", u"それはあんまりでございます！"),
    Figure1(kMaidStands), Figure2(kRolandLaughs),
    Speaks<Cast::kRoland>(VoiceLine { R52<10> }, u"はっはっは！", u"これは一本取られましたな、侍女殿。"),
    Figure1(kMaidWorried), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<10> }, u"ロラン様まで！", u"笑いごとではございません！"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<11> }, u"いや、失敬。……こういう賑やかさは、", u"久しく忘れていました。"),
    Speaks<Cast::kRoland>(VoiceLine { R52<12> }, u"本当なら今頃は、故郷の領地で", u"年老いた両親の隣にいたはずでした。"),
    Figure1(kMaidSpeaks), Figure2(kRolandStands),
    Speaks<Cast::kMaid>(VoiceLine { M52<11> }, u"ロラン様……。"),
    Figure1(kMaidStands), Figure2(kRolandSpeaks),
    Speaks<Cast::kRoland>(VoiceLine { R52<13> }, u"……まあ、今はここも悪くない。", u"そう思っていますよ。"),
    Label(4),
    ReplayGuard(), IfReplay(5),
    AddAffinity(1, 23, kCloser), AddAffinity(23, 1, kCloser),
    Label(5),
    EndScene(),
};

// Lists the two full scenes first and then kPoisonTalk. The call target is therefore also one of
// the three entries returned by Knight23PastScenes.
constexpr SceneDef kScenes[] = {
    Scene<kScr4201SettlingThePast>(u"Scr4201SettlingThePast"),
    Scene<kScr4201TimeHeals>(u"Scr4201TimeHeals"),
    kPoisonTalk,
};
// clang-format on

} // namespace

// This file's only exported symbol. It gives callers the three SceneDef entries in table order.
std::span<const SceneDef> Knight23PastScenes()
{
    // The array converts to a span of length 3. It has static storage duration, so the span stays
    // valid for the rest of the program.
    return kScenes;
}

} // namespace GTav
