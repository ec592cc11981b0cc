// Lord 9's bandit raid (the brigade whose chief poses as the princess's
// lost brother, the thank-you letter with its quiz, the capture by lord 9's
// own soldiers) and the gentleman chain of his poems.
#include "scenario/calls/CallCast.h"
#include "scenario/cast/CourtCast.h"
#include "scenario/lords/LordScenes.h"
#include "script/kit/ScenePaths.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kNarration = CallCast::kNarration;
constexpr const char16_t* kPrincess = CallCast::kPrincess;
constexpr const char16_t* kLord = CallCast::kRene;
constexpr const char16_t* kRegent = CallCast::kRegent;
constexpr const char16_t* kMaid = CallCast::kMaid;
constexpr const char16_t* kCrowd = Cast::kVillager.plate;
constexpr const char16_t* kBandit = Cast::kBandit.plate;
constexpr const char16_t* kChief = Cast::kBanditChief.plate;
constexpr const char16_t* kSoldier = Cast::kSoldier.plate;
constexpr const char16_t* kGuardA = Cast::kGuard.plate;
constexpr const char16_t* kGuardB = Cast::kYoungGuard.plate;
constexpr const char16_t* kLetter = Cast::kRenesLetter.plate;

constexpr const char16_t* kL0 = kCha<"cb050030">;
constexpr const char16_t* kL1 = kCha<"cb050031">;
constexpr const char16_t* kL4 = kCha<"cb050431">;
constexpr const char16_t* kR0 = kCha<"ca020020">;
constexpr const char16_t* kR1 = kCha<"ca020021">;
constexpr const char16_t* kM0 = kCha<"ca010020">;
constexpr const char16_t* kM1 = kCha<"ca010021">;
constexpr const char16_t* kLetterFace = kCha<"ce010001">;

constexpr auto RegentSpeaking()
{
    return Steps(Figure1(kR1), Figure2(kM0));
}
constexpr auto MaidSpeaking()
{
    return Steps(Figure1(kR0), Figure2(kM1));
}
constexpr auto WindowOnly()
{
    return Steps(TextWindow(), ClearLayer(kLayerFace));
}
constexpr auto BlackStage(int n)
{
    return Steps(ChangeBackdrop(kPlainBackdrop), Wait(n, n));
}

constexpr auto kBanditRaid1 = Steps(
    ClearScreen(), Transition(0), MarkSeen(326), Sound(kSnd<"061">), Backdrop(kBac<"ha030000">),
    Music(30, kMus<"14">), Wait(30, 30),
    WindowOnly(),
    Page(kCrowd, u"山賊だ！　山賊が来たぞ！"),
    Sound(kSnd<"027">), Pause(20), Sound(kSnd<"030">), Pause(20),
    Face(kCha<"ce630001">), Page(kBandit, u"金目のものは全部出せ！"),
    Page(kBandit, u"逆らう奴は容赦しねえぞ！"),
    Face(kCha<"ce640001">), Page(kChief, u"俺は王女の生き別れの兄だ！"),
    Page(kChief, u"本当なら、俺が王になるはずだったんだ！"),
    Page(kChief, u"だから、この国のものは全部俺のもんだ！"),
    Backdrop(kBac<"ha100000">), Figure2(kL0), Face(kCha<"ce450001">),
    Page(kSoldier, u"閣下、村が山賊に襲われております！"),
    ClearLayer(kLayerFace), Figure2(kL1), Page(kLord, u"王女殿下の兄を名乗る不届き者ですか。"),
    Page(kLord, u"許せませんね。軍を出しなさい。"),
    Face(kCha<"ce450001">), Figure2(kL0), Page(kSoldier, u"近隣の諸侯に、援軍を求めますか？"),
    ClearLayer(kLayerFace), Figure2(kL1), Page(kLord, u"無用です。私の領地は、私が守ります。"),
    FadeOutScene(),
    Backdrop(kBac<"ha080000">), Figure1(kR0), Figure2(kM0), TextWindow(), Face(kPrincessFace),
    MaidSpeaking(), Page(kMaid, u"姫様の兄を名乗る山賊ですって！？"),
    RegentSpeaking(), Page(kRegent, u"もちろん、根も葉もない嘘です。"),
    Page(kRegent, u"ですが、放っておけば姫様の名に傷がつきます。"),
    Page(kRegent, u"ルネ殿は、援軍を断っておられるとか。"),
    Page(kRegent, u"あの方らしい意地ですな。"),
    MaidSpeaking(), Page(kMaid, u"では、どうすれば……。"),
    RegentSpeaking(), Page(kRegent, u"腕の立つ騎士に、ルネ殿の領地を探索させるのです。"),
    MaidSpeaking(), Page(kMaid, u"探索の途中で、山賊を退治するんですね！"),
    RegentSpeaking(), Page(kRegent, u"さよう。援軍ではなく、あくまで探索として。"),
    Page(kRegent, u"それなら、ルネ殿の面目も立ちましょう。"),
    Page(kRegent, u"ただし、山賊どもはなかなか手強いと聞きます。"),
    Page(kRegent, u"強い騎士をお選びください。"),
    EndScene()
);

