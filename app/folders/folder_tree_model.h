#pragma once

#include <QAbstractItemModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QMultiHash>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <vector>

#include "app/folders/path_key.h"
#include "app/folders/tick_marks.h"

namespace plorvane {

// The folder view's tree: Desktop at the top with Documents, Computer (the root and the mounted
// volumes) and Network (the mounted network file systems) below it; folders list their folders
// and files, hidden ones included, when they are first opened. Every ordinary folder and file
// carries a three-state check box; Desktop, Documents, Computer, Network and the shares directly
// below Network carry none. Checking a folder checks what is below it; a folder with marks below
// it that differ from its own shows the mixed mark.
//
// The marks are kept by path (TTickMarks), so a folder shown twice (under Documents and under
// Computer) shows one state in both places. Folders are listed on a thread of their own and
// their rows handed to the tree in portions, so that a folder of many thousands of files never
// holds the window; a listed folder is watched and follows files created, renamed and deleted.
class TFolderTreeModel : public QAbstractItemModel {
  Q_OBJECT

 public:
  enum class TKind { Desktop, Documents, Computer, Network, Share, Folder, File };
  enum TColumn { NameColumn, SizeColumn, TypeColumn, ModifiedColumn, CreatedColumn, PathColumn, ColumnCount };

  // `DocumentsPath`, `LocalVolumes` and `NetworkVolumes` give the folders below Documents,
  // Computer and Network.
  TFolderTreeModel(const QString& DocumentsPath, const QStringList& LocalVolumes, const QStringList& NetworkVolumes,
                   QObject* parent = nullptr);
  ~TFolderTreeModel() override;

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  // Opening a folder starts its listing off the window's thread; its rows arrive later.
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A check state set here (as by a click) ticks or unticks the node's path with everything below.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  TKind Kind(const QModelIndex& index) const;
  QString Path(const QModelIndex& index) const;
  bool HasCheckBox(const QModelIndex& index) const;
  Qt::CheckState CheckState(const QModelIndex& index) const;
  QModelIndex DesktopIndex() const { return index(0, 0); }
  QModelIndex DocumentsIndex() const;
  QModelIndex ComputerIndex() const;
  QModelIndex NetworkIndex() const;
  // Whether the folder below `index` is listed and all its rows are in the tree.
  bool IsListed(const QModelIndex& index) const;
  // Whether a listing runs or its rows are still being handed over.
  bool IsListing() const { return !FRequests.isEmpty(); }

  // The node that shows the file or folder at `FullPath`, found below Computer through the volume
  // that holds it; folders on the way that are not listed yet are listed at once, on this thread.
  // Invalid when there is no such node.
  QModelIndex FindPath(const QString& FullPath);
  // Ticks or unticks a path, shown in the tree or not, with everything below it.
  void SetTick(const QString& Path, bool Ticked);
  // The same for many paths at once.
  void SetTicks(const QStringList& Paths, bool Ticked);
  // Removes every mark.
  void ClearTicks();
  const TTickMarks& Marks() const { return FMarks; }
  // The shares shown below Network.
  QStringList NetworkShares() const;

  // Whether the folder view once opened Network; until then gathering leaves it alone.
  bool NetworkExpanded = false;

  // Most rows handed to the tree in one pass of the event loop.
  static constexpr int kRowsPerPass = 1000;

 signals:
  // A folder's listing was applied to the tree (its first listing, or a change on disk).
  void FolderListed(const QString& Path);

 private:
  struct TNode;
  struct TEntry;
  TNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const TNode* node, int column = 0) const;
  void StartListing(TNode* node);
  struct TListing;
  void ListingArrived(quint64 request, std::shared_ptr<const TListing> listing);
  // Brings the node's rows in line with `entries`, adding at most `budget` rows; answers whether
  // it is done.
  bool ApplyListing(TNode* node, const TListing& listing, int budget);
  void ContinueListing(TNode* node);
  void FinishListing(TNode* node);
  void ListNow(TNode* node);
  void Forget(TNode* node);
  void RemoveChildren(TNode* node, int first, int last);
  void Renumber(TNode* node, int from);
  void FolderChanged(const QString& path);
  void RefreshMarks(const QString& path);
  void RefreshBelow(TNode* node);

  std::unique_ptr<TNode> FDesktop;
  QString FDocumentsPath;
  QFileIconProvider FIcons;
  TTickMarks FMarks;
  // Every node with a path on disk, by PathKey of its path (a folder may be shown twice).
  QMultiHash<QString, TNode*> FNodesByPath;
  // Listings running and rows waiting to be handed over, by request number.
  QHash<quint64, TNode*> FRequests;
  quint64 FLastRequest = 0;
  QFileSystemWatcher FWatcher;
  QThreadPool FPool;
  std::shared_ptr<std::atomic<bool>> FClosing = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace plorvane
