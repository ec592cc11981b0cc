// Lord 6's ghost-lord chain: his ghost crying out in the castle at night,
// the visits in which the princess learns that the fogged memory of his
// death torments him, the regent's week of inquiry, and the truth, told by
// an old ghost or re-enacted by knight 35 with the ghosts of that night.
// The scenes leave only their choices in the answer words; the rules move
// the chain.
#include "interfaces/IGTavData.h"
#include "scenario/cast/Cast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Defines lord 6's ghost chain as compile-time step tables and registers them in one array, which
// Lord6GhostScenes hands out as a span. Each table is a flat Steps sequence of staging and
// dialogue. A choice is written as ChoicePrompt, Choose, then Branch to labelled sections in
// option order, then a Goto or Return for any result that falls through. A Choose that calls
// IntoTrace stores the picked option in the scene-choice trace word (kAnswer here) or in the word
// after it, and the table does nothing more with it. The truth scene is the only entry backed by a
// function, and that function picks one of two tables at run time.
constexpr TraceId kAnswer = CGTavScr::kSceneChoice;

// The maid on layer 1 with lord 6 on layer 2.
constexpr auto MaidSpeakingToLord()
{
    // Both helpers for the maid and lord 6 keep the maid on layer 1 and the lord on layer 2. Only
    // the codes swap, so a change of speaker never moves a figure. The figure named as speaking
    // gets code 21 and the listener gets code 20, and every helper pair below follows the same
    // rule.
    return Steps(FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kVictor, 20>(Layer::Figure2));
}
// Mirror of MaidSpeakingToLord: the layers stay the same and the codes are exchanged, so lord 6
// carries 21 while he talks. The scenes call it before each run of his lines. After a choice
// prompt they set him back to code 20 with a direct FigureByCode call rather than through a
// helper.
constexpr auto LordSpeakingToMaid()
{
    return Steps(FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVictor, 21>(Layer::Figure2));
}
// The maid alone on layer 1.
constexpr auto MaidSpeakingAlone()
{
    // Sets only layer 1, so anything already on layer 2 is left as it was. kMemory1, the opening
    // of kMemory2 and the first part of kMemory3V2 use it while the maid is the only figure on
    // screen. kMemory1 clears layer 2 itself before its night interlude.
    return Steps(FigureByCode<Cast::kMaid, 21>(Layer::Figure1));
}
// The regent on layer 1, the maid on layer 2.
constexpr auto RegentSpeakingToMaid()
{
    // Regent and maid pair for kMemory3. It keeps the regent on layer 1 and the maid on layer 2,
    // as that scene's opening places them, and the regent carries code 21 while he speaks.
    return Steps(FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2));
}
// Counterpart used before each run of the maid's lines in kMemory3, so the regent drops back to
// code 20 before she speaks and rises again only through RegentSpeakingToMaid.
constexpr auto MaidSpeakingToRegent()
{
    // The regent stays on layer 1 in this helper too; swapping the layers here would make the two
    // figures trade places on every change of speaker.
    return Steps(FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2));
}
// The maid on layer 1, knight 35 on layer 2.
constexpr auto MaidSpeakingToKnight()
{
    // Maid and knight 35 pair for the hall-of-light part of kTruthWith35, with the maid on layer 1
    // and the knight on layer 2; the speaker again gets code 21.
    return Steps(FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kTheo, 20>(Layer::Figure2));
}
// Used before each run of knight 35's lines while both figures stand. From the possession until
// the maid wakes, the scene sets layers and faces directly instead of through these helpers. It
// calls this helper once more after she comes to.
constexpr auto KnightSpeakingToMaid()
{
    return Steps(FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kTheo, 21>(Layer::Figure2));
}

