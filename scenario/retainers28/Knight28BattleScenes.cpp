// Knight 28's battle at the obsidian castle: he rides there alone, fights
// the stranger and duels the black noble. The poisoned arrow, or his
// prowess, decides between victory and his fall.
#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "scenario/retainers28/RetainerCast.h"
#include "script/ScriptIds.h"
#include "script/registry/PickedScenes.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;

// Plays knight 28's assault on the obsidian castle as one scripted scene driven by
// ObsidianCastleBattle. It runs the arrival and the long battle body, then reads the arrow
// variable and the knight's status 3 to pick a finish. A win plays the arrow or the strength
// finish and then the shared victory list; unless IfReplay reports a replay, that list calls
// FallOfTheCastle and sets VarExit3. A loss plays the defeat list, which sets the knight's
// condition and VarExit28, and the driver then sets the scene choice to 1. Every step list becomes
// a named SceneDef, and Knight28BattleScenes exposes them all together with the driver.
constexpr int kKnight = 28;
// Inclusive threshold compared with status 3 of unit kKnight. With no arrow, 3600 wins by strength
// and 3599 falls to the defeat scene.
constexpr int kProwessToWin = 3600;

// The black noble's area loses its lord.
int FallOfTheCastle(SceneScript& s)
{
    // Area(3) may return null. In that case the area's condition is left untouched and no error is
    // raised. With an area present, its condition becomes 3.
    if (IGTavData::IArea* area = s.Data->Area(3))
        area->SetCondition(3);
    // Returns 1 whether or not the area was found, so the calling step list sees the same result
    // in both cases.
    return 1;
}
// Wraps FallOfTheCastle as a callable scene so kVictory can run it with Call. It is not listed in
// kScenes, and in this code only kVictory's Call reaches it.
constexpr SceneDef kFallOfTheCastle = SceneFunction(u"Knight28FallOfTheCastle", &FallOfTheCastle);

// clang-format off
// The battle montage shared with other knights' stories.
constexpr Step kFlashSequence[] = {
    Overlay(kBac<"hb020002">), Transition(0), Sound(kSnd<"006">), Backdrop(kBac<"ha122000">), Wait(0, 30),
    Overlay(kBac<"hb020001">), Transition(0), Sound(kSnd<"007">), Backdrop(kBac<"ha062000">), Wait(0, 30),
    Overlay(kBac<"hb040003">), Transition(0), Sound(kSnd<"015">), Backdrop(kBac<"ha032000">), Wait(0, 30),
};
// Named and listed in kScenes so it can be found by name. kBattleBody plays it through Call at the
// start of the duel with the black noble. Each of its three beats sets an overlay, cuts with
// Transition(0), plays a sound, swaps the backdrop and waits.
constexpr SceneDef kBattleFlashSequence = Scene<kFlashSequence>(u"BattleFlashSequence");

// Opening list. It starts the music, then clears the screen, text window, text and the face and
// effect layers, so nothing from an earlier scene stays visible. Only then does it show the castle
// backdrop and the knight's face for his first line. It ends with the text window open, and
// kBattleBody clears that window again as its first steps.
constexpr Step kArrival[] = {
    Music(0, kMus<"13">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"031">), Backdrop(kBac<"ha010000">), Wait(30, 30),
    TextWindow(), FaceByCode<Cast::kVincent, 2001>(),
    Speaks<Cast::kVincent>(u"黒曜城……。戻ってきたぞ。今度こそ、全てを終わらせる。"),
};

