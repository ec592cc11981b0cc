// Every text the person start and the command handlers show. %s takes a
// unit's or a present's name, or an amount in four full-width digits.
#pragma once

namespace GTav::CommandText
{

// Debug lines (shown while VarDebugTrace is 1 or more).
inline constexpr const char16_t* kPersonStartTrace = u"人物冒頭処理ＳＴＡＲＴ：%d\r\n";
inline constexpr const char16_t* kPairTrace = u"人物：%s\r\n掛け合わせパターン：%d　タイミング：%d\r\n";
inline constexpr const char16_t* kEventTrace = u"イベント起動確認：%d\r\n";

// Lobbying.
inline constexpr const char16_t* kLobbied = u"%sは%sの為に\r\n各方面に働きかけました。";

// Talk.
inline constexpr const char16_t* kTalkPartnerGone = u"%sは勧誘を行おうとしたが\r\n相手はすでに居なかった。";
inline constexpr const char16_t* kTalkPartnerAway = u"%sは勧誘を行おうとしたが\r\n相手と出会えなかった。";
inline constexpr const char16_t* kTalkOverworked = u"%sは勧誘を行おうとしたが\r\n過労がたたり行動できなかった。";

// Training.
inline constexpr const char16_t* kTrainingPartnerGone = u"%sは特訓を行おうとしたが\r\n相手はすでにこの世に居なかった。";
inline constexpr const char16_t* kTrainingPartnerAway = u"%sは特訓を行おうとしたが\r\n相手はどこかに行っていた。";
inline constexpr const char16_t* kTrainingOverworked = u"%sは特訓を行おうとしたが\r\n過労がたたり行動できなかった。";
inline constexpr const char16_t* kTrained = u"%sは%sと\r\n特訓しました。";

// Gifts.
inline constexpr const char16_t* kChooseGift = u"贈物を選択します。";
inline constexpr const char16_t* kCancelGift = u"贈物を中止します。\r\nよろしいですか？";
inline constexpr const char16_t* kUseSpecialGift = u"%sを使います。\r\nよろしいですか？";
inline constexpr const char16_t* kChooseRecipient = u"贈物の送り先を選択します。";
inline constexpr const char16_t* kSendGift = u"%sに、\r\n%sを送ります。\r\nよろしいですか？";
inline constexpr const char16_t* kSendTo = u"%sに送ります。\r\nよろしいですか？";

// Assassination.
inline constexpr const char16_t* kCostLabel = u"資金%s　　　　費用%s";
inline constexpr const char16_t* kNoTarget = u"資金が足りないか、\r\n選択可能な対象が存在しません";
inline constexpr const char16_t* kChooseTarget = u"暗殺の対象を選択します。";
inline constexpr const char16_t* kOrderAssassination = u"%sの暗殺を指示します。\r\nよろしいですか？";
inline constexpr const char16_t* kCancelAssassination = u"暗殺を中止します。\r\nよろしいですか？";

} // namespace GTav::CommandText
