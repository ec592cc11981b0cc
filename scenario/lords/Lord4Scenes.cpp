// Lord 4's events: the old general and his son the regent (three voiced
// chapters and the epilogue after a won trial), the three chapters that
// follow the princess's gifts to him, the two aid requests he accepts, and
// his ending lead-in and ending. The rules around the scenes write the
// progress variables; the scenes write only the aid-request marker, the
// lead-in's marker and the faction of his area, and the third gift chapter
// leaves its deciding answer in answer word 10.
#include "interfaces/IGTavData.h"
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = CallCast::kNarration;
// Name plate for the princess's own answers. Every page under it is a plain Page with no voice
// clip and no figure, so she is only ever shown through the princess face that the scenes set just
// before.
constexpr const char16_t* kPrincess = CallCast::kPrincess;
// Name plate for lord 4. The voiced chapters and the epilogue pair it with the kLordV and kLordE
// clips. The gift chapters, the aid requests, the lead-in and the ending use it on unvoiced Page
// steps only.
constexpr const char16_t* kLord = CallCast::kBalthazar;
// Name plate for the regent. It is voiced only in the three chapters with his father and in the
// epilogue; in the court halves of the gift chapters and in both aid requests his pages are
// unvoiced.
constexpr const char16_t* kRegent = CallCast::kRegent;
// Name plate for the maid. She is voiced in the second chapter and in the epilogue, and speaks
// unvoiced elsewhere, including the arrival, bedside and coda parts of the third gift chapter.
constexpr const char16_t* kMaid = CallCast::kMaid;
// Name plate used only in the third gift chapter, on the bishop's pages in front of the residence.
// His pages always alternate with the maid's while kBishop40 and kBishop41 swap on the second
// figure layer.
constexpr const char16_t* kBishop = CallCast::kCelestin;
// Unlike the plates above, this one is read from the Cast entry's plate field. The guard never
// gets a figure; in the first two gift chapters each of his pages is shown with kGuardFace on the
// face layer, which is cleared again before lord 4 answers.
constexpr const char16_t* kGuard = Cast::kGuard.plate;
// Used for a single page in the ending, the crowd's cheer after sound 071. No face or figure is
// set for it, so only the text window and the backdrop are on screen.
constexpr const char16_t* kCrowd = Cast::kCrowd.plate;

// Voice path ids for the three speakers that have recorded lines. Each is fed into kVce below
// together with a chapter number, a scene number and a line number to build one clip path per
// voiced page.
constexpr PathId kLordVoice("bal");
constexpr PathId kRegentVoice("reg");
constexpr PathId kMaidVoice("mai");

template <int Scene, int Line> constexpr const char16_t* kLordV = kVce<kLordVoice, 2010, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* kRegentV = kVce<kRegentVoice, 2010, Scene, Line>;
template <int Scene, int Line> constexpr const char16_t* kMaidV = kVce<kMaidVoice, 2010, Scene, Line>;
// Epilogue clips pass a fixed scene of 0, so only the line number varies. The names of the chapter
// and epilogue scenes contain the same 2010 and 2074 that these templates pass to kVce.
template <int Line> constexpr const char16_t* kLordE = kVce<kLordVoice, 2074, 0, Line>;
// kRegentE<1> and <2> play on every path. <3> plays only after the princess's first answer and <4>
// only after her second.
template <int Line> constexpr const char16_t* kRegentE = kVce<kRegentVoice, 2074, 0, Line>;
// kMaidE<1> to <3> come before the choice. <4> to <6> play only when the princess picks the third
// answer, so a run that takes answer 1 or 2 voices the maid three times in the epilogue.
template <int Line> constexpr const char16_t* kMaidE = kVce<kMaidVoice, 2074, 0, Line>;

// Backdrop for the narration pages that open the first two chapters. Each of these openings ends
// with FadeOutScene and Check before the residence backdrop appears.
constexpr const char16_t* kBlack = kBac<"hb000100">;
// Used only at the bishop's vanishing in the third gift chapter. Sound 028 plays and both figure
// layers are cleared, then this backdrop stays up for the maid's single page before kArrival is
// set again.
constexpr const char16_t* kBlackAlt = kBac<"hb000000">;
// Daytime residence. It is the setting for the first two chapters, the opening halves of the first
// two gift chapters, the first aid request and the bedside part of the third gift chapter, which
// gets there through transition type 6 over 10 frames.
constexpr const char16_t* kResidence = kBac<"ha100000">;
// Evening variant, used by the night reconciliation chapter and by the second aid request. No
// other scene sets it.
constexpr const char16_t* kResidenceEvening = kBac<"ha101000">;
// Reached only when the princess answers "もちろん行くわ" to the first choice of the third gift chapter.
// Label 1 falls through to label 3, where this backdrop appears after sound 002 and
// FadeOutSceneAlt. The other answer goes to label 2 and ends the scene with Return before any
// arrival step runs.
constexpr const char16_t* kArrival = kBac<"ha110000">;
// Court backdrop. It is used for the epilogue, for the second half of the first two gift chapters
// after Check, and for the opening of the third gift chapter, where the maid and the regent stand
// on figure layers 1 and 2 while the princess speaks from the face layer.
constexpr const char16_t* kCourt = kBac<"ha070000">;
// Shown only after label 12 in the third gift chapter. At the bedside choice, answers 1 and 3 jump
// to labels 4 and 6; both set the scene-choice trace to 1 and then go to 12. Answer 2 jumps to
// label 7 and ends with the trace still at the 0 written just before the prompt, so the coda and
// its last choice are skipped.
constexpr const char16_t* kCoda = kBac<"ha040000">;

// Face-layer image shown next to the guard's pages in the first two gift chapters.
constexpr const char16_t* kGuardFace = kCha<"ce450001">;
// Used only at the bedside in the third gift chapter. While lord 4 speaks weakly, his image sits
// on the face layer and alternates with the princess face. After sound 051 that layer is cleared
// and he reappears standing as kLord441 on the second figure layer.
constexpr const char16_t* kLordFace = kCha<"cb000001">;

