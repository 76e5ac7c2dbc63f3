#pragma once

#include "shell/ValdruneMainLayer.h"

class LevelCombatData;
class LevelCombatHud;
class LevelFloorSprite;

/// The scene of the level-floor game: the board and its HUD, and the ways out of a run.
///
/// Only the top stair reports a run. One that is lost or left sends no result.
class LevelCombatMainLayer final : public ValdruneMainLayer {
public:
    // The tags of its questions, which the board and the popups also post as commands.
    static constexpr int kTagLeave = 1000001;
    static constexpr int kTagNextFloor = 1000002;
    static constexpr int kTagReport = 1000003;
    /// Calls the army back from a lair, and then leaves.
    static constexpr int kTagRetreat = 1000004;

    /// For the current run.
    static LevelCombatMainLayer* create() { return makeTemporary<LevelCombatMainLayer>(); }
    LevelCombatMainLayer();

    bool init() override;
    void onEnterFinished() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void declareResources();
    void addSideBorders();
    void addButtons();
    void addBoard(float backgroundWidth);

    void helpTouchCallback();
    void exitTouchCallback();

    bool isLair() const;
    void climb();
    void report();
    void retreat();
    void leaveRun();
    void onResultReply(YkProtocol* reply);
    void showCampaignMap();

    Ref<LevelCombatData> m_run;
    LevelCombatHud* m_hud = nullptr;
    /// Null for a run that cannot be played.
    LevelFloorSprite* m_board = nullptr;
    bool m_awaitsMap = false;
};
