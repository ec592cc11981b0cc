// A drama for the turn, menu and opening tests: every call goes to a
// RecordingDrama (so the log, the scripted choices and catalogs and the
// host stop work as there), and the button screen is scripted frame by
// frame: the button under the pointer and the mouse bits each StepFrame
// brings, which buttons are enabled, whether the table loads and whether
// confirmations are on. The catalog calls also keep their arguments.
#pragma once

#include "tests/common/DramaForwarder.h"
#include "tests/script/RecordingDrama.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace GTavTest
{

class TurnDrama final : public TavTest::DramaForwarder
{
public:
    // What one frame of the button screen shows.
    struct Frame
    {
        int current = -1;
        std::uint32_t pressed = 0;
        std::uint32_t released = 0;
    };

    // A catalog call as the screen received it.
    struct Catalog
    {
        std::vector<std::string> labels;
        std::vector<std::string> seconds;
        std::vector<std::string> images;
        std::vector<std::string> hints;
        std::vector<int> marks; // empty without marks
        std::string textStyle;
        std::string hintStyle;
        int mode = 0;
        int start = 0;
    };

    TurnDrama()
        : DramaForwarder(inner)
    {
    }

    RecordingDrama inner;
    std::deque<Frame> frames; // one per StepFrame; when empty the host stops
    std::map<int, bool> enabled; // buttons not named here are enabled
    bool buttonsLoad = true;
    bool confirmOn = true;
    std::vector<Catalog> catalogs;

    std::vector<std::string>& calls = inner.calls;

    int IsConfirmOn() override
    {
        calls.push_back("IsConfirmOn()");
        return confirmOn ? 1 : 0;
    }
    int LoadButtons(const char16_t* path) override
    {
        inner.LoadButtons(path);
        return buttonsLoad ? 1 : 0;
    }
    int IsButtonEnabled(int id) override
    {
        calls.push_back("IsButtonEnabled(" + std::to_string(id) + ")");
        auto it = enabled.find(id);
        return it == enabled.end() || it->second ? 1 : 0;
    }
    void EnableButton(int id, int on) override
    {
        inner.EnableButton(id, on);
        enabled[id] = on != 0;
    }
    int GetCurrentButton() override
    {
        calls.push_back("GetCurrentButton()");
        return _frame.current;
    }
    std::uint32_t GetMousePressed() override
    {
        calls.push_back("GetMousePressed()");
        return _frame.pressed;
    }
    std::uint32_t GetMouseReleased() override
    {
        calls.push_back("GetMouseReleased()");
        return _frame.released;
    }
    // A frame of the button screen: the next scripted frame, or the host
    // stopping when the script has run out.
    int StepFrame() override
    {
        if (frames.empty())
            inner.host.running = false;
        else
        {
            _frame = frames.front();
            frames.pop_front();
        }
        return inner.StepFrame();
    }
    int SelectCatalog(const int* marks, const char16_t* const* labels, const char16_t* const* seconds,
        const char16_t* const* images, const char16_t* const* hints, int count, const char16_t* textStyle,
        const char16_t* hintStyle, int mode, int start) override
    {
        Catalog c;
        for (int i = 0; i < count; ++i)
        {
            c.labels.push_back(labels ? RecordingDrama::Text(labels[i]) : "");
            c.seconds.push_back(seconds ? RecordingDrama::Text(seconds[i]) : "");
            c.images.push_back(images ? RecordingDrama::Text(images[i]) : "");
            c.hints.push_back(hints ? RecordingDrama::Text(hints[i]) : "");
            if (marks)
                c.marks.push_back(marks[i]);
        }
        c.textStyle = RecordingDrama::Text(textStyle);
        c.hintStyle = RecordingDrama::Text(hintStyle);
        c.mode = mode;
        c.start = start;
        catalogs.push_back(c);
        return inner.SelectCatalog(marks, labels, seconds, images, hints, count, textStyle, hintStyle, mode, start);
    }

private:
    Frame _frame;
};

} // namespace GTavTest
