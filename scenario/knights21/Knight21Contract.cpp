// Knight 21, Hugues: his arrival at the castle gate, the court's talk before
// he is received, his meeting with the princess and the fitting of his
// uniform, and the short scene of a later hire. None of them changes the
// game: the hire and its progress belong to the callers.
#include "scenario/cast/Cast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kGate = kBac<"ha020000">;
// Backdrop key the meeting puts up after its opening sound and a short plain backdrop;
// WaitPage(20) holds it, and the greeting and the princess's first choice happen over it. The hall
// replaces it only at the join label after that choice. The ending's coda names the same key
// through kBac directly, so changing this constant does not change the coda.
constexpr const char16_t* kArrivalPicture = kBac<"ia000000">;
// Hall backdrop used in three places: the whole court scene, the meeting from the join after its
// first choice, and the meeting again after the fitting's dark interval. Changing it changes all
// three. The gate and the first hire use their own backdrops.
constexpr const char16_t* kHall = kBac<"ha160000">;
// Office backdrop, used only by the first-hire scene. The regent figure stands on it while he
// announces the hire, and then the uniformed Hugues takes over the same figure layer.
constexpr const char16_t* kOffice = kBac<"ha080000">;
// Plain backdrop shown between the meeting's opening sound and the arrival picture. The Wait(20,
// 20) after it gives a short blank before the picture appears.
constexpr const char16_t* kPlain = kBac<"hb000000">;
// Darker plain backdrop that covers the time the fitting takes. The meeting clears the screen,
// shows this for Wait(20, 20), then returns to the hall with Hugues drawn in uniform.
constexpr const char16_t* kPlainDark = kBac<"hb000100">;
// Face put up at the gate before each line whose speaker is kSeniorGatekeeper. PathByCode takes
// the kGatekeeper cast code with picture code 1.
constexpr const char16_t* kGuardOldFace = PathByCode<Cast::kGatekeeper, 1>();
// Face put up at the gate before each kYoungGatekeeper line. This includes the line after Hugues
// leaves and the two shouts after the third sound. PathByCode takes the kSeniorGatekeeper cast
// code with picture code 1.
constexpr const char16_t* kGuardYoungFace = PathByCode<Cast::kSeniorGatekeeper, 1>();
// Hugues' figure in travel clothes. At the gate it is drawn on Figure1 for his first line and
// cleared from that layer when he runs off. In the meeting it is drawn on Figure1 again once the
// hall is shown, and it stays until the fitting clears both figure layers.
constexpr const char16_t* kHuguesTravel = PathByCode<Cast::kHugues, 31>();
// Hugues' uniformed figure, drawn on Figure1 only after the fitting's dark interval. The meeting
// clears Figure1 again before the regent's closing remark, so he is the only figure left for the
// last choice.
constexpr const char16_t* kHuguesUniform = PathByCode<Cast::kHugues, 1031>();
// Another Hugues picture code, used only by the first-hire scene. It is drawn on Figure1 after the
// regent figure is cleared from that layer and a Wait(30, 30) has passed, so the two never share
// the screen there.
constexpr const char16_t* kHuguesUniformHire = PathByCode<Cast::kHugues, 1131>();
// Standing maid figure. It is on Figure1 in the court scene, but on Figure2 throughout the
// meeting. There it and kRegentStands take turns on that one layer: each Figure2 call replaces
// whoever stood there, so whoever was drawn last is the one shown.
constexpr const char16_t* kMaidStands = PathByCode<Cast::kMaid, 31>();
// Standing regent figure, placed on Figure2 in both the court and the meeting. In the meeting it
// is redrawn each time the regent takes over the talk from the maid, and once more for his closing
// remark after Hugues' figure is cleared.
constexpr const char16_t* kRegentStands = PathByCode<Cast::kRegent, 31>();
// Regent picture used only in the first-hire scene. It stands on Figure1 over the office while he
// announces the hire, and is cleared before Hugues appears.
constexpr const char16_t* kRegentGrave = PathByCode<Cast::kRegent, 631>();


