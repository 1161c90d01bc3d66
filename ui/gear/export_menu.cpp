#include "ui/gear/export_menu.h"
#include "ui/common/utf8_text.h"

#include "core/gear/file/table_export.h"
#include "ui/common/event_guard.h"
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
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <string_view>

namespace velra::ui::gear {

namespace {

// An exported PNG has twice the pixels of the chart's size, sharp on a
// high-density screen and in print.
constexpr int kPngScale = 2;
// Points per inch of the 96 dpi that the page is laid out in.
constexpr double kLayoutDpi = 96;

bool Report(const QString& path, const QString& why) {
    ShowWarning(ToUtf8(Texts::tr("%1 に書き出せません: %2").arg(path, why)));
    return false;
}

// Every export is made in memory first and then written in one safe step:
// a full disk or a missing folder leaves no cut-off file, and the old file
// whole.
bool WriteSafely(const QString& path, std::string_view bytes) {
    if (const auto problem = WriteFileSafely(QFile::encodeName(path).constData(), bytes))
        return Report(path, FileProblemText(*problem));
    return true;
}

bool WriteSafely(const QString& path, const QByteArray& bytes) {
    return WriteSafely(path,
                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// What a painting into `buffer` made, or a report when it failed.
bool WriteMade(const QString& path, bool made, const QBuffer& buffer) {
    if (!made) return Report(path, Texts::tr("ファイルを作れません"));
    return WriteSafely(path, buffer.data());
}

}  // namespace

ExportMenu::ExportMenu(QWidget* window, QMenuBar* bar, const GearTableModel& model,
                       const QAbstractProxyModel& proxy, const ChartView& chart,
                       std::function<QStringList()> setupsText, char separator)
    : QObject(window),
      window_(window),
      model_(model),
      proxy_(proxy),
      chart_(chart),
      setupsText_(std::move(setupsText)),
      separator_(separator) {
    QMenu* menu = bar->addMenu(Texts::tr("書き出し(&L)"));
    menu->setObjectName(QStringLiteral("exportMenu"));
    const auto add = [&](const QString& text, const char* name, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [handler] { Guarded(handler); });
        return action;
    };
    add(Texts::tr("表をコピー(&C)"), "copyTable", [this] {
        CopyTable();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    add(Texts::tr("表を CSV で書き出し(&V)..."), "exportCsv", [this] {
        ChooseAndWrite(Texts::tr("CSV で書き出し"), Texts::tr("CSV (*.csv)"), QStringLiteral("csv"),
                       [this](const QString& path) { return WriteCsv(path); });
    });
    menu->addSeparator();
    add(Texts::tr("グラフを PNG で書き出し(&P)..."), "exportPng", [this] {
        ChooseAndWrite(Texts::tr("PNG で書き出し"), Texts::tr("PNG 画像 (*.png)"),
                       QStringLiteral("png"),
                       [this](const QString& path) { return WritePng(path); });
    });
    add(Texts::tr("グラフを SVG で書き出し(&S)..."), "exportSvg", [this] {
        ChooseAndWrite(Texts::tr("SVG で書き出し"), Texts::tr("SVG 画像 (*.svg)"),
                       QStringLiteral("svg"),
                       [this](const QString& path) { return WriteSvg(path); });
    });
    menu->addSeparator();
    add(Texts::tr("印刷(&R)..."), "print", [this] { Print(); })->setShortcut(QKeySequence::Print);
    add(Texts::tr("PDF で書き出し(&D)..."), "exportPdf", [this] {
        ChooseAndWrite(Texts::tr("PDF で書き出し"), Texts::tr("PDF (*.pdf)"), QStringLiteral("pdf"),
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
    svg.setTitle(Texts::tr("ギアのグラフ"));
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
        made = pdf.setPageLayout(layout.pageLayout()) && PaintPage(pdf);
    }
    return WriteMade(path, made, buffer);
}

void ExportMenu::Print() const {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // Printing to a file is an export like the others.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        WritePdf(printer.outputFileName(), printer);
        return;
    }
    if (!PaintPage(printer))
        ShowWarning(ToUtf8(Texts::tr("印刷できません: %1").arg(printer.printerName())));
}

bool ExportMenu::PaintPage(QPagedPaintDevice& device) const {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The page is laid out at 96 dpi, the chart's own scale, and scaled to
    // the device's resolution, so the vector output stays sharp.
    const double scale = device.logicalDpiX() / kLayoutDpi;
    painter.scale(scale, scale);
    const double width = device.width() / scale;
    QFont font = chart_.font();
    font.setPixelSize(11);
    painter.setFont(font);
    const double line = QFontMetricsF(font).height() * 1.25;
    double y = 0;
    // The header's lines run on to further lines rather than off the page.
    const auto drawWrapped = [&](const QString& text, double height) {
        for (const QString& part : WrappedLines(text, painter.font(), width)) {
            painter.drawText(QRectF(0, y, width, height), Qt::AlignLeft | Qt::AlignVCenter, part);
            y += height;
        }
    };
    QFont title = font;
    title.setPixelSize(16);
    title.setBold(true);
    painter.setFont(title);
    drawWrapped(WindowTitle(), 24);
    y += 6;
    painter.setFont(font);
    for (const QString& text : setupsText_()) drawWrapped(text, line);
    y += line / 2;

    // The table as the window shows it: header, then each gear.
    const std::vector<std::vector<std::string>> rows = PrintedTable();
    const double columnWidth = width / static_cast<double>(rows.front().size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        QFont cellFont = font;
        cellFont.setBold(r == 0);
        painter.setFont(cellFont);
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const QRectF cell(static_cast<double>(c) * columnWidth, y, columnWidth - 4, line);
            painter.drawText(cell, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
                             ToQString(rows[r][c]));
        }
        y += r == 0 ? line * 2 : line;
        if (r == 0) painter.drawLine(QPointF(0, y - 2), QPointF(width, y - 2));
    }
    y += line;
    painter.translate(0, y);
    const double chartHeight = std::min(device.height() / scale - y, 420.0);
    if (chartHeight > 100) chart_.Render(painter, QSizeF(width, chartHeight));
    return painter.end();
}

}  // namespace velra::ui::gear
