// The folder walk, the extension rows of the image filter and the gathering of checked files,
// all without a window.
#include "app/folders/folder_walk.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "app/folders/checked_files.h"
#include "app/folders/extension_rows.h"
#include "app/folders/folder_tree_model.h"
#include "app/folders/folder_walker.h"
#include "app/folders/mounted_volumes.h"

using namespace plorvane;

namespace {

// Makes any missing parent folders of the name below folder, then writes a one-byte file there.
// MaskAndHandler's size check of 1 relies on that one byte. If the open fails, QVERIFY returns
// only from this void helper, and the calling test goes on.
void Touch(const QDir& folder, const QString& name) {
  QDir(folder).mkpath(QFileInfo(folder.filePath(name)).path());
  QFile file(folder.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("x");
}

// Uses the list-filling overload of WalkFolder with the mask "*.*". As the tests show, this
// overload gives names relative to the start folder, while the handler overload in MaskAndHandler
// gives full paths.
QStringList Walk(const QString& folder, bool recurse) {
  QStringList names;
  WalkFolder(names, folder, "*.*", recurse);
  return names;
}

}  // namespace

class FolderWalkTest : public QObject {
  Q_OBJECT

 private slots:
  // The files are created deepest first, so the expected order cannot simply come from creation
  // order. It shows that a folder's own files are listed before those of its subfolders, level by
  // level.
  void RelativeNamesBreadthFirst() {
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "sub/deeper/c.png");
    Touch(dir, "sub/b.png");
    Touch(dir, "a.png");
    QCOMPARE(Walk(root.path(), true), QStringList({"a.png", "sub/b.png", "sub/deeper/c.png"}));
    // A trailing separator on the start folder must give the same relative names. Without
    // recursion, only the top-level file is found.
    QCOMPARE(Walk(root.path() + "/", false), QStringList({"a.png"}));
    // The start folder's name occurring again further down stays in the relative name.
    Touch(dir, QString("sub/%1/d.png").arg(QFileInfo(root.path()).fileName()));
    QVERIFY(Walk(root.path(), true).contains(QString("sub/%1/d.png").arg(QFileInfo(root.path()).fileName())));
  }

