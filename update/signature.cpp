/*
 * Builds and checks the update signatures with libsodium. Ed25519 keys sign a message that
 * SignedMessage assembles from a label, the release text, the file size and a SHA-512 hash;
 * TDigestStream produces that hash as the bytes are fed in. Every library use runs the one-time
 * initialisation first, either directly or through the TDigestStream constructor. Hex conversion
 * lets keys be stored and passed as text.
 */
#include "update/signature.h"

#include <sodium.h>

#include <stdexcept>

#include "common/strings.h"

namespace plorvane::update {

namespace {

void EnsureSodium() {
  // sodium_init runs once per process through the static initialiser; if it failed, every later
  // call throws the same error instead of retrying.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("The signature library cannot be initialised");
}

// Gives 0-15 for a hex digit of either case and -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

TKeyPair GenerateKeyPair() {
  EnsureSodium();
  TKeyPair pair{};
  crypto_sign_keypair(pair.public_key.data(), pair.secret_key.data());
  return pair;
}

// The library's hash state lives in TDigestStream's raw 256-byte buffer; this stops the build if
// the state would not fit there.
static_assert(sizeof(crypto_hash_sha512_state) <= 256, "the hash state does not fit");

TDigestStream::TDigestStream() {
  EnsureSodium();
  crypto_hash_sha512_init(reinterpret_cast<crypto_hash_sha512_state*>(FState));
}

void TDigestStream::Update(const void* data, size_t size) {
  crypto_hash_sha512_update(reinterpret_cast<crypto_hash_sha512_state*>(FState),
                            static_cast<const unsigned char*>(data), size);
  // FSize counts the bytes hashed so far; it becomes the size field of the signed message.
  FSize += size;
}

TDigest TDigestStream::Final() {
  TDigest digest{};
  crypto_hash_sha512_final(reinterpret_cast<crypto_hash_sha512_state*>(FState), digest.data());
  return digest;
}

std::vector<uint8_t> SignedMessage(TSignedKind kind, std::string_view version, uint64_t size, const TDigest& digest) {
  const std::string_view label = kind == TSignedKind::Archive ? kArchiveSignatureLabel : kManifestSignatureLabel;
  // Trimming makes a release text with surrounding blanks sign and verify the same as without
  // them.
  const std::string trimmed = Trim(version);
  std::vector<uint8_t> message(label.begin(), label.end());
  message.push_back(0);
  // The length prefix keeps the release text from running into the size bytes, so two different
  // text and size pairs cannot give the same message.
  const auto length = static_cast<uint32_t>(trimmed.size());
  for (int i = 0; i < 4; ++i) message.push_back(static_cast<uint8_t>(length >> (8 * i)));
  message.insert(message.end(), trimmed.begin(), trimmed.end());
  for (int i = 0; i < 8; ++i) message.push_back(static_cast<uint8_t>(size >> (8 * i)));
  message.insert(message.end(), digest.begin(), digest.end());
  return message;
}

std::vector<uint8_t> SignedMessage(TSignedKind kind, std::span<const uint8_t> file_bytes, std::string_view version) {
  TDigestStream digest;
  digest.Update(file_bytes.data(), file_bytes.size());
  return SignedMessage(kind, version, digest.Size(), digest.Final());
}

std::vector<uint8_t> SignedMessageOfFile(TSignedKind kind, std::FILE* file, std::string_view version,
                                         const std::string& name) {
  TDigestStream digest;
  std::vector<uint8_t> buffer(1 << 16);
  for (;;) {
    // Reads 64 KiB at a time. A short read ends the loop, whether caused by end of file or by an
    // error, and ferror tells the two apart. A file whose size is an exact multiple of 64 KiB ends
    // with a read of zero bytes, which adds nothing to the hash.
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    digest.Update(buffer.data(), got);
    if (got < buffer.size()) break;
  }
  if (std::ferror(file)) throw std::runtime_error(name + " cannot be read");
  return SignedMessage(kind, version, digest.Size(), digest.Final());
}

TSignature SignDetached(std::span<const uint8_t> message, const TSecretKey& secret_key) {
  EnsureSodium();
  TSignature signature{};
  crypto_sign_detached(signature.data(), nullptr, message.data(), message.size(), secret_key.data());
  return signature;
}

bool VerifyDetached(std::span<const uint8_t> message, std::span<const uint8_t> signature,
                    const TPublicKey& public_key) {
  EnsureSodium();
  // A signature of the wrong size is rejected before the library is called, because the library
  // reads exactly 64 bytes.
  if (signature.size() != kSignatureSize) return false;
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), public_key.data()) == 0;
}

// Lowercase, two digits per byte, high nibble first: 0xA7 gives a7.
std::string ToHex(std::span<const uint8_t> bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    text += kDigits[b >> 4];
    text += kDigits[b & 15];
  }
  return text;
}

std::optional<std::vector<uint8_t>> FromHex(std::string_view text, size_t size) {
  const std::string trimmed = Trim(text);
  // A 32-byte key needs exactly 64 digits after trimming; any other length gives nullopt.
  if (trimmed.size() != size * 2) return std::nullopt;
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) {
    const int high = HexDigit(trimmed[2 * i]);
    const int low = HexDigit(trimmed[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace plorvane::update