// Lord 4: poses 40/41 with his son and in the third gift chapter, 30/31 in
// the first two gift chapters, the lead-in and the ending, 20/21 in the aid
// requests and the epilogue.
constexpr const char16_t* kLord40 = kCha<"cb000040">;
// kLord40 and kLord41 alternate as he listens and speaks. kLord241 and kLord441 appear at
// particular lines in the three chapters with his son, and kLord441 also at his revival. He is on
// figure layer 1 when his son faces him, but on figure layer 2 wherever the maid holds layer 1: at
// the bedside and in the epilogue.
constexpr const char16_t* kLord41 = kCha<"cb000041">;
constexpr const char16_t* kLord241 = kCha<"cb000241">;
constexpr const char16_t* kLord441 = kCha<"cb000441">;
constexpr const char16_t* kLord30 = kCha<"cb000030">;
constexpr const char16_t* kLord31 = kCha<"cb000031">;
// Appears between kLord30 and kLord31 in the two gift chapters, the lead-in and the ending. In the
// lead-in it is the pose for his doubts and for his reply after the first answer.
constexpr const char16_t* kLord131 = kCha<"cb000131">;
// In both aid requests, kLord20 and kLord21 swap on figure layer 1 opposite kRegent40 and
// kRegent41 on layer 2. The first request writes 1 to variable 836 and the second writes 2, each
// as its first step and before any page is shown.
constexpr const char16_t* kLord20 = kCha<"cb000020">;
constexpr const char16_t* kLord21 = kCha<"cb000021">;
// kRegent20 and kRegent21 serve the chapters with his father, the epilogue and the court halves.
// kRegent221 marks particular lines in the first and third chapters, the last two gift chapters
// and the second aid request. kRegent40 and kRegent41 serve the aid requests, and kRegent41 also
// the epilogue.
constexpr const char16_t* kRegent20 = kCha<"ca020020">;
constexpr const char16_t* kRegent21 = kCha<"ca020021">;
constexpr const char16_t* kRegent221 = kCha<"ca020221">;
constexpr const char16_t* kRegent40 = kCha<"ca020040">;
constexpr const char16_t* kRegent41 = kCha<"ca020041">;
// kMaid20 and kMaid21 swap on figure layer 1 whenever she is on screen. kMaid121 stands in for
// kMaid21 on particular lines of the second chapter and the second gift chapter.
constexpr const char16_t* kMaid20 = kCha<"ca010020">;
constexpr const char16_t* kMaid21 = kCha<"ca010021">;
constexpr const char16_t* kMaid121 = kCha<"ca010121">;
constexpr const char16_t* kMaid30 = kCha<"ca010030">;
constexpr const char16_t* kMaid31 = kCha<"ca010031">;
// The bishop's only poses, both on figure layer 2 in front of the residence. They are cleared
// together with the maid when he vanishes.
constexpr const char16_t* kBishop40 = kCha<"ca040040">;
constexpr const char16_t* kBishop41 = kCha<"ca040041">;

// Scr2010GeneralAndRegent1: the regent brings the princess's letter; his
// father wants him back in knight training, and he walks out.
constexpr auto kGeneralAndRegent1 = Steps(
    SceneOpening(322), Music(30, kMus<"03">),
    Backdrop(kBlack), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"王女が自ら政務を執るようになって以来、",
        u"摂政の机に回ってくる書類は目に見えて減っていた。"),
    Page(kNarration, u"その日、摂政は王女の書状を携え、",
        u"久しく足の遠のいていた父の屋敷を訪ねた。"),
    FadeOutScene(), Check(),
    Backdrop(kResidence), Figure1(kLord40), Figure2(kRegent21), Wait(30, 30),
    TextWindow(),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<10, 1>, u"……姫様からの書状、確かに受け取った。",
        u"で、お前はこれを届けるためだけに来たのか。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<10, 1>, u"はい、父上。姫様から直々にお預かりしたものですので。"),
    Figure1(kLord241), Figure2(kRegent20),
    VoicePage(kLord, kLordV<10, 2>, u"ふん、使い走りか。",
        u"摂政ともあろう者が、ずいぶんと暇になったものじゃな。"),
    VoicePage(kLord, kLordV<10, 3>, u"聞いておるぞ。姫様が自ら政をなさるようになってから、",
        u"お前は毎日書庫で埃を払っておるそうではないか。"),
    VoicePage(kLord, kLordV<10, 4>, u"姫様のお役にも立てず、",
        u"ただ宮廷でぶらぶらしておるとは情けない。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<10, 2>, u"お言葉ですが、父上。",
        u"姫様がご自分で政務を執られるのは、喜ばしいことです。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<10, 5>, u"そんなことはわかっておる。",
        u"わしが言うておるのは、お前自身のことじゃ。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<10, 3>, u"……私に、何をせよとおっしゃるのです。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<10, 6>, u"騎士の修練に戻れ。",
        u"剣を取り直し、姫様をお守りする騎士となるのじゃ。"),
    VoicePage(kLord, kLordV<10, 7>, u"わが家は代々、剣で王家にお仕えしてきた家柄。",
        u"机仕事しか能のない跡取りなど、ご先祖に顔向けできんわ。"),
    Figure1(kLord441),
    VoicePage(kLord, kLordV<10, 8>, u"今のままでは、お前はただの飾り物じゃ。",
        u"それでよいと思うておるのか。"),
    Figure1(kLord40), Figure2(kRegent221),
    VoicePage(kRegent, kRegentV<10, 4>, u"剣の腕で姫様をお助けできる時代は、もう終わったのです。",
        u"父上にはそれがおわかりにならない。"),
    Figure1(kLord441), Figure2(kRegent20),
    VoicePage(kLord, kLordV<10, 9>, u"なんじゃと！",
        u"父に向かって、その口のきき方は何じゃ！"),
    VoicePage(kLord, kLordV<10, 10>, u"待て、話はまだ終わっておらんぞ！"),
    Figure1(kLord40), Figure2(kRegent221),
    VoicePage(kRegent, kRegentV<10, 5>, u"……書状はお渡ししました。",
        u"失礼いたします、父上。"),
    ClearLayer(kLayerFigure2), Sound(kSnd<"008">), Pause(30),
    Figure1(kLord241),
    VoicePage(kLord, kLordV<10, 11>, u"……まったく、あの頑固者めが。"),
    Figure1(kLord41),
    VoicePage(kLord, kLordV<10, 12>, u"誰に似たのやら。……いや、わしか。",
        u"ふん、わかっておるわ。"),
    EndScene()
);

