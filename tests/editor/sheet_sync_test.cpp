#include <gmock/gmock.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "data/game_env.h"
#include "data/level_design_manager.h"
#include "data/master_manager.h"
#include "editor/gs_util.h"
#include "editor/sheet_client.h"
#include "editor/sheet_connector.h"
#include "engine/backend/curl_http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/text_util.h"
#include "lab/stage_driver.h"
#include "support/log_watch.h"

namespace hx {
namespace {

using SheetConnector::QueryType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string password = "p&ss wörd";

// The web app: it keeps each sheet's last row, and lets a test answer in its place.
class SheetServer {
public:
    using Answer = std::function<std::optional<std::string>(const httplib::Request&)>;

    SheetServer() {
        const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
            response.body = Serve(request);
        };
        server.Post("/", [serve](const httplib::Request& posted, httplib::Response& response,
                                 const httplib::ContentReader& read) {
            // Read by hand, since the library takes only short forms.
            httplib::Request request = posted;
            read([&](const char* bytes, size_t count) {
                request.body.append(bytes, count);
                return true;
            });
            httplib::detail::parse_query_text(request.body, request.params);
            serve(request, response);
        });
        server.Get("/", serve);
        port = server.bind_to_any_port("127.0.0.1");
        address = Format("http://127.0.0.1:{0}/", port);
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~SheetServer() { server.stop(); }

    void AnswerWith(Answer answer) {
        const std::scoped_lock lock(mutex);
        standIn = std::move(answer);
    }
    void AnswerWith(const std::string& text) {
        AnswerWith([text](const httplib::Request&) { return text; });
    }
    std::vector<httplib::Request> requests() {
        const std::scoped_lock lock(mutex);
        return received;
    }

    int port = 0;
    std::string address;

private:
    std::string Serve(const httplib::Request& request) {
        const std::scoped_lock lock(mutex);
        received.push_back(request);
        if (const auto answer = standIn ? standIn(request) : std::nullopt) return *answer;

        const std::string action = request.get_param_value("action"), sheet = request.get_param_value("type");
        if (request.get_param_value("pass") != password) return "PASS_ERROR";
        if (action == "createTable") return "TBL_CREATED_OK";
        if (action == "getObject") return "OBJ_DATA" + sheet + "_ENDTYPE\n" + Json::Write(sheets[sheet]);
        sheets[sheet] = {{.jsonData = request.get_param_value("jsonData")}};
        return "OBJ_CREATED_OK";
    }

    httplib::Server server;
    std::mutex mutex;
    Answer standIn;
    std::vector<httplib::Request> received;
    std::map<std::string, std::vector<GSUtil::AsJson>> sheets;
    std::jthread serving;
};

class SheetSync : public testing::Test {
protected:
    SheetSync() {
        game.Boot();
        setenv("HEXFABLE_SHEET_URL", server.address.c_str(), true);
        setenv("HEXFABLE_SHEET_ID", "sheet-1", true);
        setenv("HEXFABLE_SHEET_PASSWORD", password.c_str(), true);
        // The game's time runs far faster than the server's.
        client().timeOutLimit = 1e6;
        Object& menu = Scene::Current().Create("Menu");
        menu.KeepAcrossReloads();
        group = menu.Add<PanelGroup>();
        message = menu.Add<Label>();
        SheetConnector::ResponseParsed().Bind([this](const auto& response) { replies.push_back(response); });
    }
    ~SheetSync() override { EXPECT_EQ(log.Count(password) + log.Count(WebReqUtil::EscapeDataString(password)), 0); }