constexpr auto kThankYou = Steps(
    ClearScreen(), Transition(0), MarkSeen(328), Music(30, kMus<"06">),
    Backdrop(kBac<"ha080000">), Figure1(kR0), TextWindow(), Face(kPrincessFace),
    Figure1(kR1),
    Page(kRegent, u"姫様、山賊は見事に退治されました。"),
    Page(kRegent, u"ルネ殿から、礼状が届いております。"),
    Page(kRegent, u"……それが、ずいぶん長い手紙でして。"),
    Figure1(kR0), Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2510.txt(678)", u"よかった！", u"やったわね！", u"手紙を読み上げて"),
    Branch(1, 1, 2), Goto(9),
    Label(1), Page(kPrincess, u"よかったわ！"), Goto(9),
    Label(2), Page(kPrincess, u"その手紙、読み上げてくれる？"),
    Figure1(kR1), Page(kRegent, u"……本当に長いですぞ。よろしいのですか。"),
    Figure1(kR0), Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2510.txt(673)", u"やっぱりいいわ", u"それでも読んで"),
    Branch(3, 4), Goto(9),
    Label(3), Page(kPrincess, u"……やっぱり、いいわ。"), Goto(9),
    Label(4), Page(kPrincess, u"それでも読んで"),
    CloseTextWindow(), ClearUpperLayers(), Backdrop(kBac<"ha102000">), ClearLayer(kLayerFigure1), ClearLayer(kLayerFigure2),
    Figure1(kCha<"cb050011">), Wait(10, 10, kTrs<"6">),
    TextWindow(), Face(kLetterFace),
    Page(kLetter, u"愛しい王女殿下。このたびは、愛ある騎士をありがとう。"),
    Page(kLetter, u"あなたの愛が、私の領地を救ってくれました。"),
    Page(kLetter, u"この感謝を、どう言葉にすればよいのか。"),
    Page(kLetter, u"愛しています。あなたの騎士も、あなたの国も。"),
    Page(kLetter, u"ところで、王女殿下。"),
    Page(kLetter, u"この手紙に、「愛」という言葉は", u"いくつ出てきたでしょう？"),
    Say(nullptr, nullptr), Transition(0),
    Choose(u"scr/2510.txt(642)", u"三回", u"四回", u"答えない"),
    Branch(5, 6, 7), Goto(8),
    Label(5), Face(kPrincessFace), Page(kPrincess, u"三回？"),
    Sound(kSnd<"068">), Face(kLetterFace), Page(kLetter, u"正解です。さすがは私の王女殿下。"), Goto(8),
    Label(6), Face(kPrincessFace), Page(kPrincess, u"四回？"),
    Face(kLetterFace), Page(kLetter, u"惜しい。でも、愛は数ではありませんね。"), Goto(8),
    Label(7), Face(kPrincessFace), Page(kPrincess, u"……答えないわ。"),
    Face(kLetterFace), Page(kLetter, u"照れていらっしゃるのですね。可愛らしい。"),
    Label(8),
    Backdrop(kBac<"ha080000">), Figure1(kR1), Figure2(kM0), TextWindow(), Face(kPrincessFace),
    Page(kRegent, u"……以上でございます。"),
    MaidSpeaking(), Page(kMaid, u"なんだか、背筋が寒くなりました……。"),
    Label(9),
    AddAffinity(9, 1, 500), EndScene()
);

