#pragma once

// The windows of the floor program: the same seven windows as the
// application, with the same widget kinds, sizes and chart views, but with
// fixed contents and no calculation behind them. Sizes are the
// application's, given in twips and converted at the screen's logical DPI.

#include <QList>
#include <QPointF>

class QPushButton;
class QWidget;

namespace dravelin::bench {

// Form1: title, captions, three inputs, three buttons, two lines, the list
// (filled with `listLines` fixed lines) and a status bar with its clock.
QWidget* makeFloorMainWindow(int listLines);
// The "Cubic &40" button of a floor main window.
QPushButton* floorCubic40(QWidget* mainWindow);
// A results window: description, cubic number, ballast range and twelve
// caption-and-field rows with fixed texts, a status bar with its clock.
// `which` is 0, 1 or 2 for the 40, 50 and 60 windows.
QWidget* makeFloorResultsWindow(int which);
// A chart window: one chart view with a titled chart, two titled value axes,
// a legend and a line series of the given points. `which` is 0, 1 or 2 for
// Form2, Form3 and Form5.
QWidget* makeFloorChartWindow(int which, const QList<QPointF>& points);
// 300 fixed points of a curve shaped like the application's.
QList<QPointF> floorCurve(int which);

} // namespace dravelin::bench
