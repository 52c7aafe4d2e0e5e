#pragma once

#include <cstdint>
#include <string>

// libsodium behind a few operations: random secrets and ids, token digests, password hashes.
class Crypto {
public:
    // Must succeed once before anything else; throws when libsodium cannot start.
    static void init();

    // 32 random bytes as URL-safe base64 without padding: an access token.
    static std::string randomToken();
    // `bytes` random bytes as lower-case hex: identifiers that must not be guessable.
    static std::string randomHex(std::size_t bytes);
    // A uniform random number in [0, upper).
    static std::uint32_t randomBelow(std::uint32_t upper);

    // Keyless BLAKE2b-256 digest as hex: how tokens are stored and looked up.
    static std::string tokenDigest(const std::string& token);

    // Argon2id string with the interactive limits; throws when out of memory.
    static std::string hashPassword(const std::string& password);
    static bool verifyPassword(const std::string& hash, const std::string& password);

    // Constant-time comparison of two texts.
    static bool equal(const std::string& a, const std::string& b);
};
