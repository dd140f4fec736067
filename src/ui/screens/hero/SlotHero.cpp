/*
 * Fills one hero avatar's data from the source its owner chose. The owner sets the source and its
 * input (HeroTampleID, the outside record or the team position) and then calls SetData, which
 * picks the branch for that source. The branches meet in SetBaseValues, which writes id, level,
 * star, job and icon names. Only the own-roster branch goes on to attributes, experience and
 * power; hit points come from there or from the abyss rival, and other sources leave those fields
 * as they were.
 */
#include "ui/screens/hero/SlotHero.h"

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleStage.h"
#include "data/player/BioDataComputer.h"
#include "data/player/BioHeroData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionDB.h"
#include "data/player/ExpeditionRival.h"
#include "data/player/FriendData.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/EParamIndex.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include <utility>
#include <vector>
#include "ui/framework/MainUI.h"
#include "ui/screens/social/AbyssUI.h"

namespace TzUI {

namespace {

// any_cast matches the stored type exactly: a shared_ptr<HeroData> isn't found when asked for as
// shared_ptr<BioHeroData>. A mismatch or an empty any gives null, not an exception.
template <class T>
std::shared_ptr<T> Outside(const std::any& data) {
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&data)) return *p;
    return nullptr;
}

// A battle record of the hero kind, derived classes included.
std::shared_ptr<BioHeroData> OutsideHero(const std::any& data) {
    // Since the lookup ignores inheritance, each pointer type an owner may have stored is tried in
    // turn. The last attempt takes a record stored as IBioData and keeps it only if it really is a
    // hero.
    if (auto hero = Outside<BioHeroData>(data)) return hero;
    if (auto hero = Outside<HeroData>(data)) return hero;
    return std::dynamic_pointer_cast<BioHeroData>(Outside<IBioData>(data));
}

}  // namespace

bool SlotHero::AbyssScreenOpen() {
    return MainUI::IsExistUI(UIName::EUI::ui_abyss) || MainUI::IsExistUI(UIName::EUI::ui_abyss_team);
}

int SlotHero::GetValue(int index) const {
    // An attribute that was never set reads as 0, and asking for it adds no entry.
    auto it = m_Values.find(index);
    return it != m_Values.end() ? it->second : 0;
}

void SlotHero::Clear() {
    HeroTampleID = 0;
    Star = 0;
    Level = 0;
    Exp = 0;
    Power = 0;
    Blood = 0.0f;
    BloodPer = 1.0f;
    Class = eBJT_Defense;
    // The source goes back to the own roster too, so an owner that reuses a cleared slot for
    // another source must set it again.
    m_avatarDataSource = EAvatarDataSource::eADS_Self;
    m_InTeamPos = 0;
    m_IsCheckNewHero = false;
    m_Values.clear();
    HeroIconName.clear();
    ClassIconName.clear();
    ClassFrameName.clear();
}

// The sign of the id picks the case: 0 empties the whole slot, a negative id changes nothing, and
// a positive one is written. The frame names carry the job in two digits, so job 2 gives
// "edge_role02" and "frame_role02".
void SlotHero::SetBaseValues(int id, int level, int star, EBioJobType job, const std::string& icon) {
    if (id == 0) {
        Clear();
        return;
    }
    if (id < 0) return;
    HeroTampleID = id;
    Level = level;
    Star = star;
    Class = job;
    HeroIconName = icon;
    ClassIconName = engine::Format("edge_role{0:00}", static_cast<int>(job));
    ClassFrameName = engine::Format("frame_role{0:00}", static_cast<int>(job));
}

void SlotHero::SetBaseValues(const BioHeroData& record, int level) {
    const int id = record.GetHeroID();
    // OldLevel is taken only with a real hero id, so emptying a slot or passing a negative id
    // keeps the earlier value. The level is a separate argument because callers choose which of
    // the record's levels to show.
    if (id > 0) OldLevel = record.OldLv;
    SetBaseValues(id, level, record.Star(), record.JobType, record.HeroIcon);
}

bool SlotHero::SetData() {
    switch (m_avatarDataSource) {
        case EAvatarDataSource::eADS_Self:
            return SetSelf();
        case EAvatarDataSource::eADS_FriendMainHero:
        case EAvatarDataSource::eADS_FriendTeam: {
            std::shared_ptr<FriendData> card = Outside<FriendData>(m_outsideData);
            if (!card) return false;
            std::shared_ptr<HeroData> hero;
            if (m_avatarDataSource == EAvatarDataSource::eADS_FriendMainHero) {
                hero = card->MainHero;
            } else if (m_InTeamPos >= 0 && m_InTeamPos < static_cast<int>(card->TeamData.size())) {
                // A position outside the team leaves `hero` null, which ends in false below, just
                // like a friend without a main hero.
                hero = card->TeamData[static_cast<size_t>(m_InTeamPos)];
            }
            if (!hero) return false;
            SetBaseValues(*hero, hero->GetNowLv());
            return true;
        }
        case EAvatarDataSource::eADS_GWar:
        case EAvatarDataSource::eADS_Pvp: {
            std::shared_ptr<BioHeroData> record = OutsideHero(m_outsideData);
            if (!record) return false;
            const bool pvp = m_avatarDataSource == EAvatarDataSource::eADS_Pvp;
            // Uses the overload with explicit values, so OldLevel isn't taken from the record,
            // unlike for the friend sources.
            SetBaseValues(record->GetHeroID(), pvp ? record->Lv() : record->GetNowLv(), record->Star(), record->JobType,
                          record->HeroIcon);
            return true;
        }
        case EAvatarDataSource::eADS_Gacha: {
            std::shared_ptr<GachaAvatarData> hero = Outside<GachaAvatarData>(m_outsideData);
            if (!hero) return false;
            SetBaseValues(hero->m_heroID, 5, hero->m_heroStarLv, hero->m_jobType, hero->m_heroIcon);
            return true;
        }
        case EAvatarDataSource::eADS_Query: return SetQuery();
        case EAvatarDataSource::eADS_AbyssEnemy:
            // The abyss rival's hit points come from the abyss screen's
            // scene; without that screen the rival has none to show.
            if (!SetQuery()) return false;
            // The result of this step isn't checked: with no rival found the avatar still counts
            // as filled and keeps its earlier hit points.
            SetByAbyss();
            return true;
    }
    return false;
}

