#pragma once
/// An alliance as the client has seen it: an entry of a search or ranking, or the player's own with all its pages.

#include "data/player/Player.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

class Reward;
class TroopArmy;
class YkSocketBuffer;

enum class RecruitType : int { Open = 0, Application = 1 };

/// One gift waiting in the alliance's gift list.
class AllianceGift final : public Object {
public:
    void decode(YkSocketBuffer* buffer);

    int getId() const { return m_id; }
    /// Who caused the gift.
    const std::string& getSourceNickname() const { return m_sourceNickname; }
    int getQuality() const { return m_quality; }
    int getLevel() const { return m_level; }
    /// Milliseconds as received; it does not count down.
    int64_t getTimeRemain() const { return m_timeRemain; }
    void setTimeRemain(int64_t millis) { m_timeRemain = millis; }
    bool getIsClaimed() const { return m_isClaimed; }
    void setIsClaimed(bool isClaimed) { m_isClaimed = isClaimed; }

    std::string getName() const;
    std::string getFaceFileName() const;
    std::string getFrameFileName() const;

private:
    int m_id = 0;
    std::string m_sourceNickname;
    int m_quality = -1;
    int m_level = 1;
    int64_t m_timeRemain = 0;
    bool m_isClaimed = true;
};

/// Each decoder reads one slice of the record; a message calls those that its reply carries.
class Alliance final : public Object {
public:
    void decodeList(YkSocketBuffer* buffer);
    void decodeHeader(YkSocketBuffer* buffer);
    /// Also sets the signed-in player's badge of unhandled alliance affairs.
    void decodeStatus(YkSocketBuffer* buffer);
    void decodeMember(YkSocketBuffer* buffer);
    void decodeApplication(YkSocketBuffer* buffer);
    void decodeWar(YkSocketBuffer* buffer);
    void decodeGift(YkSocketBuffer* buffer);
    void decodeRandomEvent(YkSocketBuffer* buffer);

    int64_t getId() const { return m_id; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getDescription() const { return m_description; }
    void setDescription(std::string description) { m_description = std::move(description); }
    int getPortraitId() const { return m_portraitId; }
    void setPortraitId(int id) { m_portraitId = id; }
    int getLevel() const { return m_level; }
    int64_t getExp() const { return m_exp; }
    /// The experience that ends the current level; -1 at the top level.
    int64_t getExpMax() const;
    RecruitType getRecruitType() const { return m_recruitType; }
    void setRecruitType(RecruitType type) { m_recruitType = type; }
    int64_t getRecruitRequirement() const { return m_recruitRequirement; }
    void setRecruitRequirement(int64_t power) { m_recruitRequirement = power; }

    int getMemberCount() const { return m_memberCount; }
    int getMemberMax() const;
    /// In display order: the signed-in player, the leader, the chancellors, the others.
    std::vector<Ref<Player>>& getMemberArray() { return m_members; }
    Player* getMember(int64_t playerId) const;
    Player* getLeader() const { return m_leader; }
    void setLeader(Player* leader) { m_leader = leader; }
    /// The same objects as in the member list. The server counts the leader among them.
    std::vector<Ref<Player>>& getChancellorArray() { return m_chancellors; }
    bool isChancellor(int64_t playerId) const;
    bool isPlayerChancelor() const;

    std::vector<Ref<Player>>& getApplicationArray() { return m_applicants; }
    /// The wonder defence if there is one, then the defensive armies, then the offensive ones.
    const std::vector<Ref<TroopArmy>>& getRallyArray() const { return m_rallies; }
    /// Only the gifts that were unclaimed when the list was read.
    std::vector<Ref<AllianceGift>>& getGiftArray() { return m_gifts; }
    int getGiftLevel() const { return m_giftLevel; }
    void setGiftLevel(int level) { m_giftLevel = level; }
    int64_t getGiftExp() const { return m_giftExp; }
    void setGiftExp(int64_t exp) { m_giftExp = exp; }
    /// The experience that ends the current gift level; -1 at the level after the last that can be completed.
    int64_t getGiftExpMax() const;

    int getWarCount() const { return m_warCount; }
    int getApplicationCount() const { return m_applicationCount; }
    int getGiftCount() const { return m_giftCount; }

    int64_t getRandomEventProgress() const { return m_randomEventProgress; }
    void setRandomEventProgress(int64_t progress) { m_randomEventProgress = progress; }
    const std::vector<Ref<Reward>>& getRandomEventRewardArray() const { return m_randomEventRewards; }
    void setRandomEventRewardArray(std::vector<Ref<Reward>> rewards) { m_randomEventRewards = std::move(rewards); }

private:
    void decodeIdentity(YkSocketBuffer* buffer);
    void decodeRecruitRule(YkSocketBuffer* buffer);
    void sortMembers();

    int64_t m_id = 0;
    std::string m_name;
    std::string m_description;
    int m_portraitId = 0;
    int m_level = 0;
    int64_t m_exp = 0;
    RecruitType m_recruitType = RecruitType::Open;
    int64_t m_recruitRequirement = 0;

    int m_memberCount = 0;
    std::vector<Ref<Player>> m_members;
    Ref<Player> m_leader;
    std::vector<Ref<Player>> m_chancellors;
    std::vector<Ref<Player>> m_applicants;
    std::vector<Ref<TroopArmy>> m_rallies;

    std::vector<Ref<AllianceGift>> m_gifts;
    int m_giftLevel = 1;
    int64_t m_giftExp = 0;

    int m_warCount = 0;
    int m_applicationCount = 0;
    int m_giftCount = 0;

    int64_t m_randomEventProgress = 0;
    std::vector<Ref<Reward>> m_randomEventRewards;
};
