// The shop object: the tables the shop, collection, furniture-room and
// dress-up screens share with the scenario, the room's arrangement, the worn
// dresses, the shop money and the shop's save chunks.
//
// Outside a game the room, the dresses and the room backdrop hold the
// player's own arrangement, and every item flag equals its acquired entry.
// A game runs on a fresh state while that arrangement waits in the backups;
// the game's end brings it back and turns the acquired table into the flags.
#pragma once

#include "interfaces/IGTavFun.h"
#include "shop/CatalogueScreen.h"
#include "shop/DressScreen.h"
#include "shop/RoomScreen.h"
#include "shop/ShopRecords.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace GTav
{

class CGTavFun final : public IGTavFun
{
public:
    CGTavFun(IGTavData* data, IGTavDrama* drama);

    int AddRef() override;
    int Release() override;
    IGSystem* GetHost() override;
    int GameBegin() override;
    void GameEnd() override;
    int GameSave(IGSystem::IWriter* writer) override;
    int GameLoad(IGSystem::IReader* reader) override;
    int GlobalSave(IGSystem::IWriter* writer) override;
    int GlobalLoad(IGSystem::IReader* reader) override;
    IGTavData* GetData() override;
    IGTavDrama* GetDrama() override;
    int GetAcquired(int id) override;
    void SetAcquired(int id, int value) override;
    int GetItemFlag(int id) override;
    void SetItemFlag(int id, int value) override;
    int GetMoney() override;
    void SetMoney(int value) override;
    int GetDress(int slot) override;
    void SetDress(int slot, int id) override;
    int IsPlaced(int id) override;
    int BuyMenu(IGTavScript* script) override;
    int CollectionMenu(IGTavScript* script) override;
    int MemoryMenu(IGTavScript* script) override;

    // The new-game state: dresses, placed table, money, item records, piece
    // slots and the three screen objects. Acquired and the backups stay.
    void Reset();

    // Loads a used piece's sprite and builds its hit mask from its texture.
    void BuildPieceImages(PieceRecord& piece);

    // Cross-fades from one picture (null: the screen now) to another (null:
    // black) in 32 frames, or in one when effects are off. The caller keeps
    // both surfaces.
    void ShowTransition(CGSurface* from, CGSurface* to);

    // The screens' view of the shop's state.
    RoomScreen& Room() { return *_room; }
    DressScreen& DressUp() { return *_dressUp; }
    CatalogueScreen& Catalogue() { return *_catalogue; }
    std::vector<ItemRecord>& Items() { return _items; }
    std::vector<PieceRecord>& Pieces() { return _pieces; }
    std::array<std::int32_t, kItemCount>& Placed() { return _placed; }

    // Backdrop id of the room as a path of its sprite, and of a furniture
    // piece's sprite or texture ("tav\spr\fun\fur\furNNNN.ext").
    static std::u16string FurniturePath(int id, const char16_t* extension);

private:
    ~CGTavFun() override;

    static bool IsId(int id) { return id >= 0 && id < kItemCount; }
    static bool IsSlot(int slot) { return slot >= 0 && slot < kDressSlots; }
    // Slot s holds the ids 1400 + 20 s to 1419 + 20 s.
    static bool IsDressOf(int slot, int id)
    {
        const int first = kFirstDressId + kDressIdsPerSlot * slot;
        return id >= first && id < first + kDressIdsPerSlot;
    }
    // A used piece slot names a furniture id.
    static bool IsPieceId(int id) { return id >= kFirstFurnitureId && id <= kLastFurnitureId; }
    void ReportRange(const char16_t* tag, const char16_t* what, int value);
    void LoadRoomBackdrop();

    int _refCount = 1;
    std::unique_ptr<RoomScreen> _room;
    std::unique_ptr<DressScreen> _dressUp;
    std::unique_ptr<CatalogueScreen> _catalogue;
    IGTavData* _data;
    IGTavDrama* _drama;
    std::vector<ItemRecord> _items;
    std::int32_t _reserved1 = 0;
    std::int32_t _reserved2 = 0;
    std::int32_t _money = 0;
    std::array<std::int32_t, kDressSlots> _dress {};
    std::array<std::int32_t, kItemCount> _placed {};
    std::array<std::int32_t, kItemCount> _acquired {};
    std::vector<PieceRecord> _pieces;
    std::vector<PieceBackup> _pieceBackup;
    std::array<std::int32_t, kDressSlots> _dressBackup {};
    std::int32_t _backdropBackup = kFirstBackdropId;
};

} // namespace GTav
