/*
 * Keeps the customer table in use and fills it from JSON text. Loading reads the file, checks
 * customer by customer into a separate list, and swaps that list in only when every entry passed.
 * Any failure puts the built-in customer in its place, so the table is not left empty by a bad
 * file. Code that uses the table can therefore index poses and look up the tattoo bone without
 * checking again.
 */
#include "content/characters/CustomerTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/shop/DataFile.h"
#include "game/shop/JsonWhole.h"

namespace content {

namespace {

// The table starts as the built-in customer on first use, so current() has an entry even before
// loadFrom() is called.
std::vector<CustomerLook>& inUse() {
    static std::vector<CustomerLook> table = CustomerTable::builtIn();
    return table;
}

// Accepts exactly two numbers and leaves `out` untouched otherwise.
bool readPoint(const nlohmann::json& j, eng::Vec2& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

// Expects a fresh `c`, because poses are appended to it. On failure `why` holds the reason and `c`
// may be half filled, so the caller must drop it. The returns use the comma operator: the reason
// is assigned first, then false is returned.
bool readCustomer(const nlohmann::json& j, CustomerLook& c, std::string& why) {
    if (!j.is_object()) return why = "not an object", false;
    if (!j.contains("art") || !j["art"].is_string() || j["art"].get<std::string>().empty())
        return why = "no art", false;
    c.art = j["art"].get<std::string>();
    if (!j.contains("mouth") || !readPoint(j["mouth"], c.mouth)) return why = "no mouth point", false;
    if (!j.contains("bones") || !j["bones"].is_object()) return why = "no bones", false;
    for (size_t i = 0; i < CustomerLook::kBones.size(); ++i) {
        const char* name = CustomerLook::kBones[i];
        // A bone that is not listed becomes a null value here and fails the object test below, so
        // all five bones must be given.
        const nlohmann::json& b = j["bones"].value(name, nlohmann::json());
        CustomerLook::BodyPart& part = c.bones[i];
        if (!b.is_object() || !b.contains("at") || !readPoint(b["at"], part.at) || !b.contains("width") ||
            !b["width"].is_number() || b["width"].get<float>() <= 0)
            return why = std::string("bone ") + name + " needs a point and a width", false;
        part.width = b["width"].get<float>();
        part.tilt = b.value("tilt", 0.0f);
    }
    c.tattooBone = j.value("tattooBone", std::string());
    // A missing name is refused here as well as a misspelt one, since neither matches a bone.
    bool known = false;
    for (const char* name : CustomerLook::kBones) known = known || c.tattooBone == name;
    if (!known) return why = "tattooBone \"" + c.tattooBone + "\" is not one of the bones", false;
    if (!j.contains("poses") || !j["poses"].is_array() || j["poses"].empty()) return why = "no poses", false;
    for (const auto& a : j["poses"]) {
        if (!a.is_number()) return why = "a pose is not an angle", false;
        c.poses.push_back(a.get<float>());
    }
    if (!game::wholeField(j, "poseToPlay", 0, c.poseToPlay)) return why = "poseToPlay is not a whole number", false;
    // Tested after the poses are read, as their number sets the range: three poses allow 0 to 2.
    if (c.poseToPlay < 0 || c.poseToPlay >= static_cast<int>(c.poses.size()))
        return why = "poseToPlay is not one of its poses", false;
    if (!game::wholeField(j, "voice", -1, c.voice)) return why = "voice is not a whole number", false;
    return true;
}

}  // namespace

const CustomerLook::BodyPart& CustomerLook::bone(const std::string& name) const {
    for (size_t i = 0; i < kBones.size(); ++i)
        if (name == kBones[i]) return bones[i];
    return bones[3];  // the forearm
}

// The poses are facing the camera and 32 degrees to either side of that. The voice stays at -1, so
// this customer is silent.
std::vector<CustomerLook> CustomerTable::builtIn() {
    CustomerLook c;
    c.art = "characters/c0";
    c.mouth = {0, 804};
    c.bones = {{{{0, 752}, 42, 0}, {{76, 701}, 32, 0}, {{95, 604}, 42, 10}, {{114, 452}, 37, 3}, {{42, 156}, 52, 1}}};
    c.tattooBone = "forearm";
    c.poses = {180, 148, 212};
    return {c};
}

bool CustomerTable::parse(const std::string& text, std::vector<CustomerLook>& out, std::string& error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("customers") || !doc["customers"].is_array() ||
        doc["customers"].empty()) {
        error = "not an object with a list of customers";
        return false;
    }
    // Entries gather here so that `out` changes only on full success; one bad customer refuses the
    // whole table. Customers are numbered from 0 in the error text.
    std::vector<CustomerLook> list;
    for (size_t i = 0; i < doc["customers"].size(); ++i) {
        CustomerLook c;
        std::string why;
        if (!readCustomer(doc["customers"][i], c, why)) {
            error = "customer " + std::to_string(i) + ": " + why;
            return false;
        }
        list.push_back(std::move(c));
    }
    out = std::move(list);
    return true;
}

bool CustomerTable::loadFrom(const std::string& path) {
    // This text stays when the file gives no content; a failed parse() replaces it with its own
    // reason.
    std::string error = "cannot be read";
    std::vector<CustomerLook> list;
    if (std::optional<std::string> text = game::readDataFile(path); text && parse(*text, list, error)) {
        inUse() = std::move(list);
        return true;
    }
    eng::logf(eng::LogLevel::Warning, "studio: customer table ", path, ": ", error, "; one built-in customer comes");
    inUse() = builtIn();
    return false;
}

const std::vector<CustomerLook>& CustomerTable::current() { return inUse(); }

}  // namespace content
