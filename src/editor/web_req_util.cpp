#include "editor/web_req_util.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/text_util.h"

namespace hx::WebReqUtil {
namespace {

bool IsDecimalByte(std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return false;
    return digits.find_first_not_of("0123456789") == std::string_view::npos && std::stoi(std::string(digits)) < 256;
}

bool IsLoopbackAddress(std::string_view host) {
    const std::vector<std::string> bytes = Split(host, '.');
    return bytes.size() == 4 && bytes[0] == "127" && std::ranges::all_of(bytes, IsDecimalByte);
}

// The host is the one the network client will connect to, so every spelling it accepts is judged by where it leads:
// "2130706433" and "0x7f.1" are 127.0.0.1 by now. "localhost." goes to the resolver like any other name, and counts as
// another machine.
bool NamesThisMachine(const std::string& host) {
    return strcasecmp(host.c_str(), "localhost") == 0 || host == "[::1]" || IsLoopbackAddress(host);
}

// No text here holds the address, whose user part may carry a password.
WebAddress Checked(const std::string& uri) {
    const std::optional<WebAddress> address = ReadWebAddress(uri);
    if (!address) {
        throw std::invalid_argument(
            "the address of the web app cannot be read: write it whole, beginning with https://");
    }
    if (address->scheme == "https") return *address;
    if (address->scheme != "http") throw std::invalid_argument("the address of the web app is neither http nor https");
    if (!NamesThisMachine(address->host)) {
        throw std::invalid_argument(
            "the address of the web app is plain http, which would send the password in clear: use https (plain "
            "http is only for this machine: localhost, 127.x.x.x or [::1])");
    }
    return *address;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

HttpRequest Post(const std::string& uri, const Form& formFields) {
    return {Checked(uri).url, SerializeSimpleForm(formFields)};
}

HttpRequest Get(const std::string& uri, const Form& formFields) {
    const std::string query = SerializeSimpleForm(formFields) + (formFields.empty() ? "" : "&");
    return {Checked(uri + "?" + query).url, std::nullopt};
}

std::string WithoutUserInfo(const std::string& uri) {
    const std::optional<WebAddress> address = ReadWebAddress(uri);
    return address ? address->shown : "";
}

std::string SerializeSimpleForm(const Form& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        body += (body.empty() ? "" : "&") + EscapeDataString(key) + "=" + EscapeDataString(value);
    }
    return body;
}

std::string EscapeDataString(std::string_view text) {
    std::string escaped;
    for (const char c : text) escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    return escaped;
}

}  // namespace hx::WebReqUtil
