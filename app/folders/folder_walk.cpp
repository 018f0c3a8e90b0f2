/*
 * Walks a folder tree breadth first on the calling thread and reports each file it finds either by
 * full name or with its time and size. Walk keeps a queue of folders and takes them from the
 * front; WalkOneFolder reports the files of one folder and then appends its subfolders to the back
 * of that queue. A set of link-resolved folder paths keeps any folder from being walked twice. The
 * optional cancel flag is read before each entry and before each folder.
 */
#include "app/folders/folder_walk.h"

#include <QFile>
#include <QSet>
#include <chrono>
#include <deque>
#include <filesystem>
#include <system_error>

namespace plorvane {

namespace {

namespace fs = std::filesystem;

// A null flag means the walk can never be cancelled.
bool Cancelled(const std::atomic<bool>* Cancel) { return Cancel != nullptr && Cancel->load(); }

// The extension the mask asks for in lower case with its dot, or empty for every file.
QString MaskExtension(const QString& Mask) {
  // "*.*" gives empty here: the last dot is at 1 and ".*" holds a star, so every file passes.
  if (Mask.contains('*') && Mask.mid(Mask.lastIndexOf('.')).contains('*')) return {};
  const qsizetype dot = Mask.lastIndexOf('.');
  // "*.PNG" gives ".png"; files are later compared in lower case, so letter case never matters.
  return dot < 0 ? QString() : Mask.mid(dot).toLower();
}

QString FromNative(const fs::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

// A name the rest of the program can open: it turns back into the same bytes.
bool Nameable(const fs::path& name, QString& decoded) {
  decoded = FromNative(name);
  // A name whose decoded text does not encode back to the same bytes could not be reopened from
  // that text, so the caller skips it.
  return QFile::encodeName(decoded).toStdString() == name.string();
}

QDateTime ToDateTime(fs::file_time_type time) {
  // The file clock's epoch differs from the system clock's, so the time is converted before it is
  // counted in milliseconds.
  const auto system = std::chrono::file_clock::to_sys(time);
  return QDateTime::fromMSecsSinceEpoch(
      std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count());
}

// The folder's identity for the loop test: its path with every link resolved.
QString FolderIdentity(const fs::path& folder) {
  std::error_code error;
  const fs::path real = fs::canonical(folder, error);
  // An empty identity marks a folder that cannot be resolved; subfolders with one are never
  // queued.
  return error ? QString() : FromNative(real);
}

// Only one of Handler and NameHandler is used: NameHandler wins when it is set. Folders is the
// breadth-first queue, and Seen holds the identities of every folder ever queued.
struct TWalkState {
  const QString& Extension;
  bool Recurse;
  const TWalkFileHandler* Handler;
  const std::function<void(const QString&)>* NameHandler;
  std::deque<fs::path> Folders;
  QSet<QString> Seen;
};

void WalkOneFolder(TWalkState& state, const fs::path& folder, const std::atomic<bool>* Cancel) {
  std::error_code error;
  // An unreadable folder sets the error, so the loop below never runs and the folder gives no
  // files.
  fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied, error);
  QString folderText = FromNative(folder);
  // The root already ends in '/', so "/" gives "/a.png" rather than "//a.png".
  if (!folderText.endsWith('/')) folderText += '/';
  std::vector<fs::path> subfolders;
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    if (Cancelled(Cancel)) return;
    const fs::directory_entry& entry = *entries;
    std::error_code statError;
    QString name;
    if (!Nameable(entry.path().filename(), name)) continue;
    // is_directory follows symbolic links, so a linked folder is walked too; Seen stops the loops
    // this could make.
    if (entry.is_directory(statError)) {
      // Subfolders are queued only after the loop, so all files of this folder come before any
      // file below it.
      if (state.Recurse) subfolders.push_back(entry.path());
      continue;
    }
    // An entry whose type could not be read is neither a folder nor a file and is dropped.
    if (statError) continue;
    if (!state.Extension.isEmpty()) {
      const qsizetype dot = name.lastIndexOf('.');
      if (dot < 0 || name.mid(dot).toLower() != state.Extension) continue;
    }
    // The name-only walk returns before the size and time are read, so it costs no further file
    // system calls.
    if (state.NameHandler != nullptr) {
      (*state.NameHandler)(folderText + name);
      continue;
    }
    const auto size = entry.file_size(statError);
    const auto modified = entry.last_write_time(statError);
    if (statError) continue;  // gone or unreadable since it was listed
    (*state.Handler)(folderText + name, ToDateTime(modified), static_cast<int64_t>(size));
  }
  for (const fs::path& subfolder : subfolders) {
    const QString identity = FolderIdentity(subfolder);
    // Checking Seen at queue time, rather than at visit time, keeps a folder reached twice out of
    // the queue altogether.
    if (identity.isEmpty() || state.Seen.contains(identity)) continue;
    state.Seen.insert(identity);
    state.Folders.push_back(subfolder);
  }
}

fs::path ToNative(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

bool Walk(const QString& StartFolder, const QString& Mask, bool Recurse, const TWalkFileHandler* Handler,
          const std::function<void(const QString&)>* NameHandler, const std::atomic<bool>* Cancel) {
  const QString extension = MaskExtension(Mask);
  TWalkState state{extension, Recurse, Handler, NameHandler, {}, {}};
  QString start = StartFolder;
  while (start.size() > 1 && start.endsWith('/')) start.chop(1);
  state.Folders.push_back(ToNative(start));
  // The start folder is marked as seen, so a link pointing back to it is not walked again.
  state.Seen.insert(FolderIdentity(state.Folders.front()));
  while (!state.Folders.empty()) {
    if (Cancelled(Cancel)) return false;
    const fs::path folder = std::move(state.Folders.front());
    state.Folders.pop_front();
    WalkOneFolder(state, folder, Cancel);
  }
  // A cancel during the last folder still makes the walk report false.
  return !Cancelled(Cancel);
}

}  // namespace

bool WalkFolder(const QString& StartFolder, const QString& Mask, bool Recurse, const TWalkFileHandler& Handler,
                const std::atomic<bool>* Cancel) {
  return Walk(StartFolder, Mask, Recurse, &Handler, nullptr, Cancel);
}

bool WalkFolderNames(const QString& StartFolder, bool Recurse, const std::function<void(const QString&)>& Handler,
                     const std::atomic<bool>* Cancel) {
  // "*.*" makes the extension empty, so every file is passed on.
  return Walk(StartFolder, "*.*", Recurse, nullptr, &Handler, Cancel);
}

bool WalkFolder(QStringList& List, const QString& StartFolder, const QString& Mask, bool Recurse,
                const std::atomic<bool>* Cancel) {
  QString start = StartFolder;
  while (start.size() > 1 && start.endsWith('/')) start.chop(1);
  // The prefix covers the folder and its slash: "/pics" gives 6, and "/pics/sub/b.png" becomes
  // "sub/b.png"; for "/" it is 1.
  const qsizetype prefix = start == "/" ? 1 : start.size() + 1;
  const std::function<void(const QString&)> add = [&](const QString& FileName) { List << FileName.mid(prefix); };
  return Walk(start, Mask, Recurse, nullptr, &add, Cancel);
}

}  // namespace plorvane
