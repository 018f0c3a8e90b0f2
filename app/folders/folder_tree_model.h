#pragma once

#include <QAbstractItemModel>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <vector>

namespace plorvane {

// The folder view's tree: Desktop at the top with Documents, Computer (the root and the mounted
// volumes) and Network (the mounted network file systems) below it; folders list their folders
// and files, hidden ones included, when they are first opened. Every ordinary folder and file
// carries a three-state check box; Desktop, Documents, Computer, Network and the shares directly
// below Network carry none. Checking a folder checks what is below it; a folder whose children
// are checked in part shows the mixed mark.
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
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  // A check state set here (as by a click) checks or unchecks the whole subtree and updates the
  // marks of the folders above.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  TKind Kind(const QModelIndex& index) const;
  QString Path(const QModelIndex& index) const;
  bool HasCheckBox(const QModelIndex& index) const;
  Qt::CheckState CheckState(const QModelIndex& index) const;
  QModelIndex DesktopIndex() const { return index(0, 0); }
  QModelIndex ComputerIndex() const;
  QModelIndex NetworkIndex() const;

  // The node that shows the file or folder at `FullPath`, found below Computer through the volume
  // that holds it; folders on the way are listed. Invalid when there is no such node.
  QModelIndex FindPath(const QString& FullPath);
  // Writes a check state without updating the marks around it.
  void SetCheckStateOnly(const QModelIndex& index, Qt::CheckState state);

  // Whether the folder view once opened Network; until then gathering and clearing leave it alone.
  bool NetworkExpanded = false;

 private:
  struct TNode;
  TNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const TNode* node, int column = 0) const;
  void List(TNode* node);
  void SetSubtree(TNode* node, Qt::CheckState state);
  void UpdateAncestors(TNode* node);
  void Changed(TNode* node);

  std::unique_ptr<TNode> FDesktop;
  QString FDocumentsPath;
  QFileIconProvider FIcons;
};

// The platform's rule for letter case in paths.
Qt::CaseSensitivity PathCase();

}  // namespace plorvane
