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
#include "interfaces/RefCounted.h"
#include "shop/CatalogueScreen.h"
#include "shop/DressScreen.h"
#include "shop/RoomScreen.h"
#include "shop/ScreenKit.h"
#include "shop/ShopRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace GTav
{

class CGTavFun final : public RefCounted<IGTavFun>
{
public:
    CGTavFun(IGTavData* data, IGTavDrama* drama);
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

    // The shop menus' screens. Each runs its own frame loop until it is left
    // or the game ends.
    // Buy catalogue of goods group 80 (furniture), 60 (gifts) or 1 to 60
    // (one character's information topics).
    void BuyCatalogue(IGTavScript* script, int group);
    int CatalogueFrame(int opening); // 1 when the list must be redrawn
    void RenderCatalogueList();
    int DressShop(IGTavScript* script);
    int DressShopFrame(int opening); // 1 redraw the list, 2 rebuild the lists
    void DressShopTotal();
    int DressUp();
    void DressFrame(int opening);
    void RenderDressList(int mode); // 0 dress-up, 1 dress buy screen
    int FurnitureRoom();
    void RoomFrame(int opening);
    void RenderFurnitureList();
    void ShowFurnitureText(int id);
    int NewPiece(const ItemRecord& item, int x, int y); // the slot or -1
    void ReorderPiece(int slot, int front, int toEnd);
    void PutAwayPiece(int slot);
    // Lists shown through the engine's catalog screen.
    int PresentList();
    int HintList();
    int InfoLists(IGTavScript* script);
    // The character list as the information lists and the purchase show
    // it: entry c opens information group c + 1. Answers the entry or -1.
    int SelectInfoGroupEntry(int start);
    int MusicRoom();
    int SceneReplay(IGTavScript* script);
    // The menus' first step: item names (and, for the memory menu, flags
    // from the acquired table) from every goods set of the scenario.
    void RefreshNames(IGTavScript* script, bool memory);
    // The shop menu's information-topic purchase: the character list, then
    // the catalogue of the chosen character's topics.
    int InfoTopicPurchase(IGTavScript* script);

    // The screens' view of the shop's state.
    RoomScreen& Room() { return *_room; }
    DressScreen& DressUpScreen() { return *_dressUp; }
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
    // A used piece read from a save: a furniture id, and an origin the room
    // can have put there. A piece follows the mouse, which stays on the
    // 800 x 600 screen, at most its own size away from the point picked, so
    // its origin lies within the screen widened by a screen on every side
    // (x -800 to 1600, y -600 to 1200). Anything farther is a damaged save:
    // drawing and hit testing would add the sprite's bounds to it and
    // overflow.
    static bool IsSavedPiece(const PieceBackup& piece);
    // Sets a piece's origin, kept within the reach above, so that whatever
    // the room stores is a position a load takes back.
    static void MoveOrigin(PieceRecord& piece, int x, int y);
    void ReportRange(const char16_t* tag, const char16_t* what, int value);
    void LoadRoomBackdrop();

    // The screens' shared steps.
    IGSystem::IScreen* Screen();
    int IsEnded();
    void PlaySound(int index);
    void PresentFrame();
    // The opening cross-fade: the picture now on screen to the screen's
    // first frame, which draw() composes without presenting.
    void OpenWithFade(const std::function<void()>& draw);
    // The money factor of the prices: area 1's money value.
    float MoneyFactor();
    // The mask of a piece: the part of its texture under the sprite's frame.
    std::unique_ptr<CGSurface> MakePieceMask(int id, const GRect& bounds);
    // The menu loop over a catalog table; dispatch answers false for an
    // entry the menu does not have, which ends the menu.
    void RunMenu(const char16_t* table, int count, const std::function<bool(int)>& dispatch);
    // The catalogue's hovered entry at a list position, or null.
    IGTavScript::IGoodsSet::IItem* CatalogueItem(int tab, int position);
    bool IsOffered(IGTavScript::IGoodsSet::IItem* item);
    void UpdateCatalogueTotal();
    void LoadCatalogueButtons();
    // The dress screens' buttons, figure and lists.
    void LoadDressButtons(bool shop);
    void LoadFigureSprites();
    void ReplaceFigure(int layer, int id);
    void WearDress(int slot, int id);
    void FillDressLists();
    IGTavScript::IGoodsSet::IItem* DressItem(int slot, int position);
    // The slot tab, page button or exit of a dress screen under the
    // pointer, or kNoHover; and those buttons drawn with the hovered one.
    int DressButtonAt(int x, int y);
    void DrawDressButtons(int hovered);
    // What lies under the pointer on the dress-up screen and on the dress
    // buy screen (the list's row, counted on the page shown).
    ScreenTarget DressUpTargetAt(int x, int y);
    ScreenTarget DressShopTargetAt(int x, int y);
    // Whether the dress buy screen's buy or clear button can be pressed.
    bool DressShopEnabled(int code);
    ScreenTarget CatalogueTargetAt(int x, int y);
    // The page buttons the buy catalogue shows for its tab, and whether any
    // entry of any tab is chosen.
    int CataloguePages();
    bool AnyCatalogueChoice();
    ScreenTarget RoomTargetAt(int x, int y);
    // The list's page of the rendered panel, then the figure's layers back
    // to front.
    void DrawDressListAndFigure();
    // The room's buttons and pictures.
    void LoadRoomButtons();
    void LoadRoomPictures();
    int PieceAt(int x, int y);
    // The furniture id of a row of the room's list as it is scrolled.
    int RoomListId(int row);
    void RoomInput(const ScreenInput& input, const ScreenTarget& target);
    void MenuAction(int row);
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
