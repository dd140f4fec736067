#pragma once
// CvSDKCallBack: the game's handlers of the SDK's callbacks. An SDK login
// goes to the scripts ("UserInfoCvSDK" with the login id, the token, the
// device id and "Android", then "UILogin" with "CVLogin"); a paid purchase
// goes to the server for its receipt check and a consumed one for its
// consume ("UIQueryIAP"); a failed purchase closes the wait spinner and the
// pop-up windows; the SDK's logout asks the player before the account is
// deleted; the hidden floating button and the "patched" first view are
// handled in the next frame (the helper setting off, analytics event 202).
//
// The start-up adds it to the start-up object, which it keeps across scene
// loads. Receipts and tokens never reach the log: a receipt is logged by its
// length only.
#include "platform/sdk/CvSDKCallBackBase.h"

class CvSDKCallBack : public CvSDKCallBackBase {
public:
    static constexpr const char* TAG = "CvSDKCallBack";
    // The server-side checks of "UIQueryIAP" (EIAPQueryType).
    static constexpr int eIAPQT_OrderCheckReceipt = 2;
    static constexpr int eIAPQT_OrderConsume = 3;

    CvSDKCallBack();

    bool Flag_FloatBallHide = false;
    bool Flag_PatchedFirstViewFinish = false;

    void CSGetLoginData(const char* loginID, const char* tokenText) override;
    void CSIAPPurchaseSuccess(const char* receipt, const char* payload) override;
    void CSIAPPurchaseFail(const char* message) override;
    void CSIAPConsumeSuccess(const char* payload) override;
    void CSIAPConsumeFail(const char* message) override;
    void CSNotifyPause() override {}
    void CSNotifyResume() override {}
    void CSGetFBLogined() override {}
    void CSGetFBLogout() override {}
    void CSGetFBInviteData(const char* idList) override;
    void CSFirstViewFinish(const char* group, std::int32_t closeCommand) override;
    void CSFloatBallHideCB() override;
    void CSAgreeViewOK() override;
    void CSAgeViewQuota(const char* quota, const char* orderKey) override;
    void CSNetworkState(std::int32_t type, std::int32_t signal) override;
    void CSOtherEvents(const char* eventID, const char* eventData) override;
    void CSGVoiceEvents(const char* eventID, std::int32_t success, const char* eventData) override;
    void CSNativeCrash(const char* dumpPath) override;

protected:
    void Awake() override;
    void Update() override;
};
