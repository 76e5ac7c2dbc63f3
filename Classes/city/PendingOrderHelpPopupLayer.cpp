#include "city/PendingOrderHelpPopupLayer.h"

#include "city/CityUi.h"
#include "city/RowTable.h"
#include "data/hero/Hero.h"
#include "data/items/VIP.h"
#include "protocol/building/ProtocolPendingOrderHelp.h"
#include "protocol/building/ProtocolPendingOrderQueryHelp.h"
#include "shell/Requests.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/SceneHud.h"

namespace {

/// Who asks, for what, and how many have helped.
class HelpRequestRow final : public YkNode {
public:
    explicit HelpRequestRow(const Rect& region) : m_region(region) {}

    bool init() override {
        ui::panel(this, city::kRowSkin, {0.5f, 0.5f, 1, 0.96f});
        m_faceBounds = ui::fromLeft(0.03f, 0.5f, ui::widthOf(this, "frame_face.png", 0.76f), 0.76f);
        const float left = 0.04f + m_faceBounds.width;
        const float buttonWidth = city::buttonWidth(this, 0.44f);
        const float textWidth = 0.96f - buttonWidth - left;
        addNameLine(left, textWidth);

        m_text = ui::label(this, "", 0.209f, ui::fromLeft(left, 0.31f, textWidth, 0.36f),
                           {.color = ui::kMoss, .align = HAlign::Left});
        m_count = ui::label(this, "", 0.16f, ui::fromRight(0.97f, 0.76f, buttonWidth, 0.26f),
                            {.color = ui::kBrown, .align = HAlign::Right});
        m_button = city::addButton(this, "alliance_help", {0.97f - buttonWidth / 2, 0.37f}, 0.44f,
                                   [this] { helpTouchCallback(); });
        m_button->getMenu()->setVisibleRegion(m_region);
        return true;
    }

    void show(PendingOrder* order) {
        m_order = order;
        showPlayer(*orThrowaway(order->getPlayer()));
        m_text->setString(order->getHelpText());
        m_count->setString(formatText("%s(%d/%d)", tr("alliance_help"), order->getHelpCount(), order->getHelpMax()));
        m_button->setVisible(!Player::isSignedIn(order->getPlayer()));
    }

private:
    static constexpr float kNameY = 0.69f;

    void addNameLine(float left, float width) {
        const Rect badge = ui::fromLeft(left, kNameY, ui::widthOf(this, "bg_text_9.png", 0.38f), 0.38f);
        const Rect plate = ui::fromLeft(left + badge.width, kNameY, 0.58f * width, 0.304f);
        ui::image(this, "bg_text_1.png", plate);
        ui::image(this, "bg_text_9.png", badge);
        m_level = ui::label(this, "", 0.19f, badge);
        m_name = ui::label(this, "", 0.1976f, {plate.x, plate.y, 0.94f * plate.width, plate.height},
                           {.align = HAlign::Left, .edge = ui::Edge::Shadow});

        const float vipLeft = left + badge.width + plate.width;
        const Rect tag = ui::fromLeft(vipLeft, kNameY, ui::widthOf(this, "tag_vip.png", 0.26f), 0.26f);
        m_vipTag = ui::image(this, "tag_vip.png", tag);
        m_vipLevel =
            ui::digits(this, ui::kRedDigits, 0, ui::fromLeft(vipLeft + tag.width, kNameY, 0.1f, 0.26f), HAlign::Left);
    }

    void showPlayer(const Player& player) {
        Hero* hero = player.getCurrentHero();
        if (m_face) removeChild(m_face);
        m_face = HeroFaceSprite::create(hero, m_faceBounds, getPriority(), this);
        m_level->setString(hero ? std::to_string(hero->getLevel()) : "");
        m_name->setString(player.getNickName());

        const VIP* vip = VIPCache::getInstance()->getCurrentVIP(player.getGoldCharged());
        m_vipTag->setVisible(vip);
        m_vipLevel->setVisible(vip);
        if (vip) m_vipLevel->setNum(vip->getLevel());
    }

    void helpTouchCallback() { sendRequest<ProtocolPendingOrderHelp>(m_order); }

    Rect m_region;
    Rect m_faceBounds;
    Ref<PendingOrder> m_order;
    Node* m_face = nullptr;
    YkLabelTTF* m_level = nullptr;
    YkLabelTTF* m_name = nullptr;
    Node* m_vipTag = nullptr;
    YkLabelAtlas* m_vipLevel = nullptr;
    YkLabelTTF* m_text = nullptr;
    YkLabelTTF* m_count = nullptr;
    ButtonLabelTTF* m_button = nullptr;
};

using PendingOrderHelpTableView = RowTable<PendingOrder, HelpRequestRow>;

} // namespace

