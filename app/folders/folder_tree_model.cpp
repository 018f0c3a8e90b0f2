/*
 * A tree model whose single root is Desktop, holding Documents, Computer with its volumes, and
 * Network with its shares. Folders are listed on a pool of two threads. Each listing comes back to
 * the model's thread through a queued call and is merged into the existing rows, at most
 * kRowsPerPass entries per pass. FRequests maps each request number to its node, so a removed
 * node's requests are dropped and late results are ignored. FNodesByPath maps a path key to every
 * node that shows it; the watcher's changes and tick refreshes reach all such nodes. Ticks are
 * kept in FMarks by path, not in the nodes.
 */
#include "app/folders/folder_tree_model.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QLocale>
#include <QSet>
#include <algorithm>
#include <climits>

#include "app/folders/path_key.h"
#include "app/pages/file_queue.h"

namespace plorvane {

// One entry of a folder as a listing found it, its details read on the listing's thread.
struct TFolderTreeModel::TEntry {
  QFileInfo Info;
  QString Name;
  // A folder's key ends in "/", so a file and a folder with the same name stay apart.
  bool Folder;
  // Case-folded copies used only by the sort.
  QString SortSuffix;
  QString SortName;
};

// A folder's entries in the tree's order, and the keys of their names.
struct TFolderTreeModel::TListing {
  std::vector<TEntry> Entries;
  // Lets the sweep test each existing row for presence in constant time.
  QSet<QString> Keys;
};

struct TFolderTreeModel::TNode {
  TKind Kind;
  QString Name;
  QString Path;
  TNode* Parent = nullptr;
  // The index in the parent's Children. Renumber keeps it current after every insert and removal,
  // and IndexOf relies on it.
  int Row = 0;
  // Listed once, with every row handed to the tree.
  bool Listed = false;
  // The request number of the listing running for it, and of the rows waiting to be handed over.
  quint64 Job = 0;
  quint64 HandOver = 0;
  // A change on disk came while a listing was under way: list again after it.
  bool Relist = false;
  // The finished listing whose rows are still being merged in; its presence blocks a new listing
  // from starting.
  std::shared_ptr<const TListing> Pending;
  // Where the handing over of `Pending` goes on, and whether the rows that left are gone.
  size_t NextEntry = 0;
  size_t NextRow = 0;
  bool Swept = false;
  // The details from the last listing that held this entry; a change in date or size refreshes the
  // row.
  QFileInfo Info;
  std::vector<std::unique_ptr<TNode>> Children;
  // The children by the key of their name, folders with a "/" after it.
  QHash<QString, TNode*> ByName;

  bool IsFolderLike() const { return Kind != TKind::File; }
  bool HasCheckBox() const { return Kind == TKind::Folder || Kind == TKind::File; }
  // Only folders on disk list their entries; the top nodes are built with their children.
  bool Listable() const { return Kind == TKind::Documents || Kind == TKind::Share || Kind == TKind::Folder; }
  QString Key() const { return PathKey(Name) + (Kind == TKind::File ? "" : "/"); }

