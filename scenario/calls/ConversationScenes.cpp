// Conversation: SameFactionTalkSpeaker and SameFactionTalkListener (two
// knights of one master), OtherFactionTalkSpeaker (an invitation into the
// speaker's master's service), OtherFactionTalkListener and
// BlackNobleTalkListener (the reply; the latter when the inviting knight
// serves the black noble). The speaker's half opens the scene and leaves
// its silent figure up; the listener's half plays over it and ends the
// scene. The lords' members are placeholders. No scene here changes the
// game.
#include "scenario/calls/ConversationScenes.h"

#include "cast/Cast.h"
#include "scenario/calls/ConversationSprites.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/UnitStage.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace CallSprites;

// One shared page for the four silent units. kSpeak41 to kSpeak44 and kListen41 to kListen44 all
// print it, and those eight scenes are reused in every family list below. Editing this text
// therefore changes what units 41 to 44 say in all five families at once.
constexpr const char16_t* kEllipsis = u"……";

// The speaker's half: the area's scene, then the knight speaking (pose 04)
// on layer 1 (units 42 to 44 in their mist). The listener's half: the
// knight coming up beside the speaker (layer 2, pose 02 or the reply's
// own), its page, and the end of the scene (kTalkEnds).
constexpr auto kTalkEnds = Steps(EndScene(), ClearScreen());

// Talks are between knights: the lords' members show a placeholder page.
constexpr auto kPlaceholder = Steps(Speaks<Cast::kTome>(kDummyLine));

// clang-format off

// -------------------------------------------------------------- Ellipses

// Units 41 to 44 answer every talk with silence.
constexpr auto kSpeak41 = Steps(AreaScene(kSubjectArea), UnitSpeaks<41, 4>(Layer::Figure1, Speaks<Cast::kMirrorKnight>(kEllipsis)));
// Units 42, 43 and 44 pass the same Overlay to UnitSpeaks, after the layer and before Speaks,
// while kSpeak41 passes none. The overlay is an argument of the figure's step, not a separate step
// after AreaScene.
constexpr auto kSpeak42 = Steps(AreaScene(kSubjectArea), UnitSpeaks<42, 4>(Layer::Figure1, Overlay(kBac<"hb000203">), Speaks<Cast::kDuskKnight>(kEllipsis)));
constexpr auto kSpeak43 = Steps(AreaScene(kSubjectArea), UnitSpeaks<43, 4>(Layer::Figure1, Overlay(kBac<"hb000203">), Speaks<Cast::kIronKnight>(kEllipsis)));
constexpr auto kSpeak44 = Steps(AreaScene(kSubjectArea), UnitSpeaks<44, 4>(Layer::Figure1, Overlay(kBac<"hb000203">), Speaks<Cast::kCrimsonKnight>(kEllipsis)));
// The silent listeners keep one scene per unit for all three listener families. Units 41 to 44
// therefore give the same reply to a same-master talk, an invitation and the black noble's
// invitation. Unlike kSpeak42 to kSpeak44, none of them adds an overlay when coming up.
constexpr auto kListen41 = Steps(UnitComesUp<41, 2>(Layer::Figure2), Speaks<Cast::kMirrorKnight>(kEllipsis), kTalkEnds);
constexpr auto kListen42 = Steps(UnitComesUp<42, 2>(Layer::Figure2), Speaks<Cast::kDuskKnight>(kEllipsis), kTalkEnds);
constexpr auto kListen43 = Steps(UnitComesUp<43, 2>(Layer::Figure2), Speaks<Cast::kIronKnight>(kEllipsis), kTalkEnds);
// No speaker half in this file appends kTalkEnds or EndScene. This tail, shared by every listener
// half, is the only place a talk ends.
constexpr auto kListen44 = Steps(UnitComesUp<44, 2>(Layer::Figure2), Speaks<Cast::kCrimsonKnight>(kEllipsis), kTalkEnds);

// ----------------------------------------------------- Same master: speaker

constexpr auto kSameSpeak21 = Steps(AreaScene(kSubjectArea), UnitSpeaks<21, 4>(Layer::Figure1, Speaks<Cast::kHugues>(u"やあ、元気にしてたか？",
    u"最近、このあたりもずいぶん物騒になったな。")));
// A speaker half passes one to three literals to a single Speaks call (kSameSpeak22 two,
// kSameSpeak23 three) and stops after it. The matching kSameListen22 supplies the end of the
// scene.
constexpr auto kSameSpeak22 = Steps(AreaScene(kSubjectArea), UnitSpeaks<22, 4>(Layer::Figure1, Speaks<Cast::kSimon>(u"……同じ主に仕える者同士だ。少し話をしておこう。", u"近頃、どこも妙にきな臭い。")));
constexpr auto kSameSpeak23 = Steps(AreaScene(kSubjectArea), UnitSpeaks<23, 4>(Layer::Figure1, Speaks<Cast::kRoland>(u"おう、ここで会うとはな。", u"同じ主君に仕える身だ、互いに気張ろう。", u"困りごとがあれば、遠慮なく言ってくれ。")));
// Each literal is its own argument of Speaks. Wrapping them over several source lines, as here, or
// keeping them on one, as in kSameSpeak25, is layout only.
constexpr auto kSameSpeak24 = Steps(AreaScene(kSubjectArea), UnitSpeaks<24, 4>(Layer::Figure1, Speaks<Cast::kMarcel>(u"ご無事で何よりです。",
    u"各地で、きな臭い噂を耳にしますね。", u"私たちだけでも、手を取り合っていきましょう。")));
