// Lord 8's impossible request (what the boy lord longs for, overheard in a
// talk with lord 10) and the visits of the six knights the princess can
// send to lobby him, each worth 300 of his affinity toward her.
#include "cast/Cast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// The opening of a visit, after its affinity and music: the road, the gate,
// lord 8's hall, where the visiting knight comes up beside him.
constexpr auto kToTheHall = Steps(ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30), Pause(20), ChangeBackdrop(kBac<"ha110000">), Wait(30, 30, kTrs<"6">),
    Pause(10), ChangeBackdrop(kBac<"ha100000">));
// Closes the opening of five of the six hall visits, all but Leon's: Arnaud goes onto Figure1 with
// code 20. Each of those scenes places its visitor on Figure2 between kToTheHall and this step, so
// this single Wait with transition 6 comes after both figures are set. The text window opens last,
// so the first PairSpeaks line is the first text shown. Changing the Figure1 code here changes
// lord 8's first figure in all five scenes, while every PairSpeaks line still passes its own
// codes.
constexpr auto kInTheHall
    = Steps(FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), Wait(30, 30, kTrs<"6">), TextWindow());

// clang-format off
constexpr auto kLobbyingFor36 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"06">), kToTheHall, FigureByCode<Cast::kGuillaume, 40>(Layer::Figure2), kInTheHall,
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"ようこそ。姫様の騎士の方ですね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ギヨームだ。本が好きだと聞いた。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"はい！　あなたも本を読まれるんですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ああ。古い伝承の書を、少しな。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"伝承！　どんなお話ですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"海の底に沈んだ都の話や、", u"空に浮かぶ島の話だ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"わあ……。僕は魚の本が好きなんです。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……魚の本、か。それも悪くない。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"白い鯨の話があって、すごいんですよ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……白い鯨。伝承にも出てくる。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"本当ですか！？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……書物は、別の世界をのぞく窓だ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"別の世界を、のぞく窓……。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……俺も、そのために本を読んでいる。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"僕もです！　ここにいても、", u"本を開けばどこへでも行けるから。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"ギヨームさん、また伝承のお話を聞かせてください。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……いいだろう。次は、とっておきの話を持ってくる。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kArnaud>(u"約束ですよ！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kGuillaume, 40, Cast::kGuillaume>(u"……ああ、約束だ。"),
    EndScene()
);

