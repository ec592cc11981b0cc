// Knight 25, Richard: his bouts with knight 26, who loses to him, avoids
// him, and meets him again in a rematch that either knight wins; his
// training with knights 22 and 21 (a hide-and-seek drill the maid cuts
// short with tea); and the epilogue in which knight 26 takes him home as his
// man. The rematches open their gallery entries; nothing else is written.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

// ---------------------------------------------------------------- the first bout

constexpr auto kScr4441TasteOfDefeat = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha261000">), ClearLayer(Layer::Figure1), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kRichard, 1231>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 31, 1>(), u"やあああっ！"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"006">), Wait(10, 10),
    Sound(kSnd<"018">), Wait(0, 20),
    FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), CastFace<Cast::kNoel, 0, 1>(),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4441, 31, 1>(), u"……嘘だろ。", u"僕が、こんな子供に", u"一本取られるなんて。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 31, 2>(), u"一本、いただきました！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 31, 2>(), u"……まぐれですよ、今のは。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 31, 3>(), u"まぐれではありません。", u"ノエル殿は、右の守りが", u"いつも少しだけ遅れるんです。"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 31, 3>(), u"……ずっと見てたんですか。", u"僕の剣を。", u"……気味の悪い子供だ。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 31, 4>(), u"子供ではありません！", u"私は、ノエル殿と同じ", u"姫様の騎士です！"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 31, 4>(), u"……勝手にしてください。", u"稽古は、もう終わりです。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 31, 5>(), u"……怒らせてしまったかな。"),
    EndScene());

// ---------------------------------------------------------------- his eyes avoid him

constexpr auto kScr4441EyesWithoutDefeat = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 1>(), u"ノエル殿！", u"今日も稽古をお願いできませんか。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"……。"),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 32, 2>(), u"……ノエル殿？", u"聞こえていますよね。", u"どうして、目を合わせてくれないんです。"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"008">), Wait(20, 30),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 32, 3>(), u"……行っちゃった。"),
    FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 32, 4>(), u"やっぱり、僕が勝ったのが", u"いけなかったのかな……。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4441, 32, 1>(), u"リシャール殿。", u"浮かぬ顔をしておるな。", u"ノエル殿のことか。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 5>(), u"摂政殿……。", u"お見通しなのですね。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 6>(), u"ノエル殿が、僕を避けるんです。", u"この前の稽古から、ずっと。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4441, 32, 2>(), u"負けたのが悔しいのであろう。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4441, 32, 3>(), u"ノエル殿は、国を失ってから", u"剣だけを頼りに生きてきた。", u"その剣で、年下の君に負けたのだ。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4441, 32, 4>(), u"誇りを傷つけられたと", u"感じておるのやもしれぬ。", u"あるいは、己の弱さを恥じておるか。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4441, 32, 5>(), u"いずれにせよ、", u"口で何を言っても", u"届きはせぬであろう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 7>(), u"では、どうすれば。", u"僕は、ノエル殿と", u"仲良くなりたいだけなのに。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 8>(), u"わざと負ければ、", u"よかったのでしょうか。", u"……いえ、それは違いますよね。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4441, 32, 6>(), u"うむ。それこそノエル殿を", u"最も侮ることになる。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4441, 32, 7>(), u"剣士同士のことは、", u"剣で決着をつけるがよい。", u"もう一度、正面から立ち合うのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 9>(), u"……もう一度。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4441, 32, 8>(), u"手加減はならぬぞ。", u"全力で、ぶつかるのだ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 10>(), u"……はい。", u"全力で、ノエル殿に挑みます。"),
    SpeaksByCode<Cast::kRegent, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kRegent, 4441, 32, 9>(), u"それでよい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4441, 32, 10>(), u"勝っても負けても、", u"きっと何かが変わるはずだ。", u"君たちは、よい好敵手になれる。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 32, 11>(), u"ありがとうございます、摂政殿！"),
    EndScene());

// ---------------------------------------------------------------- the rematch he wins

