#pragma once
// Makes the instruction objects of a buff row's instruction ids, and holds the
// method table through which the instruction families bind what an id does.
//
// The table is filled the first time it is used: each family's instruction
// file registers its ids in RegisterBuiltInInstructions (InstructionCreator.cpp).
// RegisterInstruction adds or replaces one row at run time; a world reset puts
// the table back to the built-in rows.
#include <memory>
#include <vector>

class BuffQueryRow;
class IInstOwner;
class Instruction;

class InstructionCreator {
public:
    static constexpr int INST_EXE_TYPE_RANGE = 1000;

    // What an instruction id does, run on the instruction itself.
    using InstMethod = void (*)(Instruction& instruction);

    // A new instruction of the id's family (thousands 1, 2, 3, 5, 7), also
    // when the family does not know the id (then nothing is bound). None for
    // the thousands 0, 4 and 8 (silently) and for every other thousand (with
    // the error "InstID: {0} is out of definition of instSection!!").
    static std::shared_ptr<Instruction> CreateInstruction(int instID, std::shared_ptr<IInstOwner> owner);

    // The buff ids that the row's instructions can add (for loading their
    // resources before a battle), zeros included, in instruction order.
    static std::vector<int> GetInstAttachBuffIDs(const BuffQueryRow* buffQuery);

    static void RegisterInstruction(int instID, InstMethod method);
    // The method of the id; none when no family registered it.
    static InstMethod GetInstructionMethod(int instID);
};