// Gate scene, run step by step in order: clear the screen, mark it seen with 79, start the music
// and show the gate backdrop before any text. Each line is preceded by the face it should carry.
// Face(nullptr) clears the face for Hugues' lines while his figure stands on Figure1. Once
// ClearLayer removes that figure, the sounds and Pauses run with no text, and his later lines
// carry kHuguesFace instead. His voice ids run 4010, 1, 1 to 13 in speaking order. There are no
// choices, and EndScene closes it.
constexpr Step kScr4010GateArrival[] = {
    ClearScreen(), Transition(0), MarkSeen(79), Music(30, kMus<"06">),
    Backdrop(kGate), Wait(30, 30),
    TextWindow(),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"ふあぁ……今日も平和ですねえ。", u"門の前を通るのは鳩くらいのもんだ。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"気を抜くな。姫様が騎士を募っておられる今、", u"城を訪ねてくる者はいくらでもいる。"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"王位を賭けた試練、でしたっけ。", u"騎士の一人でも多く欲しいところでしょうね。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"だからこそ、怪しい者を通すわけにはいかんのだ。"),
    Figure1(kHuguesTravel), Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 1> }, u"やあ、ご苦労さま！", u"ここが姫様のお城だよね？"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"な、なんだお前は。", u"旅の者か？"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 2> }, u"うん、ずいぶん歩いてきたんだ。", u"悪いけど、この荷物を中まで運んでくれないかな。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"荷物だと？", u"わしらは門番だ、荷運びではない。"),
    Speaks<Cast::kSeniorGatekeeper>(u"それより名を名乗れ。", u"何の用で城へ来た。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 3> }, u"姫様の騎士になりに来たんだよ。", u"約束してたからね。"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"約束？　姫様と？", u"……先輩、こいつ頭は大丈夫ですかね。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"黙っておれ。", u"……若いの、紹介状か何かは持っているのか。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 4> }, u"紹介状？　そんなもの要らないよ。", u"姫様に会えば、すぐにわかってもらえるから。"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"そう言って押しかけてくる奴が", u"毎日何人いると思ってるんだ。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"紹介状のない者は通せん。", u"それが決まりだ。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 5> }, u"うーん、困ったなあ。", u"じゃあ、伯父上の名前を出せばいいのかな。"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"伯父上？"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 6> }, u"……いや、やめておこう。", u"あの人の名前で入るのは、なんだか違う気がする。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"何をぶつぶつ言っておる。", u"用がないなら帰った帰った。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 7> }, u"帰るわけにはいかないよ。", u"ずっとこの日を待ってたんだから。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"待っていたのはお前の勝手だ。", u"こちらは通せと言われておらん。"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"そうそう。", u"どうしてもって言うなら、塀でも越えてみるんだな。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 8> }, u"塀を越える……？", u"なるほど、その手があったね！"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"え？　いや、今のは冗談で……。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 9> }, u"ありがとう、いいことを聞いたよ！", u"荷物は預けておくから、よろしくね！"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"ま、待て！", u"荷物を置いていくな！"),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"行っちゃいましたよ、先輩……。"),
    ClearLayer(kLayerFigure1), Wait(10, 10),
    Sound(kSnd<"009">), Pause(30), Pause(10),
    Sound(kSnd<"026">), Pause(20),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"先輩、塀の上に何か見えません？"),
    Face(kHuguesFace),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 10> }, u"よいしょ、っと……。", u"思ったより高いなあ、この塀。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 11> }, u"子どもの頃は、", u"もっと簡単に登れた気がしたんだけど。"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"こらあ！　降りてこい！", u"城壁をよじ登るとは何事だ！"),
    Face(kHuguesFace),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 12> }, u"大丈夫、大丈夫！", u"この先の窓から入れば、すぐ姫様のお部屋だから！"),
    Face(kGuardOldFace),
    Speaks<Cast::kSeniorGatekeeper>(u"なぜそんなことを知っておる……！"),
    Sound(kSnd<"020">), Pause(20),
    Face(kGuardYoungFace),
    Speaks<Cast::kYoungGatekeeper>(u"た、大変だ！", u"誰か来てくれ！　曲者だ！"),
    Speaks<Cast::kYoungGatekeeper>(u"姫様のお部屋のほうへ", u"曲者が入り込んだぞー！"),
    Sound(kSnd<"001">), Pause(20),
    Face(kHuguesFace),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 1, 13> }, u"曲者じゃないってば……。", u"まあいいか、着いてから説明しよう！"),
    EndScene(),
};


