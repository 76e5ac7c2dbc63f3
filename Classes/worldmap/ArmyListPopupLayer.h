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

private:
    void addTabs(float panelWidth);
    void tabTouchCallback(ArmyListMode mode);

    void showList(const ProtocolArmyQueryList* list);
    void onWithdrawn(const TroopArmy* army);
    void onAutoRunReply(const ProtocolMapLairAutoRun* run);

    /// The row that stands for the order; null if there is none.
    TroopArmy* findArmy(const PendingOrder* order) const;
    void removeTroopArmy(const PendingOrder* order);
    void changeTroopArmy(const PendingOrder* order);

    bool m_fromCity;
    TabGroup m_tabs; ///< numbered like the modes
    std::array<CircleNumSprite*, 2> m_badges{};
    ArmyListTableView* m_table = nullptr;
};
