#include "shell/start/LoadingPopupLayer.h"

#include "data/StartupTables.h"
#include "data/settings/Config.h"
#include "data/settings/PlatformParam.h"
#include "data/text/StringResCache.h"
#include "protocol/update/ProtocolQueryResFile.h"
#include "protocol/update/ProtocolQueryResListFile.h"
#include "shell/GameShell.h"
#include "shell/JavaBridge.h"
#include "shell/Requests.h"
#include "shell/ValdruneMainLayer.h"
#include "shell/start/DownloadWaitingPopupLayer.h"
#include "shell/start/KeptResources.h"
#include "shell/start/LoadingBar.h"
#include "shell/start/WelcomePopupLayer.h"
#include "yk/network/YkSocket.h"

namespace {

constexpr int kTagQueryListAgain = 250002;
constexpr int kUnzipCodeVersion = 22;
/// No connecting layer times these requests, so the popup does: a download may take long, but not stand still.
constexpr int kSilenceLimitSeconds = 15;

} // namespace

LoadingPopupLayer::LoadingPopupLayer() {
    setAnimationType(PopupAnimation::None);
    setIsShowBg(false);
}

void LoadingPopupLayer::initAsSubLayer() {
    StartPopupLayer::initAsSubLayer();
    m_fileBar = LoadingBar::create(this, 0.5f);
    m_fileBar->setVisible(false);
    m_overallBar = LoadingBar::create(this, 0.2f);
    m_overallBar->show(tr("unzipping"), 0);

    begin(State::Unzipping);
    GameShell::unzipObb();
}

void LoadingPopupLayer::begin(State state, size_t count) {
    m_state = state;
    m_index = 0;
    m_count = count;
}

/// Each state has its own stretch of the overall bar.
void LoadingPopupLayer::showProgress(const char* activityKey, int from, int span) {
    m_overallBar->show(tr(activityKey), from + static_cast<int>(m_index * span / m_count));
}

bool LoadingPopupLayer::onMessageLayerResult(int button, int tag, const YkUserObject& userObject) {
    if (button != kButtonOk) return false;
    switch (tag) {
    case ValdruneMainLayer::kTagUnzipped:
        if (m_state == State::Unzipping) unzipped();
        return true;
    case kTagQueryListAgain: queryList(); return true;
    case kTagContinueDownload:
        if (userObject.number() == 1) connect();
        requestFile();
        return true;
    case outdated_app::kTagNotice:
        PlatformParamCache::getInstance()->load(); // its turn has not come yet
        outdated_app::leaveForDownloadPage();
        return true;
    default: return false;
    }
}

bool LoadingPopupLayer::onReceiveNetResponse(YkProtocol* reply) {
    if (reply->getID() == MessageId::QueryResListFile) {
        listAnswered(reply);
    } else if (reply->getID() == MessageId::QueryResFile) {
        fileAnswered(reply);
    } else {
        return false;
    }
    return true;
}

// The connection to the update server

void LoadingPopupLayer::connect() {
    const Config* config = Config::getInstance();
    YkSocket::newSocket()->connect(config->getUpdateServerIp(), config->getUpdateServerPort(), false);
    m_isConnected = true;
    m_silentSeconds = 0;
}

void LoadingPopupLayer::disconnect() {
    YkSocket::newSocket();
    m_isConnected = false;
}

void LoadingPopupLayer::updateByDataPeriod() {
    StartPopupLayer::updateByDataPeriod();
    const bool expectsReply = m_isConnected && m_state != State::CheckingFiles;
    if (expectsReply && ++m_silentSeconds > kSilenceLimitSeconds) YkSocket::sharedSocket()->postConnectionTimeout();
}

bool LoadingPopupLayer::onNetStatusChanged(YkNetStatus status, YkProtocol* /*protocol*/) {
    if (status == YkNetStatus::Error && m_isConnected) connectionLost();
    return false; // the queue popup must hear of it too
}

/// The file check needs no server, so there the loss waits until a download does.
void LoadingPopupLayer::connectionLost() {
    disconnect();
    if (m_state == State::QueryingList) showNotice(tr("error_connection_abort"), kTagQueryListAgain);
    if (m_state == State::Downloading) showNotice(tr("error_connection_abort"), kTagContinueDownload, 1);
}

// The resource list

void LoadingPopupLayer::unzipped() {
    Profile::getInstance()->setUnzipCodeVersion(kUnzipCodeVersion);
    Profile::getInstance()->save();
    queryList();
}

void LoadingPopupLayer::queryList() {
    begin(State::QueryingList);
    m_fileBar->setVisible(false);
    m_overallBar->show(tr("query_file_list"), 0);
    m_overallBar->setPercentage(5);
    connect();
    Yk::sharedYk()->sendProtocol(makeRef<ProtocolQueryResListFile>(), false);
}

