#include "scenario/freetime/RegentTalkGreatVoyage.h"

#include "scenario/cast/CourtCast.h"
#include "scenario/cast/Knights34Cast.h"

namespace GTav
{

namespace
{

using namespace Kit;

constexpr const char16_t* kNarration = Cast::kNarration.plate;
constexpr const char16_t* kMaid = Cast::kMaid.plate;
constexpr const char16_t* kRegent = Cast::kRegent.plate;
constexpr const char16_t* kCedric = Cast::kCedric.plate;
constexpr const char16_t* kOfficial = Cast::kPettyOfficial.plate;

constexpr const char16_t* kMaidSpeaks = u"tav/spr/cha/ca010021.spr";
constexpr const char16_t* kMaidListens = u"tav/spr/cha/ca010020.spr";
constexpr const char16_t* kRegentSpeaks = u"tav/spr/cha/ca020041.spr";
constexpr const char16_t* kRegentListens = u"tav/spr/cha/ca020040.spr";

constexpr Step kNewGameRegentTalk[] = {
    Sprite(1, kMaidSpeaks),
    Sprite(2, kRegentListens),
    Page(kMaid, u"はぁ……もうくたくたです……。", u"頭がぱんぱんになっちゃいました。", u""),
    Sprite(1, kMaidListens),
    Sprite(2, kRegentSpeaks),
    Page(kRegent, u"姫殿下、一度にすべてを覚える必要は", u"ございません。", u"ご安心くだされ。"),
    Page(kRegent, u"執務室にて、政治についてお尋ねいただければ、", u"いつでも今の説明を", u"お聞きになれます。"),
    Page(kRegent, u"お忘れになった折には、", u"遠慮なくお越しくだされ。", u""),
    Sprite(1, kMaidSpeaks),
    Sprite(2, kRegentListens),
    Page(kMaid, u"わからなくなったら、", u"お城の散歩から執務室へ行って、", u"摂政様に聞けばいいんですね！"),
    Sprite(1, kMaidListens),
    Sprite(2, kRegentSpeaks),
    Page(kRegent, u"左様。", u"さて、今のうちに確かめておきたいことは", u"ございますかな？"),
};

constexpr Step kGreatVoyage[] = {
    ClearScreen(),
    Say(nullptr, nullptr),
    ClearLayers(Layers(10, 11, 12, 13), true),
    Transition(0),
    Backdrop(u"tav/spr/bac/hb000100.spr"),
    Wait(10, 10),
    TextWindow(),
    Page(kNarration, u"セドリックは、働きかけのため", u"この地に遣わされていた。",
        u"そして再び、隣国の噂を集めてきたのだった。"),
    ClearScreen(),
    Say(nullptr, nullptr),
    ClearLayers(Layers(10, 11, 12, 13), true),
    Transition(0),
    Music(0, u"tav/mus/mus03.mlf"),
    Backdrop(u"tav/spr/bac/ha300200.spr"),
    Wait(10, 10),
    TextWindow(),
    ClearLayer(11),
    Sprite(1, u"tav/spr/cha/cd101031.spr"),
    Page(kCedric, u"西の隣国は、大きな船を連ねて", u"海の彼方へ乗り出しているそうだ。", u""),
    Sprite(1, u"tav/spr/cha/cd101030.spr"),
    Page(kOfficial, u"はあ、大航海ですか。", u"景気のいい話ですねえ。"),
    ClearLayer(11),
    Sprite(1, u"tav/spr/cha/cd101131.spr"),
    Page(kCedric, u"わが国も、いずれは海の向こうに", u"目を向けねばなるまいな。"),
    Sprite(1, u"tav/spr/cha/cd101030.spr"),
    Page(kOfficial, u"とんでもない！", u"隣国と戦にでもなったら、", u"戦場になるのはこの土地なんですよ！"),
    ClearLayer(11),
};

constexpr SceneDef kScenes[] = {
    Scene<kNewGameRegentTalk>(u"NewGameRegentTalk"),
    Scene<kGreatVoyage>(u"SideEventGreatVoyage"),
};

} // namespace

std::span<const SceneDef> RegentTalkGreatVoyageScenes()
{
    return kScenes;
}

} // namespace GTav
