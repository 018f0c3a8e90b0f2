/*
 * Runs one HTTP or HTTPS GET on a worker thread through libcurl and hands the response to a file,
 * a string or a caller's stream. Start launches Execute, which checks the destination and the
 * address and opens an exclusive ".tmp" file for the file destination. Fetch then performs the
 * transfer through TTransfer's callbacks, Deliver gunzips or moves the body into place, and the
 * content check runs last. Progress, error and completion handlers go through the synchronize
 * function when one was given. FStopRequested is shared with the transfer callbacks, so the
 * destructor can stop a running fetch.
 */
#include "update/fetch_thread.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "common/file_names.h"
#include "common/strings.h"
#include "update/gunzip.h"
#include "update/manifest.h"
#include "update/safe_file.h"
#include "update/update_error.h"

namespace plorvane::update {

namespace {

void EnsureCurl() {
  // The static is initialised once per process even if several threads arrive together; a failed
  // result stays cached, so every later call throws again.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialised != CURLE_OK) throw EUpdateError(TMessage::Format("The HTTP library cannot be initialised"));
}

// Clamps to the 32-bit progress range: 5 GiB gives 4294967295, while 1000 stays 1000.
uint32_t Saturated32(uint64_t value) {
  return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}

struct TCurlDeleter {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct TSlistDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Reads a whole text file of at most 16 MiB; throws with `what` when it cannot.
std::string ReadCertificateFile(const std::string& path, const TMessage& what) {
  std::error_code error;
  const auto size = std::filesystem::file_size(PathFromUtf8(path), error);
  // Files over 16 MiB (16 << 20 bytes) are refused before anything is read; a missing file and an
  // oversized one give the same message.
  if (error || size > (16u << 20)) throw EUpdateError("{} {} cannot be read", what, path);
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
    throw EUpdateError("{} {} cannot be read", what, path);
  }
  return text;
}

// The system's certificate authorities followed by the extra ones of `extra_file`.
std::string TrustedCertificates(const std::string& extra_file) {
  std::string pem = ReadCertificateFile(extra_file, TMessage::Format("The certificate file"));
  // Without a PEM marker in the extra file the fetch fails rather than falling back to the system
  // list alone.
  if (pem.find("-----BEGIN CERTIFICATE-----") == std::string::npos) {
    throw EUpdateError("The certificate file {} holds no PEM certificate", extra_file);
  }
  const std::unique_ptr<CURL, TCurlDeleter> probe(curl_easy_init());
  char* system_file = nullptr;
  // A throwaway handle asks libcurl for its built-in CA file path; when there is none, only the
  // extra certificates are trusted.
  if (probe && curl_easy_getinfo(probe.get(), CURLINFO_CAINFO, &system_file) == CURLE_OK && system_file != nullptr) {
    try {
      pem = ReadCertificateFile(system_file, TMessage::Format("The system's certificate file")) + "\n" + pem;
    } catch (const std::exception&) {
      // Without a readable system list only the extra certificates are trusted.
    }
  }
  return pem;
}

}  // namespace

// What one run of the fetch collects on the fetch thread.
struct TAsyncUrl::TTransfer {
  TAsyncUrl* owner = nullptr;
  std::FILE* file = nullptr;  // the ".tmp" file of the file destination
  std::string body;           // the body of the other destinations
  uint64_t received = 0;
  bool too_large = false;
  bool write_failed = false;
  int write_error = 0;
  bool aborted = false;
  uint64_t last_position = 0;
  bool work_begun = false;
  std::string status_line;
  std::string content_encoding;

  ~TTransfer() { CloseFile(); }
  bool CloseFile() {
    if (file == nullptr) return true;
    const bool closed = std::fclose(file) == 0;
    file = nullptr;
    return closed;
  }

