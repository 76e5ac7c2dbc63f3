#pragma once

#include "shell/Screens.h"

class SelectPortraitTableView;

/// Has the player pick one of a numbered series of pictures, for the hero or an alliance.
class SelectPortraitPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 1800000;
    static constexpr int kNoCost = -1;

    struct Choice {
        /// A status code.
        int costCode = kNoCost;
        int64_t costAmount = 0;
        /// Shown only without a cost code.
        std::string note{};
        /// The pictures are numbered from 0 to this.
        int portraitMax = 0;
        std::string imageNameFormat;
        std::string frameImageName;
        PortraitPurpose purpose;
        /// For `PortraitPurpose::Alliance`.
        Ref<Alliance> target{};
    };

    static SelectPortraitPopupLayer* create(Choice choice);
    explicit SelectPortraitPopupLayer(Choice choice);

    void initAsSubLayer() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    void addTopLine(const Rect& bounds);
    void okTouchCallback();
    void cancelTouchCallback() { onBack(); }

    Choice m_choice;
    SelectPortraitTableView* m_grid = nullptr;
};
