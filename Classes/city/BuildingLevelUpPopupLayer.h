#pragma once

#include "data/city/BuildingId.h"
#include "shell/ValdrunePopupLayer.h"

class Effect;
class UpgradeLevel;

/// What the next level of a building or a research takes and brings, and the button that starts it. The server alone
/// judges whether it may start.
class BuildingLevelUpPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6900000;

    enum class Mode { Building = 0, Research = 1 };

    static BuildingLevelUpPopupLayer* createForBuilding(BuildingId id);
    static BuildingLevelUpPopupLayer* createForResearch(int id);

    BuildingLevelUpPopupLayer(Mode mode, int id);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override;
    Renewal renewAfterSignIn() override;

private:
    /// The building or research, as far as this screen tells them apart.
    struct Subject {
        std::string name;
        int level = 0;
        const UpgradeLevel* current = nullptr; ///< null at level 0
        const UpgradeLevel* next = nullptr;    ///< null at the last level
    };

    /// The level it stands at, and whether its next one is under way: a change means that what is shown is done.
    struct Standing {
        int level = 0;
        bool isUnderWay = false;
        bool operator==(const Standing&) const = default;
    };

    void onEnterEnd() override;

    Subject findSubject() const;
    Standing findStanding() const;
    void addSection(const char* key, float headerY, float boxY, float boxHeight);
    void addRequirements(const UpgradeLevel& next);
    void addResults(const UpgradeLevel& next, const UpgradeLevel* current);
    void addResultLine(const Effect& effect, const Effect* before, float y);
    void addBottomRow(const UpgradeLevel& next, bool isFirstLevel);
    void buildTouchCallback();

    Mode m_mode;
    int m_id;
    Standing m_shown;
    float m_innerWidth = 0;
    float m_textLeft = 0;
    std::vector<YkLabelTTF*> m_prerequisites; ///< Each has its group as its user object.
};