  // Returning anything but `bytes` makes libcurl stop with a write error; the flags set here let
  // Fetch report the real cause. The limit is tested before writing: with a limit of 1000, 900
  // bytes received and a chunk of 200, none of the chunk is kept.
  static size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto& self = *static_cast<TTransfer*>(user);
    const size_t bytes = size * count;
    if (self.received + bytes > self.owner->FMaxContentSize) {
      self.too_large = true;
      return 0;
    }
    if (self.file != nullptr) {
      // Flushing after every chunk brings a full disk to light here, with its errno, rather than
      // at close.
      if (std::fwrite(data, 1, bytes, self.file) != bytes || std::fflush(self.file) != 0) {
        self.write_failed = true;
        self.write_error = errno;
        return 0;
      }
    } else {
      self.body.append(data, bytes);
    }
    self.received += bytes;
    return bytes;
  }

  // libcurl passes each header line separately, including the status lines of interim responses.
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& self = *static_cast<TTransfer*>(user);
    const size_t bytes = size * count;
    const std::string line = Trim(std::string_view(data, bytes));
    if (line.rfind("HTTP/", 0) == 0) {
      // A new response (after an interim one) starts its headers afresh.
      self.status_line = line;
      self.content_encoding.clear();
    } else if (const size_t colon = line.find(':');
               colon != std::string::npos && EqualsIgnoreCase(Trim(line.substr(0, colon)), "content-encoding")) {
      // The trimmed value of the last Content-Encoding header of the final response is kept;
      // Deliver compares it with "gzip", ignoring case.
      self.content_encoding = Trim(line.substr(colon + 1));
    }
    return bytes;
  }

  // A nonzero return makes libcurl abort the transfer; the stop flag is checked on every call,
  // even before data arrives.
  static int OnTransferInfo(void* user, curl_off_t download_total, curl_off_t download_now, curl_off_t, curl_off_t) {
    auto& self = *static_cast<TTransfer*>(user);
    if (self.owner->FStopRequested.load()) {
      self.aborted = true;
      return 1;
    }
    const auto position = static_cast<uint64_t>(std::max<curl_off_t>(download_now, 0));
    // Progress starts with the first received byte: the work position is reset and the maximum is
    // taken from the announced total, 0 when none was given.
    if (!self.work_begun && download_now > 0) {
      self.work_begun = true;
      self.owner->FWorkPosition = 0;
      self.owner->FWorkMax = Saturated32(static_cast<uint64_t>(std::max<curl_off_t>(download_total, 0)));
    }
    // Calls with no new bytes are skipped, so the handler sees each position once.
    if (!self.work_begun || position == self.last_position) return 0;
    self.last_position = position;
    if (self.owner->Work(position, static_cast<uint64_t>(std::max<curl_off_t>(download_total, 0)))) return 0;
    self.aborted = true;
    return 1;
  }
};

TAsyncUrl::TAsyncUrl(TSynchronize synchronize, int32_t connect_timeout) : FSynchronize(std::move(synchronize)) {
  if (connect_timeout != -1) FConnectTimeout = connect_timeout;
}

TAsyncUrl::~TAsyncUrl() {
  // The flag makes the next transfer-info callback abort a running transfer, so the join does not
  // wait for the whole download.
  FStopRequested = true;
  if (FThread.joinable()) FThread.join();
  if (!FContentFile.empty()) {
    std::error_code ignored;
    std::filesystem::remove(PathFromUtf8(TemporaryFile()), ignored);
  }
}

void TAsyncUrl::Synchronized(const std::function<void()>& call) {
  if (FSynchronize) {
    FSynchronize(call);
  } else {
    call();
  }
}

void TAsyncUrl::Start() {
  // A thread that has finished but was never joined still counts, so a second Start always throws.
  if (FThread.joinable()) throw std::logic_error("A fetch object fetches only once");
  FThread = std::thread([this] { Execute(); });
}

bool TAsyncUrl::Work(uint64_t position, uint64_t maximum) {
  FWorkPosition = position;
  // A maximum of 0 keeps the previous one; an exception from the handler counts as a request to
  // abort.
  if (maximum > 0) FWorkMax = Saturated32(maximum);
  if (!FOnProgress) return true;
  bool abort = false;
  try {
    Synchronized([&] { FOnProgress(*this, Saturated32(FWorkPosition), FWorkMax, abort); });
  } catch (...) {
    abort = true;
  }
  return !abort;
}

