#pragma once

namespace hx {

// Shows something of a level on one of the stage preview's two surfaces, and ignores what is meant for the other.
class ILevelDataInject {
public:
    virtual void LevelDataInject(int levelId, bool backSurface) = 0;

protected:
    ~ILevelDataInject() = default;
};

}  // namespace hx
