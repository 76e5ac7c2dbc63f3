#pragma once
/// Everything that is known about one player, whether a person or a scripted rival.

#include "standin/state/Social.h"
#include "standin/state/World.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Account {
    int serverId = kNone; ///< kNone for a rival.
    std::string userName;
    std::string passwordHash;
    /// Of the password handed out at the last platform or Facebook login, which the client needs to sign in again.
    std::string issuedPasswordHash;
    /// Of those handed out before it, oldest first. The reply that brought the newest may have been lost on its way,
    /// so the client may still hold one of these.
    std::vector<std::string> earlierIssuedPasswordHashes;
    std::string outerId;
    std::string facebookId;
    int emailBindings = 0;
    bool rated = false;
    PlayerId invitedBy = kNone;
    std::string notifySwitches = "1111";
    std::vector<std::string> giftCodes;
    std::vector<int> unclaimedPurchases; ///< Item ids paid for that wait for a purchase refresh.
    SAVED_FIELDS(serverId, userName, passwordHash, issuedPasswordHash, earlierIssuedPasswordHashes, outerId, facebookId,
                 emailBindings, rated, invitedBy, notifySwitches, giftCodes, unclaimedPurchases)
};

struct Hero {
    int portrait = 0;
    int level = 1;
    Amount exp = 0;
    int skillPoints = 0;
    std::map<int, int> skills;
    PlayerId captor = kNone;
    Millis capturedAt = 0;
    SAVED_FIELDS(portrait, level, exp, skillPoints, skills, captor, capturedAt)

    bool captured() const { return captor != kNone; }
};

struct Troop {
    int amount = 0;
    int wounded = 0;
    int dispatched = 0;
    SAVED_FIELDS(amount, wounded, dispatched)
};

enum class OrderType { Building, Research, Trap, March };

struct Order {
    int id = kNone;
    OrderType type = OrderType::Building;
    int target = kNone; ///< The building, research or trap.
    int amount = 0;     ///< The level to reach, or the number of traps.
    Millis end = 0;
    Millis duration = 0;
    bool askedForHelp = false;
    std::vector<PlayerId> helpers{};
    std::optional<March> march{};
    SAVED_FIELDS(id, type, target, amount, end, duration, askedForHelp, helpers, march)
};

struct TimedEffect {
    int param = 0;
    Millis end = 0;
    SAVED_FIELDS(param, end)
};

struct Gear {
    int id = kNone;
    int gearId = kNone;
    int quality = 1;
    int bonusChance = 0;
    int rune = kNone;
    bool worn = false;
    std::map<int, int> gems; ///< Item ids by slot.
    SAVED_FIELDS(id, gearId, quality, bonusChance, rune, worn, gems)
};

struct GemOffer {
    int itemId = kNone;
    int currency = status::Gold;
    Amount price = 0;
    int saleOff = 100;
    bool sold = false;
    SAVED_FIELDS(itemId, currency, price, saleOff, sold)
};

struct GemMerchant {
    std::vector<GemOffer> offers;
    Millis renewalAt = 0;
    int relation = 0;
    SAVED_FIELDS(offers, renewalAt, relation)
};

/// A hand of blackjack. A card is suit * 13 + number - 1.
struct Hand {
    std::int64_t id = kNone;
    int stakeIndex = 0;
    int dealerCard = 0;
    std::vector<int> cards;
    Reward prize;
    SAVED_FIELDS(id, stakeIndex, dealerCard, cards, prize)
};

struct Casino {
    std::optional<Hand> hand;
    int lastStakeIndex = kNone;
    int winStreak = 0;
    Millis chipsSince = 0;
    int collections = 0;
    Rewards specialRewards;
    SAVED_FIELDS(hand, lastStakeIndex, winStreak, chipsSince, collections, specialRewards)
};

