#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

/// Hands confirmed orders to the stand-in, which credits them. An order is written to a file until the stand-in has
/// answered, and carries a receipt, so it is neither lost nor credited twice.
///
/// Any thread may call the functions; those that hand over wait for the network, up to the patience for each order.
class Payments {
public:
    /// Reads the orders that an earlier run left over.
    Payments(int port, std::string fileName, std::chrono::milliseconds patience);

    /// Writes the order down, with a receipt of its own, and returns the line to hand over; none for a text that
    /// cannot be an order id.
    std::optional<std::string> record(const std::string& orderId);
    /// Whether the order was credited. One that got no answer stays for `deliverLeftOvers`.
    bool handOver(const std::string& line, std::stop_token stop = {});
    /// Whether any was credited. It stops at the first order that gets no answer, as the others would not get one
    /// either.
    bool deliverLeftOvers(std::stop_token stop = {});

private:
    /// Whether the order was credited; none without an answer.
    std::optional<bool> exchange(const std::string& line, const std::stop_token& stop);
    void save() const;
    std::vector<std::string> undelivered();

    const int m_port;
    const std::string m_fileName;
    const std::chrono::milliseconds m_patience;
    std::mutex m_mutex;
    /// Each is an order id, a tab and a receipt.
    std::vector<std::string> m_undelivered;
};
