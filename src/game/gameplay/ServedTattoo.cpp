#include "game/gameplay/ServedTattoo.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/dontDestroyLevelScript.h"
#include "game/gameplay/PlayedLevel.h"
#include "game/studio/characterData.h"

namespace game {

bool ServedTattoo::putOn(characterData& customer, const DrawFromFile& drawFromFile, int savedMainLevel) {
    eng::GameObject* canvas = customer.Canvas_Obj.get();
    if (!canvas) {
        eng::Log::warning("studio: the served customer has no tattoo canvas; the tattoo is not shown");
        return false;
    }
    if (dontDestroyLevelScript* carrier = dontDestroyLevelScript::instance.get()) {
        const tattoPositionAndRotation* p = customer.placement(customer.poseToPlay);
        eng::GameObject* bone = p ? p->bodyPart.get() : nullptr;
        if (!bone) bone = canvas->parent();
        if (bone) {
            // The carrier was the drawing scene's screen canvas; on the body it is drawn in
            // the room, through the camera.
            if (auto* cv = carrier->canvasOBJ.get()) cv->setMode(eng::Canvas::Mode::World);
            const eng::Vec3 pos =
                canvas->rectTransform() ? canvas->rect().anchoredPosition3D() : canvas->transform().localPosition();
            carrier->changeParentFun(bone->transform(), pos, canvas->transform().localEulerAngles(),
                                     canvas->transform().localScale());
            return true;
        }
    }
    if (!drawFromFile) return false;
    // No carrier: the level this run placed last, else the saved main level.
    const PlayedLevel level = PlayedLevel::lastPlaced().value_or(PlayedLevel{LevelFolder::Main, savedMainLevel});
    drawFromFile(*canvas, level.folder, std::max(0, level.index));
    return false;
}

}  // namespace game
