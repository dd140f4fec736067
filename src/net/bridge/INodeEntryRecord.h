#pragma once
// What the re-entry requests of the facade (SendData::luaReEnterNode,
// luaNextEnterNode) read of the current node entry record, reached through
// Service<INodeEntryRecord>; the shell wires the record the character manager
// holds (CharacterManager::SceneTransferData, a SceneTransferData of the field
// world). Unwired, there is no record.
#include <optional>
#include <string_view>

class INodeEntryRecord {
public:
    static constexpr std::string_view kProvider =
        "SceneTransferData (src/data/player) held by CharacterManager (src/data/local), wired by the shell";

    // The values of the record that a re-entry sends again.
    struct Entry {
        int m_NodeID = 0;
        int m_FriendID = 0;
        int m_BonusIndex = 0;
        int m_Var1 = 0;
    };

    virtual ~INodeEntryRecord() = default;
    // The current record's values; nothing when there is no record.
    virtual std::optional<Entry> CurrentNodeEntry() { return std::nullopt; }
};
