// The maid's route: her ending lead-in (with the flight that ends the
// story), her ending, the scene when no partner is chosen, and the last
// piece of the grim civil war, in which she takes the princess's place.
#include "cast/Cast.h"
#include "scenario/maincast/CourtRoutes.h"
#include "scenario/maincast/CourtStory.h"

namespace GTav
{

namespace
{

using namespace CourtStory;

// Jump labels for the three answers offered by the Choose at scr/0200.txt(238) in
// kMaidEndingLeadIn. They are numbered from 1 and listed in the same order as the Choose options
// and the Branch arguments, so the first option leads to StayWithYou, the second to ILoveYou and
// the third to RunAway. Reordering the enumerators, the options or the Branch arguments
// independently would send an answer to the wrong reply. The maid's voice files for set 270, part
// 1 run on in label order: 1 to 5 before the choice, then 6 to 17 across the three branches.
enum class MaidLeadIn
{
    // First answer: the maid agrees to stay at her side, with voice files 6 to 8. The branch
    // closes with EndScene and Return, so it never reaches the later labels.
    StayWithYou = 1,
    // Second answer: the maid returns the princess's love, with voice files 9 to 12. It also ends
    // with EndScene and Return before the RunAway label.
    ILoveYou,
    // Third answer: the maid reveals her prepared escape, with voice files 13 to 17. It is the
    // only branch that clears the maid's figure layer and calls kDisappearanceEpilogue before
    // EndScene, so only this choice ends the story in flight.
    RunAway
};
// Jump labels for the Choose at scr/0200.txt(705) in kCivilWarPart3. Thanks, DieTogether and
// YouLive match the three options and the Branch arguments in order, starting at 1. Legend is not
// a choice. It marks the single closing narration line that every branch reaches: Thanks and
// DieTogether jump there with Goto, while YouLive falls through into it. The maid's voice files
// for set 275 continue in label order: 1 to 10 before the choice, then 11 to 18 across the
// branches.
enum class CivilWarPart3
{
    // The princess escapes through the tunnel while the maid is captured in her place, with voice
    // file 11. It ends with Goto(Legend), skipping the other two branches.
    Thanks = 1,
    // The princess refuses to leave, and both girls die in the fire, with voice files 12 to 14. It
    // also ends with Goto(Legend).
    DieTogether,
    // The princess orders the maid to live, and the maid reigns under her name, with voice files
    // 15 to 18. This is the last branch and has no Goto. Its narration runs straight into the
    // Legend label, so the label must stay directly after it. Inserting another branch between
    // them would make YouLive play that branch's lines too.
    YouLive,
    // Only reached by Goto or by falling through from YouLive. Branch receives just the three
    // choice values, so no answer jumps here directly.
    Legend
};
// clang-format off

// Scr0200EndingLeadIn: the regent leaves the princess alone with the maid
// she chose.
constexpr auto kMaidEndingLeadIn = Steps(
    SceneOpening(SeenScr0200EndingLeadIn),
    Music(30, kMus<"08">),
    Backdrop(kBac<"ha161000">), Silent<Cast::kRegent, 4>(Layer::Figure1), Speaking<Cast::kMaid, 2>(Layer::Figure2), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 270, 1, 1>(), u"え……わ、わたくしですか！？",
        u"姫様、お相手をお選びになるのですよ？　わたくしなんかを選んでどうなさるんです！"),
    Speaking<Cast::kRegent, 14>(Layer::Figure1), Silent<Cast::kMaid, 2>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"…………"),
    ClearLayer(Layer::Figure1), Sound(kSnd<"013">), Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid, 73>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 2>(), u"あ、摂政様……行ってしまわれました。",
        u"もう、変なところで気を回すんですから。"),
    Speaks<Cast::kMaid, 23>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 3>(), u"姫様。わたくしはただの侍女です。",
        u"剣も振るえませんし、政のことも分かりません。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 270, 1, 4>(), u"女王様のお隣に立つ方は、",
        u"姫様をお守りできる、もっと立派な方でなくては。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 5>(), u"わたくしにできることなんて、お茶を淹れて、",
        u"お菓子を焼いて……それくらいしか、ないんですもの。"),
    Silent<Cast::kMaid, 3>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/0200.txt(238)", u"最後はあなたと一緒にいたいの", u"あなたのことが好きなの", u"二人で逃げちゃおうか"),
    Branch(MaidLeadIn::StayWithYou, MaidLeadIn::ILoveYou, MaidLeadIn::RunAway),
    EndScene(),
    Return(),
    Label(MaidLeadIn::StayWithYou),
    Speaks<Cast::kPrincess>(u"それでいいの。最後はあなたと一緒にいたいの。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 6>(), u"姫様……"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 7>(), u"……もう。そんなことを言われたら、",
        u"お断りなんてできないじゃありませんか。"),
    Speaks<Cast::kMaid, 63>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 8>(), u"分かりました。明日も、その先も、",
        u"ずっとお側におります。姫様が嫌だと仰るまで。"),
    EndScene(),
    Return(),
    Label(MaidLeadIn::ILoveYou),
    Speaks<Cast::kPrincess>(u"だって、あなたのことが好きなの。"),
    Speaks<Cast::kMaid, 73>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 9>(), u"す、好き……！？"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 10>(), u"……ずるいです、姫様。",
        u"わたくしがどれだけ、その言葉を聞きたかったか。"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 11>(), u"わたくしも、姫様が大好きです。",
        u"お小さい頃から、ずっと、ずっと。"),
    Speaks<Cast::kMaid, 63>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 12>(), u"たとえ世界中が反対しても、",
        u"わたくしだけは姫様のお味方ですからね。"),
    EndScene(),
    Return(),
    Label(MaidLeadIn::RunAway),
    Speaks<Cast::kPrincess>(u"ねえ……いっそ、二人で逃げちゃおうか。"),
    Speaks<Cast::kMaid, 73>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 13>(), u"……姫様。それ、本気で仰ってます？"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 14>(), u"ふふっ。実はわたくし、こんな日が来るかもしれないと思って、",
        u"ずっと前から支度をしておいたんです。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 270, 1, 15>(), u"旅の服に、路銀に、国境を越える手形。",
        u"馬車だって、裏門に待たせてありますわ。"),
    Speaks<Cast::kMaid, 63>(Layer::Figure2, Voice<Cast::kMaid, 270, 1, 16>(), u"玉座なんて、欲しい方に差し上げればいいんです。",
        u"姫様には、もっと似合う場所がありますもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 270, 1, 17>(), u"さあ、まいりましょう。",
        u"どこまでだって、お供いたします！"),
    ClearLayer(Layer::Figure2),
    Call(kDisappearanceEpilogue),
    EndScene());

