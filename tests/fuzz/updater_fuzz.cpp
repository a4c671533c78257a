// The updater's readers of what the update server sends, and the rules they feed. The first line
// chooses the case:
//   "m": the rest is a manifest. Reading it never depends on which platform is asked for except in
//        that platform's entry, and a version read back from its text is the same version.
//   "v": three lines of versions. Their order is antisymmetric and transitive, and a version's text
//        reads back as itself.
//   "s": the rest is data signed with a key made from the first line. A signature verifies for exactly
//        those bytes, that key and that trusted comment; one byte changed, another key, or another
//        comment, and it does not. The rest read as a key file and as a signature file never verifies
//        another file's bytes without a real signature.
//   "t": the rest is release notes. What is shown is well-formed UTF-8 without control characters
//        other than line feeds, without the marks that reorder text, and within the cap.
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.hpp"
#include "fuzz_target.hpp"
#include "updater/minisign.hpp"
#include "updater/release_text.hpp"
#include "updater/semantic_version.hpp"
#include "updater/update_manifest.hpp"

namespace {

namespace updater = orvanta::updater;

std::span<const std::uint8_t> bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void check_manifest(std::string_view text) {
  const auto here = updater::read_update_manifest(text, "linux-x86_64");
  const auto there = updater::read_update_manifest(text, "windows-x86_64");
  if (!here || !there) return;
  FUZZ_CHECK(here->version == there->version);
  FUZZ_CHECK(here->notes == there->notes && here->date == there->date);
  FUZZ_CHECK(here->notes_signature == there->notes_signature);
  const auto again = updater::parse_semantic_version(here->version.text());
  FUZZ_CHECK(again && *again == here->version);
}

void check_versions(orvanta::fuzz::FuzzInput& input) {
  std::vector<updater::SemanticVersion> versions;
  for (int i = 0; i < 3; ++i) {
    const std::string_view text = input.line();
    const auto version = updater::parse_semantic_version(text);
    if (!version) return;
    FUZZ_CHECK(version->text() == text);
    versions.push_back(*version);
  }
  const auto& a = versions[0];
  const auto& b = versions[1];
  const auto& c = versions[2];
  FUZZ_CHECK(!(a < b && b < a));
  FUZZ_CHECK((a <= b && b <= a) == (a == b));
  if (a < b && b < c) FUZZ_CHECK(a < c);
  if (a <= b && b <= c) FUZZ_CHECK(a <= c);
}

struct KeyPair {
  updater::MinisignPublicKey public_key;
  std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret{};
};

KeyPair key_from(std::string_view seed_text, std::uint8_t salt) {
  std::array<std::uint8_t, crypto_sign_SEEDBYTES> seed{};
  crypto_generichash(seed.data(), seed.size(), bytes_of(seed_text).data(), seed_text.size(), &salt, 1);
  KeyPair pair;
  crypto_sign_seed_keypair(pair.public_key.key.data(), pair.secret.data(), seed.data());
  std::copy_n(pair.public_key.key.begin(), 8, pair.public_key.key_id.begin());
  return pair;
}

// What minisign -S writes, as the structure the reader makes of it.
updater::MinisignSignature sign(std::span<const std::uint8_t> data, const KeyPair& pair,
                                std::string comment) {
  updater::MinisignSignature signature;
  signature.key_id = pair.public_key.key_id;
  updater::PackageHash hash;
  hash.update(data);
  const auto digest = hash.digest();
  crypto_sign_detached(signature.signature.data(), nullptr, digest.data(), digest.size(), pair.secret.data());
  signature.trusted_comment = std::move(comment);
  std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  crypto_sign_detached(signature.global_signature.data(), nullptr, global.data(), global.size(),
                       pair.secret.data());
  return signature;
}

void check_signatures(orvanta::fuzz::FuzzInput& input) {
  if (sodium_init() < 0) return;
  const std::string_view seed = input.line();
  const std::string_view data_text = input.rest();
  const auto data = bytes_of(data_text);
  const KeyPair key = key_from(seed, 0);
  const std::string comment = "orvanta-mail 1.0.3 linux-x86_64";
  const auto signature = sign(data, key, comment);

  const auto verified = updater::verify_minisign(data, signature, key.public_key);
  FUZZ_CHECK(verified && *verified == comment);
  updater::PackageHash hash;
  hash.update(data);
  const auto by_digest = updater::verify_minisign_digest(hash.digest(), signature, key.public_key);
  FUZZ_CHECK(by_digest && *by_digest == comment);

  if (!data.empty()) {
    std::vector<std::uint8_t> changed(data.begin(), data.end());
    changed[seed.size() % changed.size()] ^= 0x01;
    FUZZ_CHECK(!updater::verify_minisign(changed, signature, key.public_key));
  }
  KeyPair other = key_from(seed, 1);
  other.public_key.key_id = key.public_key.key_id;  // the same id, another key: only the key may decide
  FUZZ_CHECK(!updater::verify_minisign(data, signature, other.public_key));
  auto recommented = signature;
  recommented.trusted_comment += " ";
  FUZZ_CHECK(!updater::verify_minisign(data, recommented, key.public_key));
  auto legacy = signature;
  legacy.prehashed = false;
  FUZZ_CHECK(!updater::verify_minisign_digest(hash.digest(), legacy, key.public_key));

  // The rest as the files themselves: read or refused, and a signature read from bytes nobody signed
  // with this key does not verify for them.
  (void)updater::read_minisign_public_key(data_text);
  if (const auto read = updater::read_minisign_signature(data_text)) {
    FUZZ_CHECK(!updater::verify_minisign(bytes_of(seed), *read, key.public_key));
  }
}

bool well_formed_utf8_without_hidden_marks(std::string_view text, std::size_t& characters) {
  characters = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t length = lead < 0x80             ? 1
                               : (lead & 0xE0) == 0xC0 ? 2
                               : (lead & 0xF0) == 0xE0 ? 3
                               : (lead & 0xF8) == 0xF0 ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      value = (value << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < least[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    if ((value < 0x20 && value != '\n') || (value >= 0x7F && value <= 0x9F)) return false;
    if (value == 0x061C || value == 0x200E || value == 0x200F || (value >= 0x202A && value <= 0x202E) ||
        (value >= 0x2066 && value <= 0x2069)) {
      return false;
    }
    ++characters;
    i += length;
  }
  return true;
}

void check_release_text(std::string_view text) {
  constexpr std::size_t kCap = 64;
  const std::string shown = updater::displayable_text(text, kCap);
  std::size_t characters = 0;
  FUZZ_CHECK(well_formed_utf8_without_hidden_marks(shown, characters));
  FUZZ_CHECK(characters <= kCap + 1);  // the cap and its "…"
  FUZZ_CHECK(updater::displayable_text(shown, kCap + 1) == shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvanta::fuzz::FuzzInput input(data, size);
  switch (input.choice()) {
    case 'm':
      check_manifest(input.rest());
      break;
    case 'v':
      check_versions(input);
      break;
    case 's':
      check_signatures(input);
      break;
    case 't':
      check_release_text(input.rest());
      break;
    default:
      break;
  }
  return 0;
}
