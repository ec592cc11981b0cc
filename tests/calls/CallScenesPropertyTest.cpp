// Every member of the loss, exploration, talk, lobbying, riot and territory
// scenes, played in a call on area 1 with each choice at its first option:
// it reports no script error, its texts fit a scene buffer, its paths lie
// under "tav/", and every voice it gives is in its own character's voice
// folder.
#include "platform/Utf16.h"
#include "scenario/calls/ConversationScenes.h"
#include "scenario/calls/ExplorationScenes.h"
#include "scenario/calls/LobbyingScenes.h"
#include "scenario/calls/LossScenes.h"
#include "scenario/calls/RiotScenes.h"
#include "scenario/calls/TerritoryScenes.h"
#include "script/scene/VoiceCodes.h"
#include "tests/calls/CallsFixture.h"

namespace GTavTest
{
namespace
{

using Group = std::span<const GTav::SceneDef> (*)();

const Group kGroups[] = {
    &GTav::LossScenes,
    &GTav::ExplorationScenes,
    &GTav::ConversationScenes,
    &GTav::LobbyingScenes,
    &GTav::RiotScenes,
    &GTav::TerritoryScenes,
};

class CallScenesPropertyTest : public CallsFixture
{
};

TEST_F(CallScenesPropertyTest, MembersPlayCleanlyInTheirOwnVoices)
{
    int played = 0;
    for (Group group : kGroups)
    {
        for (const GTav::SceneDef& scene : group())
        {
            Reset();
            drama.paths.clear();
            drama.longestText = 0;
            script->Subject = scene.unit;
            script->SubjectArea = 1;
            GTav::RunScene(*script, scene);
            ++played;
            std::string where = RecordingDrama::Text(scene.name) + std::to_string(scene.unit);
            EXPECT_EQ(Only("ReportScriptError"), Calls {}) << where;
            EXPECT_LE(drama.longestText, 511u) << where;
            for (const std::u16string& path : drama.paths)
                EXPECT_EQ(path.rfind(u"tav/", 0), 0u) << where << RecordingDrama::Text(path.c_str());
            // The maid speaks the princess's pages; scenes of no character have no voice.
            int speaker = scene.unit == 1 ? GTav::kVoiceMaid : scene.unit;
            const char16_t* code = GTav::VoiceCode(speaker);
            std::string folder = code ? "tav/vce/" + tav::ToUtf8(code) + "/" + tav::ToUtf8(code) + "_" : "(none)";
            for (const std::string& voice : Voices())
                EXPECT_EQ(voice.rfind(folder, 0), 0u) << where << " " << voice;
        }
    }
    EXPECT_GT(played, 0);
}

} // namespace
} // namespace GTavTest
