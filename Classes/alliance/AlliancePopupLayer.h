#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "shell/widgets/TabGroup.h"

class Alliance;
class AllianceGiftPage;
class AllianceHeader;
class CircleNumSprite;
class ProtocolAllianceAcceptMember;
class ProtocolAllianceClaimGift;
class ProtocolAllianceQueryMember;
class ProtocolPurchase;
class YkTableView;

/// The home of the player's alliance: a header over five pages. A tab asks the server for its page, and turns to it
/// when the reply has come.
class AlliancePopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 1600000;

    static AlliancePopupLayer* create(Alliance* alliance);
    explicit AlliancePopupLayer(Alliance* alliance);

    void initAsSubLayer() override;
    void updateByData() override;
    void updateByDataPeriod() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    std::string getHelpFileName() const override { return "alliance.hlp"; }

private:
    /// In the order of the tabs.
    enum Page { Members, ShopPage, War, Applications, Gifts };

    void addPages(const Rect& area);
    void addTabs(float x, float width);
    void queryPage(Page page);
    void showPage(Page page);

    bool handlePageReply(YkProtocol* reply);
    void onPageReceived(const YkProtocol* reply, Page page);
    void onMembersReceived(const ProtocolAllianceQueryMember& query);
    void onApplicantAnswered(const ProtocolAllianceAcceptMember& answer);
    void onGiftClaimed(const ProtocolAllianceClaimGift& claim);
    bool isOwnPurchase(const ProtocolPurchase& purchase) const;
    void onPurchased(const ProtocolPurchase& purchase);
    bool handleWarReply(YkProtocol* reply);

    Ref<Alliance> m_alliance;
    AllianceHeader* m_header = nullptr;
    TabGroup m_tabs{TabGroup::kOnPanel};
    CircleNumSprite* m_warBadge = nullptr;
    CircleNumSprite* m_applicationBadge = nullptr;
    CircleNumSprite* m_giftBadge = nullptr;

    Node* m_pageBackground = nullptr;
    YkTableView* m_members = nullptr;
    /// Null if the shop has no group for alliances.
    YkTableView* m_shop = nullptr;
    YkTableView* m_wars = nullptr;
    YkTableView* m_applications = nullptr;
    AllianceGiftPage* m_gifts = nullptr;
};

/// For a popup from which the player asks to join an alliance: on entry, the alliance's popup takes its place. False if
/// the reply is about something else.
bool handleJoinReply(YkPopupLayer* popup, YkProtocol* reply);
