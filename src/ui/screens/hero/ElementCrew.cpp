#include "ui/screens/hero/ElementCrew.h"

#include <map>

#include "core/Service.h"
#include "data/local/CharacterManager.h"
#include "data/local/IBattleStage.h"
#include "data/player/DB.h"
#include "data/player/HeroDB.h"
#include "data/player/HeroData.h"
#include "data/player/TeamDB.h"
#include "data/player/TeamData.h"
#include "engine/Object.h"

namespace TzUI {

namespace {

// The running stage's hit points of its player team by hero, when the row
// shows hit points: they are the stage's, not the hero records'.
std::map<int, int> StageHitPoints() {
    std::map<int, int> hp;
    Service<IBattleStage>::Get().ForEachPlayerMember([&hp](int heroId, int& nowHp) { hp[heroId] = nowHp; });
    return hp;
}

}  // namespace

void ElementCrew::Init() {
    for (const engine::Ref<ElementAvatar>& avatar : m_Avatars)
        if (avatar) engine::Object::Destroy(avatar->gameObject());
    m_Avatars.clear();
    DB* db = DB::instance();
    std::shared_ptr<TeamData> team = db != nullptr && db->TeamDB() != nullptr ? db->TeamDB()->GetTeamData(TeamID) : nullptr;
    HeroDB* heroes = CharacterManager::GetHeroDB();
    if (!team || heroes == nullptr || !ElementAvatarPrefab) return;
    for (int id : team->GetTeamMember()) {
        if (id <= 0 || !heroes->GetHeroDataByID(id)) continue;
        engine::Ref<engine::SceneObject> copy = engine::Object::Instantiate(ElementAvatarPrefab.get(), transform());
        if (!copy) continue;
        copy->SetActive(true);
        engine::Ref<ElementAvatar> avatar = copy->GetComponent<ElementAvatar>();
        if (!avatar) avatar = copy->AddComponent<ElementAvatar>();
        SlotHero slot;
        slot.m_HeroID = id;
        avatar->SetData(slot, AvatarShowType);
        m_Avatars.push_back(avatar);
    }
    RefreshElement();
}

void ElementCrew::RefreshElement() {
    HeroDB* heroes = CharacterManager::GetHeroDB();
    if (heroes == nullptr) return;
    const std::map<int, int> stageHp =
        AvatarShowType == EAvatarShowType::eAST_Hp ? StageHitPoints() : std::map<int, int>();
    for (const engine::Ref<ElementAvatar>& avatar : m_Avatars) {
        if (!avatar) continue;
        std::shared_ptr<HeroData> hero = heroes->GetHeroDataByID(avatar->Data().m_HeroID);
        if (!hero) continue;
        SlotHero slot = SlotHero::From(*hero);
        if (auto it = stageHp.find(slot.m_HeroID); it != stageHp.end()) slot.m_NowHp = it->second;
        avatar->SetData(slot, AvatarShowType);
    }
}

}  // namespace TzUI
