#include "update/signature.h"

#include <sodium.h>

#include <stdexcept>

#include "common/strings.h"

namespace plorvane::update {

namespace {

void EnsureSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("The signature library cannot be initialised");
}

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

std::vector<uint8_t> SignedMessage(std::span<const uint8_t> file_bytes, std::string_view version) {
  std::vector<uint8_t> message(file_bytes.begin(), file_bytes.end());
  const std::string trimmed = Trim(version);
  message.insert(message.end(), trimmed.begin(), trimmed.end());
  return message;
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
  if (signature.size() != kSignatureSize) return false;
  return crypto_sign_verify_detached(signature.data(), message.data(), message.size(), public_key.data()) == 0;
}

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
