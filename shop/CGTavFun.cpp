/*
 * Holds the shop state that the scenario and the shop screens share, and keeps its pictures in
 * step with it. Reset builds the new-game tables and fresh room, dress-up and catalogue screen
 * objects. GameBegin sets the player's pieces, dresses and backdrop aside before resetting, and
 * GameEnd puts them back, rebuilding each used piece's sprite and mask and reloading the backdrop
 * if it differs. The getters and setters check their index and only warn through the host's debug
 * channel when it is out of range. Setting an item flag also records a nonzero value as acquired;
 * a flag set back to 0 leaves the acquired entry as it was.
 */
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
    // Reset leaves the acquired table alone, so it is zeroed only here; the Reset at each game
    // begin keeps it.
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
    // With no host, or when no sprite is made, the room's sprite holder is still reset, with null,
    // so the previous backdrop is not drawn on.
    IGSystem::ISprite* sprite = host ? host->CreateSprite() : nullptr;
    if (sprite)
        sprite->Load(FurniturePath(_room->Backdrop, u"spr").c_str());
    _room->BackdropSprite.Reset(sprite);
}

void CGTavFun::Reset()
{
    _reserved1 = 0;
    _reserved2 = 0;
    // Each slot starts on its first id: slot 2 gets kFirstDressId + 2 * kDressIdsPerSlot, the
    // lowest id IsDressOf accepts for it.
    for (int s = 0; s < kDressSlots; ++s)
        _dress[s] = kFirstDressId + kDressIdsPerSlot * s;
    _placed.fill(0);
    SetMoney(0);

    // Clearing before resizing gives value-fresh records rather than keeping old ones; Index
    // stores each record's own id.
    _items.clear();
    _items.resize(kItemCount);
    for (int i = 0; i < kItemCount; ++i)
        _items[i].Index = i;

    _pieces.clear();
    _pieces.resize(kPieceCount);

    IGSystem* host = GetHost();
    _room.reset();
    // LoadRoomBackdrop reads _room->Backdrop, so it must follow the room's creation.
    _room = std::make_unique<RoomScreen>();
    LoadRoomBackdrop();

    _dressUp.reset();
    _dressUp = std::make_unique<DressScreen>(host);
    _dressUp->Background.Load(kDressBuyPicture);

    _catalogue.reset();
    _catalogue = std::make_unique<CatalogueScreen>(host);
    _catalogue->Background.Load(kCataloguePicture);
}

std::unique_ptr<CGSurface> CGTavFun::MakePieceMask(int id, const GRect& bounds)
{
    IGSystem* host = GetHost();
    CGSurface texture(host);
    const bool textured = texture.Load(FurniturePath(id, u"dds").c_str()) != 0;
    // A frame turned inside out gives an empty mask, not a negative size.
    const int width = std::max(bounds.right - bounds.left, 0);
    const int height = std::max(bounds.bottom - bounds.top, 0);

    auto mask = std::make_unique<CGSurface>(host);
    // Create clears to transparent black, so any mask area the texture does not cover cannot be
    // hit.
    mask->Create(width, height, 1);
    if (!textured)
    {
        // We ship no furniture pictures: a piece without its texture could
        // never be picked up again once set down. Its whole frame is its
        // hit area instead.
        IGSystem::ISurface* surface = mask->GetSurface();
        int pitch = 0;
        // Pitch is in bytes, so each row is found by byte offset; the fill stays within both the
        // frame's size and the surface's own size.
        if (std::uint32_t* bits = surface ? surface->Lock(&pitch, IGSystem::ISurface::kLockWrite) : nullptr)
        {
            for (int y = 0; y < std::min(height, surface->GetHeight()); ++y)
            {
                auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(bits) + y * pitch);
                std::fill(row, row + std::min(width, surface->GetWidth()), 0xFF000000u);
            }
            surface->Unlock();
        }
        return mask;
    }
    // The mask is the part of the texture under the sprite's frame, moved
    // to start at (0, 0); its alpha decides where the piece can be picked.
    GRect part { 0, 0, std::min(width, texture.GetWidth()), std::min(height, texture.GetHeight()) };
    part.right = std::max(part.right, 0);
    part.bottom = std::max(part.bottom, 0);
    if (part.right == 0 && part.bottom == 0)
        part = { 0, 0, texture.GetWidth(), texture.GetHeight() };
    mask->Blit(texture, 0, 0, part);
    return mask;
}

void CGTavFun::BuildPieceImages(PieceRecord& piece)
{
    IGSystem* host = GetHost();
    if (!host)
        return;
    Owned<IGSystem::ISprite> sprite(host->CreateSprite());
    if (sprite)
        sprite->Load(FurniturePath(piece.Id, u"spr").c_str());
    // The bounds are read before the sprite is moved into the record.
    const GRect bounds = SpriteBounds(sprite.Get());

    piece.Sprite = std::move(sprite);
    piece.Mask = MakePieceMask(piece.Id, bounds);
    piece.Bounds = bounds;
    // A negative x scale flips the sprite horizontally.
    if (piece.Mirrored && piece.Sprite)
        piece.Sprite->SetScale(-1.0f, 1.0f);
}

int CGTavFun::GameBegin()
{
    // The backups must be taken before Reset, which empties the pieces, resets the dresses and
    // replaces the room that holds the backdrop.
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
    // The backup is filled from _pieces, so the sizes normally match; if they do not, the pieces
    // keep the game's state.
    if (_pieceBackup.size() == _pieces.size())
    {
        for (std::size_t i = 0; i < _pieces.size(); ++i)
        {
            _pieces[i].SetFields(_pieceBackup[i]);
            // The backup holds only fields, so a used piece needs its sprite and mask built again.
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
    // Copying acquired into flags goes through SetItemFlag, whose SetAcquired call writes the same
    // value back.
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
    // A zero value is ignored, so an entry once acquired is never cleared here.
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
    // An id outside the slot's range leaves the worn dress unchanged.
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
    // Any nonzero entry answers 1.
    return _placed[id] != 0 ? 1 : 0;
}

} // namespace GTav
