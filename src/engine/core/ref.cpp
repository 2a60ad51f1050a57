/*
 * Keeps the shared life cells behind handles and words the error for dead ones.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace hx {

Life Life::Begin() {
    Life life;
    life.cell = new Cell{1, true};
    return life;
}

void Life::Release() {
    // The count is a plain int, so handles to one target must not be copied or dropped on several
    // threads at once.
    if (--cell->holders == 0) delete cell;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> spelled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    return name.starts_with("hx::") ? name.substr(4) : name;
}

void ThrowDeadRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    // Drops the asterisk of the pointer type.
    name.pop_back();
    throw std::logic_error("used a " + name + " that does not exist");
}

}  // namespace hx
