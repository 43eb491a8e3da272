#include "platform/db/DerivedKey.h"

// The struct-level SHA-1 interface lets one PBKDF2 round cost two compressions (the HMAC pads'
// states are computed once and copied, and each round's message is one block padded once); through
// the generic interface each round costs several times that, and the derivation is most of opening
// a database with a password.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <future>
#include <mutex>
#include <vector>

namespace {

constexpr int SaltSize = 16;  // the first bytes of an encrypted database file
constexpr size_t KeySize = 32;  // AES-256
constexpr int DerivationRounds = 64000;

// The one key kept: a run opens one database with one password. The log-in's read-ahead derives it
// on a thread of its own while the log-in may ask for it: the one asking later waits for it, and
// it is derived once.
struct KeptKey {
    std::string keyBytes;
    std::string salt;
    std::string rawKey;
};
std::optional<KeptKey> Kept;
std::mutex KeptLock;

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

namespace {

// HMAC-SHA1 with the pads' states computed once: each round copies them instead of hashing a pad.
struct HmacSha1 {
    SHA_CTX inner, outer;

    explicit HmacSha1(const std::string &password)
    {
        unsigned char key[SHA_CBLOCK] = {};
        if (password.size() > SHA_CBLOCK)
            SHA1(reinterpret_cast<const unsigned char *>(password.data()), password.size(), key);
        else
            std::memcpy(key, password.data(), password.size());
        unsigned char pad[SHA_CBLOCK];
        for (size_t i = 0; i < SHA_CBLOCK; ++i)
            pad[i] = key[i] ^ 0x36;
        SHA1_Init(&inner);
        SHA1_Update(&inner, pad, SHA_CBLOCK);
        for (size_t i = 0; i < SHA_CBLOCK; ++i)
            pad[i] = key[i] ^ 0x5c;
        SHA1_Init(&outer);
        SHA1_Update(&outer, pad, SHA_CBLOCK);
    }

    void Digest(const unsigned char *data, size_t length, unsigned char *digest) const
    {
        SHA_CTX context = inner;
        SHA1_Update(&context, data, length);
        SHA1_Final(digest, &context);
        context = outer;
        SHA1_Update(&context, digest, SHA_DIGEST_LENGTH);
        SHA1_Final(digest, &context);
    }
};

using DerivedBlock = std::array<unsigned char, SHA_DIGEST_LENGTH>;

// The derived key's block number `block` (from 1): the exclusive or of its rounds' digests.
DerivedBlock DeriveBlock(const HmacSha1 &hmac, const std::string &salt, uint32_t block, int rounds)
{
    std::string first = salt;
    for (int shift = 24; shift >= 0; shift -= 8)
        first += static_cast<char>((block >> shift) & 0xFF);
    unsigned char u[SHA_DIGEST_LENGTH];
    DerivedBlock sum;
    hmac.Digest(reinterpret_cast<const unsigned char *>(first.data()), first.size(), u);
    std::memcpy(sum.data(), u, sum.size());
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
        SHA_CTX context = hmac.inner;
        SHA1_Transform(&context, innerBlock);
        StoreDigest(context, outerBlock);
        context = hmac.outer;
        SHA1_Transform(&context, outerBlock);
        StoreDigest(context, innerBlock);
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] ^= innerBlock[i];
    }
    return sum;
}

}  // namespace

std::string Pbkdf2HmacSha1(const std::string &password, const std::string &salt, int rounds, size_t size)
{
    const HmacSha1 hmac(password);
    // The blocks do not depend on each other: a key of two blocks (the database's) takes the time of
    // one when the later ones are derived on threads of their own meanwhile.
    const uint32_t blocks = static_cast<uint32_t>((size + SHA_DIGEST_LENGTH - 1) / SHA_DIGEST_LENGTH);
    std::vector<std::future<DerivedBlock>> later;
    for (uint32_t block = 2; block <= blocks; ++block)
        later.push_back(std::async(std::launch::async | std::launch::deferred,
                                   [&hmac, &salt, block, rounds] { return DeriveBlock(hmac, salt, block, rounds); }));
    std::string derived;
    auto append = [&](const DerivedBlock &sum) {
        derived.append(reinterpret_cast<const char *>(sum.data()), std::min(sum.size(), size - derived.size()));
    };
    if (blocks > 0)
        append(DeriveBlock(hmac, salt, 1, rounds));
    for (std::future<DerivedBlock> &block : later)
        append(block.get());
    return derived;
}

std::optional<std::string> DerivedRawKey(const std::string &path, const std::string &keyBytes)
{
    if (keyBytes.empty())
        return std::nullopt;
    std::optional<std::string> salt = SaltOf(path);
    if (!salt)
        return std::nullopt;
    const std::lock_guard<std::mutex> lock(KeptLock);
    if (!Kept || Kept->keyBytes != keyBytes || Kept->salt != *salt)
        Kept = KeptKey{keyBytes, *salt, "x'" + Hex(Pbkdf2HmacSha1(keyBytes, *salt, DerivationRounds, KeySize)) + "'"};
    return Kept->rawKey;
}

void ForgetDerivedKey()
{
    const std::lock_guard<std::mutex> lock(KeptLock);
    Kept.reset();
}
