#include "yk/ui/YkMessageLayer.h"

#include "engine/core/Log.h"
#include "engine/widgets/Menu.h"
#include "yk/Yk.h"
#include "yk/ui/YkMainLayer.h"

void YkMessageLayer::init(const std::string& text, YkMessageType type, const std::string& extraText,
                          const YkUserObject& userObject, int tag) {
    initAsSubLayer();
    m_userObject = userObject;
    setTag(tag);
    m_menu = Menu::create();
    m_menu->setTouchPriority(getPriority());
    addChild(m_menu, 1);

    const std::vector<MenuItem*> buttons = initCustom(text, type, extraText);
    const size_t expected = type == YkMessageType::OkCancel ? 2 : 1;
    if (buttons.size() < expected) logLine("the message box has too few buttons");
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i < expected) buttons[i]->setTag(i == 0 ? kButtonOk : kButtonCancel);
        buttons[i]->setCallback([this](const MenuItem* button) { menuCallback(button); });
        m_menu->addChild(buttons[i]);
    }
}

std::vector<MenuItem*> YkMessageLayer::initCustom(const std::string&, YkMessageType, const std::string&) {
    return {};
}

void YkMessageLayer::menuCallback(const MenuItem* button) {
    m_menu->setEnabled(false); // a second tap on the shrinking box must not change the answer
    if (!m_clickSound.empty()) Yk::sharedYk()->playSound(m_clickSound);
    m_result = button->getTag();
    exitAnimation(PopupMode::OnTop);
}

void YkMessageLayer::onPostMessageResult() {
    if (YkMainLayer* mainLayer = YkMainLayer::currentMainLayer())
        mainLayer->onMessageLayerResult(m_result, getTag(), m_userObject);
}
