// The drama facade: creation and destruction, the running state, the
// script-error report and what it forwards to its engine.
#include "tests/drama/FacadeFixture.h"
#include "tests/drama/MemoryStore.h"

namespace
{

using GTav::CGTavDrama;

// The base fixture's setup runs first, and ChoiceConfig then adds its settings before any test
// builds a facade, so SelectChoice calls below find their configuration.
class DramaFacadeTest : public FacadeTest
{
protected:
    void SetUp() override
    {
        FacadeTest::SetUp();
        ChoiceConfig();
    }
};

// Before SetData the facade reports not running. Each wait then returns 0 and SelectChoice returns
// -1, and host.frame stays 0 even though stopAt would allow 50 frames. Attaching data is not
// enough by itself: state 0 still reads as no game until kStateNormal. After that, WaitFrames(3)
// advances exactly three frames. Clearing host.running makes IsRunning fall back to 0.
TEST_F(DramaFacadeTest, NothingRunsBeforeTheDataObjectIsAttachedOrAfterTheGameEnds)
{
    facade = CGTavDrama::Create(&host);
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->GetHost(), &host);
    EXPECT_EQ(facade->IsRunning(), 0);
    EXPECT_EQ(facade->GetEngine()->IsRunning(), 0);
    host.stopAt = 50;
    const char16_t* const options[] = { u"はい", u"いいえ" };
    EXPECT_EQ(facade->WaitClick(180), 0);
    EXPECT_EQ(facade->WaitFrames(10), 0);
    EXPECT_EQ(facade->SelectChoice(options, 2), -1);
    EXPECT_EQ(host.frame, 0);

    data = GTav::CGTavData::Create(facade);
    facade->SetData(data);
    EXPECT_EQ(facade->IsRunning(), 0); // state 0: no game
    data->SetState(GTav::kStateNormal);
    EXPECT_EQ(facade->IsRunning(), 1);
    EXPECT_EQ(facade->WaitFrames(3), 1);
    EXPECT_EQ(host.frame, 3);
    host.running = false;
    EXPECT_EQ(facade->IsRunning(), 0);
}

// CfgRem=1 is read when the facade is created. SetConfirm(false) is only written out on the last
// Release, which puts "Tav/CfgRem=0" first in host.written. The engine's own settings follow,
// ending with Drama/CfgAnx=0, and a single Flush comes after all of them. The AddRef/Release pair
// reads 2 then 1, so only the final Release destroys the facade.
TEST_F(DramaFacadeTest, TheConfirmationSwitchIsReadAtCreationAndWrittenBackBeforeTheEngineFlushes)
{
    TavSet("CfgRem", u"1");
    ASSERT_NE(MakeFacade(), nullptr);
    EXPECT_EQ(facade->IsConfirmOn(), 1);
    facade->SetConfirm(false);
    EXPECT_EQ(facade->AddRef(), 2);
    EXPECT_EQ(facade->Release(), 1);
    data->Release();
    data = nullptr;
    facade->Release();
    facade = nullptr;
    ASSERT_FALSE(host.written.empty());
    EXPECT_EQ(host.written.front(), "Tav/CfgRem=0");
    EXPECT_EQ(host.written.back(), "Drama/CfgAnx=0");
    EXPECT_EQ(host.flushes, 1);
}

// Create returns null rather than a half-built facade when this combination of log settings stops
// the engine from being built.
TEST_F(DramaFacadeTest, AnEngineThatCannotBeBuiltLeavesNoFacade)
{
    Set("UseLog", u"1");
    Set("LogMax", u"2");
    Set("LogRng", u"4");
    EXPECT_EQ(CGTavDrama::Create(&host), nullptr);
}

// The extra reference keeps the engine alive past the facade's last Release. Afterwards it has no
// owner, reports not running, and ShowOptions returns 0. The test drops that reference at the end.
TEST_F(DramaFacadeTest, AnEngineHeldLongerThanItsFacadeHasNoOwner)
{
    ASSERT_NE(MakeFacade(), nullptr);
    CGTavDrama::CDrama* engine = facade->GetEngine();
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->IsRunning(), 1);
    engine->AddRef();
    facade->Release();
    facade = nullptr;
    EXPECT_EQ(engine->GetOwner(), nullptr);
    EXPECT_EQ(engine->IsRunning(), 0);
    EXPECT_EQ(engine->ShowOptions(), 0);
    engine->Release();
}

// Reports() is process-wide, so it is cleared to leave only these three entries. Each message is a
// W entry with an empty tag. Placeholders are kept literally, and a null message becomes "Error:
// Script".
TEST_F(DramaFacadeTest, ScriptErrorsAreLoggedAsTheyAreWithoutATag)
{
    ASSERT_NE(MakeFacade(), nullptr);
    fake::Reports().clear();
    EXPECT_EQ(facade->ReportScriptError(u"scr/9200.txt(179)"), 1);
    EXPECT_EQ(facade->ReportScriptError(u"scr/%s%n.txt(1)"), 1); // never a format
    EXPECT_EQ(facade->ReportScriptError(nullptr), 1);
    EXPECT_EQ(fake::Reports(),
        (std::vector<std::string> { "W : scr/9200.txt(179)", "W : scr/%s%n.txt(1)", "W : Error: Script" }));
}

// The slot save carries the variables, the global save the flags.
TEST_F(DramaFacadeTest, GameSavesCarryTheVariablesAndGlobalSavesTheFlags)
{
    ASSERT_NE(MakeFacade(), nullptr);
    facade->SetVariable(0, 11);
    facade->SetFlag(0, 22);
    fake::MemoryWriter game;
    fake::MemoryWriter global;
    EXPECT_EQ(facade->GameSave(&game), 1);
    EXPECT_EQ(facade->GlobalSave(&global), 1);
    // Size, SigBytes 2 (no stamp), the stamp's 0 unit, Count, then value 0.
    EXPECT_EQ(game.Bytes()[14], 11);
    EXPECT_EQ(global.Bytes()[14], 22);

    // Both values are zeroed so that the loads must restore 11 and 22 from the writers' bytes.
    facade->SetVariable(0, 0);
    facade->SetFlag(0, 0);
    fake::MemoryReader gameReader(game.Bytes());
    fake::MemoryReader globalReader(global.Bytes());
    EXPECT_EQ(facade->GameLoad(&gameReader), 1);
    EXPECT_EQ(facade->GlobalLoad(&globalReader), 1);
    EXPECT_EQ(facade->GetVariable(0), 11);
    EXPECT_EQ(facade->GetFlag(0), 22);
    EXPECT_EQ(facade->GameBegin(), 1);
}

} // namespace
