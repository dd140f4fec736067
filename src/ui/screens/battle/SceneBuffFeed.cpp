/*
 * Mirrors the character record's scene buff list into a BuffController the component owns. Start
 * and Update both go through Refresh, which compares the list with the copy it last applied. On a
 * difference it takes the old buffs off the controller and puts the new ones on.
 */
#include "ui/screens/battle/SceneBuffFeed.h"

#include "battle/rules/BuffController.h"
#include "battle/rules/BuffQuery.h"
#include "battle/rules/ERemoveInstType.h"
#include "data/player/CharDB.h"
#include "data/player/CharData.h"
#include "data/player/DB.h"
#include "engine/SceneObject.h"
#include "ui/screens/battle/BuffIconControler.h"

namespace TzTurnBattle {

namespace {

// The character record's scene buffs (none without a record).
const std::vector<int>* SceneBuffs() {
    DB* db = DB::IsValid() ? DB::instance() : nullptr;
    ::CharDB* chars = db != nullptr ? db->CharDB() : nullptr;
    std::shared_ptr<CharData> data = chars != nullptr ? chars->CharData() : nullptr;
    return data ? &data->SceneBuffs() : nullptr;
}

}  // namespace

SceneBuffFeed::SceneBuffFeed() : m_Controller(std::make_unique<BuffController>(this)) {}

SceneBuffFeed::~SceneBuffFeed() = default;

void SceneBuffFeed::Start() {
    Refresh();
    if (engine::Ref<BuffIconControler> row = gameObject()->GetComponent<BuffIconControler>())
        m_Controller->AddBuffObserver(row.get());
}

void SceneBuffFeed::Update() { Refresh(); }

void SceneBuffFeed::Refresh() {
    const std::vector<int>* buffs = SceneBuffs();
    // A missing record counts as an empty list, so losing it removes the buffs.
    const std::vector<int> now = buffs != nullptr ? *buffs : std::vector<int>{};
    if (now == m_Shown) return;
    // All old buffs go before any new one comes: from {1, 2} to {2, 3}, 1 and 2 are removed, then
    // 2 and 3 added.
    for (int id : m_Shown)
        if (m_Controller->ContainsBuff(id)) m_Controller->RemoveBuff(id, eRIT_NormalRemove, false, false);
    m_Shown = now;
    for (int id : m_Shown) {
        const BuffQuery query(this, id, BuffQuery::ETERNAL_TIME, false);
        m_Controller->AddBuff(&query, this);
    }
}

}  // namespace TzTurnBattle
