#pragma once
// The owner of an instruction: the state record of the buff that made it.
class IInstOwner {
public:
    virtual ~IInstOwner() = default;
    virtual int GetID() = 0;
};
