// Knight 24, Marcel: his first meeting with the court and the princess, the
// closing request of his ending lead-in, and the questions the princess asks
// him between two strokes of a painting lesson. None of these scenes marks a
// seen flag or ends the screen; the only state they touch is the question
// already asked, kept so that a later lesson offers the other two.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Where the tables go on: the answer chosen (or the question already asked), and the page after the answers.
enum class Hire
{
    // Answer0 to Answer2 have two uses. In the choice tables they name the option picked, counted
    // from the first option shown. In kPaintingQuestionSteps they name the question stored earlier
    // in VarQuestionChoice24 (1, 2 or 3).
    Answer0 = 1,
    Answer1,
    Answer2,
    // Resume is where every answer of the first hire rejoins. In kPaintingQuestionSteps it is the
    // entry to the three-way menu, taken in a replay or when no known question is stored. Its
    // value of 9 keeps it apart from the answer labels 1 to 3.
    Resume = 9
};

// clang-format off

// Labels of the answers and of the point every answer resumes at.

// The questions of the painting lesson, as the princess asks them.
constexpr const char16_t* kAskWhyNot = u"どうして絵を描いていなかったの？";
// Like kAskWhyNot above, each question string is used in two roles. It is a menu option in every
// menu that offers it, and it is the princess's spoken line at the start of its answer scene.
// Editing one constant changes both at once and keeps them matched.
constexpr const char16_t* kAskWhy = u"どうして絵を描きたいの？";
// kAskFun appears in the full menu, in the two menus that skip the why-not or the why question,
// and as the opening line of kScr4351AnswerPaintingFun.
constexpr const char16_t* kAskFun = u"絵を描くのは楽しい？";

