#include "platform/db/DerivedKey.h"

#include <openssl/evp.h>

#include <cstdio>

namespace {

constexpr int SaltSize = 16;        // the first bytes of an encrypted database file
constexpr int KeySize = 32;         // AES-256
constexpr int DerivationRounds = 64000;

// The one key kept: the run opens one database with one password.
struct KeptKey {
    std::string keyBytes;
    std::string salt;
    std::string rawKey;
};
std::optional<KeptKey> Kept;

std::optional<std::string> SaltOf(const std::string &path)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    std::string salt(SaltSize, '\0');
    size_t got = std::fread(salt.data(), 1, salt.size(), file);
    std::fclose(file);
    if (got != salt.size())
        return std::nullopt;
    return salt;
}

std::string Hex(const unsigned char *bytes, size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < size; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

}  // namespace

std::optional<std::string> DerivedRawKey(const std::string &path, const std::string &keyBytes)
{
    if (keyBytes.empty())
        return std::nullopt;
    std::optional<std::string> salt = SaltOf(path);
    if (!salt)
        return std::nullopt;
    if (Kept && Kept->keyBytes == keyBytes && Kept->salt == *salt)
        return Kept->rawKey;
    unsigned char key[KeySize];
    if (PKCS5_PBKDF2_HMAC_SHA1(keyBytes.data(), static_cast<int>(keyBytes.size()),
                               reinterpret_cast<const unsigned char *>(salt->data()), SaltSize, DerivationRounds,
                               KeySize, key) != 1)
        return std::nullopt;
    Kept = KeptKey{keyBytes, *salt, "x'" + Hex(key, KeySize) + "'"};
    return Kept->rawKey;
}

void ForgetDerivedKey() { Kept.reset(); }
