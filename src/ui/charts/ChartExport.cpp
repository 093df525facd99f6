/*
 * Turns the seen part of a chart view into a picture, for the clipboard or for a PNG or SVG file.
 * saveImage() asks for a name and passes it to saveImageAs(), which settles path and format
 * through imageFileFor() and lets writeImage() do the work. Clipboard, PNG and SVG all take their
 * area from visibleRect(), so they show the same part of the chart. Nothing is kept between calls.
 */
#include "ui/charts/ChartExport.h"

#include "ui/common/AtomicFile.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QSvgGenerator>

namespace dravelin {

ChartExport::ImageFile ChartExport::imageFileFor(const QString& chosen, const QString& selectedFilter)
{
    // Only the text after the last dot counts: "/d/a.PNG" keeps its path, while "/d/a.v2" has the
    // suffix "v2" and, with no filter, becomes "/d/a.v2.png".
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return {chosen, ImageFormat::Png};
    if (suffix == QLatin1String("svg"))
        return {chosen, ImageFormat::Svg};
    if (selectedFilter.contains(QLatin1String("*.svg")))
        return {chosen + QStringLiteral(".svg"), ImageFormat::Svg};
    return {chosen + QStringLiteral(".png"), ImageFormat::Png};
}

QRect ChartExport::visibleRect(const QChartView* view)
{
    const QWidget* parent = view->parentWidget();
    if (!parent)
        return view->rect();
    // The parent's area is moved into view coordinates before the overlap is taken. A 300 x 200
    // view at (-10, 0) in a 250 x 200 parent gives (10, 0) with size 250 x 200.
    return view->rect().intersected(QRect(view->mapFromParent(QPoint(0, 0)), parent->size()));
}

QImage ChartExport::image(QChartView* view)
{
    return view->grab(visibleRect(view)).toImage();
}

bool ChartExport::writeImage(QChartView* view, const ImageFile& file, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (file.format == ImageFormat::Svg) {
        // Drawn by the scene onto the generator, so lines and texts stay
        // vectors and scale in a report.
        const QRect seen = visibleRect(view);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(seen.size());
        svg.setViewBox(QRect(QPoint(0, 0), seen.size()));
        // Printed or placed in a report, as large as it is on the screen.
        svg.setResolution(view->logicalDpiX());
        svg.setTitle(view->chart()->title());
        QPainter painter;
        if (!painter.begin(&svg)) {
            *error = QStringLiteral("The chart could not be drawn as SVG.");
            return false;
        }
        // Source and target have the same size, so nothing is scaled; the seen part's corner moves
        // to (0, 0).
        view->render(&painter, QRectF(QPointF(0, 0), seen.size()), seen);
        // The generator writes its document out when painting ends, so this must come before
        // `bytes` is used.
        painter.end();
    } else if (!image(view).save(&buffer, "PNG")) {
        *error = QStringLiteral("The chart could not be drawn as PNG.");
        return false;
    }

    // Both formats are complete in memory by now, so a drawing failure returns before the target
    // is touched.
    return AtomicFile::write(file.path, bytes, error);
}

void ChartExport::copyImage(QChartView* view)
{
    QGuiApplication::clipboard()->setImage(image(view));
}

void ChartExport::saveImage(QChartView* view)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    QString name = view->chart()->title().trimmed();
    // A slash in the title would otherwise be read as a folder in the suggested path.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString selectedFilter;
    const QString chosen = QFileDialog::getSaveFileName(
        view, QStringLiteral("Save image"), QDir(folder).filePath(name + QStringLiteral(".png")),
        QStringLiteral("PNG image (*.png);;SVG image (*.svg)"), &selectedFilter);
    if (chosen.isEmpty())
        return;
    saveImageAs(view, chosen, selectedFilter);
}

bool ChartExport::saveImageAs(QChartView* view, const QString& chosen, const QString& selectedFilter)
{
    const ImageFile file = imageFileFor(chosen, selectedFilter);
    QString error;
    if (writeImage(view, file, &error))
        return true;
    QMessageBox::warning(
        view, QStringLiteral("Dravelin"),
        QStringLiteral("The image could not be saved as %1.\n%2").arg(QDir::toNativeSeparators(file.path), error));
    return false;
}

} // namespace dravelin