// The first hire: two court ladies spot the new knight in the gallery, then
// he presents himself to the princess and asks for her hand to kiss.
constexpr auto kFirstHireSteps = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), HideTextWindow(), Transition(0),
    Backdrop(kBac<"ha150000">), Wait(30, 30),
    TextWindow(),
    CastFace<Cast::kChloe, 0, 1>(),
    Speaks<Cast::kChloe>(u"ねえ、ご覧になって。回廊の向こうにいらっしゃる殿方。", u"見かけないお顔だけれど、どなたかしら。",
         u"あの金の髪、まるで絵から抜け出してきたよう。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"今日から姫様にお仕えする騎士様ですって。", u"侍女頭様がそうおっしゃっていたわ。",
         u"なんでも、もとは旅の絵描きだったとか。"),
    CastFace<Cast::kChloe, 0, 1>(),
    Speaks<Cast::kChloe>(u"絵描きが騎士に？　変わったお方ね。", u"あら、こちらへいらっしゃるわ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 1>(), u"これはこれは、麗しいご婦人がたお二人。", u"この回廊の絵よりも、", u"あなたがたのほうがずっと目に眩しい。"),
    FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    CastFace<Cast::kChloe, 0, 1>(),
    Speaks<Cast::kChloe>(u"まあ、お上手ですこと。", u"初めてお会いする方に言われても困りますわ。"),
    Speaks<Cast::kChloe>(u"あなたが新しい騎士様？", u"ずいぶん軽いお口をお持ちなのね。", u"剣よりもそちらが得意なのかしら。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"クロエったら、失礼よ。", u"でも、本当に騎士様には見えませんわね。", u"その指の絵の具は何ですの？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 2>(), u"失礼、名乗りもせずに。マルセルと申します。", u"本日より姫君の騎士として", u"お城にお仕えすることになりました。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 3>(), u"この絵の具は、昔の癖のなごりでしてね。", u"洗っても洗っても落ちないのです。"),
    CastFace<Cast::kChloe, 0, 1>(), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    Speaks<Cast::kChloe>(u"昔の癖？　では本当に絵描きでいらしたの？"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"絵描きが剣を持つなんて。", u"筆より重いものはお持ちになれないのでは？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 4>(), u"ははは、これは手厳しい。", u"ですがご安心を。旅の絵描きは、", u"山賊から画材を守るために剣も覚えるものです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 5>(), u"筆も剣も、手首の返しは似たようなもの。", u"美しい線を描くか、悪党を退けるかの違いだけです。", u"もっとも、どちらもまだ修業中ですが。"),
    CastFace<Cast::kMarie, 0, 1>(), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    Speaks<Cast::kMarie>(u"まあ、正直な方。", u"それで、姫様の肖像でも描きにいらしたの？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 6>(), u"描けるものなら描いてみたいものです。", u"噂に聞く姫君のお姿、", u"この目で確かめるのが今から楽しみでなりません。"),
    CastFace<Cast::kChloe, 0, 1>(), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    Speaks<Cast::kChloe>(u"姫様に失礼なことをなさったら承知しませんわよ。", u"姫様は私たちの宝なのですから。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"そうですわ。", u"摂政様に叱られても知りませんからね。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 7>(), u"肝に銘じておきましょう。", u"では麗しいお二人、また回廊でお会いしましょう。", u"次は、もう少しましな手でご挨拶を。"),
    CastFace<Cast::kChloe, 0, 1>(), FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2),
    Speaks<Cast::kChloe>(u"……行ってしまわれたわ。"),
    CastFace<Cast::kMarie, 0, 1>(),
    Speaks<Cast::kMarie>(u"不思議な方ね。軽いのに、嫌な感じはしないわ。", u"姫様のお気に召すといいけれど。", u"さ、私たちもお仕事に戻りましょう。"),
    // The princess's office.
    ClearScreen(),
    Backdrop(kBac<"hb000100">), Wait(20, 20),
    Backdrop(kBac<"ha070000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 8>(), u"お初にお目にかかります、姫君。"),
    FigureByCode<Cast::kMarcel, 1431>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 9>(), u"本日より御身をお守りいたします、", u"騎士マルセルにございます。", u"どうぞお見知りおきを。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 10>(), u"……なるほど。噂は本当でしたね。", u"いや、噂のほうが控えめでした。"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 11>(), u"これほど描きがいのあるお方にお仕えできるとは、", u"絵筆を置いた身にも、", u"まだ運というものが残っていたようです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 12>(), u"剣の腕はそこそこですが、", u"退屈だけはさせないとお約束しましょう。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4310, 10, 1>(), u"……ずいぶんと口の回る騎士殿ですな。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 121>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4310, 10, 1>(), u"ふふっ、姫様、お顔が赤うございますよ。"),
    FigureByCode<Cast::kRegent, 441>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4310, 10, 2>(), u"マルセル殿、ここは酒場ではない。", u"姫様の御前であることをお忘れなく。", u"軽口もほどほどになされよ。"),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4310, 10, 2>(), u"摂政様、よろしいではありませんか。", u"お城は堅苦しい方ばかりですもの。", u"少しくらい賑やかなほうが、姫様もお楽しいはずです。"),
    ClearLayer(Layer::Figure1), FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 13>(), u"では、騎士の誓いのしるしに。", u"姫君、その御手に口づけを", u"お許しいただけますか？"),
    ChoicePrompt(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2)),
    Choose(u"scr/4310.txt(356)", u"手を差し出す", u"また今度にしてください", u"少し図々しいのではなくて？"),
    Branch(Hire::Answer0, Hire::Answer1, Hire::Answer2),
    Goto(Hire::Resume),
    Label(Hire::Answer0),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 14>(), u"……ありがとうございます、姫君。", u"この手のぬくもり、生涯忘れはいたしません。"),
    Goto(Hire::Resume),
    Label(Hire::Answer1),
    Speaks<Cast::kPrincess>(u"また今度にしてください"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 15>(), u"では、その「今度」を楽しみに待つといたしましょう。"),
    Goto(Hire::Resume),
    Label(Hire::Answer2),
    Speaks<Cast::kPrincess>(u"少し図々しいのではなくて？"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 16>(), u"失礼。美しいものには、つい手が伸びる性分でして。"),
    Label(Hire::Resume),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4310, 10, 17>(), u"それでは姫君、本日はこれにて。", u"御用の際は、いつでもお呼びください。"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    CastFace<Cast::kRegent, 0, 1>(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4310, 10, 3>(), u"……やれやれ、先が思いやられますな。"),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4310, 10, 4>(), u"姫様、あの者は腕は立つと聞いておりますが、", u"あの調子ではどこまで本気か分かりませぬ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4310, 10, 5>(), u"ゆめゆめ甘い言葉に惑わされませぬよう。", u"騎士の値打ちは口ではなく働きで決まるもの。", u"しばらくは、よくよくご覧になることです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4310, 10, 3>(), u"でも、素敵な方でしたわね、姫様？")
);