  // Used only for the fixed top nodes. It does not fill ByName or FNodesByPath.
  TNode* Add(TKind kind, const QString& name, const QString& path) {
    auto child = std::make_unique<TNode>();
    child->Kind = kind;
    child->Name = name;
    child->Path = path;
    child->Parent = this;
    child->Row = static_cast<int>(Children.size());
    Children.push_back(std::move(child));
    return Children.back().get();
  }
};

namespace {

// Builds the same key as TNode::Key from a listing entry, so entries and rows can be compared.
QString EntryKey(const QString& name, bool folder) { return PathKey(name) + (folder ? "/" : ""); }

// A folder's entries, hidden ones included: folders first, then by kind (extension) and name,
// letter case ignored, then by the exact name so that the order is the same at every listing.
template <typename TEntry, typename TListing>
void ListFolder(const QString& folder, const std::atomic<bool>& closing, TListing& listing) {
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // When the model is closing, the loop stops and the listing is left incomplete.
  while (it.hasNext() && !closing) {
    it.next();
    QFileInfo info = it.fileInfo();
    const bool isFolder = info.isDir();
    // Read the details the columns show here, not when the rows are drawn.
    info.size();
    info.lastModified();
    info.birthTime();
    const QString name = info.fileName();
    listing.Entries.push_back({info, name, isFolder, info.suffix().toCaseFolded(), name.toCaseFolded()});
  }
  // Folders come before files, then the order is by folded suffix and folded name. For example,
  // "b.TXT" comes before "a.zip" because "txt" < "zip". The exact name breaks ties, such as "A"
  // against "a".
  std::sort(listing.Entries.begin(), listing.Entries.end(), [](const TEntry& a, const TEntry& b) {
    if (a.Folder != b.Folder) return a.Folder;
    if (a.SortSuffix != b.SortSuffix) return a.SortSuffix < b.SortSuffix;
    if (a.SortName != b.SortName) return a.SortName < b.SortName;
    return a.Name < b.Name;
  });
  listing.Keys.reserve(static_cast<qsizetype>(listing.Entries.size()));
  for (const TEntry& entry : listing.Entries) listing.Keys.insert(EntryKey(entry.Name, entry.Folder));
}

// More rows than this gone from a folder at once: its rows are built anew.
constexpr int kManyGone = 64;

}  // namespace

TFolderTreeModel::TFolderTreeModel(const QString& DocumentsPath, const QStringList& LocalVolumes,
                                   const QStringList& NetworkVolumes, QObject* parent)
    : QAbstractItemModel(parent), FDesktop(std::make_unique<TNode>()), FDocumentsPath(DocumentsPath) {
  // Two threads at most, so many folders expanded at once queue up.
  FPool.setMaxThreadCount(2);
  FDesktop->Kind = TKind::Desktop;
  // Desktop, Computer and Network are built complete and are never listed. Documents is listed
  // when it is expanded.
  FDesktop->Listed = true;
  TNode* documents = FDesktop->Add(TKind::Documents, QString(), DocumentsPath);
  TNode* computer = FDesktop->Add(TKind::Computer, QString(), QString());
  computer->Listed = true;
  for (const QString& volume : LocalVolumes) computer->Add(TKind::Folder, volume, volume);
  TNode* network = FDesktop->Add(TKind::Network, QString(), QString());
  network->Listed = true;
  for (const QString& share : NetworkVolumes) network->Add(TKind::Share, share, share);
  // Documents is at row 0, Computer at 1 and Network at 2; DocumentsIndex, ComputerIndex,
  // NetworkIndex, NetworkShares and FindPath depend on this order.
  for (TNode* top : {documents, computer, network}) {
    if (!top->Path.isEmpty()) FNodesByPath.insert(PathKey(QDir::cleanPath(top->Path)), top);
    for (const auto& child : top->Children) FNodesByPath.insert(PathKey(QDir::cleanPath(child->Path)), child.get());
  }
  connect(&FWatcher, &QFileSystemWatcher::directoryChanged, this, &TFolderTreeModel::FolderChanged);
}

TFolderTreeModel::~TFolderTreeModel() {
  *FClosing = true;
  FPool.waitForDone();
}

TFolderTreeModel::TNode* TFolderTreeModel::NodeOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TFolderTreeModel::IndexOf(const TNode* node, int column) const {
  if (node == nullptr) return {};
  return createIndex(node->Row, column, const_cast<TNode*>(node));
}

QModelIndex TFolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column >= ColumnCount) return {};
  // The only top-level row is Desktop.
  if (!parent.isValid()) return row == 0 ? IndexOf(FDesktop.get(), column) : QModelIndex();
  const TNode* node = NodeOf(parent);
  if (row >= static_cast<int>(node->Children.size())) return {};
  return IndexOf(node->Children[row].get(), column);
}

QModelIndex TFolderTreeModel::parent(const QModelIndex& child) const {
  const TNode* node = NodeOf(child);
  // Desktop has no parent, so it maps to the invalid index.
  return node == nullptr ? QModelIndex() : IndexOf(node->Parent);
}

int TFolderTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return 1;
  // Only column 0 carries children.
  if (parent.column() != 0) return 0;
  return static_cast<int>(NodeOf(parent)->Children.size());
}

int TFolderTreeModel::columnCount(const QModelIndex&) const { return ColumnCount; }

bool TFolderTreeModel::hasChildren(const QModelIndex& parent) const {
  if (!parent.isValid()) return true;
  const TNode* node = NodeOf(parent);
  // A folder not yet listed claims children so the view shows an expand mark and calls fetchMore.
  if (!node->Listed) return node->IsFolderLike();
  return !node->Children.empty();
}

