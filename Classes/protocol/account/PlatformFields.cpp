/*
 * Writes the client's identity and then, depending on the profile's login type, the outer id, the
 * access token, both or neither. Registration and login share one writer and differ only in the
 * lists they pass.
 */
#include "protocol/account/PlatformFields.h"

#include "data/settings/Profile.h"
#include "protocol/Blocks.h"

#include <algorithm>
#include <span>

namespace {

// The login types that send each field. The lists are uneven, but they are what the server reads.
constexpr int kRegisterWithId[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 22, 24, 25, 26};
constexpr int kRegisterWithToken[] = {3};
constexpr int kLogInWithId[] = {1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 20, 22, 24, 25, 26};
constexpr int kLogInWithToken[] = {2, 3, 5, 9, 10, 11, 12, 13, 15, 16, 17, 20, 24, 25, 26};

// A field whose list lacks the login type is left out, not sent blank, so the reader has to know
// the type first. Type 2 registers with the id alone but logs in with the token alone; type 3
// sends both each time.
void writeFields(YkSocketBuffer* request, std::span<const int> withId, std::span<const int> withToken) {
    const Profile* profile = Profile::getInstance();
    if (std::ranges::count(withId, profile->getLoginType())) request->writeString(profile->getOuterId());
    if (std::ranges::count(withToken, profile->getLoginType())) request->writeString(profile->getOuterAccessToken());
}

} // namespace

void writePlatformRegistration(YkSocketBuffer* request) {
    writeFields(request, kRegisterWithId, kRegisterWithToken);
}

void writePlatformLogin(YkSocketBuffer* request) {
    writeFields(request, kLogInWithId, kLogInWithToken);
}

// The login type goes last, just ahead of the fields that depend on it.
void writeClientIdentity(YkSocketBuffer* request) {
    const Profile* profile = Profile::getInstance();
    request->writeInt(static_cast<int>(profile->getLanguage()));
    request->writeInt(kClientConstant);
    request->writeString(profile->getDeviceUserId());
    request->writeInt(profile->getLoginType());
}