// The closing exchange of his ending lead-in: what the princess asks of the
// man who is to be her husband.
constexpr auto kRequestToHusbandSteps = Steps(
    ChoicePrompt(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2)),
    Choose(u"scr/4370.txt(552)", u"もう少し絵が上手になって", u"せめて公務は手伝ってね"),
    Branch(Hire::Answer0, Hire::Answer1),
    Return(),
    Label(Hire::Answer0),
    Speaks<Cast::kPrincess>(u"もう少し絵が上手になって"),
    FigureByCode<Cast::kMarcel, 1131>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 20, 1>(), u"これは手厳しい！", u"夫への最初のお願いがそれですか。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 20, 2>(), u"承知しました。あなたの肖像を", u"世界一の絵にしてみせます。", u"何十年かかっても、必ず。"),
    Return(),
    Label(Hire::Answer1),
    Speaks<Cast::kPrincess>(u"せめて公務は手伝ってね"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 20, 3>(), u"公務、ですか……。", u"書類の山を前にすると筆が恋しくなりますが、", u"あなたの頼みとあらば仕方ありません。"),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4370, 20, 4>(), u"その代わり、仕事が終わったら", u"あなたを描く時間をいただきますよ。", u"それが私の報酬ということで。")
);

// The three answers of the painting lesson.
constexpr Step kScr4351AnswerWhyNotPainting[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(kAskWhyNot),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 1>(), u"……痛いところを突かれましたね。", u"あまり面白い話ではありませんよ。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 2>(), u"昔、ある町で肖像画を頼まれたのです。", u"病に伏した娘さんを描いてほしい、と。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 3>(), u"私は張り切って描きました。", u"少しでも元気に、少しでも美しく。", u"見る人が笑顔になれるように。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 4>(), u"ところが、絵が仕上がる前に", u"その娘さんは亡くなってしまいました。", u"一度も完成した絵を見せられないまま。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 5>(), u"母親は絵を抱いて泣いていました。", u"これはあの子じゃない、と。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 6>(), u"私は美しく描くことばかり考えて、", u"あの子そのものを見ていなかったのです。", u"それに気づいたら、筆が持てなくなりました。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 7>(), u"それで剣を取りました。", u"剣なら、嘘をつかなくて済みますから。", u"……まあ、逃げ出したというのが本当のところです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 71, 8>(), u"ですが今は、また描いてみたいと思っています。", u"あなたにお会いしてからはね。", u"さあ、筆を止めずに。続けましょう。"),
};

constexpr Step kScr4351AnswerWhyPaint[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(kAskWhy),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 1>(), u"どうして、ですか。", u"改めて聞かれると難しいですね。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 2>(), u"美しいものは、いつか消えてしまいます。", u"花も、夕焼けも、人の笑顔も。", u"だから残しておきたくなるのです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 3>(), u"絵なら、その一瞬を閉じ込めておける。", u"百年先の誰かにも見せられる。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 4>(), u"それに、描いているあいだは", u"相手のことをずっと見ていられるでしょう？"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 5>(), u"目の形、髪の流れ、笑うときの口もと。", u"じっと見つめても、", u"絵描きなら失礼にはなりませんから。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 6>(), u"……ええ、今も見つめていますよ、姫君。", u"ほら、そうして照れた顔も", u"描いておきたいくらいです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 72, 7>(), u"ははは、冗談です。半分だけね。", u"さあ、手もとがお留守になっていますよ。"),
};

