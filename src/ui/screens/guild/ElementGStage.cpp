/*
 * Gathers what one guild war target needs and draws it. ElementGStage::SetData first runs
 * SlotGStage::SetData, which finds the war record, the table row and the icon name, then fills the
 * crystal or the castle widgets, and last requests the icon. SetCrystal and SetCastle look up no
 * record of their own, so they rely on that order. OpenWindowGWar passes the same fields on to the
 * pop-up, which therefore shows the state of the last SetData.
 */
#include "ui/screens/guild/ElementGStage.h"

#include <algorithm>

#include "assets/ILoadAdapter.h"
#include "core/UtilText.h"
#include "data/player/GuildData.h"
#include "data/tables/GuildBuildingQueryTable.h"
#include "data/tables/GuildGuardQueryTable.h"
#include "data/tables/QueryDB.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/Show.h"
#include "ui/screens/guild/GWarGameUI.h"
#include "ui/screens/guild/GuildCommon.h"
#include "ui/screens/guild/GuildMemberTableViewController.h"
#include "ui/screens/guild/WindowGwar.h"
#include "ui/screens/mall/MallCommon.h"

namespace TzUI {

using T = ETextIndex;

namespace {

// Null when the table is absent, so the row is tested before each use.
const GuildGuardQueryRow* GuardRow(int id) {
    const GuildGuardQueryTable* table = QueryDB::GuildGuard();
    return table != nullptr ? table->GetDataByID(id) : nullptr;
}

const GuildBuildingQueryRow* BuildingRow(int id) {
    const GuildBuildingQueryTable* table = QueryDB::GuildBuilding();
    return table != nullptr ? table->GetDataByID(id) : nullptr;
}

// One hero with at least 1 HP keeps the defender standing: {0, 0, 35} stands, while {0, 0, 0} and
// an empty list do not.
bool Standing(const std::vector<int>& hp) {
    return std::any_of(hp.begin(), hp.end(), [](int h) { return h >= 1; });
}

}  // namespace

bool SlotGStage::SetData() {
    IconName.clear();
    // Reset on each call, because the loop below adds to it and a second redraw would otherwise
    // double the sum.
    m_DefenceSum = 0;
    GuildDB* store = guild::Store();
    TargetData = store != nullptr ? store->GetGWarTargetDataByTypeID(m_Type, m_StageType, TempID) : nullptr;
    m_OwnRecord = false;
    if (m_StageType == eGST_Crystal) {
        if (!TargetData) {
            TargetData = std::make_shared<GWarTargetData>(TempID);
            TargetData->SetType(eGST_Crystal);
            TargetData->SetTargetHp(-1);
            TargetData->SetTargetMaxHp(-1);
            m_OwnRecord = true;
        }
        GuardData = GuardRow(TempID);
        if (GuardData != nullptr)
            IconName = std::string(TargetData->Destroyed() ? GuardData->BrokenImg(m_Type, false).view()
                                                           : GuardData->NormalImg(m_Type, false).view());
        return true;
    }
    BuildingData = BuildingRow(TempID);
    if (BuildingData != nullptr) IconName = std::string(BuildingData->NormalImg(m_Type, false).view());
    // A castle without a record keeps its normal icon and a sum of 0. This still counts as
    // success, and SetCastle draws the empty state.
    if (!TargetData) return true;
    // A castle shows its broken picture only while the own guild is in eFWS_Fight. A crystal,
    // handled above, shows it whenever its record is destroyed.
    std::shared_ptr<::GuildData> own = guild::Own();
    if (BuildingData != nullptr && own && own->WarState() == eFWS_Fight && TargetData->Destroyed())
        IconName = std::string(BuildingData->BrokenImg(m_Type, false).view());
    if (store == nullptr) return true;
    for (const auto& [member, hp] : TargetData->Members()) {
        (void)hp;
        // Fallen defenders count here too, unlike in the figure SetCastle shows. A member with no
        // defence team on record adds nothing.
        if (const auto* heroes = store->GetGWarTeamHeros(m_Type, EGWarTeamType::eGTT_Defence, member))
            m_DefenceSum += ElementGuildMemberDataComparer::TeamPower(*heroes);
    }
    return true;
}

void ElementGStage::Awake() {
    engine::SceneObject* root = gameObject();
    m_IconStage = mall::Find<engine::Image>(root, "icon_stage");
    if (engine::Ref<engine::Button> b = mall::Find<engine::Button>(root, "icon_stage"))
        b->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementGStage::OpenWindowGWar));
    m_TxtName = mall::Find<engine::Text>(root, "txt_name");
    m_SliderCrystal = mall::Find<engine::Slider>(root, "slider_crystal");
    m_NumPercent = mall::Find<engine::Text>(root, "slider_crystal/num_percent");
    m_AreaCastle = mall::Node(root, "area_castle");
    m_NumIntegral = mall::Find<engine::Text>(root, "area_castle/num_integral");
    m_AreaArmy = mall::Node(root, "area_army");
    // The nodes count from 1 with two digits, so k = 0 looks for "area_army/icon_member01" and k =
    // 4 for "area_army/icon_member05".
    for (int k = 0; k < ICON_MEMBER_MAX; ++k)
        m_Members[k] = mall::Find<engine::Image>(root, engine::Format("area_army/icon_member{0:00}", k + 1));
}

