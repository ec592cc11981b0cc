// The treasure reports of exploration finds: one entry per goods id
// (ReportTreasure1205 to ReportTreasure1759, members of the ReportTreasure
// family keyed by goods id) that keeps its id in Result and runs the shared
// report: the finder's exploration line, the regent's announcement of the
// package, his remark by Quality, the acquisition notice, then the grant.
#include "scenario/freetime/TreasureReport.h"

#include "cast/Cast.h"
#include "cast/CourtCast.h"
#include "script/kit/GoodsNotice.h"
#include "script/kit/ScenePaths.h"
#include "script/kit/SceneScript.h"
#include "script/query/Queries.h"
#include "script/registry/SceneCatalog.h"
#include "script/scene/SceneHelpers.h"
#include "script/scene/ScriptText.h"
#include "script/support/ScriptLookups.h"

#include <array>
#include <iterator>
#include <utility>

namespace GTav
{

namespace
{

using namespace Kit;

// clang-format off
constexpr const char16_t* kAnnouncement = u"%sを探索中の%sより、荷物が届きました。";
constexpr const char16_t* kNoticeFormat = u"%s\r\n『%s』\r\nを手に入れた！";

// clang-format on
// The regent's remark on how the goods were won: the first page (none for
// an unknown quality), the figure, the second page.
struct Remark
{
    const char16_t* first[3]; // null: no first page; a null third line: two lines
    CastPicture figure;
    const char16_t* second[3];
};
// clang-format off

constexpr Remark kRemarks[] = {
    // Any quality other than 1 to 5 (the rules pass 0).
    {{nullptr}, PictureOf<Cast::kRegent, 631>(),
        {u"品物は侍女に申しつけて、", u"しかるべき場所へ", u"しまわせておきましょう。"}},
    {{u"あの者は遠くまで足を延ばし、", u"苦労の末にこれを手に入れたとのこと。", u"なかなかの執念ですな。"}, PictureOf<Cast::kRegent, 631>(),
        {u"いわくのありそうな品ですが、", u"逸品には違いございません。"}},
    {{u"あの者が騎士の名誉にかけて", u"勝ち取ってきた品だそうです。"}, PictureOf<Cast::kRegent, 731>(),
        {u"姫様によくお似合いになりそうな、", u"見事な品でございますな。"}},
    {{u"手に入れるまでには、", u"まるでおとぎ話のような冒険があったとか。", u"本人は得意げに語っておりました。"}, PictureOf<Cast::kRegent, 631>(),
        {u"争ってでも手に入れる値打ちのある品、", u"ということでしょう。"}},
    {{u"珍しい品ゆえ、手に入れるには", u"ずいぶんと知恵を絞ったそうです。", u"頭を使う騎士というのも、悪くありませんな。"},
        PictureOf<Cast::kRegent, 631>(), {u"苦労した甲斐は、", u"十分にあったようですな。"}},
    {{u"正直なところ、あの者が", u"これほどの成果を挙げるとは", u"誰も思っておりませんでした。"}, PictureOf<Cast::kRegent, 631>(),
        {u"騎士の値打ちは、武芸や弁舌だけでは", u"測れぬものですな。"}},
};

// The goods found by exploring, in the order of the exploration rules' table.
constexpr int kTreasureIds[] = {
    1205, 1206, 1208, 1209, 1214, 1215, 1217, 1218, 1219, 1220, 1221, 1222, 1226, 1229, 1241, 1242,
    1245, 1248, 1252, 1254, 1255, 1260, 1261, 1263, 1285, 1287, 1288, 1290, 1291, 1293, 1294, 1295,
    1409, 1418, 1497, 1516,
    1601, 1602, 1603, 1604, 1605, 1606, 1607, 1609, 1610, 1611, 1612, 1613, 1614,
    1625, 1628, 1629, 1631, 1633, 1636, 1637,
    1644, 1646, 1648, 1649, 1655, 1657, 1659,
    1661, 1664, 1668, 1670, 1671, 1676,
    1699, 1716, 1727, 1729, 1738,
    1745, 1749, 1753, 1755, 1756, 1759,
};
// clang-format on

void Say(SceneScript& s, const char16_t* const (&lines)[3])
{
    if (lines[2])
        Speaks(s, Cast::kRegent, lines[0], lines[1], lines[2]);
    else
        Speaks(s, Cast::kRegent, lines[0], lines[1]);
}

int WaitPage(SceneScript& s)
{
    s.Drama->SetTransition(0, nullptr, 0.0f);
    s.Drama->WaitClick(kPageWait);
    return CanContinue(s);
}

bool HasExplorationLine(int unit)
{
    return (unit >= 1 && unit <= 13) || (unit >= 21 && unit <= 45);
}

const char16_t* SafeUnitName(SceneScript& s, int unit)
{
    const IGTavData::IUnit* view = unit >= 0 && unit < 60 ? s.Data->Unit(static_cast<unsigned>(unit)) : nullptr;
    return view && view->GetName() ? view->GetName() : u"";
}

const char16_t* LocationName(SceneScript& s, int unit)
{
    const IGTavData::IUnit* view = unit >= 0 && unit < 60 ? s.Data->Unit(static_cast<unsigned>(unit)) : nullptr;
    int area = view ? view->GetLocation() : -1;
    const IGTavData::IArea* place = area >= 0 && area < 20 ? s.Data->Area(static_cast<unsigned>(area)) : nullptr;
    return place && place->GetName() ? place->GetName() : u"";
}

template <int Id> int ReportTreasureEntry(SceneScript& s)
{
    s.Result() = Id;
    return ReportTreasure(s);
}

template <std::size_t... I> constexpr auto MakeScenes(std::index_sequence<I...>)
{
    return std::array<SceneDef, sizeof...(I) + 1> {
        Kit::SceneFunction(u"ReportTreasure", &ReportTreasure),
        Kit::SceneFunction(u"ReportTreasure", &ReportTreasureEntry<kTreasureIds[I]>, kTreasureIds[I])...,
    };
}

constexpr auto kScenes = MakeScenes(std::make_index_sequence<std::size(kTreasureIds)>());

} // namespace

int ReportTreasure(SceneScript& s)
{
    SceneStage* drama = s.Drama;
    int goods = s.Result();
    int finder = s.Subject;

    drama->ClearScreen();
    drama->SetTransition(0, nullptr, 0.0f);
    drama->SetMusic(0, kMus<"03">);
    if (HasExplorationLine(finder))
        PlayFamilyMember(s, u"ExplorationLine", finder);

    drama->SetSprite(kLayerBackdrop, kBac<"ha080000">);
    Show(s, Layer::Figure1, PictureOf<Cast::kRegent, 31>());
    drama->SetTransition(10, nullptr, 0.0f);
    drama->WaitFrames(10);
    if (!CanContinue(s))
        return 0;

    drama->SetMusic(0, kMus<"06">);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());
    Speaks(s, Cast::kRegent, u"", u"", u"");
    ScriptText text;
    FormatScriptText(text, kAnnouncement, LocationName(s, finder), SafeUnitName(s, finder));
    ShowMessage(s, text);

