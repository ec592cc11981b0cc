// The click of the button screens over runs of frames: the order of a
// press and a release within one frame is read from the button's state at
// the frame's end.
#include "core/ButtonClick.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

constexpr std::uint32_t kLeft = IGSystem::kMouseLeft;
constexpr std::uint32_t kRight = IGSystem::kMouseRight;

struct ClickCase
{
    const char* name;
    std::vector<CButtonClick::Frame> frames; // current, pressed, released, held
    std::vector<int> clicked; // the answer of each frame
};

TEST(ButtonClickTest, ClicksOverRunsOfFrames)
{
    // clang-format off
    // Columns of a frame: button under the pointer, pressed, released, held at the frame's end.
    const ClickCase cases[] = {
        { "down and up over one button", { { 3, kLeft, 0, kLeft }, { 3, 0, kLeft, 0 } }, { -1, 3 } },
        { "a tap within one frame", { { 3, kLeft, kLeft, 0 } }, { 3 } },
        { "down on one, up on another", { { 1, kLeft, 0, kLeft }, { 2, 0, kLeft, 0 } }, { -1, -1 } },
        { "a tap off every button", { { -1, kLeft, kLeft, 0 } }, { -1 } },
        // Up (ending the press on 1) and down again in one frame over 2:
        // no click, and the new press waits for its own release.
        { "up and down again in one frame", { { 1, kLeft, 0, kLeft }, { 2, kLeft, kLeft, kLeft }, { 2, 0, kLeft, 0 } },
            { -1, -1, 2 } },
        { "a release without a press", { { 4, 0, kLeft, 0 } }, { -1 } },
        { "the right button is not a click", { { 4, kRight, kRight, 0 } }, { -1 } },
        { "a second release after a click", { { 5, kLeft, kLeft, 0 }, { 5, 0, kLeft, 0 } }, { 5, -1 } },
    };
    // clang-format on
    for (const ClickCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CButtonClick click;
        std::vector<int> clicked;
        for (const CButtonClick::Frame& frame : c.frames)
            clicked.push_back(click.Clicked(frame));
        EXPECT_EQ(clicked, c.clicked);
    }
}

} // namespace
