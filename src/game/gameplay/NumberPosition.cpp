/*
 * On waking, picks one of two sprite pairs for the progress bar from the fill each level adds, and
 * with the second pair also shows the number and shifts three rects sideways.
 */
#include "game/gameplay/NumberPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"

namespace game {

void NumberPosition::awake() {
    // With no GameManager the share is 0.25, which takes the four-level branch of layOut().
    float fill = GameManager::Instance ? GameManager::Instance->FillValuePerLvl : 0.25f;
    layOut(fill);
}

void NumberPosition::layOut(float fillPerLevel) {
    auto sprites = [this](const std::string& back, const std::string& fill) {
        if (auto* b = progressLevelsFillerBackImage.get()) b->setSprite(back);
        if (auto* f = progressLevelsFiller.get()) f->setSprite(fill);
    };
    // Exactly a quarter means a four-level step; the bar's art was drawn for that count.
    if (fillPerLevel == 0.25f) {
        sprites(SpWith4_1, SpWith4_2);
        // Returning here leaves the number and the three rects as the scene set them.
        return;
    }
    if (auto* n = Number.get()) n->setActive(true);
    sprites(SpWith5_1, SpWith5_2);
    auto moveX = [](eng::GameObject* o, float x) {
        eng::RectTransform* r = o ? o->transform().asRect() : nullptr;
        if (r) r->setAnchoredPosition3D({x, r->anchoredPosition().y, 0});
    };
    moveX(parentPos.get(), ParentPosX);
    moveX(EqualPos.get(), EqualPosX);
    moveX(PicPos.get(), PicPosX);
}

}  // namespace game
