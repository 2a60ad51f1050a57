/*
 * Sends text commands to a driver whose scene holds just two buttons, and checks the JSON answers
 * and the clicks that result. Build makes the scene when the driver starts, and each button adds
 * its name to clicked. The order and number of clicks can thus be read from one string.
 */
#include "lab/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "lab/stage_driver.h"
#include "support/log_watch.h"

namespace hx::lab {
namespace {

using testing::HasSubstr;

class Drive : public testing::Test {
protected:
    void Build(Scene& scene) {
        scene.Create("Camera").Add<Camera>();
        scene.Create("Events").Add<EventSystem>();
        const Node canvas = scene.Create("Canvas");
        canvas.Add<Canvas>();
        for (const auto& [name, y] : {std::pair{"Top", 500}, {"Bottom", -500}}) {
            const Node button = canvas.Child(name).Child("Ok").At({100, y}).Size({200, 80});
            // The name is captured here, so a click still reports the original one after the
            // object is renamed.
            button.Add<Button>().onClick.Listen(*button, [this, name] { clicked += name; });
            button.Child("Caption").Add<Label>("はい", TextStyle{});
        }
    }

    std::string Run(const std::string& line) { return Execute(driver, line); }

    LogWatch log;
    std::string clicked;
    // Declared last so that it is destroyed first, while the log is still watching and clicked
    // still exists.
    StageDriver driver{
        {.start = [this](Engine& engine) { engine.scene.Load([this](Scene& scene) { Build(scene); }); }}};
};

TEST_F(Drive, ControlsAreListedFromTheTopLeftAndClickedThroughThePointer) {
    Run("step 1");
    // The button at (100, 500) is listed at 460, 140: commands count y downward from the top, with
    // the canvas origin at 360, 640.
    EXPECT_THAT(Run("controls"), HasSubstr(R"({"path":"Canvas/Top/Ok","text":"はい","x":460,"y":140})"));
    EXPECT_EQ(Run("tap 460 140"), R"({"ok":true})");
    EXPECT_EQ(Run("click Bottom/Ok"), R"({"ok":true})");
    // The end of a path is enough, even from the middle of a name: "op/Ok" fits Top but not
    // Bottom. The trailing blank and carriage return are ignored.
    EXPECT_EQ(Run("click op/Ok \r"), R"({"ok":true})");
    // Letting go away from the button is no click, so the expected text holds three names and not
    // four.
    for (const char* line : {"down 460 140", "move 0 0", "up"}) Run(line);
    EXPECT_EQ(clicked, "TopBottomTop");
}

TEST_F(Drive, ControlsOfOneNameCanBeToldApart) {
    Run("step 1");
    Scene::Current().FindIf([](const Object& object) { return object.name == "Bottom"; })->name = "Top";
    EXPECT_THAT(Run("controls"), HasSubstr(R"("Canvas/Top/Ok#2")"));
    // "Ok" ends only the unnumbered path, so it is not ambiguous here. Which button gets the
    // number is left open, hence the two accepted orders.
    for (const char* line : {"click Ok", "click Ok#2"}) Run(line);
    EXPECT_THAT(clicked, testing::AnyOf("TopBottom", "BottomTop"));
}

TEST_F(Drive, ABadLineIsAnsweredWithItsFault) {
    Run("step 1");
    for (const auto& [line, fault] : {std::pair{"dance", "no command"},
                                      {"step", "missing"},
                                      {"step -1", "whole number"},
                                      {"tap 1 nan", "a number"},
                                      {"key \xff", "no key"},
                                      {"click Ok", "could be"},
                                      {"tap 460 140 2", "too many"},
                                      {"click Top", "no control"}}) {
        EXPECT_THAT(Run(line), testing::AllOf(HasSubstr(R"({"ok":false,"error":")"), HasSubstr(fault)));
    }
    // Even the tap with one number too many must be refused before it touches the button.
    EXPECT_EQ(clicked, "");
}

}  // namespace
}  // namespace hx::lab
