// The battle and duel scenes, one table per group, for the scene registry.
#pragma once

#include "script/kit/SceneKit.h"

#include <span>

namespace GTav
{

// The herald's pieces of a joust and the arena reset between exchanges.
std::span<const SceneDef> HeraldScenes();

// The death scenes (entered from the damage reactions).
std::span<const SceneDef> DeathScenes();

// The damage-reaction dispatchers of every unit.
std::span<const SceneDef> DamageReactions();

// The charge, feint and counter cut-ins of every unit.
std::span<const SceneDef> TacticCutIns();

// The duel opening selectors of every unit, attack and defence.
std::span<const SceneDef> DuelOpenings();

// The herald's introductions of the attacker and the defender.
std::span<const SceneDef> HeraldIntros();

// The miracle cut-ins of the lords and the knights.
std::span<const SceneDef> MiracleCutIns();

// The victory lines and the lords' supporter changes.
std::span<const SceneDef> VictoryLines();

// The proxy introductions and their dispatcher.
std::span<const SceneDef> ProxyIntros();

// The challenge notices and the challenged lords' answers.
std::span<const SceneDef> ChallengeScenes();

// The enemy's cut-ins of an exploration fight.
std::span<const SceneDef> EnemyCutIns();

} // namespace GTav
