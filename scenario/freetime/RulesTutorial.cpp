/*
 * Builds the regent's rules tutorial as a graph of talk scenes indexed by Rules. Each TalkScene
 * pairs its pages with the choice that leads on. TalkPass turns a TalkScene into a pass in
 * kPasses, and RunChain walks the passes by the successor each one names. Two passes are written
 * by hand. The review menu offers four subjects in a cycle and may run a subject's chain nested
 * inside itself. The closing picks its contract explanation by the game mode. Each entry in
 * kScenes other than the bare office stage starts the chain at its own pass.
 */
#include "scenario/freetime/RulesTutorial.h"

#include "cast/Cast.h"
#include "scenario/freetime/RulesGraph.h"
#include "script/ScriptIds.h"
#include "script/kit/ScenePaths.h"

#include <iterator>

namespace GTav
{

namespace
{

using namespace Kit;
using namespace RulesGraph;

// The scenes of the tutorial, in the order of the chain.
enum Rules : int
{
    // The first entry point. It has no choice and hands straight over to Basics.
    TopicMenu,
    Basics,
    WinningSupport,
    FundsIntro,
    Funds,
    GovernmentIntro,
    GovernmentMenu,
    // Its TalkScene names kEnd, so reaching it ends the chain. This holds both when it is reached
    // from the first entry and when it is reached inside a chain nested under the review menu.
    Summary,
    Finance,
    TaxRate,
    TaxRateOperation,
    TaxRateEffects,
    Investment,
    InvestmentOperation,
    InvestmentSectors,
    Information,
    KnightsIntro,
    KnightsOverview,
    CommandOperation,
    LordActions,
    KnightActions,
    Move,
    MoveOperation,
    MoveDetail,
    // The second entry point. It is a single page with no choice that hands over to ReviewMenu. No
    // scene names Explanation as a successor, so it is only ever played as an entry.
    Explanation,
    // Run by the hand-written ReviewMenuPass rather than a TalkScene. Only Explanation names it,
    // so nothing reachable from the tutorial's first entry comes back to the review.
    ReviewMenu,
    // Within the chain, only the review menu's first option names this pass. ClosingPass then
    // names kEnd.
    Closing,
    // The number of passes. kPasses must hold exactly this many entries, which the static_assert
    // below checks.
    SceneCount,
};

// The GAMEMODE values that ClosingPass recognises: this one selects the normal contract pages, and
// kExpertMode selects the expert ones. Any other value read there gets the error page and a script
// error report.
constexpr int kNormalMode = 8;
constexpr int kExpertMode = 24;

// The game's own screens, shown full-screen while the regent explains them.

// The acknowledgement of a "done" answer, back to the government menu.
constexpr Answer Done(const char16_t* option)
{
    // The fixed acknowledgement of every "done" answer; only the option text varies. Its successor
    // is GovernmentMenu, so finishing the finance or knights subject returns to the government
    // menu's three-way choice, whose third option leads on to Summary and the end of the chain.
    return { option, u"結構でございます。", u"では、ほかの項目をお選びくだされ。", u"", GovernmentMenu };
}

// ---------------------------------------------------------------- first entry

// clang-format off
constexpr auto kTopicMenu = Join(
    kSetStage,
    Steps(Music(30, kMus<"08">)),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様、お許しいただけるなら、", u"これより政治のいろはを", u"ご説明申し上げたく存じます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"いずれ姫様ご自身が", u"政務を執られる折の、", u"助けとなりましょう。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"まあ、長くなりそうですわね。", u"そういうことは摂政様が", u"ご自分でなさればよろしいのに。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"知っておいて損になることはない。", u"侍女殿も、黙って聞いておれ。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"はいはい、わたくしは", u"口を挟みませんわ。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"姫様、退屈になりましたら、", u"摂政様にお任せになって", u"よろしいんですからね。")
);

// Office pages only: two figure steps before each page mark who speaks and who listens. It has no
// kSetStage at the end because it never leaves the office. The choice of kBasicsScene then appears
// over the same stage.
constexpr auto kBasics = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"まずは、この試練の基本から", u"ご説明いたします。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様が玉座に就かれるには、", u"この国の諸侯の支持を", u"集めねばなりません。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"諸侯が、姫様こそ忠誠を捧げるに", u"ふさわしい君主だと", u"認めねばならぬのです。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"より正確に申せば、", u"諸侯の過半数の支持を得れば、", u"姫様の勝ちでございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"なお、試練の間に命を落とした諸侯は、", u"剣を捧げることができませぬ。", u"票を持たぬのでございます。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"あら、それでは最初から", u"亡くなっている幽霊の領主様は、", u"どうなりますの？"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"……ヴィクトル殿のことか。", u"茶化すでない、侍女殿。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"ふふ、失礼いたしました。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"支持を集める手立ては、大きく二つ。", u"領地の経営と、", u"諸侯への働きかけでございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"この二つを両輪として、", u"姫様は試練に臨まれることに", u"なりましょう。")
);

// Leaves the office for the map picture through the kScreenCleared, Backdrop, kScreenShown triple.
// Over the picture, each page is led by a CastFace of its speaker instead of the figure steps.
// kSetStage rebuilds the office before the last two pages, which go back to the figure steps. The
// scene's choice page only sets the figures, so it therefore appears over the office.
constexpr auto kWinningSupport = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"支持を得る道は二つ。", u"ひとつは、領地の経営で", u"政治の手腕を示すこと。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"いまひとつは、諸侯の好意を", u"直に勝ち取ることでございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_map_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"こちらが戦略の地図でございます。", u"丸印のひとつひとつが、", u"国の各地域を表しております。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"丸の色は、その地域の領主が", u"どなたを支持しているかを", u"示しております。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"青は姫様の陣営。", u"赤は敵の陣営でございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"緑や黄色は、まだどちらにも", u"付いていない中立の領主です。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"では、赤や緑を青に塗り替えれば", u"よろしいんですのね？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"左様。支持を得るとは、", u"赤と緑を青に変えてゆくことで", u"ございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"諸侯へ直に働きかけるには、", u"たとえば贈り物を届けて、", u"個人的に親しくなる手がございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"あるいは配下の騎士に、", u"この国の習わしに則って", u"決闘を挑ませる手もございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"決闘に敗れた領主は、", u"勝った側に従う。", u"それがこの国の習わしなのです。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"まあ、物騒ですこと。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"詳しくは、のちほど", u"あらためてご説明いたしましょう。", u""),
    kSetStage,
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"まとめますと、玉座に就くには", u"諸侯の支持が欠かせませぬ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"それを得る手立てが、", u"領地の経営と、", u"諸侯への働きかけなのです。")
);

// Ends on the regent's question, which the two-way choice of kFundsIntroScene answers. Its first
// option skips kFunds and goes to GovernmentIntro; its second plays kFunds.
constexpr auto kFundsIntro = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"次は、資金についてでございます。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"何をなすにも元手が要ります。", u"資金がなければ、", u"何ひとつできませぬ。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"世知辛いお話ですわね。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"資金の詳しいお話を", u"お聞きになりますか？", u"それとも先へ進みましょうか。")
);

