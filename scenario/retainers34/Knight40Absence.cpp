// Knight 40, Michel: feeling useless, he leaves the princess's service to
// grow stronger and goes missing; the court sends a search party or leaves
// him be; he is found, or comes back by himself. The calling rules record
// the events and bring him back into area 1.
#include "cast/Cast.h"
#include "interfaces/GTavState.h"
#include "interfaces/IGTavData.h"
#include "scenario/retainers34/RetainerRoutes.h"
#include "script/ScriptIds.h"
#include "script/query/Queries.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace RetainerRoutes;

// clang-format off
constexpr auto kStory1Pages = Steps(
    SceneOpeningOnOwnFlag(), SetVar(VarStoryStep40, 1), Music(0, kMus<"03">),
    Backdrop(kBac<"ha030000">), Wait(20, 20),
    TextWindow(), FigureByCode<Cast::kMichel, 1031>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"……今日も、僕は何の役にも立てなかった。"),
    Speaks<Cast::kMichel>(u"ほかの騎士たちは戦場で手柄を立てて、", u"姫様に褒めていただいているのに。"),
    Speaks<Cast::kMichel>(u"僕ときたら、稽古でも負けてばかりで、", u"姫様に気をつかわせてばかりだ。"),
    FigureByCode<Cast::kMichel, 1631>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"このまま姫様のおそばにいても、", u"お荷物になるだけじゃないか。"),
    FigureByCode<Cast::kMichel, 1431>(Layer::Figure1),
    Speaks<Cast::kMichel>(u"……決めた。一人で修行に出よう。", u"強くなるまで、城には戻らない。"),
    Speaks<Cast::kMichel>(u"姫様、ごめんなさい。", u"必ず、強くなって帰ってきます。")
);

