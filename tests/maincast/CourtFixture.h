// A script object over the recording drama for the tests of the court's
// story scenes: plays a registered scene with scripted choices, reads back
// its pages (speaker, voice, line count), and walks every path of its
// choices.
#pragma once

#include "script/kit/SceneRegistry.h"
#include "tests/script/ScriptFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

struct PageRecord
{
    std::string speaker;
    std::string voice; // "null" for an unvoiced page
    int lines = 0;
};

class CourtFixture : public ScriptFixture
{
protected:
    // Clears the log, the stop and the scripted answers; flags and
    // variables start unset again.
    void Reset()
    {
        drama.calls.clear();
        drama.waits = 0;
        drama.stopAtWait = 0;
        drama.host.running = true;
        drama.choices.clear();
        for (int& f : drama.flags)
            f = RecordingDrama::kUnsetValue;
        for (int& v : drama.variables)
            v = RecordingDrama::kUnsetValue;
    }

    // Plays a registered scene; fails the test when it is not registered.
    void Play(std::u16string_view name, std::vector<int> choices = {})
    {
        drama.choices.assign(choices.begin(), choices.end());
        const GTav::SceneDef* scene = GTav::FindScene(name);
        ASSERT_NE(scene, nullptr) << RecordingDrama::Text(std::u16string(name).c_str());
        GTav::RunScene(*script, *scene);
    }

    // The pages shown: every text set after a name plate, with the voice
    // set just before it. Cleared text (no speaker, no line) is no page.
    std::vector<PageRecord> Pages() const
    {
        std::vector<PageRecord> pages;
        std::string voice = "null";
        std::string speaker = "null";
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("SetVoice(", 0) == 0)
                voice = call.substr(9, call.size() - 10);
            else if (call.rfind("SetText(0,", 0) == 0)
                speaker = call.substr(10, call.size() - 11);
            else if (call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
                pages.push_back({ speaker, voice, 1 });
            else if (call.rfind("SetTextLines(1,", 0) == 0)
                pages.push_back({ speaker, voice, 1 + static_cast<int>(std::count(call.begin(), call.end(), '|')) });
        }
        return pages;
    }

    int PagesOf(std::string_view speaker) const
    {
        std::vector<PageRecord> pages = Pages();
        return static_cast<int>(
            std::count_if(pages.begin(), pages.end(), [&](const PageRecord& p) { return p.speaker == speaker; }));
    }

    // The option counts of the choices offered, in order.
    std::vector<int> ChoiceSizes() const
    {
        std::vector<int> sizes;
        for (const std::string& call : drama.calls)
            if (call.rfind("SelectChoice(", 0) == 0)
                sizes.push_back(1 + static_cast<int>(std::count(call.begin(), call.end(), '|')));
        return sizes;
    }

    Calls Only(std::string_view prefix) const
    {
        Calls out;
        for (const std::string& call : drama.calls)
            if (call.rfind(prefix, 0) == 0)
                out.push_back(call);
        return out;
    }

    int Count(std::string_view call) const
    {
        return static_cast<int>(std::count(drama.calls.begin(), drama.calls.end(), std::string(call)));
    }

    bool Has(std::string_view call) const { return Count(call) > 0; }

    // The index of the first call equal to `call` at or after `from`, or -1.
    int Find(std::string_view call, int from = 0) const
    {
        for (std::size_t i = static_cast<std::size_t>(from); i < drama.calls.size(); ++i)
            if (drama.calls[i] == call)
                return static_cast<int>(i);
        return -1;
    }

    // Plays the scene along every path of its choices (at most `depth`
    // choices deep; deeper paths are cut there) and calls `visit` after
    // each with the path taken.
    void ForEachPath(
        std::u16string_view name, const std::function<void(const std::vector<int>&)>& visit, std::size_t depth = 8)
    {
        std::vector<std::vector<int>> pending { {} };
        while (!pending.empty())
        {
            std::vector<int> path = pending.back();
            pending.pop_back();
            Reset();
            Play(name, path);
            std::vector<int> sizes = ChoiceSizes();
            if (sizes.size() > path.size() && path.size() < depth)
            {
                for (int option = sizes[path.size()] - 1; option >= 0; --option)
                {
                    std::vector<int> next = path;
                    next.push_back(option);
                    pending.push_back(next);
                }
                continue;
            }
            visit(path);
        }
    }

    static std::string PathText(const std::vector<int>& path)
    {
        std::string text = "[";
        for (std::size_t i = 0; i < path.size(); ++i)
            text += (i ? "," : "") + std::to_string(path[i]);
        return text + "]";
    }
};

} // namespace GTavTest
