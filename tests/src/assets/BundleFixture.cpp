#include "BundleFixture.h"

#include "assets/AssetBundleManager.h"
#include "assets/BaseGenerator.h"
#include "engine/App.h"
#include "engine/Object.h"
#include "engine/Paths.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "support/RoutineRun.h"

namespace fs = std::filesystem;

void BundleFixture::SetUp() {
    engine::Paths::SetPersistentDataPath(m_Data.Path());
    fs::copy(fs::path(TZ_BINARY_DIR) / "content/sample/patch", m_Patch.Path(), fs::copy_options::recursive);
    ASSERT_TRUE(m_Server.Start(m_Patch.Path()));
    engine::SceneManager::RegisterBuilder("BundleTest", [](engine::Scene) {});
    engine::SceneManager::LoadScene("BundleTest");
    engine::App::Step(1.0f / 30.0f);
    engine::Ref<engine::SceneObject> main = engine::SceneObject::Create("MainObj");
    engine::Object::DontDestroyOnLoad(main.get());
    main->AddComponent<AssetBundles::AssetBundleManager>();
    m_Host = main->AddComponent<BundleTestHost>();
    AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(m_Server.BaseUrl());
    m_Notice = std::make_shared<RecordingNotice>();
    IAssetNotice::Provider() = m_Notice;
}

void BundleFixture::TearDown() {
    engine::App::ResetWorld();
    m_Server.Stop();
}

fs::path BundleFixture::Served(const std::string& relative) const { return fs::path(m_Patch.Path()) / relative; }

bool BundleFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    return tztest::StepFramesUntil(done, maxFrames, 1.0f / 30.0f, [] { engine::WebRequest::WaitForActivity(5); });
}

void BundleFixture::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine::App::Step(1.0f / 30.0f);
}

std::any BundleFixture::Run(engine::Routine routine, int maxFrames) {
    return tztest::RunRoutine(*m_Host, std::move(routine),
                              [this, maxFrames](const std::function<bool()>& done) { return StepUntil(done, maxFrames); });
}

AssetHandle BundleFixture::Load(const std::shared_ptr<BaseGenerator>& generator,
                                const std::shared_ptr<RequestItem>& item) {
    std::any value = Run(generator->LoadAssetAsync(item));
    AssetHandle asset;
    if (const AssetHandle* a = std::any_cast<AssetHandle>(&value)) asset = *a;
    item->OnComplete(asset);
    return asset;
}
