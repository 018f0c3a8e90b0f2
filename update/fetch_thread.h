#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "common/message.h"

namespace plorvane::update {

// Runs a function on the main thread and returns once it has run there (in the program a
// blocking queued call). Without one the events run on the fetch thread.
using TSynchronize = std::function<void(const std::function<void()>&)>;

// Proxy settings handed to the HTTP client; the password goes to the client only.
struct TProxyData {
  bool UseProxy = false;
  std::string ProxyServer;
  std::string ProxyUser;
  std::string ProxyPassword;
  int32_t ProxyPort = 0;
};

enum TContentDestination : uint8_t { cdFile = 0, cdString = 1, cdUserDefionedStream = 2 };

inline constexpr const char* kUserAgent = "Mozilla/4.0 (compatible)";
inline constexpr const char* kMessageNoContentFile =
    "ContentDestination is set to cdFile, but no valid ContentFile was entered";
inline constexpr const char* kMessageNoUserStream =
    "ContentDestination is set to cdUserDefionedStream, but no valid UserContentStream was entered";
// The default bound of a response body, as received and as decoded.
inline constexpr uint64_t kDefaultMaxContentSize = uint64_t{1} << 30;

class TAsyncUrl;

// What kind of failure an error event reports, so that the user is told what failed.
enum TFetchErrorKind : uint8_t {
  fekConnection = 0,    // no connection, an HTTP error status, a dropped transfer
  fekCannotCreate = 1,  // the temporary download file cannot be created (the folder is not writable)
  fekCannotWrite = 2,   // the body cannot be written (a full disk)
  fekRefused = 3,       // the address or a redirect was refused
  fekNotVerified = 4,   // the file arrived but its signature does not match
  fekTooSlow = 5,       // slower than the low-speed limit, or over the time limit
};

// A transfer slower than this many bytes a second for kLowSpeedTime seconds fails.
inline constexpr int32_t kLowSpeedLimit = 1024;
inline constexpr int32_t kLowSpeedTime = 60;

// `position` and `maximum` are byte counts of the body, saturated at 0xFFFFFFFF; a handler that
// sets `abort` ends the transfer.
using TProgressEvent = std::function<void(TAsyncUrl& sender, uint32_t position, uint32_t maximum, bool& abort)>;
using TErrorEvent = std::function<void(TAsyncUrl& sender, const TMessage& message, uint8_t error_kind)>;
using TDoneEvent = std::function<void(TAsyncUrl& sender, bool success)>;

// Fetches one URL with GET on a thread of its own into a file, a string or a stream of the
// caller. Progress events, then at most one error event, then exactly one completion event run
// on the main thread through the synchronisation callback while the fetch thread waits. The
// file destination writes ContentFile + ".tmp", which replaces ContentFile only when the whole
// body has arrived. A response with content encoding gzip is decoded; any other body is
// delivered as received. Statuses other than 2xx are failures.
class TAsyncUrl {
 public:
  // `connect_timeout` in milliseconds; -1 keeps the client's default.
  TAsyncUrl(TSynchronize synchronize, int32_t connect_timeout);
  // Asks a running fetch to stop, waits for its thread and deletes a leftover ".tmp" file.
  // The main thread must keep running synchronised calls until `Finished` for a started fetch
  // (as the update dialog does before it frees the agent), or this waits for ever.
  ~TAsyncUrl();
  TAsyncUrl(const TAsyncUrl&) = delete;
  TAsyncUrl& operator=(const TAsyncUrl&) = delete;

