// The studio gallery: the tattoos served so far, each in the colours the player painted,
// with its accuracy and stars, and the total of stars.
//
// Entry i is shown once i customers have been served ("currentLevelForCatalog"). Each
// coloured part takes the colour saved under the entry's level name + the part's object
// name ("r,g,b", 0 to 255); a missing or malformed colour ends the colouring silently.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/shop/HubHooks.h"

namespace eng {
class CanvasGroup;
class Image;
class Text;
}  // namespace eng

namespace game {

class catalogController : public eng::Component {
public:
    static inline eng::Ref<catalogController> instance;

    struct Entry {
        std::string levelName;
        eng::Ref<eng::GameObject> catalogParent;
        std::vector<eng::Ref<eng::Image>> coloredparts;
    };

    HubHooks hub;
    eng::Ref<eng::CanvasGroup> catalogPanel;
    eng::Ref<eng::Text> totatStarsText;
    std::vector<Entry> gameLevels;
    eng::Ref<eng::GameObject> catalog_itemNotFound;
    std::vector<std::string> parts;  // run time: the colour texts last read
    // Builds the pictures of entry i the first time it is shown (the content reads the
    // level then, so a hub visit that never opens the gallery reads no level files).
    std::function<void(int index)> buildEntry;
    // Whether the tattoo of entry i was served (unset: every entry counts as served). The
    // count of served customers reveals that many served entries, in list order, so the
    // gallery shows what the player actually drew.
    std::function<bool(int index)> wasServed;
    // Puts entry i at place `slot` of the grid (unset: entries keep their places).
    std::function<void(int index, int slot)> placeEntry;

    void awake() override;
    void start() override;

    void openCatalogPanel();
    void closeCatalogPanel();
    void close_catalog_sub();
    void updateMyCatalog();
    void updateTotalStars();


    // The entries the count reveals, in the order they are shown.
    std::vector<int> revealedEntries(int count) const;

private:
    std::vector<bool> built_;
    bool closing_ = false;
};

}  // namespace game
