#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/web_req_util.h"
#include "engine/core/signal.h"
#include "framework/serializable_guid.h"

// The language of the spreadsheet's web app: the forms of its requests, and its replies, which begin with a code.
namespace hx::SheetConnector {

enum class QueryType {
    errorOccurred,
    createObject,
    createObjects,
    createTable,
    getObjects,
    getObject,
    getTable,
    getAllTables,
    updateObjects,
    deleteObjects,
};

constexpr std::string_view MSG_OBJ_CREATED_OK = "OBJ_CREATED_OK";
constexpr std::string_view MSG_TBL_CREATED_OK = "TBL_CREATED_OK";
constexpr std::string_view MSG_OBJ_DATA = "OBJ_DATA";
constexpr std::string_view MSG_TBL_DATA = "TBL_DATA";
constexpr std::string_view MSG_TBLS_DATA = "TBLS_DATA";
constexpr std::string_view MSG_OBJ_UPDT = "OBJ_UPT_OK";
constexpr std::string_view MSG_OBJ_DEL = "OBJ_DEL_OK";
constexpr std::string_view MSG_MISS_PARAM = "MISSING_PARAM";
constexpr std::string_view MSG_CONN_ERR = "CONN_ERROR";
constexpr std::string_view MSG_TIME_OUT = "TIME_OUT";
constexpr std::string_view MSG_BAD_PASS = "PASS_ERROR";
constexpr std::string_view TYPE_END = "_ENDTYPE\n";
constexpr std::string_view TYPE_STRT = "TYPE_";

// What a reply means. One with data has the names of its sheets, and for each a JSON array of its rows.
struct Response {
    QueryType type = QueryType::errorOccurred;
    std::vector<std::string> sheetNames{};
    std::vector<std::string> jsonTexts{};
};

// The first is raised for the replies without data, the others for all. Replies come in any order.
Signal<const std::string&>& ResponseRaw();
Signal<const Response&>& ResponseParsed();
Signal<const Response&, const SerializableGuid&>& ResponseProcessed();

// The last word on any request. While the debug mode is on, as it is at first, each is logged too.
const std::string& Status();
void UpdateStatus(const std::string& status);
bool& debugMode();

// Each gives the id that its reply will come with. Without `runtime` nothing is sent, and no reply comes.
SerializableGuid CreateObject(Form fields, const std::string& objTypeName, bool runtime);
SerializableGuid CreateObjects(const std::string& jsonObject, const std::string& objTypeName, bool runtime);
SerializableGuid CreateTable(const std::vector<std::string>& headers, const std::string& tableTypeName, bool runtime);
SerializableGuid GetObjectByField(const std::string& objTypeName, const std::string& searchFieldName,
                                  const std::string& searchValue, bool runtime);

void ProcessResponse(std::string_view response, float time, const SerializableGuid& reqid);

}  // namespace hx::SheetConnector