// Each unit keeps one Cast entry across the file. Unit 25 is kRichard here, in all four other
// families and in kSearch25 of the exploration list, so a change to a unit's speaker has to be
// mirrored in each of them.
constexpr auto kSameSpeak25 = Steps(AreaScene(kSubjectArea), UnitSpeaks<25, 4>(Layer::Figure1, Speaks<Cast::kRichard>(u"あっ、同じ主君に仕える騎士殿！", u"お元気そうで、何よりです。")));
constexpr auto kSameSpeak26 = Steps(AreaScene(kSubjectArea), UnitSpeaks<26, 4>(Layer::Figure1, Speaks<Cast::kNoel>(u"……あ、どうも。",
    u"同じ主に仕えてるよしみで言いますけど、",
    u"最近、面倒ごとが多くて疲れますね。")));
// kSameSpeak27 is one of the single-literal speakers, together with 32, 36, 39, 40 and 45. The
// other steps of the scene are identical to those of the longer ones.
constexpr auto kSameSpeak27 = Steps(AreaScene(kSubjectArea), UnitSpeaks<27, 4>(Layer::Figure1, Speaks<Cast::kThibault>(u"よう、相棒！　元気にやってるか！")));
constexpr auto kSameSpeak28 = Steps(AreaScene(kSubjectArea), UnitSpeaks<28, 4>(Layer::Figure1, Speaks<Cast::kVincent>(u"……生きていたか。",
    u"近頃は手応えのある相手がいない。少し退屈だ。")));
constexpr auto kSameSpeak29 = Steps(AreaScene(kSubjectArea), UnitSpeaks<29, 4>(Layer::Figure1, Speaks<Cast::kDamien>(u"お疲れさまです。",
    u"先日の務め、見事なお働きでしたね。",
    u"私も見習わなければと思っておりました。")));
constexpr auto kSameSpeak30 = Steps(AreaScene(kSubjectArea), UnitSpeaks<30, 4>(Layer::Figure1, Speaks<Cast::kJulien>(u"……お変わりありませんか。",
    u"主君のため、互いに務めを果たしましょう。")));
constexpr auto kSameSpeak31 = Steps(AreaScene(kSubjectArea), UnitSpeaks<31, 4>(Layer::Figure1, Speaks<Cast::kLeon>(u"や、どうもどうも。",
    u"お互い、ご苦労なことですねえ。",
    u"たまには、のんびり酒でも飲みたいもんです。")));
constexpr auto kSameSpeak32 = Steps(AreaScene(kSubjectArea), UnitSpeaks<32, 4>(Layer::Figure1, Speaks<Cast::kBenoit>(u"お元気、ですか。いっしょに、がんばりましょう。")));
constexpr auto kSameSpeak33 = Steps(AreaScene(kSubjectArea), UnitSpeaks<33, 4>(Layer::Figure1, Speaks<Cast::kColin>(u"やあ、お疲れさまです。",
    u"同じ主君にお仕えする者同士、よろしく頼みますよ。")));
constexpr auto kSameSpeak34 = Steps(AreaScene(kSubjectArea), UnitSpeaks<34, 4>(Layer::Figure1, Speaks<Cast::kMathias>(u"ちょうどいい。情報を共有しておきましょう。",
    u"各地の兵の動きに、わずかですが偏りが見られます。")));
constexpr auto kSameSpeak35 = Steps(AreaScene(kSubjectArea), UnitSpeaks<35, 4>(Layer::Figure1, Speaks<Cast::kTheo>(u"あっ、先輩！　こんにちは！",
    u"僕、この前の任務でちょっとだけ褒められたんです！",
    u"先輩みたいに、もっと強くなりたいなあ。")));
// The ellipses in kSameSpeak36 and kSameListen36 are written inside their own literals. Only units
// 41 to 44 use the shared kEllipsis constant.
constexpr auto kSameSpeak36 = Steps(AreaScene(kSubjectArea), UnitSpeaks<36, 4>(Layer::Figure1, Speaks<Cast::kGuillaume>(u"……生きていたか。")));
constexpr auto kSameSpeak37 = Steps(AreaScene(kSubjectArea), UnitSpeaks<37, 4>(Layer::Figure1, Speaks<Cast::kBastien>(u"よう、元気そうだな。",
    u"この前の傷は、もういいのか？",
    u"あんまり無理するなよ。")));
constexpr auto kSameSpeak38 = Steps(AreaScene(kSubjectArea), UnitSpeaks<38, 4>(Layer::Figure1, Speaks<Cast::kCedric>(u"おお、ご苦労じゃな。",
    u"先日の働き、聞いておるぞ。",
    u"若い者が励んでくれると、心強いわい。")));
