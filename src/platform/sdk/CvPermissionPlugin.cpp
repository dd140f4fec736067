/*
 * Records in state kept apart from the component that the message RecvMsg has arrived, so the
 * static IsOK() can be asked without holding an instance.
 */
#include "platform/sdk/CvPermissionPlugin.h"

#include "core/Resettable.h"
#include "engine/Log.h"

namespace {
struct PermissionState {
    bool mIsOK = false;
};
}  // namespace

CvPermissionPlugin::CvPermissionPlugin() { RegisterMethod("RecvMsg", &CvPermissionPlugin::RecvMsg); }

bool CvPermissionPlugin::IsOK() { return Resettable<PermissionState>::Get().mIsOK; }

void CvPermissionPlugin::RecvMsg(const std::string& str) {
    Resettable<PermissionState>::Get().mIsOK = true;
    engine::Log::Info(TAG + "RecvMsg: " + str);
}

void CvPermissionPlugin::Start() { engine::Log::Info(TAG + "Start"); }
