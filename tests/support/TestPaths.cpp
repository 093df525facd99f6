// Linked into every window test: before any Qt object exists, points Qt's
// standard folders at its test folders (~/.qttest), so that what a window
// test makes the application remember (the file dialogs' last folder and
// history, any QSettings) never reaches the user's own configuration, and
// nothing the user keeps there changes what a test sees.

#include <QStandardPaths>

namespace {

const bool kTestPaths = [] {
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

} // namespace