bool ElementGStage::SetData() {
    SlotGStage::SetData();
    // Without the war screen the data fields are up to date but no widget is touched.
    if (MainUI::GetUI<GWarGameUI>(UIName::EUI::ui_gwar_game) == nullptr) return true;
    if (m_StageType == eGST_Crystal) SetCrystal();
    else SetCastle();
    LoadData(MainUI::CommonLoader());
    return true;
}

void ElementGStage::LoadData(ILoadAdapter* loader) {
    // SetData passes the common loader, which may itself be null, hence the second test. An empty
    // IconName requests nothing and leaves the image as it is.
    if (loader == nullptr) loader = MainUI::CommonLoader();
    if (loader != nullptr && m_IconStage && !IconName.empty()) loader->RequestIcon(IconName, m_IconStage);
}

void ElementGStage::SetCrystal() {
    if (m_SliderCrystal) Show(m_SliderCrystal->gameObject(), true);
    Show(m_AreaCastle, false);
    Show(m_AreaArmy, false);
    if (GuardData != nullptr) mall::SetText(m_TxtName.get(), std::string(GuardData->BuildName(m_Type).view()));
    // The slider takes the percent with its fraction, while the text drops it through the cast:
    // 66.9 would move the bar to 66.9 and read 66.
    const float percent = TargetData ? Util::HpShow(TargetData->TargetHp(), TargetData->TargetMaxHp(), true) : 0.0f;
    if (m_SliderCrystal) m_SliderCrystal->SetValue(percent);
    mall::SetText(m_NumPercent.get(), engine::Format(guild::Text(T::eTI_3_PerCent), static_cast<int>(percent)));
}

void ElementGStage::SetCastle() {
    if (m_SliderCrystal) Show(m_SliderCrystal->gameObject(), false);
    Show(m_AreaCastle, true);
    Show(m_AreaArmy, true);
    if (BuildingData != nullptr) mall::SetText(m_TxtName.get(), std::string(BuildingData->BuildName(m_Type).view()));
    if (!TargetData) {
        // No record (the war data was cleared): no defenders and no figure.
        mall::SetText(m_NumIntegral.get(), "0");
        for (const engine::Ref<engine::Image>& icon : m_Members)
            if (icon) Show(icon->gameObject(), false);
        return;
    }
    GuildDB* store = guild::Store();
    // This raw pointer does not keep the guild alive, so nothing in this method may replace the
    // store's guild data while it is in use.
    const ::GuildData* side = store == nullptr                 ? nullptr
                              : m_Type == eGPT_Army ? store->GuildData().get()
                                                    : store->GWarEnemyData().get();
    // Copied into a vector so that the defenders can be picked by icon place, in the order of the
    // record.
    std::vector<std::pair<int, bool>> defenders;  // id, standing
    for (const auto& [member, hp] : TargetData->Members()) defenders.emplace_back(member, Standing(hp));
    int sum = 0;
    ILoadAdapter* loader = MainUI::CommonLoader();
    for (int k = 0; k < ICON_MEMBER_MAX; ++k) {
        engine::Image* icon = m_Members[k].get();
        if (icon == nullptr) continue;
        // With three defenders, icons 0 to 2 are filled and 3 and 4 hidden. With seven, the last
        // two get no icon and are not in the sum either.
        if (static_cast<std::size_t>(k) >= defenders.size()) {
            Show(icon->gameObject(), false);
            continue;
        }
        Show(icon->gameObject(), true);
        const auto [id, standing] = defenders[static_cast<std::size_t>(k)];
        const char* look = !standing ? "icongw_user00" : m_Type == eGPT_Army ? "icongw_user01" : "icongw_user02";
        if (loader != nullptr) loader->RequestIcon(look, m_Members[k]);
        // A fallen defender keeps its icon but adds no force: 1000 standing, 800 fallen and 500
        // standing give 1500.
        if (!standing || side == nullptr) continue;
        if (std::shared_ptr<GuildMemberData> member = side->GetMemberData(id)) sum += member->DefenceForce();
    }
    mall::SetText(m_NumIntegral.get(), std::to_string(sum));
}

void ElementGStage::OpenWindowGWar() {
    // The callback holds a Ref instead of a bare this, so it can tell whether the row still exists
    // when the window arrives. If the row is gone, the window is closed, since nothing could fill
    // it.
    engine::Ref<ElementGStage> self(this);
    MainUI::LoadWindowUI<WindowGwar>(UIName::EUI::window_gwar, [self](WindowGwar* window) {
        if (window == nullptr) return;
        if (!self) {
            MainUI::OnDestroyWindowUI(window->gameObject());
            return;
        }
        // All fields have to be set before Init, the last call here.
        window->TempID = self->TempID;
        window->m_type = self->m_Type;
        window->m_StageType = self->m_StageType;
        window->TargetData = self->m_OwnRecord ? nullptr : self->TargetData;
        window->GuardData = self->GuardData;
        window->BuildingData = self->BuildingData;
        window->IconName = self->IconName;
        window->Init();
    });
}

}  // namespace TzUI
