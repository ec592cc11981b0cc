// The homeland noble and the kingdom's distortion: a stranger from the black
// noble's homeland brings the princess a prophet's gem and may be spied on;
// creatures of darkness rise in riots at the black noble's call, the
// princess decides how to meet them, the riots wear the territories down,
// and the stranger offers to end them for a promise. Choices go back to the
// rules in elements 10 and 11 of the event trace.
#include "scenario/maincast/BlackNobleCast.h"
#include "scenario/maincast/BlackNobleScenes.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/PickedScenes.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;
using namespace BlackNobleCast;

// Goods code granted in the accept branch of kAudienceB. The same constant feeds GiveItem and
// GoodsPage, so the page always describes the gem that was given.
constexpr int kGemGoods = 1523;
// Cut-off that KingdomDistortionV2 applies to area field 12 of kHomeSeat. A value of 3599 selects
// kCouncil2Scene (two options); 3600 or more selects kCouncil3Scene, which adds the option to ask
// the association.
constexpr int kAssociationThreshold = 3600;
// Area index whose field 12 KingdomDistortionV2 reads to pick between the two councils.
constexpr int kHomeSeat = 1;
// Area index that Aftermath skips, so this seat alone keeps its value or funds when the riots do
// their damage.
constexpr int kBlackNobleSeat = 3;

// clang-format off
constexpr auto kRegentSpeaks = Steps(Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2));
// Same layout as kRegentSpeaks but with pose 62 for the regent. The scenes switch to it for grave
// lines and go back to kRegentSpeaks afterwards.
constexpr auto kRegentGrave = Steps(Speaking<Cast::kRegent, 62>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2));
// Maid speaking on Figure2 while the regent stays silent on Figure1; paired with kRegentSpeaks in
// the dialogues.
constexpr auto kMaidSpeaks = Steps(Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 4>(Layer::Figure2));
// Maid speaking with pose 64, the grave counterpart of kMaidSpeaks.
constexpr auto kMaidGrave = Steps(Silent<Cast::kRegent, 2>(Layer::Figure1), Speaking<Cast::kMaid, 64>(Layer::Figure2));
// Puts Raoul's face in the face window and silences the regent's figure. It goes before each
// Speaks<Cast::kStranger>, so the stranger's lines show Raoul's face under the stranger's name.
constexpr auto kVisitor = Steps(CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1));
// Turns back from kVisitor: the princess's face returns and the regent's figure speaks. The
// audience scenes alternate kVisitor and kRegentAudience line by line.
constexpr auto kRegentAudience = Steps(CastFace<Cast::kPrincess, 0, 1>(), Speaking<Cast::kRegent, 3>(Layer::Figure1));

// First half of the audience. The regent and maid discuss the visitor, then an EndScene step is
// followed by a new backdrop and the audience itself. The list ends on the stranger asking for an
// answer, with no choice and no EndScene; Audience runs kAudienceB straight after it to supply
// both.
constexpr auto kAudienceA = Steps(
    Music(0, kMus<"06">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 2>(Layer::Figure1),
    Silent<Cast::kMaid, 4>(Layer::Figure2), Wait(30, 30), WindowWithFace(),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 1>(), u"姫様、謁見を願い出ている者がおります。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 31, 1>(), u"まあ、どなたですの？"),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 2>(), u"聞いたこともない国の領主だと名乗っております。", u"耳の尖った、妙な男で。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 31, 2>(), u"耳の尖った……？"),
    kRegentGrave, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 3>(), u"姫様への贈り物を携えているそうです。"),
    kMaidGrave, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 31, 3>(), u"……わたくし、その方に心当たりがございます。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 4>(), u"知っているのか？"),
    kMaidGrave, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 31, 4>(), u"祭りの夜、姫様を無理やり踊りに連れ出した、", u"あの仮面の殿方ですわ。"),
    kRegentGrave, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 5>(), u"……油断なりませんな。", u"ともかく、会うだけ会ってみましょう。"),
    EndScene(),
    Music(0, kMus<"13">), Backdrop(kBac<"ha070000">), Silent<Cast::kRegent, 3>(Layer::Figure1), Wait(30, 30), TextWindow(),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 1>(), u"お初にお目にかかる、姫君。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 6>(), u"遠路はるばる、ようこそ参られた。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 2>(), u"私は黒衣の貴族に仕える、", u"辺境の小さな領主にすぎぬ。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 3>(), u"主の名代として、", u"光の御子にご挨拶に参った。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 7>(), u"黒衣の貴族の……。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 4>(), u"警戒なさるのはもっともだ。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 5>(), u"だが、今日は争いに来たのではない。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 8>(), u"では、何のために？"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 6>(), u"贈り物を届けに来たのだ。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 7>(), u"これは、名高い予言者の遺した宝石。", u"目の形をしているだろう。"),
    Speaking<Cast::kMaid, 4>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 31, 5>(), u"まあ……なんて不気味な。"),
    Silent<Cast::kMaid, 4>(Layer::Figure2), kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 8>(), u"不気味とは手厳しい。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 9>(), u"その宝石には、何か力が？"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 9>(), u"この目は、遠く離れた場所の出来事を映す。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 10>(), u"国じゅうのどこで何が起きているか、", u"手に取るように分かるのだ。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 10>(), u"それほどの品を、なぜ姫様に。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 11>(), u"主が、姫君に興味を抱いておられる。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 12>(), u"王となる者には、遠くを見る目が要る。", u"主はそうお考えだ。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 11>(), u"……見返りに、何を求めるおつもりか。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 13>(), u"何も。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 14>(), u"ただの気まぐれだと思っていただきたい。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 31, 12>(), u"姫様、いかがなさいますか。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 15>(), u"受け取るも受け取らぬも、姫君の自由だ。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 16>(), u"さあ、光の御子よ。", u"お返事を聞かせてもらおう。")
);

