#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "framework/json_helper.h"

namespace hx {

class Label;
class MasterManager;
class PanelGroup;

// Uploads and downloads of levels: one sheet for each level, named after it, and "SaveMaster" for the whole database.
// Each returns at once. The group, if there is one, takes no input until the end, and the text tells how it goes.
namespace GSUtil {

// One row of a sheet.
struct AsJson {
    std::string uuid, operatingSystem, deviceModel, deviceName, appVer, jsonData;

    void Fields(Archive& a);
};

void CreateTable(const std::string& tableName, const std::vector<std::string>& fieldNames, bool runtime);
void CreateDataSheetFromJson(const std::string& tableName, const std::string& rows, bool runtime);
template <class T>
void CreateDataSheet(const std::string& tableName, const std::vector<T>& objs, bool runtime) {
    CreateDataSheetFromJson(tableName, ToArrayDump(objs), runtime);
}

// This user's levels and the modified ones, a request a second.
void SaveModifiedData(MasterManager& master, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime);
void SaveMasterData(MasterManager& master, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime);
// Both take this user's first row, and then reboot.
void Load(MasterManager& master, const std::string& stageName, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime);
void LoadMasterData(MasterManager& master, Ref<PanelGroup> cGrp, Ref<Label> msgText, bool runtime);

}  // namespace GSUtil
}  // namespace hx