// Main body, run right after kArrival. It plays the talk at the gate, then the lullaby with music
// stopped and a pause between verses, then the fight with the stranger, then the exchange and
// first duel with the black noble. Each sung Line repeats the verse's earlier lines and adds one,
// so the verse builds up on screen. It ends with the noble on Figure1 and the knight's face shown.
// It sets no variables, so the outcome rests entirely on the check in ObsidianCastleBattle.
constexpr Step kBattleBody[] = {
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"058">), Backdrop(kBac<"ha002000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"お待ちしておりました、ヴァンサン様。旦那様がお待ちかねです。"),
    ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"……案内はいらない。この城の中は、目を閉じても歩ける。"),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"存じております。あなた様はこの城で育たれたのですから。"),
    ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"お前も、まだここにいたのか。"),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"わたくしには、他に行くところがございませんので。どうぞ、奥へ。"),
    Music(0, nullptr), Pause(0),
    ClearScreen(), Sound(kSnd<"058">), Backdrop(kBac<"ha152000">), Wait(30, 30, kTrs<"6">),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Line<Cast::kNarration>(u"黒き石の城に　月は昇らず"), Wait(10, 20),
    Line<Cast::kNarration>(u"黒き石の城に　月は昇らず", u"獣の子らは　闇に眠る"), Wait(10, 20),
    Line<Cast::kNarration>(u"黒き石の城に　月は昇らず", u"獣の子らは　闇に眠る", u"牙を研げ　夜明けは来ない"), Wait(10, 30),
    Music(0, nullptr), Pause(0),
    Backdrop(kBac<"ha182000">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"母の声は　遠い森に"), Wait(10, 20),
    Line<Cast::kNarration>(u"母の声は　遠い森に", u"父の笛は　風に消えた"), Wait(10, 20),
    Line<Cast::kNarration>(u"母の声は　遠い森に", u"父の笛は　風に消えた", u"残るものは　血の匂いだけ"), Wait(10, 30),
    Music(0, nullptr), Pause(0),
    Backdrop(kBac<"ha192100">), Wait(30, 30, kTrs<"6">),
    Line<Cast::kNarration>(u"眠れ　眠れ"), Wait(10, 10),
    Line<Cast::kNarration>(u"眠れ　眠れ", u"黒き子よ"), Wait(10, 10),
    Line<Cast::kNarration>(u"眠れ　眠れ", u"黒き子よ", u"光を知らずに"), Wait(10, 10),
    Line<Cast::kNarration>(u"光を知れば"), Wait(10, 10),
    Line<Cast::kNarration>(u"光を知れば", u"闇は深くなる"), Wait(10, 30),
    Music(0, nullptr),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha112000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    TextWindow(), Sound(kSnd<"058">),
    Speaks<Cast::kVincent>(u"この歌……子供の頃、毎晩聞かされた。"),
    Speaks<Cast::kVincent>(u"眠れ、黒き子よ、光を知らずに、か。"),
    Speaks<Cast::kVincent>(u"……悪いが、俺はもう光を知ってしまった。"),
    Sound(nullptr), Music(0, kMus<"14">),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"よく来たな、ヴァンサン。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"生きていたのか。あの地下で、確かに……"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"主が拾い上げてくださった。死にかけの獣をな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"黒貴族に、飼われたというわけか。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"飼われたのではない。仕えているのだ。お前と同じようにな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"同じではない。俺は自分で選んだ。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"選んだ、か。ならば俺も選ぼう。お前を殺す道を。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"……二度も兄弟を斬りたくはなかった。"),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"甘いことを。構えろ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"……来い。"),
    Music(0, kMus<"05">),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"おおおおっ！"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"070">),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"ぐっ、重い……！"),
    Overlay(kBac<"hb030002">), Sound(kSnd<"018">),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"前より速くなったぞ！"),
    Overlay(kBac<"hb050003">), Sound(kSnd<"015">),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"それはこちらも同じだ！"),
    Sound(kSnd<"006">),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"ちっ！"),
    Overlay(kBac<"hb090003">), Sound(kSnd<"057">),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"はあっ！"),
    Sound(kSnd<"020">), ClearLayer(Layer::Figure2), FaceByCode<Cast::kVincent, 2501>(),
    Speaks<Cast::kVincent>(u"ぐああっ……！").In(10),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"どうした。その程度か。"),
    FaceByCode<Cast::kVincent, 2001>(), Speaks<Cast::kVincent>(u"まだ……だ。"),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"ならば、とどめだ。"),
    Sound(kSnd<"011">), FaceByCode<Cast::kVincent, 2301>(), Speaks<Cast::kVincent>(u"させるかっ！"),
    Sound(kSnd<"070">), FadeOutSceneAlt(),
    Backdrop(kBac<"ia500000">), Transition(30), WaitPage(30),
    TextWindow(),
    ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"思い出せ。俺たちが初めて剣を握った日を。"),
    Overlay(kBac<"hb000203">), Sound(kSnd<"030">),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"忘れるものか。お前はいつも、俺の一歩先にいた。"),
    ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"お前がいたから、俺は生き延びられた。"),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"ならば、なぜ俺を置いていった。"),
    Sound(kSnd<"007">), ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"置いていったのではない。お前が死んだと思ったんだ。"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"056">),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"言い訳だ！"),
    ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"ああ、言い訳だ。だから今、ここで決着をつける。"),
    Speaks<Cast::kVincent>(u"これで終わりにしよう、兄弟！"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"056">), Transition(0), Pause(10),
    Overlay(kBac<"hb000001">), Sound(kSnd<"056">), Transition(0), Pause(10),
    Overlay(kBac<"hb000001">), Sound(kSnd<"056">), Transition(0), Pause(10),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"が……っ"),
    ClearLayer(Layer::Face), Speaks<Cast::kVincent>(u"……すまない。"),
    Overlay(kBac<"hb000201">), Sound(kSnd<"049">),
    CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"……先に、行って……待っているぞ……"),
    Music(30, nullptr), Sound(kSnd<"020">), FadeOutScene(),
    Backdrop(kBac<"ha112000">), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Wait(10, 10),
    TextWindow(),
    CastFace<Cast::kGarm, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kManInBlack>(u"主は……玉座の間だ……"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"……ああ。ゆっくり眠れ。"),
    Music(30, kMus<"13">),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"072">), Wait(10, 30),
    TextWindow(), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"黒貴族……いや、黒曜城の主。決着をつけに来た。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Backdrop(kBac<"ha072000">), FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), Sound(kSnd<"051">),
    Wait(30, 30, kTrs<"5">),
    TextWindow(),
    Speaks<Cast::kRaoul>(u"よく来た、狼。我が城へようこそ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"あんたが、黒曜城の本当の主だったとはな。"),
    FigureByCode<Cast::kRaoul, 721>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"気づくのが遅い。お前を拾い、育てたのは私だ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"牢で俺を逃がしたのも、そのためか。"),
    FigureByCode<Cast::kRaoul, 621>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"手駒は手元に置くものだ。だが、お前は姫の元へ戻った。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"俺の主は姫だ。何度言えば分かる。"),
    FigureByCode<Cast::kRaoul, 121>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"獣が人の主を持つか。滑稽だな。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"滑稽で結構だ。"),
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"あの男も、お前が斬ったか。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"……ああ。"),
    FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), CastFace<Cast::kGarm, 0, 1>(), Speaks<Cast::kManInBlack>(u"（主よ……お先に……）"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 721>(Layer::Figure1), Speaks<Cast::kRaoul>(u"忠実な犬だった。お前と違ってな。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"あいつを犬と呼ぶな。"),
    FigureByCode<Cast::kRaoul, 621>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2), Speaks<Cast::kRaoul>(u"ならば何と呼ぶ。"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2), Speaks<Cast::kVincent>(u"兄弟だ。"),
    Sound(kSnd<"027">), FigureByCode<Cast::kRaoul, 121>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"……くだらん。来るがいい、狼。"),
    Music(0, kMus<"05">),
    Call(kBattleFlashSequence),
    Backdrop(kBac<"ha072000">), ClearLayer(Layer::Figure2), Sound(kSnd<"011">), ClearLayer(Layer::Face), TextWindow(),
    FigureByCode<Cast::kRaoul, 631>(Layer::Figure1), Speaks<Cast::kRaoul>(u"どうした、その程度か！"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kVincent, 2501>(), Speaks<Cast::kVincent>(u"くっ……まだだ！"),
    FigureByCode<Cast::kRaoul, 631>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"私が育てた牙で、私に勝てると思うな！"),
    Sound(kSnd<"027">), Overlay(kBac<"hb020003">), FigureByCode<Cast::kRaoul, 731>(Layer::Figure1), Speaks<Cast::kRaoul>(u"はあっ！"),
    Overlay(kBac<"hb040003">), Sound(kSnd<"015">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kVincent, 2501>(),
    Speaks<Cast::kVincent>(u"ぐうっ！"),
    Overlay(kBac<"hb000003">), Sound(kSnd<"064">), FigureByCode<Cast::kRaoul, 131>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"膝をつけ！"),
    Overlay(kBac<"hb090003">), Sound(kSnd<"060">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kVincent, 2301>(),
    Speaks<Cast::kVincent>(u"断る！"),
    Sound(kSnd<"028">), Overlay(kBac<"hb020004">), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"しぶといな……！"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Sound(kSnd<"024">), Overlay(kBac<"hb040003">), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kVincent, 2301>(),
    Wait(0, 10),
    Overlay(kBac<"hb040004">), Wait(0, 10),
    Overlay(kBac<"hb040003">), Sound(kSnd<"049">),
    TextWindow(),
    Speaks<Cast::kVincent>(u"はあ、はあ……"),
    FaceByCode<Cast::kVincent, 2501>(),
    Speaks<Cast::kVincent>(u"（次の一撃で、決める……！）"),
};

