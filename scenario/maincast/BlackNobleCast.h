// What the scene tables of the black noble's route share besides the cast
// rows: the princess's silent answer and the topics of a date.
#pragma once

#include "cast/Cast.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"

#include <cstddef>

namespace GTav::BlackNobleCast
{

// The princess's silence, written as her line (and his).
inline constexpr const char16_t* kSilence = u"……";

// The princess's lines that name the fourteen topics of a date, by topic
// index (the bit of the topic in the date's topic variable).
inline constexpr int kDateTopicCount = 14;
inline constexpr const char16_t* kDateTopicLabels[kDateTopicCount] = {
    u"結婚について、お話ししましょう",
    u"あなたのことを教えて",
    u"おいしいお茶のお話をして",
    u"あなたの家族のことを聞かせて",
    u"一緒に散歩に行きましょう",
    u"吸血鬼について教えて",
    u"二百年前のことを聞かせて",
    u"昔の戦のことを教えて",
    u"聖騎士たちのことを聞かせて",
    u"騎士王はどんな人だったの？",
    u"わたくしのこと、どう思っているの？",
    u"あなたのお気に入りの場所に連れていって",
    u"昔のお友達のことを聞かせて",
    u"わたくしを、どこかへ連れ去って",
};
inline constexpr int kTopicHolyKnights = 8;

} // namespace GTav::BlackNobleCast
