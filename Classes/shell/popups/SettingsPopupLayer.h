/*
 * Declares the settings popup, whose plain buttons share one handler signature so that addButton
 * can wire up each of them. The pointers are filled in by initAsSubLayer and used by updateByData,
 * which therefore needs the layout to exist.
 */
#pragma once

#include "shell/ValdrunePopupLayer.h"

class ButtonLabelTTF;
class MenuItem;

/// The settings: the account, the two audio switches, and the ways to binding, gift codes and notifications.
class SettingsPopupLayer final : public ValdrunePopupLayer {
public:
    static constexpr int kTag = 1500000;

    static SettingsPopupLayer* create() { return makeTemporary<SettingsPopupLayer>(); }
    SettingsPopupLayer();

    void initAsSubLayer() override;
    // Runs again after a successful bind or unbind, so it must set each visibility both ways and
    // not just hide.
    void updateByData() override;
    bool onReceiveNetResponse(YkProtocol* reply) override;

private:
    using Handler = void (SettingsPopupLayer::*)();

    ButtonLabelTTF* addButton(const char* key, Point centre, Handler handler);
    void addHeader(const char* key, float y);
    void addAccountLines();
    void addAudioSwitches();

    void giftCodeTouchCallback();
    void languageSwitchTouchCallback();
    void rateTouchCallback();
    void bindTouchCallback();
    void userCenterTouchCallback();
    void logoutTouchCallback();
    void contactWayTouchCallback();
    void pushTouchCallback();
    void musicTouchCallback(bool isOn);
    void bgmTouchCallback(bool isOn);

    // The centres and the width of the two columns. initAsSubLayer sets them before it adds the
    // first button, as all the rows are placed by them.
    float m_left = 0;
    float m_right = 0;
    float m_columnWidth = 0;
    YkLabelTTF* m_userLabel = nullptr;
    ButtonLabelTTF* m_giftCodeButton = nullptr;
    ButtonLabelTTF* m_languageButton = nullptr;
    ButtonLabelTTF* m_rateButton = nullptr;
    ButtonLabelTTF* m_bindButton = nullptr;
    ButtonLabelTTF* m_userCenterButton = nullptr;
};
