// A unit of a family of scenes on stage, chosen by its unit when the table
// is built: the member tables of the call scenes (talks, lobbying, riots,
// losses) name the unit once and the kit shows it the way that unit is shown.
//
// Lords and faction heads (2 to 13) stand on a layer in their one form,
// knights 21 to 40 in the form their service calls for (FormFigure). Units
// 41 to 45, the dark knights and the mirror double, never stand on the
// stage: they speak through their face beside the text, which goes once they
// have spoken.
//
//     UnitSpeaks<23, 3>(Layer::Figure1, Speaks<Cast::kRoland>(u"……"))
//         figure speaking, text window, the pages, figure at rest
//         (units 41 to 45: face, text window, the pages, face cleared)
//     UnitSpeaks<23, 43, 3>(Layer::Figure1, Uniform26::Read, ...)
//         the same, falling at pose 43 and standing again at pose 03
//     UnitComesUp<23, 3>(Layer::Figure2)
//         figure speaking (units 41 to 45: face, text window)
//     UnitSpeaksThenLeaves<23, 23>(Layer::Figure2, Speaks<Cast::kRoland>(u"……"))
//         figure speaking, the pages, layer emptied
//         (units 41 to 45: face, text window, the pages, face cleared)
#pragma once

#include "script/kit/SceneKit.h"

#include <array>

namespace GTav::Kit
{

// Whether the unit speaks through its face rather than a figure.
template <int Unit> constexpr bool SpeaksThroughFace()
{
    static_assert(Unit >= 2 && Unit <= 45, "a lord or a knight of the call scenes");
    return Unit >= 41;
}

// The face of a unit that speaks through it.
template <int Unit> constexpr Step UnitSpeakingFace()
{
    static_assert(SpeaksThroughFace<Unit>());
    return Face(PictureOfUnit<Unit, kSpeaking>());
}

// A unit's figure at a pose and state (a lord or a faction head in its one
// form, a knight in the form its service calls for).
template <int Unit, int Pose, int State> constexpr Step UnitFigure(Layer layer, Uniform26 uniform)
{
    return FormFigure<Unit, &KitRaw::UnitFormPath<Unit, Pose, State>>(layer, uniform);
}

// The unit speaking at a pose on a layer, its pages (and any step among
// them), then the unit at rest at `RestPose` (the same pose unless given);
// with the rule for unit 26's form when it is not the usual one.
template <int Unit, int Pose, int RestPose = Pose, StepPart... Pages>
constexpr auto UnitSpeaks(Layer layer, Uniform26 uniform, const Pages&... pages)
{
    if constexpr (SpeaksThroughFace<Unit>())
        return Steps(UnitSpeakingFace<Unit>(), TextWindow(), pages..., ClearLayer(Layer::Face));
    else
        return Steps(UnitFigure<Unit, Pose, kSpeaking>(layer, uniform), TextWindow(), pages...,
            UnitFigure<Unit, RestPose, kSilent>(layer, uniform));
}
template <int Unit, int Pose, int RestPose = Pose, StepPart... Pages>
constexpr auto UnitSpeaks(Layer layer, const Pages&... pages)
{
    return UnitSpeaks<Unit, Pose, RestPose>(layer, Uniform26::Keep, pages...);
}

// The unit coming up to speak on a text window already open: its figure
// speaking at a pose on a layer, or its face with the text window.
template <int Unit, int Pose> constexpr auto UnitComesUp(Layer layer)
{
    if constexpr (SpeaksThroughFace<Unit>())
        return std::array<Step, 2> { UnitSpeakingFace<Unit>(), TextWindow() };
    else
        return std::array<Step, 1> { UnitFigure<Unit, Pose, kSpeaking>(layer, Uniform26::Keep) };
}

// The unit speaking at a pose on a layer over the text window already open,
// its pages, then the layer emptied: it leaves once its words are said
// (units 41 to 45: face, text window, the pages, face cleared).
template <int Unit, int Pose, StepPart... Pages> constexpr auto UnitSpeaksThenLeaves(Layer layer, const Pages&... pages)
{
    return Steps(UnitComesUp<Unit, Pose>(layer), pages..., ClearLayer(SpeaksThroughFace<Unit>() ? Layer::Face : layer));
}

} // namespace GTav::Kit
