// Knight 21, Hugues: his resolve to step back from the princess, bound by
// his debt to his uncle, with her answers that keep him beside her as a
// nobody, part them for now or disown him; and later the knight who stepped
// back reporting to her as a formal knight. The resolve hands both answers
// back to the turn rules.
#include "interfaces/IGTavData.h"
#include "scenario/knights21/Knights21.h"

namespace GTav
{

namespace
{

using namespace Knights21;

// clang-format off
constexpr const char16_t* kHall = kBac<"ha160000">;
constexpr const char16_t* kGarden = kBac<"ha090000">;
constexpr const char16_t* kAudienceHall = kBac<"ha100000">;
constexpr const char16_t* kBalcony = kBac<"ha280000">;
constexpr const char16_t* kPlainDark = kBac<"hb000100">;
constexpr const char16_t* kNarrationBack = kBac<"hb010000">;
constexpr const char16_t* kGiftPicture = kCha<"ce710001">;
constexpr const char16_t* kHugues = Knights21::kHugues;
constexpr int kPoemBook = 1279;
constexpr int kSummonControl21 = 738;

template <int Line> constexpr const char16_t* H10 = kHugVce<4020, 10, Line>;
template <int Line> constexpr const char16_t* M10 = kMaiVce<4020, 10, Line>;
template <int Line> constexpr const char16_t* R10 = kRegVce<4020, 10, Line>;
template <int Line> constexpr const char16_t* H11 = kHugVce<4020, 11, Line>;
template <int Line> constexpr const char16_t* M11 = kMaiVce<4020, 11, Line>;
template <int Line> constexpr const char16_t* H12 = kHugVce<4020, 12, Line>;
template <int Line> constexpr const char16_t* M12 = kMaiVce<4020, 12, Line>;
template <int Line> constexpr const char16_t* H13 = kHugVce<4020, 13, Line>;
template <int Line> constexpr const char16_t* M13 = kMaiVce<4020, 13, Line>;
template <int Line> constexpr const char16_t* H85 = kHugVce<4052, 85, Line>;
template <int Line> constexpr const char16_t* M85 = kMaiVce<4052, 85, Line>;
template <int Line> constexpr const char16_t* R85 = kRegVce<4052, 85, Line>;

constexpr Step kScr4000ResolveStayBeside[] = {
    Music(0, kMus<"04">), Figure2(kCha<"ca010040">), Figure1(kCha<"cc001221">),
    VoicePage(kHugues, H11<1>, u"……姫様、それはできないよ。"),
    Figure1(kCha<"cc001020">),
    VoicePage(kHugues, H11<2>, u"侍女さん、姫様を説得してくれないかな。"),
    VoicePage(kMaid, M11<1>, u"お断りいたします。"),
    Figure2(kCha<"ca010141">),
    VoicePage(kMaid, M11<2>, u"姫様のお心は、", u"姫様ご自身がお決めになることですわ。"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, H11<3>, u"……そっか。"),
    Figure1(kCha<"cc001121">),
    VoicePage(kHugues, H11<4>, u"わかった。", u"それなら、僕は姫様のそばにいるよ。"),
    VoicePage(kHugues, H11<5>, u"ただし、騎士としてじゃない。", u"剣も名前も捨てて、ただの一人として。"),
    Figure2(kCha<"ca010041">),
    VoicePage(kMaid, M11<3>, u"ユーグ様、それは……。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, H11<6>, u"そばにはいる。", u"でも、姫様を愛することはしない。"),
    VoicePage(kHugues, H11<7>, u"それが、伯父上の駒にならずに", u"君のそばにいられる、ただひとつの道だから。"),
    FadeOutScene(),
    Backdrop(kNarrationBack), TextWindow(), Face(kNarrationFace),
    Page(kNarration, u"その日、ユーグは姫のそばにいるために", u"剣と名を捨てた。"),
    Page(kNarration, u"姫の騎士ユーグの名は、", u"いつしか誰の口にものぼらなくなった。"),
    Page(kNarration, u"騎士ユーグは、", u"この国から姿を消したのである。"),
    ReplayGuard(), IfReplay(1),
    SetCondition(21, 2),
    Music(30, nullptr), FadeOutScene(),
    Sound(kSnd<"068">), GiveItem(kPoemBook), Face(kGiftPicture), TextWindow(),
    GoodsPage(kPoemBook),
    Label(1),
};

constexpr Step kScr4000ResolveApart[] = {
    Music(0, kMus<"03">), Figure2(kCha<"ca010040">), Figure1(kCha<"cc001020">),
    VoicePage(kHugues, H12<1>, u"ありがとう、姫様。", u"わかってくれて。"),
    VoicePage(kMaid, M12<1>, u"しばしのお別れ、でございますね。"),
    Figure1(kCha<"cc001121">),
    VoicePage(kHugues, H12<2>, u"うん、しばらくの間だけ。", u"伯父上とのことに、けりをつけてくる。"),
    Figure2(kCha<"ca010041">),
    VoicePage(kMaid, M12<2>, u"必ず、お戻りくださいませ。"),
    VoicePage(kHugues, H12<3>, u"約束するよ。", u"今度はちゃんと、門から帰ってくる。"),
    VoicePage(kMaid, M12<3>, u"……ええ。", u"お待ちしております。"),
    ReplayGuard(), IfReplay(1),
    AddAffinity(1, 21, 600), AddAffinity(21, 1, 600),
    Label(1),
};

constexpr Step kDisownPages[] = {
    Music(0, kMus<"04">), Figure2(kCha<"ca010040">), Figure1(kCha<"cc001421">),
    VoicePage(kHugues, H13<1>, u"……わかりました。"),
    VoicePage(kMaid, M13<1>, u"姫様、それはあんまりでございます！"),
    Figure1(kCha<"cc001221">),
    VoicePage(kHugues, H13<2>, u"いいんだ、侍女さん。", u"姫様のおっしゃる通りだよ。"),
    VoicePage(kHugues, H13<3>, u"今まで、ありがとうございました。", u"……姫様、どうかお元気で。"),
    Figure2(kCha<"ca010441">),
    VoicePage(kMaid, M13<2>, u"ユーグ様……。"),
};

// She disowns him: the pages, then his release from her service.
int Scr4000ResolveDisown(CGTavScr& s)
{
    if (!RunSteps(s, kDisownPages, u"Scr4000ResolveDisown"))
        return 0;
    s.ReplayMode() = s.Data->IsFunMode();
    if (s.ReplayMode() != 0)
        return 1;
    constexpr int kKnight = 21;
    constexpr int kHomeArea = 1;
    if (IGTavData::IArea* home = s.Data->Area(kHomeArea))
        home->RemoveRetainer(kKnight);
    if (IGTavData::IUnit* unit = s.Data->Unit(kKnight))
    {
        unit->SetContractTerm(0);
        unit->SetMaster(0);
    }
    return 1;
}

constexpr SceneDef kStayBeside = Scene(u"Scr4000ResolveStayBeside", kScr4000ResolveStayBeside);
constexpr SceneDef kApart = Scene(u"Scr4000ResolveApart", kScr4000ResolveApart);
constexpr SceneDef kDisown = SceneFunction(u"Scr4000ResolveDisown", &Scr4000ResolveDisown);

constexpr Step kScr4000Resolve[] = {
    ClearScreen(), Transition(0), MarkSeen(76), Music(0, kMus<"07">), Backdrop(kAudienceHall),
    Figure1(kCha<"cc001020">), Figure2(kCha<"ca010040">), Wait(30, 30),
    Face(kPrincessFace), TextWindow(),
    VoicePage(kMaid, M10<1>, u"姫様、ユーグ様がお話があると。"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, H10<1>, u"姫様、今日はお願いがあって来たんだ。"),
    Figure2(kCha<"ca010041">),
    VoicePage(kMaid, M10<2>, u"ずいぶん改まったお顔ですこと。"),
    Figure1(kCha<"cc001121">),
    VoicePage(kHugues, H10<2>, u"僕を、姫様の騎士から外してほしい。"),
    VoicePage(kMaid, M10<3>, u"……今、何と？"),
    Figure1(kCha<"cc001221">),
    VoicePage(kHugues, H10<3>, u"ただの流れの騎士に戻りたいんだ。"),
    VoicePage(kHugues, H10<4>, u"伯父上には、育ててもらった恩がある。", u"逆らい通すことはできない。"),
    VoicePage(kHugues, H10<5>, u"このままそばにいたら、", u"僕はいつか伯父上の駒にされてしまう。"),
    Figure2(kCha<"ca010040">),
    VoicePage(kMaid, M10<4>, u"それで、姫様のもとを去ると。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, H10<6>, u"姫様を守るためなんだ。"),
    VoicePage(kMaid, M10<5>, u"摂政様は、ご存じなのですか。"),
    Figure2(kCha<"ca020241">),
    VoicePage(kRegent, R10<1>, u"知っておる。"),
    Figure2(kCha<"ca020041">),
    VoicePage(kRegent, R10<2>, u"姫様、ユーグ殿の申し出を", u"お聞き入れいただきたい。"),
    VoicePage(kRegent, R10<3>, u"宰相殿の手から姫様とユーグ殿、", u"お二人を守るには、これしかございません。"),
    Figure1(kCha<"cc001020">),
    VoicePage(kHugues, H10<7>, u"摂政様には、僕からお願いしたんだ。"),
    Figure2(kCha<"ca010041">),
    VoicePage(kMaid, M10<6>, u"そんな……。"),
    Figure2(kCha<"ca020241">),
    VoicePage(kRegent, R10<4>, u"どうか、彼を手放してやってくだされ。"),
    Figure2(kCha<"ca010040">),
    VoicePage(kMaid, M10<7>, u"姫様……。"),
    Figure1(kCha<"cc001021">),
    VoicePage(kHugues, H10<8>, u"姫様、お願いだ。"),
    Music(0, nullptr), Figure2(kCha<"ca020040">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(4713)", u"いやよ、そばにいて", u"今は言う通りにするわ", u"もうあなたはわたしの騎士ではない")
        .IntoTrace(CGTavScr::kSceneChoice),
    Branch(1, 2, 3),
    Goto(9),
    Label(1),
    Music(0, kMus<"12">),
    Page(kPrincess, u"いやよ。", u"わたしのそばにいて。"),
    Figure2(kCha<"ca010441">),
    VoicePage(kMaid, M10<8>, u"姫様……！"),
    VoicePage(kMaid, M10<9>, u"ユーグ様、姫様のお気持ちを", u"無下になさるおつもりですか。"),
    Figure1(kCha<"cc001421">),
    VoicePage(kHugues, H10<9>, u"……姫様。"),
    Figure1(kCha<"cc001221">),
    VoicePage(kHugues, H10<10>, u"その言葉だけで、", u"僕はもう十分なんだ。"),
    Music(0, nullptr), Figure1(kCha<"cc001020">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(4684)", u"それでも、そばにいて", u"しばらく離れましょう", u"もう行ってしまって！")
        .IntoTrace(CGTavScr::kSceneChoice + 1),
    Branch(4, 5, 6),
    Goto(9),
    Label(4), Page(kPrincess, u"それでも、", u"わたしのそばにいてほしいの。"), Call(kStayBeside), Goto(9),
    Label(5), Page(kPrincess, u"……わかったわ。", u"しばらく離れていましょう。"), Call(kApart), Goto(9),
    Label(6), Page(kPrincess, u"それなら、もう行ってしまって！"), Call(kDisown), Goto(9),
    Label(2), Page(kPrincess, u"今は、あなたの言う通りにするわ。"), Call(kApart), Goto(9),
    Label(3), Page(kPrincess, u"もうあなたは、", u"わたしの騎士ではないわ。"), Call(kDisown),
    Label(9),
    EndScene(),
};

constexpr auto CutToWithMusic(const char16_t* background, Step music)
{
    return Steps(ClearScreen(), Backdrop(kPlainDark), Wait(20, 20), music, Backdrop(background), Wait(20, 20));
}

constexpr auto kScr4000Heartsick = Steps(
    ClearScreen(), Transition(0), MarkSeen(248), SetVar(kSummonControl21, 1), Music(30, kMus<"03">),
    Backdrop(kBalcony), Figure1(kCha<"cc001040">), Figure2(kCha<"ca020020">), Wait(30, 30),
    Face(kPrincessFace), TextWindow(), Figure1(kCha<"cc001041">),
    VoicePage(kHugues, H85<1>, u"騎士ユーグ、ただいま戻りました。"),
    VoicePage(kHugues, H85<2>, u"姫様にご報告申し上げます。"),
    Figure1(kCha<"cc001040">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(5139)", u"ご苦労さまでした", u"ユーグ、そんなに堅苦しくしないで", u"（何も言わない）"),
    Branch(1, 2, 3),
    Goto(4),
    Label(1), Page(kPrincess, u"ご苦労さまでした、騎士ユーグ。", u"あなたの働きに感謝します。"),
    Figure1(kCha<"cc001141">), VoicePage(kHugues, H85<3>, u"もったいないお言葉です。"),
    Figure1(kCha<"cc001041">), VoicePage(kHugues, H85<4>, u"これからも、姫様のために働きます。"),
    Figure1(kCha<"cc001040">), Figure2(kCha<"ca020021">),
    VoicePage(kRegent, R85<1>, u"うむ、立派な騎士ぶりだ。"),
    Goto(4),
    Label(2), Page(kPrincess, u"ユーグ、そんなに", u"堅苦しくしないで"),
    Figure1(kCha<"cc001241">), VoicePage(kHugues, H85<5>, u"……いえ。", u"今の僕は、姫様の騎士ですから。"),
    Figure1(kCha<"cc001041">), VoicePage(kHugues, H85<6>, u"けじめは、つけないと。"),
    Figure2(kCha<"ca020021">), VoicePage(kRegent, R85<2>, u"姫様、彼の心をお汲みくだされ。"),
    Goto(4),
    Label(3),
    Figure1(kCha<"cc001441">), VoicePage(kHugues, H85<7>, u"……。"),
    Figure2(kCha<"ca020021">), VoicePage(kRegent, R85<3>, u"ユーグ殿、報告を続けなさい。"),
    Figure1(kCha<"cc001041">),
    VoicePage(kHugues, H85<8>, u"はっ。", u"南の村々は、今年も麦の実りが良いようです。"),
    VoicePage(kHugues, H85<9>, u"街道の盗賊も、", u"近頃はすっかり鳴りを潜めています。"),
    VoicePage(kHugues, H85<10>, u"以上です。"),
    Label(4),
    CutToWithMusic(kGarden, Music(0, nullptr)),
    TextWindow(), Figure1(kCha<"cc001431">),
    VoicePage(kHugues, H85<11>, u"……これでいいんだ。", u"これで。"),
    CutToWithMusic(kHall, Music(0, kMus<"06">)),
    TextWindow(), Figure2(kCha<"ca010031">), Face(kPrincessFace),
    VoicePage(kMaid, M85<1>, u"ユーグ様、", u"すっかりご立派になられましたね。"),
    Figure2(kCha<"ca010431">),
    VoicePage(kMaid, M85<2>, u"窓から入ってこられた頃が", u"嘘のようでございます。"),
    VoicePage(kMaid, M85<3>, u"……少し、寂しゅうございますけれど。"),
    Figure2(kCha<"ca010030">),
    ClearText(), Face(kPrincessFace), Transition(0),
    Choose(u"scr/4000.txt(5360)", u"わたしも大人にならないと", u"すぐに追い越されそう", u"まだまだ可愛い子よ"),
    Branch(5, 6, 7),
    Goto(8),
    Label(5), Page(kPrincess, u"わたしも、", u"大人にならなければいけないわね。"),
    VoicePage(kMaid, M85<4>, u"姫様……。"),
    VoicePage(kMaid, M85<5>, u"姫様は、もう十分に大人でいらっしゃいます。"),
    VoicePage(kMaid, M85<6>, u"ただ、大人になるというのは、", u"何かを諦めることではございませんよ。"),
    VoicePage(kMaid, M85<7>, u"大切なものは、", u"大切なまま抱えていてよいのです。"),
    VoicePage(kMaid, M85<8>, u"わたくしは、そう思います。"),
    Goto(8),
    Label(6), Page(kPrincess, u"すぐに、", u"わたしを追い越してしまいそうね。"),
    VoicePage(kMaid, M85<9>, u"背丈はとうに追い越されておりますわ。"),
    VoicePage(kMaid, M85<10>, u"心のほうも、", u"じきに追いつかれるかもしれません。"),
    VoicePage(kMaid, M85<11>, u"姫様も、負けてはいられませんね。"),
    Goto(8),
    Label(7), Page(kPrincess, u"わたしには、", u"まだまだ可愛い子に見えるわ。"),
    VoicePage(kMaid, M85<12>, u"ふふ、", u"そうでございますね。"),
    VoicePage(kMaid, M85<13>, u"あの堅苦しいご挨拶の最中も、", u"耳が真っ赤でしたもの。"),
    VoicePage(kMaid, M85<14>, u"お気づきになりました？"),
    VoicePage(kMaid, M85<15>, u"背伸びをなさっているのが、", u"丸わかりでございます。"),
    VoicePage(kMaid, M85<16>, u"殿方というのは、", u"いくつになってもそういうものですわ。"),
    VoicePage(kMaid, M85<17>, u"摂政様も、", u"昔はそうだったのかもしれません。"),
    VoicePage(kMaid, M85<18>, u"……今のは、", u"摂政様にはご内密に。"),
    Label(8),
    EndScene(),
    ReplayGuard(), IfReplay(9),
    AddAffinity(1, 21, 600), AddAffinity(21, 1, 600),
    Label(9)
);


constexpr SceneDef kScenes[] = {
    Scene(u"Scr4000Resolve", kScr4000Resolve),
    kStayBeside,
    kApart,
    kDisown,
    Scene(u"Scr4000Heartsick", kScr4000Heartsick),
    // Her disowning him is also known as his dismissal.
    SceneFunction(u"Scr4000ResolveDismissal", &Scr4000ResolveDisown),
};
// clang-format on

} // namespace

std::span<const SceneDef> Knight21ResolveScenes()
{
    return kScenes;
}

} // namespace GTav
