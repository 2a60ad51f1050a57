#pragma once

#include <memory>
#include <optional>
#include <string>

namespace hx {

struct HttpRequest {
    std::string url;
    // With a form, already encoded, the request is a POST; without one a GET.
    std::optional<std::string> form;
};

struct HttpReply {
    bool isDone = false;
    // Why no answer came. An answer with a bad status is still an answer.
    std::string error;
    int status = 0;
    std::string text;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    virtual std::shared_ptr<const HttpReply> Send(const HttpRequest& request) = 0;
    // Moves the requests on without waiting. The engine calls it once a frame.
    virtual void Pump() = 0;
};

// An address as the network client reads it, and so where it will connect to.
struct WebAddress {
    // In lower case.
    std::string scheme;
    // As the client looks it up: an IPv4 address in dotted decimal however it was spelt, an IPv6 one in brackets.
    std::string host;
    // Whole, as the client rebuilds it: what a request should be sent to.
    std::string url;
    // Without user and password, for whatever is shown or logged.
    std::string shown;
};

// Nothing for what the client cannot read, including an address that does not name its scheme.
std::optional<WebAddress> ReadWebAddress(const std::string& url);

// The reply fills in over the coming frames, with no time limit; letting go of it ends the request. In a game that was
// given no network it fails at once.
std::shared_ptr<const HttpReply> SendHttp(const HttpRequest& request);

}  // namespace hx
