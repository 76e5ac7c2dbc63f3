#pragma once

#include "data/campaign/LevelCombatData.h"
#include "protocol/WithHeroProgress.h"

/// A request that ends a run of a level or a lair, played or automatic. The reply says what the hero gained.
class RunResultRequest : public YkProtocolResponse, public WithHeroProgress {
public:
    /// A run that was reported before is answered with what the player has now.
    void onDecodeFailed() override;

    int64_t getExpGain() const { return m_expGain; }

protected:
    using YkProtocolResponse::YkProtocolResponse;

    /// The outcome of the current run, with what was picked up.
    static void writeCurrentRun(YkSocketBuffer* request);

    void readExpGain(YkSocketBuffer* reply) { reply->readInto(m_expGain); }
    /// Reads the rewards and the hero's progress. The rewards become the current run, for the result popup to show.
    void readAutoRun(YkSocketBuffer* reply, Level* level, CombatMode mode);

private:
    int64_t m_expGain = 0;
};