    // Runs until so many more replies have come.
    void AwaitReplies(size_t count) {
        const size_t wanted = replies.size() + count;
        for (int i = 0; i < 20'000 && replies.size() < wanted; ++i) {
            game.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        ASSERT_EQ(replies.size(), wanted);
    }
    void AwaitReboot() {
        const int loads = game.engine().scene.loadCount();
        EXPECT_EQ(message->text, "ロード成功。\nリロードします");
        game.StepUntil([&] { return game.engine().scene.loadCount() > loads; }, "reboot");
    }
    static LevelData& AddOwnLevel(std::string name) {
        LevelData& level = *levels().GetLevelData(levels().CreateNewLevelData());
        level.levelName = std::move(name);
        return level;
    }

    static SheetClient& client() { return *SheetClient::Instance(); }
    static MasterManager& master() { return *MasterManager::Instance(); }
    static LevelDesignManager& levels() { return *LevelDesignManager::Instance(); }

    SheetServer server;
    LogWatch log;
    lab::StageDriver game{{.http = OpenCurlHttp()}};
    Ref<PanelGroup> group;
    Ref<Label> message;
    std::vector<SheetConnector::Response> replies;
};

std::vector<std::string> KeysOf(const std::string& form) {
    std::vector<std::string> keys;
    for (const std::string& field : Split(form, '&')) keys.push_back(field.substr(0, field.find('=')));
    return keys;
}

TEST_F(SheetSync, FieldsGoInTheirOrderInABodyOrAQuery) {
    SheetConnector::CreateObject({{"jsonData", "a=1&森+ ~"}}, "Sheet", true);
    AwaitReplies(1);
    client().usePOST = false;
    SheetConnector::GetObjectByField("Sheet", "uuid", "someone", true);
    AwaitReplies(1);
    GSUtil::CreateDataSheet("Unsent", std::vector{1}, false);
    GSUtil::CreateDataSheet("Rows", std::vector{1, 2}, true);
    AwaitReplies(1);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_THAT(requests[0].body, StartsWith("jsonData=a%3D1%26%E6%A3%AE%2B%20~&action=createObject&isJson=false&"));
    EXPECT_THAT(KeysOf(requests[0].body), ElementsAre("jsonData", "action", "isJson", "type", "uuid", "operatingSystem",
                                                      "deviceModel", "deviceName", "appVer", "ssid", "pass"));
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_THAT(requests[1].target,
                StartsWith("/?action=getObject&type=Sheet&uuid=someone&search=uuid&operatingSystem="));
    EXPECT_EQ(requests[2].get_param_value("jsonData"), R"([{"obj":1},{"obj":2}])");
    EXPECT_EQ(requests[2].get_param_value("ssid"), "sheet-1");
}

TEST_F(SheetSync, EachReplyHasItsMeaning) {
    using enum QueryType;
    const std::tuple<std::string, QueryType, size_t, std::string> cases[] = {
        {"TBL_CREATED_OK", createTable, 0, "Worksheet table created correctly. Time: 0"},
        {"OBJ_DEL_OK", deleteObjects, 0, "Object deleted"},
        {"TBL_DATAA_ENDTYPE\n[{}]", getTable, 1, "Table data received"},
        {"TBLS_DATATYPE_A_ENDTYPE\n[]TYPE_B_ENDTYPE\n[{\"n\":1}]", getAllTables, 2, "All DB data"},
        {"OBJ_CREATED_OK, but not in this sheet", errorOccurred, 0, "Undefined server response"},
        {"MISSING_PARAM", errorOccurred, 0, "Parsing Error"},
        {"PASS_ERROR for sheet-1", errorOccurred, 0, "Error: password incorrect. Time: 0"},
        {"CONN_ERRORno route", errorOccurred, 0, "no route"},
        {"OBJ_DATAA[]", errorOccurred, 0, "Undefined server response"},
        {"OBJ_DATAA_ENDTYPE\n[{", errorOccurred, 0, "Undefined server response"},
        {"TBLS_DATATYPE_A_ENDTYPE\n[]TYPE_B", errorOccurred, 0, "Undefined server response"},
        {"", errorOccurred, 0, "Undefined server response"}};
    for (const auto& [text, type, sheets, status] : cases) {
        replies.clear();
        SheetConnector::ProcessResponse(text, 0, {});
        ASSERT_EQ(replies.size(), 1) << text;
        EXPECT_EQ(replies[0].type, type) << text;
        EXPECT_EQ(replies[0].jsonTexts.size(), sheets) << text;
        EXPECT_THAT(SheetConnector::Status(), StartsWith(status));
    }
}

TEST_F(SheetSync, TheDatabaseGoesUpAndComesDownAgain) {
    AddOwnLevel("森 & sea");
    GSUtil::SaveMasterData(master(), group, message, true);
    EXPECT_FALSE(group->interactable);
    AwaitReplies(1);
    EXPECT_EQ(message->text, "セーブ成功");
    EXPECT_TRUE(group->interactable);

    master().leveldbArray.pop_back();
    GSUtil::LoadMasterData(master(), group, message, true);
    AwaitReplies(1);
    AwaitReboot();
    EXPECT_EQ(levels().GetLevelName(100), "森 & sea");
}

TEST_F(SheetSync, OnlyAStoredLevelCountsAsSavedAndAnErrorStaysOnShow) {
    const LevelData& refused = AddOwnLevel("A");
    const LevelData& stored = AddOwnLevel("B");
    server.AnswerWith([](const httplib::Request& request) {
        return request.get_param_value("type") == "A" ? std::optional<std::string>("MISSING_PARAM") : std::nullopt;
    });
    GSUtil::SaveModifiedData(master(), group, message, true);
    AwaitReplies(4);

    std::vector<std::string> sent;
    for (const auto& request : server.requests())
        sent.push_back(request.get_param_value("action") + " " + request.get_param_value("type"));
    EXPECT_THAT(sent,
                testing::UnorderedElementsAre("createTable A", "createTable B", "createObject A", "createObject B"));
    EXPECT_TRUE(refused.isModified);
    EXPECT_FALSE(stored.isModified);
    EXPECT_THAT(message->text, StartsWith("エラー発生\n\nParsing Error"));
    EXPECT_TRUE(group->interactable);
}

TEST_F(SheetSync, ADownloadedLevelReplacesItselfOrIsAdded) {
    const size_t shipped = master().leveldbArray.size();
    AddOwnLevel("A").norma.steps = 7;
    GSUtil::SaveModifiedData(master(), nullptr, nullptr, true);
    AwaitReplies(2);
    const auto download = [this] {
        GSUtil::Load(master(), "A", group, message, true);
        AwaitReplies(1);
        AwaitReboot();
    };

    levels().EditSetMoves(100, 99);
    download();
    EXPECT_EQ(levels().GetLevelMoves(100), 7);
    EXPECT_EQ(levels().levelDb.size(), shipped + 1);

    levels().GetLevelData(100)->guid = SerializableGuid::New();
    download();
    EXPECT_EQ(levels().GetLevelName(101), "A") << "its id belongs to another level by now";
    EXPECT_EQ(levels().levelDb.size(), shipped + 2);
}

TEST_F(SheetSync, AFailedDownloadSaysWhyAndKeepsTheLevels) {
    const auto before = master().leveldbArray;
    const auto expectFailure = [&](std::string_view why) {
        GSUtil::LoadMasterData(master(), group, message, true);
        AwaitReplies(1);
        EXPECT_THAT(message->text,
                    testing::AllOf(StartsWith("エラー発生\n"), HasSubstr(why), testing::Not(HasSubstr(password))));
        EXPECT_TRUE(group->interactable);
        EXPECT_EQ(master().leveldbArray, before);
    };

    expectFailure("データがありません");
    client().servicePassword = "wrong";
    expectFailure("Error: password incorrect.");
    client().servicePassword = password;

    const std::pair<std::string, const char*> answers[] = {
        {"OBJ_DATAOther_ENDTYPE\n[{}]", "シート名エラー"},
        {"OBJ_UPT_OK", "クエリエラー"},
        {"OBJ_DATASaveMaster_ENDTYPE\n[{\"jsonData\":\"{\\\"LevelDB\\\":[]}\"}]", "データエラー"},
        {"OBJ_DATASaveMaster_ENDTYPE\n[{\"jsonData\":7}]", "データエラー"},
        {std::string("\xff\0<html>", 8) + password, "Undefined server response"}};
    for (const auto& [answer, why] : answers) {
        server.AnswerWith(answer);
        expectFailure(why);
    }
    server.AnswerWith([](const httplib::Request& request) { return "Bad request: " + request.body; });
    expectFailure("&pass=***");

    client().webServiceUrl = SheetServer().address;
    expectFailure("Connection error after");
    client().webServiceUrl = "file:///etc/passwd";
    expectFailure("Data parse error");
    EXPECT_EQ(log.TakeErrors("Data parse error"), 1);
}

TEST_F(SheetSync, APasswordGoesOverPlainHttpOnlyToThisMachine) {
    const std::string inClear = "plain http, which would send the password in clear: use https";
    const std::string unread = "cannot be read", reached = "データがありません", unreached = "Connection error after";
    // Each address, what the message then says, and how the log names the address: as the client reads it, or not at
    // all where it is refused. Those refused for plain http would reach the server, by a host that does not say it is
    // this machine; those that cannot be read would be read only by guessing the scheme.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"http://0.0.0.0:{0}/", inClear, nullptr},
        {"http://127.0.0.1@0.0.0.0:{0}/", inClear, nullptr},
        {"http://0.0.0.0:{0}#@127.0.0.1/", inClear, nullptr},
        {"http://0.0.0.0:{0}?@localhost/", inClear, nullptr},
        {"http://keeper:door-key@localhost.:{0}/", inClear, nullptr},
        {"https:keeper:door-key@127.0.0.1:{0}/", unread, nullptr},
        {"keeper:door-key@127.0.0.1:{0}/", unread, nullptr},
        {"http://LOCALHOST:{0}/", reached, "http://LOCALHOST:{0}/"},
        {"http:///keeper:door-key@127.0.0.1:{0}/", reached, "http://127.0.0.1:{0}/"},
        {"HTTP://keeper:door-key@2130706433:{0}/", reached, "http://127.0.0.1:{0}/"},
        {"http://0x7f.1:{0}/", reached, "http://127.0.0.1:{0}/"},
        {"http://keeper:door-key@[::1]:{0}/", unreached, "http://[::1]:{0}/"},
        {"https:///keeper:door-key@127.0.0.1:{0}/", unreached, "https://127.0.0.1:{0}/"}};
    size_t requests = 0;
    int refusals = 0;
    for (const auto& [url, says, logged] : cases) {
        const std::string line = "Establishing Connection at URL " + (logged ? Format(logged, server.port) : "");
        const int lines = log.Count("Establishing Connection at URL"), sameLines = log.Count(line);
        client().webServiceUrl = Format(url, server.port);
        GSUtil::LoadMasterData(master(), group, message, true);
        AwaitReplies(1);
        EXPECT_THAT(message->text, testing::AllOf(HasSubstr(says), testing::Not(HasSubstr("door-key")))) << url;
        EXPECT_EQ(log.Count("Establishing Connection at URL"), lines + (logged ? 1 : 0)) << url;
        if (logged) EXPECT_EQ(log.Count(line), sameLines + 1) << url;
        requests += says == reached ? 1 : 0;
        refusals += logged ? 0 : 1;
        EXPECT_EQ(server.requests().size(), requests) << url;
    }
    EXPECT_EQ(log.TakeErrors("Data parse error"), refusals);
    EXPECT_EQ(log.Count("keeper") + log.Count("door-key"), 0);
}

TEST_F(SheetSync, NoLogLineHoldsTheUserPartOfTheAddress) {
    client().webServiceUrl = Format("http://keeper:door-key@127.0.0.1:{0}/", server.port);
    for (const bool usePOST : {true, false}) {
        client().usePOST = usePOST;
        GSUtil::LoadMasterData(master(), group, message, true);
        AwaitReplies(1);
        EXPECT_THAT(message->text, HasSubstr("データがありません"));
    }
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(log.Count("Establishing Connection at URL " + server.address), 2);
    EXPECT_EQ(log.Count("keeper") + log.Count("door-key"), 0);
}

TEST_F(SheetSync, ARequestThatTimesOutIsReportedOnceAndItsLateAnswerNever) {
    std::atomic<bool> mayAnswer = false;
    server.AnswerWith([&](const httplib::Request&) {
        mayAnswer.wait(false);
        return "OBJ_CREATED_OK";
    });
    client().timeOutLimit = 30;
    GSUtil::SaveMasterData(master(), group, message, true);
    AwaitReplies(1);
    mayAnswer = true;
    mayAnswer.notify_all();
    EXPECT_THAT(message->text, HasSubstr("Operation timed out"));
    EXPECT_TRUE(group->interactable);

    server.AnswerWith(SheetServer::Answer{});
    game.Step(100);
    EXPECT_EQ(replies.size(), 1);
}

}  // namespace
}  // namespace hx
