#pragma once

#include "shell/start/CheckFileData.h"
#include "shell/start/StartPopupLayer.h"

class LoadingBar;
class YkCanLoad;

/// Everything that happens once between the launch and the login: the expansion file is unpacked, the resource files
/// are checked against the update server's list and fetched, and the tables and the shared files are loaded.
class LoadingPopupLayer final : public StartPopupLayer {
public:
    /// Asks for the current file again. Its number is 1 if the connection must be made anew first.
    static constexpr int kTagContinueDownload = 250003;

    static LoadingPopupLayer* create() { return makeTemporary<LoadingPopupLayer>(); }
    LoadingPopupLayer();

    void initAsSubLayer() override;
    void updateByDataPeriod() override;
    bool onMessageLayerResult(int button, int tag, const YkUserObject& userObject) override;
    bool onReceiveNetResponse(YkProtocol* reply) override;
    bool onNetStatusChanged(YkNetStatus status, YkProtocol* protocol) override;
    bool onDataReceived(int byteCount) override;

private:
    enum class State { Idle, Unzipping, QueryingList, CheckingFiles, Downloading, LoadingTables, LoadingResources };

    void begin(State state, size_t count = 0);
    void showProgress(const char* activityKey, int from, int span);

    void connect();
    void disconnect();
    void connectionLost();

    void unzipped();
    void queryList();
    void listAnswered(const YkProtocol* reply);
    void checkNextFile();

    void beginDownloads();
    void requestFile();
    void fileAnswered(YkProtocol* reply);
    void fileRefused(const YkProtocol* reply);
    void showDownloadProgress();

    void beginLoading();
    void loadNext();
    void prepareResource();
    void finish();

    State m_state = State::Idle;
    /// The place in the list that the state works through, and that list's length.
    size_t m_index = 0;
    size_t m_count = 0;

    std::vector<CheckFileData> m_files;
    std::vector<CheckFileData> m_downloads;
    std::vector<Ref<YkResource>> m_resources;
    std::vector<YkCanLoad*> m_loadList;

    bool m_isConnected = false;
    int m_silentSeconds = 0;
    int64_t m_totalBytes = 0;
    int64_t m_bytesOfEarlierFiles = 0;
    int64_t m_bytesOfCurrentFile = 0;

    LoadingBar* m_overallBar = nullptr;
    LoadingBar* m_fileBar = nullptr;
};