constexpr auto kSameSpeak39 = Steps(AreaScene(kSubjectArea), UnitSpeaks<39, 4>(Layer::Figure1, Speaks<Cast::kOscar>(u"よう、あんたか。最近どうだい、腕は鈍ってないか？")));
constexpr auto kSameSpeak40 = Steps(AreaScene(kSubjectArea), UnitSpeaks<40, 4>(Layer::Figure1, Speaks<Cast::kMichel>(u"あっ、こ、こんにちは！　ご一緒できて嬉しいです！")));
// Unit 45 is the last knight and is not silent. In each KnightFamily list it comes after kSpeak44
// or kListen44, and its position alone gives it its number: 21 plus its index 24 among the 25
// knights yields 45. Inserting or dropping an entry earlier in a list would renumber every later
// member.
constexpr auto kSameSpeak45 = Steps(AreaScene(kSubjectArea), UnitSpeaks<45, 4>(Layer::Figure1, Speaks<Cast::kOdile>(u"あら、ごきげんよう。お互い、忙しいことね。")));

// ---------------------------------------------------- Same master: listener

constexpr auto kSameListen21 = Steps(UnitComesUp<21, 2>(Layer::Figure2), Speaks<Cast::kHugues>(u"ああ、変わりないよ。",
    u"お互い、主君のために頑張ろうな！"), kTalkEnds);
// A listener half brings its unit up with pose 2 on Layer::Figure2, a different layer from the
// speaker's Layer::Figure1. It does not repeat AreaScene, because the speaker half opened the
// scene with it.
constexpr auto kSameListen22 = Steps(UnitComesUp<22, 2>(Layer::Figure2), Speaks<Cast::kSimon>(u"ああ、俺も同じことを感じていた。",
    u"近いうちに、大きな動きがあるかもしれん。",
    u"互いに、背中には気をつけることだ。"), kTalkEnds);
constexpr auto kSameListen23 = Steps(UnitComesUp<23, 2>(Layer::Figure2), Speaks<Cast::kRoland>(u"こちらこそ、心強い。", u"この国が落ち着くまで、", u"互いに剣を振るうとしよう。"), kTalkEnds);
constexpr auto kSameListen24 = Steps(UnitComesUp<24, 2>(Layer::Figure2), Speaks<Cast::kMarcel>(u"ええ、本当にそうですね。",
    u"穏やかな景色をまた描けるように、",
    u"できることから始めましょう。"), kTalkEnds);
// Steps receives the arrival, the page and kTalkEnds as three parts in that order. kTalkEnds is
// itself a Steps value, which shows that parts can nest.
constexpr auto kSameListen25 = Steps(UnitComesUp<25, 2>(Layer::Figure2), Speaks<Cast::kRichard>(u"ご丁寧にありがとうございます！", u"お互い騎士の誓いを胸に、", u"主君のために頑張りましょう。"), kTalkEnds);
constexpr auto kSameListen26 = Steps(UnitComesUp<26, 2>(Layer::Figure2), Speaks<Cast::kNoel>(u"……ええ、まったくです。",
    u"僕らの苦労なんて、誰もわかってくれませんし。",
    u"……ま、お互いほどほどにやりましょう。"), kTalkEnds);
// UnitComesUp takes the unit and the pose as template arguments, here unit 27 and pose 2. The unit
// number has to agree with the Cast entry, because kThibault speaks for unit 27 in every family of
// this file.
constexpr auto kSameListen27 = Steps(UnitComesUp<27, 2>(Layer::Figure2), Speaks<Cast::kThibault>(u"おうよ！　おめえも元気そうで何よりだ！"), kTalkEnds);
constexpr auto kSameListen28 = Steps(UnitComesUp<28, 2>(Layer::Figure2), Speaks<Cast::kVincent>(u"……ああ、こちらもだ。",
    u"剣を振るう場があれば、それでいい。俺にはそれしかない。"), kTalkEnds);
constexpr auto kSameListen29 = Steps(UnitComesUp<29, 2>(Layer::Figure2), Speaks<Cast::kDamien>(u"恐れ入ります。",
    u"ですが、まだまだ未熟な身です。",
    u"これからも、共に励んでまいりましょう。"), kTalkEnds);
constexpr auto kSameListen30 = Steps(UnitComesUp<30, 2>(Layer::Figure2), Speaks<Cast::kJulien>(u"……ああ。",
    u"私たちにできるのは、剣を振るうことだけです。",
    u"……その時が来れば、背中はお任せします。"), kTalkEnds);
constexpr auto kSameListen31 = Steps(UnitComesUp<31, 2>(Layer::Figure2), Speaks<Cast::kLeon>(u"まったくです。",
    u"そのうち一杯やりましょう。主には内緒でね。"), kTalkEnds);
constexpr auto kSameListen32 = Steps(UnitComesUp<32, 2>(Layer::Figure2), Speaks<Cast::kBenoit>(u"はい。",
    u"主君のため、わたし、剣をふるいます。"), kTalkEnds);
constexpr auto kSameListen33 = Steps(UnitComesUp<33, 2>(Layer::Figure2), Speaks<Cast::kColin>(u"いやいや、こちらこそ。",
    u"私も足を引っ張らぬよう、せいぜい励みますよ。"), kTalkEnds);
constexpr auto kSameListen34 = Steps(UnitComesUp<34, 2>(Layer::Figure2), Speaks<Cast::kMathias>(u"興味深い分析ですね。",
    u"私の見立てとも一致します。",
    u"引き続き、注意深く観察しましょう。"), kTalkEnds);
constexpr auto kSameListen35 = Steps(UnitComesUp<35, 2>(Layer::Figure2), Speaks<Cast::kTheo>(u"わあ、先輩に声をかけてもらえるなんて！",
    u"僕もがんばってますよ！",
    u"いつか、肩を並べて戦えるようになりますね！"), kTalkEnds);
