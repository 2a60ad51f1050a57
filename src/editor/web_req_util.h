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

// Both throw std::invalid_argument for an address that the network client cannot read, that is neither http nor
// https, or that is plain http to another machine than this one: the form carries the password. The request goes to
// the address as the client rebuilds it, so that the host it connects to is the one that was checked.
HttpRequest Post(const std::string& uri, const Form& formFields);
HttpRequest Get(const std::string& uri, const Form& formFields);

// The address without its user and password, as the network client reads it, for whatever is shown or logged; empty
// for an address that it cannot read.
std::string WithoutUserInfo(const std::string& uri);

std::string SerializeSimpleForm(const Form& fields);
// Percent-encodes all but letters, digits and "-._~".
std::string EscapeDataString(std::string_view text);

}  // namespace WebReqUtil
}  // namespace hx
