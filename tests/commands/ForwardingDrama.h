// A drama facade over the recording one that forwards every call and adds
// what the command tests need besides: the confirmation switch, and the
// marks of the last catalog screen.
#pragma once

#include "tests/common/DramaForwarder.h"
#include "tests/script/RecordingDrama.h"

#include <vector>

namespace GTavTest
{

class ForwardingDrama final : public TavTest::DramaForwarder
{
public:
    explicit ForwardingDrama(RecordingDrama& recording)
        : DramaForwarder(recording)
        , inner(recording)
    {
    }
    ~ForwardingDrama() override = default;

    RecordingDrama& inner;
    bool confirmOn = true;
    std::vector<int> lastMarks; // empty when the catalog had none
    std::vector<std::string> lastSecondLabels;
    std::string lastStyles; // "text|hint"

    int IsConfirmOn() override { return inner.IsConfirmOn(), confirmOn ? 1 : 0; }
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* secondLabels,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start) override
    {
        lastMarks.assign(marks ? marks : nullptr, marks ? marks + count : nullptr);
        lastSecondLabels.clear();
        for (int i = 0; secondLabels && i < count; ++i)
            lastSecondLabels.push_back(RecordingDrama::Text(secondLabels[i]));
        lastStyles = RecordingDrama::Text(textStyle) + "|" + RecordingDrama::Text(hintStyle);
        return inner.SelectCatalog(
            marks, labels, secondLabels, images, hints, count, textStyle, hintStyle, mode, start);
    }
};

} // namespace GTavTest