    drama->SetSprite(kLayerTextWindow, nullptr);
    ClearText(s);
    drama->SetSprite(kLayerFace, nullptr);
    drama->SetSprite(kLayerEffect12, nullptr);
    drama->SetSprite(kLayerEffect13, nullptr);
    drama->SetSprite(kLayerTextWindow, kTextWindowPath);
    Show(s, Layer::Face, PictureOf<Cast::kPrincess, 1>());

    int quality = s.Quality >= 1 && s.Quality <= 5 ? s.Quality : 0;
    const Remark& remark = kRemarks[quality];
    if (remark.first[0])
    {
        Say(s, remark.first);
        if (!WaitPage(s))
            return 0;
    }
    Show(s, Layer::Figure1, remark.figure);
    Say(s, remark.second);
    if (!WaitPage(s))
        return 0;

    ClearText(s);
    drama->SetSound(kSnd<"068">);
    Show(s, Layer::Face, PictureOf<Cast::kGoodsNotice, 1>());
    if (const char16_t* label = GoodsCategoryLabel(goods))
    {
        GoodsNameText name;
        FormatScriptText(text, kNoticeFormat, label, GoodsName(goods, name));
        ShowMessage(s, text);
    }
    TestAndSetEventFired(s, goods, 1);
    return EndScene(s);
}

std::span<const SceneDef> TreasureReportScenes()
{
    return kScenes;
}

std::span<const int> TreasureReportIds()
{
    return kTreasureIds;
}

} // namespace GTav