// The court before the meeting: the maid and the regent on what the
// princess makes of the young man who came in through her window.
constexpr Step kScr4010ContractCourt[] = {
    ClearScreen(), Transition(0), Music(30, kMus<"06">),
    Backdrop(kHall), Wait(30, 30),
    Figure1(kMaidStands), TextWindow(), Face(nullptr),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 2, 1> }, u"姫様、大変でございます！", u"窓から殿方が入ってまいりました！").In(20),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 2, 2> }, u"衛兵たちが取り押さえたそうですが、", u"姫様の騎士になりに来た、の一点張りで……。"),
    Figure2(kRegentStands),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 2, 1> }, u"窓から、か。", u"そのような真似をする若者には、一人心当たりがある。"),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4010.txt(506)", u"まさか、ユーグ？", u"どなたのことです？", u"追い返してください"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"まさか、ユーグ？"), Goto(4),
    Label(2), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"どなたのことです？"), Goto(4),
    Label(3), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"窓から入るような方は、追い返してください。"),
    Label(4), Face(nullptr),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 2, 2> }, u"宰相殿の甥御、ユーグ殿だ。", u"姫様とは幼い頃、よく庭を駆け回っておられた。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 2, 3> }, u"まあ、あのユーグ様ですか！", u"宰相閣下のもとでお役目に就かれたと伺っておりましたのに。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 2, 3> }, u"それを捨てて来たのなら、覚悟あってのことだろう。", u"会ってみるかね、姫様。"),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4010.txt(687)", u"会います", u"少し怖いわ", u"会う前に叱っておいて"),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"会います。", u"すぐにお通ししてください。"), Goto(8),
    Label(6), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"会いたいけれど……", u"少し怖いわ。変わってしまっていたら、と思うと。"), Goto(8),
    Label(7), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"お会いする前に、", u"窓のことはきちんと叱っておいてください。"),
    Label(8),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 2, 4> }, u"かしこまりました。", u"では、お召し替えの間へお通しいたしますね。"),
    Face(kHuguesFace),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 2, 1> }, u"姫様ー！　聞こえるー？", u"ユーグだよ！　約束どおり来たよ！"),
    Face(nullptr),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 2, 4> }, u"……廊下の向こうまで筒抜けだな。", u"相変わらず、声だけは大きい。"),
};