void TAsyncUrl::Fail(const TMessage& message) {
  // Success and message are set before the handler runs; FErrorKind holds whatever the failing
  // step set.
  FSuccess = false;
  FErrorMessage = message;
  if (!FOnError) return;
  try {
    Synchronized([&] { FOnError(*this, FErrorMessage, FErrorKind); });
  } catch (...) {
    // A failing handler does not stop the completion event.
  }
}

void TAsyncUrl::Fetch(TTransfer& transfer) {
  EnsureCurl();
  const std::unique_ptr<CURL, TCurlDeleter> curl(curl_easy_init());
  if (!curl) throw EUpdateError(TMessage::Format("The HTTP client cannot be created"));
  const std::unique_ptr<curl_slist, TSlistDeleter> headers(
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
  char error_buffer[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_buffer);
  curl_easy_setopt(handle, CURLOPT_URL, FURL.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // The body is handed over as received; gzip is decoded below.
  curl_easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // With CURL_BLOB_NOCOPY libcurl reads `trusted` in place, so the string must outlive
  // curl_easy_perform; it lives until this function returns.
  std::string trusted;
  if (!FCACertificatesFile.empty()) {
    trusted = TrustedCertificates(FCACertificatesFile);
    curl_blob blob{trusted.data(), trusted.size(), CURL_BLOB_NOCOPY};
    curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (FConnectTimeout > 0) curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(FConnectTimeout));
  if (FLowSpeedTime > 0) {
    // libcurl ends the transfer when fewer than the limit's bytes per second arrive for
    // FLowSpeedTime seconds; the limit is at least 1.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(std::max(1, FLowSpeedLimit)));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(FLowSpeedTime));
  }
  if (FTimeLimit > 0) curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(FTimeLimit));
  // Without a proxy of our own no proxy of the environment is used either.
  curl_easy_setopt(handle, CURLOPT_PROXY, FProxyData.UseProxy ? FProxyData.ProxyServer.c_str() : "");
  if (FProxyData.UseProxy) {
    if (FProxyData.ProxyPort > 0) curl_easy_setopt(handle, CURLOPT_PROXYPORT, static_cast<long>(FProxyData.ProxyPort));
    if (!FProxyData.ProxyUser.empty()) {
      curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, FProxyData.ProxyUser.c_str());
      curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, FProxyData.ProxyPassword.c_str());
    }
  }
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &TTransfer::OnWrite);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &TTransfer::OnHeader);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &TTransfer::OnTransferInfo);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode result = curl_easy_perform(handle);
  // The callback flags are checked before the curl result, since each of them also makes
  // curl_easy_perform fail with a generic code.
  if (transfer.aborted) throw EUpdateError(TMessage::Format("The transfer was stopped"));
  if (transfer.too_large) throw EUpdateError("The response is larger than {} bytes", FMaxContentSize);
  if (transfer.write_failed) {
    FErrorKind = fekCannotWrite;
    throw EUpdateError("Cannot write {}: {}", TemporaryFile(), std::strerror(transfer.write_error));
  }
  if (result != CURLE_OK) {
    // A timeout from any of the time limits is marked as too slow; curl's own text, from the error
    // buffer when filled, becomes the message.
    if (result == CURLE_OPERATION_TIMEDOUT) FErrorKind = fekTooSlow;
    throw std::runtime_error(error_buffer[0] != '\0' ? std::string(error_buffer) : curl_easy_strerror(result));
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  // No follow option is set, so any 3xx is refused, naming the target when libcurl knows it.
  if (status >= 300 && status < 400) {
    FErrorKind = fekRefused;
    char* location = nullptr;
    curl_easy_getinfo(handle, CURLINFO_REDIRECT_URL, &location);
    throw EUpdateError("The server sent {} to another address ({}); redirects are not followed", FURL,
                       location != nullptr ? std::string(location) : transfer.status_line);
  }
  // A complete response counts as success to libcurl whatever its status, so error statuses are
  // caught here.
  if (status < 200 || status >= 300) {
    // "HTTP/1.1 404 Not Found" names the status and its reason.
    const std::string reason = transfer.status_line.empty() ? std::to_string(status) : transfer.status_line;
    throw EUpdateError("The server answered {} for {}", reason, FURL);
  }
}

