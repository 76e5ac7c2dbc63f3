#pragma once

#include "shell/Screens.h"

/// Asks how long allies may join an attack before it leaves, and goes on to the troop selection.
class RallyOptionPopupLayer final : public ValdrunePopupLayer {
public:
    /// For an attack on a city or on the wonder.
    static RallyOptionPopupLayer* create(AttackPurpose purpose, Object* attachment) {
        return makeTemporary<RallyOptionPopupLayer>(purpose, attachment);
    }
    RallyOptionPopupLayer(AttackPurpose purpose, Object* attachment) : m_purpose(purpose), m_attachment(attachment) {}

    void initAsSubLayer() override;
    std::string getHelpFileName() const override { return "rally_option.hlp"; }

private:
    void itemTouchCallback(int index);

    AttackPurpose m_purpose;
    Ref<Object> m_attachment;
};
