/*
 * Decodes what the server sends about an alliance, each kind of message through its own method,
 * and derives limits and names from the game data. The reads must follow the order in which the
 * values were sent. Lists are read in full before they replace the old ones, so a damaged message
 * does not leave half a list. The leader and chancellors set by `decodeMember` are the same
 * objects as in the member list, which the sorting relies on.
 */
#include "data/social/Alliance.h"

#include "data/Arithmetic.h"
#include "data/Decoding.h"
#include "data/GameData.h"
#include "data/player/Reward.h"
#include "data/text/StringResCache.h"
#include "data/worldmap/TroopArmy.h"
#include "engine/core/Text.h"
#include "yk/util/Utils.h"

#include <algorithm>

namespace {

Player* findPlayer(const std::vector<Ref<Player>>& players, int64_t id) {
    return Utils::findFirst(players, [id](const Player* player) { return player->getID() == id; });
}

// Moves one player and keeps the order of the rest: moving C in A, B, C gives C, A, B. A player
// who is not in the list changes nothing.
void moveToFront(std::vector<Ref<Player>>& players, const Player* player) {
    const auto place = std::ranges::find(players, player, &Ref<Player>::get);
    if (place != players.end()) std::rotate(players.begin(), place, place + 1);
}

} // namespace

void AllianceGift::decode(YkSocketBuffer* buffer) {
    buffer->readInto(m_id);
    buffer->readInto(m_sourceNickname);
    buffer->readInto(m_quality);
    buffer->readInto(m_level);
    buffer->readInto(m_timeRemain);
    buffer->readInto(m_isClaimed);
}

std::string AllianceGift::getName() const {
    // Quality 3 looks up the text named "quality_3".
    const std::string quality = StringResCache::getText(strFormat("quality_%d", m_quality));
    return formatText("%s%s %s:%d", quality, tr("alliance_gift"), tr("level"), m_level);
}

std::string AllianceGift::getFaceFileName() const {
    return strFormat("bg_gift_quality_%d.png", m_quality);
}

std::string AllianceGift::getFrameFileName() const {
    return "frame_quality_0.png";
}

void Alliance::decodeIdentity(YkSocketBuffer* buffer) {
    buffer->readInto(m_id);
    buffer->readInto(m_portraitId);
    // A portrait id above the highest in the game data is lowered to that one.
    m_portraitId = std::min(m_portraitId, GameData::getInstance()->getAlliancePortraitIdMax());
    buffer->readInto(m_name);
}

void Alliance::decodeRecruitRule(YkSocketBuffer* buffer) {
    buffer->readInto(m_recruitType);
    buffer->readInto(m_recruitRequirement);
}

void Alliance::decodeList(YkSocketBuffer* buffer) {
    decodeIdentity(buffer);
    buffer->readInto(m_level);
    buffer->storeIfGood(m_leader, readOptionalRecord(buffer, &Player::decodeBasic));
    buffer->readInto(m_memberCount);
    decodeRecruitRule(buffer);
}

void Alliance::decodeHeader(YkSocketBuffer* buffer) {
    decodeIdentity(buffer);
    buffer->readInto(m_description);
    buffer->readInto(m_memberCount);
    buffer->readInto(m_level);
    buffer->readInto(m_exp);
    decodeRecruitRule(buffer);
}

void Alliance::decodeStatus(YkSocketBuffer* buffer) {
    buffer->readInto(m_warCount);
    buffer->readInto(m_applicationCount);
    buffer->readInto(m_giftCount);
    // The sum is formed in 64 bits and then limited to the range of an int, so large counts cannot
    // overflow. After a bad read the player's old count stays.
    if (Player* self = Player::getInstance(); self && !buffer->isBad())
        self->setUnhandledAllianceAffairCount(saturatedInt(int64_t{m_warCount} + m_applicationCount + m_giftCount));
}

