#include "engine/backend/curl_http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <thread>

namespace hx {
namespace {

// A certificate that no authority signed, for the loopback address.
struct SelfSigned {
    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert.get(), name);
        X509_sign(cert.get(), key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert{X509_new(), X509_free};
};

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
            if (request.get_header_value("Host") != host) ++formsElsewhere;
            response.body = request.body;
        });
        // Sends the client on to "to" with the status "code".
        const auto redirect = [](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(request.get_param_value("to"), std::stoi(request.get_param_value("code")));
        };
        server.Post("/again", redirect);
        server.Get("/again", [redirect](const httplib::Request& request, httplib::Response& response) {
            if (request.has_param("to")) return redirect(request, response);
            response.set_redirect("/again", 302);
        });
        server.Get("/to-file",
                   [](const auto&, httplib::Response& response) { response.set_redirect("file:///etc/passwd"); });
        port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        host = "127.0.0.1:" + port;
        address = "http://" + host;
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Http() override {
        client.reset();
        server.stop();
    }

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
    std::shared_ptr<HttpClient> client = OpenCurlHttp();
};

TEST_F(Http, AFormIsPostedAndRedirectionsAreFollowed) {
    EXPECT_EQ(Fetch({address + "/echo", "a=1&b=%E7%99%BD"}).text, "application/x-www-form-urlencoded a=1&b=%E7%99%BD");
    EXPECT_EQ(Fetch({address + "/moved", "a=1"}).text, "結果");
}

TEST_F(Http, AFormIsSentAgainOnlyToTheSchemeHostAndPortItWasPostedTo) {
    httplib::Server other;
    other.Post("/echo-host", [this](const auto&, httplib::Response&) { ++formsElsewhere; });
    other.Get("/result", [](const auto&, httplib::Response& response) { response.body = "他"; });
    const std::string otherPort = "http://127.0.0.1:" + std::to_string(other.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { other.listen_after_bind(); });
    while (!other.is_running()) std::this_thread::yield();
    const std::string otherHost = "http://localhost:" + port;

    // The status, where it leads, whether a form is posted, and what comes back: nothing for a refusal.
    const std::tuple<int, std::string, bool, std::string> cases[] = {
        {307, address + "/echo-host", true, "pass=secret"}, {308, "/echo-host", true, "pass=secret"},
        {307, otherHost + "/echo-host", true, ""},          {308, otherPort + "/echo-host", true, ""},
        {303, otherPort + "/result", true, "他"},           {301, otherHost + "/result", true, "結果"},
        {307, otherPort + "/result", false, "他"},          {302, "/again", false, ""}};
    for (const auto& [code, to, isPosted, text] : cases) {
        const std::string url = address + "/again?code=" + std::to_string(code) + "&to=" + Escaped(to);
        const HttpReply reply = Fetch({url, isPosted ? std::optional<std::string>("pass=secret") : std::nullopt});
        EXPECT_EQ(reply.text, text) << code << " " << to;
        EXPECT_EQ(reply.error.empty(), !text.empty()) << code << " " << to;
        EXPECT_EQ(reply.error.find("secret"), std::string::npos);
    }
    client.reset();  // which closes the connections that the other server would wait for
    other.stop();
    EXPECT_EQ(formsElsewhere, 0);
}

TEST_F(Http, ABadStatusIsAnAnswerAndNoError) {
    const HttpReply reply = Fetch({address + "/nothing"});
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(reply.error, "");
}

TEST_F(Http, WhatIsNotTheWebFailsWithoutTellingTheQuery) {
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", address + "/to-file", "http://127.0.0.1:1/", ""}) {
        const HttpReply reply = Fetch({url + "?pass=secret"});
        EXPECT_NE(reply.error, "") << url;
        EXPECT_EQ(reply.error.find("secret"), std::string::npos) << url;
        EXPECT_EQ(reply.text, "") << url;
    }
}

TEST_F(Http, AServerWhoseCertificateNobodySignedIsNotSpokenTo) {
    const SelfSigned certificate;
    httplib::SSLServer secure(certificate.cert.get(), certificate.key.get());
    std::atomic<bool> isAnswered = false;
    secure.Get("/result", [&](const auto&, httplib::Response& response) {
        isAnswered = true;
        response.body = "結果";
    });
    const int port = secure.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { secure.listen_after_bind(); });
    while (!secure.is_running()) std::this_thread::yield();

    const HttpReply reply = Fetch({"https://127.0.0.1:" + std::to_string(port) + "/result"});
    secure.stop();
    EXPECT_NE(reply.error, "");
    EXPECT_EQ(reply.text, "");
    EXPECT_FALSE(isAnswered);
}

TEST_F(Http, LettingGoOfAReplyEndsItsRequest) {
    const std::weak_ptr<const HttpReply> abandoned = client->Send({address + "/result"});
    client->Pump();
    EXPECT_TRUE(abandoned.expired());
}

}  // namespace
}  // namespace hx
