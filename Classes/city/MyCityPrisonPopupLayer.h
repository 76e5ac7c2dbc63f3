#pragma once
/// The prison, and what can be done with one prisoner.

#include "city/MyCityPopupLayer.h"

#include <vector>

class Player;
class PlayerSprite;
class YkTableView;

/// Lists the players whose heroes are held, each with the time until it may be executed.
class MyCityPrisonPopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 4600000;
    /// A command, with the prisoner who has left.
    static constexpr int kTagRemovePrisoner = 4600100;

    static MyCityPrisonPopupLayer* create(const std::vector<Ref<Player>>& prisoners);
    explicit MyCityPrisonPopupLayer(std::vector<Ref<Player>> prisoners);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByData() override;
    void updateByDataPeriod() override;
    std::string getHelpFileName() const override { return "prison.hlp"; }

private:
    std::vector<Ref<Player>> m_prisoners;
    YkTableView* m_table = nullptr;
    YkLabelTTF* m_info = nullptr;
};

class PrisonerOptionPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6000000;

    static PrisonerOptionPopupLayer* create(Player* prisoner);
    explicit PrisonerOptionPopupLayer(Player* prisoner);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    void updateByData() override;

private:
    void locateTouchCallback();
    void releaseTouchCallback();
    void changeNameTouchCallback();
    void executeTouchCallback();

    Ref<Player> m_prisoner;
    PlayerSprite* m_card = nullptr;
};
