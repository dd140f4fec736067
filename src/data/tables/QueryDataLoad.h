#pragma once
// QueryDataLoad: a test harness for table assets, not used by the client.
// When it starts it loads the behaviour table asset "C_Ai" from the engine's
// built-in resources into m_AIQueryTable (null when the resources hold no
// such table).
#include <memory>

#include "engine/Component.h"

class AIQueryTable;

class QueryDataLoad : public engine::Component {
public:
    static constexpr const char* kAIAsset = "C_Ai";

    QueryDataLoad() = default;
    QueryDataLoad(const QueryDataLoad&) = default;

    std::shared_ptr<AIQueryTable> m_AIQueryTable;

    void Start() override;
};
