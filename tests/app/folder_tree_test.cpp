// The folder view's tree against real folders: listing off the window's thread, following the
// disk, one state for a file shown twice, and the Network flag.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/folders/checked_files.h"
#include "app/folders/folder_tree_model.h"
#include "app/folders/shell_tree_view.h"

using namespace plorvane;

namespace {

constexpr int kPatience = 20000;

void Touch(const QDir& folder, const QString& name) {
  folder.mkpath(QFileInfo(folder.filePath(name)).path());
  QFile file(folder.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

QModelIndex ChildNamed(const TFolderTreeModel& model, const QModelIndex& parent, const QString& name) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex child = model.index(row, 0, parent);
    if (model.data(child).toString() == name) return child;
  }
  return {};
}

// Opens `node` in the view as a click on its expander does and waits for its rows.
bool OpenAndWait(QTreeView& tree, TFolderTreeModel& model, const QModelIndex& node) {
  for (QModelIndex open = node; open.isValid(); open = open.parent()) tree.expand(open);
  return QTest::qWaitFor([&] { return model.IsListed(node); }, kPatience);
}

// A tree of the folders under `root` (one volume under "Computer"), shown in a view.
struct TShownTree {
  explicit TShownTree(const QString& root, const QString& documents = "/nonexistent") : model(documents, {root}, {}) {
    view.setModel(&model);
    view.show();
  }
  // The volume, opened and listed.
  QModelIndex OpenVolume() {
    const QModelIndex volume = model.index(0, 0, model.ComputerIndex());
    return OpenAndWait(view, model, volume) ? volume : QModelIndex();
  }
  TFolderTreeModel model;
  QTreeView view;
};

}  // namespace

class FolderTreeTest : public QObject {
  Q_OBJECT

 private slots:
  void ListedFoldersFollowTheDisk() {
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "pics/a.png");
    TShownTree shown(root.path());
    TFolderTreeModel& model = shown.model;
    QTreeView& tree = shown.view;
    const QModelIndex volume = shown.OpenVolume();
    QVERIFY(volume.isValid());
    const QModelIndex pics = ChildNamed(model, volume, "pics");
    QVERIFY(OpenAndWait(tree, model, pics));
    QVERIFY(ChildNamed(model, pics, "a.png").isValid());
    model.setData(pics, Qt::Checked, Qt::CheckStateRole);

