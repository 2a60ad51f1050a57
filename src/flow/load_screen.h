#pragma once

#include <string>

#include "framework/singleton_behaviour.h"

namespace hx {

// The curtain that hides heavy work and reloads. It outlives the scene, so it is still closed when the next one starts.
class LoadScreen : public SingletonBehaviour<LoadScreen> {
public:
    std::string trgIn = "TrgIn";
    std::string trgOut = "TrgOut";
    std::string eventStartIdle = "StartIdle";

    static void ToLoading();
    static void FromLoading();
    // The curtain is fully closed.
    static bool IsLoadScreenLoadingLoop();
    // True once for each opening, when it is over.
    static bool CheckStartLoop();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ToLoadingCore();
    void FromLoadingCore();
};

}  // namespace hx
