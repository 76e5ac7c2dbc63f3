/*
 * Keeps the player's accounts in an XML file and tracks which one is current. Loading sorts the
 * accounts into those whose server is known and hidden ones that wait for a complete server list;
 * saving writes both, so a hidden account is not lost. A file that is no longer XML is rebuilt
 * from its whole tags before it is read. Load the server list first, because read asks it about
 * each account. Updating or removing an account changes memory only, and save must follow to keep
 * it.
 */
#include "data/settings/AccountCache.h"

#include "data/Arithmetic.h"
#include "data/player/Player.h"
#include "data/settings/PasswordVault.h"
#include "data/settings/ServerInfo.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "yk/util/Utils.h"

#include <tinyxml.h>

#include <algorithm>

namespace {

// The spelling is part of the file format: with another one, the current account in files already
// written would not be found.
constexpr const char* kCurrentIdAttribute = "current_acount_id";

std::vector<int> parseTipGroups(const std::string& list) {
    std::vector<int> ids;
    if (list.empty()) return ids;
    // A piece that is not a number becomes -1 and does not fail the account: "3,x,7" gives 3, -1
    // and 7.
    for (const std::string& piece : Utils::splitString(list, ",")) ids.push_back(parseNumber<int>(piece).value_or(-1));
    return ids;
}

Account* findAccount(const std::vector<Ref<Account>>& accounts, int id) {
    return Utils::findFirst(accounts, [id](const Account* account) { return account->getID() == id; });
}

bool isXml(const std::string& text) {
    return XmlElement::parse(text, [](const XmlElement&) { return true; });
}

/// Rebuilds a file that is no longer XML from those of its tags that are still whole.
std::string salvage(std::string_view damaged) {
    // Stands in if the root tag itself is damaged. The current id is then lost, but the accounts
    // are kept.
    std::string root = "<accounts>";
    std::string entries;
    for (const std::string& piece : Utils::splitString(damaged, "<")) {
        // Splitting removed the "<", so it is put back, and whatever follows the last ">" is cut
        // off. In a piece without ">", rfind gives npos, adding 1 wraps to 0, and the tag is a
        // bare "<" that matches neither test below.
        const std::string tag = "<" + piece.substr(0, piece.rfind('>') + 1);
        // An opening tag alone is not XML, so it is closed for the test. The space after the name
        // keeps "<accounts " and "<account " apart.
        if (tag.starts_with("<accounts ") && isXml(tag + "</accounts>")) root = tag;
        if (tag.starts_with("<account ") && tag.ends_with("/>") && isXml(tag)) entries += tag;
    }
    return root + entries + "</accounts>";
}

} // namespace

bool Account::init(const XmlElement& xml) {
    std::string savedPassword;
    const bool isComplete = xml.require("id", m_id) && xml.require("server_id", m_serverId)
                            && xml.require("username", m_username) && xml.require("password", savedPassword)
                            && xml.require("facebook_id", m_facebookId) && xml.require("is_game_rated", m_isGameRated)
                            && xml.require("is_game_shared", m_isGameShared)
                            && xml.require("feature_shown_tips", m_shownTipGroups, parseTipGroups);
    // Runs after the fields are read, as the log message needs the id.
    if (isComplete) restorePassword(savedPassword);
    return isComplete;
}

void Account::restorePassword(const std::string& saved) {
    if (!vault::isProtected(saved)) {
        m_password = saved;
    } else if (const auto password = vault::reveal(saved)) {
        m_password = *password;
    } else {
        logLine("cannot decrypt the password of account %d", m_id);
        // The text is kept as it was saved, so that save can write it back unchanged instead of
        // replacing it with an empty password.
        m_unreadablePassword = saved;
    }
}

bool Account::save(TiXmlElement& element) const {
    const auto password = m_unreadablePassword.empty() ? vault::protect(m_password) : m_unreadablePassword;
    // A password that cannot be protected fails the account, and with it the whole save.
    if (!password) return false;
    element.SetAttribute("id", m_id);
    element.SetAttribute("server_id", m_serverId);
    element.SetAttribute("username", m_username.c_str());
    element.SetAttribute("password", password->c_str());
    element.SetAttribute("facebook_id", m_facebookId.c_str());
    element.SetAttribute("is_game_rated", m_isGameRated);
    element.SetAttribute("is_game_shared", m_isGameShared);
    element.SetAttribute("feature_shown_tips", getFeatureShownText().c_str());
    return true;
}

ServerInfo* Account::getServerInfo() const {
    return ServerInfoCache::getInstance()->getServerInfo(m_serverId);
}

void Account::setPassword(std::string password) {
    m_password = std::move(password);
    // Without this, save would go on writing the old unreadable text in place of the new password.
    m_unreadablePassword.clear();
}

bool Account::isFeatureTipGroupShown(int groupId) const {
    return std::ranges::find(m_shownTipGroups, groupId) != m_shownTipGroups.end();
}

