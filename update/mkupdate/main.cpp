// plorvane-mkupdate: the maintainer's tool for update archives and their signatures.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/file_names.h"
#include "common/file_writer.h"
#include "common/strings.h"
#include "update/archive_reader.h"
#include "update/gunzip.h"
#include "update/manifest.h"
#include "update/mkupdate/archive_writer.h"
#include "update/signature.h"

namespace {

using namespace plorvane;
using namespace plorvane::update;

// Prefix of the tool's error lines on stderr.
constexpr const char* kProgram = "plorvane-mkupdate";
// Default key file names, relative to the current folder; sign and keygen fall back to the secret
// one, verify and keygen to the public one.
constexpr const char* kDefaultSecretKey = "plorvane-update.key";
constexpr const char* kDefaultPublicKey = "plorvane-update.pub";

// Printed whole when the command is help, --help or -h; the exit statuses listed here are the ones
// that Run and main return.
constexpr const char* kHelp = R"(Usage: plorvane-mkupdate COMMAND ...

  pack FOLDER ARCHIVE [--method stored|zlib|bzip2|lzma]
        write an update archive of every file below FOLDER (default method: lzma)
  extract ARCHIVE FOLDER
        unpack ARCHIVE into FOLDER as the program's updater does; the reader's messages go to
        stderr; exit status 0 when the extraction succeeded, 1 when it failed
  keygen [--secret-key FILE] [--public-key FILE]
        make an Ed25519 key pair: the secret key goes to FILE (default plorvane-update.key,
        never overwritten), the public key (hex) is printed and written to FILE
        (default plorvane-update.pub)
  sign FILE [--version TEXT] [--secret-key FILE]
        write the detached signature FILE.sig; an archive is signed with the version text it
        is announced as, a manifest without --version
  verify FILE [--version TEXT] [--public-key FILE|HEX]
        check FILE.sig; exit status 0 when it matches, 1 when it does not
  check MANIFEST --installed VERSION
        read MANIFEST as the program's update check does against an installed release
        VERSION (four numbers); prints found=1 url=... or found=0 (signatures: see verify)
  gunzip IN OUT
        decode the gzip file IN into OUT; exit status 0 when decoded, 1 when it failed

Exit status 2: wrong usage.
)";

// A wrong command line. main catches it ahead of the general std::exception handler, adds a
// pointer to --help and exits with status 2 instead of 1.
struct TUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Positional arguments and "--name value" options of one command.
struct TArguments {
  // Arguments that do not start with "--", in the order given.
  std::vector<std::string> positional;
  // Maps an option name, without its dashes, to its value; a repeated option keeps the last value.
  std::map<std::string, std::string> options;

  // Returns the option's value, or fallback when it was not given; an option given with an empty
  // value returns the empty text, not the fallback.
  std::string Option(const std::string& name, const std::string& fallback) const {
    const auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
  }
};

// Splits argv from index first onward. An argument beginning with "--" must be one of
// known_options and always takes the next argument as its value, even one that itself begins with
// "--". Anything else, "-x" included, is positional. For example, pack src out.pak --method zlib
// gives positional {src, out.pak} and options {method: zlib}.
TArguments ParseArguments(const std::vector<std::string>& argv, size_t first,
                          const std::vector<std::string>& known_options) {
  TArguments arguments;
  for (size_t i = first; i < argv.size(); ++i) {
    const std::string argument = argv[i];
    // rfind starting at position 0 only tests whether the argument begins with "--".
    if (argument.rfind("--", 0) != 0) {
      arguments.positional.push_back(argument);
      continue;
    }
    const std::string name = argument.substr(2);
    if (std::find(known_options.begin(), known_options.end(), name) == known_options.end()) {
      throw TUsageError("unknown option " + argument);
    }
    // A trailing option with no value is a usage error rather than an empty value.
    if (i + 1 >= argv.size()) throw TUsageError("option " + argument + " needs a value");
    // The pre-increment skips the value, so the loop does not read it again as a positional
    // argument.
    arguments.options[name] = argv[++i];
  }
  return arguments;
}

// The count must match exactly: extra positional arguments are rejected as well as missing ones.
void ExpectPositional(const TArguments& arguments, size_t count, const std::string& command) {
  if (arguments.positional.size() != count) {
    throw TUsageError(command + " takes " + std::to_string(count) + " file or folder argument(s)");
  }
}