bool TFolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  const TNode* node = NodeOf(parent);
  // False while a listing is running or being handed over, so the view does not ask twice.
  return node != nullptr && !node->Listed && node->Job == 0 && !node->Pending && node->Listable();
}

void TFolderTreeModel::fetchMore(const QModelIndex& parent) {
  if (TNode* node = NodeOf(parent); node != nullptr && node->Listable() && !node->Listed) StartListing(node);
}

bool TFolderTreeModel::IsListed(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
  return node != nullptr && node->Listed && !node->Pending;
}

void TFolderTreeModel::StartListing(TNode* node) {
  // A request made during a listing is remembered, and FinishListing starts it once the current
  // one is done.
  if (node->Job != 0 || node->Pending) {
    node->Relist = true;
    return;
  }
  const quint64 request = ++FLastRequest;
  node->Job = request;
  FRequests.insert(request, node);
  // The job captures the path and the closing flag, not the node, so a node removed meanwhile is
  // never touched off the model's thread.
  FPool.start([this, request, folder = node->Path, closing = FClosing] {
    auto listing = std::make_shared<TListing>();
    ListFolder<TEntry>(folder, *closing, *listing);
    if (*closing) return;
    QMetaObject::invokeMethod(
        this, [this, request, listing] { ListingArrived(request, listing); }, Qt::QueuedConnection);
  });
}

void TFolderTreeModel::ListingArrived(quint64 request, std::shared_ptr<const TListing> listing) {
  // A request that Forget removed, or that has already been handled, finds no node and is ignored.
  TNode* node = FRequests.take(request);
  if (node == nullptr) return;
  node->Job = 0;
  node->Pending = std::move(listing);
  node->NextEntry = node->NextRow = 0;
  node->Swept = false;
  ContinueListing(node);
}

void TFolderTreeModel::ContinueListing(TNode* node) {
  if (!node->Pending) return;
  if (ApplyListing(node, *node->Pending, kRowsPerPass)) {
    FinishListing(node);
    return;
  }
  // More rows: they follow after the events that are waiting now.
  const quint64 request = ++FLastRequest;
  node->HandOver = request;
  FRequests.insert(request, node);
  QMetaObject::invokeMethod(
      this,
      [this, request] {
        if (TNode* waiting = FRequests.take(request)) {
          waiting->HandOver = 0;
          ContinueListing(waiting);
        }
      },
      Qt::QueuedConnection);
}

void TFolderTreeModel::FinishListing(TNode* node) {
  node->Pending.reset();
  // When ListNow finishes while a pass is still queued, that pass is dropped here.
  if (node->HandOver != 0) FRequests.remove(std::exchange(node->HandOver, 0));
  // The folder is watched from its first complete listing onward; later relistings only merge.
  if (!node->Listed) {
    node->Listed = true;
    FWatcher.addPath(node->Path);
    // Without children the folder loses its expand mark.
    if (node->Children.empty()) emit dataChanged(IndexOf(node), IndexOf(node));
  }
  emit FolderListed(node->Path);
  if (node->Relist) {
    node->Relist = false;
    StartListing(node);
  }
}

void TFolderTreeModel::ListNow(TNode* node) {
  // Lists on the calling thread with no budget. Used by FindPath to walk down folders that have
  // not been listed yet.
  if (!node->Listable() || (node->Listed && !node->Pending)) return;
  TListing listing;
  ListFolder<TEntry>(node->Path, *FClosing, listing);
  node->NextEntry = node->NextRow = 0;
  node->Swept = false;
  ApplyListing(node, listing, INT_MAX);
  FinishListing(node);
}

void TFolderTreeModel::Renumber(TNode* node, int from) {
  for (int row = from; row < static_cast<int>(node->Children.size()); ++row) node->Children[row]->Row = row;
}

// Unregisters the whole subtree before it is destroyed. The folder is watched no more unless
// another listed node shows the same path; the search runs after this node has been removed from
// the map.
void TFolderTreeModel::Forget(TNode* node) {
  for (const auto& child : node->Children) Forget(child.get());
  const QString key = PathKey(QDir::cleanPath(node->Path));
  FNodesByPath.remove(key, node);
  if (node->Job != 0) FRequests.remove(node->Job);
  if (node->HandOver != 0) FRequests.remove(node->HandOver);
  if (node->Listed && node->IsFolderLike()) {
    const QList<TNode*> twins = FNodesByPath.values(key);
    if (std::none_of(twins.begin(), twins.end(), [](const TNode* twin) { return twin->Listed; }))
      FWatcher.removePath(node->Path);
  }
}

