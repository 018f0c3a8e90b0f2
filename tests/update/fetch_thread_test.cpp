// The fetch thread against servers on 127.0.0.1: destinations, gzip bodies, failures, Abort,
// an unwritable folder and a proxy.

#include "update/fetch_thread.h"

#include <sstream>

#include "update/archive_test_support.h"
#include "update/fetch_test_support.h"
#include "update/gzip_test_support.h"

namespace plorvane::update::test {
namespace {

// What the events of one fetch told, in order.
struct TEvents {
  std::vector<std::string> order;  // "progress", "error", "done"
  std::string error;
  uint8_t error_kind = 0;
  bool success = false;
  bool on_main_thread = true;
  std::vector<std::pair<uint32_t, uint32_t>> progress;
};

class FetchTest : public ::testing::Test {
 protected:
  // A fetch whose events are recorded; `abort_at_first_progress` answers the first progress
  // event with Abort.
  std::unique_ptr<TAsyncUrl> NewFetch(const std::string& url, bool abort_at_first_progress = false) {
    auto fetch = std::make_unique<TAsyncUrl>(loop.Synchronize(), 5000);
    const auto main = std::this_thread::get_id();
    fetch->SetURL(url);
    fetch->SetOnProgress(
        [this, main, abort_at_first_progress](TAsyncUrl&, uint32_t position, uint32_t maximum, bool& abort) {
          events.on_main_thread &= std::this_thread::get_id() == main;
          events.order.push_back("progress");
          events.progress.emplace_back(position, maximum);
          abort = abort_at_first_progress;
        });
    fetch->SetOnError([this, main](TAsyncUrl&, const TMessage& message, uint8_t kind) {
      events.on_main_thread &= std::this_thread::get_id() == main;
      events.order.push_back("error");
      events.error = message.English();
      events.error_kind = kind;
    });
    fetch->SetOnDone([this, main](TAsyncUrl&, bool success) {
      events.on_main_thread &= std::this_thread::get_id() == main;
      events.order.push_back("done");
      events.success = success;
    });
    return fetch;
  }

  void Run(TAsyncUrl& fetch) {
    fetch.Start();
    ASSERT_TRUE(loop.RunUntil([&] { return fetch.Finished(); })) << "the fetch did not end";
    EXPECT_TRUE(events.on_main_thread);
    ASSERT_FALSE(events.order.empty());
    EXPECT_EQ(events.order.back(), "done");
    EXPECT_EQ(std::count(events.order.begin(), events.order.end(), "done"), 1);
    EXPECT_LE(std::count(events.order.begin(), events.order.end(), "error"), 1);
    const auto error = std::find(events.order.begin(), events.order.end(), "error");
    EXPECT_TRUE(std::all_of(error, events.order.end(), [](const std::string& e) { return e != "progress"; }));
    EXPECT_EQ(events.success, error == events.order.end());
  }

  TMainLoop loop;
  TEvents events;
  TSandbox sandbox;
};

std::string FileName(const TSandbox& sandbox, const std::string& name) { return (sandbox.Root() / name).string(); }

TEST_F(FetchTest, BodiesArriveAsSentOrDecodedFromGzip) {
  std::string text;
  for (int i = 0; i < 30000; ++i) text += "[update] line " + std::to_string(i) + "\r\n";
  const std::string gzip = GzipMember(text, {"", "update.inf", "a comment", false});
  THttpServer http;
  std::vector<std::string> agents;
  http.server.Get("/plain", [&](const httplib::Request& request, httplib::Response& response) {
    agents.push_back(request.get_header_value("User-Agent"));
    response.set_content(text, "text/plain");
  });
  http.server.Get("/gzip", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(gzip, "text/plain");
    response.set_header("Content-Encoding", "gzip");
  });
  http.server.Get("/GZIP", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(gzip, "text/plain");
    response.set_header("Content-Encoding", "GZip");
  });
  http.server.Get("/raw-gzip", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(gzip, "application/gzip");  // no encoding: stored as received
  });
  http.Start();

  struct TCase {
    std::string path;
    std::string expected;
  } cases[] = {{"/plain", text}, {"/gzip", text}, {"/GZIP", text}, {"/raw-gzip", gzip}};
  for (const TCase& c : cases) {
    for (const TContentDestination destination : {cdFile, cdString, cdUserDefionedStream}) {
      SCOPED_TRACE(c.path + " destination " + std::to_string(destination));
      events = {};
      const std::string target = FileName(sandbox, "body");
      WriteFile(target, "an older file");
      std::ostringstream stream;
      stream << "kept:";
      auto fetch = NewFetch(http.Url(c.path));
      fetch->SetContentDestination(destination);
      fetch->SetContentFile(target);
      fetch->SetUserContentStream(&stream);
      Run(*fetch);
      ASSERT_TRUE(events.success) << events.error;
      EXPECT_FALSE(events.progress.empty());
      EXPECT_EQ(events.progress.back().first, events.progress.back().second);
      EXPECT_EQ(events.progress.back().first, c.path == "/plain" ? text.size() : gzip.size());
      const std::string got = destination == cdFile     ? ReadFile(target)
                              : destination == cdString ? fetch->ContentString()
                                                        : stream.str().substr(5);
      EXPECT_EQ(got, c.expected);
      EXPECT_FALSE(fs::exists(target + ".tmp"));
    }
  }
  ASSERT_FALSE(agents.empty());
  EXPECT_EQ(agents.front(), "Mozilla/4.0 (compatible)");
}

