/*
 * Turns damaged replies and files that cannot be stored into failures with Reason::None.
 */
#include "protocol/update/FileRequest.h"

#include "data/settings/OwnFiles.h"
#include "engine/core/Files.h"

bool FileRequest::decode() {
    const bool isOffered = YkProtocol::decode();
    if (getResponseBuffer()->isBad() && failedWith(Reason::Unknown)) fail(Reason::None);
    return isOffered;
}

bool FileRequest::receiveFile(const std::string& name) {
    YkSocketBuffer* reply = getResponseBuffer();
    const std::string_view bytes = reply->read(reply->readInt());
    // Evaluated left to right: nothing is written unless the bytes arrived whole and the name is
    // admitted.
    const bool isStored =
        !reply->isBad() && own_files::admitsDownload(name) && files::replace(files::writablePath() + name, bytes);
    if (!isStored) fail(Reason::None);
    return isStored;
}
