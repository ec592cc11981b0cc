// The choice a lord, a knight or the regent puts to the princess in her boy's
// disguise at the festival: two or three answers, each her option said back
// under the disguise's plate (an action done, with only her words, or a
// scene of its own played), then the one reply it gets. A table gives the options once, as rows; the builder writes
// the prompt, the choice, the branch and the labels around them.
#pragma once

#include "cast/Cast.h"
#include "script/kit/SceneKit.h"

#include <array>
#include <cstddef>

namespace GTav::Kit
{

// The labels of an invitation's choice, the same in every table.
enum class InvitationLabel
{
    First = 1,
    Second,
    Third,
    End,
};

// What the scene does when the choice's index has no answer: ends, or goes
// on after the answers.
enum class Unanswered
{
    Return,
    GoOn,
};

// One row: the option and the steps of its answer.
template <std::size_t N> struct InvitationAnswer
{
    const char16_t* option;
    std::array<Step, N> steps;
};

template <std::size_t N> InvitationAnswer(const char16_t*, std::array<Step, N>) -> InvitationAnswer<N>;

// An option that is an action ("（目をそらす）"): the princess does it, and her
// page holds only what she says while doing it (u"……" when she keeps
// silent), never the action as words; then the reply.
template <const CastMember& Plate = Cast::CourtRows::kLuca, StepPart... Reply>
constexpr auto Acted(const char16_t* option, const char16_t* words, const Reply&... reply)
{
    return InvitationAnswer { option,
        Steps(CastFace<Cast::kPrincess, 10, 1>(), Speaks<Plate>(words, u"", u""), reply...) };
}

// The same when the listener's figure is set back first.
template <const CastMember& Plate = Cast::CourtRows::kLuca, StepPart... Reply>
constexpr auto ActedFacing(Step figure, const char16_t* option, const char16_t* words, const Reply&... reply)
{
    return InvitationAnswer { option,
        Steps(CastFace<Cast::kPrincess, 10, 1>(), figure, Speaks<Plate>(words, u"", u""), reply...) };
}

// The princess says the option (the face of her disguise, the option as a
// three-line page under the plate she goes by), then the reply.
// (The default names the row where it is kept: the compiler takes no reference
// to it as a default argument.)
template <const CastMember& Plate = Cast::CourtRows::kLuca, StepPart... Reply>
constexpr auto Said(const char16_t* option, const Reply&... reply)
{
    return Acted<Plate>(option, option, reply...);
}

// The same when the listener's figure is set back first (`figure`, a
// FigureByCode step), between her face and her page.
template <const CastMember& Plate = Cast::CourtRows::kLuca, StepPart... Reply>
constexpr auto SaidFacing(Step figure, const char16_t* option, const Reply&... reply)
{
    return ActedFacing<Plate>(figure, option, option, reply...);
}

// An answer whose steps are its own: a scene of its own called (Call, then
// Return or Check), or nothing at all.
template <StepPart... Then> constexpr auto Answered(const char16_t* option, const Then&... then)
{
    return InvitationAnswer { option, Steps(then...) };
}

// The choice: the prompt keeping the face, the options, the branch, then
// each answer under its label, each but the last going on to the end.
template <std::size_t N0, std::size_t N1>
constexpr auto InvitationChoice(const char16_t* position, Unanswered unanswered, const InvitationAnswer<N0>& first,
    const InvitationAnswer<N1>& second)
{
    return Steps(ChoicePromptKeepingFace(), Choose(position, first.option, second.option),
        Branch(InvitationLabel::First, InvitationLabel::Second),
        unanswered == Unanswered::Return ? Return() : Goto(InvitationLabel::End), Label(InvitationLabel::First),
        first.steps, Goto(InvitationLabel::End), Label(InvitationLabel::Second), second.steps,
        Label(InvitationLabel::End));
}

template <std::size_t N0, std::size_t N1, std::size_t N2>
constexpr auto InvitationChoice(const char16_t* position, Unanswered unanswered, const InvitationAnswer<N0>& first,
    const InvitationAnswer<N1>& second, const InvitationAnswer<N2>& third)
{
    return Steps(ChoicePromptKeepingFace(), Choose(position, first.option, second.option, third.option),
        Branch(InvitationLabel::First, InvitationLabel::Second, InvitationLabel::Third),
        unanswered == Unanswered::Return ? Return() : Goto(InvitationLabel::End), Label(InvitationLabel::First),
        first.steps, Goto(InvitationLabel::End), Label(InvitationLabel::Second), second.steps,
        Goto(InvitationLabel::End), Label(InvitationLabel::Third), third.steps, Label(InvitationLabel::End));
}

} // namespace GTav::Kit
