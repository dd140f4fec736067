#pragma once
// TzUI::ElementCrew: a row of four hero avatars showing one team (its
// members in slot order, each an ElementAvatar made from the avatar
// template under the row). Set TeamID, ElementAvatarPrefab, AvatarShowType
// and TeamShowType, then Init; RefreshElement redraws the avatars from
// their heroes (the hit points after a stage item, say).
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/screens/hero/ElementAvatar.h"

namespace TzUI {

// Whose team the row shows: the signed-in player's own.
enum class ETeamShowType : std::int32_t { eTST_Self = 0 };

class ElementCrew : public engine::Component {
public:
    ElementCrew() = default;
    ElementCrew(const ElementCrew&) = default;

    int TeamID = 0;
    engine::Ref<engine::SceneObject> ElementAvatarPrefab;
    EAvatarShowType AvatarShowType = EAvatarShowType::eAST_None;
    ETeamShowType TeamShowType = ETeamShowType::eTST_Self;

    // The avatars of the team's members, made again (a missing team or
    // template makes none; an empty slot or an unknown hero is skipped).
    void Init();
    void RefreshElement();

    const std::vector<engine::Ref<ElementAvatar>>& Avatars() const { return m_Avatars; }

private:
    std::vector<engine::Ref<ElementAvatar>> m_Avatars;
};

}  // namespace TzUI
