/*
 * Numbers the shapes from 0 to 16, with -1 for none; inserting one shifts the values after it.
 */
#pragma once

namespace hx {

enum class ShapeType {
    None = -1,
    Remainder,
    Straight5,
    Jackknife5,
    JackknifeObtuse5,
    Xshape5,
    Gammashape5,
    Lambdashape5,
    Straight4,
    Diamond,
    Wye25,
    Straight3,
    Straight3b,
    Triangle,
    JackknifeR,
    Straight2,
    Remainder2,
    Straight1,
};

}  // namespace hx
