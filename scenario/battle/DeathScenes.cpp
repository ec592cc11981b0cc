// Death scenes: the last words of a unit killed by the hit of a duel round
// or of an exploration fight, and a narration of its end. Entered only from
// the unit's damage-reaction dispatcher; they show the death and change
// nothing.
#include "cast/Cast.h"
#include "scenario/battle/BattleKit.h"
#include "scenario/battle/BattleParts.h"
#include "scenario/battle/BattleScenes.h"
#include "script/kit/SceneKit.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/scene/Pictures.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Battle;
using Kit::CastPicture;
using Kit::kBac;
using Kit::PictureOf;
using Kit::RowVoice;
using Kit::Show;

// Where the dying unit's face comes from.
enum class Face
{
    // Shows the row's own sprite; the lords, units 2 to 12, and units 41 to 45 use it.
    Fixed,
    // Shown through UnitDefeatSprite with the unit number; every row from 21 to 40 uses it except
    // 28 and 36.
    Defeat,
    // Shown through UnitPortraitSprite; only unit 28 uses it.
    Portrait,
    // Shown through UnitFaceSprite; only unit 36 uses it.
    Plain,
};

// One row of kDeaths per unit. DeathScene reads face, before, bank and words for the last-words
// page, then afterSound, afterPicture and narration once the scene is closed.
struct DeathRow
{
    // Each unit here also appears in the IdList of kDeathScenes, and unit 1 has no row because
    // DeathScene sends it to PrincessDeath before the lookup.
    int unit;
    // Picks the branch of the switch in DeathScene that puts up the face.
    Face face;
    // Read only when face is Fixed; every other row leaves it empty.
    CastPicture sprite; // the fixed face
    // Played with SetSound after the face is shown and before the last words; null skips it, and
    // only unit 28 sets it.
    const char16_t* before; // a sound before the last words
    int bank; // voice bank of the last words (scene 30, line 03); 0: not voiced
    // Spoken as one page by Cast::UnitSpeaker(unit).
    Lines words;
    // Played after CloseDeathScene, just before the narration; units 3 and 6 both use kSlash.
    const char16_t* afterSound;
    // Set after the close, alongside the narration; null leaves the layer as it was.
    const char16_t* afterPicture; // layer 9
    // Read by the narrator as the last page, and that page's result is what DeathScene returns.
    Lines narration;
};

// Scene number given to RowVoice for every voiced line in this file, including the maid's two
// pages in PrincessDeath.
constexpr int kDeathScene = 30;
constexpr int kLastWordsLine = 3;
// One path shared so that units 3 and 6 play the same after-sound.
constexpr const char16_t* kSlash = u"tav/snd/snd051.wav";

