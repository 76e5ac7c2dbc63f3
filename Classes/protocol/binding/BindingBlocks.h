#pragma once
/// The steps that the messages which bind an account share.

#include "data/settings/AccountCache.h"
#include "protocol/Blocks.h"

/// Only a first binding is rewarded, and only then do notices follow.
inline std::vector<Ref<Reward>> readBindingRewards(YkSocketBuffer* reply) {
    auto rewards = Reward::createListFromBuffer(reply);
    if (!rewards.empty()) applyNotices(reply);
    return rewards;
}

/// Changes the current saved account, if there is one, and writes the file.
void changeSavedAccount(std::invocable<Account&> auto change) {
    AccountCache* accounts = AccountCache::getInstance();
    if (!accounts->getCurrentAccount()) return;
    change(*accounts->getCurrentAccount());
    accounts->save();
}
