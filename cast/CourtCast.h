// The princess, the maid, the regent, the heralds, the townsfolk, the
// other people without a unit, and the narration.
// Who they are and how they speak: scenario/cast/court.md.
#pragma once

#include "cast/CastMember.h"

namespace GTav::Cast
{

// clang-format off
struct CourtRows
{
    // First-person words shared by the rows below, the usual word first.
    static constexpr const char16_t* kSelfWatashi[] = { u"わたし" };
    static constexpr const char16_t* kSelfBoku[] = { u"僕" };
    static constexpr const char16_t* kSelfWatakushi[] = { u"わたくし" };
    static constexpr const char16_t* kSelfKanjiWatashi[] = { u"私" };
    static constexpr const char16_t* kSelfWareWashiWatakushiWatashi[] = { u"我", u"わし", u"わたくし", u"わたし" };
    static constexpr const char16_t* kSelfKanjiWatashiWatashi[] = { u"私", u"わたし" };
    static constexpr const char16_t* kSelfWashi[] = { u"わし" };
    static constexpr const char16_t* kSelfOre[] = { u"俺" };
    static constexpr const char16_t* kSelfWarawa[] = { u"わらわ" };
    static constexpr const char16_t* kSelfWare[] = { u"我" };
    static constexpr const char16_t* kSelfOreKana[] = { u"おれ" };
    static constexpr const char16_t* kSelfTemae[] = { u"手前" };
    static constexpr const char16_t* kSelfJibun[] = { u"自分" };
    static constexpr const char16_t* kSelfKanjiWatashiWashi[] = { u"私", u"わし" };
    static constexpr const char16_t* kSelfAtashi[] = { u"あたし" };
    static constexpr const char16_t* kSelfAsshi[] = { u"あっし" };

