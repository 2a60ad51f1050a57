#pragma once

#include "engine/device/http.h"

namespace hx {

// Speaks only http and https, checks certificates, follows at most ten redirections and none back from https to http,
// and never sends plain http through a proxy. Of a POST, the form goes again only to the same scheme, host and port
// (307 and 308); after 301, 302 and 303 the new address is fetched without it. Certificates are checked against the
// system's authorities or, where given, the ones in "authorities" (PEM): a test's own.
std::shared_ptr<HttpClient> OpenCurlHttp(std::string authorities = {});

}  // namespace hx
