// Knight 38's personal events: a sunny day's search for his wife's herb,
// the mystic apostle who drags him back into the night he lost his child,
// and the bishop handing him the knight king's sword. The sunlit walk and
// the apostle raise the princess's affinity outside a replay; the sword
// sets its gallery flag in every case.
#include "scenario/cast/Cast.h"
#include "scenario/retainers34/Knight38Stage.h"

namespace GTav
{

namespace
{

using namespace Knight38Stage;

// clang-format off
enum class Sunlight { Warm = 1, Sleepy, Why, Meadow, Castle, Search, Long, Repeating, More, Regent, Replayed };
// clang-format on
constexpr const char16_t* kWarm = u"お日さまが心まで温めてくれるわ";
// Answer texts for the sunlit walk. Each constant is given to Choose and again to the princess's
// Speaks after its label, so what she says matches the option picked. kWarm, kSleepy and kWhy form
// the first choice, and all three paths end at Meadow. Warm and Sleepy get there by Goto after
// Cedric's reply, and Why by falling through. The Goto after that Branch also leads to Meadow.
constexpr const char16_t* kSleepy = u"なんだか眠くなってきたわ";
// Third answer of the first choice. Only this branch has Cedric name the herb again and joke about
// his memory before reaching Meadow.
constexpr const char16_t* kWhy = u"どうしてここへ来たの？";
// First answer of the second choice. Its branch ends with Return() after Cedric's goodbye, placed
// before the Search and Long labels. Picking it passes over the search, the found herb, the retold
// story, the regent's lines and the AddAffinity at the end of kInTheSunlight.
constexpr const char16_t* kBackToCastle = u"城へ戻るわ";
// Second answer of the second choice. Search falls straight into Long, which is also where the
// Goto after Branch leads. Helping and any unmatched outcome therefore share the whole search, the
// found herb and the regent's scene.
constexpr const char16_t* kHelpSearch = u"わたしも一緒に探すわ";
// Answers of the third choice, offered after Cedric retells how he met his wife. In the Repeating
// branch, Cedric notices he has told it before, laughs, and jumps to Regent.
constexpr const char16_t* kRepeating = u"その話、さっきも聞いたわ";
// In the More branch, Cedric begins an old war story and falls through into Regent. Either way,
// the regent's lines follow. IfReplay then names the Replayed label set just past AddAffinity, so
// the affinity is added only outside a replay.
constexpr const char16_t* kTellMore = u"もっと昔の話を聞かせて";

// clang-format off
constexpr auto kInTheSunlight = Steps(
    Music(0, kMus<"10">), ClearScreen(), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、今日はよい日和ですな。"),
    Speaks<Cast::kCedric>(u"こうして日の光を浴びておりますと、", u"骨の髄まで温まるようですな。"),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……実は、姫様にお願いがございましてな。"),
    Speaks<Cast::kCedric>(u"城の裏手の丘に、ひなた草という草が", u"生えておると聞きましてな。"),
    Speaks<Cast::kCedric>(u"妻の咳によく効く薬草でしてな。", u"摘みにまいりたいのです。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様も、たまには外の風に", u"当たってはいかがですかな。"),
    ClearScreen(), Backdrop(kBac<"ha320000">), Sound(kSnd<"004">), Wait(10, 20, kTrs<"6">),
    ClearScreen(), Backdrop(kBac<"ha040000">), Sound(kSnd<"002">), Wait(10, 20, kTrs<"6">),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kCedric>(u"ほれ、姫様。", u"日の光が、川面に踊っておりますぞ。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/7051.txt(746)", kWarm, kSleepy, kWhy),
    Branch(Sunlight::Warm, Sunlight::Sleepy, Sunlight::Why), Goto(Sunlight::Meadow),
    Label(Sunlight::Warm), Speaks<Cast::kPrincess>(kWarm),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ほう、姫様は詩人ですな。", u"まことに、その通りでございます。"),
    Goto(Sunlight::Meadow),
    Label(Sunlight::Sleepy), Speaks<Cast::kPrincess>(kSleepy),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは。", u"年寄りの散歩は、退屈でしたかな。"),
    Goto(Sunlight::Meadow),
    Label(Sunlight::Why), Speaks<Cast::kPrincess>(kWhy),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"おや、申し上げませんでしたかな。", u"ひなた草を摘みにまいったのです。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは。", u"年を取ると、物忘れがひどくなりますわい。"),
    Label(Sunlight::Meadow),
    ClearScreen(), Sound(kSnd<"016">), Backdrop(kBac<"ha170000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(10, 30, kTrs<"6">),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ここが、ひなた草の丘です。"),
    Speaks<Cast::kCedric>(u"……はて、どこに生えておったか。"),
    Speaks<Cast::kCedric>(u"昔は、このあたり一面に", u"咲いておったのですが。"),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"妻と初めて会うたのも、", u"このような丘でしてな。"),
    Speaks<Cast::kCedric>(u"あれは、わしが十八の頃。"),
    Speaks<Cast::kCedric>(u"剣の稽古の帰りに、", u"花を摘む娘に出会いましてな。"),
    Speaks<Cast::kCedric>(u"それが、妻でございます。"),
    Speaks<Cast::kCedric>(u"あれも、ひなた草を摘んでおりました。", u"母親の咳に効くのだと申して。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"今は、わしが妻のために摘む番ですわい。"),
    Sound(kSnd<"026">), FigureByCode<Cast::kCedric, 1441>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"おお、ひばりですな。"),
    Speaks<Cast::kCedric>(u"……しかし、見つかりませんな。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、日が傾く前に", u"お戻りになったほうがよろしい。"),
    Speaks<Cast::kCedric>(u"わしは、もう少し探してまいります。"),
    Speaks<Cast::kCedric>(u"どうなさいますかな？"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/7051.txt(895)", kBackToCastle, kHelpSearch),
    Branch(Sunlight::Castle, Sunlight::Search), Goto(Sunlight::Long),
    Label(Sunlight::Castle), Speaks<Cast::kPrincess>(kBackToCastle),
    FigureByCode<Cast::kCedric, 1431>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"それがよろしい。", u"お気をつけてお帰りくだされ。"),
    Return(),
    Label(Sunlight::Search), Speaks<Cast::kPrincess>(kHelpSearch),
    Label(Sunlight::Long),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"おお、それはありがたい。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"では、姫様はあちらの斜面を。"),
    Speaks<Cast::kCedric>(u"わしは、こちらを探しましょう。"),
    FadeOutScene(), ClearScreen(), Sound(kSnd<"016">), Backdrop(kBac<"ha170000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Wait(10, 30, kTrs<"6">),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様！　ありましたぞ！"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ほれ、この黄色い小さな花。", u"これが、ひなた草です。"),
    Speaks<Cast::kCedric>(u"姫様のおかげですな。", u"妻も、きっと喜びましょう。"),
    HideTextWindow(), Transition(0), Sound(kSnd<"037">), Pause(20),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1231>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"そういえば、妻と初めて会うたのも、", u"このような丘でしてな。"),
    Speaks<Cast::kCedric>(u"あれは、わしが十八の頃……。"),
    Speaks<Cast::kCedric>(u"剣の稽古の帰りに、", u"花を摘む娘に出会いましてな。"),
    Speaks<Cast::kCedric>(u"それが、妻でございます。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), ChoicePrompt(),
    Choose(u"scr/7051.txt(1037)", kRepeating, kTellMore),
    Branch(Sunlight::Repeating, Sunlight::More), Goto(Sunlight::Regent),
    Label(Sunlight::Repeating), Speaks<Cast::kPrincess>(kRepeating),
    FigureByCode<Cast::kCedric, 1431>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……おや、そうでしたかな。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは！", u"年は取りたくないものですな。"),
    Goto(Sunlight::Regent),
    Label(Sunlight::More), Speaks<Cast::kPrincess>(kTellMore),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"よろしいですとも。", u"では、わしが若い頃の武勇伝を……。"),
    Label(Sunlight::Regent),
    FadeOutScene(), ClearScreen(), Backdrop(kBac<"ha080000">), FigureByCode<Cast::kRegent, 30>(Layer::Figure1), Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kRegent, 31>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様、日が暮れるまで", u"お戻りにならぬとは。"),
    Speaks<Cast::kRegent>(u"……セドリック殿とご一緒でしたか。", u"ならば、安心でございます。"),
    IfReplay(Sunlight::Replayed), AddAffinity(1, 38, 1500), Label(Sunlight::Replayed),
    EndScene());

