// Styled text boxes of the window host: lines of coloured runs laid out in
// the box of a .tsf style (host/common/Descriptions.h) and drawn with the
// Japanese font. Lines wrap at the box's width between characters; closing
// punctuation hangs past the edge rather than starting a line.
#pragma once

#include "host/common/TextBox.h"
#include "host/headless/World.h"

#include <vector>

namespace GHost
{

class TextRenderer;

class WindowText final : public Counted<TextBox>
{
public:
    WindowText(std::shared_ptr<World> world, std::shared_ptr<TextRenderer> renderer)
        : _world(std::move(world))
        , _renderer(std::move(renderer))
    {
    }

    int LoadStyle(const char16_t* path) override;
    void Draw() override;

    // Where each character lands (for tests): the character, its pen
    // position and its line.
    struct Placed
    {
        char32_t character;
        int x;
        int y;
        std::uint32_t colour;
    };
    std::vector<Placed> Layout();

private:
    int OutlineWidth() const;

    std::shared_ptr<World> _world;
    std::shared_ptr<TextRenderer> _renderer;
};

} // namespace GHost
