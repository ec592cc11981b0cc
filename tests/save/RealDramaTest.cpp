// Saves with the engine's own drama facade (its flag and variable chunks,
// with the game's shipped configuration): the round trip, and a refused
// load after the drama took its chunk putting the variables back.
#include "engine/facade/CGTavDrama.h"
#include "platform/FileIo.h"
#include "platform/Utf16.h"
#include "tests/save/SaveFixture.h"

namespace
{

using namespace SaveTest;

class RealDramaSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tav-save-drama-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const std::string dataRoot = std::string(TAV_SOURCE_DIR) + "/data";
        GHost::HeadlessOptions options;
        options.dataRoot = dataRoot;
        options.saveRoot = root;
        options.configPath = root + "/tav.ini";
        std::filesystem::copy_file(dataRoot + "/tav.ini", options.configPath);
        options.services = false;
        options.pixels = false;
        // The engine reads its tables (the backlog's buttons among them)
        // from the data folder, as the game does when it runs there.
        tav::SetDataRoot(tav::FromUtf8(dataRoot));
        host = std::make_unique<GHost::HeadlessSystem>(options);
        drama = GTav::CGTavDrama::Create(host.get());
        ASSERT_NE(drama, nullptr);
        data = GTav::CGTavData::Create(drama);
        ASSERT_NE(data, nullptr);
        data->Link(nullptr, nullptr, &fun);
        data->SetState(GTav::kStateNormal);
        drama->InitVariables(u"stamp", kNames, 3, kNames, 3);
        debug.reports.clear(); // the engine's start (sounds not shipped)
    }

    void TearDown() override
    {
        if (data)
            data->Release();
        if (drama)
            drama->Release();
        host.reset();
        tav::SetDataRoot(u"");
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void Set(int seed)
    {
        for (int i = 0; i < 842; ++i)
        {
            drama->SetVariable(i, seed * 1000 + i);
            drama->SetFlag(i, seed * 2000 + i);
        }
        fun.goods.assign(fun.goods.size(), seed);
    }

    std::vector<int> Variables() const
    {
        std::vector<int> values;
        for (int i = 0; i < 842; ++i)
            values.push_back(drama->GetVariable(i));
        return values;
    }

    std::vector<int> Flags() const
    {
        std::vector<int> values;
        for (int i = 0; i < 842; ++i)
            values.push_back(drama->GetFlag(i));
        return values;
    }

    static constexpr const char16_t* kNames[] = { u"VarOne", nullptr, u"VarThree", nullptr };

    std::string root;
    RecordingDebug debug;
    DebugBinding binding { debug };
    std::unique_ptr<GHost::HeadlessSystem> host;
    GTav::CGTavDrama* drama = nullptr;
    FakeFun fun;
    GTav::CGTavData* data = nullptr;
};

TEST_F(RealDramaSave, SlotRoundTripAndARefusalAfterTheDramaPutsItBack)
{
    Set(1);
    ASSERT_EQ(data->GameSave(u"slot.sav"), 1);
    const std::vector<int> saved = Variables();

    Set(2);
    ASSERT_EQ(data->GameLoad(u"slot.sav"), 1);
    EXPECT_EQ(Variables(), saved);

    // The shop's tag is damaged: the drama has already read its chunk.
    std::ifstream in(root + "/slot.sav", std::ios::binary);
    Bytes file((std::istreambuf_iterator<char>(in)), {});
    const std::size_t dramaChunk = 4 + U32At(file, 46700);
    file.at(46700 + dramaChunk) = 'X';
    std::ofstream(root + "/bad.sav", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));

    Set(3);
    const std::vector<int> running = Variables();
    EXPECT_EQ(data->GameLoad(u"bad.sav"), 0);
    EXPECT_EQ(Variables(), running);
    ASSERT_EQ(debug.reports.size(), 1u);
    EXPECT_EQ(debug.reports[0].text, "Error: (bad.sav) FUN sign");
}

TEST_F(RealDramaSave, GlobalRoundTripKeepsTheFlags)
{
    host->Config().SetString(u"Tav", u"SavGbl", u"global.sav");
    Set(1);
    ASSERT_EQ(data->GlobalSave(), 1);
    const std::vector<int> saved = Flags();
    Set(2);
    ASSERT_EQ(data->GlobalLoad(), 1);
    EXPECT_EQ(Flags(), saved);
    EXPECT_TRUE(debug.reports.empty());
}

} // namespace
