#include "platform/sdk/CvSDKCall.h"

#include "native/sdk/CvSdk.h"

namespace {

std::int32_t Flag(bool value) { return value ? 1 : 0; }

}  // namespace

void CvSDKCall::API_ShowFloatingBall(int _nValue, int _nPos) { Native_ShowFloatingBall(_nValue, _nPos); }

bool CvSDKCall::API_IsFloatingBallShow() { return Native_IsFloatingBallShow() != 0; }

void CvSDKCall::API_LocalPushAdd(int _nPushID, const std::string& _kTitle, const std::string& _kContent,
                                 const std::string& _kDate, const std::string& _kHour, const std::string& _kMin,
                                 bool _bDaily) {
    Native_LocalPushAdd(_nPushID, _kTitle.c_str(), _kContent.c_str(), _kDate.c_str(), _kHour.c_str(), _kMin.c_str(),
                        Flag(_bDaily));
}

void CvSDKCall::API_LocalPushAddByTimeStamp(int _nPushID, const std::string& _kTitle, const std::string& _kContent,
                                            const std::string& _kTimeStamp, bool _bDaily) {
    Native_LocalPushAddByTimeStamp(_nPushID, _kTitle.c_str(), _kContent.c_str(), _kTimeStamp.c_str(), Flag(_bDaily));
}

void CvSDKCall::API_LocalPushClear(int _nPushID) { Native_LocalPushClear(_nPushID); }

void CvSDKCall::API_LocalPushClearAll() { Native_LocalPushClearAll(); }

void CvSDKCall::API_EnablePush() { Native_EnablePush(); }

void CvSDKCall::API_DisablePush() { Native_DisablePush(); }

bool CvSDKCall::API_IsPushEnable() { return Native_IsPushEnable() != 0; }

void CvSDKCall::API_EventLogS(const std::string& eventID, const std::string& jsonArgs, const std::string& logPlatform) {
    Native_EventLogS(eventID.c_str(), jsonArgs.c_str(), logPlatform.c_str());
}
