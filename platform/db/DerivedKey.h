// The key SQLCipher derives from a password and a database file's salt (PBKDF2-HMAC-SHA1, 64 000
// rounds, as the library does for the files it makes), derived here once and kept for the run. The
// log-in test and the note store open the same file with the same password one after the other;
// handing SQLCipher the derived key as raw key data spares the second open the slow derivation.
#pragma once

#include <optional>
#include <string>

// The raw key ("x'<hex>'") for the password's key bytes and the file's salt; nothing when the file
// has no salt to read (shorter than its first 16 bytes) or no password is given.
std::optional<std::string> DerivedRawKey(const std::string &path, const std::string &keyBytes);
// Drops the kept key: it did not open the file (one made with other settings).
void ForgetDerivedKey();
// PBKDF2 with HMAC-SHA1: `size` bytes derived from the password and the salt in `rounds` rounds.
std::string Pbkdf2HmacSha1(const std::string &password, const std::string &salt, int rounds, size_t size);
