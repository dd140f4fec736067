#pragma once
// TzUI::DialogModelData: one speaker model of a story dialog, loaded once for
// the dialog and parked out of sight (STORE_MODEL_POS) while no line shows
// it. m_modelName is the model name as the dialog table writes it, its size
// cut off (the key by which the lines find it).
#include <cstdint>
#include <string>
#include <utility>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace TzUI {

enum class ModelType : int32_t { eNone = 0, eBiology = 1, eHero = 2, eChar = 3 };

class DialogModelData {
public:
    static constexpr engine::Vector3 STORE_MODEL_POS{0.0f, 0.0f, 9999.0f};

    DialogModelData(std::string modelName, ModelType modelType, engine::Ref<engine::Transform> modelTs)
        : m_modelName(std::move(modelName)), m_modelType(modelType), m_modelTs(std::move(modelTs)) {}

    std::string m_modelName;
    ModelType m_modelType = ModelType::eNone;
    engine::Ref<engine::Transform> m_modelTs;

    // Detaches the holder from any parent and moves it to the parking place.
    void ResetModel() {
        if (engine::Transform* ts = m_modelTs.get()) {
            ts->SetParent(nullptr, true);
            ts->SetPosition(STORE_MODEL_POS);
        }
    }
};

}  // namespace TzUI
