/*
 * Makes sort keys with ICU's root collator, which is created once; if that throws, the next call
 * tries again.
 */
#include "engine/core/text_order.h"

#include <unicode/coll.h>

#include <memory>
#include <stdexcept>

namespace hx {

std::string TextSortKey(std::string_view text) {
    static const auto collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> root(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw std::runtime_error(std::string("No text order: ") + u_errorName(status));
        return root;
    }();

    const auto wide = icu::UnicodeString::fromUTF8(text);
    // The first call, without a buffer, just measures; the size includes the key's closing zero
    // byte.
    std::string key(collator->getSortKey(wide, nullptr, 0), '\0');
    collator->getSortKey(wide, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    return key;
}

}  // namespace hx
