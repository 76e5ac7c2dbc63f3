#pragma once
/// Every message with its bytes, worked out by hand, and what each reply or push must leave behind. The protocol tests
/// check the table, cut it short and replay it without a player; the fuzzer starts from it.

#include "support/messages/SampleBlocks.h"
#include "support/messages/SampleModel.h"
#include "yk/network/YkProtocol.h"

#include <deque>
#include <functional>

namespace sample {

/// One reply or push.
struct Answer {
    Wire bytes;
    /// 0 for a success or a push.
    int reason;
    /// All that differs in the model afterwards, as `changesSince` words it.
    std::string changes;
    /// What the message's getters say afterwards; not checked if empty.
    std::string told;
};

struct Row {
    int id;
    /// Null for a push, which the decoder makes.
    std::function<Ref<YkProtocol>()> make;
    Wire request;
    std::function<std::string(YkProtocol&)> tell{};
    std::vector<Answer> answers{};

    bool isPush() const { return !make; }
    /// A fresh message about the model's current records, on which those bytes have just arrived.
    Ref<YkProtocol> receive(std::string bytes) const;

    Row& telling(std::function<std::string(YkProtocol&)> getters);
    Row& succeeds(Fields body = {}, std::string changes = "", std::string told = "");
    Row& fails(int reason, Fields tail, std::string changes, std::string told = "");
};

class Table {
public:
    Row& request(int id, std::function<Ref<YkProtocol>()> make, Fields request = {});
    Row& push(int id) { return m_rows.emplace_back(Row{id, nullptr, {}}); }
    const std::deque<Row>& rows() const { return m_rows; }

private:
    std::deque<Row> m_rows;
};

const std::deque<Row>& allRows();

void addAccountRows(Table& table);
void addCityRows(Table& table);
void addHeroRows(Table& table);
void addSocialRows(Table& table);
void addWorldRows(Table& table);
void addPushRows(Table& table);

// A getter's value as a word: a list by its length, a record by whether there is one.
inline std::string word(const std::string& text) {
    return text;
}
template <class T>
std::string word(const std::vector<T>& list) {
    return std::to_string(list.size());
}
template <class T>
std::string word(T* record) {
    return record ? "some" : "none";
}
template <class T>
requires std::integral<T> || std::is_enum_v<T> std::string word(T number) {
    return std::to_string(static_cast<int64_t>(number));
}

std::string words(const auto& first, const auto&... rest) {
    return (word(first) + ... + (' ' + word(rest)));
}

} // namespace sample

// Macros, because the arguments name records that exist only while the row is being run.
#define MAKE(Class, ...) []() -> Ref<YkProtocol> { return makeRef<Class>(__VA_ARGS__); }
#define GETTERS(Class, ...)                                                                                            \
    [](YkProtocol& message) {                                                                                          \
        auto& m = dynamic_cast<Class&>(message);                                                                       \
        return words(__VA_ARGS__);                                                                                     \
    }
