/*
 * Checks how camera, canvas and touch scale follow the screen's size, and which stored layout a
 * panel takes. Each test resizes the screen through the fixture, whose step lets the aspect
 * manager react, and then compares the manager's choice with what the other objects show. Sizes in
 * pixels, canvas units and world units must agree, as touches and drawing share them.
 */
#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/aspect_layouter.h"
#include "framework/aspect_manager.h"
#include "framework/hv_layout_group.h"
#include "framework/services_test.h"
#include "framework/touch.h"

namespace hx {
namespace {

using enum AspectType;

class Aspect : public ServicesTest {
protected:
    void Resize(glm::ivec2 size) {
        engine->screen.Resize(size);
        Step();
    }
};

TEST_F(Aspect, EachScreenGetsTheNearestShapeFittedToIt) {
    struct Case {
        glm::ivec2 screen;
        AspectType type, baseType;
        Vec2 reference;
        bool allowsLandscape;
    };
    const Node canvas = Make([](Node root) { root.Tagged(AspectManager::canvasTag).Add<CanvasScaler>(); });
    // One side of the reference is fixed and the other follows the screen's ratio. 900x1700 keeps
    // a width of 720, so its height is 720 * 1700 / 900 = 1360; 900x1480 keeps a height of 1200,
    // so its width is 1200 * 900 / 1480 = 729.7, rounded to 730.
    for (const Case& c : std::vector<Case>{
             {{1080, 2340}, iPhoneXP, iPhoneXP, {720, 1560}, false},
             {{1080, 1920}, iPhoneP, iPhoneXP, {720, 1280}, false},
             {{900, 1700}, iPhoneXP, iPhoneXP, {720, 1360}, false},
             {{900, 1480}, AndroidP, ATabP, {730, 1200}, false},
             {{800, 1280}, ATabP, ATabP, {750, 1200}, true},
             {{1536, 2048}, iPadP, ATabP, {900, 1200}, true},
             {{1000, 1000}, iPadL, iPadL, {960, 960}, true},
             {{1280, 800}, ATabL, iPhoneL, {1325, 828}, true},
             {{2000, 1000}, iPhoneL, iPhoneL, {1656, 828}, true},
         }) {
        SCOPED_TRACE(Format("{0}x{1}", c.screen.x, c.screen.y));
        Resize(c.screen);
        EXPECT_EQ(AspectManager::Instance()->GetAspectType(), c.type);
        EXPECT_EQ(AspectManager::Instance()->GetAspectBaseType(), c.baseType);
        EXPECT_EQ(canvas.Get<CanvasScaler>().referenceResolution, c.reference);
        EXPECT_EQ(Qento::Touch::ScreenWidthPx(), c.reference.x);
        // The tolerance of 1 takes up the rounding of the reference, such as 1324.8 to 1325.
        EXPECT_LT(glm::distance(Camera::Main()->WorldRect().Size() * pixelsPerUnit, c.reference), 1);
        // Goes by more than the base type: AndroidP and ATabP share the base ATabP, but only the
        // latter allows landscape.
        EXPECT_EQ(engine->screen.allowsLandscape, c.allowsLandscape);
    }
    EXPECT_EQ(EventSystem::Instance()->dragThreshold, 13);
}

TEST_F(Aspect, WithinOneShapeTheViewKeepsItsFrameBetweenBars) {
    Resize({720, 1304});
    // The frame stays 720x1280, so the 24 spare pixels of 1304 are split into bars of 12 above and
    // below.
    EXPECT_NEAR(Camera::Main()->PixelRect().min.y, 12, 0.51f);
    EXPECT_NEAR(Camera::Main()->WorldRect().Size().y, 12.8f, 1e-3f);
}

TEST_F(Aspect, AWindowThatWasSqueezedFlatOrMinimisedIsFilledAgain) {
    // A height of 3 or 0 brings scales close to or into a division by zero. The scale must stay
    // finite, and the next usable size must fill the window without leftover bars.
    for (const glm::ivec2 flat : {glm::ivec2{1200, 3}, {0, 0}}) {
        Resize(flat);
        EXPECT_TRUE(std::isfinite(Qento::Touch::ScreenScale())) << flat.y;
        Resize({1100, 620});
        Step();
        EXPECT_LT(glm::distance(Camera::Main()->PixelRect().Size(), Vec2(1100, 620)), 1) << flat.y;
    }
}

TEST_F(Aspect, ALayouterLoadsTheLayoutOfTheBaseType) {
    const Node root = Make([](Node screen) {
        screen.Add<Canvas>();
        screen.Add<CanvasScaler>();
        auto& layouter = screen.Add<AspectLayouter>();
        const Node panel = screen.Child("Panel");
        for (const char* name : {"b", "a", "c"}) panel.Child(name);
        // The guid ties the stored layouts to this panel.
        const SerializableGuid guid = panel.Add<AspectElement>().guid = SerializableGuid::New();
        auto& group = panel.Add<HVLayoutGroup>();
        for (const AspectType type : {iPhoneL, iPhoneXP}) {
            // Group and panel are changed and then recorded for each type in turn. They end up
            // with the iPhoneXP values, so the 500 of the first case below must come from the
            // stored data.
            group.isChildOrder = type == iPhoneL;
            layouter.DataFor(type).LayoutGroups.emplace_back(guid, group);
            layouter.DataFor(type).RectTransforms.emplace_back(guid, *panel.At({type == iPhoneL ? 500 : 20, 0}));
        }
    });
    const Node panel = root.Find("Panel");
    // 720x1280 is iPhoneP and gets the layout of its base type iPhoneXP. Nothing was stored for
    // ATabP, the base of 1536x2048, so the panel shows the iPhoneL layout there. Neither c nor a
    // was the first child made, so the group has really sorted them.
    for (const auto& [screen, x, first] :
         {std::tuple{glm::ivec2{1920, 1080}, 500, "c"}, {{1536, 2048}, 500, "c"}, {{720, 1280}, 20, "a"}}) {
        Resize(screen);
        Step();
        EXPECT_EQ(panel->position.x, x);
        EXPECT_EQ(panel->children().front()->name, first);
        EXPECT_EQ(root.Get<CanvasScaler>().referenceResolution.x, AspectManager::Instance()->GetAspectInfo().width);
    }
}

}  // namespace
}  // namespace hx
