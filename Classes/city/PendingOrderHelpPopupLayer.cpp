#include "city/PendingOrderHelpPopupLayer.h"

#include "city/CityUi.h"
#include "data/hero/Hero.h"
#include "protocol/building/ProtocolPendingOrderHelp.h"
#include "protocol/building/ProtocolPendingOrderQueryHelp.h"
#include "shell/Requests.h"
#include "shell/Rows.h"
#include "shell/popups/RewardPopupLayer.h"
#include "shell/widgets/CardRow.h"
#include "shell/widgets/HeroFaceSprite.h"
#include "shell/widgets/SceneHud.h"
#include "shell/widgets/VipMark.h"

namespace {

enum Tab { kSelfTab, kAlliesTab };

/// Who asks, for what, and how many have helped.
class HelpRequestRow final : public YkNode {
public:
    bool init() override {
        rows::addPaper(this);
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
        const Rect plate = ui::fromLeft(left + badge.width, kNameY, 0.85f * width, 0.304f);
        ui::image(this, "bg_text_1.png", plate);
        ui::image(this, "bg_text_9.png", badge);
        m_level = ui::label(this, "", 0.19f, badge);
        m_name = ui::label(this, "", 0.1976f, {left + badge.width + 0.01f, kNameY, 0, plate.height},
                           {.edge = ui::Edge::Shadow});
        m_name->setAnchorPoint({0, 0.5f});
        m_vip = VipMark::create(0.26f, this);
    }

    void showPlayer(const Player& player) {
        Hero* hero = player.getCurrentHero();
        if (m_face) removeChild(m_face);
        m_face = HeroFaceSprite::create(hero, m_faceBounds, getPriority(), this);
        m_level->setString(hero ? std::to_string(hero->getLevel()) : "");
        m_name->setString(player.getNickName());
        m_vip->show(player, *m_name);
    }

    void helpTouchCallback() { sendRequest<ProtocolPendingOrderHelp>(m_order); }

    Rect m_faceBounds;
    Ref<PendingOrder> m_order;
    Node* m_face = nullptr;
    YkLabelTTF* m_level = nullptr;
    YkLabelTTF* m_name = nullptr;
    VipMark* m_vip = nullptr;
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
    const float width = ui::titledPanel(this, tr("alliance_help"), 0.7f);
    m_tabs.addColumn(
        this, width, {tr("self"), tr("ally")}, [this](int tab) { tabTouchCallback(tab); }, 0.14675f);
    m_tabs.select(kAlliesTab);

    m_table = ui::table<PendingOrderHelpTableView>(this, {0.5f, 0.50675f, 0.9f * width, 0.6075f}, {.rowsInView = 3.3f});
    m_table->setDataArray(std::exchange(m_initialOrders, {}));
    addBottomRow(0.9f * width);
    updateByData();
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
    m_amount->setString(ui::captioned("amount", std::ssize(m_table->getDataArray())));
}

void PendingOrderHelpPopupLayer::tabTouchCallback(int tab) {
    sendRequest<ProtocolPendingOrderQueryHelp>(tab == kSelfTab, HelpQueryMode::FromTab);
}

void PendingOrderHelpPopupLayer::helpAllTouchCallback() {
    if (m_tabs.getSelected() == kAlliesTab) sendRequest<ProtocolPendingOrderHelp>(nullptr);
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
    m_tabs.select(reply.getIsSelf() ? kSelfTab : kAlliesTab);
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
