// The knights' side events: short scenes of a knight's lobbying in an area,
// started and recorded by the knight's event rules.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// The events that stand alone: horse names, the chaotic town, the wild country.
std::span<const SceneDef> SideEventSingleScenes();
// The series whose parts play on successive lobbying calls in one area.
std::span<const SceneDef> SideEventSeriesScenes();
// The second table: companion events, series by turn windows and chapter,
// and the events with presentation steps of their own.
std::span<const SceneDef> SideEventSecondScenes();

} // namespace GTav
