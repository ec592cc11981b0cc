// Styled text boxes of the headless host: lines of coloured runs laid out in
// the box of a .tsf style (see host/common/Descriptions.h). A draw is
// recorded with the whole text; with options.textPixels the characters are
// painted as box glyphs.
#pragma once

#include "host/common/TextBox.h"
#include "host/headless/World.h"

namespace GHost
{

class HeadlessText final : public Counted<TextBox>
{
public:
    explicit HeadlessText(std::shared_ptr<World> world)
        : _world(std::move(world))
    {
    }

    int LoadStyle(const char16_t* path) override;
    void Draw() override;

    // For tests: the text with lines joined by '\n', and the style in use.
    std::u16string Text() const;
    const TextStyle& Style() const { return _style; }
    std::uint32_t Colour() const { return _colour; }
    bool IsShown() const { return _shown; }

private:
    std::shared_ptr<World> _world;
};

} // namespace GHost
