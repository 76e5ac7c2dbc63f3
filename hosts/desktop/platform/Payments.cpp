/*
 * Keeps a list of unanswered orders in memory and mirrors it to a file after each change. An order
 * is recorded first, then sent as one line; an answer of either kind takes it off the list, and
 * silence leaves it there. The mutex guards the list and the file, and is not held while the
 * network is awaited.
 */
#include "hosts/desktop/platform/Payments.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "hosts/desktop/platform/System.h"
#include "yk/util/Utils.h"

Payments::Payments(int port, std::string fileName, std::chrono::milliseconds patience)
    : m_port(port), m_fileName(std::move(fileName)), m_patience(patience) {
    m_undelivered = Utils::splitString(files::read(m_fileName, files::IfMissing::StaySilent).value_or(""), "\n");
    // The newline that ends each saved line leaves an empty piece after the split, as does a
    // missing file.
    std::erase(m_undelivered, "");
}

std::optional<std::string> Payments::record(const std::string& orderId) {
    // The id holds a user name, which must not be able to end the line or bring a receipt of its own.
    if (orderId.empty() || orderId.find_first_of("\t\r\n") != orderId.npos) return std::nullopt;
    // The receipt is made once and saved with the order, so a later try sends the very same line
    // and can be recognised as a repeat.
    std::string line = orderId + '\t' + desktop::randomToken();
    const std::scoped_lock lock(m_mutex);
    m_undelivered.push_back(line);
    save();
    return line;
}

bool Payments::deliverLeftOvers(std::stop_token stop) {
    bool isAnyCredited = false;
    // Walks a copy, because `exchange` erases from the list while the loop runs.
    for (const std::string& line : undelivered()) {
        const std::optional<bool> isCredited = exchange(line, stop);
        if (!isCredited) break;
        isAnyCredited |= *isCredited;
    }
    return isAnyCredited;
}

bool Payments::handOver(const std::string& line, std::stop_token stop) {
    // A refusal and a missing answer look the same to the caller; only the list still tells them
    // apart.
    return exchange(line, stop).value_or(false);
}

std::optional<bool> Payments::exchange(const std::string& line, const std::stop_token& stop) {
    const auto answer = desktop::exchangeLine(m_port, line, m_patience, stop);
    logLine("the payment port %s", answer ? ("says: " + *answer).c_str() : "does not answer");
    if (!answer) return std::nullopt;
    const std::scoped_lock lock(m_mutex);
    // A refused order goes too, so it is not offered again at the next start.
    std::erase(m_undelivered, line);
    save();
    return answer->starts_with("ok");
}

std::vector<std::string> Payments::undelivered() {
    const std::scoped_lock lock(m_mutex);
    return m_undelivered;
}

/// Under the lock.
void Payments::save() const {
    std::string text;
    for (const std::string& line : m_undelivered) text += line + '\n';
    if (!files::replace(m_fileName, text, files::Access::OwnerOnly))
        logLine("undelivered orders will not outlast this run");
}
