/*
 * Renders small scenes into an offscreen window and checks colours at points, counts of pixels and
 * the window's statistics. A test builds nodes below the shared canvas or directly in the scene,
 * then calls Capture, which steps the engine and copies the frame. Shapes are chosen so that the
 * expected pixel counts can be worked out exactly or nearly so. Several tests capture more than
 * once, because what matters there is the change from one frame to the next.
 */
#include <gtest/gtest.h>

#include "engine/backend/window.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/overlay.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace hx {
namespace {

constexpr uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

// Frames of 720 x 1280, in which a reference pixel is a pixel.
class Drawing : public EngineTest {
protected:
    static Image& Square(Node parent, uint32_t color, Vec2 position = {}) {
        auto& image = parent.Child("Square").At(position).Size({100, 100}).Add<Image>();
        image.color = Rgba::Hex(color);
        return image;
    }

    void Capture() {
        Step();
        frame = window.Capture();
    }

    // From the centre, y up.
    uint32_t ColorAt(int x, int y) const { return frame.At(360 + x, 640 - y) & 0xffffff; }
    // Captured pixels carry full alpha in the top byte, so it is added to the colour before
    // comparing.
    int Count(uint32_t color) const { return int(std::ranges::count(frame.pixels, 0xff000000 | color)); }

