#include "engine/backend/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <list>

namespace hx {
namespace {

constexpr size_t largestReply = 64 << 20;
constexpr int mostRedirections = 10;

using Url = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// As the client reads an address it is given, except that the scheme must be written out: an address that is read
// only by guessing it is refused.
Url Parse(const char* text) {
    Url url{curl_url(), curl_url_cleanup};
    if (url && curl_url_set(url.get(), CURLUPART_URL, text, CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) url.reset();
    return url;
}

std::string PartOf(const Url& url, CURLUPart part, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, flags) != CURLUE_OK) return "";
    std::string copy = text;
    curl_free(text);
    return copy;
}

// Scheme, host and port, in lower case; empty where one is missing.
std::string OriginOf(const Url& url) {
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        const std::string text = PartOf(url, part, CURLU_DEFAULT_PORT);
        if (text.empty()) return "";
        origin.append(text).push_back(' ');
    }
    std::ranges::transform(origin, origin.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return origin;
}

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    std::string& text = static_cast<HttpReply*>(target)->text;
    if (text.size() + count > largestReply) return 0;
    text.append(bytes, count);
    return count;
}

// One request, for as long as it is under way.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& authorities)
        : multi(multi), isPosting(request.form.has_value()) {
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, reply.get());
        if (request.form) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.form->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
        }
        if (!authorities.empty()) {
            curl_blob blob{const_cast<char*>(authorities.data()), authorities.size(), CURL_BLOB_COPY};
            curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
        }
        if (!Aim(request.url.c_str())) {
            reply->error = "the address cannot be read";
            reply->isDone = true;
            return;
        }
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        const bool resends = status == 307 || status == 308;
        const char* next = nullptr;
        if (result == CURLE_OK && (resends || (status >= 301 && status <= 303))) {
            curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &next);
        }
        // These texts never hold an address, whose query may carry a password.
        if (next && redirections == mostRedirections) {
            reply->error = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
        } else if (next && resends && isPosting && !IsSameOrigin(next)) {
            reply->error = "the form would be sent on to another host";
        } else if (next && Follow(next, resends)) {
            return;
        } else if (next) {
            reply->error = "the address it was sent on to cannot be read";
        } else if (result != CURLE_OK) {
            reply->error = curl_easy_strerror(result);
        }
        reply->status = int(status);
        reply->isDone = true;
    }

    bool IsOver() const { return reply->isDone || reply.use_count() == 1; }

    CURLM* const multi;
    CURL* const easy = curl_easy_init();
    const std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();

private:
    // Whether the form is still sent: 301, 302 and 303 turn a POST into a GET.
    bool isPosting;
    int redirections = 0;
    // Where the request goes now, as the client reads it.
    Url address{nullptr, curl_url_cleanup};
    bool hasBeenSecure = false;

    bool IsSameOrigin(const char* next) const {
        const Url parsed = Parse(next);
        return parsed && !OriginOf(address).empty() && OriginOf(parsed) == OriginOf(address);
    }

    // Every address of a request, its first and each it is sent on to, goes through here. Once the request has
    // reached https it stays with https. Plain http never goes through a proxy, which would read the form in clear;
    // https may, as its tunnel keeps the proxy out.
    bool Aim(const char* text) {
        Url next = Parse(text);
        if (!next) return false;
        const bool isSecure = PartOf(next, CURLUPART_SCHEME) == "https";
        hasBeenSecure = hasBeenSecure || isSecure;
        curl_easy_setopt(easy, CURLOPT_URL, PartOf(next, CURLUPART_URL).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, hasBeenSecure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_PROXY, isSecure ? nullptr : "");
        address = std::move(next);
        return true;
    }

    bool Follow(const char* next, bool resends) {
        ++redirections;
        curl_multi_remove_handle(multi, easy);
        if (!Aim(next)) return false;
        if (!resends && isPosting) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            isPosting = false;
        }
        reply->text.clear();
        curl_multi_add_handle(multi, easy);
        return true;
    }
};

class CurlHttp : public HttpClient {
public:
    explicit CurlHttp(std::string authorities) : authorities(std::move(authorities)) {}

    std::shared_ptr<const HttpReply> Send(const HttpRequest& request) override {
        // Most games never send anything, and setting up TLS is not free.
        if (!multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        return transfers.emplace_back(multi.get(), request, authorities).reply;
    }

    void Pump() override {
        if (transfers.empty()) return;
        int count = 0;
        curl_multi_perform(multi.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            for (Transfer& transfer : transfers) {
                if (transfer.easy == message->easy_handle) transfer.Finish(message->data.result);
            }
        }
        transfers.remove_if(std::mem_fn(&Transfer::IsOver));
    }

private:
    const std::string authorities;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::list<Transfer> transfers;
};

}  // namespace

std::optional<WebAddress> ReadWebAddress(const std::string& url) {
    const Url parsed = Parse(url.c_str());
    if (!parsed) return std::nullopt;
    WebAddress address{.scheme = PartOf(parsed, CURLUPART_SCHEME),
                       .host = PartOf(parsed, CURLUPART_HOST),
                       .url = PartOf(parsed, CURLUPART_URL)};
    for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
        curl_url_set(parsed.get(), part, nullptr, 0);
    }
    address.shown = PartOf(parsed, CURLUPART_URL);
    return address;
}

std::shared_ptr<HttpClient> OpenCurlHttp(std::string authorities) {
    return std::make_shared<CurlHttp>(std::move(authorities));
}

}  // namespace hx
