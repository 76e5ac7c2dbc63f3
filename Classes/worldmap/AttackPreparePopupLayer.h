#pragma once

#include "shell/Screens.h"

class AttackPrepareTableView;
class ProtocolLevelAttack;
class TroopParam;
class WorldMapCoord;

/// The troop selection, where every army is put together: for a march, or for a level of the campaign.
class AttackPreparePopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2800000;

    /// The purpose decides the class of the target. `extra` is the index of the rally duration, where there is one.
    static AttackPreparePopupLayer* create(AttackPurpose purpose, Object* attachment, int extra = -1) {
        return makeTemporary<AttackPreparePopupLayer>(purpose, attachment, extra);
    }
    AttackPreparePopupLayer(AttackPurpose purpose, Object* attachment, int extra);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "attack_prepare.hlp"; }

    const std::vector<Ref<TroopParam>>& getTroopParamArray() const { return m_rows; }
    /// The most that the row may have: what the player owns, and what the other rows leave of the march size.
    int getAllowedAmount(const TroopParam* row) const;
    /// An amount has changed.
    void refreshTotals();

private:
    template <class T>
    T* target() const {
        return static_cast<T*>(m_attachment.get());
    }

    int64_t getTotalTroop(const TroopParam* except = nullptr) const;
    int getTroopSpeed() const;
    std::vector<Ref<TroopParam>> getTroopParamByTier(int tier) const;
    /// Null for a level of the campaign.
    Ref<WorldMapCoord> getDestination() const;

    std::string getPurposeText() const;
    std::string getTimeText() const;
    std::string getTotalTroopText() const;

    void maxTouchCallback();
    void okTouchCallback();
    void launch();
    void onLevelAttackReply(const ProtocolLevelAttack* reply);

    AttackPurpose m_purpose;
    Ref<Object> m_attachment;
    int m_extra;
    std::vector<Ref<TroopParam>> m_rows;
    AttackPrepareTableView* m_table = nullptr;
    YkLabelTTF* m_totalLabel = nullptr;
    YkLabelTTF* m_timeLabel = nullptr;
};