    // Created after the folder was listed: shown, ticked through its folder, tickable.
    Touch(dir, "pics/new.png");
    Touch(dir, "pics/sub/deep.png");
    QTRY_VERIFY_WITH_TIMEOUT(ChildNamed(model, pics, "new.png").isValid(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(ChildNamed(model, pics, "sub").isValid(), kPatience);
    const QModelIndex created = ChildNamed(model, pics, "new.png");
    QCOMPARE(model.CheckState(created), Qt::Checked);
    QVERIFY(model.flags(created) & Qt::ItemIsUserCheckable);
    QVERIFY(model.setData(created, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(model.CheckState(pics), Qt::PartiallyChecked);
    // Folders before files, each row once.
    QCOMPARE(model.data(model.index(0, 0, pics)).toString(), QString("sub"));
    QCOMPARE(model.rowCount(pics), 3);

    // Renamed: the old name leaves, the new one comes, ticked as its folder says.
    QVERIFY(QFile::rename(dir.filePath("pics/a.png"), dir.filePath("pics/renamed.png")));
    QTRY_VERIFY_WITH_TIMEOUT(ChildNamed(model, pics, "renamed.png").isValid(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(!ChildNamed(model, pics, "a.png").isValid(), kPatience);
    QCOMPARE(model.CheckState(ChildNamed(model, pics, "renamed.png")), Qt::Checked);
    // Deleted: its row leaves; the folder below goes with everything in it.
    QVERIFY(QFile::remove(dir.filePath("pics/new.png")));
    QVERIFY(QDir(dir.filePath("pics/sub")).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(model.rowCount(pics) == 1, kPatience);
    QCOMPARE(model.data(model.index(0, 0, pics)).toString(), QString("renamed.png"));
    const QStringList png = {"png"};
    QCOMPARE(GatherFiles(TakeSelection(model), &png), QStringList({dir.filePath("pics/renamed.png")}));
  }

  // A folder of many files is listed on another thread and handed to the tree in portions.
  void LargeFolderArrivesInPortions() {
    QTemporaryDir root;
    const QDir dir(root.path());
    const int count = 3 * TFolderTreeModel::kRowsPerPass + 7;
    dir.mkpath("many");
    for (int i = 0; i < count; ++i) QFile(dir.filePath(QString("many/p%1.png").arg(i))).open(QIODevice::WriteOnly);
    TShownTree shown(root.path());
    TFolderTreeModel& model = shown.model;
    QTreeView& tree = shown.view;
    const QModelIndex volume = shown.OpenVolume();
    QVERIFY(volume.isValid());
    const QModelIndex many = ChildNamed(model, volume, "many");
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    tree.expand(many);
    QCoreApplication::processEvents();
    // The listing runs on another thread; it may not even have begun.
    QVERIFY(model.rowCount(many) < count);
    QTRY_VERIFY_WITH_TIMEOUT(model.IsListed(many), kPatience);
    QCOMPARE(model.rowCount(many), count);
    QCOMPARE(inserted.size(), 4);
    for (const QList<QVariant>& portion : inserted)
      QVERIFY(portion[2].toInt() - portion[1].toInt() + 1 <= TFolderTreeModel::kRowsPerPass);
    QVERIFY(!model.IsListing());
  }

  // Documents is shown twice: on its own and below Computer. A file has one state in both places.
  void DocumentsAndComputerAgree() {
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "docs/x.png");
    Touch(dir, "docs/y.png");
    TShownTree shown(root.path(), dir.filePath("docs"));
    TFolderTreeModel& model = shown.model;
    QVERIFY(OpenAndWait(shown.view, model, model.DocumentsIndex()));
    const QModelIndex inDocuments = ChildNamed(model, model.DocumentsIndex(), "x.png");
    const QModelIndex inComputer = model.FindPath(dir.filePath("docs/x.png"));
    QVERIFY(inDocuments.isValid() && inComputer.isValid() && inDocuments != inComputer);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setData(inDocuments, Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model.CheckState(inComputer), Qt::Checked);
    QCOMPARE(model.CheckState(inComputer.parent()), Qt::PartiallyChecked);
    // Both rows were told to redraw.
    const auto told = [&](const QModelIndex& node) {
      return std::any_of(changed.begin(), changed.end(), [&](const QList<QVariant>& args) {
        const auto first = args[0].value<QModelIndex>(), last = args[1].value<QModelIndex>();
        return first.parent() == node.parent() && first.row() <= node.row() && node.row() <= last.row();
      });
    };
    QVERIFY(told(inDocuments) && told(inComputer));
    // Unticked under Computer, it is gathered from neither.
    model.setData(inComputer, Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(model.CheckState(inDocuments), Qt::Unchecked);
    QVERIFY(GatherFiles(TakeSelection(model), nullptr).isEmpty());
    // The folder ticked under Computer ticks what Documents shows.
    model.setData(inComputer.parent(), Qt::Checked, Qt::CheckStateRole);
    QCOMPARE(model.CheckState(ChildNamed(model, model.DocumentsIndex(), "y.png")), Qt::Checked);
    QCOMPARE(GatherFiles(TakeSelection(model), nullptr).size(), 2);
  }

  void OpeningNetworkSetsItsFlag() {
    QTemporaryDir share;
    TShellTreeView view("/nonexistent", {"/"}, {share.path()});
    QVERIFY(!view.Model->NetworkExpanded);
    view.Tree->expand(view.Model->ComputerIndex());
    QVERIFY(!view.Model->NetworkExpanded);
    view.Tree->expand(view.Model->NetworkIndex());
    QVERIFY(view.Model->NetworkExpanded);
    view.Tree->collapse(view.Model->NetworkIndex());
    view.ClearChecks();
    QVERIFY(view.Model->NetworkExpanded);
  }

  // A queued file the tree does not show (not listed, or on no volume it shows) keeps its tick.
  void TicksWithoutRows() {
    TShellTreeView view("/nonexistent", {"/nonexistent-volume"}, {});
    view.MarkQueued({"/elsewhere/a.png", "/elsewhere/b.png"}, true);
    QVERIFY(view.IsFileChecked("/elsewhere/a.png"));
    view.MarkQueued({"/elsewhere/a.png"}, false);
    QVERIFY(!view.IsFileChecked("/elsewhere/a.png"));
    QVERIFY(view.IsFileChecked("/elsewhere/b.png"));
  }
};

QTEST_MAIN(FolderTreeTest)
#include "folder_tree_test.moc"
