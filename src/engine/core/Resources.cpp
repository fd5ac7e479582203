/*
 * Keeps a table of templates by path and builds objects from them. load() looks in the table
 * first, then asks the resolvers in the order they were added and stores the first hit, so later
 * loads of that path skip the resolvers. instantiate() runs a template's builder on a new child
 * object. The table and the resolver list are function-local statics, so they exist by the time
 * anything registers.
 */
#include "engine/core/Resources.h"

#include <map>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
std::map<std::string, std::unique_ptr<Template>, std::less<>>& table() {
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> t;
    return t;
}
std::vector<std::function<bool(const std::string&, Template&)>>& resolvers() {
    static std::vector<std::function<bool(const std::string&, Template&)>> r;
    return r;
}
}  // namespace

void Resources::registerTemplate(const std::string& path, std::function<void(GameObject&)> build) {
    // Registering a path again frees its earlier Template, so a pointer that load() returned for
    // it must not be used afterwards.
    table()[path] = std::make_unique<Template>(Template{path, std::move(build)});
}

void Resources::addResolver(std::function<bool(const std::string&, Template&)> r) { resolvers().push_back(std::move(r)); }

const Template* Resources::load(const std::string& path) {
    auto it = table().find(path);
    if (it != table().end()) return it->second.get();
    for (auto& r : resolvers()) {
        auto t = std::make_unique<Template>();
        if (r(path, *t)) {
            t->path = path;
            const Template* out = t.get();
            table()[path] = std::move(t);
            return out;
        }
    }
    Log::warning("no resource at \"" + path + "\"");
    return nullptr;
}

bool Resources::exists(const std::string& path) {
    if (table().count(path)) return true;
    // Scratch space for the resolvers: a hit here is not stored, so load() resolves the path
    // again.
    Template t;
    for (auto& r : resolvers())
        if (r(path, t)) return true;
    return false;
}

GameObject& Resources::instantiate(const Template& t, GameObject& parent) {
    // Keeps the part after the last slash: "Panels/Shop" gives "Shop(Clone)".
    std::string name = t.path.substr(t.path.rfind('/') == std::string::npos ? 0 : t.path.rfind('/') + 1);
    BuildScope scope;
    GameObject& obj = parent.addChild(name + "(Clone)");
    if (t.build) t.build(obj);
    return obj;
}

std::vector<std::string> Resources::paths(std::string_view prefix) {
    std::vector<std::string> out;
    // Lists stored templates in path order; paths that a resolver could supply but has not yet
    // loaded are absent.
    for (auto& [k, v] : table())
        if (k.rfind(prefix, 0) == 0) out.push_back(k);
    return out;
}

}  // namespace eng
