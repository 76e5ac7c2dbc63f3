#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

#include <array>

class ArmyListTableView;
class CircleNumSprite;
class PendingOrder;
class ProtocolArmyQueryList;
class ProtocolMapLairAutoRun;
class TroopArmy;
enum class ArmyListMode : int;

/// The armies that are out: the player's own on one tab, those that march on the player on the other.
class ArmyListPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 5300000;

    static ArmyListPopupLayer* create(bool fromCity) { return makeTemporary<ArmyListPopupLayer>(fromCity); }
    explicit ArmyListPopupLayer(bool fromCity);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onReceiveNetNotify(YkProtocol* push) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "army_list.hlp"; }

    /// The tab of the list last received.
    ArmyListMode getArmyListMode() const { return m_armyListMode; }

private:
    void addTabs(float panelWidth);
    void selfTouchCallback();
    void enemyTouchCallback();
    void queryList(ArmyListMode mode);

    void showList(const ProtocolArmyQueryList* list);
    void onWithdrawn(const TroopArmy* army);
    void onAutoRunReply(const ProtocolMapLairAutoRun* run);

    /// The row that stands for the order; null if there is none.
    TroopArmy* findArmy(const PendingOrder* order) const;
    /// Each answers whether a row matched.
    bool removeTroopArmy(const PendingOrder* order);
    bool changeTroopArmy(const PendingOrder* order);

    bool m_fromCity;
    ArmyListMode m_armyListMode;
    TabGroup m_tabs; ///< numbered like the modes
    std::array<CircleNumSprite*, 2> m_badges{};
    ArmyListTableView* m_table = nullptr;
};
