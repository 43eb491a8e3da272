#include "platform/db/DerivedKey.h"

// The struct-level SHA-1 interface lets one PBKDF2 round cost two compressions (the HMAC pads'
// states are computed once and copied, and each round's message is one block padded once); through
// the generic interface each round costs several times that, and the derivation is most of opening
// a database with a password.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int SaltSize = 16;  // the first bytes of an encrypted database file
constexpr size_t KeySize = 32;  // AES-256
constexpr int DerivationRounds = 64000;

// The one key kept: a run opens one database with one password.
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

std::string Hex(const std::string &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// A SHA-1 state's words as the digest's bytes (big-endian).
void StoreDigest(const SHA_CTX &context, unsigned char *digest)
{
    for (SHA_LONG word : {context.h0, context.h1, context.h2, context.h3, context.h4}) {
        *digest++ = static_cast<unsigned char>(word >> 24);
        *digest++ = static_cast<unsigned char>(word >> 16);
        *digest++ = static_cast<unsigned char>(word >> 8);
        *digest++ = static_cast<unsigned char>(word);
    }
}

}  // namespace

std::string Pbkdf2HmacSha1(const std::string &password, const std::string &salt, int rounds, size_t size)
{
    unsigned char key[SHA_CBLOCK] = {};
    if (password.size() > SHA_CBLOCK)
        SHA1(reinterpret_cast<const unsigned char *>(password.data()), password.size(), key);
    else
        std::memcpy(key, password.data(), password.size());
    unsigned char pad[SHA_CBLOCK];
    SHA_CTX inner, outer;
    for (size_t i = 0; i < SHA_CBLOCK; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad, SHA_CBLOCK);
    for (size_t i = 0; i < SHA_CBLOCK; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad, SHA_CBLOCK);
    auto hmac = [&](const unsigned char *data, size_t length, unsigned char *digest) {
        SHA_CTX context = inner;
        SHA1_Update(&context, data, length);
        SHA1_Final(digest, &context);
        context = outer;
        SHA1_Update(&context, digest, SHA_DIGEST_LENGTH);
        SHA1_Final(digest, &context);
    };

    std::string derived;
    for (uint32_t block = 1; derived.size() < size; ++block) {
        std::string first = salt;
        for (int shift = 24; shift >= 0; shift -= 8)
            first += static_cast<char>((block >> shift) & 0xFF);
        unsigned char u[SHA_DIGEST_LENGTH], sum[SHA_DIGEST_LENGTH];
        hmac(reinterpret_cast<const unsigned char *>(first.data()), first.size(), u);
        std::memcpy(sum, u, sizeof sum);
        // Every later round hashes a digest after a pad: one block each for the inner and the outer
        // hash, whose padding and length never change, so only the digest is written into them.
        unsigned char innerBlock[SHA_CBLOCK] = {}, outerBlock[SHA_CBLOCK] = {};
        for (unsigned char *padded : {innerBlock, outerBlock}) {
            padded[SHA_DIGEST_LENGTH] = 0x80;
            constexpr unsigned bits = (SHA_CBLOCK + SHA_DIGEST_LENGTH) * 8;
            padded[SHA_CBLOCK - 2] = static_cast<unsigned char>(bits >> 8);
            padded[SHA_CBLOCK - 1] = static_cast<unsigned char>(bits & 0xFF);
        }
        std::memcpy(innerBlock, u, sizeof u);
        for (int round = 1; round < rounds; ++round) {
            SHA_CTX context = inner;
            SHA1_Transform(&context, innerBlock);
            StoreDigest(context, outerBlock);
            context = outer;
            SHA1_Transform(&context, outerBlock);
            StoreDigest(context, innerBlock);
            for (size_t i = 0; i < sizeof sum; ++i)
                sum[i] ^= innerBlock[i];
        }
        derived.append(reinterpret_cast<const char *>(sum), std::min(sizeof sum, size - derived.size()));
    }
    return derived;
}

std::optional<std::string> DerivedRawKey(const std::string &path, const std::string &keyBytes)
{
    if (keyBytes.empty())
        return std::nullopt;
    std::optional<std::string> salt = SaltOf(path);
    if (!salt)
        return std::nullopt;
    if (!Kept || Kept->keyBytes != keyBytes || Kept->salt != *salt)
        Kept = KeptKey{keyBytes, *salt, "x'" + Hex(Pbkdf2HmacSha1(keyBytes, *salt, DerivationRounds, KeySize)) + "'"};
    return Kept->rawKey;
}

void ForgetDerivedKey() { Kept.reset(); }
