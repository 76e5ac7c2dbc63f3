#pragma once

#include "shell/ValdruneMainLayer.h"

/// The title scene: the first that the app shows, and the one it returns to after a logout.
class StartLayer final : public ValdruneMainLayer {
public:
    static constexpr int kTag = 200000;

    /// The first one comes initialised and in its scene, which is its parent; later ones go to `Yk::replaceMainLayer`.
    static StartLayer* create();
    StartLayer();

    void onEnterFinished() override;

    /// Draws the title and opens the loading popup on the first start, else the welcome popup. The language must have
    /// been chosen.
    void createUI(bool isFirstTime);

private:
    void addTitle();

    static inline bool s_isFirstTime = true;
};
