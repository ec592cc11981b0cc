// Knight 33's summons and the clumsy gift: his first visit to the
// princess's room, a formal visit, an afternoon at his home where his
// daughters make her play, and the wooden doll he carved for her himself.
// Each raises the princess's affinity toward him outside a replay; the doll
// is put into her goods unless she declines it.
//
// A stop inside the game of playing house ends the third summon there: its
// gain would otherwise still be made after the game had ended.
#include "cast/Cast.h"
#include "scenario/retainers28/Knight33Household.h"
#include "scenario/retainers28/RetainerCast.h"

namespace GTav
{

namespace
{

using namespace RetainerCast;
using namespace Knight33Household;

// This knight's number. Every AddAffinity in the file passes it as the second argument, with 1 as
// the first. That is the reverse of the AddAffinity(34, 1, 500) call in Knight34Hire.
constexpr int kKnight = 33;
// The gain is added once for each non-replay play of each of the three summons. Playing all three
// once adds 3 × 500 = 1500, which equals the single gift gain.
constexpr int kSummonGain = 500;
// This gain is reached only on the two accepting answers of kClumsyGift. The declining answer
// returns before the AddAffinity step.
constexpr int kGiftGain = 1500;
// The same item code feeds GiveItem and GoodsPage, so the notice page shows the item just added.
// If you change one of them without the other, a different item's page appears.
constexpr int kDoll = 1210;

// clang-format off
enum class Summon1 { Daughters = 1, Swordplay, Nursery, Answered, End = 90 };
// Branch sends each of the three answers to its label. Each answer block except the last ends in
// Goto(Answered), and Nursery falls straight into Answered. At that point IfReplay jumps to End
// and skips the gain, so the affinity rises only in a real play and never in a replay. The label
// values only need to be distinct within this sequence; End = 90 keeps it clear of the answer
// labels.
constexpr auto kSummon1 = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"姫様、お呼びでしょうか。"),
    Speaks<Cast::kColin>(u"こうして姫様のお部屋に伺うのは、", u"初めてですね。"),
    Speaks<Cast::kColin>(u"いやはや、緊張いたします。", u"家では娘たちに振り回されてばかりで、", u"かしこまった場には慣れておりませんので。"),
    Speaks<Cast::kColin>(u"何か、私にできることがあれば", u"何なりとお申し付けください。", u"剣でも、子守りでも。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(134)", u"娘さんたちの話を聞かせて", u"剣の腕を見せて", u"子守りが得意なの？"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    Branch(Summon1::Daughters, Summon1::Swordplay, Summon1::Nursery),
    Goto(Summon1::Answered),
    Label(Summon1::Daughters),
    Speaks<Cast::kPrincess>(u"娘さんたちの話を聞かせて"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"はは、よろしいのですか？"),
    Speaks<Cast::kColin>(u"上のアネットはしっかり者で、", u"下のリゼットは甘えん坊でして。", u"……いや、話し出すと止まりませんな。"),
    Goto(Summon1::Answered),
    Label(Summon1::Swordplay),
    Speaks<Cast::kPrincess>(u"剣の腕を見せて"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"では、次の訓練の折にでも。", u"派手な剣ではありませんが、", u"守るための剣なら自信があります。"),
    Speaks<Cast::kColin>(u"家族を守るために磨いた剣です。", u"姫様も、必ずお守りしましょう。"),
    Goto(Summon1::Answered),
    Label(Summon1::Nursery),
    Speaks<Cast::kPrincess>(u"子守りが得意なの？"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"ええ、それはもう。", u"寝かしつけの歌なら、十は歌えますよ。", u"……姫様には必要ありませんね、失礼しました。"),
    Label(Summon1::Answered),
    IfReplay(Summon1::End),
    AddAffinity(1, kKnight, kSummonGain),
    Label(Summon1::End)
);

// These are the label ids for kSummon2. Each value may appear in only one Label step of that
// sequence.
enum class Summon2 { ThankYou = 1, Family, Rest, Answered, End = 90 };
// This has the same structure as kSummon1: three answers, the first two blocks jumping to
// Answered, Rest falling into it, and the gain skipped in replays by IfReplay(End).
constexpr auto kSummon2 = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha160000">), CastFace<Cast::kPrincess, 0, 1>(), Wait(0, 10),
    TextWindow(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"姫様、本日はご報告に参りました。", u"城下の見回り、滞りなく済んでおります。"),
    Speaks<Cast::kColin>(u"民の暮らしも落ち着いております。", u"ご安心ください。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(232)", u"ご苦労さま", u"家族は元気？", u"少し休んでいって"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    Branch(Summon2::ThankYou, Summon2::Family, Summon2::Rest),
    Goto(Summon2::Answered),
    Label(Summon2::ThankYou),
    Speaks<Cast::kPrincess>(u"ご苦労さま"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"もったいないお言葉です。", u"姫様のお言葉が、何よりの褒美ですよ。", u"家内にも自慢しておきましょう。"),
    Goto(Summon2::Answered),
    Label(Summon2::Family),
    Speaks<Cast::kPrincess>(u"家族は元気？"),
    FigureByCode<Cast::kColin, 1131>(Layer::Figure2),
    Speaks<Cast::kColin>(u"はい、おかげさまで。", u"末の子が、ようやく歩き始めまして。"),
    Speaks<Cast::kColin>(u"昨夜は三歩、歩いたのですよ。", u"三歩も。……はは、親馬鹿ですな。", u"つい話したくなってしまいまして。"),
    Goto(Summon2::Answered),
    Label(Summon2::Rest),
    Speaks<Cast::kPrincess>(u"少し休んでいって"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"では、お言葉に甘えて。", u"……姫様のお部屋は、静かで落ち着きますね。"),
    Label(Summon2::Answered),
    IfReplay(Summon2::End),
    AddAffinity(1, kKnight, kSummonGain),
    Label(Summon2::End)
);

// There is no End label, because this sub-scene has no gain and no replay check. ColinScolds is
// the join point that both answers reach.
enum class PlayHouse { Fine = 1, Mother, ColinScolds };
// Fine jumps over the Mother block, and Mother falls through, so both answers continue into the
// same scolding exchange. The sequence has no EndScene of its own. It is run through Call from
// kSummon3 and then returns there.
constexpr auto kPlayHouse = Steps(
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"じゃあ、わたしがお母さん役ね！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"リゼットは、赤ちゃん！"),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"お姫様は、お父さんのお嫁さん役！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"お姫様、お父さんと仲良くしてね。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(408)", u"いいわよ", u"お母さん役がいいわ"),
    Branch(PlayHouse::Fine, PlayHouse::Mother),
    Goto(PlayHouse::ColinScolds),
    Label(PlayHouse::Fine), Speaks<Cast::kPrincess>(u"いいわよ"), Goto(PlayHouse::ColinScolds),
    Label(PlayHouse::Mother), Speaks<Cast::kPrincess>(u"お母さん役がいいわ"),
    Label(PlayHouse::ColinScolds),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"こ、こら、お前たち。", u"姫様に何ということを……。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お父さん、お仕事から帰ってきたら", u"「ただいま」でしょ！"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kLisette>(u"ただいまのちゅー！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……姫様、申し訳ありません。", u"娘たちには、後でよく言い聞かせます。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お父さん、顔が真っ赤！"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kLisette>(u"まっかっかー！"),
    CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お姫様、お父さんはね、", u"お母さんにもいつもこうなの。", u"照れ屋さんなんだよ。"),
    Speaks<Cast::kAnnette>(u"だから、気にしないでね！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……参ったな。")
);
// This is a SceneDef of its own so that kSummon3 can Call it, and kScenes also lists it. It must
// be defined before kSummon3, which refers to it in a constant expression.
constexpr SceneDef kPlayHouseScene = Scene<kPlayHouse>(u"Scr6551Summon3PlayHouse");

// These are the label ids for kSummon3. Answered is pinned to 4, and the values only have to
// differ from each other.
enum class Summon3 { Tag = 1, PlayHouse, Answered = 4, End = 90 };
// Only the PlayHouse answer runs Call followed by Check. The Tag answer jumps straight to Answered
// and never passes that Check. Both answers then meet the same IfReplay, so outside a replay the
// gain is 500 whichever game is chosen, provided play reaches Answered.
constexpr auto kSummon3 = Steps(
    Music(0, kMus<"10">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha030000">), Wait(0, 10), Pause(30),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha310000">), CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2), Wait(30, 30, kTrs<"6">),
    TextWindow(), FigureByCode<Cast::kColin, 1030>(Layer::Figure2),
    CastFace<Cast::kAnnette, 0, 1>(), Speaks<Cast::kAnnette>(u"お姫様、いらっしゃい！　遊ぼう！"),
    CastFace<Cast::kChild, 0, 1>(), Speaks<Cast::kLisette>(u"あそぼー！　何して遊ぶ？"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(341)", u"鬼ごっこをしましょう", u"おままごとをしましょう"),
    Branch(Summon3::Tag, Summon3::PlayHouse),
    Goto(Summon3::Answered),
    Label(Summon3::Tag),
    Speaks<Cast::kPrincess>(u"鬼ごっこをしましょう"),
    FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"では、私が鬼をやりましょう。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kAnnette, 0, 1>(),
    Speaks<Cast::kAnnette>(u"お父さん、足が速いからずるい！"),
    CastFace<Cast::kChild, 0, 1>(),
    Speaks<Cast::kLisette>(u"お姫様、いっしょに逃げよう！"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"はは、手加減はいたしますよ。", u"……さあ、十数えますよ！"),
    Goto(Summon3::Answered),
    Label(Summon3::PlayHouse),
    Speaks<Cast::kPrincess>(u"おままごとをしましょう"),
    Call(kPlayHouseScene), Check(),
    Label(Summon3::Answered),
    IfReplay(Summon3::End),
    AddAffinity(1, kKnight, kSummonGain),
    Label(Summon3::End)
);

// Both accepting answers map to Treasure, so no label exists for the second answer. ColinGlad and
// Gifted split the handing over of the doll from Colin's reply.
enum class ClumsyGift { Treasure = 1, ThoughtEnough, ColinGlad, Gifted, End = 90 };
// Answers one and two both go to the Treasure block, so they share its spoken line; answer three
// goes to ThoughtEnough. ThoughtEnough ends in EndScene and Return before ColinGlad, so declining
// gives neither the doll nor the gain. On acceptance, the first IfReplay skips GiveItem and the
// goods page, so a replay adds no second doll. The second IfReplay then skips the 1500 gain.
constexpr auto kClumsyGift = Steps(
    Music(0, kMus<"08">),
    ClearScreen(), ClearLayer(Layer::TextWindow), ClearText(), ClearUpperLayers(),
    Backdrop(kBac<"ha160000">), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"姫様、今日はお渡ししたいものが。"),
    Speaks<Cast::kColin>(u"その……夜なべをして作ったのですが、", u"どうにも不器用なもので。"),
    Speaks<Cast::kColin>(u"娘たちには、いつも笑われるのです。", u"お父さんの人形は変な顔だ、と。"),
    FaceByCode<Cast::kGoodsNotice, 1>(),
    Speaks<Cast::kColin>(u"木彫りの人形です。", u"姫様に似せたつもりなのですが……。", u"……はは、似ていませんね。"),
    FigureByCode<Cast::kColin, 1030>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    ChoicePromptKeepingFace(),
    Choose(u"scr/6551.txt(572)", u"ありがとう、大切にするわ！", u"こういうのが欲しかったの", u"気持ちだけで十分よ"),
    Branch(ClumsyGift::Treasure, ClumsyGift::Treasure, ClumsyGift::ThoughtEnough),
    Goto(ClumsyGift::ColinGlad),
    Label(ClumsyGift::Treasure),
    Speaks<Cast::kPrincess>(u"ありがとう、大切にするわ！"),
    Goto(ClumsyGift::ColinGlad),
    Label(ClumsyGift::ThoughtEnough),
    Speaks<Cast::kPrincess>(u"気持ちだけで十分よ"),
    FigureByCode<Cast::kColin, 1431>(Layer::Figure2),
    Speaks<Cast::kColin>(u"……そう、ですか。いえ、当然です。", u"姫様にお渡しする品ではありませんでした。"),
    EndScene(),
    Return(),
    Label(ClumsyGift::ColinGlad),
    ReplayGuard(), IfReplay(ClumsyGift::Gifted),
    Sound(kSnd<"068">), GiveItem(kDoll),
    FaceByCode<Cast::kGoodsNotice, 1>(), TextWindow(), GoodsPage(kDoll),
    Label(ClumsyGift::Gifted),
    CastFace<Cast::kPrincess, 0, 1>(), FigureByCode<Cast::kColin, 1031>(Layer::Figure2),
    Speaks<Cast::kColin>(u"受け取っていただけるとは。"),
    Speaks<Cast::kColin>(u"娘たちに話したら、", u"きっと大喜びしますよ。"),
    Speaks<Cast::kColin>(u"……次は、もう少し", u"男前に彫れるよう励みます。"),
    IfReplay(ClumsyGift::End),
    AddAffinity(1, kKnight, kGiftGain),
    Label(ClumsyGift::End),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kSummon1>(u"Scr6551Summon1"),
    Scene<kSummon2>(u"Scr6551Summon2"),
    Scene<kSummon3>(u"Scr6551Summon3"),
    kPlayHouseScene,
    Scene<kClumsyGift>(u"Scr6551ClumsyGift"),
};

} // namespace

// Returns the five-entry table. kPlayHouseScene appears both as a listed scene and as the callee
// of kSummon3.
std::span<const SceneDef> Knight33SummonScenes()
{
    return kScenes;
}

} // namespace GTav
