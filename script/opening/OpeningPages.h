// The pages of the new-game opening that the script frame shows itself:
// the regent's questions (difficulty, rules explanation, delegation), his
// word on the princess's reputation and the closing lines before the
// opening movie. Each is a table of scene-kit steps; the opening reads back
// what a table leaves in the work registers and the scenario variables.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// Work register where the rules question leaves its outcome: 1 the princess
// hears the explanation now, 0 not.
inline constexpr WorkId kRulesAnswerRegister { 51 };

// Leaves 8 (normal) or 24 (hard) in the difficulty register.
std::span<const Step> DifficultyQuestionPages();

// Leaves the outcome in kRulesAnswerRegister; an answer outside the offered
// ones is reported ("scr/story.txt(567)", or "(564)" for the inner
// question) and counts as a decline.
std::span<const Step> RulesOfferPages();

// Sets VarFinanceDelegated and VarManagementDelegated both to 1 or both to
// 0; an answer outside the offered ones is reported ("scr/story.txt(748)",
// or "(745)" for the inner question) and sets neither.
std::span<const Step> DelegationOfferPages();

// The regent's word on how many knights the princess's reputation (her
// honour ceiling) draws.
std::span<const Step> ReputationPages(bool hard, int honourCeiling);

// The regent's and the maid's closing lines.
std::span<const Step> ClosingPages();

// After the fade: the narration plate, the plain backdrop and the opening
// movie.
std::span<const Step> TrialBeginsPages();

inline constexpr const char16_t* kOpeningMovie = u"Quendelmoor.mpg";

} // namespace GTav