std::string ReadTextFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// With replace false an existing file is kept; a false return from WriteFileWhole becomes an error
// naming the path.
void WriteText(const std::string& path, const std::string& text, bool replace) {
  if (!WriteFileWhole(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), replace)) {
    throw std::runtime_error(path + " exists already; not overwritten");
  }
}

int Pack(const TArguments& arguments) {
  ExpectPositional(arguments, 2, "pack");
  const std::string method_name = arguments.Option("method", "lzma");
  // The method is checked before the folder is read, so a misspelt --method fails with status 2
  // without touching any file.
  const std::optional<uint8_t> method = MethodFromName(method_name);
  if (!method) throw TUsageError("unknown method " + method_name + " (stored, zlib, bzip2 or lzma)");
  // Entries come back in name order, so packing the same folder twice gives the same entry order.
  const std::vector<TPackEntry> entries = CollectFolder(arguments.positional[0]);
  const std::vector<uint8_t> archive = BuildArchive(entries, *method);
  // Replaces an existing archive of that name.
  WriteFileWhole(arguments.positional[1], archive, true);
  std::cout << "packed " << entries.size() << " file(s) into " << arguments.positional[1] << " (" << archive.size()
            << " bytes, " << method_name << ")\n";
  return 0;
}

int Extract(const TArguments& arguments) {
  ExpectPositional(arguments, 2, "extract");
  TArchiveReader reader(arguments.positional[0], 0);
  reader.SetUnpackPath(arguments.positional[1]);
  // The reader's progress messages go to stderr, so stdout stays empty; the reader's result
  // becomes the exit status.
  reader.OnMessage = [](const std::string& text) { std::cerr << text << "\n"; };
  const bool succeeded = reader.Extract();
  std::cerr << (succeeded ? "extraction succeeded" : "extraction failed") << "\n";
  return succeeded ? 0 : 1;
}

int Keygen(const TArguments& arguments) {
  ExpectPositional(arguments, 0, "keygen");
  const std::string secret_path = arguments.Option("secret-key", kDefaultSecretKey);
  const std::string public_path = arguments.Option("public-key", kDefaultPublicKey);
  const TKeyPair pair = GenerateKeyPair();
  const std::string public_hex = ToHex(pair.public_key);
  // The secret key file is readable by its owner only, from its first byte on.
  const std::string secret_text = ToHex(pair.secret_key) + "\n";
  // The secret key file is created before the public key file is written, so if this call throws,
  // the public key is neither written nor printed.
  CreateOwnerOnlyFile(secret_path, std::span(reinterpret_cast<const uint8_t*>(secret_text.data()), secret_text.size()));
  // The public key file may replace an old one; it holds the same hex text that is printed.
  WriteText(public_path, public_hex + "\n", true);
  std::cout << public_hex << "\n";
  return 0;
}

// What the signature of FILE covers: an archive with --version, a manifest without; the file
// is read once, in pieces.
std::vector<uint8_t> FileSignedMessage(const std::string& file, const TArguments& arguments) {
  // The mere presence of --version selects the archive kind; its value must then be a four-number
  // release, which is checked before the file is opened.
  const bool archive = arguments.options.count("version") > 0;
  const std::string version = arguments.Option("version", "");
  if (archive && !ParseReleaseNumber(version)) {
    throw TUsageError("--version needs a release of four numbers, such as 2.1.0.0");
  }
  // Opened in binary mode so the hash sees the exact bytes on every platform.
  std::FILE* handle = std::fopen(file.c_str(), "rb");
  if (handle == nullptr) throw std::runtime_error(file + " cannot be read");
  // The handle is closed on both the normal path and the throwing path before the message or the
  // exception leaves.
  try {
    auto message = SignedMessageOfFile(archive ? TSignedKind::Archive : TSignedKind::Manifest, handle, version, file);
    std::fclose(handle);
    return message;
  } catch (...) {
    std::fclose(handle);
    throw;
  }
}