struct CampaignProgress {
    std::map<int, int> ranks;       ///< Stars by level id.
    std::map<int, int> clearsToday; ///< By level id.
    std::map<int, int> chests;      ///< How many were claimed, by campaign id.
    std::optional<Run> run;
    SAVED_FIELDS(ranks, clearsToday, chests, run)
};

struct EventProgress {
    int goldCardDays = 0;
    int goldCardClaims = 0;
    int goldCardClaimDay = 0;
    std::map<int, Amount> rounds; ///< By the id of a random event: the round that its score belongs to.
    std::map<int, Amount> scores;
    bool hasNews = true;
    SAVED_FIELDS(goldCardDays, goldCardClaims, goldCardClaimDay, rounds, scores, hasNews)
};

struct Player {
    PlayerId id = kNone;
    Account account;
    std::string nickname;
    std::string country = "us";
    int row = 0;
    int column = 0;
    int nicknameChanges = 0;
    int portraitChanges = 0;
    int religion = kNone;
    Millis lastLogin = 0;
    int loginDays = 0;
    int dailyRewardDay = 0; ///< The day of the last claim.

    std::map<int, Amount> amounts;   ///< Resources, counters and items by code. Read them with amountOf().
    std::map<int, Amount> fractions; ///< Production that has not yet made a whole unit.
    Millis settledAt = 0;
    Millis energySince = 0;
    Millis staminaSince = 0;
    int goldCharged = 0;
    int booksRead = 0;
    std::map<int, int> purchasesToday; ///< By shop item id.
    std::vector<int> packsBought;
    std::map<std::string, TimedEffect> effects; ///< By effect name.
    std::map<std::string, Amount> deeds;

    std::map<int, int> buildings;  ///< Levels by id.
    std::map<int, int> researches; ///< Levels by id.
    std::map<int, int> workers;    ///< By building id.
    Millis workerResetAt = 0;
    std::map<int, Troop> troops;
    Millis healAt = 0;
    std::vector<Order> orders;

    Hero hero;
    std::vector<Gear> gears;
    std::map<int, int> crafts;
    GemMerchant merchant;
    Casino casino;
    CampaignProgress campaign;
    std::map<int, int> questsClaimed; ///< By quest group type.
    EventProgress events;

    AllianceId allianceId = kNone;
    Amount loyaltyEarned = 0;
    int wonderTitle = kNone;
    std::vector<PlayerId> friends;
    std::vector<PlayerId> blocked;
    int chatChannel = kNone;
    std::vector<Mail> mails; ///< Newest first.

    std::vector<Bookmark> bookmarks;
    std::vector<Station> stations;
    std::map<PlayerId, Millis> nextAttackAt;
    bool underAttack = false;
    int lairLevelMastered = 0;
    std::map<int, Amount> badges; ///< By status code: what was last counted. See setBadge().

    SAVED_FIELDS(id, account, nickname, country, row, column, nicknameChanges, portraitChanges, religion, lastLogin,
                 loginDays, dailyRewardDay, amounts, fractions, settledAt, energySince, staminaSince, goldCharged,
                 booksRead, purchasesToday, packsBought, effects, deeds, buildings, researches, workers, workerResetAt,
                 troops, healAt, orders, hero, gears, crafts, merchant, casino, campaign, questsClaimed, events,
                 allianceId, loyaltyEarned, wonderTitle, friends, blocked, chatChannel, mails, bookmarks, stations,
                 nextAttackAt, underAttack, lairLevelMastered, badges)

    /// The quest and event status that the client last heard, so that only a change is pushed.
    std::string toldQuestStatus;
    std::string toldEventStatus;

    bool isRival() const { return account.serverId == kNone; }
    Cell city() const { return {row, column}; }
    void moveTo(Cell cell) {
        row = cell.row;
        column = cell.column;
    }
};

/// The entry of a map without creating it.
template <class Key, class Value>
Value valueOf(const std::map<Key, Value>& map, const std::type_identity_t<Key>& key) {
    const auto found = map.find(key);
    return found == map.end() ? Value() : found->second;
}

} // namespace standin
