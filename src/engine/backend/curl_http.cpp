#include "engine/backend/curl_http.h"

#include <curl/curl.h>
#include <strings.h>

#include <list>

namespace hx {
namespace {

constexpr size_t largestReply = 64 << 20;

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    std::string& text = static_cast<HttpReply*>(target)->text;
    if (text.size() + count > largestReply) return 0;
    text.append(bytes, count);
    return count;
}

// One request, for as long as it is under way.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request) : multi(multi) {
        const bool isSecure = strncasecmp(request.url.c_str(), "https:", 6) == 0;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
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

    void Finish(CURLcode result) const {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply->status = int(status);
        // This text never holds the address, whose query may carry a password.
        if (result != CURLE_OK) reply->error = curl_easy_strerror(result);
        reply->isDone = true;
    }

    bool IsOver() const { return reply->isDone || reply.use_count() == 1; }

    CURLM* const multi;
    CURL* const easy = curl_easy_init();
    const std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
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
            for (const Transfer& transfer : transfers) {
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
