/*
 * Plays a blackjack hand on a table whose cards follow the game data. Moves go to the server as
 * requests; when a reply succeeds, updateHit compares each hand with the cards on its row and
 * deals what is missing. Delays add up so that cards move one after another. m_lastCard marks the
 * card whose rest ends the deal: the blocking layer stays up until then, and a decided game then
 * opens the result popup. A reply that finds the game out of step goes to onStaleGame.
 */
#include "city/MyCityCasinoPopupLayer.h"

#include "city/CityUi.h"
#include "city/ItemStock.h"
#include "city/MyCityCasinoResultPopupLayer.h"
#include "city/MyCityCasinoSelectMultiPopupLayer.h"
#include "city/PokerSprite.h"
#include "data/Arithmetic.h"
#include "data/GameData.h"
#include "data/items/ItemId.h"
#include "engine/scene/Actions.h"
#include "protocol/casino/ProtocolBlackjackCheat.h"
#include "protocol/casino/ProtocolBlackjackHit.h"
#include "protocol/casino/ProtocolBlackjackStand.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/widgets/FramedIcon.h"
#include "shell/widgets/RewardSprite.h"

namespace {

constexpr const char* kTable = "bg_popup_16.png";
constexpr float kCardHeight = 0.216f;
constexpr float kDealerY = 0.74f - kCardHeight / 2;
// The dealer's row tops out at 0.74 with its centre at 0.632; the player's centre is 0.384, which
// leaves 0.032 between the rows.
constexpr float kPlayerY = kDealerY - 0.032f - kCardHeight;
constexpr float kSecondsPerPoint = 0.001f;
constexpr float kFlipSeconds = 0.5f;
/// The dealer's card that lies face down until the player stands.
constexpr size_t kHoleCard = 1;

/// The first or last entry for an index beyond the list; 0 if it is empty.
int nearestEntry(const std::vector<int>& list, int index) {
    // The empty case goes first, since clamp would otherwise get an upper bound of -1 below its
    // lower bound of 0.
    return list.empty() ? 0 : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// In cheating cards. It rises with the streak and with the stake.
int64_t cheatCost(const Blackjack& game) {
    const std::vector<int>& stakes = GameData::getInstance()->getBlackjackMultipliers();
    const int cost = nearestEntry(GameData::getInstance()->getBlackjackCheatingPokerCost(), game.getWinCombo());
    const int lowestStake = nearestEntry(stakes, 0);
    // The listed cost is for the lowest stake. With stakes of 10, 20 and 50 and a cost of 2, index
    // 2 scales 2 by 50 over 10; without a lowest stake the cost stays as listed.
    return lowestStake == 0 ? cost : scaled(cost, nearestEntry(stakes, game.getMultiplierIndex()), lowestStake);
}

void setBlocking(bool isBlocking) {
    if (YkMainLayer* scene = YkMainLayer::currentMainLayer())
        isBlocking ? scene->showBlockingLayer() : scene->hideBlockingLayer();
}

} // namespace

MyCityCasinoPopupLayer::MyCityCasinoPopupLayer() {
    setTag(kTag);
    addUsedImageNames({"title_blackjack.png", kTable, "text_wins.png", "text_reward.png"});
    addSoundFile(PokerSprite::kFlipSound);
}

// Layout

void MyCityCasinoPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const Rect table = city::panelBounds(this, kTable);
    ui::image(this, kTable, table);
    createImageTitle("title_blackjack.png", table.width, city::kFurnitureHeight + 0.06f);
    createTitleButton(table.width, city::kFurnitureHeight);

    // Comes before addRow, which takes the width of its captions and totals from the card's.
    m_cardWidth = PokerSprite::widthIn(this, kCardHeight);
    m_cardGap = 0.01f * table.width;
    m_firstCardX = 0.5f - 0.26f * table.width + m_cardWidth / 2;
    addTopLine(table.width);
    m_dealer = addRow("dealer", 0.5f - 0.36f * table.width, kDealerY);
    m_player = addRow("player", 0.5f - 0.36f * table.width, kPlayerY);
    addMoves(table.width);
}