// Four office pages, then the investment picture with the top field pointed out, then the office
// again through kSetStage. The restored office is needed because AskAndEcho's prompt sets only the
// figures, not the backdrop. Without it the choice would sit over the last picture.
constexpr auto kFunds = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"資金を計画的に、無駄なく使うこと。", u"それが領地経営で何より大切な", u"務めでございます。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"無駄遣いはいけません、", u"ということですわね。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"左様。では、実際の画面を", u"ご覧いただきましょう。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"これから投資の画面をお見せしますが、", u"今は資金のことだけ", u"お気に留めくだされ。"),
    kScreenCleared, Backdrop(kBac<"mt_toushi_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"画面の上にある欄が、", u"資金でございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"これは、姫様の領地が", u"いま手元に持っている", u"資金の額です。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"この資金が尽きると、", u"領地の経営は破綻いたします。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"破綻したら、どうなりますの？", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領地を破綻させるような姫様は、", u"君主どころか、一領主としても", u"失格ということになります。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"まあ、それは大変ですわ。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですが、ご安心を。", u"まっとうな政治を行えば、", u"税の収入は増えてまいります。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"そして増えた収入を、", u"ふたたび投資に回すことが", u"できるのです。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"資金は、経営のためだけに", u"使うものではございません。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"諸侯への働きかけにも、", u"資金が入り用になります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"たとえば、領主を従わせるための", u"決闘には、資金がかかります。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"決闘にお金がかかるんですの？", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"決闘の場を設けるのは、", u"半ば祭りを開くようなもの。", u"なにかと物入りなのです。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"また、資金に困った領主から", u"援助を求められることも", u"ございましょう。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"それに、騎士を雇うにも", u"資金が要ります。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"何をするにもお金、お金……。", u"本当に世知辛いですわねえ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"それゆえ、資金の使い方には", u"くれぐれもお気をつけくだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"以上が、資金についての", u"お話でございます。", u""),
    kSetStage,
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"資金の大切さ、", u"おわかりいただけましたかな？", u"")
);

// Ends without a question because kGovernmentIntroScene has no choice. It hands over to
// GovernmentMenu, whose single page asks which subject follows.
constexpr auto kGovernmentIntro = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"さて、いよいよ政治について", u"ご説明いたします。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"政治は、大きく二つに分かれます。", u"財政と、騎士の運用でございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"それぞれが、さらに", u"いくつかに分かれております。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"なんだか、難しそうですわね……。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ひとつずつ順に見てまいれば、", u"難しいことはございません。", u"")
);

// A single question page. Every Done answer returns here, so only this page repeats each time the
// player comes back to the menu.
constexpr auto kGovernmentMenu = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"どちらの説明をいたしましょう？", u"", u"")
);

// Its last page asks whether anything should be heard again, but kSummaryScene has no choice and
// names kEnd. The chain therefore stops right after this page, with no choice shown on it.
constexpr auto kSummary = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"これまでに、試練の基本、資金、", u"財政、騎士の運用について", u"ご説明いたしました。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"これだけ知っておられれば、", u"政務を執るには十分。", u"あとは実践の中で覚えてゆけましょう。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"はぁ……。", u"やっと終わりましたわ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"侍女殿、政務を執られるのは", u"姫様だぞ。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"姫様、ぜんぶ覚えられました？", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"何事も繰り返しが肝要でございます。", u"もう一度お聞きになりたいことは", u"ございますかな？")
);

// ---------------------------------------------------------------- finance

constexpr auto kFinance = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"では、財政についてご説明いたします。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"騎士の運用とは違い、", u"財政は月に一度だけ行うものです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"毎月、第一週の予定を立てる折に、", u"財政を決めていただきます。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"月に一度なら、", u"それほど手間ではありませんわね。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様がお望みなら、", u"財政はこの私が", u"お引き受けすることもできます。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"摂政様に任せてしまえば、", u"楽ちんですわね。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"それは姫様がお決めになること。", u"侍女殿が決めることではない。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"さて、財政は二つの柱から", u"成り立っております。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"税率と、事業への投資で", u"ございます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"どちらからご説明いたしましょうか？", u"", u"")
);

// Switches pictures three times: the plain tax screen, its decide button shown through
// kDecideScreenShown with its extra pauses, then the plain screen again for the effects. Each
// switch needs the whole kScreenCleared, Backdrop, kScreenShown triple. kSetStage closes the scene
// so that its three-way choice appears over the office.
constexpr auto kTaxRate = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"税率についてご説明いたします。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"こちらが税率の画面でございます。", u"税率は、軽い、普通、重いの", u"三つから選びます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"税率を選ぶのは月に一度、", u"第一週のことでございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"選んだ税率は、", u"翌月の税収に効いてまいります。", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_kettei">), kDecideScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"選び終えたら、右下の決定を押せば、", u"設定は完了でございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"軽い税率は民に喜ばれますが、", u"収入は少なくなります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"重い税率は多くの収入をもたらしますが、", u"民の怒りを買いましょう。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"迷ったときは、", u"どうすればよろしいんですの？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"迷われたら、普通にしておかれるのが", u"よろしいかと。", u""),
    kSetStage
);

// Three tax-rate pictures follow one another with no page between them. Each one stays only for
// the waits inside kScreenShown before the next replaces it, and the talk resumes over the last of
// the three. The decide picture then uses kDecideScreenShown.
constexpr auto kTaxRateOperation = Join(
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"税率の操作をご説明いたします。", u"まずは、この画面をご覧くだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"軽い、普通、重いのいずれかを", u"クリックすれば、", u"仮にその税率が選ばれます。"),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_keibi">), kScreenShown,
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_tujyo">), kScreenShown,
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_jyuka">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"このように、クリックするたびに", u"選んだ税率が切り替わります。", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_kettei">), kDecideScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"決まりましたら、右下の扉の絵、", u"決定をクリックしてくだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"それで税率が確定し、", u"政務が先へ進みます。", u""),
    kSetStage
);

// Opens with one office page. It then shows the plain tax screen, and at once the light, heavy and
// normal pictures, each followed by its own pages. The maid's and regent's lines over the pictures
// are led by CastFace, and kSetStage restores the office for the choice.
constexpr auto kTaxRateEffects = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"税率が民に及ぼす影響について、", u"もう少し詳しく申し上げます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_0">), kScreenShown,
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_keibi">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"軽い税率にすると、", u"民の不満がやわらぎます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その結果、治安や経済の活動にも", u"よい効き目がございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"いいことずくめですわね。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_jyuka">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"逆に重い税率にすると、", u"民の不満が高まります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"治安や経済の活動を", u"損なうおそれもございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_zeiritu_tujyo">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"普通の税率には、", u"そのような効き目はございません。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ただ、お忘れなきよう。", u"税率の本来の目的は収入、", u"すなわち資金でございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"民への効き目は、", u"あくまで二の次なのです。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"優しさから軽い税率にして、", u"破綻してしまっては", u"元も子もありませんものね。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"左様。また、重い税率で", u"暴動や反乱を招いても", u"なりませぬ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"迷われたら普通を、と申したのは、", u"そのためでございます。", u""),
    kSetStage
);

// Shows the investment picture twice. The second triple redraws it, so the two summary pages start
// with the text and face layers emptied again. The office pages before the first picture still use
// the figure steps.
constexpr auto kInvestment = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"次は、事業への投資でございます。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"投資とは、その月の", u"経営の方針を定めるもの。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"方針、ですの？", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"実際にご覧いただくのが", u"早いでしょう。", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"資金を五つの分野に振り分けます。", u"決めるのは、それぞれの分野に", u"いくら注ぐかだけでございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"心得は二つございます。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ひとつは、釣り合いよく", u"投資すること。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"いまひとつは、投資の額を", u"急に変えないこと。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"たとえば、ぜんぶ華美に", u"注ぎ込んだらどうなりますの？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"そのような偏った方針も、", u"許されてはおります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですが、歪みが生じて、", u"困ったことが起きるやもしれませぬ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"あら、怖い。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"五つの額を決めたら、", u"右下の決定を押してくだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"押すまでは、何度でも", u"やり直しがききます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですから、資金と見比べながら、", u"いくつもの案を", u"試してごらんになれます。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"それなら安心ですわね。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"投資とは、ひとことで申せば", u"月ごとの経営の方針なのです。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"どうぞ、じっくりと", u"お考えくだされ。", u""),
    kSetStage
);

