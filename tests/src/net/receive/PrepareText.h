#pragma once
// The battle preparation text a server sends for a battle it computed: the
// data version, the seven table versions (the client's own, or others), and
// the waves as given.
#include <cstdint>
#include <string>

#include "data/tables/BioQueryTable.h"
#include "data/tables/BuffQueryTable.h"
#include "data/tables/HeroCollectQueryTable.h"
#include "data/tables/HeroQueryTable.h"
#include "data/tables/HeroSpellLearnQueryTable.h"
#include "data/tables/MonsterDataQueryTable.h"
#include "data/tables/QueryDB.h"
#include "data/tables/SpellQueryTable.h"

namespace tztest {

inline std::string PrepareText(const std::string& waves, bool tablesMatch = true) {
    auto stamp = [tablesMatch](const auto* table) {
        if (!tablesMatch || table == nullptr) return std::string("1");
        return std::to_string(static_cast<int>(static_cast<std::uint32_t>(table->m_VerTimeStamp)));
    };
    return "[20171211, [" + stamp(QueryDB::Biology()) + ", " + stamp(QueryDB::MonsterData()) + ", " +
           stamp(QueryDB::Hero()) + ", " + stamp(QueryDB::HeroCollect()) + ", " + stamp(QueryDB::HeroSpellLearn()) +
           ", " + stamp(QueryDB::Buff()) + ", " + stamp(QueryDB::Spell()) + "], [" + waves + "]]";
}

}  // namespace tztest
