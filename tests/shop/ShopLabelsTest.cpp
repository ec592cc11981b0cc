// What the shop's screens show without their pictures: names that fit
// their lists whole, captions beside the amounts of money, and a room that
// covers the screen that opened it.
#include "ScreenFakes.h"
#include "shop/ScreenKit.h"

#include <algorithm>

namespace ShopTest
{
namespace
{

struct FitCase
{
    const char16_t* name;
    int width; // the list's width
    int expectedWidth;
    int expectedHeight;
};

// clang-format off
// Columns: name, list width, rendered width and height (size 22 and outline
// 2 give a cell of 24 a wide character; a smaller size shrinks the cell).
const FitCase kFits[] = {
    { u"木の椅子",                 200,  96, 24 }, // fits: its own size
    { u"フランベルジュ風の内装",   200, 198, 18 }, // 11 cells of 18 at size 16
    { u"？？？？？？？？",         200, 192, 24 }, // the unknown row fits exactly
    { u"あいうえおかきくけこさしすせそた", 200, 224, 14 }, // too long even at the smallest size
};
// clang-format on

class LabelTest : public ScreenFixture
{
};

TEST_F(LabelTest, NamesShrinkToFitTheirListWhole)
{
    for (const FitCase& c : kFits)
    {
        SCOPED_TRACE(tav::ToUtf8(c.name));
        std::unique_ptr<GTav::CGSurface> label
            = GTav::FittingTextSurface(&host, c.name, 22, 2, GTav::kWhite, GTav::kBlack, c.width);
        EXPECT_EQ(label->GetWidth(), c.expectedWidth);
        EXPECT_EQ(label->GetHeight(), c.expectedHeight);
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