// Finish used when VarArrow is 1. Apart from its middle exchange, it matches kStrengthFinish. It
// ends on the same two lines, with the knight on Figure2 and no face shown, so kVictory can follow
// either finish.
constexpr Step kArrowFinish[] = {
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"これで終わりだ、狼！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"コラン、借りるぞ……！"),
    Sound(kSnd<"030">), FigureByCode<Cast::kRaoul, 221>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"ぐっ……矢だと！？"),
    Speaks<Cast::kRaoul>(u"この痺れは……狼殺しの毒か……！"),
    FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"獣を操る者には、獣殺しの毒がよく効くそうだ。"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), ClearLayer(Layer::Figure1),
    CastFace<Cast::kRaoul, 0, 1>(), Wait(30, 30, kTrs<"8">),
    TextWindow(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Sound(kSnd<"049">), Speaks<Cast::kRaoul>(u"ば、馬鹿な……この私が……"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"終わりだ、黒曜城の主。"),
    Speaks<Cast::kVincent>(u"俺を育てたのがあんたでも、俺を人にしたのは姫だ。"),
};

// Finish used when the arrow variable is not 1 but prowess reaches kProwessToWin. It replaces the
// arrow exchange with a single charge line and sound. From the cleared layers onward it is
// identical to kArrowFinish.
constexpr Step kStrengthFinish[] = {
    FigureByCode<Cast::kRaoul, 21>(Layer::Figure1), FigureByCode<Cast::kVincent, 2040>(Layer::Figure2),
    Speaks<Cast::kRaoul>(u"これで終わりだ、狼！"),
    Sound(kSnd<"070">), FigureByCode<Cast::kRaoul, 20>(Layer::Figure1), FigureByCode<Cast::kVincent, 2041>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"うおおおおっ！"),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), ClearLayer(Layer::Figure1),
    CastFace<Cast::kRaoul, 0, 1>(), Wait(30, 30, kTrs<"8">),
    TextWindow(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2),
    Sound(kSnd<"049">), Speaks<Cast::kRaoul>(u"ば、馬鹿な……この私が……"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"終わりだ、黒曜城の主。"),
    Speaks<Cast::kVincent>(u"俺を育てたのがあんたでも、俺を人にしたのは姫だ。"),
};

