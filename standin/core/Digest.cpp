/*
 * Wraps the OpenSSL calls for digests, random passwords and password hashes, and returns their
 * results as hexadecimal text. hashPassword draws a fresh salt for hashWith; matchesHash takes the
 * salt back out of the stored text and repeats the same derivation.
 */
#include "standin/core/Digest.h"

#include "standin/core/Text.h"
#include "standin/core/Wire.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdlib>

namespace standin {
namespace {

/// Every test signs in, so a hash must cost no more than a few milliseconds.
constexpr int kIterations = 10'000;

unsigned char* unsignedData(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// Going on would mean a guessable password or an empty hash.
void require(int result) {
    if (result == 1) return;
    logLine("the cryptography library failed");
    std::abort();
}

std::string randomHex(int size) {
    std::string bytes(size, '\0');
    require(RAND_bytes(unsignedData(bytes), size));
    return toHex(bytes);
}

// The salt goes in as its hexadecimal text, not as the bytes behind it. The iteration count is not
// part of the result, so changing it makes stored hashes stop matching.
std::string hashWith(std::string salt, std::string_view password) {
    std::string hash(32, '\0');
    require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), unsignedData(salt),
                              static_cast<int>(salt.size()), kIterations, EVP_sha256(), static_cast<int>(hash.size()),
                              unsignedData(hash)));
    return salt + ':' + toHex(hash);
}

} // namespace

std::string md5(std::string_view bytes) {
    std::string digest(16, '\0');
    require(EVP_Digest(bytes.data(), bytes.size(), unsignedData(digest), nullptr, EVP_md5(), nullptr));
    return toHex(digest);
}

std::string randomPassword() {
    return randomHex(6);
}

std::string hashPassword(std::string_view password) {
    return hashWith(randomHex(16), password);
}

bool matchesHash(std::string_view password, std::string_view saltedHash) {
    if (saltedHash.empty()) return false;
    // Without a colon the whole text serves as the salt; the result is then longer than saltedHash
    // and the size check turns it down.
    const std::string hash = hashWith(std::string(saltedHash.substr(0, saltedHash.find(':'))), password);
    // Sizes come first because CRYPTO_memcmp reads that many bytes from both sides. A hash from
    // hashPassword has 32 + 1 + 64 = 97 characters.
    return hash.size() == saltedHash.size() && CRYPTO_memcmp(hash.data(), saltedHash.data(), hash.size()) == 0;
}

} // namespace standin
