/*
 * Looks up texts and banned words and decides what a caller gets when a lookup fails. Plain
 * lookups yield an empty string, which the time-word helpers replace with built-in words, while
 * the banned-word wrappers refuse or drop the text. Nothing is cached, so each call reads the
 * table anew.
 */
#include "data/tables/UtilTableText.h"

#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"
#include "data/tables/TextLimitQueryTable.h"
#include "data/tables/TextQueryTable.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/TextUtil.h"
#include "engine/ui/Text.h"

namespace Util {

namespace {
// A missing table, a missing row and a row with blank text look alike here, since GetTextIndex
// returns an empty string for all three.
std::string TextOr(ETextIndex index, std::string_view fallback) {
    std::string text = GetTextIndex(index);
    return text.empty() ? std::string(fallback) : text;
}
}  // namespace

std::string GetTextIndex(ETextIndex textIndex) {
    if (!QueryDB::IsValid()) return {};
    const TextQueryTable* table = QueryDB::Text();
    if (table == nullptr) return {};
    const TextQueryRow* row = table->GetDataByID(textIndex);
    return row != nullptr ? std::string(row->m_Text) : std::string();
}

engine::Text* SetTextIndex(engine::Transform* transform, ETextIndex textIndex) {
    engine::SceneObject* object = transform != nullptr ? transform->gameObject() : nullptr;
    const TextQueryTable* table = QueryDB::IsValid() ? QueryDB::Text() : nullptr;
    const TextQueryRow* row = table != nullptr ? table->GetDataByID(textIndex) : nullptr;
    // Object, row and label are gathered without early returns, so that any failure falls through
    // to the shared error branch.
    engine::Ref<engine::Text> label = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
    if (row != nullptr && label) {
        label->SetText(row->m_Text);
        return label.get();
    }
    if (object != nullptr)
        engine::Log::Error(engine::Format("Set {0} TextIndex ID:{1} Error!", object->name(), engine::EnumName(textIndex)));
    else
        engine::Log::Error(engine::Format("Set TextIndex ID:{0} Error!", engine::EnumName(textIndex)));
    return nullptr;
}

std::string ReplaceSkillTip(std::string_view text, const SpellQueryRow* spell) {
    if (spell == nullptr || text.empty()) return std::string(text);
    // Each pass works on the result of the one before. Only the number is inserted, so the text
    // itself must carry any unit or percent sign.
    std::string tip = engine::Replace(text, "#29#", std::to_string(spell->m_PowerAdd));
    tip = engine::Replace(tip, "#33#", std::to_string(spell->m_BuffProb));
    return engine::Replace(tip, "#34#", std::to_string(spell->m_BuffExistTime));
}

bool CheckTextLimit(std::string_view text) {
    const TextLimitQueryTable* table = QueryDB::IsValid() ? QueryDB::TextLimit() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("CheckTextLimit: the banned-word table is not loaded, so the text is refused");
        // True means banned, so a missing table blocks the text.
        return true;
    }
    return table->CheckTextLimit(text);
}

std::string FixTextLimit(std::string_view text) {
    const TextLimitQueryTable* table = QueryDB::IsValid() ? QueryDB::TextLimit() : nullptr;
    if (table == nullptr) {
        engine::Log::Error("FixTextLimit: the banned-word table is not loaded, so the text is dropped");
        // Handing back the input here would let unmasked words through.
        return {};
    }
    return table->FixTextLimit(text);
}

std::string GetMinsAgoString() { return TextOr(eTI_1384_MinsAgo, "分鐘前"); }
std::string GetHoursAgoString() { return TextOr(eTI_1385_HoursAgo, "小時前"); }
std::string GetDaysAgoString() { return TextOr(eTI_1386_DaysAgo, "天前"); }

}  // namespace Util
