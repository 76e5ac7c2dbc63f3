#pragma once
/// A mail the server keeps for the player, and the three kinds that carry rewards or a report.

#include "data/player/Player.h"
#include "data/social/CombatResult.h"
#include "data/social/MailUsage.h"
#include "data/social/ReconResult.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class Reward;
class YkSocketBuffer;

class Mail : public Object {
public:
    /// An empty mail of the class that the usage calls for.
    static Ref<Mail> createFromUsage(MailUsage usage);

    explicit Mail(MailUsage usage = MailUsage::Unknown) : m_usage(usage) {}

    /// Reads an entry of a mailbox list.
    void decodeTitle(YkSocketBuffer* buffer);
    /// Reads the opened mail, which is read from then on.
    virtual void decodeDetail(YkSocketBuffer* buffer);

    /// A system mail arrives as bare values; these two put them into the words of the chosen language.
    std::string getTitle() const;
    std::string getContent() const;
    const std::string& getRawTitle() const { return m_rawTitle; }
    const std::string& getRawContent() const { return m_rawContent; }
    std::string getAddressNickname() const;
    /// The caption of the mail's action button; empty when it has none.
    virtual std::string getFunctionName() const;

    int64_t getId() const { return m_id; }
    void setId(int64_t id) { m_id = id; }
    MailUsage getUsage() const { return m_usage; }
    void setUsage(MailUsage usage) { m_usage = usage; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    /// Null for a system mail.
    Player* getAddresser() const { return m_sender; }
    void setAddresser(Player* sender) { m_sender = sender; }
    /// Milliseconds since the mail was sent.
    int64_t getSentTime() const { return m_sentTime; }
    void setSentTime(int64_t time) { m_sentTime = time; }
    /// The event id of a personal event's reward; see `isVictory` for a combat report.
    int getParam() const { return m_param; }
    void setParam(int param) { m_param = param; }
    bool isVictory() const { return m_usage == MailUsage::CombatReport && m_param == 1; }
    bool getIsRead() const { return m_isRead; }
    void setIsRead(bool isRead) { m_isRead = isRead; }
    bool getIsShared() const { return m_isShared; }
    void setIsShared(bool isShared) { m_isShared = isShared; }

private:
    void decodeEnvelope(YkSocketBuffer* buffer);

    MailUsage m_usage;
    int64_t m_id = -1;
    Ref<Player> m_sender;
    std::string m_rawTitle;
    std::string m_rawContent;
    int64_t m_sentTime = 0;
    int m_type = -1;
    int m_param = 0;
    bool m_isRead = false;
    bool m_isShared = false;
};

class MailReward final : public Mail {
public:
    explicit MailReward(MailUsage usage = MailUsage::Reward) : Mail(usage) {}

    void decodeDetail(YkSocketBuffer* buffer) override;
    std::string getFunctionName() const override;

    bool getIsRewardClaimed() const { return m_isRewardClaimed; }
    void setIsRewardClaimed(bool isClaimed) { m_isRewardClaimed = isClaimed; }
    const std::vector<Ref<Reward>>& getRewardArray() const { return m_rewards; }

private:
    bool m_isRewardClaimed = false;
    std::vector<Ref<Reward>> m_rewards;
};

class MailCombatResult final : public Mail {
public:
    MailCombatResult() : Mail(MailUsage::CombatReport) {}

    void decodeDetail(YkSocketBuffer* buffer) override;
    /// Null until the mail has been opened.
    CombatResult* getCombatResult() const { return m_result; }

private:
    Ref<CombatResult> m_result;
};

class MailReconResult final : public Mail {
public:
    MailReconResult() : Mail(MailUsage::ReconReport) {}

    void decodeDetail(YkSocketBuffer* buffer) override;
    /// Null until the mail has been opened.
    ReconResult* getReconResult() const { return m_result; }

private:
    Ref<ReconResult> m_result;
};
