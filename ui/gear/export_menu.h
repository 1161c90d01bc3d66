#pragma once
// The gear table window's Export menu: the table copied as tab-separated
// text or written as CSV, the chart as PNG or SVG, and the printed (or PDF)
// pages with the set-ups, every gear of the table and the chart, laid out on
// the paper, orientation and margins chosen (core/gear/file/printed_pages.h). Every text comes from the
// core or from the table's model; a failure is reported, never silent. Each
// file is made in memory and written by WriteFileSafely, whole or not at all.
// The text that other programs read keeps "." as the decimal point; the
// printed page shows the window's separator, as the window does.
#include "core/gear/table/figures.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAbstractProxyModel;
class QMenuBar;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace velra::ui::gear {

class ChartView;
class GearTableModel;

class ExportMenu : public QObject {
    Q_OBJECT
  public:
    // `proxy` gives the order the table shows; `setupsText` the lines that
    // describe the set-ups at the top of a printed page; `comparedTable` set-up
    // B's gears while B is compared; `separator` is the window's decimal
    // separator.
    ExportMenu(QWidget* window, QMenuBar* bar, const GearTableModel& model,
               const QAbstractProxyModel& proxy, const ChartView& chart,
               std::function<QStringList()> setupsText,
               std::function<std::optional<velra::gear::GearTable>()> comparedTable,
               char separator);

    // The table as the printed page shows it: rows of texts, a header row
    // with units first, figures with the window's separator.
    std::vector<std::vector<std::string>> PrintedTable() const;
    // Every table printed: the window's, then B's while B is compared (in
    // the ladder's order: B has no sorted view of its own), each with the
    // header row first.
    std::vector<std::vector<std::vector<std::string>>> PrintedTables() const;

    void CopyTable() const;
    // Each returns false after telling the rider what failed.
    bool WriteCsv(const QString& path) const;
    bool WritePng(const QString& path) const;
    bool WriteSvg(const QString& path) const;
    bool WritePdf(const QString& path) const;
    // Prints as `printer` is set up after the print dialog: to its PDF file
    // when it prints to one, else to the printer. What cannot fit within its
    // margins is said before anything is printed, and false returned.
    bool Print(QPrinter& printer) const;

    // The chart's size in an exported image, in pixels at a scale of 1.
    static QSize ChartExportSize();

  private:
    // The table as rows of texts, figures with `separator` before their
    // decimals.
    std::vector<std::vector<std::string>> TableTexts(char separator) const;
    void ChooseAndPrint() const;
    // The pages as `layout` sets them out (paper, orientation, margins,
    // resolution), as PDF.
    bool WritePdf(const QString& path, const QPrinter& layout) const;
    // Paints every page on `device`, whose layout is set; false, after
    // saying why, when the pages cannot fit or the device fails.
    bool PaintPages(QPagedPaintDevice& device, const QString& failure) const;
    template <class Writer>
    void ChooseAndWrite(const QString& caption, const QString& filter, const QString& suffix,
                        Writer writer);

    QWidget* window_;
    const GearTableModel& model_;
    const QAbstractProxyModel& proxy_;
    const ChartView& chart_;
    std::function<QStringList()> setupsText_;
    std::function<std::optional<velra::gear::GearTable>()> comparedTable_;
    char separator_;
};

}  // namespace velra::ui::gear