// First option of the gem choice; under the AcceptGem label it is also spoken as the princess's
// line.
constexpr const char16_t* kAcceptGem = u"ありがたくいただきます";
// Second option of the gem choice, echoed under the RefuseGem label.
constexpr const char16_t* kRefuseGem = u"お受けできません";

// Labels for kAudienceB. Farewell is the join after both answers and also the target of IfReplay,
// which skips the gem grant.
enum class AudienceB { AcceptGem = 1, RefuseGem, Farewell };
// The gem choice, with the princess's face restored first so the prompt keeps it. On accept, the
// gem is given and its page shown unless IfReplay jumps to Farewell. Refuse falls into Farewell
// without a Goto. The list ends with EndScene, which closes the whole audience.
constexpr auto kAudienceB = Steps(
    CastFace<Cast::kPrincess, 0, 1>(), ChoicePromptKeepingFace(),
    Choose(u"scr/0520.txt(1290)", kAcceptGem, kRefuseGem),
    Branch(AudienceB::AcceptGem, AudienceB::RefuseGem),
    Goto(AudienceB::Farewell),
    Label(AudienceB::AcceptGem), Speaks<Cast::kPrincess>(kAcceptGem),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 17>(), u"賢明なご判断だ。", u"主もさぞお喜びになろう。"),
    ReplayGuard(), IfReplay(AudienceB::Farewell),
    Sound(kSnd<"068">), GiveItem(kGemGoods), CastFace<Cast::kGoodsNotice, 0, 1>(), TextWindow(), GoodsPage(kGemGoods),
    Goto(AudienceB::Farewell),
    Label(AudienceB::RefuseGem), Speaks<Cast::kPrincess>(kRefuseGem),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 18>(), u"ふむ、用心深いことだ。", u"それもまたよかろう。"),
    Label(AudienceB::Farewell),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 31, 19>(), u"では、これにて失礼する。", u"いずれまた、お目にかかろう。"),
    ClearLayer(Layer::Face), Sound(kSnd<"008">), Transition(20), Pause(30),
    EndScene());

// Labels for kSuspicionA; both answers join at End.
enum class SuspicionA { SendSpies = 1, LetThemBe, End };
// IntoTrace(CGTavScr::kSceneChoice) records the picked index, which Suspicion reads back through
// s.SceneChoice() (0 for sending spies). Both branches only echo the answer before the fade. The
// list then cuts to Raoul at home with Elise and ends without EndScene, leaving Suspicion to
// decide how the scene closes.
constexpr auto kSuspicionA = Steps(
    Backdrop(kBac<"ha080000">), Wait(20, 20), WindowWithFace(), Speaks<Cast::kRegent, 23>(Layer::Figure1, u"怪しい男でしたな。", u"聞いたこともない国に、値のつけようもない宝石。"),
    Speaks<Cast::kRegent>(u"姫様、密偵を放ってあの男の素性を", u"探らせてはいかがでしょう。"),
    ChoicePrompt(Silent<Cast::kRegent, 3>(Layer::Figure1)),
    Choose(u"scr/0520.txt(1354)", u"密偵を放って", u"放っておきましょう").IntoTrace(CGTavScr::kSceneChoice),
    Branch(SuspicionA::SendSpies, SuspicionA::LetThemBe),
    Goto(SuspicionA::End),
    Label(SuspicionA::SendSpies), Speaks<Cast::kPrincess>(u"密偵を放って"), Goto(SuspicionA::End),
    Label(SuspicionA::LetThemBe), Speaks<Cast::kPrincess>(u"放っておきましょう"),
    Label(SuspicionA::End),
    FadeOutScene(),
    ClearScreen(), HideTextWindow(), Music(0, nullptr), Backdrop(kBac<"ha150000">), Wait(0, 10), TextWindow(),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"お帰りなさいませ、旦那様。", u"贈り物は、受け取っていただけましたか？"),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 32, 1>(), u"さて、どうだったかな。"),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"まあ、はぐらかして。", u"ずいぶんと楽しそうなお顔ですこと。"),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 32, 2>(), u"……あの娘は、似ているのだ。"),
    CastFace<Cast::kElise, 0, 1>(), Speaks<Cast::kElise>(u"似ている？　どなたにですの？"),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 32, 3>(), u"遠い昔、私が知っていた者にな。"));

