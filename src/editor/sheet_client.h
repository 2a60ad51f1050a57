#pragma once

#include <string>

#include "editor/web_req_util.h"
#include "engine/scene/component.h"
#include "framework/serializable_guid.h"

namespace hx {

// Sends the connector's requests to the spreadsheet's web app, and hands it exactly one reply for each.
class SheetClient : public Component, public Registered<SheetClient> {
public:
    // Makes it on first use. It outlives reloads, so that no reply is lost.
    static Ref<SheetClient> Instance();
    // For whatever goes to the log or the status line.
    static std::string WithoutPassword(std::string text);

    // They start as HEXFABLE_SHEET_URL, HEXFABLE_SHEET_ID and HEXFABLE_SHEET_PASSWORD have them.
    std::string webServiceUrl;
    std::string spreadsheetId;
    std::string servicePassword;
    // In seconds.
    float timeOutLimit = 30;
    bool usePOST = true;

    // The reply never comes in the same frame.
    void CreateRequest(Form form, SerializableGuid reqid);

private:
    void OnCreate() override;
    Routine ExecuteRequest(Form form, SerializableGuid reqid);
};

}  // namespace hx
