#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plorvane::update {

// Updates are authenticated with detached Ed25519 signatures over a message that cannot be read
// two ways: a fixed label naming what is signed (a manifest or an archive) and a zero byte, the
// length of the release text (4 bytes, little-endian) and the trimmed release text the archive
// was announced as (empty for a manifest), the file's size (8 bytes, little-endian) and the
// SHA-512 hash of its bytes. The file itself is only read once, in pieces, to hash it.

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

inline constexpr size_t kDigestSize = 64;
using TDigest = std::array<uint8_t, kDigestSize>;

enum class TSignedKind { Manifest, Archive };
inline constexpr const char* kManifestSignatureLabel = "Plorvane Pro update manifest";
inline constexpr const char* kArchiveSignatureLabel = "Plorvane Pro update archive";

// SHA-512 of bytes fed in pieces.
class TDigestStream {
 public:
  TDigestStream();
  void Update(const void* data, size_t size);
  TDigest Final();
  uint64_t Size() const { return FSize; }

 private:
  alignas(16) unsigned char FState[256];
  uint64_t FSize = 0;
};

// The message a signature covers, from the file's size and hash.
std::vector<uint8_t> SignedMessage(TSignedKind kind, std::string_view version, uint64_t size, const TDigest& digest);
// The same for bytes held in memory.
std::vector<uint8_t> SignedMessage(TSignedKind kind, std::span<const uint8_t> file_bytes, std::string_view version);
// The same for an open file read from its start to its end in pieces; throws std::runtime_error
// when it cannot be read. The file is left at its end.
std::vector<uint8_t> SignedMessageOfFile(TSignedKind kind, std::FILE* file, std::string_view version,
                                         const std::string& name);

TSignature SignDetached(std::span<const uint8_t> message, const TSecretKey& secret_key);

// False for a signature of the wrong size or one that does not match.
bool VerifyDetached(std::span<const uint8_t> message, std::span<const uint8_t> signature, const TPublicKey& public_key);

std::string ToHex(std::span<const uint8_t> bytes);
// The bytes of a hex text of exactly `size` bytes (either case, surrounding blanks ignored).
std::optional<std::vector<uint8_t>> FromHex(std::string_view text, size_t size);

}  // namespace plorvane::update