TEST_F(FetchTest, FailuresKeepTheOldFile) {
  THttpServer http;
  http.server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
    response.status = 404;
    response.set_content("no such file", "text/plain");
  });
  http.server.Get("/not-gzip", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<html>plain text</html>", "text/html");
    response.set_header("Content-Encoding", "gzip");
  });
  http.server.Get("/moved", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("https://elsewhere.example/plorvane_pro.dat");
  });
  http.server.Get("/bomb", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(GzipMember(std::string(8 << 20, 'z')), "text/plain");
    response.set_header("Content-Encoding", "gzip");
  });
  http.Start();
  struct TCase {
    std::string url;
    std::string message;
    uint8_t kind;
  } cases[] = {
      {http.Url("/missing"), "HTTP/1.1 404 Not Found", fekConnection},
      {http.Url("/not-gzip"), "not gzip data", fekConnection},
      {http.Url("/bomb"), "decodes to more than 1048576 bytes", fekConnection},
      {http.Url("/moved"), "(https://elsewhere.example/plorvane_pro.dat); redirects are not followed", fekRefused},
      {"ftp://127.0.0.1/file", "only http and https", fekRefused},
      {"file:///etc/passwd", "only http and https", fekRefused},
      // Nothing listens on port 1 of this machine.
      {"http://127.0.0.1:1/", "127.0.0.1", fekConnection},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.url);
    events = {};
    const std::string target = FileName(sandbox, "kept.dat");
    WriteFile(target, "the old file");
    auto fetch = NewFetch(c.url);
    fetch->SetContentDestination(cdFile);
    fetch->SetContentFile(target);
    fetch->SetMaxContentSize(1 << 20);
    Run(*fetch);
    EXPECT_FALSE(events.success);
    EXPECT_NE(events.error.find(c.message), std::string::npos) << events.error;
    EXPECT_EQ(events.error_kind, c.kind);
    EXPECT_EQ(ReadFile(target), "the old file");
    EXPECT_FALSE(fs::exists(target + ".tmp"));
  }
}

TEST_F(FetchTest, APlantedLinkAtTheTemporaryNameIsReplacedNotFollowed) {
  THttpServer http;
  http.server.Get("/file", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("the archive", "application/octet-stream");
  });
  http.Start();
  const std::string outside = FileName(sandbox, "victim");
  WriteFile(outside, "someone else's file");
  const std::string target = FileName(sandbox, "plorvane_pro.dat");
  fs::create_symlink(outside, target + ".tmp");
  auto fetch = NewFetch(http.Url("/file"));
  fetch->SetContentDestination(cdFile);
  fetch->SetContentFile(target);
  Run(*fetch);
  EXPECT_TRUE(events.success) << events.error;
  EXPECT_EQ(ReadFile(outside), "someone else's file");
  EXPECT_EQ(ReadFile(target), "the archive");
  EXPECT_FALSE(fs::is_symlink(target));
}

// A server that sends its head and `first` bytes of a larger body, then a byte every `pause`
// (or nothing more when `pause` is 0) until the client goes: it never ends the transfer itself.
TSocketServer::TServe Trickle(size_t first, std::chrono::milliseconds pause) {
  return [first, pause](int client, const std::atomic<bool>& stopping) {
    TSocketServer::ReadHead(client);
    TSocketServer::SendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(first, 'a'));
    if (pause.count() == 0) return TSocketServer::Hold(client, stopping);
    while (!stopping) {
      std::this_thread::sleep_for(pause);
      if (send(client, "a", 1, MSG_NOSIGNAL) != 1) return;
    }
  };
}

TEST_F(FetchTest, AStalledOrTricklingTransferEndsSoon) {
  enum class TEnd { Stop, LowSpeed, TimeLimit };
  struct TCase {
    std::string name;
    std::chrono::milliseconds pause;
    TEnd end;
    std::string message;
    uint8_t kind;
  } cases[] = {
      {"stop during a stall", std::chrono::milliseconds(0), TEnd::Stop, "stopped", fekConnection},
      {"a byte a second is below the low-speed limit", std::chrono::milliseconds(1000), TEnd::LowSpeed, "too slow",
       fekTooSlow},
      {"a steady trickle passes the time limit", std::chrono::milliseconds(100), TEnd::TimeLimit, "timed out",
       fekTooSlow},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    events = {};
    TSocketServer server(Trickle(100, c.pause));
    auto fetch = NewFetch(server.Url("/plorvane_pro.dat"));
    fetch->SetContentDestination(cdFile);
    fetch->SetContentFile(FileName(sandbox, "plorvane_pro.dat"));
    if (c.end == TEnd::LowSpeed) fetch->SetLowSpeedLimit(1000, 2);
    if (c.end == TEnd::TimeLimit) fetch->SetTimeLimit(2);
    fetch->Start();
    if (c.end == TEnd::Stop) {
      loop.RunUntil([&] { return !events.progress.empty(); });
      fetch->Stop();
    }
    // The server never ends these transfers: they end by the stop or the limit, or not at all.
    ASSERT_TRUE(loop.RunUntil([&] { return fetch->Finished(); }));
    EXPECT_FALSE(events.success);
    EXPECT_NE(events.error.find(c.message), std::string::npos) << events.error;
    EXPECT_EQ(events.error_kind, c.kind);
    EXPECT_FALSE(fs::exists(FileName(sandbox, "plorvane_pro.dat")));
  }
}

