// Riot suppression: SuppressionSuccess (the knight addresses the crowd,
// which disperses in one of four ways) and SuppressionFailure (the
// knight's attempt), with the report's crowd scenes RiotSuppressionFailed
// (the knight is driven off) and RiotCrowdTurnsOnKnight (the crowd kills
// it). The lords' members are placeholders. No scene here changes the
// game: the riot's consequences are the strategy's.
#include "scenario/calls/RiotScenes.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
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

// Shared by kSuccess41 to kSuccess44 and kFailure41 to kFailure44, whose units speak no words of
// their own, so editing this one string changes all eight pages at once.
constexpr const char16_t* kEllipsis = u"……";
// Played only at the opening of kSuppressionFailed; the four crowd endings of a success and
// kCrowdTurnsOnKnight begin without a sound.
constexpr const char16_t* kRiotNoise = kSnd<"069">;

// A crowd scene: the knight leaves the stage (kKnightLeaves), the crowd
// speaks, then the text window and the upper layers are emptied
// (kCrowdDisperses).
constexpr auto kKnightLeaves = Steps(ClearLayer(Layer::Face), ClearLayer(Layer::Figure1));
// Each crowd ending splices kKnightLeaves before the crowd's page and kCrowdDisperses after it, so
// the knight's face and figure are gone before the crowd speaks and the stage is emptied when it
// finishes. kSuppressionFailed and kCrowdTurnsOnKnight write out the same layer clears by hand, so
// a change to this pair has to be copied into them as well.
constexpr auto kCrowdDisperses = Steps(CloseTextWindow(), ClearUpperLayers());

// clang-format off

constexpr auto kCrowdFlees = Steps(kKnightLeaves, Speaks<Cast::kCrowd>(u"ひ、ひいっ！　こいつはやべえ！",
    u"逃げろ！　みんな逃げろー！"), kCrowdDisperses);
// Chosen by the success members of units 23, 25 and 38: the crowd backs down before the knight's
// name.
constexpr auto kCrowdYieldsToFame = Steps(kKnightLeaves, Speaks<Cast::kCrowd>(u"あ、あれは名高い騎士様じゃねえか……！",
    u"あのお方に逆らうなんて、できっこねえ……。"), kCrowdDisperses);
// Chosen by the success members of units 22, 24, 26, 29 and 45. It is the only ending whose single
// crowd page holds three lines.
constexpr auto kCrowdPersuaded = Steps(kKnightLeaves, Speaks<Cast::kCrowd>(u"……確かに、騎士様の言うとおりだ。",
    u"こんなことをしても、暮らしはよくならねえ。",
    u"みんな、今日のところは引き上げよう。"), kCrowdDisperses);
// Chosen by the success members of units 21, 31, 33, 35 and 40.
constexpr auto kCrowdReconsiders = Steps(kKnightLeaves, Speaks<Cast::kCrowd>(u"む……そう言われると、一理あるな……。",
    u"……しかたねえ、今日はこのへんにしとくか。"), kCrowdDisperses);

// Each ending is wrapped as its own named scene, so a success member reaches it through a Call
// instead of repeating its steps. This one is used by units 27, 28, 30, 32, 34, 36, 37, 39 and 41
// to 44, more than any other ending.
constexpr SceneDef kRiotCrowdFlees = AsScene<kCrowdFlees>(u"RiotCrowdFlees");
// None of these four endings appears in kRiotScenes; the success members below reach them by the
// SceneDef constants through Call.
constexpr SceneDef kRiotCrowdYieldsToFame = AsScene<kCrowdYieldsToFame>(u"RiotCrowdYieldsToFame");
constexpr SceneDef kRiotCrowdPersuaded = AsScene<kCrowdPersuaded>(u"RiotCrowdPersuaded");
constexpr SceneDef kRiotCrowdReconsiders = AsScene<kCrowdReconsiders>(u"RiotCrowdReconsiders");

