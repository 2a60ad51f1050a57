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

// The reply fills in over the coming frames, with no time limit; letting go of it ends the request. In a game that was
// given no network it fails at once.
std::shared_ptr<const HttpReply> SendHttp(const HttpRequest& request);

}  // namespace hx
