// Knight 21, Hugues: his resolve to step back from the princess, bound by
// his debt to his uncle, with her answers that keep him beside her as a
// nobody, part them for now or disown him; and later the knight who stepped
// back reporting to her as a formal knight. The resolve hands both answers
// back to the turn rules.
#include "cast/Cast.h"
#include "interfaces/IGTavData.h"
#include "scenario/knights21/Knights21.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// Item handed over at the end of the stay-beside answer. GiveItem and GoodsPage both read this
// constant, so the page shown always describes the item granted.
constexpr int kPoemBook = 1279;

// clang-format off
enum class ResolveStayBeside { End = 1 };
// Answer in which she keeps him beside her. The narration ends the visible part. Everything after
// ReplayGuard and IfReplay(End) runs only outside replay: SetCondition(21, 2), then stopping the
// music with a null track and a fade, then the sound, GiveItem of kPoemBook, the goods-notice face
// and its GoodsPage. The array runs through Call from the resolve scene and is also listed in
// kScenes under its own name.
constexpr Step kScr4000ResolveStayBeside[] = {
    Music(0, kMus<"04">), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kHugues, 1221>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 1>(), u"……姫様、それはできないよ。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 2>(), u"侍女さん、姫様を説得してくれないかな。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 11, 1>(), u"お断りいたします。"),
    FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 11, 2>(), u"姫様のお心は、", u"姫様ご自身がお決めになることですわ。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 3>(), u"……そっか。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 4>(), u"わかった。", u"それなら、僕は姫様のそばにいるよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 5>(), u"ただし、騎士としてじゃない。", u"剣も名前も捨てて、ただの一人として。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 11, 3>(), u"ユーグ様、それは……。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 6>(), u"そばにはいる。", u"でも、姫様を愛することはしない。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 11, 7>(), u"それが、伯父上の駒にならずに", u"君のそばにいられる、ただひとつの道だから。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"その日、ユーグは姫のそばにいるために", u"剣と名を捨てた。"),
    Speaks<Cast::kNarration>(u"姫の騎士ユーグの名は、", u"いつしか誰の口にものぼらなくなった。"),
    Speaks<Cast::kNarration>(u"騎士ユーグは、", u"この国から姿を消したのである。"),
    ReplayGuard(), IfReplay(ResolveStayBeside::End),
    SetCondition(21, 2),
    Music(30, nullptr), FadeOutScene(),
    Sound(kSnd<"068">), GiveItem(kPoemBook), FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(),
    GoodsPage(kPoemBook),
    Label(ResolveStayBeside::End),
};

// One label, the target that skips the affinity gain on replay.
enum class ResolveApart { End = 1 };
// Answer in which they part for now, reached from both ObeyForNow in the first choice and Apart in
// the second. Outside replay it adds 600 in each direction, from 1 to 21 and from 21 to 1. These
// are two separate calls, so removing one makes the gain one-sided.
constexpr Step kScr4000ResolveApart[] = {
    Music(0, kMus<"03">), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 12, 1>(), u"ありがとう、姫様。", u"わかってくれて。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 12, 1>(), u"しばしのお別れ、でございますね。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 12, 2>(), u"うん、しばらくの間だけ。", u"伯父上とのことに、けりをつけてくる。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 12, 2>(), u"必ず、お戻りくださいませ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 12, 3>(), u"約束するよ。", u"今度はちゃんと、門から帰ってくる。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 12, 3>(), u"……ええ。", u"お待ちしております。"),
    ReplayGuard(), IfReplay(ResolveApart::End),
    AddAffinity(1, 21, 600), AddAffinity(21, 1, 600),
    Label(ResolveApart::End),
};

// Presentation only for the disown answer. This array holds no ReplayGuard and no state change,
// because Scr4000ResolveDisown runs these pages first and then applies the change itself.
constexpr Step kDisownPages[] = {
    Music(0, kMus<"04">), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 13, 1>(), u"……わかりました。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 13, 1>(), u"姫様、それはあんまりでございます！"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 13, 2>(), u"いいんだ、侍女さん。", u"姫様のおっしゃる通りだよ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 13, 3>(), u"今まで、ありがとうございました。", u"……姫様、どうかお元気で。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 13, 2>(), u"ユーグ様……。"),
};
// clang-format on

