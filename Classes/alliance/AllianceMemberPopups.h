#pragma once
/// The small popups about one member of the alliance. They check only the ranks that the client knows for sure; the
/// server judges the rest.

#include "alliance/PlayerOptionPopupLayer.h"
#include "data/social/Alliance.h"

enum class AllianceTitle : int;

class AllianceMemberOptionLayer final : public PlayerOptionPopupLayer {
public:
    static constexpr int kTagExpelQuestion = 1600102;

    static AllianceMemberOptionLayer* create(Alliance* alliance, Player* member);
    AllianceMemberOptionLayer(Alliance* alliance, Player* member)
        : PlayerOptionPopupLayer(member), m_alliance(alliance) {}

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void setTitleTouchCallback();
    void expelTouchCallback();

    Ref<Alliance> m_alliance;
};

/// Makes a member the leader, a chancellor or a plain member.
class SetAllianceTitlePopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTagHandOverQuestion = 1600105;

    static SetAllianceTitlePopupLayer* create(Alliance* alliance, Player* member);
    SetAllianceTitlePopupLayer(Alliance* alliance, Player* member);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void leaderTouchCallback();
    void appoint(AllianceTitle title);

    Ref<Alliance> m_alliance;
    Ref<Player> m_member;
};

/// How full an ally's city is of reinforcements, before the player picks some more.
class AllianceReinforcementPopupLayer final : public ValdrunePopupLayer {
public:
    static AllianceReinforcementPopupLayer* create(int amount, int capacity, Player* ally);
    AllianceReinforcementPopupLayer(int amount, int capacity, Player* ally)
        : m_amount(amount), m_capacity(capacity), m_ally(ally) {}

    void initAsSubLayer() override;

private:
    void reinforceTouchCallback();

    int m_amount;
    int m_capacity;
    Ref<Player> m_ally;
};