constexpr auto kSameListen36 = Steps(UnitComesUp<36, 2>(Layer::Figure2), Speaks<Cast::kGuillaume>(u"……ああ。",
    u"……お前もな。"), kTalkEnds);
constexpr auto kSameListen37 = Steps(UnitComesUp<37, 2>(Layer::Figure2), Speaks<Cast::kBastien>(u"おう、ありがとな。",
    u"おかげさまで、この通りぴんぴんしてる。",
    u"お前も、体には気をつけろよ。"), kTalkEnds);
constexpr auto kSameListen38 = Steps(UnitComesUp<38, 2>(Layer::Figure2), Speaks<Cast::kCedric>(u"うむ、承知した。",
    u"年寄りは年寄りなりに、励むとしよう。"), kTalkEnds);
constexpr auto kSameListen39 = Steps(UnitComesUp<39, 2>(Layer::Figure2), Speaks<Cast::kOscar>(u"まあ、ぼちぼちだな。",
    u"お互い、主の顔に泥を塗らないようにしようぜ。"), kTalkEnds);
constexpr auto kSameListen40 = Steps(UnitComesUp<40, 2>(Layer::Figure2), Speaks<Cast::kMichel>(u"は、はい！",
    u"僕も、足を引っ張らないようにがんばります！"), kTalkEnds);
// This is the last same-master listener. Units 21 to 40 and 45 each have one here, 21 scenes in
// all. In the family list, kListen41 to kListen44 fill units 41 to 44, giving the 25 knights the
// list needs.
constexpr auto kSameListen45 = Steps(UnitComesUp<45, 2>(Layer::Figure2), Speaks<Cast::kOdile>(u"ええ、ごきげんよう。",
    u"同じ主に仕える者同士、仲良くしましょう。"), kTalkEnds);

// ------------------------------------------------- Other master: invitation

constexpr auto kOtherSpeak21 = Steps(AreaScene(kSubjectArea), UnitSpeaks<21, 4>(Layer::Figure1, Speaks<Cast::kHugues>(u"なあ、少し話を聞いてくれないか。",
    u"僕の主君は、本当に民のことを考えているお方なんだ。",
    u"よかったら、一緒にお仕えしないか？")));
// Invitation speaker halves have the same steps as the same-master ones: AreaScene, then
// UnitSpeaks with pose 4 on Layer::Figure1. They differ only in the page and feed
// OtherFactionTalkSpeaker.
constexpr auto kOtherSpeak22 = Steps(AreaScene(kSubjectArea), UnitSpeaks<22, 4>(Layer::Figure1, Speaks<Cast::kSimon>(u"今の主のもとで、本当に満足しているのか。",
    u"俺の主に仕えれば、もっと腕を振るえる。",
    u"悪い話ではないと思うが。")));
constexpr auto kOtherSpeak23 = Steps(AreaScene(kSubjectArea), UnitSpeaks<23, 4>(Layer::Figure1, Speaks<Cast::kRoland>(u"一つ、真面目な話がある。", u"俺の主君は、仕えがいのあるお方だ。", u"その剣、同じ主のために使う気はないか。")));
constexpr auto kOtherSpeak24 = Steps(AreaScene(kSubjectArea), UnitSpeaks<24, 4>(Layer::Figure1, Speaks<Cast::kMarcel>(u"突然のお話で申し訳ありません。",
    u"私のお仕えする方は、絵に描きたくなるほどのお方です。",
    u"よろしければ、共にお仕えしませんか。")));
constexpr auto kOtherSpeak25 = Steps(AreaScene(kSubjectArea), UnitSpeaks<25, 4>(Layer::Figure1, Speaks<Cast::kRichard>(u"騎士殿、お話があります。", u"僕の主君は、騎士の忠誠に必ず報いてくださる方です。", u"一緒にお仕えしませんか？")));
constexpr auto kOtherSpeak26 = Steps(AreaScene(kSubjectArea), UnitSpeaks<26, 4>(Layer::Figure1, Speaks<Cast::kNoel>(u"……ねえ、今のところで満足してます？",
    u"僕の主、人使いは荒いけど、退屈はしませんよ。",
    u"……来たいなら、口をきいてあげてもいいですけど。")));
constexpr auto kOtherSpeak27 = Steps(AreaScene(kSubjectArea), UnitSpeaks<27, 4>(Layer::Figure1, Speaks<Cast::kThibault>(u"なあ、俺んとこの大将に仕えてみねえか？　いい人だぜ！")));
constexpr auto kOtherSpeak28 = Steps(AreaScene(kSubjectArea), UnitSpeaks<28, 4>(Layer::Figure1, Speaks<Cast::kVincent>(u"……お前に話がある。",
    u"俺の主は、俺のような者でも使ってくれる。",
    u"……来る気はあるか。")));
constexpr auto kOtherSpeak29 = Steps(AreaScene(kSubjectArea), UnitSpeaks<29, 4>(Layer::Figure1, Speaks<Cast::kDamien>(u"突然のご無礼、お許しください。",
    u"私の主君のもとで、その腕を振るってはいただけませんか。",
    u"きっと、よき働き場になると存じます。")));