// clang-format off
constexpr DeathRow kDeaths[] = {
    { 2, Face::Fixed, PictureOf<Cast::kGodefroy, 501>(), nullptr, 0,
        L(u"ば、馬鹿な……この宰相が……", u"このような……ところで……", u"わしの……国が……"),
        nullptr, nullptr,
        L(u"宰相ゴドフロワは、決闘の場で息絶えた。", u"その野望もまた、彼と共に潰えたのである。") },
    { 3, Face::Fixed, PictureOf<Cast::kRaoul, 501>(), nullptr, 4690,
        L(u"ふっ……私を討つ者が……現れるとはな……", u"……悪くない……幕引きだ……",
            u"だが覚えておけ……闇は、決して消えはせん……"),
        kSlash, kBac<"hb000103">,
        L(u"黒貴族ラウルは、不敵な笑みを浮かべたまま倒れた。", u"その亡骸は、まるで闇に溶けるように",
            u"静かに崩れ落ちていったという。") },
    { 4, Face::Fixed, PictureOf<Cast::kBalthazar, 1>(), nullptr, 4690,
        L(u"見事……なり……！"),
        nullptr, nullptr,
        L(u"武人バルタザールは、最期まで剣を放さなかった。", u"その死に顔は、", u"どこか満ち足りたものであったという。") },
    { 5, Face::Fixed, PictureOf<Cast::kErnest, 501>(), nullptr, 0,
        L(u"まだ……知りたいことが……ありました……", u"最後の……一頁を……", u"読めぬまま……とは……"),
        nullptr, nullptr,
        L(u"エルネストは、静かに息を引き取った。", u"ソルヴィエの民は、",
            u"盲目の賢者と慕われた領主の死を、深く悼んだという。") },
    { 6, Face::Fixed, PictureOf<Cast::kVictor, 501>(), nullptr, 0,
        L(u"計算……違い……ですな……", u"最後の最後で……", u"帳尻が……合わなかった……"),
        kSlash, kBac<"hb000103">,
        L(u"ヴィクトルは、誰に看取られることもなく息絶えた。", u"帳簿の最後の頁に何を記すつもりだったのか、",
            u"それを知る者はいない。") },
    { 7, Face::Fixed, PictureOf<Cast::kGaston, 501>(), nullptr, 0,
        L(u"が……がっはっは……", u"この俺様が……負けるとは、なあ……", u"……いい……喧嘩……だった……ぜ……"),
        nullptr, nullptr,
        L(u"豪傑ガストンは、豪快な笑い声を残して倒れた。", u"バルバロワの荒くれ者たちは、",
            u"三日三晩、主のために酒を酌み交わしたという。") },
    { 8, Face::Fixed, PictureOf<Cast::kArnaud, 501>(), nullptr, 0,
        L(u"や、やっぱり……僕なんかじゃ……", u"……ごめん……なさい……"),
        nullptr, nullptr,
        L(u"アルノーは、消え入るような声を残して息を引き取った。", u"その最期は、あまりにもあっけないものだった。") },
    { 9, Face::Fixed, PictureOf<Cast::kRene, 501>(), nullptr, 0,
        L(u"ああ……これも、定めなのでしょうね……", u"皆さん……どうか……", u"争いのない世を……"),
        nullptr, nullptr,
        L(u"ルネは、穏やかな笑みを浮かべて息を引き取った。", u"シルヴェーヌの民は、その死を深く嘆いたという。") },
    { 10, Face::Fixed, PictureOf<Cast::kMarguerite, 501>(), nullptr, 0,
        L(u"あなた……わたくしも……そちらへ……", u"……民を……", u"頼みます……"),
        nullptr, nullptr,
        L(u"マルグリットは、最期まで背筋を伸ばしたまま倒れた。", u"ロシュフォールの城には、弔旗が掲げられた。") },
    { 11, Face::Fixed, PictureOf<Cast::kFernand, 501>(), nullptr, 0,
        L(u"ふ……ふん……", u"わしの発明も……ここで止まるか……", u"……あの仕掛けだけは……完成させたかった……"),
        nullptr, nullptr,
        L(u"フェルナンは、工具を握ったまま息絶えた。", u"作りかけの発明は、誰にも知られぬまま残された。") },
    { 12, Face::Fixed, PictureOf<Cast::kPierre, 501>(), nullptr, 0,
        L(u"いたいよ……じいや……", u"……おうちに……帰りたい……"),
        nullptr, nullptr,
        L(u"ピエールは、じいやの名を呼びながら事切れた。", u"幼い領主の最期に、",
            u"フランベルジュの人々は静かに涙したという。") },
    { 21, Face::Defeat, {}, nullptr, 4690,
        L(u"すみません……僕……", u"ここまで……みたいです……"),
        nullptr, nullptr,
        L(u"ユーグは、静かに息を引き取った。") },
    { 22, Face::Defeat, {}, nullptr, 4690,
        L(u"……ここまで……か……"),
        nullptr, nullptr,
        L(u"シモンは、皮肉な笑みを浮かべたまま倒れた。", u"流れ者の騎士の旅は、ここで終わった。") },
    { 23, Face::Defeat, {}, nullptr, 4390,
        L(u"正面から……戦って……敗れたのなら……", u"悔いは……ない……"),
        nullptr, nullptr,
        L(u"ロランは、古強者の意地を胸に散った。", u"その剣は、決闘の場に",
            u"まっすぐに突き立てられたまま残されたという。") },
    { 24, Face::Defeat, {}, nullptr, 4390,
        L(u"あなたの肖像……", u"まだ……描きかけ……なのに……"),
        nullptr, nullptr,
        L(u"マルセルは、悲しげな微笑みを残して息を引き取った。", u"絵筆を置いた騎士は、", u"最後まで美しいものを見つめていた。") },
    { 25, Face::Defeat, {}, nullptr, 4690,
        L(u"騎士として……務めは……", u"果たせた……でしょうか……"),
        nullptr, nullptr,
        L(u"リシャールは、騎士の礼を崩さぬまま倒れた。", u"その最期は、誰の目にも気高く映ったという。") },
    { 26, Face::Defeat, {}, nullptr, 4690,
        L(u"……僕も……ここまで……か……"),
        nullptr, nullptr,
        L(u"ノエルは、ひとことだけ呟いて目を閉じた。", u"その表情は、どこか安らかであったという。") },
    { 27, Face::Defeat, {}, nullptr, 4690,
        L(u"すまねえ……", u"俺ぁ……ここまでみてえだ……"),
        nullptr, nullptr,
        L(u"ティボーは、大きな体を横たえて息絶えた。", u"その手は、最後まで剣の柄を握りしめていた。") },
    { 28, Face::Portrait, {}, u"tav/snd/snd070.wav", 0,
        L(u"……ここ、までか……", u"姫……笛を……吹いてやれなくて……すまん……"),
        nullptr, nullptr,
        L(u"ヴァンサンは、遠吠えのような息を一つ吐いて事切れた。", u"人と狼の間に生きた騎士の、静かな最期であった。") },
    { 29, Face::Defeat, {}, nullptr, 0,
        L(u"無念……", u"ご恩を……お返しできぬまま……"),
        nullptr, nullptr,
        L(u"ダミアンは、主への詫びの言葉を残して息絶えた。", u"律儀な騎士の死を、", u"仲間たちは深く悼んだという。") },
    { 30, Face::Defeat, {}, nullptr, 0,
        L(u"……申し訳……ありません……", u"最後まで……お守り……", u"できません……でした……"),
        nullptr, nullptr,
        L(u"ジュリアンは、主の名を呼びながら息を引き取った。", u"その忠節は、最期の瞬間まで揺らがなかった。") },
    { 31, Face::Defeat, {}, nullptr, 0,
        L(u"やれやれ……", u"とうとう……年貢の納め時、ですか……"),
        nullptr, nullptr,
        L(u"レオンは、いつものように肩をすくめようとして、", u"そのまま動かなくなった。",
            u"最期まで飄々とした男であった。") },
    { 32, Face::Defeat, {}, nullptr, 0,
        L(u"……おみごと……わたし、くやしく、ない……"),
        nullptr, nullptr,
        L(u"ブノワは、剣を胸に抱いて静かに逝った。", u"遠い南の国から来た男の、", u"潔い最期であった。") },
    { 33, Face::Defeat, {}, nullptr, 0,
        L(u"すまない……", u"私は……ここまでのようだ……", u"……家族を……頼みます……"),
        nullptr, nullptr,
        L(u"コランは、妻と娘たちの名を呼びながら息を引き取った。", u"家族を愛した一人の父親は、",
            u"最後まで逃げることなく戦い抜いたのである。") },
    { 34, Face::Defeat, {}, nullptr, 0,
        L(u"計算では……私の勝ち、だったはず……", u"……どこで……", u"誤ったのか……"),
        u"tav/snd/snd025.wav", nullptr,
        L(u"マティアスは、答えの出ない問いを抱えたまま息絶えた。", u"理を重んじた騎士の最期は、",
            u"あまりに理不尽なものであった。") },
    { 35, Face::Defeat, {}, nullptr, 0,
        L(u"僕……まだ……", u"一人前に……なれて……ないのに……", u"……母さん……"),
        nullptr, nullptr,
        L(u"テオは、幼さの残る顔のまま動かなくなった。", u"その若すぎる死を、誰もが嘆いた。") },
    { 36, Face::Plain, {}, nullptr, 0,
        L(u"……これで……いい……"),
        nullptr, nullptr,
        L(u"ギヨームは、誰の手も借りずに倒れ伏した。", u"孤高の騎士は、最期まで独りであった。") },
    { 37, Face::Defeat, {}, nullptr, 0,
        L(u"はは……悪いな……", u"土産……渡して……", u"やれそうに……ねえや……"),
        nullptr, nullptr,
        L(u"バスチアンは、笑みを浮かべたまま息を引き取った。", u"懐には、妹へ宛てた書きかけの手紙が",
            u"しまわれたままであったという。") },
    { 38, Face::Defeat, {}, nullptr, 0,
        L(u"すまぬ……", u"わしは……", u"帰れそうにない……"),
        nullptr, nullptr,
        L(u"セドリックは、山里の妻の名を呼びながら逝った。", u"老英雄の死は、静かに国中へ伝えられた。") },
    { 39, Face::Defeat, {}, nullptr, 0,
        L(u"へ、へへ……", u"悪いな、じいさん……", u"仇……討てなかった……"),
        nullptr, nullptr,
        L(u"オスカーは、軽口を叩いたまま動かなくなった。", u"その顔には、いつもの笑みが残っていたという。") },
    { 40, Face::Defeat, {}, nullptr, 0,
        L(u"痛い……", u"僕……まだ……", u"姫様を……お守り……したかった……"),
        nullptr, nullptr,
        L(u"ミシェルは、剣を握りしめたまま息を引き取った。", u"あまりに若い騎士の死に、",
            u"決闘の場は静まり返った。") },
    { 41, Face::Fixed, PictureOf<Cast::kMirrorKnight, 1>(), nullptr, 0,
        L(u"……鏡は……砕けた……"),
        u"tav/snd/snd028.wav", nullptr,
        L(u"鏡の騎士の甲冑は、音を立てて崩れ落ちた。", u"その中には、誰の姿もなかったという。") },
    { 42, Face::Fixed, PictureOf<Cast::kDuskKnight, 1>(), nullptr, 0,
        L(u"……夜が……明ける……か……"),
        nullptr, nullptr,
        L(u"宵闇の騎士は、影のように崩れ落ちた。", u"その正体を知る者は、ついに現れなかった。", u"") },
    { 43, Face::Fixed, PictureOf<Cast::kIronKnight, 1>(), nullptr, 0,
        L(u"……無念……"),
        nullptr, nullptr,
        L(u"鉄塊の騎士は、地響きと共に倒れ伏した。", u"重い甲冑は、二度と動くことはなかった。", u"") },
    { 44, Face::Fixed, PictureOf<Cast::kCrimsonKnight, 1>(), nullptr, 0,
        L(u"へっ……燃え……尽きたぜ……"),
        nullptr, nullptr,
        L(u"紅蓮の騎士の炎は、静かに消えていった。", u"あとには、焼け焦げた大地だけが残された。", u"") },
    { 45, Face::Fixed, PictureOf<Cast::kOdile, 1>(), nullptr, 0,
        L(u"……わたくしは……誰だったの……？"),
        u"tav/snd/snd064.wav", u"tav/spr/bac/hb000003.spr",
        L(u"王女に瓜二つのその姿は、光の粒となって消えていった。", u"まるで、最初から存在しなかったかのように。") },
};
// clang-format on