void LoadingPopupLayer::listAnswered(const YkProtocol* reply) {
    if (reply->failedWith(Reason::NotAllowed)) {
        disconnect();
        return outdated_app::showNotice();
    }
    if (!reply->succeeded() && !reply->failedWith(Reason::ListOutdated)) return connectionLost();

    m_files = CheckFileData::readList();
    m_downloads.clear();
    if (m_files.empty()) return beginLoading();
    begin(State::CheckingFiles, m_files.size());
    schedule(&LoadingPopupLayer::checkNextFile);
}

void LoadingPopupLayer::checkNextFile() {
    showProgress("check_file_list", 10, 10);
    if (const CheckFileData& file = m_files[m_index]; !file.isCurrent()) m_downloads.push_back(file);
    if (++m_index < m_count) return;

    unschedule(&LoadingPopupLayer::checkNextFile);
    m_downloads.empty() ? beginLoading() : beginDownloads();
}

// Downloads

void LoadingPopupLayer::beginDownloads() {
    begin(State::Downloading, m_downloads.size());
    m_totalBytes = 0;
    m_bytesOfEarlierFiles = 0;
    for (const CheckFileData& file : m_downloads) m_totalBytes += file.getLength();
    m_fileBar->setVisible(true);
    if (!m_isConnected) connect();
    requestFile();
}

void LoadingPopupLayer::requestFile() {
    showProgress("download_file_list", 20, 20);
    m_bytesOfCurrentFile = 0;
    const auto request = makeRef<ProtocolQueryResFile>();
    request->setIndex(m_downloads[m_index].getIndex());
    request->setFileName(m_downloads[m_index].getFilePathName());
    Yk::sharedYk()->sendProtocol(request, false);
}

void LoadingPopupLayer::fileAnswered(YkProtocol* reply) {
    if (reply->failedWith(Reason::Limit))
        return showPopup(DownloadWaitingPopupLayer::create(reply->as<ProtocolQueryResFile>()->getWaiting()));
    if (reply->failedWith(Reason::None)) return connectionLost(); // it broke on the way or on the disk
    if (!reply->succeeded()) return fileRefused(reply);

    m_bytesOfEarlierFiles += m_bytesOfCurrentFile;
    ++m_index < m_count ? requestFile() : beginLoading();
}

/// The server's list may have changed since it was read, so asking for that file again could only be refused again.
/// "ok" starts over from the list, as a new start would; each refusal waits for the player.
void LoadingPopupLayer::fileRefused(const YkProtocol* reply) {
    logLine("The update server refused %s (%d); the list is asked for again",
            m_downloads[m_index].getFilePathName().c_str(), static_cast<int>(reply->getFailedReason()));
    disconnect();
    showNotice(tr("error_connection_abort"), kTagQueryListAgain);
}

bool LoadingPopupLayer::onDataReceived(int byteCount) {
    m_silentSeconds = 0;
    if (m_state != State::Downloading) return false;
    m_bytesOfCurrentFile += byteCount;
    showDownloadProgress();
    return true;
}

/// The count includes the heads of the replies, and the list may not know the sizes, so it is only near the truth.
void LoadingPopupLayer::showDownloadProgress() {
    const int64_t received = m_bytesOfEarlierFiles + m_bytesOfCurrentFile;
    if (m_index + 1 == m_count && received >= m_totalBytes) {
        m_fileBar->setPercentage(100);
        m_fileBar->setText(tr("download_file_list_end"));
        return;
    }
    const int64_t percentage = m_totalBytes > 0 ? std::min<int64_t>(100, received * 100 / m_totalBytes) : 0;
    m_fileBar->show(m_downloads[m_index].getFilePathName(), static_cast<int>(percentage));
}

// Tables and shared files

void LoadingPopupLayer::beginLoading() {
    disconnect();
    for (DefinitionFile* table : startupTables()) GameShell::addLoadData(table);
    m_loadList.assign(GameShell::getLoadDataArray().begin(), GameShell::getLoadDataArray().end());
    begin(State::LoadingTables, m_loadList.size());
    schedule(&LoadingPopupLayer::loadNext);
}

void LoadingPopupLayer::loadNext() {
    const bool isTable = m_state == State::LoadingTables;
    isTable ? showProgress("load_resources", 40, 10) : showProgress("load_resources", 50, 50);
    m_loadList[m_index]->load(); // one that fails has said so in the log, and the game may do without it
    if (++m_index == m_count) isTable ? prepareResource() : finish();
}

void LoadingPopupLayer::prepareResource() {
    m_resources = keptResources();
    m_loadList.assign(m_resources.begin(), m_resources.end());
    begin(State::LoadingResources, m_loadList.size());
}

void LoadingPopupLayer::finish() {
    begin(State::Idle);
    unschedule(&LoadingPopupLayer::loadNext);
    showNextPopupLayer(WelcomePopupLayer::create(), PopupMode::HandOver);
    to_java::consume();
}