// The spy's report as a standalone list ending in EndScene. It is wrapped as
// kScr0520ContextOfFear, which Suspicion runs and kScenes registers.
constexpr auto kContextOfFear = Steps(
    Music(0, nullptr), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha080000">), Silent<Cast::kRegent, 3>(Layer::Figure1), Wait(0, 10),
    TextWindow(),
    CastFace<Cast::kSpy, 0, 1>(), Speaks<Cast::kSpy>(u"……ただいま戻りました。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 35, 1>(), u"ご苦労。", u"あの男の素性は分かったか。"),
    CastFace<Cast::kSpy, 0, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kSpy>(u"それが……何も分かりませんでした。"),
    Speaks<Cast::kSpy>(u"後をつけても、角を曲がるたびに姿が消えるのです。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 35, 2>(), u"そなたほどの者が、見失ったと？"),
    CastFace<Cast::kSpy, 0, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kSpy>(u"変装しても、必ず見破られました。"),
    Speaks<Cast::kSpy>(u"一度など、振り返って笑いかけてきたのです。", u"ご苦労、と。"),
    Speaks<Cast::kSpy>(u"あの目を見たとき……", u"体の芯から震えが止まりませんでした。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 35, 3>(), u"……それほどの相手か。"),
    CastFace<Cast::kSpy, 0, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1), Speaks<Cast::kSpy>(u"申し訳ございません。"),
    Speaks<Cast::kSpy>(u"あの男には、二度と近づきたくありません。", u"失礼いたします。"),
    Sound(kSnd<"026">), ClearLayer(Layer::Face), Wait(10, 20, kTrs<"2">),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 35, 4>(), u"熟練の密偵をここまで怯えさせるとは。", u"あの男、いったい何者なのだ……。"),
    EndScene());

// A plain Step array rather than Steps(). On Figure2, Vincent's figure switches between code 2031,
// used for his lines with the face window cleared, and code 2030, used for the werewolf's lines
// with the werewolf's face shown. After the pause, the figure layer is cleared and the masked
// shifter's face replaces it.
constexpr Step kPlot[] = {
    Music(0, kMus<"14">), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ha170000">), Wait(0, 10), TextWindow(),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"よう、森の兄弟。探したぞ。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"人間の騎士が、何の用だ。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"俺は闇の血を引く騎士だ。", u"お前たちの側の者さ。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"……闇の血だと？"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"黒衣の貴族が目覚めた。", u"あの方が、闇の眷属に呼びかけておられる。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"黒衣の貴族が……本当か。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"ああ。人間どもに思い知らせる時が来たのだ。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"だが、俺たちはもう数も少ない。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"数など問題ではない。", u"街道を襲い、町を脅かせばいい。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"人間どもの討伐隊が来たらどうする。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"あの方が守ってくださる。", u"二百年前とは違うのだ。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"……二百年前、俺の祖父は聖騎士に殺された。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"ならば、その恨みを晴らせ。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"森の仲間にも声をかけてみよう。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"頼んだぞ。", u"山の連中にも、俺から話をつけておく。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"本当に、黒衣の貴族が後ろ盾なのだな。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"疑うなら、その目で確かめるがいい。", u"闇の時代が戻ってくるのをな。"),
    CastFace<Cast::kWerewolf, 0, 1>(), FigureByCode<Cast::kVincent, 2030>(Layer::Figure2), Speaks<Cast::kWerewolf>(u"……分かった。乗ろう。"),
    ClearLayer(Layer::Face), FigureByCode<Cast::kVincent, 2031>(Layer::Figure2), Speaks<Cast::kVincent>(u"そうこなくてはな。"),
    Speaks<Cast::kVincent>(u"月が満ちたら、街道へ出ろ。"),
    Speaks<Cast::kVincent>(u"行け、兄弟。"),
    HideTextWindow(), Sound(kSnd<"008">), Transition(10), Pause(30), Pause(30), Pause(20),
    TextWindow(), Speaks<Cast::kVincent>(u"……ふ、ふふふ。単純な獣め。"),
    ClearLayer(Layer::Figure2), CastFace<Cast::kMaskedShifter, 0, 1>(), Wait(30, 30, kTrs<"5">),
    Speaks<Cast::kMaskedShifter>(u"闇の血を引く騎士、か。", u"借り物の姿も、なかなか役に立つ。"),
    Speaks<Cast::kMaskedShifter>(u"黒衣の貴族の名を出せば、", u"獣どもは面白いように踊ってくれる。"),
    Speaks<Cast::kMaskedShifter>(u"人間どもよ、思い知るがいい。", u"我らを森の奥へ追いやった報いをな。"),
    EndScene(),
};

