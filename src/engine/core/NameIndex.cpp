/*
 * Keeps one counted entry per name in a shared map, dropping it when the last holder leaves.
 */
#include "engine/core/NameIndex.h"

namespace eng {

std::unordered_map<std::string, NameIndex::Entry, NameIndex::Hash, std::equal_to<>>& NameIndex::map() {
    static std::unordered_map<std::string, Entry, Hash, std::equal_to<>> m;
    return m;
}

void NameIndex::add(const std::string& name, GameObject* obj) {
    Entry& e = map()[name];
    ++e.count;
    // A second holder clears the pointer, because neither object is then the only one.
    e.only = e.count == 1 ? obj : nullptr;
}

void NameIndex::remove(const std::string& name, GameObject* obj) {
    auto it = map().find(name);
    if (it == map().end()) return;
    Entry& e = it->second;
    // Erasing the entry invalidates pointers that lookup() returned for it.
    if (--e.count <= 0) {
        map().erase(it);
        return;
    }
    // Which object is left is unknown until a search finds it again.
    if (e.only == obj || e.count == 1) e.only = nullptr;
}

NameIndex::Entry* NameIndex::lookup(std::string_view name) {
    // The transparent hash lets this search run without building a std::string.
    auto it = map().find(name);
    return it == map().end() ? nullptr : &it->second;
}

}  // namespace eng
