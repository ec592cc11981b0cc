// The states a scene is played in besides the fresh one of the walk
// (SceneWalk.h): a duel's exchange, a summoned guest's affinity, a knight's
// story as far as its variable says, the call concerning the member itself,
// for the scenes that pick what they play by them (kStatesOfScenes); and a
// new game's world and the gallery's replay for every scene (kEveryScene).
// The scene-play digests and the message window's check play them alike.
#pragma once

#include "script/state/InitialState.h"
#include "tests/script/SceneWalk.h"

#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace GTavTest
{

// A state a scene is played in besides the fresh one, named in its lines
// ("DispatchDamageReaction#8 @light1 [0]").
struct StartingState
{
    const char* name;
    Prepare prepare;
};

// A duel's exchange as the damage reactions read it: the member's unit has
// 3 stamina and took `Damage`, the exchange's count picks the variant, and
// the member won it against an opponent who lost 2 (the black noble drinks
// that blood); Down: the member was knocked down (its death scene).
template <int Damage, int Variant, bool Down = false>
void Exchange(const GTav::SceneDef& scene, GTav::CGTavScr& s, FakeData& data)
{
    if (scene.unit > 0 && scene.unit < GTav::kUnitCount)
        data.block.units[scene.unit].stamina = 3;
    s.Round[GTav::CGTavScr::kRoundDamage] = Damage;
    s.Round[GTav::CGTavScr::kRoundDown] = Down ? 1 : 0;
    s.Round[GTav::CGTavScr::kRoundOutcome] = 2;
    s.Round[GTav::CGTavScr::kRoundOtherDamage] = 2;
    s.RoundCount = Variant;
}

inline constexpr StartingState kExchanges[] = {
    { "untouched", &Exchange<0, 0> },
    { "light0", &Exchange<1, 0> },
    { "light1", &Exchange<1, 1> },
    { "light2", &Exchange<1, 2> },
    { "light3", &Exchange<1, 3> },
    { "medium0", &Exchange<2, 0> },
    { "medium1", &Exchange<2, 1> },
    { "medium2", &Exchange<2, 2> },
    { "medium3", &Exchange<2, 3> },
    { "heavy0", &Exchange<4, 0> },
    { "heavy1", &Exchange<4, 1> },
    { "heavy2", &Exchange<4, 2> },
    { "heavy3", &Exchange<4, 3> },
    { "down", &Exchange<4, 0, true> },
};

// A game as it stands when it begins: the state block of a new game (every
// lord and knight alive where the story puts them, the areas' owners), which
// the walk's fresh data, all zeros but the names, does not hold.
inline void NewGame(const GTav::SceneDef&, GTav::CGTavScr&, FakeData& data)
{
    std::memcpy(&data.block, GTav::InitialStateImage(), sizeof data.block);
}

// Replayed from the gallery: the collection mode, and the replay register a
// scene's guard sets from it.
inline void Replayed(const GTav::SceneDef&, GTav::CGTavScr& s, FakeData& data)
{
    data.state = GTav::kStateFun;
    s.ReplayMode() = 1;
}

// The call concerns the member itself (a family member's unit as the
// call's subject and target), in a new game's world.
inline void SubjectIsMember(const GTav::SceneDef& scene, GTav::CGTavScr& s, FakeData& data)
{
    NewGame(scene, s, data);
    if (scene.unit > 0)
        s.Subject = s.Target = scene.unit;
}

// A summoned guest's affinity, as the call hands it over (a negative one
// counts as the highest).
template <int Value> void SummonValue(const GTav::SceneDef& scene, GTav::CGTavScr& s, FakeData& data)
{
    SubjectIsMember(scene, s, data);
    s.SubjectValue = Value;
}

// A variable of the drama set before the scene runs.
template <const GTav::VarId& Var, int Value> void WithVariable(const GTav::SceneDef&, GTav::CGTavScr& s, FakeData&)
{
    static_cast<RecordingDrama&>(*s.Drama).variables[Var] = Value;
}

// Variables of the drama set to 1 before the scene runs (the sites seen).
template <const GTav::VarId&... Vars> void WithVariablesSet(const GTav::SceneDef&, GTav::CGTavScr& s, FakeData&)
{
    ((static_cast<RecordingDrama&>(*s.Drama).variables[Vars] = 1), ...);
}

inline constexpr StartingState kSubjectIsMember[] = { { "subject", &SubjectIsMember } };
inline constexpr StartingState kSummonValues[] = {
    { "value-1", &SummonValue<-1> },
    { "value8100", &SummonValue<8100> },
    { "value7000", &SummonValue<7000> },
    { "value6400", &SummonValue<6400> },
    { "value4900", &SummonValue<4900> },
    { "value3600", &SummonValue<3600> },
    { "value0", &SummonValue<0> },
};

// A knight's story as far as its variable says.
inline constexpr StartingState kStoryActive22[] = { { "story22", &WithVariable<GTav::VarStoryActive22, 1> } };
inline constexpr StartingState kProgress22[] = {
    { "progress22=2", &WithVariable<GTav::VarProgress22, 2> },
    { "progress22=3", &WithVariable<GTav::VarProgress22, 3> },
    { "progress22=9", &WithVariable<GTav::VarProgress22, 9> },
    { "progress22=10", &WithVariable<GTav::VarProgress22, 10> },
    { "progress22=11", &WithVariable<GTav::VarProgress22, 11> },
};
inline constexpr StartingState kOldFlame7[] = { { "oldflame7", &WithVariable<GTav::VarOldFlame7, 1> } };
// The holy sword sites seen when lord 12's quest starts: site C alone, or
// any two sites.
inline constexpr StartingState kSwordSitesSeen[] = {
    { "sites=C", &WithVariablesSet<GTav::VarHolySwordSiteC> },
    { "sites=A+B", &WithVariablesSet<GTav::VarHolySwordSiteA, GTav::VarHolySwordSiteB> },
    { "sites=A+C", &WithVariablesSet<GTav::VarHolySwordSiteA, GTav::VarHolySwordSiteC> },
    { "sites=B+C", &WithVariablesSet<GTav::VarHolySwordSiteB, GTav::VarHolySwordSiteC> },
};
inline constexpr StartingState kQuestionChoice24[] = {
    { "question24=1", &WithVariable<GTav::VarQuestionChoice24, 1> },
    { "question24=2", &WithVariable<GTav::VarQuestionChoice24, 2> },
    { "question24=3", &WithVariable<GTav::VarQuestionChoice24, 3> },
};

// Scene functions and tables that pick what they play by a state the fresh
// one does not hold: each is played in these states too. A scene of a
// family names every member. Columns: scene, states.
struct StatesOfScene
{
    std::u16string_view scene;
    std::span<const StartingState> states;
};
inline constexpr StatesOfScene kStatesOfScenes[] = {
    { u"DispatchDamageReaction", kExchanges },
    { u"SummonLine", kSummonValues },
    { u"AidAccept", kSubjectIsMember },
    { u"AidRefuse", kSubjectIsMember },
    { u"AssassinatedLine", kSubjectIsMember },
    { u"DeathLine", kSubjectIsMember },
    { u"DisgraceLine", kSubjectIsMember },
    { u"DuelOpeningAttack", kSubjectIsMember },
    { u"DuelOpeningDefence", kSubjectIsMember },
    { u"FundingAccept", kSubjectIsMember },
    { u"FundingOffer", kSubjectIsMember },
    { u"FundingRefuse", kSubjectIsMember },
    { u"GiftFromPrincess", kSubjectIsMember },
    { u"GiftToPrincess", kSubjectIsMember },
    { u"Scr4120GracefulCrueltyDuel", kStoryActive22 },
    { u"Scr4153DeathmatchSummons", kStoryActive22 },
    { u"Scr4151TrailOfNightmares", kProgress22 },
    { u"Scr4151ParentsLoveChildsHatred", kProgress22 },
    { u"Scr4170EndingLeadInCourt", kOldFlame7 },
    { u"Scr4351PaintingQuestion", kQuestionChoice24 },
    { u"Scr0542VisitToLord12", kSwordSitesSeen },
};

// States every scene is played in too; a path is recorded only where it
// plays otherwise than the fresh path of the same answers (a scene that never
// reads the state adds no line).
inline constexpr StartingState kEveryScene[] = {
    { "newgame", &NewGame },
    { "replayed", &Replayed },
};

// The states a scene is played in besides the fresh one, by its rows.
inline std::vector<StartingState> StatesOf(const GTav::SceneDef& scene)
{
    std::vector<StartingState> states;
    for (const StatesOfScene& row : kStatesOfScenes)
        if (scene.name && row.scene == scene.name)
            states.insert(states.end(), row.states.begin(), row.states.end());
    return states;
}

} // namespace GTavTest
