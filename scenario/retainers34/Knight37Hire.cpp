// Knight 37, Bastien, comes to the princess's castle: at the start of a
// game when he is already one of her retainers, or when she hires him by
// contract later. Each scene sets its own flag (not the seen mark) and
// changes nothing else.
#include "cast/Cast.h"
#include "scenario/retainers34/Knight37Stage.h"
#include "script/ScriptIds.h"

namespace GTav
{

namespace
{

using namespace Knight37Stage;

// clang-format off
constexpr auto kContractBody = Steps(
    ClearScreen(), Transition(0), SetFlag(FlagContract37Seen, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kMaid, 40>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、本日より姫様にお仕えする騎士の方が", u"お見えになりましたわ。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"はじめまして、姫様！", u"バスチアンと申します！"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"まあ、お元気のよろしいこと。", u"摂政様をお呼びしてまいりますわね。"),
    ClearLayer(Layer::Figure2),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"いやあ、お城ってのは広いですね。", u"門からここまで、迷子になるかと思いました。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"あ、失礼。", u"俺、田舎の出なもんで。"),
    FigureByCode<Cast::kBastien, 1141>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"故郷には妹がひとりいましてね。", u"花を育ててるんです。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"これがまた、よくできた妹で……", u"って、いきなり妹の話はまずいですね。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"とにかく、剣の腕には自信があります。", u"姫様のこと、しっかりお守りしますよ！"),
    FigureByCode<Cast::kMaid, 21>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、こちらが新しい騎士の……", u"あら？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 641>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"……誰もおらぬではないか。"),
    FigureByCode<Cast::kMaid, 421>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"先ほどまで、ここにいらしたのですけれど。"),
    FigureByCode<Cast::kMaid, 621>(Layer::Figure1),
    Speaks<Cast::kMaid>(u"姫様、バスチアン様はどちらへ？", u"……窓の外、ですか？"),
    FigureByCode<Cast::kMaid, 20>(Layer::Figure1), FigureByCode<Cast::kRegent, 641>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"着任の日に持ち場を離れるとは。", u"先が思いやられる。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kRegent, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"すみません！", u"中庭の花が、あんまり見事だったもんで。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"妹への手紙に書いてやろうと思ったら、", u"つい足が向いちまって。"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kRegent, 641>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"花もよいが、己の務めを忘れるでないぞ。", u"私は執務に戻る。"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"摂政様、少しあきれていらしたようですわ。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"あちゃあ……。", u"初日から、しくじったかなあ。"),
    FigureByCode<Cast::kBastien, 1141>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"でも、俺はやる時はやる男です。", u"見ててください。"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様、これからよろしくお願いします！", u"今日から俺が、姫様の兄貴分です！"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"兄貴分、ですか。", u"姫様を泣かせたら承知しませんわよ。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"任せてください！", u"妹の世話なら、年季が入ってますから。"),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 41>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"……なんだか、にぎやかになりそうですわね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 40>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"姫様、騒がしい男ではございますが、", u"腕は確かでございます。"),
    EndScene());

// FlagHire37Seen is set right after the screen is cleared, before any music or dialogue. The flag
// is therefore already written if the scene is left partway. Bastien's exit is ClearLayer on
// Figure1, a sound, then a Wait with a transition argument. After it, the regent takes Figure1
// while the maid stays on Figure2, and WindowWithFace reopens the window for their closing lines.
// Like kContractBody, this scene writes no seen mark and ends with EndScene.
constexpr auto kHire = Steps(
    ClearScreen(), Transition(0), SetFlag(FlagHire37Seen, 1), Music(0, kMus<"06">), Backdrop(kBac<"ha080000">),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2), Wait(30, 30),
    WindowWithFace(),
    FigureByCode<Cast::kBastien, 1040>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"姫様、新しく雇われた騎士の方が", u"ご挨拶にいらっしゃいましたわ。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kBastien>(u"バスチアンです！", u"雇っていただき、ありがとうございます！"),
    Speaks<Cast::kBastien>(u"いやあ、まさかお城勤めができるなんて。", u"故郷の妹に自慢できますよ。"),
    FigureByCode<Cast::kBastien, 1141>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"あ、妹がいるんです。", u"田舎で花を育ててましてね。"),
    Speaks<Cast::kBastien>(u"俺が剣を取ったのも、", u"あいつを食わせるためだったんです。"),
    FigureByCode<Cast::kBastien, 1131>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"だから、給金の分はきっちり働きますよ。"),
    Speaks<Cast::kBastien>(u"剣の腕には、ちょっと自信があるんです。"),
    FigureByCode<Cast::kBastien, 1041>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"姫様のことは、", u"妹みたいにお守りします！"),
    FigureByCode<Cast::kBastien, 1021>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"……あ、妹みたいってのは失礼でしたかね。"),
    FigureByCode<Cast::kBastien, 1141>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"じゃあ、兄貴分ってことで！"),
    FigureByCode<Cast::kBastien, 1031>(Layer::Figure1),
    Speaks<Cast::kBastien>(u"さっそく城の中を見てきます！", u"では、失礼します！"),
    Transition(0), ClearLayer(Layer::Figure1), Sound(kSnd<"058">), Wait(10, 10, kTrs<"4">),
    FigureByCode<Cast::kRegent, 40>(Layer::Figure1), FigureByCode<Cast::kMaid, 21>(Layer::Figure2),
    WindowWithFace(),
    Speaks<Cast::kMaid>(u"……行ってしまわれましたわ。"),
    FigureByCode<Cast::kMaid, 721>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"嵐のような方ですわね。"),
    FigureByCode<Cast::kRegent, 21>(Layer::Figure1), FigureByCode<Cast::kMaid, 20>(Layer::Figure2),
    Speaks<Cast::kRegent>(u"戦場では頼りになる男でございます。"),
    FigureByCode<Cast::kRegent, 221>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"少々、落ち着きに欠けるようでございますが。"),
    FigureByCode<Cast::kRegent, 621>(Layer::Figure1),
    Speaks<Cast::kRegent>(u"姫様の兄貴分とは、", u"ずいぶん大きく出たものです。"),
    FigureByCode<Cast::kRegent, 20>(Layer::Figure1), FigureByCode<Cast::kMaid, 621>(Layer::Figure2),
    Speaks<Cast::kMaid>(u"ふふ、にぎやかになりそうですわね。"),
    EndScene());
// clang-format on

constexpr SceneDef kContractBodyScene = Scene<kContractBody>(u"Scr69xxContractBody");

// The gallery's item: the arrival alone.
constexpr auto kContract = Steps(Call(kContractBodyScene));

// kContractBodyScene is listed on its own and is also reached through kContract's Call, so it must
// be defined before kContract. Both entries run the same body, and so both set FlagContract37Seen.
// The hire scene is separate and sets FlagHire37Seen instead. Nothing in this file links the two
// flags.
constexpr SceneDef kScenes[] = {
    kContractBodyScene,
    Scene<kContract>(u"Scr69xxContract"),
    Scene<kHire>(u"Scr69xxHire"),
};

} // namespace

// This returns a view over the three static SceneDefs. The span stays valid because the array is a
// namespace-scope constexpr object.
std::span<const SceneDef> Knight37HireScenes()
{
    // The array converts implicitly to a span of three SceneDefs.
    return kScenes;
}

} // namespace GTav
