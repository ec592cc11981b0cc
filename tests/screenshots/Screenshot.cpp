/*
 * Compares frames from the headless host with blessed PNG files under TAV_SCREENS_FOLDER, and
 * supplies a glyph painter drawn with the system's Japanese font. FrameTaker::TakeAt registers a
 * frame-end callback that copies the back buffer on the chosen frame, and asks the host to stop
 * two frames later. The test then reads Taken() and passes it to MatchesBlessed. MatchesBlessed
 * makes the frame opaque, then either rewrites the blessed picture when TAV_SCREENS_UPDATE is "1"
 * or compares RGB bytes, saving the frame to the test temporary folder on a mismatch.
 */
#include "tests/screenshots/Screenshot.h"

#include "host/text/TextRenderer.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace Screens
{

namespace
{

// The frames the host runs on after the picture was taken: enough for a
// screen loop to see that the host stopped.
constexpr int kFramesAfterTaking = 2;

bool UpdateRequested()
{
    const char* value = std::getenv("TAV_SCREENS_UPDATE");
    // Only the exact value "1" turns on update mode; unset, empty or any other value compares
    // instead.
    return value && std::string(value) == "1";
}

// Pixels are compared without their alpha byte: the screen is opaque.
int DifferingPixels(const GHost::Image& a, const GHost::Image& b)
{
    int count = 0;
    // Both pictures have the same width and height here; XOR then the mask drops alpha, so
    // 0xFF112233 and 0x00112233 count as equal.
    for (int y = 0; y < a.height; ++y)
    {
        for (int x = 0; x < a.width; ++x)
            count += ((a.At(x, y) ^ b.At(x, y)) & 0x00FFFFFFu) != 0 ? 1 : 0;
    }
    return count;
}

// The frame as an opaque picture, as the screen shows it.
GHost::Image Opaque(const GHost::Image& frame)
{
    GHost::Image image = frame;
    image.alpha = false;
    // Forcing alpha on every pixel keeps whatever the back buffer left in alpha out of the saved
    // file.
    for (std::uint32_t& pixel : image.pixels)
        pixel |= 0xFF000000u;
    return image;
}

} // namespace

::testing::AssertionResult MatchesBlessed(const GHost::Image& frame, const std::string& name)
{
    if (frame.IsEmpty())
        return ::testing::AssertionFailure() << name << ": no frame was taken";
    const GHost::Image shown = Opaque(frame);
    const std::string blessed = std::string(TAV_SCREENS_FOLDER) + "/" + name + ".png";
    if (UpdateRequested())
    {
        if (!GHost::SavePngFile(blessed, shown))
            return ::testing::AssertionFailure() << "cannot write " << blessed;
        // An update run is never green: the rewritten picture is reviewed
        // in the diff, and the run without the switch passes.
        return ::testing::AssertionFailure() << "TAV_SCREENS_UPDATE=1 rewrote " << blessed
                                             << ": review it; the run without the switch compares against it";
    }

    GHost::Image expected;
    const bool loaded = GHost::LoadPngFile(blessed, expected);
    const bool sameSize = loaded && expected.width == shown.width && expected.height == shown.height;
    // A missing file or a size mismatch counts every pixel as differing, e.g. 480000 for 800 x
    // 600, so success is never reported.
    const int differing = sameSize ? DifferingPixels(expected, shown) : shown.width * shown.height;
    if (differing == 0)
        return ::testing::AssertionSuccess();

    const std::string actual = (std::filesystem::path(::testing::TempDir()) / (name + ".actual.png")).string();
    const bool written = GHost::SavePngFile(actual, shown);
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // The reason follows the first check that failed: the file is missing, then the size differs,
    // then the pixel count.
    if (!loaded)
        failure << "no blessed picture " << blessed;
    else if (!sameSize)
        failure << blessed << " is " << expected.width << " x " << expected.height << ", the frame " << shown.width
                << " x " << shown.height;
    else
        failure << differing << " pixels differ from " << blessed;
    failure << "; the frame taken: " << (written ? actual : std::string("(cannot be written)"))
            << "; TAV_SCREENS_UPDATE=1 blesses it";
    return failure;
}

GHost::GlyphPainter JapaneseGlyphs()
{
    GHost::FontFile font;
    // The shared pointer keeps the renderer alive inside the returned painter; a missing font or a
    // failed open returns a null painter.
    auto renderer = std::make_shared<GHost::TextRenderer>();
    if (!GHost::FindJapaneseFont(font) || !renderer->Open(font))
        return nullptr;
    return [renderer](const GHost::PixelTarget& target, int x, int y, int cell, char16_t character, int outline,
               std::uint32_t fill, std::uint32_t outlineColour)
    {
        // The glyph shrinks so its outline fits in the cell: a 24-pixel cell with outline 2 gives
        // size 20, and the fill is shifted by 2 to sit inside the outline drawn at x, y.
        const int size = cell - 2 * outline;
        if (size < 1)
            return;
        if (outline > 0)
        {
            if (const GHost::TextRenderer::Glyph* glyph = renderer->GetGlyph(character, size, outline))
                GHost::TextRenderer::DrawGlyph(target, *glyph, x, y, outlineColour);
        }
        if (const GHost::TextRenderer::Glyph* glyph = renderer->GetGlyph(character, size))
            GHost::TextRenderer::DrawGlyph(target, *glyph, x + outline, y + outline, fill);
    };
}

void FrameTaker::TakeAt(GHost::HeadlessSystem& host, int frame)
{
    // Stopping two frames later lets screen loops see the stop after the copy: TakeAt(host, 60)
    // copies frame 60 and stops at 62.
    host.StopAtFrame(frame + kFramesAfterTaking);
    host.SetFrameEnd(
        [this, &host, frame](int ending)
        {
            // If the host stops before this frame ends, _taken stays empty and MatchesBlessed
            // reports that no frame was taken.
            if (ending == frame)
                _taken = host.BackBufferImage();
        });
}

} // namespace Screens
