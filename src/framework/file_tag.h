#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hx {

// A member's name is the text of its tag. `none` also stands for the base language, Japanese.
enum class FileTagKind { none, eg, nobat, odd, png, compress, enus = 16, zhcn, zhtw, length };

namespace FileTagLang {
constexpr std::array langTags{FileTagKind::enus, FileTagKind::zhcn, FileTagKind::zhtw, FileTagKind::length};
bool IsLangTag(FileTagKind kind);
}  // namespace FileTagLang

// What an asset's name says about it: dir/base.tag.tag.N.
class FileTag {
public:
    explicit FileTag(std::string_view pathName = {});

    const std::string& pathName() const { return path; }
    const std::vector<std::string>& dirs() const { return folders; }
    const std::string& orgFileName() const { return fileName; }
    const std::string& baseName() const { return base; }
    // Every dotted part, known or not.
    const std::vector<std::string>& TagList() const { return tagList; }

    bool hasNumber() const { return number >= 0; }
    // The last numeric tag, or -1; and its text with any leading zeros.
    int numberTag() const { return number; }
    const std::string& numberTagStr() const { return numberText; }

    bool IsTag(FileTagKind tag) const;
    // Whether it is the last of the kind tags.
    bool IsExt(FileTagKind ext) const { return ext == (tags.empty() ? FileTagKind::none : tags.back()); }
    bool IsPng() const { return IsExt(FileTagKind::png); }
    bool IsBaseName(std::string_view name) const { return base == name; }
    bool IsNot_jaJP() const;
    std::string GetNameWithNumber() const;
    // The numbers after the underscores of the base name: tutorial_3_1 gives 3 and 1.
    std::vector<int> SplitNumbers() const;
    void Dump() const;

    static std::string GetBaseName(std::string_view name);
    static bool IsSameBaseName(std::string_view a, std::string_view b) { return GetBaseName(a) == GetBaseName(b); }
    static std::string GetNumberTag(std::string_view name) { return FileTag(name).numberTagStr(); }
    static bool IsTagStatic(std::string_view name, FileTagKind tag) { return FileTag(name).IsTag(tag); }
    static bool IsNot_jaJPStatic(std::string_view name) { return FileTag(name).IsNot_jaJP(); }

private:
    std::string path, fileName, base, numberText;
    std::vector<std::string> folders, tagList;
    std::vector<FileTagKind> tags;
    int number = -1;
};

}  // namespace hx
