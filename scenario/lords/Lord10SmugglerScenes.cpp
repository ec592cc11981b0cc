// Lord 10's smuggling-ring chain: the exploring knight's three reports
// (the tavern, the test in the ring's village, the investigation) read by
// the regent, and the raid in which the ring falls and lord 10 swears her
// sword to the princess.
#include "cast/Cast.h"
#include "cast/LordsCast.h"
#include "interfaces/IGTavData.h"
#include "scenario/lords/LordScenes.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"
#include "script/support/SceneSupport.h"

namespace GTav
{

namespace
{

using namespace Kit;

// Compared with s.Subject in ChallengeAndAnswer: when they match, the boss gives the two-line
// reply about the knight saying little. Any other Subject hears the three-line accusation that the
// knight got close to her and sold everything out.
constexpr int kKnightWithShortAnswer = 36;

// clang-format off
constexpr auto kInfiltration = Steps(
    Music(0, kMus<"03">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), Wait(0, 10), WindowWithFace(), SpeaksByCode<Cast::kRegent, 31>(Layer::Figure1, u"姫様、ロシュフォールを探索中の騎士から", u"報告書が届きました。読み上げます。"),
    EndScene(),
    Music(0, kMus<"10">), Backdrop(kBac<"ha120000">), Wait(10, 10), TextWindow(), CastFace<Cast::kLetter, 0, 1>(), Sound(kSnd<"001">),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"ロシュフォールの国境の町に入った。", u"騎士の身なりは捨て、旅の者を装っている。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"町の者の話では、夜な夜な荷車が", u"国境の谷を越えていくという。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha300200">), Sound(kSnd<"012">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"001">), CastFace<Cast::kLetter, 0, 1>(),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"谷に近い酒場に宿を取った。", u"客はみな、よそ者を値踏みする目をしている。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"三晩、黙って酒を飲み続けた。", u"四日目の晩、店の空気が変わった。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha301200">), Wait(10, 10), TextWindow(), CastFace<Cast::kLetter, 0, 1>(), Sound(kSnd<"001">),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"客が一斉に口をつぐみ、戸口を見た。"),
    Sound(kSnd<"012">),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"入ってきたのは、腰に短剣を下げた女だった。", u"客の誰もが、その女に頭を下げた。"),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"見ない顔だね。三晩も居座って、", u"何を嗅ぎ回ってるんだい？"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"ただの流れ者だ、仕事を探していると答えた。"),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"仕事ねえ。あんた、腕っぷしは", u"立ちそうじゃないか。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"国を追われた身で、", u"どこの主にも仕える気はないと告げた。"),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"ふうん。主なしの野良犬ってわけかい。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"女は値踏みするように、", u"じっとこちらを見つめていた。"),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"いいだろう。仕事が欲しけりゃ、", u"次の満月の晩、谷の村へ来な。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"そう言い残して、女は去った。", u"密輸団の頭目に違いない。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), Wait(10, 10), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"……密輸団の頭目に接触したようですな。", u"引き続き、探索を続けさせましょう。"),
    EndScene()
);

