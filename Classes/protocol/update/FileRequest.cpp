#include "protocol/update/FileRequest.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

bool store(const std::string& name, std::string_view bytes) {
    if (!files::staysInsideFolder(name)) {
        logLine("refused to write \"%s\": not a name inside the writable directory", name.c_str());
        return false;
    }
    if (!files::replace(files::writablePath() + name, bytes)) return false;
    files::forgetResolvedNames(); // A packaged copy may have been found before.
    return true;
}

} // namespace

bool FileRequest::decode() {
    const bool isOffered = YkProtocol::decode();
    if (getResponseBuffer()->isBad() && failedWith(Reason::Unknown)) fail(Reason::None);
    return isOffered;
}

bool FileRequest::receiveFile(const std::string& name) {
    YkSocketBuffer* reply = getResponseBuffer();
    const std::string_view bytes = reply->read(reply->readInt());
    const bool isStored = !reply->isBad() && store(name, bytes);
    if (!isStored) fail(Reason::None);
    return isStored;
}
