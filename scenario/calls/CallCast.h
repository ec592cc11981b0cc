// Speaker labels, fixed pictures and shared lines of the character-call
// scenes: one place for the cast's names as the name plates show them.
#pragma once

#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights21Cast.h"
#include "scenario/cast/Knights28Cast.h"
#include "scenario/cast/Knights34Cast.h"
#include "scenario/cast/LordsCast.h"
#include "script/kit/SceneKit.h"
#include "script/scene/SceneHelpers.h"

namespace GTav::CallCast
{

// clang-format off
// Name plates under the older names that scenes of other groups still read;
// the call scenes take them from the cast rows (Speaks<Row>, Row.plate).
inline constexpr const char16_t* kNarration = Cast::kNarration.plate; // narration pages
inline constexpr const char16_t* kRegent = Cast::kRegent.plate;
inline constexpr const char16_t* kMaid = Cast::kMaid.plate;
inline constexpr const char16_t* kHerald = Cast::kHerald.plate;
inline constexpr const char16_t* kBook = Cast::kBook.plate; // label of pages no character speaks

// The line of the placeholder pages: calls that the game's rules never make
// for that character, shown when one is made all the same.
inline constexpr const char16_t* kPlaceholder = u"（この場面は用意されていません）";

inline constexpr const char16_t* kPrincess = Cast::kPrincess.plate;  // 1
inline constexpr const char16_t* kGodefroy = Cast::kGodefroy.plate;    // 2, the chancellor
inline constexpr const char16_t* kRaoul = Cast::kRaoul.plate;           // 3, the black noble
inline constexpr const char16_t* kBalthazar = Cast::kBalthazar.plate; // 4
inline constexpr const char16_t* kErnest = Cast::kErnest.plate;      // 5
inline constexpr const char16_t* kVictor = Cast::kVictor.plate;      // 6
inline constexpr const char16_t* kGaston = Cast::kGaston.plate;        // 7
inline constexpr const char16_t* kArnaud = Cast::kArnaud.plate;        // 8
inline constexpr const char16_t* kRene = Cast::kRene.plate;              // 9
inline constexpr const char16_t* kMarguerite = Cast::kMarguerite.plate;   // 10
inline constexpr const char16_t* kFernand = Cast::kFernand.plate;     // 11
inline constexpr const char16_t* kPierre = Cast::kPierre.plate;        // 12
inline constexpr const char16_t* kCelestin = Cast::kCelestin.plate;    // 13, the bishop
inline constexpr const char16_t* kHugues = Cast::kHugues.plate;          // 21
inline constexpr const char16_t* kSimon = Cast::kSimon.plate;           // 22
inline constexpr const char16_t* kRoland = Cast::kRoland.plate;          // 23
inline constexpr const char16_t* kMarcel = Cast::kMarcel.plate;        // 24
inline constexpr const char16_t* kRichard = Cast::kRichard.plate;     // 25
inline constexpr const char16_t* kNoel = Cast::kNoel.plate;            // 26
inline constexpr const char16_t* kThibault = Cast::kThibault.plate;      // 27
inline constexpr const char16_t* kVincent = Cast::kVincent.plate;     // 28
inline constexpr const char16_t* kDamien = Cast::kDamien.plate;        // 29
inline constexpr const char16_t* kJulien = Cast::kJulien.plate;      // 30
inline constexpr const char16_t* kLeon = Cast::kLeon.plate;            // 31
inline constexpr const char16_t* kBenoit = Cast::kBenoit.plate;          // 32
inline constexpr const char16_t* kColin = Cast::kColin.plate;           // 33
inline constexpr const char16_t* kMathias = Cast::kMathias.plate;     // 34
inline constexpr const char16_t* kTheo = Cast::kTheo.plate;              // 35
inline constexpr const char16_t* kGuillaume = Cast::kGuillaume.plate;     // 36
inline constexpr const char16_t* kBastien = Cast::kBastien.plate;     // 37
inline constexpr const char16_t* kCedric = Cast::kCedric.plate;      // 38
inline constexpr const char16_t* kOscar = Cast::kOscar.plate;         // 39
inline constexpr const char16_t* kMichel = Cast::kMichel.plate;        // 40
inline constexpr const char16_t* kMirrorKnight = Cast::kMirrorKnight.plate;  // 41
inline constexpr const char16_t* kDuskKnight = Cast::kDuskKnight.plate;  // 42
inline constexpr const char16_t* kIronKnight = Cast::kIronKnight.plate;  // 43
inline constexpr const char16_t* kCrimsonKnight = Cast::kCrimsonKnight.plate; // 44
inline constexpr const char16_t* kOdile = Cast::kOdile.plate;     // 45

// Pictures (the princess's face, the narration plate and the plain
// backdrops are the scene helpers' kPrincessFace, kNarrationFace,
// kMessageBackdrop and kPlainBackdrop).
inline constexpr const char16_t* kRegentSpeaks = Kit::PathByCode<Cast::kRegent, 31>();
inline constexpr const char16_t* kRegentGrave = Kit::PathByCode<Cast::kRegent, 631>();
inline constexpr const char16_t* kPalace = u"tav/spr/bac/ha080000.spr";
inline constexpr const char16_t* kTalkMusic = u"tav/mus/mus03.mlf";
// clang-format on

} // namespace GTav::CallCast