// Jump targets for kMemory1's single choice. Branch takes them in option order, so Visit pairs
// with the first option and LeaveAlone with the second. Numbering starts at 1. The picked option
// is also written to kAnswer, so reordering the options of that Choose changes the stored value.
enum class Memory1
{
    // The first option's section ends with an explicit Goto to End, which keeps it from running
    // into the LeaveAlone lines placed right after it.
    Visit = 1,
    // The second option's section sits last before End, so it reaches End by falling through
    // without a Goto.
    LeaveAlone,
    // End is also the target of the Goto right after Branch, so any result that Branch does not
    // map lands here and skips both replies.
    End
};
// clang-format off
// Scr2220GhostLordMemory1: lord 6's ghost crying out in the castle at night.
constexpr auto kMemory1 = Steps(
    SceneOpening(234), Music(0, nullptr), Backdrop(kBac<"ha151000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Wait(20, 20),
    Face(kPrincessFace), TextWindow(),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"しーっ、姫様。静かに。"),
    Speaks<Cast::kMaid>(u"厨房から、焼き菓子をいただいてきました。", u"夜更かしのお供です。"),
    Music(0, kMus<"13">),
    Speaks<Cast::kMaid>(u"……あら？　今、何か聞こえませんでした？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    Speaks<Cast::kUnknownVoice>(u"……ああ……ああぁ……。"),
    CloseTextWindow(), ClearUpperLayers(), ClearLayer(Layer::Figure1), ClearLayer(Layer::Figure2),
    Backdrop(kBac<"ia140000">), Transition(30, kTrs<"2">), WaitPage(30),
    TextWindow(), CastFace<Cast::kVictor, 50, 1>(),
    Speaks<Cast::kVictor>(u"……思い……出せない……。"),
    Speaks<Cast::kVictor>(u"うわああああああっ！"),
    Music(30, nullptr), ClearScreen(), Backdrop(kBac<"hb000200">), Transition(0), Pause(10),
    Backdrop(kBac<"ha151000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Sound(kSnd<"024">), Wait(30, 30),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"ひ、姫様……今の、ヴィクトル様でしたよね？"),
    Speaks<Cast::kMaid>(u"そういえば、ヴィクトル様にはずいぶん", u"お会いしていません。"),
    Speaks<Cast::kMaid>(u"あんなに苦しそうなお声で……。"),
    Speaks<Cast::kMaid>(u"姫様、近いうちにお訪ねしてみませんか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/2220.txt(2151)", u"ええ、訪ねてみましょう", u"そっとしておきましょう").IntoTrace(kAnswer),
    Branch(Memory1::Visit, Memory1::LeaveAlone), Goto(Memory1::End),
    Label(Memory1::Visit),
    Speaks<Cast::kPrincess>(u"ええ、訪ねてみましょう"),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"では、お手紙を書いて支度しておきますね。"),
    Goto(Memory1::End),
    Label(Memory1::LeaveAlone),
    Speaks<Cast::kPrincess>(u"今は、そっとしておきましょう。"),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"……そうですね。そういたしましょう。"),
    Label(Memory1::End),
    EndScene()
);
// clang-format on

