/*
 * Sets up an object through chained setters, which write to the target and return a Node on the
 * same object. Lookups throw where the object's own would give null.
 */
#include "engine/scene/node.h"

namespace hx {

Node Node::Find(std::string_view path) const {
    const Ref<Object> found = target->Find(path);
    if (!found) throw std::logic_error(target->Path() + " has no " + std::string(path));
    return *found;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(target->Path() + " has no " + TypeName(type));
}

Node Node::Named(std::string name) const {
    target->name = std::move(name);
    return *this;
}

Node Node::Tagged(std::string tag) const {
    target->tag = std::move(tag);
    return *this;
}

Node Node::At(Vec2 position) const {
    target->position = position;
    return *this;
}

Node Node::Size(Vec2 size) const {
    target->size = size;
    return *this;
}

Node Node::Pivot(Vec2 pivot) const {
    target->pivot = pivot;
    return *this;
}

Node Node::Anchors(Vec2 min, Vec2 max) const {
    target->anchorMin = min;
    target->anchorMax = max;
    return *this;
}

Node Node::Scale(Vec2 factors) const {
    target->scale = factors;
    return *this;
}

Node Node::Rotate(float degrees) const {
    target->rotation = degrees;
    return *this;
}

Node Node::Alpha(float alpha) const {
    target->alpha = alpha;
    return *this;
}

Node Node::Hidden() const {
    target->SetActive(false);
    return *this;
}

Node Node::At(Vec2 anchor, Vec2 position) const { return Anchors(anchor, anchor).At(position); }

Node Node::Scale(float factor) const { return Scale(Vec2{factor, factor}); }

// The anchors span the whole parent, so the size is what the margins take away, and the position
// makes up for uneven ones. Left 10 and right 30 with a pivot of 0.5 give a width of -40 and an x
// of 10 - 40 * 0.5 = -10. The pivot is read here, so it must be set before this call.
Node Node::Stretch(Insets margins) const {
    const Vec2 low{margins.left, margins.bottom};
    const Vec2 high{margins.right, margins.top};
    return Anchors({0, 0}, {1, 1}).Size(-low - high).At(low - (low + high) * target->pivot);
}

}  // namespace hx