// The meeting: received at last, fitted for the uniform, judged by the regent.
constexpr Step kScr4010ContractMeeting[] = {
    Sound(kSnd<"012">), ClearScreen(),
    Backdrop(kPlain), Wait(20, 20),
    Backdrop(kArrivalPicture), WaitPage(20),
    TextWindow(), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 1> }, u"姫様、お連れいたしました。", u"……まったく、手のかかるお方ですこと。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 1> }, u"久しぶりだね、姫様！", u"約束どおり、君の騎士になりに来たよ。"),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4010.txt(829)", u"ずっと待っていたわ", u"ようこそ、ユーグ殿", u"そんなに急がなくても"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"ずっと待っていたわ、ユーグ。"), Goto(4),
    Label(2), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"ようこそ、ユーグ殿。", u"遠いところをよく来てくださいました。"), Goto(4),
    Label(3), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"そんなに急いで来なくてもよかったのに。"),
    Label(4),
    Backdrop(kHall), Figure2(kMaidStands), Figure1(kHuguesTravel), Face(nullptr),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 2> }, u"それにしてもユーグ様！", u"窓からお入りになるなんて、どういうおつもりですか。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 2> }, u"門番さんが通してくれなかったんだ。", u"だから、昔みたいに塀を登って。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 3> }, u"昔とは違います！", u"姫様はもう、王位を争うお立場なのですよ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 3> }, u"うん、わかってる。", u"だからこそ、急いで来たんだ。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 4> }, u"わかっておられるなら、", u"せめて正面から堂々といらしてください。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 4> }, u"ごめんごめん。", u"次からはそうするよ。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 5> }, u"次があっては困ります！"),
    Figure2(kRegentStands),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 1> }, u"まあ、そう責めるな。", u"門の者たちが融通の利かぬ応対をしたのは、こちらの落ち度だ。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 2> }, u"城の者に代わって詫びよう、ユーグ殿。", u"いや、見違えるほど大きくなったものだ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 5> }, u"摂政様！　ご無沙汰しています。", u"お変わりないようで何よりです。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 3> }, u"君が木から落ちて泣いていた頃を", u"昨日のことのように覚えているよ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 6> }, u"そ、その話は勘弁してください……。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 4> }, u"しかし、宰相殿のもとでお役目に就いていたはずだな。", u"それはどうしたのかね。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 7> }, u"辞めてきました。"),
    Figure2(kMaidStands),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 6> }, u"辞めてきた、ですって？", u"宰相閣下がよくお許しになりましたね。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 8> }, u"許してはもらえなかったよ。", u"伯父上には、ずいぶん怒鳴られた。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 9> }, u"でも、姫様が王位の試練に臨むと聞いて、", u"じっとしていられなかったんだ。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 7> }, u"宰相閣下は、姫様と王位を争うお方の", u"後ろ盾だと聞いておりますが……。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 10> }, u"うん。だから、伯父上の側にはいられない。", u"僕が仕えたいのは、姫様だけだから。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 8> }, u"……まあ。", u"そういうところは、昔から変わっておられませんね。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 11> }, u"覚えてる？　小さい頃、庭の木の下で", u"姫様を守る騎士になるって約束したこと。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 9> }, u"騎士ごっこの枝の剣で、", u"わたくしまで何度叩かれたことか。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 12> }, u"あはは、あの時はごめん。", u"でも、今度は本物の剣を持ってきたよ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 13> }, u"腕は、まだまだかもしれない。", u"それでも、誰より姫様のために戦える。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 10> }, u"口だけは一人前ですこと。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 14> }, u"口だけじゃないってこと、", u"これから見せるよ。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 11> }, u"……では、姫様の前で", u"正式に誓いを立てていただきましょうか。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 15> }, u"もちろん。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 16> }, u"僕、ユーグは、今日この時から", u"姫様ただ一人の騎士として、剣を捧げます。", u"この命に代えても、君を守るよ。"),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4010.txt(1106)", u"ありがとう", u"行儀作法もお願いね", u"（何も言わない）"),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"ありがとう、ユーグ。", u"とても心強いわ。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 17> }, u"へへ、そう言ってもらえると", u"塀を登った甲斐があったよ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 18> }, u"任せて。", u"どんな相手からだって守ってみせるから。"),
    Goto(8),
    Label(6), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"剣だけでなく、", u"行儀作法のほうもよろしくお願いね。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 19> }, u"う……そっちは、", u"剣よりずっと難しそうだなあ。"),
    Goto(8),
    Label(7), Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 20> }, u"あれ、姫様？", u"……もしかして、照れてる？"),
    Label(8), Face(nullptr),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 12> }, u"誓いはけっこうですけれど、", u"その旅の泥だらけのお姿はいただけません。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 13> }, u"姫様の騎士になられるのなら、", u"それにふさわしい装いをしていただきませんと。"),
    Sound(kSnd<"050">), Figure2(kRegentStands),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 5> }, u"そう言うと思って、用意させておいた。", u"王家の騎士の制服だ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 21> }, u"わあ……！", u"これ、本当に僕が着ていいんですか？"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 6> }, u"姫様の騎士ならば当然だ。", u"寸法は合わせねばならんがな。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 22> }, u"ありがとうございます、摂政様！"),
    Figure2(kMaidStands),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 14> }, u"では、すぐに仕立て直しましょう。", u"ユーグ様、こちらへ。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 23> }, u"え、今から？"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 15> }, u"今からです。", u"姫様をお待たせするおつもりですか。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 24> }, u"わ、わかったよ。", u"引っ張らないで、自分で歩けるから！"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 16> }, u"窓から入ってくるような方は、", u"目を離すと何をなさるかわかりませんもの。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 17> }, u"姫様、しばしお待ちくださいませ。"),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 18> }, u"すぐに、見違えるような騎士様にして", u"お連れいたしますから。"),
    HideTextWindow(), Sound(kSnd<"010">), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Wait(20, 30),
    TextWindow(), Face(kHuguesFace),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 25> }, u"いたたた、そんなにきつく締めないでよ！"),
    ClearScreen(), Backdrop(kPlainDark), Wait(20, 20),
    Backdrop(kHall), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kHuguesUniform),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 26> }, u"お待たせ、姫様。", u"……どう、かな。"),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4010.txt(1322)", u"とても立派よ", u"少し大人びすぎね", u"本物の騎士みたい"),
    Branch(9, 10, 11),
    Goto(12),
    Label(9), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"とても立派よ、ユーグ。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 27> }, u"本当？", u"姫様にそう言われると、なんだか背筋が伸びるよ。"),
    Goto(12),
    Label(10), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"なんだか少し、", u"大人びすぎて見えるわ。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 28> }, u"そうかな？", u"中身はあんまり変わってないんだけど。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 29> }, u"でも、姫様が遠く感じるなら", u"それはちょっと嫌だなあ。"),
    Goto(12),
    Label(11), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"まるで本物の騎士みたい。"),
    Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 30> }, u"みたい、じゃなくて", u"今日から本物の騎士なんだってば。"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 31> }, u"……でも、自分でもまだ", u"ちょっと信じられないや。"),
    Label(12),
    Face(kMaidCross),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 19> }, u"ユーグ様！　動かないでくださいませ。", u"まだ裾を縫っている途中なのですから。"),
    Sound(kSnd<"051">), Face(nullptr),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 32> }, u"いったあ！"),
    Speaks<Cast::kHugues>(VoiceLine { kHugVce<4010, 3, 33> }, u"ま、待ち針が刺さった……。", u"騎士の最初の傷が、これ？"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(VoiceLine { kMaiVce<4010, 3, 20> }, u"動くからです。", u"自業自得でございます。"),
    ClearLayer(kLayerFigure1), Figure2(kRegentStands), Face(nullptr),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 7> }, u"やれやれ……。", u"頼もしいのか頼りないのか、わからん男だ。"),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4010.txt(1452)", u"彼がいると笑ってしまうわ", u"人選を誤ったかしら", u"彼のことをお願いします"),
    Branch(13, 14, 15),
    Goto(16),
    Label(13), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"でも、彼がいると", u"なんだか笑ってしまうわ。"),
    Face(nullptr),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 8> }, u"ふむ。", u"姫様がそのように笑われるのは久しぶりだ。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 9> }, u"試練の日々は長く険しい。", u"笑わせてくれる者が傍にいるのも、悪くはなかろう。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 10> }, u"あの真っ直ぐさが、", u"いつか姫様の力になることを願おう。"),
    Goto(16),
    Label(14), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"もしかして、", u"わたしは人選を誤ったのかしら。"),
    Face(nullptr),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 11> }, u"はっはっは。", u"それを決めるのは、これからの彼の働きだ。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 12> }, u"腕のほどは、私がしかと見極めよう。", u"姫様は、ただ見守っていなされ。"),
    Goto(16),
    Label(15), Face(kPrincessFace), Speaks<Cast::kPrincess>(u"摂政殿、", u"どうか彼のことをよろしくお願いします。"),
    Face(nullptr),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 13> }, u"承知した。", u"騎士としての心得、一から叩き込んでやろう。"),
    Speaks<Cast::kRegent>(VoiceLine { kRegVce<4010, 3, 14> }, u"宰相殿の甥とはいえ、姫様の騎士となった以上、", u"私にとっても預かりものだ。"),
    Label(16),
    EndScene(),
};