// First piece of the apostle event. It covers the maid's rumor of a woman with butterflies, the
// patrol with the princess and the maid, the butterflies, and Cedric's dimming sight. After the
// kWomansVoice line, the face layer switches to kViola. The speaker is then kButterflyWoman until
// she names herself, and kMysticApostle from that line on. The piece ends on a Backdrop and Wait
// with no EndScene, and kMysticApostleRoot calls kMemoryScene next.
constexpr auto kMysticApostleVisit = Steps(
    Music(0, kMus<"08">), ClearScreen(), Backdrop(kPlainBackdrop), Backdrop(kBac<"ha160000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2),
    Wait(20, 30),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、今日はよい天気ですな。"),
    Speaks<Cast::kCedric>(u"このような日は、", u"つい昔を思い出しますな。"),
    Sound(kSnd<"049">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、セドリック様。", u"城下で、妙な噂が立っておりますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"妙な噂、とな？"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"夜な夜な、蝶を連れた美しい女が現れて、", u"殿方を連れ去ってしまうのだとか。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"ふむ……蝶の女か。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"セドリック様も、お気をつけくださいませ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは。", u"この老いぼれを攫う物好きもおりますまい。"),
    Music(0, kMus<"10">), ClearScreen(),
    Sound(kSnd<"008">), Backdrop(kBac<"ha020000">), Wait(10, 30, kTrs<"6">),
    Sound(kSnd<"016">), Backdrop(kBac<"ha040000">), Wait(10, 30, kTrs<"6">),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), WindowWithFace(),
    Speaks<Cast::kCedric>(u"噂の場所は、このあたりですな。"),
    FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様まで見回りにいらっしゃるなんて。", u"わたくし、心配ですわ。"),
    FigureByCode<Cast::kCedric, 1031>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"……静かすぎる。", u"鳥の声ひとつ、しませんな。"),
    Sound(kSnd<"009">), Wait(10, 20, kTrs<"6">),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"……ひらり、と一匹の蝶が舞った。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"蝶……？", u"この季節に、ですか。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"蝶は一匹、また一匹と増えていく。"),
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"姫様、わしの後ろへ！"),
    Music(0, kMus<"13">), HideTextWindow(), Transition(0), Sound(kSnd<"020">), Pause(30),
    TextWindow(), FigureByCode<Cast::kCedric, 1241>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……う、む……。", u"目が……霞む……。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kWomansVoice>(u"ふふ……いらっしゃいませ、英雄さま。"),
    ClearLayer(Layer::Face), Wait(0, 0), CastFace<Cast::kViola, 0, 1>(), Transition(20, kTrs<"8">), Sound(kSnd<"014">),
    Pause(30),
    Speaks<Cast::kButterflyWoman>(u"ようこそ、わたくしの夢の庭へ。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"姫様、お下がりください！", u"この方……人ではありませんわ！"),
    CastFace<Cast::kViola, 0, 1>(), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"貴様が、噂の蝶の女か。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kButterflyWoman>(u"まあ、怖いお顔。", u"せっかくの再会ですのに。"),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"再会、じゃと？"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kButterflyWoman>(u"ええ。", u"わたくし、ずっと見ておりましたもの。"),
    Speaks<Cast::kButterflyWoman>(u"四十年前、あなたさまが", u"黒衣の王と戦った夜を。"),
    FigureByCode<Cast::kCedric, 1441>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……何者じゃ。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMysticApostle>(u"ふふ……わたくしは幻惑の使徒。", u"黒衣の王にお仕えする者。"),
    Speaks<Cast::kMysticApostle>(u"英雄さまに、", u"思い出していただきたいの。"),
    CastFace<Cast::kMaid, 0, 1>(),
    Speaks<Cast::kMaid>(u"セドリック様、", u"耳を貸してはなりません！"),
    CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kMysticApostle>(u"さあ……あの夜へ、還りましょう。"),
    Sound(kSnd<"025">), Overlay(kBac<"hb000101">), Wait(0, 10),
    Sound(kSnd<"025">), Overlay(kBac<"hb000103">), Wait(0, 30),
    FigureByCode<Cast::kCedric, 1241>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"ぐ……おおおっ……！"),
    Backdrop(kBac<"ha002000">), Wait(30, 30, kTrs<"5">));
