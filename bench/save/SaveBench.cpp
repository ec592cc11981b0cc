// A save of a full game into a slot with its index file, and the load of
// that slot, on the headless host with real files (each written atomically:
// temporary file, fsync, rename, folder fsync). Beside them, the same
// number of bytes in the same two files written with bare write, fsync and
// rename, for scale.
#include "bench/BenchKit.h"
#include "engine/data/CGTavData.h"
#include "engine/save/CSave.h"
#include "host/headless/HeadlessSystem.h"
#include "platform/FileIo.h"
#include "tests/save/SaveFakes.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Chunk sizes of a full game: the drama's 842 variables with their names
// (about 24 KB) and the shop's slot chunk (26,472 bytes).
constexpr std::size_t kDramaValues = 6000;
constexpr std::size_t kShopValues = 6617;

std::filesystem::path Folder()
{
    const std::filesystem::path folder = tavbench::RunFolder() / "slots";
    std::filesystem::create_directories(folder / "save");
    return folder;
}

// The engine's objects around one headless host saving under the folder.
struct Game
{
    Game()
    {
        GHost::HeadlessOptions options;
        options.dataRoot = Folder().string();
        options.services = false;
        options.pixels = false;
        host = std::make_unique<GHost::HeadlessSystem>(options);
        host->SetRecording(false);
        host->Config().SetText("[Tav]\nSavLcl=save/slot%02d.sav\nSavIdx=save/slot%02d.idx\n");
        drama.host = host.get();
        drama.variables.assign(kDramaValues, 7);
        fun.goods.assign(kShopValues, 11);
        data = GTav::CGTavData::Create(&drama);
        data->Link(&strategy, &script, &fun);
        data->SetState(GTav::kStateNormal);
        data->Block().size = GTav::kStateBlockSize;
        data->SetTurn(12);
        screen = std::make_unique<GTav::CGTavData::CSave>(*data);
        screen->Open(GTav::CGTavData::CSave::kModeSave);
    }
    ~Game()
    {
        screen.reset();
        data->Release();
    }

    std::unique_ptr<GHost::HeadlessSystem> host;
    SaveTest::FakeDrama drama;
    SaveTest::FakeFun fun;
    SaveTest::FakeScript script;
    SaveTest::FakeStrategy strategy;
    GTav::CGTavData* data = nullptr;
    std::unique_ptr<GTav::CGTavData::CSave> screen;
};

std::size_t FileSize(const char* relative)
{
    return static_cast<std::size_t>(std::filesystem::file_size(Folder() / relative));
}

void BM_SaveWithIndex(benchmark::State& state)
{
    Game game;
    for (auto _ : state)
    {
        if (!game.screen->Save(0))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
        * static_cast<std::int64_t>(FileSize("save/slot00.sav") + FileSize("save/slot00.idx")));
}
BENCHMARK(BM_SaveWithIndex)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state)
{
    Game game;
    if (!game.screen->Save(0))
        state.SkipWithError("save failed");
    for (auto _ : state)
    {
        if (!game.data->GameLoad(u"save/slot00.sav"))
            state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(FileSize("save/slot00.sav")));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// One file the plain way: write, fsync, rename, fsync of the folder.
bool WriteBare(const std::string& folder, const std::string& name, const std::vector<char>& bytes)
{
    const std::string temporary = folder + "/" + name + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), (folder + "/" + name).c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0)
        ::close(dir);
    return ok;
}

void BM_BareWriteSameBytes(benchmark::State& state)
{
    {
        Game game;
        game.screen->Save(0);
    }
    const std::vector<char> slot(FileSize("save/slot00.sav"), 'x');
    const std::vector<char> index(FileSize("save/slot00.idx"), 'x');
    const std::string folder = (Folder() / "save").string();
    for (auto _ : state)
    {
        if (!WriteBare(folder, "bare.sav", slot) || !WriteBare(folder, "bare.idx", index))
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(slot.size() + index.size()));
}
BENCHMARK(BM_BareWriteSameBytes)->Unit(benchmark::kMicrosecond);

} // namespace
