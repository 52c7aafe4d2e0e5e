/*
 * Wraps libsodium calls so that callers deal in std::string, with failures of start-up and hashing
 * thrown as exceptions. The encoders write a terminating zero, so each buffer is made one longer
 * and then trimmed.
 */
#include "sandbox/Crypto.h"

#include <sodium.h>
#include <stdexcept>
#include <vector>

void Crypto::init()
{
    // A repeated call returns 1, which is also accepted.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
}

std::string Crypto::randomToken()
{
    unsigned char raw[32];
    randombytes_buf(raw, sizeof raw);
    const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    std::string out(sodium_base64_ENCODED_LEN(sizeof raw, variant), '\0');
    sodium_bin2base64(out.data(), out.size(), raw, sizeof raw, variant);
    // 32 bytes encode to 43 characters; the cut drops the terminator.
    out.resize(out.find('\0'));
    sodium_memzero(raw, sizeof raw);
    return out;
}

std::string Crypto::randomHex(std::size_t bytes)
{
    std::vector<unsigned char> raw(bytes);
    randombytes_buf(raw.data(), raw.size());
    // Two digits a byte plus the terminator: 16 bytes need 33, and 32 remain.
    std::string out(bytes * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), raw.data(), raw.size());
    out.pop_back();
    return out;
}

std::uint32_t Crypto::randomBelow(std::uint32_t upper)
{
    return randombytes_uniform(upper);
}

// No key or salt, so equal tokens give equal digests and a lookup by digest works.
std::string Crypto::tokenDigest(const std::string& token)
{
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
        token.size(), nullptr, 0);
    std::string out(sizeof digest * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), digest, sizeof digest);
    out.pop_back();
    return out;
}

// The result embeds a random salt and the cost settings, so hashing a password twice gives
// different strings; compare through verifyPassword().
std::string Crypto::hashPassword(const std::string& password)
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("password hashing ran out of memory");
    return out;
}

bool Crypto::verifyPassword(const std::string& hash, const std::string& password)
{
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool Crypto::equal(const std::string& a, const std::string& b)
{
    // sodium_memcmp needs equal lengths, so only the contents are compared in constant time.
    if (a.size() != b.size())
        return false;
    return a.empty() || sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}
