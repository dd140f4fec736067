#include "platform/sdk/CvSDKCall.h"

#include "engine/Log.h"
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

void CvSDKCall::API_EventLog(int _nEventID, const std::string& _kJsonArgs, const std::string& _kLogPlatform) {
    Native_EventLog(_nEventID, _kJsonArgs.c_str(), _kLogPlatform.c_str());
}

void CvSDKCall::API_EventLog_purchase_complete(float _fPrice, const std::string& _kIAPID,
                                               const std::string& _kCurrency) {
    Native_EventLog_purchase_complete(_fPrice, _kIAPID.c_str(), _kCurrency.c_str());
}

void CvSDKCall::API_GameStart(const std::string& _kAccountId, const std::string& _kCharacterId,
                              const std::string& _kServerId, const std::string& _kServerName,
                              const std::string& _kJsonOthers) {
    Native_GameStart(_kAccountId.c_str(), _kCharacterId.c_str(), _kServerId.c_str(), _kServerName.c_str(),
                     _kJsonOthers.c_str());
}

void CvSDKCall::API_AutoLogin() { Native_AutoLogin(); }

void CvSDKCall::API_IAP_OrderRetry() {
    engine::Log::Info("call API_IAP_OrderRetry");
    Native_IAP_OrderRetry();
}