// Riots across the roads, then the regent's briefing, ending on his request for a decision with no
// choice. The choice comes from kCouncil2 or kCouncil3, which both run right after this scene and
// begin with ChoicePromptKeepingFace.
constexpr auto kRiots = Steps(
    Music(0, kMus<"13">), ClearScreen(), HideTextWindow(), Backdrop(kMessageBackdrop), TextWindow(),
    Speaks<Cast::kNarration>(u"それからほどなくして、", u"王国の各地で異変が起こり始めた。").In(10),
    Sound(kSnd<"002">), Backdrop(kBac<"ha040100">),
    CastFace<Cast::kTravellingMerchant, 0, 1>(), Speaks<Cast::kTravellingMerchant>(u"な、なんだ！？", u"荷馬車が襲われている！"),
    CastFace<Cast::kMercenary, 0, 1>(), Speaks<Cast::kMercenary>(u"下がってろ、商人！", u"獣どもだ！"),
    CastFace<Cast::kTravellingMerchant, 0, 1>(), Speaks<Cast::kTravellingMerchant>(u"こんな街道に魔物が出るなんて、", u"聞いてないぞ！"),
    Sound(kSnd<"011">),
    CastFace<Cast::kMercenary, 0, 1>(), Speaks<Cast::kMercenary>(u"くそっ、数が多すぎる！"),
    CastFace<Cast::kTravellingMerchant, 0, 1>(), Speaks<Cast::kTravellingMerchant>(u"積み荷は捨てていい！", u"命あっての物種だ！"),
    Sound(kSnd<"027">),
    CastFace<Cast::kMercenary, 0, 1>(), Speaks<Cast::kMercenary>(u"走れ！　振り返るな！"),
    CastFace<Cast::kWerewolf, 0, 1>(), Speaks<Cast::kWerewolf>(u"逃がすな！", u"人間どもに思い知らせてやれ！"),
    Speaks<Cast::kWerewolf>(u"黒衣の貴族の名のもとに！"),
    HideTextWindow(), Sound(kSnd<"069">), Backdrop(kBac<"ib010000">), Wait(30, 30), TextWindow(),
    CastFace<Cast::kMercenary, 0, 1>(), Speaks<Cast::kMercenary>(u"あちこちの街道で、同じことが起きてる。"),
    Speaks<Cast::kMercenary>(u"商人も旅人も、もう怖くて外を歩けねえ。"),
    CastFace<Cast::kTravellingMerchant, 0, 1>(), Speaks<Cast::kTravellingMerchant>(u"これじゃ、商売あがったりだ……。"),
    Sound(kSnd<"061">), FadeOutScene(),
    Sound(nullptr), Backdrop(kBac<"ha080000">), Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 1>(), u"姫様、急ぎお耳に入れたいことが。"),
    Speaks<Cast::kRegent, 62>(Layer::Figure1, Voice<Cast::kRegent, 520, 41, 2>(), u"各地で、闇の眷属が暴れております。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 41, 1>(), u"闇の眷属が……？"),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 3>(), u"人狼や魔物が、街道で旅人を襲っているのです。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 4>(), u"それも、一か所や二か所ではありません。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 520, 41, 2>(), u"まさか、あの男が……。"),
    Speaking<Cast::kRegent, 62>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 5>(), u"黒衣の貴族の呼びかけに応じた、", u"という噂が広まっております。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 6>(), u"このままでは、交易も滞り、", u"民の暮らしが立ち行かなくなります。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 520, 41, 3>(), u"討伐の兵を出すべきではありませんの？"),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 7>(), u"相手は神出鬼没。", u"兵を出しても、追いつけるかどうか。"),
    Speaks<Cast::kRegent, 62>(Layer::Figure1, Voice<Cast::kRegent, 520, 41, 8>(), u"下手に手を出せば、かえって被害が広がります。"),
    kMaidSpeaks, Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 41, 4>(), u"では、どうすれば……。"),
    kRegentSpeaks, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 9>(), u"いくつか手はあります。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 10>(), u"しばらく様子を見るか、", u"金をかけて街道の見回りを増やすか。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 520, 41, 5>(), u"姫様、ご決断を。"),
    Speaking<Cast::kRegent, 22>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 41, 11>(), u"姫様、いかがなさいますか。")
);

// Outcome of leaving the riots alone. After the regent's reply, an EndScene step is followed by
// narration on the message backdrop and a final EndScene.
constexpr auto kLeftAlone = Steps(
    Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 520, 44, 1>(), u"承知しました。", u"時が経てば、騒ぎも収まりましょう。"),
    EndScene(),
    Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"姫は騒ぎを静観することにした。"),
    Speaks<Cast::kNarration>(u"諸侯の多くもまた、", u"同じ判断を下したのであった。"),
    EndScene());

// Outcome of paying for road patrols; same shape as kLeftAlone, with different voice numbers and
// narration.
constexpr auto kRoadPatrols = Steps(
    Speaks<Cast::kRegent, 2>(Layer::Figure1, Voice<Cast::kRegent, 520, 45, 1>(), u"承知しました。", u"街道の見回りを増やし、被害を抑えましょう。"),
    EndScene(),
    Backdrop(kMessageBackdrop), TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"姫は金を投じ、街道の警備を固めさせた。"),
    Speaks<Cast::kNarration>(u"諸侯の多くもまた、", u"同じ判断を下したのであった。"),
    EndScene());

// Outcome of asking the association. Unlike the other two outcomes, it opens with an EndScene step
// before its narration and the bishop's visit, and it ends with a closing EndScene.
constexpr auto kAssociationQuells = Steps(
    EndScene(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"姫の使いが、協会の司教のもとへ走った。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha070000">), Music(30, kMus<"11">), Wait(20, 20), TextWindow(),
    Music(0, kMus<"11">), CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kCelestin, 3>(Layer::Figure1, Voice<Cast::kCelestin, 520, 46, 1>(), u"お呼びにより参上しました、姫君。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 520, 46, 2>(), u"闇の眷属の騒ぎ、協会も憂慮しております。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 520, 46, 3>(), u"闇を祓うは我らの務め。", u"お任せいただきたい。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 520, 46, 4>(), u"三日。三日で鎮めてご覧に入れましょう。"),
    Speaks<Cast::kCelestin>(Voice<Cast::kCelestin, 520, 46, 5>(), u"協会の騎士たちの力、とくとご覧あれ。"),
    FadeOutScene(),
    TextWindow(), CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"司教の言葉どおり、", u"協会の騎士たちが各地へ散っていった。"),
    Speaks<Cast::kNarration>(u"そして、三日が過ぎた。"),
    HideTextWindow(), Transition(0), Backdrop(kBac<"ha080000">), Speaking<Cast::kRegent, 3>(Layer::Figure1), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 46, 1>(), u"騒ぎは収まりました。", u"協会の力、恐るべしですな。"),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"闇の眷属の騒ぎは、嘘のように鎮まっていった。"),
    EndScene());

// clang-format on

constexpr SceneDef kLeftAloneScene = Kit::Scene<kLeftAlone>(u"Scr0520RiotsLeftAlone");
// Wrapped as a SceneDef so that both council lists can Call it; it is also listed in kScenes.
constexpr SceneDef kRoadPatrolsScene = Kit::Scene<kRoadPatrols>(u"Scr0520RoadPatrols");
// Only kCouncil3 calls this outcome, so it can only play when the threshold in KingdomDistortionV2
// selects that council.
constexpr SceneDef kAssociationScene = Kit::Scene<kAssociationQuells>(u"Scr0520AssociationQuellsRiots");

