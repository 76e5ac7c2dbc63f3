/*
 * Declares three popups that are each built through a static create, which hands its arguments on
 * to the constructor by makeTemporary. The popups for victory and for a new level take plain
 * values, while the one for defeat holds on to the run itself. Their contents are laid out in
 * initAsSubLayer, with small private helpers for the parts that repeat.
 */
#pragma once
/// The popups that end a run: victory, defeat, and the hero's new level.

#include "shell/Screens.h"

class LevelCombatData;

/// Shows the stars and the loot of the current run.
class LevelCombatResultWinPopupLayer final : public ValdrunePopupLayer {
public:
    static LevelCombatResultWinPopupLayer* create(RunMode mode, int64_t expGain) {
        return makeTemporary<LevelCombatResultWinPopupLayer>(mode, expGain);
    }
    LevelCombatResultWinPopupLayer(RunMode mode, int64_t expGain);

    void initAsSubLayer() override;

private:
    void addBanner();
    void addStars(int count);
    void continueTouchCallback();

    RunMode m_mode;
    int64_t m_expGain;
};

/// Offers three ways to get stronger, each of which leads to the city.
class LevelCombatResultFailedPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 8100000;

    static LevelCombatResultFailedPopupLayer* create(LevelCombatData* run) {
        return makeTemporary<LevelCombatResultFailedPopupLayer>(run);
    }
    explicit LevelCombatResultFailedPopupLayer(LevelCombatData* run);

    void initAsSubLayer() override;

private:
    // The tap is passed as a pointer to a member function, so one builder can serve buttons that
    // lead to different private callbacks.
    void addAdvice(float x, const char* buttonKey, const char* textKey,
                   void (LevelCombatResultFailedPopupLayer::*onTap)());
    void trainCallback();
    void researchCallback();
    void heroCallback();
    void exitCallback();
    void leaveForCity();

    Ref<LevelCombatData> m_run;
};

class LevelupPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 6200000;

    // A value on both sides of the level-up: {4, 5} stands for a rise from 4 to 5.
    struct Change {
        int before;
        int after;
    };

    static LevelupPopupLayer* create(Change level, Change skillPoints) {
        return makeTemporary<LevelupPopupLayer>(level, skillPoints);
    }
    LevelupPopupLayer(Change level, Change skillPoints);

    void initAsSubLayer() override;

private:
    void addLine(const char* key, Change change, float y);
    // Ends in backCallback, so a touch closes the popup by the same path as going back.
    void screenTouchCallback() { backCallback(); }

    Change m_level;
    Change m_skillPoints;
};