// clang-format on

template <class... Lines>
constexpr std::array<Step, 4> Rage(const char16_t* flash, const char16_t* sound, int wait, Lines... lines)
{
    // Builds one blow of Cedric's rage as four steps in fixed order: a flash Overlay, a Sound,
    // Wait(0, wait), then a Cedric Line made from lines. For example, Rage(kBac<"hb020001">,
    // kSnd<"006">, 10, u"許さん！") gives Overlay(kBac<"hb020001">), Sound(kSnd<"006">), Wait(0, 10)
    // and Line<Cast::kCedric>(u"許さん！"). The line thus shows after the flash and its wait. The
    // return type fixes the count at four, so adding a step here means changing that size too.
    return { Overlay(flash), Sound(sound), Wait(0, wait), Line<Cast::kCedric>(lines...) };
}

// clang-format off
constexpr auto kMysticApostleMemory = Steps(
    Music(30, kMus<"04">), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), TextWindow(), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kMysticApostle>(u"ここは四十年前。", u"あなたさまの、一番つらい夜。"),
    ClearLayers(Layers(Layer::Figure1, Layer::Figure2, Layer::TextWindow, Layer::Face), true), Wait(30, 30, kTrs<"5">),
    TextWindow(),
    CastFace<Cast::kKnightWife38, 0, 1>(), Speaks<Cast::kKnightWife38>(u"あなた、外が騒がしいわ……。"),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"心配するな。", u"お前は、この子を頼む。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……ここか。", u"私の眠りを妨げた騎士の家は。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kKnightWife38, 0, 1>(), Speaks<Cast::kKnightWife38>(u"あなた……！"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"下がっておれ！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"安心しろ。", u"用があるのは、その男だけだ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"ならば、外で相手をしてやる！"),
    Sound(kSnd<"024">), Pause(30),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"な……家に、火が……！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"私ではない。", u"……だが、止める気もない。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kKnightWife38, 0, 1>(), Speaks<Cast::kKnightWife38>(u"あなた！", u"この子が、この子が……！"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), ClearLayer(Layer::Face),
    Speaks<Cast::kBaby>(u"おぎゃあ……おぎゃあ……。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), CastFace<Cast::kKnightWife38, 0, 1>(), Speaks<Cast::kKnightWife38>(u"煙を……吸ってしまって……。", u"息を、していないの……！"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"……そんな。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……恨むなら、夜を恨め。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"ラウル……貴様ァァッ！"),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Line<Cast::kCedric>(u"うおおおおっ！"), Wait(0, 10),
    Rage(kBac<"hb020001">, kSnd<"006">, 10, u"許さん！"), Wait(10, 10),
    Rage(kBac<"hb020002">, kSnd<"007">, 10, u"許さんぞ！"), Wait(0, 20),
    Rage(kBac<"hb040004">, kSnd<"018">, 20, u"貴様だけは！"), Wait(10, 10),
    Rage(kBac<"hb020004">, kSnd<"007">, 10, u"この手で！"), Wait(0, 20),
    Rage(kBac<"hb000002">, kSnd<"018">, 30, u"ラウルゥゥッ！"), Wait(10, 30),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……なんという剣だ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"返せ……！", u"あの子を、返せ！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"人の子の命など、", u"私には何の重みもない。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"ならば、その身で知れ！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"ぐっ……！"),
    Overlay(kBac<"hb040003">), Sound(kSnd<"015">), FaceByCode<Cast::kAncientHolyKnight, 1001>(),
    Line<Cast::kCedric>(u"おおおおっ！"), Wait(10, 20),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"馬鹿な……", u"私が、押されている……？"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"……眠れ。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"二度と目覚めるな！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"人間め……！"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"これで、終わりじゃ！"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……覚えておけ、騎士よ。"),
    Overlay(kBac<"hb000001">), Sound(kSnd<"022">), Wait(0, 20),
    Overlay(kBac<"hb000003">), Sound(kSnd<"022">), Wait(0, 30),
    FaceByCode<Cast::kAncientHolyKnight, 1001>(), Line<Cast::kCedric>(u"はあああっ！"), Wait(0, 20),
    Sound(kSnd<"022">),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), Speaks<Cast::kCedric>(u"……終わった、のか。").In(30),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"……見事だ、騎士よ。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"だが、私は滅びぬ。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"いつか必ず、目を覚ます。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"何度でも、眠らせてやる。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"ふ……その時、貴様は老いている。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"剣も握れぬほどにな。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"貴様の子を奪ったのは、私ではない。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"だが、貴様はそうは思うまい。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"恨め、騎士よ。", u"その恨みが、貴様を強くする。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"そして、いつか貴様を蝕む。"),
    FigureByCode<Cast::kRaoul, 30>(Layer::Figure1), FaceByCode<Cast::kAncientHolyKnight, 1001>(), Speaks<Cast::kCedric>(u"……黙れ。"),
    FigureByCode<Cast::kRaoul, 31>(Layer::Figure1), ClearLayer(Layer::Face), Speaks<Cast::kRaoul>(u"また会おう、セドリック。"),
    Sound(kSnd<"051">), ClearLayer(Layer::Figure1), Wait(10, 30, kTrs<"6">),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"……これが、わしの罪か。"),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kMysticApostle>(u"いいえ、英雄さま。", u"これは、あなたさまの恨み。"),
    Music(0, nullptr), FigureByCode<Cast::kCedric, 1231>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCedric>(u"……あの子のことは、", u"一日たりとも忘れたことはない。"),
    Overlay(kBac<"hb040003">), Transition(0), Sound(kSnd<"015">), Pause(20),
    FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kViola, 0, 1>(),
    Speaks<Cast::kMysticApostle>(u"その恨み、もう一度燃やしてくださいな。"),
    Speaks<Cast::kMysticApostle>(u"黒衣の王が、お待ちしておりますわ。"),
    Sound(kSnd<"020">), Wait(20, 30, kTrs<"8">));

