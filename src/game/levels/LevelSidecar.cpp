/*
 * Parses the JSON sidecar of a level into optional settings, so that an absent value stays
 * distinct from one that is set. A reader wraps each JSON object: it hands out typed values by
 * key, keeps the first error in a string shared with the other readers, and marks keys as used so
 * the rest can be reported. Top-level fields come first, then removal, splines and areas. A wrong
 * type or range fails the whole parse, while an unknown key only warns. Use the settings only when
 * parsing succeeds.
 */
#include "game/levels/LevelSidecar.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace game {

using nlohmann::json;

namespace {

// "lineColor" and "lineColour" mean the same.
std::string canonical(const std::string& key) {
    std::string k = key;
    // Moving on by 6, the length of "Colour", continues after the replacement. "selectionColors"
    // becomes "selectionColours"; a key already spelt "Colour" does not contain "Color" and stays
    // as it is.
    for (size_t at = k.find("Color"); at != std::string::npos; at = k.find("Color", at + 6)) {
        k.replace(at, 5, "Colour");
    }
    return k;
}

// Reads typed values out of one JSON object, remembering the first problem.
class Reader {
public:
    // Keeps pointers into `obj` and references to `error` and `warnings`, so all three must
    // outlive the reader. Callers check first that `obj` is a JSON object.
    Reader(const json& obj, std::string where, std::string& error, std::vector<std::string>& warnings)
        : where_(std::move(where)), error_(error), warnings_(warnings) {
        for (auto it = obj.begin(); it != obj.end(); ++it) fields_.push_back({canonical(it.key()), &it.value(), false});
    }

    // Looks at the shared error string, so a problem recorded by another reader counts too, and
    // the string must be empty when parsing starts.
    bool ok() const { return error_.empty(); }

    // Call last: every key nobody asked for is reported.
    void reportUnknown() {
        for (const Field& f : fields_) {
            if (!f.used) warnings_.push_back(where_ + "unknown key \"" + f.key + "\" ignored");
        }
    }

    // Marks the key as used even when its value is null, so an explicit null means "not set" and
    // draws no warning. Ask for keys in the "Colour" spelling, since stored names are already
    // converted. If an object has both spellings, the first one found wins and the other is
    // reported.
    const json* find(const char* key) {
        for (Field& f : fields_) {
            if (f.key == key) {
                f.used = true;
                return f.value->is_null() ? nullptr : f.value;
            }
        }
        return nullptr;
    }

    // Like the other typed readers, leaves `out` untouched when the key is absent, null or of the
    // wrong type; only a wrong type records an error.
    void string(const char* key, std::optional<std::string>& out) {
        if (const json* v = find(key)) {
            if (!v->is_string()) return bad(key, "a string");
            out = v->get<std::string>();
        }
    }

    void boolean(const char* key, std::optional<bool>& out) {
        if (const json* v = find(key)) {
            if (!v->is_boolean()) return bad(key, "true or false");
            out = v->get<bool>();
        }
    }

    void number(const char* key, std::optional<float>& out, bool positive = false) {
        if (const json* v = find(key)) {
            float f;
            // Sign is tested after narrowing to float, so a tiny double that rounds to 0 is
            // refused where a positive value is needed.
            if (!toFloat(*v, f) || (positive && !(f > 0))) return bad(key, positive ? "a number above 0" : "a number");
            out = f;
        }
    }

    // [x, y] or [x, y, z]; z defaults to 0.
    void position(const char* key, std::optional<eng::Vec3>& out) {
        if (const json* v = find(key)) {
            float c[3] = {0, 0, 0};
            if (!v->is_array() || v->size() < 2 || v->size() > 3) return bad(key, "[x, y] or [x, y, z]");
            for (size_t i = 0; i < v->size(); ++i) {
                if (!toFloat((*v)[i], c[i])) return bad(key, "[x, y] or [x, y, z]");
            }
            out = eng::Vec3{c[0], c[1], c[2]};
        }
    }