// Moves from the plain investment screen to the frame picture, then to the decide picture through
// kDecideScreenShown. Each switch empties the text, face and effect layers, so every page after a
// switch needs its own CastFace. The scene ends in the office for the choice.
constexpr auto kInvestmentOperation = Join(
    kScreenCleared, Backdrop(kBac<"mt_toushi_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"投資の操作をご説明いたします。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"五つの分野の横に、", u"一から九までの数字が", u"並んでおります。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"華美を例にいたしましょう。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_waku">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"この数字をクリックすると、", u"投資の水準が仮に選ばれます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ただし、資金で払えぬ水準の数字は", u"押すことができませぬ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"無い袖は振れない、", u"ということですわね。", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_kettei">), kDecideScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"すべての分野を決めたら、", u"右下の扉の絵、決定を", u"クリックしてくだされ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"押すまでは、何度でも", u"やり直しがききます。", u""),
    kSetStage
);

// The overview picture, then one picture per sector in the order the regent names them: five
// pictures after the overview, each reached by the full triple. The maid's asides sit between the
// regent's pages, each led by CastFace.
constexpr auto kInvestmentSectors = Join(
    kScreenCleared, Backdrop(kBac<"mt_toushi_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"五つの分野を、上から順に", u"ご説明いたします。", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_eiga">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"まずは華美。", u"暮らしの華やかさの", u"度合いでございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"度を越せば、ただの浪費。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですが、文化は威信を示すもの。", u"おろそかにはできませぬ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"華やかなのは、", u"わたくしも大好きですわ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"華美は、城に呼ぶ商人の", u"品揃えにも関わってまいります。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"まあ、それは大事ですわね！", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"……侍女殿、", u"そこばかり聞いておるな。", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_syakai">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"次は社会。", u"その地域の治安と安定で", u"ございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ほかの分野に比べて社会が低いと、", u"民の不満が募ることが", u"ございます。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"釣り合いが大事、", u"ということですわね。", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_keizai">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"次は経済。", u"生産と交易でございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"経済は税収を左右し、", u"ひいては資金を左右いたします。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"では、経済にたくさん注げば、", u"姫様のお小遣いも増えますの？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"いや、姫様のお小遣いは、", u"資金とは別物でございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"お小遣いが増えるのは、", u"経済ではなく華美によって。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"あら、残念。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"経済は、あくまで", u"領地の資金のためのものと", u"お考えくだされ。"),
    kScreenCleared, Backdrop(kBac<"mt_toushi_kyoukai">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"次は協会。", u"その地域にある協会の施設と、", u"協会との親しさでございます。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"協会って、仮面をつけた", u"あの方々の……。", u"わたくし、なんだか気味が悪いですわ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"口を慎め、侍女殿。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"協会の技は、ほかの分野への", u"投資の効き目を", u"高めることがございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"侮れぬ分野でございますぞ。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_jyouhou">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"最後に情報。", u"諜報の力でございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"相手の手の内を", u"どこまで読めるかを", u"表しております。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"密偵のようなものですの？", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"左様。情報が高ければ、", u"試練を有利に運べましょう。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"以上が、五つの分野で", u"ございます。", u""),
    kSetStage
);

// Three office pages, then one picture of the information sector with the long worked example over
// it. It is the only finance scene with a two-way choice, and both answers leave information
// behind.
constexpr auto kInformation = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"情報について、もう少し", u"詳しくご説明いたしましょう。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"密偵のお話ですわね。", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"うむ。画面をご覧くだされ。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_toushi_jyouhou">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"情報の値が、相手より高いといたします。", u"たとえば、宰相殿よりも。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その場合、姫様は宰相殿が", u"次に何をなさるかを", u"知ることができます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"逆に低ければ、", u"相手の動きはわかりませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"それどころか、姫様の手の内を", u"読まれてしまうやもしれませぬ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"それは困りますわ。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"例を挙げましょう。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"姫様が、ある領主に", u"資金の援助を頼んだといたします。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ところが宰相殿が、", u"その領主を暗殺させたとしたら。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"まあ、物騒な……。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領主が亡くなれば、", u"援助の頼みも消えてしまいます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"当てにしていた資金が入らねば、", u"姫様の領地は", u"破綻するやもしれませぬ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"ひどいですわ！", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですが情報が高ければ、", u"宰相殿の企みを前もって知り、", u"先手を打つことができます。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"備えあれば憂いなし、", u"ですわね。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"左様。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"さらに情報は、暗殺が", u"うまくゆくかどうかにも", u"関わってまいります。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様が暗殺なんて、", u"なさいませんわよね？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"……あくまで、", u"仕組みのお話でございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"情報の力、", u"侮ってはなりませぬぞ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"以上が、情報についての", u"ご説明でございます。", u""),
    kSetStage
);

// ---------------------------------------------------------------- knights

constexpr auto kKnightsIntro = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"では、騎士の運用について", u"ご説明いたします。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"騎士の運用とは、", u"一人ひとりに行動を命じ、", u"実行させることでございます。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"騎士様たちに、", u"お仕事を割り振るんですのね。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ここで申す騎士には、", u"諸侯も含まれております。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"では、姫様も？", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"左様。姫様ご自身も、", u"騎士のお一人として", u"行動を選んでいただきます。"),
    Steps(Pause(20))
);

// Starts straight on the action picture with no office page, since the previous scene's echo and
// acknowledgement already ran in the office. It then visits the decide picture and returns to the
// plain action screen before kSetStage.
constexpr auto kKnightsOverview = Join(
    kScreenCleared, Backdrop(kBac<"mt_koudou_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"こちらが行動の画面でございます。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領主も騎士も、一人ひとりに", u"その週の行動を", u"ひとつずつ選びます。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_kettei">), kDecideScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"全員の行動が決まったら、", u"右下の決定を押してくだされ。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"人物の横の欄に、", u"選んだ行動が表示されます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その欄をクリックすると、", u"選べる行動が並びます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"決定を押すまでは、", u"何度でもやり直しがききます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様の行動も、", u"ここで決めますの？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"左様。姫様の行動も、", u"ほかの者と同時に", u"ここで選んでいただきます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ただし、領主と騎士とでは、", u"選べる行動が違います。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"また行動によっては、", u"相手も選ばねばなりませぬ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"覚えることが多いですわね……。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ひとつずつ、", u"ご説明いたしましょう。", u""),
    kSetStage
);

// Walks one command through its pictures: the plain screen, the princess set to standby, the
// lord's action list, the standby result and the decide button. Every switch uses the triple, and
// the decide button uses kDecideScreenShown.
constexpr auto kCommandOperation = Join(
    kScreenCleared, Backdrop(kBac<"mt_koudou_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"基本の操作をご説明いたします。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"まず、行動を決める人物を", u"選んでくだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"そして、名前の左にある欄を", u"クリックいたします。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"すると、選べる行動が", u"一覧になって現れます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その時の状況によっては、", u"選べぬ行動もございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_0_taiki">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ここでは例として、", u"姫様に待機を選んでみましょう。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_ryousyu">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"こちらが、領主の行動の一覧です。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_taiki">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"待機を選ぶと、", u"このように表示されます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領主も騎士も、", u"操作は同じでございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_kettei">), kDecideScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"最後に、右下の扉の絵、", u"決定をクリックいたします。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"扉の絵が決定、", u"覚えましたわ。", u""),
    kSetStage
);

