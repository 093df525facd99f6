#include "ui/main/DesignWindowsModule.h"

#include "ui/main/MainWindow.h"

#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace dravelin {

DesignWindowsModule::DesignWindowsModule(MainWindow& window, const NumberText& numbers, const TimeSource& time,
                                         const QString& moduleFile)
    : window_(&window)
    , numbers_(numbers)
    , time_(time)
    , library_(moduleFile)
{
    sendDesignRequests(window, *this);
    window.installEventFilter(this);
}

// The design windows go first: they close with the session, and the main
// window may still be theirs to delete, so this stops watching it before.
// The module itself stays loaded to the end of the process, as code of it
// may still be on the stack of a pending deletion.
DesignWindowsModule::~DesignWindowsModule()
{
    if (window_)
        window_->removeEventFilter(this);
    windows_.reset();
}

bool DesignWindowsModule::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == window_.data()) {
        // The main window is painting for the first time; the flush to the
        // screen ends this pass. The module loads after it, while the naval
        // architect reads the window. A failure is said at the first press.
        window_->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { load(); });
    }
    return QObject::eventFilter(watched, event);
}

bool DesignWindowsModule::load()
{
    if (windows_)
        return true;
    if (!window_) {
        loadError_ = QStringLiteral("the main window is closed");
        return false;
    }
    // The file is named by its full path, beside the program or in its
    // private folder; nothing else is searched.
    if (!library_.load()) {
        loadError_ = library_.errorString();
        return false;
    }
    const auto make =
        reinterpret_cast<DravelinDesignWindowsFunction>(library_.resolve(kDravelinDesignWindowsEntryPoint));
    if (!make) {
        loadError_ = QStringLiteral("%1 is not the module of this program (it has no %2)")
                         .arg(library_.fileName(), QLatin1String(kDravelinDesignWindowsEntryPoint));
        return false;
    }
    windows_.reset(make(window_.data(), &numbers_, &time_));
    if (!windows_) {
        loadError_ = QStringLiteral("the module made no windows");
        return false;
    }
    loadError_.clear();
    return true;
}

bool DesignWindowsModule::loadOrReport()
{
    if (load())
        return true;
    QMessageBox message(QMessageBox::Warning, QStringLiteral("Dravelin"),
                        QStringLiteral("The design windows could not be loaded: %1.").arg(loadError_), QMessageBox::Ok,
                        window_.data());
    message.setInformativeText(
        QStringLiteral("Nothing was changed. The installation of Dravelin may be incomplete; installing it again "
                       "restores the file."));
    message.exec();
    return false;
}

void DesignWindowsModule::press(int percent)
{
    if (loadOrReport())
        windows_->press(percent);
}

void DesignWindowsModule::showDesignStudy(int percent)
{
    if (loadOrReport())
        windows_->showDesignStudy(percent);
}

} // namespace dravelin
