/*
 * Shows the player's gold, four stocks and energy in two strips. init() lays out the counters and
 * keeps their labels, and the updates change only text, colour and the shine on the coin.
 * updateByData() covers everything, while updateByDataPeriod() repeats just the stocks and the
 * energy.
 */
#include "city/CityResourceBar.h"

#include "city/CityUi.h"
#include "data/GameData.h"
#include "engine/scene/Actions.h"
#include "shell/Screens.h"

namespace {

constexpr float kStripHeight = 0.072f;
constexpr float kIconHeight = 0.06f;

void showAmount(YkLabelTTF* label, const std::string& text, bool isFull) {
    label->setString(text);
    label->setColor(isFull ? ui::kGold : colors::kWhite);
}

} // namespace

bool CityResourceBar::init() {
    addStockRow();
    addEnergyRow();
    return true;
}

void CityResourceBar::addStockRow() {
    constexpr float kY = 0.96f;
    // Pairs each stock with the status that holds its limit. The labels are still unset here and
    // are filled in by the loop below, in this order from left to right.
    m_stocks = {{Status::Silver, Status::SilverCapacity},
                {Status::Food, Status::FoodCapacity},
                {Status::Ore, Status::OreCapacity},
                {Status::Militia, Status::MilitiaCapacity}};
    ui::panel(this, ui::kHudSkin, ui::fromRight(1, kY, m_width, kStripHeight));

    const float plusWidth = ui::widthOf(this, "tag_plus.png", kIconHeight);
    const float gap = 0.01f * m_width;
    // Gold and the stocks get equal shares of what the plus button and three gaps leave. A width
    // of 0.8 and a button of 0.03 give gaps of 0.008 and five shares of 0.1492, ending one gap
    // before the right edge.
    const float share = (m_width - plusWidth - 3 * gap) / static_cast<float>(m_stocks.size() + 1);
    float left = 1 - m_width + gap;

    m_gold = addCounter(Status::Gold, ui::fromLeft(left, kY, share, kIconHeight));
    addGoldShine({left + ui::widthOf(this, "tag_gold.png", kIconHeight) / 2, kY});
    left += share;
    ui::imageButton(this, "tag_plus.png", ui::fromLeft(left, kY, plusWidth, kIconHeight),
                    [this] { goldPlusTouchCallback(); });
    left += plusWidth + gap;

    for (Stock& stock : m_stocks) {
        stock.label = addCounter(stock.status, ui::fromLeft(left, kY, share, kIconHeight));
        left += share;
    }
}

void CityResourceBar::addEnergyRow() {
    constexpr float kY = 0.88f;
    ui::panel(this, ui::kHudSkin, ui::fromRight(1, kY, m_energyWidth, kStripHeight));
    m_energy = addCounter(Status::Energy, ui::fromRight(1, kY, m_energyWidth - 0.01f * m_width, kIconHeight));
}

YkLabelTTF* CityResourceBar::addCounter(int status, const Rect& room) {
    return city::addIconText(this, Player::status2ImageName(status), 0.036f, room, colors::kWhite);
}

/// Glints on the coin while there is enough gold dust to make another.
void CityResourceBar::addGoldShine(Point centre) {
    // One blink lasts 0.66 + 0.66 + 0.68 = 2 seconds, so two of them match the 4 seconds of a full
    // turn. Change one duration and the other must follow, or the loop will pause in one of its
    // movements.
    Action* blink = act::sequence({act::fadeOut(0.66f), act::fadeIn(0.66f), act::delay(0.68f)});
    m_goldShine = ui::icon(this, "shine_gold_small.png", centre, kStripHeight);
    m_goldShine->runAction(act::forever(act::parallel({act::rotateBy(4, 360), act::repeat(blink, 2)})));
}

void CityResourceBar::goldPlusTouchCallback() {
    openShop(ShopGroupType::Gold, ShopMode::Buy);
}

void CityResourceBar::updateByData() {
    const Player* player = ownPlayer();
    m_gold->setString(std::to_string(player->getGold()));
    // Dust equal to the rate is already enough.
    ui::setAnimating(m_goldShine, player->getGoldDust() >= GameData::getInstance()->getGoldDust2GoldRate());
    updateByDataPeriod();
}

void CityResourceBar::updateByDataPeriod() {
    Player* player = ownPlayer();
    for (const Stock& stock : m_stocks) {
        const int64_t amount = player->getStatus(stock.status);
        // A stock exactly at its capacity counts as full, and so does one above it.
        showAmount(stock.label, Utils::Num2String(amount), amount >= player->getStatus(stock.capacityStatus));
    }
    const int energy = player->getEnergy();
    showAmount(m_energy, std::to_string(energy), energy >= GameData::getInstance()->getEnergyMax());
}
