#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QChartView;

namespace dravelin {

// The export of a chart as it is seen: copied to the clipboard as an image,
// or saved as PNG or SVG. It works on any QChartView, so every window with a
// chart exports the same way.
//
// What is exported is the part of the view that its parent widget shows: a
// chart window cuts off a strip of its chart, and the image holds only what
// the user sees. A view without a parent is exported whole.
//
// Saving writes the file aside and renames it over the target only once the
// whole image is written, so a failed save leaves an earlier file of that
// name as it was. A failure says why in the system's own words.
class ChartExport {
  public:
    enum class ImageFormat { Png, Svg };
    struct ImageFile {
        QString path;
        ImageFormat format;
    };

    // Where an image goes for a file name chosen in the save dialog: ".png"
    // and ".svg" (in any case) decide the format; any other name gets the
    // extension of the file type chosen in the dialog (PNG unless it was the
    // SVG one) appended: "/d/a" with "SVG image (*.svg)" -> "/d/a.svg".
    static ImageFile imageFileFor(const QString& chosen, const QString& selectedFilter = {});

    // The part of `view` that is seen in its parent, in the view's
    // coordinates.
    static QRect visibleRect(const QChartView* view);
    // That part as an image at the screen's resolution.
    static QImage image(QChartView* view);
    // Writes image() as PNG, or the chart's scene as SVG (lines and texts
    // stay vectors), to `file.path`. On failure returns false, leaves the
    // file as it was and says why in `error`.
    static bool writeImage(QChartView* view, const ImageFile& file, QString* error);

    // Puts image() on the clipboard.
    static void copyImage(QChartView* view);
    // Asks for a file name in the dialog "Save image" (PNG or SVG, offered
    // in the pictures folder and named after the chart's title) and saves
    // the image there; a cancelled dialog does nothing.
    static void saveImage(QChartView* view);
    // Saves the image for a name chosen as in saveImage(); false, after a
    // warning box over `view` that names the file and the cause, if it could
    // not be written.
    static bool saveImageAs(QChartView* view, const QString& chosen, const QString& selectedFilter = {});
};

} // namespace dravelin
