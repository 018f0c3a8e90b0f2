// The images-from-folder dialog and the queue's folder view in the main window.
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "app/folders/folder_tree_model.h"
#include "app/folders/folder_walker.h"
#include "app/folders/images_from_folder_form.h"
#include "app/folders/shell_tree_view.h"
#include "app/main/main_window.h"
#include "app_test_support.h"
#include "queue_test_support.h"

using namespace plorvane;
using namespace plorvane::test;

namespace {

void Touch(const QDir& folder, const QString& name) {
  folder.mkpath(QFileInfo(folder.filePath(name)).path());
  QFile file(folder.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs Add in the dialog and waits until the walk is over.
void AddAndWait(TImagesFromFolderForm& dialog, const QString& folder, bool subfolders) {
  dialog.SelectFolder(folder);
  QTRY_COMPARE(dialog.SelectedFolder(), folder);
  dialog.cxCheckBox1->setChecked(subfolders);
  dialog.cxButton2->click();
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.Walking(), 20000);
}

QStringList Queued(const TPlorvaneMainForm& form) {
  QStringList names;
  for (const QString& path : form.QueueFiles) names << QFileInfo(path).fileName();
  return names;
}

}  // namespace

class FolderViewTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

 private slots:
  void initTestCase() { QuietOpacityWarnings(); }

  void EntriesOffered() {
    auto form = OpenQueueWindow();
    QVERIFY(form->ToolBar1->isVisible());
    QVERIFY(form->AddFolderButton->isVisible());
    QVERIFY(form->PopupAddFromFolder->isVisible());
    QVERIFY(form->PopupView->isVisible());
  }

