/*
 * Turns a password into printable text and back. `protect` takes the key from a file in the
 * writable directory, creating it on first use, and joins marker, nonce, ciphertext and tag;
 * `reveal` cuts the same pieces apart by their fixed lengths. Both pass their own copies to
 * `runCipher`, because it works in place.
 */
#include "data/settings/PasswordVault.h"

#include "data/settings/OwnFiles.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

// A protected value is the marker and, in hexadecimal, the nonce, the encrypted password and the authentication tag.

namespace vault {
namespace {

constexpr std::string_view kMarker = "aes256gcm:";
constexpr size_t kKeySize = 32;
// Twelve bytes is the nonce length that OpenSSL assumes for GCM, so `runCipher` sets none.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum class Direction { Encrypt, Decrypt };

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> randomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(bytesOf(bytes), static_cast<int>(count)) != 1) return std::nullopt;
    return bytes;
}

std::string toHex(std::string bytes) {
    std::string hex(2 * bytes.size(), '\0');
    // The extra byte is for the terminating zero, which lands on the string's own terminator.
    OPENSSL_buf2hexstr_ex(hex.data(), hex.size() + 1, nullptr, bytesOf(bytes), bytes.size(), '\0');
    return hex;
}

/// Empty for a text that is not hexadecimal.
std::string fromHex(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    return OPENSSL_hexstr2buf_ex(bytesOf(bytes), bytes.size(), nullptr, hex.c_str(), '\0') == 1 ? bytes : "";
}

std::string keyPath() {
    return files::writablePath() + own_files::kAccountsKey;
}

// A file of any length but 32 bytes counts as no key.
std::optional<std::string> readKey() {
    const auto key = files::read(keyPath(), files::IfMissing::StaySilent);
    return key && key->size() == kKeySize ? key : std::nullopt;
}

std::optional<std::string> readOrCreateKey() {
    if (auto key = readKey()) return key;
    // A key that merely cannot be read just now still opens the saved passwords, so it is never replaced.
    if (files::resolve(keyPath()) && !files::read(keyPath())) return std::nullopt;
    const auto key = randomBytes(kKeySize);
    // The key is handed out only once it is stored; otherwise the password would be lost at the
    // next start.
    return key && files::replace(keyPath(), *key, files::Access::OwnerOnly) ? key : std::nullopt;
}

/// Turns `text` around in place. Encrypting writes the tag; decrypting fails unless the tag fits.
bool runCipher(Direction direction, std::string& key, std::string& nonce, std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    int length = 0;
    // The order matters: decryption needs the tag before the final step, which checks it, while
    // encryption has a tag to give only afterwards. Decrypted text is already in `text` before
    // that check, so it must be dropped on failure.
    return cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, bytesOf(key), bytesOf(nonce), encrypts) == 1
           && EVP_CipherUpdate(cipher, bytesOf(text), &length, bytesOf(text), static_cast<int>(text.size())) == 1
           && (encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1)
           && EVP_CipherFinal_ex(cipher, bytesOf(text) + length, &length) == 1
           && (!encrypts || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

} // namespace

bool isProtected(std::string_view saved) {
    return saved.starts_with(kMarker);
}

std::optional<std::string> protect(std::string_view password) {
    auto key = readOrCreateKey();
    // GCM breaks down if a nonce repeats under one key, so each call draws a new one.
    auto nonce = randomBytes(kNonceSize);
    std::string text(password);
    std::string tag(kTagSize, '\0');
    // A password of 8 bytes gives 12 + 8 + 16 = 36 bytes, so 72 digits after the marker.
    if (key && nonce && runCipher(Direction::Encrypt, *key, *nonce, text, tag))
        return std::string(kMarker) + toHex(*nonce + text + tag);
    logLine("cannot protect a password");
    return std::nullopt;
}

std::optional<std::string> reveal(std::string_view saved) {
    if (!isProtected(saved)) return std::nullopt;
    // No key is created here, since a new one could not open an old value.
    auto key = readKey();
    const std::string bytes = fromHex(std::string(saved.substr(kMarker.size())));
    // Text that is not hexadecimal arrives empty and stops here too. Without the minimum of 28
    // bytes the subtraction below would wrap around.
    if (!key || bytes.size() < kNonceSize + kTagSize) return std::nullopt;
    std::string nonce = bytes.substr(0, kNonceSize);
    std::string text = bytes.substr(kNonceSize, bytes.size() - kNonceSize - kTagSize);
    std::string tag = bytes.substr(bytes.size() - kTagSize);
    if (!runCipher(Direction::Decrypt, *key, nonce, text, tag)) return std::nullopt;
    return text;
}

} // namespace vault
