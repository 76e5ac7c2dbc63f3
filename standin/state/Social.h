#pragma once
/// Alliances, chat and mail.

#include "standin/state/Reward.h"

#include <string>

namespace standin {

struct Gift {
    int id = kNone;
    std::string from;
    int quality = 0;
    int level = 1;
    Millis expiresAt = 0;
    std::vector<PlayerId> claimedBy{};
    SAVED_FIELDS(id, from, quality, level, expiresAt, claimedBy)
};

/// Its members are the players that carry its id.
struct Alliance {
    enum class Recruiting { Open, ByApplication };

    AllianceId id = kNone;
    std::string name;
    std::string description;
    int portrait = 0;
    int level = 1;
    Amount exp = 0;
    Recruiting recruiting = Recruiting::Open;
    Amount powerRequired = 0;
    PlayerId leaderId = kNone;
    std::vector<PlayerId> chancellors; ///< The leader is one of them.
    std::vector<PlayerId> applicants;
    std::vector<PlayerId> invited;
    int giftLevel = 1;
    Amount giftExp = 0;
    std::vector<Gift> gifts;
    SAVED_FIELDS(id, name, description, portrait, level, exp, recruiting, powerRequired, leaderId, chancellors,
                 applicants, invited, giftLevel, giftExp, gifts)
};

struct ChatLine {
    PlayerId senderId = kNone;
    std::string text;
    SAVED_FIELDS(senderId, text)
};

enum class Mailbox { Inbox, Reports, Saved };

/// What a mail is about. The client words all but the first two itself, from the values in the content.
enum class Usage {
    Letter,
    Reward,
    ApplicationAccepted,
    Expelled,
    BecameLeader,
    Invitation,
    SiteGone = 7,
    SiteHeldByAlly,
    HarvestReport,
    NobodyThere,
    CityShielded,
    CombatReport,
    ScoutReport,
    ScoutFailed,
    TargetIsAlly,
    LandOccupied,
    NotAnAlly,
    GarrisonFull,
    AllyArrived,
    RallyOver,
    RallyFull,
    AllyLeft,
    SlotLocked,
    LairGone,
    ScoutBlocked,
    TitleGranted,
    TitleWithdrawn,
    TaxShared,
    WonderNotHeld = 30,
    WonderAlreadyHeld,
    NoAlliance,
    EmptyWonderTaken,
    WonderInTruce,
    WonderVacant,
    WonderFull,
    GiftLevelUp = 43,
    AllianceLevelUp,
    TooWeakToAttack = 51,
};

struct Mail {
    Usage usage = Usage::Letter;
    PlayerId senderId = kNone;
    std::string title{};
    std::string content{};
    int param = 0;
    Rewards rewards{};
    std::string report{}; ///< A combat or scouting report as it goes over the wire, in hexadecimal digits.
    int id = kNone;
    Mailbox box = Mailbox::Inbox;
    Millis sentAt = 0;
    bool read = false;
    bool claimed = false;
    bool shared = false;
    SAVED_FIELDS(usage, senderId, title, content, param, rewards, report, id, box, sentAt, read, claimed, shared)
};

} // namespace standin
