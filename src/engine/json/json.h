#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/json/archive.h"

// Whole texts and files. Every reader throws a JsonError for what it cannot read.
namespace hx::Json {

// Lenient is for stored texts: unknown fields and nulls are passed over. Strict is for authored ones.
enum class Check { Lenient, Strict };
using Visit = std::function<void(Archive&)>;

std::string WriteWith(const Visit& visit);
// `source` leads every complaint.
void ReadWith(std::string_view text, std::string_view source, Check check, const Visit& visit);
void LoadWith(const std::filesystem::path& file, Check check, const Visit& visit);

// One line without blanks. The hooks before writing may refresh the record's mirrors.
template <class T>
std::string Write(const T& value) {
    return WriteWith([&](Archive& a) { a.Value(const_cast<T&>(value)); });
}

template <class T>
void ReadOver(std::string_view text, T& value, Check check = Check::Lenient) {
    ReadWith(text, "", check, [&](Archive& a) { a.Value(value); });
}

template <class T>
T Read(std::string_view text, Check check = Check::Lenient) {
    T value{};
    ReadOver(text, value, check);
    return value;
}

// A relative path starts in the engine's asset folder: Load<Tuning>("data/tuning.json").
template <class T>
T Load(const std::filesystem::path& file, Check check = Check::Strict) {
    T value{};
    LoadWith(file, check, [&](Archive& a) { a.Value(value); });
    return value;
}

// The .json files in and below a folder of the assets, sorted, as paths for Load.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

}  // namespace hx::Json
