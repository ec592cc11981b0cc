// A scene as the names checks read it: played as registered up to its first
// choice, where the player leaves, and the pages it showed on the way.
#pragma once

#include "tests/common/SceneStage.h"

#include <string>
#include <string_view>

namespace SectorNamesTest
{

using GTavTest::Calls;
using GTavTest::Stage;

// The calls of a scene up to its first choice, where the host stops.
inline Calls PlayToFirstChoice(std::u16string_view scene)
{
    Stage stage;
    stage.drama.choiceState = [&stage]
    {
        stage.drama.host.running = false;
        return std::size_t { 0 };
    };
    EXPECT_TRUE(stage.Play(scene));
    return stage.drama.calls;
}

inline bool IsPage(const std::string& call)
{
    return call.starts_with("SetTextLines(1,") || (call.starts_with("SetText(1,") && call != "SetText(1,null)");
}

inline bool IsPicture(const std::string& call)
{
    return call.starts_with("SetSprite(0,") && call != "SetSprite(0,null)";
}

inline std::string PagesOf(const Calls& calls)
{
    std::string text;
    for (const std::string& call : calls)
        if (IsPage(call))
            text += call + "\n";
    return text;
}

} // namespace SectorNamesTest