// Label number for kVictory's replay skip. It only has to differ from every other label in that
// list, and kVictory has no other Label.
enum class Victory { InReplay = 90 };
// Shared victory list. The noble's last words, the stranger's inner lines and the knight's closing
// lines play first. Then ReplayGuard and IfReplay(Victory::InReplay) decide whether to jump to the
// final Label. On a first play, it calls kFallOfTheCastle, sets VarExit3 to 1, plays the epilogue
// and hits EndScene before reaching the label. On a replay, all of that is skipped, so neither the
// area condition nor the exit variable is written.
constexpr Step kVictory[] = {
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(u"……ふ、ふふ。獣に、討たれるとはな。"),
    FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"言い残すことはあるか。"),
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(u"姫に伝えろ。……お前は、よい騎士を持った、と。"),
    Overlay(kBac<"hb000002">), Sound(kSnd<"021">), ClearLayer(Layer::Face),
    Speaks<Cast::kVincent>(u"……必ず伝える。"),
    CastFace<Cast::kRaoul, 50, 1>(),
    Speaks<Cast::kRaoul>(u"黒曜城も……これで、終わりか……"),
    Overlay(kBac<"hb000202">), Music(0, nullptr), Sound(kSnd<"051">),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(30, 30, kTrs<"5">),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kManInBlack>(u"（ヴァンサン……）"),
    Speaks<Cast::kManInBlack>(u"（闇から抜け出したお前が、少しだけ羨ましかった）"),
    Speaks<Cast::kManInBlack>(u"（光の中で、生きろよ……兄弟）"),
    Sound(kSnd<"031">),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)), ClearLayer(Layer::Effect13),
    Wait(30, 30, kTrs<"5">),
    TextWindow(), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2),
    Speaks<Cast::kVincent>(u"……終わったぞ、兄弟。"),
    Speaks<Cast::kVincent>(u"帰ろう。姫の待つ城へ。"),
    ReplayGuard(), IfReplay(Victory::InReplay),
    Call(kFallOfTheCastle), SetVar(VarExit3, 1),
    Music(0, nullptr), ClearScreen(), Sound(kSnd<"062">),
    Backdrop(kBac<"hb010000">), FigureByCode<Cast::kCelestin, 31>(Layer::Figure1), Wait(30, 30),
    TextWindow(),
    Speaks<Cast::kCelestin>(u"黒曜城の主は討たれ、城は主を失いました。"),
    Speaks<Cast::kCelestin>(u"かの地は当面、我ら協会が預かり、治めることといたしましょう。"),
    EndScene(),
    Label(Victory::InReplay),
};