    // A number (uniform) or [x, y] / [x, y, z] with missing parts 1.
    void scale(const char* key, std::optional<eng::Vec3>& out) {
        if (const json* v = find(key)) {
            // [2, 3] gives (2, 3, 1) and a plain 2 gives (2, 2, 2). Zero and negative factors are
            // refused.
            float c[3] = {1, 1, 1};
            if (v->is_number()) {
                if (!toFloat(*v, c[0]) || !(c[0] > 0)) return bad(key, "a scale above 0");
                out = eng::Vec3{c[0], c[0], c[0]};
                return;
            }
            if (!v->is_array() || v->size() < 2 || v->size() > 3) return bad(key, "a number or [x, y] / [x, y, z]");
            for (size_t i = 0; i < v->size(); ++i) {
                if (!toFloat((*v)[i], c[i]) || !(c[i] > 0)) return bad(key, "a scale above 0");
            }
            out = eng::Vec3{c[0], c[1], c[2]};
        }
    }

    void colour(const char* key, std::optional<eng::Color>& out) {
        if (const json* v = find(key)) {
            eng::Color c;
            if (!toColour(*v, c)) return bad(key, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
            out = c;
        }
    }

    void colours(const char* key, std::optional<std::vector<eng::Color>>& out) {
        if (const json* v = find(key)) {
            if (!v->is_array() || v->size() < 3) return bad(key, "a list of at least 3 colours");
            // Filled apart from `out`, so one bad entry leaves the setting unset instead of half a
            // list.
            std::vector<eng::Color> list;
            for (const json& e : *v) {
                eng::Color c;
                if (!toColour(e, c)) return bad(key, "a list of colours \"#rrggbb\"");
                list.push_back(c);
            }
            out = std::move(list);
        }
    }

    // Later problems do not replace the first, so a caller can read a whole group of fields and
    // test ok() once afterwards.
    void bad(const char* key, const char* expected) {
        if (error_.empty()) error_ = where_ + "\"" + key + "\" must be " + expected;
    }


private:
    // Refuses non-finite values and anything beyond a million either way before the cast to float.
    // A number written as a string fails too.
    static bool toFloat(const json& v, float& out) {
        if (!v.is_number()) return false;
        double d = v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e6) return false;
        out = static_cast<float>(d);
        return true;
    }

    // Lengths 7 and 9 are the hash plus six or eight digits, so the short form "#abc" is refused.
    // The fallback has negative channels, which hex digits cannot produce, so it cannot be
    // confused with a real colour.
    static bool toColour(const json& v, eng::Color& out) {
        if (!v.is_string()) return false;
        std::string s = v.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        const eng::Color bad{-1, -1, -1, -1};
        eng::Color c = eng::Color::fromHex(s.c_str(), bad);
        if (c == bad) return false;
        out = c;
        return true;
    }

