/*
 * Sends levels and the whole level database to online sheets as JSON rows, and fetches them back.
 * Each request yields an id, and a handler stored under that id runs when the connector reports
 * the reply, so results arrive after the public functions have returned. The rows of one save
 * share an Upload, which unlocks the controls at the last reply. A download hands the first row's
 * JSON to an adopt function and reboots if that accepts it.
 */
#include "editor/gs_util.h"

#include "data/game_env.h"
#include "data/level_data.h"
#include "data/master_manager.h"
#include "editor/sheet_client.h"
#include "editor/sheet_connector.h"
#include "engine/core/local.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/collections.h"

namespace hx::GSUtil {
namespace {

using SheetConnector::QueryType;
using SheetConnector::Response;
using Adopt = std::function<bool(const std::string& jsonData)>;

constexpr const char* masterSheet = "SaveMaster";
constexpr float secondsBetweenRequests = 1;
constexpr float rebootDelay = 1;

// The requests whose replies someone waits for.
struct Awaited {
    Awaited() {
        // The handler is taken out of the map before it runs, so it runs once at most and may
        // itself register another. An id that nobody waits for, such as that of a CreateTable
        // request, finds nothing and is ignored.
        SheetConnector::ResponseProcessed().Bind([this](const Response& response, const SerializableGuid& reqid) {
            if (const auto waiting = handlers.extract(reqid.v)) waiting.mapped()(response);
        });
    }

    std::map<std::string, std::function<void(const Response&)>> handlers;
};

// The id is known only once the request has been made, so this must follow at once: a reply
// processed earlier would find no handler.
void Await(const SerializableGuid& reqid, std::function<void(const Response&)> handler) {
    Local<Awaited>().handlers.emplace(reqid.v, std::move(handler));
}

// The controls that show how an operation goes. Either may be absent, or go away meanwhile.
struct Progress {
    Ref<PanelGroup> group;
    Ref<Label> message;

    void Show(std::string text) const {
        if (message) message->text = std::move(text);
    }
    void TakeInput(bool takes) const {
        if (group) group->interactable = takes;
    }
    void Begin(std::string text) const {
        TakeInput(false);
        Show(std::move(text));
    }
    // Leaves the lock as it is, since an upload may still expect other replies; Fail is for an
    // operation that ends here. An empty detail leaves the middle line blank.
    void ShowError(std::string_view logLine, std::string_view detail) const {
        Log::Warning(logLine);
        Show(Format("エラー発生\n{0}\n{1}", detail, SheetConnector::Status()));
    }
    void Fail(std::string_view logLine, std::string_view detail) const {
        ShowError(logLine, detail);
        TakeInput(true);
    }
};

// So many rows on their way. An error stays on show whatever the later replies say.
struct Upload {
    Progress progress;
    size_t rowsLeft = 0;
    bool hasFailed = false;

