/*
 * Keeps the replaceable bundle address in one resettable state object and turns animator names
 * into ids by hashing. Three ids are hashed on each call, the other three once.
 */
#include "data/tables/VarDefine.h"

#include "core/Resettable.h"
#include "engine/App.h"
#include "engine/animation/Animator.h"

namespace {
struct DownloadingPathState {
    std::string path{VarDefine::DEFAULT_ASSETBOUNDLE_DOWNLOADING_PATH};
};
// Returns the live string, so an address set later also shows through a reference obtained earlier
// from the getter.
std::string& DownloadingPath() { return Resettable<DownloadingPathState>::Get().path; }
}  // namespace

const std::string& VarDefine::ASSETBOUNDLE_DOWNLOADING_PATH() { return DownloadingPath(); }

void VarDefine::SetASSETBOUNDLE_DOWNLOADING_PATH(std::string path) { DownloadingPath() = std::move(path); }

int VarDefine::ANIM_ACTIONID() { return engine::Animator::StringToHash("ActionID"); }
int VarDefine::ANIM_TRIGGER() { return engine::Animator::StringToHash("Trigger"); }
int VarDefine::ANIM_BATTLE() { return engine::Animator::StringToHash("Battle"); }

int VarDefine::ANIM_INTTERRUPT() {
    // Hashed on the first call, then kept.
    static const int id = engine::Animator::StringToHash("Interrupt");
    return id;
}
int VarDefine::ANIM_LOOP() {
    static const int id = engine::Animator::StringToHash("Loop");
    return id;
}
int VarDefine::TAG_BATTLE() {
    static const int id = engine::Animator::StringToHash("battle");
    return id;
}
