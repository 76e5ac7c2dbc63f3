#pragma once

#include "data/campaign/CampaignData.h"
#include "engine/render/TextLayout.h"
#include "shell/ValdrunePopupLayer.h"

#include <array>
#include <functional>

class LevelSprite;
class ProtocolClaimCampaignReward;
class ProtocolLevelAutoRun;
class RewardSprite;

/// The levels of one campaign, from which each is started or run automatically. It also lists the levels that drop
/// something wanted, and then has no chest.
class CampaignDetailPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2700000;

    static CampaignDetailPopupLayer* create(CampaignData* campaign) {
        return makeTemporary<CampaignDetailPopupLayer>(campaign);
    }
    explicit CampaignDetailPopupLayer(CampaignData* campaign);

    void initAsSubLayer() override;
    void updateByData() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "campaign_detail.hlp"; }

    /// Null while it lists where something drops.
    Campaign* getCampaign() const { return m_campaign->getCampaign(); }
    /// Goes on with a newer record of the same campaign, and the same level selected. Any other record is ignored.
    void renew(CampaignData* campaign);

private:
    /// A text with an icon before it and a plus button after it; either may be missing.
    struct Line {
        Node* icon = nullptr;
        YkLabelTTF* label = nullptr;
        Node* plus = nullptr;

        void show(const std::string& text, bool hasPlus, HAlign align) const;
    };

    void addLevels(float left, float width);
    void addChest(const Rect& bounds);
    void addLevelFacts(const Rect& bounds);
    void addDrops(YkNode* box);
    void addActions(const Rect& bounds);
    YkNode* addBox(const Rect& bounds);
    static Line addLine(YkNode* box, const Rect& bounds, const std::string& icon, Color color,
                        std::function<void()> onPlus = nullptr);

    void refreshChest();
    void refreshPlayer();
    void refreshLevel();
    void refreshDrops();

    /// Toasts the reason if the selected level cannot be run at all.
    bool requireRunnableLevel() const;
    void levelStartTouchCallback();
    void autoRunTouchCallback();
    void chestTouchCallback();
    void resetTouchCallback();

    void onResetReply(const YkProtocol& reply);
    void onAutoRunReply(const ProtocolLevelAutoRun& reply);
    void onChestReply(const ProtocolClaimCampaignReward& reply);

    Ref<CampaignData> m_campaign;
    /// Null only if there are no levels.
    Ref<LevelData> m_selected;
    std::vector<LevelSprite*> m_markers;
    Node* m_shine = nullptr;
    Line m_chestStars;
    Line m_energy;
    Line m_cost;
    Line m_runs;
    Line m_tickets;
    std::array<RewardSprite*, 2> m_drops{};
    Node* m_unknownDrop = nullptr;
};