  void SetConnectTimeout(int32_t value) { FConnectTimeout = value; }
  void SetContentDestination(TContentDestination value) { FContentDestination = value; }
  void SetContentFile(std::string value) { FContentFile = std::move(value); }
  void SetOnError(TErrorEvent value) { FOnError = std::move(value); }
  void SetOnDone(TDoneEvent value) { FOnDone = std::move(value); }
  void SetOnProgress(TProgressEvent value) { FOnProgress = std::move(value); }
  void SetURL(std::string value) { FURL = std::move(value); }
  void SetProxyData(const TProxyData& value) { FProxyData = value; }
  void SetUserContentStream(std::ostream* value) { FUserContentStream = value; }
  // Plain http to hosts other than this machine (off by default).
  void SetAllowPlainHttp(bool value) { FAllowPlainHttp = value; }
  // A file of PEM certificates trusted for https in addition to the system's certificate
  // authorities (never instead of checking the peer).
  void SetCACertificatesFile(std::string value) { FCACertificatesFile = std::move(value); }
  // Bodies larger than this, as received or as decoded, fail.
  void SetMaxContentSize(uint64_t value) { FMaxContentSize = value; }
  // A transfer slower than `bytes_per_second` for `seconds` fails; 0 seconds: no limit.
  void SetLowSpeedLimit(int32_t bytes_per_second, int32_t seconds) {
    FLowSpeedLimit = bytes_per_second;
    FLowSpeedTime = seconds;
  }
  // The whole fetch fails when it takes longer than this; 0: no limit.
  void SetTimeLimit(int32_t seconds) { FTimeLimit = seconds; }
  // Stops a running transfer within about a second, also while the server sends nothing; the
  // fetch then ends with an error event and a completion event as an aborted one does.
  void Stop() { FStopRequested = true; }

  // A check of the delivered content, run on the fetch thread once the body has arrived whole:
  // a non-empty result fails the fetch with that message (error kind fekNotVerified).
  void SetContentCheck(std::function<TMessage()> check) { FContentCheck = std::move(check); }

  // Starts the fetch thread; an object fetches once.
  void Start();

  int32_t ConnectTimeout() const { return FConnectTimeout; }
  const std::string& URL() const { return FURL; }
  const std::string& ContentFile() const { return FContentFile; }
  // The results, meant to be read in the event handlers.
  bool Success() const { return FSuccess; }
  const TMessage& ErrorMessage() const { return FErrorMessage; }
  uint8_t ErrorKind() const { return FErrorKind; }
  const std::string& ContentString() const { return FContentString; }
  uint64_t WorkPosition() const { return FWorkPosition; }
  uint32_t WorkMax() const { return FWorkMax; }
  // Set at the very end of the thread body, after the completion event.
  bool Finished() const { return FFinished.load(); }

 private:
  struct TTransfer;

  void Execute();
  void Fetch(TTransfer& transfer);
  void Deliver(TTransfer& transfer);
  void Fail(const TMessage& message);
  void Synchronized(const std::function<void()>& call);
  bool Work(uint64_t position, uint64_t maximum);
  std::string TemporaryFile() const { return FContentFile + ".tmp"; }

  TSynchronize FSynchronize;
  TProgressEvent FOnProgress;
  uint64_t FWorkPosition = 0;
  uint32_t FWorkMax = 0;
  std::string FContentFile;
  TContentDestination FContentDestination = cdString;
  TMessage FErrorMessage;
  std::string FContentString;
  std::string FURL;
  TErrorEvent FOnError;
  TDoneEvent FOnDone;
  bool FSuccess = false;
  TProxyData FProxyData;
  int32_t FConnectTimeout = 0;
  std::atomic<bool> FFinished{false};
  std::ostream* FUserContentStream = nullptr;
  uint8_t FErrorKind = 0;
  bool FAllowPlainHttp = false;
  std::string FCACertificatesFile;
  uint64_t FMaxContentSize = kDefaultMaxContentSize;
  int32_t FLowSpeedLimit = kLowSpeedLimit;
  int32_t FLowSpeedTime = kLowSpeedTime;
  int32_t FTimeLimit = 0;
  std::function<TMessage()> FContentCheck;
  std::atomic<bool> FStopRequested{false};
  std::thread FThread;
};

}  // namespace plorvane::update
