// A tap that moves, presses and releases in one frame (a touchpad tap, a
// touch screen, a quick hand) acts on what lies under the pointer at the
// tap, never on what it rested on before: the save and load screens of the
// engine, with the real question box and the shipped configuration, and the
// exit of every shop screen.
#include "engine/save/CSave.h"
#include "tests/shop/engine/ShopEngineFixture.h"

#include <map>
#include <ostream>
#include <set>

namespace
{

using Bytes = std::vector<std::uint8_t>;

// The pointer comes to rest here, well after every screen's opening fade,
// and taps a while later.
constexpr int kRestFrame = 60;
constexpr int kTapFrame = 90;
// The question box's yes.
constexpr GPoint kYes { 310, 340 };
constexpr int kFrameCap = 600;

// Rows of the shipped save screen: slot 3 (row 2) and slot 5 (row 4).
constexpr GPoint kSlot3 { 400, 194 };
constexpr GPoint kSlot5 { 400, 266 };
// The shop screens' exit, and a tab of each that is not the current one.
constexpr GPoint kShopExit { 740, 570 };
constexpr GPoint kRoomExit { 725, 20 };
constexpr GPoint kDressTab3 { 560, 20 };
constexpr GPoint kCatalogueTab3 { 540, 20 };
constexpr GPoint kRoomTab3 { 748, 61 };

enum class Screen
{
    Save,
    Load,
    DressUp,
    DressShop,
    Catalogue,
    Room
};

struct QuickTap
{
    const char* name;
    Screen screen;
    GPoint rest;
    GPoint tap;
};

void PrintTo(const QuickTap& row, std::ostream* out)
{
    *out << row.name;
}

// clang-format off
const QuickTap kQuickTaps[] = {
    // name               screen              rest             tap
    { "SaveScreenSlot5",  Screen::Save,       kSlot3,          kSlot5 },
    { "LoadScreenSlot5",  Screen::Load,       kSlot3,          kSlot5 },
    { "DressUpExit",      Screen::DressUp,    kDressTab3,      kShopExit },
    { "DressShopExit",    Screen::DressShop,  kDressTab3,      kShopExit },
    { "CatalogueExit",    Screen::Catalogue,  kCatalogueTab3,  kShopExit },
    { "RoomExit",         Screen::Room,       kRoomTab3,       kRoomExit },
};
// clang-format on

class QuickTapOnEngine : public ShopTest::ShopEngineFixture, public ::testing::WithParamInterface<QuickTap>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ShopEngineFixture::SetUp());
        host->StopAtFrame(kFrameCap);
    }

    // Games saved on turn 3 into slot 3 and on turn 5 into slot 5, through
    // the save screen's own saving (save file and index); the game then
    // goes on to turn 9.
    void SaveSlots3And5()
    {
        GTav::CGTavData::CSave screen(*data);
        screen.Open(GTav::CGTavData::CSave::kModeSave);
        data->SetTurn(3);
        ASSERT_EQ(screen.Save(2), 1);
        data->SetTurn(5);
        ASSERT_EQ(screen.Save(4), 1);
        data->SetTurn(9);
    }

    // Every file of the slots in the save folder ("tavNN.sav", its index
    // and the record beside it), by name.
    std::map<std::string, Bytes> SlotFiles() const
    {
        std::map<std::string, Bytes> files;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(saveRoot + "/save", ignored))
        {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("tav"))
                files[name] = Read("save/" + name);
        }
        return files;
    }

    // The slots (1 to 100, as the player counts them) whose files were
    // written, made or removed.
    static std::set<int> ChangedSlots(
        const std::map<std::string, Bytes>& before, const std::map<std::string, Bytes>& after)
    {
        std::set<int> slots;
        auto note = [&slots](const std::string& name) { slots.insert(std::stoi(name.substr(3, 2)) + 1); };
        for (const auto& [name, bytes] : after)
        {
            auto found = before.find(name);
            if (found == before.end() || found->second != bytes)
                note(name);
        }
        for (const auto& [name, bytes] : before)
        {
            if (!after.contains(name))
                note(name);
        }
        return slots;
    }

    // The pointer rests, then taps in one frame: moved, pressed, released.
    void RestThenTap(GPoint rest, GPoint tap)
    {
        host->Input().At(kRestFrame).MouseMove(rest.x, rest.y);
        host->Input().At(kTapFrame).MouseMove(tap.x, tap.y).MouseTap(IGSystem::kMouseLeft);
    }
    // The question's yes, clicked as a person does, then (from a screen
    // that stays) a right click that leaves.
    void AnswerYesThenLeave()
    {
        host->Input().At(kTapFrame + 7).MouseMove(kYes.x, kYes.y);
        host->Input().At(kTapFrame + 14).MouseDown(IGSystem::kMouseLeft);
        host->Input().At(kTapFrame + 15).MouseUp(IGSystem::kMouseLeft);
        host->Input().At(kTapFrame + 40).MouseTap(IGSystem::kMouseRight);
    }

    void RunShopScreen(Screen screen)
    {
        switch (screen)
        {
        case Screen::DressUp:
            EXPECT_EQ(fun->DressUp(), 1);
            break;
        case Screen::DressShop:
            EXPECT_EQ(fun->DressShop(&script), 1);
            break;
        case Screen::Catalogue:
            fun->BuyCatalogue(&script, 80); // the furniture, with its tabs
            break;
        case Screen::Room:
            EXPECT_EQ(fun->FurnitureRoom(), 1);
            break;
        default:
            FAIL() << "not a shop screen";
        }
    }
};

TEST_P(QuickTapOnEngine, ActsOnWhatIsUnderThePointerAtTheTap)
{
    const QuickTap& row = GetParam();
    RestThenTap(row.rest, row.tap);
    if (row.screen == Screen::Save || row.screen == Screen::Load)
    {
        ASSERT_NO_FATAL_FAILURE(SaveSlots3And5());
        const std::map<std::string, Bytes> before = SlotFiles();
        AnswerYesThenLeave();
        if (row.screen == Screen::Save)
        {
            EXPECT_EQ(data->OpenSaveScreen(), 0);
            // Slot 5 now holds the game of turn 9; slot 3 is as it was.
            EXPECT_EQ(ChangedSlots(before, SlotFiles()), std::set<int> { 5 });
            ASSERT_EQ(data->GameLoad(u"save/tav04.sav"), 1);
            EXPECT_EQ(data->GetTurn(), 9);
        }
        else
        {
            EXPECT_EQ(data->OpenLoadScreen(), 1);
            EXPECT_EQ(data->GetTurn(), 5); // slot 5's game, not slot 3's
            EXPECT_EQ(ChangedSlots(before, SlotFiles()), std::set<int> {});
        }
        return;
    }

    RunShopScreen(row.screen);
    // The shop screen was left by the tap on its exit, in the tap's frame,
    // not by the frame cap.
    EXPECT_EQ(host->Frame(), kTapFrame);
    EXPECT_TRUE(host->IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickTapOnEngine, ::testing::ValuesIn(kQuickTaps),
    [](const ::testing::TestParamInfo<QuickTap>& info) { return info.param.name; });

} // namespace
