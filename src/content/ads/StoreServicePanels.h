// The store and network panels kept across scenes: the rate-us panel, the store's review
// panel (the house stand-in for a store review service), the no-internet panel and the
// periodic no-internet notice, and the A/B test resolver.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/StoreServices.h"

namespace eng {
class Scene;
}

namespace content {

// The store review service as a panel of our own: five stars, Submit or Not now.
class HouseStoreReview : public eng::Component, public game::StoreReviewService {
public:
    eng::Ref<eng::GameObject> panel;
    void requestReviewFlow(std::function<void(int)> done) override;
    void launchReviewFlow(std::function<void(int)> done) override;
    void answer(bool submitted);

private:
    std::function<void(int)> pending_;
};

void ensureStoreServices(eng::Scene& scene);

}  // namespace content
