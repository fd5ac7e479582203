// Per-customer data of the studio's customer templates. The pose index is shared by the
// whole run: the splash resets it, the hub moves it on.
#pragma once

namespace game {

class characterData {
public:
    static inline int posses_index = 0;
};

}  // namespace game