constexpr auto kScr4441ShatteredWall = Steps(
    // Opens the rematch's gallery entries, in a replay as well.
    SetFlag(FlagSwordPractice, 1),
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 1>(), u"ノエル殿！", u"もう一度、私と立ち合ってください！"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 1>(), u"……またですか。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 2>(), u"このままでは嫌なんです。", u"ノエル殿に避けられたままなのは。"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 33, 3>(), u"だから、剣で話をさせてください。", u"今度も、全力でいきます。", u"手加減なんてしません！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 2>(), u"……いいでしょう。", u"前のようにはいきませんよ。"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 3>(), u"今度は、僕が", u"勝たせてもらいます。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 4>(), u"望むところです。", u"負けるつもりはありません！"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 33, 5>(), u"騎士リシャール、", u"いざ参ります！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 4>(), u"……来てください。"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 5>(), u"今度こそ、", u"本気の剣を", u"見せてあげますよ。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 6>(), u"はい！"),
    // The bout.
    Sound(kSnd<"027">), ClearScreen(), Backdrop(kBac<"ia240000">), Wait(30, 30),
    Overlay(kBac<"hb020004">), Sound(kSnd<"006">), Wait(0, 10),
    Sound(kSnd<"007">), Pause(20),
    Overlay(kBac<"hb020003">), Sound(kSnd<"006">), Wait(0, 20),
    TextWindow(),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 33, 7>(), u"そこだっ！"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"023">), Wait(0, 10),
    Backdrop(kBac<"ha261000">), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), Wait(20, 20),
    TextWindow(), SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 6>(), u"……また、負けた。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4441, 33, 7>(), u"くそ……", u"何が、足りないんだ。"),
    // Afterwards.
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha300000">), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Wait(10, 10, kTrs<"6">),
    TextWindow(),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 8>(), u"ノエル殿、大丈夫ですか。", u"手を貸しましょうか。"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 8>(), u"……いりませんよ。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 9>(), u"ノエル殿の剣は、", u"とても強いです。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 10>(), u"でも、いつも一人で", u"戦っているように見えるんです。", u"誰も寄せつけないように。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 9>(), u"……一人で戦うしか", u"なかったんですよ。", u"僕には、国も家族もない。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 11>(), u"……ノエル殿。"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 10>(), u"……でも、君の剣は違った。", u"誰かのために振るう剣だ。", u"だから、強いんですね。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 11>(), u"僕の剣は、壁だった。", u"誰も入れないための、", u"ただの壁だ。"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 12>(), u"君は、その壁を", u"二度も打ち破った。", u"……大したものですよ。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 13>(), u"悔しいけど、", u"君から学ぶことは", u"たくさんありそうだ。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 12>(), u"そ、そんな。", u"僕のほうこそ、ノエル殿から", u"学びたいことばかりです！"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 14>(), u"……ふっ。", u"おかしな子供だ。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 13>(), u"子供ではありません！", u"……でも、今日はいいです。"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 15>(), u"……明日も、稽古に", u"付き合ってもらえますか。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4441, 33, 14>(), u"はい、喜んで！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 16>(), u"……次は、負けませんよ。", u"リシャールさん。"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 33, 17>(), u"……さあ、もう一本です。", u"構えてください。"),
    EndScene());

// ---------------------------------------------------------------- the rematch he loses

