#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/http.h"

namespace hx {

// The fields of a request, in the order in which they are sent.
using Form = std::vector<std::pair<std::string, std::string>>;

namespace WebReqUtil {

// Both throw std::invalid_argument for an address that is neither http nor https, or is plain http to another machine
// than this one: the form carries the password.
HttpRequest Post(const std::string& uri, const Form& formFields);
HttpRequest Get(const std::string& uri, const Form& formFields);

// The address without its "user:password@", for whatever is shown or logged.
std::string WithoutUserInfo(std::string uri);

std::string SerializeSimpleForm(const Form& fields);
// Percent-encodes all but letters, digits and "-._~".
std::string EscapeDataString(std::string_view text);

}  // namespace WebReqUtil
}  // namespace hx
