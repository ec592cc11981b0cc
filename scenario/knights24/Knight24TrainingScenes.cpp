// Knight 24, Marcel, at training with other knights: knight 37, who would
// rather skip it; knight 29, who cannot speak to a lady and asks the
// gallant for advice; and knight 22, who keeps to the shade and whose
// mother has no portrait. The scenes change nothing; the training rules
// record them.
#include "cast/Cast.h"
#include "scenario/knights24/Knight24Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off

// ---------------------------------------------------------------- knight 37

constexpr auto kScr4341TrainingWith37 = Steps(
    Music(0, kMus<"05">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha260000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kBastien, 1221>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"よう、マルセル。", u"今日の稽古、一緒にさぼらないか？"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 51, 1>(), u"これはバスチアン殿。", u"ずいぶんと堂々としたお誘いですね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kBastien, 1421>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"町の連中と約束があるんだ。", u"お前も来いよ、酒場の娘が美人だぞ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 51, 2>(), u"美人と聞いては、心が揺れますね。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 51, 3>(), u"ですが、あいにく今日は", u"隊長殿に目をつけられていまして。"),
    ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20),
    Music(0, kMus<"03">),
    Backdrop(kBac<"ha261000">), FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kBastien, 1221>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"結局、二人とも稽古場か。", u"まあいい、やるからには本気だぞ。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 51, 4>(), u"バスチアン殿は、さぼるのも稽古も", u"全力なのですね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kBastien, 1421>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"妹を食わせるために覚えた剣だからな。", u"手を抜いたら、あいつに叱られる。"),
    FigureByCode<Cast::kBastien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 51, 5>(), u"妹さん思いだ。", u"いつか、妹さんの絵を描かせてください。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kBastien, 1221>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"おう、そのときは頼む。", u"じゃあな、俺は町へ行ってくる！"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"009">), Wait(10, 30, kTrs<"6">),
    FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 51, 6>(), u"……やっぱり行くのですか。", u"置いていかれた私が、", u"隊長殿に叱られるのですね。"),
    EndScene()
);

// ---------------------------------------------------------------- knight 29

constexpr auto kScr4341TrainingWith29Part1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 41, 1>(), u"ダミアン殿、手が止まっていますよ。", u"何か悩み事ですか？"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"マルセル殿……。", u"実は、女官の方に道を尋ねられまして。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 41, 2>(), u"ほう、それで？"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"声が出ず、神への祈りの文句を", u"口走ってしまいました……。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 41, 3>(), u"ははは！", u"それは女官殿も驚かれたでしょう。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"修道院で育ったもので、", u"女性とどう話せばよいのか分からないのです。"),
    Speaks<Cast::kDamien>(u"マルセル殿は、いつも自然に", u"お話しになっている。", u"どうすれば、あのようにできるのでしょう。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 41, 4>(), u"簡単なことです。", u"相手のいちばん美しいところを", u"見つけて、それを言葉にするだけ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"いちばん美しいところ……。", u"私に見つけられるでしょうか。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 41, 5>(), u"祈るように人を見るあなたなら、", u"きっと見つけられますよ。"),
    EndScene()
);

// Replays Part1's opening order (music, clear, hidden window, transition, backdrop, both figures
// at 1020/1040, a 30/30 wait) but over backdrop ha300000 instead of ha261000. Only Marcel's lines
// carry a Voice here. Its third argument is 42 for this scene, against 41 in Part1. Its last
// argument counts his lines in order from 1 to 11, so inserting a voiced line means renumbering
// every later one. Before each line the speaker's figure code changes and the listener's returns
// to its 1020 or 1040 base. Consecutive lines by one speaker, such as Damien's two pairs, share a
// single figure call.
constexpr auto kScr4341TrainingWith29Part2 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha300000">), FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"マルセル殿、聞いてください。", u"教わったとおりにしてみたのです。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 1>(), u"おお、それは楽しみだ。", u"どうなりました？"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"女官の方に、", u"あなたの笑顔は朝の祈りのように", u"清らかですと申し上げました。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 2>(), u"……なかなか言いますね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"そうしたら、真っ赤になって", u"走っていってしまわれたのです。"),
    Speaks<Cast::kDamien>(u"私は、何か失礼なことを", u"申し上げたのでしょうか。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 3>(), u"いやいや、その逆ですよ。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 4>(), u"本気の言葉は、", u"軽口よりずっと胸に刺さるものです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"本気……。", u"ええ、嘘は申しておりません。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 5>(), u"それが困るのです。", u"私の言葉より、よほど効き目がある。"),
    FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 6>(), u"これでは、教えた私のほうが", u"弟子に負けてしまいそうだ。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"とんでもない。", u"マルセル殿の言葉は、いつも人を", u"楽しませています。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 7>(), u"楽しませるだけ、ですよ。", u"あなたのように、人の心までは動かせない。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"……マルセル殿にも、", u"本気の言葉を伝えたい方が", u"いらっしゃるのですか？"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1441>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 8>(), u"……鋭いですね、ダミアン殿。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"あ、いえ。", u"詮索するつもりは。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 9>(), u"いるかもしれません。", u"ですが、今の私には", u"伝える資格がないのです。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kDamien, 1021>(Layer::Figure1),
    Speaks<Cast::kDamien>(u"資格など、神は", u"お求めにならないと思います。"),
    Speaks<Cast::kDamien>(u"心から想う気持ちがあれば、", u"それで十分なのでは。"),
    FigureByCode<Cast::kDamien, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1241>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 10>(), u"……今日は、私が教わる番でしたね。"),
    FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 42, 11>(), u"さあ、剣を取りましょう。", u"照れ隠しには、汗をかくのがいちばんです。"),
    EndScene()
);