// Starts from the lord's action list, then shows eight action pictures, each followed by its
// pages. It ends back on the list picture for the maid's recap of eight. kSetStage then restores
// the office for the three-way choice.
constexpr auto kLordActions = Join(
    kScreenCleared, Backdrop(kBac<"mt_koudou_ryousyu">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領主は、八つの行動から", u"ひとつを選びます。", u"順にご説明いたしましょう。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_taiki">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"待機。", u"何も行いませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その代わり、", u"領主の体力が回復いたします。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_tokkun">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"特訓。", u"自分の地域にいる配下の騎士と", u"特訓を行います。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"相手の騎士は、", u"行動を決めたあとで選びます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"行動できる配下が地域にいなければ、", u"選ぶことはできませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"何が鍛えられるかは組み合わせ次第。", u"こちらで選ぶことはできませぬ。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_okuri">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"贈り物。", u"手持ちの贈り物を届け、", u"相手との友好を深めます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領主の好意を得るには、", u"なかなか効き目がございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"贈る相手と品は、行動を選ぶ時には", u"決めませぬ。", u"のちほど、別に選んでいただきます。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"何を贈るか選ぶのも、", u"楽しみですわね。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_ansatu">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"暗殺。", u"邪魔な者を、密かに", u"破滅へ追いやります。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"……物騒ですわね。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"狙う相手は、のちほど", u"別に選んでいただきます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"一度でうまくゆくとは限らず、", u"何度か繰り返さねばならぬことも", u"ございます。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_teikyo">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"資金提供。", u"ほかの領主に資金を与えます。", u"相手は、行動と一緒に選びます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"破綻した領主は、どれほど熱心に", u"支持していても、", u"剣を捧げることができませぬ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"この行動は、そのような領主を", u"助けるためのものでございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"では、仲良くなりたい時にも", u"使えますの？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"友好のためなら、", u"私的な贈り物のほうが", u"よろしいでしょうな。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_yousei">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"援助要請。", u"ほかの領主を選び、", u"姫様に資金を出すよう頼みます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"応じるかどうかは、相手の懐具合と、", u"姫様との間柄次第でございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"頼めば、お金がもらえますのね！", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"……ですが、これは己の力不足を", u"認めるようなもの。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"あくまで、", u"最後の手段とお考えくだされ。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_keiyaku">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"契約。", u"騎士に雇いの契約を持ちかけます。", u"相手は、行動と一緒に選びます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"受けるかどうかは、", u"その騎士次第でございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_syoukan">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"召喚。", u"配下の騎士を呼び寄せ、", u"打ち解けた話をいたします。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"お茶会のようなものですの？", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"まあ、そのようなもの。", u"友好を深めることができます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"以上が、領主の行動で", u"ございます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_ryousyu">), kScreenShown,
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"待機、特訓、贈り物、暗殺、", u"資金提供、援助要請、契約、召喚。", u"八つですわね！"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"左様。", u"もう一度ご説明いたしましょうか？", u""),
    kSetStage
);

// The knight actions, one picture each, ending on the knight list picture where the maid counts
// seven. The regent's last page comes after kSetStage, over the office with figure steps, and adds
// the move for eight.
constexpr auto kKnightActions = Join(
    kScreenCleared, Backdrop(kBac<"mt_koudou_kishi">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"次は騎士の行動でございます。", u"騎士は、八つの行動から", u"選ぶことになります。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_taiki">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"まずは移動。", u"配下の騎士を、", u"隣の地域へ向かわせます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"領主は移動できませぬ。", u"もちろん、姫様もでございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様はお城で、どんと構えて", u"いらっしゃればよろしいんですわ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"移動は、ほかの行動と", u"取り合いにはなりませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"移動を決めたあとで、", u"その週の行動を選べます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"移動については、のちほど", u"別の項目で詳しく", u"ご説明いたします。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_tokkun">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"待機。", u"何も行いませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その代わり、", u"体力が回復いたします。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_tyousen">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"特訓。", u"同じ主に仕える騎士同士で", u"鍛え合い、能力を高めます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"設備の都合で、", u"特訓は王城でしか行えませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"何が鍛えられるかは組み合わせ次第で、", u"命じることはできませぬ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですから、", u"相手選びが大事なのです。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_kaiwa">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"挑戦。", u"騎士が領主に", u"決闘を挑みます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"決闘で領主を打ち負かせば、", u"その領主の支持を", u"得ることができます。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"まあ、手っ取り早いですわね！", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ただし決闘の場を設けるには、", u"少なからぬ資金が要ります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"挑戦が受け入れられると、", u"翌週の領主とその騎士の行動は、", u"決闘となります。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"決闘については、さらに", u"いくつか心得がございまして……。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"摂政様、それはまた今度に", u"なさいませ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"姫様がお疲れになって", u"しまいますわ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"……うむ。", u"では、先へ進みましょう。", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_kousaku">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"会話。", u"同じ地域にいる騎士と", u"言葉を交わします。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"たとえば、主のいない流浪の騎士に、", u"己の主を勧めることができます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その騎士が、領主に会いに", u"来ることもございましょう。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"また、契約の切れかけた騎士に", u"声をかけることもできます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"もっとも、敵が先に契約を", u"結び直してしまうことも", u"ございますがな。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_tansaku">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"工作。", u"騎士がその地域で、", u"政治の働きかけを行います。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ひとつの地域で工作できるのは、", u"騎士一人だけでございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"勝てばすぐに支持を得られる決闘と", u"違い、効き目が出るまでに", u"時がかかるやもしれませぬ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですが、資金はかからず、", u"大きな傷を負う危うさも", u"ございません。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"穏やかでよろしいですわね。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"知力の高い騎士ほど、", u"工作はうまくゆきます。", u"決闘は武力、工作は知力でございます。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_k_tinatu">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"探索。", u"騎士がその地域を", u"探し回ります。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"時には、何かが", u"見つかることもございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"宝物とか、ですの？", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"まあ、見つからぬことのほうが", u"多いのですがな。", u""),
    kScreenCleared, Backdrop(kBac<"mt_tuika">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"鎮圧。", u"暴動の起きている地域で、", u"騎士が暴徒を鎮めます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"うまくゆくかどうかは、", u"騎士の才覚次第。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"かえって騒ぎを大きくして", u"しまうこともございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"責任重大ですわね……。", u"", u""),
    kScreenCleared, Backdrop(kBac<"mt_koudou_kishi">), kScreenShown,
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"待機、特訓、挑戦、会話、", u"工作、探索、鎮圧。", u"七つですわね！"),
    kSetStage,
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"それに移動を加えて、", u"八つでございます。", u"")
);

// One office page introducing the move, one picture of the placement map with its pages, then the
// office again for the choice.
constexpr auto kMove = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"では、移動について", u"ご説明いたします。", u""),
    kScreenCleared, Backdrop(kBac<"mt_haiti_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"移動とは、配下の騎士を", u"働かせたい地域へ", u"送り出すことでございます。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"騎士と、行き先の地域を", u"選んでくだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"一度の移動で行けるのは、", u"隣の地域だけでございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"遠くの地域へ向かわせるなら、", u"前もって何度かの移動を", u"計画せねばなりませぬ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"配置の前に、方針を", u"定めておかれるのがよろしいかと。", u""),
    kSetStage
);