// Defeat list: the noble's killing blow, the knight's last words, then SetCondition(kKnight, 2)
// and VarExit28 = 1 as its final steps. ObsidianCastleBattle also writes the scene choice after
// this list returns.
constexpr Step kDefeat[] = {
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"これで終わりだ、狼！"),
    Overlay(kBac<"hb000303">), Sound(kSnd<"039">), FaceByCode<Cast::kVincent, 2301>(), FigureByCode<Cast::kRaoul, 30>(Layer::Figure1),
    Speaks<Cast::kVincent>(u"がはっ……！"),
    Sound(kSnd<"020">),
    ClearLayer(Layer::TextWindow), ClearText(), ClearLayers(Layers(Layer::Face, Layer::Effect12, Layer::Effect13)),
    Wait(10, 30),
    TextWindow(), CastFace<Cast::kGarm, 0, 1>(),
    Speaks<Cast::kManInBlack>(u"（ヴァンサン……お前も、こちらへ来るのか……）"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kRaoul, 31>(Layer::Figure1),
    Speaks<Cast::kRaoul>(u"育ての親に牙を剥いた報いだ。"),
    Speaks<Cast::kRaoul>(u"姫の元で、人の夢を見たまま眠るがいい。"),
    FaceByCode<Cast::kVincent, 2501>(),
    Speaks<Cast::kVincent>(u"姫……すまない……約束を……"),
    ClearLayer(Layer::Face),
    Speaks<Cast::kRaoul>(u"……愚かな獣よ。"),
    SetCondition(kKnight, 2), SetVar(VarExit28, 1),
};