    // Runs once for each reply, with rowsLeft starting at the number of rows. If the second of
    // three fails, the text goes from success to error and stays there for the third, which brings
    // rowsLeft from 1 to 0 and unlocks the controls.
    void Count(bool isStored) {
        hasFailed |= !isStored;
        if (!isStored) progress.ShowError("error occurred", "");
        if (!hasFailed) progress.Show("セーブ成功");
        if (--rowsLeft == 0) progress.TakeInput(true);
    }
};

void SendRow(const std::shared_ptr<Upload>& upload, const std::string& sheet, const std::string& json, bool runtime,
             const std::function<void()>& onStored = {}) {
    const SerializableGuid reqid = SheetConnector::CreateObject({{"jsonData", json}}, sheet, runtime);
    Log::Info("save request. reqid:{0}", reqid);
    Await(reqid, [upload, onStored](const Response& response) {
        const bool isStored = response.type != QueryType::errorOccurred;
        if (isStored && onStored) onStored();
        upload->Count(isStored);
    });
}

// The arguments come by value because the routine goes on after its caller has returned. All
// tables are requested before the first row, so that each row has a sheet to land in. Three levels
// make six requests and take about six seconds.
Routine UploadLevels(std::vector<std::shared_ptr<LevelData>> levels, Progress progress, bool runtime) {
    for (const auto& level : levels) {
        CreateTable(level->levelName, {"uuid", "operatingSystem", "deviceModel", "deviceName", "appVer", "jsonData"},
                    runtime);
        co_yield WaitForSeconds{secondsBetweenRequests};
    }
    const auto upload = std::make_shared<Upload>(progress, levels.size());
    for (const auto& level : levels) {
        // The text that is sent is kept to compare with the level when the reply comes: if both
        // match, isModified is cleared, otherwise it keeps its value.
        const std::string json = Json::Write(*level);
        // A level that was edited again meanwhile is still to be uploaded.
        SendRow(upload, level->levelName, json, runtime,
                [level, json] { level->isModified &= Json::Write(*level) != json; });
        co_yield WaitForSeconds{secondsBetweenRequests};
    }
    Log::Info("Save : Done");
}

// Text that cannot be parsed gives nullopt, which TakeDownload tells apart from a readable array
// without rows.
std::optional<std::vector<AsJson>> RowsOf(const Response& response) try {
    return JsonHelper::getJsonArray<AsJson>(response.jsonTexts.front());
} catch (const JsonError&) {
    return std::nullopt;
}

// Every failure unlocks the controls, but success leaves them locked because the reboot follows.
void TakeDownload(const Response& response, const std::string& sheet, const Progress& progress, const Adopt& adopt) {
    if (response.type == QueryType::errorOccurred) return progress.Fail("error occurred", "");
    if (response.type != QueryType::getObjects) return progress.Fail("query error", "クエリエラー");
    if (sheet == masterSheet && response.sheetNames.front() != sheet)
        return progress.Fail("sheetname error", "シート名エラー");

    const auto rows = RowsOf(response);
    if (rows && rows->empty()) return progress.Fail("not found error", "データがありません");
    if (!rows || !adopt(rows->front().jsonData)) return progress.Fail("data error", "データエラー");
    progress.Show("ロード成功。\nリロードします");
    GameEnv::Instance()->After(rebootDelay, [] { GameEnv::Instance()->OnRebootButton(); });
}

void Download(const std::string& sheet, const Progress& progress, bool runtime, const Adopt& adopt) {
    progress.Begin("ロード開始");
    // The reply comes after this function has returned, so the handler keeps copies of its
    // arguments.
    Await(SheetConnector::GetObjectByField(sheet, "uuid", MasterManager::GetOrCreateUUID().ToString(), runtime),
          [=](const Response& response) { TakeDownload(response, sheet, progress, adopt); });
}

}  // namespace

// These keys must match the column names that UploadLevels gives to CreateTable.
void AsJson::Fields(Archive& a) {
    a("uuid", uuid);
    a("operatingSystem", operatingSystem);
    a("deviceModel", deviceModel);
    a("deviceName", deviceName);
    a("appVer", appVer);
    a("jsonData", jsonData);
}

void CreateTable(const std::string& tableName, const std::vector<std::string>& fieldNames, bool runtime) {
    Log::Info("<color=yellow>Creating a table in the cloud for players data.</color>");
    SheetConnector::CreateTable(fieldNames, tableName, runtime);
}

void CreateDataSheetFromJson(const std::string& tableName, const std::string& rows, bool runtime) {
    Log::Info("<color=yellow>Sending following player to the cloud: \n</color>{0}", rows);
    SheetConnector::CreateObjects(rows, tableName, runtime);
}

void SaveModifiedData(MasterManager& master, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime) {
    const SerializableGuid user = MasterManager::GetOrCreateUUID();
    auto levels =
        Where(master.leveldbArray, [&](const auto& level) { return level->isModified || level->isOwn(user); });
    const Progress progress{cGrp, msgText};
    // Nothing to send counts as a success. Going on would lock the controls with no reply to
    // unlock them.
    if (levels.empty()) return progress.Show("セーブ成功");
    progress.Begin("セーブ開始");
    master.StartRoutine(UploadLevels(std::move(levels), progress, runtime));
}

void SaveMasterData(MasterManager& master, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime) {
    const Progress progress{cGrp, msgText};
    progress.Begin("セーブ開始");
    // Passing false sends every level and leaves the isModified flags alone; no onStored is given
    // that would clear them.
    SendRow(std::make_shared<Upload>(progress, 1), masterSheet, master.ToJsonForSave(false), runtime);
    Log::Info("SaveMasterData : Done");
}

void Load(MasterManager& master, const std::string& stageName, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime) {
    Download(stageName, {cGrp, msgText}, runtime, [master = Ref<MasterManager>(master)](const std::string& json) {
        Log::Info("<color=yellow>{0}</color>", SheetClient::WithoutPassword(json));
        return master->MergeLevelFromJson(json);
    });
}

// This one is sent whatever `runtime` says.
void LoadMasterData(MasterManager& master, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool /*runtime*/) {
    // Replaces the whole catalogue, where Load merges a single level into it.
    Download(masterSheet, {cGrp, msgText}, true, [master = Ref<MasterManager>(master)](const std::string& json) {
        return master->ReloadFromLoadJson(json);
    });
}

}  // namespace hx::GSUtil
