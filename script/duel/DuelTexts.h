// Every text the duel operations show: the notice of a duel, the herald's
// call, the association's report of another side's duel, the choice of a
// defender and the default. %s takes an area's or a unit's name.
#pragma once

#include "script/support/AssociationNotice.h"

namespace GTav::DuelText
{

inline constexpr const char16_t* kDuelByLord = u"\r\n　%sで決闘が行われます。";
inline constexpr const char16_t* kDuelByProxy = u"%sで決闘が行われます。\r\n%sは代理人に、\r\n%sを立てました。";

// The herald's call to the crowd.
inline constexpr const char16_t* kHerald = u"紋章官";
inline constexpr const char16_t* kHeraldLine1 = u"静粛に！　皆の者、静粛に！";
inline constexpr const char16_t* kHeraldLine2 = u"これより、名誉を懸けた決闘を執り行う！";
inline constexpr const char16_t* kHeraldLine3 = u"両者、前へ！";

// The association's report of a duel on another side.
inline constexpr NoticePage kResultNotice[] = {
    { { u"協会より通達いたします。", u"%sにて決闘が執り行われました。", u"その結果をお伝えいたします。" } },
};
inline constexpr const char16_t* kWonBy = u"%sでの決闘は、\r\n%s殿が勝利しました。";
inline constexpr const char16_t* kLordDied = u"%s殿は、\r\n決闘の結果、死亡しました。";
inline constexpr const char16_t* kSupportByPromise = u"約束により%s殿は、\r\n%s殿を\r\n支持することになりました。";
inline constexpr const char16_t* kKeptLoyalty = u"%s殿は、\r\n己の忠誠を守り抜きました。";
inline constexpr const char16_t* kKeptSword = u"%s殿は、\r\n己の剣を守り抜きました。";
inline constexpr const char16_t* kBothFell = u"%sでの決闘は、\r\n相討ちとなりました。";

// The defender's choice and the default.
inline constexpr const char16_t* kChooseDefender = u"%sで\r\n決闘を受けて立つ騎士を選んでください。";
inline constexpr const char16_t* kDefenderConfirm = u"%sが受けて立ちます。\r\nよろしいですか？";
inline constexpr const char16_t* kDefault = u"相手不在のため、\r\n%s領での決闘は、\r\n%sの不戦勝となりました。";

} // namespace GTav::DuelText
