#pragma once
// CvPermissionPlugin: receives the result of the Android permission request.
// The start-up's first step puts it on a new object named
// "CvPermissionPlugin", to which the Android side sends the message
// "RecvMsg" with one text; from then on IsOK() is true for the run (the
// message's content does not matter). The start-up waits for it.
#include <string>

#include "engine/Component.h"

class CvPermissionPlugin : public engine::Component {
public:
    static constexpr const char* kObjectName = "CvPermissionPlugin";
    const std::string TAG = "CvPermissionPlugin: ";

    CvPermissionPlugin();

    static bool IsOK();
    void RecvMsg(const std::string& str);

protected:
    void Start() override;
};
