/*
 * Shows the supported languages as a table in a popup and stores the touched one in the profile.
 * What follows depends on the running main layer: on the start layer the popup closes and
 * createUI(true) builds the interface in the new language, while elsewhere a notice asks for a
 * restart, and its "ok" comes back to onMessageLayerResult(), which leaves the app.
 */
#include "shell/start/LanguageSupportSelectLayer.h"

#include "data/settings/Config.h"
#include "data/text/StringResCache.h"
#include "shell/Forms.h"
#include "shell/Requests.h"
#include "shell/start/StartLayer.h"
#include "yk/ui/YkTableView.h"

namespace {

constexpr int kTagRestart = 8500100;
constexpr int kTagName = 8500101;

class LanguageSupportSelectTableView final : public YkTableViewOf<LanguageSupport> {
public:
    explicit LanguageSupportSelectTableView(ValdrunePopupLayer* chooser) : m_chooser(chooser) {}

private:
    void initCell(TableViewCell* cell, YkCellItems& items) override {
        constexpr const char* kImage = "bg_button_3.png";
        // The height follows the image's shape at 0.88 of the cell's width, but stops at 0.9 of
        // the cell: a computed 1.2 becomes 0.9, so the button stays inside its row.
        const Rect bounds{0.5f, 0.5f, 0.88f, std::min(0.9f, Utils::getRatioHeight(kImage, 0.88f, cell))};
        items.emplace_back(YkMenuItemImage::create(kImage, kImage, bounds, cell));
        YkLabelTTF* name = ui::label(cell, "", 0.33f, bounds);
        name->setTag(kTagName);
        name->setZOrder(1);
    }

    void updateCellChild(TableViewCell* cell, LanguageSupport* language, int, const YkCellItems&) override {
        if (language) static_cast<YkLabelTTF*>(cell->getChildByTag(kTagName))->setString(language->getText());
    }

    void touchChildCallback(Node*, LanguageSupport* language) override {
        // The choice is stored and saved first, because createUI() reads the language from the
        // profile and the other branch ends in leaving the app.
        Profile::getInstance()->setLanguage(language->getID());
        Profile::getInstance()->save();
        if (auto* start = dynamic_cast<StartLayer*>(YkMainLayer::currentMainLayer())) {
            m_chooser->backCallback();
            start->createUI(true);
        } else {
            showNotice(tr("please_restart_the_game"), kTagRestart);
        }
    }

    ValdrunePopupLayer* m_chooser;
};

} // namespace

LanguageSupportSelectLayer::LanguageSupportSelectLayer(bool isFirstStart) : m_isFirstStart(isFirstStart) {
    setTag(kTag);
    setAnimationType(PopupAnimation::Pop);
    addUsedImageName(ui::kPlainSkin.image);
}

void LanguageSupportSelectLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float width = ui::dialogPanel(this, 0.4f, 0.7f);
    // No close button on the first start, since there the loading popup is opened only by the
    // createUI(true) that follows a choice.
    if (!m_isFirstStart) createCloseButton(width, 0.7f);
    // Before the first choice there are no texts, so the title is the one word that most players can read.
    ui::titleBand(this, m_isFirstStart ? "Language" : tr("language"), {0.5f, 0.78f}, 0.07f);
    ui::table<LanguageSupportSelectTableView>(this, {0.5f, 0.4545f, 0.9f * width, 0.539f},
                                              {.rowsInView = 4.5f, .hasEdges = false}, this)
        ->setDataArray(Config::getInstance()->getLanguageSupportArray());
}

bool LanguageSupportSelectLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (button != kButtonOk || tag != kTagRestart)
        return ValdrunePopupLayer::onMessageLayerResult(button, tag, userObject);
    ValdruneMainLayer::exitAppToRestart();
    return true;
}