void MyCityCasinoPopupLayer::addTopLine(float width) {
    constexpr float kY = 0.78f;
    constexpr float kHeight = 0.062f;
    const auto addCaption = [this](const char* image, float right) {
        ui::image(this, image, ui::fromRight(right, kY, ui::widthOf(this, image, kHeight), kHeight));
    };
    // The caption ends at this x and the number starts at it, so the two stay together whatever
    // their widths.
    const float winsX = 0.5f - 0.22f * width;
    addCaption("text_wins.png", winsX);
    m_wins = ui::digits(this, ui::kBlueDigits, 0, ui::fromLeft(winsX, kY, 0.1f, 0.8f * kHeight), HAlign::Left);

    const float rewardX = 0.5f + 0.2f * width;
    const float iconWidth = ui::widthOf(this, FramedIcon::kPlainFrame, kHeight);
    addCaption("text_reward.png", rewardX);
    m_reward = RewardSprite::create(nullptr, true, ui::fromLeft(rewardX, kY, iconWidth, kHeight), getPriority(), this);
    m_rewardAmount = ui::label(this, "", 0.038f, ui::fromLeft(rewardX + 1.2f * iconWidth, kY, 0.15f * width, kHeight),
                               {.align = HAlign::Left, .edge = ui::Edge::Shadow});
    showWinsAndReward();
}

void MyCityCasinoPopupLayer::showWinsAndReward() {
    const Blackjack* game = currentGame();
    Reward* reward = game->getCurrentReward();
    m_wins->setNum(game->getWinCombo());
    m_reward->setReward(reward);
    m_rewardAmount->setString(reward ? reward->getDisplayAmountText() : "");
}

MyCityCasinoPopupLayer::Row MyCityCasinoPopupLayer::addRow(const char* key, float x, float y) {
    const float width = 1.2f * m_cardWidth;
    ui::label(this, tr(key), 0.042f, {x, y + 0.05f, width, 0.07f}, {.color = ui::kGold, .edge = ui::Edge::Shadow});
    Row row{.y = y, .total = ui::digits(this, ui::kBlueDigits, 0, {x, y - 0.035f, width, 0.085f})};
    row.total->setString("00");
    return row;
}

void MyCityCasinoPopupLayer::addMoves(float width) {
    constexpr float kY = 0.18f;
    constexpr float kHeight = 0.096f;
    ui::add<ItemStock>(this, ui::fromLeft(0.5f - 0.44f * width, kY, 0.25f * width, 0.07f), ItemId::CheatingPoker,
                       ShopGroupType::CheatingPoker);
    const float step = 1.06f * city::buttonWidth(this, kHeight);
    const float x = 0.5f + 0.445f * width - step / 2;
    city::addButton(this, "blackjack_hit", {x - 2 * step, kY}, kHeight, [this] { hitTouchCallback(); });
    city::addButton(this, "blackjack_cheat", {x - step, kY}, kHeight, [this] { cheatTouchCallback(); });
    city::addButton(this, "blackjack_stand", {x, kY}, kHeight, [this] { standTouchCallback(); });
}

void MyCityCasinoPopupLayer::onEnterEnd() {
    updateStart();
    ValdrunePopupLayer::onEnterEnd();
}

// m_lastCard is set just while a deal runs, so it tells whether a block is up.
void MyCityCasinoPopupLayer::onExit() {
    // A reply may begin a deal while the table slides out, and then no card would be left to lift the block.
    if (m_lastCard && getParent() && getParent()->isRunning()) setBlocking(false);
    ValdrunePopupLayer::onExit();
}

// Dealing

const std::vector<Ref<Poker>>& MyCityCasinoPopupLayer::handOf(const Row& row) const {
    // Compares addresses, so a row must be passed as the member itself; a copy of m_dealer would
    // get the player's hand.
    return &row == &m_dealer ? currentGame()->getDealerDeck() : currentGame()->getPlayerDeck();
}

