#pragma once

namespace hx {

// Shows its developer controls only while the debug menu is on.
class IDebugMenuChange {
public:
    virtual void ChangeDebugMenu(bool isDebugMenu) = 0;

protected:
    ~IDebugMenuChange() = default;
};

}  // namespace hx
