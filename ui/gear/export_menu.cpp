#include "ui/gear/export_menu.h"
#include "ui/common/utf8_text.h"

#include "core/gear/file/printed_pages.h"
#include "core/gear/file/table_export.h"
#include "ui/common/event_guard.h"
#include "ui/common/file_names.h"
#include "ui/common/message_boxes.h"
#include "ui/common/safe_file.h"
#include "ui/gear/chart_view.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/printed_lines.h"
#include "ui/gear/save_file_dialog.h"
#include "ui/gear/texts.h"

#include <QAbstractProxyModel>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <string>
#include <string_view>
#include <variant>

namespace velra::ui::gear {

namespace {

// An exported PNG has twice the pixels of the chart's size, sharp on a
// high-density screen and in print.
constexpr int kPngScale = 2;
// Points per inch of the 96 dpi that the page is laid out in.
constexpr double kLayoutDpi = 96;
// The printed page in the layout's pixels: the text's size, the title's, and
// the chart's least and most height (it is not drawn smaller, and a larger
// one would only stretch).
constexpr int kTextPixels = 11;
constexpr int kTitlePixels = 16;
constexpr double kTitleLine = 24;
constexpr double kChartLeast = 160;
constexpr double kChartMost = 420;
// The names of the set-ups, as the set-up lines give them.
const QString kSetupLetters[] = {QStringLiteral("A"), QStringLiteral("B")};

bool Report(const QString& path, const QString& why) {
    ShowWarning(ToUtf8(Tr("%1 に書き出せません: %2").arg(ShownPath(PathBytes(path)), why)));
    return false;
}

// Every export is made in memory first and then written in one safe step:
// a full disk or a missing folder leaves no cut-off file, and the old file
// whole.
bool WriteSafely(const QString& path, std::string_view bytes) {
    if (const auto problem = WriteFileSafely(PathBytes(path), bytes))
        return Report(path, FileProblemText(*problem));
    return true;
}

bool WriteSafely(const QString& path, const QByteArray& bytes) {
    return WriteSafely(path,
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// What a painting into `buffer` made, or a report when it failed.
bool WriteMade(const QString& path, bool made, const QBuffer& buffer) {
    if (!made) return Report(path, Tr("ファイルを作れません"));
    return WriteSafely(path, buffer.data());
}

// The window's title as it reads on screen, without Qt's place for the mark
// of unsaved changes: "[*][*]" is a "[*]" of the name, a lone "[*]" the mark.
QString TitleAsShown(const QString& title) {
    static const QString mark = QStringLiteral("[*]");
    QString shown;
    bool markTaken = false;
    for (qsizetype at = 0; at < title.size();) {
        if (!title.mid(at).startsWith(mark)) {
            shown += title[at++];
            continue;
        }
        qsizetype marks = 0;
        while (title.mid(at).startsWith(mark)) {
            ++marks;
            at += mark.size();
        }
        shown += mark.repeated(marks / 2);
        if (marks % 2 == 1 && markTaken) shown += mark;
        markTaken = markTaken || marks % 2 == 1;
    }
    return shown;
}

}  // namespace

ExportMenu::ExportMenu(QWidget* window, QMenuBar* bar, const GearTableModel& model,
                       const QAbstractProxyModel& proxy, const ChartView& chart,
                       std::function<QStringList()> setupsText,
                       std::function<std::optional<velra::gear::GearTable>()> comparedTable,
                       char separator)
    : QObject(window),
      window_(window),
      model_(model),
      proxy_(proxy),
      chart_(chart),
      setupsText_(std::move(setupsText)),
      comparedTable_(std::move(comparedTable)),
      separator_(separator) {
    QMenu* menu = bar->addMenu(Tr("書き出し(&L)"));
    menu->setObjectName(QStringLiteral("exportMenu"));
    const auto add = [&](const QString& text, const char* name, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [handler] { Guarded(handler); });
        return action;
    };
    add(Tr("表をコピー(&C)"), "copyTable", [this] {
        CopyTable();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    add(Tr("表を CSV で書き出し(&V)..."), "exportCsv", [this] {
        ChooseAndWrite(Tr("CSV で書き出し"), Tr("CSV (*.csv)"), QStringLiteral("csv"),
                       [this](const QString& path) { return WriteCsv(path); });
    });
    menu->addSeparator();
    add(Tr("グラフを PNG で書き出し(&P)..."), "exportPng", [this] {
        ChooseAndWrite(Tr("PNG で書き出し"), Tr("PNG 画像 (*.png)"), QStringLiteral("png"),
                       [this](const QString& path) { return WritePng(path); });
    });
    add(Tr("グラフを SVG で書き出し(&S)..."), "exportSvg", [this] {
        ChooseAndWrite(Tr("SVG で書き出し"), Tr("SVG 画像 (*.svg)"), QStringLiteral("svg"),
                       [this](const QString& path) { return WriteSvg(path); });
    });
    menu->addSeparator();
    add(Tr("印刷(&R)..."), "print", [this] { ChooseAndPrint(); })->setShortcut(QKeySequence::Print);
    add(Tr("PDF で書き出し(&D)..."), "exportPdf", [this] {
        ChooseAndWrite(Tr("PDF で書き出し"), Tr("PDF (*.pdf)"), QStringLiteral("pdf"),
                       [this](const QString& path) { return WritePdf(path); });
    });
}

template <class Writer>
void ExportMenu::ChooseAndWrite(const QString& caption, const QString& filter,
                                const QString& suffix, Writer writer) {
    const QString path = ChooseNameToSave(window_, caption, QString(), filter, suffix);
    if (!path.isEmpty()) writer(path);
}

std::vector<std::vector<std::string>> ExportMenu::TableTexts(char separator) const {
    std::vector<std::vector<std::string>> rows;
    // The core's figure columns, chainring to step, then the marks; the
    // climbing panel's column belongs to its own conditions and stays out.
    const auto title = [this](int column) {
        return ToUtf8(model_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    };
    std::vector<std::string> header;
    for (int column = GearTableModel::Chainring; column <= GearTableModel::Step; ++column)
        header.push_back(title(column));
    header.push_back(title(GearTableModel::Marks));
    rows.push_back(std::move(header));
    for (int row = 0; row < proxy_.rowCount(); ++row) {
        const int source = proxy_.mapToSource(proxy_.index(row, 0)).row();
        std::vector<std::string> texts = velra::gear::FigureTexts(
            model_.Table().rows[static_cast<std::size_t>(source)], separator);
        texts.push_back(ToUtf8(model_.index(source, GearTableModel::Marks).data().toString()));
        rows.push_back(std::move(texts));
    }
    return rows;
}

std::vector<std::vector<std::string>> ExportMenu::PrintedTable() const {
    return TableTexts(separator_);
}

std::vector<std::vector<std::vector<std::string>>> ExportMenu::PrintedTables() const {
    std::vector<std::vector<std::vector<std::string>>> tables{PrintedTable()};
    const std::optional<velra::gear::GearTable> compared = comparedTable_();
    if (!compared) return tables;
    // B's columns are A's: one unit for both.
    std::vector<std::vector<std::string>> rows{tables.front().front()};
    for (const velra::gear::GearRow& row : compared->rows) {
        std::vector<std::string> texts = velra::gear::FigureTexts(row, separator_);
        texts.push_back(ToUtf8(GearTableModel::MarksText(row)));
        rows.push_back(std::move(texts));
    }
    tables.push_back(std::move(rows));
    return tables;
}

void ExportMenu::CopyTable() const {
    QGuiApplication::clipboard()->setText(
        ToQString(velra::gear::DelimitedText(TableTexts(velra::gear::kExportSeparator), '\t')));
}

bool ExportMenu::WriteCsv(const QString& path) const {
    const std::string text =
        std::string(velra::gear::kUtf8ByteOrderMark) +
        velra::gear::DelimitedText(TableTexts(velra::gear::kExportSeparator), ',');
    return WriteSafely(path, text);
}

QSize ExportMenu::ChartExportSize() { return {1000, 420}; }

bool ExportMenu::WritePng(const QString& path) const {
    const QSize size = ChartExportSize();
    QImage image(size * kPngScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kPngScale);
    {
        QPainter painter(&image);
        chart_.Render(painter, size);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return WriteMade(path, image.save(&buffer, "PNG"), buffer);
}

bool ExportMenu::WriteSvg(const QString& path) const {
    const QSize size = ChartExportSize();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(Tr("ギアのグラフ"));
    QPainter painter;
    bool made = painter.begin(&svg);
    if (made) {
        chart_.Render(painter, size);
        made = painter.end();
    }
    return WriteMade(path, made, buffer);
}

bool ExportMenu::WritePdf(const QString& path) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return WritePdf(path, printer);
}

bool ExportMenu::WritePdf(const QString& path, const QPrinter& layout) const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    bool made = false;
    {
        // The document is complete once the writer is gone.
        QPdfWriter pdf(&buffer);
        pdf.setResolution(layout.resolution());
        // A reader's window and list of documents name it as the page does.
        pdf.setTitle(TitleAsShown(window_->windowTitle()));
        if (!pdf.setPageLayout(layout.pageLayout()))
            return Report(path, Tr("ファイルを作れません"));
        // A page that cannot hold the table has been said; nothing is written.
        made = PaintPages(pdf, Tr("%1 に書き出せません: %2")
                                   .arg(ShownPath(PathBytes(path)), Tr("ファイルを作れません")));
        if (!made) return false;
    }
    return WriteSafely(path, buffer.data());
}

void ExportMenu::ChooseAndPrint() const {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    Print(printer);
}

bool ExportMenu::Print(QPrinter& printer) const {
    printer.setDocName(TitleAsShown(window_->windowTitle()));
    // Printing to a file is an export like the others.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return WritePdf(printer.outputFileName(), printer);
    return PaintPages(printer, Tr("印刷できません: %1").arg(printer.printerName()));
}

namespace {

// The page's texts and heights, in the layout's pixels.
struct PageLayout {
    double width = 0;
    QFont text;
    QFont title;
    double line = 0;
    QStringList titleLines;
    QStringList setupLines;
    velra::gear::PrintedHeights heights;
};

}  // namespace

bool ExportMenu::PaintPages(QPagedPaintDevice& device, const QString& failure) const {
    // The page is laid out at 96 dpi, the chart's own scale, and scaled to
    // the device's resolution, so the vector output stays sharp.
    const double scale = device.logicalDpiX() / kLayoutDpi;
    PageLayout layout;
    layout.width = device.width() / scale;
    layout.text = chart_.font();
    layout.text.setPixelSize(kTextPixels);
    layout.title = layout.text;
    layout.title.setPixelSize(kTitlePixels);
    layout.title.setBold(true);
    layout.line = QFontMetricsF(layout.text).height() * 1.25;
    // The title names the open file as the window's title does; its lines
    // run on to further lines rather than off the page.
    layout.titleLines =
        WrappedLines(TitleAsShown(window_->windowTitle()), layout.title, layout.width);
    for (const QString& text : setupsText_())
        layout.setupLines << WrappedLines(text, layout.text, layout.width);
    const std::vector<std::vector<std::vector<std::string>>> tables = PrintedTables();
    velra::gear::PrintedHeights& heights = layout.heights;
    heights.page = device.height() / scale;
    heights.title = static_cast<double>(layout.titleLines.size()) * kTitleLine + 6;
    heights.setups = static_cast<double>(layout.setupLines.size()) * layout.line + layout.line / 2;
    // With two set-ups each table is named by its letter, as in the set-up lines.
    heights.tableCaption = tables.size() > 1 ? layout.line : 0;
    heights.tableHeader = layout.line * 2;
    heights.row = layout.line;
    heights.footer = layout.line * 1.5;
    for (const auto& rows : tables) heights.tables.push_back(rows.size() - 1);
    // A line's gap above the chart.
    heights.chartLeast = kChartLeast + layout.line;
    heights.chartMost = kChartMost + layout.line;

    const auto planned = velra::gear::PlanPrintedPages(heights);
    if (const auto* problem = std::get_if<velra::gear::PrintProblem>(&planned)) {
        ShowWarning(ToUtf8(PrintProblemText(*problem)));
        return false;
    }
    const auto& pages = std::get<std::vector<velra::gear::PrintedPage>>(planned);

    QPainter painter;
    if (!painter.begin(&device)) {
        ShowWarning(ToUtf8(failure));
        return false;
    }
    painter.scale(scale, scale);
    const double width = layout.width;
    const double columnWidth = width / static_cast<double>(tables.front().front().size());
    const auto drawLines = [&](const QStringList& lines, double height, double& y) {
        for (const QString& text : lines) {
            painter.drawText(QRectF(0, y, width, height), Qt::AlignLeft | Qt::AlignVCenter, text);
            y += height;
        }
    };
    const auto drawRow = [&](const std::vector<std::string>& cells, double y, bool header) {
        QFont cellFont = layout.text;
        cellFont.setBold(header);
        painter.setFont(cellFont);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // A column title takes the header's two lines where it wraps.
            const QRectF cell(static_cast<double>(c) * columnWidth, y, columnWidth - 4,
                              header ? heights.tableHeader - 4 : layout.line);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                             ToQString(cells[c]));
        }
    };
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const velra::gear::PrintedPage& page = pages[p];
        if (p > 0 && !device.newPage()) {
            painter.end();
            ShowWarning(ToUtf8(failure));
            return false;
        }
        double y = 0;
        painter.setFont(layout.title);
        drawLines(layout.titleLines, kTitleLine, y);
        y += 6;
        painter.setFont(layout.text);
        if (page.setups) {
            drawLines(layout.setupLines, layout.line, y);
            y += layout.line / 2;
        }
        for (const velra::gear::PrintedRows& gears : page.gears) {
            const std::vector<std::vector<std::string>>& rows = tables[gears.table];
            if (heights.tableCaption > 0) {
                QFont caption = layout.text;
                caption.setBold(true);
                painter.setFont(caption);
                painter.drawText(QRectF(0, y, width, heights.tableCaption),
                                 Qt::AlignLeft | Qt::AlignVCenter, kSetupLetters[gears.table]);
                y += heights.tableCaption;
            }
            // The table as the window shows it: its header, then the gears.
            drawRow(rows.front(), y, true);
            y += heights.tableHeader;
            painter.drawLine(QPointF(0, y - 2), QPointF(width, y - 2));
            for (std::size_t r = 0; r < gears.rowCount; ++r) {
                drawRow(rows[gears.firstRow + r + 1], y, false);
                y += heights.row;
            }
        }
        if (page.chartHeight > 0) {
            painter.save();
            painter.translate(0, y + layout.line);
            chart_.Render(painter, QSizeF(width, page.chartHeight - layout.line));
            painter.restore();
        }
        // "1/2" at the foot of the page.
        painter.setFont(layout.text);
        painter.drawText(QRectF(0, heights.page - layout.line, width, layout.line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("%1/%2").arg(p + 1).arg(pages.size()));
    }
    if (!painter.end()) {
        ShowWarning(ToUtf8(failure));
        return false;
    }
    return true;
}

}  // namespace velra::ui::gear