  void AddFromFolder() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "top.PNG");
    Touch(dir, "photo.jpg");
    Touch(dir, "notes.txt");
    Touch(dir, "sub/deep.png");
    auto form = OpenQueueWindow();
    form->ShowImagesFromFolder();
    TImagesFromFolderForm& dialog = *form->ImagesFromFolderForm;
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.cxGroupBox1->isHidden());
    QCOMPARE(dialog.size(), QSize(421, 253));
    // Without subfolders, capitals matching the PNG row; the text file is in no row.
    AddAndWait(dialog, pictures.path(), false);
    QStringList queued = Queued(*form);
    queued.sort();
    QCOMPARE(queued, QStringList({"photo.jpg", "top.PNG"}));
    QVERIFY(!dialog.isVisible());
    // An unchecked row keeps its files out; a second Add queues nothing new.
    const int jpegRow = dialog.ExtensionRows.RowOf("x.jpg");
    QVERIFY(jpegRow >= 0);
    dialog.cxCheckListBox1->item(jpegRow)->setCheckState(Qt::Unchecked);
    form->ClearQueue();
    form->ShowImagesFromFolder();
    AddAndWait(dialog, pictures.path(), true);
    QCOMPARE(form->QueueFiles.size(), 2);
    QVERIFY(!Queued(*form).contains("photo.jpg"));
    AddAndWait(dialog, pictures.path(), true);
    QCOMPARE(form->QueueFiles.size(), 2);
    QCOMPARE(form->ListView1->topLevelItemCount(), 2);
    dialog.cxCheckListBox1->item(jpegRow)->setCheckState(Qt::Checked);
  }

  void AddWithoutFolderDoesNothing() {
    auto form = OpenQueueWindow();
    form->ShowImagesFromFolder();
    TImagesFromFolderForm& dialog = *form->ImagesFromFolderForm;
    dialog.cxShellTreeView1->setCurrentIndex({});
    dialog.cxButton2->click();
    QVERIFY(!dialog.Walking());
    QVERIFY(dialog.cxGroupBox1->isHidden());
    QVERIFY(form->QueueFiles.isEmpty());
  }

  // Cancel and Escape during a walk of a large tree stop it; the window answers throughout.
  void CancelDuringLargeWalk_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
  }
  void CancelDuringLargeWalk() {
    QFETCH(bool, escape);
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    for (int folder = 0; folder < 100; ++folder) {
      dir.mkpath(QString("f%1").arg(folder));
      for (int file = 0; file < 200; ++file) {
        QFile(dir.filePath(QString("f%1/p%2.png").arg(folder).arg(file))).open(QIODevice::WriteOnly);
      }
    }
    auto form = OpenQueueWindow();
    form->ShowImagesFromFolder();
    TImagesFromFolderForm& dialog = *form->ImagesFromFolderForm;
    dialog.SelectFolder(pictures.path());
    QTRY_COMPARE(dialog.SelectedFolder(), pictures.path());
    dialog.cxCheckBox1->setChecked(true);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    const auto connection =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
          const qint64 now = clock.elapsed();
          longest = std::max(longest, now - last);
          last = now;
        });
    clock.start();
    dialog.cxButton2->click();
    QVERIFY(dialog.Walking());
    QVERIFY(dialog.cxGroupBox1->isVisible());
    QTRY_VERIFY(form->QueueFiles.size() > 1000);
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      dialog.cxButton1->click();
    }
    QObject::disconnect(connection);
    QVERIFY(!dialog.Walking());
    QVERIFY(!dialog.isVisible());
    const qsizetype queued = form->QueueFiles.size();
    QVERIFY(queued < 20000);
    QTest::qWait(300);
    QCOMPARE(form->QueueFiles.size(), queued);
    QVERIFY2(longest < 250, qPrintable(QString("longest pause %1 ms").arg(longest)));
  }

  void FolderViewTicksAndQueue() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "a.png");
    Touch(dir, "b.png");
    Touch(dir, "odd.xyz");
    Touch(dir, "sub/c.bmp");
    auto form = OpenQueueWindow();
    form->AddFileToQueue(dir.filePath("a.png"));
    form->AdvGlowButton11->click();
    QCOMPARE(form->cxPageControl1->currentWidget(), form->tsFolderView);
    QVERIFY(form->AdvGlowButton11->isChecked());
    QVERIFY(!form->Panel3->isVisible());
    QVERIFY(!form->PopupAddImages->isEnabled());
    TShellTreeView& view = *form->FolderView;
    // The queued file is ticked; its folders show the mixed mark.
    QVERIFY(view.IsFileChecked(dir.filePath("a.png")));
    QCOMPARE(view.Model->CheckState(view.Model->FindPath(pictures.path())), Qt::PartiallyChecked);
    // Ticks of the user: a folder, and a file of a kind the program does not read.
    view.Model->setData(view.Model->FindPath(dir.filePath("sub")), Qt::Checked, Qt::CheckStateRole);
    view.Model->setData(view.Model->FindPath(dir.filePath("odd.xyz")), Qt::Checked, Qt::CheckStateRole);
    // Back to the list: the queue is rebuilt from the ticks, sorted; the odd file is dropped.
    form->AdvGlowButton10->click();
    QCOMPARE(form->cxPageControl1->currentWidget(), form->tsList);
    QVERIFY(form->Panel3->isVisible());
    QCOMPARE(form->QueueFiles, QStringList({dir.filePath("a.png"), dir.filePath("sub/c.bmp")}));
    QCOMPARE(form->ListView1->topLevelItemCount(), 2);
    QVERIFY(form->FolderSelection.contains(dir.filePath("odd.xyz")));
    // The ticks survive the switch; files that left the queue (removed, or of a kind the program
    // does not read) lose theirs.
    form->ListView1->setCurrentItem(form->ListView1->topLevelItem(0));
    form->RemoveSelectedFiles();
    form->AdvGlowButton11->click();
    QVERIFY(!view.IsFileChecked(dir.filePath("a.png")));
    QVERIFY(view.IsFileChecked(dir.filePath("sub/c.bmp")));
    QVERIFY(!view.IsFileChecked(dir.filePath("odd.xyz")));
    // Clear removes every tick and the queue stays empty when switching back.
    form->ClearQueue();
    QVERIFY(!view.IsFileChecked(dir.filePath("sub/c.bmp")));
    QCOMPARE(view.Model->CheckState(view.Model->FindPath(dir.filePath("sub"))), Qt::Unchecked);
    QCOMPARE(view.Model->CheckState(view.Model->FindPath(pictures.path())), Qt::Unchecked);
    QVERIFY(view.VirtualExplorerTree1->isExpanded(view.Model->ComputerIndex()));
    form->ShowListView();
    QVERIFY(form->QueueFiles.isEmpty());
  }

  void CheckedFolderOnVanishedVolume() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "vol/a.png");
    auto form = OpenQueueWindow();
    form->ShowFolderView();
    TShellTreeView& view = *form->FolderView;
    view.Model->setData(view.Model->FindPath(dir.filePath("vol")), Qt::Checked, Qt::CheckStateRole);
    QDir(dir.filePath("vol")).removeRecursively();
    form->ShowListView();
    QCOMPARE(form->cxPageControl1->currentWidget(), form->tsList);
    QVERIFY(form->QueueFiles.isEmpty());
  }
};

QTEST_MAIN(FolderViewTest)
#include "folder_view_test.moc"
