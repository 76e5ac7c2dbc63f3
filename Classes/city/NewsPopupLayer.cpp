/*
 * Opens the news page in a web view over a titled panel, with a toggle that puts the news off
 * until the next day. Whether the popup is due follows from two times in the profile: when it was
 * last created and when it may next appear. The constructor writes the first, the toggle the
 * second, and isDue reads both. The page address gets the player's identity added as a query.
 */
#include "city/NewsPopupLayer.h"

#include "city/CityUi.h"
#include "data/settings/AccountCache.h"
#include "data/settings/PlatformParam.h"
#include "data/settings/Profile.h"
#include "data/settings/ServerInfo.h"
#include "engine/core/Clock.h"
#include "engine/scene/Director.h"
#include "shell/KpWebView.h"

namespace {

std::string newsUrl() {
    // No current platform is treated like a platform without a news page.
    const PlatformParam* platform = PlatformParamCache::getInstance()->getCurrentPlatformParam();
    return platform ? platform->getNewsUrl() : "";
}

/// A nickname is free text, and a captor can choose it, so it must not be able to end or extend the query.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool isSafe = kUnreserved.find(byte) != std::string_view::npos;
        // The cast matters where char is signed: the byte C3 would otherwise widen to a negative
        // int and print as FFFFFFC3 and not as C3. An ampersand becomes %26.
        encoded += isSafe ? std::string(1, byte) : strFormat("%%%02X", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string personalNewsUrl() {
    const Player* player = ownPlayer();
    const Account* account = AccountCache::getInstance()->getCurrentAccount();
    // Adds the question mark itself, so the platform's address must not already carry a query. The
    // two free texts are encoded; the rest are numbers.
    return formatText("%s?role_id=%lld&server_id=%d&social_id=%s&role_name=%s", newsUrl(), player->getID(),
                      idOf(account ? account->getServerInfo() : nullptr), percentEncoded(player->getFacebookId()),
                      percentEncoded(player->getNickName()));
}

bool isHiddenToday() {
    return Profile::getInstance()->getNextNewsShowTime() > 0;
}

} // namespace

bool NewsPopupLayer::hasNews() {
    return !newsUrl().empty();
}

bool NewsPopupLayer::isDue(bool isAfterLogin) {
    if (!hasNews()) return false;
    const int64_t now = Utils::currentTimeMillis();
    const int64_t next = Profile::getInstance()->getNextNewsShowTime();
    const int64_t last = Profile::getInstance()->getLastNewsShowTime();
    // More than a day since the last showing is enough by itself, whatever the next time says.
    if (last != 0 && now - last > kMillisPerDay) return true;
    // Without a login it opens once a put-off has run out, or if it has never been shown. Shown
    // two hours ago and not put off, it waits for the next login.
    return now >= next && (isAfterLogin || next != 0 || last == 0);
}

void NewsPopupLayer::setHiddenToday(bool isHidden) {
    Profile* profile = Profile::getInstance();
    // Rounds up to the coming midnight: at 1.5 days the division gives 1, and the result is the
    // start of day 2. Zero means not put off.
    profile->setNextNewsShowTime(isHidden ? (Utils::currentTimeMillis() / kMillisPerDay + 1) * kMillisPerDay : 0);
    profile->save();
}

NewsPopupLayer::NewsPopupLayer() {
    setAnimationType(PopupAnimation::None); // the web view could not follow a movement
    Profile::getInstance()->setLastNewsShowTime(Utils::currentTimeMillis());
}

void NewsPopupLayer::initAsSubLayer() {
    ValdrunePopupLayer::initAsSubLayer();
    const float panelWidth = ui::titledPanel(this, tr("news"), 0.7f);
    const float pageWidth = 0.9f * panelWidth;
    showPage(pageWidth);
    addHideToggle(0.5f - pageWidth / 2, panelWidth);
}

void NewsPopupLayer::showPage(float width) {
    const Size size = Utils::Bounds2Rect({0, 0, width, 0.621f}, this).size();
    // The web view is placed in window coordinates, so the page is centred by hand: a page of 400
    // by 300 in a window of 1000 by 600 starts at 300, 150.
    const Point corner = Director::shared().getWindowSize().centre() - size.centre();
    m_webView = makeRef<KpWebView>();
    m_webView->showWebView(personalNewsUrl(), corner.x, corner.y, size.width, size.height);
}

void NewsPopupLayer::addHideToggle(float left, float panelWidth) {
    constexpr float kY = 0.1265f;
    constexpr float kHeight = 0.072f;
    const float width = ui::widthOf(this, "button_off.png", kHeight);
    auto* toggle =
        YkMenuItemToggle::create(ui::fromLeft(left, kY, width, kHeight), this, [] { setHiddenToday(!isHiddenToday()); },
                                 {"button_off.png", "button_on.png"});
    toggle->setSelectedIndex(isHiddenToday() ? 1 : 0);
    Utils::createMenu(this, getPriority(), {toggle});

    const float textLeft = left + width + 0.04f * panelWidth;
    ui::label(this, tr("do_not_show_again_today"), 0.036f, ui::fromLeft(textLeft, kY, 1 - left - textLeft, kHeight),
              {.color = ui::kGold, .align = HAlign::Left});
}
