#include "script/scene/Pictures.h"

#include "script/CGTavScr.h"
#include "script/ScriptIds.h"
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

// Standing figures of the lords by area id 1 to 13: pose 30 (the lord of
// the area), pose 20 (the lord addressed).
constexpr const char16_t* kLordFigures30[] = {
    nullptr,
    u"tav/spr/cha/ca020030.spr", u"tav/spr/cha/ca030030.spr", u"tav/spr/cha/ca050030.spr",
    u"tav/spr/cha/cb000030.spr", u"tav/spr/cha/cb010030.spr", u"tav/spr/cha/cb020030.spr",
    u"tav/spr/cha/cb030030.spr", u"tav/spr/cha/cb040030.spr", u"tav/spr/cha/cb050030.spr",
    u"tav/spr/cha/cb060030.spr", u"tav/spr/cha/cb070030.spr", u"tav/spr/cha/cb080030.spr",
    u"tav/spr/cha/ca040030.spr",
};
constexpr const char16_t* kLordFigures20[] = {
    nullptr,
    u"tav/spr/cha/ca020020.spr", u"tav/spr/cha/ca030020.spr", u"tav/spr/cha/ca050020.spr",
    u"tav/spr/cha/cb000020.spr", u"tav/spr/cha/cb010020.spr", u"tav/spr/cha/cb020020.spr",
    u"tav/spr/cha/cb030020.spr", u"tav/spr/cha/cb040020.spr", u"tav/spr/cha/cb050020.spr",
    u"tav/spr/cha/cb060020.spr", u"tav/spr/cha/cb070020.spr", u"tav/spr/cha/cb080020.spr",
    u"tav/spr/cha/ca040020.spr",
};

// The character table of the unit pictures. Columns: unit id, class code,
// and whether the unit has a second picture (worn when serving the
// princess) for the face, the portrait and the downcast face.
struct CharacterRow
{
    int unit;
    const char16_t* code;
    bool secondFace;
    bool secondPortrait;
    bool secondDefeat;
};

constexpr CharacterRow kCharacters[] = {
    { 1, u"ca01", false, false, false },
    { 2, u"ca03", false, false, false }, { 3, u"ca05", false, false, false },
    { 4, u"cb00", false, false, false }, { 5, u"cb01", false, false, false }, { 6, u"cb02", false, false, false },
    { 7, u"cb03", false, false, false }, { 8, u"cb04", false, false, false }, { 9, u"cb05", false, false, false },
    {10, u"cb06", false, false, false }, {11, u"cb07", false, false, false }, {12, u"cb08", false, false, false },
    {13, u"ca04", false, false, false },
    {21, u"cc00", true,  true,  true  }, {22, u"cc01", true,  true,  true  }, {23, u"cc02", true,  true,  true  },
    {24, u"cc03", true,  true,  true  }, {25, u"cc04", true,  true,  true  }, {26, u"cc05", true,  true,  true  },
    {27, u"cc06", true,  true,  true  },
    {28, u"cd00", false, false, false }, {29, u"cd01", true,  true,  true  }, {30, u"cd02", false, false, true  },
    {31, u"cd03", false, false, true  }, {32, u"cd04", true,  false, true  }, {33, u"cd05", true,  false, true  },
    {34, u"cd06", true,  true,  true  }, {35, u"cd07", true,  true,  true  }, {36, u"cd08", false, false, false },
    {37, u"cd09", true,  true,  true  }, {38, u"cd10", true,  true,  true  }, {39, u"cd11", true,  false, true  },
    {40, u"cd12", true,  false, true  },
    {41, u"cd13", false, false, false }, {42, u"cd14", false, false, false }, {43, u"cd15", false, false, false },
    {44, u"cd16", false, false, false }, {45, u"cd17", false, false, false },
};

// clang-format on

enum class PictureKind
{
    Face,
    Portrait,
    Defeat,
};

struct PictureSpec
{
    char16_t pose;
    const char16_t* error; // script position reported for a unit without pictures
};

constexpr PictureSpec kPictureSpecs[] = {
    { u'0', u"scr/9300.txt(213)" },
    { u'3', u"scr/9300.txt(424)" },
    { u'5', u"scr/9300.txt(632)" },
};

constexpr int kAlwaysSecondVariant = 28; // always variant 2
constexpr int kFirstPlainOnly = 41; // 41 to 45 show their one picture
constexpr int kUniformUnit = 26; // its second picture needs the uniform variable too

const CharacterRow* FindCharacter(int unit)
{
    for (const CharacterRow& row : kCharacters)
        if (row.unit == unit)
            return &row;
    return nullptr;
}

bool HasSecond(const CharacterRow& row, PictureKind kind)
{
    switch (kind)
    {
    case PictureKind::Face:
        return row.secondFace;
    case PictureKind::Portrait:
        return row.secondPortrait;
    case PictureKind::Defeat:
        return row.secondDefeat;
    }
    return false;
}

char16_t VariantDigit(CGTavScr& s, const CharacterRow& row, PictureKind kind)
{
    if (row.unit == kAlwaysSecondVariant)
        return u'2';
    if (!HasSecond(row, kind))
        return u'0';
    bool servesPrincess = s.Data->Unit(static_cast<unsigned>(row.unit))->GetMaster() == 1;
    if (row.unit == kUniformUnit)
    {
        s.Uniform26Copy() = ReadVar(s.Drama, VarUniform26);
        return servesPrincess && s.Uniform26Copy() == 1 ? u'1' : u'0';
    }
    return servesPrincess ? u'1' : u'0';
}

void ShowUnitPicture(CGTavScr& s, int unit, PictureKind kind)
{
    const PictureSpec& spec = kPictureSpecs[static_cast<int>(kind)];
    const CharacterRow* row = FindCharacter(unit);
    if (!row)
    {
        s.Drama->ReportScriptError(spec.error);
        return;
    }
    // "tav/spr/cha/" + class code + variant + pose + "01.spr"
    char16_t path[] = u"tav/spr/cha/cxxxvp01.spr";
    constexpr int kCodeAt = 12;
    for (int i = 0; i < 4; ++i)
        path[kCodeAt + i] = row->code[i];
    if (unit >= kFirstPlainOnly)
    {
        path[kCodeAt + 4] = u'0';
        path[kCodeAt + 5] = u'0';
    }
    else
    {
        path[kCodeAt + 4] = VariantDigit(s, *row, kind);
        path[kCodeAt + 5] = spec.pose;
    }
    s.Drama->SetSprite(kLayerFace, path);
}

} // namespace

void SetPeriodBackdrop(CGTavScr& s)
{
    s.Drama->SetSprite(kLayerBackdrop, s.Data->IsInGame() ? u"tav/spr/bac/ha080000.spr" : u"tav/spr/bac/ha100000.spr");
}

const char16_t* AreaBackdropTable(int area)
{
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
    if (s.CallKind == CallLabyrinth)
        return;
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
    if (area < 1 || area > 13)
    {
        s.Drama->ReportScriptError(u"scr/9200.txt(179)");
        return;
    }
    s.Drama->SetSprite(kLayerFigure1, kLordFigures30[area]);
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
    s.Drama->SetSprite(kLayerFigure1, kLordFigures20[lord]);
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
