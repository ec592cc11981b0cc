// The game's objects the save and table fuzzers load into: the headless
// host over a folder of this process (data, saves and configuration), the
// data object with a small drama facade that keeps real flag and variable
// tables, the real shop, and empty script and strategy partners. Made once
// per process; the seed maker saves through the same objects.
#pragma once

#include "engine/data/CGTavData.h"
#include "engine/drama/EVariables.h"
#include "host/headless/HeadlessSystem.h"
#include "shop/CGTavFun.h"
#include "tests/common/Stubs.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace fuzz
{

// The drama facade's save chunks: real flag and variable tables with names.
struct FuzzDrama : TavTest::StubDrama
{
    IGSystem* host = nullptr;
    CEVariables variables;

    IGSystem* GetHost() override { return host; }
    int GameBegin() override { return 1; }
    int GameSave(IGSystem::IWriter* writer) override { return variables.VariableSave(writer); }
    int GameLoad(IGSystem::IReader* reader) override { return variables.VariableLoad(reader); }
    int GlobalSave(IGSystem::IWriter* writer) override { return variables.FlagSave(writer); }
    int GlobalLoad(IGSystem::IReader* reader) override { return variables.FlagLoad(reader); }
    int IsRunning() override { return 1; }
};

template <class Stub> struct Saving : Stub
{
    int GameBegin() override { return 1; }
    int GameSave(IGSystem::IWriter*) override { return 1; }
    int GameLoad(IGSystem::IReader*) override { return 1; }
    int GlobalSave(IGSystem::IWriter*) override { return 1; }
    int GlobalLoad(IGSystem::IReader*) override { return 1; }
};

struct Game
{
    std::string folder; // data, saves and tav.ini
    std::unique_ptr<GHost::HeadlessSystem> host;
    FuzzDrama drama;
    GTav::CGTavData* data = nullptr;
    GTav::CGTavFun* fun = nullptr;
    Saving<TavTest::StubScript> script;
    Saving<TavTest::StubStrategy> strategy;
};

// Slot, global and index file names inside the folder (as the configuration
// names them).
inline constexpr const char16_t* kSlotPath = u"slot00.sav";
inline constexpr const char* kGlobalName = "global.sav";
inline constexpr const char* kIndexName = "slot00.idx";

// The game of this process, made on the first call.
Game& TheGame();

// Writes bytes to a file of the game's folder.
void WriteGameFile(const std::string& name, const std::uint8_t* data, std::size_t size);

} // namespace fuzz
