#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace plorvane {

// Texts that follow the interface language.
//
// A window sets each visible text once through `BindTr` (or `BindText` for a plain property):
// the text is applied at once and again whenever the language changes. Switching the language
// installs new translators; Qt then sends QEvent::LanguageChange to every window, and a window
// that called `InstallRetranslation(this)` re-applies every binding of its own widgets. A window
// with texts made at run time binds them the same way (a binding with the same key replaces the
// last one), or handles QEvent::LanguageChange in its changeEvent and calls its own RetranslateUi.
//
//   BindText(label, "text", staticMetaObject.className(), QT_TR_NOOP("Welcome"));
//   BindTr(label, "result", [label, n] { label->setText(TMyWindow::tr("%1 files").arg(n)); });
//   InstallRetranslation(this);   // once, in the window's constructor
//
// Strings are marked with tr(), QT_TR_NOOP or QT_TRANSLATE_NOOP so that lupdate finds them.

// Runs `apply` now and after every language change of the window `target` belongs to.
void BindTr(QObject* target, const char* key, std::function<void()> apply);
// Sets `property` of `target` to the translation of `source` in `context`, now and after every
// language change.
void BindText(QObject* target, const char* property, const char* context, const char* source);
// Re-applies every binding of `root` and of all objects below it.
void RetranslateTree(QObject* root);
// Makes `window` re-apply its bindings when it receives QEvent::LanguageChange.
void InstallRetranslation(QWidget* window);

}  // namespace plorvane
