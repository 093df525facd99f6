/*
 * Answers the modal dialogs that would otherwise hold up a test. A timer looks for the active
 * modal widget, hands the first to the test's callback and turns away later ones, counting them.
 * The callback can use answerWithFile to choose a file in a Qt file dialog, and writeFile can
 * prepare that file.
 */
#include "support/DialogAnswers.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace dravelin::test {

// A modal dialog runs its own event loop, in which this timer still fires.
ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer)
    : answer_(std::move(answer))
{
    connect(&timer_, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // The answered dialog may stay open for several ticks; it must be neither answered again
        // nor counted as unexpected.
        if (!modal || modal == answeredModal_)
            return;
        if (answered) {
            ++unexpected;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            return;
        }
        // Both are set before the callback, which may itself run the event loop, as answerWithFile
        // does while it waits; a tick in that time must find the dialog already answered.
        answered = true;
        answeredModal_ = modal;
        answer_(modal);
    });
    timer_.start(10);
}

void answerWithFile(QFileDialog* dialog, const QString& path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // If the dialog is already in the folder there is no change to wait for.
    bool listed = QDir(dialog->directory().absolutePath()) == QDir(folder);
    auto* model = dialog->findChild<QFileSystemModel*>();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // Without these two children the dialog cannot be driven, so it is rejected rather than left
    // open.
    if (!model || !name) {
        dialog->reject();
        return;
    }
    if (!listed) {
        // Connected before the folder changes so that the signal cannot be missed, and
        // disconnected afterwards because the lambda refers to local variables.
        const QMetaObject::Connection connection =
            QObject::connect(model, &QFileSystemModel::directoryLoaded,
                             [&](const QString& loaded) { listed = listed || QDir(loaded) == QDir(folder); });
        dialog->setDirectory(folder);
        listed = QTest::qWaitFor([&] { return listed; }, 10000);
        QObject::disconnect(connection);
    }
    if (!listed) {
        dialog->reject();
        return;
    }
    name->setText(file.fileName());
    // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs the
    // file dialog's version.
    static_cast<QDialog*>(dialog)->accept();
}

// Returns the full path, or an empty string if the file cannot be opened.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return path;
}

} // namespace dravelin::test
