/*
 * Decides when the markers of the hero and gear screens are due and switches them on or off.
 * AddRedPoint files marker nodes under their kind, and Show later walks that list. CheckRedPoint
 * is independent of the lists: it reads the bag, the character and the hero afresh on each call
 * and keeps no result, so the caller passes its answer on to Show.
 */
#include "ui/screens/hero/RedPoint.h"

#include "data/local/CharacterManager.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "data/player/HeroData.h"
#include "data/player/ItemDB.h"
#include "data/player/ItemData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EItemType.h"
#include "data/tables/ESpellClass.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/VarDefine.h"
#include "ui/framework/Show.h"

namespace TzUI {

namespace {

bool HoldsItemOfType(EItemType type) {
    DB* db = DB::instance();
    const ItemDB* items = db != nullptr ? db->ItemDB() : nullptr;
    if (items == nullptr) return false;
    // Stops at the first stack with something in it; empty stacks and null entries don't count.
    for (const std::shared_ptr<ItemData>& item : items->GetItems(EItemContainerType::eICT_Item, type))
        if (item && item->Amount() >= 1) return true;
    return false;
}

// Both skill rules rest on this test. A rank of 0, also assumed when the rank list is too short
// for the class, means not learned yet: the spell of the learn step must then exist in the spell
// table. With a higher rank the hero must already hold spell info for the class.
bool Learnable(const HeroData& hero, ESpellClass c) {
    const std::size_t at = static_cast<std::size_t>(c);
    const int rank = at < hero.SpellLearnRankList.size() ? hero.SpellLearnRankList[at] : 0;
    const SpellLearnData* learn = hero.GetSpellLearnData(c);
    if (learn == nullptr) return false;
    if (rank != 0) {
        if (hero.GetSpellInfo(c) == nullptr) return false;
    } else {
        const SpellQueryTable* spells = QueryDB::Spell();
        if (spells == nullptr || spells->GetDataByID(learn->m_SpellID) == nullptr) return false;
    }
    // The level bound is inclusive: a step with learn level 20 counts from hero level 20 on.
    return learn->m_SpellID >= 1 && hero.Lv() >= learn->m_SpellLearnLv;
}

}  // namespace

bool RedPoint::AddRedPoint(ERedPointType type, engine::SceneObject* parent) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind > 6 || parent == nullptr) return false;
    engine::Ref<engine::SceneObject> marker =
        parent->FindChild(type == ERedPointType::EquipLevelUp ? "icon_arrow" : "icon_point");
    if (!marker) return false;
    // Nothing here filters duplicates or removes entries, so a second call for the same button
    // lists its marker twice.
    redPoint[type].push_back(marker);
    return true;
}

bool RedPoint::CheckRedPoint(ERedPointType type, const HeroData* heroData) {
    // The gear kinds are answered before the null test below, since they depend on the bag alone
    // and must work without a hero.
    switch (type) {
        case ERedPointType::EquipLevelUp:
        case ERedPointType::EquipStrengthen: return HoldsItemOfType(EItemType::eIT_EquipStrengVolumes);
        default: break;
    }
    if (heroData == nullptr) return false;
    const HeroData& hero = *heroData;
    switch (type) {
        case ERedPointType::HeroUpgrade: {
            std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
            // The comparison is strict: a hero at level 30 under a level 30 character gets no
            // marker, one at level 29 does if a book is held.
            return ch && hero.GetNowLv() < ch->LV() && HoldsItemOfType(EItemType::eIT_HeroExpBook);
        }
        case ERedPointType::HeroEvolve: {
            const int star = hero.Star();
            // The star count indexes EvolveNeedNumber directly, so it is held to 0..4 and to the
            // table's size before the read; 3 stars read entry 3.
            if (star > 4 || star < 0 || star >= static_cast<int>(VarDefine::EvolveNeedNumber.size())) return false;
            bool found = false;
            const int need = Util::IntParameter(VarDefine::EvolveNeedNumber[static_cast<std::size_t>(star)], &found);
            std::shared_ptr<CharData> ch = CharacterManager::GetCharData();
            // `found` is tested first, so a parameter that can't be read never counts as a price
            // the character can pay.
            return found && ch && ch->HeroClips() >= need;
        }
        case ERedPointType::HeroSkill:
            for (ESpellClass c : {eSC_NormalSkill1, eSC_FeatureSkill, eSC_UniqueSkill, eSC_EliteSkill1, eSC_EliteSkill2})
                if (Learnable(hero, c)) return true;
            return false;
        case ERedPointType::HeroAwakeSkill: return Learnable(hero, eSC_AwakeSkill);
        case ERedPointType::HeroAwake: return hero.CheckAwakeItems();
        default: return false;
    }
}

void RedPoint::Show(ERedPointType type, bool isShow) {
    auto it = redPoint.find(type);
    // A kind with no registered marker is left alone; find, unlike operator[], adds no empty list
    // for it.
    if (it == redPoint.end()) return;
    // The qualified name is needed because the member Show hides the free function of the same
    // name.
    for (const engine::Ref<engine::SceneObject>& marker : it->second) TzUI::Show(marker.get(), isShow);
}

const std::vector<engine::Ref<engine::SceneObject>>& RedPoint::Markers(ERedPointType type) const {
    // A shared empty list gives the returned reference something lasting to point at for kinds
    // without markers.
    static const std::vector<engine::Ref<engine::SceneObject>> none;
    auto it = redPoint.find(type);
    return it != redPoint.end() ? it->second : none;
}

}  // namespace TzUI
