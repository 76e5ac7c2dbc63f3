/*
 * Takes the game's text commands, looks each one up in a table and answers through the `from_java`
 * functions, as a Java side would. Most handlers first ask the player through one shared dialog
 * path and report success only from its confirmation. Payments go on to a background thread, which
 * hands orders to the payment port and posts the outcome back. The writable path must be set
 * before an object is made, since the device id and the left-over orders are read during
 * construction.
 */
#include "hosts/desktop/platform/SimulatedPlatform.h"

#include "data/settings/OwnFiles.h"
#include "data/settings/Profile.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hosts/desktop/platform/Overlays.h"
#include "hosts/desktop/platform/System.h"
#include "shell/JavaBridge.h"
#include "yk/util/Utils.h"

#include <cstdio>

namespace {

constexpr const char* kRefused = "feature_not_available";

/// In the part of the data folder that no download can reach.
std::string hostFile(const char* name) {
    return files::writablePath() + own_files::kHostFolder + '/' + name;
}

/// Made at the first start, and kept in the data folder.
std::string stableDeviceId() {
    const std::string path = hostFile("device_id");
    // An empty file counts as a missing one, so the id cannot come out blank.
    if (const auto saved = files::read(path, files::IfMissing::StaySilent); saved && !saved->empty()) return *saved;
    std::string id = desktop::randomToken();
    if (!files::replace(path, id, files::Access::OwnerOnly)) logLine("this device's id lasts for this run only");
    return id;
}

// A field that the command left out reads as an empty text, so handlers need not check the number
// of fields.
std::string fieldAt(const std::vector<std::string>& fields, int index) {
    return Utils::elementOrZero(fields, index);
}

} // namespace

SimulatedPlatform::SimulatedPlatform(const PlatformOptions& options)
    : m_options(options), m_deviceId(stableDeviceId()),
      m_payments(options.payPort, hostFile("undelivered_orders"), options.payPatience) {
    JavaSide::install(this);
    from_java::setDeviceInfo(m_deviceId);
    if (!options.inviteeUserId.empty()) from_java::setInviteeInfo(options.inviteeServerId, options.inviteeUserId);
}

SimulatedPlatform::~SimulatedPlatform() {
    // Uninstalled before the members go, so that the game cannot reach a half-destroyed object.
    // The background jobs, declared last, are then the first member to end.
    JavaSide::install(nullptr);
}

int SimulatedPlatform::getVersionCode() {
    return VALDRUNE_VERSION_CODE;
}

// A command is a name and its arguments, parted by semicolons. The name picks the handler, which
// gets all the fields, so its arguments begin at index 1. An unknown name is refused with a toast.
// Only the name is logged, as the arguments can hold ids and links.
void SimulatedPlatform::sendMessage(const std::string& command) {
    using Self = SimulatedPlatform;
    static const std::map<std::string, void (Self::*)(const Fields&)> handlers{
        {"unzip_obb", &Self::unzip},
        {"login", &Self::logIn},
        {"verify_facebook_id", &Self::verifyFacebookId},
        {"request_bind_facebook_id", &Self::bindFacebookId},
        {"player", &Self::notePlayer},
        {"logout", &Self::logOut},
        {"request_exit", &Self::requestExit},
        {"platform", &Self::refuse},
        {"pay", &Self::pay},
        {"consume", &Self::redeliver},
        {"restore_purchase", &Self::redeliver},
        {"show_ad", &Self::showAd},
        {"facebook", &Self::share},
        {"invite", &Self::invite},
        {"open_url", &Self::openUrl},
    };
    const Fields fields = Utils::splitString(command, ";");
    logLine("command %s", fields[0].c_str());
    const auto handler = handlers.find(fields[0]);
    (this->*(handler == handlers.end() ? &Self::refuse : handler->second))(fields);
}

// Asking

void SimulatedPlatform::ask(const std::string& question, std::function<void()> onConfirm, const char* refusalToast) {
    // The automatic abort is off while the player thinks, and comes back on with either answer,
    // before any callback runs. This relies on the dialog answering exactly once. The toast is
    // kept as a bare pointer until then, so callers must pass a literal or a constant.
    from_java::disableAutoAbort();
    showDialog(question, [onConfirm = std::move(onConfirm), refusalToast](bool isConfirmed) {
        from_java::enableAutoAbort();
        if (isConfirmed && onConfirm) onConfirm();
        if (!isConfirmed && refusalToast) from_java::showToast(refusalToast);
    });
}

void SimulatedPlatform::showDialog(const std::string& question, Answer answer) {
    showSimulationDialog(question, std::move(answer));
}

void SimulatedPlatform::refuse(const Fields&) {
    from_java::showToast(kRefused);
}

// Starting and ending

void SimulatedPlatform::unzip(const Fields&) {
    if (files::resolve("stringsRes.xml")) return from_java::unzipSuccess();
    std::fprintf(stderr, "valdrune: \"%s\" holds no content for this language\n", files::resourceRoot().c_str());
    from_java::exit();
}

void SimulatedPlatform::requestExit(const Fields&) {
    ask(hostText("simulate_exit"), from_java::exit, nullptr);
}

// Accounts