// ---------------------------------------------------------------- knight 22

constexpr auto kScr4341TrainingWith22Part1 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Transition(0), Backdrop(kBac<"ha261000">), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kSimon, 1021>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 21, 1>(), u"……また木陰で素振りか、と", u"言いたげな顔だな。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 21, 1>(), u"いいえ、シモン殿。", u"木漏れ日の中のあなたが、", u"あまりに絵になるので見とれていました。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1421>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 21, 2>(), u"……絵だと？", u"俺を描くつもりか。"),
    FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 21, 3>(), u"やめておけ。", u"描かれるのは性に合わん。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 21, 2>(), u"それは残念。", u"光と影の境に立つ人は、", u"なかなかいないのですが。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 21, 4>(), u"……妙なことを言う男だ。", u"剣を構えろ。話はそれからだ。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 21, 3>(), u"やれやれ、手厳しい。", u"では、お手柔らかに。"),
    EndScene()
);

// This opening differs from Part1 of the same pair. Part1 shows a plain backdrop before the
// transition and places both figures only after the text window appears. This scene instead puts
// Simon and Marcel on screen at their base codes before the 30/30 wait, so both are visible while
// the window is still hidden. Both speakers are voiced, with group 22. Simon's index runs 1 to 9
// and Marcel's 1 to 6, each counted on its own, so the same group and index appear under both
// casts and only the cast argument tells them apart.
constexpr auto kScr4341TrainingWith22Part2 = Steps(
    Music(0, kMus<"03">), ClearScreen(), HideTextWindow(), Transition(0), Backdrop(kBac<"ha261000">), FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), Wait(30, 30),
    TextWindow(), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 22, 1>(), u"シモン殿、今日も木陰ですね。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 1>(), u"……日の光は、少し苦手でな。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 22, 2>(), u"無理にとは申しません。", u"ただ、ひとつ伺ってもよろしいですか。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 2>(), u"何だ。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 3>(), u"絵のことなら、断ったはずだ。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 22, 3>(), u"あなたを描くのではありません。", u"描いてほしい人は、いませんか？"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1421>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 4>(), u"……描いてほしい人、か。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 22, 4>(), u"剣を交えると分かるのです。", u"あなたの剣は、誰かを想っている。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 5>(), u"……母だ。", u"人間だった。とうに亡くなった。"),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 6>(), u"肖像の一枚も残っておらん。", u"顔も、だんだんおぼろげになる。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1141>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 22, 5>(), u"では、お話を聞かせてください。", u"目の色、髪の色、笑ったときの口もと。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 7>(), u"……話だけで描けるものか。"),
    FigureByCode<Cast::kSimon, 1020>(Layer::Figure1), FigureByCode<Cast::kMarcel, 1041>(Layer::Figure2),
    Speaks<Cast::kMarcel>(Voice<Cast::kMarcel, 4341, 22, 6>(), u"描いてみせますよ。", u"あなたの記憶が覚えている", u"お母上の顔を。"),
    FigureByCode<Cast::kMarcel, 1040>(Layer::Figure2), FigureByCode<Cast::kSimon, 1421>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 8>(), u"……借りができそうだな。"),
    FigureByCode<Cast::kSimon, 1021>(Layer::Figure1),
    Speaks<Cast::kSimon>(Voice<Cast::kSimon, 4341, 22, 9>(), u"稽古のあとで、話してやる。", u"……礼を言う、マルセル殿。"),
    EndScene()
);

// Lists the five scripts in order: knight 37 first, then the two knight-29 parts, then the two
// knight-22 parts. Each entry passes the constexpr Steps object as a template argument and pairs
// it with a name equal to the constant's identifier without its leading k. Keep the name and the
// constant in step when renaming or adding a scene. The array's length comes from its initializer,
// so a new Steps constant needs only one more entry here to reach callers through the span below.
constexpr SceneDef kScenes[] = {
    Scene<kScr4341TrainingWith37>(u"Scr4341TrainingWith37"),
    Scene<kScr4341TrainingWith29Part1>(u"Scr4341TrainingWith29Part1"),
    Scene<kScr4341TrainingWith29Part2>(u"Scr4341TrainingWith29Part2"),
    Scene<kScr4341TrainingWith22Part1>(u"Scr4341TrainingWith22Part1"),
    Scene<kScr4341TrainingWith22Part2>(u"Scr4341TrainingWith22Part2"),
};
// clang-format on

} // namespace

// Hands callers a read-only view of the table without copying or allocating anything. The view's
// size is the array's extent, five here. It stays valid for the whole run because kScenes is a
// namespace-scope constexpr array with static storage duration. The const element type gives
// callers no way to change a scene definition through it.
std::span<const SceneDef> Knight24TrainingScenes()
{
    // The array converts implicitly to std::span<const SceneDef> and takes its length from the
    // compile-time extent. Every scene constant and the table sit in the anonymous namespace, so
    // other translation units cannot name them. Outside this file, the scenes are reachable only
    // through this function.
    return kScenes;
}

} // namespace GTav
