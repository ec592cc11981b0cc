// Small fakes of the data object's partners for the save tests: each writes
// a chunk of its own state and reads it back, taking all of it or nothing.
// Everything else answers 0 or null.
#pragma once

#include "tests/common/RecordingDebug.h"
#include "tests/common/Stubs.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace SaveTest
{

using namespace TavTest;

// A table of 32-bit values as a chunk: u32 count, then the values. Like
// every owner of a chunk, the load refuses another count or a short chunk
// and then changes nothing.
inline void WriteTable(IGSystem::IWriter* writer, const std::vector<std::int32_t>& table)
{
    const auto count = static_cast<std::uint32_t>(table.size());
    writer->Write(&count, 4);
    for (std::int32_t value : table)
        writer->Write(&value, 4);
}

inline int ReadTable(IGSystem::IReader* reader, std::vector<std::int32_t>& table)
{
    const void* count = reader->Get(4);
    std::uint32_t n = 0;
    if (!count)
        return 0;
    std::memcpy(&n, count, 4);
    if (n != table.size())
        return 0;
    std::vector<std::int32_t> staged(table.size());
    for (std::int32_t& value : staged)
    {
        if (!reader->Read(&value, 4))
            return 0;
    }
    table = std::move(staged);
    return 1;
}

// The drama facade: scenario variables in the slot save, flags in the
// global save; common sounds and questions recorded.
struct FakeDrama : StubDrama
{
    IGSystem* host = nullptr;
    std::vector<std::int32_t> variables = std::vector<std::int32_t>(8, 0);
    std::vector<std::int32_t> flags = std::vector<std::int32_t>(4, 0);
    bool running = true;
    bool effects = false;
    std::deque<int> answers; // what Confirm answers, in turn
    int answer = 1; // once the list is used up
    std::vector<int> sounds;
    std::vector<std::u16string> questions;
    int fades = 0;
    int gameLoads = 0;

    IGSystem* GetHost() override { return host; }
    int GameBegin() override { return 1; }
    int GameSave(IGSystem::IWriter* writer) override { return WriteTable(writer, variables), 1; }
    int GameLoad(IGSystem::IReader* reader) override { return ++gameLoads, ReadTable(reader, variables); }
    int GlobalSave(IGSystem::IWriter* writer) override { return WriteTable(writer, flags), 1; }
    int GlobalLoad(IGSystem::IReader* reader) override { return ReadTable(reader, flags); }
    int IsEffectOn() override { return effects ? 1 : 0; }
    void CaptureFadeFrom() override { ++fades; }
    void CaptureFadeTo() override { ++fades; }
    void RunCrossFade() override { ++fades; }
    int Confirm(const char16_t* text, int) override
    {
        questions.emplace_back(text ? text : u"");
        if (answers.empty())
            return answer;
        const int next = answers.front();
        answers.pop_front();
        return next;
    }
    int IsConfirmOn() override { return 1; }
    void PlayCommonSound(int index) override { sounds.push_back(index); }
    int GetCurrentButton() override { return -1; }
    int IsRunning() override { return running ? 1 : 0; }
};

// The shop: money and goods in the slot save, acquired goods in the global
// save (large enough that the global save spans several read pieces).
struct FakeFun : StubFun
{
    std::vector<std::int32_t> goods = std::vector<std::int32_t>(16, 0);
    std::vector<std::int32_t> acquired = std::vector<std::int32_t>(1500, 0);
    int gameLoads = 0;

    int GameBegin() override { return 1; }
    int GameSave(IGSystem::IWriter* writer) override { return WriteTable(writer, goods), 1; }
    int GameLoad(IGSystem::IReader* reader) override { return ++gameLoads, ReadTable(reader, goods); }
    int GlobalSave(IGSystem::IWriter* writer) override { return WriteTable(writer, acquired), 1; }
    int GlobalLoad(IGSystem::IReader* reader) override { return ReadTable(reader, acquired); }
    int GetMoney() override { return goods[0]; }
    void SetMoney(int value) override { goods[0] = value; }
};

// The script: empty chunks, and the status text the save index carries.
struct FakeScript : Saving<StubScript>
{
    std::u16string status = u"水仙の月　地の週";
    std::vector<int> statusAreas;

    int GetStatusText(char16_t* buffer, int capacity, int area) override
    {
        statusAreas.push_back(area);
        const int length = static_cast<int>(status.size());
        if (length >= capacity)
            return length + 1;
        std::memcpy(buffer, status.c_str(), (status.size() + 1) * sizeof(char16_t));
        return length;
    }
};

// The strategy: bare tags in both saves.
struct FakeStrategy : Saving<StubStrategy>
{
    int ViewArea(int) override { return 1; }
};

} // namespace SaveTest
