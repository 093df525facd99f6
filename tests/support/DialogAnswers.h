#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QByteArray;
class QFileDialog;
class QTemporaryDir;
class QWidget;

namespace dravelin::test {

// Answers the first modal window that opens with `answer`, and closes any
// other that follows (a box the dialog raises over itself), counting it, so
// that a test fails instead of waiting on it.
class ModalAnswer : public QObject {
  public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    bool answered = false;
    int unexpected = 0;

  private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    QPointer<QWidget> answeredModal_;
};

// Chooses `path` in a file dialog of Qt's own as a user does: its folder
// first, and once the dialog has listed it (its file system model fills in
// on a thread of its own), the name typed into the file name box (where
// selectFile() leaves a box with the focus as it is), then Open. A folder
// that does not list rejects the dialog, so that the test fails instead of
// waiting on the dialog's "File not found" box.
void answerWithFile(QFileDialog* dialog, const QString& path);

// `bytes` written as the file `name` in `dir`; its path, or empty.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

} // namespace dravelin::test
