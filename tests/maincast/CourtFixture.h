// The scene stage for the tests of the court's story scenes: plays a
// registered scene with scripted choices, reads back its pages (speaker,
// voice, line count), and walks every path of its choices.
#pragma once

#include "tests/common/SceneStage.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace GTavTest
{

class CourtFixture : public SceneStage
{
protected:
    // Clears the log, the stop and the scripted answers; flags and
    // variables start unset again.
    void Reset()
    {
        SceneStage::Reset();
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
        Stage::Play(name);
    }

    // The pages shown: every text set after a name plate, with the voice
    // set just before it. Cleared text (no speaker, no line) is no page.
    std::vector<PageRecord> Pages() const { return PageRecordsOf(drama.calls); }
    int PagesOf(std::string_view speaker) const { return PagesOfSpeaker(drama.calls, speaker); }

    // A page as the player reads it: the plate, the lines (joined by '|')
    // and the backdrop behind them.
    struct ShownPage
    {
        std::string speaker;
        std::string text;
        std::string backdrop; // "tav/spr/bac/ha170000.spr", or "null"
    };
    std::vector<ShownPage> ShownPages() const
    {
        std::vector<ShownPage> pages;
        std::string speaker = "null";
        std::string backdrop = "null";
        for (const std::string& call : drama.calls)
        {
            if (call.rfind("SetText(0,", 0) == 0)
                speaker = call.substr(10, call.size() - 11);
            else if (call.rfind("SetSprite(0,", 0) == 0)
                backdrop = call.substr(12, call.size() - 13);
            else if (call.rfind("SetText(1,", 0) == 0 && call != "SetText(1,null)")
                pages.push_back({ speaker, call.substr(10, call.size() - 11), backdrop });
            else if (call.rfind("SetTextLines(1,[", 0) == 0)
                pages.push_back({ speaker, call.substr(16, call.size() - 18), backdrop });
        }
        return pages;
    }

    // The option counts of the choices offered, in order.
    std::vector<int> ChoiceSizes() const
    {
        std::vector<int> sizes;
        for (const std::string& call : drama.calls)
            if (call.rfind("SelectChoice(", 0) == 0)
                sizes.push_back(ListSize(call));
        return sizes;
    }

    // The index of the first call equal to `call` at or after `from`, or -1;
    // a negative start (a call looked for first and not found) finds
    // nothing, so an order checked from a missing call fails.
    int Find(std::string_view call, int from = 0) const { return from < 0 ? -1 : SceneStage::Find(call, from); }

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
