#pragma once

#include "data/settings/Profile.h"
#include "engine/core/Log.h"
#include "protocol/update/FileRequest.h"

/// Downloads one file of the resource list into the writable directory.
class ProtocolQueryResFile final : public FileRequest {
public:
    ProtocolQueryResFile() : FileRequest(MessageId::QueryResFile) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        request->writeInt(static_cast<int>(Profile::getInstance()->getLanguage()));
        request->writeInt(m_index);
    }
    void onDecodeSuccess() override {
        if (receiveFile(m_fileName)) logLine("DecodeSuccess! ");
    }
    void onDecodeFailed() override {
        if (failedWith(Reason::Limit)) getResponseBuffer()->readInto(m_waiting);
    }

    /// The file's position in the resource list.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    const std::string& getFileName() const { return m_fileName; }
    void setFileName(std::string fileName) { m_fileName = std::move(fileName); }
    /// After `Reason::Limit`, how many clients are ahead in the download queue.
    int getWaiting() const { return m_waiting; }
    void setWaiting(int waiting) { m_waiting = waiting; }

private:
    int m_index = -1;
    std::string m_fileName;
    int m_waiting = -1;
};