// Three pictures for selecting a knight and a destination. The maid's question over the last
// picture is answered by the MoveDetail answer offered in the choice that follows.
constexpr auto kMoveOperation = Join(
    kScreenCleared, Backdrop(kBac<"mt_haiti_0">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"移動の操作をご説明いたします。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"まず、右の一覧から", u"騎士を選んでくだされ。", u""),
    kScreenCleared, Backdrop(kBac<"mt_haiti_tokusyu_j">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ここでは例として、敵の地域にいる", u"ユーグ殿を、北にある味方の地域へ", u"動かしてみましょう。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"騎士を選ぶと、移動できる地域が", u"地図の上に明るく示されます。", u""),
    kScreenCleared, Backdrop(kBac<"mt_haiti_tokusyu_m">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"そのどれかをクリックすれば、", u"行き先が仮に決まります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"すべての騎士を配置したら、", u"右下の決定を押してくだされ。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"押すまでは、何度でも", u"やり直しがききます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"なお、療養中の騎士や決闘を控えた", u"騎士は、その週は移動できませぬ。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"あら？　この地域のほかのお隣は、", u"どうして明るくなって", u"いないんですの？"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"よいところに気づいたな。", u"そのわけは、移動の詳しい話で", u"ご説明いたそう。"),
    kSetStage
);

// Five office pages, then the map picture for the worked example of which neighbours can be
// entered. It closes with kSetStage and one more office page, so the choice follows an office
// page.
constexpr auto kMoveDetail = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"移動について、もう少し", u"詳しく申し上げます。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"隣の地域であっても、", u"必ず移れるとは限りませぬ。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"まあ、どうしてですの？", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"地域がどなたを支持しているかが", u"関わっているのです。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"先ほどの例で", u"ご説明いたしましょう。", u""),
    kScreenCleared, Backdrop(kBac<"mt_haiti_tokusyu">), kScreenShown,
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"姫様の騎士は、", u"敵の地域に立っております。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その北の隣は、", u"姫様を支持する地域。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"西の隣は敵の地域、", u"南と東の隣は", u"中立の地域です。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"この騎士が移れるのは、", u"北だけでございます。", u""),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"中立の地域にも、", u"行けませんの？", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"行けませぬ。", u"決まりはこうでございます。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ほかの陣営を支持する地域や、", u"中立の地域から移れるのは、", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"姫様の陣営を支持する地域か、", u"協会の地域だけ。", u"ほかへは移れませぬ。"),
    CastFace<Cast::kMaid, 0, 1>(), Speaks<Cast::kMaid>(u"つまり、先へ進みたければ……。", u"", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"その地域の領主の支持を、", u"まず得よ、ということです。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"なお、その地域の領主が退場して", u"協会の地域となれば、", u"ふたたび通れるようになります。"),
    kSetStage,
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"移動の決まり、", u"おわかりいただけましたかな？", u"")
);

// ---------------------------------------------------------------- second entry and closing

constexpr auto kExplanation = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"何かございましたら、", u"ご遠慮なくお申しつけくだされ。", u"たとえば……。")
);

// Ends on the contract picture with only the regent's face set and no page yet. ClosingPass adds
// the contract pages for the game mode over this picture, each opening with the same CastFace.
constexpr auto kClosingThanks = Join(
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"姫様、長い間のご辛抱、", u"まことにありがとうございました。", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"摂政様、なんだか", u"嬉しそうですわね。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"うむ。姫様は、私が思うより", u"はるかに早く飲み込まれた。", u"お教えするのは楽しかったぞ。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"姫様、褒められましたわよ！", u"", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"おお、そうだ。", u"ひとつ、とても大事なことを", u"申し忘れておりました。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"最後にもうひとつだけ、", u"騎士との契約について", u"ご説明させてくだされ。"),
    kScreenCleared, Backdrop(kBac<"mt_koudou_r_keiyaku">), kScreenShown,
    Steps(CastFace<Cast::kRegent, 0, 1>())
);

// Played only when GAMEMODE reads kExpertMode.
constexpr auto kContractExpert = Join(
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"試練の間、騎士の忠誠は契約で得ます。", u"期限を定め、雇う費用と", u"引き換えにするのです。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"期限が切れれば、", u"契約はそこで無効となります。", u""),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"期限のあとも騎士を留めたければ、", u"王城へ呼び戻し、新たな期限で", u"もう一度契約を持ちかけてくだされ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"それには新たな資金が要ります。", u"騎士を雇い続けるかどうかの見極めも、", u"策のうちでございます。")
);

// Played only when GAMEMODE reads kNormalMode.
constexpr auto kContractNormal = Join(
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"試練の間、契約を交わした騎士は、", u"一年を通して", u"姫様にお仕えいたします。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"ですが騎士の中には、期待ほど", u"働かぬ者もおりましょう。", u"そうした者は、解雇してかまいませぬ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"契約を打ち切るには、その騎士を", u"王城へ呼び戻し、", u"契約を持ちかけてくだされ。"),
    CastFace<Cast::kRegent, 0, 1>(), Speaks<Cast::kRegent>(u"それで契約は破棄され、", u"その騎士は姫様の騎士では", u"なくなります。")
);

// A plain array rather than a Join. It is shown in the princess's voice over the contract picture
// when the mode is neither value, and ClosingPass then reports a script error and still plays the
// maid's closing.
constexpr Step kGameModeError[] = {
    CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kPrincess>(u"エラー：ゲームモードが", u"エキスパート（上級）でも", u"ノーマル（普通）でもない"),
};

// Starts with kSetStage to bring the office back after the contract picture. The last steps fade
// the scene out and lay the office again, with the regent speaking on figure layer 1, the
// princess's face and the text window. The caller's next page therefore opens on a ready stage.
constexpr auto kClosingMaid = Join(
    kSetStage,
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"摂政様、わたくしからも最後に", u"ひとつ、申し上げたいことが", u"ございます。"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"ほう。政治のことか？", u"", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"政治より前の、", u"人としての大事なお話ですわ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"……よかろう。申してみよ。", u"", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"では、最後にひとつだけ。", u"", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"騎士様たちも、姫様も、人間です。", u"休みなく働けば、", u"体を壊してしまいますわ。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"体力には、くれぐれもお気をつけて。", u"体力がなくても動かねばならない時も、", u"あるでしょうけれど……。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"倒れて療養する羽目になる前に、", u"待機の行動で休んでくださいませ。", u"よほど大事な時でなければ、ですわ。"),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"以上です！", u"これは、とっても", u"大事なことですからね！"),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"うむ、その通りだ。", u"", u""),
    kMaidSpeaks, kRegentListens, Speaks<Cast::kMaid>(u"……摂政様、", u"お返事が短すぎますわ。", u""),
    kMaidListens, kRegentSpeaks, Speaks<Cast::kRegent>(u"では、これにて政治の", u"ご説明を終えさせていただきます。", u""),
    Steps(FadeOutScene(), ClearScreen(), Transition(0), Backdrop(kBac<"ha080000">),
        Speaking<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), TextWindow(), Transition(0))
);
// clang-format on

// ---------------------------------------------------------------- the graph

