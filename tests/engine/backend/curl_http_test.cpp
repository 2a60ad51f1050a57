/*
 * Runs the HTTP client against servers on the loopback address and checks the text, status and
 * error of its replies. The fixture's constructor registers the routes and waits until its server
 * runs; Fetch then sends one request and pumps the client until the reply is done. For TLS,
 * certificates are made in memory, and the client is handed one test authority to trust. Handlers
 * run on server threads, so the counters and flags that they change are atomic. A server has to be
 * stopped before its thread is joined, and a client that keeps connections open has to go first,
 * or the stop waits for it.
 */
#include "engine/backend/curl_http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace hx {
namespace {

// A key and its certificate for the names "altNames", issued by "issuer" or else by itself.
struct Certified {
    explicit Certified(const char* altNames, const Certified* issuer = nullptr) {
        // Without an issuer the certificate is its own signer. Members are initialised before this
        // body runs, so the key and the empty certificate exist already.
        X509* const signer = issuer ? issuer->cert.get() : cert.get();
        // X.509 counts versions from zero: 2 stands for version 3, the one that allows the
        // extensions added below.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), issuer ? 2 : 1);
        // Valid from a minute ago, so that a check in the same second cannot find it not yet
        // valid, until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_set_pubkey(cert.get(), key.get());
        const char* const name = issuer ? "test server" : "test authority";
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert.get()), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
        // A chain is built by matching this name with the signer's subject. The subject must be
        // set first, because a self-issued certificate reads it back from itself here.
        X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
        X509V3_CTX context;
        X509V3_set_ctx(&context, signer, cert.get(), nullptr, nullptr, 0);
        for (const auto& [kind, value] : {std::pair(NID_subject_alt_name, altNames),
                                          std::pair(NID_basic_constraints, issuer ? "CA:FALSE" : "critical,CA:TRUE")}) {
            X509_EXTENSION* const extension = X509V3_EXT_conf_nid(nullptr, &context, kind, value);
            // Adding an extension stores a copy, so the one made here still belongs to the loop
            // and is freed.
            X509_add_ext(cert.get(), extension, -1);
            X509_EXTENSION_free(extension);
        }
        // Signing comes last: the signature covers all that was set above, and a later change
        // would make it invalid.
        X509_sign(cert.get(), issuer ? issuer->key.get() : key.get(), EVP_sha256());
    }

    std::string Pem() const {
        const std::unique_ptr<BIO, decltype(&BIO_free)> text{BIO_new(BIO_s_mem()), BIO_free};
        PEM_write_bio_X509(text.get(), cert.get());
        char* bytes = nullptr;
        // The pointer leads into memory that the BIO owns. The returned string copies the bytes
        // before the BIO is freed at the end of the function.
        const long size = BIO_get_mem_data(text.get(), &bytes);
        return {bytes, size_t(size)};
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert{X509_new(), X509_free};
};

// Serves on a free port of the loopback address until it is stopped; tells the port.
template <typename Server>
int Start(Server& server, std::jthread& serving) {
    // Binding happens before the thread starts, so the port is known here and no guess at a free
    // one is needed.
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread keeps a reference to the server, which must therefore outlive it. Callers declare
    // the thread after the server, so that it is joined first, and stop the server before that,
    // since the join would otherwise wait for ever.
    serving = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return port;
}

// A proxy that only counts who connects to it, and hangs up on each.
class CountingListener {
public:
    CountingListener() {
        // Port 0 lets the system choose a free one; getsockname below tells which it was.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(socket, 8), 0);
        EXPECT_EQ(getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port = ntohs(address.sin_port);
        // Started last, when the socket listens and the port is known. The thread is also the last
        // member, so the socket and the counter that it uses are initialised before it.
        listening = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
                // The wait ends after 10 ms at the latest, so that a request to stop is noticed; a
                // bare accept would block until somebody called.
                if (poll(&waiting, 1, 10) <= 0) continue;
                const int caller = accept(socket, nullptr, nullptr);
                if (caller < 0) continue;
                // Counted before hanging up: once a client sees its connection closed, the count
                // already includes it.
                ++connections;
                close(caller);
            }
        });
    }
    CountingListener(const CountingListener&) = delete;
    CountingListener& operator=(const CountingListener&) = delete;
    // The thread is joined before the socket is closed, so that it cannot poll or accept on a
    // descriptor that is gone or has been given to something else.
    ~CountingListener() {
        listening.request_stop();
        listening.join();
        close(socket);
    }

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::atomic<int> connections = 0;

