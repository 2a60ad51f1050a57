#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace hx {

// A canvas over the screen on which a reference pixel is a screen pixel.
class UiTest : public EngineTest {
protected:
    static Vec2 PointOf(Node node, Vec2 offset = {}) { return Camera::Main()->WorldToScreen(node->ToWorld()(offset)); }

    // A button that writes its name into `heard`.
    Node AddButton(Node parent, const std::string& name, Vec2 size = {100, 100}) {
        const Node node = parent.Child(name).Size(size);
        node.Add<Button>().onClick.Bind([this, name] { heard.push_back(name); });
        return node;
    }

    void Swipe(Vec2 from, Vec2 way, int frames = 10) {
        Press(from);
        for (int i = 1; i <= frames; ++i) Drag(from + way * float(i) / float(frames));
    }

    Node canvas = Make([](Node root) { root.Add<Canvas>(Sorting{1, 0}); }, "Canvas");
    std::vector<std::string> heard;
};

}  // namespace hx
