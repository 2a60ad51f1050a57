#include "editor/web_req_util.h"

#include <fmt/format.h>
#include <strings.h>

#include <stdexcept>

namespace hx::WebReqUtil {
namespace {

std::string Checked(const std::string& uri) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (strncasecmp(uri.c_str(), scheme.data(), scheme.size()) == 0) return uri;
    }
    throw std::invalid_argument("the address of the web app is neither http nor https");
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