// The answer to whether painting is fun, with voices 4351/73/1 to 6. The question is read from
// kAskFun, so the menu option and the spoken line stay identical.
constexpr Step kScr4351AnswerPaintingFun[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(kAskFun),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 73, 1>(), u"楽しいか、ですか。", u"そうですね……楽しいばかりではありません。", u"思うように描けない日のほうが多いくらいです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 73, 2>(), u"けれど、それでもやめられない。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 73, 3>(), u"ほんの一本の線が、思ったとおりに引けたとき。", u"それだけで一日が報われるのです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 73, 4>(), u"姫君は、いかがです？"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 73, 5>(), u"……ええ、その顔を見れば分かります。", u"楽しんでいただけているようで何よりです。"),
    FigureByCode<Cast::kMarcel, 1031>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4351, 73, 6>(), u"あなたと一緒に描いている今が、", u"私にはいちばん楽しい時間ですよ。"),
};

// Wraps each answer array as a scene so that the menus can Call it. Each answer is called from
// three menus: the full menu and the two skip menus that still offer its question. kWhyNotScene,
// for example, is called from the full menu and from the menus that skip the why and fun
// questions.
constexpr SceneDef kWhyNotScene = Scene<kScr4351AnswerWhyNotPainting>(u"Scr4351AnswerWhyNotPainting");
// Called from the full menu and from the menus that skip the why-not and fun questions.
constexpr SceneDef kWhyScene = Scene<kScr4351AnswerWhyPaint>(u"Scr4351AnswerWhyPaint");
// Called from the full menu and from the menus that skip the why-not and why questions.
constexpr SceneDef kFunScene = Scene<kScr4351AnswerPaintingFun>(u"Scr4351AnswerPaintingFun");

// The menus: every one starts with him waiting for the question. The
// three-way menu keeps the question asked (in replays too) so that a later
// lesson offers only the two others.
constexpr auto kScr4351QuestionMenuAll = Steps(
    ChoicePrompt(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2)),
    Choose(u"scr/4351.txt(3732)", kAskWhyNot, kAskWhy, kAskFun),
    Branch(Hire::Answer0, Hire::Answer1, Hire::Answer2),
    Return(),
    Label(Hire::Answer0), SetVar(VarQuestionChoice24, 1), Call(kWhyNotScene), Return(),
    Label(Hire::Answer1), SetVar(VarQuestionChoice24, 2), Call(kWhyScene), Return(),
    Label(Hire::Answer2), SetVar(VarQuestionChoice24, 3), Call(kFunScene)
);

// Menu for a lesson after the why-not question. Option indices are local here: Answer0 is the why
// question and Answer1 the fun one. Unlike the full menu, it sets no variable, so
// VarQuestionChoice24 keeps the value 1 and later lessons keep skipping the same question. When
// Branch takes neither option, the first Return ends the menu with no answer.
constexpr auto kScr4351QuestionMenuSkipWhyNot = Steps(
    ChoicePrompt(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2)),
    Choose(u"scr/4351.txt(3754)", kAskWhy, kAskFun),
    Branch(Hire::Answer0, Hire::Answer1),
    Return(),
    Label(Hire::Answer0), Call(kWhyScene), Return(),
    Label(Hire::Answer1), Call(kFunScene)
);

// Menu for a lesson after the why question. Answer0 calls the why-not answer and Answer1 the fun
// answer. Like the other skip menus, it leaves VarQuestionChoice24 at its stored value, here 2.
constexpr auto kScr4351QuestionMenuSkipWhy = Steps(
    ChoicePrompt(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2)),
    Choose(u"scr/4351.txt(3776)", kAskWhyNot, kAskFun),
    Branch(Hire::Answer0, Hire::Answer1),
    Return(),
    Label(Hire::Answer0), Call(kWhyNotScene), Return(),
    Label(Hire::Answer1), Call(kFunScene)
);

// Menu for a lesson after the fun question. Answer0 calls the why-not answer and Answer1 the why
// answer, with VarQuestionChoice24 left at 3.
constexpr auto kScr4351QuestionMenuSkipFun = Steps(
    ChoicePrompt(FigureByCode<Cast::kMarcel, 1030>(Layer::Figure2)),
    Choose(u"scr/4351.txt(3798)", kAskWhyNot, kAskWhy),
    Branch(Hire::Answer0, Hire::Answer1),
    Return(),
    Label(Hire::Answer0), Call(kWhyNotScene), Return(),
    Label(Hire::Answer1), Call(kWhyScene)
);

