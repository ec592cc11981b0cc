// What a person never says: the sentence endings and forms of address that
// belong to someone else's voice (the "never" notes of court.md, lords.md
// and the knights' sheets). The voice check reports any line under the
// person's plate that holds one of these forms; a form is matched as written,
// so each one is long enough not to occur inside an innocent word.
#pragma once

#include "cast/CourtCast.h"
#include "cast/Knights21Cast.h"
#include "cast/Knights28Cast.h"
#include "cast/Knights34Cast.h"
#include "cast/LordsCast.h"

#include <span>

namespace GTav::Cast
{

struct NeverSays
{
    const CastMember* row;
    std::span<const char16_t* const> forms;
};

// clang-format off
// The old man's and the samurai's endings: for a grown man, not old (the
// regent), and for the old lords who speak gruffly, not as samurai.
inline constexpr const char16_t* kNoOldMansEndings[] = { u"おった", u"おらなんだ", u"ござる", u"ござらん", u"ござらぬ", u"じゃ", u"のう。", u"のう、", u"のう！" };
inline constexpr const char16_t* kNoSamuraiEndings[] = { u"ござる", u"ござらん", u"ござらぬ", u"つかまつ" };
// The princess is 姫君 or 王女殿下 to those who never say 姫様.
inline constexpr const char16_t* kNoHimesama[] = { u"姫様", u"姫さま" };
// The black noble: cold and archaic, never soft or modern, masked or not.
inline constexpr const char16_t* kRaoulNever[] = { u"だよ", u"だね", u"のさ。", u"ほしい。", u"てあげ" };
// Lord 5, a calm scholar: not the merchant's 〜ですな of lord 6.
inline constexpr const char16_t* kErnestNever[] = { u"ですな", u"でしてな" };
// A noblewoman, never old.
inline constexpr const char16_t* kMargueriteNever[] = { u"じゃ", u"のう。", u"のう、" };
// Lord 7: rough, never archaic.
inline constexpr const char16_t* kGastonNever[] = { u"まする", u"ござる", u"でござ" };
// Knight 21: open and warm, never rough; his uncle is 伯父上.
inline constexpr const char16_t* kHuguesNever[] = { u"だぜ", u"叔父上" };
// Knight 22: a noble's deputy, not a sellsword.
inline constexpr const char16_t* kSimonNever[] = { u"だぜ", u"あんた", u"姫さん" };
// Knight 24: suave, never a pacifist preacher; the princess is 姫君.
inline constexpr const char16_t* kMarcelNever[] = { u"姫様", u"姫さま", u"争いのない", u"争いを嫌" };
// Knight 25: a boy trying hard, not an old courtier.
inline constexpr const char16_t* kRichardNever[] = { u"ですな", u"つかまつ" };
// Knights 26, 29, 30 and 31 never say お前.
inline constexpr const char16_t* kNoOmae[] = { u"お前" };
// Knight 28: rough but never slangy.
inline constexpr const char16_t* kVincentNever[] = { u"やがる", u"てめえ", u"姫さん" };
// Knight 29: polite, not archaic.
inline constexpr const char16_t* kDamienNever[] = { u"かたじけな", u"ござる", u"ござらん" };
// Knight 32: halting, never archaic, never jolly.
inline constexpr const char16_t* kBenoitNever[] = { u"拙者", u"ござる", u"がはは", u"だぞ" };
// Knight 33 speaks of his 家 or 拙宅.
inline constexpr const char16_t* kColinNever[] = { u"我が家" };
// Knight 39: blunt, never grovelling.
inline constexpr const char16_t* kOscarNever[] = { u"あっし", u"くだせえ", u"でさあ" };
// Knight 40: a young knight, not a small child.
inline constexpr const char16_t* kMichelNever[] = { u"かなあ", u"こうっと", u"ようっと" };
// Lord 12 calls the chancellor 叔父上.
inline constexpr const char16_t* kPierreNever[] = { u"伯父上" };
// Lord 12's steward calls him 坊ちゃま (若様 before the townsfolk), never 旦那様.
inline constexpr const char16_t* kPierresStewardNever[] = { u"旦那様", u"旦那さま" };
// The castle gate's two keepers: the youth never takes the senior's address
// for him or his old man's endings, and the senior never calls himself the
// youth's 先輩.
inline constexpr const char16_t* kYoungGatekeeperNever[] = { u"若いの。", u"若いの、", u"のう。", u"のう、", u"わい。", u"わい！" };
inline constexpr const char16_t* kOldGatekeeperNever[] = { u"先輩", u"ベルナールさん" };
// The black noble's bride calls him 旦那様.
inline constexpr const char16_t* kEliseNever[] = { u"主が", u"主の", u"主に", u"主は", u"主を" };

inline constexpr NeverSays kNeverSays[] = {
    { &kRegent, kNoOldMansEndings },
    { &kBalthazar, kNoSamuraiEndings },
    { &kGodefroy, kNoSamuraiEndings },
    { &kRaoul, kRaoulNever },
    // His masks and guises speak in his voice.
    { &kMaskedMan, kRaoulNever },
    { &kMaskedGentleman, kRaoulNever },
    { &kStranger, kRaoulNever },
    { &kErnest, kErnestNever },
    { &kGaston, kGastonNever },
    { &kMaskedHero, kGastonNever }, // lord 7 in his mask
    { &kRene, kNoHimesama },
    { &kMarguerite, kMargueriteNever },
    { &kPierre, kPierreNever },
    { &kPierresSteward, kPierresStewardNever },
    { &kHugues, kHuguesNever },
    { &kSimon, kSimonNever },
    { &kMarcel, kMarcelNever },
    { &kRichard, kRichardNever },
    { &kNoel, kNoOmae },
    { &kVincent, kVincentNever },
    { &kDamien, kDamienNever },
    { &kJulien, kNoOmae },
    { &kLeon, kNoOmae },
    { &kBenoit, kBenoitNever },
    { &kColin, kColinNever },
    { &kOscar, kOscarNever },
    { &kJacques, kOscarNever },
    { &kMichel, kMichelNever },
    { &kElise, kEliseNever },
    { &kYoungGatekeeper, kYoungGatekeeperNever },
    { &kOldGatekeeper, kOldGatekeeperNever },
};
// clang-format on

} // namespace GTav::Cast
