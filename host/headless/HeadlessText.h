// Styled text boxes of the headless host: lines of coloured runs laid out in
// the box of a .tsf style (see host/common/Descriptions.h). A draw is
// recorded with the whole text; with options.textPixels the characters are
// painted as box glyphs.
#pragma once

#include "host/common/Descriptions.h"
#include "host/headless/World.h"

#include <vector>

namespace GHost
{

class HeadlessText final : public Counted<IGSystem::IText>
{
public:
    explicit HeadlessText(std::shared_ptr<World> world)
        : _world(std::move(world))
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

    // For tests: the text with lines joined by '\n', and the style in use.
    std::u16string Text() const;
    const TextStyle& Style() const { return _style; }
    std::uint32_t Colour() const { return _colour; }
    bool IsShown() const { return _shown; }

private:
    struct Run
    {
        std::u16string text;
        std::uint32_t colour;
        bool ownColour;
    };

    std::shared_ptr<World> _world;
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
