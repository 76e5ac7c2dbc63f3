/*
 * Draws the waiting displays around one shared spinner: a small panel, the same panel with a queue
 * number, and the loading screen's row of spinner and tip. The connecting layer also decides, for
 * each protocol it is given, whether a timeout is an error.
 */
#include "shell/WaitingLayers.h"

#include "engine/scene/Actions.h"
#include "protocol/MessageId.h"
#include "shell/Ui.h"
#include "yk/network/YkProtocol.h"

namespace {

constexpr const char* kSpinnerImage = "tag_waiting.png";

void addSpinner(Node* parent, Point centre, float height) {
    // With a duration of 0 the picture jumps by 30 degrees every 0.05 seconds, so a full turn
    // takes 12 steps, or 0.6 seconds.
    ui::icon(parent, kSpinnerImage, centre, height)
        ->runAction(act::forever(act::sequence({act::delay(0.05f), act::rotateBy(0, 30)})));
}

} // namespace

void addWaitingPanel(Node* parent) {
    ui::panel(parent, ui::kNoticeSkin, {0.5f, 0.5f, 1.8f * ui::widthOf(parent, kSpinnerImage, 0.2f), 0.3f});
    addSpinner(parent, {0.5f, 0.5f}, 0.2f);
}

YkLabelTTF* addQueuePanel(Node* parent, int place) {
    addWaitingPanel(parent);
    ui::label(parent, tr("waiting"), 0.04f, {0.5f, 0.4f, 0.5f, 0.08f});
    return ui::number(parent, place, YkNumberToStringMode::Abbreviated, 0.04f, {0.5f, 0.5f, 0.5f, 0.5f});
}

void ValdruneConnectingLayer::init(int ticks) {
    YkConnectingLayer::init(ticks);
    addWaitingPanel(this);
}

void ValdruneConnectingLayer::setProtocol(YkProtocol* protocol) {
    YkConnectingLayer::setProtocol(protocol);
    // A null protocol stands for the connection itself and is tested before getID is called. The
    // value is set both ways, so that nothing lingers from an earlier protocol.
    setErrorOnTimeout(!protocol || protocol->getID() == MessageId::Login);
}

void ValdruneLoadingLayer::initCustom(int /*total*/) {
    const float picture = ui::widthOf(this, "strong_vs_weak.png", 0.45f);
    ui::image(this, "strong_vs_weak.png", {0.5f, 0.59f, picture, 0.45f});

    const float spinner = ui::widthOf(this, kSpinnerImage, 0.15f);
    const float gap = picture * 0.05f;
    const float tip = picture * 1.5f;
    // Centres spinner, gap and tip as one row. With a spinner of 0.1 and a picture of 0.4, the row
    // is 0.1 + 0.02 + 0.6 = 0.72 wide and starts at 0.14.
    const float left = 0.5f - (spinner + gap + tip) / 2;
    addSpinner(this, {left + spinner / 2, 0.275f}, 0.15f);
    ui::label(this, StringResCache::getRandomTip(), 0.036f, ui::fromLeft(left + spinner + gap, 0.275f, tip, 0.18f));
}
