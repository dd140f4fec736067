// Cost of a talent page refresh: the server's expert answer (eER_Ability_Change)
// redraws the open talent screen over the sample's talent tree: the unspent
// points read again, the pending points dropped, every pooled node drawn
// again and the attack page laid out anew from the node and line pools.
#include <benchmark/benchmark.h>

#include "SampleFolderLoader.h"

#include <map>
#include <memory>

#include "assets/RequestItem.h"
#include "engine/App.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIComponents.h"
#include "ui/framework/ERefresh.h"
#include "ui/lists/ListComponents.h"
#include "ui/screens/hero/AbilityUI.h"
#include "ui/screens/hero/HeroComponents.h"

namespace {

benchsupport::SampleFolderLoader& Loader() { return benchsupport::SampleUILoader(); }

// The screen's batch with the node and line templates it asks for.
class TemplateBatch : public benchsupport::TableBatch {
public:
    void Put(TzUI::UIName::EUI ui, const char* name) {
        Loader().RequestUI(name, [&](ObjectTemplatePtr tpl) {
            auto item = std::make_shared<RequestItem>(name, LoadingType::UI);
            item->OnComplete(AssetHandle::Make(tpl));
            m_Templates[ui] = item;
        });
    }
    std::shared_ptr<RequestItem> Item(TzUI::UIName::EUI ui) const override {
        const auto it = m_Templates.find(ui);
        return it != m_Templates.end() ? it->second : nullptr;
    }

private:
    std::map<TzUI::UIName::EUI, std::shared_ptr<RequestItem>> m_Templates;
};

void BM_TalentPageRefresh(benchmark::State& state) {
    benchsupport::LoadSampleTables(Loader());
    engine::RegisterUIComponents();
    TzUI::RegisterListComponents();
    TzUI::RegisterHeroComponents();
    TemplateBatch batch;
    batch.Put(TzUI::UIName::EUI::element_ability, "element_ability");
    batch.Put(TzUI::UIName::EUI::element_line, "element_line");
    engine::Ref<engine::SceneObject> ui;
    Loader().RequestUI("ui_ability", [&](ObjectTemplatePtr tpl) { ui = engine::ObjectTemplate::Instantiate(*tpl, nullptr, false); });
    TzUI::AbilityUI* screen = ui ? ui->GetComponent<TzUI::AbilityUI>().get() : nullptr;
    if (screen == nullptr) {
        state.SkipWithError("the sample talent template is missing");
        return;
    }
    screen->Init(batch);
    if (screen->Nodes().empty()) {
        state.SkipWithError("the talent page laid out no node");
        return;
    }
    for (auto _ : state) screen->Refresh(TzUI::ERefresh::eER_Ability_Change);
    state.counters["nodes"] = static_cast<double>(screen->Nodes().size());
    engine::App::ResetWorld();
}
BENCHMARK(BM_TalentPageRefresh);

}  // namespace
