#pragma once
// The root of the client's mirror of the server-side player state and of the
// other players and creatures the client has been told about: sixteen
// stores, one per domain, made at the first use of DB::instance() and kept
// for the whole run.
//
// Creature ids share one number space: below 10000 owned heroes (HeroDB),
// 10000 to 69999 monsters and NPCs (BioDB), 70000 and above hero copies
// (BioHeroDB).
#include <memory>

#include "core/MonoSingleton.h"
#include "data/player/IBioData.h"

class AchievementDB;
class BioDB;
class BioHeroDB;
class CharDB;
class CollectionDB;
class DailyActivityDB;
class ExpeditionDB;
class FriendDB;
class GuildDB;
class HeroDB;
class ItemDB;
class ItemmallData;
class MessageDB;
class MissionDB;
class PvpDB;
class TeamDB;

class DB : public MonoSingleton<DB> {
public:
    DB();
    ~DB() override;

    // The stores, in declaration order; never null once the root is initialised.
    ::AchievementDB* AchievementDB() const { return m_AchievementDB.get(); }
    ::DailyActivityDB* DailyActivityDB() const { return m_DailyActivityDB.get(); }
    ::CharDB* CharDB() const { return m_CharDB.get(); }
    ::TeamDB* TeamDB() const { return m_TeamDB.get(); }
    ::HeroDB* HeroDB() const { return m_HeroDB.get(); }
    ::BioDB* BioDB() const { return m_BioDB.get(); }
    ::ItemDB* ItemDB() const { return m_ItemDB.get(); }
    ::MissionDB* MissionDB() const { return m_MissionDB.get(); }
    ::GuildDB* GuildDB() const { return m_GuildDB.get(); }
    ::FriendDB* FriendDB() const { return m_FriendDB.get(); }
    ::MessageDB* MessageDB() const { return m_MessageDB.get(); }
    ::ItemmallData* ItemmellDB() const { return m_ItemmellDB.get(); }
    ::CollectionDB* CollectionDB() const { return m_CollectionDB.get(); }
    ::PvpDB* PvpDB() const { return m_PvpDB.get(); }
    ::BioHeroDB* BioHeroDB() const { return m_BioHeroDB.get(); }
    ::ExpeditionDB* ExpeditionDB() const { return m_ExpeditionDB.get(); }

    // The record of a creature id, from the store its range names; null when
    // that store has none.
    static std::shared_ptr<IBioData> GetBioData(int id);
    // 3 from 70000 up, 2 below 10000 (0 and negative ids included), else 1.
    static EBattleAbleBioType GetBattleAbleBioType(int id);

protected:
    // The root has no per-frame work: when its component is created it only
    // disables itself, and it registers at the first use of instance().
    void Awake() override;
    // Makes the sixteen stores.
    void OnInitialize() override;

private:
    std::shared_ptr<::AchievementDB> m_AchievementDB;
    std::shared_ptr<::DailyActivityDB> m_DailyActivityDB;
    std::shared_ptr<::CharDB> m_CharDB;
    std::shared_ptr<::TeamDB> m_TeamDB;
    std::shared_ptr<::HeroDB> m_HeroDB;
    std::shared_ptr<::BioDB> m_BioDB;
    std::shared_ptr<::ItemDB> m_ItemDB;
    std::shared_ptr<::MissionDB> m_MissionDB;
    std::shared_ptr<::GuildDB> m_GuildDB;
    std::shared_ptr<::FriendDB> m_FriendDB;
    std::shared_ptr<::MessageDB> m_MessageDB;
    std::shared_ptr<::ItemmallData> m_ItemmellDB;
    std::shared_ptr<::CollectionDB> m_CollectionDB;
    std::shared_ptr<::PvpDB> m_PvpDB;
    std::shared_ptr<::BioHeroDB> m_BioHeroDB;
    std::shared_ptr<::ExpeditionDB> m_ExpeditionDB;
};
