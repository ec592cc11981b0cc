// Screenshots compared with the blessed pictures of tests/data/screens.
//
// A test takes the back buffer of the headless host at a chosen frame and
// hands it to ExpectBlessed. With TAV_SCREENS_UPDATE=1 the blessed picture
// is written instead (look at the pictures before committing them); a
// mismatch writes the frame taken to the test's temporary folder and names
// that file and the number of pixels that differ.
#pragma once

#include "host/common/Image.h"
#include "host/headless/HeadlessSystem.h"
#include "host/text/FontLookup.h"

#include <gtest/gtest.h>
#include <string>

namespace Screens
{

// Compares the frame with tests/data/screens/<name>.png.
::testing::AssertionResult MatchesBlessed(const GHost::Image& frame, const std::string& name);

// Characters drawn with the Japanese font the game uses (the system's font
// package, the same on every machine the tests run on); null when no such
// font is installed.
GHost::GlyphPainter JapaneseGlyphs();

// Takes the host's back buffer as the given frame ends and stops the host a
// few frames later, which ends every screen loop.
class FrameTaker
{
public:
    void TakeAt(GHost::HeadlessSystem& host, int frame);
    const GHost::Image& Taken() const { return _taken; }

private:
    GHost::Image _taken;
};

} // namespace Screens
