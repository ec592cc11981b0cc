// What every table of the prologue, festival and ending scenes keeps,
// checked on the tables themselves so that every branch is covered: lines
// fit the text window, choice labels fit the choice window, and each voice
// lies in the folder of the character whose name plate the page shows.
#include "scenario/endings/EndingsScenes.h"
#include "script/scene/VoiceCodes.h"
#include "tests/script/RecordingDrama.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace GTavTest
{
namespace
{

using GTav::Op;

constexpr std::size_t kLineWidth = 26; // full-width characters in a line of the text window
constexpr std::size_t kLabelWidth = 24; // a choice label

// Name plates of the voiced characters and their units.
const std::map<std::u16string, int>& VoicedSpeakers()
{
    static const std::map<std::u16string, int> speakers = {
        { u"侍女", GTav::kVoiceMaid },
        { u"摂政", GTav::kVoiceRegent },
        { u"ゴドフロワ", 2 },
        { u"ラウル", 3 },
        { u"バルタザール", 4 },
        { u"セレスタン", 13 },
        { u"ユーグ", 21 },
        { u"シモン", 22 },
        { u"ロラン", 23 },
    };
    return speakers;
}

struct Group
{
    const char* name;
    std::span<const GTav::SceneDef> (*scenes)();
};

const Group kGroups[] = {
    { "prologue", &GTav::PrologueScenes },
    { "prologue 3 and 4", &GTav::PrologueLateScenes },
    { "opening extras", &GTav::OpeningExtraScenes },
    { "ending sequence", &GTav::EndingSequenceScenes },
    { "game over", &GTav::GameOverScenes },
    { "seat crises", &GTav::SeatCrisisScenes },
    { "civil war and conquest", &GTav::CivilWarConquestScenes },
    { "gift arrival", &GTav::GiftArrivalScenes },
    { "festival", &GTav::FestivalScenes },
    { "nativity", &GTav::NativityScenes },
    { "festival lords", &GTav::FestivalLordScenes },
    { "festival knights", &GTav::FestivalKnightScenes },
};

std::string Where(const GTav::SceneDef& scene, std::size_t step)
{
    return RecordingDrama::Text(scene.name) + " step " + std::to_string(step);
}

TEST(EndingsTables, TextsFitAndVoicesBelongToTheirSpeakers)
{
    for (const Group& group : kGroups)
    {
        for (const GTav::SceneDef& scene : group.scenes())
        {
            for (std::size_t i = 0; i < scene.steps.size(); ++i)
            {
                const GTav::Step& step = scene.steps[i];
                if (step.op == Op::Page || step.op == Op::Say)
                {
                    for (int line = 0; line < step.a; ++line)
                    {
                        const char16_t* text = step.text[2 + line];
                        if (text)
                        {
                            EXPECT_LE(std::u16string(text).size(), kLineWidth)
                                << Where(scene, i) << " " << RecordingDrama::Text(text);
                        }
                    }
                    if (!step.text[1])
                        continue;
                    ASSERT_NE(step.text[0], nullptr) << Where(scene, i);
                    auto speaker = VoicedSpeakers().find(step.text[0]);
                    ASSERT_NE(speaker, VoicedSpeakers().end())
                        << Where(scene, i) << " voiced by " << RecordingDrama::Text(step.text[0]);
                    std::u16string code = GTav::VoiceCode(speaker->second);
                    EXPECT_EQ(std::u16string(step.text[1]).rfind(u"tav/vce/" + code + u"/" + code + u"_", 0), 0u)
                        << Where(scene, i) << " " << RecordingDrama::Text(step.text[1]);
                }
                if (step.op == Op::Choose)
                {
                    for (int option = 0; option < step.a; ++option)
                        EXPECT_LE(std::u16string(step.text[option]).size(), kLabelWidth)
                            << Where(scene, i) << " " << RecordingDrama::Text(step.text[option]);
                    ASSERT_NE(step.text[3], nullptr) << Where(scene, i);
                }
            }
        }
    }
}

} // namespace
} // namespace GTavTest