    Window window{{.size = {{720, 1280}}, .isOffscreen = true}};
    Node canvas = Make([](Node root) { root.Add<Canvas>(Sorting{5, 0}); });
    Bitmap frame;
};

TEST_F(Drawing, LayersComeBeforeOrdersAndOrdersBeforeTheTree) {
    Square(canvas, red, {0, 0}).sorting = {6, -9};
    Square(canvas, green, {60, 0}).sorting = {5, 1};
    Square(canvas, 0xffffff, {120, 0});
    Square(canvas, blue, {180, 0});
    Capture();
    // The squares are 100 wide and 60 apart, so neighbours overlap by 40, and each point lies in
    // one overlap. Red wins by its layer despite order -9, green by its order, and blue over white
    // because it comes later in the tree.
    EXPECT_EQ(ColorAt(30, 0), red);
    EXPECT_EQ(ColorAt(90, 0), green);
    EXPECT_EQ(ColorAt(150, 0), blue);
}

TEST_F(Drawing, FadedThingsMixAndAdditiveOnesAddInOneBatch) {
    Square(canvas, red);
    Square(canvas.Child("Faded").Alpha(0.2f), blue, {-60, 0});
    Square(canvas, green, {60, 0}).material.blend = Blend::Additive;
    Capture();
    // One fifth of blue over red: 0.8 * 255 = 204 = 0xcc and 0.2 * 255 = 51 = 0x33.
    EXPECT_EQ(ColorAt(-30, 0), 0xcc0033U);
    EXPECT_EQ(ColorAt(30, 0), 0xffff00U);
    EXPECT_EQ(window.statistics().drawCalls, 1);
}

TEST_F(Drawing, ClipsAndTheCamerasViewportCutWhatIsDrawn) {
    const Node clip = canvas.Child("Clip").Size({40, 20});
    clip.Add<Clip>();
    Square(clip, red).object().rotation = 30;
    Square(clip, green, {200, 0});
    Capture();
    // Even when turned, the square reaches at least 50 from its centre in all directions, while
    // the clip's corners are about 22 away. So the clip is filled completely.
    EXPECT_EQ(Count(red), 40 * 20);
    EXPECT_EQ(Count(green), 0);

    Camera::Main()->viewport = {{0.25f, 0}, {0.75f, 1}};
    Square(canvas, blue).object().scale = Vec2(100);
    Capture();
    // The viewport runs from 0.25 to 0.75 of the width, which leaves 360 of 720 columns, however
    // large the square is.
    EXPECT_EQ(Count(blue), 360 * 1280);
}

TEST_F(Drawing, AFillGrowsFromTheLeftOrClockwiseAndIsMirroredWithItsImage) {
    Image& image = Square(canvas, red);
    image.fillAmount = 0.25f;
    for (const auto& [fill, flipX, x] : {std::tuple{Image::Fill::Horizontal, false, -40},
                                         {Image::Fill::Horizontal, true, 40},
                                         {Image::Fill::Radial, false, 40}}) {
        image.fill = fill;
        image.flipX = flipX;
        Capture();
        // A quarter of 100 x 100 in each case. The point lies in the left strip, then in the
        // mirrored right strip, then in the upper right quarter, where a clockwise fill begins.
        EXPECT_EQ(Count(red), 2500);
        EXPECT_EQ(ColorAt(x, 40), red);
    }
}

TEST_F(Drawing, SpritesStandUprightFlipAndHaveNoDarkFringe) {
    Camera::Main()->background = white;
    Make([](Node root) { root.At({0, 3}).Add<SpriteRenderer>("fx_glow"); });
    Make([](Node root) { root.At({0, -3}).Rotate(20).Scale(0.3f).Add<SpriteRenderer>("fx_star"); });
    Capture();
    // Looks at the blue channel, the lowest byte. On white, edges that were mixed with black would
    // fall below 250.
    EXPECT_EQ(std::ranges::count_if(frame.pixels, [](uint32_t pixel) { return (pixel & 255) < 250; }), 0);

    // The hand points up, with its fingertip to the left.
    Camera::Main()->background = black;
    auto& hand = Make([](Node) {}).Add<SpriteRenderer>("tutorial_hand");
    Capture();
    EXPECT_NE(ColorAt(-22, 40), 0U);
    // Column 21 mirrors column -22, not 22, because the centre lies between two columns: -22
    // covers -22 to -21, and 21 covers 21 to 22.
    EXPECT_EQ(ColorAt(21, 40), 0U);
    hand.flipX = true;
    Capture();
    EXPECT_NE(ColorAt(21, 40), 0U);
    EXPECT_EQ(ColorAt(-22, 40), 0U);
}

TEST_F(Drawing, RowsOfPicturesAndTextsShareTheirBatchesAndStillCoverEachOther) {
    for (int row = 0; row < 10; ++row) {
        const Node button = canvas.Child("Button").At({0, row * 100 - 450}).Size({300, 80});
        button.Add<Image>("button_green");
        button.Child("Caption").Add<Label>(Format("Row {0}", row), TextStyle{.size = 40, .fill = Rgba::Hex(red)});
    }
    Capture();
    // Ten pictures and ten texts take two draw calls together, which is possible because the rows
    // do not overlap one another.
    EXPECT_EQ(window.statistics().drawCalls, 2);
    EXPECT_GT(Count(red), 3000);

    canvas.Child("Cover").Size({700, 1200}).Add<Image>("window");
    Capture();
    // The cover comes last in the tree, so sharing batches must not let a caption be drawn after
    // it.
    EXPECT_EQ(Count(red), 0);
}

TEST_F(Drawing, ATextLooksTheSameAfterOthersHaveFilledItsPage) {
    canvas.Child("Still").Add<Label>("白雪姫 Snow",
                                     TextStyle{.size = 60, .outline = 4, .outlineColor = Rgba::Hex(blue)});
    Capture();
    const Bitmap first = frame;
    EXPECT_GT(Count(blue), 1000);

    auto& busy = canvas.Child("Busy").At({0, 300}).Add<Label>("", TextStyle{.size = 200});
    // Each round shows other digits at a large size, to crowd out the glyphs that the still text
    // was drawn with.
    for (int i = 0; i < 60; ++i) {
        busy.text = Format("{0:00000}", i);
        window.Show();
    }
    // Emptied, so that the still text is again all there is to compare.
    busy.text = "";
    Capture();
    EXPECT_TRUE(frame.pixels == first.pixels);
}

TEST_F(Drawing, AFrameThatLooksLikeTheLastIsNotDrawn) {
    Image& square = Square(canvas, red);
    const auto framesDrawnOfFive = [&] {
        const int before = window.statistics().framesDrawn;
        for (int i = 0; i < 5; ++i) {
            Step();
            window.Show();
        }
        return window.statistics().framesDrawn - before;
    };
    // The new square makes the first of the five frames differ from what was shown before; the
    // other four repeat it.
    EXPECT_EQ(framesDrawnOfFive(), 1);
    EXPECT_EQ(framesDrawnOfFive(), 0);
    square.color.g = 0.5f;
    EXPECT_EQ(framesDrawnOfFive(), 1);
}

TEST_F(Drawing, ALineTapersAndTheOverlayLastsOneFrame) {
    auto& line = Make([](Node) {}).Add<LineRenderer>();
    // The middle point occurs twice, and this segment without length must neither break the line
    // nor upset its taper.
    line.points = {{-2, 0}, {0, 0}, {0, 0}, {2, 0}};
    line.startWidth = 1;
    line.endWidth = 0;
    line.color = Rgba::Hex(green);
    Overlay::Box({{-1, 2}, {1, 3}}, Rgba::Hex(red));
    // Captured without a step, because the next step would already drop the overlay's box.
    frame = window.Capture();
    // A unit is 100 pixels, so the line is a triangle 400 long and 100 wide at its start, with an
    // area of 20,000.
    EXPECT_NEAR(Count(green), 400 * 100 / 2.0, 200);
    EXPECT_EQ(ColorAt(0, 200), red);

    Capture();
    EXPECT_EQ(Count(red), 0);
}

TEST_F(Drawing, ParticlesStartWhereTheEffectWasPutAndStayInTheWorld) {
    const Node effect = Make([](Node root) {
        root.Add<Particles>(
            ParticleStyle{.colors = {Rgba::Hex(red)}, .burst = 3, .life = {2}, .speed = {200}, .direction = {90}});
    });
    // Moved after it was made but before the first step: the burst must start here and not at the
    // origin.
    effect.At({1, 0});
    Step();
    const auto& particles = effect.Get<Particles>();
    EXPECT_EQ(particles.Count(), 3);

    effect.At({-2, 0});
    StepSeconds(0.5f);
    Capture();
    // The start at x = 1 is 100 pixels from the centre, and 200 per second for half a second adds
    // 100 upwards. Moving the effect to -2 has not taken the particles along.
    EXPECT_EQ(ColorAt(100, 100), red);
    // Life, speed and direction have one value each, so the three particles lie exactly on top of
    // one another and cover the area of one.
    EXPECT_EQ(Count(red), 24 * 24);
    EXPECT_TRUE(particles.IsPlaying());
    StepSeconds(1.6f);
    // By now more than 0.5 + 1.6 = 2.1 seconds have passed, longer than the life of 2.
    EXPECT_FALSE(particles.IsPlaying());
}

TEST_F(Drawing, AnUnknownPictureIsNamedAndDrawsNothing) {
    Make([](Node root) { root.Add<SpriteRenderer>("no_such_picture"); });
    Capture();
    EXPECT_EQ(log.TakeErrors("no_such_picture"), 1);
    // The whole frame stays black, so nothing is drawn in the picture's place.
    EXPECT_EQ(Count(0), 720 * 1280);
}

}  // namespace
}  // namespace hx
