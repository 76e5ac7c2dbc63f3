#pragma once

#include "city/MyCityPagedPopupLayer.h"

/// The barrack: the militia and its officers on one page, the troops that it is trained into on the other.
class MyCityBarrackPopupLayer final : public MyCityPagedPopupLayer {
public:
    static constexpr int kTag = 4300000;

    static MyCityBarrackPopupLayer* create() { return makeTemporary<MyCityBarrackPopupLayer>(); }

    MyCityBarrackPopupLayer();

    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    std::string getHelpFileName() const override { return "barrack.hlp"; }

private:
    std::vector<Node*> addPages(float panelWidth) override;
    void tabTouchCallback(int page) override;
};
