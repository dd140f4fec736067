/*
 * Shows a row of the text table on the actor's text component for the length of the clip. Enter
 * switches the actor on, finds the component and prepares font size and typing time. Update sets
 * the colour, fetches the text when it has none and, in verbatim mode, shows a growing part of it.
 * Exit switches the actor off again.
 */
#include "presentation/staging/cutscenes/KyUIText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/tables/QueryDB.h"
#include "data/tables/TextQueryTable.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/staging/cutscenes/CutsceneHelper.h"

void KyUIText::Deserialize(const nlohmann::json& f) {
    ReadTimes(f);
    if (auto it = f.find("m_color"); it != f.end() && it->is_array() && it->size() == 4)
        m_color = engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                                (*it)[3].get<float>());
    m_textIndex = f.value("m_textIndex", m_textIndex);
    m_textSize = f.value("m_textSize", m_textSize);
    m_textMode = static_cast<ETextMode>(f.value("m_textMode", static_cast<int>(m_textMode)));
    m_verbetimTime = f.value("m_verbetimTime", m_verbetimTime);
}

void KyUIText::Enter() {
    engine::SceneObject* object = actor();
    if (object == nullptr) return;
    object->SetActive(true);
    m_text = object->GetComponent<engine::Text>();
    if (!m_text) m_text = object->GetComponentInChildren<engine::Text>(true);
    if (!m_text) return;
    // Fits the font to the width of the text's rect: half of REF_TEXT_WIDTH gives 0.5, which turns
    // size 40 into 20. A scale of 0 leaves the size alone.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_text->transform()))
        m_scale = rect->rect().width / CutsceneHelper::REF_TEXT_WIDTH;
    // Emptying the content makes the next Update look the text up again.
    m_textContent.clear();
    // A typing time of 0 spreads the typing over the whole clip.
    m_typeTime = m_verbetimTime == 0.0f ? m_length : m_verbetimTime;
    if (m_textSize != 0) m_text->fontSize = m_textSize;
    if (m_scale != 0.0f) m_text->fontSize = static_cast<int>(static_cast<float>(m_text->fontSize) * m_scale);
    engine::LayoutGroup::MarkLayoutsDirty();  // the size is a field: the layouts are told
}

void KyUIText::Update(float t, float previousTime) {
    (void)previousTime;
    if (!m_text) return;
    engine::Color c = m_color;
    // The rise goes at full rate and is capped at the colour's own alpha: with a blend-in of 0.2
    // and an alpha of 0.5, the cap is reached at 0.1 s.
    if (m_blendIn > 0.0f && t < m_blendIn) c.a = std::min(t / m_blendIn, m_color.a);
    else if (m_blendOut > 0.0f && t > m_length - m_blendOut)
        c.a = m_color.a * (1.0f - (t - (m_length - m_blendOut)) / m_blendOut);
    m_text->color = c;
    if (m_textContent.empty()) {
        const TextQueryTable* texts = QueryDB::Text();
        // A missing table or row gives an empty text rather than a failure.
        const TextQueryRow* row = texts != nullptr ? texts->GetDataByID(m_textIndex) : nullptr;
        m_textContent = row != nullptr ? std::string(row->m_Text) : std::string();
        if (m_textMode == eTM_Normal) m_text->SetText(m_textContent);
    }
    if (m_textMode == eTM_Verbatim) {
        // Counts in UTF-16 units and rounds down: 10 units over 2 s show 2 at 0.5 s. A typing time
        // of 0 shows everything at once.
        const int total = engine::Utf16Length(m_textContent);
        const float share = m_typeTime > 0.0f ? engine::Mathf::Clamp01(t / m_typeTime) : 1.0f;
        m_text->SetText(engine::Utf16Substring(m_textContent, 0, static_cast<int>(share * static_cast<float>(total))));
    }
}

void KyUIText::Exit() {
    if (actor() != nullptr) actor()->SetActive(false);
}
