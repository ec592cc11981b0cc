// What the shop's screens show without their pictures: names that fit
// their lists whole, captions beside the amounts of money, and a room that
// covers the screen that opened it.
#include "ScreenFakes.h"
#include "script/goods/GoodsTables.h"
#include "shop/ScreenKit.h"

#include <algorithm>
#include <span>
#include <utility>

namespace ShopTest
{
namespace
{

struct FitCase
{
    const char16_t* name;
    int width; // the list's width
    int expectedWidth;
};

// clang-format off
// Columns: name, list width, rendered width (size 22 and outline 2 give a
// cell of 24 a wide character; every row is one cell high).
const FitCase kFits[] = {
    { u"木の椅子",                 200,  96 }, // fits: its own width
    { u"？？？？？？？？",         200, 192 }, // the unknown row fits exactly
    { u"フランベルジュ風の内装",   200, 200 }, // 264 condensed to the list
    { u"あいうえおかきくけこさしすせそた", 200, 200 }, // 384 condensed to the list
};
// clang-format on

class LabelTest : public ScreenFixture
{
};

// The columns of a label that hold a visible pixel: the first and the last.
std::pair<int, int> InkColumns(const GTav::CGSurface& label)
{
    IGSystem::ISurface* surface = label.GetSurface();
    int pitch = 0;
    const std::uint32_t* bits = surface ? surface->Lock(&pitch, IGSystem::ISurface::kLockRead) : nullptr;
    std::pair<int, int> ink { -1, -1 };
    if (!bits)
        return ink;
    for (int y = 0; y < label.GetHeight(); ++y)
        for (int x = 0; x < label.GetWidth(); ++x)
            if (reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(bits) + y * pitch)[x]
                >> 24)
            {
                ink.first = ink.first < 0 ? x : std::min(ink.first, x);
                ink.second = std::max(ink.second, x);
            }
    surface->Unlock();
    return ink;
}

TEST_F(LabelTest, LongNamesAreCondensedToTheirListAtTheListsSize)
{
    for (const FitCase& c : kFits)
    {
        SCOPED_TRACE(tav::ToUtf8(c.name));
        std::unique_ptr<GTav::CGSurface> label
            = GTav::FittingTextSurface(&host, c.name, 22, 2, GTav::kWhite, GTav::kBlack, c.width);
        EXPECT_EQ(label->GetWidth(), c.expectedWidth);
        EXPECT_EQ(label->GetHeight(), 24);
        // The whole name is there, narrowed, not cut: its ink spans what the
        // name at its own width spans, in proportion.
        std::unique_ptr<GTav::CGSurface> whole = GTav::TextSurface(&host, c.name, 22, 2, GTav::kWhite, GTav::kBlack);
        const auto [wholeFirst, wholeLast] = InkColumns(*whole);
        ASSERT_GE(wholeFirst, 0);
        const auto [first, last] = InkColumns(*label);
        EXPECT_NEAR(first, wholeFirst * c.expectedWidth / whole->GetWidth(), 1);
        EXPECT_NEAR(last, wholeLast * c.expectedWidth / whole->GetWidth(), 1);
    }
}

// Every name a list of the shop can show is drawn one cell high at that
// list's size, like the rows around it, and no wider than the list: the
// furniture room's list, the buy catalogue's and the dress screens'.
TEST_F(LabelTest, EveryRowOfTheShopsListsHasTheListsSize)
{
    struct List
    {
        const char* what;
        std::span<const GTav::GoodsRow> names;
        int size;
        int width;
    };
    const List lists[] = {
        { "the furniture room", GTav::FurnitureRows(), 22, 200 },
        { "the buy catalogue's furniture", GTav::FurnitureRows(), 24, 240 },
        { "the buy catalogue's gifts", GTav::GiftRows(), 24, 240 },
        { "the dress screens", GTav::DressRows(), 24, 320 - 64 },
    };
    for (const List& list : lists)
        for (const GTav::GoodsRow& row : list.names)
        {
            std::unique_ptr<GTav::CGSurface> label
                = GTav::FittingTextSurface(&host, row.name, list.size, 2, GTav::kWhite, GTav::kBlack, list.width);
            EXPECT_EQ(label->GetHeight(), list.size + 2) << list.what << ": " << row.id << " " << tav::ToUtf8(row.name);
            EXPECT_LE(label->GetWidth(), list.width) << list.what << ": " << row.id << " " << tav::ToUtf8(row.name);
        }
}

// Something is drawn in the rectangle of the back buffer.
bool Drawn(GHost::Image& screen, const GRect& rect)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if ((screen.At(x, y) & 0x00FFFFFFu) != 0)
                return true;
    return false;
}

TEST_F(LabelTest, AmountsOfMoneyCarryTheirCaptions)
{
    // The buy catalogue writes the captions where its tag pictures would
    // stand, above the amounts; the dress buy screen writes them left of
    // its amounts.
    fun->SetMoney(270);
    host.StopAtFrame(3);
    fun->BuyCatalogue(&script, 60);
    EXPECT_TRUE(Drawn(host.BackBufferImage(), GRect { 114, 361, 184, 381 })); // 合計
    EXPECT_TRUE(Drawn(host.BackBufferImage(), GRect { 114, 444, 184, 464 })); // 所持金

    host.StopAtFrame(6);
    fun->DressShop(&script);
    EXPECT_TRUE(Drawn(host.BackBufferImage(), GRect { 10, 16, 70, 36 })); // 所持金, ending at 70
    EXPECT_TRUE(Drawn(host.BackBufferImage(), GRect { 221, 16, 261, 36 })); // 合計, ending at 261
    EXPECT_FALSE(Drawn(host.BackBufferImage(), GRect { 0, 0, 10, 40 }));
}

// The room picture replaced by one that draws nothing, before the host
// reads (and keeps) it, and put back after the test.
class BlankRoomBackdrop
{
protected:
    BlankRoomBackdrop()
    {
        std::ifstream in(DataCopy::Root() + "/" + kBackdrop, std::ios::binary);
        _shipped.assign(std::istreambuf_iterator<char>(in), {});
        DataCopy::Write(kBackdrop, "frame = 800 600\n");
    }
    ~BlankRoomBackdrop() { DataCopy::Write(kBackdrop, _shipped); }

private:
    static constexpr const char* kBackdrop = "tav/spr/fun/fur/fur1600.spr";
    std::string _shipped;
};

class BlankRoomTest : public BlankRoomBackdrop, public ScreenFixture
{
};

TEST_F(BlankRoomTest, TheRoomCoversTheScreenThatOpenedIt)
{
    // A room picture that draws nothing, over a menu in bright red.
    fun->GameBegin();
    GHost::Image& screen = host.BackBufferImage();
    std::fill(screen.pixels.begin(), screen.pixels.end(), 0xFFFF0000u);
    host.StopAtFrame(3);
    fun->FurnitureRoom();
    for (const auto& [x, y] : { std::pair { 100, 500 }, std::pair { 300, 100 } })
        EXPECT_EQ(screen.At(x, y) & 0x00FFFFFFu, 0u) << x << ", " << y;
}

} // namespace
} // namespace ShopTest
