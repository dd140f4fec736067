#pragma once
// One item: a server record filed in an inventory container, or a display
// record made for a reward, a drop or a mail attachment.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ISubject.h"
#include "core/Pair.h"
#include "data/player/EItemContainerType.h"

class ItemQueryRow;

class ItemData : public ISubject {
public:
    static constexpr int ExtraVarMax = 4;

    // A server record. The third value is a level for equipment and trophies
    // and a count for stackable items; the embed value links gems and
    // equipment and names the hero wearing a trophy or spirit.
    ItemData(int nUid, int nItemId, int nDurability, int nLocId, int nBuf1, int nBuf2, int nBuf3, int nBuf4,
             int nRefineBuf1, int nRefineBuf2, int nRefineBuf3, int nRefineBuf4, int nGemEmbed, int nFlags);
    // A display record, stamped with the device's local time; a gem draws its
    // four buffs at random.
    ItemData(int nUId, int nItemId, int nDurability, int locID);

    int UID = 0;    // unique item id from the server
    int LocID = 0;  // slot id: the key in its container
    int LV = 0;     // strengthen level of equipment, level of trophies, table level of gems and spirits
    // Stack count; never below zero.
    int Amount() const { return m_Amount; }
    void SetAmount(int amount);
    int64_t GetTime = 0;  // local time (engine clock ticks) a display record was made
    bool Lock = false;     // the player's lock mark on gems and accessories
    // Equipment: slot id of its gem in the gem container; gem: slot id of
    // the equipment it sits in; 0 none.
    int GemEmbed = -1;
    const ItemQueryRow* m_ItemQueryRow = nullptr;  // null when the item id is unknown
    EItemContainerType ContainerType{};           // the container the record was filed in

    // The row's item id; 0 without a row.
    int ItemID() const;

    std::vector<int>& Buff() { return m_Buff; }
    const std::vector<int>& Buff() const { return m_Buff; }
    std::vector<int>& ExtraVar() { return m_ExtraVar; }
    const std::vector<int>& ExtraVar() const { return m_ExtraVar; }

    // The wearer value: a hero id for trophies and spirits (below 1: worn by
    // nobody); for gems the host equipment's slot id.
    int HeroEquipPosHeroID() const { return m_HeroEquipPos.First; }
    void SetHeroEquipPosHeroID(int hero) { m_HeroEquipPos.First = hero; }
    int HeroEquipPos() const { return m_HeroEquipPos.Second; }
    void SetHeroEquipPos(int equipPos) { m_HeroEquipPos.Second = equipPos; }
    void SetHeroEquipPos(int hero, int equipPos) { m_HeroEquipPos = Pair<int, int>(hero, equipPos); }

    void AddBuff(int buff) { m_Buff.push_back(buff); }
    void AddExtraVar(int buff) { m_ExtraVar.push_back(buff); }
    // A buff of the gem's combination group for slot `index` (0..3), drawn
    // with a roll of 1..100; 0 for any other index.
    int RandomGemBuff(int index) const;
    // With index 0..3 and exactly four buffs: buff `index` = buff.
    void SetGemBuff(int index, int buff);
    // With index 0..3 and exactly four buffs: extra value `index` = buff.
    void SetGemBuffChange(int index, int buff);
    // Within the trophy's level range: buff 0 = the buff of its level.
    void SetAccessoryBuff();
    // The tip of the first buff's row; empty without a buff or a row.
    std::string GetBuffTipText() const;

private:
    bool BindRow(int nItemId);

    int m_Amount = 0;
    std::vector<int> m_Buff;
    Pair<int, int> m_HeroEquipPos;
    std::vector<int> m_ExtraVar;
};