constexpr auto kOtherSpeak30 = Steps(AreaScene(kSubjectArea), UnitSpeaks<30, 4>(Layer::Figure1, Speaks<Cast::kJulien>(u"……少し、お話があります。",
    u"私の主君は、命を預けるに足るお方です。",
    u"あなたも、共にお仕えしてみませんか。")));
constexpr auto kOtherSpeak31 = Steps(AreaScene(kSubjectArea), UnitSpeaks<31, 4>(Layer::Figure1, Speaks<Cast::kLeon>(u"ちょいと、いい話があるんですがね。",
    u"私の主、ああ見えて待遇は悪くないんですよ。",
    u"どうです？　鞍替えしてみません？")));
constexpr auto kOtherSpeak32 = Steps(AreaScene(kSubjectArea), UnitSpeaks<32, 4>(Layer::Figure1, Speaks<Cast::kBenoit>(u"わたしの主君のところ、来ませんか。いいところ、です。")));
constexpr auto kOtherSpeak33 = Steps(AreaScene(kSubjectArea), UnitSpeaks<33, 4>(Layer::Figure1, Speaks<Cast::kColin>(u"突然すみません、少しよろしいですか。",
    u"私のお仕えしている方は、とてもお優しい方でしてね。",
    u"よろしければ、ご一緒にいかがです？")));
constexpr auto kOtherSpeak34 = Steps(AreaScene(kSubjectArea), UnitSpeaks<34, 4>(Layer::Figure1, Speaks<Cast::kMathias>(u"一つ、提案があります。",
    u"今の勢力図から見て、わが主君につく方が合理的です。",
    u"移籍をご検討いただけませんか。")));
constexpr auto kOtherSpeak35 = Steps(AreaScene(kSubjectArea), UnitSpeaks<35, 4>(Layer::Figure1, Speaks<Cast::kTheo>(u"あの、あの！",
    u"僕の主様、とってもいい方なんです！",
    u"よかったら、一緒にお仕えしませんか？")));
// kOtherSpeak36 has two literals, each opening with an ellipsis written into the text rather than
// kEllipsis.
constexpr auto kOtherSpeak36 = Steps(AreaScene(kSubjectArea), UnitSpeaks<36, 4>(Layer::Figure1, Speaks<Cast::kGuillaume>(u"……俺の主のもとへ来い。",
    u"……損はさせん。")));
constexpr auto kOtherSpeak37 = Steps(AreaScene(kSubjectArea), UnitSpeaks<37, 4>(Layer::Figure1, Speaks<Cast::kBastien>(u"なあ、ちょっと話があるんだ。",
    u"俺の仕えてる方のところ、まだ人手が足りなくてな。",
    u"よかったら、力を貸してくれないか。")));
constexpr auto kOtherSpeak38 = Steps(AreaScene(kSubjectArea), UnitSpeaks<38, 4>(Layer::Figure1, Speaks<Cast::kCedric>(u"ひとつ、話があるのじゃが。",
    u"わしの主君のもとで、その力を振るってみる気はないか。",
    u"悪いようにはせぬぞ。")));
constexpr auto kOtherSpeak39 = Steps(AreaScene(kSubjectArea), UnitSpeaks<39, 4>(Layer::Figure1, Speaks<Cast::kOscar>(u"なあ、ちょいと耳寄りな話があるんだが。",
    u"俺の主のところ、腕の立つ奴を探してるんだ。",
    u"どうだい、来てみないか？")));
constexpr auto kOtherSpeak40 = Steps(AreaScene(kSubjectArea), UnitSpeaks<40, 4>(Layer::Figure1, Speaks<Cast::kMichel>(u"あ、あの……僕の主君のところに、来ませんか？",
    u"皆さん優しくて、とてもいいところなんです。",
    u"よかったら、一緒に……！")));
// Like kSameSpeak45, this scene sits last in its family list, after the shared kSpeak41 to
// kSpeak44. In OtherFactionTalkSpeaker, units 41 to 44 therefore make no invitation and show only
// kEllipsis.
constexpr auto kOtherSpeak45 = Steps(AreaScene(kSubjectArea), UnitSpeaks<45, 4>(Layer::Figure1, Speaks<Cast::kOdile>(u"ねえ、わたくしの主のもとに来ない？",
    u"あなたなら、きっと歓迎されるわ。")));

// ------------------------------------------------------ Other master: reply

constexpr auto kOtherListen21 = Steps(UnitComesUp<21, 2>(Layer::Figure2), Speaks<Cast::kHugues>(u"誘ってくれるのは嬉しいけど……",
    u"少し、考えさせてくれないか。"), kTalkEnds);
// Reply halves have the same shape as the same-master listener halves: pose 2 on Layer::Figure2,
// the page, then kTalkEnds. kOtherListen22 differs from kSameListen22 only in its text.
constexpr auto kOtherListen22 = Steps(UnitComesUp<22, 2>(Layer::Figure2), Speaks<Cast::kSimon>(u"……引き抜きの誘いか。",
    u"条件次第では、考えなくもない。",
    u"だが、今日のところは聞くだけにしておく。"), kTalkEnds);
constexpr auto kOtherListen23 = Steps(UnitComesUp<23, 2>(Layer::Figure2), Speaks<Cast::kRoland>(u"その熱意は伝わった。",
    u"だが、剣を預ける相手は己の目で見極めたい。",
    u"しばし、時間をくれ。"), kTalkEnds);
