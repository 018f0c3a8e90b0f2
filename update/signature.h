#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plorvane::update {

// Updates are authenticated with detached Ed25519 signatures. A manifest's signature covers the
// manifest's bytes; an archive's signature covers the archive's bytes followed by the trimmed
// version text it was announced as.

inline constexpr size_t kPublicKeySize = 32;
inline constexpr size_t kSecretKeySize = 64;
inline constexpr size_t kSignatureSize = 64;

using TPublicKey = std::array<uint8_t, kPublicKeySize>;
using TSecretKey = std::array<uint8_t, kSecretKeySize>;
using TSignature = std::array<uint8_t, kSignatureSize>;

struct TKeyPair {
  TPublicKey public_key;
  TSecretKey secret_key;
};

TKeyPair GenerateKeyPair();

// The bytes a signature covers: the file's bytes, then the trimmed version text (none for a
// manifest).
std::vector<uint8_t> SignedMessage(std::span<const uint8_t> file_bytes, std::string_view version);

TSignature SignDetached(std::span<const uint8_t> message, const TSecretKey& secret_key);

// False for a signature of the wrong size or one that does not match.
bool VerifyDetached(std::span<const uint8_t> message, std::span<const uint8_t> signature, const TPublicKey& public_key);

std::string ToHex(std::span<const uint8_t> bytes);
// The bytes of a hex text of exactly `size` bytes (either case, surrounding blanks ignored).
std::optional<std::vector<uint8_t>> FromHex(std::string_view text, size_t size);

}  // namespace plorvane::update
