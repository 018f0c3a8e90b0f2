// Drawings read in a child process (Linux): the child is forked with the drawing's bytes at hand,
// closes every descriptor but its end of a socket pair, limits its processor time, memory and file sizes,
// and installs a system call filter that lets it read, allocate memory, run threads and write to
// its socket, but not open files for writing, start programs, connect anywhere or signal others.
// It then answers the parent's requests: first the drawing's size, then one picture per size.
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/drawing_child.h"
#include "engine/errors.h"

namespace plorvane {

namespace {

// Answers of the child: a size (and for a picture, its pixels row by row) or a message.
constexpr uint32_t kAnswerPicture = 0;
constexpr uint32_t kAnswerMessage = 1;
constexpr uint32_t kMaxMessageBytes = 4096;

// Writes to the other end, which may have gone: no SIGPIPE, just false.
bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t written = ::send(fd, bytes, size, MSG_NOSIGNAL);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Reads exactly `size` bytes; false at the end of the pipe.
bool ReadAll(int fd, void* data, size_t size) {
  auto* bytes = static_cast<uint8_t*>(data);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// ---- The child ----

[[noreturn]] void Quit() { ::_exit(0); }

void SendMessage(int fd, const std::string& text) {
  const uint32_t header[2] = {kAnswerMessage, static_cast<uint32_t>(std::min<size_t>(text.size(), kMaxMessageBytes))};
  if (!WriteAll(fd, header, sizeof header) || !WriteAll(fd, text.data(), header[1])) Quit();
}

void SendPicture(int fd, const TBitmap& bitmap, int width, int height) {
  const int32_t header[3] = {static_cast<int32_t>(kAnswerPicture), width, height};
  if (!WriteAll(fd, header, sizeof header)) Quit();
  for (int y = 0; y < height; ++y) {
    if (!WriteAll(fd, bitmap.ScanLine(y), static_cast<size_t>(width) * 4)) Quit();
  }
}

// Keeps descriptors 0 to 2 (0 and 1 on /dev/null) and the socket; closes everything else the
// program had open.
void KeepOnlySocket(int socket) {
  const int nothing = ::open("/dev/null", O_RDWR);
  if (nothing >= 0) {
    ::dup2(nothing, 0);
    ::dup2(nothing, 1);
    if (nothing > 2 && nothing != socket) ::close(nothing);
  }
  if (socket > 3) ::close_range(3, static_cast<unsigned>(socket) - 1, 0);
  ::close_range(static_cast<unsigned>(socket) + 1, ~0U, 0);
}

// The size of the address space now, from /proc.
size_t AddressSpaceBytes() {
  FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return 0;
  unsigned long pages = 0;
  const bool read = std::fscanf(file, "%lu", &pages) == 1;
  std::fclose(file);
  return read ? pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

bool SetLimit(int resource, rlim_t soft, rlim_t hard) {
  const rlimit limit{soft, hard};
  return ::setrlimit(resource, &limit) == 0;
}

bool LimitResources(const TDrawingChildLimits& limits) {
  const size_t start = AddressSpaceBytes();
  const auto cpu = static_cast<rlim_t>(limits.CpuSeconds);
  // The memory limit counts the address space the child starts with (the program's libraries
  // and, under the address sanitizer, its shadow memory) and the budget on top of it.
  return start > 0 && SetLimit(RLIMIT_CORE, 0, 0) && SetLimit(RLIMIT_CPU, cpu, cpu + 1) &&
         SetLimit(RLIMIT_AS, start + limits.MemoryBytes, start + limits.MemoryBytes) && SetLimit(RLIMIT_FSIZE, 0, 0);
}

// Conditions on argument `index` of a system call.
scmp_arg_cmp Masked(unsigned index, scmp_datum_t mask, scmp_datum_t value) {
  return scmp_arg_cmp{index, SCMP_CMP_MASKED_EQ, mask, value};
}
scmp_arg_cmp Equal(unsigned index, scmp_datum_t value) { return scmp_arg_cmp{index, SCMP_CMP_EQ, value, 0}; }

// The system calls the drawing libraries need to read a drawing and draw it with their threads;
// every other call fails with "operation not permitted". Pipes inside the process are allowed:
// libraries use them to wake their threads, and the sanitizers to test memory before reading it.
bool FilterSystemCalls() {
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
  scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ERRNO(EPERM));
  if (filter == nullptr) return false;
  bool ok = true;
  const auto allow = [&](int call) { ok = ok && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 0) == 0; };
  for (const int call : {SCMP_SYS(read),
                         SCMP_SYS(readv),
                         SCMP_SYS(pread64),
                         SCMP_SYS(write),
                         SCMP_SYS(writev),
                         SCMP_SYS(sendto),
                         SCMP_SYS(recvfrom),
                         SCMP_SYS(close),
                         SCMP_SYS(lseek),
                         SCMP_SYS(fstat),
                         SCMP_SYS(newfstatat),
                         SCMP_SYS(statx),
                         SCMP_SYS(stat),
                         SCMP_SYS(lstat),
                         SCMP_SYS(getdents64),
                         SCMP_SYS(readlink),
                         SCMP_SYS(readlinkat),
                         SCMP_SYS(access),
                         SCMP_SYS(faccessat),
                         SCMP_SYS(faccessat2),
                         SCMP_SYS(fcntl),
                         SCMP_SYS(getcwd),
                         SCMP_SYS(fadvise64),
                         SCMP_SYS(brk),
                         SCMP_SYS(munmap),
                         SCMP_SYS(mremap),
                         SCMP_SYS(madvise),
                         SCMP_SYS(futex),
                         SCMP_SYS(set_robust_list),
                         SCMP_SYS(rseq),
                         SCMP_SYS(sched_yield),
                         SCMP_SYS(sched_getaffinity),
                         SCMP_SYS(getpid),
                         SCMP_SYS(gettid),
                         SCMP_SYS(getuid),
                         SCMP_SYS(geteuid),
                         SCMP_SYS(getgid),
                         SCMP_SYS(getegid),
                         SCMP_SYS(getrandom),
                         SCMP_SYS(clock_gettime),
                         SCMP_SYS(clock_getres),
                         SCMP_SYS(gettimeofday),
                         SCMP_SYS(nanosleep),
                         SCMP_SYS(clock_nanosleep),
                         SCMP_SYS(rt_sigprocmask),
                         SCMP_SYS(rt_sigaction),
                         SCMP_SYS(rt_sigreturn),
                         SCMP_SYS(sigaltstack),
                         SCMP_SYS(uname),
                         SCMP_SYS(sysinfo),
                         SCMP_SYS(poll),
                         SCMP_SYS(ppoll),
                         SCMP_SYS(eventfd2),
                         SCMP_SYS(pipe2),
                         SCMP_SYS(pipe),
                         SCMP_SYS(membarrier),
                         SCMP_SYS(getrlimit),
                         SCMP_SYS(exit),
                         SCMP_SYS(exit_group)}) {
    allow(call);
  }
  const auto allowWhen = [&](int call, scmp_arg_cmp condition) {
    ok = ok && ::seccomp_rule_add(filter, SCMP_ACT_ALLOW, call, 1, condition) == 0;
  };
  // Files are opened for reading only (fonts, their configuration and caches).
  allowWhen(SCMP_SYS(openat), Masked(2, O_ACCMODE | O_CREAT | O_TRUNC, O_RDONLY));
  allowWhen(SCMP_SYS(open), Masked(1, O_ACCMODE | O_CREAT | O_TRUNC, O_RDONLY));
  // Memory, but no new code.
  allowWhen(SCMP_SYS(mmap), Masked(2, PROT_EXEC, 0));
  allowWhen(SCMP_SYS(mprotect), Masked(2, PROT_EXEC, 0));
  // Threads of its own, but no other process; the newer clone3 cannot be inspected, so the C
  // library is told it is missing and falls back to clone.
  allowWhen(SCMP_SYS(clone), Masked(0, CLONE_THREAD, CLONE_THREAD));
  ok = ok && ::seccomp_rule_add(filter, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
  // Signals only to itself (an abort), threads named, limits read but not raised.
  allowWhen(SCMP_SYS(tgkill), Equal(0, static_cast<scmp_datum_t>(::getpid())));
  allowWhen(SCMP_SYS(prctl), Equal(0, PR_SET_NAME));
  allowWhen(SCMP_SYS(prctl), Equal(0, PR_GET_NAME));
  allowWhen(SCMP_SYS(prlimit64), Equal(2, 0));
  ok = ok && ::seccomp_load(filter) == 0;
  ::seccomp_release(filter);
  return ok;
}

[[noreturn]] void RunChild(const TDrawingOpener& open, int socket, const TDrawingChildLimits& limits,
                           std::string_view kind) {
  KeepOnlySocket(socket);
  // A library's fault ends the process with its signal, which the parent names, also where the
  // program had handlers of its own for them.
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXCPU}) std::signal(signal, SIG_DFL);
  if (!LimitResources(limits) || !FilterSystemCalls()) {
    SendMessage(socket, fmt::format("{} cannot be drawn: its drawing process cannot be limited", kind));
    Quit();
  }
  std::unique_ptr<TDrawing> drawing;
  try {
    drawing = open();
    if (!drawing) throw EInvalidGraphic("the drawing cannot be read");
  } catch (const std::exception& error) {
    SendMessage(socket, error.what());
    Quit();
  } catch (...) {
    SendMessage(socket, "the drawing cannot be read");
    Quit();
  }
  const int32_t size[3] = {static_cast<int32_t>(kAnswerPicture), drawing->Width(), drawing->Height()};
  if (!WriteAll(socket, size, sizeof size)) Quit();
  for (;;) {
    int32_t request[2];
    if (!ReadAll(socket, request, sizeof request)) Quit();
    try {
      const TBitmap picture = drawing->DrawAt(request[0], request[1]);
      if (picture.Width() != request[0] || picture.Height() != request[1] || picture.PixelFormat() != pf32bit) {
        throw EInvalidGraphic("the drawing came out at a wrong size");
      }
      SendPicture(socket, picture, request[0], request[1]);
    } catch (const std::exception& error) {
      SendMessage(socket, error.what());
    } catch (...) {
      SendMessage(socket, "the drawing cannot be drawn at this size");
    }
  }
}

// ---- The parent ----

class TChildDrawing : public TDrawing {
 public:
  TChildDrawing(pid_t pid, int socket, std::string_view kind, const TDrawingChildLimits& limits)
      : FPid(pid), FSocket(socket), FKind(kind), FLimits(limits) {}