constexpr auto kOtherListen24 = Steps(UnitComesUp<24, 2>(Layer::Figure2), Speaks<Cast::kMarcel>(u"丁寧なお誘い、ありがとうございます。",
    u"ですが、大切なことですから、",
    u"よく考えてからお返事させてください。"), kTalkEnds);
// Every invitation reply in this section passes pose 2. The pose varies only in the black noble's
// replies further down.
constexpr auto kOtherListen25 = Steps(UnitComesUp<25, 2>(Layer::Figure2), Speaks<Cast::kRichard>(u"もったいないお言葉です。", u"でも、騎士の誓いは軽々しく動かせません。", u"すぐにはお答えできません。"), kTalkEnds);
constexpr auto kOtherListen26 = Steps(UnitComesUp<26, 2>(Layer::Figure2), Speaks<Cast::kNoel>(u"……はあ、勧誘ですか。",
    u"そういうの、即決するタイプじゃないんで。",
    u"……考えときます。たぶん。"), kTalkEnds);
constexpr auto kOtherListen27 = Steps(UnitComesUp<27, 2>(Layer::Figure2), Speaks<Cast::kThibault>(u"へへっ、ありがてえ話だが、ちっと考えさせてくんな。"), kTalkEnds);
constexpr auto kOtherListen28 = Steps(UnitComesUp<28, 2>(Layer::Figure2), Speaks<Cast::kVincent>(u"……俺を引き抜くつもりか。",
    u"物好きだな。……考えておく。",
    u"だが、俺の噂を知ってから言うことだ。"), kTalkEnds);
constexpr auto kOtherListen29 = Steps(UnitComesUp<29, 2>(Layer::Figure2), Speaks<Cast::kDamien>(u"ご丁寧なお誘い、痛み入ります。",
    u"ですが、今すぐにはお答えいたしかねます。",
    u"しばし、ご猶予をいただけますか。"), kTalkEnds);
constexpr auto kOtherListen30 = Steps(UnitComesUp<30, 2>(Layer::Figure2), Speaks<Cast::kJulien>(u"……そうですか。",
    u"あなたがそこまで言うなら、よほどのお方なのでしょう。",
    u"……少し、考えさせてください。"), kTalkEnds);
constexpr auto kOtherListen31 = Steps(UnitComesUp<31, 2>(Layer::Figure2), Speaks<Cast::kLeon>(u"へえ、お誘いとは光栄ですねえ。",
    u"ま、前向きに考えておきますよ。"), kTalkEnds);
constexpr auto kOtherListen32 = Steps(UnitComesUp<32, 2>(Layer::Figure2), Speaks<Cast::kBenoit>(u"えっと……少し、考えます。いいですか？"), kTalkEnds);
constexpr auto kOtherListen33 = Steps(UnitComesUp<33, 2>(Layer::Figure2), Speaks<Cast::kColin>(u"おや、私をですか。",
    u"ありがたいお話ですが、急なことで……。",
    u"家族とも相談させてください。"), kTalkEnds);
constexpr auto kOtherListen34 = Steps(UnitComesUp<34, 2>(Layer::Figure2), Speaks<Cast::kMathias>(u"提案の趣旨は理解しました。",
    u"ただし、判断には十分な情報が必要です。",
    u"検討の時間をいただきます。"), kTalkEnds);
constexpr auto kOtherListen35 = Steps(UnitComesUp<35, 2>(Layer::Figure2), Speaks<Cast::kTheo>(u"え、僕を誘ってくれるんですか？",
    u"う、嬉しいけど……",
    u"どうしよう、ちょっと考えさせてください！"), kTalkEnds);
constexpr auto kOtherListen36 = Steps(UnitComesUp<36, 2>(Layer::Figure2), Speaks<Cast::kGuillaume>(u"……俺に、首輪をつけるつもりか。",
    u"……考えておく。"), kTalkEnds);
constexpr auto kOtherListen37 = Steps(UnitComesUp<37, 2>(Layer::Figure2), Speaks<Cast::kBastien>(u"声をかけてもらえるのは嬉しいな。",
    u"だが、今の主も放っておけないんでね、",
    u"少し考えさせてくれ。"), kTalkEnds);
constexpr auto kOtherListen38 = Steps(UnitComesUp<38, 2>(Layer::Figure2), Speaks<Cast::kCedric>(u"ほう、わしを誘うか。",
    u"じゃが、今の主を途中で見捨てるわけにもいかん。",
    u"少し、考えさせてもらおう。"), kTalkEnds);
constexpr auto kOtherListen39 = Steps(UnitComesUp<39, 2>(Layer::Figure2), Speaks<Cast::kOscar>(u"へえ、俺を誘うのか。",
    u"うまい話には裏があるって言うしな……。",
    u"少し考えさせてくれ。"), kTalkEnds);
constexpr auto kOtherListen40 = Steps(UnitComesUp<40, 2>(Layer::Figure2), Speaks<Cast::kMichel>(u"えっ、僕を誘ってくださるんですか？",
    u"う、うーん……すぐには決められません。",
    u"少し、考えさせてもらえますか？"), kTalkEnds);
