/*
 * Sets up the title screen and chooses the popup that opens on it. On the first entry that is the
 * language list if no language is chosen yet, and otherwise the loading popup; on later entries it
 * is the welcome popup. The static s_isFirstTime steers this: create() and the constructor do
 * extra work while it is set, and onEnterFinished() clears it.
 */
#include "shell/start/StartLayer.h"

#include "data/settings/Profile.h"
#include "data/text/StringResCache.h"
#include "engine/core/Files.h"
#include "shell/Ui.h"
#include "shell/start/LanguageSupportSelectLayer.h"
#include "shell/start/LoadingPopupLayer.h"
#include "shell/start/WelcomePopupLayer.h"
#include "yk/Yk.h"
#include "yk/ui/YkMenu.h"
#include "yk/ui/YkResource.h"
#include "yk/ui/YkTableView.h"

namespace {

constexpr const char* kBackground = "bg_0.png";
constexpr const char* kLogo = "logo.png";
constexpr const char* kMusic = "main_title.mp3";

/// Null for a language that the app does not have.
const char* folderOf(Language language) {
    switch (language) {
    case Language::SimplifiedChinese: return "cn";
    case Language::TraditionalChinese: return "tw";
    case Language::English: return "en";
    case Language::Thai: return "th";
    default: return nullptr;
    }
}

/// A download wins over the language's packaged files, and those over the common ones in the resource root.
void useTextsOf(Language language) {
    // A language without a folder leaves the search paths as they are, and the texts are still
    // loaded.
    if (const char* folder = folderOf(language)) files::setSearchPaths({files::writablePath(), folder});
    StringResCache::getInstance()->load();
}

/// The layouts are measured for Chinese; the other scripts need more room.
float labelScaleOf(Language language) {
    return language == Language::SimplifiedChinese || language == Language::TraditionalChinese ? 1 : 0.75f;
}

} // namespace

StartLayer* StartLayer::create() {
    auto* layer = makeTemporary<StartLayer>();
    // The constructor has already run here but does not clear the flag, so both see the same
    // value.
    if (s_isFirstTime) {
        layer->createScene();
        layer->init();
    }
    return layer;
}

StartLayer::StartLayer() {
    setDisableConcurrentLoginNotify(true);
    setDisableAutoReconnect(true);
    setDisableSendCriticalProtocol(true);
    setTag(kTag);
    addUsedImageNames({kBackground, kLogo});
    addMusicFile(kMusic);
    if (!s_isFirstTime) return;

    // No loading layer runs before the first scene, and its popups come before any other file is loaded.
    addUsedImageNames({"bar_bg_0.png", "bar_bg_border_0.png", "bar_blue_0.png", "bg_text_15.png"});
    addUsedImageNames({"tag_waiting.png", "bg_table_item_6.png", "bg_popup_13.png", "line_gray.png", "bg_button_7.png",
                       "border_screen_h.png", "border_screen_v.png", "title_text_bg_1.png", "button_close.png",
                       "bg_button_3.png"},
                      true);
    prepareResource();
    YkResource::loadStatic();
}

void StartLayer::onEnterFinished() {
    YkMenu::s_commonClickSoundFileName = YkTableView::s_commonClickSoundFileName = "common_item_click.mp3";
    ValdruneMainLayer::onEnterFinished();

    // The old value is kept for the decisions below, while every later start layer finds the flag
    // cleared.
    const bool isFirstTime = std::exchange(s_isFirstTime, false);
    if (isFirstTime && Profile::getInstance()->getLanguage() == Language::NotChosen) {
        showPopupLayer(LanguageSupportSelectLayer::create(true));
    } else {
        createUI(isFirstTime);
    }
}

// The parameter is needed because the language list calls this with true after s_isFirstTime has
// been cleared. The order matters: texts are loaded before a popup asks for them, and the label
// scale is set before addTitle() makes a label.
void StartLayer::createUI(bool isFirstTime) {
    const Profile* profile = Profile::getInstance();
    if (isFirstTime) useTextsOf(profile->getLanguage());
    YkLabelTTF::s_scaleFactor = labelScaleOf(profile->getLanguage());
    Yk::sharedYk()->muteMusic(profile->getMusicMute());
    Yk::sharedYk()->playMusic(kMusic);

    addTitle();
    if (isFirstTime) {
        showPopupLayer(LoadingPopupLayer::create());
    } else {
        showPopupLayer(WelcomePopupLayer::create());
    }
}

void StartLayer::addTitle() {
    // The background covers the whole screen without being distorted. If full width needs a height
    // of 1.2, that is used and 0.1 runs over at the top and the bottom; if it needs only 0.8, the
    // height becomes 1 and the width 1.25.
    const float coveringHeight = std::max(1.0f, Utils::getRatioHeight(kBackground, 1, this));
    ui::icon(this, kBackground, {0.5f, 0.5f}, coveringHeight);

    // The logo is sized by the background, not the screen, so the two keep their proportion. Its
    // centre lies 0.52 of its width and 0.53 of its height from the top right corner, which leaves
    // margins of 0.02 and 0.03 of its size.
    const float height = 0.39f * coveringHeight;
    const float width = ui::widthOf(this, kLogo, height);
    ui::image(this, kLogo, {1 - 0.52f * width, 1 - 0.53f * height, width, height});

    ui::label(this, "v1.2.2", 0.045f, {0.5f, 0.0225f, 1, 0.045f}, {.color = ui::kGold, .align = HAlign::Right});
}
