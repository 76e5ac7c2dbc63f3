#pragma once

#include "protocol/Blocks.h"

/// A request whose reply may carry a file. One that is cut short, or whose file cannot be stored, fails with
/// `Reason::None`: the main layer would keep `Reason::Unknown` from the loading popup, which must try again.
class FileRequest : public YkProtocolResponse {
public:
    bool decode() final;

protected:
    using YkProtocolResponse::YkProtocolResponse;

    /// Reads a length and that many bytes, and stores them under that name in the writable directory.
    bool receiveFile(const std::string& name);
};
