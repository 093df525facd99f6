/*
 * Picks a scatter file and reads it in two separate steps: the path from the dialog goes to the
 * reader, which fills either the diagram or the problem.
 */
#include "ui/common/SiteFile.h"

#include "ui/common/QtText.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace dravelin {

QString askForSiteFile(QWidget* parent, QString& folder)
{
    QString start = folder;
    if (start.isEmpty())
        start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (start.isEmpty() || !QDir(start).exists())
        start = QDir::homePath();
    QString path = QFileDialog::getOpenFileName(parent, QStringLiteral("Open site"), start,
                                                QStringLiteral("Scatter diagrams (*.csv);;All files (*)"));
    if (!path.isEmpty())
        folder = QFileInfo(path).absolutePath();
    return path;
}

SiteFile readSiteFile(const QString& path)
{
    SiteFile site;
    site.name = QFileInfo(path).fileName();
    // encodeName gives the name in the file system's own bytes, so letters outside ASCII survive.
    const ScatterOutcome read = readScatterFile(QFile::encodeName(path).toStdString());
    // A result without a diagram must carry an error, as its message is read untested.
    if (read.diagram)
        site.diagram = std::make_shared<const ScatterDiagram>(*read.diagram);
    else
        site.problem = QStringLiteral("%1 is no scatter diagram: %2").arg(site.name, qText(read.error->message));
    return site;
}

} // namespace dravelin