PendingOrderHelpPopupLayer* PendingOrderHelpPopupLayer::create(const std::vector<Ref<PendingOrder>>& alliesOrders) {
    return makeTemporary<PendingOrderHelpPopupLayer>(alliesOrders);
}

PendingOrderHelpPopupLayer::PendingOrderHelpPopupLayer(std::vector<Ref<PendingOrder>> alliesOrders)
    : m_initialOrders(std::move(alliesOrders)) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
}

void PendingOrderHelpPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = city::addDialogPanel(this, tr("alliance_help"));
    createHelpButton(width, 0.9f);
    addTabs(width);

    m_table = PendingOrderHelpTableView::create(this, {0.5f, 0.50675f, 0.9f * width, 0.6075f}, 3.3f);
    m_table->createBorder("border_table_upper.png", "border_table_lower.png");
    m_table->setDataArray(std::exchange(m_initialOrders, {}));
    addBottomRow(0.9f * width);
    updateByData();
}

void PendingOrderHelpPopupLayer::addTabs(float panelWidth) {
    constexpr float kHeight = 0.1125f;
    const float width = ui::widthOf(this, "bg_button_5.png", kHeight);
    const auto addTab = [&](const char* key, float y, bool isSelf) {
        return city::addTab(this, m_tabs, key, {0.5f + panelWidth / 2 + 0.35f * width, y, width, kHeight},
                            [this, isSelf](Node* tab) { tabTouchCallback(tab, isSelf); });
    };
    const Node* allies = addTab("ally", 0.14675f, false);
    addTab("self", 0.25925f, true);
    m_tabs.select(allies);
}

void PendingOrderHelpPopupLayer::addBottomRow(float width) {
    constexpr float kY = 0.14225f;
    constexpr float kHeight = 0.1035f;
    m_amount = ui::label(this, "", 0.0414f, ui::fromRight(0.5f, kY, width / 2, kHeight),
                         {.color = ui::kSand, .align = HAlign::Left});
    const float x = 0.5f + (width - city::buttonWidth(this, kHeight)) / 2;
    city::addButton(this, "help_all", {x, kY}, kHeight, [this] { helpAllTouchCallback(); });
}

void PendingOrderHelpPopupLayer::updateByData() {
    ValdrunePopupLayer::updateByData();
    m_amount->setString(formatText("%s:%d", tr("amount"), std::ssize(m_table->getDataArray())));
}

void PendingOrderHelpPopupLayer::tabTouchCallback(Node* tab, bool isSelf) {
    const auto query = makeRef<ProtocolPendingOrderQueryHelp>(isSelf, HelpQueryMode::FromTab);
    query->setUserObject(tab);
    Yk::sharedYk()->sendProtocol(query);
}

void PendingOrderHelpPopupLayer::helpAllTouchCallback() {
    if (!m_isSelf) sendRequest<ProtocolPendingOrderHelp>(nullptr);
}

bool PendingOrderHelpPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (ValdrunePopupLayer::onReceiveNetResponse(reply)) return true;
    if (auto* list = reply->as<ProtocolPendingOrderQueryHelp>(); list && list->getMode() == HelpQueryMode::FromTab) {
        list->succeeded() ? onRequestsListed(*list) : reportLostAlliance(*list);
        return true;
    }
    if (const auto* help = reply->as<ProtocolPendingOrderHelp>()) {
        help->succeeded() ? onHelped(*help) : onHelpRefused(*help);
        return true;
    }
    return false;
}

void PendingOrderHelpPopupLayer::onRequestsListed(const ProtocolPendingOrderQueryHelp& reply) {
    m_tabs.select(dynamic_cast<Node*>(reply.getUserObject()));
    m_isSelf = reply.getIsSelf();
    m_table->setDataArray(reply.getPendingOrderArray());
    updateByData();
}

void PendingOrderHelpPopupLayer::onHelped(const ProtocolPendingOrderHelp& reply) {
    if (const PendingOrder* order = reply.getPendingOrder()) {
        m_table->removeCellByData(order);
    } else {
        m_table->setDataArray(YkTableView::DataArray());
    }
    refreshScene();
    if (!reply.getRewardArray().empty())
        showNextPopupLayer(RewardPopupLayer::create(reply.getRewardArray()), PopupMode::OnTop);
}

void PendingOrderHelpPopupLayer::onHelpRefused(const ProtocolPendingOrderHelp& reply) {
    reportLostAlliance(reply);
    const bool isPastHelp = toastFailure(&reply, {{Reason::NotFound, "pending_order_not_exist"},
                                                  {Reason::AlreadyDone, "already_help"},
                                                  {Reason::Limit, "too_much_help"}});
    if (!isPastHelp) return;
    if (const PendingOrder* order = reply.getPendingOrder()) m_table->removeCellByData(order);
    refreshScene();
}