  // The mask "*.png" has to match "one.PNG", so matching ignores case, and "two.jpg" is left out.
  // The handler receives the full path, a valid modification time and the one-byte size written by
  // Touch.
  void MaskAndHandler() {
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "one.PNG");
    Touch(dir, "two.jpg");
    QStringList seen;
    WalkFolder(root.path(), "*.png", false, [&](const QString& name, const QDateTime& modified, int64_t size) {
      QVERIFY(modified.isValid());
      QCOMPARE(size, 1);
      seen << name;
    });
    QCOMPARE(seen, QStringList({dir.filePath("one.PNG")}));
  }

  // The two links form a cycle: sub/back leads to the root, and "again" leads to sub. So b.png can
  // be reached by several routes and endlessly through the loop. The walk has to end and report it
  // exactly once.
  void LinkLoopWalkedOnce() {
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "sub/b.png");
    QVERIFY(QFile::link(root.path(), dir.filePath("sub/back")));
    QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("again")));
    const QStringList names = Walk(root.path(), true);
    QCOMPARE(names.filter("b.png").size(), 1);
  }

  void UnreadableFolderSkipped() {
    // The superuser can still read a folder with no permissions, so the skip could not be observed
    // there.
    if (geteuid() == 0) QSKIP("folder permissions do not bind the superuser");
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "closed/hidden.png");
    Touch(dir, "open/seen.png");
    // An empty permission set removes reading and searching from closed, so the walk cannot list
    // it.
    QFile::setPermissions(dir.filePath("closed"), QFileDevice::Permissions());
    const QStringList names = Walk(root.path(), true);
    // Rights are given back before the comparison, because a failing QCOMPARE returns at once, and
    // QTemporaryDir must still be able to delete the folder.
    QFile::setPermissions(dir.filePath("closed"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(names, QStringList({"open/seen.png"}));
  }

  void NameNotInFileSystemEncodingSkipped() {
    QTemporaryDir root;
    // The name is put together from raw bytes and created with fopen, so Qt's name conversion is
    // not involved. The walk must pass over it and still list good.png.
    const QByteArray bad = QFile::encodeName(root.path()) + "/bad\xff\xfe.png";
    FILE* raw = std::fopen(bad.constData(), "w");
    QVERIFY(raw != nullptr);
    std::fclose(raw);
    Touch(QDir(root.path()), "good.png");
    const QStringList found = Walk(root.path(), true);
    // Removed by its bytes: the temporary folder cannot name it when it cleans up.
    std::remove(bad.constData());
    QCOMPARE(found, QStringList({"good.png"}));
  }

  // Of 50 files, the handler raises the cancel flag on its tenth call. Exactly ten reports and a
  // false result show that the flag is checked between files and that false means the walk did not
  // complete.
  void CancelStopsWalk() {
    QTemporaryDir root;
    for (int i = 0; i < 50; ++i) Touch(QDir(root.path()), QString("f%1.png").arg(i));
    std::atomic<bool> cancel{false};
    int seen = 0;
    const bool complete = WalkFolder(
        root.path(), "*.*", true,
        [&](const QString&, const QDateTime&, int64_t) {
          if (++seen == 10) cancel = true;
        },
        &cancel);
    QVERIFY(!complete);
    QCOMPARE(seen, 10);
  }

  // 600 files spread over three subfolders give 200 in each. The synchronous walk's order is the
  // reference. The threaded walker must hand over the same names in the same order, in batches of
  // at most kBatchSize, then emit Finished and report that it is no longer running.
  void ThreadedWalkHandsOverInOrder() {
    QTemporaryDir root;
    const QDir dir(root.path());
    for (int i = 0; i < 600; ++i) Touch(dir, QString("d%1/f%2.png").arg(i % 3).arg(i));
    QStringList expected;
    WalkFolder(root.path(), "*.*", true, [&](const QString& name, const QDateTime&, int64_t) { expected << name; });
    TFolderWalker walker;
    QStringList received;
    connect(&walker, &TFolderWalker::FilesFound, this, [&](const QStringList& files) {
      QVERIFY(files.size() <= TFolderWalker::kBatchSize);
      received << files;
    });
    QSignalSpy finished(&walker, &TFolderWalker::Finished);
    walker.Start(root.path(), true);
    // wait runs the event loop for up to ten seconds, and the batches reach the lambda during that
    // time.
    QVERIFY(finished.wait(10000));
    QCOMPARE(received, expected);
    QVERIFY(!walker.Running());
  }

  // Cancel is called from inside the slot that handles the first batch. After that, neither
  // another batch nor Finished may arrive. The many files give the walk more to hand over after
  // the first batch.
  void ThreadedWalkCancelledHandsOverNothingMore() {
    QTemporaryDir root;
    for (int i = 0; i < 2000; ++i) Touch(QDir(root.path()), QString("f%1.png").arg(i));
    TFolderWalker walker;
    int batches = 0;
    connect(&walker, &TFolderWalker::FilesFound, this, [&](const QStringList&) {
      if (++batches == 1) walker.Cancel();
    });
    QSignalSpy finished(&walker, &TFolderWalker::Finished);
    walker.Start(root.path(), false);
    QTRY_COMPARE_WITH_TIMEOUT(batches, 1, 60000);
    // After the first batch, 200 ms of event processing give any later batch or Finished a chance
    // to arrive. Counts of 1 and 0 then show the cancelled walker stays silent.
    QTest::qWait(200);
    QCOMPARE(batches, 1);
    QCOMPARE(finished.size(), 0);
  }

  // The filter string alternates display names and extension lists, separated by "|". The second
  // row lists *.jpg again, but jpg stays with the first row. Extensions match regardless of case.
  // A file without an extension, in a folder whose name has a dot, gets -1, so only the file name
  // part counts.
  void ExtensionRows_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::newRow("lower case") << "/x/a.png" << 1;
    QTest::newRow("capitals") << "/x/A.PNG" << 1;
    QTest::newRow("first row keeps a shared extension") << "/x/a.jpg" << 0;
    QTest::newRow("second extension of a row") << "/x/a.jpeg" << 0;
    QTest::newRow("unknown") << "/x/a.txt" << -1;
    QTest::newRow("no extension, dot in folder") << "/x.png/readme" << -1;
  }
  void ExtensionRows() {
    QFETCH(QString, file);
    QFETCH(int, row);
    TExtensionRows rows;
    // Build returns one display name per name/list pair. The trailing "|" adds no row.
    const QStringList names = rows.Build("JPEG (*.jpeg; *.jpg)|*.jpeg; *.jpg|PNG (*.png)|*.PNG; *.jpg|");
    QCOMPARE(names, QStringList({"JPEG (*.jpeg; *.jpg)", "PNG (*.png)"}));
    QCOMPARE(rows.RowOf(file), row);
  }

  // The kind depends on both the mount point and the file system type. tmpfs under /run is hidden,
  // but tmpfs under /mnt counts as local. fuse.sshfs counts as network, like nfs4.
  void VolumeKinds_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("kind");
    QTest::newRow("root") << "/"
                          << "ext4" << int(TVolumeKind::Local);
    QTest::newRow("usb stick") << "/media/anna/STICK"
                               << "vfat" << int(TVolumeKind::Local);
    QTest::newRow("desktop mount") << "/run/media/anna/disk"
                                   << "ext4" << int(TVolumeKind::Local);
    QTest::newRow("nfs share") << "/srv/share"
                               << "nfs4" << int(TVolumeKind::Network);
    QTest::newRow("sshfs") << "/home/anna/remote"
                           << "fuse.sshfs" << int(TVolumeKind::Network);
    QTest::newRow("proc") << "/proc"
                          << "proc" << int(TVolumeKind::Hidden);
    QTest::newRow("run tmpfs") << "/run/user/1000"
                               << "tmpfs" << int(TVolumeKind::Hidden);
    QTest::newRow("snap") << "/snap/core/1"
                          << "squashfs" << int(TVolumeKind::Hidden);
    QTest::newRow("tmpfs mounted by a person") << "/mnt/scratch"
                                               << "tmpfs" << int(TVolumeKind::Local);
  }
  void VolumeKinds() {
    QFETCH(QString, root);
    QFETCH(QString, type);
    QFETCH(int, kind);
    // The kind is compared as an int, because the data table can only hold the int column.
    QCOMPARE(int(ClassifyVolume(root, type)), kind);
  }

  // The documents folder given here does not exist, and there is one local volume and one network
  // share. Only the computer's volumes get check boxes. The single Desktop node, its three
  // children and the network shares do not. The flags also lack ItemIsUserCheckable, so a view
  // draws no box.
  void TopNodesCarryNoCheckBox() {
    TFolderTreeModel model("/nonexistent/Documents", {"/"}, {"/srv/share"});
    const QModelIndex desktop = model.DesktopIndex();
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowCount(desktop), 3);
    QCOMPARE(model.data(desktop).toString(), QString("Desktop"));
    for (int row = 0; row < 3; ++row) QVERIFY(!model.HasCheckBox(model.index(row, 0, desktop)));
    QVERIFY(!model.HasCheckBox(desktop));
    QVERIFY(!model.HasCheckBox(model.index(0, 0, model.NetworkIndex())));
    QVERIFY(model.HasCheckBox(model.index(0, 0, model.ComputerIndex())));
    QVERIFY(!(model.flags(model.index(0, 0, desktop)) & Qt::ItemIsUserCheckable));
  }

  void CheckMarksAndGathering() {
    QTemporaryDir root;
    const QDir dir(root.path());
    Touch(dir, "pics/a.png");
    Touch(dir, "pics/b.txt");
    Touch(dir, "pics/sub/c.PNG");
    Touch(dir, "pics/sub/skip.png");
    Touch(dir, "other/d.png");
    Touch(dir, "other/e.xyz");
    // The temporary folder is the only local volume, so row 0 under ComputerIndex is that volume,
    // and pics is found below it.
    TFolderTreeModel model("/nonexistent", {root.path()}, {});
    const QModelIndex pics = model.FindPath(dir.filePath("pics"));
    const QModelIndex volume = model.index(0, 0, model.ComputerIndex());
    QVERIFY(pics.isValid());
    // A checked folder checks what is below it, and its parent shows the mixed mark.
    QVERIFY(model.setData(pics, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.CheckState(model.FindPath(dir.filePath("pics/a.png"))), Qt::Checked);
    QCOMPARE(model.CheckState(volume), Qt::PartiallyChecked);
    // A file checked on its own and through its folder, a checked file of an unknown kind, and a
    // file unticked inside the checked folder.
    model.SetTick(dir.filePath("pics/sub/c.PNG"), true);
    // e.xyz is checked although its extension is not in the list below. The later gathering still
    // returns it, so a file checked as a root of its own bypasses the extension filter.
    model.setData(model.FindPath(dir.filePath("other/e.xyz")), Qt::Checked, Qt::CheckStateRole);
    model.setData(model.FindPath(dir.filePath("pics/sub/skip.png")), Qt::Unchecked, Qt::CheckStateRole);
    // Unticking skip.png inside the checked folder turns pics from checked to mixed.
    QCOMPARE(model.CheckState(pics), Qt::PartiallyChecked);
    const TTickSelection selection = TakeSelection(model);
    // The roots are the topmost checked paths in this order. c.PNG, ticked on its own, is not a
    // separate root, because pics already covers it.
    QCOMPARE(selection.Roots, QStringList({dir.filePath("other/e.xyz"), dir.filePath("pics")}));
    const QStringList extensions = {"png"};
    // With {"png"}: b.txt is dropped by the filter, skip.png because it is unticked, and c.PNG
    // matches despite its capitals and appears only once.
    QCOMPARE(GatherFiles(selection, &extensions),
             QStringList({dir.filePath("other/e.xyz"), dir.filePath("pics/a.png"), dir.filePath("pics/sub/c.PNG")}));
    // Without a list, the roots give a.png, b.txt, c.PNG and e.xyz, which is 4 files. The unticked
    // skip.png is still left out.
    QCOMPARE(GatherFiles(selection, nullptr).size(), 4);
  }

  // A share is not touched until NetworkExpanded is set. A tick on its file gathers nothing before
  // that and gathers the file afterwards. The share node itself never shows a box.
  void NetworkLeftAloneUntilOpened() {
    QTemporaryDir share;
    Touch(QDir(share.path()), "n.png");
    TFolderTreeModel model("/nonexistent", {"/"}, {share.path()});
    const QModelIndex shareNode = model.index(0, 0, model.NetworkIndex());
    model.SetTick(QDir(share.path()).filePath("n.png"), true);
    QVERIFY(!model.HasCheckBox(shareNode));
    QVERIFY(GatherFiles(TakeSelection(model), nullptr).isEmpty());
    model.NetworkExpanded = true;
    QCOMPARE(GatherFiles(TakeSelection(model), nullptr), QStringList({QDir(share.path()).filePath("n.png")}));
  }

  // The selection is built by hand, and its root folder is deleted after marking. Gathering a root
  // that no longer exists must give an empty list rather than fail.
  void VanishedFolderGathersNothing() {
    QTemporaryDir root;
    Touch(QDir(root.path()), "gone/a.png");
    TTickSelection selection;
    selection.Roots << QDir(root.path()).filePath("gone");
    selection.Marks.Set(selection.Roots[0], true);
    QDir(selection.Roots[0]).removeRecursively();
    QVERIFY(GatherFiles(selection, nullptr).isEmpty());
  }
};

QTEST_MAIN(FolderWalkTest)
#include "folder_walk_test.moc"