// Scene wrappers for the four menus. Each path of kPaintingQuestionSteps Calls exactly one of
// them, chosen from the replay switch and VarQuestionChoice24.
constexpr SceneDef kMenuAllScene = Scene<kScr4351QuestionMenuAll>(u"Scr4351QuestionMenuAll");
constexpr SceneDef kMenuSkipWhyNotScene = Scene<kScr4351QuestionMenuSkipWhyNot>(u"Scr4351QuestionMenuSkipWhyNot");
constexpr SceneDef kMenuSkipWhyScene = Scene<kScr4351QuestionMenuSkipWhy>(u"Scr4351QuestionMenuSkipWhy");
constexpr SceneDef kMenuSkipFunScene = Scene<kScr4351QuestionMenuSkipFun>(u"Scr4351QuestionMenuSkipFun");

// A replay always offers all three questions; in a game the question asked
// in an earlier lesson is left out.
constexpr Step kPaintingQuestionSteps[] = {
    ReplayGuard(),
    IfReplay(Hire::Resume),
    IfVar(VarQuestionChoice24, Cmp::Eq, 1, Hire::Answer0),
    IfVar(VarQuestionChoice24, Cmp::Eq, 2, Hire::Answer1),
    IfVar(VarQuestionChoice24, Cmp::Eq, 3, Hire::Answer2),
    Label(Hire::Resume), Call(kMenuAllScene), Return(),
    Label(Hire::Answer0), Call(kMenuSkipWhyNotScene), Return(),
    Label(Hire::Answer1), Call(kMenuSkipWhyScene), Return(),
    Label(Hire::Answer2), Call(kMenuSkipFunScene),
};

// clang-format on

} // namespace

// The first hire. Of its three answers, only the first one, offering the hand, has no spoken line
// from the princess before Marcel replies. All three answers reach Resume, after which Marcel
// leaves and the regent and the maid close the scene without EndScene.
constexpr SceneDef kScr4310FirstHire = Kit::Scene<kFirstHireSteps>(u"Scr4310FirstHire");
// The husband request, with two options. When Branch takes neither, the first Return ends the
// sequence with no reply. The first answer ends at its own Return, and the second simply runs off
// the end of the steps.
constexpr SceneDef kScr4370RequestToHusband = Kit::Scene<kRequestToHusbandSteps>(u"Scr4370RequestToHusband");
// Chooses the menu for a painting lesson. Outside a replay, the stored question picks the menu
// that leaves it out. With VarQuestionChoice24 at 2, for example, the second IfVar jumps to
// Answer1 and the menu offering the why-not and fun questions is called. Any other value, 0
// included, passes all three tests and falls through to Resume and the full menu, as every replay
// does through IfReplay.
constexpr SceneDef kScr4351PaintingQuestion = Kit::Scene<kPaintingQuestionSteps>(u"Scr4351PaintingQuestion");
// The same pieces under the names the lead-in and the painting lessons call
// them by: his answer to her last request, and the question between two
// strokes (the one asked before left out).
constexpr SceneDef kScr4370LeadInReply = Kit::Scene<kRequestToHusbandSteps>(u"Scr4370LeadInReply");
// Shares kPaintingQuestionSteps with kScr4351PaintingQuestion, just as kScr4370LeadInReply shares
// kRequestToHusbandSteps with kScr4370RequestToHusband. Only the names differ, so a change to
// either step sequence changes both scenes of its pair.
constexpr SceneDef kScr43xxQuestionAnswer = Kit::Scene<kPaintingQuestionSteps>(u"Scr43xxQuestionAnswer");

namespace
{

// clang-format off
constexpr SceneDef kScenes[] = {
    kScr4310FirstHire,
    kScr4370RequestToHusband,
    kScr4351PaintingQuestion,
    kScr4370LeadInReply,
    kScr43xxQuestionAnswer,
    kMenuAllScene,
    kMenuSkipWhyNotScene,
    kMenuSkipWhyScene,
    kMenuSkipFunScene,
    kWhyNotScene,
    kWhyScene,
    kFunScene,
};
// clang-format on

} // namespace

// Returns all twelve scenes of this file: the five named at GTav scope, the four menus and the
// three answers. The scenes reached by Call are therefore also registered under their own names.
std::span<const SceneDef> Knight24HireScenes()
{
    return kScenes;
}

} // namespace GTav
