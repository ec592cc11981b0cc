// Styled text boxes of the window host: lines of coloured runs laid out in
// the box of a .tsf style (host/common/Descriptions.h) and drawn with the
// Japanese font. Lines wrap at the box's width between characters; closing
// punctuation hangs past the edge rather than starting a line.
#pragma once

#include "host/common/Descriptions.h"
#include "host/headless/World.h"

#include <vector>

namespace GHost
{

class TextRenderer;

class WindowText final : public Counted<IGSystem::IText>
{
public:
    WindowText(std::shared_ptr<World> world, std::shared_ptr<TextRenderer> renderer)
        : _world(std::move(world))
        , _renderer(std::move(renderer))
    {
    }

    void Append(const char16_t* text) override;
    void NewLine() override;
    void Clear() override;
    int LoadStyle(const char16_t* path) override;
    void SetRunColor(std::uint32_t argb) override
    {
        _runColour = argb;
        _runColourSet = true;
    }
    void SetPosition(int x, int y) override
    {
        _x = x;
        _y = y;
    }
    void GetPosition(int* x, int* y) override
    {
        if (x)
            *x = _x;
        if (y)
            *y = _y;
    }
    void SetColor(std::uint32_t argb) override { _colour = argb; }
    void Show(int on) override { _shown = on != 0; }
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
    struct Run
    {
        std::u16string text;
        std::uint32_t colour;
        bool ownColour;
    };

    int OutlineWidth() const;

    std::shared_ptr<World> _world;
    std::shared_ptr<TextRenderer> _renderer;
    TextStyle _style;
    std::vector<std::vector<Run>> _lines { 1 };
    std::uint32_t _colour = 0xFFFFFFFF;
    std::uint32_t _runColour = 0;
    bool _runColourSet = false;
    bool _shown = true;
    int _x = 0;
    int _y = 0;
};

} // namespace GHost
