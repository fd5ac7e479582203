// The emoji games show pictures by sprite name. Merged emoji are composed on first use by
// the content's picture maker, installed here; without one a name is shown as it is.
#pragma once

#include <functional>
#include <string>

namespace game {

class EmojiPictures {
public:
    // Makes sure the sprite `name` can be drawn (composes a merged emoji the first time).
    static inline std::function<void(const std::string&)> prepare;
    static void ensure(const std::string& name) {
        if (prepare && !name.empty()) prepare(name);
    }
};

}  // namespace game
