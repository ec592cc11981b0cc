// The lists the player picks a unit or a present from on the drama's
// catalog screen: the defender of a duel, the receiver and the present of a
// gift. Each row shows a name, a picture and a text file beside it.
#pragma once

#include "interfaces/IGTavScript.h"

namespace GTav
{

class CGTavScr;

inline constexpr int kUnitListMax = 60;
inline constexpr int kGiftListMax = 100;
inline constexpr int kFirstGiftId = 1200;
// The goods group of the presents (BuildGoodsSet).
inline constexpr int kGiftGroup = 60;
inline constexpr const char16_t* kCatalogStyle = u"tav/tsf/cat.tsf";

// The catalog screen shows the text put in this field just before it opens
// as the list's heading.
inline constexpr int kListTitleField = 4;

// Catalog modes.
inline constexpr int kCatalogNoWayBack = 2;
inline constexpr int kCatalogChooseOrLeave = 3;

// One of the given units (at most the first 60, in the given order), with
// no way back; 0 when nothing was chosen or the game ended meanwhile.
int ChooseUnitFromList(CGTavScr& s, int count, const int* units);

// Any living unit but the given one, in id order; 0 when nothing was
// chosen or the game ended meanwhile.
int ChooseOtherLivingUnit(CGTavScr& s, int unit);

// One of the present group's 100 rows, the owned ones marked; the goods id
// of the chosen present, or 0.
int ChooseOwnedGift(CGTavScr& s);

// The same list from a goods set of the present group, which it releases;
// 0 for a null set.
int ChooseGiftFrom(CGTavScr& s, IGTavScript::IGoodsSet* set);

} // namespace GTav