// clang-format off
constexpr const char16_t* kLeaveIt = u"いずれ収まるわ、放っておきましょう";
// Second council option, shared by kCouncil2 and kCouncil3 at index 1 in both.
constexpr const char16_t* kPatrols = u"お金をかけて街道の見回りを増やして";
// Third option, offered only by kCouncil3.
constexpr const char16_t* kAskAssociation = u"協会に頼みましょう";

// Labels for kCouncil2; there is no join label, because each branch returns or ends the list.
enum class Council2 { LeaveIt = 1, Patrols };
// The choice is recorded into the scene-choice trace. If Branch takes neither label, the Return
// right after it ends the list. The LeaveIt branch needs its own Return, or it would run on into
// the Patrols label and call both outcomes; the last branch ends the list on its own.
constexpr auto kCouncil2 = Steps(
    ChoicePromptKeepingFace(), Silent<Cast::kRegent, 2>(Layer::Figure1),
    Choose(u"scr/0520.txt(1841)", kLeaveIt, kPatrols).IntoTrace(CGTavScr::kSceneChoice),
    Branch(Council2::LeaveIt, Council2::Patrols),
    Return(),
    Label(Council2::LeaveIt), Speaks<Cast::kPrincess>(kLeaveIt), Call(kLeftAloneScene), Return(),
    Label(Council2::Patrols), Speaks<Cast::kPrincess>(kPatrols), Call(kRoadPatrolsScene));

// Labels for kCouncil3; option indices 0 to 2 map to these in order.
enum class Council3 { LeaveIt = 1, Patrols, AskAssociation };
// Same pattern as kCouncil2 with a third branch. The regent's silent pose is set after Choose
// here, but before it in kCouncil2. Each of the first two branches needs its Return so that only
// one outcome scene is called.
constexpr auto kCouncil3 = Steps(
    ChoicePromptKeepingFace(),
    Choose(u"scr/0520.txt(1883)", kLeaveIt, kPatrols, kAskAssociation).IntoTrace(CGTavScr::kSceneChoice),
    Silent<Cast::kRegent, 2>(Layer::Figure1),
    Branch(Council3::LeaveIt, Council3::Patrols, Council3::AskAssociation),
    Return(),
    Label(Council3::LeaveIt), Speaks<Cast::kPrincess>(kLeaveIt), Call(kLeftAloneScene), Return(),
    Label(Council3::Patrols), Speaks<Cast::kPrincess>(kPatrols), Call(kRoadPatrolsScene), Return(),
    Label(Council3::AskAssociation), Speaks<Cast::kPrincess>(kAskAssociation), Call(kAssociationScene));

// clang-format on

int Audience(SceneScript& s)
{
    // Both halves run under the same scene name. If the first half fails, the function returns 0
    // without starting the choice.
    if (!RunSteps(s, kAudienceA, u"Scr0520HomelandNobleAudience"))
        return 0;
    // The second half's result becomes the scene's result, so its closing EndScene decides the
    // return value.
    return RunSteps(s, kAudienceB, u"Scr0520HomelandNobleAudience");
}

} // namespace

// Sits between the two anonymous-namespace blocks so that Suspicion, defined below, and kScenes
// can both refer to it.
constexpr SceneDef kScr0520ContextOfFear = Kit::Scene<kContextOfFear>(u"Scr0520ContextOfFear");

