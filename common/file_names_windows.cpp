// The Windows forms of the file-name functions of file_names.h: names go to the system as UTF-16.
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <fmt/format.h>
#include <io.h>
#include <sddl.h>
#include <shellapi.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "common/file_names.h"
#include "common/file_writer.h"

namespace plorvane {

namespace {

// Converts in two calls: the first, given no buffer, returns the needed length in UTF-16 units,
// and the second fills a string of exactly that size.
std::wstring Wide(std::string_view text) {
  if (text.empty()) return {};
  const int size = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(size), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// Uses the same two-call pattern as Wide: first the needed byte count, then the conversion into a
// string of that size.
std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size =
      ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
  return text;
}

// FORMAT_MESSAGE_ALLOCATE_BUFFER makes the system allocate the text, so it is released with
// LocalFree. When no text exists the number is shown as "Error n". Trailing line ends and spaces
// are cut from the system text.
std::string SystemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::string text = length > 0 ? Utf8(std::wstring_view(buffer, length)) : fmt::format("Error {}", error);
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

std::FILE* OpenFile(const std::string& name, const char* mode) {
  const std::string_view text(mode);
  // Without 'x' the mode goes to _wfopen unchanged, only widened to UTF-16.
  if (text.find('x') == std::string_view::npos) return ::_wfopen(Wide(name).c_str(), Wide(text).c_str());
  // The C runtime's fopen knows no 'x': an exclusive create through _wopen.
  const int file =
      ::_wopen(Wide(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  // On failure _wopen sets errno, EEXIST when the name is taken, and the caller reads it after the
  // null result.
  if (file < 0) return nullptr;
  std::FILE* stream = ::_fdopen(file, "wb");
  // _fdopen takes over the descriptor only when it succeeds, so on failure the descriptor is
  // closed here.
  if (stream == nullptr) ::_close(file);
  return stream;
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  int count = 0;
  // The UTF-16 command line is split by the system into an array that must be freed with
  // LocalFree. If that fails, the ANSI argv is returned as it is.
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

namespace {

// The security identifier of the user running the program, as text ("S-1-5-21-...").
std::wstring CurrentUserSid() {
  HANDLE token = nullptr;
  // Without a token the SID stays empty, and CreateOwnerOnlyFile then throws before any file
  // exists.
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD size = 0;
  ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  // The first GetTokenInformation call only reports the needed size; the buffer is sized from it
  // and filled by the second call.
  std::vector<uint8_t> buffer(size);
  std::wstring text;
  wchar_t* sid = nullptr;
  if (size > 0 && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
      ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
    text = sid;
    ::LocalFree(sid);
  }
  ::CloseHandle(token);
  return text;
}

}  // namespace

void CreateOwnerOnlyFile(const std::string& name, std::span<const uint8_t> data) {
  // A protected access list (nothing inherited from the folder) with one entry: full access for
  // the user who makes the file.
  const std::wstring user = CurrentUserSid();
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  // An empty SID or a descriptor that cannot be built ends here, before the file is created.
  if (user.empty() || !::ConvertStringSecurityDescriptorToSecurityDescriptorW((L"D:P(A;;FA;;;" + user + L")").c_str(),
                                                                              SDDL_REVISION_1, &descriptor, nullptr)) {
    throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", name, SystemMessage(::GetLastError())));
  }
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), descriptor, FALSE};
  const std::wstring wide = Wide(name);
  // CREATE_NEW fails when the name exists. Share mode 0 keeps any other handle from opening the
  // file while it is being written.
  HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The error is read before LocalFree runs, so that call cannot change it.
  DWORD error = ::GetLastError();
  ::LocalFree(descriptor);
  if (file == INVALID_HANDLE_VALUE) {
    throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", name, SystemMessage(error)));
  }
  size_t done = 0;
  while (done < data.size()) {
    DWORD written = 0;
    // WriteFile takes a DWORD count, so the data goes out in pieces of at most 1u << 30 bytes (1
    // GiB).
    const DWORD piece = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1u << 30));
    if (!::WriteFile(file, data.data() + done, piece, &written, nullptr) || written == 0) break;
    done += written;
  }
  error = ::GetLastError();
  const bool flushed = done == data.size() && ::FlushFileBuffers(file);
  // After a full write the last error left by the loop says nothing about the flush, so a failed
  // flush replaces it with its own error.
  if (!flushed && done == data.size()) error = ::GetLastError();
  ::CloseHandle(file);
  // After a short write or a failed flush the file is deleted before the throw, so nothing is left
  // at the name.
  if (!flushed) {
    ::DeleteFileW(wide.c_str());
    throw EFileWriteError(fmt::format("Cannot create file \"{}\". {}", name, SystemMessage(error)));
  }
}

std::string RunningProgramPath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    // A length equal to the buffer size means the name was cut off, so the buffer grows and the
    // call is repeated.
    if (length < buffer.size()) return Utf8(std::wstring_view(buffer.data(), length));
    // The size doubles 260, 520, and so on up to 16640 and then 33280; a name still cut off at
    // 33280 gives "".
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace plorvane
