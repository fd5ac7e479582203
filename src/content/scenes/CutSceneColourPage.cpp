// The colour page of the cut scene: six emoji drawn as grey shadows on a panel and a paint
// pen beside them. The player drags the pen (DragScript); it leaves paint dabs wherever its
// tip goes, and each shadow that a dab touches (colorPrefabScript) swallows the dab and
// shows its emoji in full colour. The last one to take its colour brings a word of praise.
#include "content/ui/Bursts.h"
#include "content/scenes/CutSceneColourPage.h"

#include <memory>
#include <string>
#include <vector>

#include "content/emoji/EmojiArt.h"
#include "content/ui/ButtonFeel.h"
#include "content/ui/Palette.h"
#include "content/ui/UiBuilder.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/emoji/EmojiCatalog.h"
#include "game/emoji/EmojiPictures.h"
#include "game/gameplay/DragScript.h"
#include "game/gameplay/colorPrefabScript.h"

namespace content {

namespace {

using eng::GameObject;
using eng::Vec2;

constexpr const char* kDabTemplate = "CutScene/Circle_Prefab";
constexpr int kPictures[] = {1, 8, 16, 23, 30, 41};
constexpr float kPiece = 200;

// A paint dab: a soft disc 60 px across at the full scale of 100 the pen grows it to, with a
// moving trigger so the shadows notice it.
const eng::Template* dabTemplate() {
    if (!eng::Resources::exists(kDabTemplate))
        eng::Resources::registerTemplate(kDabTemplate, [](GameObject& root) {
            if (auto* r = root.rectTransform()) r->setSizeDelta({0.6f, 0.6f});
            auto& img = root.add<eng::Image>("ui/round_white");
            img.setColor(eng::Color{1.0f, 0.45f, 0.7f, 0.75f});
            img.setRaycastTarget(false);
            auto& c = root.add<eng::CircleCollider2D>();
            c.setRadius(0.25f);
            c.setDynamic(true);
        });
    return eng::Resources::load(kDabTemplate);
}

// One emoji waiting for colour: its grey shadow carries the trigger, the coloured glyph
// is its hidden child.
game::colorPrefabScript& piece(GameObject& canvas, int index, int number, Vec2 at) {
    const std::string sprite = game::EmojiCatalog::glyphSprite(number);
    game::EmojiPictures::ensure(sprite);
    auto& shadow = ui::image(canvas, "piece_" + std::to_string(index), sprite, at, {kPiece, kPiece});
    shadow.setColor(eng::Color{0.32f, 0.27f, 0.45f, 0.45f});
    shadow.setRaycastTarget(false);
    GameObject& obj = shadow.gameObject();
    obj.add<eng::CircleCollider2D>().setRadius(kPiece * 0.42f);
    auto& colour = ui::image(obj, "colour", sprite, {0, 0}, {kPiece, kPiece});
    colour.setRaycastTarget(false);
    colour.gameObject().setActive(false);
    // The colour arrives with a pop.
    ui::popWhenShown(colour.gameObject(), "pop");
    auto& reveal = obj.add<game::colorPrefabScript>();
    reveal.revealed = colour.gameObject();
    return reveal;
}

// The praise of a finished page: a word and a burst of stars over the emoji.
struct Praise {
    eng::Ref<GameObject> word;
    eng::Ref<eng::ParticleSystem> burst;
};

Praise buildPraise(GameObject& page) {
    auto& word = ui::text(page, "lovely", "Lovely!", 96, {0, 135}, {700, 140}, palette::yellow);
    word.setOutline(eng::Color{0.5f, 0.2f, 0.05f, 0.8f}, 6);
    word.gameObject().setActive(false);
    auto& burst = ui::burst(page, "praiseBurst", {0, 135});
    return {eng::Ref<GameObject>(word.gameObject()), eng::Ref<eng::ParticleSystem>(burst)};
}

}  // namespace

GameObject& buildCutSceneColourPage(GameObject& parent) {
    emoji::installPictures();
    GameObject& page = ui::rect(parent, "colourPage", {0, 140}, {900, 1200});
    auto& panel = ui::sliced(page, "panel", "ui/panel", {0, 60}, {860, 1000});
    panel.setRaycastTarget(false);
    ui::text(page, "title", "Colour them in!", 50, {0, 490}, {700, 80}, palette::white, true)
        .setOutline(eng::Color{0, 0, 0, 0.3f}, 3);

    // The paint stays on the panel's cream page.
    GameObject& canvas = ui::rect(page, "paintCanvas", {0, -5}, {800, 770});
    auto& area = canvas.add<eng::Image>("ui/white");
    area.setRaycastTarget(false);
    canvas.add<eng::Mask>().setShowMaskGraphic(false);
    std::vector<game::colorPrefabScript*> pieces;
    for (int i = 0; i < 6; ++i) {
        const Vec2 at{(i % 3 - 1) * 250.0f, i < 3 ? 275.0f : 5.0f};
        pieces.push_back(&piece(canvas, i, kPictures[i], at));
    }

    ui::text(page, "hint", "Drag the pen over the emoji", 40, {-60, -370}, {640, 60}, palette::ink);

    // The pen, upright, its tip at the bottom of its picture; a press on its body picks it up.
    auto& pen = ui::image(page, "paintPen", "tools/paint_pen_1", {330, -220}, {100, 262});
    pen.setRaycastTarget(false);
    GameObject& penObj = pen.gameObject();
    auto& grab = penObj.add<eng::CircleCollider2D>();
    grab.setRadius(110);
    grab.setOffset({0, 30});
    GameObject& tip = ui::rect(penObj, "pointerPin", {0, -128}, {4, 4});
    auto& drag = penObj.add<game::DragScript>();
    drag.paintingCirlce = dabTemplate();
    drag.canvasObj = canvas;
    drag.pointerPin = tip;
    drag.grabArea = grab;

    // When the last emoji takes its colour the page cheers.
    Praise praise = buildPraise(page);
    auto left = std::make_shared<int>(static_cast<int>(pieces.size()));
    for (game::colorPrefabScript* p : pieces)
        p->onReveal = [left, praise] {
            if (--*left != 0) return;
            if (GameObject* w = praise.word.get()) {
                w->setActive(true);
                w->transform().setLocalScale(0.0f);
                eng::tween::scale(w->transform(), 1.0f, 0.4f).setEase(eng::Ease::OutBack);
            }
            if (auto* b = praise.burst.get()) b->play();
        };
    return page;
}

}  // namespace content