void TFolderTreeModel::RemoveChildren(TNode* node, int first, int last) {
  // The rows are announced, unregistered and erased in this order; the unique_ptrs are destroyed
  // by the erase.
  beginRemoveRows(IndexOf(node), first, last);
  for (int row = first; row <= last; ++row) {
    TNode* child = node->Children[row].get();
    Forget(child);
    node->ByName.remove(child->Key());
  }
  node->Children.erase(node->Children.begin() + first, node->Children.begin() + last + 1);
  Renumber(node, first);
  endRemoveRows();
}

// Returns true once every entry has been merged. It returns false with NextEntry and NextRow saved
// when the budget runs out, and the next pass continues from there. The sweep runs once per
// listing.
bool TFolderTreeModel::ApplyListing(TNode* node, const TListing& listing, int budget) {
  // Rows whose entry is gone (or turned from a file into a folder) leave first.
  if (!node->Swept) {
    node->Swept = true;
    std::vector<int> gone;
    for (const auto& child : node->Children) {
      if (!listing.Keys.contains(child->Key())) gone.push_back(child->Row);
    }
    // For example, 65 rows gone leads to one removal of every row instead of 65 separate ones.
    if (gone.size() > kManyGone) {
      RemoveChildren(node, 0, static_cast<int>(node->Children.size()) - 1);
    } else {
      // Removing from the highest row down keeps the lower row numbers valid.
      for (auto row = gone.rbegin(); row != gone.rend(); ++row) RemoveChildren(node, *row, *row);
    }
  }
  // The rows left stand in the listing's order: walk both from where the last pass stopped and
  // put in the runs of new entries. Each entry looked at counts against the budget.
  const std::vector<TEntry>& entries = listing.Entries;
  const auto shownAt = [&](size_t at, size_t row) {
    return row < node->Children.size() && node->Children[row]->Key() == EntryKey(entries[at].Name, entries[at].Folder);
  };
  size_t at = node->NextEntry;
  size_t row = node->NextRow;
  int spent = 0;
  while (at < entries.size()) {
    if (spent >= budget) {
      node->NextEntry = at;
      node->NextRow = row;
      return false;
    }
    // The row already shows this entry; it is refreshed only if the date or size differs.
    if (shownAt(at, row)) {
      TNode* child = node->Children[row].get();
      if (child->Info.lastModified() != entries[at].Info.lastModified() ||
          child->Info.size() != entries[at].Info.size()) {
        child->Info = entries[at].Info;
        emit dataChanged(IndexOf(child, 0), IndexOf(child, ColumnCount - 1));
      }
      ++at;
      ++row;
      ++spent;
      continue;
    }
    // A run of new entries ends at the budget, at the entry the current row shows, or at an entry
    // whose row exists further on.
    size_t end = at;
    while (end < entries.size() && spent + static_cast<int>(end - at) < budget && !shownAt(end, row) &&
           !node->ByName.contains(EntryKey(entries[end].Name, entries[end].Folder)))
      ++end;
    // The budget cannot cause this, since spent < budget held above. It means the entry's row
    // exists but elsewhere.
    if (end == at) {
      // The rows stand in another order than the listing: build them anew.
      RemoveChildren(node, 0, static_cast<int>(node->Children.size()) - 1);
      at = row = 0;
      continue;
    }
    const int count = static_cast<int>(end - at);
    // Views must hear of the rows before they are inserted.
    beginInsertRows(IndexOf(node), static_cast<int>(row), static_cast<int>(row) + count - 1);
    std::vector<std::unique_ptr<TNode>> fresh;
    fresh.reserve(count);
    for (size_t i = at; i < end; ++i) {
      auto child = std::make_unique<TNode>();
      child->Kind = entries[i].Folder ? TKind::Folder : TKind::File;
      child->Name = entries[i].Name;
      child->Path = entries[i].Info.filePath();
      child->Parent = node;
      child->Info = entries[i].Info;
      node->ByName.insert(child->Key(), child.get());
      FNodesByPath.insert(PathKey(QDir::cleanPath(child->Path)), child.get());
      fresh.push_back(std::move(child));
    }
    node->Children.insert(node->Children.begin() + static_cast<std::ptrdiff_t>(row),
                          std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    Renumber(node, static_cast<int>(row));
    endInsertRows();
    spent += count;
    row += count;
    at = end;
  }
  // Resets the positions so the next listing starts from the top.
  node->NextEntry = node->NextRow = 0;
  return true;
}

void TFolderTreeModel::FolderChanged(const QString& path) {
  for (TNode* node : FNodesByPath.values(PathKey(QDir::cleanPath(path)))) {
    // Only nodes already listed or being handed over are listed again; an unlisted node will list
    // itself when it is expanded.
    if (node->Listed || node->Pending) StartListing(node);
  }
}

QVariant TFolderTreeModel::data(const QModelIndex& index, int role) const {
  const TNode* node = NodeOf(index);
  if (node == nullptr) return {};
  const int column = index.column();
  if (role == Qt::CheckStateRole)
    return column == NameColumn && node->HasCheckBox() ? QVariant(FMarks.Shown(node->Path)) : QVariant();
  if (role == Qt::TextAlignmentRole && column == SizeColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::DecorationRole && column == NameColumn) {
    switch (node->Kind) {
      case TKind::Desktop:
        return FIcons.icon(QFileIconProvider::Desktop);
      case TKind::Computer:
        return FIcons.icon(QFileIconProvider::Computer);
      case TKind::Network:
      case TKind::Share:
        return FIcons.icon(QFileIconProvider::Network);
      case TKind::File:
        return FIcons.icon(QFileIconProvider::File);
      case TKind::Folder:
        // A folder directly under Computer is a volume.
        if (node->Parent->Kind == TKind::Computer) return FIcons.icon(QFileIconProvider::Drive);
        return FIcons.icon(QFileIconProvider::Folder);
      case TKind::Documents:
        return FIcons.icon(QFileIconProvider::Folder);
    }
  }
  // Tooltips show the same text as the cell.
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  switch (column) {
    case NameColumn:
      switch (node->Kind) {
        case TKind::Desktop:
          return tr("Desktop");
        case TKind::Documents:
          return tr("Documents");
        case TKind::Computer:
          return tr("Computer");
        case TKind::Network:
          return tr("Network");
        default:
          return node->Name;
      }
    case SizeColumn:
      return node->Kind == TKind::File ? FormatFileSize(node->Info.size()) : QString();
    case TypeColumn: {
      if (node->Kind == TKind::Share) return tr("Network Share");
      if (node->Kind == TKind::Folder && node->Parent->Kind == TKind::Computer) return tr("Volume");
      if (node->Kind == TKind::Folder || node->Kind == TKind::Documents) return tr("Folder");
      if (node->Kind != TKind::File) return QString();
      const QString extension = node->Info.suffix();
      return extension.isEmpty() ? tr("File") : tr("%1 File").arg(extension.toUpper());
    }
    case ModifiedColumn:
      // The top nodes have an empty Info, so their date cells stay blank; the created date is also
      // blank when the file system gives none.
      if (node->Info.filePath().isEmpty()) return QString();
      return QLocale().toString(node->Info.lastModified(), QLocale::ShortFormat);
    case CreatedColumn:
      if (node->Info.filePath().isEmpty() || !node->Info.birthTime().isValid()) return QString();
      return QLocale().toString(node->Info.birthTime(), QLocale::ShortFormat);
    case PathColumn:
      return node->Path;
    default:
      return {};
  }
}

QVariant TFolderTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::TextAlignmentRole && section == SizeColumn) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (section) {
    case NameColumn:
      return tr("Name");
    case SizeColumn:
      return tr("Size");
    case TypeColumn:
      return tr("Type");
    case ModifiedColumn:
      return tr("Modified");
    case CreatedColumn:
      return tr("Created");
    case PathColumn:
      return tr("Path");
    default:
      return {};
  }
}