// clang-format off
// Columns: scene, its steps, option count, the answers (option, acknowledgement, successor), the script position of
// an index outside the options, the successor without a choice.
constexpr TalkScene kTopicMenuScene { u"Scr8051RulesTopicMenu", kTopicMenu, 0, {}, nullptr, Basics };
// Answer 0 skips to FundsIntro, and answer 1 goes to WinningSupport. The report text reaches
// ReportScriptError only when the choice answers an index outside the two options.
constexpr TalkScene kBasicsScene { u"Scr8051RulesBasics", kBasics, 2, { {
    { u"わかったわ、次をお願い", u"かしこまりました。", u"", u"", FundsIntro },
    { u"経営と働きかけについて教えて", u"承知いたしました。", u"では、もう少し詳しく申し上げましょう。", u"", WinningSupport },
} }, u"scr/8051.txt(196)" };
// The second answer names this scene again, so the player can hear it any number of times. Each
// repeat is a fresh pass started by RunChain rather than a nested call, so the stack never grows.
constexpr TalkScene kWinningSupportScene { u"Scr8051RulesWinningSupport", kWinningSupport, 2, { {
    { u"わかったわ、次をお願い", u"かしこまりました。", u"", u"", FundsIntro },
    { u"大事なことね、もう一度お願い", u"大事なところですからな。", u"もう一度ご説明いたしましょう。", u"", WinningSupport },
} }, u"scr/8051.txt(378)" };
// The choice index picks the answer in this written order. Here 0 skips the details for
// GovernmentIntro, and 1 plays Funds.
constexpr TalkScene kFundsIntroScene { u"Scr8051RulesFundsIntro", kFundsIntro, 2, { {
    { u"資金はすべての元手ね、次へ", u"ご明察でございます。", u"", u"", GovernmentIntro },
    { u"詳しく説明してちょうだい", u"かしこまりました。", u"では、詳しくご説明いたします。", u"", Funds },
} }, u"scr/8051.txt(465)" };
// Answer 1 replays Funds from its first page. Answer 0 rejoins the path at GovernmentIntro, just
// as FundsIntro's first answer does.
constexpr TalkScene kFundsScene { u"Scr8051RulesFunds", kFunds, 2, { {
    { u"よくわかったわ", u"結構でございます。", u"", u"", GovernmentIntro },
    { u"もう一度お願い", u"かしこまりました。", u"では、もう一度はじめから。", u"", Funds },
} }, u"scr/8051.txt(709)" };
// Has no choice: optionCount 0, empty answers and a null report. PlayTalkScene answers 1 and hands
// over to GovernmentMenu.
constexpr TalkScene kGovernmentIntroScene { u"Scr8051RulesGovernmentIntro", kGovernmentIntro, 0, {}, nullptr, GovernmentMenu };
// The hub of the first entry. Finance and KnightsIntro lead into subjects whose Done answers
// return here. The third answer leads to Summary, which ends the chain.
constexpr TalkScene kGovernmentMenuScene { u"Scr8051RulesGovernmentMenu", kGovernmentMenu, 3, { {
    { u"財政のことを教えて", u"かしこまりました。", u"", u"", Finance },
    { u"騎士の運用を教えて", u"承知いたしました。", u"", u"", KnightsIntro },
    { u"政治はもうわかったわ", u"さようでございますか。", u"", u"", Summary },
} }, u"scr/8051.txt(835)" };
// kEnd as the successor: the chain stops after the summary pages.
constexpr TalkScene kSummaryScene { u"Scr8051RulesSummary", kSummary, 0, {}, nullptr, kEnd };
// Done is the third answer here but the second in the tax and investment scenes. The same option
// text therefore sits at different indices, and only the index chooses.
constexpr TalkScene kFinanceScene { u"Scr8051RulesFinance", kFinance, 3, { {
    { u"税率のことを教えて", u"かしこまりました。", u"", u"", TaxRate },
    { u"投資のことを教えて", u"承知いたしました。", u"", u"", Investment },
    Done(u"財政はわかったわ"),
} }, u"scr/8051.txt(991)" };
// Answer 2 goes to TaxRateEffects, and answer 0 goes to TaxRateOperation. Done sits between them
// at index 1.
constexpr TalkScene kTaxRateScene { u"Scr8051RulesTaxRate", kTaxRate, 3, { {
    { u"操作の仕方を教えて", u"かしこまりました。", u"", u"", TaxRateOperation },
    Done(u"財政はわかったわ"),
    { u"税率をもっと詳しく聞かせて", u"承知いたしました。", u"", u"", TaxRateEffects },
} }, u"scr/8051.txt(1164)" };
// Answer 0 goes back to TaxRate, so the player can loop between TaxRate and this scene without
// limit.
constexpr TalkScene kTaxRateOperationScene { u"Scr8051RulesTaxRateOperation", kTaxRateOperation, 3, { {
    { u"税率の話をもう一度お願い", u"かしこまりました。", u"では、はじめから。", u"", TaxRate },
    Done(u"財政はわかったわ"),
    { u"税率をもっと詳しく聞かせて", u"承知いたしました。", u"", u"", TaxRateEffects },
} }, u"scr/8051.txt(3893)" };
// The only way from the tax scenes to the investment scenes without going back through the
// government menu is answer 0.
constexpr TalkScene kTaxRateEffectsScene { u"Scr8051RulesTaxRateEffects", kTaxRateEffects, 3, { {
    { u"わかったわ、次は投資ね", u"かしこまりました。", u"", u"", Investment },
    { u"税率の話をもう一度お願い", u"承知いたしました。", u"では、はじめから。", u"", TaxRate },
    Done(u"財政はわかったわ"),
} }, u"scr/8051.txt(1362)" };
constexpr TalkScene kInvestmentScene { u"Scr8051RulesInvestment", kInvestment, 3, { {
    { u"操作の仕方を教えて", u"かしこまりました。", u"", u"", InvestmentOperation },
    Done(u"財政はわかったわ"),
    { u"五つの分野を詳しく聞かせて", u"承知いたしました。", u"", u"", InvestmentSectors },
} }, u"scr/8051.txt(1595)" };
// Answer 0 returns to Investment, and answer 2 goes on to the sectors.
constexpr TalkScene kInvestmentOperationScene { u"Scr8051RulesInvestmentOperation", kInvestmentOperation, 3, { {
    { u"投資の話をもう一度お願い", u"かしこまりました。", u"では、はじめから。", u"", Investment },
    Done(u"財政はわかったわ"),
    { u"五つの分野を詳しく聞かせて", u"承知いたしました。", u"", u"", InvestmentSectors },
} }, u"scr/8051.txt(4056)" };
// Done is answer 0 here, and answer 1 replays the scene itself.
constexpr TalkScene kInvestmentSectorsScene { u"Scr8051RulesInvestmentSectors", kInvestmentSectors, 3, { {
    Done(u"財政はわかったわ"),
    { u"もう一度お願い", u"かしこまりました。", u"では、もう一度はじめから。", u"", InvestmentSectors },
    { u"情報のことも詳しく聞かせて", u"承知いたしました。", u"", u"", Information },
} }, u"scr/8051.txt(1947)" };
// Has only two options, so a[2] is never read and AskAndEcho gets a null third option, which makes
// it a two-way choice.
constexpr TalkScene kInformationScene { u"Scr8051RulesInformation", kInformation, 2, { {
    { u"投資の話をもう一度お願い", u"かしこまりました。", u"では、はじめから。", u"", Investment },
    Done(u"財政はわかったわ"),
} }, u"scr/8051.txt(2197)" };
// kKnightsIntro ends on a pause of 20 frames rather than a question, since no choice follows.
// KnightsOverview then opens straight on its picture.
constexpr TalkScene kKnightsIntroScene { u"Scr8051RulesKnightsIntro", kKnightsIntro, 0, {}, nullptr, KnightsOverview };
// None of its answers returns to the government menu. The way back runs through LordActions,
// KnightActions or the move scenes, whose Done answers do return.
constexpr TalkScene kKnightsOverviewScene { u"Scr8051RulesKnightsOverview", kKnightsOverview, 3, { {
    { u"操作の仕方を教えて", u"かしこまりました。", u"", u"", CommandOperation },
    { u"領主の行動を教えて", u"承知いたしました。", u"", u"", LordActions },
    { u"騎士の行動を教えて", u"承知いたしました。", u"", u"", KnightActions },
} }, u"scr/8051.txt(2812)" };
// Its first answer goes back to KnightsOverview. Like the overview, it offers no Done.
constexpr TalkScene kCommandOperationScene { u"Scr8051RulesCommandOperation", kCommandOperation, 3, { {
    { u"騎士の運用を、最初からもう一度お願い", u"かしこまりました。", u"では、はじめから。", u"", KnightsOverview },
    { u"領主の行動を教えて", u"承知いたしました。", u"", u"", LordActions },
    { u"騎士の行動を教えて", u"承知いたしました。", u"", u"", KnightActions },
} }, u"scr/8051.txt(4442)" };
// Answer 0 replays the scene, answer 1 moves on to the knight actions, and Done returns to the
// government menu.
constexpr TalkScene kLordActionsScene { u"Scr8051RulesLordActions", kLordActions, 3, { {
    { u"もう一度お願い", u"かしこまりました。", u"では、もう一度はじめから。", u"", LordActions },
    { u"騎士の行動を教えて", u"承知いたしました。", u"", u"", KnightActions },
    Done(u"騎士の運用はわかったわ"),
} }, u"scr/8051.txt(3237)" };
// Answer 1 opens the move scenes, and answer 0 replays the scene.
constexpr TalkScene kKnightActionsScene { u"Scr8051RulesKnightActions", kKnightActions, 3, { {
    { u"もう一度お願い", u"かしこまりました。", u"では、もう一度はじめから。", u"", KnightActions },
    { u"移動のことを教えて", u"承知いたしました。", u"", u"", Move },
    Done(u"騎士の運用はわかったわ"),
} }, u"scr/8051.txt(3738)" };
// Move, MoveOperation and MoveDetail can reach one another and each offers Done.
constexpr TalkScene kMoveScene { u"Scr8051RulesMove", kMove, 3, { {
    { u"操作の仕方も詳しく教えて", u"かしこまりました。", u"", u"", MoveOperation },
    { u"移動をもっと詳しく聞かせて", u"承知いたしました。", u"", u"", MoveDetail },
    Done(u"騎士の運用はわかったわ"),
} }, u"scr/8051.txt(2386)" };
constexpr TalkScene kMoveOperationScene { u"Scr8051RulesMoveOperation", kMoveOperation, 3, { {
    { u"移動の話をもう一度お願い", u"かしこまりました。", u"では、はじめから。", u"", Move },
    { u"移動をもっと詳しく聞かせて", u"承知いたしました。", u"", u"", MoveDetail },
    Done(u"騎士の運用はわかったわ"),
} }, u"scr/8051.txt(4234)" };
// Its first answer leaves the move scenes for KnightsOverview, with a longer acknowledgement.
constexpr TalkScene kMoveDetailScene { u"Scr8051RulesMoveDetail", kMoveDetail, 3, { {
    { u"移動のほかの行動も教えて", u"かしこまりました。", u"では、行動のお話に戻りましょう。", u"", KnightsOverview },
    { u"移動の話をもう一度お願い", u"承知いたしました。", u"では、はじめから。", u"", Move },
    Done(u"騎士の運用はわかったわ"),
} }, u"scr/8051.txt(2611)" };
// The second entry's single page, with no choice, followed by the review menu.
constexpr TalkScene kExplanationScene { u"Scr8051RulesExplanation", kExplanation, 0, {}, nullptr, ReviewMenu };
// clang-format on

