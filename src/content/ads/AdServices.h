// The run's ad and analytics objects, made once and kept across scenes: the analytics
// wrapper, the two house ad networks with their views, the direct network's manager with
// its banner slots, the mediation wrappers, the connectivity check and the ad facade.
// Without ads (--ads none) only the analytics wrapper is made.
#pragma once

namespace eng {
class Scene;
}

namespace content {

void ensureAdServices(eng::Scene& scene);

}  // namespace content
