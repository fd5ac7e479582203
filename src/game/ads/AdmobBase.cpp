/*
 * Decides from the system name's first 16 characters and memory whether ads run.
 */
#include "game/ads/AdmobBase.h"

namespace game {

bool AdmobBase::IsValidSDK() {
    bool badOs = operatingSystem.size() >= 16 && operatingSystem.compare(0, 16, "Android OS 8.1.0") == 0;
    return !(badOs && systemMemoryMb < 1024);
}

}  // namespace game
