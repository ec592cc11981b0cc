// The library's exports, the script object's creation and destruction, its
// record, and its trivial operations.
#include "script/ScriptIds.h"
#include "script/names/NameTables.h"
#include "tests/script/ScriptFixture.h"

#include <algorithm>
#include <dlfcn.h>
#include <set>
#include <string>
#include <string_view>

namespace GTavTest
{
namespace
{

using GTav::CGTavScr;

// The deliverable as the engine loads it.
class ScriptLibrary
{
public:
    // Opens the built shared library and looks up both exports; any failure leaves the matching
    // member null, which Loaded then reports.
    ScriptLibrary()
    {
        // RTLD_NOW makes an unresolved symbol fail here rather than at first call, and RTLD_LOCAL
        // keeps the library's symbols out of the lookup for objects loaded later.
        _handle = dlopen(TAV_BIN_DIR "/libtavscr.so", RTLD_NOW | RTLD_LOCAL);
        if (_handle)
        {
            // dlsym returns an untyped pointer, so each cast gives the export the signature the
            // test calls it with; the two must agree or the call is undefined behaviour.
            verify = reinterpret_cast<int (*)(int)>(dlsym(_handle, "TavVerify"));
            create = reinterpret_cast<GTav::IGTavScript* (*)(GTav::IGTavData*, GTav::IGTavDrama*, GTav::IGTavFun*)>(
                dlsym(_handle, "TavCreateScript"));
        }
    }
    // Only a handle that actually opened is closed.
    ~ScriptLibrary()
    {
        if (_handle)
            dlclose(_handle);
    }
    // True only when the library opened and both exports were found; the test asserts this before
    // calling either pointer.
    bool Loaded() const { return _handle && verify && create; }

