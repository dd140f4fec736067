/*
 * Keeps the table from instruction id to method and makes the instruction object for an id. The
 * table fills itself on first use, whether that is a registration or a lookup, by letting the
 * families register their ids. Creation picks the family class by the id's thousand, and the
 * family's constructor then looks its method up in the same table. A separate walk over a buff row
 * collects the buff ids that its instructions carry as variables.
 */
#include "battle/rules/InstructionCreator.h"

#include <vector>

#include "battle/rules/InstTool.h"
#include "battle/rules/InstructionFiveThousand.h"
#include "battle/rules/InstructionOneThousand.h"
#include "battle/rules/InstructionSevenThousand.h"
#include "battle/rules/InstructionThreeThousand.h"
#include "battle/rules/InstructionTwoThousand.h"
#include "battle/rules/RulePool.h"
#include "core/Resettable.h"
#include "core/UDebug.h"
#include "data/tables/BuffQueryTable.h"
#include "engine/Log.h"
#include "engine/text/Format.h"

namespace {

// By id: the ids are a few hundred numbers below 10,000, so a list indexed
// by id finds a method at once.
struct MethodTable {
    bool filled = false;
    // Ids without a method hold nullptr, so a gap reads the same as an id past the end.
    std::vector<InstructionCreator::InstMethod> methods;
};

// The instruction families register the methods of their ids here, one call
// per instruction file.
void RegisterBuiltInInstructions() {
    InstructionOneThousand::RegisterInstructions();
    InstructionTwoThousand::RegisterInstructions();
    InstructionThreeThousand::RegisterInstructions();
    InstructionFiveThousand::RegisterInstructions();
    InstructionSevenThousand::RegisterInstructions();
}

MethodTable& Table() {
    MethodTable& table = Resettable<MethodTable>::Get();
    if (!table.filled) {
        // Set before the families register, because each registration comes back through Table();
        // with the flag still false that would recurse without end.
        table.filled = true;
        RegisterBuiltInInstructions();
    }
    return table;
}

}  // namespace

void InstructionCreator::RegisterInstruction(int instID, InstMethod method) {
    // Only the thousands 1 to 8 make instructions: an id outside 0 to 9999
    // could never run its method.
    if (instID < 0 || instID >= 10 * INST_EXE_TYPE_RANGE) {
        engine::Log::Error(engine::Format("Invalid Instruction ID: {0}", instID));
        return;
    }
    // Table() puts the built-in methods in first, so a registration made from elsewhere for the
    // same id replaces the built-in one.
    auto& methods = Table().methods;
    const auto slot = static_cast<std::size_t>(instID);
    // Grows just far enough for the id: 2144 on an empty table makes 2145 slots, the new ones
    // null.
    if (slot >= methods.size()) methods.resize(slot + 1, nullptr);
    methods[slot] = method;
}

InstructionCreator::InstMethod InstructionCreator::GetInstructionMethod(int instID) {
    const auto& methods = Table().methods;
    const auto slot = static_cast<std::size_t>(instID);
    // The sign is tested on the int, as a negative id has already turned into a huge slot number.
    return instID >= 0 && slot < methods.size() ? methods[slot] : nullptr;
}

std::shared_ptr<Instruction> InstructionCreator::CreateInstruction(int instID, std::shared_ptr<IInstOwner> owner) {
    std::shared_ptr<Instruction> instruction;
    // Whole-number division: 2144 gives 2, and anything from -999 to 999 gives 0.
    switch (instID / INST_EXE_TYPE_RANGE) {
        case 1: instruction = MakePooled<InstructionOneThousand>(instID, std::move(owner)); break;
        case 2: instruction = MakePooled<InstructionTwoThousand>(instID, std::move(owner)); break;
        case 3: instruction = MakePooled<InstructionThreeThousand>(instID, std::move(owner)); break;
        case 5: instruction = MakePooled<InstructionFiveThousand>(instID, std::move(owner)); break;
        case 7: instruction = MakePooled<InstructionSevenThousand>(instID, std::move(owner)); break;
        // These thousands give no instruction without an error, while 6, 9 and the rest are logged
        // as undefined.
        case 0:
        case 4:
        case 8: return nullptr;
        default:
            engine::Log::Error(engine::Format("InstID: {0} is out of definition of instSection!!", instID));
            return nullptr;
    }
    UDebug::LogFormat("建立指令:{0}", instID);
    return instruction;
}

// The ids come in row order, with duplicates and zeros kept, so callers must filter them if they
// need to. A row with 2144 followed by 7004 gives four ids: variable 1 of the first, then
// variables 0, 2 and 4 of the second.
std::vector<int> InstructionCreator::GetInstAttachBuffIDs(const BuffQueryRow* buffQuery) {
    std::vector<int> ids;
    if (buffQuery == nullptr) return ids;
    for (const InstVariables& inst : buffQuery->m_InstList) {
        // A position the entry lacks logs an error and still adds a 0.
        auto add = [&](int index) { ids.push_back(InstTool::ToInt(InstTool::GetInstVar(inst, index))); };
        // The position of the buff id differs by instruction, so a new instruction that carries
        // one needs its own case here; without it the id is left out silently.
        switch (inst.m_InstID) {
            case 1084:
            case 1829:
            case 1830:
            case 2144: add(1); break;
            case 1824:
            case 2303: add(3); break;
            case 2074:
            case 2307: add(2); break;
            case 7003:
                for (int i = 0; i <= 4; ++i) add(i);
                break;
            case 7004:
                add(0);
                add(2);
                add(4);
                break;
            default: break;
        }
    }
    return ids;
}
