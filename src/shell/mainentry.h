#pragma once
// mainentry: ties the client to the native network core and the scripts.
// It lives on the start-up object for the whole run: it creates the server
// event dispatcher when it wakes, starts the script bridge when it starts,
// pumps the network core every frame with the seconds since it was made, and
// closes the login connection, the world connection and the Lua state, in
// that order, when it is destroyed.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Vector2.h"

class ReceiveData;

class mainentry : public engine::Component {
public:
    mainentry();
    ~mainentry() override;

    // Local clock in 100-ns ticks when this component was constructed.
    std::int64_t StartDate = 0;

    // The value passed to the network core this frame: seconds since
    // construction, the tick difference taken through a 32-bit float first.
    float ElapsedSeconds() const;

    // The scripts report an account without a character (flow code 2).
    void OnCreateNewCharacter();

    // Debug log text with a seconds stamp; nothing in the client calls it.
    static void UILogDebug(std::string msg, bool bIsError);
    static std::string& logtext();
    static engine::Vector2& scrollPosition();

    ReceiveData* receiver() const { return m_receveData.get(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ReceiveData> m_receveData;
};