// Labels of the choice after the dream. Choose comes before the figure reset and Branch, so every
// answer starts from the same maid and Cedric figures. AllRight and FoughtWell each get a reply
// from Cedric; AllRight jumps on, and FoughtWell falls through. WhatHappened gets no reply and
// goes straight to Home, as does the Goto after Branch. No branch changes affinity here; that is
// done in kMysticApostleRoot after all three pieces.
enum class Aftermath { AllRight = 1, WhatHappened, FoughtWell, Home };
// clang-format on
constexpr const char16_t* kAllRight = u"大丈夫なの？";
// Second answer, the only one that Cedric does not answer before the walk home.
constexpr const char16_t* kWhatHappened = u"何があったの？";
// Third and last answer. Its branch has no Goto and falls into Home after Cedric's embarrassed
// reply.
constexpr const char16_t* kFoughtWell = u"よく戦ったわね";

// clang-format off
constexpr auto kMysticApostleAftermath = Steps(
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha040000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(30, 30, kTrs<"5">),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1431>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……姫様。", u"ご無事で、ございましたか。"),
    Speaks<Cast::kCedric>(u"妙な夢を、見ておりました。"),
    FigureByCode<Cast::kCedric, 1231>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"いや……夢ではない。", u"あれは、わしの昔じゃ。"),
    Sound(kSnd<"014">), FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"セドリック様、あの女は", u"霧のように消えてしまいましたわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……逃がしたか。"),
    FigureByCode<Cast::kMaid, 721>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、セドリック様、", u"今日はもう城へ戻りましょう。"),
    ChoicePromptKeepingFace(),
    Choose(u"scr/7051.txt(2029)", kAllRight, kWhatHappened, kFoughtWell),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Branch(Aftermath::AllRight, Aftermath::WhatHappened, Aftermath::FoughtWell), Goto(Aftermath::Home),
    Label(Aftermath::AllRight), Speaks<Cast::kPrincess>(kAllRight),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……ええ。", u"この程度、何ということはありませぬ。"),
    Goto(Aftermath::Home),
    Label(Aftermath::WhatHappened), Speaks<Cast::kPrincess>(kWhatHappened),
    Goto(Aftermath::Home),
    Label(Aftermath::FoughtWell), Speaks<Cast::kPrincess>(kFoughtWell),
    FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……ご覧に、なっておられましたか。", u"お恥ずかしいところを。"),
    Label(Aftermath::Home),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"さあ、帰りましょう。", u"温かいお茶をお淹れしますわ。"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……かたじけない。"),
    FigureByCode<Cast::kMaid, 121>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"セドリック様のぶんも、ですわよ。"),
    EndScene(),
    Music(0, kMus<"13">), ClearScreen(), Backdrop(kPlainBackdrop), Wait(20, 20), Backdrop(kBac<"ha120000">), Wait(10, 20),
    TextWindow(), FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"……ラウル。", u"四十年経っても、貴様は変わらんな。"),
    Backdrop(kBac<"ha030000">), Wait(10, 20, kTrs<"6">),
    CastFace<Cast::kFamiliar, 0, 1>(),
    Speaks<Cast::kFamiliar>(u"……老騎士よ。"),
    FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"何者じゃ。"),
    CastFace<Cast::kFamiliar, 0, 1>(),
    Speaks<Cast::kFamiliar>(u"主よりの言伝を持ってきた。"),
    Speaks<Cast::kFamiliar>(u"使徒たちが、お前を待っている。"),
    FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"……望むところよ。"),
    HideTextWindow(), Sound(kSnd<"031">), Wait(10, 20, kTrs<"2">),
    TextWindow(), FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"今度こそ、わしの手で終わらせてやる。"),
    EndScene());
