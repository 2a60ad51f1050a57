#include "engine/backend/curl_http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <list>

namespace hx {
namespace {

constexpr size_t largestReply = 64 << 20;
constexpr int mostRedirections = 10;

// Scheme, host and port, in lower case; empty for what is no address.
std::string OriginOf(const char* url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
    if (curl_url_set(parsed.get(), CURLUPART_URL, url, 0) != CURLUE_OK) return "";
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return "";
        origin.append(text).push_back(' ');
        curl_free(text);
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
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi), isPosting(request.form.has_value()) {
        const bool isSecure = strncasecmp(request.url.c_str(), "https:", 6) == 0;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        // Redirections are followed by hand, and stay with https once there.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, reply.get());
        if (request.form) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.form->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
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
        } else if (next) {
            Follow(next, resends);
            return;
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

    bool IsSameOrigin(const char* next) const {
        const char* current = nullptr;
        curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &current);
        const std::string origin = OriginOf(current);
        return !origin.empty() && origin == OriginOf(next);
    }

    void Follow(const std::string& next, bool resends) {
        ++redirections;
        curl_multi_remove_handle(multi, easy);
        curl_easy_setopt(easy, CURLOPT_URL, next.c_str());
        if (!resends && isPosting) {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            isPosting = false;
        }
        reply->text.clear();
        curl_multi_add_handle(multi, easy);
    }
};

class CurlHttp : public HttpClient {
public:
    std::shared_ptr<const HttpReply> Send(const HttpRequest& request) override {
        // Most games never send anything, and setting up TLS is not free.
        if (!multi) {
            curl_global_init(CURL_GLOBAL_DEFAULT);
            multi.reset(curl_multi_init());
        }
        return transfers.emplace_back(multi.get(), request).reply;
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
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::list<Transfer> transfers;
};

}  // namespace

std::shared_ptr<HttpClient> OpenCurlHttp() { return std::make_shared<CurlHttp>(); }

}  // namespace hx
