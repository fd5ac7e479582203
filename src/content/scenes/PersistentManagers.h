// The objects that live for the whole run: the game state, the wallet, the sound manager
// and music, the remote settings loader. Every scene builder calls this, so a scene works
// even when it is the first one loaded (tests, a dropped-in scene); the managers build
// only when their shared instance is empty.
#pragma once

namespace eng {
class Scene;
}

namespace content {

void ensurePersistentManagers(eng::Scene& scene);

}  // namespace content