namespace
{

// The suspicion; from the gallery the spy's report follows when one was sent.
int Suspicion(SceneScript& s)
{
    // Runs the suspicion list; a failure returns 0 before the replay flag is touched.
    if (!RunSteps(s, kSuspicionA, u"Scr0520HomelandNobleSuspicion"))
        return 0;
    // ReplayMode is overwritten from IsFunMode on each call, so any earlier value is discarded.
    s.ReplayMode() = s.Data->IsFunMode();
    // Outside that mode, the function returns 1 right after the list and skips both the spy's
    // report and the EndScene call below.
    if (!s.ReplayMode())
        return 1;
    // Index 0 is the first option, "密偵を放って", recorded by IntoTrace in kSuspicionA; letting him be
    // (index 1) goes straight to EndScene.
    if (s.SceneChoice() == 0)
    {
        // Fades the current scene and waits 30 frames before the report, then checks whether play
        // can continue.
        FadeOutScene(s);
        s.Drama->WaitFrames(30);
        if (!CanContinue(s))
            return 0;
        // The report runs as its own scene; its result is ignored, and only CanContinue decides
        // whether to go on.
        RunScene(s, kScr0520ContextOfFear);
        if (!CanContinue(s))
            return 0;
    }
    // EndScene closes the suspicion scene on both replay paths, and its value is returned.
    return EndScene(s);
}

// Wraps Audience under the same name that its RunSteps calls use, so the steps and the registered
// scene share one name.
constexpr SceneDef kAudienceRoot = Kit::SceneFunction(u"Scr0520HomelandNobleAudience", &Audience);
// The same pairing of name and function for Suspicion.
constexpr SceneDef kSuspicionScene = Kit::SceneFunction(u"Scr0520HomelandNobleSuspicion", &Suspicion);
// Pure step list; it is called from both KingdomDistortion paths.
constexpr SceneDef kPlotScene = Kit::Scene<kPlot>(u"Scr0520DistortionPlot");
constexpr SceneDef kRiotsScene = Kit::Scene<kRiots>(u"Scr0520DistortionRiots");
// One of the two councils that KingdomDistortionV2 chooses between; kKingdomDistortion always
// calls this one.
constexpr SceneDef kCouncil2Scene = Kit::Scene<kCouncil2>(u"Scr0520RiotCouncil2");
// Council with the association option, reached only through the threshold test in
// KingdomDistortionV2.
constexpr SceneDef kCouncil3Scene = Kit::Scene<kCouncil3>(u"Scr0520RiotCouncil3");

// Entry list for the homeland noble: the audience, a Check step, then the suspicion scene.
constexpr Step kHomelandNoble[] = {
    Call(kAudienceRoot),
    Check(),
    Call(kSuspicionScene),
};

// Step-list path: plot, fade, riots, then always kCouncil2Scene, with a Check after each of the
// first three steps. KingdomDistortionV2 follows the same order in code but picks the council by
// threshold.
constexpr Step kKingdomDistortion[] = {
    Call(kPlotScene),
    Check(),
    FadeOutScene(),
    Check(),
    Call(kRiotsScene),
    Check(),
    Call(kCouncil2Scene),
    EndScene(),
};

// Returns 0 as soon as any step cannot continue; otherwise it returns the result of the chosen
// council scene.
int KingdomDistortionV2(SceneScript& s)
{
    // Area field 12 of the home seat is read before any scene runs and held in s.Result() until
    // the council is picked at the end.
    s.Result() = GetAreaField(s, 12, kHomeSeat);
    // Each RunScene result is discarded; only CanContinue decides whether the next step runs.
    RunScene(s, kPlotScene);
    if (!CanContinue(s))
        return 0;
    // The fade between plot and riots matches the FadeOutScene step in kKingdomDistortion.
    FadeOutScene(s);
    if (!CanContinue(s))
        return 0;
    RunScene(s, kRiotsScene);
    if (!CanContinue(s))
        return 0;
    // Example: with 4000 stored, 4000 < 3600 is false, so Picked<kCouncil3Scene>() runs and the
    // association option is offered. With 3000 stored, kCouncil2Scene runs.
    return RunScene(s, s.Result() < kAssociationThreshold ? Picked<kCouncil2Scene>() : Picked<kCouncil3Scene>());
}

// clang-format off
constexpr Step kDamageByValue[] = {
    Music(0, nullptr), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ib010000">), Sound(kSnd<"061">), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"闇の眷属の騒ぎは収まらず、", u"各地の暮らしは日に日に荒んでいった。").In(10),
};

// Differs from kDamageByValue only in its sound and narration. Aftermath's funds flag picks which
// of the two opens the scene.
constexpr Step kDamageByFunds[] = {
    Music(0, nullptr), ClearScreen(), HideTextWindow(), Backdrop(kBac<"ib010000">), Sound(kSnd<"069">), TextWindow(),
    CastFace<Cast::kNarration, 0, 1>(),
    Speaks<Cast::kNarration>(u"闇の眷属の騒ぎは収まらず、", u"街道の警備に費やす金が各地の蔵を細らせていった。").In(10),
};

// clang-format on

// The riots' damage: every active area but the black noble's seat loses a
// twentieth of territory value 4 (or of its funds), after the closing.
int Aftermath(SceneScript& s, bool funds)
{
    // Each variant runs under the scene name that its wrapper is registered with in kScenes. A
    // failure returns 0 before any area is changed.
    if (!(funds ? RunSteps(s, kDamageByFunds, u"Scr0520DistortionAftermathV3")
                : RunSteps(s, kDamageByValue, u"Scr0520DistortionAftermath")))
        return 0;
    // The scene is closed first and its result kept, so the damage is applied after the closing
    // and does not change the return value.
    int answer = EndScene(s);
    // Areas are numbered 1 to 12 inclusive.
    for (unsigned area = 1; area <= 12; ++area)
    {
        // The black noble's seat is left untouched.
        if (area == kBlackNobleSeat)
            continue;
        // Areas that return null or are not active are skipped, so only active areas lose
        // anything.
        IGTavData::IArea* view = s.Data->Area(area);
        if (!view || !view->IsActive())
            continue;
        // Integer arithmetic, multiplying before dividing: 1000 becomes 950, 7 becomes 133/20 = 6,
        // and 1 becomes 0. The funds variant changes only funds, and the value variant changes
        // only stat 4.
        if (funds)
            view->SetFunds(view->GetFunds() * 19 / 20);
        else
            view->SetStat(4, view->GetStat(4) * 19 / 20);
    }
    // Returns the EndScene result saved before the loop.
    return answer;
}

// Adapter giving Aftermath the one-argument signature that SceneFunction takes, with the
// territory-value variant.
int AftermathByValue(SceneScript& s)
{
    // Selects kDamageByValue and stat 4.
    return Aftermath(s, false);
}

// Adapter for the funds variant, registered as Scr0520DistortionAftermathV3.
int AftermathByFunds(SceneScript& s)
{
    // Selects kDamageByFunds and the funds.
    return Aftermath(s, true);
}

// clang-format off
constexpr auto kCounselOpening = Steps(
    Music(0, kMus<"13">), Backdrop(kBac<"ha080000">), Speaking<Cast::kRegent, 3>(Layer::Figure1), Wait(10, 10), WindowWithFace(),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 2>(), u"姫様、先日の辺境の領主から使いが参りました。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 3>(), u"もう一度、姫様にお目にかかりたいと。"),
    Silent<Cast::kRegent, 3>(Layer::Figure1), ChoicePromptKeepingFace());

// Index 0 of Choose2 in Counsel; it leads to the meeting.
constexpr const char16_t* kMeet = u"会いましょう";
// Index 1 of Choose2; it ends the counsel without a meeting.
constexpr const char16_t* kNoNeed = u"会う必要はないわ";

// The second meeting with the stranger and the advisers' debate. It ends on
// ChoicePromptKeepingFace so that the Choose3 in Counsel appears on top of it.
constexpr auto kCounselMeeting = Steps(
    ClearScreen(), HideTextWindow(), Backdrop(kPlainBackdrop), Wait(10, 10),
    Music(0, kMus<"06">), Backdrop(kBac<"ha070000">), Silent<Cast::kRegent, 3>(Layer::Figure1), Wait(10, 20), TextWindow(),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 1>(), u"再びお目にかかれて光栄だ、姫君。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 4>(), u"今日は何の用向きか。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 2>(), u"国じゅうで闇の眷属が騒いでいるそうだな。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 3>(), u"困っておられるのではないかと思ってな。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 5>(), u"……それが、そちらの主の差し金ではないと？"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 4>(), u"主は何も命じておらぬ。", u"眷属どもが、勝手に主の名を騙っているのだ。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 5>(), u"だが、主ならばあれらを鎮められる。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 6>(), u"鎮められる、と？"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 6>(), u"主のひと声で、闇の眷属はみな森へ帰る。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 7>(), u"ただし、ひとつ条件がある。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 7>(), u"条件とは。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 8>(), u"姫君に、ひとつ約束をしていただきたい。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 8>(), u"どのような約束か。"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 9>(), u"それは、時が来ればお伝えしよう。"),
    kRegentAudience, Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 9>(), u"中身も分からぬ約束をせよと？"),
    kVisitor, Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 10>(), u"案ずるな。姫君の命を取るような話ではない。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 11>(), u"よく考えて、答えを出されるがよい。", u"また伺おう。"),
    ClearLayer(Layer::Face), Sound(kSnd<"008">), Wait(20, 30), Pause(30),
    CastFace<Cast::kPrincess, 0, 1>(), Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 24>(Layer::Figure2, Voice<Cast::kMaid, 520, 53, 1>(), u"姫様、あのような者の言葉を信じてはなりません。"),
    Speaking<Cast::kRegent, 42>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 10>(), u"中身の知れぬ約束ほど、恐ろしいものはない。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 11>(), u"あの男は、姫様を縛る鎖を手に入れたいのでしょう。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 520, 53, 2>(), u"ですが、民が苦しんでいるのも事実ですわ。"),
    Speaking<Cast::kRegent, 62>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 12>(), u"……それは、そうだが。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 13>(), u"騒ぎを鎮める手立てが、ほかにないのも確か。"),
    Silent<Cast::kRegent, 2>(Layer::Figure1), Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 520, 53, 3>(), u"決めるのは、姫様です。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 14>(), u"姫様、いかがなさいますか。"),
    ChoicePromptKeepingFace()
);

