/*
 * Builds two list popups from one table template: the index of help groups, and the pages of a
 * single group. addList draws a titled panel and fills a table whose rows hand the chosen entry to
 * a callback. Choosing a group leads to its page list or straight to its page, and choosing a page
 * opens it in a HelpPopupLayer.
 */
#include "shell/help/HelpGroupListPopupLayer.h"

#include "data/text/HelpGroup.h"
#include "shell/Panels.h"
#include "shell/Requests.h"
#include "shell/help/HelpPopupLayer.h"

namespace {

constexpr char kBullet[] = "tag_help_small.png";

/// The names of groups or of pages.
template <class Entry>
class HelpTableView final : public YkTableViewOf<Entry> {
public:
    HelpTableView(int nameTag, Callback<Entry> onChosen) : m_nameTag(nameTag), m_onChosen(std::move(onChosen)) {}

private:
    // The label is created empty and tagged here; updateCellSelf finds it by that tag and sets the
    // name. The tag must stay the same in both, and the child must be a YkLabelTTF, because the
    // cast there is unchecked.
    void initCell(TableViewCell* cell, YkCellItems&) override {
        const float width = ui::widthOf(cell, kBullet, 0.8f);
        ui::image(cell, kBullet, ui::fromLeft(0.05f, 0.5f, width, 0.8f));
        const Rect nameBounds = ui::fromLeft(0.05f + width, 0.5f, 1, 1);
        ui::label(cell, "", 0.4f, nameBounds, {.color = ui::kGold, .align = HAlign::Left})->setTag(m_nameTag);
    }

    void updateCellSelf(TableViewCell* cell, Entry* entry) override {
        static_cast<YkLabelTTF*>(cell->getChildByTag(m_nameTag))->setString(entry->getName());
    }

    void touchChildCallback(Node*, Entry* entry) override { m_onChosen(entry); }

    int m_nameTag;
    Callback<Entry> m_onChosen;
};

template <class Entry>
void addList(ValdrunePopupLayer* popup, const std::string& title, const std::vector<Ref<Entry>>& entries,
             Callback<Entry> onChosen) {
    // titledPanel draws the panel and returns its width, so the panel exists before the table is
    // added. The table takes 90% of that width.
    const Rect bounds{0.5f, 0.4505f, 0.9f * ui::titledPanel(popup, title, 0.7f), 0.72f};
    // The table's tag is derived from the popup's, giving 6501000 for the index and 6601000 for
    // the pages, so the constructors must call setTag before this runs.
    ui::table<HelpTableView<Entry>>(popup, bounds, {.rowsInView = 7}, popup->getTag() + 1000, std::move(onChosen))
        ->setDataArray(entries);
}

void openPage(HelpGroupItem* page) {
    showPopup(HelpPopupLayer::create(page->getFileName()));
}

} // namespace

HelpGroupListPopupLayer::HelpGroupListPopupLayer() {
    setTag(kTag);
    addUsedImageName(kBullet);
}

void HelpGroupListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    addList<HelpGroup>(this, tr("walkthrough"), HelpGroupCache::getInstance()->getHelpGroupArray(),
                       [this](HelpGroup* group) { openGroup(group); });
}

void HelpGroupListPopupLayer::openGroup(HelpGroup* group) {
    const auto& pages = group->getHelpGroupItemArray();
    // A list with one row would be a needless stop, so a single page opens at once. A group
    // without pages ignores the tap.
    if (pages.size() > 1) {
        showNextPopupLayer(HelpGroupItemListPopupLayer::create(group), PopupMode::StepAside);
    } else if (!pages.empty()) {
        openPage(pages.front());
    }
}

HelpGroupItemListPopupLayer* HelpGroupItemListPopupLayer::create(HelpGroup* group) {
    return makeTemporary<HelpGroupItemListPopupLayer>(group);
}

HelpGroupItemListPopupLayer::HelpGroupItemListPopupLayer(HelpGroup* group) : m_group(group) {
    setTag(kTag);
    addUsedImageName(kBullet);
}

void HelpGroupItemListPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    addList<HelpGroupItem>(this, m_group->getName(), m_group->getHelpGroupItemArray(), openPage);
}