void MyCityCasinoPopupLayer::updateStart() {
    showWinsAndReward();
    // A deal cut short here loses its cards and with them the callback that would lift the block,
    // so it is lifted now.
    if (std::exchange(m_lastCard, nullptr)) setBlocking(false);
    for (Row* row : {&m_dealer, &m_player}) {
        row->total->setString("00");
        for (PokerSprite* card : std::exchange(row->cards, {})) card->removeFromParent();
    }
    updateHit(false);
}

// Brings the rows up to the hands. On a new game with two cards each the order is dealer, player,
// dealer, player, and the dealer's second card stays down. After a hit just the new card is
// missing. The growing delay starts each card when the one before is done.
void MyCityCasinoPopupLayer::updateHit(bool isDealerTurn) {
    const auto lacksCard = [this](const Row& row) { return row.cards.size() < handOf(row).size(); };
    float delay = isDealerTurn ? revealDealerCard() : 0;
    while (lacksCard(m_dealer) || lacksCard(m_player)) {
        const bool isHoleCard = !isDealerTurn && m_dealer.cards.size() == kHoleCard;
        if (lacksCard(m_dealer)) delay += dealNextCard(m_dealer, delay, isHoleCard);
        if (lacksCard(m_player)) delay += dealNextCard(m_player, delay, false);
    }
    // Without a card under way nothing would lift the block again.
    if (m_lastCard) setBlocking(true);
}

/// Returns the seconds that it takes.
float MyCityCasinoPopupLayer::revealDealerCard() {
    if (m_dealer.cards.empty()) return 0;
    const auto& hand = handOf(m_dealer);
    // The hand may now hold another value for the card that lies face down, so the cards take
    // theirs afresh before the flip.
    for (size_t index = 0; index < std::min(hand.size(), m_dealer.cards.size()); ++index)
        m_dealer.cards[index]->setPoker(hand[index]);
    // As an action, so that it runs only once it is settled which card is the last.
    const int last = static_cast<int>(m_dealer.cards.size()) - 1;
    m_dealer.cards.back()->runAction(act::call([this, last] { flipPoker(m_dealer, last); }));
    // If the dealer draws no more, this flip ends the deal; otherwise dealNextCard puts a later
    // card in its place.
    m_lastCard = m_dealer.cards.back();
    return kFlipSeconds;
}

/// Slides it in from beyond the left edge. Returns the seconds that it takes.
float MyCityCasinoPopupLayer::dealNextCard(Row& row, float delay, bool staysDown) {
    const int index = static_cast<int>(row.cards.size());
    auto* card = PokerSprite::create(handOf(row)[index], {-m_cardWidth / 2, row.y, m_cardWidth, kCardHeight}, this);
    row.cards.push_back(card);
    m_lastCard = card;

    const float x = m_firstCardX + (m_cardWidth + m_cardGap) * index;
    // From a centre at -w/2 to x is x + w/2, turned into points: with w 0.1, x 0.4 and 1000 points
    // that is 450, or 0.45 seconds.
    const float distance = (x + m_cardWidth / 2) * getContentSize().width;
    const float seconds = distance * kSecondsPerPoint;
    const auto arrive = [this, &row, card, index, staysDown] {
        staysDown ? cardRestCallback(card) : flipPoker(row, index);
    };
    card->runAction(act::sequence({act::delay(delay), act::moveBy(seconds, {distance, 0}), act::call(arrive)}));
    // A card that stays down has no flip to wait for.
    return staysDown ? seconds : seconds + kFlipSeconds;
}

void MyCityCasinoPopupLayer::flipPoker(Row& row, int index) {
    PokerSprite* card = row.cards[index];
    // The total goes up to this card alone, though the hand may already hold later ones.
    showTotal(row, index);
    // When flip returns false the card counts as at rest at once, so that the deal still comes to
    // its end.
    if (!card->flip([this, card] { cardRestCallback(card); })) cardRestCallback(card);
}

void MyCityCasinoPopupLayer::showTotal(const Row& row, int lastIndex) {
    row.total->setString(strFormat("%02d", Poker::getTotalNumber(handOf(row), lastIndex)));
}

void MyCityCasinoPopupLayer::cardRestCallback(const PokerSprite* card) {
    // Earlier cards come to rest without effect; the last one ends the deal.
    if (card == m_lastCard) allFlipEnd();
}