// kOtherListen45 is the last reply. In OtherFactionTalkListener it follows kListen41 to kListen44,
// the same silent replies used in the other two listener families.
constexpr auto kOtherListen45 = Steps(UnitComesUp<45, 2>(Layer::Figure2), Speaks<Cast::kOdile>(u"あら、わたくしを誘うの？　面白いわね。",
    u"でも、返事はもう少し待ってちょうだい。"), kTalkEnds);

// ------------------------------------------- The black noble's invitation

constexpr auto kBlackListen21 = Steps(UnitComesUp<21, 42>(Layer::Figure2), Speaks<Cast::kHugues>(u"黒貴族のところへ、だって？",
    u"……悪いけど、すぐには返事できないな。"), kTalkEnds);
// The black noble's replies are the only listener halves whose pose varies. Units 22, 23, 26, 37
// and 38 use 22; units 21, 25, 30, 33, 35, 39 and 40 use 42; units 24, 27, 28, 29, 31, 32, 34, 36
// and 45 use 2, like the other listener halves.
constexpr auto kBlackListen22 = Steps(UnitComesUp<22, 22>(Layer::Figure2), Speaks<Cast::kSimon>(u"……黒貴族のもとへ、か。",
    u"あの城のことなら、誰よりもよく知っている。",
    u"……少し、考えさせてもらう。"), kTalkEnds);
constexpr auto kBlackListen23 = Steps(UnitComesUp<23, 22>(Layer::Figure2), Speaks<Cast::kRoland>(u"黒貴族に仕えよ、と？",
    u"……その誘い、すぐには受けられん。"), kTalkEnds);
// kBlackListen24 is back on pose 2. Each of these scenes is referenced once, in
// BlackNobleTalkListener, so changing the second template argument of UnitComesUp affects only
// this unit's reply in this family.
constexpr auto kBlackListen24 = Steps(UnitComesUp<24, 2>(Layer::Figure2), Speaks<Cast::kMarcel>(u"黒貴族のもとへ……ですか。",
    u"あの方の噂は、いろいろと耳にしています。",
    u"少し、考える時間をいただけますか。"), kTalkEnds);
constexpr auto kBlackListen25 = Steps(UnitComesUp<25, 42>(Layer::Figure2), Speaks<Cast::kRichard>(u"黒貴族殿のもとへ、ですか……？", u"……少し、考えさせてください。"), kTalkEnds);
constexpr auto kBlackListen26 = Steps(UnitComesUp<26, 22>(Layer::Figure2), Speaks<Cast::kNoel>(u"……黒貴族のところですか。",
    u"まあ、少なくとも退屈はしなさそうですね。",
    u"……考えときます。"), kTalkEnds);
constexpr auto kBlackListen27 = Steps(UnitComesUp<27, 2>(Layer::Figure2), Speaks<Cast::kThibault>(u"黒貴族の旦那んとこかい？",
    u"うーん……俺みてえな田舎者に務まるかねえ。"), kTalkEnds);
constexpr auto kBlackListen28 = Steps(UnitComesUp<28, 2>(Layer::Figure2), Speaks<Cast::kVincent>(u"……黒貴族、だと。",
    u"あの城の闇なら、俺はよく知っている。",
    u"……すぐには答えられん。考えておく。"), kTalkEnds);
constexpr auto kBlackListen29 = Steps(UnitComesUp<29, 2>(Layer::Figure2), Speaks<Cast::kDamien>(u"黒貴族殿のもとへ……。",
    u"慎重に考えさせていただきたく存じます。"), kTalkEnds);
// kBlackListen30 uses pose 42. Apart from its text, the pose is its only difference from
// kOtherListen30.
constexpr auto kBlackListen30 = Steps(UnitComesUp<30, 42>(Layer::Figure2), Speaks<Cast::kJulien>(u"……黒貴族に、ですか。",
    u"……軽々しくお答えできる話ではありません。"), kTalkEnds);
constexpr auto kBlackListen31 = Steps(UnitComesUp<31, 2>(Layer::Figure2), Speaks<Cast::kLeon>(u"黒貴族のところ、ですか。",
    u"給金はよさそうですが、気苦労も多そうですねえ。",
    u"……ま、考えておきますよ。"), kTalkEnds);
// Each black-noble reply ends with kTalkEnds and adds no overlay. Only the pose argument and the
// page set these scenes apart from the invitation replies.
constexpr auto kBlackListen32 = Steps(UnitComesUp<32, 2>(Layer::Figure2), Speaks<Cast::kBenoit>(u"くろきぞく……の、ところ？　わたし、よく考えます。"), kTalkEnds);
constexpr auto kBlackListen33 = Steps(UnitComesUp<33, 42>(Layer::Figure2), Speaks<Cast::kColin>(u"黒貴族のもとへ、ですか……。少し、考えさせてください。"), kTalkEnds);
constexpr auto kBlackListen34 = Steps(UnitComesUp<34, 2>(Layer::Figure2), Speaks<Cast::kMathias>(u"黒貴族の陣営ですか。",
    u"勢力としては伸びしろがありますが、危険も大きい。",
    u"慎重に比較検討させてください。"), kTalkEnds);
constexpr auto kBlackListen35 = Steps(UnitComesUp<35, 42>(Layer::Figure2), Speaks<Cast::kTheo>(u"く、黒貴族さまのところ……！？　ぼ、僕、どうしよう……。"), kTalkEnds);
constexpr auto kBlackListen36 = Steps(UnitComesUp<36, 2>(Layer::Figure2), Speaks<Cast::kGuillaume>(u"……黒貴族、か。",
    u"……考えておく。"), kTalkEnds);
