#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/format.h"
#include "engine/json/json.h"

namespace hx {

// Copies by a JSON round trip, and one-line dumps for the log.
inline namespace JsonHelperExtensions {

// Fields are matched by name, and the hooks of both records run.
template <class T, class Source>
T DeepConvert(const Source& obj) {
    return Json::Read<T>(Json::Write(obj));
}

template <class T>
T DeepCopy(const T& obj) {
    return DeepConvert<T>(obj);
}

template <class Source, class T>
void DeepOverwrite(const Source& srcObj, T& dstObj) {
    Json::ReadOver(Json::Write(srcObj), dstObj);
}

template <class T>
std::string ToSafeDump(const T* obj) {
    return obj ? Json::Write(*obj) : "null";
}

inline std::string ToRectDump(const Rect& r) {
    return Format("({0},{1})-({2},{3})", r.min.x, r.min.y, r.max.x, r.max.y);
}

}  // namespace JsonHelperExtensions

namespace JsonHelper {

using JsonHelperExtensions::DeepCopy;

// Reads a bare JSON array.
template <class T>
std::vector<T> getJsonArray(std::string_view json) {
    return Json::Read<std::vector<T>>(json);
}

// A single number or text is wrapped as {"obj": value}; a pointer stands for its record.
template <class T>
std::string ToJson(const T& obj) {
    if constexpr (std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>) {
        return "{\"obj\":" + Json::Write(obj) + "}";
    } else if constexpr (std::is_pointer_v<T>) {
        return ToSafeDump(obj);
    } else {
        return Json::Write(obj);
    }
}

template <class T>
std::string toJsonArray(const std::vector<T>* objs) {
    if (!objs) return "<null>";
    std::string text;
    for (const T& obj : *objs) text += (text.empty() ? "" : ",") + ToJson(obj);
    return "[" + text + "]";
}

}  // namespace JsonHelper

inline namespace JsonHelperExtensions {

template <class T>
std::string ToArrayDump(const std::vector<T>& objs) {
    return JsonHelper::toJsonArray(&objs);
}

}  // namespace JsonHelperExtensions
}  // namespace hx
