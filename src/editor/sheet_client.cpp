/*
 * Carries a form to the web app and hands the outcome to SheetConnector::ProcessResponse.
 * CreateRequest adds the spreadsheet's id and the password, then starts ExecuteRequest, a routine
 * that checks the address, sends, and looks at the reply once a frame until it is done or the time
 * is up. A refused address, a timeout, a failed connection and the server's text are all reported
 * under the caller's reqid.
 */
#include "editor/sheet_client.h"

#include <cstdlib>

#include "editor/sheet_connector.h"
#include "engine/prelude.h"

namespace hx {
namespace {

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void Mask(std::string& text, const std::string& secret) {
    constexpr std::string_view mask = "***";
    // The search goes on behind the mask, or a secret of "*" would be found again in its own "***"
    // without end. The secret must not be empty.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + mask.size())) {
        text.replace(at, secret.size(), mask);
    }
}

}  // namespace

Ref<SheetClient> SheetClient::Instance() {
    if (const auto client = Registered::Instance()) return client;
    return Scene::Current().Create("SheetClient").Add<SheetClient>();
}

void SheetClient::OnCreate() {
    Register();
    object().KeepAcrossReloads();
    webServiceUrl = FromEnvironment("HEXFABLE_SHEET_URL");
    spreadsheetId = FromEnvironment("HEXFABLE_SHEET_ID");
    servicePassword = FromEnvironment("HEXFABLE_SHEET_PASSWORD");
}

// A server's error page may quote the request, in which the password is escaped.
std::string SheetClient::WithoutPassword(std::string text) {
    // Asks Registered directly, so that masking a text does not create a client.
    const auto client = Registered::Instance();
    if (!client || client->servicePassword.empty()) return text;
    // The escaped form goes first: with the password "%", masking the plain one first would turn
    // "%25" into "***25".
    Mask(text, WebReqUtil::EscapeDataString(client->servicePassword));
    Mask(text, client->servicePassword);
    return text;
}

void SheetClient::CreateRequest(Form form, SerializableGuid reqid) {
    form.emplace_back("ssid", spreadsheetId);
    form.emplace_back("pass", servicePassword);
    StartRoutine(ExecuteRequest(std::move(form), std::move(reqid)));
}

Routine SheetClient::ExecuteRequest(Form form, SerializableGuid reqid) {
    std::shared_ptr<const HttpReply> reply;
    std::string failure;
    try {
        const HttpRequest request = (usePOST ? WebReqUtil::Post : WebReqUtil::Get)(webServiceUrl, form);
        // Only an address that was accepted is logged, and then as the network client reads it.
        SheetConnector::UpdateStatus("Establishing Connection at URL " + WebReqUtil::WithoutUserInfo(webServiceUrl));
        reply = SendHttp(request);
    } catch (const std::invalid_argument& error) {
        failure = Format("Data parse error: {0}", error.what());
    }

    float elapsed = 0;
    do {
        // One frame passes even when nothing was sent, so a refused address too is reported only
        // after the caller has its id.
        co_yield nextFrame;
        elapsed += Time::Delta();
    } while (reply && !reply->isDone && elapsed < timeOutLimit);

    // A request that is still under way ends with this routine, which holds its reply.
    if (!reply) {
        Log::Error(failure);
        SheetConnector::ProcessResponse(failure, 0, reqid);
    } else if (!reply->isDone) {
        SheetConnector::ProcessResponse(SheetConnector::MSG_TIME_OUT, elapsed, reqid);
    } else if (!reply->error.empty()) {
        const std::string detail = Format("Connection error after {0} seconds: {1}", elapsed, reply->error);
        // Nothing stands between the code and the detail, because ProcessResponse cuts off the
        // code and shows the rest as the status.
        SheetConnector::ProcessResponse(Format("{0}{1}", SheetConnector::MSG_CONN_ERR, detail), elapsed, reqid);
    } else {
        SheetConnector::ProcessResponse(reply->text, elapsed, reqid);
    }
}

}  // namespace hx
