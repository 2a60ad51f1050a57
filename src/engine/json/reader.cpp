/*
 * Reads JSON in two stages: the whole text is parsed into a tree, then a Reader walks that tree as
 * the visitor asks for fields and items. The reader's places form the path from the root to the
 * current value; a successful Enter adds a step and Leave must take it off again. Faults are
 * worded from that path. The reader holds pointers into the tree and a view of the source name, so
 * both must outlive it.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/json/json.h"

namespace hx::Json {
namespace {

using Tree = nlohmann::json;

constexpr int maxDepth = 64;

[[noreturn]] void Refuse(std::string_view source, std::string_view complaint) {
    throw JsonError(source.empty() ? std::string(complaint) : fmt::format("{}: {}", source, complaint));
}

Tree Parse(std::string_view text, std::string_view source, Check check) {
    // Holds the keys seen so far for every object still open, so a name may recur at another
    // level: {"a": {"a": 1}} passes and {"a": 1, "a": 2} is refused. This has to happen during
    // parsing, because the finished tree holds a key once.
    std::vector<std::set<std::string>> keysByDepth;
    const auto watch = [&](int depth, Tree::parse_event_t event, Tree& parsed) {
        // Stands before the lenient return, so that the limit holds for both checks.
        if (depth > maxDepth) Refuse(source, "nested too deeply");
        if (check == Check::Lenient) return true;
        if (event == Tree::parse_event_t::object_start) keysByDepth.emplace_back();
        if (event == Tree::parse_event_t::object_end) keysByDepth.pop_back();
        if (event == Tree::parse_event_t::key && !keysByDepth.back().insert(parsed.get<std::string>()).second) {
            Refuse(source, fmt::format("the field {} is given twice", parsed.dump()));
        }
        // A false here would make the parser drop the value from the tree.
        return true;
    };
    try {
        return Tree::parse(text, watch);
    } catch (const Tree::exception& failure) {
        const std::string_view message = failure.what();
        // The library's messages open with a tag such as "[json.exception.parse_error.101] ",
        // which is cut off.
        Refuse(source, message.substr(message.find("] ") + 2));
    }
}

class Reader final : public Archive {
public:
    Reader(const Tree& root, std::string_view source, Check check) : source(source), check(check) {
        places.push_back({&root, nullptr, 0, {}});
    }

    bool IsReading() const override { return true; }
    bool IsAuthored() const override { return check == Check::Strict; }

    Kind Peek() const override {
        if (Here().is_boolean()) return Kind::Bool;
        if (Here().is_number()) return Kind::Number;
        if (Here().is_string()) return Kind::Text;
        if (Here().is_array()) return Kind::List;
        return Here().is_object() ? Kind::Record : Kind::Null;
    }

    void Fault(std::string_view complaint) const override {
        std::string path;
        // Skips the root, which has neither name nor index. Field "waves", item 2 and field "hp"
        // become "waves[2].hp".
        for (size_t i = 1; i < places.size(); ++i) {
            const Place& place = places[i];
            path += place.field ? (i > 1 ? "." : "") + *place.field : fmt::format("[{}]", place.index);
        }
        Refuse(source, path.empty() ? std::string(complaint) : fmt::format("{}: {}", path, complaint));
    }

    void Value(bool& value) override {
        Expect(Here().is_boolean(), "true or false");
        value = Here().get<bool>();
    }
    void Value(int64_t& value) override {
        // The parser stores whole numbers without a sign as unsigned, so 9223372036854775808 would
        // wrap to a negative value if it were not caught here. A number such as 3.0 is refused
        // too, being a fraction to the parser.
        const bool isTooLarge = Here().is_number_unsigned() && !std::in_range<int64_t>(Here().get<uint64_t>());
        Expect(Here().is_number_integer() && !isTooLarge, "a whole number");
        value = Here().get<int64_t>();
    }
    void Value(float& value) override {
        // Compared as a double, so that 1e39 is refused rather than turned into infinity.
        Expect(Here().is_number() && std::abs(Here().get<double>()) <= std::numeric_limits<float>::max(), "a number");
        value = Here().get<float>();
    }
    void Value(std::string& value) override {
        // A lenient read takes other plain values as their JSON text: 12 becomes "12".
        Expect(Here().is_string() || (!IsAuthored() && Here().is_primitive()), "a text");
        value = Here().is_string() ? Here().get<std::string>() : Here().dump();
    }

private:
    // One step of the way from the root: into a field, or else into an item.
    struct Place {
        const Tree* tree;
        const std::string* field;
        size_t index;
        // Addresses of the field values asked for, filled only in strict reads and compared in
        // EndRecord.
        std::vector<const Tree*> fieldsRead;
    };

    const Tree& Here() const { return *places.back().tree; }

    void Expect(bool holds, std::string_view expected) const {
        if (holds) return;
        Fault(fmt::format("expected {}, not {}", expected,
                          Here().is_structured() || Here().is_string() ? Here().type_name() : Here().dump()));
    }

    bool Enter(const Tree& tree, const std::string* field, size_t index) {
        // A lenient null counts as absent: a field keeps its value and a list item stays as it was
        // constructed. A strict one is entered and left to the type checks.
        if (tree.is_null() && !IsAuthored()) return false;
        places.push_back({&tree, field, index, {}});
        return true;
    }
    bool EnterField(std::string_view name) override {
        const auto found = Here().find(name);
        if (found == Here().end()) return false;
        // Must come before Enter, after which the last place is the field's own and no longer the
        // record's.
        if (IsAuthored()) places.back().fieldsRead.push_back(&*found);
        return Enter(*found, &found.key(), 0);
    }
    bool EnterItem(size_t index) override { return Enter(Here()[index], nullptr, index); }
    void Leave() override { places.pop_back(); }

    void BeginRecord() override { Expect(Here().is_object(), "an object"); }
    void EndRecord() override {
        if (!IsAuthored()) return;
        const auto& read = places.back().fieldsRead;
        for (const auto& field : Here().items()) {
            // Compares addresses rather than names, which works because the tree does not change
            // while it is read.
            if (std::ranges::find(read, &field.value()) == read.end()) Fault("unknown field \"" + field.key() + "\"");
        }
    }
    size_t BeginList(size_t) override {
        Expect(Here().is_array(), "a list");
        return Here().size();
    }
    // Lets the map overload create an entry for every key of the text before it reads the entries.
    std::vector<std::string> FieldNames() const override {
        std::vector<std::string> names;
        for (const auto& field : Here().items()) names.push_back(field.key());
        return names;
    }

    std::string_view source;
    Check check;
    std::vector<Place> places;
};

}  // namespace

void ReadWith(std::string_view text, std::string_view source, Check check, const Visit& visit) {
    // Parsing is complete before the visitor runs, so a syntax error leaves its values untouched.
    // A fault during the visit can leave some fields already read.
    const Tree root = Parse(text, source, check);
    Reader reader(root, source, check);
    visit(reader);
}

void LoadWith(const std::filesystem::path& file, Check check, const Visit& visit) {
    std::ifstream stream(file.is_absolute() ? file : Engine::Current().setup.assetDir / file, std::ios::binary);
    if (!stream) Refuse(file.string(), "cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    ReadWith(text.view(), file.string(), check, visit);
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    const std::filesystem::path& assets = Engine::Current().setup.assetDir;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // A folder that cannot be opened sets the error and gives no entries, so the refusal below
    // follows at once.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder, error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().lexically_relative(assets));
    }
    if (error) Refuse(folder.string(), error.message());
    // Directory order is unspecified; sorting makes it the same on every run.
    std::ranges::sort(files);
    return files;
}

}  // namespace hx::Json
