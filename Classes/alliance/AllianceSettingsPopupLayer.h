/*
 * Declares the alliance settings popup, whose layout is expressed in fractions of its panel.
 * initAsSubLayer must run before updateByData, which dereferences the widgets created there.
 */
#pragma once

#include "shell/ValdrunePopupLayer.h"
#include "yk/ui/YkRadioGroup.h"

class Alliance;
class FramedIcon;
// The fixed underlying type lets addToggle take the enum without its full definition; both
// declarations must name the same type.
enum class RecruitType : int;

/// The alliance's name, its emblem, and how players get into it.
class AllianceSettingsPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 2000000;

    static AllianceSettingsPopupLayer* create(Alliance* alliance);
    explicit AllianceSettingsPopupLayer(Alliance* alliance);

    void initAsSubLayer() override;
    void updateByData() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    /// A text between two fractions of the panel's width.
    YkLabelTTF* addText(const std::string& text, float from, float to, float y, Color color);
    void addChangeButton(float y, void (AllianceSettingsPopupLayer::*onTap)());
    Node* addToggle(RecruitType type, float y);
    // Turns a fraction of the centred panel into one of the whole layer: with m_width 0.8, 0.85
    // becomes 0.5 + 0.35 * 0.8 = 0.78.
    float across(float fraction) const { return 0.5f + (fraction - 0.5f) * m_width; }

    void nameTouchCallback();
    void portraitTouchCallback();
    void requirementTouchCallback();

    Ref<Alliance> m_alliance;
    float m_width = 0;
    YkLabelTTF* m_name = nullptr;
    FramedIcon* m_emblem = nullptr;
    YkLabelTTF* m_openDetail = nullptr;
    YkRadioGroup m_toggles;
    Node* m_openToggle = nullptr;
    Node* m_applicationToggle = nullptr;
};
