#include "editor/web_req_util.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/text_util.h"

namespace hx::WebReqUtil {
namespace {

// What lies between "//" and the path: [user[:password]@]host[:port].
std::string_view AuthorityOf(std::string_view uri) {
    const size_t begin = uri.find("://");
    if (begin == std::string_view::npos) return {};
    uri.remove_prefix(begin + 3);
    return uri.substr(0, uri.find_first_of("/?#"));
}

bool IsDecimalByte(std::string_view digits) {
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits[0] == '0')) return false;
    return digits.find_first_not_of("0123456789") == std::string_view::npos && std::stoi(std::string(digits)) < 256;
}

bool IsLoopbackAddress(std::string_view host) {
    const std::vector<std::string> bytes = Split(host, '.');
    return bytes.size() == 4 && bytes[0] == "127" && std::ranges::all_of(bytes, IsDecimalByte);
}

// Only the plainest forms count: any other spelling of this machine is refused rather than guessed at.
bool NamesThisMachine(std::string_view authority) {
    constexpr std::string_view allowed =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~%!$&'()*+,;=:@[]";
    if (authority.find_first_not_of(allowed) != std::string_view::npos) return false;
    const size_t at = authority.find('@');
    if (at != std::string_view::npos) authority.remove_prefix(at + 1);
    const size_t colon = authority.starts_with('[') ? authority.find(':', authority.find(']')) : authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.find_first_not_of("0123456789") != std::string_view::npos) return false;
    }
    return strcasecmp(std::string(host).c_str(), "localhost") == 0 || host == "[::1]" || IsLoopbackAddress(host);
}

std::string Checked(const std::string& uri) {
    if (strncasecmp(uri.c_str(), "https://", 8) == 0) return uri;
    if (strncasecmp(uri.c_str(), "http://", 7) != 0) {
        throw std::invalid_argument("the address of the web app is neither http nor https");
    }
    if (!NamesThisMachine(AuthorityOf(uri))) {
        throw std::invalid_argument(
            "the address of the web app is plain http, which would send the password in clear: use https (plain "
            "http is only for this machine: localhost, 127.x.x.x or [::1])");
    }
    return uri;
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

HttpRequest Post(const std::string& uri, const Form& formFields) {
    return {Checked(uri), SerializeSimpleForm(formFields)};
}

HttpRequest Get(const std::string& uri, const Form& formFields) {
    return {Checked(uri) + "?" + SerializeSimpleForm(formFields) + (formFields.empty() ? "" : "&"), std::nullopt};
}

std::string WithoutUserInfo(std::string uri) {
    const std::string_view authority = AuthorityOf(uri);
    const size_t at = authority.rfind('@');
    if (at != std::string_view::npos) uri.erase(size_t(authority.data() - uri.data()), at + 1);
    return uri;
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