// Second report, built like kInfiltration: the regent's opening line, an EndScene, the letter,
// then the regent's reaction. A new Music track starts when the walk through the village begins,
// and in the knife fight each blow gets a Sound, with an Overlay on two of them.
// ClearLayer(Layer::Face) after the thrower yields takes his face down before the boss speaks. The
// closing narration runs on kPlainBackdrop with the face layer cleared again, so it shows no
// portrait.
constexpr auto kTest = Steps(
    Music(0, kMus<"03">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), Wait(0, 10), WindowWithFace(), SpeaksByCode<Cast::kRegent, 31>(Layer::Figure1, u"姫様、ロシュフォールの騎士から", u"二通目の報告書が届いております。"),
    EndScene(),
    Music(0, kMus<"10">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha040000">), Wait(10, 10), TextWindow(), CastFace<Cast::kLetter, 0, 1>(),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"満月の晩、谷の村を訪ねた。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"村の入り口で、あの女が待っていた。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha040000">), Wait(10, 10), TextWindow(), CastFace<Cast::kSmugglerBoss, 0, 1>(),
    Speaks<Cast::kSmugglerBoss>(u"よく来たね。けど、仲間になるには試しがいる。"),
    Speaks<Cast::kSmugglerBoss>(u"この村の真ん中を、ひとりで歩き抜けてみな。"),
    Speaks<Cast::kSmugglerBoss>(u"生きて向こうへ出られたら、", u"あんたはあたしたちの仲間さ。"),
    Music(0, kMus<"14">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha030000">), Wait(10, 10), TextWindow(),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"村の通りを歩き出すと、", u"家々の窓から無数の目がこちらを追った。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"通りの半ばで、ひとりの男が行く手を塞いだ。"),
    CastFace<Cast::kKnifeThrower, 0, 1>(), Speaks<Cast::kKnifeThrower>(u"頭目の試しだ。悪く思うなよ。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"男の手には、何本ものナイフが握られていた。"),
    Sound(kSnd<"006">), CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"一本目のナイフが、頬をかすめた。"),
    Overlay(kBac<"hb040001">), Sound(kSnd<"007">), CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"二本目、三本目を剣で叩き落とした。"),
    CastFace<Cast::kKnifeThrower, 0, 1>(), Speaks<Cast::kKnifeThrower>(u"ちっ、やるじゃねえか！"),
    Sound(kSnd<"006">), CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"間合いを詰め、男の懐へ飛び込んだ。"),
    Overlay(kBac<"hb030003">), Sound(kSnd<"056">), CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"剣の柄で、男のみぞおちを打ち据えた。"),
    CastFace<Cast::kKnifeThrower, 0, 1>(), Speaks<Cast::kKnifeThrower>(u"ぐっ……参った……。"),
    Sound(kSnd<"020">), ClearLayer(Layer::Face), Wait(10, 20, kTrs<"8">),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"あはは！　あいつを倒すなんて、", u"大したもんだよ。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"女は手を叩いて笑い、近づいてきた。"),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"気に入った。今日からあんたは", u"あたしたちの仲間だ。"),
    CastFace<Cast::kSmugglerBoss, 0, 1>(), Speaks<Cast::kSmugglerBoss>(u"この村は、あたしたちの家さ。", u"裏切ったら、どこまでも追いかけるからね。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kPlainBackdrop), Wait(10, 10), TextWindow(), ClearLayer(Layer::Face),
    Speaks<Cast::kNarration>(u"こうして騎士は、密輸団に迎え入れられた。"),
    EndScene(),
    Backdrop(kBac<"ha080000">), Wait(10, 10), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"谷の村が、密輸団の根城だったとは。"),
    Speaks<Cast::kRegent>(u"村ごと一味となれば、", u"ロシュフォールの兵が手を焼くのも道理ですな。"),
    EndScene()
);

// Third report. Unlike the first two, the letter part sets no Music of its own after the regent's
// opening, and its only speaker is the narration. The regent's closing remark switches Music, then
// asks for a second skilled knight to wait in Rochefort for the signal that kRaid opens with.
constexpr auto kInvestigation = Steps(
    Music(0, kMus<"03">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), Wait(0, 10), WindowWithFace(), SpeaksByCode<Cast::kRegent, 31>(Layer::Figure1, u"姫様、三通目の報告書でございます。"),
    EndScene(),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha190000">), Wait(10, 10), TextWindow(), CastFace<Cast::kLetter, 0, 1>(),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"一味に加わって、ひと月が過ぎた。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"わかったのは、村の者すべてが", u"頭目の手足だということだ。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"子供は見張り、女たちは荷の番、", u"男たちは谷を越えて荷を運ぶ。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"頭目のそばには、常に腕利きが控えている。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"ひとりで頭目を討つのは難しい。", u"腕の立つ騎士が、もうひとり要る。"),
    CastFace<Cast::kLetter, 0, 1>(), Speaks<Cast::kNarration>(u"その騎士には、ロシュフォールで", u"合図を待っていてほしい。"),
    EndScene(),
    Music(0, kMus<"06">), Backdrop(kBac<"ha080000">), Wait(0, 10), WindowWithFace(), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"いよいよ大詰めでございますな。"),
    Speaks<Cast::kRegent>(u"潜り込んだ騎士には、このまま", u"ロシュフォールの探索を続けさせましょう。"),
    Speaks<Cast::kRegent>(u"そして、武勇に秀でた騎士をもうひとり、", u"ロシュフォールに控えさせておくのです。"),
    EndScene()
);
// clang-format on

enum class Solved
{
    // Jump targets for kFallAndOath's two choices, numbered from 1. Branch sends the first
    // treasure option, returning the goods to the plundered lands, here; its line then jumps to
    // Tell.
    Returned = 1,
    // Second treasure option, keeping the goods in the castle treasury. It falls straight into
    // Tell with no Goto.
    Stored,
    // Join point after the treasure choice. Returned reaches it by Goto and Stored by falling
    // through, and the Goto after Branch sends any other outcome here too.
    Tell,
    // First option of the second choice. After Marguerite's reply it jumps to Oath.
    Friends,
    // Second option. Its two lines run straight into Oath.
    Duty,
    // Join point where both answers, and anything Branch does not route, meet for the sword oath
    // and the closing pages.
    Oath
};

