// Styled text boxes of the window host: lines of coloured runs laid out in
// the box of a .tsf style (host/common/Descriptions.h) and drawn with the
// Japanese font. Lines wrap at the box's width between words (RowLayout);
// closing punctuation hangs past the edge rather than starting a row, as far
// as its drawing stays within what the box shows (Clip).
#pragma once

#include "host/common/TextBox.h"
#include "host/headless/World.h"
#include "host/window/FrameComposer.h"

#include <vector>

namespace GHost
{

class TextRenderer;

class WindowText final : public Counted<TextBox>
{
public:
    // With a composer the text is handed to it; without one it is drawn
    // into the world's screen at once.
    WindowText(std::shared_ptr<World> world, std::shared_ptr<TextRenderer> renderer,
        std::shared_ptr<FrameComposer> composer = nullptr)
        : _world(std::move(world))
        , _renderer(std::move(renderer))
        , _composer(std::move(composer))
    {
    }

    int LoadStyle(const char16_t* path) override;
    void Draw() override;

    // Where each character lands (for tests): the character, its pen
    // position and its line.
    using Placed = PlacedGlyph;
    std::vector<Placed> Layout();
    // What the box shows: its rectangle and the outline's width around it.
    GRect Clip() const;

private:
    int OutlineWidth() const;
    // The character's advance and how far right of the pen it is drawn.
    GlyphSpan SpanOf(char32_t character);

    std::shared_ptr<World> _world;
    std::shared_ptr<TextRenderer> _renderer;
    std::shared_ptr<FrameComposer> _composer;
};

} // namespace GHost
