// Templates by resource path ("Zavrel_Levels/3", "ShopPanel"): builder functions that fill
// a fresh object, registered by the content at start-up. instantiate() makes a copy under
// a parent, with lifecycle calls held back until the copy is wired.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

struct Template {
    std::string path;
    std::function<void(GameObject& root)> build;
};

class Resources {
public:
    static void registerTemplate(const std::string& path, std::function<void(GameObject&)> build);
    // Templates may also be found by a resolver (data folders scanned on demand); it returns
    // false when it has nothing for the path.
    static void addResolver(std::function<bool(const std::string& path, Template& out)> resolver);
    // nullptr (and a log line) when nothing is registered under the path.
    static const Template* load(const std::string& path);
    static bool exists(const std::string& path);
    static GameObject& instantiate(const Template& t, GameObject& parent);
    static std::vector<std::string> paths(std::string_view prefix = {});
};

}  // namespace eng
