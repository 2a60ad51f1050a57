/*
 * Passes requests to the engine's network client, or answers with a finished, failed reply without
 * one.
 */
#include "engine/device/http.h"

#include "engine/engine.h"

namespace hx {

std::shared_ptr<const HttpReply> SendHttp(const HttpRequest& request) {
    if (const auto& client = Engine::Current().setup.http) return client->Send(request);
    return std::make_shared<HttpReply>(HttpReply{.isDone = true, .error = "There is no network"});
}

}  // namespace hx
