// Every registered scene has a caller: the names the script frame's own
// code plays (kFrameScenes, script/registry/FrameScenes.h), the gallery, the character-call dispatcher, the rule
// sets, the ending-partner tables, the first contracts of the new game, or a
// Call step of another scene's table (followed into tables that are not
// registered themselves), or another scene that plays it while it runs (the
// scene functions that pick a room's piece, a unit's death scene and so on,
// heard through the runner on every choice path by the play walk, which
// records them in tests/script/data/scene_play.txt and proves the record
// true: ScenePlayTest.cpp). A family member counts as
// called when its family is called for its unit (or for the call's subject,
// target or area).
#include "platform/Utf16.h"
#include "script/dispatch/DispatchCharaCall.h"
#include "script/ending/EndingTables.h"
#include "script/kit/SceneRegistry.h"
#include "script/opening/NewGame.h"
#include "script/registry/FrameScenes.h"
#include "script/registry/SceneCatalog.h"
#include "script/rules/RuleRegistry.h"
#include "tests/script/ExpectedDigests.h"
#include "tests/script/SceneWalk.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

namespace GTavTest
{
namespace
{

constexpr int kAnyUnit = -1; // a family called for whoever the call concerns

// Scenes a scene function picks while it runs, by a value the fresh state of
// this test does not hold (the unit of a duel, a room's visit, the partner
// chosen): no table names them, and the walk above does not take the branch
// that plays them. Each row is a name prefix and who picks the scene. To be
// emptied as those functions declare what they may play.
struct PickedAtRunTime
{
    std::u16string_view prefix;
    const char* picker;
};
// clang-format off
constexpr PickedAtRunTime kPickedAtRunTime[] = {
    { u"ProxyIntro", "the duel plays the introduction of the proxy it names (DispatchProxyIntro)" },
    { u"DeathScene", "the damage reactions play the death scene of the unit that falls" },
    { u"Scr91xxStroll", "the stroll rooms pick their intro, chatter, gift, find and close by visit, turn and goods" },
    { u"Scr9111Stroll", "the stables pick their pieces by visit, turn and goods" },
    { u"Scr9102Stroll", "the throne room picks its pieces by visit and turn" },
    { u"Labyrinth", "the labyrinth run plays the floor, retry, return, defeat or death its progress calls for" },
    { u"Scr0080FestivalWith", "the festival plays the scene of the partner the princess chose" },
    { u"Scr0571Ending", "the black noble's ending plays the farewell of each ally who stands with her" },
    { u"Scr0553Topic", "the black noble's talk plays the topic the princess picks" },
    { u"Scr0520JoinsReactionOf", "the riot council plays the reaction of each lord who joins" },
};
// Single scenes a story scene's function plays on a branch the fresh state
// does not take.
constexpr std::u16string_view kPlayedOnAnotherBranch[] = {
    u"Scr0050StairsUnderThrone",
    u"Scr0542AnswerLord12Of3",
    u"Scr0520RiotCouncil3",
    u"Scr0000LordsRefuseAllegiance",
    u"Scr0071RevolutionAverted",
    u"Scr02xxCivilWarPart1",
    u"Scr4110HireScoutedArrival",
    u"Scr4110HireClosing",
    u"Scr6020ArrestBJailed",
    u"Scr6051JetBlackKiller2With33",
    u"Scr22xxGhostLordTruthWith35",
    u"Scr60xxObsidianCastleArrowFinish",
    u"Scr60xxObsidianCastleStrengthFinish",
    u"Scr60xxObsidianCastleVictory",
    u"Scr4370RequestToHusband",
    u"Scr4351PaintingQuestion",
    u"Scr6142FirstKeyQuestBody",
    u"Scr6142FourthKeyVictory",
    u"Scr6142FourthKeyEscape",
    u"Scr6142FourthKeyHomeward",
    u"Scr4172LoyaltyPledge", // knight 22's ending connector, while lord 10 lives
    u"Scr4172LostDaughterTale",
    u"Scr2620ThrustLands", // lord 10's bout, when the princess's prowess beats hers
    u"Scr2620FeintWorks", // the same, when the princess's wisdom beats lord 10's prowess
    u"Scr2620FencingWon", // after either
    u"Scr4120GracefulCrueltyDefender28", // the night attack, while knights 28, 38 and 22 serve the princess
    u"Scr4120GracefulCrueltyDefender38",
    u"Scr4120GracefulCrueltyKnightArrives",
    u"Scr4120GracefulCrueltyDuel",
    u"Scr4171EndingLadies", // knight 22's ending, while knights 25, 28 and 34 live
    u"Scr4171Ending28",
    u"Scr4171Ending34",
    u"Scr70xxSubjugationDuelWithSword", // the subjugation order, once knight 38 holds the knight king's sword
    u"Scr70xxRuinApostleStrike", // the fight with the apostle of ruin, won by knight 38's prowess or in a replay
    u"Scr70xxRuinApostleVictory",
    u"Scr70xxEternalApostleVictory", // the fight with the eternal apostle, won by knight 38's prowess or in a replay
    u"Scr6870EndingLeadInDarkPath", // knight 36's lead-in, once the princess's ability 0 reaches 3600
};
// clang-format on

bool PickedWhileRunning(std::u16string_view name)
{
    for (const PickedAtRunTime& row : kPickedAtRunTime)
        if (name.substr(0, row.prefix.size()) == row.prefix)
            return true;
    for (std::u16string_view single : kPlayedOnAnotherBranch)
        if (name == single)
            return true;
    return false;
}

class Callers
{
public:
    Callers()
    {
        AddFrameScenes();
        AddGallery();
        AddDispatcher();
        AddRules();
        AddEndings();
        AddFirstContracts();
        for (const GTav::SceneDef* scene : GTav::AllScenes())
            AddCallsOf(*scene);
        AddPlayedByOtherScenes();
    }