// Bastien's visit uses the shared frame. AddAffinity gives lord 8 his 300 first, before any screen
// step, then come music 06, the road to the hall, Bastien on Figure2 with code 1040, and
// kInTheHall. Each PairSpeaks repeats both cast members with their figure codes and names the
// speaker as its last template argument, so every line sets both figures again. The fourth line
// passes 1240 for Bastien instead of 1040 and the next line goes back to 1040, so only that one
// line shows the other code; Arnaud keeps code 20 throughout.
constexpr auto kLobbyingFor37 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"06">), kToTheHall, FigureByCode<Cast::kBastien, 1040>(Layer::Figure2), kInTheHall,
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kBastien>(u"やあ、アルノー様！　俺はバスチアンです！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kBastien>(u"文通相手を探してるって聞きましたよ！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kArnaud>(u"ど、どうしてそれを。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1240, Cast::kBastien>(u"俺の妹なんてどうです？　可愛いですよ！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kArnaud>(u"妹さん、ですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kBastien>(u"ただし、条件があります！", u"妹を泣かせたら、承知しませんからね！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kArnaud>(u"な、泣かせたりしません。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kBastien>(u"それと、手紙はちゃんと毎月書くこと！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kArnaud>(u"……はい。がんばります。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kBastien, 1040, Cast::kBastien>(u"よし、決まりだ！　妹に伝えておきますね！"),
    EndScene()
);

// Thibault's visit keeps the shared frame and never changes a figure code: every line passes
// Arnaud 20 and Thibault 1040, so from line to line only the speaker argument and the text differ.
// Where one speaker goes on for several lines in a row, each line is a separate PairSpeaks call
// with one or two strings. Like every visit in this file, it begins by adding 300 to lord 8's
// affinity before anything is drawn.
constexpr auto kLobbyingFor27 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"06">), kToTheHall, FigureByCode<Cast::kThibault, 1040>(Layer::Figure2), kInTheHall,
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"ようこそ。あなたは、何のために騎士をしているんですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"……ある方を、探してるんでさあ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"ある方？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"俺がお守りしてた王子様で。", u"今は、行方が知れねえんです。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"それで、ずっと探しているんですか。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"へい。何年かかろうと。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"あの方のためなら、俺は何だってしやす。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"それが、俺の忠義でさあ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"……その王子は、幸せですね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"僕には、そんな人はいません。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"そうですかい。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"閣下のおそばにも、閣下を大事に思う者が", u"きっといるはずでさあ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"……本当に？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kArnaud>(u"そうだったら、いいな。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kThibault, 1040, Cast::kThibault>(u"気づいてねえだけかもしれやせんぜ。"),
    EndScene()
);

// Simon's visit starts music 03 where most visits use 06. After the talk it calls Music with
// nullptr, changes the backdrop to ha111000 and places only Arnaud, on Figure1 with code 30,
// before its Wait(0, 10) and a fresh text window. No step places Simon again after that change.
// The first closing line passes code 3 and Layer::Figure1 to Speaks, while the second passes
// neither, only the cast member and the text.
constexpr auto kLobbyingFor22 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"03">), kToTheHall, FigureByCode<Cast::kSimon, 1040>(Layer::Figure2), kInTheHall,
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"あなたが、シモンさんですね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"ひとつ、聞いてもいいですか。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"……何だ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"答えられることなら答えよう。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"ラウル殿のことです。あの人は、どんな人ですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"……なぜ、あの男のことを。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"噂で聞いたんです。魔の血を引いているって。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"あなたも、そうなんですよね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"魔の血を半分引くって、どんな気持ちですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"……楽しいものではない。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"ごめんなさい。でも、知りたかったんです。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"あの男には、近づかないほうがいい。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"どうしてですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"あれは、人の心の弱いところにつけ込む。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"お前のような子供は、格好の獲物だ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kArnaud>(u"……子供じゃありません。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kSimon, 1040, Cast::kSimon>(u"そう言うところが、子供だ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha111000">), FigureByCode<Cast::kArnaud, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Speaks<Cast::kArnaud, 3>(Layer::Figure1, u"ラウル殿……魔の血を引く人。"),
    Speaks<Cast::kArnaud>(u"一度、会ってみたいな。"),
    EndScene()
);

