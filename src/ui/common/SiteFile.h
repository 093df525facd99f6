#pragma once

#include "core/sea/ScatterDiagram.h"

#include <QString>

#include <memory>

class QWidget;

namespace dravelin {

// Asks for a site's scatter diagram with the system's file dialog, opened in
// `folder` (the folder of the last site, else the user's documents, else
// home: a folder that does not exist would be offered as the file's name)
// and remembers the chosen file's folder there. An empty path when the user
// cancels.
QString askForSiteFile(QWidget* parent, QString& folder);

// A scatter file read: its diagram, or the sentence that says why it is no
// scatter diagram ("site.csv is no scatter diagram: line 2, column 3: ...").
struct SiteFile {
    QString name; // the file's name, without its folder
    std::shared_ptr<const ScatterDiagram> diagram;
    QString problem;
};
SiteFile readSiteFile(const QString& path);

} // namespace dravelin
