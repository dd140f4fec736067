/*
 * Fills a row of avatars with one team taken from one of several sources, for display only.
 * SetData clones the avatars from the prefab and then calls SetAllHero, which reads the source
 * chosen by TeamShowType and passes each avatar its hero or record. A refresh calls SetAllHero
 * alone and reuses the clones, so Init has to come first. Where a source cannot be read at all,
 * the row keeps what it shows; a source that is merely empty redraws the avatars as empty.
 */
#include "ui/screens/hero/ElementCrew.h"

#include <optional>

#include "data/local/CharacterManager.h"
#include "data/player/BioHeroDB.h"
#include "data/player/BioHeroData.h"
#include "data/player/BioHeroPlayerData.h"
#include "data/player/DB.h"
#include "data/player/ExpeditionRival.h"
#include "data/player/FriendData.h"
#include "data/player/GuildMemberData.h"
#include "data/player/HeroData.h"
#include "data/player/PvPReviewData.h"
#include "data/player/PvpDB.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "ui/screens/social/AbyssUI.h"

namespace TzUI {

namespace {

using Records = std::vector<std::shared_ptr<IBioData>>;

// What a row shows, read from its source; nullopt when the row is to be
// left as it is.
struct Source {
    // At most one of the three members is filled, depending on the show type; none is filled for
    // an abyss rival or for a replay in the newer row.
    std::vector<std::shared_ptr<HeroData>> own;
    std::shared_ptr<FriendData> friendCard;
    // No list and an empty list are different: with an empty one the older row calls Clear on its
    // avatars, without one they only get the common reset.
    std::optional<Records> records;  // the battle record lists (2 to 7)
};

std::optional<Source> ReadSource(const ElementCrew& row, bool withReplays) {
    Source source;
    DB* db = DB::instance();
    switch (row.TeamShowType) {
        case ETeamShowType::eTST_Self: {
            std::shared_ptr<TeamData> team = db != nullptr && db->TeamDB() != nullptr ? db->TeamDB()->GetTeamData(row.TeamID) : nullptr;
            if (!team) {
                // An unknown team is logged and leaves the row untouched, unlike a known team
                // without members, which empties it.
                engine::Log::Error(engine::Format("TeamID:{0} not found!", row.TeamID));
                return std::nullopt;
            }
            source.own = team->GetTeamMemberDatas();
            break;
        }
        case ETeamShowType::eTST_Friend: {
            // The pointer form of any_cast gives null instead of throwing when OutSideData is
            // empty or holds another type. The match is exact, so the owner has to store a
            // shared_ptr<FriendData> itself.
            const auto* card = std::any_cast<std::shared_ptr<FriendData>>(&row.OutSideData);
            if (card == nullptr || !*card) return std::nullopt;
            source.friendCard = *card;
            break;
        }
        case ETeamShowType::eTST_GWarAttack:
        case ETeamShowType::eTST_GWarDefend: {
            const auto* member = std::any_cast<std::shared_ptr<GuildMemberData>>(&row.OutSideData);
            if (member == nullptr || !*member) return std::nullopt;
            // Attack reads m_BioHeroData and defence m_ExBioHeroData of the same record; a member
            // without war data counts as an empty team.
            if (const std::shared_ptr<BioHeroPlayerData>& war = (*member)->GWarTeamData())
                source.records = row.TeamShowType == ETeamShowType::eTST_GWarAttack ? war->m_BioHeroData : war->m_ExBioHeroData;
            else
                source.records = Records();
            break;
        }
        case ETeamShowType::eTST_PvpAttack:
        case ETeamShowType::eTST_PvpDefend: {
            ::BioHeroDB* copies = db != nullptr ? db->BioHeroDB() : nullptr;
            source.records = copies == nullptr                                        ? Records()
                             : row.TeamShowType == ETeamShowType::eTST_PvpAttack ? copies->GetPvpSelfTeam()
                                                                                  : copies->GetPvpEnemyTeam();
            break;
        }
        case ETeamShowType::eTST_PvpReviewAttack:
        case ETeamShowType::eTST_PvpReviewDefend: {
            // The newer row asks for no replays, so its list stays unset and its avatars are drawn
            // empty.
            if (!withReplays) break;
            // Set to an empty list before the checks, so that a bad index or a missing replay
            // still leaves a list to work with.
            source.records = Records();
            ::PvpDB* pvp = db != nullptr ? db->PvpDB() : nullptr;
            if (pvp == nullptr || row.TeamID < 0 || row.TeamID >= static_cast<int>(pvp->PvPReviewDataList().size())) break;
            const std::shared_ptr<PvPReviewData>& replay = pvp->PvPReviewDataList()[static_cast<size_t>(row.TeamID)];
            // Because one branch is nullptr, the expression yields a temporary shared_ptr; the
            // const reference keeps it alive to the end of the block.
            const std::shared_ptr<BioHeroPlayerData>& side =
                !replay ? nullptr
                : row.TeamShowType == ETeamShowType::eTST_PvpReviewAttack ? replay->m_selfPlayerData
                                                                          : replay->m_matchPlayerData;
            if (side) source.records = side->m_BioHeroData;
            break;
        }
        default:
            // An abyss rival comes from the abyss screen's scene; without
            // that screen the row shows empty avatars.
            break;
    }
    return source;
}

}  // namespace

bool ElementCrew::BuildAvatars(bool isNew) {
    if (!ElementAvatarPrefab) {
        engine::Log::Error("ElementAvatarPrefab is null");
        return false;
    }
    // A repeated SetData builds the row anew, so the earlier clones are destroyed before their
    // references are dropped.
    for (const engine::Ref<ElementAvatar>& avatar : m_elementAvatarList)
        if (avatar) engine::Object::Destroy(avatar->gameObject());
    m_elementAvatarList.clear();
    for (int i = 1; i <= TEAM_AVATAR_NUM; ++i) {
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(ElementAvatarPrefab.get(), transform());
        // A failed clone is skipped, so the list can be shorter than TEAM_AVATAR_NUM but never
        // longer.
        if (!copy) continue;
        copy->SetActive(true);
        if (engine::Ref<engine::Button> button = copy->GetComponent<engine::Button>()) button->SetInteractable(false);
        // A prefab that already carries an avatar component keeps it; a new one is added only
        // where there is none.
        engine::Ref<ElementAvatar> avatar = copy->GetComponent<ElementAvatar>();
        if (!avatar) {
            if (isNew) avatar = copy->AddComponent<ElementAvatarNew>();
            else avatar = copy->AddComponent<ElementAvatar>();
        }
        copy->SetName(engine::Format("member{0:00}", i));
        // The id is cleared before Init, so a hero set in the prefab is not loaded into the fresh
        // clone.
        avatar->HeroTampleID = 0;
        avatar->Init(nullptr);
        if (isNew)
            if (auto* fresh = dynamic_cast<ElementAvatarNew*>(avatar.get())) fresh->CloseTrigger();
        m_elementAvatarList.push_back(avatar);
    }
    return true;
}

bool ElementCrew::SetData() {
    // Only a failed build makes this false; a source that cannot be read still counts as success
    // and leaves the new avatars blank.
    if (!BuildAvatars(IsNewRow())) return false;
    SetAllHero();
    return true;
}

void ElementCrew::SetAllHero() {
    const bool newer = IsNewRow();
    // Read once for the whole row, before any avatar is changed, so an early return leaves every
    // avatar as it was.
    std::optional<Source> source = ReadSource(*this, !newer);
    if (!source) return;
    const bool pvp = TeamShowType == ETeamShowType::eTST_PvpAttack || TeamShowType == ETeamShowType::eTST_PvpDefend;
    for (int i = 0; i < static_cast<int>(m_elementAvatarList.size()); ++i) {
        ElementAvatar* avatar = m_elementAvatarList[static_cast<size_t>(i)].get();
        if (avatar == nullptr) continue;
        // Every avatar is reset first, so positions the team does not fill show nothing of the
        // team drawn before.
        avatar->HeroTampleID = 0;
        avatar->ClearOutsideData();
        avatar->SetAvatarDataSource(EAvatarDataSource::eADS_Self);
        if (TeamShowType == ETeamShowType::eTST_Self) {
            if (i < static_cast<int>(source->own.size()) && source->own[static_cast<size_t>(i)]) {
                avatar->HeroTampleID = source->own[static_cast<size_t>(i)]->GetHeroID();
                // UpdateExp uses up the avatar's GetExp, so each refresh hands over the full gain
                // again, the same amount for each member.
                if (!newer) avatar->GetExp = m_GetExp;
            }
        } else if (TeamShowType == ETeamShowType::eTST_Friend) {
            // All avatars share the one card; the position set below tells them apart.
            avatar->SetOutsideData(source->friendCard);
            avatar->SetAvatarDataSource(EAvatarDataSource::eADS_FriendTeam);
            avatar->SetInTeamPos(i);
        } else if (TeamShowType == ETeamShowType::eTST_AbyssEnemy) {
            // The heroes of the rival of the abyss screen's selected stage,
            // each with the rival's data source; past the rival's list, or
            // without that screen or rival, the avatar stays empty. The newer
            // row gives its avatars the data source only.
            if (newer) avatar->SetAvatarDataSource(EAvatarDataSource::eADS_AbyssEnemy);
            std::shared_ptr<ExpeditionRival> rival = newer ? nullptr : AbyssUI::SelectedRival();
            if (rival && i < static_cast<int>(rival->m_RivalHeroList.size()) && rival->m_RivalHeroList[static_cast<size_t>(i)]) {
                const ExpeditionRivalSimpleHero& hero = *rival->m_RivalHeroList[static_cast<size_t>(i)];
                avatar->HeroTampleID = hero.m_HeroID;
                avatar->Level = hero.m_HeroLv;
                avatar->Star = hero.m_HeroStar;
                avatar->SetAvatarDataSource(EAvatarDataSource::eADS_AbyssEnemy);
            }
        } else if (source->records) {
            // The older row reads a list of four or more, every kind as a
            // guild war record; the newer one each entry there is, PvP
            // teams as PvP records.
            const Records& list = *source->records;
            // A list of three records shows three heroes in the newer row and none in the older
            // one. The older row's index stays in range because it has at most four avatars.
            const bool read = newer ? i < static_cast<int>(list.size()) : list.size() >= TEAM_AVATAR_NUM;
            if (read && list[static_cast<size_t>(i)]) {
                avatar->SetAvatarDataSource(newer && pvp ? EAvatarDataSource::eADS_Pvp : EAvatarDataSource::eADS_GWar);
                // A record of another kind leaves the id at 0 but is still handed over as outside
                // data.
                if (auto hero = std::dynamic_pointer_cast<BioHeroData>(list[static_cast<size_t>(i)]))
                    avatar->HeroTampleID = hero->GetHeroID();
                avatar->SetOutsideData(list[static_cast<size_t>(i)]);
            } else if (!newer) {
                avatar->Clear();
            }
        }
        avatar->AvatarShowType = AvatarShowType;
        // Init comes before UpdateAvatar because it hides the HP and experience bars, which
        // UpdateAvatar then shows according to AvatarShowType.
        avatar->Init(nullptr);
        avatar->UpdateAvatar();
    }
}

}  // namespace TzUI