// She disowns him: the pages, then his release from her service.
int Scr4000ResolveDisown(SceneScript& s)
{
    // If the pages fail to run, the function returns 0 at once and leaves the retainer list and
    // unit untouched. The name passed here is the same for both the Disown and the Dismissal
    // entries.
    if (!RunSteps<kDisownPages>(s, u"Scr4000ResolveDisown"))
        return 0;
    // No ReplayGuard step runs on this path, so the replay flag is taken from IsFunMode here and
    // stored through the reference that ReplayMode() returns.
    s.ReplayMode() = s.Data->IsFunMode();
    // In replay the function reports success but skips every change below, so replaying the scene
    // never repeats the release.
    if (s.ReplayMode() != 0)
        return 1;
    // The knight's number, the same 21 used by this file's SetCondition and AddAffinity calls.
    constexpr int kKnight = 21;
    // Number of the area whose retainer list he is removed from.
    constexpr int kHomeArea = 1;
    // Each lookup may return null. A missing area or unit is skipped without error, and the
    // function still returns 1.
    if (IGTavData::IArea* home = s.Data->Area(kHomeArea))
        home->RemoveRetainer(kKnight);
    if (IGTavData::IUnit* unit = s.Data->Unit(kKnight))
    {
        // The contract term is set to kContractFree and the master is cleared to 0. Both are set
        // together, and only when the unit is found.
        unit->SetContractTerm(kContractFree);
        unit->SetMaster(0);
    }
    // 1 means the pages ran, whether or not the area and unit were found.
    return 1;
}

// clang-format off
constexpr SceneDef kStayBeside = Scene<kScr4000ResolveStayBeside>(u"Scr4000ResolveStayBeside");
// Named, because the resolve scene calls it and kScenes also lists it, so both uses share one
// definition and one name.
constexpr SceneDef kApart = Scene<kScr4000ResolveApart>(u"Scr4000ResolveApart");
// The only scene here run by a C++ function instead of a step array, which lets it change the area
// and unit data directly.
constexpr SceneDef kDisown = SceneFunction(u"Scr4000ResolveDisown", &Scr4000ResolveDisown);

// StayBeside, ObeyForNow and NotMyKnight answer the first choice. StayAnyway, Apart and GoAway
// answer the second, which is reached only through StayBeside. End is given the explicit value 9.
enum class Resolve { StayBeside = 1, ObeyForNow, NotMyKnight, StayAnyway, Apart, GoAway, End = 9 };
// Resolve scene. IntoTrace records the first choice at CGTavScr::kSceneChoice and the second at
// kSceneChoice + 1. The second slot is written only when the StayBeside path shows the second
// choice. Music stops before each choice. ObeyForNow and Apart both call kApart, NotMyKnight and
// GoAway both call kDisown, and StayAnyway calls kStayBeside. The first-choice labels sit after
// the second-choice ones, and NotMyKnight, placed last, falls through to End.
constexpr auto kScr4000Resolve = Steps(
    SceneOpening(SeenScr4000Resolve), Music(0, kMus<"07">), Backdrop(kBac<"ha100000">),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 1>(), u"姫様、ユーグ様がお話があると。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 1>(), u"姫様、今日はお願いがあって来たんだ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 2>(), u"ずいぶん改まったお顔ですこと。"),
    FigureByCode<Cast::kHugues, 1121>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 2>(), u"僕を、姫様の騎士から外してほしい。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 3>(), u"……今、何と？"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 3>(), u"ただの流れの騎士に戻りたいんだ。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 4>(), u"伯父上には、育ててもらった恩がある。", u"逆らい通すことはできない。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 5>(), u"このままそばにいたら、", u"僕はいつか伯父上の駒にされてしまう。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 4>(), u"それで、姫様のもとを去ると。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 6>(), u"姫様を守るためなんだ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 5>(), u"摂政様は、ご存じなのですか。"),
    FigureByCode<Cast::kRegent, 241>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 10, 1>(), u"知っておる。"),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 10, 2>(), u"姫様、ユーグ殿の申し出を", u"お聞き入れいただきたい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 10, 3>(), u"宰相殿の手から姫様とユーグ殿、", u"お二人を守るには、これしかございません。"),
    FigureByCode<Cast::kHugues, 1020>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 7>(), u"摂政様には、僕からお願いしたんだ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 6>(), u"そんな……。"),
    FigureByCode<Cast::kRegent, 241>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4020, 10, 4>(), u"どうか、彼を手放してやってくだされ。"),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 7>(), u"姫様……。"),
    FigureByCode<Cast::kHugues, 1021>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 8>(), u"姫様、お願いだ。"),
    Music(0, nullptr), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(4713)", u"わたしのそばにいて", u"あなたの言う通りにするわ", u"もうあなたはわたしの騎士ではない")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(Resolve::StayBeside, Resolve::ObeyForNow, Resolve::NotMyKnight),
    Goto(Resolve::End),
    Label(Resolve::StayBeside),
    Music(0, kMus<"12">),
    Speaks<Cast::kPrincess>(u"いやよ。", u"わたしのそばにいて。"),
    FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 8>(), u"姫様……！"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4020, 10, 9>(), u"ユーグ様、姫様のお気持ちを", u"無下になさるおつもりですか。"),
    FigureByCode<Cast::kHugues, 1421>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 9>(), u"……姫様。"),
    FigureByCode<Cast::kHugues, 1221>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4020, 10, 10>(), u"その言葉だけで、", u"僕はもう十分なんだ。"),
    Music(0, nullptr), FigureByCode<Cast::kHugues, 1020>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(4684)", u"わたしのそばにいてほしいの", u"しばらく離れましょう", u"もう行ってしまって！")
        .IntoTrace(CGTavScr::kSceneChoice + 1),
    Branch(Resolve::StayAnyway, Resolve::Apart, Resolve::GoAway),
    Goto(Resolve::End),
    Label(Resolve::StayAnyway), Speaks<Cast::kPrincess>(u"それでも、", u"わたしのそばにいてほしいの。"), Call(kStayBeside), Goto(Resolve::End),
    Label(Resolve::Apart), Speaks<Cast::kPrincess>(u"……わかったわ。しばらく離れましょう。"), Call(kApart), Goto(Resolve::End),
    Label(Resolve::GoAway), Speaks<Cast::kPrincess>(u"それなら、もう行ってしまって！"), Call(kDisown), Goto(Resolve::End),
    Label(Resolve::ObeyForNow), Speaks<Cast::kPrincess>(u"今は、あなたの言う通りにするわ。"), Call(kApart), Goto(Resolve::End),
    Label(Resolve::NotMyKnight), Speaks<Cast::kPrincess>(u"もうあなたはわたしの騎士ではないわ。"), Call(kDisown),
    Label(Resolve::End),
    EndScene()
);
// clang-format on

