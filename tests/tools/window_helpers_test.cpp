/*
 * Tests Qt window helpers by sending synthetic events straight to widgets. These are an event hook
 * that can withhold events, mask-based form dragging, a drop handler that reports local files, and
 * blocking fades. Each test builds its own widgets on the stack. Mouse input goes through
 * SendMouse, so handlers run before the checks that follow. A message handler installed once in
 * initTestCase swallows the offscreen platform's opacity warnings and passes everything else on.
 */
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include "tools/drop_files.h"
#include "tools/event_hook.h"
#include "tools/fade.h"
#include "tools/form_drag.h"

using namespace plorvane;

namespace {

// Converts the global point to target-local coordinates and delivers the event synchronously.
// Moves carry no changed button, while presses and releases name the left button; `buttons` gives
// the held state after the event.
void SendMouse(QWidget* target, QEvent::Type type, QPoint globalPos, Qt::MouseButtons buttons) {
  const QPointF local = target->mapFromGlobal(globalPos);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, local, local, globalPos, button, buttons, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

// A 616 x 95 mask: black on the left half, white on the right half.
QImage HalfBlackMask() {
  // The mask is smaller than the 828 x 554 forms in the tests. Presses at x of 308 or more, or y
  // of 95 or more, land on white or outside the mask.
  QImage mask(616, 95, QImage::Format_RGB32);
  mask.fill(Qt::white);
  for (int y = 0; y < 95; ++y)
    for (int x = 0; x < 308; ++x) mask.setPixel(x, y, qRgb(0, 0, 0));
  return mask;
}

// The offscreen platform cannot show opacity and says so on every step of a fade.
QtMessageHandler previousHandler = nullptr;
// Filters on the warning text only and forwards every other message to the handler that was active
// before; initTestCase must set previousHandler before the first fade runs.
void DropOpacityWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("does not support setting window opacity")) return;
  previousHandler(type, context, text);
}

}  // namespace

class WindowHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { previousHandler = qInstallMessageHandler(DropOpacityWarnings); }

  // The hook sees User events and withholds them. After unhooking, the same event reaches the
  // target unobserved, so the count stays at one.
  void EventHookSeesEventsAndMayWithholdThem() {
    QWidget target;
    TWndSubClass hook;
    int seen = 0;
    hook.OnMessage = [&](QEvent* msg, bool& prevent) {
      if (msg->type() == QEvent::User) {
        ++seen;
        prevent = true;
      }
    };
    hook.SetHookedWnd(&target);
    QEvent user(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&target, &user), true);  // withheld counts as handled
    QCOMPARE(seen, 1);
    hook.SetHookedWnd(nullptr);
    QCoreApplication::sendEvent(&target, &user);
    QCOMPARE(seen, 1);
    QCOMPARE(hook.HookedWnd(), nullptr);
  }

  // The hook must drop its pointer when the hooked widget is destroyed at the end of the inner
  // scope.
  void EventHookSurvivesTheHookedObjectGoingAway() {
    TWndSubClass hook;
    {
      QWidget target;
      hook.SetHookedWnd(&target);
    }
    QCOMPARE(hook.HookedWnd(), nullptr);
  }

  // The press at local (10, 10) lies in the mask's black half, so a drag starts. The move by (40,
  // 25) carries the form from (100, 100) to (140, 125). After release, further moves must not
  // shift it, and exactly one move and one end are reported.
  void DragOnBlackMaskPixelMovesTheForm() {
    QWidget form;
    form.resize(828, 554);
    form.move(100, 100);
    TqmxFormDrag drag(&form);
    drag.SetMask(HalfBlackMask());
    drag.DragEnabled = true;
    int moves = 0;
    int ends = 0;
    drag.OnMove = [&](QObject*) { ++moves; };
    drag.OnEndMove = [&](QObject*) { ++ends; };

    const QPoint start = form.mapToGlobal(QPoint(10, 10));
    SendMouse(&form, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QVERIFY(drag.Dragging);
    SendMouse(&form, QEvent::MouseMove, start + QPoint(40, 25), Qt::LeftButton);
    QCOMPARE(form.pos(), QPoint(140, 125));
    SendMouse(&form, QEvent::MouseButtonRelease, start + QPoint(40, 25), Qt::NoButton);
    QVERIFY(!drag.Dragging);
    SendMouse(&form, QEvent::MouseMove, start + QPoint(90, 90), Qt::NoButton);
    QCOMPARE(form.pos(), QPoint(140, 125));
    QCOMPARE(moves, 1);
    QCOMPARE(ends, 1);
  }

  // Each row presses where a drag must not begin: x 400 is on white, y 120 is below the 95-pixel
  // mask, (15, 15) lies inside the child label at 10..30, dragging is switched off, or no mask was
  // ever set.
  void DragDoesNotStartWhereItMustNot_data() {
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("withMask");
    QTest::newRow("white mask pixel") << QPoint(400, 10) << true << true;
    QTest::newRow("below the mask") << QPoint(10, 120) << true << true;
    QTest::newRow("over a child control") << QPoint(15, 15) << true << true;
    QTest::newRow("drag disabled") << QPoint(60, 10) << false << true;
    QTest::newRow("empty mask") << QPoint(60, 10) << true << false;
  }

  void DragDoesNotStartWhereItMustNot() {
    QFETCH(QPoint, press);
    QFETCH(bool, enabled);
    QFETCH(bool, withMask);
    QWidget form;
    form.resize(828, 554);
    form.move(100, 100);
    auto* child = new QLabel("child", &form);
    child->setGeometry(10, 10, 20, 20);
    TqmxFormDrag drag(&form);
    if (withMask) drag.SetMask(HalfBlackMask());
    drag.DragEnabled = enabled;
    const QPoint global = form.mapToGlobal(press);
    // The press is sent to the form even over the child, so refusing that row depends on the drag
    // code checking what lies under the point.
    SendMouse(&form, QEvent::MouseButtonPress, global, Qt::LeftButton);
    SendMouse(&form, QEvent::MouseMove, global + QPoint(30, 30), Qt::LeftButton);
    QVERIFY(!drag.Dragging);
    QCOMPARE(form.pos(), QPoint(100, 100));
  }

  void StartMoveHandlerMayRefuse() {
    QWidget form;
    form.move(0, 0);
    TqmxFormDrag drag(&form);
    // With the mask turned off, only the OnStartMove handler's refusal can keep the press from
    // starting a drag.
    drag.SetUseMask(false);
    drag.DragEnabled = true;
    drag.OnStartMove = [](QObject*, bool& allow) { allow = false; };
    SendMouse(&form, QEvent::MouseButtonPress, form.mapToGlobal(QPoint(5, 5)), Qt::LeftButton);
    QVERIFY(!drag.Dragging);
  }

  void ThreeDroppedFilesArriveInOrder() {
    QListWidget list;
    QStringList received;
    QWidget* reportedWindow = nullptr;
    TDropFileHandler handler(&list, [&](QWidget* wnd, const QString& name) {
      reportedWindow = wnd;
      received << name;
    });
    QMimeData data;
    // The https URL is not a local file and must be skipped. The three local paths must arrive in
    // the order given, the space in the last one unchanged.
    data.setUrls({QUrl::fromLocalFile("/tmp/c.png"), QUrl("https://example.org/x.png"),
                  QUrl::fromLocalFile("/tmp/a.bmp"), QUrl::fromLocalFile("/tmp/b b.tga")});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Events go to the list's viewport, yet the window reported back must be the list itself.
    QCoreApplication::sendEvent(list.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    QCOMPARE(received, QStringList({"/tmp/c.png", "/tmp/a.bmp", "/tmp/b b.tga"}));
    QCOMPARE(reportedWindow, &list);
  }

  void DropWithoutFilesCallsNothing() {
    QListWidget list;
    int calls = 0;
    TDropFileHandler handler(&list, [&](QWidget*, const QString&) { ++calls; });
    QMimeData data;
    // Plain text carries no URLs, so the callback must never run.
    data.setText("just text");
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &drop);
    QCOMPARE(calls, 0);
  }

  // A fade in ends visible at 255 and a fade out ends hidden at 0. A duration of 0 still ends at
  // full opacity.
  void FadesEndFullyOpaqueAndFullyTransparent() {
    QWidget form;
    FadeInForm(&form, 60);
    QVERIFY(form.isVisible());
    QCOMPARE(FormOpacity(&form), 255);
    FadeOutForm(&form, 60);
    QVERIFY(!form.isVisible());
    QCOMPARE(FormOpacity(&form), 0);
    FadeInForm(&form, 0);
    QCOMPARE(FormOpacity(&form), 255);
  }

  void FadesReturnAtOnceWhenThereIsNothingToDo() {
    // A fade that ran would process the queued call on its first step.
    bool eventsProcessed = false;
    QWidget shown;
    shown.show();
    // The queued lambda runs only if something processes events before the check. Fades that
    // return at once leave it pending, and the hour-long durations would stall the test if either
    // fade actually ran.
    QMetaObject::invokeMethod(
        this, [&] { eventsProcessed = true; }, Qt::QueuedConnection);
    FadeInForm(&shown, 3600000);
    QWidget hidden;
    FadeOutForm(&hidden, 3600000);
    QVERIFY(!eventsProcessed);
    QCOMPARE(FormOpacity(&shown), 255);
    QVERIFY(!hidden.isVisible());
  }
};

// QTEST_MAIN supplies main and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(WindowHelpersTest)
#include "window_helpers_test.moc"
