// The treasure reports of exploration finds.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

class SceneScript;

// The shared report of the find whose goods id is in Result; answers the
// scene end's result, or 0 when a continue check failed on the way.
int ReportTreasure(SceneScript& s);

// The report and its entries, one member per goods id.
std::span<const SceneDef> TreasureReportScenes();

// The goods ids that have an entry.
std::span<const int> TreasureReportIds();

} // namespace GTav