// The knight lives: the crowd drives it off, and the narration says so.
constexpr auto kSuppressionFailed = Steps(
    Sound(kRiotNoise), ClearLayer(Layer::Face), ClearLayer(Layer::Figure1),
    Speaks<Cast::kCrowd>(u"うるせえ！　お偉方の言うことなんか聞けるか！",
        u"俺たちの苦しみがわかってたまるか！",
        u"とっとと帰りやがれ！"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"騎士は群衆に押し返され、鎮圧は失敗に終わった。"),
    CloseTextWindow(), ClearUpperLayers());

// The crowd turns on the knight; the report tells of its death.
constexpr auto kCrowdTurnsOnKnight = Steps(
    ClearLayer(Layer::Face), ClearLayer(Layer::Figure1),
    Speaks<Cast::kCrowd>(u"やっちまえ！　こいつも俺たちの敵だ！",
        u"囲め！　逃がすんじゃねえ！",
        u"うおおおおっ！"),
    CastFace<Cast::kNarration, 0, 1>(), ClearLayer(Layer::Figure1));

// clang-format on

// A success: the knight speaking (pose 03) on layer 1, its pages, then the
// crowd's ending.

// A failure: the knight hard pressed (pose 23; unit 28 pose 03) on layer 2,
// over the report's text window, leaving once its words are said; unit 26
// stands on layer 1 (pose 03).

constexpr auto kPlaceholder = Steps(Speaks<Cast::kTome>(kDummyLine));

// clang-format off

// ---------------------------------------------------------------- Success

constexpr auto kSuccess21 = Steps(UnitSpeaks<21, 3>(Layer::Figure1,
    Speaks<Cast::kHugues>(u"みんな、落ち着いてくれ！",
        u"苦しいのはわかる。僕だって、同じ思いだ。",
        u"でも、暴れたって誰も救われない！"),
    Speaks<Cast::kHugues>(u"必ず、僕たちが何とかする。",
        u"だから、今は拳を下ろしてくれ！")), Call(kRiotCrowdReconsiders));
// Every success except unit 28's has the same shape. UnitSpeaks puts the unit with pose 3 on layer
// 1 around its pages, then Call hands over to one crowd ending, which takes the figure away again
// through kKnightLeaves.
constexpr auto kSuccess22 = Steps(UnitSpeaks<22, 3>(Layer::Figure1,
    Speaks<Cast::kSimon>(u"物騒な真似はやめておけ。", u"お前たちの言い分は聞いた。", u"腹が立つのはもっともだ。"),
    Speaks<Cast::kSimon>(u"だが、ここで暴れれば兵が出てくる。", u"そうなれば、真っ先に泣くのはお前たちの家族だ。", u"それは、割に合わんだろう。")), Call(kRiotCrowdPersuaded));
// Two Speaks groups give two pages of three lines each before the crowd yields.
constexpr auto kSuccess23 = Steps(UnitSpeaks<23, 3>(Layer::Figure1,
    Speaks<Cast::kRoland>(u"静まれ！　静まるのだ！",
        u"諸君の怒り、このロランがしかと受け止めた！",
        u"だが、暴力では何も正せはしない！"),
    Speaks<Cast::kRoland>(u"不正があるなら、俺が正す！",
        u"この剣にかけて約束しよう！",
        u"だから、どうか道を開けてくれ！")), Call(kRiotCrowdYieldsToFame));
// Unit 24's speech runs to three pages, the last of them ending on a one-word line.
constexpr auto kSuccess24 = Steps(UnitSpeaks<24, 3>(Layer::Figure1,
    Speaks<Cast::kMarcel>(u"皆さん、少し話を聞いていただけませんか。",
        u"剣を抜くのは、無粋というものでしょう。"),
    Speaks<Cast::kMarcel>(u"皆さんの暮らしが苦しいことは、よく知っています。",
        u"その声は、必ず上にお届けします。"),
    Speaks<Cast::kMarcel>(u"ですから、その鍬は畑へ戻してください。",
        u"血で汚すには、この町は美しすぎる。",
        u"さあ。")), Call(kRiotCrowdPersuaded));
