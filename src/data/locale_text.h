#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hx {

class Archive;
enum class FileTagKind;

// The id of a text: its group, then further parts after dots. "ui.Title_Start", or "talk.1001.2.0" for a level, a
// phase and an index.
struct LocaleTextID {
    std::string textId;

    LocaleTextID() = default;
    LocaleTextID(std::string tid) : textId(std::move(tid)) {}
    LocaleTextID(const char* tid) : textId(tid) {}

    std::string tag() const { return textId.substr(0, textId.find('.')); }
    // Nothing when that part is missing or no number.
    std::optional<int> level() const;
    std::optional<int> phase() const;
    std::optional<int> index() const;
    const std::string& ToString() const { return textId; }

    void Transfer(Archive& a);
};

struct LocaleTextText {
    LocaleTextID textId;
    std::string mainText;
};

// The texts of one language and one group.
struct LocaleText {
    // The name of a FileTagKind; empty for the base language.
    std::string langTag;
    std::string groupTag;
    std::vector<LocaleTextText> texts;

    FileTagKind langFileTagKind() const;
    const LocaleTextText* GetText(const LocaleTextID& textId) const;
};

}  // namespace hx
