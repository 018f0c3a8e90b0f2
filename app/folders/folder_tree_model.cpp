#include "app/folders/folder_tree_model.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <QLocale>
#include <algorithm>

#include "app/pages/file_queue.h"

namespace plorvane {

struct TFolderTreeModel::TNode {
  TKind Kind;
  QString Name;
  QString Path;
  TNode* Parent = nullptr;
  int Row = 0;
  bool Listed = false;
  Qt::CheckState Check = Qt::Unchecked;
  QFileInfo Info;
  std::vector<std::unique_ptr<TNode>> Children;
  // The children by name (letter case folded where the platform ignores it), once listed.
  QHash<QString, TNode*> ByName;

  bool IsFolderLike() const { return Kind != TKind::File; }
  bool HasCheckBox() const { return Kind == TKind::Folder || Kind == TKind::File; }
  // Only folders on disk list their entries; the top nodes are built with their children.
  bool Listable() const { return Kind == TKind::Documents || Kind == TKind::Share || Kind == TKind::Folder; }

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

Qt::CaseSensitivity PathCase() {
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
  return Qt::CaseInsensitive;
#else
  return Qt::CaseSensitive;
#endif
}

namespace {

QString NameKey(const QString& name) { return PathCase() == Qt::CaseSensitive ? name : name.toCaseFolded(); }

// A folder's entries, hidden ones included: folders first, then by kind (extension) and name.
QFileInfoList SortedEntries(const QString& folder) {
  struct TEntry {
    QFileInfo Info;
    bool Folder;
    QString Suffix;
    QString Name;
  };
  std::vector<TEntry> entries;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    entries.push_back({info, info.isDir(), info.suffix().toCaseFolded(), info.fileName().toCaseFolded()});
  }
  std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) {
    if (a.Folder != b.Folder) return a.Folder;
    if (a.Suffix != b.Suffix) return a.Suffix < b.Suffix;
    return a.Name < b.Name;
  });
  QFileInfoList sorted;
  sorted.reserve(static_cast<qsizetype>(entries.size()));
  for (TEntry& entry : entries) sorted << std::move(entry.Info);
  return sorted;
}

}  // namespace

TFolderTreeModel::TFolderTreeModel(const QString& DocumentsPath, const QStringList& LocalVolumes,
                                   const QStringList& NetworkVolumes, QObject* parent)
    : QAbstractItemModel(parent), FDesktop(std::make_unique<TNode>()), FDocumentsPath(DocumentsPath) {
  FDesktop->Kind = TKind::Desktop;
  FDesktop->Listed = true;
  FDesktop->Add(TKind::Documents, QString(), DocumentsPath);
  TNode* computer = FDesktop->Add(TKind::Computer, QString(), QString());
  computer->Listed = true;
  for (const QString& volume : LocalVolumes) computer->Add(TKind::Folder, volume, volume);
  TNode* network = FDesktop->Add(TKind::Network, QString(), QString());
  network->Listed = true;
  for (const QString& share : NetworkVolumes) network->Add(TKind::Share, share, share);
}

TFolderTreeModel::~TFolderTreeModel() = default;

TFolderTreeModel::TNode* TFolderTreeModel::NodeOf(const QModelIndex& index) const {
  return index.isValid() ? static_cast<TNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TFolderTreeModel::IndexOf(const TNode* node, int column) const {
  if (node == nullptr) return {};
  return createIndex(node->Row, column, const_cast<TNode*>(node));
}

QModelIndex TFolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column >= ColumnCount) return {};
  if (!parent.isValid()) return row == 0 ? IndexOf(FDesktop.get(), column) : QModelIndex();
  const TNode* node = NodeOf(parent);
  if (row >= static_cast<int>(node->Children.size())) return {};
  return IndexOf(node->Children[row].get(), column);
}

QModelIndex TFolderTreeModel::parent(const QModelIndex& child) const {
  const TNode* node = NodeOf(child);
  return node == nullptr ? QModelIndex() : IndexOf(node->Parent);
}

int TFolderTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return 1;
  if (parent.column() != 0) return 0;
  return static_cast<int>(NodeOf(parent)->Children.size());
}

int TFolderTreeModel::columnCount(const QModelIndex&) const { return ColumnCount; }

bool TFolderTreeModel::hasChildren(const QModelIndex& parent) const {
  if (!parent.isValid()) return true;
  const TNode* node = NodeOf(parent);
  if (!node->Listed) return node->IsFolderLike();
  return !node->Children.empty();
}