// clang-format off
// From the raid up to the boss's challenge.
constexpr auto kRaid = Steps(
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Music(0, kMus<"04">), Backdrop(kBac<"ha031000">), Wait(10, 10),
    TextWindow(), Sound(kSnd<"069">), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"合図とともに、ロシュフォールの兵が", u"谷の村へなだれ込んだ。"),
    Speaks<Cast::kNarration>(u"不意を突かれた一味は、", u"次々と捕らえられていった。"),
    Speaks<Cast::kNarration>(u"密輸の荷も、帳簿も、すべて押さえられた。"),
    Speaks<Cast::kNarration>(u"だが、頭目の女だけが", u"包囲を破って姿を消した。"),
    Music(30, kMus<"05">), Backdrop(kBac<"ha041000">), Wait(10, 10), TextWindow(), CastFace<Cast::kSmugglerBoss, 0, 1>(),
    Speaks<Cast::kSmugglerBoss>(u"……やっぱり、あんただったのかい。"),
    ReplayGuard()
);

// From the boss's fall to lord 10's oath.
constexpr auto kFallAndOath = Steps(
    Sound(kSnd<"011">), CastFace<Cast::kSmugglerBoss, 0, 1>(), TextWindow(),
    Speaks<Cast::kSmugglerBoss>(u"あたしを騙したこと、", u"あの世で後悔させてやるよ！"),
    ClearScreen(), Overlay(kBac<"hb020003">), Sound(kSnd<"007">), Wait(0, 30),
    Music(30, nullptr), Sound(kSnd<"015">), Backdrop(kBac<"hb000200">), Wait(0, 30),
    TextWindow(), CastFace<Cast::kSmugglerBoss, 0, 1>(),
    Speaks<Cast::kSmugglerBoss>(u"ちくしょう……", u"あたしの、村が……。"),
    Sound(kSnd<"020">), FadeOutScene(),
    Music(0, kMus<"09">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha020000">), Wait(30, 30),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha070000">), FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), Wait(10, 20, kTrs<"6">),
    WindowWithFace(),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"姫君。あなたの騎士のおかげで、", u"密輸団は滅びましたわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"頭目の女は、最後まで抵抗したそうですわね。"),
    PairSpeaks<Cast::kRegent, 20, Cast::kMarguerite, 40, Cast::kRegent>(u"はい。降伏を拒み、", u"騎士に斬りかかって討たれたと。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), Speaks<Cast::kMarguerite, 4>(Layer::Figure2, u"……そう。これで、夫も浮かばれますわ。"),
    ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha080000">), Wait(0, 10), WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"姫様、村から押収した財宝の目録でございます。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"大半は、国境の領地から", u"奪われたり盗まれたりした品のようです。"),
    Speaks<Cast::kRegent, 3>(Layer::Figure1, u"この財宝、いかがいたしましょう。"),
    FigureByCode<Cast::kRegent, 30>(Layer::Figure1), ChoicePromptKeepingFace(),
    Choose(u"scr/2642.txt(786)", u"奪われた領地に返して", u"城の宝物庫に納めて"),
    Branch(Solved::Returned, Solved::Stored), Goto(Solved::Tell),
    Label(Solved::Returned), Speaks<Cast::kPrincess>(u"奪われた領地に返してあげて。"), Goto(Solved::Tell),
    Label(Solved::Stored), Speaks<Cast::kPrincess>(u"城の宝物庫に納めておいて。"),
    Label(Solved::Tell), Speaks<Cast::kRegent, 3>(Layer::Figure1, u"かしこまりました。そのようにいたします。"),
    Music(0, kMus<"08">), ClearScreen(), CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha160000">), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kMarguerite, 13>(Layer::Figure2, u"姫君。改めて、お礼を申し上げますわ。"),
    FigureByCode<Cast::kMarguerite, 30>(Layer::Figure2), ChoicePromptKeepingFace(),
    Choose(u"scr/2642.txt(864)", u"わたしたち、友達でしょう？", u"領主として当然のことよ"),
    Branch(Solved::Friends, Solved::Duty), Goto(Solved::Oath),
    Label(Solved::Friends), Speaks<Cast::kPrincess>(u"わたしたち、友達でしょう？"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"……友達。ええ、そうですわね。", u"ありがとう、姫君。"), Goto(Solved::Oath),
    Label(Solved::Duty), Speaks<Cast::kPrincess>(u"領主として当然のことよ。礼には及ばないわ。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"当然、ですか。", u"その当然を果たせる方は、", u"そう多くはありませんのよ。"),
    Label(Solved::Oath),
    Sound(kSnd<"027">),
    Speaks<Cast::kMarguerite, 23>(Layer::Figure2, u"姫君。マルグリット・ド・ロシュフォール、", u"この剣をあなたに捧げます。"),
    Speaks<Cast::kMarguerite, 23>(Layer::Figure2, u"剣誓の儀では、わたくしの剣は", u"姫君のものですわ。"),
    FadeOutSceneAlt(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kMarguerite, 231>(Layer::Figure2), Sound(kSnd<"023">), Wait(10, 10),
    WindowWithFace(),
    Speaks<Cast::kMarguerite, 13>(Layer::Figure2, u"これで、わたくしは姫君の臣下。"),
    Speaks<Cast::kMarguerite, 3>(Layer::Figure2, u"ですから、ひとつだけ約束なさい。", u"ロシュフォールの民を、決して裏切らないと。")
);
// clang-format on

// The knight who cut through the ring challenges the boss in their own
// words; she answers them (briefer to the knight who speaks least).
void ChallengeAndAnswer(SceneScript& s)
{
    // The knight's challenge comes first. The boss's portrait goes up only afterwards, so her
    // answer is shown under her own face.
    SayChallengeReply(s);
    Show(s, Layer::Face, PictureOf<Cast::kSmugglerBoss, 1>());
    // Subject picks the reply: only kKnightWithShortAnswer gets the shorter line.
    if (s.Subject == kKnightWithShortAnswer)
        Speaks(s, Cast::kSmugglerBoss, u"……口数の少ない男だね。", u"いいさ、剣で語り合おうじゃないか。");
    else
        Speaks(s, Cast::kSmugglerBoss, u"はっ、よくもぬけぬけと。", u"あたしの懐に潜り込んで、",
            u"全部売り渡したってわけかい。");
    // Transition values are set to zero, then the page waits on kPageWait for a click, so the
    // reply stays up until the player moves on. Only then can SmugglersSolvedBody go on to
    // kFallAndOath.
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
}

// Runs the raid, then the challenge (skipped in replay), then the fall and oath pages, and finally
// applies the outcome. Returns 0 if either step list or CanContinue stops it, returns EndScene's
// result when the run counts as a replay, and returns 1 after a real play has written
// VarForcedVote10 and moved area 10 to faction 1. The same name string goes to both RunSteps calls
// and to kSolvedBodyDef.
int SmugglersSolvedBody(SceneScript& s)
{
    // kRaid ends with the boss's first line and then ReplayGuard. A false result stops the scene
    // here with nothing written.
    if (!RunSteps<kRaid>(s, u"Scr2642SmugglersSolvedBody"))
        return 0;
    // In replay mode the challenge exchange, which depends on Subject, is replaced by a fade and a
    // short frame wait.
    if (s.ReplayMode())
    {
        FadeOutScene(s);
        // Twenty frames give the fade time to play before kFallAndOath begins.
        s.Drama->WaitFrames(20);
    }
    else
    {
        ChallengeAndAnswer(s);
    }
    // CanContinue is checked first; when it fails, kFallAndOath is never run.
    if (!CanContinue(s) || !RunSteps<kFallAndOath>(s, u"Scr2642SmugglersSolvedBody"))
        return 0;
    // ReplayMode returns an assignable reference. It is overwritten here with IsFunMode, so the
    // value that steered the challenge step does not decide how the scene ends.
    s.ReplayMode() = s.Data->IsFunMode();
    // Fun-mode plays finish through EndScene without touching VarForcedVote10 or area 10.
    if (s.ReplayMode())
        return EndScene(s);
    // Written only outside replay, after both step lists have completed.
    WriteVar(s, VarForcedVote10, 1);
    // Area may return null. The faction change is then skipped, but the result is still 1.
    if (IGTavData::IArea* area = s.Data->Area(10))
        area->SetFaction(1);
    return 1;
}
// Defined once, so the same definition serves as the Call target inside kSolved and as its own
// entry in kScenes.
constexpr SceneDef kSolvedBodyDef = SceneFunction(u"Scr2642SmugglersSolvedBody", &SmugglersSolvedBody);

// clang-format off
constexpr Step kSolved[] = { Call(kSolvedBodyDef), EndScene() };
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kInfiltration>(u"Scr26xxSmugglersInfiltration"),
    Scene<kTest>(u"Scr26xxSmugglersTest"),
    Scene<kInvestigation>(u"Scr26xxSmugglersInvestigation"),
    Scene<kSolved>(u"Scr2642SmugglersSolved"),
    kSolvedBodyDef,
};

} // namespace

// Hands out all five definitions: the three reports, the solved scene and its body. The span views
// a namespace-scope constexpr array, so it stays valid for the whole program.
std::span<const SceneDef> Lord10SmugglerScenes()
{
    return kScenes;
}

} // namespace GTav
