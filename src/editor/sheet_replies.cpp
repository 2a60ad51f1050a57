/*
 * Turns the text of a reply into a Response and tells the listeners. ProcessResponse looks up the
 * leading code in replyKinds, has UnpackJson split the data into sheets where the code promises
 * data, and reports the result through the status line and the signals. What matches no code, or
 * has data that cannot be unpacked, is reported whole as an undefined response. The status, the
 * debug mode and the three signals share one State.
 */
#include "editor/sheet_client.h"
#include "editor/sheet_connector.h"
#include "engine/core/local.h"
#include "engine/core/log.h"
#include "framework/collections.h"
#include "framework/json_helper.h"

namespace hx::SheetConnector {
namespace {

using enum QueryType;

struct State {
    bool debugMode = true;
    std::string currentStatus;
    Signal<const std::string&> raw;
    Signal<const Response&> parsed;
    Signal<const Response&, const SerializableGuid&> processed;
};

struct ReplyKind {
    std::string_view code;
    QueryType type;
    const char* status;

    bool HasData() const { return type == getObjects || type == getTable || type == getAllTables; }
    // Only data, the reason of a failed connection and the words after a refused password follow a code.
    bool Matches(std::string_view response) const {
        // "OBJ_DATA" may be followed by its sheet, but "OBJ_CREATED_OK" must be the whole reply.
        // No code that may go on is the beginning of another one, so the order of replyKinds does
        // not matter.
        const bool mayGoOn = HasData() || code == MSG_CONN_ERR || code == MSG_BAD_PASS;
        return mayGoOn ? response.starts_with(code) : response == code;
    }
};

constexpr ReplyKind replyKinds[] = {
    {MSG_OBJ_CREATED_OK, createObject, "Object saved correctly."},
    {MSG_TBL_CREATED_OK, createTable, "Worksheet table created correctly."},
    {MSG_OBJ_DATA, getObjects, "Object data received correctly."},
    {MSG_TBL_DATA, getTable, "Table data received correctly."},
    {MSG_TBLS_DATA, getAllTables, "All DB data received correctly."},
    {MSG_OBJ_UPDT, updateObjects, "Object updated correctly."},
    {MSG_OBJ_DEL, deleteObjects, "Object deleted from DB."},
    {MSG_MISS_PARAM, errorOccurred, "Parsing Error: Missing parameters."},
    {MSG_TIME_OUT, errorOccurred,
     "Operation timed out, connection aborted. Check your internet connection and try again."},
    {MSG_CONN_ERR, errorOccurred, "Undefined connection error."},
    {MSG_BAD_PASS, errorOccurred, "Error: password incorrect."},
};

// It names no fields, as the rows are parsed only to check them and their contents are of no
// interest here.
struct AnyRow {
    void Fields(Archive&) {}
};

// Splits "Cards_ENDTYPE\n[]" into the name "Cards" and the text "[]". The text is stored before it
// is parsed, but a JsonError makes UnpackJson drop the whole response, so no half-read sheet gets
// out.
void AddSheet(Response& response, std::string_view text) {
    const size_t marker = text.find(TYPE_END);
    if (marker == std::string_view::npos) throw JsonError("expected the marker after the sheet's name");
    response.sheetNames.emplace_back(text.substr(0, marker));
    JsonHelper::getJsonArray<AnyRow>(response.jsonTexts.emplace_back(text.substr(marker + TYPE_END.size())));
}

// None when a marker is missing or the rows are no JSON array.
std::optional<Response> UnpackJson(QueryType type, std::string_view rest) try {
    Response response{type};
    if (type != getAllTables) {
        AddSheet(response, rest);
        return response;
    }
    // In "TYPE_A_ENDTYPE\n[]TYPE_B_ENDTYPE\n[]" the first marker is at 0 and yields no sheet. The
    // next is at 17, so A is the text from 5 to 17. After B no marker is left, and the end of the
    // text, 34, takes its place. An empty rest gives a response without sheets.
    for (size_t start = 0; start < rest.size();) {
        const size_t end = std::min(rest.find(TYPE_STRT, start), rest.size());
        if (end > start) AddSheet(response, rest.substr(start, end - start));
        start = end + TYPE_STRT.size();
    }
    return response;
} catch (const JsonError&) {
    return std::nullopt;
}

}  // namespace

Signal<const std::string&>& ResponseRaw() { return Local<State>().raw; }
Signal<const Response&>& ResponseParsed() { return Local<State>().parsed; }
Signal<const Response&, const SerializableGuid&>& ResponseProcessed() { return Local<State>().processed; }
const std::string& Status() { return Local<State>().currentStatus; }
bool& debugMode() { return Local<State>().debugMode; }

void UpdateStatus(const std::string& status) {
    // The password is masked before the text is stored, so Status() and the log both get the
    // masked one.
    Local<State>().currentStatus = SheetClient::WithoutPassword(status);
    if (debugMode()) Log::Info(Status());
}

void ProcessResponse(std::string_view response, float time, const SerializableGuid& reqid) {
    Log::Info("ProcessResponse:{0}", reqid);
    // The status is set first, so that a listener that reads Status() finds the one of this reply.
    const auto report = [&](std::string_view status, std::optional<std::string_view> raw, const Response& meaning) {
        UpdateStatus(Format("{0} Time: {1}", status, time));
        if (raw) ResponseRaw()(std::string(*raw));
        ResponseParsed()(meaning);
        ResponseProcessed()(meaning, reqid);
    };

    if (const auto* kind =
            FindIf(replyKinds, [&](const ReplyKind& candidate) { return candidate.Matches(response); })) {
        const std::string_view rest = response.substr(kind->code.size());
        // Only a failed connection shows its own words. Those that follow PASS_ERROR are dropped
        // in favour of the fixed status.
        const bool hasDetail = kind->code == MSG_CONN_ERR && !rest.empty();
        if (!kind->HasData()) return report(hasDetail ? rest : kind->status, kind->code, {kind->type});
        // Data that cannot be unpacked falls through to the report below, whose empty Response has
        // the type errorOccurred.
        if (const auto data = UnpackJson(kind->type, rest)) return report(kind->status, std::nullopt, *data);
    }
    report(Format("Undefined server response: \n{0}", response), response, {});
}

}  // namespace hx::SheetConnector