// The review menu's four subjects, offered in turn.
struct ReviewOffer
{
    // The start of the nested chain for the first three offers. For the last offer, ReviewMenuPass
    // hands KnightsIntro to the outer chain through SetNext instead of nesting.
    int scene; // the subject's first scene
    // Spoken with offer2 as one page, either at the start or after the previous offer's "other"
    // answer.
    const char16_t* offer1; // the regent's offer line
    const char16_t* offer2;
    // The middle option, index 1, of the review choice. The first and third options are the same
    // for every offer.
    const char16_t* yes; // the option that hears it again
    // Passed to ReportScriptError when the choice answers -2 on this offer.
    const char16_t* report; // the script position of an index outside the options
};
// clang-format off
// Columns: first scene, the offer's two lines, the option to hear it again, script position.
constexpr ReviewOffer kReviewOffers[] = {
    { Basics, u"試練の基本について、", u"もう一度ご説明いたしましょうか？", u"ええ、試練の基本をもう一度", u"scr/8051.txt(6155)" },
    { FundsIntro, u"資金について、", u"もう一度ご説明いたしましょうか？", u"ええ、資金の話をもう一度", u"scr/8051.txt(6224)" },
    { Finance, u"財政について、", u"もう一度ご説明いたしましょうか？", u"ええ、財政の話をもう一度", u"scr/8051.txt(6293)" },
    { KnightsIntro, u"騎士の運用について、", u"もう一度ご説明いたしましょうか？", u"ええ、騎士の運用をもう一度", u"scr/8051.txt(6363)" },
};
// clang-format on
constexpr int kOfferCount = 4;

// Declared ahead of kPasses, which takes their addresses before their bodies appear.
int ReviewMenuPass(SceneScript& s);
int ClosingPass(SceneScript& s);

// A template on a reference to a scene table entry gives each TalkScene its own plain function
// with the signature that SceneFunction takes.
template <const TalkScene& Scene> int TalkPass(SceneScript& s)
{
    const Outcome outcome = PlayTalkScene(s, Scene);
    // Named before returning because RunChain reads the successor only after RunScene returns. A
    // stopped scene or a reported index names kEnd.
    SetNext(outcome.next);
    // 1 when the scene ran through, 0 when the game stopped, or the error report's result.
    return outcome.result;
}

// Each scene's own part, in the order of Rules; the chain runs them.
constexpr SceneDef kPasses[] = {
    SceneFunction(u"Scr8051RulesTopicMenu", &TalkPass<kTopicMenuScene>),
    SceneFunction(u"Scr8051RulesBasics", &TalkPass<kBasicsScene>),
    SceneFunction(u"Scr8051RulesWinningSupport", &TalkPass<kWinningSupportScene>),
    SceneFunction(u"Scr8051RulesFundsIntro", &TalkPass<kFundsIntroScene>),
    SceneFunction(u"Scr8051RulesFunds", &TalkPass<kFundsScene>),
    SceneFunction(u"Scr8051RulesGovernmentIntro", &TalkPass<kGovernmentIntroScene>),
    SceneFunction(u"Scr8051RulesGovernmentMenu", &TalkPass<kGovernmentMenuScene>),
    SceneFunction(u"Scr8051RulesSummary", &TalkPass<kSummaryScene>),
    SceneFunction(u"Scr8051RulesFinance", &TalkPass<kFinanceScene>),
    SceneFunction(u"Scr8051RulesTaxRate", &TalkPass<kTaxRateScene>),
    SceneFunction(u"Scr8051RulesTaxRateOperation", &TalkPass<kTaxRateOperationScene>),
    SceneFunction(u"Scr8051RulesTaxRateEffects", &TalkPass<kTaxRateEffectsScene>),
    SceneFunction(u"Scr8051RulesInvestment", &TalkPass<kInvestmentScene>),
    SceneFunction(u"Scr8051RulesInvestmentOperation", &TalkPass<kInvestmentOperationScene>),
    SceneFunction(u"Scr8051RulesInvestmentSectors", &TalkPass<kInvestmentSectorsScene>),
    SceneFunction(u"Scr8051RulesInformation", &TalkPass<kInformationScene>),
    SceneFunction(u"Scr8051RulesKnightsIntro", &TalkPass<kKnightsIntroScene>),
    SceneFunction(u"Scr8051RulesKnightsOverview", &TalkPass<kKnightsOverviewScene>),
    SceneFunction(u"Scr8051RulesCommandOperation", &TalkPass<kCommandOperationScene>),
    SceneFunction(u"Scr8051RulesLordActions", &TalkPass<kLordActionsScene>),
    SceneFunction(u"Scr8051RulesKnightActions", &TalkPass<kKnightActionsScene>),
    SceneFunction(u"Scr8051RulesMove", &TalkPass<kMoveScene>),
    SceneFunction(u"Scr8051RulesMoveOperation", &TalkPass<kMoveOperationScene>),
    SceneFunction(u"Scr8051RulesMoveDetail", &TalkPass<kMoveDetailScene>),
    SceneFunction(u"Scr8051RulesExplanation", &TalkPass<kExplanationScene>),
    SceneFunction(u"Scr8051RulesReviewMenu", &ReviewMenuPass),
    SceneFunction(u"Scr8051RulesClosing", &ClosingPass),
};
// Keeps kPasses and the Rules enum the same length, so a pass added to one but not the other fails
// to compile. The order of the entries is not checked and must match the enum by hand.
static_assert(std::size(kPasses) == SceneCount);

