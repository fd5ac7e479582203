/*
 * Builds a message strip on a canvas of its own in the active scene, then hands its lifetime to a
 * tween that waits, fades the whole group and destroys the root.
 */
#include "engine/ui/Toast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace eng {

namespace {
constexpr int kSortingOrder = 30000;  // over every panel of the game
}

GameObject* Toast::show(const std::string& text, float seconds) {
    Engine* engine = Engine::current();
    Scene* scene = engine ? engine->scenes().activeScene() : nullptr;
    if (!scene) return nullptr;
    // The object name is what keeps toasts single: the previous one is found by it, so the root
    // must be created under the same name.
    if (GameObject* old = scene->find(kObjectName)) destroy(*old);

    GameObject& root = scene->create(kObjectName, TransformKind::Rect);
    root.add<Canvas>().setSortingOrder(kSortingOrder);
    auto& group = root.add<CanvasGroup>();
    // The raycaster skips a subtree whose group does not block, so presses reach whatever lies
    // beneath.
    group.setBlocksRaycasts(false);

    GameObject& strip = root.addChild("strip", TransformKind::Rect);
    RectTransform& rt = strip.rect();
    // Near the top, clear of the controls along the bottom of every screen.
    rt.setAnchors({0.5f, 1}, {0.5f, 1});
    rt.setPivot({0.5f, 1});
    rt.setSizeDelta({740, 140});  // between the button columns at the sides
    // Anchor and pivot are both top centre, so this puts the strip's top edge 190 below the
    // parent's.
    rt.setAnchoredPosition({0, -190});
    auto& back = strip.add<Image>();
    back.setColor(Color{0.08f, 0.05f, 0.14f, 0.86f});
    back.setRaycastTarget(false);

    GameObject& label = strip.addChild("text", TransformKind::Rect);
    label.rect().stretchToParent();
    label.rect().setSizeDelta({-40, -16});  // a margin inside the strip
    auto& t = label.add<Text>(text, 40);
    t.setColor(Color::white());
    t.setAlignment(Text::Align::MiddleCenter);
    t.setWrap(true);
    t.setBestFit(true, 24);
    t.setRaycastTarget(false);

    Ref<GameObject> ref(root);
    // The default 2.5 seconds plus the fade end after about 2.9. The callback holds a Ref, not a
    // pointer, because a newer toast may have destroyed this root first.
    tween::fade(group, 0, 0.4f).setDelay(seconds).setUnscaled().onComplete([ref] {
        if (GameObject* g = ref.get()) destroy(*g);
    });
    return &root;
}

}  // namespace eng