private:
    std::jthread listening;
};

// Sets environment variables for as long as it lives, and then puts back what was there.
class Environment {
public:
    // Removes the named variables rather than giving them values; a test may then set them itself.
    // The names are kept as bare pointers, so they must outlive this object, as string literals
    // do.
    Environment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied, because the pointer from getenv need not stay valid once the
            // environment changes. A variable that was missing is remembered as nullopt, and the
            // destructor unsets it instead of leaving it empty.
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

// Percent-encodes each byte, even letters, so that a whole URL fits into one query parameter: "/"
// is 0x2F and becomes "%2F". Going through unsigned char keeps the index in range for bytes above
// 127.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const unsigned char c : text) escaped += {'%', "0123456789ABCDEF"[c >> 4], "0123456789ABCDEF"[c & 15]};
    return escaped;
}

class Http : public testing::Test {
protected:
    Http() {
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        server.Post("/moved", [](const auto&, httplib::Response& response) { response.set_redirect("/result"); });
        server.Get("/result", [](const auto&, httplib::Response& response) { response.body = "結果"; });
        server.Post("/echo-host", [this](const httplib::Request& request, httplib::Response& response) {
            // The same server also answers as "localhost", so the Host header is what tells a form
            // sent to another host name from one that came back to the right place.
            if (request.get_header_value("Host") != host) ++formsElsewhere;
            response.body = request.body;
        });
        // Sends the client on to "to" with the status "code".
        const auto redirect = [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("code")));
        };
        server.Post("/again", redirect);
        // Without "to" it leads back to itself without end, which gives the client a loop to break
        // off.
        server.Get("/again", [redirect](const httplib::Request& request, httplib::Response& response) {
            if (request.has_param("to")) return redirect(request, response);
            response.set_redirect("/again", 302);
        });
        // Sends the client on "left" more times before it answers.
        server.Get("/hops", [](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.get_param_value("left"));
            if (left == 0) response.body = "結果";
            if (left > 0) response.set_redirect("/hops?left=" + std::to_string(left - 1), 302);
        });
        server.Get("/to-file",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        // Set before the serving thread starts, because the handler of /echo-host reads it on that
        // thread.
        host = "127.0.0.1:" + port;
        address = "http://" + host;
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        // Dropping the client closes the connections it keeps open, for which stopping the server
        // would otherwise wait. The serving thread is joined afterwards, when the members are
        // destroyed.
        client.reset();
        server.stop();
    }

    // Drives the client by hand, since a reply makes progress in Pump. It gives up after 10,000
    // rounds of at least 1 ms, thus after ten seconds or more, and the test then fails instead of
    // hanging. The reply is returned as a copy.
    HttpReply Fetch(const HttpRequest& request) {
        const auto reply = client->Send(request);
        for (int i = 0; i < 10'000 && !reply->isDone; ++i) {
            client->Pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(reply->isDone);
        return *reply;
    }

    httplib::Server server;
    std::jthread serving;
    std::string port, host, address;
    std::atomic<int> formsElsewhere = 0;
    // Whose certificates the client trusts besides the system's.
    const Certified authority{"DNS:authority.test"};
    // Must stay below the authority, whose certificate its initialiser reads.
    std::shared_ptr<HttpClient> client = OpenCurlHttp(authority.Pem());
};

