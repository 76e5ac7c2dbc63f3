#pragma once

#include "city/MyCityPopupLayer.h"

class YkTableView;

/// The defence centre: the traps held against the room for them, and the batch that is being built.
class MyCityDefenceCenterPopupLayer final : public MyCityPopupLayer {
public:
    static constexpr int kTag = 4400000;
    static constexpr int kTagCancelTraps = 4400100;

    static MyCityDefenceCenterPopupLayer* create() { return makeTemporary<MyCityDefenceCenterPopupLayer>(); }

    MyCityDefenceCenterPopupLayer();

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByData() override;
    std::string getHelpFileName() const override { return "defence_center.hlp"; }

private:
    YkLabelTTF* m_count = nullptr;
    YkTableView* m_table = nullptr;
};