    int (*verify)(int) = nullptr;
    GTav::IGTavScript* (*create)(GTav::IGTavData*, GTav::IGTavDrama*, GTav::IGTavFun*) = nullptr;

private:
    void* _handle = nullptr;
};

TEST(ScriptLibraryTest, VerifyAcceptsExactlyVersion20AndCreatesAScript)
{
    ScriptLibrary library;
    // dlerror describes the most recent dynamic-loading failure, so a failed assertion says why
    // opening or lookup failed.
    ASSERT_TRUE(library.Loaded()) << dlerror();
    // Only 20 gives a nonzero answer; the one below, the one above and zero all give 0.
    EXPECT_EQ(library.verify(19), 0);
    EXPECT_NE(library.verify(20), 0);
    EXPECT_EQ(library.verify(21), 0);
    EXPECT_EQ(library.verify(0), 0);

    RecordingDrama drama;
    FakeData data(&drama.host);
    FakeFun fun;
    // The exported factory hands out the interface; the test checks that it keeps the three
    // objects it was given and that it starts with a single reference, which the one Release takes
    // to 0.
    GTav::IGTavScript* script = library.create(&data, &drama, &fun);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetData(), &data);
    EXPECT_EQ(script->GetDrama(), &drama);
    EXPECT_EQ(script->GetFun(), &fun);
    EXPECT_EQ(script->Release(), 0);
}

TEST(ScriptCreationTest, RegistersNamesStylesFlagsAndWindowProcedure)
{
    RecordingDrama drama;
    FakeData data(&drama.host);
    FakeFun fun;
    // Creates through the class directly so the drama's log can be read before anything clears it,
    // unlike the fixture, which empties the log after creating.
    CGTavScr* script = CGTavScr::Create(&data, &drama, &fun);
    ASSERT_NE(script, nullptr);

    // The first three presentation calls must be the variable setup and then the two text styles,
    // in slots 0 and 1 and in that order.
    Calls presentation = drama.Presentation();
    ASSERT_GE(presentation.size(), 3u);
    EXPECT_EQ(presentation[0], "InitVariables(Thu Jan 18 16:45:35 2007,441,842)");
    EXPECT_EQ(presentation[1], "LoadTextStyle(0,tav/tsf/nam.tsf)");
    EXPECT_EQ(presentation[2], "LoadTextStyle(1,tav/tsf/txt.tsf)");
    // Creation must register the same tables that the names header exports.
    EXPECT_EQ(drama.flagNames, GTav::kFlagNameTable);
    EXPECT_EQ(drama.variableNames, GTav::kVariableNameTable);

    // The persistent flags are cleared, the others left alone.
    for (int flag : { 0, 42, 62, 65, 249, 255, 257, 265, 425, 428 })
        EXPECT_EQ(drama.flags[flag], 0) << flag;
    // The sampled flags lie at or just past the edges of the cleared ones, so a cleared range that
    // grows or shrinks by one shows up here.
    for (int flag : { 66, 248, 256, 266, 424, 429, 440 })
        EXPECT_EQ(drama.flags[flag], GTav::IGTavDrama::kUnsetValue) << flag;

    // Creation installs exactly one window procedure.
    ASSERT_EQ(drama.host.window.chain.size(), 1u);
    GCore::IGWindow::IProc* proc = drama.host.window.chain.front();
    EXPECT_EQ(proc->Proc(nullptr, WM_CLOSE, 0, 0), 0); // the script handles no message

    // AddRef and Release return the new count; the variables stay held until the last reference
    // goes.
    EXPECT_EQ(script->AddRef(), 2);
    EXPECT_EQ(script->Release(), 1);
    EXPECT_EQ(drama.releaseVariablesCount, 0);
    // Dropping the last reference removes the same procedure that was added, empties the chain and
    // releases the variables exactly once.
    EXPECT_EQ(script->Release(), 0);
    ASSERT_EQ(drama.host.window.removed.size(), 1u);
    EXPECT_EQ(drama.host.window.removed[0], proc);
    EXPECT_TRUE(drama.host.window.chain.empty());
    EXPECT_EQ(drama.releaseVariablesCount, 1);
}

TEST(ScriptCreationTest, RefusedVariablesGiveNullWithEverythingReleased)
{
    RecordingDrama drama;
    // An answer of 0 from InitVariables makes creation fail.
    drama.initVariablesAnswer = 0;
    FakeData data(&drama.host);
    FakeFun fun;
    // Create returns null, releases the variables it asked for and never touches the window chain;
    // the log shows that nothing else was called between those two steps.
    EXPECT_EQ(CGTavScr::Create(&data, &drama, &fun), nullptr);
    EXPECT_EQ(drama.releaseVariablesCount, 1);
    EXPECT_TRUE(drama.host.window.added.empty());
    EXPECT_TRUE(drama.host.window.removed.empty());
    Calls expected = { "InitVariables(Thu Jan 18 16:45:35 2007,441,842)", "ReleaseVariables()" };
    EXPECT_EQ(drama.calls, expected);
}

TEST(ScriptNameTablesTest, NamesAreUniqueAndTerminated)
{
    // Walks count entries, each of which must be non-null, non-empty and unique by content, then
    // requires a null at index count, so each table holds count plus one pointers.
    auto check = [](const char16_t* const* table, int count)
    {
        std::set<std::u16string_view> seen;
        for (int i = 0; i < count; ++i)
        {
            ASSERT_NE(table[i], nullptr) << i;
            std::u16string_view name(table[i]);
            EXPECT_FALSE(name.empty()) << i;
            EXPECT_TRUE(seen.insert(name).second) << "duplicate name at " << i;
        }
        EXPECT_EQ(table[count], nullptr);
    };
    check(GTav::kFlagNameTable, GTav::kFlagCount);
    check(GTav::kVariableNameTable, GTav::kVariableCount);
    // Spot checks tie each id's Index to its table position, so a table shifted by one entry fails
    // here.
    EXPECT_EQ(std::u16string_view(GTav::kVariableNameTable[GTav::VarGameOver.Index()]), u"VarGameOver");
    EXPECT_EQ(std::u16string_view(GTav::kVariableNameTable[GTav::GAMEMODE.Index()]), u"GAMEMODE");
    EXPECT_EQ(std::u16string_view(GTav::kFlagNameTable[GTav::FlagSkipOpening.Index()]), u"FlagSkipOpening");
}

// Scribble dirties every field of the record and ExpectCleared checks that they are zero again, so
// a field that a new game forgets to reset shows up.
class ScriptObjectTest : public ScriptFixture
{
protected:
    // Fills every call field and register with a mark.
    void Scribble()
    {
        // Register i gets i plus 1, so every register is nonzero and differs from its neighbours;
        // register 50, for example, holds 51, which the new-game test relies on.
        for (int i = 0; i < CGTavScr::kWorkCount; ++i)
            script->Work[i] = i + 1;
        for (int& r : script->Round)
            r = 7;
        for (int& t : script->EventTrace)
            t = 5;
        for (int& f : script->FactionAreas)
            f = 3;
        script->CallKind = script->Subject = script->SubjectArea = script->Target = 9;
        script->SubjectMaster = script->SubjectValue = script->GiftId = script->Phase = 9;
        script->BattleKind = script->RoundCount = script->Action = script->Turn = 9;
        script->FinanceDelegatedMonths = script->ManagementDelegatedTurns = script->EventProgress = 9;
        script->EventResult = script->AudienceAnswer = script->Quality = 9;
        // Any non-null text works here; ExpectCleared requires both pointers to be null again.
        script->EventName = script->CallLabel = u"x";
    }

