#pragma once
/// The logins that have been used on this device, one for each user name and server, and which of them is current.

#include "data/DefinitionTable.h"
#include "data/settings/OwnFiles.h"

class ServerInfo;
class TiXmlElement;

class Account final : public Object {
public:
    static constexpr const char* kLabel = "Account";

    Account() = default;
    Account(int id, std::string username) : m_id(id), m_username(std::move(username)) {}

    bool init(const XmlElement& xml);
    /// Writes the attributes. False if the password could not be protected.
    bool save(TiXmlElement& element) const;

    int getID() const { return m_id; }
    int getServerId() const { return m_serverId; }
    void setServerId(int id) { m_serverId = id; }
    /// Null when the server list does not know the account's server.
    ServerInfo* getServerInfo() const;

    const std::string& getUsername() const { return m_username; }
    void setUsername(std::string username) { m_username = std::move(username); }
    /// Empty when the saved one could not be decrypted.
    const std::string& getPassword() const { return m_password; }
    void setPassword(std::string password);
    /// Empty when none is bound.
    const std::string& getFacebookId() const { return m_facebookId; }
    void setFacebookId(std::string id) { m_facebookId = std::move(id); }

    /// 1 once the player has agreed to rate the game.
    int getIsGameRated() const { return m_isGameRated; }
    void setIsGameRated(int isRated) { m_isGameRated = isRated; }
    int getIsGameShared() const { return m_isGameShared; }
    void setIsGameShared(int isShared) { m_isGameShared = isShared; }

    bool isFeatureTipGroupShown(int groupId) const;
    /// Saves all accounts at once if the group is new.
    void addFeatureTipGroupShown(int groupId) { addFeatureTipGroupsShown({groupId}); }
    /// The same for many groups, with one save.
    void addFeatureTipGroupsShown(const std::vector<int>& groupIds);
    /// The ids of the shown tip groups, joined by commas.
    std::string getFeatureShownText() const;

private:
    void restorePassword(const std::string& saved);

    int m_id = -1;
    int m_serverId = -1;
    std::string m_username;
    std::string m_password;
    /// A saved value that could not be decrypted. It is written back as it was, since its key may turn up again.
    std::string m_unreadablePassword;
    std::string m_facebookId;
    int m_isGameRated = 0;
    int m_isGameShared = 0;
    std::vector<int> m_shownTipGroups;
};

/// A guest's password exists nowhere else, so nothing that goes wrong with one account may cost another.
class AccountCache final : public DefinitionTable<AccountCache> {
public:
    AccountCache() : DefinitionTable(own_files::kAccounts, Account::kLabel) {}

    /// Needs the server list. False when there is no file yet, or when an entry had to be skipped.
    bool load() override;
    void unload() override;
    /// Replaces the file whole. A failure is logged and leaves the old one.
    void save() const;

    /// The newest first.
    const std::vector<Ref<Account>>& getAccountArray() const { return m_accounts; }
    Account* getById(int id) const;
    /// May be null.
    Account* getCurrentAccount() const { return m_current; }
    void setCurrentAccount(Account* account) { m_current = account; }
    /// Forgets the account, also as the current one, without saving.
    void removeAccount(const Account* account);

    /// Records the signed-in player's login to that server and makes it current, without saving. True if it was known
    /// already. Does nothing without a player or a server.
    bool updateAccount(const ServerInfo* server);

private:
    bool read(const XmlElement& root) override;
    int getNextId() const;
    std::vector<Ref<Account>> getAllAccounts() const;

    std::vector<Ref<Account>> m_accounts;
    Ref<Account> m_current;
    /// Accounts whose server cannot be looked up while the server list is broken. They are only written back.
    std::vector<Ref<Account>> m_hiddenAccounts;
    int m_hiddenCurrentId = -1;
};
