#pragma once

namespace hx {

// Shows something that depends on the player's units, and redraws it when told that they have changed.
class IDeckDataRefresh {
public:
    virtual void DeckDataRefresh() = 0;

protected:
    ~IDeckDataRefresh() = default;
};

}  // namespace hx
