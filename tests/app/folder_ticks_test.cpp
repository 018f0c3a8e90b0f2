// The folder view's marks kept by path, names compared as the file system compares them, and the
// queue once the marks are taken in.
#include <QTest>

#include "app/folders/path_key.h"
#include "app/folders/tick_gathering.h"
#include "app/folders/tick_marks.h"

using namespace plorvane;

// FolderTicksTest runs the path comparison, parent path, tick mark and queue merge checks as
// data-driven Qt test slots. QTest runs each slot once per row of the table that its "_data" twin
// fills.
class FolderTicksTest : public QObject {
  Q_OBJECT

 private slots:
  void NamesComparedAsTheFileSystemDoes_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    // The rows that differ only in letter case expect whatever PathCase() reports. The same table
    // then holds on file systems that fold case and on those that do not.
    const bool folded = PathCase() == Qt::CaseInsensitive;
    QTest::newRow("equal") << "/p/a.png"
                           << "/p/a.png" << true;
    QTest::newRow("case of the name") << "/p/A.png"
                                      << "/p/a.png" << folded;
    QTest::newRow("case of the folder") << "/P/a.png"
                                        << "/p/a.png" << folded;
    QTest::newRow("other name") << "/p/a.png"
                                << "/p/b.png" << false;
    // The two code points are the capital and small A with umlaut. Where case is folded, folding
    // has to reach beyond ASCII letters.
    QTest::newRow("umlaut case") << QString("/p/\u00c4.png") << QString("/p/\u00e4.png") << folded;
  }
  void NamesComparedAsTheFileSystemDoes() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(SamePath(a, b), same);
    // Both forms must agree, so a PathKey used to look up a map finds exactly the paths that
    // SamePath calls equal.
    QCOMPARE(PathKey(a) == PathKey(b), same);
  }

  void ParentPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parent");
    QTest::newRow("file") << "/a/b/c.png"
                          << "/a/b";
    QTest::newRow("below the root") << "/a"
                                    << "/";
    // The root and a drive root have no parent and give an empty string. A path directly below
    // either keeps the trailing slash, as in "/" and "C:/".
    QTest::newRow("the root") << "/"
                              << "";
    QTest::newRow("below a drive") << "C:/a"
                                   << "C:/";
    QTest::newRow("a drive") << "C:/"
                             << "";
  }
  void ParentPaths() {
    QFETCH(QString, path);
    QFETCH(QString, parent);
    QCOMPARE(ParentPath(path), parent);
  }

  // Each row applies its steps in order ("+path" ticks, "-path" unticks) and then checks the
  // state shown on each path asked about.
  void MarksByPath_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<QStringList>("roots");
    // The states are held as ints so they fit a QList<int> column. They are compared against
    // int(marks.Shown(...)).
    const int off = Qt::Unchecked, mixed = Qt::PartiallyChecked, on = Qt::Checked;
    QTest::newRow("nothing") << QStringList() << QStringList({"/", "/a"}) << QList<int>({off, off}) << QStringList();
    // Roots() lists only ticked marks. The untick exceptions in later rows never appear in it.
    QTest::newRow("a file: folders above mixed")
        << QStringList({"+/p/q/a.png"}) << QStringList({"/p/q/a.png", "/p/q/b.png", "/p/q", "/p", "/"})
        << QList<int>({on, off, mixed, mixed, mixed}) << QStringList({"/p/q/a.png"});
    // "/pp" stays off, so a ticked folder covers only paths that continue after a separator, not
    // every path sharing its text as a prefix.
    QTest::newRow("a folder: everything below, files to come included")
        << QStringList({"+/p"}) << QStringList({"/p", "/p/new.png", "/p/q/r/s.png", "/", "/pp"})
        << QList<int>({on, on, on, mixed, off}) << QStringList({"/p"});
    QTest::newRow("an exception below a ticked folder")
        << QStringList({"+/p", "-/p/b.png"}) << QStringList({"/p", "/p/a.png", "/p/b.png"})
        << QList<int>({mixed, on, off}) << QStringList({"/p"});
    // Traced: "+/p" ticks everything below /p, "-/p/q" unticks that subtree, and "+/p/q/c.png"
    // ticks one file again. So q is mixed, c.png is on and d.png is off.
    QTest::newRow("an exception to the exception")
        << QStringList({"+/p", "-/p/q", "+/p/q/c.png"}) << QStringList({"/p/q", "/p/q/c.png", "/p/q/d.png"})
        << QList<int>({mixed, on, off}) << QStringList({"/p", "/p/q/c.png"});
    // Ticking /p a second time throws away the exception below it, so b.png shows ticked again.
    QTest::newRow("ticking a folder again drops the marks below")
        << QStringList({"+/p", "-/p/b.png", "+/p"}) << QStringList({"/p", "/p/b.png"}) << QList<int>({on, on})
        << QStringList({"/p"});
    QTest::newRow("unticking the only file leaves nothing")
        << QStringList({"+/p/a.png", "-/p/a.png"}) << QStringList({"/p", "/p/a.png"}) << QList<int>({off, off})
        << QStringList();
    QTest::newRow("a file ticked inside a ticked folder adds no mark")
        << QStringList({"+/p", "+/p/a.png"}) << QStringList({"/p"}) << QList<int>({on}) << QStringList({"/p"});
    // "/p//q/" and "/p/./q/a.png" are cleaned to "/p/q" and "/p/q/a.png" before they are stored,
    // and Roots reports the cleaned form.
    QTest::newRow("untidy paths name the same place")
        << QStringList({"+/p//q/", "-/p/./q/a.png"}) << QStringList({"/p/q", "/p/q/a.png"}) << QList<int>({mixed, off})
        << QStringList({"/p/q"});
  }
  void MarksByPath() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, asked);
    QFETCH(QList<int>, shown);
    QFETCH(QStringList, roots);
    TTickMarks marks;
    // The first character picks tick or untick, and mid(1) removes it. Steps are applied in list
    // order, so a later step overrides an earlier one.
    for (const QString& step : steps) marks.Set(step.mid(1), step.startsWith('+'));
    // Each asked path is paired with the expected state at the same position in `shown`.
    for (qsizetype at = 0; at < asked.size(); ++at) QCOMPARE(int(marks.Shown(asked[at])), shown[at]);
    QCOMPARE(marks.Roots(), roots);
  }

  void NamesDifferingInCaseAreTwoFilesWhereTheFileSystemSaysSo() {
    TTickMarks marks;
    marks.Set("/p/A.png", true);
    // The mark was stored under "A.png". It matches the lower-case name only where the file system
    // ignores case.
    QCOMPARE(marks.IsTicked("/p/a.png"), PathCase() == Qt::CaseInsensitive);
    QVERIFY(marks.IsTicked("/p/A.png"));
  }

  void GenerationCountsChanges() {
    TTickMarks marks;
    const quint64 before = marks.Generation();
    marks.Set("/p", true);
    marks.Clear();
    QVERIFY(marks.IsEmpty());
    // Both Set and Clear each raise Generation by one, so a holder of an earlier value can see
    // that the marks changed.
    QCOMPARE(marks.Generation(), before + 2);
  }

  void QueueWithTheTicksTakenIn_data() {
    QTest::addColumn<QStringList>("queue");
    QTest::addColumn<QStringList>("ticks");
    QTest::addColumn<QStringList>("gathered");
    QTest::addColumn<QStringList>("merged");
    // The queue keeps its order and the gathered files follow in their own order. A gathered file
    // that is already queued is not added a second time.
    QTest::newRow("queued files stay, gathered ones follow")
        << QStringList({"/q/z.png", "/elsewhere/y.png"}) << QStringList({"+/q/z.png", "+/elsewhere/y.png", "+/p"})
        << QStringList({"/p/a.png", "/p/b.png"})
        << QStringList({"/q/z.png", "/elsewhere/y.png", "/p/a.png", "/p/b.png"});
    // w.png is queued, but its untick removes it. z.png was gathered and is already queued, so it
    // appears once.
    QTest::newRow("an untick takes a queued file out")
        << QStringList({"/q/z.png", "/q/w.png"}) << QStringList({"+/q", "-/q/w.png"}) << QStringList({"/q/z.png"})
        << QStringList({"/q/z.png"});
    QTest::newRow("a file queued twice in the gathering is taken once")
        << QStringList({"/p/a.png"}) << QStringList({"+/p"}) << QStringList({"/p/a.png", "/p/b.png"})
        << QStringList({"/p/a.png", "/p/b.png"});
    // The kinds {"png", "bmp"} are matched without regard to case, so "a.PNG" is kept and
    // "odd.xyz" is dropped.
    QTest::newRow("kinds the program does not read are not taken from the gathering")
        << QStringList() << QStringList({"+/p/odd.xyz", "+/p/a.PNG"}) << QStringList({"/p/a.PNG", "/p/odd.xyz"})
        << QStringList({"/p/a.PNG"});
    // The kind filter applies only to gathered files. A queued file that is still ticked stays
    // even if its kind is not read.
    QTest::newRow("a queued file of an odd kind stays")
        << QStringList({"/p/dropped.xyz"}) << QStringList({"+/p/dropped.xyz"}) << QStringList()
        << QStringList({"/p/dropped.xyz"});
    // With no marks left, as after a Clear, files gathered earlier are all dropped. The merge
    // keeps only what the marks still cover.
    QTest::newRow("gathered before a clear, merged after it")
        << QStringList() << QStringList() << QStringList({"/p/a.png"}) << QStringList();
  }
  void QueueWithTheTicksTakenIn() {
    QFETCH(QStringList, queue);
    QFETCH(QStringList, ticks);
    QFETCH(QStringList, gathered);
    QFETCH(QStringList, merged);
    TTickMarks marks;
    for (const QString& step : ticks) marks.Set(step.mid(1), step.startsWith('+'));
    QCOMPARE(MergeTicksIntoQueue(queue, marks, gathered, {"png", "bmp"}), merged);
  }

  void NamesDifferingInCaseStayTwoQueuedFiles() {
    TTickMarks marks;
    marks.Set("/p", true);
    const QStringList merged = MergeTicksIntoQueue({"/p/A.png"}, marks, {"/p/A.png", "/p/a.png"}, {"png"});
    // One file is queued and two gathered names differ only in case. A case-sensitive file system
    // keeps both; otherwise the duplicate is merged away.
    QCOMPARE(merged.size(), PathCase() == Qt::CaseSensitive ? 2 : 1);
  }
};

// QTEST_GUILESS_MAIN runs the test under a QCoreApplication, since these checks need no widgets.
QTEST_GUILESS_MAIN(FolderTicksTest)
#include "folder_ticks_test.moc"
