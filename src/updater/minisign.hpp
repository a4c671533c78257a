#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/result.hpp"

namespace orvanta::updater {

// minisign's key and signature files, read from their text form and checked with libsodium.
//
// Public key file:  "untrusted comment: ..." then base64 of "Ed" + key id (8 bytes) + Ed25519 key (32).
// Signature file:   "untrusted comment: ..." then base64 of an algorithm tag ("ED": the signature is
//                   over the BLAKE2b-512 hash of the file; "Ed", the legacy form: over the file itself)
//                   + key id (8) + signature (64); then "trusted comment: <text>" then base64 of the
//                   global signature (64) over the signature bytes followed by <text>.

using KeyId = std::array<std::uint8_t, 8>;

struct MinisignPublicKey {
  KeyId key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
  bool prehashed = true;  // "ED"
  KeyId key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

Result<MinisignPublicKey> read_minisign_public_key(std::string_view key_file_text);
Result<MinisignSignature> read_minisign_signature(std::string_view signature_file_text);

// Checks the key id, the signature of `data` and the global signature over the trusted comment. Only
// after all three pass is the trusted comment worth reading: it is returned then.
Result<std::string> verify_minisign(std::span<const std::uint8_t> data, const MinisignSignature& signature,
                                    const MinisignPublicKey& key);

using PackageDigest = std::array<std::uint8_t, 64>;

// The BLAKE2b-512 hash of a file fed to it piece by piece: what a prehashed signature signs, so a
// package can be checked as it streams to disk, never held whole.
class PackageHash {
 public:
  PackageHash();
  void update(std::span<const std::uint8_t> bytes);
  PackageDigest digest();

 private:
  alignas(64) std::array<std::uint8_t, 384> state_{};  // crypto_generichash_state
};

// verify_minisign() for a file known only by its hash: the legacy form, which signs the whole file,
// is refused.
Result<std::string> verify_minisign_digest(const PackageDigest& digest, const MinisignSignature& signature,
                                           const MinisignPublicKey& key);

}  // namespace orvanta::updater
