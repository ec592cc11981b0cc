// Scenes of the battle group that other scenes of the group call directly
// (they are not reached through the dispatcher).
#pragma once

namespace GTav
{

class SceneScript;

namespace Battle
{

// The death scene of a unit (1 to 12, 21 to 45); any other id plays
// nothing. Answers 0 when it stopped at a failed continue check.
int PlayDeathScene(SceneScript& s, int unit);

// The general duel opening of a unit (1 to 12, 21 to 45) for a band of 1
// to 4; any other unit or band plays nothing. Answers 0 when it stopped at
// a failed continue check.
int PlayDuelOpeningLine(SceneScript& s, int unit, int band);

} // namespace Battle

} // namespace GTav