// Scr2010GeneralAndRegent2: the maid, sent as envoy, hears why father and
// son quarrel and promises to see what she can do.
constexpr auto kGeneralAndRegent2 = Steps(
    SceneOpening(323), Music(0, kMus<"10">),
    Backdrop(kBlack), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"摂政と父バルタザールの仲違いは、",
        u"いつしか宮廷の噂となっていた。"),
    Page(kNarration, u"案じた王女は、幼い頃からバルタザールと親しい侍女を",
        u"使者として屋敷へ遣わした。"),
    FadeOutScene(), Check(),
    Backdrop(kResidence), Figure1(kLord40), Figure2(kMaid21), Wait(30, 30),
    TextWindow(),
    VoicePage(kMaid, kMaidV<12, 1>, u"ご無沙汰しております、バルタザール様。",
        u"姫様のお使いでまいりました。"),
    Figure1(kLord41), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 1>, u"おお、おお、よく来たのう。",
        u"あの小さかった娘が、すっかり立派になりおって。"),
    Figure1(kLord40), Figure2(kMaid21),
    VoicePage(kMaid, kMaidV<12, 2>, u"もう、いつまでも子ども扱いなさらないでください。"),
    VoicePage(kMaid, kMaidV<12, 3>, u"今日はお叱りを覚悟でうかがいました。",
        u"摂政様とのこと、姫様がたいそうご心配なさっています。"),
    Figure1(kLord241), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 2>, u"……もう姫様のお耳にまで入っておるのか。",
        u"面目ない話じゃ。"),
    Figure1(kLord40), Figure2(kMaid21),
    VoicePage(kMaid, kMaidV<12, 4>, u"いったい何があったのですか。",
        u"昔はあんなに仲のよい親子でいらしたのに。"),
    Figure1(kLord41), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 3>, u"なに、大したことではない。",
        u"あやつに、騎士の修練に戻れと言うただけじゃ。"),
    VoicePage(kLord, kLordV<12, 4>, u"わが家の男は剣で王家にお仕えするもの。",
        u"それを、あやつは古くさいと笑いおった。"),
    Figure1(kLord40), Figure2(kMaid21),
    VoicePage(kMaid, kMaidV<12, 5>, u"摂政様が、笑われたのですか？"),
    Music(30, nullptr),
    Figure1(kLord241), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 5>, u"……いや、笑うてはおらなんだか。",
        u"あやつはただ、悔しそうな顔をしておった。"),
    Figure1(kLord40), Figure2(kMaid21),
    VoicePage(kMaid, kMaidV<12, 6>, u"摂政様は、ずっと姫様を支えてこられた方です。",
        u"お役に立てないことを、一番つらく思っておられるのは",
        u"摂政様ご自身ではないでしょうか。"),
    Figure1(kLord41), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 6>, u"……わかっておる。わかっておるからこそ、",
        u"剣を取れと言うたのじゃ。"),
    Music(30, kMus<"04">),
    Figure1(kLord40), Figure2(kMaid121),
    VoicePage(kMaid, kMaidV<12, 7>, u"バルタザール様……。"),
    VoicePage(kMaid, kMaidV<12, 8>, u"もしかして、摂政様のことを",
        u"心配していらっしゃるのですか？"),
    Figure1(kLord41), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 7>, u"ば、馬鹿を言え。",
        u"わしはただ、家の名を案じておるだけじゃ。"),
    Figure1(kLord40), Figure2(kMaid121),
    VoicePage(kMaid, kMaidV<12, 9>, u"ふふっ。お顔が赤くなっていらっしゃいますよ。"),
    VoicePage(kMaid, kMaidV<12, 10>, u"昔、わたくしが木から落ちたときも、",
        u"同じお顔で叱ってくださいましたね。"),
    Figure1(kLord241), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 8>, u"……ええい、昔の話を持ち出すでない。"),
    VoicePage(kLord, kLordV<12, 9>, u"あやつは、わしに似て意地っ張りじゃ。",
        u"自分からは決して頭を下げに来まい。"),
    VoicePage(kLord, kLordV<12, 10>, u"わしもまた、同じじゃがな。"),
    Figure1(kLord40), Figure2(kMaid21),
    VoicePage(kMaid, kMaidV<12, 11>, u"でしたら、わたくしにお任せください。",
        u"摂政様とも、一度お話ししてみます。"),
    Figure1(kLord41), Figure2(kMaid20),
    VoicePage(kLord, kLordV<12, 11>, u"……すまんのう。",
        u"お前には昔から、世話をかけてばかりじゃ。"),
    Figure1(kLord40), Figure2(kMaid121),
    VoicePage(kMaid, kMaidV<12, 12>, u"とんでもない。",
        u"わたくしにできることがあれば、何でもいたします。"),
    VoicePage(kMaid, kMaidV<12, 13>, u"姫様も、お二人が仲直りなさるのを",
        u"心待ちにしていらっしゃいますから。"),
    VoicePage(kMaid, kMaidV<12, 14>, u"では、今日はこれで失礼いたします。",
        u"どうかお体を大切になさってくださいね。"),
    EndScene()
);