constexpr auto kScr4441ShatteredShell = Steps(
    // Opens the rematch's gallery entries, in a replay as well.
    SetFlag(FlagSwordPractice, 1),
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 1>(), u"……リシャールさん、勝負してください。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 1>(), u"ノエル殿から誘ってくださるなんて！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 2>(), u"この前のままじゃ、", u"終われませんからね。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 2>(), u"はい！", u"今度も全力でいきます！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 3>(), u"……来てください。"),
    // The bout.
    ClearScreen(), Sound(kSnd<"027">), Backdrop(kBac<"ia240000">), Wait(30, 30),
    Overlay(kBac<"hb020004">), Sound(kSnd<"007">), Wait(0, 10),
    Sound(kSnd<"006">), Pause(20),
    Overlay(kBac<"hb020003">), Sound(kSnd<"007">), Wait(0, 10),
    TextWindow(),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4441, 34, 4>(), u"もらった！"),
    Overlay(kBac<"hb060002">), Sound(kSnd<"023">), Wait(0, 20),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 34, 3>(), u"うあっ……！"),
    Backdrop(kBac<"ha260000">), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), Wait(10, 10, kTrs<"6">),
    TextWindow(),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 5>(), u"……僕の勝ちです。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 4>(), u"……参りました。", u"完敗です。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 6>(), u"……！", u"君、その手……血が出てるじゃないか。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 5>(), u"これくらい、平気です。"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 7>(), u"平気なわけないでしょう。", u"……来てください。"),
    // The infirmary.
    ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha310000">), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2),
    Wait(0, 10),
    TextWindow(),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 8>(), u"……じっとして。", u"包帯を巻きますから。", u"まったく、無茶をする。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 6>(), u"す、すみません……。"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 9>(), u"謝るのは、僕のほうです。", u"力が入りすぎた。"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 10>(), u"……それだけ、本気だったってことです。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 7>(), u"……嬉しいです。"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 11>(), u"……は？"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 8>(), u"ノエル殿が、本気を出してくれたことが。"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 12>(), u"……変な子供だな。", u"負けて、怪我までして、", u"嬉しいなんて。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 9>(), u"だって、やっと", u"ノエル殿の本当の剣が見られました。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 10>(), u"殻にこもった剣じゃない、", u"まっすぐな剣でした。"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 13>(), u"……殻、か。", u"確かに、そうだったかもしれない。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 34, 11>(), u"また、稽古してくださいね！"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 34, 14>(), u"……手が治ったら、ですよ。"),
    EndScene());

// ---------------------------------------------------------------- knight 22

constexpr auto kScr4441TrainingWith22 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, u"シモン殿、ありがとうございました！"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, u"シモン殿の剣は、", u"この国の剣とは違う気がします。"),
    SpeaksByCode<Cast::kSimon, 1121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"……よく見ておるな。", u"俺の剣は、異国の流儀だ。"),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"遠い東の国では、", u"剣は片刃で、両の手で振るう。", u"斬るより、断つための剣だ。"),
    Speaks<Cast::kSimon>(u"俺は若い頃、", u"その国の剣士に教えを受けた。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, u"両手で……。", u"でも、それでは盾が", u"持てないのではありませんか。"),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"盾は持たぬ。", u"守りは、足と目で補う。", u"斬られる前に、斬るのだ。"),
    SpeaksByCode<Cast::kSimon, 1421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"……だが、貴殿には向かぬやもしれぬ。", u"貴殿の剣は、守る剣だ。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, u"守る剣……。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, u"でも、知っておきたいです！", u"いろいろな剣を知れば、", u"それだけ姫様をお守りできますから。"),
    SpeaksByCode<Cast::kSimon, 1021>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), u"……くく。", u"その心がけ、気に入った。", u"では、明日から少し教えよう。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, u"はい、よろしくお願いします！"),
    EndScene());

// ---------------------------------------------------------------- knight 21