// Two pages, of two and three lines.
constexpr auto kSuccess25 = Steps(UnitSpeaks<25, 3>(Layer::Figure1,
    Speaks<Cast::kRichard>(u"私はリシャール。主君に仕える騎士です！", u"この場は、私に預けてください！"),
    Speaks<Cast::kRichard>(u"皆さんの訴えは、騎士の名誉にかけて主君にお伝えします。", u"ですから、今は矛を収めてください。", u"これ以上暴れても、誰のためにもなりません。")), Call(kRiotCrowdYieldsToFame));
// The second page closes the appeal before the persuaded crowd answers.
constexpr auto kSuccess26 = Steps(UnitSpeaks<26, 3>(Layer::Figure1,
    Speaks<Cast::kNoel>(u"……はあ。あのですね。",
        u"こんなところで騒いでも、",
        u"疲れるだけで何も変わりませんよ。"),
    Speaks<Cast::kNoel>(u"文句があるなら、ちゃんとした形で言えばいいんです。",
        u"……僕が、代わりに伝えてあげますから。",
        u"だから、もう帰ってください。")), Call(kRiotCrowdPersuaded));
// A single two-line page, then the crowd flees.
constexpr auto kSuccess27 = Steps(UnitSpeaks<27, 3>(Layer::Figure1,
    Speaks<Cast::kThibault>(u"おめえら、いい加減にしろい！",
        u"これ以上暴れるってんなら、俺が相手になってやらあ！")), Call(kRiotCrowdFlees));
// Unit 28 roars first, and the crowd falters before it goes on.
constexpr auto kSuccess28 = Steps(
    Show(Layer::Figure1, PictureOfUnit<28, 2031>()), TextWindow(), Sound(kSnd<"070">),
    Speaks<Cast::kVincent>(u"……静まれ。騒ぎはそこまでだ。"),
    Show(Layer::Figure1, PictureOfUnit<28, 2030>()),
    Speaks<Cast::kCrowd>(u"な、なんだこいつ……！"),
    Show(Layer::Figure1, PictureOfUnit<28, 2031>()),
    Speaks<Cast::kVincent>(u"俺は話がうまくない。",
        u"痛い目を見たくなければ、",
        u"今日のところは家へ帰れ。"),
    Show(Layer::Figure1, PictureOfUnit<28, 2030>()), Call(kRiotCrowdFlees));
// Three pages of three lines each, the longest success speech before unit 35's.
constexpr auto kSuccess29 = Steps(UnitSpeaks<29, 3>(Layer::Figure1,
    Speaks<Cast::kDamien>(u"皆さん、どうかお静まりください。",
        u"私はダミアンと申します。",
        u"皆さんのお話を伺いに参りました。"),
    Speaks<Cast::kDamien>(u"税の重さ、物の高さ……",
        u"ご不満はもっともなことと存じます。",
        u"決して、聞き流したりはいたしません。"),
    Speaks<Cast::kDamien>(u"ですが、こうして騒ぎを起こせば、",
        u"罪に問われるのは皆さんです。",
        u"どうか、ここは私にお任せください。")), Call(kRiotCrowdPersuaded));
// The second page holds a single line.
constexpr auto kSuccess30 = Steps(UnitSpeaks<30, 3>(Layer::Figure1,
    Speaks<Cast::kJulien>(u"……下がってください。",
        u"これ以上続ければ、血が流れます。",
        u"私は、それを望みません。"),
    Speaks<Cast::kJulien>(u"……お願いです。退いてください。")), Call(kRiotCrowdFlees));
// Its crowd reconsiders rather than flees, like units 21, 33, 35 and 40.
constexpr auto kSuccess31 = Steps(UnitSpeaks<31, 3>(Layer::Figure1,
    Speaks<Cast::kLeon>(u"はいはい、ちょっと落ち着きましょうか。",
        u"いやあ、みなさん元気ですねえ。",
        u"その元気、もっといいことに使いません？"),
    Speaks<Cast::kLeon>(u"ここで暴れても、腹は膨れませんよ。",
        u"それより、酒でも飲んで話し合いましょう。",
        u"文句の中身は、私がちゃんと伝えておきますから。")), Call(kRiotCrowdReconsiders));
