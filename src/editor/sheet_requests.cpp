/*
 * Builds the forms of the requests and sends them. Each of the Create and Get functions puts its
 * action and parameters into a Form, and SendRequest adds what they have in common: the uuid,
 * three facts about the device and the app's version. It then draws the id that ties the later
 * reply to the request, and passes both to SheetClient.
 */
#include "data/master_manager.h"
#include "editor/sheet_client.h"
#include "editor/sheet_connector.h"
#include "engine/core/local.h"
#include "engine/device/device_info.h"
#include "framework/collections.h"

namespace hx {
namespace {

// Reads the device's facts once, when it is constructed, and logs them. SendRequest takes three of
// them with at(), which throws if their keys are missing from this list.
struct SysInfo {
    SysInfo() {
        const DeviceInfo& device = DeviceInfo::Current();
        entries = {{"operatingSystem", device.operatingSystem},
                   {"deviceModel", device.deviceModel},
                   {"deviceName", device.deviceName},
                   {"graphicsDeviceName", device.graphicsDeviceName},
                   {"graphicsDeviceVendor", device.graphicsDeviceVendor},
                   {"processorType", device.processorType},
                   {"graphicsMemorySize", std::to_string(device.graphicsMemorySize)},
                   {"systemMemorySize", std::to_string(device.systemMemorySize)}};
        for (const auto& [key, value] : entries) Log::Info("{0}={1}", key, value);
    }

    std::map<std::string, std::string> entries;
};

Form::value_type Action(SheetConnector::QueryType type) { return {"action", std::string(EnumName(type))}; }

SerializableGuid SendRequest(Form form, bool runtime) {
    // A uuid among the caller's own fields is kept, and no second one is added.
    if (!FindBy(form, &Form::value_type::first, "uuid"))
        form.emplace_back("uuid", MasterManager::GetOrCreateUUID().ToString());
    for (const char* key : {"operatingSystem", "deviceModel", "deviceName"}) {
        form.emplace_back(key, MasterManager::GetSysInfo().at(key));
    }
    form.emplace_back("appVer", DeviceInfo::Current().appVersion);

    const SerializableGuid reqid = SerializableGuid::New();
    // Without runtime not even the client is created, but the form has been filled in by then, so
    // GetOrCreateUUID may already have been called.
    if (runtime) SheetClient::Instance()->CreateRequest(std::move(form), reqid);
    return reqid;
}

}  // namespace

const std::map<std::string, std::string>& MasterManager::GetSysInfo() { return Local<SysInfo>().entries; }

namespace SheetConnector {

SerializableGuid CreateObject(Form fields, const std::string& objTypeName, bool runtime) {
    fields.insert(fields.end(), {Action(QueryType::createObject), {"isJson", "false"}, {"type", objTypeName}});
    return SendRequest(std::move(fields), runtime);
}

SerializableGuid CreateObjects(const std::string& jsonObject, const std::string& objTypeName, bool runtime) {
    return SendRequest(
        {Action(QueryType::createObjects), {"isJson", "true"}, {"type", objTypeName}, {"jsonData", jsonObject}},
        runtime);
}

SerializableGuid CreateTable(const std::vector<std::string>& headers, const std::string& tableTypeName, bool runtime) {
    Form form{Action(QueryType::createTable), {"type", tableTypeName}, {"num", std::to_string(headers.size())}};
    // The headers "id" and "name" give num=2, field0=id and field1=name. Without headers num is 0
    // and no field follows.
    for (size_t i = 0; i < headers.size(); ++i) form.emplace_back(Format("field{0}", i), headers[i]);
    return SendRequest(std::move(form), runtime);
}

SerializableGuid GetObjectByField(const std::string& objTypeName, const std::string& searchFieldName,
                                  const std::string& searchValue, bool runtime) {
    // The searched field's name is itself a key, and "search" says which key that is: to find
    // level 3, the form has level=3 and search=level.
    return SendRequest({Action(QueryType::getObject),
                        {"type", objTypeName},
                        {searchFieldName, searchValue},
                        {"search", searchFieldName}},
                       runtime);
}

}  // namespace SheetConnector
}  // namespace hx
