// The script object over the recording drama for knight 24's story scenes:
// the affinities between the princess and Marcel, the replay switch, and the
// page counts of his own voice files.
#pragma once

#include "tests/maincast/CourtFixture.h"

#include <string>

namespace GTavTest
{

class Knight24Fixture : public CourtFixture
{
protected:
    static constexpr int kMarcel = 24;

    int Affinity(int unit, int toward) const { return data.block.units[unit].affinity[toward]; }
    void SetAffinities(int value)
    {
        data.block.units[1].affinity[kMarcel] = value;
        data.block.units[kMarcel].affinity[1] = static_cast<decltype(data.block.units[kMarcel].affinity[1])>(value);
    }
    // Plays a scene in a game or as a gallery replay (collection mode).
    void PlayAs(bool replay, std::u16string_view name, std::vector<int> choices = {})
    {
        data.state = replay ? 4 : GTav::kStateNormal;
        Play(name, std::move(choices));
        data.state = GTav::kStateNormal;
    }
    int& Answer() { return script->TraceAt(GTav::CGTavScr::kSceneChoice); }
    // The pages whose voice file starts with `prefix` (as "mar/mar_435151").
    int VoicedPages(const std::string& prefix) const
    {
        int n = 0;
        for (const PageRecord& page : Pages())
            if (page.voice.rfind("tav/vce/" + prefix, 0) == 0)
                ++n;
        return n;
    }
};

} // namespace GTavTest
