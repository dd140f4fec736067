#pragma once
// The engine's bridge to the device's Android classes, as the device plug-ins
// use it: whether a class is there, its static methods, a new instance and
// that instance's methods. Arguments and answers are texts, floats and
// booleans. The stand-in device (SdkDevice) records every call as
// "<class>.<method>" and answers from its own state (the battery's charge).
#include <string>
#include <vector>

namespace native {

class AndroidJava {
public:
    // Whether the device has the class (and, for a static handle, its instance).
    static bool HasClass(const std::string& className);
    static void CallStatic(const std::string& className, const std::string& method, std::vector<std::string> args);
    // A new instance made with one argument; 0 when the class is missing.
    static int NewObject(const std::string& className, const std::string& argument);
    static void Call(int object, const std::string& method);
    static float CallFloat(int object, const std::string& method);
    static bool CallBool(int object, const std::string& method);
    // The data text of the intent that launched the current activity (the
    // deep link); empty when there is none.
    static std::string LaunchIntentData();
};

}  // namespace native