  ~TChildDrawing() override {
    ::close(FSocket);
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      int status = 0;
      while (::waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
      }
    }
  }

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }

  // Reads the child's first answer, the drawing's size; throws its message.
  void ReadSize() {
    const std::lock_guard lock(FLock);
    StartWaiting();
    ReadAnswer(FWidth, FHeight);
  }

  TBitmap DrawAt(int width, int height) override {
    const std::lock_guard lock(FLock);
    if (!FFailure.Empty()) throw EInvalidGraphic(FFailure);
    const int32_t request[2] = {width, height};
    if (!WriteAll(FSocket, request, sizeof request)) Fail();
    StartWaiting();
    int answeredWidth = 0;
    int answeredHeight = 0;
    ReadAnswer(answeredWidth, answeredHeight);
    if (answeredWidth != width || answeredHeight != height) Fail();
    TBitmap picture(width, height, pf32bit);
    for (int y = 0; y < height; ++y) Receive(picture.ScanLine(y), static_cast<size_t>(width) * 4);
    return picture;
  }

 private:
  // Reads the head of an answer: a size, or a message that is thrown.
  void ReadAnswer(int& width, int& height) {
    uint32_t kind = 0;
    Receive(&kind, sizeof kind);
    if (kind == kAnswerMessage) {
      uint32_t length = 0;
      Receive(&length, sizeof length);
      if (length > kMaxMessageBytes) Fail();
      std::string text(length, '\0');
      Receive(text.data(), length);
      throw EInvalidGraphic(TMessage::Text(text));
    }
    int32_t size[2] = {0, 0};
    Receive(size, sizeof size);
    if (kind != kAnswerPicture || size[0] < 1 || size[1] < 1) Fail();
    width = size[0];
    height = size[1];
  }

  // An answer is awaited from now on, for at most the limit.
  void StartWaiting() { FDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(FLimits.WaitSeconds); }

  // Reads `size` bytes of the awaited answer.
  void Receive(void* data, size_t size) {
    auto* bytes = static_cast<uint8_t*>(data);
    while (size > 0) {
      // Without a wait limit only the processor time limit ends a child that does not answer.
      const bool limited = FLimits.WaitSeconds > 0;
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(FDeadline - std::chrono::steady_clock::now()).count();
      pollfd wait{FSocket, POLLIN, 0};
      const int ready = !limited ? ::poll(&wait, 1, -1) : left > 0 ? ::poll(&wait, 1, static_cast<int>(left)) : 0;
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) {
        ::kill(FPid, SIGKILL);
        FFailure = TMessage::Format("{} cannot be drawn: its drawing library took longer than {} seconds", FKind,
                                    FLimits.WaitSeconds);
        Fail();
      }
      const ssize_t got = ready > 0 ? ::read(FSocket, bytes, size) : -1;
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) Fail();
      bytes += got;
      size -= static_cast<size_t>(got);
    }
  }

  // The child is gone or answered nonsense: it is ended and the drawing fails from now on.
  [[noreturn]] void Fail() {
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      int status = 0;
      while (::waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
      }
      FPid = 0;
      if (FFailure.Empty()) FFailure = TMessage::Format("{} cannot be drawn: {}", FKind, Describe(status));
    }
    if (FFailure.Empty()) FFailure = TMessage::Format("{} cannot be drawn: its drawing process stopped", FKind);
    throw EInvalidGraphic(FFailure);
  }

  TMessage Describe(int status) const {
    if (WIFSIGNALED(status)) {
      const int signal = WTERMSIG(status);
      if (signal == SIGXCPU) {
        return TMessage::Format("its drawing library took more than {} seconds of processor time", FLimits.CpuSeconds);
      }
      if (signal == SIGKILL) return TMessage::Format("its drawing library was stopped at its limits");
      const char* name = ::sigabbrev_np(signal);
      return TMessage::Format("its drawing library crashed (SIG{})", name != nullptr ? name : std::to_string(signal));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      return TMessage::Format("its drawing process stopped (exit code {})", WEXITSTATUS(status));
    }
    return TMessage::Format("its drawing process answered wrongly");
  }

  pid_t FPid;
  int FSocket;
  std::chrono::steady_clock::time_point FDeadline;
  std::string FKind;
  TDrawingChildLimits FLimits;
  std::mutex FLock;
  TMessage FFailure;
  int FWidth = 0;
  int FHeight = 0;
};

}  // namespace

std::unique_ptr<TDrawing> OpenDrawingInChild(const TDrawingOpener& open, std::string_view kind) {
  const TDrawingChildLimits limits = GetDrawingChildLimits();
  if (!limits.Enabled) return nullptr;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    throw EInvalidGraphic("{} cannot be drawn: no connection to a drawing process can be made", kind);
  }
  const pid_t pid = ::fork();
  if (pid == 0) RunChild(open, ends[1], limits, kind);
  ::close(ends[1]);
  if (pid < 0) {
    ::close(ends[0]);
    throw EInvalidGraphic("{} cannot be drawn: no process can be started for it", kind);
  }
  auto drawing = std::make_unique<TChildDrawing>(pid, ends[0], kind, limits);
  drawing->ReadSize();
  return drawing;
}

}  // namespace plorvane