// Id 0 is a valid empty slot and answers true after clearing; a negative id answers true with
// nothing changed. Only a positive id that the roster lacks is logged and answers false.
bool SlotHero::SetSelf() {
    if (HeroTampleID == 0) {
        Clear();
        return true;
    }
    if (HeroTampleID < 0) return true;
    HeroDB* heroes = CharacterManager::GetHeroDB();
    std::shared_ptr<HeroData> hero = heroes != nullptr ? heroes->GetHeroDataByID(HeroTampleID) : nullptr;
    if (!hero) {
        engine::Log::Error(engine::Format("HeroData is null ID:{0}", HeroTampleID));
        return false;
    }
    SetBaseValues(*hero, hero->GetNowLv());
    Exp = hero->Exp();
    // These must be set before the battle part below, which reads attribute 0 back as the maximum
    // HP.
    SetValue(0, BioDataComputer::GetBioMaxHP(hero.get(), nullptr, 0));
    SetValue(1, BioDataComputer::GetBioATK(hero.get(), nullptr, 0));
    SetValue(2, BioDataComputer::GetBioDEF(hero.get(), nullptr, 0));
    SetValue(3, BioDataComputer::GetBioCrit(hero.get(), nullptr, 0));
    SetValue(4, BioDataComputer::GetBioAttackSpeed(hero.get(), nullptr, 0));
    Power = hero->Power();
    DB* db = DB::instance();
    ExpeditionDB* expedition = db != nullptr ? db->ExpeditionDB() : nullptr;
    // The expedition's hit points take precedence: the return below skips the battle lookup while
    // an abyss screen is open.
    if (AbyssScreenOpen() && expedition != nullptr) {
        Blood = static_cast<float>(expedition->GetExpedNowHp(*hero));
        BloodPer = expedition->GetExpedHpPer(*hero);
        return true;
    }
    // In a battle: the stage's hit points of this hero, when it fights.
    std::vector<std::pair<int, int>> members;
    // The callback receives each member's HP by reference, so it only copies the pairs out and
    // leaves the stage's values untouched.
    const bool battle = Service<IBattleStage>::Get().ForEachPlayerMember(
        [&members](int heroId, int& nowHp) { members.emplace_back(heroId, nowHp); });
    // Outside a battle Blood and BloodPer keep what they held.
    if (!battle) return true;
    // Full health is the starting point, so a hero who isn't among the members, or whose HP is
    // negative, shows a full bar.
    const int maxHp = GetValue(0);
    Blood = static_cast<float>(maxHp);
    BloodPer = 1.0f;
    for (const auto& [heroId, nowHp] : members) {
        if (heroId != HeroTampleID || nowHp < 0) continue;
        Blood = static_cast<float>(nowHp);
        // With 200 of 800 HP this gives 0.25. A maximum of 0 gives 0 rather than a division by
        // zero.
        BloodPer = maxHp > 0 ? static_cast<float>(nowHp) / static_cast<float>(maxHp) : 0.0f;
    }
    return true;
}

// Looks the rival hero up by HeroTampleID, so it runs after SetQuery has accepted that id.
void SlotHero::SetByAbyss() {
    std::shared_ptr<ExpeditionRival> rival = AbyssUI::SelectedRival();
    std::shared_ptr<ExpeditionRivalSimpleHero> hero = rival ? rival->GetRivalHero(HeroTampleID) : nullptr;
    if (!hero) return;
    Blood = static_cast<float>(hero->GetNowHP());
    BloodPer = hero->HpPer();
}

// Treats ids of 0 and below as SetSelf does, but an id without a table row answers false without
// logging.
bool SlotHero::SetQuery() {
    if (HeroTampleID == 0) {
        Clear();
        return true;
    }
    if (HeroTampleID < 0) return true;
    const HeroQueryTable* table = QueryDB::Hero();
    const HeroQueryRow* row = table != nullptr ? table->GetDataByID(HeroTampleID) : nullptr;
    if (row == nullptr) return false;
    const int awake = Util::IntParameter(EParamIndex::e332_HeroV2);
    // Level and Star are passed back in unchanged, as the table row supplies only job and icon.
    // The icon switches once Star reaches the parameter: if that were 6, 5 stars would use
    // m_HeroIcon and 6 stars m_HeroTwoIcon.
    SetBaseValues(HeroTampleID, Level, Star, row->m_JobType, Star < awake ? row->m_HeroIcon.str() : row->m_HeroTwoIcon.str());
    return true;
}

}  // namespace TzUI