constexpr auto kScr4441TrainingWith21 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Wait(30, 30), TextWindow(),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 1>(), u"ユーグ殿、今日は何の稽古ですか？"),
    SpeaksByCode<Cast::kHugues, 1021>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kHugues, 4441, 11, 1>(), u"今日はね、ちょっと変わった稽古だよ。", u"かくれんぼさ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 2>(), u"か、かくれんぼ……ですか？"),
    SpeaksByCode<Cast::kHugues, 1221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kHugues, 4441, 11, 2>(), u"馬鹿にしちゃいけないよ。", u"隠れた相手を見つけるのは、", u"戦場でも大事なことなんだ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 3>(), u"なるほど……！"),
    SpeaksByCode<Cast::kHugues, 1021>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kHugues, 4441, 11, 3>(), u"僕が隠れるから、", u"リシャールが探すんだ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 4>(), u"わかりました！"),
    SpeaksByCode<Cast::kHugues, 1221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kHugues, 4441, 11, 4>(), u"僕、かくれんぼは得意なんだ。", u"昔は、姫様とよくやってたからね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4441, 11, 5>(), u"侍女さんに見つかって、", u"二人して叱られたっけ。", u"……懐かしいなあ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 5>(), u"姫様とユーグ殿が……。"),
    SpeaksByCode<Cast::kHugues, 1021>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kHugues, 4441, 11, 6>(), u"じゃあ、百数えたら", u"探しに来てね。", u"ずるはなしだよ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 6>(), u"はい！　騎士の名にかけて！"),
    SpeaksByCode<Cast::kHugues, 1221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kHugues, 4441, 11, 7>(), u"よーし、それじゃあ！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(10, 20),
    FigureByCode<Cast::kRichard, 1031>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 11, 7>(), u"いーち、にーい、さーん……。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha090000">), FigureByCode<Cast::kRichard, 1030>(Layer::Figure2), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kRichard, 1431>(Layer::Figure2),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 11, 8>(), u"……どこにもいない。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 1>(), u"あら、リシャール様。", u"こんなところで", u"何をなさっているのです？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 9>(), u"侍女殿！", u"ユーグ殿を探しているのです。", u"かくれんぼの稽古で。"),
    SpeaksByCode<Cast::kMaid, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 2>(), u"まあ、かくれんぼ。", u"ユーグ様は、昔から", u"隠れるのがお上手でしたわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 10>(), u"もう、ずいぶん探したのですが……", u"見つからないんです。", u"ユーグ殿は、本当にすごい方です。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 3>(), u"ちょうどお茶を淹れたところですの。", u"少し休んでいかれませんか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 11>(), u"で、でも、稽古の途中で……。"),
    SpeaksByCode<Cast::kMaid, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 4>(), u"根を詰めすぎては、", u"お体に毒ですわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1241>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 12>(), u"……では、少しだけ。"),
    SpeaksByCode<Cast::kMaid, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 5>(), u"焼き菓子もございますのよ。", u"姫様のお気に入りですの。"),
    SpeaksByCode<Cast::kMaid, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 6>(), u"さあ、こちらへどうぞ。", u"ユーグ様も、そのうち", u"お腹を空かせて出てこられますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 11, 13>(), u"……そうですね。", u"ユーグ殿、少しだけ失礼します。"),
    SpeaksByCode<Cast::kMaid, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kMaid, 4441, 11, 7>(), u"ふふ、かわいらしい騎士様ですこと。", u"さあ、参りましょう。", u"お茶が冷めてしまいますわ。"),
    // Meanwhile, in his hiding place.
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Backdrop(kBac<"ha291000">), Wait(20, 20),
    TextWindow(), FaceByCode<Cast::kHugues, 1001>(),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4441, 11, 8>(), u"……まだかな、リシャール。", u"もう、ずいぶん経つけど。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4441, 11, 9>(), u"ここ、絶対に見つからない", u"自信があるんだよね。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4441, 11, 10>(), u"……ちょっと、お腹すいたなあ。"),
    EndScene());

// ---------------------------------------------------------------- the epilogue with knight 26

