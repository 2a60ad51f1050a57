#include "data/master_manager.h"
#include "editor/gs_util.h"
#include "editor/sheet_client.h"
#include "engine/device/http.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "fuzz/target.h"

namespace hx::fuzz {
namespace {

// A web app that gives the same answer to everything.
class Parrot : public HttpClient {
public:
    std::string answer;

    std::shared_ptr<const HttpReply> Send(const HttpRequest&) override {
        return std::make_shared<HttpReply>(HttpReply{.isDone = true, .status = 200, .text = answer});
    }
    void Pump() override {}
};

}  // namespace

// The answer to the download of one level, and to that of all.
void Try(const std::string& input) {
    static const auto parrot = std::make_shared<Parrot>();
    static auto& game = *new lab::StageDriver({.http = parrot});
    game.Boot();
    parrot->answer = input;
    SheetClient::Instance()->webServiceUrl = "http://localhost/";
    SheetClient::Instance()->servicePassword = "secret";

    MasterManager& master = *MasterManager::Instance();
    const auto levels = master.leveldbArray;
    GSUtil::Load(master, "custom", {}, {}, true);
    GSUtil::LoadMasterData(master, {}, {}, true);
    game.Step(2);
    master.leveldbArray = levels;
    Require(game.errors().empty(), "a reply brings an error");
}

}  // namespace hx::fuzz
