/*
 * Holds two scripted scenes as constant step lists and exposes them through a span over a static
 * table keyed by scene name. The new-game talk sets only figures and lines, and relies on a screen
 * that is already open. The side event builds its own screens in two stages. Each stage is
 * cleared, redrawn and given a text window before anyone speaks.
 */
#include "scenario/freetime/RegentTalkGreatVoyage.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "cast/Knights34Cast.h"
#include "script/kit/ScenePaths.h"

namespace GTav
{

namespace
{

using namespace Kit;

// No backdrop, window or transition here: the maid and regent figures swap codes at each change of
// speaker, over whatever screen is already showing.
constexpr Step kNewGameRegentTalk[] = {
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"はぁ……もうくたくたです……。", u"頭がぱんぱんになっちゃいました。", u""),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫殿下、一度にすべてを覚える必要は", u"ございません。", u"ご安心くだされ。"),
    Speaks<Cast::kRegent>(
        u"執務室にて、政治についてお尋ねいただければ、", u"いつでも今の説明を", u"お聞きになれます。"),
    Speaks<Cast::kRegent>(u"お忘れになった折には、", u"遠慮なくお越しくだされ。", u""),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"わからなくなったら、", u"お城の散歩から執務室へ行って、", u"摂政様に聞けばいいんですね！"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1),
    FigureByCode<Cast::kRegent, 41>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"左様。", u"さて、今のうちに確かめておきたいことは", u"ございますかな？"),
};

// Each of the two stages clears the screen and text, hides the window, transitions, sets a
// backdrop and waits before showing the window again. The face layer is cleared before Cedric
// speaks and once more at the end.
constexpr Step kGreatVoyage[] = {
    ClearScreen(),
    ClearText(),
    HideTextWindow(),
    Transition(0),
    Backdrop(kBac<"hb000100">),
    Wait(10, 10),
    TextWindow(),
    Speaks<Cast::kNarration>(
        u"セドリックは、働きかけのため", u"この地に遣わされていた。", u"そして再び、隣国の噂を集めてきたのだった。"),
    ClearScreen(),
    ClearText(),
    HideTextWindow(),
    Transition(0),
    Music(0, kMus<"03">),
    Backdrop(kBac<"ha300200">),
    Wait(10, 10),
    TextWindow(),
    ClearLayer(Layer::Face),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"西の隣国は、大きな船を連ねて", u"海の彼方へ乗り出しているそうだ。", u""),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure1),
    Speaks<Cast::kPettyOfficial>(u"はあ、大航海ですか。", u"景気のいい話ですねえ。"),
    ClearLayer(Layer::Face),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure1),
    Speaks<Cast::kCedric>(u"わが国も、いずれは海の向こうに", u"目を向けねばなるまいな。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure1),
    Speaks<Cast::kPettyOfficial>(u"とんでもない！", u"隣国と戦にでもなったら、", u"戦場になるのはこの土地なんですよ！"),
    ClearLayer(Layer::Face),
};

// Registered as NewGameRegentTalk and SideEventGreatVoyage; lookups go by these strings.
constexpr SceneDef kScenes[] = {
    Scene<kNewGameRegentTalk>(u"NewGameRegentTalk"),
    Scene<kGreatVoyage>(u"SideEventGreatVoyage"),
};

} // namespace

// Returns a view of the static table, valid for the whole program.
std::span<const SceneDef> RegentTalkGreatVoyageScenes()
{
    return kScenes;
}

} // namespace GTav