void Account::addFeatureTipGroupsShown(const std::vector<int>& groupIds) {
    const size_t countBefore = m_shownTipGroups.size();
    // Each id is checked against the growing list, so repeats within the argument are dropped too:
    // with 5 shown, adding 5, 8, 8 leaves 5, 8. The file is written once, and only if the list
    // grew.
    for (const int id : groupIds)
        if (!isFeatureTipGroupShown(id)) m_shownTipGroups.push_back(id);
    if (m_shownTipGroups.size() > countBefore) AccountCache::getInstance()->save();
}

std::string Account::getFeatureShownText() const {
    std::string text;
    // Writes the form that parseTipGroups reads: 5 and 8 become "5,8", with no comma before the
    // first.
    for (const int id : m_shownTipGroups) text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

bool AccountCache::load() {
    // read appends to the lists, so a second load without this would double the accounts.
    unload();
    const auto text = Utils::getFileData(getFileName());
    if (!text) return failedToInit(Account::kLabel);
    const auto readRoot = [this](const XmlElement& root) { return read(root); };
    // Checked apart from reading, because a well-formed file with one bad account also makes read
    // fail, and that file needs no rebuilding.
    if (isXml(*text)) return XmlElement::parse(*text, readRoot);
    XmlElement::parse(salvage(*text), readRoot);
    // Reports failure even if accounts were recovered, since some may have been lost.
    return failedToInit(Account::kLabel);
}

void AccountCache::unload() {
    m_accounts.clear();
    m_current.reset();
    m_hiddenAccounts.clear();
    m_hiddenCurrentId = -1;
}

// A malformed account is skipped and makes the result false, but the others still load. An account
// whose server is unknown is hidden while the server list is incomplete; with a complete list it
// is dropped, and the next save leaves it out of the file.
bool AccountCache::read(const XmlElement& root) {
    bool isComplete = true;
    root.forEachChild("account", [&](const XmlElement& xml) {
        const Ref<Account> account = xml.toRecord<Account>();
        if (!account)
            isComplete = false;
        else if (account->getServerInfo())
            m_accounts.push_back(account);
        else if (!ServerInfoCache::getInstance()->isComplete())
            m_hiddenAccounts.push_back(account);
        return true;
    });

    int currentId = -1;
    root.optional(kCurrentIdAttribute, currentId);
    m_current = getById(currentId);
    // Remembers that the current account is among the hidden ones, so that save can write its id
    // while no visible account is current.
    if (findAccount(m_hiddenAccounts, currentId)) m_hiddenCurrentId = currentId;
    return isComplete;
}

void AccountCache::save() const {
    TiXmlElement root("accounts");
    root.SetAttribute(kCurrentIdAttribute, m_current ? m_current->getID() : m_hiddenCurrentId);
    for (const Account* account : getAllAccounts()) {
        TiXmlElement element("account");
        // Returning before the file is touched leaves the earlier one in place, rather than one
        // with accounts missing.
        if (!account->save(element)) return logLine("accounts not saved");
        root.InsertEndChild(element);
    }
    TiXmlPrinter printer;
    root.Accept(&printer);
    if (!files::replace(files::writablePath() + getFileName(), printer.CStr(), files::Access::OwnerOnly))
        logLine("accounts not saved");
}

Account* AccountCache::getById(int id) const {
    return findAccount(m_accounts, id);
}

std::vector<Ref<Account>> AccountCache::getAllAccounts() const {
    std::vector<Ref<Account>> all = m_accounts;
    all.insert(all.end(), m_hiddenAccounts.begin(), m_hiddenAccounts.end());
    return all;
}

// Hidden accounts count too, or a new account could take the id of one that reappears later. With
// visible ids 2 and 7 and a hidden 9 the result is 10; with no accounts it is 1. The sum is made
// in 64 bits because adding 1 to the largest int would overflow.
int AccountCache::getNextId() const {
    int64_t largest = 0;
    for (const Account* account : getAllAccounts()) largest = std::max<int64_t>(largest, account->getID());
    return saturatedInt(largest + 1);
}

void AccountCache::removeAccount(const Account* account) {
    // An account that leaves the list must not stay current, or save would write the id of an
    // account that the file no longer holds.
    if (m_current == account) m_current.reset();
    std::erase(m_accounts, account);
}

// Makes the logged-in player's account the current one, adding it if needed. False means either a
// new account or a missing player or server; in the latter case nothing changes.
bool AccountCache::updateAccount(const ServerInfo* server) {
    const Player* player = Player::getInstance();
    if (!player || !server) return false;

    m_current = Utils::findFirst(m_accounts, [&](const Account* account) {
        const ServerInfo* own = account->getServerInfo();
        // The name alone is not enough, as the same name on two servers makes two accounts. The
        // server is compared through its looked-up entry, not the id stored in the account.
        return account->getUsername() == player->getUserName() && own && own->getId() == server->getId();
    });
    const bool isKnown = static_cast<bool>(m_current);
    if (!isKnown) {
        m_current = makeRef<Account>(getNextId(), player->getUserName());
        // A new account goes to the front of the list, and so comes first in the file as well.
        m_accounts.insert(m_accounts.begin(), m_current);
    }
    m_current->setServerId(server->getId()); // an account of a merged server moves to the one that took it over
    m_current->setPassword(player->getPassword());
    return isKnown;
}
