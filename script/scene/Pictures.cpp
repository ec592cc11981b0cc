/*
 * Picks sprite paths for backdrops, lord figures and unit pictures and records them on the drama's
 * layers through SetSprite. Backdrop setters choose a path from the area, the unit, the call kind
 * or SubjectArea. Unit pictures go through ShowUnitPicture, which looks up the cast row, works out
 * the picture's form, builds a figure path with the kit and sets layer 11. Lord figures use the
 * area lord's row on layer 1. A missing cast row or an out-of-range area reports a script position
 * and sets nothing.
 */
#include "script/scene/Pictures.h"

#include "cast/Cast.h"
#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
#include "script/kit/SceneKit.h"
#include "script/scene/SceneHelpers.h"

namespace GTav
{

namespace
{

// clang-format off

// Backdrop of each domain, by area id (index); other areas take the last
// row's picture.
constexpr const char16_t* kDomainBackdrops[] = {
    u"tav/spr/bac/ha310000.spr", // 0: none
    u"tav/spr/bac/ha020000.spr", // 1
    u"tav/spr/bac/ha120000.spr", // 2
    u"tav/spr/bac/ha041000.spr", // 3
    u"tav/spr/bac/ha040000.spr", // 4
    u"tav/spr/bac/ha130000.spr", // 5
    u"tav/spr/bac/ha120000.spr", // 6
    u"tav/spr/bac/ha040100.spr", // 7
    u"tav/spr/bac/ha180000.spr", // 8
    u"tav/spr/bac/ha170000.spr", // 9
    u"tav/spr/bac/ha030000.spr", // 10
    u"tav/spr/bac/ha170000.spr", // 11
    u"tav/spr/bac/ha040000.spr", // 12
    u"tav/spr/bac/ha130000.spr", // 13
    u"tav/spr/bac/ha160000.spr", // 14
};
constexpr const char16_t* kOtherDomainBackdrop = u"tav/spr/bac/ha310000.spr";

// clang-format on

// By PictureKind (the kit's): the face, the portrait, the downcast face.
struct PictureSpec
{
    // Passed as the pose argument of MakeFigurePath, so the face, portrait and downcast face
    // differ only in this value and in their form bit.
    int pose; // two digits: 00, 30, 50
    std::uint8_t second; // the picture's bit in the cast row's forms
    const char16_t* error; // script position reported for a unit without pictures
};

// Indexed by static_cast<int>(kind), so the three rows must stay in the order of PictureKind's
// values.
constexpr PictureSpec kPictureSpecs[] = {
    { 0, kSecondFace, u"scr/9300.txt(213)" },
    { 30, kSecondPortrait, u"scr/9300.txt(424)" },
    { 50, kSecondDefeat, u"scr/9300.txt(632)" },
};

// Units at or above this number never reach PictureFormOf, so for them no form is worked out and
// the uniform variable is not read.
constexpr int kFirstPlainOnly = 41; // 41 to 45 show their one picture (pose 00) for each

// The form the unit's picture is in, by the cast's rule. Unit 26's uniform
// variable is read (and kept in Uniform26Copy) whenever his picture has a
// second form, whoever he serves.
int PictureFormOf(CGTavScr& s, int unit, const CastForms& forms, std::uint8_t picture)
{
    // When the picture's bit is absent from forms.pictures, form 0 is returned before the master
    // lookup or the uniform read.
    if (!(forms.pictures & picture))
        return 0;
    // The unit serves the princess only when its master is kPrincessUnit.
    bool servesPrincess = s.Data->Unit(static_cast<unsigned>(unit))->GetMaster() == kPrincessUnit;
    // The copy is refreshed only under this rule, so under any other rule the lambda below sees
    // whatever value an earlier read left in Uniform26Copy.
    if (forms.rule == FormRule::ServiceInUniform)
        s.Uniform26Copy() = ReadVar(s.Drama, VarUniform26);
    Dress dress = WornDress(forms.rule, servesPrincess, [&] { return s.Uniform26Copy() == 1; });
    return PictureForm(forms, picture, dress);
}

void ShowUnitPicture(CGTavScr& s, int unit, PictureKind kind)
{
    // kind must be one of the three kinds that kPictureSpecs covers.
    const PictureSpec& spec = kPictureSpecs[static_cast<int>(kind)];
    const CastMember* row = Cast::UnitPictureRow(unit);
    // A missing row or a zero figureCode reports the kind's script position and leaves layer 11 as
    // it was.
    if (!row || !row->figureCode)
    {
        s.Drama->ReportScriptError(spec.error);
        return;
    }
    const Kit::FigureCode code = Kit::RowFigureCode(*row);
    // For example, unit 41's portrait uses form 0, pose 0 and state 1, which is the same path as
    // its face. Unit 5's portrait uses its worked-out form, pose 30 and state 1.
    const Kit::FigurePath path = unit >= kFirstPlainOnly
        ? Kit::MakeFigurePath(code, 0, 0, 1)
        : Kit::MakeFigurePath(code, PictureFormOf(s, unit, row->forms, spec.second), spec.pose, 1);
    s.Drama->SetSprite(kLayerFace, path.data());
}

// The standing figure (state 0) at a pose of the lord who stands for an area.
void ShowLordFigure(CGTavScr& s, int area, int pose)
{
    // The row is dereferenced without a check, so callers keep area within 1 to 13 first. The last
    // argument, 0, gives the standing state.
    const Kit::FigurePath path = Kit::MakeFigurePath(Kit::RowFigureCode(*Cast::AreaLordRow(area)), 0, pose, 0);
    s.Drama->SetSprite(kLayerFigure1, path.data());
}

} // namespace

void SetPeriodBackdrop(CGTavScr& s)
{
    // IsInGame alone decides between the two backdrops.
    s.Drama->SetSprite(kLayerBackdrop, s.Data->IsInGame() ? u"tav/spr/bac/ha080000.spr" : u"tav/spr/bac/ha100000.spr");
}

const char16_t* AreaBackdropTable(int area)
{
    // The table has 15 rows, so areas 1 to 14 index it. Area 0, negative areas and areas from 15
    // upward get kOtherDomainBackdrop, while area 3, for example, gets row 3.
    constexpr int kCount = static_cast<int>(sizeof(kDomainBackdrops) / sizeof(kDomainBackdrops[0]));
    return area >= 1 && area < kCount ? kDomainBackdrops[area] : kOtherDomainBackdrop;
}

void SetDomainBackdrop(CGTavScr& s, int area)
{
    s.Drama->SetSprite(kLayerBackdrop, AreaBackdropTable(area));
}

void SetFieldBackdrop(CGTavScr& s, int area)
{
    const char16_t* path;
    // In the labyrinth the function returns before setting anything, so layer 0 keeps its current
    // picture.
    if (s.CallKind == CallLabyrinth)
        return;
    // In an exploration only areas 7 and 9 differ from the rest. Areas 3 and 4 get their own
    // grounds only in other calls.
    if (s.CallKind == CallExploration)
        path = area == 7 || area == 9 ? u"tav/spr/bac/ib010000.spr" : u"tav/spr/bac/ha040000.spr";
    else if (area == 3)
        path = u"tav/spr/bac/ha051000.spr";
    else if (area == 4)
        path = u"tav/spr/bac/ha060000.spr";
    else
        path = u"tav/spr/bac/ha050000.spr";
    s.Drama->SetSprite(kLayerBackdrop, path);
}

void SetLordHomeBackdrop(CGTavScr& s, int unit)
{
    const char16_t* path;
    // Any unit without a case here, including 0, gets the default backdrop.
    switch (unit)
    {
    case 1:
        path = u"tav/spr/bac/ha160000.spr";
        break;
    case 3:
        path = u"tav/spr/bac/hb000100.spr";
        break;
    case 10:
        path = u"tav/spr/bac/ha210000.spr";
        break;
    case 11:
        path = u"tav/spr/bac/ha200000.spr";
        break;
    case 13:
    case 14:
        path = u"tav/spr/bac/ha140000.spr";
        break;
    default:
        path = u"tav/spr/bac/ha100000.spr";
        break;
    }
    s.Drama->SetSprite(kLayerBackdrop, path);
}

void SetAreaBackdrop(CGTavScr& s)
{
    // Only area 1 also puts the princess's face on layer 11. Other areas leave layer 11 untouched.
    if (s.SubjectArea == 1)
    {
        s.Drama->SetSprite(kLayerBackdrop, u"tav/spr/bac/ha070000.spr");
        s.Drama->SetSprite(kLayerFace, KitRaw::kPrincessFace);
        return;
    }
    s.Drama->SetSprite(kLayerBackdrop, u"tav/spr/bac/ha100000.spr");
}

void ShowAreaLordFigure(CGTavScr& s)
{
    int area = s.SubjectArea;
    // The range is checked before ShowLordFigure dereferences the lord's row.
    if (area < 1 || area > 13)
    {
        s.Drama->ReportScriptError(u"scr/9200.txt(179)");
        return;
    }
    ShowLordFigure(s, area, 3);
    // Area 1 clears layer 11 after its figure is set, so no princess face stays up next to it.
    if (area == 1)
        s.Drama->SetSprite(kLayerFace, nullptr);
}

void ShowTargetLordFigure(CGTavScr& s)
{
    int lord = s.Target;
    if (lord < 1 || lord > 13)
    {
        s.Drama->ReportScriptError(u"scr/9200.txt(130)");
        return;
    }
    ShowLordFigure(s, lord, 2);
    // When the target is lord 1, the princess's face is set on layer 11 next to the figure, unlike
    // ShowAreaLordFigure, which clears it.
    if (lord == 1)
        s.Drama->SetSprite(kLayerFace, KitRaw::kPrincessFace);
}

void UnitFaceSprite(CGTavScr& s, int unit)
{
    ShowUnitPicture(s, unit, PictureKind::Face);
}

void UnitPortraitSprite(CGTavScr& s, int unit)
{
    ShowUnitPicture(s, unit, PictureKind::Portrait);
}

void UnitDefeatSprite(CGTavScr& s, int unit)
{
    ShowUnitPicture(s, unit, PictureKind::Defeat);
}

} // namespace GTav