// Scr0200Ending: years later, the queen at tea with her maid.
constexpr auto kMaidEnding = Steps(
    ClearScreen(), HideTextWindow(),
    Music(0, kMus<"02">),
    Backdrop(kBac<"hb000100">), Pause(0),
    Backdrop(kBac<"ha020000">),
    CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"王城の庭園は、今では季節ごとに民にも開かれている。"),
    Speaks<Cast::kNarration>(u"運のよい訪問者は、花々の奥の東屋で",
        u"女王がお茶を楽しむ姿を目にすることがあるという。"),
    Speaks<Cast::kNarration>(u"女王の傍らには、いつも同じ侍女が控えている。",
        u"女王がただ一人、家族と呼ぶ女性である。"),
    Speaks<Cast::kNarration>(u"二人の笑い声は、庭の小鳥のさえずりよりも",
        u"なお明るく響くそうだ。"),
    HideTextWindow(),
    FadeOutSceneAlt(),
    Backdrop(kBac<"ia100000">), Transition(30), WaitPage(30),
    TextWindow(),
    Speaks<Cast::kMaid>(u"陛下、お茶が入りましたわ。",
        u"今日は、陛下のお好きな林檎の焼き菓子も添えてございます。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"女王と侍女。主と従者であり、",
        u"何よりもかけがえのない友である二人。"),
    Speaks<Cast::kNarration>(u"もしあなたが庭園で二人を見かけても、",
        u"どうか声はかけずに、そっと通り過ぎてほしい。"),
    Speaks<Cast::kNarration>(u"二人の穏やかな午後が、",
        u"いつまでも続くように。"),
    EndScene());

// Scr0270NoPartnerChosen: the maid offers to keep her company.
constexpr auto kNoPartnerChosen = Steps(
    SceneOpening(SeenMark::Last, SeenScr0270NoPartnerChosen, ClearScreen(), Transition(0),
        Backdrop(kBac<"ha161000">), Speaking<Cast::kMaid, 3>(Layer::Figure2)),
    Wait(30, 30),
    CastFace<Cast::kPrincess, 0, 1>(), TextWindow(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 270, 0, 1>(), u"あらあら、姫様。",
        u"心に決めた殿方は、どなたもいらっしゃらないんですか？"),
    Speaks<Cast::kMaid, 13>(Layer::Figure2, Voice<Cast::kMaid, 270, 0, 2>(), u"ふふ、いいんですよ。",
        u"無理に選ぶものでもありませんもの。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 270, 0, 3>(), u"それなら当分は、わたくしがお相手をいたしますわ。",
        u"女二人、気楽にまいりましょう？"));

