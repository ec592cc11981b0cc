// Every text the event reports show: the system messages, the narration of
// the riot and challenge pages and the association's notices. %s takes a
// unit or area name, or an amount in four full-width digits.
#pragma once

#include "script/support/AssociationNotice.h"

namespace GTav::ReportText
{

// Riot suppression.
inline constexpr const char16_t* kPreempted = u"%sは\r\n鎮圧を試みようとしましたが、\r\n他の騎士に先を越されました。";
// Each %s is filled in the argument order of FormatScriptText, and \r\n breaks the line in the
// message window.
inline constexpr const char16_t* kSuppressed = u"%sは暴動鎮圧に成功しました。";
// Shown only for a knight whose condition marks it as killed by the crowd, after the crowd scene.
inline constexpr const char16_t* kKilledByCrowd = u"荒れ狂う民衆の手によって、\r\n%sは殺されてしまった……。";
// The three riot lines are spoken together on one narration page. Only the second line takes the
// knight's name.
inline constexpr const char16_t* kRiotLine1 = u"怒号とともに、民衆が通りを埋め尽くしている。";
inline constexpr const char16_t* kRiotLine2 = u"%sは人波をかき分けて進み出た。";
inline constexpr const char16_t* kRiotLine3 = u"この暴動を、鎮めねばならない……！";

// Funding offers and aid requests.
inline constexpr const char16_t* kFundingRefused = u"%sの資金提供は拒絶されました。";
inline constexpr const char16_t* kFundingAccepted = u"%sの資金提供は受諾されました。";
// The first %s is the receiving area's lord and the second is the offering area's lord.
inline constexpr const char16_t* kFundingOffer = u"%sは%sから\r\n資金提供の申し入れを受けました。\r\n受け取りますか？";
// These are the choice labels. Choose2 answers 0 for the first one, which takes the funds.
inline constexpr const char16_t* kFundingTake = u"受け取る";
inline constexpr const char16_t* kFundingDecline = u"断る";
// Takes the amount as four full-width digits.
inline constexpr const char16_t* kFundsIncreased = u"資金が%s増加しました。";
inline constexpr const char16_t* kAidRefused = u"%sの援助要請は拒絶されました。";
inline constexpr const char16_t* kAidAccepted = u"%sの援助要請は\r\n受諾されました。";
// The first %s is the asked lord and the second is the asking lord. kAidUnaffordable uses the same
// order.
inline constexpr const char16_t* kAidRequest = u"%sは%sから\r\n援助を要請されました。\r\n応じますか？";
// The first %s is the asked area's funds and the second is the cost, both in four full-width
// digits.
inline constexpr const char16_t* kAidYes = u"はい　（資金%s　費用%s）";
inline constexpr const char16_t* kAidNo = u"いいえ";
inline constexpr const char16_t* kAidUnaffordable
    = u"%sは%sから\r\n援助を要請されましたが、\r\n資金が不足しているため断りました。";

// Contracts.
inline constexpr const char16_t* kContractUnreachable = u"%sとの契約ですが、\r\n対象に接触出来ませんでした。";
inline constexpr const char16_t* kContractTerms = u"%sの契約条件を設定します。";
inline constexpr const char16_t* kContractFailed = u"%sとの契約は失敗しました。";
// Takes the knight's name, then the hire cost. Used only in the normal data state; kContractMade
// is used otherwise.
inline constexpr const char16_t* kContractMadeCost = u"%sとの契約が成立しました。\r\n（費用%s）";
inline constexpr const char16_t* kContractMade = u"%sとの契約が成立しました。";
inline constexpr const char16_t* kContractCancelled = u"%sとの契約を破棄しました。";

// Challenges.
inline constexpr const char16_t* kChallengeKnocked = u"%sは決闘を挑もうと、\r\n領主の館の戸を叩いた。";
inline constexpr const char16_t* kChallengeSetOut = u"%sは決闘を挑もうと、\r\n領主の館に向かった。";
inline constexpr const char16_t* kChallengeAlreadyBooked
    = u"しかし相手は既に、決闘の予定があった。\r\n%sはやむを得ず、\r\nその騎士に権利を譲った。";
// This text and the next one take no name.
inline constexpr const char16_t* kChallengeNoFunds
    = u"しかし危ういところで、\r\n決闘を行う資金が足りないことに、\r\n気が付いた！";
inline constexpr const char16_t* kChallengeNoHonour
    = u"しかし扉は開かなかった。\r\n決闘を挑むに足る名誉を、\r\n持っていないとみなされたらしい……。";
inline constexpr const char16_t* kChallengeFailed = u"%sの挑戦は\r\n失敗に終わった……。";
inline constexpr const char16_t* kChallengeWithdrawn = u"%sは機転を利かせ\r\n挑戦を取りやめた……。";
inline constexpr const char16_t* kChallengeAccepted = u"%sの挑戦は受理されました。\r\n（費用%s）";
inline constexpr const char16_t* kChallengeAvoided = u"%sの挑戦は回避されました。";
inline constexpr const char16_t* kChallengeRefused = u"%sの挑戦は拒否されました。";

// Territories.
inline constexpr const char16_t* kRevolutionAtSeat = u"革命が起きました。";
inline constexpr const char16_t* kBankruptAtSeat = u"破産しました。";
// Takes three values, filled in order.
inline constexpr const char16_t* kSupportDeclared = u"%s領主%sは、\r\n%s派の支持を表明しました。";
inline constexpr const char16_t* kNeutralDeclared = u"%s領主%sは、\r\n中立を宣言しました。";

// The association's notices: pages of three lines spoken by its
// representative; the line that holds %s takes the area's name.

inline constexpr NoticePage kAnnexedNotice[] = {
    { { u"協会より通達いたします。", u"%sは領主を失い、", u"治める者のない土地となりました。" } },
    { { u"よって本日より%sは、", u"協会の管理下に置かれます。", u"各位にはご承知おきください。" } },
};
// Like kAnnexedNotice, each page has three lines, and the area's name fills the %s in one line of
// each page.
inline constexpr NoticePage kRevolutionNotice[] = {
    { { u"協会より通達いたします。", u"%sの民は領主の支配を退け、", u"自らの手で治めることを選びました。" } },
    { { u"協会はこの革命を支持し、", u"%sの自治を認めるものとします。", u"各位にはご承知おきください。" } },
};
inline constexpr NoticePage kBankruptcyNotice[] = {
    { { u"協会より通達いたします。", u"%sの財政は破綻いたしました。", u"もはや領主の手には負えぬ有様です。" } },
    { { u"よって協会が介入し、", u"以後%sの統治を預かります。", u"各位にはご承知おきください。" } },
};
// The riot notice has a single page.
inline constexpr NoticePage kRiotNotice[] = {
    { { u"協会より急ぎお知らせいたします。", u"%sにて暴動が発生いたしました。",
        u"諸侯と王位候補の方々に、急ぎ対処を求めます。" } },
};

// Unit losses.
inline constexpr const char16_t* kOverwork = u"%sは\r\n過労で倒れてしまった……。";
// Shown after an assassination has been dispatched.
inline constexpr const char16_t* kDeathConfirmed = u"%sの死亡が確認されました。";
// The disgrace report shows this, then kCannotRemain, before its call, and kVanished after the
// call.
inline constexpr const char16_t* kFameFallen = u"%sの名声は、\r\n試練の続くうちに地に落ちていた。";
inline constexpr const char16_t* kCannotRemain = u"%sはもはや、\r\nこの王国に留まることは出来なかった……。";
inline constexpr const char16_t* kVanished = u"%sは姿を消し、\r\n王国を去っていった……。";
// Shown for a killed unit after the area caption and the call.
inline constexpr const char16_t* kDiedOfWounds = u"%sは\r\n傷が悪化して死亡したようです。";

} // namespace GTav::ReportText