// Scr2010GeneralAndRegent3: at night the regent visits his father; they
// make up.
constexpr auto kGeneralAndRegent3 = Steps(
    SceneOpening(324), Music(30, kMus<"04">),
    Backdrop(kResidenceEvening), Figure1(kLord40), Wait(30, 30),
    TextWindow(),
    Figure1(kLord41),
    VoicePage(kLord, kLordV<13, 1>, u"……こんな夜更けに誰かと思えば、お前か。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<13, 1>, u"夜分に申し訳ありません、父上。",
        u"少し、お話がしたくてまいりました。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<13, 2>, u"ふん。あの娘の差し金じゃな。",
        u"まあよい、座れ。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<13, 2>, u"先日は、失礼なことを申しました。"),
    VoicePage(kRegent, kRegentV<13, 3>, u"父上のおっしゃることは、もっともでした。",
        u"今の私は、姫様のお役に立てていない。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<13, 3>, u"……わしも言い過ぎた。",
        u"お前がどれほど姫様に尽くしてきたか、知らぬわけではない。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<13, 4>, u"父上……。"),
    VoicePage(kRegent, kRegentV<13, 5>, u"姫様がお一人で政務を執られるようになって、",
        u"私は自分の居場所を見失っておりました。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<13, 4>, u"居場所なら、ここにあるではないか。"),
    Figure1(kLord40), Figure2(kRegent221),
    VoicePage(kRegent, kRegentV<13, 6>, u"……え？"),
    VoicePage(kRegent, kRegentV<13, 7>, u"しかし、私は家を出た身です。",
        u"剣の道を捨て、父上のご期待を裏切りました。"),
    VoicePage(kRegent, kRegentV<13, 8>, u"今さら、どの顔で戻れましょう。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<13, 5>, u"馬鹿者。親が子の顔を見て、",
        u"迷惑がるとでも思うたか。"),
    VoicePage(kLord, kLordV<13, 6>, u"剣を取れと言うたのはな、",
        u"お前がしょげておるのを見ておれなんだからじゃ。"),
    Figure1(kLord241),
    VoicePage(kLord, kLordV<13, 7>, u"……不器用な親で、すまなんだ。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<13, 9>, u"いいえ。不器用なのは、私も同じです。"),
    VoicePage(kRegent, kRegentV<13, 10>, u"剣では父上に及びませんが、",
        u"私には私のやり方で、姫様をお支えする道があるはずです。"),
    VoicePage(kRegent, kRegentV<13, 11>, u"それを見つけるまで、",
        u"もう少しだけ時間をください。"),
    Figure2(kRegent221),
    VoicePage(kRegent, kRegentV<13, 12>, u"……それと、父上。"),
    VoicePage(kRegent, kRegentV<13, 13>, u"ときどき、ここへ顔を出してもよろしいでしょうか。"),
    Figure1(kLord41), Figure2(kRegent20),
    VoicePage(kLord, kLordV<13, 8>, u"何を遠慮しておる。ここはお前の家じゃ。",
        u"いつでも好きなときに帰ってくるがよい。"),
    VoicePage(kLord, kLordV<13, 9>, u"次は、うまい酒でも用意しておこう。"),
    Figure1(kLord40), Figure2(kRegent21),
    VoicePage(kRegent, kRegentV<13, 14>, u"……はい。ありがとうございます、父上。"),
    EndScene()
);

// Scr2074EndingEpilogue: after the trial the regent resigns and his father
// retires; the maid sees that they have made up.
constexpr auto kEndingEpilogue = Steps(
    SceneOpening(325), Music(0, kMus<"03">),
    Backdrop(kCourt), Figure1(kMaid20), Figure2(kRegent20), Wait(30, 30),
    TextWindow(),
    Figure2(kRegent21),
    VoicePage(kRegent, kRegentE<1>, u"姫様、本日をもちまして、",
        u"私は摂政の職を辞させていただきます。"),
    Figure1(kMaid21), Figure2(kRegent20),
    VoicePage(kMaid, kMaidE<1>, u"えっ、摂政様が？　それに……",
        u"バルタザール様まで、どうしてこちらに？"),
    Figure1(kMaid20), Figure2(kLord21),
    VoicePage(kLord, kLordE<1>, u"わしも隠居することにした。",
        u"姫様が立派に王位を継がれたのじゃ、老骨の出る幕はもうない。"),
    VoicePage(kLord, kLordE<2>, u"これからは、こやつと二人、",
        u"屋敷でのんびり剣の稽古でもするわい。"),
    Figure1(kMaid21), Figure2(kLord20),
    VoicePage(kMaid, kMaidE<2>, u"まあ。すっかり仲直りなさったのですね。"),
    Figure1(kMaid20), Figure2(kRegent41),
    VoicePage(kRegent, kRegentE<2>, u"……おかげさまで。",
        u"あなたには、本当に世話をかけました。"),
    Figure2(kLord21),
    VoicePage(kLord, kLordE<3>, u"うむ。この礼は、いずれ必ずせねばな。"),
    Figure1(kMaid21), Figure2(kLord20),
    VoicePage(kMaid, kMaidE<3>, u"ふふっ、楽しみにしていますね。",
        u"姫様も、何かおっしゃってあげてください。"),
    Figure1(kMaid20),
    ChoicePrompt(),
    Choose(u"scr/2070.txt(425)", u"二人とも、よかったわね", u"またいつか力を貸して", u"あなたのおかげね"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1),
    Page(kPrincess, u"二人とも、本当によかったわね。"),
    Figure2(kLord21),
    VoicePage(kLord, kLordE<4>, u"姫様にまでご心配をおかけした。",
        u"この老いぼれ、心よりお礼申し上げますぞ。"),
    Figure2(kRegent41),
    VoicePage(kRegent, kRegentE<3>, u"私からも、厚くお礼を申し上げます。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"でも、いつかまた力を貸してね。",
        u"あなたがいないと、きっと困ることがあるもの。"),
    Figure2(kRegent41),
    VoicePage(kRegent, kRegentE<4>, u"……かしこまりました。",
        u"お呼びとあらば、いつでも馳せ参じましょう。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"二人が仲直りできたのは、あなたのおかげね。"),
    Figure1(kMaid21),
    VoicePage(kMaid, kMaidE<4>, u"そんな、わたくしは何も……。"),
    VoicePage(kMaid, kMaidE<5>, u"ただ、お二人が意地を張っていらっしゃるのが",
        u"もどかしかっただけです。"),
    VoicePage(kMaid, kMaidE<6>, u"でも、姫様にそう言っていただけて、",
        u"とてもうれしいです。"),
    Label(4),
    FadeOutScene()
);

// Scr20xxPrincessAndGeneral1: lord 4 has the princess's gift displayed; at
// court the regent asks her to add a get-well letter to the next one.
constexpr auto kPrincessAndGeneral1 = Steps(
    SceneOpening(355), Music(0, kMus<"03">),
    Backdrop(kResidence), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kGuardFace),
    Page(kGuard, u"申し上げます。王女殿下より、",
        u"閣下への贈り物が届いております。"),
    ClearLayer(kLayerFace), Figure1(kLord31),
    Page(kLord, u"なんと、姫様から？"),
    Page(kLord, u"おお……これはまた見事な品じゃ。",
        u"わしのような老いぼれには、もったいない。"),
    Page(kLord, u"さっそく広間に飾らせよ。",
        u"屋敷を訪れる者すべてに見せてやらねばな。"),
    Face(kGuardFace), Figure1(kLord30),
    Page(kGuard, u"はっ。お礼状はいかがいたしましょう。"),
    ClearLayer(kLayerFace), Figure1(kLord131),
    Page(kLord, u"わしが書く。……しかし、何と書いたものか。"),
    Page(kLord, u"戦場を駆けておった頃は、",
        u"筆など握ったこともなかったからのう。"),
    Page(kLord, u"……姫様のお役に立てぬ身で、",
        u"贈り物ばかりいただくのは心苦しいわい。"),
    EndScene(), Check(),
    Backdrop(kCourt), Figure1(kMaid20), Figure2(kRegent20), Music(0, kMus<"06">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure2(kRegent21),
    Page(kRegent, u"姫様、父から礼状が届いております。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"バルタザール様、お喜びでしたか？"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"それが……文面がどうにも沈んでおりまして。",
        u"役に立てぬ身が心苦しい、とばかり。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"まあ。お体の具合でも悪いのでしょうか。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"年のせいか、近頃は床に就くことも多いと聞きます。"),
    Page(kRegent, u"私が申し上げても、素直に聞く人ではありませんし。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"でしたら、姫様からのお言葉なら",
        u"きっと元気を出してくださいますよ。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"……姫様。厚かましいお願いですが、",
        u"次の贈り物には、見舞いの手紙を添えてはいただけませんか。"),
    Page(kRegent, u"一言でも結構です。",
        u"父にとっては、何よりの薬になりましょう。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"姫様、わたくしからもお願いします。"),
    EndScene()
);

// Scr2053PrincessAndGeneral2: lord 4 frets about the princess's troubles
// and wishes to see her a bride.
constexpr auto kPrincessAndGeneral2 = Steps(
    SceneOpening(356), Music(0, kMus<"03">),
    Backdrop(kResidence), Figure1(kLord30), Wait(30, 30),
    TextWindow(), Face(kGuardFace),
    Page(kGuard, u"閣下、王女殿下より贈り物と、",
        u"お手紙が届いております。"),
    ClearLayer(kLayerFace), Figure1(kLord31),
    Page(kLord, u"姫様直筆の手紙じゃと！　どれ、見せてみよ。"),
    Page(kLord, u"……なんと、わしの体を案じてくださるとは。",
        u"ありがたいことじゃ。"),
    Figure1(kLord131),
    Page(kLord, u"しかし、お一人で国を背負われて、",
        u"さぞご苦労なさっておられよう。"),
    Page(kLord, u"せめて、姫様を支える良き伴侶でもおればのう。",
        u"よし、返事を書くぞ。"),
    EndScene(), Check(),
    Backdrop(kCourt), Figure1(kMaid20), Figure2(kRegent20), Music(0, kMus<"08">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    Figure2(kRegent21),
    Page(kRegent, u"姫様、父から返事がまいりました。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"まあ、ずいぶん分厚いお手紙ですね。"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"……お恥ずかしい。読み上げてもよろしいですか。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"ぜひ。姫様も聞きたがっていらっしゃいます。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"では。『姫様のお心遣い、この老骨には身に余る光栄。",
        u"涙なくしては読めませなんだ』"),
    Page(kRegent, u"『さて、姫様もよいお年頃。",
        u"そろそろ良き殿方をお迎えになってはいかがか』"),
    Figure1(kMaid121), Figure2(kRegent20),
    Page(kMaid, u"あらあら。"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"『この目の黒いうちに、姫様の花嫁姿を",
        u"ひと目拝みたいものですな』……以上です。"),
    ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Face(kNarrationFace),
    Page(kNarration, u"手紙はその後も延々と続き、",
        u"嫁入りの心得が事細かにしたためられていた。"),
    Page(kNarration, u"古風な武人らしい、",
        u"いかにも時代がかった文面であった。"),
    Figure1(kMaid21), Figure2(kRegent20), Face(kPrincessFace),
    Page(kMaid, u"ふふっ、バルタザール様らしいですね。"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"申し訳ありません。父は昔から、",
        u"こういうことには口うるさいのです。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"でも、それだけ姫様のことを",
        u"大事に思っていらっしゃるのですよ。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"……それは、間違いございません。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"それで、姫様。"),
    Page(kMaid, u"バルタザール様のお言葉、どうお思いになりますか？"),
    Figure1(kMaid20),
    ChoicePrompt(),
    Choose(u"scr/2053.txt(488)", u"結婚なんてまだ考えられない", u"古風なところが好きよ", u"何かしてあげなくちゃ"),
    Branch(1, 2, 3),
    EndScene(), Return(),
    Label(1),
    Page(kPrincess, u"結婚なんて、まだ考えられないわ。"),
    Figure1(kMaid21),
    Page(kMaid, u"そうおっしゃると思いました。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"父には、私からうまく伝えておきます。"),
    Goto(4),
    Label(2),
    Page(kPrincess, u"わたし、ああいう古風なところ、好きよ。"),
    Figure1(kMaid21),
    Page(kMaid, u"わたくしもです。小さい頃から、",
        u"よくお説教されましたけれど。"),
    Page(kMaid, u"お説教のあとには、",
        u"必ずお菓子をくださるんですよ。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"……そんな話は初めて聞きましたが。"),
    Goto(4),
    Label(3),
    Page(kPrincess, u"こんなに心配してもらって……",
        u"わたしも何かしてあげなくちゃ。"),
    Figure2(kRegent21),
    Page(kRegent, u"姫様のそのお気持ちだけで、",
        u"父には十分でございます。"),
    Page(kRegent, u"ですが、もしよろしければ、",
        u"またお手紙を書いてやってください。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"きっと、また分厚いお返事が届きますね。"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"……覚悟しておきます。"),
    Label(4),
    EndScene()
);

// Scr2053PrincessAndGeneral3: lord 4 has collapsed and asks for the
// princess; at his bedside he revives and vows to see her married. Answer
// word 10 keeps whether her last answer opens his ending.
constexpr auto kPrincessAndGeneral3 = Steps(
    SceneOpening(357), Music(30, kMus<"06">),
    Backdrop(kCourt), Figure2(kRegent20), Sound(kSnd<"012">), Wait(30, 30),
    TextWindow(), Figure1(kMaid21), Face(kPrincessFace),
    Page(kMaid, u"姫様、大変です！",
        u"いま、バルタザール様のお屋敷から早馬が……！"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"落ち着きなさい。何があったのです。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"バルタザール様が、お倒れになったそうです。"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"……父が？"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"それで、うわごとのように",
        u"姫様のお名前を呼んでいらっしゃると……。"),
    Page(kMaid, u"ひと目でいいから姫様にお会いしたいと、",
        u"そうおっしゃっているそうです。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"……姫様がわざわざ足をお運びになるには及びません。"),
    Page(kRegent, u"父は殺しても死なぬような人です。",
        u"どうせまた、大げさに騒いでいるだけでしょう。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"摂政様！　そんな言い方……。"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"……国の政を預かる方が、",
        u"一臣下の見舞いで城を空けるわけにはまいりません。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"姫様、どうなさいますか？"),
    Figure1(kMaid20),
    ChoicePrompt(),
    Choose(u"scr/2053.txt(683)", u"もちろん行くわ", u"行く必要はないわね"),
    Branch(1, 2),
    Goto(3),
    Label(2),
    Page(kPrincess, u"大げさに騒いでいるだけなら、",
        u"行く必要はないわね。"),
    Figure1(kMaid21),
    Page(kMaid, u"姫様……。"),
    Figure1(kMaid20), Figure2(kRegent21),
    Page(kRegent, u"賢明なご判断です。",
        u"父には、私から見舞いの品を届けさせましょう。"),
    EndScene(), Return(),
    Label(1),
    Page(kPrincess, u"もちろん行くわ。すぐに馬車の用意を！"),
    Figure1(kMaid21),
    Page(kMaid, u"はい、ただちに！"),
    Figure1(kMaid20), Figure2(kRegent221),
    Page(kRegent, u"……姫様。父のために、かたじけのうございます。"),
    Figure1(kMaid21), Figure2(kRegent20),
    Page(kMaid, u"摂政様も、本当は心配でたまらないくせに。"),
    Label(3),
    Sound(kSnd<"002">), FadeOutSceneAlt(), Pause(30),
    Backdrop(kArrival), Figure1(kMaid20), Transition(0),
    TextWindow(), Face(kPrincessFace),
    Figure1(kMaid21),
    Page(kMaid, u"着きました、姫様。……あら？",
        u"お屋敷の前に、どなたかいらっしゃいますね。"),
    Figure1(kMaid20), Figure2(kBishop41),
    Page(kBishop, u"これはこれは、王女殿下。",
        u"かような所でお目にかかるとは。"),
    Figure1(kMaid21), Figure2(kBishop40),
    Page(kMaid, u"司教様！　どうしてこちらに？"),
    Figure1(kMaid20), Figure2(kBishop41),
    Page(kBishop, u"閣下がお倒れになったと聞き、",
        u"協会の治療を施しにまいったのですが……。"),
    Figure1(kMaid21), Figure2(kBishop40),
    Page(kMaid, u"それで、バルタザール様のご容体は？"),
    Figure1(kMaid20), Figure2(kBishop41),
    Page(kBishop, u"残念ながら、閣下は私どもの治療を",
        u"頑としてお受けになりませんでした。"),
    Page(kBishop, u"協会の手など借りぬ、と。",
        u"まこと、古き武人の鑑でいらっしゃる。"),
    Figure1(kMaid21), Figure2(kBishop40),
    Page(kMaid, u"バルタザール様らしいですけれど……。"),
    Figure1(kMaid20), Figure2(kBishop41),
    Page(kBishop, u"殿下のお顔を見れば、閣下も気が変わられるやもしれません。",
        u"では、私はこれにて。"),
    Sound(kSnd<"028">), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2), Backdrop(kBlackAlt),
    Page(kMaid, u"……えっ？　司教様？",
        u"い、今までそこにいらしたのに……。"),
    Backdrop(kArrival), Figure1(kMaid21), TextWindow(), Face(kPrincessFace),
    Page(kMaid, u"き、きっと見間違いですよね。"),
    Page(kMaid, u"さあ姫様、早くバルタザール様のところへ。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2),
    Backdrop(kResidence), Transition(10, kTrs<"6">),
    TextWindow(), Figure1(kMaid20), Face(kLordFace),
    Page(kLord, u"……その声は……姫様、か……？",
        u"わざわざ、このような所まで……。"),
    Figure1(kMaid21), Face(kPrincessFace),
    Page(kMaid, u"バルタザール様、しっかりなさってください！"),
    Figure1(kMaid20), Face(kLordFace),
    Page(kLord, u"……夢ではないのか。姫様が、わしのために……。"),
    Figure1(kMaid21), Face(kPrincessFace),
    Page(kMaid, u"夢ではありません。",
        u"姫様は、お見舞いにいらしてくださったのですよ。"),
    Figure1(kMaid20), Face(kLordFace),
    Page(kLord, u"……なんと、ありがたい……。",
        u"なにやら、体の奥から力が湧いてくるようじゃ……！"),
    Sound(kSnd<"051">), ClearLayer(kLayerFace), Figure2(kLord441),
    Page(kLord, u"うおおおっ！　このバルタザール、",
        u"まだまだ死ぬわけにはまいりませんぞ！"),
    Figure2(kLord41),
    Page(kLord, u"姫様の花嫁姿を拝むまでは、",
        u"この命、天にも返上いたしませぬ！"),
    Figure2(kLord40),
    SetTrace(CGTavScr::kSceneChoice, 0),
    ChoicePrompt(),
    Choose(u"scr/2053.txt(978)", u"元気になってよかった", u"元気そうだし帰りましょう", u"長生きしてくれそうね"),
    Branch(4, 5, 6),
    Goto(7),
    Label(4),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Page(kPrincess, u"元気になってくれて、本当によかった。"),
    Figure2(kLord41),
    Page(kLord, u"姫様……この老骨、感激で胸がいっぱいですぞ。"),
    Figure1(kMaid21), Figure2(kLord40),
    Page(kMaid, u"もう、さっきまで寝込んでいらしたのに。"),
    Page(kMaid, u"でも、本当によかったです。"),
    Goto(12),
    Label(5),
    Page(kPrincess, u"……元気そうだし、もう帰りましょうか。"),
    Figure1(kMaid21),
    Page(kMaid, u"そ、そうですね。",
        u"これだけお元気なら、心配いりませんね……。"),
    Goto(7),
    Label(6),
    SetTrace(CGTavScr::kSceneChoice, 1),
    Page(kPrincess, u"これなら、まだまだ長生きしてくれそうね。"),
    Figure2(kLord41),
    Page(kLord, u"もちろんですとも！",
        u"あと百年は生きてご覧にいれますぞ！"),
    Figure1(kMaid21), Figure2(kLord40),
    Page(kMaid, u"ひゃ、百年ですか……。"),
    Page(kMaid, u"でも、バルタザール様なら",
        u"本当にやってのけそうです。"),
    Figure1(kMaid20), Figure2(kLord41),
    Page(kLord, u"わっはっは！　見ておれ、",
        u"姫様の婿殿は、このわしが見極めてくれるわ！"),
    Goto(12),
    Label(7),
    EndScene(), Return(),
    // The coda plays when the answer opened lord 4's ending.
    Label(12),
    EndScene(), Check(),
    Sound(kSnd<"002">), Backdrop(kCoda), CastFace<Cast::kMaid, 0, 1>(), TextWindow(),
    Page(kMaid, u"……大変な騒ぎでしたね、姫様。"),
    Page(kMaid, u"お屋敷じゅうの人が、",
        u"バルタザール様のお声に飛び上がっていました。"),
    Page(kMaid, u"でも、あの調子だと、これから姫様の縁談に",
        u"あれこれ口を出してきそうですね。古風な後見人様ですから。"),
    ChoicePrompt(),
    Choose(u"scr/2053.txt(1065)", u"そうかもしれないわね", u"絶対そうなるわ"),
    Branch(10, 11),
    EndScene(), Return(),
    Label(10),
    Page(kPrincess, u"……そうかもしれないわね。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"ふふっ、覚悟なさってくださいね。"),
    Page(kMaid, u"でも、姫様のお相手を見極めてくださる方がいるのは、",
        u"心強いことかもしれません。"),
    Goto(8),
    Label(11),
    Page(kPrincess, u"絶対そうなるわ"),
    CastFace<Cast::kMaid, 0, 1>(),
    Page(kMaid, u"ですよね……。",
        u"わたくしも一緒に、覚悟しておきます。"),
    Label(8),
    EndScene()
);

// Scr20xxAidRequest2: the regent asks his father for funds; they were ready.
constexpr Step kAidRequest2[] = {
    SetVar(836, 1),
    Music(0, kMus<"03">),
    Backdrop(kResidence), Wait(30, 30),
    TextWindow(), Figure1(kLord20), Figure2(kRegent40), Face(kNarrationFace),
    Page(kNarration, u"王女の求めに応じ、摂政は援助の相談のため",
        u"父の屋敷を訪れた。"),
    ClearLayer(kLayerFace), Figure2(kRegent41),
    Page(kRegent, u"父上、姫様のために資金をお借りしたいのです。"),
    Figure1(kLord21), Figure2(kRegent40),
    Page(kLord, u"ふん、来ると思うておったわ。",
        u"ほれ、そこの箱に用意してある。"),
    Figure1(kLord20), Figure2(kRegent41),
    Page(kRegent, u"……もう用意してあったのですか？"),
    Figure1(kLord21), Figure2(kRegent40),
    Page(kLord, u"姫様がお困りなのは、とうに承知しておった。"),
    Figure1(kLord20), Figure2(kRegent41),
    Page(kRegent, u"でしたら、なぜもっと早くお申し出にならなかったのです。"),
    Figure1(kLord21), Figure2(kRegent40),
    Page(kLord, u"頼まれもせんのに差し出しては、",
        u"姫様を甘やかすことになるからじゃ。"),
    Page(kLord, u"王たる者、自ら頭を下げることも覚えねばならん。"),
    Figure1(kLord20), Figure2(kRegent41),
    Page(kRegent, u"……父上らしいお考えですね。",
        u"ありがたく、お預かりいたします。"),
    Figure1(kLord21), Figure2(kRegent40),
    Page(kLord, u"うむ。姫様によろしくお伝えせよ。"),
    EndScene(),
};

// Scr20xxAidRequest2V2: the regent asks again; lord 4 pays and scolds him.
constexpr Step kAidRequest2V2[] = {
    SetVar(836, 2),
    Music(0, kMus<"07">),
    Backdrop(kResidenceEvening), Wait(30, 30),
    TextWindow(), Figure1(kLord20), Figure2(kRegent40), Face(kNarrationFace),
    Page(kNarration, u"摂政は再び、援助を求めて父のもとを訪れた。"),
    ClearLayer(kLayerFace), Figure1(kLord21),
    Page(kLord, u"また来たか。……言わずともわかっておる。"),
    Figure1(kLord20), Figure2(kRegent41),
    Page(kRegent, u"たびたび申し訳ありません、父上。"),
    Figure1(kLord21), Figure2(kRegent40),
    Page(kLord, u"持っていけ。これで蔵はほとんど空じゃがな。"),
    Page(kLord, u"こんなことなら、若い頃にもっと",
        u"蓄えておくのじゃった。"),
    Figure1(kLord20), Figure2(kRegent41),
    Page(kRegent, u"父上……本当によろしいのですか。"),
    Figure1(kLord21), Figure2(kRegent40),
    Page(kLord, u"構わん。姫様のためなら、屋敷を売っても惜しくはない。"),
    Page(kLord, u"それより、お前じゃ。",
        u"いつまでわしの財布を当てにしておる。"),
    Page(kLord, u"摂政ならば、金の工面くらい",
        u"己の才覚でやってみせんか！"),
    Figure1(kLord20), Figure2(kRegent221),
    Page(kRegent, u"……返す言葉もございません。",
        u"失礼いたします。"),
    ClearLayer(kLayerFigure2), Figure1(kLord21),
    Page(kLord, u"……少し、言い過ぎたかのう。"),
    EndScene(),
};

// Scr2070EndingLeadIn (its steps after the faction change): lord 4 wonders
// why she did not choose a young man.
constexpr auto kEndingLeadInSteps = Steps(
    SceneOpening(157),
    SetVar(799, 1),
    Music(30, kMus<"07">),
    Backdrop(kBac<"ha161000">), Wait(20, 20),
    TextWindow(), Face(kPrincessFace), Figure1(kLord31),
    Page(kLord, u"姫様、このような大役にわしをお選びくださるとは、",
        u"身に余る光栄にございます。"),
    Page(kLord, u"……しかし、正直に申し上げて、わしは戸惑っておりますぞ。"),
    Figure1(kLord131),
    Page(kLord, u"わしはもう、姫様の祖父といってもよい年寄りじゃ。"),
    Page(kLord, u"宮廷には若く見目よい騎士が",
        u"いくらでもおりましょうに。"),
    Page(kLord, u"なぜ、このわしなのです？"),
    Figure1(kLord30),
    ChoicePrompt(),
    Choose(u"scr/2070.txt(141)", u"だから呼んだのよ", u"父の代わりに守って"),
    Branch(1, 2),
    EndScene(), Return(),
    Label(1),
    Page(kPrincess, u"だからこそ、あなたを呼んだのよ。"),
    Figure1(kLord131),
    Page(kLord, u"……はて、だからこそ、とは？"),
    Page(kLord, u"年寄りの頭では、姫様のお考えがとんと読めませぬな。"),
    Goto(3),
    Label(2),
    Page(kPrincess, u"亡くなったお父様の代わりに、",
        u"あなたにわたしを守ってほしいの。"),
    Figure1(kLord31),
    Page(kLord, u"姫様……。"),
    Page(kLord, u"先王陛下には、若い頃からずいぶんとお世話になり申した。"),
    Page(kLord, u"その陛下に代わって姫様をお守りできるなら、",
        u"これほどの誉れはございません。"),
    Page(kLord, u"このバルタザール、老い先短い命のすべてを懸けて、",
        u"姫様をお守りいたしましょうぞ！"),
    Label(3),
    EndScene()
);

// Plays the lead-in to lord 4's ending. It first writes the replay flag from the data's fun mode,
// then, unless replaying, moves area 4 to faction 1, and only then runs the lead-in steps. Those
// steps still set variable 799 and end with a two-way choice. Its return value is whatever
// RunSteps returns for those steps.
int PlayEndingLeadIn(CGTavScr& s)
{
    // The area's support changes before the first wait, outside a replay.
    s.ReplayMode() = s.Data->IsFunMode();
    // Reads the flag written on the line above, so the faction change depends only on the current
    // fun mode and not on any earlier state of the flag.
    if (!s.ReplayMode())
    {
        // When there is no area 4 the faction step is skipped and the scene still plays in full.
        if (IGTavData::IArea* area = s.Data->Area(4))
            area->SetFaction(1);
    }
    // The name given here is the same one the table registers for this function, and
    // kEndingLeadInSteps is reached only through this call, not through a Scene entry of its own.
    return RunSteps<kEndingLeadInSteps>(s, u"Scr2070EndingLeadIn");
}

// Scr2070Ending: lord 4 leads the new queen out to the cheering crowd.
constexpr Step kEnding[] = {
    ClearScreen(), Transition(0), Music(0, kMus<"01">), MarkSeen(158),
    Backdrop(kBac<"ha000000">), TextWindow(), Face(kPrincessFace), Figure1(kLord31),
    Page(kLord, u"陛下、ご即位まことにおめでとうございます。"),
    Page(kLord, u"この日を迎えられようとは……。",
        u"長生きはしてみるものですな。"),
    Figure1(kLord131),
    Page(kLord, u"さあ、民が陛下のお姿を待っておりますぞ。"),
    Page(kLord, u"何も恐れることはございません。",
        u"このバルタザールが、お側についております。"),
    Figure1(kLord31),
    Page(kLord, u"胸をお張りなさい。",
        u"陛下は、この国の新しい女王なのですから。"),
    FadeOutSceneAlt(),
    TextWindow(), Sound(kSnd<"071">),
    Page(kCrowd, u"女王陛下、万歳！　リュシエンヌ陛下、万歳！"),
    CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kBac<"ia130000">), Transition(30), WaitPage(30),
    TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"こうして、リュシエンヌは王位に就いた。"),
    Page(kNarration, u"老将バルタザールは、その後も",
        u"女王のかたわらに寄り添い続けた。"),
    Page(kNarration, u"若き女王が迷うときには厳しく諭し、",
        u"疲れたときには昔話で笑わせたという。"),
    Page(kNarration, u"その生涯を、彼は女王を支えることに捧げた。"),
    Page(kNarration, u"人々は彼を、女王の盾と呼んで敬った。"),
    EndScene(),
};


// Eleven entries pair each scene name with its steps. Ten wrap a fixed step list through Scene.
// The lead-in goes through SceneFunction because it has to run code before its steps start. The
// ending marks 158 as seen, while the lead-in opens as scene 157.
constexpr SceneDef kScenes[] = {
    Scene<kGeneralAndRegent1>(u"Scr2010GeneralAndRegent1"),
    Scene<kGeneralAndRegent2>(u"Scr2010GeneralAndRegent2"),
    Scene<kGeneralAndRegent3>(u"Scr2010GeneralAndRegent3"),
    Scene<kEndingEpilogue>(u"Scr2074EndingEpilogue"),
    Scene<kPrincessAndGeneral1>(u"Scr20xxPrincessAndGeneral1"),
    Scene<kPrincessAndGeneral2>(u"Scr2053PrincessAndGeneral2"),
    Scene<kPrincessAndGeneral3>(u"Scr2053PrincessAndGeneral3"),
    Scene<kAidRequest2>(u"Scr20xxAidRequest2"),
    Scene<kAidRequest2V2>(u"Scr20xxAidRequest2V2"),
    SceneFunction(u"Scr2070EndingLeadIn", &PlayEndingLeadIn),
    Scene<kEnding>(u"Scr2070Ending"),
};
// clang-format on

} // namespace

// Hands out this file's scene table to the caller as a read-only span, in the order listed.
std::span<const SceneDef> Lord4Scenes()
{
    // kScenes has static storage, so the span stays valid for as long as the program runs.
    return kScenes;
}

} // namespace GTav
