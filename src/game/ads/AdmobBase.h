// The base of the ad components: the device test that decides whether ads may run at all.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class AdmobBase : public eng::Component {
public:
    // What the device reports about itself (set by the program at start).
    static inline std::string operatingSystem = "Linux desktop";
    static inline int systemMemoryMb = 4096;
    // False on the one device family that crashes in the network's code: "Android OS 8.1.0"
    // with less than 1024 MB of memory.
    static bool IsValidSDK();
};

}  // namespace game