// SceneDef wrapping the gate steps under their own name. kScr4010Contract calls it first and
// kScenes lists it too, so the gate can run inside the contract or alone.
constexpr SceneDef kGateArrival = Scene<kScr4010GateArrival>(u"Scr4010GateArrival");
// SceneDef for the court steps, called second by kScr4010Contract. kScenes holds this constant and
// also builds a second SceneDef from the same array under another name, so any edit to
// kScr4010ContractCourt shows up under both names.
constexpr SceneDef kContractCourt = Scene<kScr4010ContractCourt>(u"Scr4010ContractCourt");
// SceneDef for the meeting, called last. Its steps begin with their own sound, ClearScreen and two
// backdrops, so the court's hall is replaced before any of its text appears.
constexpr SceneDef kContractMeeting = Scene<kScr4010ContractMeeting>(u"Scr4010ContractMeeting");

// The contract scene is a chain of three Calls in fixed order: gate, court, meeting. Inside the
// court and meeting, every Choose is followed by a Branch that lists one label per option, in
// option order. Each branch rejoins at the label named by the Goto after that Branch: the first
// two branches by their own Goto, the third by running straight on. So every answer reaches the
// same next step. For example, in the meeting, options 9, 10 and 11 all reach label 12.
constexpr Step kScr4010Contract[] = {
    Call(kGateArrival),
    Call(kContractCourt),
    Call(kContractMeeting),
};