TEST_F(Http, AFormIsPostedAndRedirectionsAreFollowed) {
    EXPECT_EQ(Fetch({address + "/echo", "a=1&b=%E7%99%BD"}).text, "application/x-www-form-urlencoded a=1&b=%E7%99%BD");
    // /result is registered for GET alone, so this text also shows that the redirected form became
    // a GET.
    EXPECT_EQ(Fetch({address + "/moved", "a=1"}).text, "結果");
}

// Statuses 307 and 308 ask for the form to be sent again, and that may happen just where scheme,
// host and port stay the same. After 301, 302 and 303 a GET without the form follows, which may go
// to another host.
TEST_F(Http, AFormIsSentAgainOnlyToTheSchemeHostAndPortItWasPostedTo) {
    httplib::Server other;
    // Both methods are counted, so that a request which arrives here without its form is noticed
    // too.
    other.Post("/echo-host", [this](const auto&, httplib::Response&) { ++formsElsewhere; });
    other.Get("/echo-host", [this](const auto&, httplib::Response&) { ++formsElsewhere; });
    other.Get("/result", [](const auto&, httplib::Response& response) { response.body = "他"; });
    std::jthread serving;
    const std::string otherPort = "http://127.0.0.1:" + std::to_string(Start(other, serving));
    const std::string otherHost = "http://localhost:" + port;
    // Names both the host and the address and comes from the trusted authority, so a refusal in
    // the cases below cannot be due to the certificate.
    const Certified certified("DNS:localhost,IP:127.0.0.1", &authority);
    httplib::SSLServer secure(certified.cert.get(), certified.key.get());
    secure.Get("/again", [](const httplib::Request& request, httplib::Response& response) {
        response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("code")));
    });
    secure.Get("/result", [](const auto&, httplib::Response& response) { response.body = "秘"; });
    std::jthread servingSecurely;
    const std::string secureHost = "https://localhost:" + std::to_string(Start(secure, servingSecurely));
    // Makes a detour through the TLS server. The target is escaped here and once more as part of
    // the first URL, so that each of the two redirections decodes one layer.
    const auto onward = [&](const std::string& to) { return secureHost + "/again?code=302&to=" + Escaped(to); };

    // The status, where it leads, whether a form is posted, and what comes back: nothing for a refusal.
    const std::tuple<int, std::string, bool, std::string> cases[] = {{307, address + "/echo-host", true, "pass=secret"},
                                                                     {308, "/echo-host", true, "pass=secret"},
                                                                     {307, otherHost + "/echo-host", true, ""},
                                                                     {308, otherPort + "/echo-host", true, ""},
                                                                     {303, otherPort + "/result", true, "他"},
                                                                     {301, otherHost + "/result", true, "結果"},
                                                                     {307, otherPort + "/result", false, "他"},
                                                                     {302, "/again", false, ""},
                                                                     {302, "/hops?left=9", false, "結果"},
                                                                     {302, "/hops?left=10", false, ""},
                                                                     {302, onward(secureHost + "/result"), true, "秘"},
                                                                     {302, onward(otherPort + "/echo-host"), true, ""}};
    for (const auto& [code, to, isPosted, text] : cases) {
        const std::string url = address + "/again?code=" + std::to_string(code) + "&to=" + Escaped(to);
        const HttpReply reply = Fetch({url, isPosted ? std::optional<std::string>("pass=secret") : std::nullopt});
        EXPECT_EQ(reply.text, text) << code << " " << to;
        // An empty text in the table stands for a refusal, which must come with an error.
        EXPECT_EQ(reply.error.empty(), !text.empty()) << code << " " << to;
        EXPECT_EQ(reply.error.find("secret"), std::string::npos);
    }
    client.reset();  // which closes the connections that the other server would wait for
    other.stop();
    secure.stop();
    // Read after the other servers have stopped, so that no handler can still raise it.
    EXPECT_EQ(formsElsewhere, 0);
}