void TAsyncUrl::Deliver(TTransfer& transfer) {
  const bool gzip = EqualsIgnoreCase(transfer.content_encoding, "gzip");
  if (FContentDestination == cdFile) {
    // Closing first ensures the whole body is on disk and the handle released before gunzip or
    // rename; a failed close is a write failure.
    if (!transfer.CloseFile()) throw EUpdateError("Cannot write {}", TemporaryFile());
    if (gzip) {
      GunzipFile(TemporaryFile(), FContentFile, FMaxContentSize);
    } else {
      std::filesystem::rename(PathFromUtf8(TemporaryFile()), PathFromUtf8(FContentFile));
    }
    return;
  }
  std::string decoded;
  if (gzip) {
    size_t at = 0;
    GunzipStream(
        [&](void* buffer, size_t count) {
          // Serves the received body from offset `at`, returning 0 once it is used up.
          const size_t n = std::min(count, transfer.body.size() - at);
          std::memcpy(buffer, transfer.body.data() + at, n);
          at += n;
          return n;
        },
        [&](const void* data, size_t count) { decoded.append(static_cast<const char*>(data), count); },
        kGunzipBufferSize, FMaxContentSize);
  }
  const std::string& content = gzip ? decoded : transfer.body;
  if (FContentDestination == cdString) {
    FContentString = content;
  } else {
    // A caller stream that fails while being written leaves the fetch failed.
    FUserContentStream->write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!*FUserContentStream) throw EUpdateError(TMessage::Format("Cannot write the response into the given stream"));
  }
}

void TAsyncUrl::Execute() {
  FSuccess = false;
  {
    // The transfer lives in this block so its destructor closes the ".tmp" file before the removal
    // below.
    TTransfer transfer;
    transfer.owner = this;
    try {
      if (FContentDestination == cdFile && FContentFile.empty()) throw std::runtime_error(kMessageNoContentFile);
      if (FContentDestination == cdUserDefionedStream && FUserContentStream == nullptr) {
        throw std::runtime_error(kMessageNoUserStream);
      }
      if (auto refusal = RefuseAddress(FURL, FAllowPlainHttp)) {
        FErrorKind = fekRefused;
        throw EUpdateError(std::move(*refusal));
      }
      if (FContentDestination == cdFile) {
        try {
          transfer.file = CreateExclusiveStream(TemporaryFile());
        } catch (const std::exception&) {
          // Marked so the cleanup below leaves that name as found.
          FErrorKind = fekCannotCreate;
          throw;
        }
      }
      Fetch(transfer);
      Deliver(transfer);
      // Runs on the delivered result; a non-empty message fails the fetch as not verified.
      if (FContentCheck) {
        TMessage problem = FContentCheck();
        if (!problem.Empty()) {
          FErrorKind = fekNotVerified;
          throw EUpdateError(std::move(problem));
        }
      }
      FSuccess = true;
    } catch (const std::exception& e) {
      // Every failure ends here, so FSuccess stays false and OnError gets the message along with
      // the FErrorKind set by the failing step.
      Fail(MessageOf(e));
    }
  }
  // Removes a ".tmp" that is still present, such as a partial download, unless creating it was
  // what failed.
  if (FContentDestination == cdFile && !FContentFile.empty() && FErrorKind != fekCannotCreate) {
    std::error_code ignored;
    std::filesystem::remove(PathFromUtf8(TemporaryFile()), ignored);
  }
  // OnDone is raised once per run, after any OnError, whether the fetch succeeded or not.
  if (FOnDone) {
    try {
      Synchronized([&] { FOnDone(*this, FSuccess); });
    } catch (...) {
      // The fetch is over whatever the handler did.
    }
  }
  // Set last, after the completion handler has returned.
  FFinished = true;
}

}  // namespace plorvane::update