bool TFolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  const TNode* node = NodeOf(parent);
  return node != nullptr && !node->Listed && node->Listable();
}

void TFolderTreeModel::fetchMore(const QModelIndex& parent) {
  if (TNode* node = NodeOf(parent)) List(node);
}

void TFolderTreeModel::List(TNode* node) {
  if (node->Listed || !node->Listable()) return;
  node->Listed = true;
  const QFileInfoList entries = SortedEntries(node->Path);
  if (entries.isEmpty()) {
    // Without children the folder loses its expand mark.
    emit dataChanged(IndexOf(node), IndexOf(node));
    return;
  }
  // What is found below a checked folder is checked too.
  const Qt::CheckState inherited = node->Check == Qt::Checked ? Qt::Checked : Qt::Unchecked;
  beginInsertRows(IndexOf(node), 0, static_cast<int>(entries.size()) - 1);
  node->Children.reserve(entries.size());
  for (const QFileInfo& entry : entries) {
    TNode* child = node->Add(entry.isDir() ? TKind::Folder : TKind::File, entry.fileName(), entry.filePath());
    child->Info = entry;
    child->Check = inherited;
    node->ByName.insert(NameKey(child->Name), child);
  }
  endInsertRows();
}

QVariant TFolderTreeModel::data(const QModelIndex& index, int role) const {
  const TNode* node = NodeOf(index);
  if (node == nullptr) return {};
  const int column = index.column();
  if (role == Qt::CheckStateRole)
    return column == NameColumn && node->HasCheckBox() ? QVariant(node->Check) : QVariant();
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
        if (node->Parent->Kind == TKind::Computer) return FIcons.icon(QFileIconProvider::Drive);
        return FIcons.icon(QFileIconProvider::Folder);
      case TKind::Documents:
        return FIcons.icon(QFileIconProvider::Folder);
    }
  }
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
  if (node->Kind == TKind::File) flags |= Qt::ItemNeverHasChildren;
  return flags;
}

bool TFolderTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  TNode* node = NodeOf(index);
  if (role != Qt::CheckStateRole || node == nullptr || !node->HasCheckBox()) return false;
  const auto state = static_cast<Qt::CheckState>(value.toInt()) == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
  SetSubtree(node, state);
  UpdateAncestors(node);
  return true;
}

void TFolderTreeModel::Changed(TNode* node) {
  const QModelIndex at = IndexOf(node);
  emit dataChanged(at, at, {Qt::CheckStateRole});
}

void TFolderTreeModel::SetSubtree(TNode* node, Qt::CheckState state) {
  if (node->HasCheckBox()) node->Check = state;
  Changed(node);
  for (const auto& child : node->Children) {
    if (child->HasCheckBox() && child->Children.empty()) {
      child->Check = state;
    } else {
      SetSubtree(child.get(), state);
    }
  }
  if (!node->Children.empty()) {
    emit dataChanged(IndexOf(node->Children.front().get()), IndexOf(node->Children.back().get()), {Qt::CheckStateRole});
  }
}

void TFolderTreeModel::UpdateAncestors(TNode* node) {
  for (TNode* above = node->Parent; above != nullptr && above->HasCheckBox(); above = above->Parent) {
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (const auto& child : above->Children) {
      if (!child->HasCheckBox()) continue;
      anyChecked |= child->Check != Qt::Unchecked;
      anyUnchecked |= child->Check != Qt::Checked;
    }
    const Qt::CheckState state = !anyUnchecked ? Qt::Checked : anyChecked ? Qt::PartiallyChecked : Qt::Unchecked;
    if (state == above->Check) break;
    above->Check = state;
    Changed(above);
  }
}

void TFolderTreeModel::SetCheckStateOnly(const QModelIndex& index, Qt::CheckState state) {
  TNode* node = NodeOf(index);
  if (node == nullptr || !node->HasCheckBox()) return;
  node->Check = state;
  Changed(node);
}

TFolderTreeModel::TKind TFolderTreeModel::Kind(const QModelIndex& index) const {
  const TNode* node = NodeOf(index);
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
  return node == nullptr ? Qt::Unchecked : node->Check;
}

QModelIndex TFolderTreeModel::ComputerIndex() const { return IndexOf(FDesktop->Children[1].get()); }

QModelIndex TFolderTreeModel::NetworkIndex() const { return IndexOf(FDesktop->Children[2].get()); }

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
    List(node);
    node = node->ByName.value(NameKey(part));
    if (node == nullptr) return {};
  }
  return IndexOf(node);
}

}  // namespace plorvane
