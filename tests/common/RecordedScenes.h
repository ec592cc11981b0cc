// What the rule and command tests' call services share when they record a
// scene instead of playing it: the name it goes by in a test's log (a scene
// by its own name, a family member as "Family#id") and the answers a
// scripted scene leaves in the trace's scene-choice entries.
#pragma once

#include "script/CGTavScr.h"
#include "tests/script/RecordingDrama.h"

#include <climits>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace GTavTest
{

inline std::string RecordedSceneName(std::u16string_view name)
{
    return RecordingDrama::Text(std::u16string(name).c_str());
}

inline std::string RecordedMemberName(std::u16string_view family, int id)
{
    return RecordedSceneName(family) + "#" + std::to_string(id);
}

// An answer that leaves its scene-choice entry as it was.
inline constexpr int kLeaveEntry = INT_MIN;

// Writes a scene's answers into SceneChoice, SceneChoice2, ... in order.
inline void LeaveSceneAnswers(GTav::CGTavScr& s, std::initializer_list<int> answers)
{
    std::size_t entry = GTav::CGTavScr::kSceneChoice.Index();
    for (int answer : answers)
    {
        if (answer != kLeaveEntry)
            s.EventTrace[entry] = answer;
        ++entry;
    }
}

} // namespace GTavTest