// No route matches, so the server answers 404 itself. The error stays empty whenever an HTTP
// answer came, so callers have to look at the status as well.
TEST_F(Http, ABadStatusIsAnAnswerAndNoError) {
    const HttpReply reply = Fetch({address + "/nothing"});
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.error, "");
}

// Tries a file directly, a file reached by redirection and a port on which no server is expected.
// The query is added to each URL, and an error that quoted the whole URL would give "secret" away.
TEST_F(Http, WhatIsNotTheWebFailsWithoutTellingTheQuery) {
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", address + "/to-file", "http://127.0.0.1:1/", ""}) {
        const HttpReply reply = Fetch({url + "?pass=secret"});
        EXPECT_NE(reply.error, "") << url;
        EXPECT_EQ(reply.error.find("secret"), std::string::npos) << url;
        EXPECT_EQ(reply.text, "") << url;
    }
}

// Each refused certificate breaks one condition: the first names the right address but issued
// itself, the second comes from the trusted authority but names another host. The handler's flag
// shows that a refused server did not even get the request.
TEST_F(Http, TlsIsSpokenOnlyToAServerWhoseCertificateATrustedAuthorityIssuedForItsHost) {
    const Certified ownCertificate("IP:127.0.0.1");
    const Certified forAnotherHost("DNS:other.test", &authority);
    const Certified forThisHost("IP:127.0.0.1", &authority);
    for (const auto& [certified, isSpokenTo] :
         {std::pair(&ownCertificate, false), std::pair(&forAnotherHost, false), std::pair(&forThisHost, true)}) {
        httplib::SSLServer secure(certified->cert.get(), certified->key.get());
        secure.set_keep_alive_max_count(1);  // so that it need not wait for the client to hang up when it stops
        std::atomic<bool> isAnswered = false;
        secure.Get("/result", [&](const auto&, httplib::Response& response) {
            isAnswered = true;
            response.body = "結果";
        });
        std::jthread serving;
        const int port = Start(secure, serving);
        const HttpReply reply = Fetch({"https://127.0.0.1:" + std::to_string(port) + "/result"});
        secure.stop();
        EXPECT_EQ(reply.error.empty(), isSpokenTo) << reply.error;
        EXPECT_EQ(reply.text, isSpokenTo ? "結果" : "");
        EXPECT_EQ(isAnswered, isSpokenTo);
    }
}

TEST_F(Http, PlainHttpNeverGoesThroughAProxy) {
    // Cleared first, so that proxy settings of the machine running the test cannot change the
    // outcome.
    const Environment clean{"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                            "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    const CountingListener proxy;
    const std::string proxyAddress = "http://127.0.0.1:" + std::to_string(proxy.port);
    // The variable that names the proxy, the address, and whether the request goes to the proxy.
    const std::tuple<const char*, std::string, bool> cases[] = {{"http_proxy", address + "/echo", false},
                                                                {"ALL_PROXY", address + "/echo", false},
                                                                {"https_proxy", "https://127.0.0.1:1/echo", true},
                                                                {"ALL_PROXY", "https://127.0.0.1:1/echo", true}};
    for (const auto& [variable, url, isProxied] : cases) {
        setenv(variable, proxyAddress.c_str(), 1);
        const int before = proxy.connections;
        const HttpReply reply = Fetch({url, "pass=secret"});
        unsetenv(variable);
        EXPECT_EQ(proxy.connections - before, isProxied ? 1 : 0) << variable << " " << url;
        // The proxy hangs up at once, so a request that goes through it must end in an error,
        // while a direct one gets its echo.
        EXPECT_EQ(reply.error.empty(), !isProxied) << variable << " " << url;
    }
}

TEST_F(Http, LettingGoOfAReplyEndsItsRequest) {
    // The shared pointer that Send returns dies with this statement. After one pump nobody may own
    // the reply any more, so the client must not keep it alive itself.
    const std::weak_ptr<const HttpReply> abandoned = client->Send({address + "/result"});
    client->Pump();
    EXPECT_TRUE(abandoned.expired());
}

}  // namespace
}  // namespace hx
