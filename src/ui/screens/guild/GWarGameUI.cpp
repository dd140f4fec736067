/*
 * Runs the guild war map. OnPreLoad asks for the war log and the row template, Init fills the
 * header, the attack count and the own side's page, and Refresh redraws the parts an event
 * touches. SetPage assigns targets to rows for the side in m_type, while SetGStage only refreshes
 * rows that exist. SetTopData includes the clock check of SetTime, which may hand over to the
 * result screen; m_Leaving records that, and the callers test it before doing more.
 */
#include "ui/screens/guild/GWarGameUI.h"

#include "assets/IAsyncRequestLoad.h"
#include "assets/IRequestAsset.h"
#include "data/local/GlobalPlayerSetting.h"
#include "data/player/GuildData.h"
#include "data/player/UtilParameter.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/ObjectTemplate.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "net/bridge/SendData.h"
#include "presentation/staging/audio/AudioMgr.h"
#include "stage/BattleStageAdapt.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/ElementGStage.h"
#include "ui/screens/guild/GWarCommon.h"
#include "ui/screens/guild/GWarResultUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/WindowGwar.h"
#include "ui/screens/guild/WindowLog.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using EUI = UIName::EUI;
using T = ETextIndex;

// The two scores share one bar: 300 against 100 gives 300 / 400 = 0.75. The test for 0 avoids a
// division by zero while neither side has scored.
float GWarGameUI::ScoreBar(int army, int enemy) {
    if (army + enemy == 0) return 1.0f;
    return static_cast<float>(army) / static_cast<float>(army + enemy);
}

void GWarGameUI::Awake() {
    MainMenu::Awake();
    engine::SceneObject* root = gameObject();
    m_NumTime = mall::Find<engine::Text>(root, "top/num_time");
    m_SliderScore = mall::Find<engine::Slider>(root, "top/slider_score");
    m_NumArmy = mall::Find<engine::Text>(root, "top/slider_score/num_army");
    m_NumEnemy = mall::Find<engine::Text>(root, "top/slider_score/num_enemy");
    m_BtnArmy = mall::Find<engine::Toggle>(root, "top/btn_army");
    m_NameArmy = mall::Find<engine::Text>(root, "flag01/txt_name01");
    m_NameEnemy = mall::Find<engine::Text>(root, "flag02/txt_name02");
    for (int side = 0; side < 2; ++side) {
        const std::string flag = side == 0 ? "flag01/" : "flag02/";
        std::array<engine::Ref<engine::Image>, 3>& images = side == 0 ? m_FlagArmy : m_FlagEnemy;
        const char* parts[] = {"icon_backplane01", "icon_frame01", "icon_pattern01"};
        for (std::size_t k = 0; k < 3; ++k) images[k] = mall::Find<engine::Image>(root, flag + parts[k]);
    }
    m_EffectStart = mall::Node(root, "effect_start");
    Show(m_EffectStart, false);
    m_LogPoint = mall::Node(root, "btn_log/icon_point");
    m_PageArmy = mall::Node(root, "bottom/page_army");
    m_PageEnemy = mall::Node(root, "bottom/page_enermy");
    m_NumMission = mall::Find<engine::Text>(root, "bottom/page_enermy/viewport/attack_times/num_mission");
    SetMenuShow(false, false, false, true, true);
    // The listeners below that capture this Ref test it on each call, so one that fires after the
    // screen is gone does nothing.
    engine::Ref<GWarGameUI> self(this);
    if (m_BtnArmy)
        m_BtnArmy->onValueChanged.AddListener([self](bool on) {
            if (self) self->ChangeShowDatas(on);
        });
    if (engine::Ref<engine::Button> log = mall::Find<engine::Button>(root, "btn_log"))
        log->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &GWarGameUI::OpneWindowLog));
    if (engine::Ref<engine::EventTrigger> press = mall::Ensure<engine::EventTrigger>(m_EffectStart)) {
        const auto close = [self](engine::BaseEventData&) {
            if (self) self->CloseStartEffect();
        };
        press->Add(engine::EventTriggerType::PointerDown, close);
    }
}

// The template queued here is the one Init takes its prefab from; without it RowAt cannot make new
// rows.
void GWarGameUI::OnPreLoad(IAsyncRequestLoad& request) {
    SendData::luaGetFamilyWarLog();
    request.AddUI(EUI::element_gstage);
    request.AddEffect(m_DestroyEffectName);
}

void GWarGameUI::OnTop() { AudioMgr::PlayUIAudio("bgm_007", true); }

bool GWarGameUI::Init(IRequestAsset& request) {
    if (std::shared_ptr<RequestItem> row = request.Item(EUI::element_gstage)) m_ElementGStage = row->Prefab();
    m_type = eGPT_Army;
    // Set without notifying, because a change event would run SetPage through ChangeShowDatas
    // before the header is filled; SetPage is called further down.
    if (m_BtnArmy) m_BtnArmy->SetIsOnWithoutNotify(true);
    SetTopData();
    // SetTopData can already find the war over and load the result screen.
    if (m_Leaving) return true;
    SetBottomData();
    SetPage();
    return true;
}