// The princess: her maid grieves over her, she speaks her last, and the
// scene ends on the mourning city.
int PrincessDeath(SceneScript& s)
{
    // Kept for the closing steps, which call the stage directly instead of going through page
    // helpers.
    SceneStage* drama = s.Drama;
    ScriptText voice;
    // Opened before any face is shown, the same order DeathScene keeps.
    OpenDeathScene(s);
    Show(s, Layer::Face, PictureOf<Cast::kMaid, 501>());
    if (!PlayPage(s, Cast::kMaid, RowVoice(voice, Cast::kMaid, 290, kDeathScene, 1), L(u"姫様っ……！")))
        return 0;
    if (!PlayPage(s, Cast::kMaid, RowVoice(voice, Cast::kMaid, 290, kDeathScene, 2),
            L(u"しっかりなさってください、姫様……！", u"目を……目を開けてください……！", u"お願いです、姫様……！")))
        return 0;
    // The face layer is replaced by the princess before her own line, which has no voice.
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    if (!PlayPage(s, Cast::kPrincess, {}, L(u"ごめんね……あとのことは……お願い……")))
        return 0;
    // Closed before the narration, as in DeathScene, so the narrator speaks after the death scene
    // itself has ended.
    CloseDeathScene(s);
    if (!PlayPage(s, Cast::kNarration, {},
            L(u"決闘の傷がもとで、王女リュシエンヌは帰らぬ人となった。", u"試練は、こうして幕を閉じた。",
                u"王都には、長く弔いの鐘が鳴り響いたという。")))
        return 0;
    // After the narration the screen is cleared and a backdrop set, then a transition and a click
    // wait run before the result is taken.
    drama->ClearScreen();
    drama->SetSprite(kLayerBackdrop, u"tav/spr/bac/ib040000.spr");
    drama->SetTransition(30, nullptr, 0.0f);
    drama->WaitClick(kPageWait);
    // The result comes from CanContinue(s) after the wait, not from the narration page.
    return CanContinue(s);
}