// The review: the four subjects offered in a cycle until the princess has
// heard enough (the closing) or hears the knights' operation again (the
// review ends with that chain).
int ReviewMenuPass(SceneScript& s)
{
    // Named first so that every early return below ends the chain. Only the "enough" answer and
    // the last offer's "again" answer name a successor.
    SetNext(kEnd);
    // The first offer's lines are spoken once here. Later offers are spoken by the "other" branch,
    // and the first offer is spoken again after a wrap.
    if (!RunSteps(s,
            Steps(kMaidListens, kRegentSpeaks,
                Speaks<Cast::kRegent>(kReviewOffers[0].offer1, kReviewOffers[0].offer2, u"")),
            u"Scr8051RulesReviewMenu"))
        return 0;
    // k is the current offer, always 0..3, and indexes kReviewOffers.
    for (int k = 0;;)
    {
        const ReviewOffer& offer = kReviewOffers[k];
        // Option 0 closes the review, option 1 hears the subject again, and option 2 moves to the
        // next subject.
        const int index = AskAndEcho(s, u"もう十分よ", offer.yes, u"ほかの説明がいいわ");
        // The game stopped during the choice or the echo.
        if (index == -1)
            return 0;
        // An index outside the three options. On offers 0..2 the menu moves to the next offer's
        // choice without speaking its lines. On the last offer the review ends with the report's
        // result, since the successor is still kEnd.
        if (index == -2)
        {
            const int reported = s.Drama->ReportScriptError(offer.report);
            if (k == kOfferCount - 1)
                return reported;
            ++k;
            continue;
        }
        // "Enough": the outer chain goes on to ClosingPass.
        if (index == 0)
        {
            if (!Acknowledge(s, u"かしこまりました。"))
                return 0;
            SetNext(Closing);
            return 1;
        }
        if (index == 1)
        {
            if (!Acknowledge(s, u"かしこまりました。"))
                return 0;
            // The knights subject is handed to the outer chain rather than nested. No scene
            // reachable from KnightsIntro names ReviewMenu, so the review does not resume after
            // it.
            if (k == kOfferCount - 1)
            {
                SetNext(KnightsIntro);
                return 1;
            }
            // The subject's whole chain, then straight to the next offer.
            // The chain's own result is not consulted; a game that stopped
            // inside it ends the review here.
            RunChain(s, kPasses, offer.scene);
            // The nested chain leaves its own last successor in the shared slot. Resetting it
            // keeps this pass's successor at kEnd for the returns that follow. For example, offer
            // 1 runs FundsIntro, GovernmentIntro and the government menu onward until Summary
            // names kEnd.
            SetNext(kEnd);
            // A stop inside the nested chain is caught here, since the chain's own result is
            // dropped.
            if (!CanContinue(s))
                return 0;
            // Goes straight to the next offer's choice; that offer's lines are not spoken on this
            // path.
            ++k;
            continue;
        }
        // "Other" on the last offer: a hesitant reply, then the first offer's lines, so the cycle
        // runs 0, 1, 2, 3, 0 and so on.
        if (k == kOfferCount - 1)
        {
            if (!RunSteps(s,
                    Steps(kMaidListens, kRegentSpeaks,
                        Speaks<Cast::kRegent>(u"承知いたしました。", u"では……ええと、そうですな。", u"")),
                    nullptr)
                || !RunSteps(s,
                    Steps(kMaidListens, kRegentSpeaks,
                        Speaks<Cast::kRegent>(kReviewOffers[0].offer1, kReviewOffers[0].offer2, u"")),
                    nullptr))
                return 0;
            k = 0;
            continue;
        }
        // "Other" on offers 0..2: the acknowledgement and the next offer's lines share one page.
        // For example, from k = 1 the regent offers finance and k becomes 2.
        const ReviewOffer& nextOffer = kReviewOffers[k + 1];
        if (!RunSteps(s,
                Steps(kMaidListens, kRegentSpeaks,
                    Speaks<Cast::kRegent>(u"承知いたしました。", nextOffer.offer1, nextOffer.offer2)),
                nullptr))
            return 0;
        ++k;
    }
}

// The closing: thanks, the contract rule of the game mode, the maid's word
// on stamina, and the office stage for the caller's next page. The game
// mode read is left in Result.
int ClosingPass(SceneScript& s)
{
    // Named first, so the closing always ends the chain.
    SetNext(kEnd);
    if (!RunSteps<kClosingThanks>(s, u"Scr8051RulesClosing"))
        return 0;
    // The raw mode is stored as the script's result before it is checked, so a caller sees it even
    // when the error page is shown.
    const int mode = ReadVar(s, GAMEMODE);
    s.Result() = mode;
    // Only these two modes have contract pages; for example, mode 8 plays kContractNormal over the
    // contract picture.
    if (mode == kExpertMode || mode == kNormalMode)
    {
        if (!RunSteps(s,
                mode == kExpertMode ? std::span<const Step>(kContractExpert) : std::span<const Step>(kContractNormal),
                u"Scr8051RulesClosing"))
            return 0;
    }
    else
    {
        // Any other mode gets the error page and then a report whose result is not used. The
        // maid's closing still plays.
        if (!RunSteps<kGameModeError>(s, u"Scr8051RulesClosing"))
            return 0;
        s.Drama->ReportScriptError(u"scr/8051.txt(6500)");
    }
    // The pass answers the maid's closing result, not the report's result or the mode.
    return RunSteps<kClosingMaid>(s, u"Scr8051RulesClosing");
}

// A scene played by name runs the chain from it.
template <int Start> int Enter(SceneScript& s)
{
    // The chain may pass through many scenes, and the result answered is the last pass's. For
    // example, entering Basics and choosing onward until Summary answers Summary's result.
    return RunChain(s, kPasses, Start);
}

// The entry points played by name, with one entry per pass plus the bare office stage. Their names
// match kPasses one for one, but each entry runs a whole chain from its scene. The pass table is
// reached only through RunChain.
constexpr SceneDef kScenes[] = {
    Scene<kSetStage>(u"Scr8051RulesSetStage"),
    SceneFunction(u"Scr8051RulesTopicMenu", &Enter<TopicMenu>),
    SceneFunction(u"Scr8051RulesBasics", &Enter<Basics>),
    SceneFunction(u"Scr8051RulesWinningSupport", &Enter<WinningSupport>),
    SceneFunction(u"Scr8051RulesFundsIntro", &Enter<FundsIntro>),
    SceneFunction(u"Scr8051RulesFunds", &Enter<Funds>),
    SceneFunction(u"Scr8051RulesGovernmentIntro", &Enter<GovernmentIntro>),
    SceneFunction(u"Scr8051RulesGovernmentMenu", &Enter<GovernmentMenu>),
    SceneFunction(u"Scr8051RulesSummary", &Enter<Summary>),
    SceneFunction(u"Scr8051RulesFinance", &Enter<Finance>),
    SceneFunction(u"Scr8051RulesTaxRate", &Enter<TaxRate>),
    SceneFunction(u"Scr8051RulesTaxRateOperation", &Enter<TaxRateOperation>),
    SceneFunction(u"Scr8051RulesTaxRateEffects", &Enter<TaxRateEffects>),
    SceneFunction(u"Scr8051RulesInvestment", &Enter<Investment>),
    SceneFunction(u"Scr8051RulesInvestmentOperation", &Enter<InvestmentOperation>),
    SceneFunction(u"Scr8051RulesInvestmentSectors", &Enter<InvestmentSectors>),
    SceneFunction(u"Scr8051RulesInformation", &Enter<Information>),
    SceneFunction(u"Scr8051RulesKnightsIntro", &Enter<KnightsIntro>),
    SceneFunction(u"Scr8051RulesKnightsOverview", &Enter<KnightsOverview>),
    SceneFunction(u"Scr8051RulesCommandOperation", &Enter<CommandOperation>),
    SceneFunction(u"Scr8051RulesLordActions", &Enter<LordActions>),
    SceneFunction(u"Scr8051RulesKnightActions", &Enter<KnightActions>),
    SceneFunction(u"Scr8051RulesMove", &Enter<Move>),
    SceneFunction(u"Scr8051RulesMoveOperation", &Enter<MoveOperation>),
    SceneFunction(u"Scr8051RulesMoveDetail", &Enter<MoveDetail>),
    SceneFunction(u"Scr8051RulesExplanation", &Enter<Explanation>),
    SceneFunction(u"Scr8051RulesReviewMenu", &Enter<ReviewMenu>),
    SceneFunction(u"Scr8051RulesClosing", &Enter<Closing>),
};

} // namespace

// Hands out the entry table, not the pass table.
std::span<const SceneDef> RulesTutorialScenes()
{
    return kScenes;
}

} // namespace GTav
