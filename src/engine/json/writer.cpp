/*
 * Writes JSON straight into one growing string as the visitor declares its fields, without
 * building a tree. Nesting is not tracked either: the last character of the text tells whether a
 * comma is due.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"

namespace hx::Json {
namespace {

class Writer final : public Archive {
public:
    std::string text;

    bool IsReading() const override { return false; }
    void Fault(std::string_view complaint) const override { throw JsonError(std::string(complaint)); }

    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int64_t& value) override { text += std::to_string(value); }
    void Value(float& value) override {
        // JSON has no form for infinity or NaN, so these are written as zero.
        const std::string shortest = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
        text += shortest;
        // Keeps a whole float recognisable as a fraction: 3 becomes "3.0", while "0.5" and "1e+20"
        // stay as they are.
        if (shortest.find_first_of(".e") == std::string::npos) text += ".0";
    }
    void Value(std::string& value) override {
        // Nearly every text is a name or a GUID, which needs no escapes.
        if (std::ranges::all_of(value, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
            text += '"' + value + '"';
            return;
        }
        // Invalid UTF-8 is replaced, where the default handler would throw.
        text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

private:
    // Needs an open record or list, as it looks at the last character. A text that ends in a
    // bracket does not mislead it, because its closing quote comes after.
    void Separate() {
        if (text.back() != '{' && text.back() != '[') text += ',';
    }
    bool EnterField(std::string_view name) override {
        Separate();
        std::string key(name);
        Value(key);
        text += ':';
        return true;
    }
    bool EnterItem(size_t) override {
        Separate();
        return true;
    }
    void Leave() override {}
    void BeginRecord() override { text += '{'; }
    void EndRecord() override { text += '}'; }
    size_t BeginList(size_t size) override {
        text += '[';
        return size;
    }
    void EndList() override { text += ']'; }
    void WriteNull() override { text += "null"; }
};

}  // namespace

std::string WriteWith(const Visit& visit) {
    Writer writer;
    visit(writer);
    return std::move(writer.text);
}

}  // namespace hx::Json
