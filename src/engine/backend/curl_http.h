#pragma once

#include "engine/device/http.h"

namespace hx {

// Speaks only http and https, checks certificates, and follows no redirection from https to http.
std::shared_ptr<HttpClient> OpenCurlHttp();

}  // namespace hx
