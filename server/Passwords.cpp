/*
 * Hashes passwords with libsodium and checks them against such hashes, which carry their own salt
 * and parameters as text.
 */
#include "server/Passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace grumbleton::server {

std::string hashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    // Calling sodium_init again is harmless: it returns 1 once the library is ready, and only a
    // negative result is a failure.
    if (sodium_init() < 0 || crypto_pwhash_str_alg(hash, password.data(), password.size(),
                                                   crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                   crypto_pwhash_MEMLIMIT_INTERACTIVE,
                                                   crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("cannot hash a password");
    }
    return hash;
}

bool passwordMatches(const std::string& password, const std::string& hash) {
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace grumbleton::server