// clang-format on

constexpr SceneDef kVisitScene = Scene<kMysticApostleVisit>(u"Scr7051MysticApostleVisit");
// Second piece: the night forty years ago. Cedric's lines show the kAncientHolyKnight face while
// Raoul stands on Figure1, and the wife's lines use her cast face. His five Rage blows and his
// other shouts go through Line instead of Speaks. After Raoul leaves, Cedric returns on Figure2
// with the princess's face, and the apostle speaks again. The piece ends on a Sound and Wait with
// no EndScene.
constexpr SceneDef kMemoryScene = Scene<kMysticApostleMemory>(u"Scr7051MysticApostleMemory");
// Third piece: Cedric wakes on the riverside backdrop, the maid reports that the woman has
// vanished, and the three-way choice leads to the walk home. kMysticApostleRoot calls it last.
constexpr SceneDef kAftermathScene = Scene<kMysticApostleAftermath>(u"Scr7051MysticApostleAftermath");

// The three pieces one after the other, each stopping at its own first
// check, and the affinity outside a replay even after a stop.
enum class Apostle
{
    // The only label of kMysticApostleRoot. It sits right after AddAffinity, so the IfReplay
    // before that call can pass over the affinity in a replay.
    Replayed = 1
};
// Both kScenes entries, Scr7051MysticApostle and Scr7051MysticBeauty, are built from this one step
// list, so any change here alters both. The three pieces are also registered alone. Started that
// way, they run without these root steps, and no affinity is added.
constexpr auto kMysticApostleRoot = Steps(Call(kVisitScene), Call(kMemoryScene), Call(kAftermathScene),
    IfReplay(Apostle::Replayed), AddAffinity(1, 38, 1500), Label(Apostle::Replayed));