TEST_F(FetchTest, DestinationWithoutTargetFailsBeforeAnyRequest) {
  TSocketServer server(Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
  for (const TContentDestination destination : {cdFile, cdUserDefionedStream}) {
    events = {};
    auto fetch = NewFetch(server.Url("/x"));
    fetch->SetContentDestination(destination);
    Run(*fetch);
    EXPECT_EQ(events.order, (std::vector<std::string>{"error", "done"}));
    EXPECT_EQ(events.error, destination == cdFile ? kMessageNoContentFile : kMessageNoUserStream);
  }
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(FetchTest, UnwritableFolderIsErrorKindOneWithoutRequest) {
  TSocketServer server(Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
  // A plain file where the folder should be: no one can create files in it.
  const fs::path not_a_folder = sandbox.Root() / "update";
  WriteFile(not_a_folder, "a file");
  auto fetch = NewFetch(server.Url("/x"));
  fetch->SetContentDestination(cdFile);
  fetch->SetContentFile((not_a_folder / "plorvane_pro.dat").string());
  Run(*fetch);
  EXPECT_EQ(events.order, (std::vector<std::string>{"error", "done"}));
  EXPECT_EQ(events.error_kind, 1);
  EXPECT_EQ(fetch->ErrorKind(), 1);
  EXPECT_NE(events.error.find("plorvane_pro.dat.tmp"), std::string::npos) << events.error;
  EXPECT_EQ(server.Connections(), 0);
}

TEST_F(FetchTest, AbortInTheFirstProgressEventEndsAStalledTransfer) {
  TSocketServer server([](int client, const std::atomic<bool>& stopping) {
    TSocketServer::ReadHead(client);
    TSocketServer::SendAll(client, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n" + std::string(1000, 'a'));
    TSocketServer::Hold(client, stopping);
  });
  const std::string target = FileName(sandbox, "plorvane_pro.dat");
  auto fetch = NewFetch(server.Url("/archive"), true);
  fetch->SetContentDestination(cdFile);
  fetch->SetContentFile(target);
  Run(*fetch);
  EXPECT_EQ(events.order, (std::vector<std::string>{"progress", "error", "done"}));
  EXPECT_EQ(events.progress.front().second, 1000000u);
  EXPECT_FALSE(fs::exists(target));
  fetch.reset();
  EXPECT_FALSE(fs::exists(target + ".tmp"));
}

TEST_F(FetchTest, BodyLongerOrShorterThanContentLength) {
  TSocketServer longer(Answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nHelloEXTRA BYTES"));
  auto fetch = NewFetch(longer.Url("/longer"));
  Run(*fetch);
  ASSERT_TRUE(events.success) << events.error;
  EXPECT_EQ(fetch->ContentString(), "Hello") << "bytes after the announced length are not part of the body";

  events = {};
  TSocketServer shorter(Answer("HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\nHello"));
  const std::string target = FileName(sandbox, "short.dat");
  fetch = NewFetch(shorter.Url("/shorter"));
  fetch->SetContentDestination(cdFile);
  fetch->SetContentFile(target);
  Run(*fetch);
  EXPECT_FALSE(events.success);
  EXPECT_FALSE(fs::exists(target)) << "a partial body never becomes the content file";
}

TEST_F(FetchTest, ProxyCarriesTheRequest) {
  THttpServer http;
  http.server.Get("/update.inf", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("[update]\r\nnewversion=2.0.0.0\r\n", "text/plain");
  });
  http.Start();
  TForwardingProxy proxy;
  auto fetch = NewFetch(http.Url("/update.inf"));
  TProxyData data;
  data.UseProxy = true;
  data.ProxyServer = "127.0.0.1";
  data.ProxyPort = proxy.Port();
  data.ProxyUser = "maintainer";
  data.ProxyPassword = "secret";
  fetch->SetProxyData(data);
  Run(*fetch);
  ASSERT_TRUE(events.success) << events.error;
  EXPECT_EQ(fetch->ContentString(), "[update]\r\nnewversion=2.0.0.0\r\n");
  ASSERT_EQ(proxy.RequestLines().size(), 1u);
  EXPECT_EQ(proxy.RequestLines()[0], "GET " + http.Url("/update.inf") + " HTTP/1.1");
  // "maintainer:secret" in Base64.
  EXPECT_NE(proxy.Heads()[0].find("Proxy-Authorization: Basic bWFpbnRhaW5lcjpzZWNyZXQ="), std::string::npos);
}

}  // namespace
}  // namespace plorvane::update::test
