#pragma once

#include "shell/ValdrunePopupLayer.h"

/// The list of languages. On the first start it cannot be closed; later a choice takes a restart.
class LanguageSupportSelectLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 8500000;

    static LanguageSupportSelectLayer* create(bool isFirstStart) {
        return makeTemporary<LanguageSupportSelectLayer>(isFirstStart);
    }
    explicit LanguageSupportSelectLayer(bool isFirstStart);

    void initAsSubLayer() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;

private:
    bool m_isFirstStart;
};