// Each step list becomes a SceneDef under its own name. All six are listed in kScenes, and the
// driver runs them through Picked<>.
constexpr SceneDef kArrivalScene = Scene<kArrival>(u"Scr60xxObsidianCastleArrival");
constexpr SceneDef kBodyScene = Scene<kBattleBody>(u"Scr60xxObsidianCastleBattleBody");
constexpr SceneDef kArrowScene = Scene<kArrowFinish>(u"Scr60xxObsidianCastleArrowFinish");
constexpr SceneDef kStrengthScene = Scene<kStrengthFinish>(u"Scr60xxObsidianCastleStrengthFinish");
constexpr SceneDef kVictoryScene = Scene<kVictory>(u"Scr60xxObsidianCastleVictory");
constexpr SceneDef kDefeatScene = Scene<kDefeat>(u"Scr60xxObsidianCastleDefeat");
// clang-format on

// The poisoned arrow wins before prowess is asked; without it he needs a
// prowess of 3600.
int ObsidianCastleBattle(SceneScript& s)
{
    // Arrival and body always run first, in this order. The arrow variable and the status are read
    // only after both have played, so the check sees their values as they stand at that point.
    RunScene(s, Picked<kArrivalScene>());
    RunScene(s, Picked<kBodyScene>());
    // Only the exact value 1 counts as holding the arrow. Zero or any other value falls through to
    // the prowess check.
    const int arrow = ReadVar(s, VarArrow);
    // A null unit is not dereferenced. The next line treats it as prowess 0, which leads to defeat
    // unless the arrow is held.
    const IGTavData::IUnit* knight = s.Data->Unit(kKnight);
    const int prowess = knight ? knight->GetStatus(3) : 0;
    // Worked cases: arrow 1 with prowess 0 wins; arrow 0 with prowess 3600 wins; arrow 0 with
    // prowess 3599 loses. A missing unit with arrow 0 also loses.
    if (arrow == 1 || prowess >= kProwessToWin)
    {
        // The arrow takes precedence. Arrow 1 with prowess 5000 still plays kArrowScene, and
        // kStrengthScene plays only when the arrow is not 1 and prowess is at least 3600.
        RunScene(s, arrow == 1 ? Picked<kArrowScene>() : Picked<kStrengthScene>());
        // Both finishes lead into the same victory list, which carries the replay-guarded changes
        // to the area and VarExit3.
        RunScene(s, Picked<kVictoryScene>());
    }
    else
    {
        RunScene(s, Picked<kDefeatScene>());
        // Only the defeat path writes the scene choice. A victory leaves it at whatever value it
        // already held.
        s.SceneChoice() = 1;
    }
    // Both paths end through EndScene(s), and its value is returned as this function's result.
    return EndScene(s);
}

// Registry returned by Knight28BattleScenes. It holds the driver function under its own name and
// every step-list scene, but not kFallOfTheCastle, which is reached only through kVictory's Call.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr60xxObsidianCastleBattle", &ObsidianCastleBattle),
    // Registered so that knight 22's fight without the sword, which looks
    // the montage up by name, plays it too.
    kBattleFlashSequence,
    kArrivalScene,
    kBodyScene,
    kArrowScene,
    kStrengthScene,
    kVictoryScene,
    kDefeatScene,
};

} // namespace

// Returns a span over a constexpr array with static storage, so the span stays valid for the life
// of the program. Entries come in the array's order.
std::span<const SceneDef> Knight28BattleScenes()
{
    return kScenes;
}

} // namespace GTav
