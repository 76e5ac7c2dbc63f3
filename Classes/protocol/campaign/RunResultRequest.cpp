/*
 * Writes the report of a played run, builds the current run from the reply to an automatic one,
 * and brings the player up to date when a run had already been reported.
 */
#include "protocol/campaign/RunResultRequest.h"

#include "data/player/RewardKey.h"

namespace {

/// Gear has no form in a report, so it is neither counted nor written.
void writeObtained(YkSocketBuffer* request, std::vector<Ref<Reward>> rewards) {
    // The list is a copy, so the run keeps its gear. Filtering first makes the count match the
    // entries: of 5 rewards with 2 of gear, it writes 3 and then three entries.
    std::erase_if(rewards, [](const Reward* reward) { return !RewardKey::of(*reward); });
    request->writeInt(static_cast<int>(rewards.size()));
    for (const Reward* reward : rewards) {
        // Needs no check, since each reward without a key was removed above.
        const RewardKey key = *RewardKey::of(*reward);
        request->writeInt(static_cast<int>(key.type));
        request->writeInt(key.id);
        request->writeInt(static_cast<int32_t>(reward->getDisplayAmount())); // The server reads only the low half.
    }
}

} // namespace

void RunResultRequest::writeCurrentRun(YkSocketBuffer* request) {
    const LevelCombatData* run = LevelCombatData::getInstance();
    // Without a run, the same fields go out as zeros and an empty list, so the layout does not
    // change.
    request->writeLongLong(run ? run->getMorale() : 0);
    request->writeLongLong(run ? run->getMoraleCopy() : 0);
    request->writeInt(run ? run->getScore() : 0);
    request->writeLongLong(run ? run->getExpGain() : 0);
    writeObtained(request, run ? run->getRewardObtainArray() : std::vector<Ref<Reward>>());
}

void RunResultRequest::readAutoRun(YkSocketBuffer* reply, Level* level, CombatMode mode) {
    const auto run = makeRef<LevelCombatData>(level, mode);
    for (Reward* reward : Reward::createListFromBuffer(reply)) run->addReward(reward);
    readHeroProgress(reply);
    // Checked after both blocks, so a reply cut short in either one leaves the current run as it
    // was.
    if (!reply->isBad()) LevelCombatData::reset(run);
}

void RunResultRequest::onDecodeFailed() {
    if (!failedWith(Reason::AlreadyDone)) return;
    YkSocketBuffer* reply = getResponseBuffer();
    ownPlayer()->decodeInventory(reply);
    ownPlayer()->decodeGearCraftData(reply);
    readHeroProgress(reply);
}
