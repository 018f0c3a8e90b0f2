// The images-from-folder dialog and the queue's folder view in the main window.
#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include "app/folders/folder_tree_model.h"
#include "app/folders/folder_walker.h"
#include "app/folders/images_from_folder_form.h"
#include "app/folders/path_key.h"
#include "app/folders/shell_tree_view.h"
#include "app/main/main_window.h"
#include "app/pages/conversion_page.h"
#include "app/pages/file_queue.h"
#include "app/pages/icon_options_page.h"
#include "app/widgets/message_box.h"
#include "app/widgets/option_widgets.h"
#include "app/wizard/icon_wizard.h"
#include "app_test_support.h"
#include "queue_test_support.h"

using namespace plorvane;
using namespace plorvane::test;

namespace {

// Creates any missing folders first, so names such as "sub/deep.png" work, then leaves an empty
// file of that name.
void Touch(const QDir& folder, const QString& name) {
  folder.mkpath(QFileInfo(folder.filePath(name)).path());
  QFile file(folder.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
}

// Runs Add in the dialog and waits until the walk is over.
void AddAndWait(TImagesFromFolderForm& dialog, const QString& folder, bool subfolders) {
  // Waits until the dialog reports the folder as selected, so the subfolder box and Add act on
  // this folder and not on the one selected before.
  dialog.SelectFolder(folder);
  QTRY_COMPARE_WITH_TIMEOUT(dialog.SelectedFolder(), folder, kThreadWaitMs);
  dialog.SubfoldersCheck->setChecked(subfolders);
  dialog.AddButton->click();
  // Walking() turns false once the walk ends. Only then does the queue hold everything the walk
  // found.
  QTRY_VERIFY_WITH_TIMEOUT(!dialog.Walking(), kThreadWaitMs);
}

// Milliseconds allowed for a tree listing or a change on disk to show up in the model.
constexpr int kPatience = 20000;

// The folder view shown with the folder of `path` opened in it, its rows in the tree.
QModelIndex OpenInView(TPlorvaneMainForm& form, const QString& path) {
  // The loop expands the node and then each of its ancestors in turn, which makes the view ask the
  // model to list those folders. It returns without waiting, so callers wait on IsListed
  // themselves.
  form.FileQueuePage->ShowFolderView();
  TFolderTreeModel& model = *form.FileQueuePage->folderView->Model;
  const QModelIndex node = model.FindPath(path);
  for (QModelIndex open = node; open.isValid(); open = open.parent())
    form.FileQueuePage->folderView->Tree->expand(open);
  return node;
}

// Scans only the direct children by display text. It returns an invalid index when no row has that
// name, so tests can wait for a row to appear or check that it is gone.
QModelIndex RowNamed(const TFolderTreeModel& model, const QModelIndex& parent, const QString& name) {
  for (int row = 0; row < model.rowCount(parent); ++row) {
    if (model.data(model.index(row, 0, parent)).toString() == name) return model.index(row, 0, parent);
  }
  return {};
}

// Returns bare file names in queue order. Tests sort the result where the order is not part of the
// check.
QStringList Queued(const TPlorvaneMainForm& form) {
  QStringList names;
  for (const QString& path : form.FileQueuePage->Files()) names << QFileInfo(path).fileName();
  return names;
}

}  // namespace

class FolderViewTest : public QObject {
  Q_OBJECT

 private:
  // Initialized when the test object is built, so every window the slots open reads and writes its
  // settings in a temporary folder.
  QTemporaryDir& FSettingsFolder = UseTemporarySettings();

 private slots:
  void initTestCase() { QuietOpacityWarnings(); }

  // The four ways into the folder features must all be visible in a freshly opened queue window.
  void EntriesOffered() {
    auto form = OpenQueueWindow();
    QVERIFY(form->FileQueuePage->viewSwitchBar->isVisible());
    QVERIFY(form->FileQueuePage->addFolderButton->isVisible());
    QVERIFY(form->FileQueuePage->addFromFolderAction->isVisible());
    QVERIFY(form->FileQueuePage->viewAction->isVisible());
  }

