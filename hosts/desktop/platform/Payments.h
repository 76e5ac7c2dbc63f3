#pragma once

#include <string>
#include <vector>

/// Hands confirmed orders to the stand-in, which credits them. An order is written to a file until the stand-in has
/// answered, and carries a receipt, so it is neither lost nor credited twice.
///
/// The functions wait for the network, and are for one thread at a time.
class Payments {
public:
    /// Reads the orders that an earlier run left over. Main thread.
    Payments(int port, std::string fileName);

    /// Whether the order was credited. One that got no answer stays for `deliverLeftOvers`.
    bool deliver(const std::string& orderId);
    /// Whether any was credited.
    bool deliverLeftOvers();

private:
    bool handOver(const std::string& line);
    void save() const;

    int m_port;
    std::string m_fileName;
    /// Each is an order id, a tab and a receipt.
    std::vector<std::string> m_undelivered;
};
