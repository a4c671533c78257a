/*
 * Parses minisign's text files into fixed-size arrays and checks a package's signature against a
 * public key. The two readers split the text into lines, decode the base64 to an exact length and
 * copy fields out by offset. Both verify functions end in verify_signed_bytes and differ in what
 * they hand it: the package itself, a hash made on the spot, or a digest the caller gathered with
 * PackageHash. Malformed or mismatched input comes back as an Error, while a libsodium that will
 * not initialise throws.
 */
#include "updater/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "shell/core/base64.hpp"

namespace orvanta::updater {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

void ensure_sodium() {
  // sodium_init returns 1 when it has already run and -1 on failure, hence the test for 0 or more.
  // The static runs it once, even when several threads arrive together.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium cannot be initialised");
}

// The file's lines without their line ends; a last line end is optional.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  // Two lines ended by CRLF give two entries, as nothing is left after the last line end. A blank
  // line after them gives a third, empty entry, and the key reader, which wants exactly two,
  // refuses the text.
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

template <std::size_t N>
std::optional<std::array<std::uint8_t, N>> decode_exactly(std::string_view base64) {
  const auto bytes = shell::core::decode_base64(base64);
  // The exact size is what lets the readers copy from fixed offsets without further range checks.
  if (!bytes || bytes->size() != N) return std::nullopt;
  std::array<std::uint8_t, N> out{};
  std::copy(bytes->begin(), bytes->end(), out.begin());
  return out;
}

}  // namespace

Result<MinisignPublicKey> read_minisign_public_key(std::string_view key_file_text) {
  const auto lines = lines_of(key_file_text);
  if (lines.size() != 2 || !lines[0].starts_with(kUntrustedPrefix)) {
    return Error{"the update key is not a minisign public key"};
  }
  // 2 bytes of tag, 8 of key id and 32 of key make 42, which gives the offsets 2 and 10 below.
  const auto bytes = decode_exactly<42>(lines[1]);
  if (!bytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
    return Error{"the update key is not a minisign Ed25519 public key"};
  }
  MinisignPublicKey key;
  std::copy_n(bytes->begin() + 2, 8, key.key_id.begin());
  std::copy_n(bytes->begin() + 10, 32, key.key.begin());
  return key;
}

Result<MinisignSignature> read_minisign_signature(std::string_view signature_file_text) {
  const auto lines = lines_of(signature_file_text);
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix)) {
    return Error{"the update's signature is not a minisign signature"};
  }
  const auto bytes = decode_exactly<74>(lines[1]);
  const auto global = decode_exactly<64>(lines[3]);
  if (!bytes || !global) return Error{"the update's signature is not a minisign signature"};
  MinisignSignature signature;
  const std::string_view tag(reinterpret_cast<const char*>(bytes->data()), 2);
  if (tag == "ED") {
    signature.prehashed = true;
  } else if (tag == "Ed") {
    signature.prehashed = false;
  } else {
    return Error{"the update's signature uses an unknown algorithm"};
  }
  std::copy_n(bytes->begin() + 2, 8, signature.key_id.begin());
  std::copy_n(bytes->begin() + 10, 64, signature.signature.begin());
  signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  signature.global_signature = *global;
  return signature;
}

namespace {

// The key id, the signature over `signed_bytes` and the global signature over the trusted comment.
Result<std::string> verify_signed_bytes(std::span<const std::uint8_t> signed_bytes,
                                        const MinisignSignature& signature, const MinisignPublicKey& key) {
  // Compared first, so that a wrong key is reported as such and not as a mismatched package.
  if (signature.key_id != key.key_id) return Error{"the update is signed with another key"};
  if (crypto_sign_verify_detached(signature.signature.data(), signed_bytes.data(), signed_bytes.size(),
                                  key.key.data()) != 0) {
    return Error{"the update's signature does not match the package"};
  }
  // The signature bytes come first and the comment's text follows without its prefix, so a 20-byte
  // comment makes an 84-byte message. This ties the comment to this signature: one copied from
  // another package's signature fails here.
  std::vector<std::uint8_t> global_message(signature.signature.begin(), signature.signature.end());
  global_message.insert(global_message.end(), signature.trusted_comment.begin(),
                        signature.trusted_comment.end());
  if (crypto_sign_verify_detached(signature.global_signature.data(), global_message.data(),
                                  global_message.size(), key.key.data()) != 0) {
    return Error{"the update's trusted comment does not match its signature"};
  }
  return signature.trusted_comment;
}

}  // namespace

Result<std::string> verify_minisign(std::span<const std::uint8_t> data, const MinisignSignature& signature,
                                    const MinisignPublicKey& key) {
  ensure_sodium();
  if (!signature.prehashed) return verify_signed_bytes(data, signature, key);
  PackageHash hash;
  hash.update(data);
  // The span made from this temporary digest stays valid because the temporary lives until the
  // call has returned.
  return verify_signed_bytes(hash.digest(), signature, key);
}

// state_ is plain bytes, which keeps sodium.h out of the header; a libsodium whose state outgrows
// them stops the build here.
static_assert(sizeof(crypto_generichash_state) <= 384 && alignof(crypto_generichash_state) <= 64);

PackageHash::PackageHash() {
  ensure_sodium();
  crypto_generichash_init(reinterpret_cast<crypto_generichash_state*>(state_.data()), nullptr, 0,
                          crypto_generichash_BYTES_MAX);
}

void PackageHash::update(std::span<const std::uint8_t> bytes) {
  crypto_generichash_update(reinterpret_cast<crypto_generichash_state*>(state_.data()), bytes.data(),
                            bytes.size());
}

// Finalising uses up the state, so call this once, after the last update(); another file needs a
// new PackageHash.
PackageDigest PackageHash::digest() {
  PackageDigest digest{};
  crypto_generichash_final(reinterpret_cast<crypto_generichash_state*>(state_.data()), digest.data(),
                           digest.size());
  return digest;
}

Result<std::string> verify_minisign_digest(const PackageDigest& digest, const MinisignSignature& signature,
                                           const MinisignPublicKey& key) {
  ensure_sodium();
  if (!signature.prehashed)
    return Error{"the update's signature is in the legacy form, which signs the whole file"};
  return verify_signed_bytes(digest, signature, key);
}

}  // namespace orvanta::updater
