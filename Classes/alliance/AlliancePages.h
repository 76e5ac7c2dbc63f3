#pragma once
/// The pages of the alliance popup, apart from the shop's. They send the requests; the popup handles the replies.

#include "data/social/Alliance.h"
#include "data/worldmap/TroopArmy.h"
#include "shell/widgets/PersonCard.h"

class ProgressBar;

class AllianceMemberPage final : public CardTableView<Player, PersonCard> {
public:
    static constexpr int kTagQuitQuestion = 1600101;

    explicit AllianceMemberPage(Alliance* alliance);

private:
    void initCard(PersonCard* card) override;
    void fillCard(PersonCard* card, Player* member) override;
    void touchChildCallback(Node* node, Player* member) override;
    std::string titleImageOf(const Player& member) const;

    Ref<Alliance> m_alliance;
};

/// The wonder's defence, the allies under attack and the rallies.
class AllianceWarPage final : public CardTableView<TroopArmy> {
public:
    AllianceWarPage();

private:
    void fillCard(CardRow* card, TroopArmy* army) override;
    void touchChildCallback(Node* node, TroopArmy* army) override;
};

class AllianceApplicationPage final : public CardTableView<Player, PersonCard> {
public:
    explicit AllianceApplicationPage(Alliance* alliance);

private:
    void initCard(PersonCard* card) override;
    void fillCard(PersonCard* card, Player* applicant) override;

    Ref<Alliance> m_alliance;
};

class AllianceGiftTableView final : public CardTableView<AllianceGift> {
public:
    explicit AllianceGiftTableView(Alliance* alliance);

private:
    void initCard(CardRow* card) override;
    void fillCard(CardRow* card, AllianceGift* gift) override;

    Ref<Alliance> m_alliance;
};

/// The gifts, under the level that they have brought the alliance's gift box to.
class AllianceGiftPage final : public YkNode {
public:
    static AllianceGiftPage* create(Alliance* alliance, const Rect& bounds, int touchPriority, Node* parent);
    explicit AllianceGiftPage(Alliance* alliance) : m_alliance(alliance) {}

    bool init() override;
    void updateByData() override;

    void setTableViewDataArray(const std::vector<Ref<AllianceGift>>& gifts) { m_table->setDataArray(gifts); }
    AllianceGiftTableView* getTableView() const { return m_table; }

private:
    Ref<Alliance> m_alliance;
    AllianceGiftTableView* m_table = nullptr;
    YkLabelTTF* m_level = nullptr;
    ProgressBar* m_expBar = nullptr;
};
