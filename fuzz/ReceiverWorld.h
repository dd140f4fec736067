#pragma once
// The world of a target that feeds the server event receivers: fresh for
// each input, its files in a folder of the run, the log captured, the
// character manager made and the receivers handing the bridge their
// functions (the receivers live as long as this object).
#include <string>

#include "data/local/CharacterManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "fuzz/FuzzSupport.h"
#include "net/receive/ReceiveData.h"

namespace tzfuzz {

class ReceiverWorld {
public:
    explicit ReceiverWorld(const std::string& folder) {
        FreshWorld();
        engine::Paths::SetPersistentDataPath(folder);
        engine::Log::SetCapture(true);
        CharacterManager::instance();
        m_Receiver.Init();
    }

private:
    ReceiveData m_Receiver;
};

}  // namespace tzfuzz
