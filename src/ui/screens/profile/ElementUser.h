#pragma once
// TzUI::SlotUser / ElementUser / TriggerUser: a player shown as a small
// portrait row ("element_user"): the portrait of the player's portrait index
// and gender, the level (normal rows) and a frame by ranking place. The
// friend, partner and chat lists, the guild war window, the battle screen and
// the tower floors draw their players with it; a tower ranking entry opens
// the floor's ranking when tapped.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "ui/framework/IElement.h"

class GuildMemberData;

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace TzUI {

class SlotUser : public IElement {
public:
    enum class EUserType : int32_t { eET_Normal = 0, eET_Tower = 1 };

    SlotUser() = default;
    SlotUser(const SlotUser&) = default;

    EUserType UserType = EUserType::eET_Normal;
    int Gender = 0;
    int Icon = -1;
    int Lv = 0;
    int Rank = 0;
    std::shared_ptr<GuildMemberData> MemberData;

    void Clear() {}
    bool SetData() override { return true; }
};

class ElementUser : public SlotUser {
public:
    ElementUser() = default;
    ElementUser(const ElementUser&) = default;

    // The frame picture of a ranking place.
    static std::string FrameOfRank(int rank);

    bool SetData() override;
    void LoadData(ILoadAdapter* loader) override;

    engine::Ref<engine::Image> m_IconHero;  // "icon_hero"
    engine::Ref<engine::Image> m_Frame;     // "frame"
    engine::Ref<engine::Text> m_NumLevel;   // "level/num_level"

protected:
    void Awake() override;
};

class TriggerUser : public engine::Component, public engine::IPointerClickHandler, public engine::IPointerDownHandler {
public:
    enum class EType : int32_t { eEUT_Tower = 0, eEUT_Abyss = 1 };

    TriggerUser() = default;
    TriggerUser(const TriggerUser&) = default;

    EType UserType = EType::eEUT_Tower;
    // The tower floor the ranking entry belongs to.
    int ID = 0;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override { (void)eventData; }
    // A tower entry opens the floor's ranking in the display window.
    void TriggerEvent();
};

}  // namespace TzUI