  void AddFromFolder() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    // The files cover an upper-case extension, a second image kind, a text file that no row
    // matches, and a file in a subfolder for the subfolder option.
    Touch(dir, "top.PNG");
    Touch(dir, "photo.jpg");
    Touch(dir, "notes.txt");
    Touch(dir, "sub/deep.png");
    auto form = OpenQueueWindow();
    form->FileQueuePage->ShowImagesFromFolder();
    TImagesFromFolderForm& dialog = *form->FileQueuePage->imagesFromFolderForm;
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.BusyBox->isHidden());
    QCOMPARE(dialog.size(), QSize(421, 253));
    // Without subfolders, capitals matching the PNG row; the text file is in no row.
    AddAndWait(dialog, pictures.path(), false);
    QStringList queued = Queued(*form);
    queued.sort();
    // Without subfolders, sub/deep.png is left out. The text file is left out too, because no row
    // matches it.
    QCOMPARE(queued, QStringList({"photo.jpg", "top.PNG"}));
    QVERIFY(!dialog.isVisible());
    // An unchecked row keeps its files out; a second Add queues nothing new.
    const int jpegRow = dialog.ExtensionRows.RowOf("x.jpg");
    QVERIFY(jpegRow >= 0);
    dialog.FilterList->item(jpegRow)->setCheckState(Qt::Unchecked);
    form->FileQueuePage->ClearQueue();
    form->FileQueuePage->ShowImagesFromFolder();
    // After clearing, Add with subfolders queues top.PNG and sub/deep.png. photo.jpg stays out
    // because its row is unchecked, which makes 2.
    AddAndWait(dialog, pictures.path(), true);
    QCOMPARE(form->FileQueuePage->Files().size(), 2);
    QVERIFY(!Queued(*form).contains("photo.jpg"));
    // A second walk of the same folder finds only files already queued, so both the file list and
    // the list widget stay at 2.
    AddAndWait(dialog, pictures.path(), true);
    QCOMPARE(form->FileQueuePage->Files().size(), 2);
    QCOMPARE(form->FileQueuePage->queueList->topLevelItemCount(), 2);
    // Sets the row back to checked, leaving the dialog as this test found it.
    dialog.FilterList->item(jpegRow)->setCheckState(Qt::Checked);
  }

  void AddWithoutFolderDoesNothing() {
    auto form = OpenQueueWindow();
    form->FileQueuePage->ShowImagesFromFolder();
    TImagesFromFolderForm& dialog = *form->FileQueuePage->imagesFromFolderForm;
    // With no current folder, Add starts no walk, never shows the busy box and queues nothing.
    dialog.FolderTree->setCurrentIndex({});
    dialog.AddButton->click();
    QVERIFY(!dialog.Walking());
    QVERIFY(dialog.BusyBox->isHidden());
    QVERIFY(form->FileQueuePage->Files().isEmpty());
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
    // 100 folders of 200 files make 20000 files, enough to cancel in the middle of the walk. The
    // later check that fewer than 20000 were queued confirms that it stopped early.
    for (int folder = 0; folder < 100; ++folder) {
      dir.mkpath(QString("f%1").arg(folder));
      for (int file = 0; file < 200; ++file) {
        QFile(dir.filePath(QString("f%1/p%2.png").arg(folder).arg(file))).open(QIODevice::WriteOnly);
      }
    }
    auto form = OpenQueueWindow();
    form->FileQueuePage->ShowImagesFromFolder();
    TImagesFromFolderForm& dialog = *form->FileQueuePage->imagesFromFolderForm;
    dialog.SelectFolder(pictures.path());
    QTRY_COMPARE_WITH_TIMEOUT(dialog.SelectedFolder(), pictures.path(), kThreadWaitMs);
    dialog.SubfoldersCheck->setChecked(true);

    // The window answers when the walk hands its files over in small batches with a turn of the
    // event loop between any two of them (counted, so that a busy machine cannot change it).
    int turns = 0;
    int lastBatchTurn = -1;
    int batches = 0;
    QStringList problems;
    // The dispatcher emits awake each time the event loop wakes, so `turns` counts turns of the
    // loop independently of machine speed.
    const auto turnCounter =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] { ++turns; });
    // A batch larger than kBatchSize is recorded as a problem. So is a batch that arrives in the
    // same loop turn as the batch before it.
    const auto batchWatch = QObject::connect(dialog.Walker, &TFolderWalker::FilesFound, [&](const QStringList& files) {
      ++batches;
      if (files.size() > TFolderWalker::kBatchSize) problems << QString("a batch of %1 files").arg(files.size());
      if (turns == lastBatchTurn) problems << QString("batch %1 in the same turn as the one before").arg(batches);
      lastBatchTurn = turns;
    });
    dialog.AddButton->click();
    QVERIFY(dialog.Walking());
    QVERIFY(dialog.BusyBox->isVisible());
    // Waits until more than 1000 files are queued, so the cancel falls in the middle of the walk.
    QTRY_VERIFY_WITH_TIMEOUT(form->FileQueuePage->Files().size() > 1000, kThreadWaitMs);
    if (escape) {
      QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
      dialog.CancelButton->click();
    }
    // Both handlers capture locals by reference, so they are disconnected before anything else can
    // emit to them.
    QObject::disconnect(turnCounter);
    QObject::disconnect(batchWatch);
    QVERIFY(!dialog.Walking());
    QVERIFY(!dialog.isVisible());
    const qsizetype queued = form->FileQueuePage->Files().size();
    QVERIFY(queued < 20000);
    // The count must stay unchanged for 300 ms after the cancel, meaning no batch arrives once the
    // walk has stopped.
    QTest::qWait(300);
    QCOMPARE(form->FileQueuePage->Files().size(), queued);
    // More than 1000 files arrived in batches of at most kBatchSize each. There must therefore be
    // more than 1000 / kBatchSize batches.
    QVERIFY(batches > 1000 / TFolderWalker::kBatchSize);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
  }

  void FolderViewTicksAndQueue() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "a.png");
    Touch(dir, "b.png");
    Touch(dir, "odd.xyz");
    Touch(dir, "sub/c.bmp");
    auto form = OpenQueueWindow();
    // a.png is queued before the view opens, so the view starts with it ticked.
    form->FileQueuePage->AddFileToQueue(dir.filePath("a.png"));
    form->FileQueuePage->folderViewButton->click();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->folderSheet);
    QVERIFY(form->FileQueuePage->folderViewButton->isChecked());
    // In the folder view the button panel is hidden and the add-images action is disabled.
    QVERIFY(!form->FileQueuePage->buttonPanel->isVisible());
    QVERIFY(!form->FileQueuePage->addImagesAction->isEnabled());
    TShellTreeView& view = *form->FileQueuePage->folderView;
    // The queued file is ticked; its folders show the mixed mark.
    QVERIFY(view.IsFileChecked(dir.filePath("a.png")));
    QCOMPARE(view.Model->CheckState(view.Model->FindPath(pictures.path())), Qt::PartiallyChecked);
    // Ticks of the user: a folder, and a file of a kind the program does not read.
    view.Model->setData(view.Model->FindPath(dir.filePath("sub")), Qt::Checked, Qt::CheckStateRole);
    view.Model->setData(view.Model->FindPath(dir.filePath("odd.xyz")), Qt::Checked, Qt::CheckStateRole);
    // Back to the list: the queue is rebuilt from the ticks, sorted; the odd file is dropped.
    form->FileQueuePage->listViewButton->click();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->listSheet);
    QVERIFY(form->FileQueuePage->buttonPanel->isVisible());
    QCOMPARE(form->FileQueuePage->Files(), QStringList({dir.filePath("a.png"), dir.filePath("sub/c.bmp")}));
    QCOMPARE(form->FileQueuePage->queueList->topLevelItemCount(), 2);
    // The ticks survive the switch; files that left the queue (removed, or of a kind the program
    // does not read) lose theirs.
    form->FileQueuePage->queueList->setCurrentItem(form->FileQueuePage->queueList->topLevelItem(0));
    // Removes the first item, a.png. Its tick is gone when the view is shown again.
    form->FileQueuePage->RemoveSelectedFiles();
    form->FileQueuePage->folderViewButton->click();
    QVERIFY(!view.IsFileChecked(dir.filePath("a.png")));
    QVERIFY(view.IsFileChecked(dir.filePath("sub/c.bmp")));
    QVERIFY(!view.IsFileChecked(dir.filePath("odd.xyz")));
    // Clear removes every tick and the queue stays empty when switching back.
    form->FileQueuePage->ClearQueue();
    QVERIFY(!view.IsFileChecked(dir.filePath("sub/c.bmp")));
    QCOMPARE(view.Model->CheckState(view.Model->FindPath(dir.filePath("sub"))), Qt::Unchecked);
    QCOMPARE(view.Model->CheckState(view.Model->FindPath(pictures.path())), Qt::Unchecked);
    QVERIFY(view.Tree->isExpanded(view.Model->ComputerIndex()));
    form->FileQueuePage->ShowListView();
    QVERIFY(form->FileQueuePage->Files().isEmpty());
  }

  void CheckedFolderOnVanishedVolume() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "vol/a.png");
    auto form = OpenQueueWindow();
    form->FileQueuePage->ShowFolderView();
    TShellTreeView& view = *form->FileQueuePage->folderView;
    // The ticked folder is deleted before the switch. Gathering then finds nothing, and the switch
    // still reaches the list sheet.
    view.Model->setData(view.Model->FindPath(dir.filePath("vol")), Qt::Checked, Qt::CheckStateRole);
    QDir(dir.filePath("vol")).removeRecursively();
    form->FileQueuePage->ShowListView();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->listSheet);
    QVERIFY(form->FileQueuePage->Files().isEmpty());
  }

  // Convert and the pop-up's "Start Plorvane Convertion" take the ticks of the moment, without
  // leaving the view.
  void TicksConvertedWithoutLeavingTheView() {
    QTemporaryDir pictures, output;
    const QDir dir(pictures.path());
    // WritePicture writes real images of the given size so the conversion can run on them.
    WritePicture(dir, "one.png", 20, 20);
    WritePicture(dir, "two.png", 24, 24);
    auto form = OpenQueueWindow();
    form->IconOptionsPage->destinationFolderEdit->setText(output.path());
    form->FileQueuePage->ShowFolderView();
    TFolderTreeModel& model = *form->FileQueuePage->folderView->Model;
    model.setData(model.FindPath(pictures.path()), Qt::Checked, Qt::CheckStateRole);
    // Convert takes the current ticks straight from the view. Both files are converted and end up
    // in the queue.
    form->convertButton->click();
    QCOMPARE(form->pages->currentWidget(), form->ConversionPage);
    QCOMPARE(form->ConversionPage->convertedCount->text(), QString("2"));
    QCOMPARE(Queued(*form), QStringList({"one.png", "two.png"}));
    // Back to the view: one tick taken away, then the pop-up's entry.
    form->selectImagesButton->click();
    form->FileQueuePage->folderViewButton->click();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->folderSheet);
    QVERIFY(form->FileQueuePage->folderView->IsFileChecked(dir.filePath("one.png")));
    model.setData(model.FindPath(dir.filePath("one.png")), Qt::Unchecked, Qt::CheckStateRole);
    // With one.png unticked, the pop-up's start action converts only two.png.
    form->FileQueuePage->startConversionAction->trigger();
    QCOMPARE(form->ConversionPage->convertedCount->text(), QString("1"));
    QCOMPARE(Queued(*form), QStringList({"two.png"}));
  }

  void WizardNextTakesTheTicksOfItsFolderView() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    WritePicture(dir, "w.png", 16, 16);
    auto form = OpenQueueWindow();
    // processEvents runs the pending events before the wizard is fetched and used.
    form->LaunchIconWizard(form->wizardButton);
    QCoreApplication::processEvents();
    TIconWizard& wizard = *form->IconWizard();
    wizard.nextButton->click();
    QCOMPARE(wizard.CurrentPage(), wizard.fileListPage);
    form->FileQueuePage->folderViewButton->click();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->folderSheet);
    TFolderTreeModel& model = *form->FileQueuePage->folderView->Model;
    model.setData(model.FindPath(dir.filePath("w.png")), Qt::Checked, Qt::CheckStateRole);
    TMessageBox::ResetPreparedAnswers();
    // An Ok answer is prepared for any message box. The empty AnsweredTexts then proves that Next
    // raised none and went on using the ticks.
    TMessageBox::PrepareAnswer(QMessageBox::Ok);
    wizard.nextButton->click();
    QVERIFY(TMessageBox::AnsweredTexts().empty());
    QVERIFY(wizard.CurrentPage() != wizard.fileListPage);
    QCOMPARE(Queued(*form), QStringList({"w.png"}));
    TMessageBox::ResetPreparedAnswers();
    wizard.close();
  }

  // Files queued by the images-from-folder dialog while the view is shown stay queued and show
  // ticked; the view does not drop them when the list comes back.
  void FilesAddedWhileTheViewIsShownStay() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "a.png");
    Touch(dir, "b.png");
    auto form = OpenQueueWindow();
    form->FileQueuePage->ShowFolderView();
    // Adding from a folder stays available while the folder view is shown.
    QVERIFY(form->FileQueuePage->addFromFolderAction->isVisible() &&
            form->FileQueuePage->addFromFolderAction->isEnabled());
    form->FileQueuePage->ShowImagesFromFolder();
    AddAndWait(*form->FileQueuePage->imagesFromFolderForm, pictures.path(), false);
    QCOMPARE(form->FileQueuePage->Files().size(), 2);
    // Files queued by the dialog show ticked at once, and the switch back keeps both.
    QVERIFY(form->FileQueuePage->folderView->IsFileChecked(dir.filePath("a.png")));
    QVERIFY(form->FileQueuePage->folderView->IsFileChecked(dir.filePath("b.png")));
    form->FileQueuePage->ShowListView();
    QCOMPARE(form->FileQueuePage->queueViews->currentWidget(), form->FileQueuePage->listSheet);
    QStringList queued = Queued(*form);
    queued.sort();
    QCOMPARE(queued, QStringList({"a.png", "b.png"}));
  }

  // A listed folder follows the disk: a picture created afterwards is shown and can be ticked; a
  // queued picture deleted from the disk leaves the tree but stays queued (the run reports it);
  // a queued file that the tree does not show at all stays queued.
  void ListedFolderFollowsTheDisk() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "old.png");
    auto form = OpenQueueWindow();
    form->FileQueuePage->AddFileToQueue(dir.filePath("old.png"));
    // This path lies on no volume the tree shows, yet it must still be in the queue at the end.
    form->FileQueuePage->AddFileToQueue("/nowhere-shown/elsewhere.png");
    const QModelIndex folder = OpenInView(*form, pictures.path());
    TFolderTreeModel& model = *form->FileQueuePage->folderView->Model;
    QTRY_VERIFY_WITH_TIMEOUT(model.IsListed(folder), kPatience);
    Touch(dir, "new.png");
    QTRY_VERIFY_WITH_TIMEOUT(RowNamed(model, folder, "new.png").isValid(), kPatience);
    QVERIFY(model.setData(RowNamed(model, folder, "new.png"), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(QFile::rename(dir.filePath("old.png"), dir.filePath("renamed.png")));
    QTRY_VERIFY_WITH_TIMEOUT(RowNamed(model, folder, "renamed.png").isValid(), kPatience);
    QVERIFY(!RowNamed(model, folder, "old.png").isValid());
    // The tick belongs to the path, not to the file. After the rename, the new name shows
    // unticked, while old.png stays queued though it is gone from disk.
    QCOMPARE(model.CheckState(RowNamed(model, folder, "renamed.png")), Qt::Unchecked);
    form->FileQueuePage->ShowListView();
    QCOMPARE(form->FileQueuePage->Files(),
             QStringList({dir.filePath("old.png"), "/nowhere-shown/elsewhere.png", dir.filePath("new.png")}));
  }

  // A Clear handled while the ticks are being gathered wins: nothing of the old ticks comes back.
  void ClearWhileGathering() {
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    for (int folder = 0; folder < 100; ++folder) {
      dir.mkpath(QString("f%1").arg(folder));
      for (int file = 0; file < 200; ++file)
        QFile(dir.filePath(QString("f%1/p%2.png").arg(folder).arg(file))).open(QIODevice::WriteOnly);
    }
    auto form = OpenQueueWindow();
    form->FileQueuePage->ShowFolderView();
    TFolderTreeModel& model = *form->FileQueuePage->folderView->Model;
    // Ticking a folder of 20000 files makes gathering take long enough for the timer below to fire
    // during it.
    model.setData(model.FindPath(pictures.path()), Qt::Checked, Qt::CheckStateRole);
    bool returned = false;
    bool clearedWhileGathering = false;
    // The zero-delay timer fires from the event loop while ShowListView is still gathering.
    // `returned` being false at that point proves it. The Clear must win, leaving the queue empty
    // and the folder unticked.
    QTimer::singleShot(0, form.get(), [&] {
      clearedWhileGathering = !returned;
      form->FileQueuePage->ClearQueue();
    });
    form->FileQueuePage->ShowListView();
    returned = true;
    QVERIFY(clearedWhileGathering);
    QVERIFY(form->FileQueuePage->Files().isEmpty());
    QCOMPARE(form->FileQueuePage->queueList->topLevelItemCount(), 0);
    QCOMPARE(model.CheckState(model.FindPath(pictures.path())), Qt::Unchecked);
  }

  void NamesDifferingOnlyInCase() {
    // Where the file system ignores case, A.png and a.png cannot exist side by side.
    if (PathCase() == Qt::CaseInsensitive) QSKIP("the file system here ignores letter case");
    QTemporaryDir pictures;
    const QDir dir(pictures.path());
    Touch(dir, "A.png");
    Touch(dir, "a.png");
    auto form = OpenQueueWindow();
    QVERIFY(form->FileQueuePage->AddFileToQueue(dir.filePath("A.png")));
    QVERIFY(form->FileQueuePage->AddFileToQueue(dir.filePath("a.png")));
    // Adding the same path a second time is refused, and only the two distinct names stay in the
    // list.
    QVERIFY(!form->FileQueuePage->AddFileToQueue(dir.filePath("a.png")));
    QCOMPARE(form->FileQueuePage->queueList->topLevelItemCount(), 2);
    form->FileQueuePage->ShowFolderView();
    TFolderTreeModel& model = *form->FileQueuePage->folderView->Model;
    // Unticking a.png leaves A.png ticked, so only A.png comes back to the queue.
    model.setData(model.FindPath(dir.filePath("a.png")), Qt::Unchecked, Qt::CheckStateRole);
    QVERIFY(form->FileQueuePage->folderView->IsFileChecked(dir.filePath("A.png")));
    form->FileQueuePage->ShowListView();
    QCOMPARE(Queued(*form), QStringList({"A.png"}));
  }
};

// QTEST_MAIN creates a full QApplication, which the windows and widgets of these tests need.
QTEST_MAIN(FolderViewTest)
#include "folder_view_test.moc"
