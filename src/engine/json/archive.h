#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace hx {

class Picture;
struct AudioClip;
struct Curve;
struct Template;

// A text that cannot be read. The message names the source, the field and what was expected.
class JsonError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// Reads or writes a record, which declares its fields once for both:
//
//     void Fields(Archive& a) {
//         a.Required("id", id);
//         a("hp", hp);
//     }
//
// A field that the text lacks keeps its value. A record may also have BeforeWrite() and AfterRead(); what AfterRead
// throws becomes a JsonError at the record's place. A type with a form of its own has Transfer(Archive&) instead.
class Archive {
public:
    enum class Kind { Null, Bool, Number, Text, List, Record };

    virtual ~Archive() = default;

    virtual bool IsReading() const = 0;
    // True while an authored file is read, which is checked strictly.
    virtual bool IsAuthored() const { return false; }
    // What stands at this place of the text that is being read.
    virtual Kind Peek() const { return Kind::Null; }
    [[noreturn]] virtual void Fault(std::string_view complaint) const = 0;

    // False when the text lacks the field.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        if (!EnterField(name)) return false;
        Value(value);
        Leave();
        return true;
    }
    // A field that an authored file must give.
    template <class T>
    bool Required(std::string_view name, T& value) {
        const bool isGiven = (*this)(name, value);
        if (!isGiven && IsAuthored()) Fault("expected the field \"" + std::string(name) + "\"");
        return isGiven;
    }
    // A second field that holds an enumeration by name. When it is read, and not empty, it wins over the number.
    template <class E>
    void Mirror(std::string_view name, E& value) {
        if (!EnterField(name)) return;
        std::string text = IsReading() ? "" : NameOrNumber(EnumName(value), static_cast<int>(value));
        Value(text);
        if (IsReading() && !text.empty()) value = static_cast<E>(ValueOfName(text, NamesOf<E>()));
        Leave();
    }

    // The value at this place.
    virtual void Value(bool& value) = 0;
    virtual void Value(int64_t& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;
    void Value(int& value);
    // [x, y]
    void Value(Vec2& value);
    // "#rrggbb" or "#rrggbbaa"
    void Value(Rgba& value);
    // [{"time", "value", "ease"}]
    void Value(Curve& value);
    // Authored assets go by their names.
    void Value(Picture& value);
    void Value(Template& value);
    void Value(AudioClip& value);

    // A number, or when reading also the member's name.
    template <class E>
        requires std::is_enum_v<E>
    void Value(E& value) {
        int number = static_cast<int>(value);
        EnumValue(number, &NamesOf<E>);
        value = static_cast<E>(number);
    }
    template <class T>
    void Value(std::vector<T>& items) {
        const size_t count = BeginList(items.size());
        if (IsReading()) items = std::vector<T>(count);
        for (size_t i = 0; i < count; ++i) {
            if (!EnterItem(i)) continue;
            Value(items[i]);
            Leave();
        }
        EndList();
    }
    template <class T, class Less>
    void Value(std::map<std::string, T, Less>& entries) {
        BeginRecord();
        for (const std::string& key : FieldNames()) entries.try_emplace(key);
        for (auto& [key, value] : entries) (*this)(key, value);
        EndRecord();
    }
    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading()) value.emplace();
        value ? Value(*value) : WriteNull();
    }
    template <class T>
    void Value(std::shared_ptr<T>& value) {
        if (IsReading()) value = std::make_shared<T>();
        value ? Value(*value) : WriteNull();
    }
    template <class T>
        requires requires(T& value, Archive& a) { value.Transfer(a); }
    void Value(T& value) {
        value.Transfer(*this);
    }
    template <class T>
        requires requires(T& record, Archive& a) { record.Fields(a); }
    void Value(T& record) {
        if constexpr (requires { record.BeforeWrite(); }) {
            if (!IsReading()) record.BeforeWrite();
        }
        Record([&] { record.Fields(*this); });
        if constexpr (requires { record.AfterRead(); }) {
            if (IsReading()) Checked([&] { record.AfterRead(); });
        }
    }
    // An object whose fields the function declares.
    void Record(const std::function<void()>& fields);

protected:
    // These two give false, and stay where they are, when there is nothing to read.
    virtual bool EnterField(std::string_view name) = 0;
    virtual bool EnterItem(size_t index) = 0;
    virtual void Leave() = 0;
    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    // Gives the number of items to go through.
    virtual size_t BeginList(size_t size) = 0;
    virtual void EndList() {}
    virtual std::vector<std::string> FieldNames() const { return {}; }
    virtual void WriteNull() {}

private:
    using Names = std::vector<std::pair<std::string_view, int>>;

    template <class E>
    static Names NamesOf() {
        Names names;
        for (E value : EnumValues<E>()) names.emplace_back(EnumName(value), static_cast<int>(value));
        return names;
    }
    static std::string NameOrNumber(std::string_view name, int number);
    int ValueOfName(std::string_view name, const Names& names) const;
    void EnumValue(int& number, Names (*names)());
    void Checked(const std::function<void()>& hook) const;
};

}  // namespace hx
