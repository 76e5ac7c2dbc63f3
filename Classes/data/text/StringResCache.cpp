/*
 * Loads texts by key and a list of tips, then serves them through static lookups on the shared
 * instance. The lookup for definition files goes through the plain one and adds logging.
 */
#include "data/text/StringResCache.h"

#include "engine/core/Log.h"
#include "yk/util/Utils.h"

void StringResCache::unload() {
    m_texts.clear();
    m_tips.clear();
}

bool StringResCache::read(const XmlElement& root) {
    return root.forEachChild(nullptr, [this](const XmlElement& child) {
        std::string text = child.text();
        // An element without text is not stored, so its key later counts as unknown.
        if (text.empty()) return true;

        std::string key;
        if (child.name() == "string" && child.require("name", key)) {
            // When a key occurs twice, the later text replaces the earlier.
            m_texts.insert_or_assign(std::move(key), std::move(text));
        } else if (child.name() == "tip") {
            m_tips.push_back(std::move(text));
        }
        return true;
    });
}

std::string StringResCache::getText(std::string_view key) {
    const auto& texts = getInstance()->m_texts;
    // The map is keyed by std::string with the default hash, so the view has to be copied for the
    // search.
    const auto found = texts.find(std::string(key));
    return found == texts.end() ? std::string() : found->second;
}

std::string StringResCache::getTextByResName(std::string_view key) {
    std::string text = getText(key);
    if (text.empty()) {
        logLine("text %s not found", std::string(key).c_str());
        logFailedAssertion(key);
    }
    return text;
}

std::string StringResCache::getRandomTip() {
    return Utils::randomElement(getInstance()->m_tips);
}