// Scr0200CivilWarPart3: as the castle falls the maid takes the princess's
// place.
constexpr auto kCivilWarPart3 = Steps(
    SceneOpening(SeenScr0200CivilWarPart3),
    Music(30, kMus<"04">),
    Backdrop(kBac<"ha081000">), Speaking<Cast::kMaid, 43>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 1>(), u"姫様、もう城門が持ちません。",
        u"敵の兵が、すぐそこまで迫っております。"),
    Speaks<Cast::kMaid, 23>(Layer::Figure2, Voice<Cast::kMaid, 275, 0, 2>(), u"摂政様も、騎士の皆さまも、",
        u"最後まで戦うと仰っていますけれど……"),
    Speaks<Cast::kMaid, 3>(Layer::Figure2, Voice<Cast::kMaid, 275, 0, 3>(), u"せめて、姫様だけでもお逃げください。",
        u"地下の抜け道なら、まだ塞がれておりません。"),
    Speaks<Cast::kMaid, 43>(Layer::Figure2, Voice<Cast::kMaid, 275, 0, 4>(), u"……いいえ、分かっています。",
        u"姫様は、皆を置いて逃げるような方ではありませんものね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 5>(), u"ですから……ごめんなさい、姫様。"),
    Sound(kSnd<"014">),
    FadeOutScene(),
    CastFace<Cast::kNarration, 0, 1>(), TextWindow(),
    Speaks<Cast::kNarration>(u"侍女の手にした布が、王女の口元に押し当てられた。",
        u"甘く重たい香りが、胸いっぱいに広がっていく。"),
    Speaks<Cast::kNarration>(u"薬だ、と気づいたときにはもう遅かった。",
        u"王女の意識は、ゆっくりと闇に沈んでいった。"),
    FadeOutScene(),
    TextWindow(),
    Speaks<Cast::kNarration>(u"", u"…", u""),
    Speaks<Cast::kNarration>(u"", u"……", u""),
    Speaks<Cast::kNarration>(u"", u"………", u""),
    FadeOutScene(),
    TextWindow(),
    Sound(kSnd<"051">),
    Speaking<Cast::kPrincess, 63>(Layer::Figure2), Wait(30, 30),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 6>(), u"……お目覚めですか、姫様。"),
    Backdrop(kBac<"ha081000">), Wait(10, 10),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaking<Cast::kPrincess, 73>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 7>(), u"驚かれました？　姫様のお召し物、",
        u"少しだけお借りしております。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 8>(), u"わたくしと姫様は従姉妹ですもの。",
        u"髪を結い上げて、このドレスを着れば、遠目には見分けがつきません。"),
    Speaking<Cast::kPrincess, 63>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 9>(), u"敵が探しているのは、王女リュシエンヌ。",
        u"でしたら、わたくしがその王女になって差し上げます。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 10>(), u"その間に、姫様は抜け道からお逃げください。",
        u"馬も、付き添いの騎士も、もう用意してございます。"),
    Silent<Cast::kPrincess, 63>(Layer::Figure2),
    ChoicePrompt(),
    Choose(u"scr/0200.txt(705)", u"……ありがとう", u"死ぬときは一緒よ", u"あなたは生きて"),
    Branch(CivilWarPart3::Thanks, CivilWarPart3::DieTogether, CivilWarPart3::YouLive),
    Return(),
    Label(CivilWarPart3::Thanks),
    Speaks<Cast::kPrincess>(u"……ありがとう"),
    Speaking<Cast::kPrincess, 63>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 11>(), u"はい。……どうか、お元気で。",
        u"姫様にお仕えできて、わたくしは本当に幸せでした。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), Wait(30, 30),
    WindowWithFace<Cast::kNarration, 1>(),
    Speaks<Cast::kNarration>(u"王女は抜け道を通り、夜の闇に紛れて城を落ち延びた。"),
    Speaks<Cast::kNarration>(u"その夜、王女の装いをした一人の娘が、",
        u"燃え落ちる城の露台で捕らえられた。"),
    Speaks<Cast::kNarration>(u"娘は最後まで王女として振る舞い、",
        u"一度も自らの名を明かさなかったという。"),
    Speaks<Cast::kNarration>(u"王家は絶え、王国は内乱の勝者の手に渡った。"),
    Speaks<Cast::kNarration>(u"生き延びた王女がその後どこへ行ったのかを、",
        u"知る者はいない。"),
    Goto(CivilWarPart3::Legend),
    Label(CivilWarPart3::DieTogether),
    Speaks<Cast::kPrincess>(u"いやよ。死ぬときは一緒よ。"),
    Speaking<Cast::kPrincess, 73>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 12>(), u"姫様……！"),
    Speaking<Cast::kPrincess, 63>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 13>(), u"……本当に、仕方のない方。",
        u"最後まで、わたくしの言うことを聞いてくださらないんですね。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 14>(), u"分かりました。",
        u"それなら、最後までお側におります。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), Wait(30, 30),
    WindowWithFace<Cast::kNarration, 1>(),
    Speaks<Cast::kNarration>(u"その夜、城は炎に包まれた。"),
    Speaks<Cast::kNarration>(u"焼け跡からは、寄り添うように眠る",
        u"二人の娘の亡骸が見つかったという。"),
    Speaks<Cast::kNarration>(u"どちらが王女であったのか、",
        u"見分けられる者はもういなかった。"),
    Goto(CivilWarPart3::Legend),
    Label(CivilWarPart3::YouLive),
    Speaks<Cast::kPrincess>(u"だめよ。あなたは生きて。これは命令よ。"),
    HideTextWindow(),
    Sound(kSnd<"010">), Wait(10, 10),
    TextWindow(),
    Speaking<Cast::kPrincess, 73>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 15>(), u"命令……ですか。"),
    Speaking<Cast::kPrincess, 63>(Layer::Figure2),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 16>(), u"姫様は、ずるいです。",
        u"そう言われたら、わたくしは逆らえないのに。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 17>(), u"……分かりました。",
        u"姫様のお名前で、この国を守ってみせます。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 275, 0, 18>(), u"ですから、どうか見ていてくださいね。",
        u"あなたの侍女が、女王として生きるところを。"),
    FadeOutScene(),
    Backdrop(kBac<"hb010000">), Wait(30, 30),
    WindowWithFace<Cast::kNarration, 1>(),
    Speaks<Cast::kNarration>(u"王女は、最後まで城に残った。"),
    Speaks<Cast::kNarration>(u"王女の名を受け継いだ娘は、残った騎士たちに守られて",
        u"城を脱し、辺境の砦で再起を図った。"),
    Speaks<Cast::kNarration>(u"数年の後、娘は王都を取り戻し、",
        u"女王リュシエンヌとして即位した。"),
    Speaks<Cast::kNarration>(u"女王は生涯、夫を迎えることはなかった。"),
    Speaks<Cast::kNarration>(u"その治世は慈しみ深く、",
        u"民は女王を慈母のように慕ったという。"),
    Speaks<Cast::kNarration>(u"ただ、女王は毎年ある夜になると、",
        u"ひとり霊廟にこもって祈りを捧げた。"),
    Speaks<Cast::kNarration>(u"その夜が、かつて王城が落ちた日であることを",
        u"覚えている者は、ほとんどいなかった。"),
    Label(CivilWarPart3::Legend),
    Speaks<Cast::kNarration>(u"王家の霊廟には、今も伝説の女王が眠っている。"));

// Registers the four maid scenes, pairing each step sequence with the name it is played under.
// Three of the sequences open with a SceneOpening whose Seen... marker matches the same name.
// kMaidEnding has no SceneOpening and starts by clearing the screen. Renaming an entry without
// renaming its marker would split the two apart.
constexpr SceneDef kMaidScenes[] = {
    Scene<kMaidEndingLeadIn>(u"Scr0200EndingLeadIn"),
    Scene<kMaidEnding>(u"Scr0200Ending"),
    Scene<kNoPartnerChosen>(u"Scr0270NoPartnerChosen"),
    Scene<kCivilWarPart3>(u"Scr0200CivilWarPart3"),
};
// clang-format on

} // namespace

// Hands the scene registry the maid's table as a read-only span of its four entries. kMaidScenes
// is a namespace-scope constexpr array with static storage, so the returned span stays valid for
// the whole run of the program.
std::span<const SceneDef> MaidScenes()
{
    return kMaidScenes;
}

} // namespace GTav
