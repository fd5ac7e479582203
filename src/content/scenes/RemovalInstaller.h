// Fills a placed removal level's module ("tattoCleaningModule", left by the level template
// with the old tattoo and its patch triggers) with the removal flow: tattoToRemoveScript,
// the surfaces the machines clear (old ink, hair, ointment), the patches that clear them
// and the machines of the level's flow.
//
// The flow follows from the level's content: a level with ointment patches is shaved with
// the razor and soothed with the ointment, any other is cleaned with the laser.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {
class GameplayScript;
class draggableScript;
class tattoToRemoveScript;
}  // namespace game

namespace content {

// The scene's removal machines, handed to each removal level the scene places.
struct RemovalMachines {
    eng::Ref<game::draggableScript> laser, razor, ointment;
    float razorRadius = 60;  // world units of hair one stroke of the razor shaves
};

// Builds the removal flow into `module`; `levelRoot` is where the module waits while the
// rest of the level is hidden. Returns the flow's script, or null when the module has no
// old tattoo to remove.
game::tattoToRemoveScript* fillRemovalModule(eng::GameObject& module, eng::GameObject* levelRoot,
                                             const RemovalMachines& machines);

// Watches the drawing controller for the level it places and fills the level's removal
// module once, before the removal starts.
class RemovalInstaller : public eng::Component {
public:
    eng::Ref<game::GameplayScript> gameplay;
    RemovalMachines machines;

    void update() override;

private:
    eng::Ref<eng::GameObject> seenLevel_;
};

}  // namespace content