// Case 0 of the promise choice. It starts with its own echo of the princess's line, because
// Counsel speaks nothing for this case, and it ends the scene.
constexpr auto kCounselNoNeed = Steps(
    Speaks<Cast::kPrincess>(u"あんな男に頼る必要はないわ"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10),
    Backdrop(kBac<"ha070000">), Silent<Cast::kRegent, 3>(Layer::Figure1), CastFace<Cast::kPrincess, 0, 1>(), Wait(10, 10),
    TextWindow(), Sound(kSnd<"008">), Pause(30), Pause(30),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 12>(), u"……そうか。それが姫君の答えか。"),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kRegent, 3>(Layer::Figure1, Voice<Cast::kRegent, 520, 53, 15>(), u"お引き取り願おう。"),
    CastFace<Cast::kRaoul, 10, 1>(), Silent<Cast::kRegent, 3>(Layer::Figure1),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 13>(), u"よかろう。", u"ならば、この国の闇は、この国で晴らすがいい。"),
    EndScene());

// Case 2. It echoes the line itself and ends on a plain backdrop without EndScene, because Counsel
// runs kCounselPromise right after it.
constexpr auto kCounselBreakPromise = Steps(
    Speaks<Cast::kPrincess>(u"約束は破るためにあるものよ"),
    Speaks<Cast::kMaid, 4>(Layer::Figure2, Voice<Cast::kMaid, 520, 53, 5>(), u"姫様、なんということを……。"),
    Speaks<Cast::kMaid>(Voice<Cast::kMaid, 520, 53, 6>(), u"あの男が相手では、そうはいきませんわ。"),
    Speaking<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 16>(), u"いや、姫様らしい。"),
    Speaks<Cast::kRegent>(Voice<Cast::kRegent, 520, 53, 17>(), u"ですが、くれぐれもご用心を。"),
    ClearScreen(), Transition(0), Backdrop(kPlainBackdrop), Wait(10, 10));

