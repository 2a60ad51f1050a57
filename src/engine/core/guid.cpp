/*
 * Makes random GUIDs and brings given ones into a single spelling, both by way of libuuid's binary
 * form.
 */
#include "engine/core/guid.h"

#include <uuid.h>

namespace hx::Guid {
namespace {

std::string TextOf(const uuid_t id) {
    char text[UUID_STR_LEN];
    uuid_unparse_lower(id, text);
    return text;
}

}  // namespace

std::string New() {
    uuid_t id;
    uuid_generate_random(id);
    return TextOf(id);
}

std::optional<std::string> Canonical(std::string_view text) {
    std::string grouped(text.starts_with('{') && text.ends_with('}') ? text.substr(1, text.size() - 2) : text);
    if (grouped.size() == 32) {
        // These are places in the finished text, so they must be filled in ascending order, each
        // counting the hyphens before it.
        for (size_t at : {8, 13, 18, 23}) grouped.insert(at, "-");
    }
    uuid_t id;
    if (uuid_parse_range(grouped.data(), grouped.data() + grouped.size(), id) != 0) return std::nullopt;
    return TextOf(id);
}

}  // namespace hx::Guid