    // Rows. Columns: unit (0 for people without one), key, plate, sex, age, first-person words, figure code, voice folder.
    // 僕 only in her answers while she goes about as a boy (リュカ).
    static constexpr const char16_t* kPrincessSelf[] = { u"わたし", u"僕" };
    static constexpr CastMember kPrincess { 1, u"unit1", u"リュシエンヌ", Sex::Female, AgeBand::Youth, kPrincessSelf, u"ca00", u"lus" };
    static constexpr CastMember kLuca { 1, u"unit1luca", u"リュカ", Sex::Female, AgeBand::Youth, kSelfBoku, u"ca00", nullptr }; // the princess disguised as a boy at the festival and the ball
    static constexpr CastMember kJeanGuise { 1, u"unit1jean", u"ジャン", Sex::Female, AgeBand::Youth, kSelfBoku, u"ca00", nullptr }; // the princess as lord 10 takes her, for her page Jean, at the festival
    static constexpr CastMember kMaid { 0, u"maid", u"侍女", Sex::Female, AgeBand::Youth, kSelfWatakushi, u"ca01", u"mai" };
    static constexpr CastMember kRegent { 0, u"regent", u"摂政", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, u"ca02", u"reg" };
    static constexpr CastMember kNarration { 0, u"narration", u"\u3000\u3000", Sex::Unknown, AgeBand::Adult, {}, u"ce00", nullptr }; // the plate of narration pages
    static constexpr CastMember kCaption { 0, u"caption", u"\u3000", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr }; // area captions, the opening scroll and report pages
    static constexpr CastMember kHerald { 0, u"herald", u"紋章官", Sex::Male, AgeBand::Middle, kSelfWatakushi, u"ce14", nullptr };
    static constexpr CastMember kBook { 0, u"book", u"台本", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr }; // pages no character speaks
    static constexpr CastMember kElise { 0, u"elise", u"エリーズ", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce28", nullptr }; // the black noble's bride, who keeps his castle: the only person with face ce28
    static constexpr CastMember kUnknownVoice { 0, u"unknown", u"？？", Sex::Unknown, AgeBand::Adult, kSelfWareWashiWatakushiWatashi, nullptr, nullptr }; // a voice not yet named; each line follows the person behind it
    static constexpr CastMember kUnseenVoice { 0, u"unseen", u"？？？", Sex::Unknown, AgeBand::Adult, kSelfKanjiWatashiWatashi, nullptr, nullptr }; // a voice not yet named; each line follows the person behind it
    static constexpr CastMember kMireille { 0, u"mireille", u"ミレイユ", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce21", nullptr }; // the chancellor's agent, the enchantress
    static constexpr CastMember kHelene { 0, u"helene", u"エレーヌ", Sex::Female, AgeBand::Youth, kSelfWatashi, nullptr, nullptr }; // lord 6's betrothed
    static constexpr CastMember kMarthe { 0, u"marthe", u"マルト", Sex::Female, AgeBand::Adult, {}, nullptr, nullptr }; // knight 33's wife
    static constexpr CastMember kAnnette { 0, u"annette", u"アネット", Sex::Female, AgeBand::Child, kSelfWatashi, u"ce24", nullptr }; // knight 33's elder daughter
    static constexpr CastMember kLisette { 0, u"lisette", u"リゼット", Sex::Female, AgeBand::Child, {}, nullptr, nullptr }; // knight 33's second daughter
    static constexpr CastMember kLuc { 0, u"luc", u"ルカ", Sex::Male, AgeBand::Child, {}, u"ce22", nullptr }; // knight 33's youngest
    static constexpr CastMember kSister37 { 0, u"sister37", u"ロザリー", Sex::Female, AgeBand::Youth, kSelfWatashi, u"ce01", nullptr }; // knight 37's younger sister, heard in her letters
    static constexpr CastMember kKnightWife38 { 0, u"wife38", u"妻", Sex::Female, AgeBand::Adult, kSelfWatashi, u"ce30", nullptr }; // knight 38's wife
    static constexpr CastMember kOldFriend { 0, u"oldfriend", u"旧友", Sex::Female, AgeBand::Adult, kSelfWatashi, u"ce56", nullptr }; // the black noble's old friend
    static constexpr CastMember kOldMan { 0, u"oldman", u"老人", Sex::Male, AgeBand::Elder, kSelfWashi, u"ce68", nullptr };
    static constexpr CastMember kMaskedLady { 0, u"maskedlady", u"仮面の女", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce39", nullptr };
    static constexpr CastMember kMaskedMan { 0, u"maskedman", u"仮面の男", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr }; // the black noble masked at the ball; the tempter of lord 8's story
    static constexpr CastMember kManInBlack { 0, u"maninblack", u"黒ずくめの男", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kStranger { 0, u"stranger", u"辺境の貴族", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr }; // the black noble as a lord of his homeland
    static constexpr CastMember kMaskedGentleman { 0, u"maskedgentleman", u"仮面の紳士", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr }; // the black noble masked at the dark dance
    static constexpr CastMember kWomanInBlack { 0, u"womaninblack", u"黒衣の女", Sex::Female, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr };
    static constexpr CastMember kSpear { 0, u"spear", u"魔槍", Sex::Unknown, AgeBand::Elder, kSelfWatashi, u"ce19", nullptr }; // knight 29's cursed spear
    static constexpr CastMember kAncientHolyKnight { 0, u"holyknight", u"古の聖騎士", Sex::Male, AgeBand::Elder, kSelfWare, u"ce41", nullptr };
    static constexpr CastMember kHolyKnightStatue { 0, u"knightstatue", u"聖騎士の像", Sex::Unknown, AgeBand::Elder, kSelfWare, nullptr, nullptr };
    static constexpr CastMember kKnightKing { 0, u"knightking", u"騎士王", Sex::Male, AgeBand::Elder, kSelfWare, nullptr, nullptr };
    static constexpr CastMember kKnightKingSpirit { 0, u"knightkingspirit", u"騎士王の霊", Sex::Male, AgeBand::Elder, kSelfWare, u"cf05", nullptr };
    static constexpr CastMember kGhost { 0, u"ghost", u"亡霊", Sex::Male, AgeBand::Elder, kSelfWare, u"ce40", nullptr }; // the cursed knight of the secret room, who haunts the royal house (knight 25's chapters too)
    static constexpr CastMember kGhostInLife { 0, u"ghostinlife", u"聖騎士", Sex::Male, AgeBand::Adult, kSelfWare, u"ce40", nullptr }; // the ghost as he was in life, in the tale he tells knight 25
    static constexpr CastMember kOldKnightVoice { 0, u"oldknightvoice", u"老騎士の声", Sex::Male, AgeBand::Elder, {}, nullptr, nullptr };
    static constexpr CastMember kSkeletonKnight { 0, u"skeletonknight", u"骸骨の騎士", Sex::Unknown, AgeBand::Adult, {}, u"cf11", nullptr };
    static constexpr CastMember kBishopPhantom { 0, u"bishopphantom", u"司教の幻影", Sex::Male, AgeBand::Middle, {}, nullptr, nullptr };
    static constexpr CastMember kBlackNobleShadow { 0, u"blacknobleshadow", u"黒貴族の影", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kBronzeBull { 0, u"bronzebull", u"青銅の牡牛", Sex::Unknown, AgeBand::Adult, {}, u"cf04", nullptr };
    static constexpr CastMember kSorcerer { 0, u"sorcerer", u"魔導師", Sex::Male, AgeBand::Elder, kSelfWare, u"ce46", nullptr }; // the mad king's sorcerer, in the mysterious man's face
    static constexpr CastMember kVoice { 0, u"voice", u"声", Sex::Unknown, AgeBand::Adult, kSelfWare, nullptr, nullptr };
    static constexpr CastMember kMaskedShifter { 0, u"maskedshifter", u"仮面の変化", Sex::Unknown, AgeBand::Adult, kSelfWare, u"ce39", nullptr };
    static constexpr CastMember kFamiliar { 0, u"familiar", u"使い魔", Sex::Unknown, AgeBand::Adult, kSelfWare, u"ce29", nullptr }; // the black noble's familiar
    // The black noble's three servants, his apostles. Each is one person under
    // several plates (name, title, disguise); the rows of a person share one
    // first-person list so the plates cannot drift apart.
    // グロム (ce31), the ogre swordsman, the eternal apostle: terse and archaic.
    static constexpr const char16_t* kGromSelf[] = { u"我" };
    static constexpr CastMember kGrom { 0, u"grom", u"グロム", Sex::Male, AgeBand::Adult, kGromSelf, u"ce31", nullptr }; // グロム under his name
    static constexpr CastMember kEternalApostle { 0, u"eternalapostle", u"永劫の使徒", Sex::Male, AgeBand::Adult, kGromSelf, u"ce31", nullptr }; // グロム under his title
    static constexpr CastMember kHoodedChallenger { 0, u"hoodedchallenger", u"フードの男", Sex::Male, AgeBand::Adult, kGromSelf, u"ce41", nullptr }; // グロム hooded, before he shows himself
    // ヴィオラ (ce32), the lady, the mystic apostle: sweet and mocking.
    static constexpr const char16_t* kViolaSelf[] = { u"わたくし" };
    static constexpr CastMember kViola { 0, u"viola", u"ヴィオラ", Sex::Female, AgeBand::Adult, kViolaSelf, u"ce32", nullptr }; // ヴィオラ under her name
    static constexpr CastMember kMysticApostle { 0, u"mysticapostle", u"幻惑の使徒", Sex::Female, AgeBand::Adult, kViolaSelf, u"ce32", nullptr }; // ヴィオラ under her title
    static constexpr CastMember kButterflyWoman { 0, u"butterflywoman", u"蝶の女", Sex::Female, AgeBand::Adult, kViolaSelf, u"ce32", nullptr }; // ヴィオラ disguised, before she unmasks
    // ガルム (ce33), the werewolf, the apostle of ruin: a hunter's rough speech.
    static constexpr const char16_t* kGarmSelf[] = { u"俺" };
    static constexpr CastMember kGarm { 0, u"garm", u"ガルム", Sex::Male, AgeBand::Adult, kGarmSelf, u"ce33", nullptr }; // ガルム under his name
    static constexpr CastMember kRuinApostle { 0, u"ruinapostletitled", u"破滅の使徒ガルム", Sex::Male, AgeBand::Adult, kGarmSelf, u"ce33", nullptr }; // ガルム once he names his office
    static constexpr CastMember kBaby { 0, u"baby", u"赤ん坊", Sex::Unknown, AgeBand::Child, {}, nullptr, nullptr }; // knight 38's child in his memory; only cries
    static constexpr CastMember kWerewolf { 0, u"werewolf", u"人狼", Sex::Male, AgeBand::Adult, kSelfOre, u"ce42", nullptr };
    static constexpr CastMember kVampire { 0, u"vampire", u"吸血鬼", Sex::Male, AgeBand::Adult, kSelfWatashi, u"ce50", nullptr };
    static constexpr CastMember kLetter { 0, u"letter", u"手紙", Sex::Unknown, AgeBand::Adult, kSelfOre, u"ce01", nullptr }; // a letter read aloud; the voice of its writer
    static constexpr CastMember kRenesLetter { 0, u"letter9", u"ルネの手紙", Sex::Male, AgeBand::Youth, kSelfKanjiWatashi, u"ce01", nullptr }; // lord 9's letter read aloud
    static constexpr CastMember kTome { 0, u"tome", u"書物", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kCourtLady { 0, u"courtlady", u"女官", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce07", nullptr };
    static constexpr CastMember kOtherCourtLady { 0, u"courtlady2", u"もう一人の女官", Sex::Female, AgeBand::Adult, {}, u"ce07", nullptr };
    static constexpr CastMember kYoungCourtLady { 0, u"youngcourtlady", u"若い女官", Sex::Female, AgeBand::Youth, kSelfKanjiWatashi, u"ce08", nullptr };
    static constexpr CastMember kGossipCourtLady { 0, u"gossipcourtlady", u"噂好きの女官", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce07", nullptr };
    static constexpr CastMember kChloe { 0, u"chloe", u"女官クロエ", Sex::Female, AgeBand::Youth, kSelfKanjiWatashi, u"ce07", nullptr };
    static constexpr CastMember kMarie { 0, u"marie", u"女官マリー", Sex::Female, AgeBand::Youth, kSelfKanjiWatashi, u"ce08", nullptr };
    static constexpr CastMember kCastleMaid { 0, u"castlemaid", u"城の侍女", Sex::Female, AgeBand::Youth, kSelfWatakushi, u"ce07", nullptr };
    static constexpr CastMember kPossessedMaid { 0, u"possessedmaid", u"侍女？", Sex::Female, AgeBand::Youth, {}, nullptr, nullptr };
    static constexpr CastMember kChambermaid { 0, u"chambermaid", u"小間使い", Sex::Female, AgeBand::Youth, kSelfWatashi, u"ce08", nullptr };
    static constexpr CastMember kCastleServant { 0, u"castleservant", u"城の召使い", Sex::Unknown, AgeBand::Adult, {}, u"ce07", nullptr };
    static constexpr CastMember kHeadCook { 0, u"headcook", u"料理長", Sex::Male, AgeBand::Middle, kSelfOreKana, u"ce17", nullptr };
    static constexpr CastMember kApprenticeCook { 0, u"apprenticecook", u"見習い料理人", Sex::Male, AgeBand::Youth, kSelfOreKana, u"ce18", nullptr };
    static constexpr CastMember kApprentice { 0, u"apprentice", u"見習い", Sex::Unknown, AgeBand::Youth, {}, u"ce18", nullptr };
    static constexpr CastMember kWarden { 0, u"warden", u"詰所長", Sex::Male, AgeBand::Middle, kSelfWashi, u"ce16", nullptr };
    static constexpr CastMember kStableMaster { 0, u"stablemaster", u"厩舎長", Sex::Male, AgeBand::Middle, kSelfTemae, u"ce20", nullptr };
    static constexpr CastMember kGardener { 0, u"gardener", u"庭師", Sex::Male, AgeBand::Elder, kSelfWashi, u"ce15", nullptr };
    static constexpr CastMember kHouseMother { 0, u"housemother", u"寮母", Sex::Female, AgeBand::Middle, {}, u"ce16", nullptr };
    static constexpr CastMember kSteward { 0, u"steward", u"家令", Sex::Male, AgeBand::Middle, {}, u"ce34", nullptr };
    static constexpr CastMember kClerk { 0, u"clerk", u"文官", Sex::Male, AgeBand::Adult, {}, u"ce74", nullptr };
    static constexpr CastMember kPettyOfficial { 0, u"pettyofficial", u"下級役人", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kJailer { 0, u"jailer", u"牢番", Sex::Male, AgeBand::Adult, kSelfWatashi, nullptr, nullptr };
    static constexpr CastMember kSpy { 0, u"spy", u"密偵", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, u"ce02", nullptr };
    static constexpr CastMember kAssociationMember { 0, u"associationmember", u"協会員", Sex::Unknown, AgeBand::Adult, {}, u"ce34", nullptr };
    static constexpr CastMember kGatekeeper { 0, u"gatekeeper", u"門番", Sex::Male, AgeBand::Adult, kSelfOre, u"ce05", nullptr };
    static constexpr CastMember kYoungGatekeeper { 0, u"younggatekeeper", u"若い門番", Sex::Male, AgeBand::Youth, kSelfJibun, u"ce05", nullptr }; // Jean, the young gatekeeper of the castle gate
    static constexpr CastMember kOldGatekeeper { 0, u"oldgatekeeper", u"古参の門番", Sex::Male, AgeBand::Elder, kSelfWashi, u"ce06", nullptr }; // Bernard, the senior gatekeeper of the castle gate
    static constexpr CastMember kLabyrinthGatekeeper { 0, u"labyrinthgatekeeper", u"迷宮の門番", Sex::Male, AgeBand::Adult, kSelfOre, u"ce05", nullptr };
    static constexpr CastMember kGuard { 0, u"guard", u"衛兵", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kYoungGuard { 0, u"youngguard", u"若い衛兵", Sex::Male, AgeBand::Youth, {}, u"ce06", nullptr };
    static constexpr CastMember kVeteranGuard { 0, u"veteranguard", u"古参の衛兵", Sex::Male, AgeBand::Middle, {}, u"ce05", nullptr }; // in the capital men's face
    static constexpr CastMember kGuardA { 0, u"guarda", u"衛兵Ａ", Sex::Male, AgeBand::Adult, {}, u"ce06", nullptr };
    static constexpr CastMember kGuardB { 0, u"guardb", u"衛兵Ｂ", Sex::Male, AgeBand::Adult, {}, u"ce05", nullptr };
    static constexpr CastMember kGuardCaptain { 0, u"guardcaptain", u"衛兵隊長", Sex::Male, AgeBand::Middle, kSelfOre, u"ce03", nullptr }; // in the middle-aged man's face
    static constexpr CastMember kRoyalGuard { 0, u"royalguard", u"近衛兵", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kSoldier { 0, u"soldier", u"兵士", Sex::Male, AgeBand::Adult, kSelfJibun, u"ce45", nullptr };
    static constexpr CastMember kFormerSoldier { 0, u"formersoldier", u"元兵士", Sex::Male, AgeBand::Adult, kSelfOre, u"ce63", nullptr };
    static constexpr CastMember kKnight { 0, u"knight", u"騎士", Sex::Male, AgeBand::Adult, kSelfKanjiWatashiWashi, nullptr, nullptr }; // knights without a unit; an old one says わし
    static constexpr CastMember kEscortKnight { 0, u"escortknight", u"護衛の騎士", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr };
    static constexpr CastMember kDrillKnight { 0, u"drillknight", u"訓練中の騎士", Sex::Male, AgeBand::Youth, kSelfOre, u"ce12", nullptr }; // knights at drill in the yard, grumbling about knight 24
    static constexpr CastMember kOtherDrillKnight { 0, u"drillknight2", u"もう一人の騎士", Sex::Male, AgeBand::Adult, kSelfOre, u"ce13", nullptr };
    static constexpr CastMember kOldComrade { 0, u"oldcomrade", u"古い戦友", Sex::Male, AgeBand::Middle, {}, nullptr, nullptr };
    static constexpr CastMember kOldNoble { 0, u"oldnoble", u"老貴族", Sex::Male, AgeBand::Elder, kSelfWashi, nullptr, nullptr };
    static constexpr CastMember kLadyOfTheManor { 0, u"manorlady", u"館の女主人", Sex::Female, AgeBand::Middle, kSelfKanjiWatashi, u"ce58", nullptr };
    static constexpr CastMember kOldRetainer { 0, u"oldretainer", u"老臣", Sex::Male, AgeBand::Elder, kSelfWatakushi, u"ce38", nullptr }; // knight 26's old retainer from his fallen kingdom
    static constexpr CastMember kRetainerSon { 0, u"retainerson", u"老臣の息子", Sex::Male, AgeBand::Youth, kSelfKanjiWatashi, u"ce41", nullptr }; // the old retainer's son, one of the plotting former retainers
    static constexpr CastMember kPlotterKnight { 0, u"plotterknight", u"旧臣の騎士", Sex::Male, AgeBand::Adult, {}, u"ce41", nullptr }; // one of the plotting knights of knight 26's fallen kingdom
    static constexpr CastMember kPlotterKnights { 0, u"plotterknights", u"旧臣の騎士たち", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr }; // the plotting knights, as one voice
    static constexpr CastMember kAttendant { 0, u"attendant", u"従者", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, u"ce26", nullptr };
    static constexpr CastMember kRetinue { 0, u"retinue", u"従者たち", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kMessenger { 0, u"messenger", u"使いの者", Sex::Unknown, AgeBand::Adult, {}, u"ce45", nullptr };
    static constexpr CastMember kMercenary { 0, u"mercenary", u"傭兵", Sex::Male, AgeBand::Adult, {}, u"ce45", nullptr };
    static constexpr CastMember kAssassin { 0, u"assassin", u"刺客", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kCrowd { 0, u"crowd", u"群衆", Sex::Unknown, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kCrowdInBlack { 0, u"crowdinblack", u"黒衣の群衆", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kAgitator { 0, u"agitator", u"扇動者", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kAgitatorInBlack { 0, u"agitatorinblack", u"黒衣の扇動者", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kSubjects { 0, u"subjects", u"領民", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kPopulace { 0, u"populace", u"民衆", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kTownGirl { 0, u"towngirl", u"町娘", Sex::Female, AgeBand::Youth, kSelfAtashi, nullptr, nullptr };
    static constexpr CastMember kTownsman { 0, u"townsman", u"町人", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kTownMan { 0, u"townman", u"町の男", Sex::Male, AgeBand::Adult, {}, u"ce36", nullptr };
    static constexpr CastMember kCastleTownMan { 0, u"castletownman", u"城下の男", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kWoman { 0, u"woman", u"女", Sex::Female, AgeBand::Adult, {}, u"ce07", nullptr }; // the elder of the monster raid's two women
    static constexpr CastMember kWomansVoice { 0, u"womansvoice", u"女の声", Sex::Female, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kWomen { 0, u"women", u"女たち", Sex::Female, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kLandlady { 0, u"landlady", u"おかみさん", Sex::Female, AgeBand::Middle, kSelfAtashi, u"ce07", nullptr }; // the festival's landlady, in the court ladies' face
    static constexpr CastMember kTavernKeeper { 0, u"tavernkeeper", u"酒場の主人", Sex::Male, AgeBand::Middle, kSelfAsshi, u"ce44", nullptr };
    static constexpr CastMember kWaitress { 0, u"waitress", u"給仕娘", Sex::Female, AgeBand::Youth, {}, u"ce43", nullptr };
    static constexpr CastMember kWaiter { 0, u"waiter", u"給仕", Sex::Unknown, AgeBand::Adult, {}, u"ce43", nullptr };
    static constexpr CastMember kDrunk { 0, u"drunk", u"酔客", Sex::Male, AgeBand::Adult, kSelfOre, u"ce37", nullptr };
    static constexpr CastMember kCustomer { 0, u"customer", u"客", Sex::Unknown, AgeBand::Adult, {}, u"ce03", nullptr };
    static constexpr CastMember kInnkeeper { 0, u"innkeeper", u"宿の主人", Sex::Male, AgeBand::Middle, {}, u"ce44", nullptr };
    static constexpr CastMember kBarker { 0, u"barker", u"呼び込み", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kPeddler { 0, u"peddler", u"行商人", Sex::Male, AgeBand::Adult, {}, u"ce55", nullptr };
    static constexpr CastMember kTravellingMerchant { 0, u"travellingmerchant", u"旅の商人", Sex::Male, AgeBand::Adult, {}, u"ce55", nullptr };
    static constexpr CastMember kTailor { 0, u"tailor", u"仕立て屋", Sex::Unknown, AgeBand::Adult, {}, u"ce27", nullptr };
    static constexpr CastMember kShowman { 0, u"showman", u"見世物師", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kSongstress { 0, u"songstress", u"歌姫", Sex::Female, AgeBand::Youth, kSelfWare, nullptr, nullptr }; // sings of the knight king; 我 only in her song
    static constexpr CastMember kShepherd { 0, u"shepherd", u"羊飼い", Sex::Male, AgeBand::Adult, kSelfOre, u"ce36", nullptr };
    static constexpr CastMember kYoungShepherd { 0, u"youngshepherd", u"若い羊飼い", Sex::Male, AgeBand::Youth, {}, u"ce37", nullptr };
    static constexpr CastMember kShepherdBoy { 0, u"shepherdboy", u"羊飼いの少年", Sex::Male, AgeBand::Child, {}, u"ce36", nullptr }; // in the country folk's face
    static constexpr CastMember kVillager { 0, u"villager", u"村人", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kVillagerA { 0, u"villagera", u"村人Ａ", Sex::Unknown, AgeBand::Adult, {}, u"ce36", nullptr };
    static constexpr CastMember kVillagerB { 0, u"villagerb", u"村人Ｂ", Sex::Unknown, AgeBand::Adult, {}, u"ce37", nullptr };
    static constexpr CastMember kMother { 0, u"mother", u"母親", Sex::Female, AgeBand::Adult, {}, u"ce25", nullptr };
    static constexpr CastMember kChild { 0, u"child", u"子供", Sex::Unknown, AgeBand::Child, {}, u"ce23", nullptr };
    static constexpr CastMember kBoy { 0, u"boy", u"男の子", Sex::Male, AgeBand::Child, kSelfBoku, nullptr, nullptr };
    static constexpr CastMember kGirl { 0, u"girl", u"女の子", Sex::Female, AgeBand::Child, {}, u"ce22", nullptr };
    static constexpr CastMember kYouth { 0, u"youth", u"若者", Sex::Male, AgeBand::Youth, {}, u"ce47", nullptr }; // the young hero of the festival play, crowned 騎士王 at its end
    static constexpr CastMember kOnlooker { 0, u"onlooker", u"見物人", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kSpectator { 0, u"spectator", u"見物客", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kBandit { 0, u"bandit", u"山賊", Sex::Male, AgeBand::Adult, {}, u"ce63", nullptr };
    static constexpr CastMember kBanditChief { 0, u"banditchief", u"山賊の頭", Sex::Male, AgeBand::Adult, kSelfOre, u"ce64", nullptr };
    static constexpr CastMember kBanditLackey { 0, u"banditlackey", u"山賊の子分", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kVengefulKnight { 0, u"vengefulknight", u"恨みを持つ騎士", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr }; // wounded by レオン ten years ago
    static constexpr CastMember kTownYouth { 0, u"townyouth", u"町の若者", Sex::Male, AgeBand::Youth, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kLady { 0, u"lady", u"貴婦人", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce07", nullptr }; // gossips at court, wearing the court ladies' face
    static constexpr CastMember kYoungLady { 0, u"younglady", u"若い貴婦人", Sex::Female, AgeBand::Youth, kSelfWatakushi, u"ce08", nullptr }; // the younger gossip, wearing the young court ladies' face
    static constexpr CastMember kOldLadyInWaiting { 0, u"oldladyinwaiting", u"老女官", Sex::Female, AgeBand::Elder, kSelfWatakushi, nullptr, nullptr };
    static constexpr CastMember kYoungSoldier { 0, u"youngsoldier", u"若い兵士", Sex::Male, AgeBand::Youth, kSelfOreKana, u"ce04", nullptr };
    static constexpr CastMember kGuardKnight { 0, u"guardknight", u"近衛騎士", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr };
    static constexpr CastMember kChick { 0, u"chick", u"ひよこ", Sex::Unknown, AgeBand::Child, {}, u"ce35", nullptr }; // レオン's egg, hatched
    static constexpr CastMember kThief { 0, u"thief", u"盗賊", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kThiefLackey { 0, u"thieflackey", u"盗賊の子分", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kPickpocket { 0, u"pickpocket", u"掏摸", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kRuffian { 0, u"ruffian", u"ならず者", Sex::Male, AgeBand::Adult, {}, u"ce53", nullptr };
    static constexpr CastMember kRuffianA { 0, u"ruffiana", u"ならず者Ａ", Sex::Male, AgeBand::Adult, {}, u"ce53", nullptr };
    static constexpr CastMember kRuffianB { 0, u"ruffianb", u"ならず者Ｂ", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kThug { 0, u"thug", u"ごろつき", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kVeiledMan { 0, u"veiledman", u"覆面の男", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr };
    static constexpr CastMember kHoodedMan { 0, u"hoodedman", u"頭巾の男", Sex::Male, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kActor { 0, u"actor", u"役者", Sex::Unknown, AgeBand::Adult, {}, u"ce49", nullptr }; // in the young actor's face
    static constexpr CastMember kActress { 0, u"actress", u"女優", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce47", nullptr };
    static constexpr CastMember kSeniorActor { 0, u"senioractor", u"先輩役者", Sex::Unknown, AgeBand::Adult, kSelfWatashi, u"ce48", nullptr };
    static constexpr CastMember kMaiden { 0, u"maiden", u"乙女", Sex::Female, AgeBand::Youth, kSelfWatashi, u"ce51", nullptr }; // a role in the festival play
    static constexpr CastMember kLionChief { 0, u"lionchief", u"獅子の長", Sex::Male, AgeBand::Middle, kSelfWashi, u"ce48", nullptr }; // a role in the festival play
    static constexpr CastMember kEagleChief { 0, u"eaglechief", u"鷲の長", Sex::Male, AgeBand::Middle, kSelfWashi, u"ce49", nullptr }; // a role in the festival play
    static constexpr CastMember kJuniorActor { 0, u"junioractor", u"後輩役者", Sex::Unknown, AgeBand::Youth, {}, u"ce49", nullptr };
    static constexpr CastMember kChiefs { 0, u"chiefs", u"長たち", Sex::Male, AgeBand::Middle, kSelfWare, nullptr, nullptr }; // a role in the festival play
    static constexpr CastMember kDarkNobleRole { 0, u"darknoblerole", u"黒衣の貴族", Sex::Male, AgeBand::Adult, kSelfWare, u"ce50", nullptr }; // a role in the festival play: the legend's dark king
    static constexpr CastMember kKnightsWife { 0, u"knightswife", u"騎士の妻", Sex::Female, AgeBand::Adult, {}, nullptr, nullptr };
    static constexpr CastMember kPipi { 0, u"pipi", u"ピピ", Sex::Unknown, AgeBand::Child, {}, nullptr, nullptr };
    static constexpr CastMember kBeast { 0, u"beast", u"魔獣", Sex::Unknown, AgeBand::Adult, {}, u"cf02", nullptr }; // a monster in battle
    static constexpr CastMember kMonster { 0, u"monster", u"魔物", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr }; // the monsters of area 1 as an enemy in battle: a cry; the picture is the beast's
    static constexpr CastMember kHorse { 0, u"horse", u"馬", Sex::Unknown, AgeBand::Adult, {}, u"ce67", nullptr }; // an animal
    static constexpr CastMember kBear { 0, u"bear", u"熊", Sex::Unknown, AgeBand::Adult, {}, u"ce59", nullptr }; // an animal
    static constexpr CastMember kChestnut { 0, u"chestnut", u"栗毛", Sex::Unknown, AgeBand::Adult, {}, u"ce11", nullptr }; // an animal
    static constexpr CastMember kWhiteHorse { 0, u"whitehorse", u"白馬", Sex::Unknown, AgeBand::Adult, {}, u"ce09", nullptr }; // an animal
    static constexpr CastMember kBlackHorse { 0, u"blackhorse", u"黒馬", Sex::Unknown, AgeBand::Adult, {}, u"ce10", nullptr }; // an animal
    static constexpr CastMember kHare { 0, u"hare", u"野ウサギ", Sex::Unknown, AgeBand::Adult, {}, u"ce35", nullptr }; // an animal
    static constexpr CastMember kGreatHare { 0, u"greathare", u"大兎", Sex::Unknown, AgeBand::Adult, {}, u"ce35", nullptr }; // an animal
    static constexpr CastMember kRaven { 0, u"raven", u"鴉", Sex::Unknown, AgeBand::Adult, {}, u"ce62", nullptr }; // an animal
    static constexpr CastMember kCat { 0, u"cat", u"猫", Sex::Unknown, AgeBand::Adult, {}, u"ce61", nullptr }; // an animal
    static constexpr CastMember kCanary { 0, u"canary", u"カナリア", Sex::Unknown, AgeBand::Adult, {}, u"ce69", nullptr }; // an animal: knight 22's gift
    static constexpr CastMember kKitty { 0, u"kitty", u"ミーちゃん", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr }; // an animal
    static constexpr CastMember kChaosTownsman { 0, u"chaostownsman", u"町の住人", Sex::Male, AgeBand::Adult, kSelfOre, u"ce41", nullptr }; // a townsman of the black noble's chaotic town
    static constexpr CastMember kChaosTavernKeeper { 0, u"chaostavernkeeper", u"酒場の親父", Sex::Male, AgeBand::Middle, kSelfOre, u"ce41", nullptr }; // keeps a tavern in the chaotic town
    static constexpr CastMember kForeignMerchant { 0, u"foreignmerchant", u"異国の商人", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, nullptr, nullptr }; // met by knight 25 after the exposition; taken as a spy
    static constexpr CastMember kTrapMaker { 0, u"trapmaker", u"罠屋", Sex::Male, AgeBand::Middle, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kHistorian { 0, u"historian", u"歴史家", Sex::Male, AgeBand::Elder, kSelfKanjiWatashi, nullptr, nullptr };
    static constexpr CastMember kDrillMaster { 0, u"drillmaster", u"教官", Sex::Male, AgeBand::Middle, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kFruitSeller { 0, u"fruitseller", u"果物売り", Sex::Female, AgeBand::Middle, kSelfAtashi, nullptr, nullptr };
    static constexpr CastMember kMiner { 0, u"miner", u"鉱夫", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kMaskedHero { 0, u"maskedhero", u"北風仮面", Sex::Male, AgeBand::Adult, kSelfOre, u"cb03", nullptr }; // lord 7 in the mask he wears to right wrongs in his own town
    static constexpr CastMember kLeaflet { 0, u"leaflet", u"ビラ", Sex::Unknown, AgeBand::Adult, {}, u"ce01", nullptr }; // a leaflet read aloud
    static constexpr CastMember kElegantLady { 0, u"elegantlady", u"優雅な婦人", Sex::Female, AgeBand::Adult, kSelfWatakushi, u"ce00", nullptr }; // a guest at lord 9's tea party
    static constexpr CastMember kOldShepherd { 0, u"oldshepherd", u"年老いた羊飼い", Sex::Male, AgeBand::Elder, kSelfWashi, u"ce37", nullptr };
    static constexpr CastMember kShadyMan { 0, u"shadyman", u"怪しい男", Sex::Male, AgeBand::Adult, kSelfOre, u"ce41", nullptr }; // a pickpocket of the chaotic town
    static constexpr CastMember kCarpenter { 0, u"carpenter", u"大工", Sex::Male, AgeBand::Adult, kSelfOre, nullptr, nullptr };
    static constexpr CastMember kBraggartKnight { 0, u"braggartknight", u"騎士Ａ", Sex::Male, AgeBand::Adult, kSelfOre, u"ce12", nullptr }; // a stranger knight who picks a quarrel in the park
    static constexpr CastMember kBoastfulKnight { 0, u"boastfulknight", u"騎士Ｂ", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, u"ce13", nullptr }; // the stranger knight he picks it with
    static constexpr CastMember kBard { 0, u"bard", u"吟遊詩人", Sex::Male, AgeBand::Adult, kSelfKanjiWatashi, u"ce46", nullptr }; // follows knight 36's traces from lord to lord
    static constexpr CastMember kWildDogs { 0, u"wilddogs", u"野犬の群れ", Sex::Unknown, AgeBand::Adult, {}, nullptr, nullptr }; // animals
    // The calls, battle and endings scenes: figures they show.
    static constexpr CastMember kConjurer { 0, u"conjurer", u"手品師", Sex::Male, AgeBand::Adult, {}, u"cf08", nullptr }; // a conjurer of the festival's shows, who only makes doves appear
    static constexpr CastMember kBanditBand { 0, u"banditband", u"山賊の一味", Sex::Male, AgeBand::Adult, kSelfOre, u"cf00", nullptr }; // bandits met as enemies while exploring; their leader's face is the bandit's (ce63)

    // The black noble's and the chancellor's scenes: the pictures of the goods
    // notice, shown in the face slot when the princess receives something (they
    // never speak; the plate only keeps the row findable).
    static constexpr CastMember kRoseNotice { 0, u"rosenotice", u"薔薇", Sex::Unknown, AgeBand::Adult, {}, u"ce70", nullptr }; // a rose
    static constexpr CastMember kGoodsNotice { 0, u"goodsnotice", u"品物", Sex::Unknown, AgeBand::Adult, {}, u"ce71", nullptr }; // any other goods
    // The castle stroll
    static constexpr CastMember kWoundedSoldier { 0, u"woundedsoldier", u"負傷兵", Sex::Male, AgeBand::Youth, kSelfJibun, u"ce04", nullptr }; // a soldier laid up in the infirmary; his face shows under the 兵士 plate

    // People who wear another picture than the row whose plate they speak under:
    // each is a row of their own with that plate. They stay out of the list
    // below, so a plate still finds one row (the voice check reads their lines
    // by it) and the picture names take these pictures from their own table.
    static constexpr CastMember kCastleSoldier { 0, u"castlesoldier", u"兵士", Sex::Male, AgeBand::Youth, kSelfJibun, u"ce04", nullptr }; // a young soldier of the castle guard in knight 22's scenes
    static constexpr CastMember kTavernSoldier { 0, u"tavernsoldier", u"兵士", Sex::Male, AgeBand::Youth, kSelfJibun, u"ce04", nullptr }; // one of the young soldiers knight 23 treats at the tavern
    static constexpr CastMember kLittleTownGirl { 0, u"littletowngirl", u"子供", Sex::Female, AgeBand::Child, {}, u"ce24", nullptr }; // a little girl of the town in knight 22's scenes
    static constexpr CastMember kLabyrinthGuardian { 0, u"labyrinthguardian", u"迷宮の門番", Sex::Unknown, AgeBand::Adult, {}, u"cf10", nullptr }; // the labyrinth's gate guardian, a monster in a man's shape
    static constexpr CastMember kBalladSinger { 0, u"balladsinger", u"歌姫", Sex::Female, AgeBand::Youth, {}, u"ce51", nullptr }; // the town girl who sings the wandering prince's ballad (knight 27)
    static constexpr CastMember kCourtKnight { 0, u"courtknight", u"騎士", Sex::Male, AgeBand::Adult, kSelfKanjiWatashiWashi, u"ce14", nullptr }; // a knight of the court at the oath ceremony in the prologue, in the herald's formal face
    static constexpr CastMember kYoungWoman { 0, u"youngwoman", u"女", Sex::Female, AgeBand::Youth, {}, u"ce08", nullptr }; // the younger of the monster raid's two women
    static constexpr CastMember kPlayKnightKing { 0, u"playknightking", u"騎士王", Sex::Male, AgeBand::Youth, kSelfWare, u"ce47", nullptr }; // the festival play's young hero once he is crowned 騎士王
    static constexpr CastMember kAlleyRuffian { 0, u"alleyruffian", u"ならず者Ｂ", Sex::Male, AgeBand::Adult, kSelfOre, u"ce54", nullptr }; // the second thug in the back street (knight 24)
};

// The rows by their names.
inline constexpr const CastMember& kPrincess = CourtRows::kPrincess;
inline constexpr const CastMember& kLuca = CourtRows::kLuca;
inline constexpr const CastMember& kJeanGuise = CourtRows::kJeanGuise;
inline constexpr const CastMember& kMaid = CourtRows::kMaid;
inline constexpr const CastMember& kRegent = CourtRows::kRegent;
inline constexpr const CastMember& kNarration = CourtRows::kNarration;
inline constexpr const CastMember& kCaption = CourtRows::kCaption;
inline constexpr const CastMember& kHerald = CourtRows::kHerald;
inline constexpr const CastMember& kBook = CourtRows::kBook;
inline constexpr const CastMember& kElise = CourtRows::kElise;
inline constexpr const CastMember& kUnknownVoice = CourtRows::kUnknownVoice;
inline constexpr const CastMember& kUnseenVoice = CourtRows::kUnseenVoice;
inline constexpr const CastMember& kMireille = CourtRows::kMireille;
inline constexpr const CastMember& kHelene = CourtRows::kHelene;
inline constexpr const CastMember& kMarthe = CourtRows::kMarthe;
inline constexpr const CastMember& kAnnette = CourtRows::kAnnette;
inline constexpr const CastMember& kLisette = CourtRows::kLisette;
inline constexpr const CastMember& kLuc = CourtRows::kLuc;
inline constexpr const CastMember& kSister37 = CourtRows::kSister37;
inline constexpr const CastMember& kKnightWife38 = CourtRows::kKnightWife38;
inline constexpr const CastMember& kOldFriend = CourtRows::kOldFriend;
inline constexpr const CastMember& kOldMan = CourtRows::kOldMan;
inline constexpr const CastMember& kMaskedLady = CourtRows::kMaskedLady;
inline constexpr const CastMember& kMaskedMan = CourtRows::kMaskedMan;
inline constexpr const CastMember& kManInBlack = CourtRows::kManInBlack;
inline constexpr const CastMember& kStranger = CourtRows::kStranger;
inline constexpr const CastMember& kMaskedGentleman = CourtRows::kMaskedGentleman;
inline constexpr const CastMember& kWomanInBlack = CourtRows::kWomanInBlack;
inline constexpr const CastMember& kSpear = CourtRows::kSpear;
inline constexpr const CastMember& kAncientHolyKnight = CourtRows::kAncientHolyKnight;
inline constexpr const CastMember& kHolyKnightStatue = CourtRows::kHolyKnightStatue;
inline constexpr const CastMember& kKnightKing = CourtRows::kKnightKing;
inline constexpr const CastMember& kKnightKingSpirit = CourtRows::kKnightKingSpirit;
inline constexpr const CastMember& kGhost = CourtRows::kGhost;
inline constexpr const CastMember& kGhostInLife = CourtRows::kGhostInLife;
inline constexpr const CastMember& kOldKnightVoice = CourtRows::kOldKnightVoice;
inline constexpr const CastMember& kSkeletonKnight = CourtRows::kSkeletonKnight;
inline constexpr const CastMember& kBishopPhantom = CourtRows::kBishopPhantom;
inline constexpr const CastMember& kBlackNobleShadow = CourtRows::kBlackNobleShadow;
inline constexpr const CastMember& kBronzeBull = CourtRows::kBronzeBull;
inline constexpr const CastMember& kSorcerer = CourtRows::kSorcerer;
inline constexpr const CastMember& kVoice = CourtRows::kVoice;
inline constexpr const CastMember& kMaskedShifter = CourtRows::kMaskedShifter;
inline constexpr const CastMember& kFamiliar = CourtRows::kFamiliar;
inline constexpr const CastMember& kGrom = CourtRows::kGrom;
inline constexpr const CastMember& kEternalApostle = CourtRows::kEternalApostle;
inline constexpr const CastMember& kHoodedChallenger = CourtRows::kHoodedChallenger;
inline constexpr const CastMember& kViola = CourtRows::kViola;
inline constexpr const CastMember& kMysticApostle = CourtRows::kMysticApostle;
inline constexpr const CastMember& kButterflyWoman = CourtRows::kButterflyWoman;
inline constexpr const CastMember& kGarm = CourtRows::kGarm;
inline constexpr const CastMember& kRuinApostle = CourtRows::kRuinApostle;
inline constexpr const CastMember& kBaby = CourtRows::kBaby;
inline constexpr const CastMember& kWerewolf = CourtRows::kWerewolf;
inline constexpr const CastMember& kVampire = CourtRows::kVampire;
inline constexpr const CastMember& kLetter = CourtRows::kLetter;
inline constexpr const CastMember& kRenesLetter = CourtRows::kRenesLetter;
inline constexpr const CastMember& kTome = CourtRows::kTome;
inline constexpr const CastMember& kCourtLady = CourtRows::kCourtLady;
inline constexpr const CastMember& kOtherCourtLady = CourtRows::kOtherCourtLady;
inline constexpr const CastMember& kYoungCourtLady = CourtRows::kYoungCourtLady;
inline constexpr const CastMember& kGossipCourtLady = CourtRows::kGossipCourtLady;
inline constexpr const CastMember& kChloe = CourtRows::kChloe;
inline constexpr const CastMember& kMarie = CourtRows::kMarie;
inline constexpr const CastMember& kCastleMaid = CourtRows::kCastleMaid;
inline constexpr const CastMember& kPossessedMaid = CourtRows::kPossessedMaid;
inline constexpr const CastMember& kChambermaid = CourtRows::kChambermaid;
inline constexpr const CastMember& kCastleServant = CourtRows::kCastleServant;
inline constexpr const CastMember& kHeadCook = CourtRows::kHeadCook;
inline constexpr const CastMember& kApprenticeCook = CourtRows::kApprenticeCook;
inline constexpr const CastMember& kApprentice = CourtRows::kApprentice;
inline constexpr const CastMember& kWarden = CourtRows::kWarden;
inline constexpr const CastMember& kStableMaster = CourtRows::kStableMaster;
inline constexpr const CastMember& kGardener = CourtRows::kGardener;
inline constexpr const CastMember& kHouseMother = CourtRows::kHouseMother;
inline constexpr const CastMember& kSteward = CourtRows::kSteward;
inline constexpr const CastMember& kClerk = CourtRows::kClerk;
inline constexpr const CastMember& kPettyOfficial = CourtRows::kPettyOfficial;
inline constexpr const CastMember& kJailer = CourtRows::kJailer;
inline constexpr const CastMember& kSpy = CourtRows::kSpy;
inline constexpr const CastMember& kAssociationMember = CourtRows::kAssociationMember;
inline constexpr const CastMember& kGatekeeper = CourtRows::kGatekeeper;
inline constexpr const CastMember& kYoungGatekeeper = CourtRows::kYoungGatekeeper;
inline constexpr const CastMember& kOldGatekeeper = CourtRows::kOldGatekeeper;
inline constexpr const CastMember& kLabyrinthGatekeeper = CourtRows::kLabyrinthGatekeeper;
inline constexpr const CastMember& kGuard = CourtRows::kGuard;
inline constexpr const CastMember& kYoungGuard = CourtRows::kYoungGuard;
inline constexpr const CastMember& kVeteranGuard = CourtRows::kVeteranGuard;
inline constexpr const CastMember& kGuardA = CourtRows::kGuardA;
inline constexpr const CastMember& kGuardB = CourtRows::kGuardB;
inline constexpr const CastMember& kGuardCaptain = CourtRows::kGuardCaptain;
inline constexpr const CastMember& kRoyalGuard = CourtRows::kRoyalGuard;
inline constexpr const CastMember& kSoldier = CourtRows::kSoldier;
inline constexpr const CastMember& kFormerSoldier = CourtRows::kFormerSoldier;
inline constexpr const CastMember& kKnight = CourtRows::kKnight;
inline constexpr const CastMember& kEscortKnight = CourtRows::kEscortKnight;
inline constexpr const CastMember& kDrillKnight = CourtRows::kDrillKnight;
inline constexpr const CastMember& kOtherDrillKnight = CourtRows::kOtherDrillKnight;
inline constexpr const CastMember& kOldComrade = CourtRows::kOldComrade;
inline constexpr const CastMember& kOldNoble = CourtRows::kOldNoble;
inline constexpr const CastMember& kLadyOfTheManor = CourtRows::kLadyOfTheManor;
inline constexpr const CastMember& kOldRetainer = CourtRows::kOldRetainer;
inline constexpr const CastMember& kRetainerSon = CourtRows::kRetainerSon;
inline constexpr const CastMember& kPlotterKnight = CourtRows::kPlotterKnight;
inline constexpr const CastMember& kPlotterKnights = CourtRows::kPlotterKnights;
inline constexpr const CastMember& kAttendant = CourtRows::kAttendant;
inline constexpr const CastMember& kRetinue = CourtRows::kRetinue;
inline constexpr const CastMember& kMessenger = CourtRows::kMessenger;
inline constexpr const CastMember& kMercenary = CourtRows::kMercenary;
inline constexpr const CastMember& kAssassin = CourtRows::kAssassin;
inline constexpr const CastMember& kCrowd = CourtRows::kCrowd;
inline constexpr const CastMember& kCrowdInBlack = CourtRows::kCrowdInBlack;
inline constexpr const CastMember& kAgitator = CourtRows::kAgitator;
inline constexpr const CastMember& kAgitatorInBlack = CourtRows::kAgitatorInBlack;
inline constexpr const CastMember& kSubjects = CourtRows::kSubjects;
inline constexpr const CastMember& kPopulace = CourtRows::kPopulace;
inline constexpr const CastMember& kTownGirl = CourtRows::kTownGirl;
inline constexpr const CastMember& kTownsman = CourtRows::kTownsman;
inline constexpr const CastMember& kTownMan = CourtRows::kTownMan;
inline constexpr const CastMember& kCastleTownMan = CourtRows::kCastleTownMan;
inline constexpr const CastMember& kWoman = CourtRows::kWoman;
inline constexpr const CastMember& kWomansVoice = CourtRows::kWomansVoice;
inline constexpr const CastMember& kWomen = CourtRows::kWomen;
inline constexpr const CastMember& kLandlady = CourtRows::kLandlady;
inline constexpr const CastMember& kTavernKeeper = CourtRows::kTavernKeeper;
inline constexpr const CastMember& kWaitress = CourtRows::kWaitress;
inline constexpr const CastMember& kWaiter = CourtRows::kWaiter;
inline constexpr const CastMember& kDrunk = CourtRows::kDrunk;
inline constexpr const CastMember& kCustomer = CourtRows::kCustomer;
inline constexpr const CastMember& kInnkeeper = CourtRows::kInnkeeper;
inline constexpr const CastMember& kBarker = CourtRows::kBarker;
inline constexpr const CastMember& kPeddler = CourtRows::kPeddler;
inline constexpr const CastMember& kTravellingMerchant = CourtRows::kTravellingMerchant;
inline constexpr const CastMember& kTailor = CourtRows::kTailor;
inline constexpr const CastMember& kShowman = CourtRows::kShowman;
inline constexpr const CastMember& kSongstress = CourtRows::kSongstress;
inline constexpr const CastMember& kShepherd = CourtRows::kShepherd;
inline constexpr const CastMember& kYoungShepherd = CourtRows::kYoungShepherd;
inline constexpr const CastMember& kShepherdBoy = CourtRows::kShepherdBoy;
inline constexpr const CastMember& kVillager = CourtRows::kVillager;
inline constexpr const CastMember& kVillagerA = CourtRows::kVillagerA;
inline constexpr const CastMember& kVillagerB = CourtRows::kVillagerB;
inline constexpr const CastMember& kMother = CourtRows::kMother;
inline constexpr const CastMember& kChild = CourtRows::kChild;
inline constexpr const CastMember& kBoy = CourtRows::kBoy;
inline constexpr const CastMember& kGirl = CourtRows::kGirl;
inline constexpr const CastMember& kYouth = CourtRows::kYouth;
inline constexpr const CastMember& kOnlooker = CourtRows::kOnlooker;
inline constexpr const CastMember& kSpectator = CourtRows::kSpectator;
inline constexpr const CastMember& kBandit = CourtRows::kBandit;
inline constexpr const CastMember& kBanditChief = CourtRows::kBanditChief;
inline constexpr const CastMember& kBanditLackey = CourtRows::kBanditLackey;
inline constexpr const CastMember& kVengefulKnight = CourtRows::kVengefulKnight;
inline constexpr const CastMember& kTownYouth = CourtRows::kTownYouth;
inline constexpr const CastMember& kLady = CourtRows::kLady;
inline constexpr const CastMember& kYoungLady = CourtRows::kYoungLady;
inline constexpr const CastMember& kOldLadyInWaiting = CourtRows::kOldLadyInWaiting;
inline constexpr const CastMember& kYoungSoldier = CourtRows::kYoungSoldier;
inline constexpr const CastMember& kGuardKnight = CourtRows::kGuardKnight;
inline constexpr const CastMember& kChick = CourtRows::kChick;
inline constexpr const CastMember& kThief = CourtRows::kThief;
inline constexpr const CastMember& kThiefLackey = CourtRows::kThiefLackey;
inline constexpr const CastMember& kPickpocket = CourtRows::kPickpocket;
inline constexpr const CastMember& kRuffian = CourtRows::kRuffian;
inline constexpr const CastMember& kRuffianA = CourtRows::kRuffianA;
inline constexpr const CastMember& kRuffianB = CourtRows::kRuffianB;
inline constexpr const CastMember& kThug = CourtRows::kThug;
inline constexpr const CastMember& kVeiledMan = CourtRows::kVeiledMan;
inline constexpr const CastMember& kHoodedMan = CourtRows::kHoodedMan;
inline constexpr const CastMember& kActor = CourtRows::kActor;
inline constexpr const CastMember& kActress = CourtRows::kActress;
inline constexpr const CastMember& kSeniorActor = CourtRows::kSeniorActor;
inline constexpr const CastMember& kMaiden = CourtRows::kMaiden;
inline constexpr const CastMember& kLionChief = CourtRows::kLionChief;
inline constexpr const CastMember& kEagleChief = CourtRows::kEagleChief;
inline constexpr const CastMember& kJuniorActor = CourtRows::kJuniorActor;
inline constexpr const CastMember& kChiefs = CourtRows::kChiefs;
inline constexpr const CastMember& kDarkNobleRole = CourtRows::kDarkNobleRole;
inline constexpr const CastMember& kKnightsWife = CourtRows::kKnightsWife;
inline constexpr const CastMember& kPipi = CourtRows::kPipi;
inline constexpr const CastMember& kBeast = CourtRows::kBeast;
inline constexpr const CastMember& kMonster = CourtRows::kMonster;
inline constexpr const CastMember& kHorse = CourtRows::kHorse;
inline constexpr const CastMember& kBear = CourtRows::kBear;
inline constexpr const CastMember& kChestnut = CourtRows::kChestnut;
inline constexpr const CastMember& kWhiteHorse = CourtRows::kWhiteHorse;
inline constexpr const CastMember& kBlackHorse = CourtRows::kBlackHorse;
inline constexpr const CastMember& kHare = CourtRows::kHare;
inline constexpr const CastMember& kGreatHare = CourtRows::kGreatHare;
inline constexpr const CastMember& kRaven = CourtRows::kRaven;
inline constexpr const CastMember& kCat = CourtRows::kCat;
inline constexpr const CastMember& kCanary = CourtRows::kCanary;
inline constexpr const CastMember& kKitty = CourtRows::kKitty;
inline constexpr const CastMember& kChaosTownsman = CourtRows::kChaosTownsman;
inline constexpr const CastMember& kChaosTavernKeeper = CourtRows::kChaosTavernKeeper;
inline constexpr const CastMember& kForeignMerchant = CourtRows::kForeignMerchant;
inline constexpr const CastMember& kTrapMaker = CourtRows::kTrapMaker;
inline constexpr const CastMember& kHistorian = CourtRows::kHistorian;
inline constexpr const CastMember& kDrillMaster = CourtRows::kDrillMaster;
inline constexpr const CastMember& kFruitSeller = CourtRows::kFruitSeller;
inline constexpr const CastMember& kMiner = CourtRows::kMiner;
inline constexpr const CastMember& kMaskedHero = CourtRows::kMaskedHero;
inline constexpr const CastMember& kLeaflet = CourtRows::kLeaflet;
inline constexpr const CastMember& kElegantLady = CourtRows::kElegantLady;
inline constexpr const CastMember& kOldShepherd = CourtRows::kOldShepherd;
inline constexpr const CastMember& kShadyMan = CourtRows::kShadyMan;
inline constexpr const CastMember& kCarpenter = CourtRows::kCarpenter;
inline constexpr const CastMember& kBraggartKnight = CourtRows::kBraggartKnight;
inline constexpr const CastMember& kBoastfulKnight = CourtRows::kBoastfulKnight;
inline constexpr const CastMember& kBard = CourtRows::kBard;
inline constexpr const CastMember& kWildDogs = CourtRows::kWildDogs;
inline constexpr const CastMember& kConjurer = CourtRows::kConjurer;
inline constexpr const CastMember& kBanditBand = CourtRows::kBanditBand;
inline constexpr const CastMember& kRoseNotice = CourtRows::kRoseNotice;
inline constexpr const CastMember& kGoodsNotice = CourtRows::kGoodsNotice;
inline constexpr const CastMember& kWoundedSoldier = CourtRows::kWoundedSoldier;
inline constexpr const CastMember& kCastleSoldier = CourtRows::kCastleSoldier;
inline constexpr const CastMember& kTavernSoldier = CourtRows::kTavernSoldier;
inline constexpr const CastMember& kLittleTownGirl = CourtRows::kLittleTownGirl;
inline constexpr const CastMember& kLabyrinthGuardian = CourtRows::kLabyrinthGuardian;
inline constexpr const CastMember& kBalladSinger = CourtRows::kBalladSinger;
inline constexpr const CastMember& kAlleyRuffian = CourtRows::kAlleyRuffian;
inline constexpr const CastMember& kCourtKnight = CourtRows::kCourtKnight;
inline constexpr const CastMember& kYoungWoman = CourtRows::kYoungWoman;
inline constexpr const CastMember& kPlayKnightKing = CourtRows::kPlayKnightKing;

inline constexpr const CastMember* kCourtCast[] = {
    &kPrincess, &kLuca, &kJeanGuise, &kMaid, &kRegent, &kNarration,
    &kCaption, &kHerald, &kBook, &kElise, &kUnknownVoice, &kUnseenVoice,
    &kMireille, &kHelene, &kMarthe, &kAnnette, &kLisette, &kLuc,
    &kSister37, &kKnightWife38, &kOldFriend, &kOldMan, &kMaskedLady, &kMaskedMan, &kManInBlack,
    &kStranger, &kMaskedGentleman, &kWomanInBlack, &kSpear, &kAncientHolyKnight,
    &kHolyKnightStatue, &kKnightKing, &kKnightKingSpirit, &kGhost, &kGhostInLife, &kOldKnightVoice, &kSkeletonKnight,
    &kBishopPhantom, &kBlackNobleShadow, &kBronzeBull, &kSorcerer, &kVoice, &kMaskedShifter,
    &kFamiliar, &kEternalApostle, &kHoodedChallenger, &kMysticApostle, &kButterflyWoman, &kGarm, &kRuinApostle, &kBaby, &kWerewolf, &kVampire, &kLetter, &kRenesLetter, &kTome,
    &kCourtLady, &kOtherCourtLady, &kYoungCourtLady, &kGossipCourtLady, &kChloe, &kMarie,
    &kCastleMaid, &kPossessedMaid, &kChambermaid, &kCastleServant, &kHeadCook,
    &kApprenticeCook, &kApprentice, &kWarden, &kStableMaster, &kGardener, &kHouseMother,
    &kSteward, &kClerk, &kPettyOfficial, &kJailer, &kSpy, &kAssociationMember,
    &kGatekeeper, &kYoungGatekeeper, &kOldGatekeeper,
    &kLabyrinthGatekeeper, &kGuard, &kYoungGuard, &kVeteranGuard, &kGuardA, &kGuardB,
    &kGuardCaptain, &kRoyalGuard, &kSoldier, &kFormerSoldier, &kKnight, &kEscortKnight,
    &kDrillKnight, &kOtherDrillKnight,
    &kOldComrade, &kOldNoble, &kLadyOfTheManor, &kAttendant, &kRetinue, &kMessenger,
    &kMercenary, &kAssassin, &kCrowd, &kCrowdInBlack, &kAgitator, &kAgitatorInBlack,
    &kSubjects, &kPopulace, &kTownGirl, &kTownsman, &kTownMan, &kCastleTownMan,
    &kWoman, &kWomansVoice, &kWomen, &kLandlady, &kTavernKeeper,
    &kWaitress, &kWaiter, &kDrunk, &kCustomer, &kInnkeeper, &kBarker,
    &kPeddler, &kTravellingMerchant, &kTailor, &kShowman, &kSongstress, &kShepherd,
    &kYoungShepherd, &kShepherdBoy, &kVillager, &kVillagerA, &kVillagerB, &kMother,
    &kChild, &kBoy, &kGirl, &kYouth, &kOnlooker, &kSpectator,
    &kBandit, &kBanditChief, &kBanditLackey, &kVengefulKnight, &kTownYouth, &kLady, &kYoungLady, &kChick, &kOldLadyInWaiting, &kYoungSoldier, &kGuardKnight, &kThief, &kThiefLackey, &kPickpocket, &kRuffian,
    &kRuffianA, &kRuffianB, &kThug, &kVeiledMan, &kHoodedMan, &kActor,
    &kActress, &kSeniorActor, &kJuniorActor, &kMaiden, &kLionChief, &kEagleChief,
    &kChiefs, &kDarkNobleRole, &kKnightsWife, &kPipi, &kBear, &kBeast, &kMonster,
    &kChestnut, &kWhiteHorse, &kBlackHorse, &kHorse, &kHare, &kGreatHare,
    &kRaven, &kCat, &kKitty,
    &kCanary, &kViola, &kGrom,
    &kChaosTownsman, &kChaosTavernKeeper, &kForeignMerchant, &kTrapMaker, &kHistorian, &kDrillMaster,
    &kFruitSeller, &kMiner, &kMaskedHero, &kLeaflet, &kElegantLady, &kOldShepherd, &kShadyMan, &kCarpenter,
    &kBraggartKnight, &kBoastfulKnight, &kWildDogs, &kBard,
    &kOldRetainer, &kRetainerSon, &kPlotterKnight, &kPlotterKnights,
    // The calls, battle and endings scenes.
    &kConjurer, &kBanditBand,
    &kRoseNotice, &kGoodsNotice,
    // The castle stroll
    &kWoundedSoldier,
};

// The rows that wear another picture under a plate a row of the list above
// already speaks under (kCastleSoldier and the rows after it): the face
// check reads them beside the list, so their pictures count as their plates'.
inline constexpr const CastMember* kCourtOtherWearers[] = {
    &kCastleSoldier, &kTavernSoldier, &kLittleTownGirl, &kLabyrinthGuardian, &kBalladSinger, &kAlleyRuffian, &kCourtKnight,
    &kYoungWoman, &kPlayKnightKing,
};
// clang-format on

} // namespace GTav::Cast