enum class Memory2
{
    // Labels for both of kMemory2's choices, kept in one enum. The first three belong to the
    // greeting choice. That Choose has no IntoTrace, so the greeting answer is only played out and
    // never kept. Greeted is where those three replies rejoin.
    TiredOfWaiting = 1,
    // The second greeting reply jumps to Greeted like the first one does, while the third reaches
    // Greeted by falling through.
    NeverMind,
    // Only this greeting reply brings the maid into the exchange and has lord 6 promise a gift.
    // The table records nothing for it, so later scenes cannot tell it apart from the other two
    // replies.
    ShowSincerity,
    // Join point for all three greeting replies and for the Goto after the first Branch. The
    // confession about the fogged memory starts here and leads to the second choice.
    Greeted,
    // First option of the second choice, whose pick goes into kAnswer. This is the only answer
    // kMemory2 keeps, so the order of this Choose's options decides the stored value.
    SolveIt,
    // In the second option's section lord 6 promises to post a public notice of the reward, and
    // kMemory3V2 opens by coming back to that reward.
    Reward,
    // The third option's section is last, so it reaches End by falling through.
    ShowTown,
    // End is also where the Goto after the second Branch leads, so an unmapped result skips all
    // three replies.
    End
};
// clang-format off
// Scr22xxGhostLordMemory2: in his city he confesses the fog over his death.
constexpr auto kMemory2 = Steps(
    SceneOpening(235), Music(0, kMus<"10">), Backdrop(kBac<"ha030000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"姫様、ヴィクトル様の町に着きましたね。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kClerk, 0, 1>(), Speaks<Cast::kClerk>(u"王女殿下、ようこそおいでくださいました。"),
    Speaks<Cast::kClerk>(u"まことに申し訳ございません。", u"主の仕事が長引いておりまして。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"ヴィクトル様、お忙しいのですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kClerk, 0, 1>(), Speaks<Cast::kClerk>(u"はい。近頃は、どうにも仕事が捗らぬご様子で。"),
    Speaks<Cast::kClerk>(u"お約束の刻限を、一刻ほど", u"遅らせていただけませんでしょうか。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"一刻、ですか。"),
    Speaks<Cast::kMaid>(u"姫様、どうしましょう。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kClerk, 0, 1>(), Speaks<Cast::kClerk>(u"宿にお部屋をご用意しております。"),
    Speaks<Cast::kClerk>(u"港でとれた魚の料理も、", u"ご用意してございます。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"まあ、お魚！"),
    Speaks<Cast::kMaid>(u"……こほん。では、お言葉に甘えて。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), CastFace<Cast::kClerk, 0, 1>(), Speaks<Cast::kClerk>(u"ありがとうございます。"),
    Speaks<Cast::kClerk>(u"主も、きっと喜びましょう。"),
    Face(kPrincessFace), MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"姫様、参りましょう。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Music(0, kMus<"03">), Backdrop(kBac<"ha100000">),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVictor, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"お待たせして申し訳ありません、殿下。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure2),
    ChoicePrompt(),
    Choose(nullptr, u"待ちくたびれたわ", u"気にしないで", u"言葉より誠意を見せて"),
    Branch(Memory2::TiredOfWaiting, Memory2::NeverMind, Memory2::ShowSincerity), Goto(Memory2::Greeted),
    Label(Memory2::TiredOfWaiting),
    Speaks<Cast::kPrincess>(u"待ちくたびれたわ"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"返す言葉もございません。"),
    Speaks<Cast::kVictor>(u"商人が約束の刻限を違えるなど、", u"あってはならぬことです。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"姫様、どうか許してさしあげてください。"),
    Goto(Memory2::Greeted),
    Label(Memory2::NeverMind),
    Speaks<Cast::kPrincess>(u"気にしないで"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"寛大なお言葉、痛み入ります。"),
    Speaks<Cast::kVictor>(u"このお詫びは、必ず。"),
    Goto(Memory2::Greeted),
    Label(Memory2::ShowSincerity),
    Speaks<Cast::kPrincess>(u"言葉だけじゃなくて、誠意を見せてほしいわ。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"ごもっとも。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"姫様ったら……。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"のちほど、ささやかな品をご用意いたします。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"あっ、いえ、そんなつもりでは。"),
    Speaks<Cast::kMaid>(u"……でも、ありがとうございます。"),
    Label(Memory2::Greeted),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"ヴィクトル様、お顔の色が優れませんね。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"……わかりますか。"),
    Speaks<Cast::kVictor>(u"近頃、どうにも力が入らないのです。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"お仕事のしすぎでは？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"いえ、そうではありません。"),
    Speaks<Cast::kVictor>(u"殿下もご存じのとおり、私はすでに死んだ身。"),
    Speaks<Cast::kVictor>(u"亡霊となって、この町を治めております。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"は、はい……。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"ここのところ、生きていた頃の記憶が", u"少しずつ戻ってくるのです。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"幼い頃のことや、商いを始めた頃のことも？"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"思い出せるのは、よいことですよね？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"ところが、死んだ時のことだけが", u"霧がかかったように思い出せない。"),
    Speaks<Cast::kVictor>(u"なぜ死んだのか。誰に殺されたのか。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"殺された……のですか？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"おそらくは。"),
    Speaks<Cast::kVictor>(u"その霧が、夜ごと私を苛むのです。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"まあ……。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"おかげで、仕事も手につかぬ有様でして。"),
    Speaks<Cast::kVictor>(u"お恥ずかしい限りです。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure2),
    ChoicePrompt(),
    Choose(nullptr, u"わたしが謎を解いてあげる", u"懸賞金で情報を集めたら？", u"それより町を案内して").IntoTrace(kAnswer),
    Branch(Memory2::SolveIt, Memory2::Reward, Memory2::ShowTown), Goto(Memory2::End),
    Label(Memory2::SolveIt),
    Speaks<Cast::kPrincess>(u"その謎、わたしが解いてあげるわ。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"殿下が？"),
    Speaks<Cast::kVictor>(u"……驚きました。"),
    Speaks<Cast::kVictor>(u"ありがとうございます。", u"心から、感謝いたします。"),
    Goto(Memory2::End),
    Label(Memory2::Reward),
    Speaks<Cast::kPrincess>(u"懸賞金を出して、情報を集めてみたら？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"なるほど、それは妙案です。"),
    Speaks<Cast::kVictor>(u"町の瓦版で、さっそく触れを出しましょう。"),
    Speaks<Cast::kVictor>(u"何か手がかりが得られるかもしれません。"),
    Goto(Memory2::End),
    Label(Memory2::ShowTown),
    Speaks<Cast::kPrincess>(u"それより、町を案内してくれない？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"……これは失礼を。"),
    Speaks<Cast::kVictor>(u"暗い話ばかりで、申し訳ありません。"),
    Speaks<Cast::kVictor>(u"では、参りましょう。"),
    Speaks<Cast::kVictor>(u"港の市場から、ご案内いたします。"),
    Label(Memory2::End),
    EndScene()
);
// clang-format on

enum class Memory3
{
    // Labels for both of kMemory3V2's choices. Visit and NotThisTime follow the options of the
    // first choice, and GoodNews and SolveIt follow the second. AtTheManor is the shared start of
    // the visit.
    Visit = 1,
    // A refusal has already been written to kAnswer by the first Choose. Its section then leaves
    // through Return before the manor steps, so none of the visit plays.
    NotThisTime,
    // Reached by falling out of the Visit section or by the Goto after the first Branch, so the
    // visit also plays when that Branch maps no label.
    AtTheManor,
    // First option of the second choice. It is stored in kAnswer + 1, so it does not overwrite the
    // visit answer already in kAnswer. This section ends with its own Return.
    GoodNews,
    // Last section; it runs into the table's final EndScene. The Branch for this choice is
    // followed by EndScene and Return, which any unmapped result reaches instead of either reply.
    SolveIt
};
// clang-format off
// Scr22xxGhostLordMemory3V2: the reward brought nothing but noise.
constexpr auto kMemory3V2 = Steps(
    SceneOpening(236), Music(0, kMus<"10">), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"姫様、ヴィクトル様の懸賞金の件ですが。"),
    Speaks<Cast::kMaid>(u"あれから、何の知らせもないそうです。"),
    Speaks<Cast::kMaid>(u"もう一度、お訪ねしてみませんか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    ChoicePrompt(),
    Choose(nullptr, u"訪ねてみる", u"やめておく").IntoTrace(kAnswer),
    Branch(Memory3::Visit, Memory3::NotThisTime), Goto(Memory3::AtTheManor),
    Label(Memory3::NotThisTime),
    Speaks<Cast::kPrincess>(u"今回はやめておくわ。"),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"そうですか。"),
    Speaks<Cast::kMaid>(u"では、お見舞いのお手紙だけでも", u"お送りしておきますね。"),
    Return(),
    Label(Memory3::Visit),
    Speaks<Cast::kPrincess>(u"ええ、訪ねてみましょう"),
    MaidSpeakingAlone(), Speaks<Cast::kMaid>(u"はい、すぐに支度します。"),
    Label(Memory3::AtTheManor),
    ClearScreen(), Backdrop(kPlainBackdrop), Music(0, kMus<"03">), Backdrop(kBac<"ha100000">),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVictor, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"ようこそ、殿下。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"ヴィクトル様……お体が、透けて……。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"ええ。日に日に薄くなっていくようです。"),
    Speaks<Cast::kVictor>(u"懸賞金には、ずいぶん人が集まりました。"),
    Speaks<Cast::kVictor>(u"ですが、どれも金目当ての作り話ばかり。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"ひどい……。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"雑音にすぎませんでした。"),
    Speaks<Cast::kVictor>(u"いや、殿下のせいではありません。"),
    Speaks<Cast::kVictor>(u"妙案だと思ったのは、私も同じですから。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"これから、どうなさるのですか？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"さて……どうしたものでしょうな。"),
    FigureByCode<Cast::kVictor, 20>(Layer::Figure2),
    ChoicePrompt(),
    Choose(nullptr, u"よい情報が入るといいわね", u"わたしが解いてみせる").IntoTrace(kAnswer + 1),
    Branch(Memory3::GoodNews, Memory3::SolveIt),
    EndScene(), Return(),
    Label(Memory3::GoodNews),
    Speaks<Cast::kPrincess>(u"よい情報が入るといいわね"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"ありがとうございます。"),
    Speaks<Cast::kVictor>(u"では、私は仕事に戻らねばなりません。"),
    Speaks<Cast::kVictor>(u"案内の者をつけましょう。"),
    Speaks<Cast::kVictor>(u"この町の地図と、おすすめの店を", u"書きつけておきました。"),
    Speaks<Cast::kVictor>(u"どうぞ、ごゆっくり。"),
    Speaks<Cast::kVictor>(u"……情報、ですか。"),
    Speaks<Cast::kVictor>(u"そう都合よく入るものでしょうかね。"),
    Speaks<Cast::kVictor>(u"失礼いたします。"),
    Return(),
    Label(Memory3::SolveIt),
    Speaks<Cast::kPrincess>(u"わたしが、その謎を解いてみせるわ。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"殿下……。"),
    Speaks<Cast::kVictor>(u"そこまでおっしゃっていただけるとは。"),
    Speaks<Cast::kVictor>(u"お言葉に甘えさせていただきます。"),
    Speaks<Cast::kVictor>(u"どうか、よろしくお願いいたします。"),
    Speaks<Cast::kVictor>(u"このご恩は、決して忘れません。"),
    EndScene()
);

// Scr22xxGhostLordMemory3: the regent chides her, then asks for a week.
constexpr auto kMemory3 = Steps(
    SceneOpening(237), CloseTextWindow(), ClearUpperLayers(),
    Music(0, kMus<"10">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingToRegent(), Speaks<Cast::kMaid>(u"姫様、ヴィクトル様とのお約束、", u"覚えていらっしゃいますよね？"),
    RegentSpeakingToMaid(), Speaks<Cast::kRegent>(u"約束？　何の話です。"),
    MaidSpeakingToRegent(), Speaks<Cast::kMaid>(u"ヴィクトル様の死の謎を、", u"姫様が解いてさしあげると。"),
    RegentSpeakingToMaid(), Speaks<Cast::kRegent>(u"……姫様。また安請け合いをなさいましたな。"),
    Speaks<Cast::kRegent>(u"亡霊の死の謎など、", u"どうやって調べるおつもりです。"),
    MaidSpeakingToRegent(), Speaks<Cast::kMaid>(u"そ、それは……。"),
    RegentSpeakingToMaid(), Speaks<Cast::kRegent>(u"まったく。"),
    Speaks<Cast::kRegent>(u"……いや、待ってください。"),
    Speaks<Cast::kRegent>(u"亡霊のことは、亡霊に聞けばよいのでは。"),
    MaidSpeakingToRegent(), Speaks<Cast::kMaid>(u"亡霊に、ですか？"),
    RegentSpeakingToMaid(), Speaks<Cast::kRegent>(u"心当たりがあります。一週間ほどください。"),
    MaidSpeakingToRegent(), Speaks<Cast::kMaid>(u"さすがは摂政様です！"),
    Speaks<Cast::kMaid>(u"姫様、よかったですね。"),
    EndScene()
);

// Scr22xxGhostLordTruthBody: an old ghost tells how lord 6 died.
constexpr auto kTruthBody = Steps(
    SceneOpening(239), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"姫様、先日お話しした者を連れてまいりました。"),
    Speaks<Cast::kRegent>(u"ヴィクトル殿の死について、", u"知っていることがあるそうです。"),
    Sound(kSnd<"031">),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), CastFace<Cast::kAncientHolyKnight, 0, 1>(),
    Speaks<Cast::kUnknownVoice>(u"ひひ……お初にお目にかかりますな、姫君。"),
    Speaks<Cast::kUnknownVoice>(u"わしは、この城に住みついて百年になる亡霊じゃ。"),
    Speaks<Cast::kUnknownVoice>(u"あの商人の若造のことなら、よう覚えておる。"),
    Face(kPrincessFace), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"ほ、本当に亡霊さんなんですね……。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kUnknownVoice>(u"あやつには、婚約者がおってな。"),
    Speaks<Cast::kUnknownVoice>(u"たいそう気の強い娘じゃった。"),
    Speaks<Cast::kUnknownVoice>(u"ある晩、二人はひどい口論をした。"),
    Speaks<Cast::kUnknownVoice>(u"仕事とわたしと、どちらが大事なのか、とな。"),
    Face(kPrincessFace), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"それで……どうなったんですか？"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kUnknownVoice>(u"娘は、かっとなって短剣を振るった。"),
    Speaks<Cast::kUnknownVoice>(u"若造は、それっきりじゃ。"),
    Speaks<Cast::kUnknownVoice>(u"家の者たちは、醜聞を恐れて事をもみ消した。"),
    Speaks<Cast::kUnknownVoice>(u"そして半年ののち、", u"あやつは亡霊となって戻ってきおった。"),
    Face(kPrincessFace), Speaks<Cast::kMaid, 2>(Layer::Figure2, u"そんな……。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kUnknownVoice>(u"どうやって戻ったのかまでは、わしも知らん。"),
    Face(kPrincessFace), Speaks<Cast::kRegent, 2>(Layer::Figure1, u"……ご苦労だった。"),
    CastFace<Cast::kAncientHolyKnight, 0, 1>(), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kUnknownVoice>(u"では、わしはこれで。", u"姫君、達者でな。"),
    FadeOutScene(), ClearScreen(), Music(0, kMus<"03">), Backdrop(kBac<"ha100000">),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kVictor, 20>(Layer::Figure2), Wait(20, 20),
    TextWindow(), Face(kPrincessFace),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"ヴィクトル様、お伝えしたいことがあります。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"……聞かせてください。"),
    Speaks<Cast::kVictor>(u"……そうでしたか。婚約者に。"),
    Speaks<Cast::kVictor>(u"ああ……思い出しました。"),
    Speaks<Cast::kVictor>(u"あの晩のことが、霧が晴れるように。"),
    Speaks<Cast::kVictor>(u"私は、仕事ばかりで", u"あの人をないがしろにしていた。"),
    Speaks<Cast::kVictor>(u"あの人が怒るのも、当然です。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"ヴィクトル様……。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"不思議なものですね。"),
    Speaks<Cast::kVictor>(u"殺されたと知っても、恨む気持ちは湧かない。"),
    Speaks<Cast::kVictor>(u"ただ、すまなかったと思うばかりです。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"婚約者の方を、探されるのですか？"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"いいえ。あの人は、とうに亡くなっているでしょう。"),
    Speaks<Cast::kVictor>(u"今さら探しても、詮のないことです。"),
    Speaks<Cast::kVictor>(u"それに、私にはまだ", u"この町でやるべきことがある。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"……はい。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"殿下。本当にありがとうございました。"),
    Speaks<Cast::kVictor>(u"霧が晴れて、ようやく前を向けます。"),
    Speaks<Cast::kVictor>(u"このご恩は、必ずお返しいたします。"),
    Speaks<Cast::kVictor>(u"商人は、受けた恩を忘れませんからな。"),
    MaidSpeakingToLord(), Speaks<Cast::kMaid>(u"ふふっ、ヴィクトル様らしいです。"),
    LordSpeakingToMaid(), Speaks<Cast::kVictor>(u"では、仕事に戻るとしましょう。"),
    EndScene()
);

// Scr22xxGhostLordTruthWith35: knight 35 makes the ghosts of that night act
// it out in the hall of light.
constexpr auto kTruthWith35 = Steps(
    ClearScreen(), Transition(0), CloseTextWindow(), ClearUpperLayers(), Music(0, kMus<"07">),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), Backdrop(kBac<"ha151000">), Face(kPrincessFace), TextWindow(),
    Speaks<Cast::kMaid>(u"姫様、こんな夜更けにどちらへ？"),
    Sound(kSnd<"031">),
    Speaks<Cast::kMaid>(u"……寒い。お城の中なのに、風が……。"),
    ClearScreen(), Backdrop(kBac<"ia140000">), Transition(30, kTrs<"2">), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kVictor>(u"……こちらへ……。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kMaid>(u"ヴィクトル様！？"),
    Backdrop(kBac<"ha151000">), Sound(kSnd<"031">), CastFace<Cast::kVictor, 50, 1>(),
    Speaks<Cast::kVictor>(u"……光の間へ……。"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"光の間のほうへ、行ってしまわれました。"),
    Speaks<Cast::kMaid>(u"姫様、追いかけましょう。"),
    Speaks<Cast::kMaid>(u"わたくし、離れませんからね。"),
    Sound(kSnd<"010">), FadeOutScene(),
    Backdrop(kBac<"ha001000">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kMaid>(u"ここが、光の間……。"),
    Sound(kSnd<"064">), Overlay(kBac<"hb000302">),
    Speaks<Cast::kMaid>(u"きゃっ！　今、何か光りました！"),
    ClearScreen(), Sound(kSnd<"042">), Backdrop(kBac<"ia370100">), Transition(30), WaitPage(30),
    TextWindow(), Face(kPrincessFace),
    Speaks<Cast::kTheo>(u"驚かせてしまいましたね。"),
    Speaks<Cast::kMaid>(u"テオ様！？"),
    Backdrop(kBac<"ha001000">), FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kTheo, 20>(Layer::Figure2),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"摂政殿に頼まれましてね。"),
    Speaks<Cast::kTheo>(u"ヴィクトル殿の死について、", u"調べさせていただいていたのです。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"テオ様が？"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"僕には、亡霊の声が聞こえますから。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"そういえば、いつも連れている猫ちゃんは？"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"今夜は留守番です。"),
    Speaks<Cast::kTheo>(u"亡霊は、猫を嫌いますからね。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"そうなんですか？"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"猫には、見えてしまうのですよ。", u"見られたくないものまで。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"……なんだか、怖いです。"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"大丈夫。僕がついています。"),
    Speaks<Cast::kTheo>(u"今夜、あの晩の亡霊たちを呼び出します。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"あの晩？"),
    Speaks<Cast::kMaid>(u"ヴィクトル様が亡くなった晩、ですか。"),
    Sound(kSnd<"001">),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"……聞こえますか。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"ざわざわと、人の話し声みたいな……。"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"あの晩、ここにいた者たちの声です。"),
    Speaks<Cast::kTheo>(u"彼らに、もう一度演じてもらいましょう。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"演じる、って……。"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"ただ、ひとつ困ったことがある。"),
    Speaks<Cast::kTheo>(u"婚約者の亡霊には、宿る体が要るのです。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"……まさか。"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"あなたの体を、少しだけお借りしたい。"),
    MaidSpeakingToKnight(), Speaks<Cast::kMaid>(u"わ、わかりました。姫様のためなら！"),
    Music(30, nullptr), ClearLayer(Layer::Figure1), FigureByCode<Cast::kTheo, 11>(Layer::Figure2), Sound(kSnd<"059">),
    Speaks<Cast::kTheo>(u"僕の目を見て。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kMaid>(u"……あ……。"),
    Backdrop(kBac<"ha001000">),
    Speaks<Cast::kMaid>(u"……からだが……ふわふわ、して……。"),
    Speaks<Cast::kPossessedMaid>(u"……ここは……。"),
    Face(kPrincessFace), Speaks<Cast::kTheo>(u"あなたは、ヴィクトル殿の婚約者ですね。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kPossessedMaid>(u"……ええ。そうよ。"),
    Face(kPrincessFace), Speaks<Cast::kTheo>(u"あの晩のことを、見せてください。"),
    Speaks<Cast::kTheo>(u"ヴィクトル殿が、亡くなった晩のことを。"),
    Speaks<Cast::kTheo>(u"ヴィクトル殿も、すぐそこにいます。"),
    Speaks<Cast::kTheo>(u"さあ、始めましょう。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"……いいわ。見せてあげる。"),
    Sound(kSnd<"031">), CastFace<Cast::kVictor, 50, 1>(),
    Speaks<Cast::kVictor>(u"……私も、ここに。"),
    Music(30, kMus<"12">),
    Speaks<Cast::kVictor>(u"……あれは、商人たちを招いた宴の夜だった。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"今夜も、お客様のお相手ばかりなのね。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"すまない。大事な取引があるんだ。"),
    FaceByCode<Cast::kTheo, 1001>(), Speaks<Cast::kOldNoble>(u"ヴィクトル、若い者がそう根を詰めるな。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"伯父上。ですが、この取引が決まれば。"),
    Face(kPrincessFace), Speaks<Cast::kTheo>(u"……あの方が、ヴィクトル殿の育ての親。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"町がもっと豊かになる。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"町、町、町。あなたはいつもそればかり。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"君のためでもあるんだ。"),
    FaceByCode<Cast::kTheo, 1001>(), Speaks<Cast::kOldNoble>(u"まあまあ、二人とも。宴の席じゃぞ。"),
    Face(kPrincessFace), Speaks<Cast::kTheo>(u"……ここから、空気が変わります。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"少し、外の風に当たってくる。"),
    Speaks<Cast::kVictor>(u"……あのとき、そう言って席を立った。"),
    Music(30, kMus<"04">),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"待って。話はまだ終わっていないわ。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"あとで聞く。今は客がいる。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"いつもそう。あとで、あとで。"),
    Speaks<Cast::kHelene>(u"わたしとの約束は、いつも後回し。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"そんなつもりはない。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"仕事とわたし、どっちが大事なの？"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"……比べられるものじゃない。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"答えられないのね。"),
    Speaks<Cast::kHelene>(u"それが、答えなのね。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"違う、そうじゃない。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"もういいわ。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"頼む、落ち着いてくれ。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"わたしは、ずっと待っていたのに。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"わかっている。この取引が終わったら、必ず。"),
    Music(0, nullptr),
    Speaks<Cast::kVictor>(u"……そのとき、彼女の手に光るものが見えた。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"……もう、待てない。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kHelene>(u"あなたなんか……！"),
    FaceByCode<Cast::kTheo, 1301>(), Speaks<Cast::kOldNoble>(u"いかん！　短剣じゃ、ヴィクトル！"),
    Sound(kSnd<"030">), Overlay(kBac<"hb000202">),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"ぐっ……！"),
    ClearLayer(Layer::Figure2), Sound(kSnd<"020">), Transition(20, kTrs<"2">),
    Speaks<Cast::kVictor>(u"……どう、して……。").In(20),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"……あ……わたし、何を……。"),
    Sound(kSnd<"027">),
    Speaks<Cast::kHelene>(u"いや……いやあああっ！"),
    Sound(kSnd<"051">),
    FaceByCode<Cast::kTheo, 1301>(), Speaks<Cast::kOldNoble>(u"ヴィクトル！　しっかりせい！"),
    Speaks<Cast::kOldNoble>(u"……だめじゃ、もう息が。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"わたしが……わたしが殺したの……？"),
    FadeOutScene(), Music(0, kMus<"04">), Backdrop(kBac<"ha151000">), Wait(20, 20),
    TextWindow(),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"お願い、目を開けて。"),
    Speaks<Cast::kHelene>(u"そんなつもりじゃなかったの。"),
    FaceByCode<Cast::kTheo, 1301>(), Speaks<Cast::kOldNoble>(u"……娘よ。落ち着いて聞け。"),
    Speaks<Cast::kOldNoble>(u"ひとつだけ、手がないわけではない。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"本当ですか！？"),
    FaceByCode<Cast::kTheo, 1501>(), Speaks<Cast::kOldNoble>(u"禁じられた術じゃ。"),
    Speaks<Cast::kOldNoble>(u"死んだ者を、亡霊として呼び戻す。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"お願いします、どうか！"),
    FaceByCode<Cast::kTheo, 1501>(), Speaks<Cast::kOldNoble>(u"ただし、代償がある。"),
    Speaks<Cast::kOldNoble>(u"あやつが最も大事にしている記憶を、", u"術は喰らう。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"最も大事な、記憶……。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"……それは、きっと。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"それでも、かまいません。"),
    Speaks<Cast::kHelene>(u"この人が、この世から消えてしまうよりは。"),
    FaceByCode<Cast::kTheo, 1501>(), Speaks<Cast::kOldNoble>(u"わしの可愛い甥じゃ。わしとて同じ思いよ。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"伯父上……。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"わたしのことは、忘れてしまうのですね。"),
    FaceByCode<Cast::kTheo, 1501>(), Speaks<Cast::kOldNoble>(u"おそらくは。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"……それで、いいんです。"),
    Speaks<Cast::kHelene>(u"わたしを覚えていたら、", u"この人はきっと苦しむから。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"……君は、そこまで。"),
    CastFace<Cast::kVictor, 50, 1>(), Speaks<Cast::kVictor>(u"死の記憶も……霧の中へ、か。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"始めてください。"),
    FaceByCode<Cast::kTheo, 1501>(), Speaks<Cast::kOldNoble>(u"……よかろう。"),
    CastFace<Cast::kMaid, 50, 1>(), Speaks<Cast::kHelene>(u"さようなら、ヴィクトル。"),
    Sound(kSnd<"014">),
    FaceByCode<Cast::kTheo, 1001>(), Speaks<Cast::kOldNoble>(u"闇よ、この者の魂を繋ぎとめよ。"),
    Music(30, nullptr), CastFace<Cast::kMaid, 50, 1>(),
    Speaks<Cast::kHelene>(u"……愛していたわ。"),
    Speaks<Cast::kOldNoble>(u"こうして、あやつは亡霊となって戻ってきた。"),
    Music(0, kMus<"07">), Face(kPrincessFace),
    Speaks<Cast::kTheo>(u"……これが、あの晩に起きたことです。"),
    Speaks<Cast::kTheo>(u"再現は、ここまで。"),
    Speaks<Cast::kTheo>(u"亡霊たちを、元の場所へ帰しましょう。"),
    Sound(kSnd<"064">), Overlay(kBac<"hb000002">), FaceByCode<Cast::kTheo, 1001>(),
    Speaks<Cast::kOldNoble>(u"闇より来たりし者、闇へと還れ。"),
    Face(kPrincessFace), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kTheo, 20>(Layer::Figure2), ClearLayer(Layer::Effect),
    Speaks<Cast::kMaid>(u"……はっ！　わたくし、何を……？"),
    KnightSpeakingToMaid(), Speaks<Cast::kTheo>(u"お疲れさまでした。よく頑張りましたね。"),
    Speaks<Cast::kTheo>(u"あなたに宿っていたのは、婚約者の亡霊です。"),
    Speaks<Cast::kTheo>(u"僕も、あの老貴族に体を貸していました。"),
    Speaks<Cast::kVictor, 2>(Layer::Figure1, u"……思い出しました。何もかも。"),
    Speaks<Cast::kVictor>(u"あの人のことも。伯父上のことも。"),
    FigureByCode<Cast::kTheo, 21>(Layer::Figure2), Speaks<Cast::kTheo>(u"最も大事な記憶、だったのですね。"),
    Speaks<Cast::kVictor>(u"ええ。失ったことさえ、忘れていた。"),
    Speaks<Cast::kVictor, 2>(Layer::Figure1, u"取り戻せて、本当によかった。"),
    Speaks<Cast::kVictor>(u"テオ殿、ありがとう。"),
    Speaks<Cast::kTheo>(u"お礼なら、姫様に。"),
    Speaks<Cast::kTheo>(u"姫様が動いてくださらなければ、", u"僕も呼ばれませんでしたから。"),
    Speaks<Cast::kVictor>(u"殿下。本当に、ありがとうございました。"),
    Speaks<Cast::kVictor>(u"取り戻したこの過去を、", u"大事に抱えて生きてまいります。"),
    Speaks<Cast::kTheo>(u"……さて、猫が待っているので、僕はこれで。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kTruthBodyDef = Scene<kTruthBody>(u"Scr22xxGhostLordTruthBody");
// Both truth tables get named SceneDef constants because each is used twice. PlayTruth runs one of
// them, and kScenes also lists both as entries in their own right.
constexpr SceneDef kTruthWith35Def = Scene<kTruthWith35>(u"Scr22xxGhostLordTruthWith35");

// Scr22xxGhostLordTruth: the gallery, and a game with knight 35 alive in
// the princess's service, see the re-enactment; other games the informant.
int PlayTruth(CGTavScr& s)
{
    // Knight 35 is fetched first. The condition below tests the pointer before using it, so a
    // missing unit simply leads to the informant table.
    IGTavData::IUnit* knight = s.Data->Unit(35);
    // Replay mode is set from the data's fun mode before the choice is made, and it is left set
    // for whichever scene RunScene then plays.
    s.ReplayMode() = s.Data->IsFunMode();
    // The re-enactment plays whenever replay mode is nonzero, whatever knight 35's state.
    // Otherwise knight 35 must exist, be alive and have master 1. For example, outside fun mode
    // with knight 35 alive under master 3, the old ghost's telling plays instead.
    if (s.ReplayMode() != 0 || (knight && knight->IsAlive() && knight->GetMaster() == 1))
        return RunScene(s, kTruthWith35Def);
    // Every other case ends here, including a null or dead knight 35 and one serving another
    // master.
    return RunScene(s, kTruthBodyDef);
}

// Registration list for this chain: the four memory scenes by table, the truth dispatcher by
// function, then both truth tables under their own names. Each entry pairs a name string with what
// it runs.
constexpr SceneDef kScenes[] = {
    Scene<kMemory1>(u"Scr2220GhostLordMemory1"),
    Scene<kMemory2>(u"Scr22xxGhostLordMemory2"),
    Scene<kMemory3V2>(u"Scr22xxGhostLordMemory3V2"),
    Scene<kMemory3>(u"Scr22xxGhostLordMemory3"),
    SceneFunction(u"Scr22xxGhostLordTruth", &PlayTruth),
    kTruthBodyDef,
    kTruthWith35Def,
};

} // namespace

// Returns a view over kScenes. The array has static storage, so the span stays valid for the whole
// program and the caller owns nothing.
std::span<const SceneDef> Lord6GhostScenes()
{
    // The array converts to the span implicitly, and the span's size is the array's seven entries.
    return kScenes;
}

} // namespace GTav
