#pragma once
/// The three ways into an alliance, and the card on which one is offered.

#include "data/social/Alliance.h"
#include "shell/widgets/CardRow.h"

class YkEditBox;

/// An alliance on offer, with "join" and "mail". It hides while it has none.
class AllianceSprite final : public CardRow {
public:
    /// Laid out as the rows of the list of alliances.
    AllianceSprite();
    bool init() override;
    void updateByData() override;

    Alliance* getAlliance() const { return m_alliance; }
    void setAlliance(Alliance* alliance);

private:
    void mailTouchCallback();

    Ref<Alliance> m_alliance;
    YkLabelTTF* m_level = nullptr;
    YkLabelTTF* m_leader = nullptr;
    YkLabelTTF* m_recruitment = nullptr;
};

class AllianceTableView final : public CardTableView<Alliance, AllianceSprite> {
    void fillCard(AllianceSprite* card, Alliance* alliance) override { card->setAlliance(alliance); }
};

/// The founding form.
class AllianceCreateSprite final : public YkNode {
public:
    /// Added to the popup, which makes way for the new alliance's.
    static AllianceCreateSprite* create(const Rect& bounds, YkPopupLayer* popup);
    explicit AllianceCreateSprite(YkPopupLayer* popup) : m_popup(popup) {}

    bool init() override;
    void updateByData() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void changeTouchCallback();
    void createTouchCallback();

    YkPopupLayer* m_popup;
    int m_portraitId = 0;
    YkEditBox* m_name = nullptr;
    FramedIcon* m_emblem = nullptr;
};

/// Looks an alliance up by its id. The last one found stays on display.
class AllianceSearchSprite final : public YkNode {
public:
    static AllianceSearchSprite* create(const Rect& bounds, int touchPriority, Node* parent);

    bool init() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void searchTouchCallback();

    YkEditBox* m_id = nullptr;
    AllianceSprite* m_result = nullptr;
};
