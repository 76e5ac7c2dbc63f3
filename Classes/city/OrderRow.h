#pragma once
/// The widgets that follow one timed order, and what becomes of the requests that they send.

#include "engine/widgets/MenuItem.h"
#include "yk/ui/YkNode.h"

#include <string>

class ButtonLabelTTF;
class PendingOrder;
class ProgressBar;

/// "accelerate", "ask_for_help" and "free" in one place. Where two apply, the later one is on top and takes the tap.
class OrderButtons final : public YkNode {
public:
    explicit OrderButtons(const char* image) : m_image(image) {}

    bool init() override;
    /// Null hides all three.
    void show(PendingOrder* order);

private:
    ButtonLabelTTF* addButton(const char* key, MenuCallback onTap);
    void speedUpTouchCallback();
    void allyHelpTouchCallback();
    void freeSpeedUpTouchCallback();

    const char* m_image;
    Ref<PendingOrder> m_order;
    ButtonLabelTTF* m_speedUp = nullptr;
    ButtonLabelTTF* m_allyHelp = nullptr;
    ButtonLabelTTF* m_freeSpeedUp = nullptr;
};

/// Fills the bar to the share of the time that has passed. What takes no time is complete.
void showProgress(ProgressBar* bar, int64_t elapsed, int64_t duration, const std::string& text);

/// The line of a building's popup that shows an order: the buttons, the bar, and a cross to cancel it. It looks its
/// order up at every refresh and tick, so it follows starts, ends and a re-login by itself.
class OrderRow final : public YkNode {
public:
    struct Options {
        /// The order to show; null while there is none.
        std::function<PendingOrder*()> findOrder;
        /// The tag of the question before cancelling, which the row also answers.
        int cancelTag;
        /// With a key, the bar names its order, and that text stands in its place while there is none. Without one the
        /// bar shows the time alone.
        const char* idleKey = nullptr;
    };

    explicit OrderRow(Options options) : m_options(std::move(options)) {}

    bool init() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    void updateByData() override;
    void updateByDataPeriod() override { updateByData(); }

private:
    void cancelTouchCallback();

    Options m_options;
    OrderButtons* m_buttons = nullptr;
    ProgressBar* m_bar = nullptr;
    Node* m_cancel = nullptr;
    Node* m_idleText = nullptr;
};

/// Reports the outcome of "free" and "ask_for_help", and refreshes the scene. True if the reply goes no further; the
/// failures of a speed-up with an item are left to the speed-up popup.
bool handleOrderButtonReply(const YkProtocol* reply);
