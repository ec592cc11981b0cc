#include "shop/CGTavFun.h"

#include "interfaces/IGTavData.h"
#include "platform/Format.h"

#include <algorithm>

namespace GTav
{

namespace
{

constexpr const char16_t* kDressBuyPicture = u"tav\\spr\\fun\\buy\\buydre.dds";
constexpr const char16_t* kCataloguePicture = u"tav\\spr\\fun\\buy\\buy.dds";

} // namespace

CGTavFun::CGTavFun(IGTavData* data, IGTavDrama* drama)
    : _data(data)
    , _drama(drama)
{
    Reset();
    _acquired.fill(0);
}

CGTavFun::~CGTavFun()
{
    _items.clear();
    _pieces.clear();
    _pieceBackup.clear();
    _room.reset();
    _dressUp.reset();
    _catalogue.reset();
}

int CGTavFun::AddRef()
{
    return ++_refCount;
}

int CGTavFun::Release()
{
    const int count = --_refCount;
    if (count == 0)
        delete this;
    return count;
}

IGSystem* CGTavFun::GetHost()
{
    return _data ? _data->GetHost() : nullptr;
}

IGTavData* CGTavFun::GetData()
{
    return _data;
}

IGTavDrama* CGTavFun::GetDrama()
{
    return _drama;
}

std::u16string CGTavFun::FurniturePath(int id, const char16_t* extension)
{
    return tav::Format(u"tav\\spr\\fun\\fur\\fur%04d.%s", id, extension);
}

void CGTavFun::LoadRoomBackdrop()
{
    IGSystem* host = GetHost();
    IGSystem::ISprite* sprite = host ? host->CreateSprite() : nullptr;
    if (sprite)
        sprite->Load(FurniturePath(_room->Backdrop, u"spr").c_str());
    _room->BackdropSprite.Reset(sprite);
}

void CGTavFun::Reset()
{
    _reserved1 = 0;
    _reserved2 = 0;
    for (int s = 0; s < kDressSlots; ++s)
        _dress[s] = kFirstDressId + kDressIdsPerSlot * s;
    _placed.fill(0);
    SetMoney(0);

    _items.clear();
    _items.resize(kItemCount);
    for (int i = 0; i < kItemCount; ++i)
        _items[i].Index = i;

    _pieces.clear();
    _pieces.resize(kPieceCount);

    IGSystem* host = GetHost();
    _room.reset();
    _room = std::make_unique<RoomScreen>();
    LoadRoomBackdrop();

    _dressUp.reset();
    _dressUp = std::make_unique<DressScreen>(host);
    _dressUp->Background.Load(kDressBuyPicture);

    _catalogue.reset();
    _catalogue = std::make_unique<CatalogueScreen>(host);
    _catalogue->Background.Load(kCataloguePicture);
}

void CGTavFun::BuildPieceImages(PieceRecord& piece)
{
    IGSystem* host = GetHost();
    if (!host)
        return;
    Owned<IGSystem::ISprite> sprite(host->CreateSprite());
    if (sprite)
        sprite->Load(FurniturePath(piece.Id, u"spr").c_str());
    CGSurface texture(host);
    texture.Load(FurniturePath(piece.Id, u"dds").c_str());

    GPoint topLeft;
    GPoint bottomRight;
    if (sprite)
        sprite->GetBounds(&topLeft, &bottomRight);
    // A frame turned inside out gives an empty mask, not a negative size.
    const int width = std::max(bottomRight.x - topLeft.x, 0);
    const int height = std::max(bottomRight.y - topLeft.y, 0);

    // The mask is the part of the texture under the sprite's frame, moved
    // to start at (0, 0); its alpha decides where the piece can be picked.
    auto mask = std::make_unique<CGSurface>(host);
    mask->Create(width, height, 1);
    GRect part { 0, 0, std::min(width, texture.GetWidth()), std::min(height, texture.GetHeight()) };
    part.right = std::max(part.right, 0);
    part.bottom = std::max(part.bottom, 0);
    if (part.right == 0 && part.bottom == 0)
        part = { 0, 0, texture.GetWidth(), texture.GetHeight() };
    mask->Blit(texture, 0, 0, part);

    piece.Sprite = std::move(sprite);
    piece.Mask = std::move(mask);
    piece.Bounds = { topLeft.x, topLeft.y, bottomRight.x, bottomRight.y };
    if (piece.Mirrored && piece.Sprite)
        piece.Sprite->SetScale(-1.0f, 1.0f);
}

int CGTavFun::GameBegin()
{
    _pieceBackup.clear();
    for (const PieceRecord& piece : _pieces)
        _pieceBackup.push_back(piece.Fields());
    _dressBackup = _dress;
    _backdropBackup = _room->Backdrop;
    Reset();
    return 1;
}

void CGTavFun::GameEnd()
{
    if (_pieceBackup.size() == _pieces.size())
    {
        for (std::size_t i = 0; i < _pieces.size(); ++i)
        {
            _pieces[i].SetFields(_pieceBackup[i]);
            if (_pieces[i].InUse())
                BuildPieceImages(_pieces[i]);
        }
    }
    _dress = _dressBackup;
    // The room would otherwise keep showing the game's base picture under
    // the player's own backdrop id until another backdrop is chosen: the
    // picture follows the id back.
    if (_room->Backdrop != _backdropBackup)
    {
        _room->Backdrop = _backdropBackup;
        LoadRoomBackdrop();
    }
    for (int id = 0; id < kItemCount; ++id)
        SetItemFlag(id, GetAcquired(id));
}

void CGTavFun::ReportRange(const char16_t* tag, const char16_t* what, int value)
{
    IGSystem* host = GetHost();
    if (GCore::IGDebug* debug = host ? host->GetDebug() : nullptr)
        debug->Warning(tag, u"%s: %s %d", u"Error", what, value);
}

int CGTavFun::GetAcquired(int id)
{
    if (!IsId(id))
    {
        ReportRange(u"CGTavFun::GetAcquired", u"id", id);
        return 0;
    }
    return _acquired[id];
}

void CGTavFun::SetAcquired(int id, int value)
{
    if (!IsId(id))
    {
        ReportRange(u"CGTavFun::SetAcquired", u"id", id);
        return;
    }
    if (value != 0)
        _acquired[id] = value;
}

int CGTavFun::GetItemFlag(int id)
{
    if (!IsId(id))
    {
        ReportRange(u"CGTavFun::GetItemFlag", u"id", id);
        return 0;
    }
    return _items[id].Flag;
}

void CGTavFun::SetItemFlag(int id, int value)
{
    if (!IsId(id))
    {
        ReportRange(u"CGTavFun::SetItemFlag", u"id", id);
        return;
    }
    _items[id].Flag = value;
    SetAcquired(id, value);
}

int CGTavFun::GetMoney()
{
    return _money;
}

void CGTavFun::SetMoney(int value)
{
    _money = value;
}

int CGTavFun::GetDress(int slot)
{
    if (!IsSlot(slot))
    {
        ReportRange(u"CGTavFun::GetDress", u"slot", slot);
        return 0;
    }
    return _dress[slot];
}

void CGTavFun::SetDress(int slot, int id)
{
    if (!IsSlot(slot))
    {
        ReportRange(u"CGTavFun::SetDress", u"slot", slot);
        return;
    }
    if (!IsDressOf(slot, id))
    {
        ReportRange(u"CGTavFun::SetDress", u"id", id);
        return;
    }
    _dress[slot] = id;
}

int CGTavFun::IsPlaced(int id)
{
    if (!IsId(id))
    {
        ReportRange(u"CGTavFun::IsPlaced", u"id", id);
        return 0;
    }
    return _placed[id] != 0 ? 1 : 0;
}

// The shop's menus and screens come with their own objects; until then each
// menu closes at once.
int CGTavFun::BuyMenu(IGTavScript*)
{
    return 1;
}

int CGTavFun::CollectionMenu(IGTavScript*)
{
    return 1;
}

int CGTavFun::MemoryMenu(IGTavScript*)
{
    return 1;
}

} // namespace GTav