// One short page, then the fleeing crowd.
constexpr auto kSuccess32 = Steps(UnitSpeaks<32, 3>(Layer::Figure1,
    Speaks<Cast::kBenoit>(u"みなさん、しずかに、してください。",
        u"けんか、だめです。わたし、ゆるしません。")), Call(kRiotCrowdFlees));
// Three full pages, then the reconsidering crowd.
constexpr auto kSuccess33 = Steps(UnitSpeaks<33, 3>(Layer::Figure1,
    Speaks<Cast::kColin>(u"皆さん、まずは落ち着いてください。",
        u"私は騎士のコランと申します。",
        u"お話を聞かせてもらえませんか。"),
    Speaks<Cast::kColin>(u"……なるほど、そうでしたか。",
        u"皆さん、それほど困っておられたのですね。",
        u"私にも養う家族がいますから、分かります。"),
    Speaks<Cast::kColin>(u"ですから、お約束します。",
        u"皆さんの声は、必ず姫様に届けます。",
        u"今日のところは、家族のもとへ帰ってください。")), Call(kRiotCrowdReconsiders));
// Its two pages are followed by the fleeing crowd rather than a persuaded one.
constexpr auto kSuccess34 = Steps(UnitSpeaks<34, 3>(Layer::Figure1,
    Speaks<Cast::kMathias>(u"冷静に考えてみてください。",
        u"この騒ぎで得をする者は、誰もいません。",
        u"むしろ、皆さんの損失が増えるだけです。"),
    Speaks<Cast::kMathias>(u"兵が動けば、捕らえられる者も出るでしょう。",
        u"その間、畑も店も止まります。",
        u"合理的な判断を期待します。")), Call(kRiotCrowdFlees));
// Four Speaks groups, the most of any success member here.
constexpr auto kSuccess35 = Steps(UnitSpeaks<35, 3>(Layer::Figure1,
    Speaks<Cast::kTheo>(u"み、みなさん！　ケンカはだめです！",
        u"ぼ、僕の話を聞いてください！"),
    Speaks<Cast::kTheo>(u"僕のおうちも、貧乏だったから……",
        u"みんなの気持ち、ちょっとわかります。"),
    Speaks<Cast::kTheo>(u"でも、暴れたら、もっと悲しいことになっちゃう。",
        u"だから、お願いです……。"),
    Speaks<Cast::kTheo>(u"僕が、主様にちゃんとお話しします！",
        u"だから、今日はおうちに帰ってください！")), Call(kRiotCrowdReconsiders));
// Two pages, ending in the fleeing crowd.
constexpr auto kSuccess36 = Steps(UnitSpeaks<36, 3>(Layer::Figure1,
    Speaks<Cast::kGuillaume>(u"……どけ。",
        u"騒ぐなら、相手をしてやってもいい。",
        u"……だが、その覚悟があるのか。"),
    Speaks<Cast::kGuillaume>(u"……俺は、お前たちを斬りたくはない。",
        u"帰れ。",
        u"……今なら、見逃してやる。")), Call(kRiotCrowdFlees));
// Two pages, ending in the fleeing crowd.
constexpr auto kSuccess37 = Steps(UnitSpeaks<37, 3>(Layer::Figure1,
    Speaks<Cast::kBastien>(u"おーい、皆、ちょっと落ち着けって。",
        u"怪我してる奴はいないか？",
        u"話なら、俺がいくらでも聞くからさ。"),
    Speaks<Cast::kBastien>(u"お前たちが怒るのも、よくわかる。",
        u"だが、ここで暴れたら家族が泣くぞ。",
        u"今日のところは、家に帰って休め。")), Call(kRiotCrowdFlees));
// Ends in the crowd yielding to the knight's name, like units 23 and 25.
constexpr auto kSuccess38 = Steps(UnitSpeaks<38, 3>(Layer::Figure1,
    Speaks<Cast::kCedric>(u"皆の衆、静まれい。",
        u"主君の命により、この騒ぎを収めに参った。"),
    Speaks<Cast::kCedric>(u"皆の訴えは、このわしが必ず取り次ごう。",
        u"じゃが、これ以上の騒ぎは見過ごせん。",
        u"今日のところは、家へ帰るがよい。")), Call(kRiotCrowdYieldsToFame));
