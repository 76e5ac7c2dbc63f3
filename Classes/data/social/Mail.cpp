/*
 * Creates mails by usage and fills them from the server in two steps: the list entry gives sender,
 * title, time and read state, and opening the mail adds the content. Both start with the same
 * envelope. The reward and report classes read their extra values after the common detail.
 */
#include "data/social/Mail.h"

#include "data/Decoding.h"
#include "data/player/Reward.h"
#include "data/text/StringResCache.h"

// The class decides how much decodeDetail reads, so a usage whose detail carries rewards or a
// report needs a case here; the rest become a plain Mail.
Ref<Mail> Mail::createFromUsage(MailUsage usage) {
    switch (usage) {
    case MailUsage::Reward:
    case MailUsage::AllianceLoyalty:
    case MailUsage::ChargeShare:
    case MailUsage::PersonalEventReward:
    case MailUsage::AllianceEventReward:
    case MailUsage::GlobalEventReward:
    case MailUsage::ShareReward: return makeRef<MailReward>(usage);
    case MailUsage::CombatReport: return makeRef<MailCombatResult>();
    case MailUsage::ReconReport: return makeRef<MailReconResult>();
    default: return makeRef<Mail>(usage);
    }
}

void Mail::decodeEnvelope(YkSocketBuffer* buffer) {
    buffer->readInto(m_id);
    buffer->storeIfGood(m_sender, readOptionalRecord(buffer, &Player::decodeBasic));
    buffer->readInto(m_rawTitle);
}

void Mail::decodeTitle(YkSocketBuffer* buffer) {
    // A list entry carries no content, so the text of an earlier opening is dropped.
    m_rawContent.clear();
    decodeEnvelope(buffer);
    buffer->readInto(m_sentTime);
    buffer->readInto(m_isRead);
    buffer->readInto(m_param);
}

void Mail::decodeDetail(YkSocketBuffer* buffer) {
    decodeEnvelope(buffer);
    buffer->readInto(m_rawContent);
    buffer->readInto(m_sentTime);
    buffer->readInto(m_isShared);
    buffer->readInto(m_type);
    buffer->storeIfGood(m_isRead, true);
}

std::string Mail::getAddressNickname() const {
    return m_sender ? m_sender->getNickName() : tr("system");
}

std::string Mail::getFunctionName() const {
    // Tested before the sender, or an invitation from a player would get the blocking caption.
    if (m_usage == MailUsage::AllianceInvitation) return tr("application");
    return m_sender ? tr("block_contact") : "";
}

void MailReward::decodeDetail(YkSocketBuffer* buffer) {
    // The common part comes first in the buffer, so this call has to stay ahead of the reads
    // below.
    Mail::decodeDetail(buffer);
    buffer->readInto(m_isRewardClaimed);
    buffer->storeIfGood(m_rewards, Reward::createListFromBuffer(buffer));
}

std::string MailReward::getFunctionName() const {
    return m_isRewardClaimed ? "" : tr("claim");
}

void MailCombatResult::decodeDetail(YkSocketBuffer* buffer) {
    Mail::decodeDetail(buffer);
    buffer->storeIfGood(m_result, readRecord<CombatResult>(buffer));
}

void MailReconResult::decodeDetail(YkSocketBuffer* buffer) {
    Mail::decodeDetail(buffer);
    buffer->storeIfGood(m_result, readRecord<ReconResult>(buffer));
}