constexpr auto kScr4441EndingEpilogue = Steps(
    ClearScreen(), HideTextWindow(), Transition(0), Music(0, kMus<"03">),
    Backdrop(kBac<"ha301000">), FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), FigureByCode<Cast::kNoel, 20>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 1>(), u"ノエル殿！", u"こんなところにいらしたのですか。"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 1>(), u"……リシャールさん。", u"ちょうどよかった。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 2>(), u"女王陛下の戴冠式、", u"素晴らしかったですね！"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 2>(), u"……ええ、そうですね。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1041>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 3>(), u"……ノエル殿？"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 3>(), u"僕は、国へ帰ろうと思います。", u"協会から、国を", u"返してもらうつもりです。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 4>(), u"立て直すには、", u"ずいぶん時間がかかるでしょう。", u"一人では、とても無理だ。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 4>(), u"ノエル殿……。"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 5>(), u"……だから、頼みがあるんです。", u"君に。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1441>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 5>(), u"私に、ですか？"),
    SpeaksByCode<Cast::kNoel, 21>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 6>(), u"僕と一緒に、来てくれませんか。"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 7>(), u"僕の騎士として。", u"……いや、僕の右腕として。"),
    Speaks<Cast::kNoel>(Voice<Cast::kNoel, 4441, 35, 8>(), u"君の剣は、守るための剣だ。", u"僕の国には、", u"そういう剣が要るんです。"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 9>(), u"……無理にとは言いません。"),
    SpeaksByCode<Cast::kNoel, 121>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 10>(), u"君には、君の家もあるでしょうし。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 6>(), u"……行きます！"),
    SpeaksByCode<Cast::kNoel, 221>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 11>(), u"……本当に、いいんですか。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 7>(), u"はい！　ノエル殿の国で、", u"私の剣を役立ててください！"),
    SpeaksByCode<Cast::kNoel, 421>(Layer::Figure1, FigureByCode<Cast::kRichard, 1040>(Layer::Figure2), Voice<Cast::kNoel, 4441, 35, 12>(), u"……ありがとう、リシャールさん。"),
    FigureByCode<Cast::kNoel, 20>(Layer::Figure1), SpeaksByCode<Cast::kRichard, 1141>(Layer::Figure2, Voice<Cast::kRichard, 4441, 35, 8>(), u"これからも、よろしくお願いします！"),
    Speaks<Cast::kRichard>(Voice<Cast::kRichard, 4441, 35, 9>(), u"……あ、でも。", u"稽古の相手は、これからもお願いしますね！"),
    FadeOutScene());

// Lists the seven scripts defined above as SceneDef entries, each built by Scene<> from its
// constexpr Steps constant and paired with a name string that repeats the constant's name without
// its leading k. Both the scripts and this table sit in the unnamed namespace, so they have
// internal linkage and other translation units reach them only through Knight25SparringScenes. A
// new script therefore needs its own entry here. Both rematch scripts, ShatteredWall and
// ShatteredShell, begin by setting FlagSwordPractice to 1, so whichever of them plays, the same
// flag ends up set.
constexpr SceneDef kScenes[] = {
    Scene<kScr4441TasteOfDefeat>(u"Scr4441TasteOfDefeat"),
    Scene<kScr4441EyesWithoutDefeat>(u"Scr4441EyesWithoutDefeat"),
    Scene<kScr4441ShatteredWall>(u"Scr4441ShatteredWall"),
    Scene<kScr4441ShatteredShell>(u"Scr4441ShatteredShell"),
    Scene<kScr4441TrainingWith22>(u"Scr4441TrainingWith22"),
    Scene<kScr4441TrainingWith21>(u"Scr4441TrainingWith21"),
    Scene<kScr4441EndingEpilogue>(u"Scr4441EndingEpilogue"),
};
// clang-format on

} // namespace

// Returns a read-only view of every scene entry in this file, in the order the table lists them,
// starting with TasteOfDefeat and ending with EndingEpilogue. The view points straight at kScenes
// and allocates nothing. Because kScenes is a namespace-scope constexpr array with static storage
// duration, the span stays valid for the whole run of the program, and a caller may keep it. Each
// call returns a view of the same seven elements. The elements are const, so no caller can change
// a scene through this view.
std::span<const SceneDef> Knight25SparringScenes()
{
    // The array converts implicitly to std::span, and the span takes its length from the array's
    // declared bound. Here that gives a span of size 7. Adding or removing an entry in kScenes
    // changes the returned size on its own, with no separate count to keep in step.
    return kScenes;
}

} // namespace GTav