// Two pages, ending in the fleeing crowd.
constexpr auto kSuccess39 = Steps(UnitSpeaks<39, 3>(Layer::Figure1,
    Speaks<Cast::kOscar>(u"おいおい、お前ら、ちょいと待ちなって！",
        u"気持ちはわかるぜ、俺だって貧乏暮らしが長えんだ。",
        u"だけどよ、こいつはまずいって。"),
    Speaks<Cast::kOscar>(u"兵隊が来たら、一網打尽だぜ？",
        u"ここは一つ、俺の顔に免じて引いてくれよ。",
        u"な？　な？")), Call(kRiotCrowdFlees));
// Two pages, ending in the reconsidering crowd.
constexpr auto kSuccess40 = Steps(UnitSpeaks<40, 3>(Layer::Figure1,
    Speaks<Cast::kMichel>(u"み、皆さん！　喧嘩はやめてください！",
        u"僕の話を、聞いてください！"),
    Speaks<Cast::kMichel>(u"皆さん、お腹が空いているんですか？",
        u"僕の持ってきたパンを分けますから、",
        u"どうか落ち着いてください。")), Call(kRiotCrowdReconsiders));
// Units 41 to 44 each show pose 3 for a single page of kEllipsis and always end with the fleeing
// crowd.
constexpr auto kSuccess41 = Steps(UnitSpeaks<41, 3>(Layer::Figure1, Speaks<Cast::kMirrorKnight>(kEllipsis)), Call(kRiotCrowdFlees));
constexpr auto kSuccess42 = Steps(UnitSpeaks<42, 3>(Layer::Figure1, Speaks<Cast::kDuskKnight>(kEllipsis)), Call(kRiotCrowdFlees));
constexpr auto kSuccess43 = Steps(UnitSpeaks<43, 3>(Layer::Figure1, Speaks<Cast::kIronKnight>(kEllipsis)), Call(kRiotCrowdFlees));
constexpr auto kSuccess44 = Steps(UnitSpeaks<44, 3>(Layer::Figure1, Speaks<Cast::kCrimsonKnight>(kEllipsis)), Call(kRiotCrowdFlees));
// Unit 45 is the last success member and the only one of units 41 to 45 with lines of its own.
constexpr auto kSuccess45 = Steps(UnitSpeaks<45, 3>(Layer::Figure1,
    Speaks<Cast::kOdile>(u"あらあら、ずいぶん賑やかなこと。",
        u"少し、わたくしの話を聞いてくださる？"),
    Speaks<Cast::kOdile>(u"あなたたちの怒り、もっともだと思うわ。",
        u"この国は、あなたたちに甘えすぎていたもの。",
        u"でも、ここで暴れても何も変わらない。"),
    Speaks<Cast::kOdile>(u"だから約束するわ。",
        u"あなたたちの声は、必ず上に届けさせる。",
        u"今日のところは、それで引いてちょうだい。")), Call(kRiotCrowdPersuaded));

// ---------------------------------------------------------------- Failure

constexpr auto kFailure21 = UnitSpeaksThenLeaves<21, 23>(Layer::Figure2,
    Speaks<Cast::kHugues>(u"くっ……僕の言葉じゃ、届かないのか……！",
        u"頼む、話を聞いてくれ！"));
// Most failures call UnitSpeaksThenLeaves with pose 23 on layer 2, over the report's text window.
// Units 26 and 28 are the exceptions, as the block comment above records.
constexpr auto kFailure22 = UnitSpeaksThenLeaves<22, 23>(Layer::Figure2,
    Speaks<Cast::kSimon>(u"……聞く耳持たず、か。", u"これは、分が悪いな。"));
// A single three-line page before the unit leaves.
constexpr auto kFailure23 = UnitSpeaksThenLeaves<23, 23>(Layer::Figure2,
    Speaks<Cast::kRoland>(u"なぜだ……なぜわかってくれない！",
        u"俺は、諸君の味方だというのに！",
        u"くっ……！"));
