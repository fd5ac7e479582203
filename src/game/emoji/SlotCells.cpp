/*
 * Feeds emoji sprites to a reel's scroll list and draws them into its recycled cells. A
 * SlotController keeps the data and installs the list's fillCell callback, which looks up a data
 * index and passes the entry to SetData. Reward flags and sounds come from the one list in
 * ReelScroller::instance, whichever reel owns the cell.
 */
#include "game/emoji/SlotCells.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"
#include "game/emoji/EmojiCatalog.h"
#include "game/emoji/ReelScroller.h"

namespace game {

std::string SlotCellView::sprite() const {
    auto* img = slotImage.get();
    return img ? img->sprite() : std::string{};
}

void SlotCellView::start() {
    if (!scroller) scroller = ReelScroller::instance;
}

void SlotCellView::SetData(const SlotData& data) {
    eng::Image* img = slotImage.get();
    if (!img) return;
    if (data.sprite.empty()) {
        // Only the alpha goes to 0: the image keeps its last sprite, so sprite() still returns
        // that name.
        img->setColor(img->color().withAlpha(0));
        return;
    }
    img->setSprite(data.sprite);
    img->setColor(eng::Color{1, 1, 1, 1});
    ReelScroller* shared = ReelScroller::instance.get();
    const int n = EmojiCatalog::numberOf(data.sprite);
    if (!shared || n <= 0) return;
    if (eng::Prefs::getInt(keys::RewardOnMix) != 0) {
        bool reward = n - 1 < static_cast<int>(shared->IsReward.size()) && shared->IsReward[static_cast<size_t>(n - 1)];
        if (auto* icon = RewardIcon.get()) icon->setActive(reward);
    }
    auto sources = img->gameObject().getAll<eng::AudioSource>();
    if (sources.empty()) return;
    // Sounds are stored in reverse: emoji 1 uses entry 49, emoji 50 entry 0, and emoji 51 gives
    // -1, which leaves the clip alone.
    int soundIndex = 50 - n;
    if (soundIndex >= 0 && soundIndex < static_cast<int>(shared->imagesSound.size()))
        if (auto* s = shared->imagesSound[static_cast<size_t>(soundIndex)].get()) sources[0]->clip = s->clip;
    if (sources.size() > 1)
        if (auto* s = shared->scrollingSound.get()) sources[1]->clip = s->clip;
}

void SlotController::start() {
    ReelScroller* list = scroller.get();
    if (!list) return;
    eng::Ref<SlotController> self(this);
    list->fillCell = [self](SlotCellView& cell, int dataIndex) {
        SlotController* c = self.get();
        if (!c || dataIndex < 0 || dataIndex >= static_cast<int>(c->_data.size())) return;
        cell.SetData(c->_data[static_cast<size_t>(dataIndex)]);
    };
    // Skipped when Reload has already built the list with this count.
    if (list->count() != static_cast<int>(_data.size())) list->reload(static_cast<int>(_data.size()));
}

void SlotController::Reload(const std::vector<std::string>& sprites) {
    _data.clear();
    // Dropping empty names shifts the indices: of "a", "", "b" the last gets data index 1.
    for (const auto& s : sprites)
        if (!s.empty()) _data.push_back(SlotData{s});
    if (auto* list = scroller.get()) {
        if (!list->fillCell) start();
        list->reload(static_cast<int>(_data.size()), 0);
    }
}

void SlotController::AddVelocity(float amount) {
    if (auto* list = scroller.get()) list->setVelocity(amount);
}

}  // namespace game
