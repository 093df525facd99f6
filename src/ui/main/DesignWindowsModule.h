#pragma once

#include "core/numeric/NumberText.h"
#include "ui/main/DesignWindows.h"

#include <QLibrary>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace dravelin {

class MainWindow;
class TimeSource;

// The design windows as the program has them: loaded from the module file
// right after the main window's first paint, so that the window appears
// without waiting for the chart libraries, and in any case at the first
// press or "Design study…" that needs them. Until then it forwards nothing
// and holds nothing of them.
//
// If the module cannot be loaded (a damaged installation), a press says so
// in a message box and changes nothing: the main window keeps its inputs
// and the program goes on; the next press tries again.
class DesignWindowsModule : public QObject, public DesignWindows {
    Q_OBJECT

  public:
    // `window`, `numbers` and `time` must outlive the module's windows.
    DesignWindowsModule(MainWindow& window, const NumberText& numbers, const TimeSource& time,
                        const QString& moduleFile);
    ~DesignWindowsModule() override;

    void press(int percent) override;
    void showDesignStudy(int percent) override;

    // Loads the module and makes the session's design windows, unless that
    // has been done; false if the module cannot be loaded or has no entry
    // point, with the reason in loadError().
    bool load();
    bool isLoaded() const { return windows_ != nullptr; }
    QString loadError() const { return loadError_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Loads, or reports in a message box why it cannot; true if loaded.
    bool loadOrReport();

    QPointer<MainWindow> window_;
    const NumberText& numbers_;
    const TimeSource& time_;
    QLibrary library_;
    QString loadError_;
    std::unique_ptr<DesignWindows> windows_;
};

} // namespace dravelin