    struct Field {
        std::string key;
        const json* value;
        bool used;
    };
    std::string where_;
    std::string& error_;
    std::vector<std::string>& warnings_;
    std::vector<Field> fields_;
};

// Calls `each(key, object, where)` for every entry of a per-spline or per-area section,
// which may be an array (by position) or an object (by id).
template <class Each>
bool forEachEntry(const json& section, const char* name, std::string& error, Each each) {
    if (section.is_array()) {
        for (size_t i = 0; i < section.size(); ++i) {
            const json& e = section[i];
            // A null holds a place: [null, {...}] leaves item 0 at its defaults and gives the
            // settings to item 1.
            if (e.is_null()) continue;
            if (!e.is_object()) {
                error = std::string(name) + "[" + std::to_string(i) + "] must be an object";
                return false;
            }
            SidecarKey key{static_cast<int>(i), {}};
            if (!each(key, e, std::string(name) + "[" + std::to_string(i) + "]: ")) return false;
        }
        return true;
    }
    if (section.is_object()) {
        for (auto it = section.begin(); it != section.end(); ++it) {
            if (!it.value().is_object()) {
                error = std::string(name) + ".\"" + it.key() + "\" must be an object";
                return false;
            }
            // Index -1 with an id marks an entry addressed by name; array entries carry their
            // position and an empty id.
            SidecarKey key{-1, it.key()};
            if (!each(key, it.value(), std::string(name) + ".\"" + it.key() + "\": ")) return false;
        }
        return true;
    }
    error = std::string("\"") + name + "\" must be an array or an object";
    return false;
}

// Expects `root` to be an object. `out` may be partly filled when this returns false, because
// values are stored as they are read.
bool parseObject(const json& root, SidecarSettings& out, std::string& error, std::vector<std::string>& warnings) {
    Reader r(root, "", error, warnings);
    r.string("levelName", out.levelName);
    r.string("sprite", out.sprite);
    r.number("lineWidth", out.lineWidth, true);
    r.colour("lineColour", out.lineColour);
    r.number("blobScale", out.blobScale, true);
    r.boolean("isSoapPartCleaning", out.isSoapPartCleaning);
    r.boolean("isDisableSolidPNG", out.isDisableSolidPNG);
    r.boolean("isFirstTattoClean", out.isFirstTattoClean);
    r.boolean("complicated", out.complicated);
    r.position("defaultPosition", out.defaultPosition);
    r.scale("defaultScale", out.defaultScale);
    r.position("levelCompletePosition", out.levelCompletePosition);
    r.scale("levelCompleteScale", out.levelCompleteScale);
    if (!r.ok()) return false;

    if (const json* removal = r.find("removal")) {
        if (!removal->is_object()) {
            error = "\"removal\" must be an object";
            return false;
        }
        Reader rr(*removal, "removal: ", error, warnings);
        std::optional<std::string> kind;
        rr.string("kind", kind);
        rr.number("patchRadius", out.patchRadius, true);
        rr.number("ointmentRadius", out.ointmentRadius, true);
        if (!rr.ok()) return false;
        // Without a kind the setting stays unset and assembly picks the default. The comparison is
        // case-sensitive, so "Laser" is an error.
        if (kind) {
            if (*kind == "laser") {
                out.removalKind = RemovalKind::Laser;
            } else if (*kind == "razor") {
                out.removalKind = RemovalKind::Razor;
            } else {
                error = "removal: \"kind\" must be \"laser\" or \"razor\", not \"" + *kind + "\"";
                return false;
            }
        }
        rr.reportUnknown();
    }

    if (const json* splines = r.find("splines")) {
        // A false return from the callback ends the walk at the first bad entry, with its message
        // already in the shared error string.
        bool ok = forEachEntry(*splines, "splines", error, [&](const SidecarKey& key, const json& e, std::string where) {
            Reader sr(e, std::move(where), error, warnings);
            SplineSettings s;
            s.key = key;
            sr.number("speed", s.speed, true);
            sr.number("penZRotation", s.penZRotation);
            sr.position("zoomPosition", s.zoomPosition);
            sr.scale("zoomScale", s.zoomScale);
            sr.position("penStartPosition", s.penStartPosition);
            sr.position("innerPenPosition", s.innerPenPosition);
            sr.number("lineWidth", s.lineWidth, true);
            sr.colour("lineColour", s.lineColour);
            sr.reportUnknown();
            out.splines.push_back(std::move(s));
            return sr.ok();
        });
        if (!ok) return false;
    }

    if (const json* areas = r.find("areas")) {
        bool ok = forEachEntry(*areas, "areas", error, [&](const SidecarKey& key, const json& e, std::string where) {
            Reader ar(e, std::move(where), error, warnings);
            StepSettings s;
            s.key = key;
            ar.colours("selectionColours", s.selectionColours);
            ar.number("blobScale", s.blobScale, true);
            ar.colour("nibColour", s.nibColour);
            ar.position("zoomPosition", s.zoomPosition);
            ar.scale("zoomScale", s.zoomScale);
            ar.reportUnknown();
            out.areas.push_back(std::move(s));
            return ar.ok();
        });
        if (!ok) return false;
    }
    // Has to follow the lookups of the three sections, or "removal", "splines" and "areas" would
    // be reported as unknown.
    r.reportUnknown();
    return true;
}

}  // namespace

bool LevelSidecar::parse(std::string_view text, SidecarSettings& out, std::string& error,
                         std::vector<std::string>& warnings) {
    // Clears what an earlier call left behind. The readers take a non-empty error as a failure, so
    // a stale message would fail a good file.
    out = {};
    error.clear();
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        // The library's message carries the line and column of the fault.
        std::string what = e.what();
        // Drops the bracketed exception id that the library puts in front, such as
        // "[json.exception.parse_error.101] ", and keeps the text after it.
        size_t cut = what.find("] ");
        error = "invalid JSON: " + (cut == std::string::npos ? what : what.substr(cut + 2));
        return false;
    }
    if (!root.is_object()) {
        error = "the sidecar must be a JSON object";
        return false;
    }
    try {
        if (!parseObject(root, out, error, warnings)) {
            if (error.empty()) error = "invalid sidecar";
            return false;
        }
    } catch (const std::exception& e) {  // a guard: the checks above should leave nothing to throw
        error = std::string("invalid sidecar: ") + e.what();
        return false;
    }
    return true;
}

}  // namespace game