constexpr auto kLobbyingFor21 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"06">), kToTheHall, FigureByCode<Cast::kHugues, 1040>(Layer::Figure2), kInTheHall,
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"お初にお目にかかります。ユーグと申します。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"姫様とかくれんぼをしていた、ユーグ殿ですね！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"……姫様から、お聞きになりましたか。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"はい。僕、ずっとお会いしたかったんです。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"では、閣下。ひとつ、ご命令をいただけますか。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"命令、ですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"屋敷の者全員で、かくれんぼをせよ、と。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1140, Cast::kHugues>(u"騎士の務めとして、全力でお相手いたします。"),
    Music(0, kMus<"06">),
    ChangeBackdrop(kBac<"ha091000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), Wait(0, 10),
    TextWindow(), Speaks<Cast::kArnaud, 12>(Layer::Figure1, u"はあ、はあ……楽しかった！"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure2), Wait(20, 20, kTrs<"2">),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"閣下は、隠れるのがお上手ですね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"ユーグ殿こそ、すぐ見つけちゃうんだもの。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"鍛えておりますから。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"ねえ、ユーグ殿。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"何でしょう。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"二人のときは、閣下って呼ぶのはやめてください。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"……では、アルノー。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"うん！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kArnaud>(u"じゃあ僕も、ユーグって呼びます。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kHugues, 1040, Cast::kHugues>(u"光栄です、アルノー。"),
    PairSpeaks<Cast::kArnaud, 120, Cast::kHugues, 1040, Cast::kArnaud>(u"えへへ。また遊ぼうね、ユーグ！"),
    EndScene()
);

// Leon's visit writes out its own opening instead of using kToTheHall and kInTheHall. It repeats
// their first steps without the pauses and stops at backdrop ha110000 with Leon already on
// Figure2, so his first lines are spoken there; the very first he speaks alone, with code 1041.
// Only then does it move to ha100000 and place both figures at once. It plays music 04. A
// FadeOutScene leads to a second talk on ha111000, and after Music with nullptr the last line uses
// Leon's face code 1001 on ha181000 instead of a figure.
constexpr auto kLobbyingFor31 = Steps(
    AddAffinity(8, 1, 300), Music(0, kMus<"04">),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Transition(0),
    Backdrop(kBac<"ha180000">), Wait(30, 30),
    ChangeBackdrop(kBac<"ha110000">), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    TextWindow(),
    FigureByCode<Cast::kLeon, 1041>(Layer::Figure2), Speaks<Cast::kLeon>(u"ここが、アルノー殿のお屋敷ですか。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"いらっしゃい。あなたが、冒険家の騎士さんですね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"レオンです。冒険の話が聞きたいんですって？"),
    ChangeBackdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"はい！　どこへ行ったことがあるんですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"砂の海、氷の山、竜の住む谷。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"竜！？　本当に竜がいたんですか！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"いましたとも。危うく丸焼きにされかけましたよ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"すごい……！"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"冒険はいいですよ。何もかも忘れられる。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"僕も、行ってみたいな。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"でも君には、守るべき領地があるでしょう。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"……はい。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"ま、それもまた冒険ですよ。"),
    FadeOutScene(),
    ChangeBackdrop(kBac<"ha111000">), FigureByCode<Cast::kArnaud, 20>(Layer::Figure1), FigureByCode<Cast::kLeon, 1040>(Layer::Figure2), Wait(0, 10),
    TextWindow(),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"レオンさんは、どうして冒険をやめたんですか？"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"……やめたわけじゃありませんよ。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"でも、今は姫様の騎士ですよね。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"本当に好きなもののためなら、", u"人は何もかも捨てられるもんです。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"私にとって、それが今は姫君だってだけの話です。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kArnaud>(u"……何もかも、捨てられる。"),
    PairSpeaks<Cast::kArnaud, 20, Cast::kLeon, 1040, Cast::kLeon>(u"君にも、いつか分かる日が来ますよ。"),
    Music(0, nullptr),
    ChangeBackdrop(kBac<"ha181000">), Wait(0, 10), Pause(30),
    TextWindow(), FaceByCode<Cast::kLeon, 1001>(),
    Speaks<Cast::kLeon>(u"……あの子も、いい冒険家になりそうですね。"),
    EndScene()
);