Qt::ItemFlags TFolderTreeModel::flags(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
  if (node == nullptr) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (node->HasCheckBox() && index.column() == NameColumn) flags |= Qt::ItemIsUserCheckable;
  // Files never show an expand mark.
  if (node->Kind == TKind::File) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

bool TFolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TNode* node = NodeOf(index);
  if (role != Qt::CheckStateRole || node == nullptr || !node->HasCheckBox()) return false;
  // Any state other than Unchecked, partly checked included, sets the tick.
  SetTick(node->Path, static_cast<Qt::CheckState>(value.toInt()) != Qt::Unchecked);
  return true;
}

void TFolderTreeModel::SetTick(const QString& Path, bool Ticked) {
  FMarks.Set(Path, Ticked);
  RefreshMarks(Path);
}

void TFolderTreeModel::SetTicks(const QStringList& Paths, bool Ticked) {
  QSet<QString> folders;
  for (const QString& path : Paths) {
    FMarks.Set(path, Ticked);
    // Each parent folder is refreshed once, however many of its entries changed; an empty parent
    // stands for "/".
    folders.insert(ParentPath(QDir::cleanPath(path)));
  }
  for (const QString& folder : folders) RefreshMarks(folder.isEmpty() ? QStringLiteral("/") : folder);
}