// clang-format off
enum class Heartsick { WellDone = 1, NotSoStiff, Silent, ThisIsRight, GrowUpToo, SoonAhead, StillCute, Answered, End };
// Report scene after he has stepped back. SetVar(VarSummonBlocked21, 1) runs right after the
// opening and is not behind ReplayGuard, so a replay sets it too. The first choice's answers
// rejoin at ThisIsRight, where a break leads to his aside on the ha090000 backdrop and then to the
// ha160000 room. The second choice's answers rejoin at Answered. Silent and StillCute reach their
// labels by falling through. Only the mutual AddAffinity of 600 after EndScene is skipped on
// replay.
constexpr auto kScr4000Heartsick = Steps(
    SceneOpening(SeenScr4000Heartsick), SetVar(VarSummonBlocked21, 1), Music(30, kMus<"03">),
    Backdrop(kBac<"ha280000">), FigureByCode<Cast::kHugues, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 20>(Layer::Figure2), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), FigureByCode<Cast::kHugues, 1041>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 1>(), u"騎士ユーグ、ただいま戻りました。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 2>(), u"姫様にご報告申し上げます。"),
    FigureByCode<Cast::kHugues, 1040>(Layer::Figure1),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(5139)", u"ご苦労さまでした", u"ユーグ、そんなに堅苦しくしないで", u"（何も言わない）"),
    Branch(Heartsick::WellDone, Heartsick::NotSoStiff, Heartsick::Silent),
    Goto(Heartsick::ThisIsRight),
    Label(Heartsick::WellDone), Speaks<Cast::kPrincess>(u"ご苦労さまでした、騎士ユーグ。", u"あなたの働きに感謝します。"),
    FigureByCode<Cast::kHugues, 1141>(Layer::Figure1), Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 3>(), u"もったいないお言葉です。"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure1), Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 4>(), u"これからも、姫様のために働きます。"),
    FigureByCode<Cast::kHugues, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 21>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 85, 1>(), u"うむ、立派な騎士ぶりだ。"),
    Goto(Heartsick::ThisIsRight),
    Label(Heartsick::NotSoStiff), Speaks<Cast::kPrincess>(u"ユーグ、そんなに", u"堅苦しくしないで"),
    FigureByCode<Cast::kHugues, 1241>(Layer::Figure1), Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 5>(), u"……いえ。", u"今の僕は、姫様の騎士ですから。"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure1), Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 6>(), u"けじめは、つけないと。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 85, 2>(), u"姫様、彼の心をお汲みくだされ。"),
    Goto(Heartsick::ThisIsRight),
    Label(Heartsick::Silent),
    FigureByCode<Cast::kHugues, 1441>(Layer::Figure1), Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 7>(), u"……。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure2), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 4052, 85, 3>(), u"ユーグ殿、報告を続けなさい。"),
    FigureByCode<Cast::kHugues, 1041>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 8>(), u"はっ。", u"南の村々は、今年も麦の実りが良いようです。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 9>(), u"街道の盗賊も、", u"近頃はすっかり鳴りを潜めています。"),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 10>(), u"以上です。"),
    Label(Heartsick::ThisIsRight),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20), Music(0, nullptr), Backdrop(kBac<"ha090000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kHugues, 1431>(Layer::Figure1),
    Speaks<Cast::kHugues>(Voice<Cast::kHugues, 4052, 85, 11>(), u"……これでいいんだ。", u"これで。"),
    ClearScreen(), Backdrop(kBac<"hb000100">), Wait(20, 20), Music(0, kMus<"06">), Backdrop(kBac<"ha160000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kMaid, 31>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 1>(), u"ユーグ様、", u"すっかりご立派になられましたね。"),
    FigureByCode<Cast::kMaid, 431>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 2>(), u"窓から入ってこられた頃が", u"嘘のようでございます。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 3>(), u"……少し、寂しゅうございますけれど。"),
    FigureByCode<Cast::kMaid, 30>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/4000.txt(5360)", u"わたしも大人にならないと", u"すぐに追い越されそう", u"まだまだ可愛い子よ"),
    Branch(Heartsick::GrowUpToo, Heartsick::SoonAhead, Heartsick::StillCute),
    Goto(Heartsick::Answered),
    Label(Heartsick::GrowUpToo), Speaks<Cast::kPrincess>(u"わたしも、", u"大人にならなければいけないわね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 4>(), u"姫様……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 5>(), u"姫様は、もう十分に大人でいらっしゃいます。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 6>(), u"ただ、大人になるというのは、", u"何かを諦めることではございませんよ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 7>(), u"大切なものは、", u"大切なまま抱えていてよいのです。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 8>(), u"わたくしは、そう思います。"),
    Goto(Heartsick::Answered),
    Label(Heartsick::SoonAhead), Speaks<Cast::kPrincess>(u"すぐに、", u"わたしを追い越してしまいそうね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 9>(), u"背丈はとうに追い越されておりますわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 10>(), u"心のほうも、", u"じきに追いつかれるかもしれません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 11>(), u"姫様も、負けてはいられませんね。"),
    Goto(Heartsick::Answered),
    Label(Heartsick::StillCute), Speaks<Cast::kPrincess>(u"わたしには、", u"まだまだ可愛い子に見えるわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 12>(), u"ふふ、", u"そうでございますね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 13>(), u"あの堅苦しいご挨拶の最中も、", u"耳が真っ赤でしたもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 14>(), u"お気づきになりました？"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 15>(), u"背伸びをなさっているのが、", u"丸わかりでございます。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 16>(), u"殿方というのは、", u"いくつになってもそういうものですわ。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 17>(), u"摂政様も、", u"昔はそうだったのかもしれません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 4052, 85, 18>(), u"……今のは、", u"摂政様にはご内密に。"),
    Label(Heartsick::Answered),
    EndScene(),
    ReplayGuard(), IfReplay(Heartsick::End),
    AddAffinity(1, 21, 600), AddAffinity(21, 1, 600),
    Label(Heartsick::End)
);

// Scenes of this file, listed by registered name. kDisown and the Dismissal entry point to the
// same function, so both names run the same pages and the same release.
constexpr SceneDef kScenes[] = {
    Scene<kScr4000Resolve>(u"Scr4000Resolve"),
    kStayBeside,
    kApart,
    kDisown,
    Scene<kScr4000Heartsick>(u"Scr4000Heartsick"),
    // Her disowning him is also known as his dismissal.
    SceneFunction(u"Scr4000ResolveDismissal", &Scr4000ResolveDisown),
};
// clang-format on

} // namespace

// Returns a span over the static kScenes table, valid for the whole program and read-only through
// the span.
std::span<const SceneDef> Knight21ResolveScenes()
{
    return kScenes;
}

} // namespace GTav