// clang-format off
constexpr auto kKnightKingsSword = Steps(
    Music(0, kMus<"11">), ClearScreen(), Backdrop(kBac<"ha140000">), Sound(kSnd<"046">), Wait(30, 30),
    SetFlag(FlagKnightKingsSword, 1),
    TextWindow(), FaceByCode<Cast::kCedric, 1001>(),
    Speaks<Cast::kCedric>(u"司教殿、お呼びと聞いて参った。"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kCelestin>(u"セドリック殿、ようこそ。", u"お見せしたいものがございます。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"……大聖堂の奥に、何が。"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"騎士王の剣です。"),
    Speaks<Cast::kCelestin>(u"二百年前、黒衣の王を眠らせた剣。", u"協会が、代々お守りしてまいりました。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"騎士王の……！"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"黒貴族が再び目覚めた今、", u"この剣を振るうべき方が必要です。"),
    FigureByCode<Cast::kCelestin, 20>(Layer::Figure1), FigureByCode<Cast::kCedric, 1041>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"それを、このわしに？"),
    FigureByCode<Cast::kCelestin, 21>(Layer::Figure1), FigureByCode<Cast::kCedric, 1040>(Layer::Figure2),
    Speaks<Cast::kCelestin>(u"ええ。", u"かつて、あの者を討ったあなたに。"),
    Sound(kSnd<"027">), ClearScreen(), Backdrop(kBac<"ia540000">), Transition(30), WaitPage(30),
    WindowWithFace(),
    Speaks<Cast::kCedric>(u"……なんと、美しい。"),
    Speaks<Cast::kCelestin>(u"剣があなたを選ぶかどうか。", u"手に取ってごらんなさい。"),
    Speaks<Cast::kCedric>(u"……軽い。", u"まるで、若い頃に戻ったようじゃ。"),
    Speaks<Cast::kCelestin>(u"剣が、応えているのです。"),
    Speaks<Cast::kCedric>(u"騎士王よ……。", u"この老骨に、今ひとたびの力を。"),
    Speaks<Cast::kCelestin>(u"その剣を、お持ちください。", u"協会は、あなたに託します。"),
    Speaks<Cast::kCedric>(u"……謹んで、お預かりいたす。"),
    ClearScreen(), Backdrop(kBac<"ha120000">), FigureByCode<Cast::kCedric, 1030>(Layer::Figure2), Wait(20, 30, kTrs<"6">),
    WindowWithFace(), FigureByCode<Cast::kCedric, 1031>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"姫様、ご覧くだされ。", u"騎士王の剣でございます。"),
    Speaks<Cast::kCedric>(u"これがあれば、ラウルとて", u"恐るるに足りませぬ。"),
    FigureByCode<Cast::kCedric, 1131>(Layer::Figure2),
    Speaks<Cast::kCedric>(u"はっはっは。", u"老骨に、また重い荷が増えましたわい。"),
    EndScene());
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kInTheSunlight>(u"Scr7051InTheSunlight"),
    Scene<kMysticApostleRoot>(u"Scr7051MysticApostle"),
    // The rules and the gallery call the mystic apostle by this name.
    Scene<kMysticApostleRoot>(u"Scr7051MysticBeauty"),
    kVisitScene,
    kMemoryScene,
    kAftermathScene,
    Scene<kKnightKingsSword>(u"Scr70xxKnightKingsSword"),
};

} // namespace

// Hands out all seven entries of kScenes: the sunlit walk, the apostle root under two names, its
// three pieces, and the knight king's sword. The sword scene's SetFlag comes right after its first
// Wait, before any line and with no IfReplay around it. Its flag is set whichever way the scene is
// reached.
std::span<const SceneDef> Knight38PersonalScenes()
{
    // The span views the static kScenes array, so it stays valid for the whole program. Its
    // length, seven, follows the array, including the root's duplicate entry.
    return kScenes;
}

} // namespace GTav
