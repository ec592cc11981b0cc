// The castle stroll's room drivers: which scenes a visit plays for a state,
// a turn and the goods owned, and what the visit writes; the pages and goods
// of the room scenes; the work words the drivers leave.
#include "scenario/freetime/StrollFrame.h"
#include "script/ScriptIds.h"
#include "tests/freetime/FreeTimeFixture.h"

namespace GTavTest
{
namespace
{

using Scenes = std::vector<std::u16string_view>;

// The stage plays the driver and a second stage plays the listed scenes directly. The driver's
// output must equal the entry sound followed by those scenes' output, so the driver may add
// nothing else.
struct VisitCase
{
    const char16_t* driver;
    // Turn, preset variables, goods owned and area 1's stats, in GameState's brace order. For
    // example, {5, {}, {}, {{2, 4900}}} is turn 5 with area 1's stat 2 at 4900, which picks the
    // dress gift, while 4899 picks chatter 1 and the closing scene.
    GameState setup;
    Scenes scenes; // played in this order after the entry sound
    std::vector<std::pair<GTav::VarId, int>> after; // variables after the visit
    // Goods 1200 to 1799 not listed here, and not in setup.owned, must stay unowned after the
    // visit.
    std::vector<int> granted; // goods owned after the visit
};

// clang-format off
const VisitCase kVisits[] = {
    // Secret room: no introduction; the dress once area 1's stat 2 is above 4899.
    {u"Scr91xxStrollSecretRoom", {5, {}, {}, {{2, 4899}}},
        {u"Scr91xxStrollSecretRoomChatter1", u"Scr91xxStrollSecretRoomClose"}, {}, {}},
    {u"Scr91xxStrollSecretRoom", {5, {}, {}, {{2, 4900}}}, {u"Scr91xxStrollSecretRoomDressGift"}, {}, {1423}},
    {u"Scr91xxStrollSecretRoom", {40, {}, {}, {{2, 9999}}}, {u"Scr91xxStrollSecretRoomDressGift"}, {}, {1423}},
    {u"Scr91xxStrollSecretRoom", {20, {}, {}, {{2, 100}}}, {u"Scr91xxStrollSecretRoomBedGift"}, {}, {1757}},
    {u"Scr91xxStrollSecretRoom", {12, {}, {}, {{2, 100}}},
        {u"Scr91xxStrollSecretRoomChatter1", u"Scr91xxStrollSecretRoomClose"}, {}, {}},
    {u"Scr91xxStrollSecretRoom", {20, {}, {1757}, {{2, 100}}},
        {u"Scr91xxStrollSecretRoomChatter2", u"Scr91xxStrollSecretRoomClose"}, {}, {}},
    {u"Scr91xxStrollSecretRoom", {36, {}, {}, {{2, 100}}}, {u"Scr91xxStrollSecretRoomBedGift"}, {}, {1757}},
    {u"Scr91xxStrollSecretRoom", {37, {}, {1423}, {{2, 9999}}},
        {u"Scr91xxStrollSecretRoomChatter4", u"Scr91xxStrollSecretRoomClose"}, {}, {}},
    {u"Scr91xxStrollSecretRoom", {49, {}, {1757}}, {u"Scr91xxStrollSecretRoomClose"}, {}, {}},

    // Spirit room.
    {u"Scr91xxStrollSpiritRoom", {30}, {u"Scr91xxStrollSpiritRoomIntro"}, {{GTav::VarSpiritRoomEvent, 1}}, {}},
    {u"Scr91xxStrollSpiritRoom", {30, {{GTav::VarSpiritRoomEvent, 1}}},
        {u"Scr91xxStrollSpiritRoomChatter3", u"Scr91xxStrollSpiritRoomClose"}, {{GTav::VarSpiritRoomEvent, 1}}, {}},
    {u"Scr91xxStrollSpiritRoom", {48, {{GTav::VarSpiritRoomEvent, 1}}},
        {u"Scr91xxStrollSpiritRoomChatter4", u"Scr91xxStrollSpiritRoomClose"}, {}, {}},

    // Kitchen: the number of the event played last blocks it; its gift too.
    {u"Scr91xxStrollKitchen", {20}, {u"Scr91xxStrollKitchenIntro"}, {{GTav::VarKitchenEvent, 1}}, {}},
    {u"Scr91xxStrollKitchen", {1, {{GTav::VarKitchenEvent, 1}}}, {u"Scr91xxStrollKitchenChatter1", u"Scr91xxStrollKitchenClose"}, {{GTav::VarKitchenEvent, 1}}, {}},
    {u"Scr91xxStrollKitchen", {2, {{GTav::VarKitchenEvent, 1}}}, {u"Scr91xxStrollKitchenCheeseGift"}, {{GTav::VarKitchenEvent, 2}}, {1212}},
    {u"Scr91xxStrollKitchen", {8, {{GTav::VarKitchenEvent, 2}}}, {u"Scr91xxStrollKitchenChatter1", u"Scr91xxStrollKitchenClose"}, {{GTav::VarKitchenEvent, 2}}, {}},
    {u"Scr91xxStrollKitchen", {9, {{GTav::VarKitchenEvent, 2}}}, {u"Scr91xxStrollKitchenSpiceGift"}, {{GTav::VarKitchenEvent, 3}}, {1211}},
    {u"Scr91xxStrollKitchen", {16, {{GTav::VarKitchenEvent, 1}}, {1211}}, {u"Scr91xxStrollKitchenChatter2", u"Scr91xxStrollKitchenClose"}, {{GTav::VarKitchenEvent, 1}}, {}},
    {u"Scr91xxStrollKitchen", {24, {{GTav::VarKitchenEvent, 3}}}, {u"Scr91xxStrollKitchenLiquorGift"}, {{GTav::VarKitchenEvent, 4}}, {1204}},
    {u"Scr91xxStrollKitchen", {25, {{GTav::VarKitchenEvent, 4}}}, {u"Scr91xxStrollKitchenOmeletteGift"}, {{GTav::VarKitchenEvent, 5}}, {1201}},
    {u"Scr91xxStrollKitchen", {36, {{GTav::VarKitchenEvent, 1}}}, {u"Scr91xxStrollKitchenChatter3", u"Scr91xxStrollKitchenClose"}, {}, {}},
    {u"Scr91xxStrollKitchen", {40, {{GTav::VarKitchenEvent, 1}}}, {u"Scr91xxStrollKitchenChatter4", u"Scr91xxStrollKitchenClose"}, {}, {}},
    {u"Scr91xxStrollKitchen", {41, {{GTav::VarKitchenEvent, 5}}}, {u"Scr91xxStrollKitchenChickenGift"}, {{GTav::VarKitchenEvent, 6}}, {1223}},
    {u"Scr91xxStrollKitchen", {45, {{GTav::VarKitchenEvent, 6}}}, {u"Scr91xxStrollKitchenChatter4", u"Scr91xxStrollKitchenClose"}, {{GTav::VarKitchenEvent, 6}}, {}},
    {u"Scr91xxStrollKitchen", {49, {{GTav::VarKitchenEvent, 1}}}, {u"Scr91xxStrollKitchenClose"}, {}, {}},

    // Stables: introduction, charm, foal (from turn 2); the horse change after.
    {u"Scr9111StrollStables", {1}, {u"Scr9111StrollStablesIntro"}, {{GTav::VarStablesEvent, 1}}, {}},
    {u"Scr9111StrollStables", {1, {{GTav::VarStablesEvent, 1}}}, {u"Scr9111StrollStablesCharmFind"}, {{GTav::VarStablesEvent, 2}}, {1281}},
    {u"Scr9111StrollStables", {1, {{GTav::VarStablesEvent, 2}}}, {u"Scr9111StrollStablesChatter1", u"Scr9111StrollStablesClose"}, {{GTav::VarStablesEvent, 2}}, {}},
    {u"Scr9111StrollStables", {2, {{GTav::VarStablesEvent, 2}}}, {u"Scr9111StrollStablesFoal"}, {{GTav::VarStablesEvent, 3}}, {}},
    {u"Scr9111StrollStables", {20, {{GTav::VarStablesEvent, 1}}, {1281}}, {u"Scr9111StrollStablesChatter2", u"Scr9111StrollStablesClose"}, {{GTav::VarStablesEvent, 1}}, {}},
    {u"Scr9111StrollStables", {49, {{GTav::VarStablesEvent, 1}}, {1281}}, {u"Scr9111StrollStablesClose"}, {{GTav::VarStablesEvent, 1}}, {}},

    // Infirmary.
    {u"Scr91xxStrollInfirmary", {40}, {u"Scr91xxStrollInfirmaryIntro"}, {{GTav::VarInfirmaryEvent, 1}}, {}},
    {u"Scr91xxStrollInfirmary", {13, {{GTav::VarInfirmaryEvent, 1}}}, {u"Scr91xxStrollInfirmaryChatter2", u"Scr91xxStrollInfirmaryClose"}, {}, {}},
    {u"Scr91xxStrollInfirmary", {37, {{GTav::VarInfirmaryEvent, 1}}}, {u"Scr91xxStrollInfirmaryChatter4", u"Scr91xxStrollInfirmaryClose"}, {}, {}},

    // Quarters: the music box once the clock story reached step 2, the lamp
    // in turns 21 to 30, then the finds of the quarter.
    {u"Scr91xxStrollQuarters", {25, {{GTav::VarGrandfatherClock, 2}}}, {u"Scr91xxStrollQuartersIntro"}, {{GTav::VarQuartersEvent, 1}, {GTav::VarQuartersEvent2, 0}}, {}},
    {u"Scr91xxStrollQuarters", {25, {{GTav::VarQuartersEvent, 1}, {GTav::VarGrandfatherClock, 2}}}, {u"Scr91xxStrollQuartersMusicBoxFind"}, {{GTav::VarQuartersEvent, 1}, {GTav::VarQuartersEvent2, 1}}, {1243}},
    {u"Scr91xxStrollQuarters", {25, {{GTav::VarQuartersEvent, 1}, {GTav::VarGrandfatherClock, 1}}}, {u"Scr91xxStrollQuartersLampGift"}, {{GTav::VarQuartersEvent, 1}, {GTav::VarQuartersEvent2, 0}}, {1730}},
    {u"Scr91xxStrollQuarters", {25, {{GTav::VarQuartersEvent, 1}, {GTav::VarGrandfatherClock, 2}, {GTav::VarQuartersEvent2, 1}}, {1730}}, {u"Scr91xxStrollQuartersChessFind"}, {{GTav::VarQuartersEvent, 4}}, {1262}},
    {u"Scr91xxStrollQuarters", {25, {{GTav::VarQuartersEvent, 4}, {GTav::VarGrandfatherClock, 2}, {GTav::VarQuartersEvent2, 1}}, {1730}}, {u"Scr91xxStrollQuartersChatter3", u"Scr91xxStrollQuartersClose"}, {{GTav::VarQuartersEvent, 4}}, {}},
    {u"Scr91xxStrollQuarters", {12, {{GTav::VarQuartersEvent, 1}}}, {u"Scr91xxStrollQuartersCardsFind"}, {{GTav::VarQuartersEvent, 2}}, {1286}},
    {u"Scr91xxStrollQuarters", {12, {{GTav::VarQuartersEvent, 1}}, {1286}}, {u"Scr91xxStrollQuartersChatter1", u"Scr91xxStrollQuartersClose"}, {{GTav::VarQuartersEvent, 1}}, {}},
    {u"Scr91xxStrollQuarters", {13, {{GTav::VarQuartersEvent, 2}}}, {u"Scr91xxStrollQuartersQuillFind"}, {{GTav::VarQuartersEvent, 3}}, {1267}},
    {u"Scr91xxStrollQuarters", {20, {{GTav::VarQuartersEvent, 3}}}, {u"Scr91xxStrollQuartersChatter2", u"Scr91xxStrollQuartersClose"}, {{GTav::VarQuartersEvent, 3}}, {}},
    {u"Scr91xxStrollQuarters", {31, {{GTav::VarQuartersEvent, 1}}, {1262}}, {u"Scr91xxStrollQuartersChatter3", u"Scr91xxStrollQuartersClose"}, {}, {}},
    {u"Scr91xxStrollQuarters", {37, {{GTav::VarQuartersEvent, 4}}}, {u"Scr91xxStrollQuartersBookendGift"}, {{GTav::VarQuartersEvent, 6}}, {1268}},
    {u"Scr91xxStrollQuarters", {48, {{GTav::VarQuartersEvent, 6}}}, {u"Scr91xxStrollQuartersChatter4", u"Scr91xxStrollQuartersClose"}, {}, {}},

    // Storehouse: the painting on the second visit whatever the turn; the
    // dictionary in turns 25 to 36; neither writes the state.
    {u"Scr91xxStrollStorehouse", {1}, {u"Scr91xxStrollStorehouseIntro"}, {{GTav::VarStorehouseEvent, 1}}, {}},
    {u"Scr91xxStrollStorehouse", {1, {{GTav::VarStorehouseEvent, 1}}}, {u"Scr91xxStrollStorehousePaintingFind"}, {{GTav::VarStorehouseEvent, 1}}, {1696}},
    {u"Scr91xxStrollStorehouse", {1, {{GTav::VarStorehouseEvent, 1}}, {1696}}, {u"Scr91xxStrollStorehouseChatter1", u"Scr91xxStrollStorehouseClose"}, {}, {}},
    {u"Scr91xxStrollStorehouse", {30, {{GTav::VarStorehouseEvent, 1}}, {1696}}, {u"Scr91xxStrollStorehouseDictionaryFind"}, {{GTav::VarStorehouseEvent, 1}}, {1701}},
    {u"Scr91xxStrollStorehouse", {37, {{GTav::VarStorehouseEvent, 1}}, {1696}}, {u"Scr91xxStrollStorehouseChatter4", u"Scr91xxStrollStorehouseClose"}, {}, {}},

    // Terrace.
    {u"Scr91xxStrollTerrace", {10}, {u"Scr91xxStrollTerraceIntro"}, {{GTav::VarTerraceEvent, 1}}, {}},
    {u"Scr91xxStrollTerrace", {24, {{GTav::VarTerraceEvent, 1}}}, {u"Scr91xxStrollTerraceChatter2", u"Scr91xxStrollTerraceClose"}, {}, {}},

    // Training ground: eight windows of six turns.
    {u"Scr91xxStrollTrainingGround", {10}, {u"Scr91xxStrollTrainingGroundIntro"}, {{GTav::VarTrainingGroundEvent, 1}}, {}},
    {u"Scr91xxStrollTrainingGround", {6, {{GTav::VarTrainingGroundEvent, 1}}}, {u"Scr91xxStrollTrainingGroundChatter1", u"Scr91xxStrollTrainingGroundClose"}, {}, {}},
    {u"Scr91xxStrollTrainingGround", {7, {{GTav::VarTrainingGroundEvent, 1}}}, {u"Scr91xxStrollTrainingGroundChatter2", u"Scr91xxStrollTrainingGroundClose"}, {}, {}},
    {u"Scr91xxStrollTrainingGround", {42, {{GTav::VarTrainingGroundEvent, 1}}}, {u"Scr91xxStrollTrainingGroundChatter7", u"Scr91xxStrollTrainingGroundClose"}, {}, {}},
    {u"Scr91xxStrollTrainingGround", {43, {{GTav::VarTrainingGroundEvent, 1}}}, {u"Scr91xxStrollTrainingGroundChatter8", u"Scr91xxStrollTrainingGroundClose"}, {}, {}},
    {u"Scr91xxStrollTrainingGround", {49, {{GTav::VarTrainingGroundEvent, 1}}}, {u"Scr91xxStrollTrainingGroundClose"}, {}, {}},

    // Garden: the flower bed in turns 13 to 24 while not owned, then the
    // closing scene; the state is written even when the bed is not granted.
    {u"Scr91xxStrollGarden", {15}, {u"Scr91xxStrollGardenIntro"}, {{GTav::VarGardenEvent, 1}}, {}},
    {u"Scr91xxStrollGarden", {15, {{GTav::VarGardenEvent, 1}}}, {u"Scr91xxStrollGardenFlowerBedGift", u"Scr91xxStrollGardenClose"}, {{GTav::VarGardenEvent, 2}}, {1680}},
    {u"Scr91xxStrollGarden", {15, {{GTav::VarGardenEvent, 2}}, {1680}}, {u"Scr91xxStrollGardenChatter2", u"Scr91xxStrollGardenClose"}, {{GTav::VarGardenEvent, 2}}, {}},
    {u"Scr91xxStrollGarden", {15, {{GTav::VarGardenEvent, 1}}, {1680}}, {u"Scr91xxStrollGardenChatter2", u"Scr91xxStrollGardenClose"}, {{GTav::VarGardenEvent, 1}}, {}},
    {u"Scr91xxStrollGarden", {24, {{GTav::VarGardenEvent, 2}}}, {u"Scr91xxStrollGardenFlowerBedGift", u"Scr91xxStrollGardenClose"}, {{GTav::VarGardenEvent, 2}}, {1680}},
    {u"Scr91xxStrollGarden", {12, {{GTav::VarGardenEvent, 1}}}, {u"Scr91xxStrollGardenChatter1", u"Scr91xxStrollGardenClose"}, {{GTav::VarGardenEvent, 1}}, {}},
    {u"Scr91xxStrollGarden", {25, {{GTav::VarGardenEvent, 1}}}, {u"Scr91xxStrollGardenChatter3", u"Scr91xxStrollGardenClose"}, {}, {}},
    {u"Scr91xxStrollGarden", {49, {{GTav::VarGardenEvent, 1}}}, {u"Scr91xxStrollGardenClose"}, {}, {}},

    // Dungeon: the desk in turns 25 to 36; the state stays 1.
    {u"Scr91xxStrollDungeon", {25}, {u"Scr91xxStrollDungeonIntro"}, {{GTav::VarDungeonEvent, 1}}, {}},
    {u"Scr91xxStrollDungeon", {24, {{GTav::VarDungeonEvent, 1}}}, {u"Scr91xxStrollDungeonChatter2", u"Scr91xxStrollDungeonClose"}, {}, {}},
    {u"Scr91xxStrollDungeon", {25, {{GTav::VarDungeonEvent, 1}}}, {u"Scr91xxStrollDungeonIronDeskFind"}, {{GTav::VarDungeonEvent, 1}}, {1642}},
    {u"Scr91xxStrollDungeon", {30, {{GTav::VarDungeonEvent, 1}}, {1642}}, {u"Scr91xxStrollDungeonChatter3", u"Scr91xxStrollDungeonClose"}, {}, {}},
    {u"Scr91xxStrollDungeon", {37, {{GTav::VarDungeonEvent, 1}}}, {u"Scr91xxStrollDungeonChatter4", u"Scr91xxStrollDungeonClose"}, {}, {}},
    {u"Scr91xxStrollDungeon", {49, {{GTav::VarDungeonEvent, 1}}}, {u"Scr91xxStrollDungeonClose"}, {}, {}},

    // Social hall: the handkerchief in turns 13 to 24 at state 1 only.
    {u"Scr91xxStrollSocialHall", {15}, {u"Scr91xxStrollSocialHallIntro"}, {{GTav::VarSocialHallEvent, 1}}, {}},
    {u"Scr91xxStrollSocialHall", {15, {{GTav::VarSocialHallEvent, 1}}}, {u"Scr91xxStrollSocialHallHandkerchiefGift"}, {{GTav::VarSocialHallEvent, 2}}, {1289}},
    {u"Scr91xxStrollSocialHall", {13, {{GTav::VarSocialHallEvent, 1}}}, {u"Scr91xxStrollSocialHallHandkerchiefGift"}, {{GTav::VarSocialHallEvent, 2}}, {1289}},
    {u"Scr91xxStrollSocialHall", {12, {{GTav::VarSocialHallEvent, 1}}}, {u"Scr91xxStrollSocialHallChatter2", u"Scr91xxStrollSocialHallClose"}, {{GTav::VarSocialHallEvent, 1}}, {}},
    {u"Scr91xxStrollSocialHall", {25, {{GTav::VarSocialHallEvent, 1}}}, {u"Scr91xxStrollSocialHallChatter5", u"Scr91xxStrollSocialHallClose"}, {{GTav::VarSocialHallEvent, 1}}, {}},
    {u"Scr91xxStrollSocialHall", {15, {{GTav::VarSocialHallEvent, 1}}, {1289}}, {u"Scr91xxStrollSocialHallChatter3", u"Scr91xxStrollSocialHallClose"}, {{GTav::VarSocialHallEvent, 1}}, {}},
    {u"Scr91xxStrollSocialHall", {20, {{GTav::VarSocialHallEvent, 2}}}, {u"Scr91xxStrollSocialHallChatter4", u"Scr91xxStrollSocialHallClose"}, {{GTav::VarSocialHallEvent, 2}}, {}},
    {u"Scr91xxStrollSocialHall", {48, {{GTav::VarSocialHallEvent, 2}}}, {u"Scr91xxStrollSocialHallChatter8", u"Scr91xxStrollSocialHallClose"}, {}, {}},
    {u"Scr91xxStrollSocialHall", {49, {{GTav::VarSocialHallEvent, 1}}}, {u"Scr91xxStrollSocialHallClose"}, {}, {}},

    // Castle gate.
    {u"Scr91xxStrollCastleGate", {30}, {u"Scr91xxStrollCastleGateIntro"}, {{GTav::VarCastleGateEvent, 1}}, {}},
    {u"Scr91xxStrollCastleGate", {1, {{GTav::VarCastleGateEvent, 1}}}, {u"Scr91xxStrollCastleGateChatter1", u"Scr91xxStrollCastleGateClose"}, {{GTav::VarCastleGateEvent, 1}}, {}},
    {u"Scr91xxStrollCastleGate", {49, {{GTav::VarCastleGateEvent, 1}}}, {u"Scr91xxStrollCastleGateClose"}, {}, {}},

    // Courtyard: the herald on the second visit whatever the turn; the tale
    // again through chatter 1, followed by the closing scene.
    {u"Scr91xxStrollCourtyard", {40}, {u"Scr91xxStrollCourtyardIntro"}, {{GTav::VarCourtyardEvent, 1}}, {}},
    {u"Scr91xxStrollCourtyard", {40, {{GTav::VarCourtyardEvent, 1}}}, {u"Scr91xxStrollCourtyardHerald"}, {{GTav::VarCourtyardEvent, 2}}, {}},
    {u"Scr91xxStrollCourtyard", {5, {{GTav::VarCourtyardEvent, 2}}}, {u"Scr91xxStrollCourtyardChatter1", u"Scr91xxStrollCourtyardClose"}, {{GTav::VarCourtyardEvent, 2}}, {}},
    {u"Scr91xxStrollCourtyard", {13, {{GTav::VarCourtyardEvent, 2}}}, {u"Scr91xxStrollCourtyardChatter2", u"Scr91xxStrollCourtyardClose"}, {}, {}},
    {u"Scr91xxStrollCourtyard", {49, {{GTav::VarCourtyardEvent, 2}}}, {u"Scr91xxStrollCourtyardClose"}, {}, {}},
};
// clang-format on

TEST(StrollRooms, VisitsPlayTheSelectedScenes)
{
    // Kitchen example: at turn 2 with VarKitchenEvent 1, the driver plays CheeseGift, writes 2 and
    // grants 1212. At turn 1 with the same state, it plays chatter 1 and the closing scene and
    // leaves the variable at 1.
    for (const VisitCase& visit : kVisits)
    {
        std::string label = Utf8(visit.driver) + " turn " + std::to_string(visit.setup.turn);
        FreeTimeStage stage(visit.setup);
        ASSERT_TRUE(stage.Play(visit.driver)) << label;
        // Built from the same setup, so scenes that read turn, variables or owned goods behave as
        // they do inside the driver.
        FreeTimeStage alone(visit.setup);
        // Every driver but the courtyard's opens with kEntrySound. The courtyard's opens with
        // snd009, so the expected list is swapped before the scenes' output is appended.
        Calls expected = { std::string("SetSound(") + kEntrySound + ")" };
        if (std::u16string_view(visit.driver) == u"Scr91xxStrollCourtyard")
            expected = { "SetSound(tav/snd/snd009.wav)" };
        for (std::u16string_view scene : visit.scenes)
            EXPECT_TRUE(alone.Play(scene)) << Utf8(scene);
        // Presentation() of both stages is compared, not the raw call logs. Whatever
        // Presentation() leaves out cannot make the driver and the lone scenes differ.
        Calls shown = alone.drama.Presentation();
        expected.insert(expected.end(), shown.begin(), shown.end());
        EXPECT_EQ(stage.drama.Presentation(), expected) << label;
        // Only the listed variables are checked. Rows with an empty list, such as later chatters,
        // make no claim about what the visit writes.
        for (const auto& [variable, value] : visit.after)
            EXPECT_EQ(stage.drama.variables[variable], value) << label << " variable " << variable.Index();
        for (int id : visit.granted)
            EXPECT_EQ(stage.fun.items[id], 1) << label << " goods " << id;
        // Sweeps goods 1200 to 1799. An item counts as owned exactly when this visit granted it or
        // the setup already owned it, so an extra or repeated grant fails here.
        for (int id = 1200; id < 1800; ++id)
        {
            bool granted = std::find(visit.granted.begin(), visit.granted.end(), id) != visit.granted.end();
            bool before = std::count(visit.setup.owned.begin(), visit.setup.owned.end(), id) > 0;
            EXPECT_EQ(stage.fun.items[id] != 0, granted || before) << label << " " << id;
        }
    }
}

// Scene, pages (clicks waited, the notice included) and the goods it grants.
struct SceneCase
{
    // A scene played on a fresh stage with no setup.
    const char16_t* scene;
    // Click waits counted by Pages(), the notice page included. For the courtyard's herald, 8 + 2
    // + 13 adds the tale's picture wait and its pages.
    int pages;
    // The one goods id the scene grants, or 0 for none.
    int goods;
};

// clang-format off
const SceneCase kScenes[] = {
    {u"Scr91xxStrollSecretRoomDressGift", 4, 1423}, {u"Scr91xxStrollSecretRoomBedGift", 4, 1757},
    {u"Scr91xxStrollSecretRoomChatter1", 5, 0}, {u"Scr91xxStrollSecretRoomChatter2", 4, 0},
    {u"Scr91xxStrollSecretRoomChatter3", 6, 0}, {u"Scr91xxStrollSecretRoomChatter4", 6, 0},
    {u"Scr91xxStrollSecretRoomClose", 1, 0},
    {u"Scr91xxStrollSpiritRoomIntro", 4, 0}, {u"Scr91xxStrollSpiritRoomChatter1", 5, 0},
    {u"Scr91xxStrollSpiritRoomChatter2", 12, 0}, {u"Scr91xxStrollSpiritRoomChatter3", 12, 0},
    {u"Scr91xxStrollSpiritRoomChatter4", 4, 0}, {u"Scr91xxStrollSpiritRoomClose", 1, 0},
    {u"Scr91xxStrollKitchenIntro", 5, 0}, {u"Scr91xxStrollKitchenCheeseGift", 3, 1212},
    {u"Scr91xxStrollKitchenSpiceGift", 8, 1211}, {u"Scr91xxStrollKitchenLiquorGift", 2, 1204},
    {u"Scr91xxStrollKitchenOmeletteGift", 2, 1201}, {u"Scr91xxStrollKitchenChickenGift", 2, 1223},
    {u"Scr91xxStrollKitchenChatter1", 8, 0}, {u"Scr91xxStrollKitchenChatter2", 10, 0},
    {u"Scr91xxStrollKitchenChatter3", 9, 0}, {u"Scr91xxStrollKitchenChatter4", 9, 0},
    {u"Scr91xxStrollKitchenClose", 1, 0},
    {u"Scr9111StrollStablesIntro", 6, 0}, {u"Scr9111StrollStablesCharmFind", 2, 1281},
    {u"Scr9111StrollStablesFoal", 10, 0}, {u"Scr9111StrollStablesChatter1", 9, 0},
    {u"Scr9111StrollStablesChatter2", 10, 0}, {u"Scr9111StrollStablesChatter3", 8, 0},
    {u"Scr9111StrollStablesChatter4", 7, 0}, {u"Scr9111StrollStablesClose", 1, 0},
    {u"Scr91xxStrollInfirmaryIntro", 8, 0}, {u"Scr91xxStrollInfirmaryChatter1", 8, 0},
    {u"Scr91xxStrollInfirmaryChatter2", 15, 0}, {u"Scr91xxStrollInfirmaryChatter3", 8, 0},
    {u"Scr91xxStrollInfirmaryChatter4", 18, 0}, {u"Scr91xxStrollInfirmaryClose", 1, 0},
    {u"Scr91xxStrollQuartersIntro", 12, 0}, {u"Scr91xxStrollQuartersMusicBoxFind", 4, 1243},
    {u"Scr91xxStrollQuartersLampGift", 5, 1730}, {u"Scr91xxStrollQuartersCardsFind", 2, 1286},
    {u"Scr91xxStrollQuartersQuillFind", 2, 1267}, {u"Scr91xxStrollQuartersChessFind", 2, 1262},
    {u"Scr91xxStrollQuartersBookendGift", 8, 1268}, {u"Scr91xxStrollQuartersChatter1", 6, 0},
    {u"Scr91xxStrollQuartersChatter2", 4, 0}, {u"Scr91xxStrollQuartersChatter3", 4, 0},
    {u"Scr91xxStrollQuartersChatter4", 3, 0}, {u"Scr91xxStrollQuartersClose", 1, 0},
    {u"Scr91xxStrollStorehouseIntro", 6, 0}, {u"Scr91xxStrollStorehousePaintingFind", 11, 1696},
    {u"Scr91xxStrollStorehouseDictionaryFind", 5, 1701}, {u"Scr91xxStrollStorehouseChatter1", 4, 0},
    {u"Scr91xxStrollStorehouseChatter2", 3, 0}, {u"Scr91xxStrollStorehouseChatter3", 1, 0},
    {u"Scr91xxStrollStorehouseChatter4", 2, 0}, {u"Scr91xxStrollStorehouseClose", 1, 0},
    {u"Scr91xxStrollTerraceIntro", 9, 0}, {u"Scr91xxStrollTerraceChatter1", 4, 0},
    {u"Scr91xxStrollTerraceChatter2", 4, 0}, {u"Scr91xxStrollTerraceChatter3", 5, 0},
    {u"Scr91xxStrollTerraceChatter4", 3, 0}, {u"Scr91xxStrollTerraceClose", 1, 0},
    {u"Scr91xxStrollTrainingGroundIntro", 4, 0}, {u"Scr91xxStrollTrainingGroundChatter1", 7, 0},
    {u"Scr91xxStrollTrainingGroundChatter2", 8, 0}, {u"Scr91xxStrollTrainingGroundChatter3", 4, 0},
    {u"Scr91xxStrollTrainingGroundChatter4", 6, 0}, {u"Scr91xxStrollTrainingGroundChatter5", 7, 0},
    {u"Scr91xxStrollTrainingGroundChatter6", 5, 0}, {u"Scr91xxStrollTrainingGroundChatter7", 5, 0},
    {u"Scr91xxStrollTrainingGroundChatter8", 4, 0}, {u"Scr91xxStrollTrainingGroundClose", 1, 0},
    {u"Scr91xxStrollGardenIntro", 7, 0}, {u"Scr91xxStrollGardenFlowerBedGift", 4, 1680},
    {u"Scr91xxStrollGardenChatter1", 4, 0}, {u"Scr91xxStrollGardenChatter2", 5, 0},
    {u"Scr91xxStrollGardenChatter3", 8, 0}, {u"Scr91xxStrollGardenChatter4", 8, 0},
    {u"Scr91xxStrollGardenClose", 1, 0},
    {u"Scr91xxStrollDungeonIntro", 2, 0}, {u"Scr91xxStrollDungeonIronDeskFind", 5, 1642},
    {u"Scr91xxStrollDungeonChatter1", 4, 0}, {u"Scr91xxStrollDungeonChatter2", 9, 0},
    {u"Scr91xxStrollDungeonChatter3", 3, 0}, {u"Scr91xxStrollDungeonChatter4", 7, 0},
    {u"Scr91xxStrollDungeonClose", 1, 0},
    {u"Scr91xxStrollSocialHallIntro", 7, 0}, {u"Scr91xxStrollSocialHallHandkerchiefGift", 6, 1289},
    {u"Scr91xxStrollSocialHallChatter1", 7, 0}, {u"Scr91xxStrollSocialHallChatter2", 6, 0},
    {u"Scr91xxStrollSocialHallChatter3", 5, 0}, {u"Scr91xxStrollSocialHallChatter4", 5, 0},
    {u"Scr91xxStrollSocialHallChatter5", 5, 0}, {u"Scr91xxStrollSocialHallChatter6", 7, 0},
    {u"Scr91xxStrollSocialHallChatter7", 4, 0}, {u"Scr91xxStrollSocialHallChatter8", 6, 0},
    {u"Scr91xxStrollSocialHallClose", 1, 0},
    {u"Scr91xxStrollCastleGateIntro", 11, 0}, {u"Scr91xxStrollCastleGateChatter1", 6, 0},
    {u"Scr91xxStrollCastleGateChatter2", 7, 0}, {u"Scr91xxStrollCastleGateChatter3", 8, 0},
    {u"Scr91xxStrollCastleGateChatter4", 9, 0}, {u"Scr91xxStrollCastleGateClose", 1, 0},
    // The herald's offer taken (the first option): its pages, the tale's
    // picture wait and twelve pages.
    {u"Scr91xxStrollCourtyardIntro", 3, 0}, {u"Scr91xxStrollCourtyardHerald", 8 + 2 + 13, 0},
    {u"Scr91xxStrollCourtyardHeraldTale", 13, 0}, {u"Scr91xxStrollCourtyardChatter1", 2 + 2 + 13, 0},
    {u"Scr91xxStrollCourtyardChatter2", 9, 0}, {u"Scr91xxStrollCourtyardChatter3", 10, 0},
    {u"Scr91xxStrollCourtyardChatter4", 13, 0}, {u"Scr91xxStrollCourtyardClose", 1, 0},
};
// clang-format on

TEST(StrollRooms, ScenesHaveTheirPagesAndGoods)
{
    for (const SceneCase& row : kScenes)
    {
        FreeTimeStage stage;
        // Default stage: turn, variables and choices come from FreeTimeStage's defaults, so scenes
        // with a choice take its default answer.
        ASSERT_TRUE(stage.Play(row.scene)) << Utf8(row.scene);
        EXPECT_EQ(stage.Pages(), row.pages) << Utf8(row.scene);
        // Finds the single nonzero item among ids 0 to 1999. The result is 0 when none is owned,
        // the id when exactly one is owned, and -1 once a second is seen, because -1 stays truthy
        // and is never overwritten.
        int granted = 0;
        for (int id = 0; id < 2000; ++id)
            if (stage.fun.items[id])
                granted = granted ? -1 : id;
        EXPECT_EQ(granted, row.goods) << Utf8(row.scene);
        if (row.goods)
        {
            // The grant comes before the notice: sound, mark, picture, page.
            Calls notice = stage.Only("SetSound(tav/snd/snd068.wav)");
            // Exactly one snd068 sound, so a scene cannot play the notice twice.
            EXPECT_EQ(notice.size(), 1u);
            EXPECT_TRUE(stage.Has("SetSprite(11,tav/spr/cha/ce710001.spr)"));
        }
    }
}

// A stop on the notice keeps the goods: the grant comes before its page.
TEST(StrollRooms, GrantBeforeNotice)
{
    // Locates the notice's page by one full run, then stops two more runs on either side of it.
    // This shows the grant happens between the wait before the notice and the notice's own wait.
    for (const SceneCase& row : kScenes)
    {
        if (!row.goods)
            continue;
        // The wait of the notice's page: the first after its picture.
        int noticeWait = 0;
        {
            // Probe run. It numbers every WaitFrames, WaitClick and SelectChoice call from 1 and
            // keeps the number of the first one seen after the ce710001 picture. With the picture
            // after the third wait, noticeWait is 4.
            FreeTimeStage stage;
            stage.Play(row.scene);
            int waits = 0;
            bool picture = false;
            for (const std::string& call : stage.drama.calls)
            {
                picture = picture || call == "SetSprite(11,tav/spr/cha/ce710001.spr)";
                bool wait = call.rfind("WaitFrames(", 0) == 0 || call.rfind("WaitClick(", 0) == 0
                    || call.rfind("SelectChoice(", 0) == 0;
                waits += wait;
                if (picture && wait && !noticeWait)
                    noticeWait = waits;
            }
        }
        // Must be above 1 so that the early run below still stops at a positive wait.
        ASSERT_GT(noticeWait, 1) << Utf8(row.scene);
        FreeTimeStage stage;
        // Stopped at the notice's own wait, the goods must already be owned.
        stage.drama.stopAtWait = noticeWait;
        stage.Play(row.scene);
        EXPECT_EQ(stage.fun.items[row.goods], 1) << Utf8(row.scene);
        FreeTimeStage early;
        // Stopped one wait earlier, the goods must not be owned yet. Together with the run above,
        // this pins the grant between the two waits.
        early.drama.stopAtWait = noticeWait - 1;
        early.Play(row.scene);
        EXPECT_EQ(early.fun.items[row.goods], 0) << Utf8(row.scene);
    }
}

// The last SetTextLines on layer 1 is the notice's three-line text naming the goods, shown under
// the narration plate on layer 0.
TEST(StrollRooms, NoticeNamesTheGoods)
{
    FreeTimeStage stage;
    stage.Play(u"Scr91xxStrollSecretRoomDressGift");
    Calls lines = stage.Only("SetTextLines(1,");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "SetTextLines(1,[衣装：ワンピース|『亡霊の形見のドレス』|を手に入れた！])");
    EXPECT_TRUE(stage.Has("SetText(0,\u3000\u3000)"));
}

// The secret room's work words: the labyrinth run reads word 2 afterwards.
TEST(StrollRooms, SecretRoomWorkWords)
{
    // Turn 20, VarSecretRoom at 1, the bed 1757 owned and area 1's stat 2 at 5000. Stat 2 is above
    // 4899, so the visit plays the dress gift and grants 1423.
    FreeTimeStage stage({ 20, { { GTav::VarSecretRoom, 1 } }, { 1757 }, { { 2, 5000 } } });
    stage.Play(u"Scr91xxStrollSecretRoom");
    EXPECT_EQ(stage.script->Work[0], 1);
    // Word 1 carries the turn and word 10 carries area 1's stat 2, both as given in the setup.
    EXPECT_EQ(stage.script->Work[1], 20);
    EXPECT_EQ(stage.script->Work[2], 0); // the dress was not owned when the visit began
    EXPECT_EQ(stage.script->Work[3], 1);
    EXPECT_EQ(stage.script->Work[10], 5000);
    EXPECT_EQ(stage.fun.items[1423], 1);
    EXPECT_EQ(stage.drama.variables[GTav::VarSecretRoom], 1); // read, never written
    // The drama log holds no SetVariable call at all, so this driver leaves every variable as it
    // was set.
    EXPECT_TRUE(stage.Only("SetVariable(").empty());
}

// A driver still writes its state when the scene was cut short, and the
// closing scene after a stopped chatter returns at its first check.
TEST(StrollRooms, CutShortStillCounts)
{
    // Turn 2 with VarKitchenEvent 1 selects the cheese gift. Stopping at the first wait leaves
    // 1212 ungranted, yet the variable already reads 2.
    FreeTimeStage stage({ 2, { { GTav::VarKitchenEvent, 1 } } });
    stage.drama.stopAtWait = 1;
    stage.Play(u"Scr91xxStrollKitchen");
    EXPECT_EQ(stage.drama.variables[GTav::VarKitchenEvent], 2);
    EXPECT_EQ(stage.fun.items[1212], 0);

    // Turn 1 with state 1 selects chatter 1 and then the closing scene. A stop at wait 2 ends the
    // run with two waits counted but only one page, so the closing scene adds no page after the
    // stop.
    FreeTimeStage chatter({ 1, { { GTav::VarKitchenEvent, 1 } } });
    chatter.drama.stopAtWait = 2;
    chatter.Play(u"Scr91xxStrollKitchen");
    EXPECT_EQ(chatter.Pages(), 1);
    EXPECT_EQ(chatter.drama.waits, 2);
}

// The stables' horse-change offer: keeping the horse ends the visit; only
// dropping by (or a bad answer) goes on to the chatter after a fade.
TEST(StrollRooms, StablesOffer)
{
    // One first answer to the offer at turn 30 with VarStablesEvent 3.
    struct Case
    {
        std::vector<int> choices;
        // Pages of the offer alone. The chatter's own pages are added from a lone run.
        int pages; // before any chatter
        bool chatter;
        bool reported;
    };
    // Answer 1 keeps the horse: 3 pages and no chatter. Answer 2 drops by: 2 pages, then chatter
    // 3. Answer 5 is outside the options: it is reported at scr/9111.txt(92), shows 1 page and
    // still goes on to the chatter.
    const Case cases[] = {
        { { 1 }, 3, false, false },
        { { 2 }, 2, true, false },
        { { 5 }, 1, true, true },
    };
    for (const Case& c : cases)
    {
        GameState setup { 30, { { GTav::VarStablesEvent, 3 } } };
        setup.choices = c.choices;
        FreeTimeStage stage(setup);
        stage.Play(u"Scr9111StrollStables");
        EXPECT_EQ(stage.Has("ReportScriptError(scr/9111.txt(92))"), c.reported) << c.choices[0];
        // No answer here changes the stables state from 3 or writes VarMountChoice.
        EXPECT_EQ(stage.drama.variables[GTav::VarStablesEvent], 3);
        EXPECT_EQ(stage.drama.variables[GTav::VarMountChoice], 0);
        Calls shown = stage.drama.Presentation();
        // The expected tail is chatter 3 and the closing scene, built from the same setup with no
        // choices beyond the setup's own.
        Calls tail = ScenesCalls(setup, nullptr, { u"Scr9111StrollStablesChatter3", u"Scr9111StrollStablesClose" });
        // The tail is matched from the end backwards, and the size check requires offer calls
        // before it. A run that only played the chatter therefore does not count.
        bool endsWithChatter = shown.size() > tail.size() && std::equal(tail.rbegin(), tail.rend(), shown.rbegin());
        EXPECT_EQ(endsWithChatter, c.chatter) << c.choices[0];
        FreeTimeStage alone(setup);
        alone.Play(u"Scr9111StrollStablesChatter3");
        alone.Play(u"Scr9111StrollStablesClose");
        // For answer 2: 2 offer pages plus whatever chatter 3 and the closing scene count when
        // played alone on a stage with the same setup.
        EXPECT_EQ(stage.Pages(), c.pages + (c.chatter ? alone.Pages() : 0)) << c.choices[0];
        if (c.chatter)
        {
            // The plain hb000100 backdrop comes between the offer and the chatter.
            EXPECT_TRUE(stage.Has("SetSprite(0,tav/spr/bac/hb000100.spr)")); // the fade before the chatter
        }
    }
}

// The horse change: the black horse is offered only once VarPrinceHorse is
// 1; the choice is stored in VarMountChoice, and a value outside the horses
// shows no horse page.
TEST(StrollRooms, StablesHorseChange)
{
    // First answer 0 takes the change offer, then the second answer picks a horse. VarMountChoice
    // ends equal to the second answer even when it is 7, outside the options.
    struct Case
    {
        int current;
        // At 1 the options list a third horse. At 0 only two are offered.
        int princeHorse;
        int choice;
        const char* options;
        const char* horsePage; // the chosen horse's page, or null
    };
    // With a valid pick the count is 1 + 1 + 1 + 1 + 1 + 2 = 7 pages. With 7, the horse page is
    // skipped and 6 remain, and no error is reported at scr/9111.txt(92).
    const Case cases[] = {
        { 0, 0, 1, "SelectChoice([白馬|栗毛])", "SetText(0,栗毛)" },
        { 1, 1, 2, "SelectChoice([白馬|栗毛|黒馬])", "SetText(0,黒馬)" },
        { 2, 1, 0, "SelectChoice([白馬|栗毛|黒馬])", "SetText(0,白馬)" },
        { 0, 0, 7, "SelectChoice([白馬|栗毛])", nullptr },
    };
    for (const Case& c : cases)
    {
        GameState setup { 30,
            { { GTav::VarStablesEvent, 3 }, { GTav::VarMountChoice, c.current },
                { GTav::VarPrinceHorse, c.princeHorse } } };
        // Answer 0 to the offer matters here: in the offer cases, answer 1 keeps the horse and
        // answer 2 goes to the chatter.
        setup.choices = { 0, c.choice };
        FreeTimeStage stage(setup);
        stage.Play(u"Scr9111StrollStables");
        EXPECT_EQ(stage.drama.variables[GTav::VarMountChoice], c.choice);
        EXPECT_TRUE(stage.Has(c.options)) << c.choice;
        EXPECT_TRUE(stage.Has("SetMusic(0,tav/mus/mus03.mlf)"));
        // Counts every horse-name page. The count is 1 for a valid pick and 0 for the out-of-range
        // pick.
        EXPECT_EQ(stage.Count("SetText(0,白馬)") + stage.Count("SetText(0,栗毛)") + stage.Count("SetText(0,黒馬)"),
            c.horsePage ? 1 : 0);
        if (c.horsePage)
        {
            EXPECT_TRUE(stage.Has(c.horsePage));
        }
        // Offer, "certainly", the horse in use, "which", the horse, two closing pages.
        EXPECT_EQ(stage.Pages(), 1 + 1 + 1 + 1 + (c.horsePage ? 1 : 0) + 2) << c.choice;
        EXPECT_FALSE(stage.Has("ReportScriptError(scr/9111.txt(92))"));
    }
}

// The herald's offer declined, or answered outside the options (reported
// with the scene's script position): no tale.
TEST(StrollRooms, HeraldOffer)
{
    // Answers other than the first option, taken on a default stage.
    struct Case
    {
        const char16_t* scene;
        int choice;
        int pages;
        const char* report;
    };
    // Declining with 1 adds 3 pages after the 8 of the offer, instead of the 2 + 13 of the tale.
    // Answer 2 for the herald and -5 for chatter 1 fall outside the options: each is reported
    // once, at that scene's own script position, and no page follows.
    const Case cases[] = {
        { u"Scr91xxStrollCourtyardHerald", 1, 8 + 3, nullptr },
        { u"Scr91xxStrollCourtyardHerald", 2, 8, "ReportScriptError(scr/9103.txt(593))" },
        { u"Scr91xxStrollCourtyardChatter1", 1, 2 + 3, nullptr },
        { u"Scr91xxStrollCourtyardChatter1", -5, 2, "ReportScriptError(scr/9103.txt(453))" },
    };
    for (const Case& c : cases)
    {
        GameState state;
        state.choices = { c.choice };
        FreeTimeStage stage(state);
        stage.Play(c.scene);
        EXPECT_EQ(stage.Pages(), c.pages) << Utf8(c.scene) << " " << c.choice;
        // None of these runs switches to mus03.
        EXPECT_FALSE(stage.Has("SetMusic(0,tav/mus/mus03.mlf)"));
        // At most one error is logged per run.
        EXPECT_EQ(stage.Only("ReportScriptError(").size(), c.report ? 1u : 0u);
        if (c.report)
        {
            EXPECT_TRUE(stage.Has(c.report));
        }
    }
    // The tale leaves the stroll music playing.
    FreeTimeStage tale;
    // The tale's last music call must be mus08, so it does not hand the stroll back a different
    // track.
    tale.Play(u"Scr91xxStrollCourtyardHeraldTale");
    EXPECT_EQ(tale.Only("SetMusic(").back(), "SetMusic(0,tav/mus/mus08.mlf)");
}

// The gate's closing scene shows the ha020100 backdrop and never the ha020000 one.
TEST(StrollRooms, GateClosesOnItsOwnBackdrop)
{
    FreeTimeStage stage;
    stage.Play(u"Scr91xxStrollCastleGateClose");
    EXPECT_TRUE(stage.Has("SetSprite(0,tav/spr/bac/ha020100.spr)"));
    EXPECT_FALSE(stage.Has("SetSprite(0,tav/spr/bac/ha020000.spr)"));
}

} // namespace
} // namespace GTavTest