// Plays one unit's death. Unit 1 goes to PrincessDeath, and every other unit is looked up in
// kDeaths and played as last words followed by narration. Returns 0 when the last-words page gives
// a false result, 1 when the unit has no row, and otherwise the narration page's result.
int DeathScene(SceneScript& s, int unit)
{
    // kDeaths has no row for unit 1, so the princess is handled before the lookup.
    if (unit == 1)
        return PrincessDeath(s);
    const DeathRow* row = FindRow(kDeaths, unit);
    // A unit with no row returns 1 without opening the scene, so nothing is shown.
    if (!row)
        return 1;
    SceneStage* drama = s.Drama;
    OpenDeathScene(s);
    // Each row has exactly one face source, and the switch covers all four Face values.
    switch (row->face)
    {
    case Face::Fixed:
        Show(s, Layer::Face, row->sprite);
        break;
    case Face::Defeat:
        UnitDefeatSprite(s, unit);
        break;
    case Face::Portrait:
        UnitPortraitSprite(s, unit);
        break;
    case Face::Plain:
        UnitFaceSprite(s, unit);
        break;
    }
    // The before-sound starts once the face is up and before the last-words page.
    if (row->before)
        drama->SetSound(row->before);
    ScriptText voice;
    // The last words are spoken by the unit's speaker, not by a fixed cast member as in the
    // princess scene.
    const CastMember& knight = Cast::UnitSpeaker(unit);
    Kit::VoiceLine path
        = row->bank ? RowVoice(voice, knight, row->bank, kDeathScene, kLastWordsLine) : Kit::VoiceLine {};
    // A false result returns 0 before CloseDeathScene, so the after-effects and the narration
    // never run.
    if (!PlayPage(s, knight, path, row->words))
        return 0;
    // The closer's own check is left to the next page's.
    CloseDeathScene(s);
    // The sound and the picture come after the close, so they go with the narration page, not with
    // the last words.
    if (row->afterSound)
        drama->SetSound(row->afterSound);
    if (row->afterPicture)
        drama->SetSprite(kLayerEffect, row->afterPicture);
    // No check follows, so the narration page's own result becomes the scene's result.
    return PlayPage(s, Cast::kNarration, {}, row->narration);
}

// Binds DeathScene, under the name DeathScene, to ids 1 to 12 and 21 to 45. These are the rows of
// kDeaths plus unit 1 for the princess.
constexpr auto kDeathScenes = Family<&DeathScene>(u"DeathScene",
    IdList<1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
        38, 39, 40, 41, 42, 43, 44, 45> {});

} // namespace

// Hands the unit and kDeathScenes to PlayMember and returns its result unchanged.
int Battle::PlayDeathScene(SceneScript& s, int unit)
{
    return PlayMember(s, kDeathScenes, unit);
}

// Exposes the same family as a span of SceneDef.
std::span<const SceneDef> DeathScenes()
{
    return kDeathScenes;
}

} // namespace GTav
