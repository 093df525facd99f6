#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace dravelin {

// What the tool windows (the check, the study, the charts) do alike.

// Shows `window`, or raises and activates it where it is already shown; a
// minimised window comes back as it was.
void bringToFront(QWidget& window);

// Escape, Ctrl+W and the platform's own Close keys (Ctrl+F4 on some) close
// `window` from anywhere in it. The action, for an object name.
QAction* addCloseKeys(QWidget& window);

// Asks for a site's scatter file (askForSiteFile, from `folder`, which
// remembers the chosen file's folder) and hands its path to `open`; nothing
// when the user cancels.
void chooseSite(QWidget* parent, QString& folder, const std::function<void(const QString& path)>& open);

} // namespace dravelin
