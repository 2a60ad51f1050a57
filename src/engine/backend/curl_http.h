#pragma once

#include "engine/device/http.h"

namespace hx {

// Speaks only http and https, checks certificates, and follows no redirection from https to http. Of a POST, the form
// goes again only to the same scheme, host and port (307 and 308); after 301, 302 and 303 the new address is fetched
// without it.
std::shared_ptr<HttpClient> OpenCurlHttp();

}  // namespace hx
