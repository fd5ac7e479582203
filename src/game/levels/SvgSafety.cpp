/*
 * Turns down level files that declare a DOCTYPE or entities, or whose links, url() references or
 * style text point outside the document. checkText scans the raw characters and needs no parser,
 * so it can run before the XML is read. checkTree then visits the parsed nodes, looking at
 * attributes on elements and at text inside style elements. Both stop at the first problem,
 * describe it in error and return false.
 */
#include "game/levels/SvgSafety.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace game {

namespace {

// Case-insensitive search, as XML tools accept <!doctype> in any case.
bool containsNoCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    for (size_t i = 0; i + word.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < word.size() &&
               std::tolower(static_cast<unsigned char>(text[i + k])) == std::tolower(static_cast<unsigned char>(word[k])))
            ++k;
        if (k == word.size()) return true;
    }
    return false;
}

// Every url(...) in the text must name a fragment of this document.
bool urlsStayInside(std::string_view text) {
    for (size_t at = 0; (at = text.find("url(", at)) != std::string_view::npos;) {
        // Moves past the bracket, then over spaces and quotes, to the first character of the
        // target: url('#a') passes and url(b.png) does not. Text that ends right after the bracket
        // is refused as well.
        at += 4;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\'' || text[at] == '"')) ++at;
        if (at >= text.size() || text[at] != '#') return false;
    }
    return true;
}

bool isLinkAttribute(const char* name) {
    size_t n = std::strlen(name);
    // The suffix test covers href under any namespace prefix, such as xlink:href. Asking for more
    // than 5 characters keeps the pointer within the name and requires a prefix before the colon.
    return std::strcmp(name, "href") == 0 || (n > 5 && std::strcmp(name + n - 5, ":href") == 0) ||
           std::strcmp(name, "src") == 0;
}

std::string describe(const pugi::xml_node& n) {
    std::string s = "<" + std::string(n.name());
    if (auto id = n.attribute("id")) s += " id=\"" + std::string(id.value()) + "\"";
    return s + ">";
}

}  // namespace

bool SvgSafety::checkText(std::string_view text, std::string& error) {
    // The search knows nothing of XML structure, so these words are refused even inside a comment
    // or a CDATA section.
    if (containsNoCase(text, "<!DOCTYPE")) {
        error = "a DOCTYPE is not allowed in a level file (it can declare entities that expand or load other files)";
        return false;
    }
    if (containsNoCase(text, "<!ENTITY")) {
        error = "entity declarations are not allowed in a level file";
        return false;
    }
    if (containsNoCase(text, "<?xml-stylesheet")) {
        error = "a style sheet instruction is not allowed in a level file (it loads another file)";
        return false;
    }
    return true;
}

bool SvgSafety::checkTree(const pugi::xml_node& root, std::string& error) {
    // An explicit stack: the tree may be deeper than the call stack allows.
    std::vector<pugi::xml_node> todo{root};
    while (!todo.empty()) {
        pugi::xml_node n = todo.back();
        todo.pop_back();
        if (n.type() == pugi::node_element) {
            for (pugi::xml_attribute a : n.attributes()) {
                std::string_view v = a.value();
                if (isLinkAttribute(a.name())) {
                    size_t i = v.find_first_not_of(" \t\r\n");
                    // An empty or blank link passes, and leading white space is ignored. "a.svg#b"
                    // fails, because the # must be the first character that counts.
                    if (i != std::string_view::npos && v[i] != '#') {
                        // At most 80 characters of the value are quoted, as an embedded image
                        // could make it enormous.
                        error = describe(n) + ": " + a.name() + "=\"" + std::string(v.substr(0, 80)) +
                                "\" points outside the level file; only links to ids in the file (\"#id\") are allowed";
                        return false;
                    }
                }
                if (!urlsStayInside(v)) {
                    error = describe(n) + ": attribute " + a.name() + " uses url() outside the level file";
                    return false;
                }
            }
        } else if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            std::string_view v = n.value();
            pugi::xml_node parent = n.parent();
            // Only text directly inside a style element is checked; the same words in a title or
            // description load nothing.
            bool style = parent && std::strcmp(parent.name(), "style") == 0;
            if (style && (containsNoCase(v, "@import") || !urlsStayInside(v))) {
                error = describe(parent) + ": the style loads another file (@import or url() outside the level file)";
                return false;
            }
        }
        // Pushing the last child first makes the stack give nodes back in document order, so the
        // problem reported is the first one in the file.
        for (pugi::xml_node c = n.last_child(); c; c = c.previous_sibling()) todo.push_back(c);
    }
    return true;
}

}  // namespace game
