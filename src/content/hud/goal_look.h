#pragma once

namespace hx {

class Image;
class Object;
struct NormaVanish;

// The deck deals the colours anew for each stage, so a goal's hue is a plate behind its picture.
void DressGoal(const NormaVanish* goal, Image& plate, Object& picture);

}  // namespace hx