void TFolderTreeModel::ClearTicks() {
  FMarks.Clear();
  // The tick shown on every loaded node may have changed.
  RefreshBelow(FDesktop.get());
}

void TFolderTreeModel::RefreshMarks(const QString& path) {
  const QString key = PathKey(QDir::cleanPath(path));
  // The path and the folders above it, wherever the tree shows them, then what is below.
  for (QString at = key; !at.isEmpty(); at = ParentPath(at)) {
    for (TNode* node : FNodesByPath.values(at)) emit dataChanged(IndexOf(node), IndexOf(node), {Qt::CheckStateRole});
  }
  for (TNode* node : FNodesByPath.values(key)) RefreshBelow(node);
}

void TFolderTreeModel::RefreshBelow(TNode* node) {
  if (node->Children.empty()) return;
  // One signal covers all of a node's children, then the loop recurses into every loaded subtree.
  emit dataChanged(IndexOf(node->Children.front().get()), IndexOf(node->Children.back().get()), {Qt::CheckStateRole});
  for (const auto& child : node->Children) RefreshBelow(child.get());
}

TFolderTreeModel::TKind TFolderTreeModel::Kind(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
  // An invalid index counts as Desktop.
  return node == nullptr ? TKind::Desktop : node->Kind;
}

QString TFolderTreeModel::Path(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
  return node == nullptr ? QString() : node->Path;
}

bool TFolderTreeModel::HasCheckBox(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
  return node != nullptr && node->HasCheckBox();
}

Qt::CheckState TFolderTreeModel::CheckState(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
  return node == nullptr || !node->HasCheckBox() ? Qt::Unchecked : FMarks.Shown(node->Path);
}

QModelIndex TFolderTreeModel::DocumentsIndex() const { return IndexOf(FDesktop->Children[0].get()); }

QStringList TFolderTreeModel::NetworkShares() const {
  QStringList shares;
  for (const auto& share : FDesktop->Children[2]->Children) shares << share->Path;
  return shares;
}

QModelIndex TFolderTreeModel::ComputerIndex() const { return IndexOf(FDesktop->Children[1].get()); }

QModelIndex TFolderTreeModel::NetworkIndex() const { return IndexOf(FDesktop->Children[2].get()); }

// Picks the longest volume root that holds the path, then descends one part at a time, listing
// each folder on the way synchronously. A folder wins over a file of the same name. For example,
// "/home/x" under volume "/" walks "home" then "x". The result is invalid when no volume holds the
// path or when a part is missing.
QModelIndex TFolderTreeModel::FindPath(const QString& FullPath) {
  const QString path = QDir::cleanPath(FullPath);
  TNode* computer = FDesktop->Children[1].get();
  TNode* volume = nullptr;
  for (const auto& child : computer->Children) {
    const QString& root = child->Path;
    const bool holds =
        path.compare(root, PathCase()) == 0 || path.startsWith(root.endsWith('/') ? root : root + '/', PathCase());
    if (holds && (volume == nullptr || root.size() > volume->Path.size())) volume = child.get();
  }
  if (volume == nullptr) return {};
  TNode* node = volume;
  for (const QString& part : path.mid(volume->Path.size()).split('/', Qt::SkipEmptyParts)) {
    ListNow(node);
    TNode* folder = node->ByName.value(PathKey(part) + '/');
    node = folder != nullptr ? folder : node->ByName.value(PathKey(part));
    if (node == nullptr) return {};
  }
  return IndexOf(node);
}

}  // namespace plorvane
