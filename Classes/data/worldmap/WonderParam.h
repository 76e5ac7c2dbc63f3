#pragma once
/// The rules of the wonder, and the titles that its king can grant.

#include "data/DefinitionTable.h"
#include "data/player/Effect.h"

class WonderTitle final : public Object {
public:
    static constexpr const char* kLabel = "WonderTitle";

    bool init(const XmlElement& xml);

    int getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getImageName() const { return m_imageName; }
    const std::vector<Ref<Effect>>& getEffectArray() const { return m_effects; }

private:
    int m_id = -1;
    std::string m_name;
    std::string m_imageName;
    std::vector<Ref<Effect>> m_effects;
};

class WonderParam final : public RecordTable<WonderParam, WonderTitle> {
public:
    WonderParam() : RecordTable("wonder_params.xml", "WonderParam", "wonder_title") {}

    int getDistance() const { return m_distance; }
    /// How long an alliance must hold the wonder to win it.
    int64_t getWinDuration() const { return m_winDuration; }

    const std::vector<Ref<WonderTitle>>& getTitleArray() const { return records(); }
    WonderTitle* getTitle(int id) const { return find(id); }
    /// The first title of the file is the king's own.
    bool isKingTitle(int id) const { return !records().empty() && records().front()->getId() == id; }

private:
    bool read(const XmlElement& root) override;

    int m_distance = 0;
    int64_t m_winDuration = 0;
};
