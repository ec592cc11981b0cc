// The strategy map's image names: eight templates from the configuration
// whose last characters are replaced by digits or state letters.
#pragma once

#include "interfaces/GSystem.h"

#include <string>

namespace GTav
{

class MapNames
{
public:
    enum Template
    {
        kAreaMarks,
        kUnitMarks,
        kAreaPicture,
        kPortrait,
        kEmblems,
        kArrows,
        kAreaButtons,
        kRowButtons
    };
    static constexpr int kTemplateCount = 8;

    // The last digit of a value (0 to 9) as a character.
    static char16_t Digit(int value);

    // Reads the templates StrFmt0 to StrFmt7 of section "Tav".
    void Read(IGSystem* host);
    const std::u16string& Raw(Template which) const { return _templates[which]; }
    // The template's characters at the given positions, counted from its
    // end (1 the last character), replaced; 0 leaves a position alone. A
    // template too short for its replacements gives the empty name.
    std::u16string Name(Template which, int pos7, int pos6, int pos5) const;

private:
    std::u16string _templates[kTemplateCount];
};

} // namespace GTav
