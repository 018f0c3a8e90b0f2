/*
 * Keeps texts in step with the interface language by storing each text's setter as a child object
 * of the object it sets, named after its key. A window's event filter reacts to LanguageChange on
 * the window itself by walking all its descendants and re-running every binding it finds, so
 * bindings on any child widget are reached without being registered anywhere.
 */
#include "app/language/retranslation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace plorvane {

namespace {

// One binding, kept as a child of the object it sets, so that it goes with it.
class TTextBinding : public QObject {
 public:
  TTextBinding(QObject* target, const char* key, std::function<void()> apply)
      : QObject(target), Apply(std::move(apply)) {
    setObjectName(QStringLiteral("trBinding_") + QLatin1String(key));
  }
  std::function<void()> Apply;
};

// Catches the language change of one window.
class TRetranslationFilter : public QObject {
 public:
  explicit TRetranslationFilter(QWidget* window) : QObject(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning false lets the window's own changeEvent still see the language change.
    if (event->type() == QEvent::LanguageChange && watched == parent()) RetranslateTree(watched);
    return false;
  }
};

}  // namespace

void BindTr(QObject* target, const char* key, std::function<void()> apply) {
  const QString name = QStringLiteral("trBinding_") + QLatin1String(key);
  for (QObject* child : target->children()) {
    // A binding with the same key gets the new function and applies it at once, so no second
    // binding is added.
    if (auto* old = dynamic_cast<TTextBinding*>(child); old != nullptr && old->objectName() == name) {
      old->Apply = std::move(apply);
      old->Apply();
      return;
    }
  }
  auto* binding = new TTextBinding(target, key, std::move(apply));
  binding->Apply();
}

void BindText(QObject* target, const char* property, const char* context, const char* source) {
  // The pointers are captured, not the strings, so `context` and `source` must stay valid as long
  // as `target`, as string literals do.
  BindTr(target, property, [target, property, context, source] {
    target->setProperty(property, QCoreApplication::translate(context, source));
  });
}

void RetranslateTree(QObject* root) {
  // findChildren searches recursively and leaves out `root` itself, but `root`'s own bindings are
  // its children, so they are found too.
  const QList<QObject*> all = root->findChildren<QObject*>();
  for (QObject* object : all)
    if (auto* binding = dynamic_cast<TTextBinding*>(object)) binding->Apply();
}

void InstallRetranslation(QWidget* window) { window->installEventFilter(new TRetranslationFilter(window)); }

}  // namespace plorvane
