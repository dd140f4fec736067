#include "ui/screens/hero/ElementAvatar.h"

#include "assets/ILoadAdapter.h"
#include "assets/ResourceLoader.h"
#include "data/player/BioDataComputer.h"
#include "data/player/HeroData.h"
#include "engine/SceneObject.h"
#include "engine/text/Format.h"

namespace TzUI {

namespace {

template <class T>
engine::Ref<T> ChildOf(engine::SceneObject* root, const std::string& path) {
    engine::Ref<engine::SceneObject> node = root != nullptr ? root->FindChild(path) : engine::Ref<engine::SceneObject>();
    return node ? node->GetComponent<T>() : engine::Ref<T>();
}

}  // namespace

SlotHero SlotHero::From(const HeroData& hero) {
    SlotHero slot;
    slot.m_HeroID = hero.ID();
    slot.m_Icon = hero.HeroIcon;
    slot.m_Level = hero.Lv();
    slot.m_Star = hero.Star();
    slot.m_NowHp = BioDataComputer::GetBioNowHP(&hero, nullptr, 0);
    slot.m_MaxHp = BioDataComputer::GetBioMaxHP(&hero, nullptr, 0);
    return slot;
}

void ElementAvatar::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    engine::SceneObject* root = gameObject();
    m_Icon = ChildOf<engine::Image>(root, "icon");
    m_Level = ChildOf<engine::Text>(root, "num_level");
    m_Hp = ChildOf<engine::Slider>(root, "hp");
    for (int k = 1; k <= STAR_COUNT; ++k)
        if (engine::Ref<engine::SceneObject> star = root->FindChild(engine::Format("stars/star{0:D2}", k)))
            m_Stars.push_back(star);
}

void ElementAvatar::SetData(const SlotHero& slot, EAvatarShowType showType) {
    Bind();
    m_Slot = slot;
    if (m_Icon && !slot.m_Icon.empty())
        if (ILoadAdapter* loader = ResourceLoader::Adapter()) loader->RequestIcon(slot.m_Icon, m_Icon);
    if (m_Level) m_Level->SetText(std::to_string(slot.m_Level));
    for (std::size_t k = 0; k < m_Stars.size(); ++k) m_Stars[k]->SetActive(static_cast<int>(k) < slot.m_Star);
    if (m_Hp) {
        const bool hp = showType == EAvatarShowType::eAST_Hp;
        m_Hp->gameObject()->SetActive(hp);
        if (hp) m_Hp->SetValue(slot.m_MaxHp > 0 ? static_cast<float>(slot.m_NowHp) / static_cast<float>(slot.m_MaxHp) : 0.0f);
    }
}

}  // namespace TzUI
