// The update page against servers on 127.0.0.1 started here: no update, a signed update
// downloaded and installed, cancel, failures with their log, the automatic run, the proxy page,
// https with a certificate authority made by the test, and bad input.

#include "app/update/update_page.h"

#include <httplib.h>
#include <poll.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "app/main/main_window.h"
#include "app/settings/settings_store.h"
#include "app/update/update_dialog.h"
#include "app/update/update_hooks.h"
#include "app/update/update_panel_logic.h"
#include "app/widgets/message_box.h"
#include "app_test_support.h"
#include "common/ini_file.h"
#include "common/version_resource.h"
#include "tests/update/program_file_test_support.h"
#include "update/mkupdate/archive_writer.h"
#include "update/signature.h"
#include "update/update_agent.h"

using namespace plorvane;
using namespace plorvane::update;

namespace {

QtMessageHandler previousHandler = nullptr;
// The offscreen platform cannot fade windows; its warning about it is noise here.
void DropOpacityWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("does not support setting window opacity")) return;
  previousHandler(type, context, text);
}

std::string Text(std::span<const uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

void WriteBytes(const QString& path, const std::string& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

std::string ReadBytes(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A program file carrying a fixed-file-info record of the given release.
void WriteProgram(const QString& path, const TVersionParts& v) {
  WriteBytes(path, plorvane::test::ProgramFileBytes(v));
}

// A cpp-httplib server (plain or with a certificate) on 127.0.0.1 serving a table of files.
// A path may be served slowly, so that a transfer can be watched and cancelled.
class TUpdateServer {
 public:
  explicit TUpdateServer(std::unique_ptr<httplib::Server> server) : FServer(std::move(server)) {
    FServer->Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      std::string content;
      std::string slow;
      {
        std::lock_guard lock(FMutex);
        Requests.push_back(request.path);
        const auto it = Files.find(request.path);
        if (it == Files.end()) {
          response.status = 404;
          return;
        }
        content = it->second;
        slow = SlowPath;
      }
      if (request.path != slow) {
        response.set_content(content, "application/octet-stream");
        return;
      }
      response.set_content_provider(content.size(), "application/octet-stream",
                                    [this, content](size_t offset, size_t, httplib::DataSink& sink) {
                                      if (FStopping) return false;
                                      std::this_thread::sleep_for(std::chrono::milliseconds(40));
                                      const size_t n = std::min<size_t>(4096, content.size() - offset);
                                      sink.write(content.data() + offset, n);
                                      return true;
                                    });
    });
    FPort = FServer->bind_to_any_port("127.0.0.1");
    FThread = std::thread([this] { FServer->listen_after_bind(); });
    for (int i = 0; i < 500 && !FServer->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ~TUpdateServer() {
    FStopping = true;
    FServer->stop();
    FThread.join();
  }
  void Publish(const std::string& path, const std::string& content) {
    std::lock_guard lock(FMutex);
    Files[path] = content;
  }
  void ClearRequests() {
    std::lock_guard lock(FMutex);
    Requests.clear();
  }
  std::vector<std::string> RequestsMade() {
    std::lock_guard lock(FMutex);
    return Requests;
  }
  std::string Url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(FPort) + path;
  }

  void SetSlowPath(const std::string& path) {
    std::lock_guard lock(FMutex);
    SlowPath = path;
  }

 private:
  std::map<std::string, std::string> Files;
  std::vector<std::string> Requests;
  std::string SlowPath;
  std::unique_ptr<httplib::Server> FServer;
  std::mutex FMutex;
  std::atomic<bool> FStopping{false};
  int FPort = 0;
  std::thread FThread;
};

// One connection at a time on 127.0.0.1, answered by `serve` (raw bytes).
class TRawServer {
 public:
  explicit TRawServer(std::function<void(int)> serve) : FServe(std::move(serve)) {
    FListen = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(FListen, reinterpret_cast<sockaddr*>(&address), length);
    listen(FListen, 4);
    getsockname(FListen, reinterpret_cast<sockaddr*>(&address), &length);
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] {
      while (!FStopping) {
        pollfd fd{FListen, POLLIN, 0};
        if (poll(&fd, 1, 50) <= 0) continue;
        const int client = accept(FListen, nullptr, nullptr);
        if (client < 0) continue;
        FServe(client);
        close(client);
      }
    });
  }
  ~TRawServer() {
    FStopping = true;
    FThread.join();
    close(FListen);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(FPort) + path; }
  int Port() const { return FPort; }

  static std::string ReadHead(int client) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos) {
      pollfd fd{client, POLLIN, 0};
      if (poll(&fd, 1, 5000) <= 0) break;
      const ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      head.append(buffer, static_cast<size_t>(got));
    }
    return head;
  }
  static bool Send(int client, const std::string& bytes) {
    return send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  std::atomic<bool> FStopping{false};

 private:
  std::function<void(int)> FServe;
  int FListen = -1;
  int FPort = 0;
  std::thread FThread;
};

}  // namespace

class UpdatePageTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir FRoot;
  TKeyPair FKeys{};
  QString FProgram;
  QString FUpdateFolder;
  std::vector<uint8_t> FArchive;
  std::vector<std::string> FStarted;
  int FClosed = 0;
  std::unique_ptr<TUpdateServer> FHttp;

  QString Folder(const QString& name) const { return QDir(FUpdateFolder).filePath(name); }

  void PublishRelease(TUpdateServer& server, const std::string& scheme, const std::string& version) {
    server.Publish("/plorvane_pro.dat", Text(FArchive));
    server.Publish(
        "/plorvane_pro.dat.sig",
        Text(SignDetached(SignedMessage(update::TSignedKind::Archive, FArchive, version), FKeys.secret_key)));
    const std::string manifest = "[update]\r\nnewversion=" + version +
                                 "\r\nlocalversion=plorvane\r\nupdateurl=" + server.Url(scheme, "/plorvane_pro.dat") +
                                 "\r\n";
    server.Publish(kManifestPath, manifest);
    server.Publish(std::string(kManifestPath) + ".sig",
                   Text(SignDetached(SignedMessage(update::TSignedKind::Manifest,
                                                   std::vector<uint8_t>(manifest.begin(), manifest.end()), ""),
                                     FKeys.secret_key)));
  }

  // A panel set up as the main window sets it up, answering the automatic run's question.
  std::unique_ptr<TqmxSmartUpdate> NewPanel(const std::string& manifest_url, bool auto_check = false,
                                            std::optional<bool> answer = std::nullopt, int* accepted = nullptr) {
    auto panel = std::make_unique<TqmxSmartUpdate>();
    panel->OnConfirm = [answer](const QString&) { return answer.value_or(false); };
    panel->SetupUpdatePanel(
        nullptr, -1, -1, QString::fromStdString(manifest_url), "https://example.invalid/product", "Plorvane Pro",
        auto_check, nullptr, nullptr,
        [accepted] {
          if (accepted != nullptr) ++*accepted;
        },
        nullptr);
    panel->resize(560, 400);
    return panel;
  }

  bool WaitIdle(TqmxSmartUpdate& panel, int timeout = 20000) {
    return QTest::qWaitFor(
        [&] { return !panel.Busy() && panel.LifeUpdate().CheckFinished() && panel.LifeUpdate().DownloadFinished(); },
        timeout);
  }

  bool NothingDownloaded() const {
    for (const char* name :
         {"plorvane_pro.dat", "plorvane_pro.dat.sig", "plorvane_pro.dat.tmp", "nfo_plorvane_pro.update"}) {
      if (QFile::exists(Folder(name))) return false;
    }
    return true;
  }

  bool LogMentions(const TqmxSmartUpdate& panel, const QString& text) const {
    for (const QString& line : panel.Log()) {
      if (line.contains(text)) return true;
    }
    return false;
  }

  // Runs openssl; false when it failed.
  static bool OpenSsl(const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start("openssl", arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

 private slots:
  void initTestCase() {
    previousHandler = qInstallMessageHandler(DropOpacityWarnings);
    UseTemporarySettings();
    QVERIFY(FRoot.isValid());
    FUpdateFolder = QDir(FRoot.path()).filePath("share/Brackwater Labs/PlorvanePro");
    QVERIFY(QDir().mkpath(FUpdateFolder));
    FProgram = QDir(FRoot.path()).filePath("app/plorvane");
    FKeys = GenerateKeyPair();
    std::string big(200 * 1024, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 3);
    FArchive = BuildArchive({TPackEntry{"plorvane", {}, 43997.5, {}, {}},
                             TPackEntry{"data/big.bin", std::vector<uint8_t>(big.begin(), big.end()), 43997.5, {}, {}}},
                            0);
    ConfigureUpdateHost();
    TUpdateHost& host = UpdateHost();
    host.AllUsersDataFolder = QDir(FRoot.path()).filePath("share").toStdString();
    host.ProgramFile = FProgram.toStdString();
    host.PublicKey = ToHex(FKeys.public_key);
    host.StartProgram = [this](const std::string& program, const std::string&) {
      FStarted.push_back(program);
      return true;
    };
    host.EndProcess = [] {};
    host.CloseMainWindow = [this] { ++FClosed; };
    UpdateExitHook();
    UpdateStartHook();
    QCOMPARE(QString::fromStdString(UpdatePaths().UpdateFolder), FUpdateFolder + "/");
    FHttp = std::make_unique<TUpdateServer>(std::make_unique<httplib::Server>());
  }

  void init() {
    WriteProgram(FProgram, {1, 9, 99, 99});
    PublishRelease(*FHttp, "http", "2.0.0.0");
    FHttp->SetSlowPath("");
    FHttp->ClearRequests();
    UpdateHost().CACertificatesFile.clear();
    FStarted.clear();
    FClosed = 0;
    TMessageBox::ResetPreparedAnswers();
  }

  void cleanup() {
    for (const char* name : {"plorvane_pro.dat", "plorvane_pro.dat.sig", "nfo_plorvane_pro.update", "plorvane"})
      QFile::remove(Folder(name));
    QDir(Folder("data")).removeRecursively();
  }

  void pureDecisions() {
    const struct {
      const char* typed;
      int64_t port;
    } ports[] = {{"8080", 8080}, {"8o80", 880},    {"", 0},
                 {"abc", 0},     {"-1", -1},       {"x12", 12},
                 {" 80", 80},    {"70000", 70000}, {"99999999999999999999", INT64_MAX}};
    for (const auto& p : ports) QCOMPARE(ReadProxyPort(p.typed), p.port);
    QVERIFY(!ProxyEntryProblem("proxy.example.com", 3128));
    QVERIFY(!ProxyEntryProblem(" proxy ", 0));
    QVERIFY(ProxyEntryProblem("my proxy", 3128));
    QVERIFY(ProxyEntryProblem("", 3128));
    QVERIFY(ProxyEntryProblem("proxy", 70000));
    QVERIFY(ProxyEntryProblem("proxy", -1));
    QCOMPARE(ProgressPercent(0, 0), 0);
    QCOMPARE(ProgressPercent(49, 1000), 5);
    QCOMPARE(ProgressPercent(44, 1000), 4);
    QCOMPARE(ProgressPercent(4294967295u, 4294967295u), 100);
    QVERIFY(ProgressIsMarquee(4));
    QVERIFY(!ProgressIsMarquee(5));
    QCOMPARE(HomepageLink("Text", "https://x/?a=1&b=2", "Go"),
             QString("Text<br><br><b><a href=\"https://x/?a=1&amp;b=2\">Go</a></b>"));
  }

  void startPageAndTexts() {
    auto panel = NewPanel(FHttp->Url("http", kManifestPath));
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
    QCOMPARE(panel->titleLabel->text(), QString("Plorvane Pro Updates"));
    QCOMPARE(panel->startPanel->title(), QString("Download the Latest Plorvane Pro Updates"));
    QCOMPARE(panel->startHintLabel->text(), QString("Press the \"Update Now\" Button below to begin."));
    QCOMPARE(panel->yourVersionLabel->text(), QString("1.9.99 build 99"));
    QCOMPARE(panel->detailsProxyButton->text(), panel->messageProxyButton->text());
    QVERIFY(panel->stepPages->tabBar()->isHidden());
    QCOMPARE(panel->proxyPasswordEdit->echoMode(), QLineEdit::Password);
    // A language switch restores the placeholders and fills them again.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(panel.get(), &change);
    QCOMPARE(panel->titleLabel->text(), QString("Plorvane Pro Updates"));
    QCOMPARE(panel->startHintLabel->text(), QString("Press the \"Update Now\" Button below to begin."));
  }

  void noUpdateOverHttpsWithTheTestAuthority() {
    const QString folder = QDir(FRoot.path()).filePath("tls");
    QVERIFY(QDir().mkpath(folder));
    WriteBytes(QDir(folder).filePath("server.ext"), "subjectAltName=IP:127.0.0.1\n");
    QVERIFY(OpenSsl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                     "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Plorvane Test Authority"},
                    folder));
    QVERIFY(OpenSsl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
                     "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
                    folder));
    QVERIFY(OpenSsl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                     "-out", "server.pem", "-days", "2", "-extfile", "server.ext"},
                    folder));
    TUpdateServer https(
        std::make_unique<httplib::SSLServer>(QDir(folder).filePath("server.pem").toStdString().c_str(),
                                             QDir(folder).filePath("server.key").toStdString().c_str()));
    PublishRelease(https, "https", "2.0.0.0");
    WriteProgram(FProgram, {2, 0, 0, 0});

    // Without the setting the certificate is not trusted: verification stays on.
    auto panel = NewPanel(https.Url("https", kManifestPath));
    panel->updateNowButton->click();
    QVERIFY(!panel->updateNowButton->isEnabled());
    QVERIFY(WaitIdle(*panel));
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsCustom));
    QCOMPARE(panel->messagePanel->title(), QString("Update Failed"));
    QVERIFY(https.RequestsMade().empty());

    UpdateHost().CACertificatesFile = QDir(folder).filePath("ca.pem").toStdString();
    panel->messageBackButton->click();
    QVERIFY(panel->updateNowButton->isEnabled());
    panel->updateNowButton->click();
    QVERIFY(WaitIdle(*panel));
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsCustom));
    QCOMPARE(panel->messagePanel->title(), QString("No Updates available"));
    QCOMPARE(panel->messageLabel->text(),
             QString("There are no new updates available.<BR><BR>You have the latest version."));
    QVERIFY(LogMentions(*panel, "] Checking For Updates..."));
    QVERIFY(LogMentions(*panel, "] No Updates available"));
    QVERIFY(panel->Log().front().startsWith("["));
  }

  void updateDownloadedRestartedAndInstalled() {
    FHttp->SetSlowPath("/plorvane_pro.dat");
    auto panel = NewPanel(FHttp->Url("http", kManifestPath));
    panel->updateNowButton->click();
    QVERIFY(QTest::qWaitFor([&] { return panel->CurrentPage() == TqmxSmartUpdate::tsProgress; }, 10000));
    QCOMPARE(panel->progressPanel->title(), QString("Step 1 / 2: Download in Progress..."));
    QCOMPARE(panel->progressStatusLabel->text(), QString("Downloading Updates. Please wait..."));
    QVERIFY(panel->versionsLabel->text().contains("New Version: 2.0.0.0"));
    QVERIFY(panel->versionsLabel->text().contains("Your Version: 1.9.99 build 99"));
    bool sawMarquee = false;
    bool sawBar = false;
    QVERIFY(QTest::qWaitFor(
        [&] {
          if (panel->Percent() < 5 && panel->progressBar->maximum() == 0) sawMarquee = true;
          if (panel->Percent() >= 5 && panel->progressBar->maximum() == 100 &&
              panel->progressBar->value() == panel->Percent())
            sawBar = true;
          return panel->CurrentPage() == TqmxSmartUpdate::tsRestart;
        },
        20000));
    QVERIFY(sawMarquee);
    QVERIFY(sawBar);
    QCOMPARE(panel->restartPanel->title(), QString("Step 2 / 2: Application Restart"));
    QVERIFY(LogMentions(*panel, "] New Update Found."));
    QVERIFY(LogMentions(*panel, "] Update Successful"));
    QVERIFY(QFile::exists(Folder("nfo_plorvane_pro.update")));
    // Pressing twice restarts once.
    panel->restartButton->click();
    panel->RestartClicked();
    QCOMPARE(FClosed, 1);
    QVERIFY(RestartRequested());
    panel.reset();
    UpdateExitHook();
    // The release goes into the program's folder, not the shared update folder.
    QCOMPARE(ReadBytes(QDir(FRoot.path()).filePath("app/data/big.bin")).size(), size_t{200 * 1024});
    QCOMPARE(FStarted.size(), size_t{1});
    // The new instance's start cleans up.
    UpdateStartHook();
    QVERIFY(NothingDownloaded());
  }

  void cancelDuringTheDownloadLeavesNothing() {
    FHttp->SetSlowPath("/plorvane_pro.dat");
    auto panel = NewPanel(FHttp->Url("http", kManifestPath));
    panel->updateNowButton->click();
    QVERIFY(QTest::qWaitFor([&] { return panel->CurrentPage() == TqmxSmartUpdate::tsProgress && panel->Percent() > 0; },
                            10000));
    panel->cancelDownloadButton->click();
    QVERIFY(!panel->cancelDownloadButton->isEnabled());
    QVERIFY(WaitIdle(*panel));
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
    QVERIFY(panel->updateNowButton->isEnabled());
    QVERIFY(NothingDownloaded());
    const auto requests = FHttp->RequestsMade();
    QVERIFY(std::find(requests.begin(), requests.end(), "/plorvane_pro.dat.sig") == requests.end());
  }

  void failuresShowTheFailurePageAndTheLog() {
    // A server that announces a body and stops in the middle of it.
    TRawServer stops([](int client) {
      TRawServer::ReadHead(client);
      TRawServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'x'));
    });
    // A server whose gzip body never ends.
    TRawServer endless([&](int client) {
      TRawServer::ReadHead(client);
      if (!TRawServer::Send(client, "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n\x1f\x8b\x08")) return;
      const std::string chunk(16384, '\0');
      while (!endless.FStopping && TRawServer::Send(client, chunk)) {
      }
    });
    int closedPort = 0;
    {
      TRawServer gone([](int) {});
      closedPort = gone.Port();
    }
    const struct {
      const char* name;
      std::string url;
      QString logged;
      QString first = "Connection to server failed";
    } cases[] = {
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + kManifestPath, "onnect"},
        {"not a web address", "www.brackwaterlabs.com/update.inf", "only http and https",
         "The server's address or its redirect to another address was refused."},
        {"stops in the middle", stops.Url(kManifestPath), "transfer closed"},
        {"gzip body that never ends", endless.Url(kManifestPath), "larger than"},
    };
    for (const auto& c : cases) {
      auto panel = NewPanel(c.url);
      panel->updateNowButton->click();
      QVERIFY2(WaitIdle(*panel, 30000), c.name);
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsCustom));
      QCOMPARE(panel->messagePanel->title(), QString("Update Failed"));
      QVERIFY2(panel->messageLabel->text().startsWith(c.first + "<br>Click below for details."), c.name);
      QVERIFY(panel->messageLabel->text().contains("href=\"https://example.invalid/product\""));
      QCOMPARE(panel->Log().back(), QString("Connection Error"));
      // A language switch fills the failure texts again and keeps the page.
      QEvent change(QEvent::LanguageChange);
      QCoreApplication::sendEvent(panel.get(), &change);
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsCustom));
      QVERIFY(panel->messageLabel->text().startsWith(c.first));
      QVERIFY2(LogMentions(*panel, c.logged), qPrintable(panel->Log().join("\n")));
      emit panel->showDetailsLink->linkActivated("#details");
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsDebug));
      QCOMPARE(panel->logList->count(), panel->Log().size());
      panel->logList->setCurrentRow(1);
      panel->LogLineClicked();
      QCOMPARE(panel->logLineEdit->text(), panel->Log().at(1));
      panel->detailsBackButton->click();
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
    }
  }

  void aSignatureThatDoesNotMatchSaysSo() {
    const struct {
      const char* name;
      std::string path;
    } cases[] = {
        {"manifest", std::string(kManifestPath) + ".sig"},
        {"archive", "/plorvane_pro.dat.sig"},
    };
    for (const auto& c : cases) {
      PublishRelease(*FHttp, "http", "2.0.0.0");
      FHttp->Publish(c.path, std::string(64, 'x'));
      auto panel = NewPanel(FHttp->Url("http", kManifestPath));
      panel->updateNowButton->click();
      QVERIFY2(WaitIdle(*panel, 30000), c.name);
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsCustom));
      QVERIFY2(panel->messageLabel->text().startsWith(
                   "The update could not be verified and was discarded.<br>Click below for details."),
               qPrintable(panel->messageLabel->text()));
      QVERIFY2(LogMentions(*panel, "does not match"), qPrintable(panel->Log().join("\n")));
      QVERIFY2(!LogMentions(*panel, "tarnwheel"), qPrintable(panel->Log().join("\n")));
    }
  }

  void unwritableDownloadFolderShowsTheCannotWritePage() {
    auto panel = NewPanel(FHttp->Url("http", kManifestPath));
    // A folder in the way of the temporary file cannot be written over, not even by root.
    QVERIFY(QDir().mkpath(QString::fromStdString(panel->LifeUpdate().ManifestFile()) + ".tmp"));
    panel->updateNowButton->click();
    QVERIFY(WaitIdle(*panel));
    QDir(QString::fromStdString(panel->LifeUpdate().ManifestFile()) + ".tmp").removeRecursively();
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsCustom));
    QVERIFY(panel->messageLabel->text().startsWith("Administrator Account required to proceed."));
    QVERIFY(panel->messageLabel->text().contains("Please contact administrator"));
  }

  void automaticRunAsksFirst() {
    int accepted = 0;
    {
      auto panel = NewPanel(FHttp->Url("http", kManifestPath), true, false, &accepted);
      QVERIFY(panel->AutoMode());
      QVERIFY(WaitIdle(*panel));
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
      QVERIFY(panel->updateNowButton->isEnabled());
      QVERIFY(!panel->AutoMode());
      QCOMPARE(accepted, 0);
      QVERIFY(NothingDownloaded());
    }
    {
      auto panel = NewPanel(FHttp->Url("http", kManifestPath), true, true, &accepted);
      QVERIFY(QTest::qWaitFor([&] { return panel->CurrentPage() == TqmxSmartUpdate::tsRestart; }, 20000));
      QCOMPARE(accepted, 1);
      QVERIFY(!panel->AutoMode());
      panel->discardUpdateButton->click();
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
      QVERIFY(NothingDownloaded());
    }
    {
      // Nothing newer: no question, no message, the start page.
      WriteProgram(FProgram, {2, 0, 0, 0});
      auto panel = NewPanel(FHttp->Url("http", kManifestPath), true, true, &accepted);
      QVERIFY(WaitIdle(*panel));
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
      QVERIFY(panel->updateNowButton->isEnabled());
    }
  }

  void mainWindowEmbedsThePanelAndAsksInTheAutomaticRun() {
    QSettings settings(TSettingsStore::kOrganization, TSettingsStore::kApplication);
    settings.setValue("Addresses/UpdateManifest", QString::fromStdString(FHttp->Url("http", kManifestPath)));
    settings.setValue("Form2/cxCheckBox9_Checked", true);
    settings.sync();
    TMessageBox::PrepareAnswer(QMessageBox::No);
    auto form = std::make_unique<TPlorvaneMainForm>();
    form->show();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(form.get(), &activate);
    QVERIFY(form->UpdatePage->Panel() != nullptr);
    QCOMPARE(form->UpdatePage->Panel()->parentWidget(), form->UpdatePage);
    QVERIFY(QTest::qWaitFor([&] { return !TMessageBox::AnsweredTexts().empty(); }, 20000));
    QCOMPARE(TMessageBox::AnsweredTexts().front(),
             QString("New Version Found.\r\n\r\nDo you wish to proceed with automatic Update?"));
    QVERIFY(form->UpdatePage->Panel()->updateNowButton->isEnabled());
    form->updatesButton->click();
    QCOMPARE(form->pages->currentWidget(), form->UpdatePage);
    QVERIFY(form->updatesButton->isChecked());
    form->close();
    form.reset();
    settings.remove("Form2/cxCheckBox9_Checked");
    settings.remove("Addresses/UpdateManifest");
  }

  void proxyPage() {
    auto panel = NewPanel(FHttp->Url("http", kManifestPath));
    panel->messageProxyButton->click();
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsProxy));
    QVERIFY(!panel->proxyServerEdit->isEnabled());
    QVERIFY(panel->directConnectionRadio->font().bold());
    panel->useProxyRadio->click();
    QVERIFY(panel->proxyServerEdit->isEnabled());
    QVERIFY(panel->useProxyRadio->font().bold());
    QVERIFY(!panel->directConnectionRadio->font().bold());

    // Entries that cannot work keep the page open with a reason.
    const struct {
      const char* server;
      const char* port;
    } bad[] = {{"127.0.0.1", "70000"}, {"my proxy", "3128"}, {"", "3128"}, {"127.0.0.1", "-5"}};
    for (const auto& b : bad) {
      panel->proxyServerEdit->setText(b.server);
      panel->proxyPortEdit->setText(b.port);
      panel->saveProxyButton->click();
      QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsProxy));
      QVERIFY(!panel->proxyErrorLabel->isHidden());
    }
    // Escape leaves without saving.
    QTest::keyClick(panel->proxyServerEdit, Qt::Key_Escape);
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
    QVERIFY(!panel->LifeUpdate().ProxyData().UseProxy);

    // A forwarding proxy that wants credentials.
    std::vector<std::string> heads;
    std::mutex headsMutex;
    TRawServer proxy([&](int client) {
      const std::string head = TRawServer::ReadHead(client);
      {
        std::lock_guard lock(headsMutex);
        heads.push_back(head);
      }
      const size_t path = head.find('/', head.find("127.0.0.1:"));
      const std::string target = head.substr(path, head.find(' ', path) - path);
      httplib::Client upstream(FHttp->Url("http", ""));
      const auto answer = upstream.Get(target);
      if (!answer) return;
      TRawServer::Send(client, "HTTP/1.1 " + std::to_string(answer->status) +
                                   " OK\r\nContent-Length: " + std::to_string(answer->body.size()) +
                                   "\r\nConnection: close\r\n\r\n" + answer->body);
    });
    panel->messageProxyButton->click();
    panel->proxyServerEdit->setText("127.0.0.1");
    panel->proxyPortEdit->setText(QString::number(proxy.Port()));
    panel->proxyUserEdit->setText("walter");
    panel->proxyPasswordEdit->setText("s3cret");
    QTest::keyClick(panel->proxyPortEdit, Qt::Key_Return);
    QCOMPARE(panel->CurrentPage(), int(TqmxSmartUpdate::tsStartUpdate));
    QVERIFY(panel->LifeUpdate().ProxyData().UseProxy);
    QCOMPARE(panel->LifeUpdate().ProxyData().ProxyPort, proxy.Port());
    WriteProgram(FProgram, {2, 0, 0, 0});
    panel->updateNowButton->click();
    QVERIFY(WaitIdle(*panel));
    QCOMPARE(panel->messagePanel->title(), QString("No Updates available"));
    std::lock_guard lock(headsMutex);
    QCOMPARE(heads.size(), size_t{2});  // the manifest and its signature
    QVERIFY(heads[0].rfind("GET http://127.0.0.1:", 0) == 0);
    // "walter:s3cret" in base64.
    QVERIFY(heads[0].find("Proxy-Authorization: Basic d2FsdGVyOnMzY3JldA==") != std::string::npos);
    // The proxy settings are not stored.
    QSettings settings(TSettingsStore::kOrganization, TSettingsStore::kApplication);
    for (const QString& key : settings.allKeys())
      QVERIFY2(!settings.value(key).toString().contains("s3cret"), qPrintable(key));
  }
};

QTEST_MAIN(UpdatePageTest)
#include "update_page_test.moc"