constexpr auto kBanditRaid4 = Steps(
    ClearScreen(), Transition(0), MarkSeen(329), Sound(kSnd<"065">), Music(30, kMus<"10">),
    ClearScreen(), Transition(0),
    Backdrop(kBac<"ha121000">), Wait(30, 30),
    Backdrop(kBac<"ha111000">), Wait(30, 30),
    Backdrop(kBac<"ha101000">), Wait(30, 30),
    WindowOnly(), Sound(nullptr),
    Face(kCha<"ce450001">), Page(kSoldier, u"閣下、山賊の頭を捕らえました！"),
    ClearLayer(kLayerFace), Figure2(kL1), Page(kLord, u"ご苦労さま。"),
    Figure2(kL0), Face(kCha<"ce640001">), Page(kChief, u"放せ！　俺は王女の兄だぞ！"),
    ClearLayer(kLayerFace), Figure2(kL1), Page(kLord, u"王女殿下の、兄？"),
    Page(kLord, u"王女殿下に、兄などいませんよ。"),
    Figure2(kL4), Page(kLord, u"あの方の家族を騙るとは。"),
    Page(kLord, u"万死に値しますね。"),
    Figure2(kL0), Face(kCha<"ce450001">), Page(kSoldier, u"こやつの処遇は、いかがいたしましょう。"),
    Face(kCha<"ce640001">), Page(kChief, u"ひっ……な、何をする気だ！"),
    ClearLayer(kLayerFace), Figure2(kL4), Page(kLord, u"地下室へ。私が、じっくりお話を伺います。"),
    EndScene()
);

constexpr auto GentlemanOpening(int flag)
{
    return Steps(
        MarkSeen(flag), Music(30, kMus<"06">), BlackStage(0), Backdrop(kBac<"ha100000">), Figure2(kL0), Wait(30, 30),
        WindowOnly(), Figure2(kL1));
}

constexpr auto kGentleman1 = Steps(
    GentlemanOpening(361),
    Page(kLord, u"また、王女殿下から贈り物が届いた。"),
    Page(kLord, u"これほど何度も……。"),
    Figure2(kL4), Page(kLord, u"そうか。これは、愛なのですね。"),
    Page(kLord, u"ならば私も、愛でお応えせねば。"),
    Figure2(kL1), Page(kLord, u"詩を書きましょう。お礼の手紙に添えて。"),
    EndScene()
);
constexpr auto kGentleman2 = Steps(
    ClearScreen(), Transition(0), GentlemanOpening(362),
    Page(kLord, u"詩ができた。われながら、素晴らしい出来だ。"),
    Page(kLord, u"だが、手紙で送るのはつまらない。"),
    Figure2(kL4), Page(kLord, u"そうだ。殿下の寝室の机に、", u"そっと置いてこよう。"),
    Page(kLord, u"朝、目覚めた殿下が見つけてくださる。"),
    Page(kLord, u"きっと、驚いて喜んでくださるはず。"),
    Figure2(kL1), Page(kLord, u"城の警備など、私には何の障りにもなりません。"),
    Page(kLord, u"では、今夜さっそく。"),
    FadeOutScene(), BlackStage(20),
    Backdrop(kBac<"ha021000">), Wait(30, 30), WindowOnly(),
    Page(kNarration, u"その夜、城に悲鳴が響いた。"),
    Face(kCha<"ce050001">), Page(kGuardA, u"……今、何か聞こえなかったか？"),
    Face(kCha<"ce060001">), Page(kGuardB, u"猫でしょう。"),
    Face(kCha<"ce050001">), Page(kGuardA, u"そうか。猫か。"),
    EndScene()
);
constexpr auto kGentleman3 = Steps(
    GentlemanOpening(363),
    Page(kLord, u"……なぜ、殿下は逃げてしまったのだろう。"),
    Page(kLord, u"私を愛しているのなら、", u"あの部屋にいてくださればよかったのに。"),
    Figure2(kL4), Page(kLord, u"わからない。"),
    Page(kLord, u"殿下の心が、わからない。"),
    Figure2(kL1), Page(kLord, u"……知りたい。殿下のすべてを。"),
    EndScene()
);
// clang-format on

constexpr SceneDef kScenes[] = {
    Scene<kBanditRaid1>(u"Scr25xxBanditRaid1"),
    Scene<kThankYou>(u"Scr2510BanditRaidTwoAndThree"),
    Scene<kBanditRaid4>(u"Scr25xxBanditRaid4"),
    Scene<kGentleman1>(u"Scr25xxPrincessAndGentleman1"),
    Scene<kGentleman2>(u"Scr25xxPrincessAndGentleman2"),
    Scene<kGentleman3>(u"Scr25xxPrincessAndGentleman3"),
};

} // namespace

std::span<const SceneDef> Lord9RaidScenes()
{
    return kScenes;
}

} // namespace GTav
