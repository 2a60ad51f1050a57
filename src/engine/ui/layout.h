#pragma once

#include "engine/scene/node.h"

namespace hx {

// Something that sets places or sizes at the end of every frame in which it runs.
class Layout : public Component {
public:
    // Brings all layouts up to date now.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Gives an object's rectangle a length along an axis, whatever its anchors.
    static void Resize(Object& target, int axis, float length);

private:
    virtual void Arrange() = 0;
};

// Places the active children of its object. Children that are stretched by their anchors, such as a background, are
// left alone.
class LayoutGroup : public Layout {
public:
    Insets padding;
    Vec2 childAlignment = Anchor::centre;
    // The object takes the length of its contents, along the direction in which they grow.
    bool fitsContent = false;

protected:
    static bool IsPlaced(const Object& child) { return child.IsActiveSelf() && child.anchorMin == child.anchorMax; }
    // The rectangle within the padding, measured from the object's centre.
    Rect Inner() const;
    void FitTo(int axis, float contentLength);
    static void Place(Object& child, Vec2 topLeft);
};

// A row from left to right, or a column from top to bottom.
class LinearLayout : public LayoutGroup {
public:
    bool isVertical = false;
    float spacing = 0;
    // Across the line the children then fill the room; along it they share it equally.
    bool childControlWidth = false;
    bool childControlHeight = false;

private:
    void Arrange() override;
};

// Rows of equal cells, from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{};
    // With 0, as many as fit.
    int columns = 0;

private:
    void Arrange() override;
};

// Gives its object the width or the height of the text of its Label.
class TextFitter : public Layout {
public:
    TextFitter(bool fitsWidth, bool fitsHeight) : fitsWidth(fitsWidth), fitsHeight(fitsHeight) {}

private:
    void Arrange() override;

    const bool fitsWidth, fitsHeight;
};

}  // namespace hx