    // `kept`: work registers the new-game opening itself fills in.
    void ExpectCleared(std::initializer_list<int> kept = {})
    {
        for (int i = 0; i < CGTavScr::kWorkCount; ++i)
        {
            // Registers listed in kept are skipped; every other one must be 0, and the ASSERT
            // stops at the first that is not.
            if (std::find(kept.begin(), kept.end(), i) == kept.end())
            {
                ASSERT_EQ(script->Work[i], 0) << i;
            }
        }
        for (int r : script->Round)
            EXPECT_EQ(r, 0);
        for (int t : script->EventTrace)
            EXPECT_EQ(t, 0);
        for (int f : script->FactionAreas)
            EXPECT_EQ(f, 0);
        for (int v : { script->CallKind, script->Subject, script->SubjectArea, script->Target, script->SubjectMaster,
                 script->SubjectValue, script->GiftId, script->Phase, script->BattleKind, script->RoundCount,
                 script->Action, script->Turn, script->FinanceDelegatedMonths, script->ManagementDelegatedTurns,
                 script->EventProgress, script->EventResult, script->AudienceAnswer, script->Quality })
            EXPECT_EQ(v, 0);
        EXPECT_EQ(script->EventName, nullptr);
        EXPECT_EQ(script->CallLabel, nullptr);
    }
};

TEST_F(ScriptObjectTest, RecordStartsZeroedAndEveryNewGameClearsIt)
{
    ExpectCleared();
    EXPECT_EQ(script->Data, &data);
    EXPECT_EQ(script->Drama, &drama);
    EXPECT_EQ(script->Fun, &fun);

    Scribble();
    // With the state set to 0 beforehand, the check after GameBegin shows that the opening itself
    // sets kStateNormal.
    data.state = 0;
    drama.variables[GTav::VarFinanceDelegated] = 1; // finance delegation carries over
    drama.variables[GTav::VarLabyrinthOpen] = 1;
    drama.variables[GTav::VarManagementDelegated] = 1;
    // After the new game, 77 must survive, the two delegation variables keep 1, and the labyrinth
    // and game-over variables return to 0.
    drama.variables[GTav::VarGhostLord] = 77;
    drama.variables[GTav::VarGameOver] = 1;
    // Every answer 0 would accept the rules explanation and then go round
    // its menus for ever (a player may): the princess declines it here.
    drama.choiceState = [this]
    {
        // Runs at each choice: when the last logged call is a selection starting with this prefix
        // (rfind at position 0 is a prefix test), answer 1 is queued ahead of the rest; it always
        // returns 0.
        if (drama.calls.back().rfind("SelectChoice([お願いするわ|", 0) == 0)
            drama.choices.push_front(1);
        return std::size_t { 0 };
    };
    // GameBegin answers 1 once the opening has run through.
    EXPECT_EQ(script->GameBegin(), 1);
    // The opening leaves its three answers in registers 0 to 2 and the
    // chosen difficulty in register 50; nothing of the earlier game is left
    // anywhere else.
    ExpectCleared({ 0, 1, 2, 50 });
    // Register 50 is exempt from the clear check, so this shows that the opening wrote it rather
    // than leaving the scribbled 51.
    EXPECT_NE(script->Work[50], 50 + 1); // not the scribbled value
    EXPECT_EQ(data.state, GTav::kStateNormal);
    EXPECT_EQ(drama.variables[GTav::VarFinanceDelegated], 1);
    EXPECT_EQ(drama.variables[GTav::VarManagementDelegated], 1);
    EXPECT_EQ(drama.variables[GTav::VarGhostLord], 77);
    EXPECT_EQ(drama.variables[GTav::VarLabyrinthOpen], 0);
    EXPECT_EQ(drama.variables[GTav::VarGameOver], 0);
}

TEST_F(ScriptObjectTest, ConventionalRegistersAndTraceEntries)
{
    // Each named accessor returns a reference into Work or EventTrace; the expectations below map
    // each one to its slot, for example CeremonyFlag(6) to Work[28] and BishopOath to
    // EventTrace[3].
    script->Result() = 1;
    script->Band() = 2;
    script->LabyrinthOutcome() = 3;
    script->CeremonyFlag(6) = 4;
    script->Uniform26Copy() = 5;
    script->ReplayMode() = 6;
    script->ShadowsBeaten() = 7;
    script->SceneChoice() = 8;
    script->SceneChoice4() = 9;
    script->BishopOath() = 10;
    EXPECT_EQ(script->Work[0], 1);
    EXPECT_EQ(script->Work[1], 2);
    EXPECT_EQ(script->Work[2], 3);
    EXPECT_EQ(script->Work[28], 4);
    EXPECT_EQ(script->Work[61], 5);
    EXPECT_EQ(script->Work[87], 6);
    EXPECT_EQ(script->Work[98], 7);
    EXPECT_EQ(script->EventTrace[10], 8);
    EXPECT_EQ(script->EventTrace[13], 9);
    EXPECT_EQ(script->EventTrace[3], 10);
}

TEST_F(ScriptObjectTest, DelegationAndLabyrinthSwitchesReadTheirVariables)
{
    drama.variables[GTav::VarFinanceDelegated] = 0;
    drama.variables[GTav::VarManagementDelegated] = 0;
    drama.variables[GTav::VarLabyrinthOpen] = 0;
    // The manual checks invert their variables (0 gives 1, while 3 and 1 both give 0), and the
    // labyrinth counts any nonzero value, such as 2, as open.
    EXPECT_EQ(script->IsFinanceManual(), 1);
    EXPECT_EQ(script->IsManagementManual(), 1);
    EXPECT_EQ(script->IsLabyrinthOpen(), 0);
    drama.variables[GTav::VarFinanceDelegated] = 3;
    drama.variables[GTav::VarManagementDelegated] = 1;
    drama.variables[GTav::VarLabyrinthOpen] = 2;
    EXPECT_EQ(script->IsFinanceManual(), 0);
    EXPECT_EQ(script->IsManagementManual(), 0);
    EXPECT_EQ(script->IsLabyrinthOpen(), 1);
}

TEST_F(ScriptObjectTest, AreaStartResetsTheCallUnlessTheGameIsOver)
{
    script->EventResult = 2;
    script->AudienceAnswer = 1;
    script->CallKind = 16;
    drama.variables[GTav::VarGameOver] = 1;
    // With the game over, StartAreaTurn returns 0 and sets Result to 1 but leaves the call kind,
    // event result and audience answer as they were.
    EXPECT_EQ(script->StartAreaTurn(4), 0);
    EXPECT_EQ(script->Result(), 1);
    EXPECT_EQ(script->CallKind, 16);
    EXPECT_EQ(script->EventResult, 2);
    EXPECT_EQ(script->AudienceAnswer, 1);

    drama.variables[GTav::VarGameOver] = 0;
    // Otherwise it resets the call kind to CallNoSubject and zeroes the event result and the
    // audience answer.
    EXPECT_EQ(script->StartAreaTurn(4), 0);
    EXPECT_EQ(script->CallKind, GTav::CallNoSubject);
    EXPECT_EQ(script->EventResult, 0);
    EXPECT_EQ(script->AudienceAnswer, 0);
}

TEST_F(ScriptObjectTest, SavesCarryNothingAndTheHostComesFromTheData)
{
    // All four save and load calls accept a null argument and answer 1, so none of them reads or
    // writes through it.
    EXPECT_EQ(script->GameSave(nullptr), 1);
    EXPECT_EQ(script->GameLoad(nullptr), 1);
    EXPECT_EQ(script->GlobalSave(nullptr), 1);
    EXPECT_EQ(script->GlobalLoad(nullptr), 1);
    EXPECT_EQ(script->GetHost(), &drama.host);
    script->GameEnd();
    // The fixture emptied the log after creation, so an empty log means neither the host lookup
    // nor GameEnd called the drama.
    EXPECT_TRUE(drama.calls.empty());
}

TEST_F(ScriptObjectTest, GalleryPagesAreEmptyUntilTheirScenesExist)
{
    // Each sampled category gives a set of 20 items, all empty, each with its index equal to its
    // position, an empty title and a Run that returns 0.
    for (int category : { 0, 1, 15, 21, 40, 41 })
    {
        GTav::IGTavScript::ISceneSet* set = script->BuildSceneSet(category);
        ASSERT_NE(set, nullptr);
        ASSERT_EQ(set->GetCount(), 20);
        for (int i = 0; i < 20; ++i)
        {
            GTav::IGTavScript::ISceneSet::IItem* item = set->Item(i);
            // Item and GetItem must give the same object for an index in range; GetItem(20), one
            // past the end, gives null.
            ASSERT_EQ(item, set->GetItem(i));
            EXPECT_NE(item->IsEmpty(), 0);
            EXPECT_EQ(item->GetIndex(), i);
            EXPECT_EQ(item->GetTitle()[0], u'\0');
            EXPECT_EQ(item->Run(), 0);
        }
        EXPECT_EQ(set->GetItem(20), nullptr);
        // Release returning 0 shows that the set was handed out with a single reference.
        EXPECT_EQ(set->Release(), 0);
    }
}

} // namespace
} // namespace GTavTest
