#pragma once
/// The pictures and descriptions of the scrolls found on the floors.

#include "data/DefinitionTable.h"
#include "data/campaign/CampaignIds.h"

class Scroll final : public Object {
public:
    static constexpr const char* kLabel = "Scroll";

    bool init(const XmlElement& xml);

    ScrollId getId() const { return static_cast<ScrollId>(m_id); }
    const std::string& getImage() const { return m_image; }
    /// A format, which `ScrollData::getDescription` fills in.
    const std::string& getDescription() const { return m_description; }

private:
    int m_id = -1;
    std::string m_image;
    std::string m_description;
};

class ScrollCache final : public RecordTable<ScrollCache, Scroll> {
public:
    ScrollCache() : RecordTable("scrolls.xml", Scroll::kLabel, "scroll") {}

    const std::vector<Ref<Scroll>>& getScrollArray() const { return records(); }
    Scroll* getScroll(ScrollId id) const { return find(id); }
};