void Alliance::decodeMember(YkSocketBuffer* buffer) {
    auto members = readRecords(buffer, &Player::decodeAllianceMember);
    const int64_t leaderId = buffer->readLongLong();
    std::vector<int64_t> chancellorIds;
    buffer->readList([&] { chancellorIds.push_back(buffer->readLongLong()); });
    // Everything is in local variables up to here, so a bad message leaves members, leader and
    // chancellors as they were.
    if (buffer->isBad()) return;

    m_members = std::move(members);
    for (Player* member : m_members) member->setAllianceName(m_name);
    // Must come after the new members are in place, since it looks the leader up among them. The
    // result is null if the id is not there.
    m_leader = getMember(leaderId);
    m_chancellors.clear();
    // Ids that are repeated or belong to no member are dropped: 5, 5, 9 without a member 9 gives
    // one chancellor.
    for (const int64_t id : chancellorIds)
        if (Player* member = getMember(id); member && !isChancellor(id)) m_chancellors.emplace_back(member);
    sortMembers();
}

// Works from the least important place to the first, as each move pushes the earlier ones back.
// With chancellors A and B, leader L and the player P the list starts P, L, B, A.
void Alliance::sortMembers() {
    for (const Player* chancellor : m_chancellors) moveToFront(m_members, chancellor);
    moveToFront(m_members, m_leader);
    // `moveToFront` compares objects, not ids, so the player's own entry in the list has to be
    // looked up first.
    if (const Player* self = Player::getInstance()) moveToFront(m_members, getMember(self->getID()));
}

void Alliance::decodeApplication(YkSocketBuffer* buffer) {
    buffer->storeIfGood(m_applicants, readRecords(buffer, &Player::decodeContact));
}

void Alliance::decodeWar(YkSocketBuffer* buffer) {
    std::vector<Ref<TroopArmy>> rallies;
    // The defence of the wonder comes as a mere flag, so an army is made up for it and placed
    // first.
    if (buffer->readFlag()) rallies.push_back(makeRef<TroopArmy>(ArmyStatus::DefendingWonder));
    for (const auto& army : readRecords(buffer, &TroopArmy::decodeAllianceDefensive)) rallies.push_back(army);
    for (const auto& army : readRecords(buffer, &TroopArmy::decodeAllianceOffensive)) {
        // Marked here because both kinds of army end up in one list.
        army->setIsOffensive(true);
        rallies.push_back(army);
    }
    buffer->storeIfGood(m_rallies, std::move(rallies));
}

void Alliance::decodeGift(YkSocketBuffer* buffer) {
    buffer->readInto(m_giftLevel);
    buffer->readInto(m_giftExp);
    auto gifts = readRecords<AllianceGift>(buffer);
    // Claimed gifts are dropped before storing, so the list holds only those still to be claimed.
    std::erase_if(gifts, [](const AllianceGift* gift) { return gift->getIsClaimed(); });
    buffer->storeIfGood(m_gifts, std::move(gifts));
}

void Alliance::decodeRandomEvent(YkSocketBuffer* buffer) {
    buffer->readInto(m_randomEventProgress);
    // A complete list entry sits between the progress and the rewards, so this also overwrites the
    // alliance's name, level and leader.
    decodeList(buffer);
    for (const auto& reward : Reward::createListFromBuffer(buffer)) m_randomEventRewards.push_back(reward);
}

int64_t Alliance::getExpMax() const {
    const GameData* game = GameData::getInstance();
    // At the highest level there is no next step, and -1 says so; callers must not treat it as an
    // amount.
    if (m_level == game->getAllianceLevelMax()) return -1;
    return Utils::entryNumbered(game->getAllianceExpMax(), m_level);
}

int Alliance::getMemberMax() const {
    const GameData* game = GameData::getInstance();
    // Level 1 has just the base. With a base of 50 and 2 per level, level 4 gives 50 + 3 * 2 = 56.
    return saturatedInt(game->getAllianceMemberMaxBase()
                        + (int64_t{m_level} - 1) * game->getAllianceMemberMaxPerLevel());
}

int64_t Alliance::getGiftExpMax() const {
    return Utils::entryNumbered(GameData::getInstance()->getAllianceGiftExpMax(), m_giftLevel);
}

Player* Alliance::getMember(int64_t playerId) const {
    return findPlayer(m_members, playerId);
}

bool Alliance::isChancellor(int64_t playerId) const {
    return findPlayer(m_chancellors, playerId) != nullptr;
}

bool Alliance::isPlayerChancelor() const {
    const Player* self = Player::getInstance();
    return self && isChancellor(self->getID());
}
