/*
 * Sends the client's version, login type and language with the MD5 of its resource list. Success
 * brings no file; ListOutdated carries the new list, which then replaces the local one.
 */
#pragma once

#include "data/settings/Profile.h"
#include "engine/core/Log.h"
#include "protocol/update/FileRequest.h"
#include "yk/util/Utils.h"

/// Asks whether the local resource list is current. If it is not, the failure carries the new one.
class ProtocolQueryResListFile final : public FileRequest {
public:
    ProtocolQueryResListFile() : FileRequest(MessageId::QueryResListFile) {}

    void encode() override {
        YkProtocol::encode();
        YkSocketBuffer* request = getRequestBuffer();
        const Profile* profile = Profile::getInstance();
        request->writeInt(profile->getVersionCode());
        request->writeInt(kClientConstant);
        request->writeInt(profile->getLoginType());
        request->writeInt(static_cast<int>(profile->getLanguage()));
        // When no hash can be had, the text "0" is sent in its place.
        request->writeString(Utils::md5File(kFileName).value_or("0"));
    }
    void onDecodeSuccess() override { logLine("DecodeSuccess! "); }
    void onDecodeFailed() override {
        // If storing fails, receiveFile changes the reason to None.
        if (failedWith(Reason::ListOutdated)) receiveFile(kFileName);
    }

    static constexpr const char* kFileName = "res_list.xml";
};