void SimulatedPlatform::logIn(const Fields&) {
    ask(
        hostText("simulate_login"), [this] { from_java::loginSuccess(getOuterId(), getAccessToken()); }, kRefused);
}

void SimulatedPlatform::verifyFacebookId(const Fields& fields) {
    // An id sent with the command wins; otherwise the device's own stands in. So
    // "verify_facebook_id;42" verifies "42".
    const std::string id = fieldAt(fields, 1).empty() ? getFacebookId() : fields[1];
    ask(
        hostText("simulate_facebook_login"), [id] { from_java::verifyFacebookSuccess(id); }, kRefused);
}

void SimulatedPlatform::bindFacebookId(const Fields&) {
    ask(
        hostText("simulate_facebook_login"), [this] { from_java::bindFacebookId(getFacebookId()); }, kRefused);
}

void SimulatedPlatform::notePlayer(const Fields&) {
    // Read by `redeliver`, which asks the game to refresh its purchases only while a player is
    // signed in.
    m_isSignedIn = true;
}

void SimulatedPlatform::logOut(const Fields&) {
    m_isSignedIn = false;
    from_java::returnToStartLayer();
}

// Money

void SimulatedPlatform::pay(const Fields& fields) {
    constexpr int kItemText = 2;
    constexpr int kOrderId = 3;
    if (m_options.payPort == 0) return refuse(fields);
    // Runs only once the player has confirmed, so a refused payment leaves no record.
    const auto handOver = [this, orderId = fieldAt(fields, kOrderId)] {
        // Written down at once, so that a quit while the port has not answered leaves it for the next start.
        const std::optional<std::string> line = m_payments.record(orderId);
        if (!line) return from_java::showToast(kRefused);
        // Shown before the job is queued, so that the job's call to hide it cannot come first.
        from_java::showConnectingLayer();
        m_jobs.add([this, line = *line](std::stop_token stop) {
            const bool isCredited = m_payments.handOver(line, stop);
            if (stop.stop_requested()) return; // the game is ending
            from_java::hideConnectingLayer();
            // The toast also appears when no answer came. The order is then still on record, and
            // `redeliver` will try it again.
            if (!isCredited) from_java::showToast(kRefused);
        });
    };
    ask(hostText("simulate_payment") + "\n" + fieldAt(fields, kItemText), handOver, kRefused);
}

void SimulatedPlatform::redeliver(const Fields&) {
    if (m_options.payPort == 0) return;
    // Whether a refresh is possible is settled here, on the caller's thread, because
    // `m_isSignedIn` is not atomic and the job must not read it.
    m_jobs.add([this, canRefresh = m_isSignedIn && getLoginType() == LoginType::QQOrWeixin](std::stop_token stop) {
        if (m_payments.deliverLeftOvers(stop)) m_owesRefresh = true;
        // The exchange stands last so that the debt is cleared only when the refresh is really
        // sent. If an order is credited while nobody is signed in, the flag stays true; the next
        // call after signing in delivers nothing new, but still sends the one refresh owed.
        if (!stop.stop_requested() && canRefresh && m_owesRefresh.exchange(false))
            from_java::doRefreshPurchase(getOuterId(), getAccessToken(), "simulated", "desktop", "simulated");
    });
}

void SimulatedPlatform::showAd(const Fields&) {
    ask(hostText("simulate_advertisement"), from_java::clickAd, "ad_is_not_available");
}

// The world outside the game

void SimulatedPlatform::share(const Fields& fields) {
    ask(hostText("simulate_sharing") + "\n" + fieldAt(fields, 1) + "\n" + fieldAt(fields, 3), from_java::shareSuccess,
        kRefused);
}

void SimulatedPlatform::invite(const Fields& fields) {
    // No `shareSuccess`: that would claim the reward for sharing a combat report.
    ask(hostText("simulate_invitation") + "\n" + fieldAt(fields, 1), nullptr, nullptr);
}

void SimulatedPlatform::openUrl(const Fields& fields) {
    std::string url = fieldAt(fields, 1);
    // The command was split at every semicolon, so an address that holds some is put together
    // again: the fields "page?a=1" and "b=2" become "page?a=1;b=2".
    for (size_t i = 2; i < fields.size(); ++i) url += ';' + fields[i];
    // Other schemes do not reach the desktop's opener, which might start any program for them. The
    // comparison minds the case.
    const bool isWebPage = url.starts_with("http://") || url.starts_with("https://");
    if (!isWebPage || !openInBrowser(url)) refuse(fields);
}

bool SimulatedPlatform::openInBrowser(const std::string& url) {
    return desktop::openInBrowser(url);
}

void SimulatedPlatform::showWebView(const std::string& url, int x, int y, int width, int height) {
    // At most one placeholder is kept, so an earlier one leaves the scene first.
    removeWebView();
    m_webView = WebPlaceholder::create(Rect(Point(x, y), Size(width, height)));
    updateWebViewUrl(url);
}

void SimulatedPlatform::updateWebViewUrl(const std::string& url) {
    if (m_webView) m_webView->setUrl(url);
}

void SimulatedPlatform::removeWebView() {
    // The local reference keeps the view alive until it has left its parent, while the member has
    // already let go of it.
    if (const Ref<WebPlaceholder> view = std::move(m_webView)) view->removeFromParent();
}
