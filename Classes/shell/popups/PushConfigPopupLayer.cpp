/*
 * Edits a string of switches, one character for each table row, and sends it whole to the server
 * on "ok". The table works on the popup's own string, so a tap on a row and the "default" button
 * change the same characters that getPushConfig returns. The cells read their state again on a
 * refresh, and a successful reply leads back.
 */
#include "shell/popups/PushConfigPopupLayer.h"

#include "protocol/binding/ProtocolConfigNotifySettings.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "yk/ui/YkTableView.h"
#include "yk/util/YkNumber.h"

namespace {

constexpr char kOn = '1';
constexpr char kOff = '0';
constexpr int kTagName = 1501000;
constexpr int kTagTick = 1501001;

/// Its rows are the indexes into the popup's switches.
class PushConfigTableView final : public YkTableViewOf<YkInteger> {
public:
    explicit PushConfigTableView(std::string* switches) : m_switches(*switches) {}

private:
    void initCell(TableViewCell* cell, YkCellItems&) override {
        const Rect tick = ui::shapeOf(cell, "tag_tick.png", {0.09f, 0.5f}, 0.8f);
        ui::panel(cell, ui::kInputSkin, {tick.x, tick.y, 0.9f * tick.width, 0.9f * tick.height});
        ui::image(cell, "tag_tick.png", tick)->setTag(kTagTick);
        const Rect name = ui::fromLeft(0.18f, 0.5f, 0.78f, 1);
        ui::label(cell, "", 0.4f, name, {.color = ui::kGold, .align = HAlign::Left})->setTag(kTagName);
    }

    void updateCellSelf(TableViewCell* cell, YkInteger* index) override {
        // With the switches "1101", row 2 is captioned by "push_switch_2" and has its tick hidden,
        // since the character there is '0'.
        const std::string name = tr(strFormat("push_switch_%d", index->getValue()));
        static_cast<YkLabelTTF*>(cell->getChildByTag(kTagName))->setString(name);
        cell->getChildByTag(kTagTick)->setVisible(m_switches[index->getValue()] == kOn);
    }

    void touchChildCallback(Node*, YkInteger* index) override {
        char& state = m_switches[index->getValue()];
        // Whatever is not '1' counts as off, so a tap turns it into '1'.
        state = state == kOn ? kOff : kOn;
        refreshAllCells();
    }

    // Refers to the popup's string. The rows are counted once, in initAsSubLayer, so the string
    // must keep its length from then on.
    std::string& m_switches;
};

} // namespace

void PushConfigPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::titledPanel(this, tr("push_config"), 0.7f);

    std::vector<Ref<YkInteger>> rows;
    rows.reserve(std::size(m_switches));
    for (int index = 0; index < std::ssize(m_switches); ++index) rows.emplace_back(YkInteger::create(index));
    m_table = ui::table<PushConfigTableView>(this, {0.5f, 0.51f, 0.9f * width, 0.61f}, {6.1f}, &m_switches);
    m_table->setDataArray(rows);

    ui::buttonPair(this, width, 0.135f, {"ok", [this] { okTouchCallback(); }},
                   {"default", [this] { defaultTouchCallback(); }});
}

void PushConfigPopupLayer::okTouchCallback() {
    sendRequest<ProtocolConfigNotifySettings>(getPushConfig());
}

void PushConfigPopupLayer::defaultTouchCallback() {
    std::ranges::fill(m_switches, kOn);
    m_table->refreshAllCells();
}

bool PushConfigPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->getID() != MessageId::ConfigNotifySettings) return false;
    // After a failure the edits stay in place, and "ok" can send them again.
    if (reply->succeeded()) onBack();
    return true;
}
