// The wording of mails: for each usage, its two text keys and how the values of the raw content fill the second.

#include "data/GameData.h"
#include "data/progress/Event.h"
#include "data/social/Mail.h"
#include "data/text/Phrases.h"
#include "data/text/StringResCache.h"
#include "data/worldmap/WonderParam.h"
#include "data/worldmap/WorldMapItem.h"
#include "engine/core/Text.h"
#include "yk/util/Utils.h"

namespace {

/// The comma-separated values of a system mail. One that is missing is empty, or the given fallback.
class Values {
public:
    // Splits the content once for all lookups. The mail is held by reference and has to outlive
    // this object; in Mail::getContent the temporary lasts until the filler has returned its own
    // string.
    explicit Values(const Mail& mail) : m_mail(mail), m_values(Utils::splitString(mail.getRawContent(), ",")) {}

    const Mail& mail() const { return m_mail; }
    std::string text(int index) const { return Utils::elementOrZero(m_values, index); }
    // The default suits ids and cells, while levels and troop counts pass 0. With the content "7",
    // number(0) is 7 and number(1) is -1.
    int number(int index, int fallback = -1) const { return parseNumber<int>(text(index)).value_or(fallback); }
    int64_t amount(int index) const { return parseNumber<int64_t>(text(index)).value_or(0); }
    std::string duration(int index) const { return clockText(amount(index)); }

private:
    const Mail& m_mail;
    std::vector<std::string> m_values;
};

// Ignores the values but takes them, because it has to match the signature of Wording::fill, whose
// default it is.
std::string plain(const char* key, const Values&) {
    return tr(key);
}

// Passes the content whole rather than its first value, so a comma inside a name doesn't cut it.
std::string withRaw(const char* key, const Values& values) {
    return tr(key, values.mail().getRawContent());
}

// The name comes from the mail's sender, not from the content, which is again passed uncut.
std::string withSenderAndRaw(const char* key, const Values& values) {
    return tr(key, Player::nicknameOf(values.mail().getAddresser()), values.mail().getRawContent());
}

std::string withTwoTexts(const char* key, const Values& values) {
    return tr(key, values.text(0), values.text(1));
}

// A value that is missing leaves its place in the sentence empty.
std::string withThreeTexts(const char* key, const Values& values) {
    return tr(key, values.text(0), values.text(1), values.text(2));
}

// A cell arrives as row and column, and is shown as X and Y.

std::string withCell(const char* key, const Values& values) {
    // Index 1 goes before index 0: "12,40" is row 12 and column 40, shown as X 40 and Y 12.
    return tr(key, values.number(1), values.number(0));
}

// The name at index 0 moves the cell up by one: "Ann,12,40" fills in Ann, 40, 12.
std::string withNameAndCell(const char* key, const Values& values) {
    return tr(key, values.text(0), values.number(2), values.number(1));
}

std::string targetTooWeak(const char* key, const Values& values) {
    // The protection level comes from the client's game data, not from the mail; the other three
    // values are laid out as in withNameAndCell.
    const int protectedLevel = GameData::getInstance()->getStrongholdLevelOfHarvestProtection();
    return tr(key, values.text(0), values.number(2), values.number(1), protectedLevel);
}

std::string reconFailed(const char* key, const Values& values) {
    // The pair -1,-1 marks the wonder, which has a sentence without coordinates. As -1 is also the
    // fallback of number, content that lacks both values takes this branch too.
    const bool isWonder = values.number(0) == -1 && values.number(1) == -1;
    return isWonder ? tr("recon_result_failed_detail_for_wonder") : withCell(key, values);
}

std::string harvestReport(const char* key, const Values& values) {
    // Positions in the content, in the order sent. The sentence uses another order, so a change
    // here and one in the arguments below are separate matters.
    enum { kStatus, kSiteLevel, kRow, kColumn, kAmount, kTroops, kDuration };
    const int status = values.number(kStatus);
    // The status is used twice, for the name of the site and for the closing status text. Content
    // starting "2,3,120,45" gives the site name for status 2, level 3, X 45 and Y 120; duration,
    // troops and amount follow in reverse of their sent order.
    return tr(key, WorldMapItemResource::getSiteName(status), values.number(kSiteLevel, 0), values.number(kColumn),
              values.number(kRow), values.duration(kDuration), values.number(kTroops, 0), values.amount(kAmount),
              Player::status2Text(status));
}

// An id without a title gives an empty name instead of a null dereference.
std::string wonderTitleName(int id) {
    const WonderTitle* title = WonderParam::getInstance()->getTitle(id);
    return title ? title->getName() : "";
}

std::string titleAssigned(const char* key, const Values& values) {
    const int titleId = values.number(0);
    // The king's title has a fixed sentence of its own, so the text at index 1 is not used for it.
    if (WonderParam::getInstance()->isKingTitle(titleId)) return tr("become_new_king");
    return tr(key, values.text(1), wonderTitleName(titleId));
}

std::string titleUnassigned(const char* key, const Values& values) {
    return tr(key, wonderTitleName(values.number(0)));
}

std::string taxPaid(const char* key, const Values& values) {
    // The last value sent comes first in the sentence: "a,b,c,d" fills in d, a, b, c.
    return tr(key, values.text(3), values.text(0), values.text(1), values.text(2));
}

std::string prisonerEscaped(const char* key, const Values& values) {
    // Only the middle value is a time and is turned into clock text; the outer two are shown as
    // sent.
    return tr(key, values.text(0), values.duration(1), values.text(2));
}

// One row of the table below. The defaults let a row stop early: with usage and title alone the
// mail shows its raw content, and with a content key but no filler it shows a fixed text.
struct Wording {
    MailUsage usage;
    const char* titleKey;
    /// Null shows the raw content.
    const char* contentKey = nullptr;
    // Called only when contentKey is set, so a filler can rely on its key.
    std::string (*fill)(const char* key, const Values& values) = plain;
};

// Each usage has at most one row, so the order of rows doesn't matter. A filler has to match both
// the order of the values the server sends and the placeholders of its text. CombatReport has no
// row: its title depends on the result, and a row would win over that choice in Mail::getTitle.
constexpr Wording kWordings[] = {
    {MailUsage::ApplicationAccepted, "alliance_application_be_accepted", "alliance_application_be_accepted_detail",
     withRaw},
    {MailUsage::Expelled, "be_expeled_from_alliance", "be_expeled_from_alliance_detail", withRaw},
    {MailUsage::BecameLeader, "become_alliance_leader", "become_alliance_leader_detail", withRaw},
    {MailUsage::AllianceInvitation, "invite_to_join_alliance", "invite_to_join_alliance_detail", withSenderAndRaw},
    {MailUsage::LeaderDemoted, "demote_alliance_leader", "demote_alliance_leader_detail"},
    {MailUsage::ResourceSiteGone, "resource_site_not_exist_title", "resource_site_not_exist", withCell},
    {MailUsage::ResourceSiteHeldByAlly, "player_is_your_ally_for_resource_title", "player_is_your_ally_for_resource",
     withNameAndCell},
    {MailUsage::HarvestReport, "harvest_report", "harvest_report_detail", harvestReport},
    {MailUsage::PlayerGone, "map_player_not_exist_title", "map_player_not_exist", withCell},
    {MailUsage::CityProtected, "city_in_protection", "city_in_protection_detail", withNameAndCell},
    {MailUsage::ReconReport, "recon_result_success"},
    {MailUsage::ReconFailed, "recon_result_failed", "recon_result_failed_detail", reconFailed},
    {MailUsage::CityHeldByAlly, "player_is_your_ally_for_city_title", "player_is_your_ally_for_city", withNameAndCell},
    {MailUsage::CellOccupied, "map_is_occupied", "map_is_occupied_detail", withCell},
    {MailUsage::NotAnAlly, "player_is_not_your_ally_title", "player_is_not_your_ally", withNameAndCell},
    {MailUsage::DefensiveRallyFull, "ally_defensive_rally_size_is_full_title", "ally_defensive_rally_size_is_full",
     withRaw},
    {MailUsage::AllyArrived, "ally_arrived_title", "ally_arrived", withRaw},
    {MailUsage::RallyEnded, "rally_already_end_title", "rally_already_end", withRaw},
    {MailUsage::OffensiveRallyFull, "ally_offensive_rally_size_is_full_title", "ally_offensive_rally_size_is_full",
     withRaw},
    {MailUsage::AllyLeft, "ally_leave_title", "ally_leave", withRaw},
    {MailUsage::ArmySlotLocked, "army_slot_is_locked_title", "army_slot_is_locked", withRaw},
    {MailUsage::LairGone, "lair_site_not_exsit_title", "lair_site_not_exsit", withCell},
    {MailUsage::CityScoutImmune, "city_is_scout_immune_title", "city_is_scout_immune", withNameAndCell},
    {MailUsage::WonderTitleAssigned, "wonder_title_assigned_title", "wonder_title_assigned", titleAssigned},
    {MailUsage::WonderTitleUnassigned, "wonder_title_unassigned_title", "wonder_title_unassigned", titleUnassigned},
    {MailUsage::WonderTaxShared, "wonder_share_tax_title", "wonder_share_tax", withThreeTexts},
    {MailUsage::WonderTaxPaid, "wonder_be_taxed_title", "wonder_be_taxed", taxPaid},
    {MailUsage::WonderNotControlled, "wonder_not_controlled_title", "wonder_not_controlled"},
    {MailUsage::WonderAlreadyControlled, "wonder_already_controlled_title", "wonder_already_controlled"},
    {MailUsage::NotInAlliance, "you_are_not_in_a_alliance_title", "you_are_not_in_a_alliance"},
    {MailUsage::EmptyWonderControlled, "empty_wonder_controlled_title", "empty_wonder_controlled"},
    {MailUsage::WonderInTruce, "wonder_in_truce_title", "wonder_in_truce"},
    {MailUsage::WonderVacant, "wonder_is_vacant_title", "wonder_is_vacant"},
    {MailUsage::WonderArmySlotsFull, "wonder_army_slot_is_full_title", "wonder_army_slot_is_full"},
    {MailUsage::PrisonerEscaped, "prisoner_escaped_title", "prisoner_escaped", prisonerEscaped},
    {MailUsage::OwnHeroEscaped, "prisoner_escaped_for_self_title", "prisoner_escaped_for_self", withRaw},
    {MailUsage::HeroReleased, "hero_released_title", "hero_released", withRaw},
    {MailUsage::HeroExecuted, "hero_executed_title", "hero_executed", withThreeTexts},
    {MailUsage::HeroCaptured, "hero_captured_title", "hero_captured", withRaw},
    {MailUsage::Renamed, "mail_rename_title", "mail_rename", withTwoTexts},
    {MailUsage::GiftLevelUp, "alliance_gift_level_up_title", "alliance_gift_level_up", withRaw},
    {MailUsage::AllianceLevelUp, "alliance_level_up_title", "alliance_level_up", withRaw},
    {MailUsage::AllianceLoyalty, "alliance_loyalty_title", "alliance_loyalty"},
    {MailUsage::ReinforcementTooLarge, "reinforcement_exceed_march_size_title", "reinforcement_exceed_march_size_title",
     withRaw},
    {MailUsage::WonderReinforcementTooLarge, "wonder_reinforcement_exceed_march_size_title",
     "wonder_reinforcement_exceed_march_size"},
    {MailUsage::ChargeShare, "charge_share_title", "charge_share", withRaw},
    {MailUsage::PersonalEventReward, nullptr, "event_reward_received"}, // each event has a title of its own
    {MailUsage::AllianceEventReward, "alliance_event_reward_title", "event_reward_received"},
    {MailUsage::TargetTooWeak, "player_is_too_weak_to_attack_for_resource_title",
     "player_is_too_weak_to_attack_for_resource", targetTooWeak},
    {MailUsage::GlobalEventReward, "global_event_reward_title", "event_reward_received"},
    {MailUsage::ShareReward, "share_reward"},
};

// Searches the rows one by one and returns a pointer into the constant table, or null for a usage
// without a row.
const Wording* findWording(MailUsage usage) {
    const auto found = std::ranges::find(kWordings, usage, &Wording::usage);
    return found == std::end(kWordings) ? nullptr : found;
}

std::string personalEventTitle(int eventId) {
    // The mail carries the event's id, but the text key is built from the event's own param: if
    // event 12 has param 3, the key is self_event_reward_title_3. An unknown id gives an empty
    // title.
    const Event* event = EventCache::getInstance()->getEvent(eventId);
    return event ? StringResCache::getText(formatText("self_event_reward_title_%lld", event->getParam())) : "";
}

} // namespace

std::string Mail::getTitle() const {
    // Has to come before the table lookup, because the row of this usage has a null title key.
    if (m_usage == MailUsage::PersonalEventReward) return personalEventTitle(m_param);
    if (const Wording* wording = findWording(m_usage)) return tr(wording->titleKey);
    // Reached only by usages without a row; a title that was sent wins over the generic ones
    // below.
    if (!m_rawTitle.empty()) return m_rawTitle;
    if (m_usage == MailUsage::CombatReport && !m_sender)
        return tr(isVictory() ? "combat_result_win" : "combat_result_lose");
    // Without a sender the name filled in is the translated word for the system.
    return tr("mail_from_someone", getAddressNickname());
}

std::string Mail::getContent() const {
    const Wording* wording = findWording(m_usage);
    // Falls back to the raw content both for a usage without a row and for a row without a content
    // key, such as ReconReport.
    return wording && wording->contentKey ? wording->fill(wording->contentKey, Values(*this)) : m_rawContent;
}
