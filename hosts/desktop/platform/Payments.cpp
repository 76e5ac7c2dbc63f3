#include "hosts/desktop/platform/Payments.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hosts/desktop/platform/System.h"
#include "yk/util/Utils.h"

Payments::Payments(int port, std::string fileName) : m_port(port), m_fileName(std::move(fileName)) {
    m_undelivered = Utils::splitString(files::read(m_fileName, files::IfMissing::StaySilent).value_or(""), "\n");
    std::erase(m_undelivered, "");
}

bool Payments::deliver(const std::string& orderId) {
    // The id holds a user name, which must not be able to end the line or bring a receipt of its own.
    if (orderId.empty() || orderId.find_first_of("\t\r\n") != orderId.npos) return false;
    const std::string line = orderId + '\t' + desktop::randomToken();
    m_undelivered.push_back(line);
    save();
    return handOver(line);
}

bool Payments::deliverLeftOvers() {
    bool isAnyCredited = false;
    for (const std::string& line : std::vector(m_undelivered)) isAnyCredited |= handOver(line);
    return isAnyCredited;
}

bool Payments::handOver(const std::string& line) {
    const auto answer = desktop::exchangeLine(m_port, line);
    logLine("the payment port %s", answer ? ("says: " + *answer).c_str() : "does not answer");
    if (!answer) return false;
    std::erase(m_undelivered, line);
    save();
    return answer->starts_with("ok");
}

void Payments::save() const {
    std::string text;
    for (const std::string& line : m_undelivered) text += line + '\n';
    if (!files::replace(m_fileName, text, files::Access::OwnerOnly))
        logLine("undelivered orders will not outlast this run");
}