// A single three-line page before the unit leaves.
constexpr auto kFailure24 = UnitSpeaksThenLeaves<24, 23>(Layer::Figure2,
    Speaks<Cast::kMarcel>(u"お待ちなさい、話はまだ……！",
        u"口説き文句の通じない相手も、いるようですね……",
        u"あっ……！"));
// A single three-line page before the unit leaves.
constexpr auto kFailure25 = UnitSpeaksThenLeaves<25, 23>(Layer::Figure2,
    Speaks<Cast::kRichard>(u"無礼な！　騎士に石を投げるなんて……！", u"いえ、これも僕の力不足です……。", u"……申し訳ありません。"));
// The only failure on layer 1 and, with unit 28, one of only two in pose 3. Keep both if the other
// members' layer or pose is changed.
constexpr auto kFailure26 = UnitSpeaksThenLeaves<26, 3>(Layer::Figure1,
    Speaks<Cast::kNoel>(u"……だから、こういうの向いてないって言ったんですよ。",
        u"ちょっ、押さないでください！",
        u"……もう知りません！"));
// A single two-line page.
constexpr auto kFailure27 = UnitSpeaksThenLeaves<27, 23>(Layer::Figure2,
    Speaks<Cast::kThibault>(u"うおっ、なんだなんだ！？",
        u"お、落ち着けって、おめえら！"));
// Pose 3 on layer 2, as the block comment above describes for unit 28, with two Speaks groups
// before it leaves.
constexpr auto kFailure28 = UnitSpeaksThenLeaves<28, 3>(Layer::Figure2,
    Speaks<Cast::kVincent>(u"……やる気か。"),
    Speaks<Cast::kVincent>(u"……数が多すぎる。",
        u"ここは退く。……誰も傷つけるな。"));
// A single two-line page.
constexpr auto kFailure29 = UnitSpeaksThenLeaves<29, 23>(Layer::Figure2,
    Speaks<Cast::kDamien>(u"皆さん、お待ちください！",
        u"どうか、私の話を……！"));
// Two pages before the unit leaves.
constexpr auto kFailure30 = UnitSpeaksThenLeaves<30, 23>(Layer::Figure2,
    Speaks<Cast::kJulien>(u"……駄目ですか。",
        u"怒りが大きすぎます。",
        u"私の言葉では、もう……。"),
    Speaks<Cast::kJulien>(u"……くっ。",
        u"これ以上は、剣を抜くことになります……。"));
// A single three-line page.
constexpr auto kFailure31 = UnitSpeaksThenLeaves<31, 23>(Layer::Figure2,
    Speaks<Cast::kLeon>(u"ちょ、ちょっと待ってくださいよ！",
        u"話せばわかるって、ねえ！",
        u"……あ、駄目だこりゃ。"));
// A single two-line page.
constexpr auto kFailure32 = UnitSpeaksThenLeaves<32, 23>(Layer::Figure2,
    Speaks<Cast::kBenoit>(u"みなさん、すごく、おこっています……。",
        u"わたし、ことば、足りない……。"));
// A single three-line page.
constexpr auto kFailure33 = UnitSpeaksThenLeaves<33, 23>(Layer::Figure2,
    Speaks<Cast::kColin>(u"いけない、皆さん、話を……！",
        u"私は、争うつもりなど……！",
        u"くっ、ここは退くしかない！"));
// Two pages before the unit leaves.
constexpr auto kFailure34 = UnitSpeaksThenLeaves<34, 23>(Layer::Figure2,
    Speaks<Cast::kMathias>(u"計算が合わない……。",
        u"ここまで感情が先走っているとは。",
        u"説得の余地がありません。"),
    Speaks<Cast::kMathias>(u"……撤退を推奨します。",
        u"これ以上は危険です。"));
// A single three-line page.
constexpr auto kFailure35 = UnitSpeaksThenLeaves<35, 23>(Layer::Figure2,
    Speaks<Cast::kTheo>(u"う、うわあっ！　ご、ごめんなさい！",
        u"ぼ、僕、ケンカしに来たんじゃ……！",
        u"こ、怖いよう……！"));
