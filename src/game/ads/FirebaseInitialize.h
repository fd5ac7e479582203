// The analytics wrapper as the game calls it: design and progression events. Events go to
// the debug log and to an in-memory record that tests and the local sink read; the
// analytics services plug in behind it.
#pragma once

#include <string>
#include <vector>

namespace game {

class FirebaseInitialize {
public:
    static void designEvent(const std::string& name);
    // status "Start" / "Complete"; name like "Level3".
    static void progressionEvent(const std::string& status, const std::string& name);
    static const std::vector<std::string>& recorded();
    static void clearRecorded();
};

}  // namespace game