// Shared ending for cases 1 and 2: the stranger accepts the promise and leaves. Its EndScene
// closes the counsel.
constexpr auto kCounselPromise = Steps(
    Backdrop(kBac<"ha070000">), Silent<Cast::kRegent, 2>(Layer::Figure1), Silent<Cast::kMaid, 4>(Layer::Figure2), CastFace<Cast::kPrincess, 0, 1>(), Wait(10, 10),
    TextWindow(), Sound(kSnd<"008">), Pause(30), Pause(30),
    CastFace<Cast::kRaoul, 10, 1>(), Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 14>(), u"答えは出たかな、姫君。"),
    Speaks<Cast::kStranger>(Voice<Cast::kRaoul, 520, 53, 15>(), u"……確かに聞き届けた。", u"約束の日まで、闇の眷属は静かにさせておこう。"),
    Sound(kSnd<"008">), ClearLayer(Layer::Face), Wait(10, 30), Pause(30),
    CastFace<Cast::kPrincess, 0, 1>(), Speaks<Cast::kMaid, 44>(Layer::Figure2, Voice<Cast::kMaid, 520, 53, 4>(), u"……行ってしまいましたわ。", u"いったい、何を約束させられることになるのか。"),
    EndScene());

// clang-format on

// The counsel: whether to meet the stranger (element 10) and what to promise
// him (element 11, 0 when he was not met).
int Counsel(SceneScript& s)
{
    // One name for every RunSteps call below, matching the name kCounselScene is registered under.
    const char16_t* name = u"Scr0520DistortionAftermathV2";
    if (!RunSteps(s, kCounselOpening, name))
        return 0;
    // Choose2 returns the picked index: 0 for kMeet, 1 for kNoNeed.
    int meet = Choose2(s, kMeet, kNoNeed);
    if (!CanContinue(s))
        return 0;
    // Stored before branching, so the trace holds the answer whichever path follows.
    s.SceneChoice() = meet;
    // Declining echoes kNoNeed, sets no transition and waits for a click. It then writes 0 to the
    // second element and ends the scene. The stored pairs come out as: declined (1,0), met and
    // refused (0,0), promised (0,1), promised meaning to break it (0,2).
    if (meet == 1)
    {
        Speaks(s, Cast::kPrincess, kNoNeed);
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
        s.SceneChoice2() = 0;
        return EndScene(s);
    }
    // Only index 0 echoes kMeet. Any other value reports a script error, but the meeting still
    // plays.
    if (meet == 0)
    {
        Speaks(s, Cast::kPrincess, kMeet);
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
    }
    else
        s.Drama->ReportScriptError(u"scr/0520.txt(2225)");
    // Runs the meeting; it returns 0 if it fails before the promise choice.
    if (!RunSteps(s, kCounselMeeting, name))
        return 0;
    // Indices 0 to 2 follow the argument order; the three strings are repeated as the lines spoken
    // in each case.
    int promise
        = Choose3(s, u"あんな男に頼る必要はないわ", u"わたしの名にかけて約束します", u"約束は破るためにあるものよ");
    if (!CanContinue(s))
        return 0;
    // Stored before the switch, so the value is recorded even when the default path runs.
    s.SceneChoice2() = promise;
    switch (promise)
    {
    // The no-need ending speaks its own line, so no echo happens here.
    case 0:
        return RunSteps(s, kCounselNoNeed, name);
    // The sworn promise is echoed with the same transition and click wait as the first choice,
    // then leads into the shared promise ending.
    case 1:
        Speaks(s, Cast::kPrincess, u"わたしの名にかけて約束します");
        s.Drama->SetTransition(0, nullptr, 0.0f);
        s.Drama->WaitClick(kPageWait);
        if (!CanContinue(s))
            return 0;
        return RunSteps(s, kCounselPromise, name);
    // The break-promise list echoes the line itself, then falls into the same promise ending as
    // case 1.
    case 2:
        if (!RunSteps(s, kCounselBreakPromise, name))
            return 0;
        return RunSteps(s, kCounselPromise, name);
    // Any other index reports a script error and ends the scene with no ending played.
    default:
        s.Drama->ReportScriptError(u"scr/0520.txt(2652)");
        return EndScene(s);
    }
}

// The value variant of Aftermath under its own name; kAdvisorsCounsel calls it.
constexpr SceneDef kAftermathScene = Kit::SceneFunction(u"Scr0520DistortionAftermath", &AftermathByValue);
// Wraps Counsel under the name its steps run with.
constexpr SceneDef kCounselScene = Kit::SceneFunction(u"Scr0520DistortionAftermathV2", &Counsel);

// Damage by territory value first, then the counsel. The Check between them decides whether the
// counsel is called.
constexpr Step kAdvisorsCounsel[] = {
    Call(kAftermathScene),
    Check(),
    Call(kCounselScene),
    EndScene(),
};

// Registers the entry lists together with every SceneDef that the lists and functions above call,
// each under the name given where it is built.
constexpr SceneDef kScenes[] = {
    Kit::Scene<kHomelandNoble>(u"Scr0520HomelandNoble"),
    kAudienceRoot,
    kSuspicionScene,
    kScr0520ContextOfFear,
    Kit::SceneFunction(u"Scr0520KingdomDistortionV2", &KingdomDistortionV2),
    Kit::Scene<kKingdomDistortion>(u"Scr0520KingdomDistortion"),
    kPlotScene,
    kRiotsScene,
    kCouncil2Scene,
    kCouncil3Scene,
    kLeftAloneScene,
    kRoadPatrolsScene,
    kAssociationScene,
    kAftermathScene,
    Kit::SceneFunction(u"Scr0520DistortionAftermathV3", &AftermathByFunds),
    kCounselScene,
    Kit::Scene<kAdvisorsCounsel>(u"Scr0520AdvisorsCounsel"),
};

} // namespace

// Exposes this file's scene table; the array has static storage duration, so the span stays valid
// for the whole run.
std::span<const SceneDef> BlackNobleHomelandScenes()
{
    // The array converts implicitly to a span, which takes its length from the array.
    return kScenes;
}

} // namespace GTav