void MyCityCasinoPopupLayer::allFlipEnd() {
    m_lastCard = nullptr;
    setBlocking(false);
    // The result waits until the cards lie still, so the player first sees the hand that decided
    // it.
    if (currentGame()->getResult() != BlackjackResult::Open)
        showNextPopupLayer(MyCityCasinoResultPopupLayer::create(), PopupMode::OnTop);
}

// Moves

void MyCityCasinoPopupLayer::hitTouchCallback() {
    const auto request = makeRef<ProtocolBlackjackHit>();
    // The index of the card asked for: with two in hand it is 2.
    request->setIndex(static_cast<int>(handOf(m_player).size()));
    Yk::sharedYk()->sendProtocol(request);
}

void MyCityCasinoPopupLayer::standTouchCallback() {
    sendRequest<ProtocolBlackjackStand>();
}

void MyCityCasinoPopupLayer::cheatTouchCallback() {
    askQuestion(tr("use_cheating_poker_prompt", cheatCost(*currentGame())), kTagCheat);
}

bool MyCityCasinoPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    // Any answer but OK sends nothing; just the question about leaving counts as handled.
    if (button != kButtonOk) return tag == kTagLeave;
    switch (tag) {
    case kTagCheat: sendRequest<ProtocolBlackjackCheat>(); return true;
    case kTagNewHand: updateStart(); return true;
    case kTagNoGame:
    case kTagLeave: showNextPopupLayer(MyCityCasinoSelectMultiPopupLayer::create(), PopupMode::HandOver); return true;
    default: return ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject);
    }
}

bool MyCityCasinoPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->getID() == MessageId::BlackjackHit) {
        onHitReply(reply);
    } else if (const auto* cheat = reply->as<ProtocolBlackjackCheat>()) {
        onCheatReply(cheat, cheat->getHasGame());
    } else if (const auto* stand = reply->as<ProtocolBlackjackStand>()) {
        // On success the dealer's hand is played out: the face-down card turns, then any further
        // cards follow.
        if (stand->succeeded()) updateHit(true);
        if (stand->failedWith(Reason::AlreadyDone)) onStaleGame(stand->getHasGame());
    } else {
        return ValdrunePopupLayer::onReceiveNetResponse(reply);
    }
    return true;
}

void MyCityCasinoPopupLayer::onHitReply(const YkProtocol* reply) {
    if (reply->succeeded()) updateHit(false);
    if (reply->failedWith(Reason::Limit)) showNotice(tr("blackjack_hit_bust"));
    if (reply->failedWith(Reason::NotAllowed)) showNotice(tr("blackjack_hit_no_more"));
    if (reply->failedWith(Reason::AlreadyDone)) onStaleGame(true);
}

void MyCityCasinoPopupLayer::onCheatReply(const YkProtocol* reply, bool hasGame) {
    if (reply->succeeded()) {
        // Taking the player's last card off the table leaves the row one short of the hand, so
        // updateHit deals that place again from the new data.
        if (!m_player.cards.empty()) {
            m_player.cards.back()->removeFromParent();
            m_player.cards.pop_back();
        }
        // With three in hand the total falls back to index 1, the cards that stay, until the new
        // one turns.
        showTotal(m_player, static_cast<int>(handOf(m_player).size()) - 2);
        updateHit(false);
        refreshScene();
    } else if (reply->failedWith(Reason::AlreadyDone)) {
        onStaleGame(hasGame);
    } else if (reply->failedWith(Reason::NotAllowed)) {
        showNotice(tr("use_cheating_poker_forbidden"));
    } else if (reply->failedWith(Reason::NotEnough)) {
        refreshScene();
        ValdruneMainLayer::showNotEnoughPrompt(ItemId::CheatingPoker);
    }
}

/// The server's game is not the one on the table.
void MyCityCasinoPopupLayer::onStaleGame(bool redraws) {
    // The cheat and stand replies pass false when they report no game, as updateStart reads the
    // current one.
    if (redraws) updateStart();
    refreshScene();
}