// Scr24xxImpossibleRequest: what lord 8 longs for, overheard.
constexpr auto kImpossibleRequest = Steps(
    SetFlag(FlagImpossibleRequest, 1),
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(),
    Backdrop(kPlainBackdrop), Transition(0), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(30, 30),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、アルノー殿について知らせがまいりました。"),
    Music(30, nullptr), FadeOutScene(),
    Backdrop(kBac<"ha100000">), FigureByCode<Cast::kArnaud, 31>(Layer::Figure2), Transition(10),
    TextWindow(),
    Speaks<Cast::kArnaud>(u"……はあ。"),
    Sound(kSnd<"012">), FigureByCode<Cast::kArnaud, 40>(Layer::Figure1), Speaks<Cast::kMarguerite, 2>(Layer::Figure2, u"ごきげんよう、アルノー殿。"),
    ClearScreen(), Music(0, kMus<"04">), Backdrop(kBac<"ia480000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMarguerite>(u"ずいぶん疲れたお顔をしていますわね。"),
    Speaks<Cast::kArnaud>(u"……仕事が、終わらないんです。"),
    Speaks<Cast::kMarguerite>(u"休んでいないのでしょう。"),
    Speaks<Cast::kArnaud>(u"休み方が、わからなくて。"),
    Speaks<Cast::kMarguerite>(u"いけませんわ。子供は遊ぶのも仕事ですのよ。"),
    Speaks<Cast::kArnaud>(u"僕は領主です。子供じゃありません。"),
    Speaks<Cast::kMarguerite>(u"領主でも、肩の力を抜くことは覚えなくては。"),
    Speaks<Cast::kArnaud>(u"……努力します。"),
    Speaks<Cast::kMarguerite>(u"そうそう、お貸しした小説はいかがでした？"),
    Speaks<Cast::kArnaud>(u"とても面白かったです！", u"ありがとうございました。"),
    Speaks<Cast::kMarguerite>(u"どこがお気に召したの？"),
    Speaks<Cast::kArnaud>(u"王子に、年上の護衛の騎士がいるところです。"),
    Speaks<Cast::kArnaud>(u"その騎士が、いつも王子と遊んでくれるんです。"),
    Speaks<Cast::kMarguerite>(u"まあ。"),
    Speaks<Cast::kArnaud>(u"僕にも、あんな騎士がいたらいいなって。"),
    Speaks<Cast::kMarguerite>(u"ほかには？"),
    Speaks<Cast::kArnaud>(u"ヒロインが、魔王の血を半分引いているんです。"),
    Speaks<Cast::kArnaud>(u"すごく強くて、かっこいいんですよ。"),
    Speaks<Cast::kMarguerite>(u"魔王の血、ですって。"),
    Speaks<Cast::kArnaud>(u"そういう友達がいたら、楽しいだろうなあ。"),
    Speaks<Cast::kMarguerite>(u"なかなか変わったお好みね。"),
    Speaks<Cast::kArnaud>(u"それから、文通相手が出てくるんです。"),
    Speaks<Cast::kMarguerite>(u"ああ、あのお話ね。"),
    Speaks<Cast::kArnaud>(u"最後に、その相手がとうに", u"亡くなっていたってわかるんですけど。"),
    Speaks<Cast::kMarguerite>(u"切ない結末でしたわね。"),
    Speaks<Cast::kArnaud>(u"それでも、僕も文通相手がほしいです。"),
    Speaks<Cast::kMarguerite>(u"亡くなった方でも？"),
    Speaks<Cast::kArnaud>(u"……できれば、生きている人がいいです。"),
    Speaks<Cast::kMarguerite>(u"ふふっ。それはそうですわね。"),
    Speaks<Cast::kArnaud>(u"それから、勇ましい冒険の話も好きです。"),
    Speaks<Cast::kMarguerite>(u"欲張りですこと。"),
    Speaks<Cast::kArnaud>(u"……だめ、ですか？"),
    Speaks<Cast::kMarguerite>(u"いいえ。子供は欲張りなくらいがよろしいの。"),
    Speaks<Cast::kArnaud>(u"だから、子供じゃありませんって。"),
    ChangeBackdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(0, 10),
    TextWindow(), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"……というわけで、アルノー殿は遊び相手をお求めのようです。"),
    Speaks<Cast::kRegent>(u"年上の護衛の騎士、魔の血を引く者、文通相手。"),
    Speaks<Cast::kRegent>(u"条件に合う騎士を、説得に送ってみてはいかがでしょう。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2), FigureByCode<Cast::kRegent, 20>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"摂政様、小説と現実を一緒にしすぎです。"),
    PairSpeaks<Cast::kRegent, 620, Cast::kMaid, 40, Cast::kRegent>(u"……ごほん。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"面白い話のできる騎士や、", u"気の合いそうな騎士なら、誰でも喜ぶでしょう。"),
    Speaks<Cast::kRegent, 2>(Layer::Figure1, u"相手は、まだ子供ですから。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kImpossibleRequest>(u"Scr24xxImpossibleRequest"),
    Scene<kLobbyingFor36>(u"Scr24xxLobbyingFor36"),
    Scene<kLobbyingFor37>(u"Scr24xxLobbyingFor37"),
    Scene<kLobbyingFor31>(u"Scr24xxLobbyingFor31"),
    Scene<kLobbyingFor27>(u"Scr24xxLobbyingFor27"),
    Scene<kLobbyingFor22>(u"Scr24xxLobbyingFor22"),
    Scene<kLobbyingFor21>(u"Scr24xxLobbyingFor21"),
};

} // namespace

// Hands the seven scenes of this file to the caller as a read-only span. Each entry pairs a step
// list with the name it is registered under; the order differs from the order of the definitions
// above, with the overheard request first. Only that request scene sets FlagImpossibleRequest, and
// none of the six visits reads the flag.
std::span<const SceneDef> Lord8RequestScenes()
{
    // kScenes is a constexpr array at namespace scope, so the span stays valid for the whole run
    // and covers the full array; adding an entry needs no change here.
    return kScenes;
}

} // namespace GTav
