// What every host's styled text box keeps: lines of coloured runs, the box
// position, the colour and the style of a .tsf description (see
// host/common/Descriptions.h), and whether it is shown. The hosts derive
// from it and load styles and draw in their own way.
#pragma once

#include "host/common/Descriptions.h"
#include "interfaces/GSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GHost
{

class TextBox : public IGSystem::IText
{
public:
    void Append(const char16_t* text) override;
    void NewLine() override;
    void Clear() override;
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

protected:
    ~TextBox() override = default;

    struct Run
    {
        std::u16string text;
        std::uint32_t colour;
        bool ownColour;
    };

    // A loaded style moves the box to its position and takes its colour.
    void ApplyStyle(const TextStyle& style);

    TextStyle _style;
    std::vector<std::vector<Run>> _lines { 1 };
    std::uint32_t _colour = 0xFFFFFFFF;
    bool _shown = true;
    int _x = 0;
    int _y = 0;

private:
    std::uint32_t _runColour = 0;
    bool _runColourSet = false;
};

} // namespace GHost