    bool Reach(const GTav::SceneDef& scene) const
    {
        std::u16string name(scene.name ? scene.name : u"");
        if (_called.count({ name, scene.unit }) || PickedWhileRunning(name))
            return true;
        return scene.unit != 0 && _called.count({ name, kAnyUnit });
    }

private:
    void Add(const char16_t* name, int unit = 0)
    {
        if (name)
            _called.insert({ name, unit < 0 ? kAnyUnit : unit });
    }

    void AddFamily(const char16_t* family, GTav::MemberSet members)
    {
        for (int id : GTav::MemberIds(members))
            Add(family, id);
    }

    // A family the frame plays is called for each member of its set.
    void AddFrameScenes()
    {
        for (const char16_t* name : GTav::FrameScenes())
        {
            Add(name);
            if (const GTav::FamilyInfo* family = GTav::FindFamily(name))
                AddFamily(name, family->members);
        }
    }

    void AddGallery()
    {
        for (int category = 1; category <= 40; ++category)
            for (const char16_t* root : GTav::GalleryRoots(category))
                Add(root);
    }

    void AddDispatcher()
    {
        for (const GTav::DispatchRow& row : GTav::DispatchRows())
        {
            if (row.play == GTav::Play::Single)
                Add(row.scene);
            else if (row.play == GTav::Play::Member || row.play == GTav::Play::Search)
                AddFamily(row.scene, row.members);
        }
    }

    void AddRules()
    {
        for (const GTav::RuleSet* set : GTav::AllRuleSets())
            for (const GTav::RuleSection& section : set->sections)
                for (const GTav::RuleBlock& block : section.blocks)
                    for (const GTav::SceneRef& scene : block.scenes)
                        Add(scene.name, scene.unit);
    }

    void AddEndings()
    {
        for (const GTav::LeadInRow& row : GTav::LeadInRows())
        {
            Add(row.scene);
            Add(row.variant);
        }
        for (const GTav::CrowningRow& row : GTav::CrowningRows())
            for (const char16_t* scene : { row.chancellor[0], row.chancellor[1], row.blackNoble[0], row.blackNoble[1] })
                Add(scene);
        for (const GTav::PairEpilogueRow& row : GTav::PairEpilogueRows())
            Add(row.scene);
    }

    void AddFirstContracts()
    {
        for (int knight = 1; knight <= 59; ++knight)
        {
            if (const GTav::FirstContract* row = GTav::FindFirstContract(knight))
            {
                Add(row->scene);
                Add(row->wrapper);
            }
        }
    }

    void AddCallsOf(const GTav::SceneDef& scene)
    {
        if (!_walked.insert(&scene).second || !scene.steps)
            return;
        for (std::size_t i = 0; i < scene.steps.size(); ++i)
        {
            if (scene.steps[i].op != GTav::Op::Call || !scene.steps[i].scene)
                continue;
            const GTav::SceneDef& called = *scene.steps[i].scene;
            Add(called.name, called.unit);
            AddCallsOf(called);
        }
    }

    void AddPlayedByOtherScenes()
    {
        for (const auto& [name, unit] : RecordedPlayedScenes(ReadExpectedDigests(kScenePlayFile)))
            _called.insert({ tav::FromUtf8(name), unit });
    }

    std::set<std::pair<std::u16string, int>> _called;
    std::set<const GTav::SceneDef*> _walked;
};

TEST(SceneReachability, EveryRegisteredSceneHasACaller)
{
    Callers callers;
    // A second name for a scene's table (the name a caller uses beside the
    // one the scene is known by) is reached when the table is.
    std::set<const void*> reachedTables;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
        if (callers.Reach(*scene))
            reachedTables.insert(scene->steps ? scene->steps.Storage() : reinterpret_cast<const void*>(scene->fn));
    std::string unreachable;
    int count = 0;
    for (const GTav::SceneDef* scene : GTav::AllScenes())
    {
        const void* table = scene->steps ? scene->steps.Storage() : reinterpret_cast<const void*>(scene->fn);
        if (callers.Reach(*scene) || reachedTables.count(table))
            continue;
        ++count;
        unreachable += " " + SceneTitle(*scene);
    }
    EXPECT_EQ(count, 0) << "registered scenes nothing plays:" << unreachable
                        << "\nfor each, give it the caller that plays it in the game (scenario/README.md, \"Adding a "
                           "scene\"): a rule block whose scenes hold Root(u\"Name\") in script/rules/ (with its "
                           "progress variable), a dispatcher row, a gallery row, another scene's Call step or the "
                           "scene function that plays it; or, where the frame's own code plays it, that code playing "
                           "FrameScene(u\"Name\") and the name in kFrameScenes (script/registry/FrameScenes.h). A "
                           "scene no one is meant to play leaves its story's kScenes";
}

} // namespace
} // namespace GTavTest