// The regent and the maid report that Michel is missing.
constexpr auto kStory2Pages = Steps(
    SceneOpeningOnOwnFlag(), SetVar(VarStoryStep40, 2), Music(0, kMus<"06">),
    Backdrop(kBac<"ha080000">), Wait(20, 20),
    WindowWithFace(), FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、ご報告がございます。", u"騎士ミシェルの姿が、数日前から見えませぬ。"),
    Speaks<Cast::kRegent>(u"部屋には書き置きが一枚。", u"『強くなるまで戻りません』とだけ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"料理長も心配しておりました。", u"出ていく前の晩、ひどく思いつめたお顔をしていたと。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"無断で城を離れるなど、", u"騎士としてあるまじき振る舞いでございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"でも摂政様、ミシェル様はきっと", u"ご自分が役に立てないと悩んでいらしたのですわ。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"悩むのは勝手だが、", u"主に黙って出ていくのは筋が違う。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"しかも、聞けば北の森のほうへ", u"向かったという話もございます。"),
    Speaks<Cast::kRegent>(u"あのあたりは近頃、", u"盗賊や獣が出ると聞き及んでおります。"),
    Speaks<Cast::kRegent>(u"未熟な若者が一人で踏み入れば、", u"無事では済まぬやもしれませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……！"),
    Speaks<Cast::kMaid>(u"姫様、どうかミシェル様を", u"探して差し上げてくださいませ。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"あの方は、姫様のためなら", u"どんな無茶でもしてしまう方です。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"探すとなれば、人手も費用もかかります。", u"兵を割けば、領内の守りも手薄になりましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"それでも、放ってはおけませんわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"一方で、自ら望んで出ていった者を", u"連れ戻すのが本人のためになるとも限りませぬ。"),
    Speaks<Cast::kRegent>(u"修行を終えて戻るのを待つのも、", u"主の器量というものでございます。"),
    Speaks<Cast::kRegent>(u"捜索の隊を出すとなれば、", u"四百ほどの費えを見ていただくことになりましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 741>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様……。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"どうなさいますか？"),
    ChoicePrompt(FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>())
);
// clang-format on

constexpr const char16_t* kSearch = u"捜索隊を出しましょう";
// kSearch and kLeave are passed to Choose2 in that order, so picking kSearch yields choice 0 and
// picking kLeave yields choice 1. The echo steps reuse the same strings, so the princess speaks
// exactly the line that was chosen.
constexpr const char16_t* kLeave = u"彼を信じて待ちましょう";

// clang-format off
constexpr Step kSearchEcho[] = {
    Speaks<Cast::kPrincess>(kSearch),
};

// Played only on the search path, when area 1 holds less than kSearchCost and the game is not in
// fun mode. The lines say the search cannot be paid for; the code then lowers the
// Michel-to-princess stat and neither deducts funds nor plays a report.
constexpr Step kShortOfFunds[] = {
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"申し訳ございませぬ、姫様。", u"今の蓄えでは、捜索の隊を出す余裕がございませぬ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 241>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"そんな……お金が足りないなんて。"),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"せめて、城下の皆に", u"見かけたら知らせるよう頼んでおきますわ。"),
};

// Played on the search path whenever the funds check passes or fun mode is on. What follows it is
// either the kStory3 report (fun mode) or the real costs of the search.
constexpr Step kSearchOrdered[] = {
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"かしこまりました。", u"すぐに手練れの者を選んで向かわせましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ありがとうございます、姫様！", u"きっと見つかりますわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"見つけたら、首根っこを掴んででも", u"連れ帰らせますゆえ、ご安心を。"),
};

// Unlike kSearchEcho, this carries the court's reply as well, because the wait path has no funds
// check to branch on afterwards.
constexpr Step kLeaveEcho[] = {
    Speaks<Cast::kPrincess>(kLeave),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"賢明なご判断かと存じます。", u"あの者も騎士の端くれ、自分の足で戻りましょう。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 441>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……はい。", u"無事に帰ってきてくださるといいのですけれど。"),
};

// IfReplay and Label both take this value. The AddAffinity step placed between them is skipped on
// replay, so replaying the report never raises affinity again.
enum class Story3 { AfterAffinity = 1 };
// The report that the search party found Michel. In fun mode it is played straight from
// Scr7220MainStory2 through PlayReport. Its opening marks SeenScr72xxMainStory3 as seen.
constexpr auto kStory3 = Steps(
    SceneOpening(SeenMark::Last, SeenScr72xxMainStory3, ClearScreen(), Transition(0), Music(0, kMus<"06">),
        Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(20, 20)), WindowWithFace(),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、朗報でございます。", u"捜索の隊が、ミシェルを見つけ出しました。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"本当でございますか！", u"ああ、よかった……！"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"北の森の奥、古い猟師小屋に", u"寝泊まりしていたそうです。"),
    Speaks<Cast::kRegent>(u"一人で木を相手に剣を振り、", u"獣を追い払いながら暮らしていたとか。"),
    Speaks<Cast::kRegent>(u"見つけたときには、", u"ずいぶんやつれていたと聞きます。"),
    Speaks<Cast::kRegent>(u"隊の者が姫様のご命令だと告げると、", u"その場で泣き崩れたそうで。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"『姫様がこんな者のために』と、", u"何度も繰り返していたとか。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"まったく、手のかかる若造でございます。"),
    Speaks<Cast::kRegent>(u"とはいえ、腕はいくらか", u"上がっていたようでございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 141>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、修行の成果があったのですね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"わずかばかり、でございます。", u"まだまだ姫様をお守りするには足りませぬ。"),
    Speaks<Cast::kRegent>(u"戻り次第、私が性根を", u"叩き直してやるといたしましょう。"),
    Speaks<Cast::kRegent>(u"無断で城を離れた罰も、", u"しかと受けさせねばなりませぬ。"),
    Speaks<Cast::kRegent>(u"ですが姫様、あの者を迎えるときは、", u"どうか温かい言葉をかけてやってくださいませ。"),
    Speaks<Cast::kRegent>(u"あれは叱られるより、", u"優しくされるほうが堪える性分でございます。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"では、私は隊の者を労ってまいります。"),
    Sound(kSnd<"058">), ClearLayer(Layer::Figure1), Pause(30), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、摂政様ったら。", u"本当は一番心配していらしたのですよ。"),
    Speaks<Cast::kMaid>(u"毎晩、北の森のほうを", u"窓から眺めていらっしゃいましたもの。"),
    Speaks<Cast::kMaid>(u"料理長にも知らせてまいりますわ。", u"きっと、ご馳走を用意して待つと言い出します。"),
    Speaks<Cast::kMaid>(u"姫様、ミシェル様が戻られたら、", u"たくさんお話ししてあげてくださいね。"),
    IfReplay(Story3::AfterAffinity), AddAffinity(1, 40, 1600), Label(Story3::AfterAffinity),
    EndScene()
);

// The report that Michel came back by himself after the princess chose to wait. It has the same
// structure as kStory3, including the replay guard around AddAffinity, and marks
// SeenScr72xxMainStory4.
enum class Story4 { AfterAffinity = 1 };
constexpr auto kStory4 = Steps(
    SceneOpening(SeenMark::Last, SeenScr72xxMainStory4, ClearScreen(), Transition(0), Music(0, kMus<"06">),
        Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(20, 20)), WindowWithFace(),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、ミシェルが戻ってまいりました。", u"自分の足で、城の門をくぐったそうでございます。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"泥だらけで、傷だらけで……", u"でも、晴れやかなお顔をしていらっしゃいました。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"北の森で獣を相手に", u"剣を振り続けていたそうです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様が待っていてくださったと聞いて、", u"ミシェル様、泣いておられましたわ。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"わずかながら、", u"腕も上がっておるようでございます。"),
    Speaks<Cast::kRegent>(u"無断で城を離れた罰は、", u"私がしかと与えておきますゆえ。"),
    Speaks<Cast::kRegent>(u"姫様は、どうか", u"労いの言葉をかけてやってくださいませ。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"料理長が、今夜はご馳走だと", u"張り切っておりますわ。"),
    IfReplay(Story4::AfterAffinity), AddAffinity(1, 40, 1600), Label(Story4::AfterAffinity),
    EndScene()
);
// clang-format on

constexpr int kMichelUnit = 40;
// Compared against area 1's funds before the search is ordered, then subtracted from them. For
// example, funds of 1000 become 600. Funds of 399 take the short-of-funds path, while exactly 400
// is enough.
constexpr int kSearchCost = 400;

// The report scenes are defined once here so that PlayReport and the kScenes table use the same
// definitions.
constexpr SceneDef kStory3Scene = Scene<kStory3>(u"Scr72xxMainStory3");
constexpr SceneDef kStory4Scene = Scene<kStory4>(u"Scr72xxMainStory4");

// Michel leaves: off his master's retainer list, out of play. Made also
// when replayed, in the data the collection mode holds.
int Scr7220MainStory1(SceneScript& s)
{
    // If the pages stop early, 0 is returned before any data is touched, so Michel remains a
    // retainer and stays alive.
    if (!RunSteps<kStory1Pages>(s, u"Scr7220MainStory1"))
        return 0;
    // Each lookup depends on the one before it. Michel's master's location gives the area whose
    // retainer list holds him, and a missing unit, master or area leaves the later pointers null.
    IGTavData::IUnit* michel = s.Data->Unit(kMichelUnit);
    IGTavData::IUnit* master = michel ? s.Data->Unit(static_cast<unsigned>(michel->GetMaster())) : nullptr;
    IGTavData::IArea* area = master ? s.Data->Area(static_cast<unsigned>(master->GetLocation())) : nullptr;
    // Removal happens only when the whole chain resolved. Michel's life is still set below even if
    // no area was found.
    if (area)
        area->RemoveRetainer(kMichelUnit);
    if (michel)
        michel->SetLife(kLifeDead);
    return EndScene(s);
}

// The princess's affinity toward Michel rises unless replaying, then the end.
int CommonEnd(SceneScript& s)
{
    // The princess-to-Michel stat gain is skipped in replay mode. Note that the argument order
    // here is the reverse of the Michel-to-princess calls in Scr7220MainStory2.
    if (!s.ReplayMode())
        AddUnitStat(s, kPrincessUnit, kMichelUnit, 1600);
    return EndScene(s);
}

// In replay the report that follows the decision plays in place of its
// effects.
int PlayReport(SceneScript& s, const SceneDef& report)
{
    // The current scene is faded out first, so the report starts from a cleared screen. EndScene
    // then closes the calling scene once the report returns.
    FadeOutScene(s);
    RunScene(s, report);
    return EndScene(s);
}

// This scene plays the report, takes the two-way choice, stores the choice for the calling rule,
// and then applies the costs and stat changes for the chosen path.
int Scr7220MainStory2(SceneScript& s)
{
    // This change is applied before the pages run, so it stays in effect even when RunSteps stops
    // the scene early.
    AddUnit1Value(s, -300);
    if (!RunSteps<kStory2Pages>(s, u"Scr7220MainStory2"))
        return 0;
    const int choice = Choose2(s, kSearch, kLeave);
    // Once the choice is taken, the function returns 0 without storing the choice or applying any
    // effect if the script cannot go on.
    if (!CanContinue(s))
        return 0;
    s.SceneChoice() = choice; // the path the calling rule reads
    // Area 1 may be missing. Every use below checks home for null, and in that case funds are
    // treated as 0.
    IGTavData::IArea* home = s.Data->Area(1);
    switch (choice)
    {
    // The search path.
    case 0:
        if (!RunSteps<kSearchEcho>(s, u"Scr7220MainStory2"))
            return 0;
        // Result() keeps the funds read at this point. The later deduction is computed from this
        // stored value rather than from a fresh read.
        s.Result() = home ? home->GetFunds() : 0;
        // ReplayMode is set from fun mode here, and fun mode bypasses the funds check that
        // follows.
        s.ReplayMode() = s.Data->IsFunMode();
        if (s.Result() < kSearchCost && !s.ReplayMode())
        {
            if (!RunSteps<kShortOfFunds>(s, u"Scr7220MainStory2"))
                return 0;
            // Refusing the search for lack of money lowers the Michel-to-princess stat by 500.
            // CommonEnd then still applies the princess's gain unless in replay.
            AddUnitStat(s, kMichelUnit, kPrincessUnit, -500);
            return CommonEnd(s);
        }
        if (!RunSteps<kSearchOrdered>(s, u"Scr7220MainStory2"))
            return 0;
        // ReplayMode is read again here, so the branch below follows the current fun-mode state.
        s.ReplayMode() = s.Data->IsFunMode();
        // In fun mode the search's effects are not applied; the kStory3 report plays instead and
        // the scene ends.
        if (s.ReplayMode())
            return PlayReport(s, kStory3Scene);
        // The search costs 100 of the home area's value 0 and raises the Michel-to-princess stat
        // by 500. Funds become the stored amount minus 400, so 1000 becomes 600.
        AddHomeAreaValue0(s, -100);
        AddUnitStat(s, kMichelUnit, kPrincessUnit, 500);
        if (home)
            home->SetFunds(s.Result() - kSearchCost);
        return CommonEnd(s);
    // The wait path has no funds check. It reads fun mode the same way and plays kStory4 in
    // replay.
    case 1:
        if (!RunSteps<kLeaveEcho>(s, u"Scr7220MainStory2"))
            return 0;
        s.ReplayMode() = s.Data->IsFunMode();
        if (s.ReplayMode())
            return PlayReport(s, kStory4Scene);
        // Waiting raises the home area's value 0 by 100 but lowers the Michel-to-princess stat by
        // 500, the reverse of the search path's trade.
        AddHomeAreaValue0(s, 100);
        AddUnitStat(s, kMichelUnit, kPrincessUnit, -500);
        return CommonEnd(s);
    // Any choice other than 0 or 1 is reported as a script error, then the scene ends through
    // CommonEnd like the other paths.
    default:
        s.Drama->ReportScriptError(u"scr/7220.txt(841)");
        return CommonEnd(s);
    }
}

// Both callable scenes are listed with their seen marks, along with the two report scenes so those
// can also be reached by name.
constexpr SceneDef kScenes[] = {
    SceneFunction(u"Scr7220MainStory1", &Scr7220MainStory1, SeenScr7220MainStory1),
    SceneFunction(u"Scr7220MainStory2", &Scr7220MainStory2, SeenScr7220MainStory2),
    kStory3Scene,
    kStory4Scene,
};

} // namespace

// Returns a view over the static kScenes table, which lives for the whole program.
std::span<const SceneDef> Knight40AbsenceScenes()
{
    return kScenes;
}

} // namespace GTav