void GWarGameUI::Refresh(ERefresh refreshType) {
    // Events that arrive after the handover would otherwise redraw a screen that is being removed.
    if (m_Leaving) return;
    switch (refreshType) {
        case ERefresh::eER_BackRefresh:
            // Asks for new war data, then falls through to draw what the store holds now.
            SendData::luaGetFamilyWarData();
            [[fallthrough]];
        case ERefresh::eER_GWarResult_Change:
            SetTopData();
            if (m_Leaving) return;
            SetBottomData();
            // This path neither creates nor places rows; the existing ones of the side on view
            // refresh themselves.
            SetGStage();
            return;
        case ERefresh::eER_GWar_UpdateTime: SetTime(); return;
        case ERefresh::eER_GWarLog_Update: SetLogPoint(); return;
        default: return;
    }
}

void GWarGameUI::SetTopData() {
    GuildDB* store = guild::Store();
    if (store == nullptr) return;
    const std::shared_ptr<::GuildData>& own = store->GuildData();
    const std::shared_ptr<::GuildData>& enemy = store->GWarEnemyData();
    if (own) mall::SetText(m_NameArmy.get(), guild::Plain(own->Name()));
    if (enemy) mall::SetText(m_NameEnemy.get(), guild::Plain(enemy->Name()));
    if (m_SliderScore) m_SliderScore->SetValue(ScoreBar(store->GWarArmyValue, store->GWarEnemyValue));
    mall::SetText(m_NumArmy.get(), std::to_string(store->GWarArmyValue));
    mall::SetText(m_NumEnemy.get(), std::to_string(store->GWarEnemyValue));
    ILoadAdapter* loader = MainUI::CommonLoader();
    if (own) {
        const std::array<std::string, 3> flag = gwar::FlagNames(*own);
        ArmyBackPlaneName = flag[0], ArmyFrameName = flag[1], ArmyPatternName = flag[2];
        gwar::RequestFlag(loader, flag, m_FlagArmy);
    }
    if (enemy) {
        const std::array<std::string, 3> flag = gwar::FlagNames(*enemy);
        EnemyBackPlaneName = flag[0], EnemyFrameName = flag[1], EnemyPatternName = flag[2];
        gwar::RequestFlag(loader, flag, m_FlagEnemy);
    }
    // Comes before the start effect, so that a finished war neither shows it nor is marked as
    // seen.
    SetTime();
    if (m_Leaving) return;
    GlobalPlayerSetting* setting = GlobalPlayerSetting::instance();
    // The war id is saved as soon as the effect is shown, so later refreshes in the same war find
    // equal ids and do not repeat it.
    if (setting != nullptr && enemy && setting->GWarStart() != enemy->WarID()) {
        Show(m_EffectStart, true);
        setting->SetGWarStart(enemy->WarID());
    }
}

void GWarGameUI::SetTime() {
    std::shared_ptr<::GuildData> own = guild::Own();
    const int state = own ? own->WarState() : eFWS_None;
    // The war counts as over in the end state, and also in the none state when no battle turn
    // manager exists; while there is one, the map stays. A missing guild record is treated as the
    // none state.
    if (state == eFWS_End || (state == eFWS_None && TzTurnBattle::BattleStageAdapt::TurnManager() == nullptr)) {
        if (m_Leaving) return;
        // Set before the steps below, so a call that comes back here during them returns at once,
        // and the score request and result load happen a single time.
        m_Leaving = true;
        if (WindowGwar* popup = MainUI::GetWindowUI<WindowGwar>(EUI::window_gwar)) popup->ClickWindowOutSide();
        SendData::luaGetFamilyWarScore();
        MainUI::LoadUI<GWarResultUI>(EUI::ui_gwar_result, true);
        MainUI::DestroyUI(EUI::ui_gwar_game);
        return;
    }
    mall::SetText(m_NumTime.get(), gwar::PhaseText(gwar::PhaseRemaining(state)));
}

void GWarGameUI::SetBottomData() {
    std::shared_ptr<GuildMemberData> mine = guild::MyMember();
    if (!mine) return;
    const int max = Util::IntParameter(EParamIndex::e491_GuildWarMaxFightTimes);
    // Shows attacks left, not attacks used: with a maximum of 5 and 2 fights made, the text
    // receives 3 and 5.
    mall::SetText(m_NumMission.get(), engine::Format(guild::Text(T::eTI_205_TwoTxt), max - mine->WarFightTimes, max));
}

void GWarGameUI::ChangeShowDatas(bool on) {
    m_type = on ? eGPT_Army : eGPT_Enemy;
    SetPage();
}