// A single three-line page.
constexpr auto kFailure36 = UnitSpeaksThenLeaves<36, 23>(Layer::Figure2,
    Speaks<Cast::kGuillaume>(u"……聞く気はない、か。",
        u"……斬るわけにもいかん。",
        u"……ちっ。"));
// A single two-line page.
constexpr auto kFailure37 = UnitSpeaksThenLeaves<37, 23>(Layer::Figure2,
    Speaks<Cast::kBastien>(u"おい、落ち着けって……！",
        u"このままじゃ、怪我人が出ちまう……！"));
// A single two-line page.
constexpr auto kFailure38 = UnitSpeaksThenLeaves<38, 23>(Layer::Figure2,
    Speaks<Cast::kCedric>(u"静まれ！　静まれと言うておる！",
        u"……くっ、わしの声も届かんか。"));
// A single three-line page.
constexpr auto kFailure39 = UnitSpeaksThenLeaves<39, 23>(Layer::Figure2,
    Speaks<Cast::kOscar>(u"うわっ、ちょ、ちょっと待て！",
        u"俺は味方だって、味方！",
        u"うおっ、石を投げるなって！"));
// A single two-line page.
constexpr auto kFailure40 = UnitSpeaksThenLeaves<40, 23>(Layer::Figure2,
    Speaks<Cast::kMichel>(u"ひっ、み、皆さん、怖いです……！",
        u"僕、何も悪いことしてないのに……！"));
// Units 41 to 44 reuse kEllipsis with the usual pose 23 on layer 2.
constexpr auto kFailure41 = UnitSpeaksThenLeaves<41, 23>(Layer::Figure2, Speaks<Cast::kMirrorKnight>(kEllipsis));
constexpr auto kFailure42 = UnitSpeaksThenLeaves<42, 23>(Layer::Figure2, Speaks<Cast::kDuskKnight>(kEllipsis));
constexpr auto kFailure43 = UnitSpeaksThenLeaves<43, 23>(Layer::Figure2, Speaks<Cast::kIronKnight>(kEllipsis));
constexpr auto kFailure44 = UnitSpeaksThenLeaves<44, 23>(Layer::Figure2, Speaks<Cast::kCrimsonKnight>(kEllipsis));
// Unit 45 alone among units 41 to 45 gets a line of its own when it fails.
constexpr auto kFailure45 = UnitSpeaksThenLeaves<45, 23>(Layer::Figure2, Speaks<Cast::kOdile>(u"あら……わたくしの言葉が、届かないなんてね。"));

// Each family: placeholders for the lords, then the knights 21 to 45.
constexpr auto kRiotScenes = JoinScenes(
    KnightFamily<kPlaceholder, kSuccess21, kSuccess22, kSuccess23, kSuccess24, kSuccess25, kSuccess26, kSuccess27, kSuccess28, kSuccess29, kSuccess30, kSuccess31, kSuccess32, kSuccess33, kSuccess34, kSuccess35, kSuccess36, kSuccess37, kSuccess38, kSuccess39, kSuccess40, kSuccess41, kSuccess42, kSuccess43, kSuccess44, kSuccess45>(u"SuppressionSuccess"),
    KnightFamily<kPlaceholder, kFailure21, kFailure22, kFailure23, kFailure24, kFailure25, kFailure26, kFailure27, kFailure28, kFailure29, kFailure30, kFailure31, kFailure32, kFailure33, kFailure34, kFailure35, kFailure36, kFailure37, kFailure38, kFailure39, kFailure40, kFailure41, kFailure42, kFailure43, kFailure44, kFailure45>(u"SuppressionFailure"),
    AsScene<kSuppressionFailed>(u"RiotSuppressionFailed"),
    AsScene<kCrowdTurnsOnKnight>(u"RiotCrowdTurnsOnKnight"));

// clang-format on

} // namespace

// Returns a view over kRiotScenes. Because that table is a constexpr object at namespace scope,
// the span stays valid for the whole run and every call returns the same entries in the same
// order.
std::span<const SceneDef> RiotScenes()
{
    // The two families come first, then the two single crowd scenes, in the order JoinScenes was
    // given them.
    return kRiotScenes;
}

} // namespace GTav
