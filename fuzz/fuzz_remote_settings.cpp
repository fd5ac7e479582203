// Any bytes as the remote configuration document: checked values within their ranges (the
// defaults for whatever is missing or bad), never a crash. A value outside its range aborts
// so the fuzzer reports it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/services/RemoteSettingValues.h"

namespace {
void require(bool ok) {
    if (!ok) std::abort();
}
bool within(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json doc = nlohmann::json::object();
    std::string why;
    if (!game::parseRemoteDocument(text, doc, why)) {
        require(!why.empty());
        doc = nlohmann::json::object();
    }
    const game::RemoteSettingValues v = game::checkRemoteSettings(doc);
    require(within(v.adTimer, 5, 3600));
    require(within(v.pingThreshold, 1, 60000));
    require(within(v.isBgOnOff, 0, 1));
    require(within(v.directGameplay, 0, 2));
    require(within(v.forceWorking, 0, 100));
    require(within(v.adFirstTest, 0, 100));
    require(within(v.adsABTestTimer, 0, 100));
    for (const std::string* s : {&v.notificationTitle01, &v.notificationTitle02, &v.notificationText01,
                                 &v.notificationText02})
        require(s->size() <= 200);
    require(v.gameAnalytics.is_object());
    for (const auto& item : v.gameAnalytics.items()) require(item.value().is_string());
    // The cached copy is the document dumped again; it must read back to the same values.
    if (!doc.empty()) {
        nlohmann::json again;
        std::string why2;
        require(game::parseRemoteDocument(doc.dump(2), again, why2));
        const game::RemoteSettingValues w = game::checkRemoteSettings(again);
        require(w.adTimer == v.adTimer && w.pingThreshold == v.pingThreshold &&
                w.notificationText01 == v.notificationText01 && w.gameAnalytics == v.gameAnalytics);
    }
    return 0;
}
