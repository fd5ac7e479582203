// Any bytes as the saved game file: the store opens it (reading every foreign value it
// holds) or moves it aside and starts fresh, and is usable either way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/PrefsStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        std::string tmpl = (fs::temp_directory_path() / "ts-fuzz-prefs-XXXXXX").string();
        return fs::path(mkdtemp(tmpl.data()) ? tmpl : "/tmp/ts-fuzz-prefs");
    }();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) fs::remove_all(e.path(), ec);
    {
        std::ofstream f(dir / eng::PrefsStore::kFileName, std::ios::binary);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto store = eng::PrefsStore::open(dir.string());
    for (const auto& e : store->all()) {
        store->getInt(e.key);
        store->getFloat(e.key);
        store->getString(e.key);
    }
    store->setInt("fuzz", 1);
    if (store->getInt("fuzz") != 1) __builtin_trap();
    return 0;
}
