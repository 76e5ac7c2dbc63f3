#pragma once

#include "shell/ValdrunePopupLayer.h"

#include <optional>
#include <vector>

class CostSprite;
class Troop;
class YkSlider;

/// Trains a number of one troop, or builds a number of one trap, or dismisses all of them.
class TroopTrainPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 7500000;
    static constexpr int kTagDemolish = 4300100;
    static constexpr int kTagUpkeep = 4300102;

    static TroopTrainPopupLayer* create(Troop* troop) { return makeTemporary<TroopTrainPopupLayer>(troop); }

    explicit TroopTrainPopupLayer(Troop* troop);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "troop_train.hlp"; }
    Renewal renewAfterSignIn() override;

private:
    YkNode* addBox(const Rect& bounds);
    void addCosts(YkNode* box);
    void addChoice(YkNode* box);
    void addStats(YkNode* box);

    int getAmount() const;
    void sliderChangeCallback();
    void trainTouchCallback();
    void demolishTouchCallback();
    void onTrainReply(const YkProtocol* reply);
    /// Sends a request that closes the popup on success, and notes how the troop stood before it.
    template <class Message, class... Fields>
    void sendCounted(Fields... fields);

    /// What a training or a dismissal changes: the amount held and, of traps, the builds under way.
    struct Standing {
        int64_t amount = 0;
        int builds = 0;
        bool operator==(const Standing&) const = default;
    };
    Standing findStanding() const;

    Ref<Troop> m_troop;
    /// The slider holds a float, which cannot tell large amounts exactly.
    int m_maximum = 1;
    std::vector<CostSprite*> m_costs; ///< in the order of the troop's costs
    std::vector<YkLabelTTF*> m_stats;
    YkSlider* m_slider = nullptr;
    YkLabelTTF* m_amount = nullptr;
    YkLabelTTF* m_buildTime = nullptr;
    /// How the troop stood when the last request went out, until its answer.
    std::optional<Standing> m_beforeRequest;
};