int Sign(const TArguments& arguments) {
  ExpectPositional(arguments, 1, "sign");
  const std::string file = arguments.positional[0];
  const std::string key_path = arguments.Option("secret-key", kDefaultSecretKey);
  // The key file holds 128 hex digits (64 bytes), as keygen writes them; FromHex trims the
  // trailing newline and surrounding blanks.
  const auto key_bytes = FromHex(ReadTextFile(key_path), kSecretKeySize);
  if (!key_bytes) throw std::runtime_error(key_path + " holds no secret key");
  TSecretKey secret{};
  std::copy(key_bytes->begin(), key_bytes->end(), secret.begin());
  const std::vector<uint8_t> message = FileSignedMessage(file, arguments);
  const TSignature signature = SignDetached(message, secret);
  // Writes the signature as 64 raw bytes, replacing any earlier FILE.sig.
  WriteFileWhole(file + ".sig", signature, true);
  std::cout << "signed " << file << " into " << file << ".sig\n";
  return 0;
}

TPublicKey LoadPublicKey(const std::string& file_or_hex) {
  // The argument is first tried as 64 hex digits and only then as a path, so a file named with
  // exactly 64 hex digits is never read.
  std::optional<std::vector<uint8_t>> bytes = FromHex(file_or_hex, kPublicKeySize);
  // ReadTextFile throws when the path cannot be read, so a bad argument ends with status 1 from
  // main.
  if (!bytes) bytes = FromHex(ReadTextFile(file_or_hex), kPublicKeySize);
  if (!bytes) throw std::runtime_error(file_or_hex + " holds no public key");
  TPublicKey key{};
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return key;
}

int Verify(const TArguments& arguments) {
  ExpectPositional(arguments, 1, "verify");
  const std::string file = arguments.positional[0];
  const TPublicKey key = LoadPublicKey(arguments.Option("public-key", kDefaultPublicKey));
  const std::vector<uint8_t> message = FileSignedMessage(file, arguments);
  // A missing or unreadable .sig throws and reaches main as status 1, the same status as a
  // mismatch.
  const std::vector<uint8_t> signature = ReadWholeFile(file + ".sig");
  if (VerifyDetached(message, signature, key)) {
    std::cout << "signature of " << file << " is valid\n";
    return 0;
  }
  std::cerr << kProgram << ": signature of " << file << " does not match\n";
  return 1;
}

int Check(const TArguments& arguments) {
  ExpectPositional(arguments, 1, "check");
  const std::string installed_text = arguments.Option("installed", "");
  const auto installed = ParseReleaseNumber(installed_text);
  if (!installed) throw TUsageError("--installed needs a release of four numbers, such as 1.9.99.99");
  const TCheckResult result = EvaluateManifest(ReadManifest(arguments.positional[0]), *installed);
  // The refusal reason goes to stderr, but the exit status stays 0 either way; only found=1 or
  // found=0 on stdout tells the result.
  if (!result.Refusal.Empty()) std::cerr << kProgram << ": " << result.Refusal << "\n";
  if (result.Found) {
    std::cout << "found=1 url=" << result.UpdateURL << "\n";
  } else {
    std::cout << "found=0\n";
  }
  return 0;
}

int Gunzip(const TArguments& arguments) {
  ExpectPositional(arguments, 2, "gunzip");
  // A failed decode is expected to throw, which main turns into status 1.
  GunzipFile(arguments.positional[0], arguments.positional[1]);
  return 0;
}

// argv[0] is the program, argv[1] the command, and each command's own arguments start at index 2;
// each command lists the only options it accepts.
int Run(const std::vector<std::string>& argv) {
  if (argv.size() < 2) throw TUsageError("no command given");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kHelp;
    return 0;
  }
  if (command == "pack") return Pack(ParseArguments(argv, 2, {"method"}));
  if (command == "extract") return Extract(ParseArguments(argv, 2, {}));
  if (command == "keygen") return Keygen(ParseArguments(argv, 2, {"secret-key", "public-key"}));
  if (command == "sign") return Sign(ParseArguments(argv, 2, {"version", "secret-key"}));
  if (command == "verify") return Verify(ParseArguments(argv, 2, {"version", "public-key"}));
  if (command == "check") return Check(ParseArguments(argv, 2, {"installed"}));
  if (command == "gunzip") return Gunzip(ParseArguments(argv, 2, {}));
  throw TUsageError("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
  // The order of the handlers matters: TUsageError derives from std::runtime_error, so if
  // std::exception came first, usage errors would get status 1 and no --help pointer.
  try {
    return Run(ProgramArguments(argc, argv));
  } catch (const TUsageError& e) {
    std::cerr << kProgram << ": " << e.what() << " (see " << kProgram << " --help)\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << kProgram << ": " << e.what() << "\n";
    return 1;
  }
}
