/*
 * Takes text ids apart at their dots and finds a text by its whole id.
 */
#include "data/locale_text.h"

#include "engine/json/archive.h"
#include "framework/collections.h"
#include "framework/file_tag.h"
#include "framework/text_util.h"

namespace hx {
namespace {

// For "talk.1001.2.0", part 1 gives 1001 and part 2 gives 2; part 4 is past the end and gives
// nothing.
std::optional<int> NumberAt(std::string_view textId, size_t part) {
    const auto parts = Split(textId, '.');
    return part < parts.size() ? ParseDigits(parts[part]) : std::nullopt;
}

}  // namespace

std::optional<int> LocaleTextID::level() const { return NumberAt(textId, 1); }
std::optional<int> LocaleTextID::phase() const { return NumberAt(textId, 2); }
// Takes the last part, wherever it stands: "talk.1001" has 1001 as both level and index.
std::optional<int> LocaleTextID::index() const { return ParseDigits(Split(textId, '.').back()); }

void LocaleTextID::Transfer(Archive& a) { a.Value(textId); }

FileTagKind LocaleText::langFileTagKind() const { return ParseEnum<FileTagKind>(langTag).value_or(FileTagKind::none); }

const LocaleTextText* LocaleText::GetText(const LocaleTextID& textId) const {
    // An empty id finds nothing, even if an entry has an empty id too.
    if (textId.textId.empty()) return nullptr;
    return FindIf(texts, [&](const LocaleTextText& text) { return text.textId.textId == textId.textId; });
}

}  // namespace hx
