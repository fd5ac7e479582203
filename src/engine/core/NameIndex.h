// How many live objects carry each name, and which one when there is exactly one, so
// GameObject::findDeep answers most look-ups without walking the tree: a name no object
// has is a miss at once, and a name only one object has is found by checking that object
// is below the one searched from. Only names shared by several objects need the walk.
// Objects register themselves (construction, rename, destruction); single thread only.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class GameObject;

class NameIndex {
public:
    struct Entry {
        int count = 0;
        GameObject* only = nullptr;  // the one object of that name, when known
    };

    static void add(const std::string& name, GameObject* obj);
    static void remove(const std::string& name, GameObject* obj);
    // nullptr when no live object has the name.
    static Entry* lookup(std::string_view name);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static std::unordered_map<std::string, Entry, Hash, std::equal_to<>>& map();
};

}  // namespace eng
