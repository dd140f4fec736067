/*
 * Fills one row of the PvP ranking and starts a duel from it. Awake finds the row's widgets,
 * SetData resolves the tier row and writes the texts, and LoadData requests the two pictures, so
 * SetData has to run first for the tier icon. The duel button opens a yes/no window, and the query
 * is sent only from that window's callback.
 */
#include "ui/screens/social/ElementPkRank.h"

#include <string>

#include "assets/ILoadAdapter.h"
#include "data/tables/PvpQueryTable.h"
#include "data/tables/UtilTableText.h"
#include "engine/Log.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "net/bridge/EServerQueryPvpType.h"
#include "net/bridge/SendData.h"
#include "ui/framework/MainUI.h"
#include "ui/framework/UIText.h"
#include "ui/framework/WindowCheck.h"
#include "ui/screens/social/PvpScreens.h"
#include "ui/screens/social/SocialNodes.h"

namespace TzUI {

bool SlotPkRank::SetData() {
    // Looked up again on each call, so a row given another entry does not keep the earlier tier.
    // Null means no tier, and the readers below test for it.
    PvpRowData = pvp::TierRow(PvpData);
    return true;
}

void ElementPkRank::Awake() {
    IElement::Awake();
    engine::SceneObject* root = gameObject();
    m_Rank = social::Find<engine::Text>(root, "rank/num_rank");
    m_PlayerIcon = social::Find<engine::Image>(root, "element_user/icon_hero");
    m_Level = social::Find<engine::Text>(root, "element_user/level/num_level");
    m_Name = social::Find<engine::Text>(root, "txt_name");
    m_Guild = social::Find<engine::Text>(root, "txt_guild");
    m_TierIcon = social::Find<engine::Image>(root, "element_badge/icon");
    m_TierName = social::Find<engine::Text>(root, "force/txt_force");
    m_Points = social::Find<engine::Text>(root, "force/num_force");
    if (engine::Ref<engine::Button> duel = social::Find<engine::Button>(root, "btn_fight"))
        duel->onClick.AddListener(engine::UIEvent<void()>::Listener(this, &ElementPkRank::DuelBtnClick));
}

bool ElementPkRank::SetData() {
    SlotPkRank::SetData();
    // The tier row is already renewed here, but without an entry, or while the ranking screen is
    // not open, the widgets keep their contents and the result is still true.
    if (!PvpData || !MainUI::IsExistUI(UIName::EUI::ui_pvp_rank)) return true;
    const PvPRankingData& entry = *PvpData;
    social::SetText(m_Rank.get(), std::to_string(entry.m_Ranking));
    const std::string level = engine::Format(Util::GetTextIndex(ETextIndex::eTI_4_LvTxt), entry.m_PlayerLevel);
    engine::Log::Warning(level);
    social::SetText(m_Level.get(), level);
    social::SetText(m_Name.get(), UIText::Plain(entry.m_Name));
    social::SetText(m_Guild.get(), UIText::Plain(entry.m_FamilyName));
    // A tier without a row shows no tier.
    social::SetText(m_TierName.get(), PvpRowData != nullptr
                                          ? Util::GetTextIndex(static_cast<ETextIndex>(PvpRowData->m_Name))
                                          : std::string());
    // Hidden because LoadData requests no picture for a missing tier, so an earlier entry's icon
    // would otherwise stay visible.
    if (m_TierIcon) social::Show(m_TierIcon->gameObject(), PvpRowData != nullptr);
    social::SetText(m_Points.get(), std::to_string(entry.m_Point));
    return true;
}

void ElementPkRank::LoadData(ILoadAdapter* loader) {
    if (loader == nullptr || !PvpData) return;
    if (m_PlayerIcon && !PvpData->m_PlayerIcon.empty()) loader->RequestIcon(PvpData->m_PlayerIcon, m_PlayerIcon);
    if (m_TierIcon && PvpRowData != nullptr) loader->RequestIcon(PvpRowData->m_Image.view(), m_TierIcon);
}

void ElementPkRank::DuelBtnClick() {
    engine::Ref<ElementPkRank> self(this);
    MainUI::LoadWindowUI<WindowCheck>(UIName::EUI::window_default, [self](WindowCheck* box) {
        if (box == nullptr) return;
        // Row and entry are tested again because this runs in the load callback, not in the click
        // itself. The window exists by now, so it is destroyed instead of being left unfilled.
        if (!self || !self->PvpData) {
            MainUI::OnDestroyWindowUI(box->gameObject());
            return;
        }
        // Copied as a plain number: if the row gets another entry while the window is open, the
        // duel still goes to the player named in its text.
        const int target = self->PvpData->m_ID;
        box->WindowType = WindowCheck::EWindowType::eWT_FriendBattle;
        box->InitWindow(Util::GetTextIndex(ETextIndex::eTI_3000_SystemTitle), WindowCheck::ETextType::eTT_MidText,
                        engine::Format(Util::GetTextIndex(ETextIndex::eTI_3079_DuelTarget), UIText::Plain(self->PvpData->m_Name)),
                        WindowCheck::ECostType::eCT_None, std::string(), WindowCheck::EBtnType::eBT_YesOrNo);
        box->m_EventTriggerCheck = WindowCheck::EventTriggerCheck::FromCallable([target](std::any) {
            SendData::luaQueryPvp(EServerQueryPvpType::eNSPQ_QueryDuel, target, 0);
        });
    });
}

}  // namespace TzUI