// Gives the row for a slot of the current side, reusing one made earlier and creating it only when
// the slot is empty. The result is empty when there is no template or the copy fails, so callers
// test it.
engine::Ref<ElementGStage> GWarGameUI::RowAt(std::size_t index, const std::string& name) {
    std::vector<engine::Ref<ElementGStage>>& rows = Rows();
    if (index < rows.size() && rows[index]) {
        Show(rows[index]->gameObject(), true);
        return rows[index];
    }
    engine::Ref<engine::SceneObject> page = m_type == eGPT_Army ? m_PageArmy : m_PageEnemy;
    engine::Ref<engine::ScrollRect> scroll = page ? page->GetComponent<engine::ScrollRect>() : nullptr;
    // The parent is the scroll content where there is one, else the page, else this screen.
    engine::Transform* parent = scroll && scroll->content ? static_cast<engine::Transform*>(scroll->content.get())
                                                          : (page ? page->transform() : transform());
    if (!m_ElementGStage) return {};
    engine::Ref<engine::SceneObject> copy = engine::ObjectTemplate::Instantiate(*m_ElementGStage, parent, false);
    if (!copy) return {};
    copy->SetName(name);
    copy->SetActive(true);
    engine::Ref<ElementGStage> row = mall::Ensure<ElementGStage>(copy);
    // Slots may be skipped, so growing the list can leave empty Refs in between; the loops over
    // Rows test for them.
    if (index >= rows.size()) rows.resize(index + 1);
    rows[index] = row;
    return row;
}

void GWarGameUI::SetPage() {
    Show(m_PageArmy, m_type == eGPT_Army);
    Show(m_PageEnemy, m_type != eGPT_Army);
    // Hides the rows of this side first; RowAt shows the slots still in use, so targets that have
    // gone leave no row behind.
    for (const engine::Ref<ElementGStage>& row : Rows())
        if (row) Show(row->gameObject(), false);
    GuildDB* store = guild::Store();
    if (store == nullptr) return;
    const std::vector<std::shared_ptr<GWarTargetData>> castles = store->GetWarTargetDataList(m_type, eGST_Castle);
    const std::vector<std::shared_ptr<GWarTargetData>> crystals = store->GetWarTargetDataList(m_type, eGST_Crystal);
    const GuildBuildingQueryTable* buildings = QueryDB::GuildBuilding();
    const GuildGuardQueryTable* guards = QueryDB::GuildGuard();
    const auto place = [this](ElementGStage& row, int id, EGWarStageType stage, const GuildWarSides& sides) {
        // The identifying fields are rewritten before Init, since a reused row may have stood for
        // another target.
        row.TempID = id;
        row.m_Type = m_type;
        row.m_StageType = stage;
        row.Init(nullptr);
        if (engine::Ref<engine::RectTransform> rect = row.gameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(engine::Vector2(static_cast<float>(sides.PosX(m_type)), static_cast<float>(sides.PosY(m_type))));
    };
    for (std::size_t i = 0; i < castles.size(); ++i) {
        if (!castles[i]) continue;
        const GuildBuildingQueryRow* b = buildings != nullptr ? buildings->GetDataByID(castles[i]->TargetID()) : nullptr;
        if (b == nullptr) continue;
        if (engine::Ref<ElementGStage> row = RowAt(i, "Build" + std::to_string(i))) place(*row, castles[i]->TargetID(), eGST_Castle, *b);
    }
    for (std::size_t j = 0; j < crystals.size(); ++j) {
        if (!crystals[j]) continue;
        const GuildGuardQueryRow* g = guards != nullptr ? guards->GetDataByID(crystals[j]->TargetID()) : nullptr;
        if (g == nullptr) continue;
        // Crystals follow the castles in the same list: with 3 castles the first crystal takes
        // slot 3 and is named Cyts3. Counting from castles.size(), not from the rows placed, keeps
        // slots from shifting when an entry is skipped.
        const std::size_t k = castles.size() + j;
        if (engine::Ref<ElementGStage> row = RowAt(k, "Cyts" + std::to_string(k))) place(*row, crystals[j]->TargetID(), eGST_Crystal, *g);
    }
}

void GWarGameUI::SetGStage() {
    for (const engine::Ref<ElementGStage>& row : Rows())
        if (row) row->Refresh();
}

void GWarGameUI::SetLogPoint() {
    if (GlobalPlayerSetting* setting = GlobalPlayerSetting::instance()) setting->InitGWarLogRead();
    GuildDB* store = guild::Store();
    if (store == nullptr) return;
    const std::shared_ptr<GuildDB::LogList> all = store->GetGWarLogDataByType(eGLP_All);
    if (!all) return;
    bool unread = false;
    // One unread entry is enough for the dot; null entries do not count.
    for (const std::shared_ptr<GWarLogData>& entry : *all) unread = unread || (entry && !entry->IsRead());
    Show(m_LogPoint, unread);
}

void GWarGameUI::OpneWindowLog() {
    // The window arrives through a callback, when this screen may be gone; it is then destroyed
    // instead of being left without its opener.
    engine::Ref<GWarGameUI> self(this);
    MainUI::LoadWindowUI<WindowLog>(EUI::window_log, [self](WindowLog* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        window->Init();
    });
}

void GWarGameUI::CloseStartEffect() { Show(m_EffectStart, false); }

}  // namespace TzUI