// A later hire, right after the area caption of the accepted contract.
constexpr Step kScr4010FirstHire[] = {
    Music(0, kMus<"03">),
    Backdrop(kOffice), Figure1(kRegentGrave), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kRegent>(u"姫様、新たな騎士を迎え入れる手はずが整いました。", u"宰相殿の甥御、ユーグ殿です。",
        u"今は控えの間でお待ちです。"),
    HideTextWindow(), ClearLayer(kLayerFigure1), Wait(30, 30),
    Figure1(kHuguesUniformHire), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kHugues>(u"姫様、お待たせしました！", u"今日から姫様の騎士として仕えます。"),
    Speaks<Cast::kHugues>(u"伯父上のところは辞めてきたよ。", u"これからは、ずっと君の傍にいるからね。"),
    EndScene(),
};

// Scene table with six entries. The first plays the full contract. The next three expose its parts
// as separate entries, using the same SceneDef constants the contract calls. Scr4010FirstHire is
// not reached through kScr4010Contract; it plays only through its own entry, and its lines carry
// no VoiceLine. The last entry builds a new SceneDef over the court's step array.
constexpr SceneDef kScenes[] = {
    Scene<kScr4010Contract>(u"Scr4010Contract"),
    kGateArrival,
    kContractCourt,
    kContractMeeting,
    Scene<kScr4010FirstHire>(u"Scr4010FirstHire"),
    // The court's talk is also known as the contract's debate.
    Scene<kScr4010ContractCourt>(u"Scr4010ContractDebate"),
};
// clang-format on

} // namespace

// Returns this file's scene table, six elements. The span views a namespace-scope constexpr array
// with static storage duration, so callers may keep the span for the whole run.
std::span<const SceneDef> Knight21ContractScenes()
{
    // The array converts to std::span<const SceneDef> with its length taken from kScenes, so
    // adding a table entry needs no change here.
    return kScenes;
}

} // namespace GTav