constexpr auto kBlackListen37 = Steps(UnitComesUp<37, 22>(Layer::Figure2), Speaks<Cast::kBastien>(u"黒貴族のところへ、か……。",
    u"……すぐには、返事できねえな。"), kTalkEnds);
constexpr auto kBlackListen38 = Steps(UnitComesUp<38, 22>(Layer::Figure2), Speaks<Cast::kCedric>(u"黒貴族のもとへ、じゃと……？　考えるまでもないわ。"), kTalkEnds);
constexpr auto kBlackListen39 = Steps(UnitComesUp<39, 42>(Layer::Figure2), Speaks<Cast::kOscar>(u"黒貴族のところか。",
    u"金払いはよさそうだが……気に食わねえな。"), kTalkEnds);
constexpr auto kBlackListen40 = Steps(UnitComesUp<40, 42>(Layer::Figure2), Speaks<Cast::kMichel>(u"く、黒貴族様のところ……？　僕、ちょっと怖いです……。"), kTalkEnds);
// kBlackListen45 uses pose 2. In BlackNobleTalkListener it again follows kListen41 to kListen44,
// so the silent units give the same scene here as in the other two listener families.
constexpr auto kBlackListen45 = Steps(UnitComesUp<45, 2>(Layer::Figure2), Speaks<Cast::kOdile>(u"黒貴族のところ？　ふふ、考えておくわ。"), kTalkEnds);

// Each family: placeholders for the lords, then the knights 21 to 45.
constexpr auto kConversationScenes = JoinScenes(
    KnightFamily<kPlaceholder, kSameSpeak21, kSameSpeak22, kSameSpeak23, kSameSpeak24, kSameSpeak25, kSameSpeak26, kSameSpeak27, kSameSpeak28, kSameSpeak29, kSameSpeak30, kSameSpeak31, kSameSpeak32, kSameSpeak33, kSameSpeak34, kSameSpeak35, kSameSpeak36, kSameSpeak37, kSameSpeak38, kSameSpeak39, kSameSpeak40, kSpeak41, kSpeak42, kSpeak43, kSpeak44, kSameSpeak45>(u"SameFactionTalkSpeaker"),
    KnightFamily<kPlaceholder, kSameListen21, kSameListen22, kSameListen23, kSameListen24, kSameListen25, kSameListen26, kSameListen27, kSameListen28, kSameListen29, kSameListen30, kSameListen31, kSameListen32, kSameListen33, kSameListen34, kSameListen35, kSameListen36, kSameListen37, kSameListen38, kSameListen39, kSameListen40, kListen41, kListen42, kListen43, kListen44, kSameListen45>(u"SameFactionTalkListener"),
    KnightFamily<kPlaceholder, kOtherSpeak21, kOtherSpeak22, kOtherSpeak23, kOtherSpeak24, kOtherSpeak25, kOtherSpeak26, kOtherSpeak27, kOtherSpeak28, kOtherSpeak29, kOtherSpeak30, kOtherSpeak31, kOtherSpeak32, kOtherSpeak33, kOtherSpeak34, kOtherSpeak35, kOtherSpeak36, kOtherSpeak37, kOtherSpeak38, kOtherSpeak39, kOtherSpeak40, kSpeak41, kSpeak42, kSpeak43, kSpeak44, kOtherSpeak45>(u"OtherFactionTalkSpeaker"),
    KnightFamily<kPlaceholder, kOtherListen21, kOtherListen22, kOtherListen23, kOtherListen24, kOtherListen25, kOtherListen26, kOtherListen27, kOtherListen28, kOtherListen29, kOtherListen30, kOtherListen31, kOtherListen32, kOtherListen33, kOtherListen34, kOtherListen35, kOtherListen36, kOtherListen37, kOtherListen38, kOtherListen39, kOtherListen40, kListen41, kListen42, kListen43, kListen44, kOtherListen45>(u"OtherFactionTalkListener"),
    KnightFamily<kPlaceholder, kBlackListen21, kBlackListen22, kBlackListen23, kBlackListen24, kBlackListen25, kBlackListen26, kBlackListen27, kBlackListen28, kBlackListen29, kBlackListen30, kBlackListen31, kBlackListen32, kBlackListen33, kBlackListen34, kBlackListen35, kBlackListen36, kBlackListen37, kBlackListen38, kBlackListen39, kBlackListen40, kListen41, kListen42, kListen43, kListen44, kBlackListen45>(u"BlackNobleTalkListener"));

// clang-format on

} // namespace

// Returns the five families joined in this order: SameFactionTalkSpeaker, SameFactionTalkListener,
// OtherFactionTalkSpeaker, OtherFactionTalkListener, BlackNobleTalkListener. Each family has 13
// kPlaceholder members for units 1 to 13 and 25 knight members for units 21 to 45, so units 14 to
// 20 have no member in any family.
std::span<const SceneDef> ConversationScenes()
{
    // The span views kConversationScenes, a namespace-scope constexpr array with static storage,
    // so it stays valid for the whole run. Its size is 5 families of 13 plus 25 members, 5 times
    // 38 = 190 scenes, computed by JoinScenes from kSceneCount of each part.
    return kConversationScenes;
}

} // namespace GTav
