// Printing the gear table: every gear of the set-up on paper over as many
// pages as it takes, the header and the page number "n/N" on each, the
// chart on a page of its own when it no longer fits, the orientation and
// the margins of the printer honoured, and a page too small for the table
// said before anything is printed. The pages are printed to PDF as the
// print dialog's "print to file" does and read back with poppler's tools.
#include "tests/widgets/gear_files_fixture.h"
#include "ui/gear/export_menu.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <set>
#include <utility>

namespace velra::test {
namespace {

class GearPrintTest : public GearFilesTest {
  protected:
    void SetUp() override {
        GearFilesTest::SetUp();
        // 3 × 13 = 39 gears.
        Type("chainrings", S("52-42-30"));
        Type("sprockets", S("11-12-13-14-15-16-17-19-21-23-25-28-32"));
        ASSERT_EQ(Table()->model()->rowCount(), 39);
    }

    // A PDF printer as the print dialog leaves it when printing to a file.
    static void ToPdf(QPrinter& printer, const QString& path, QPageLayout::Orientation orientation,
                      const QMarginsF& millimetres) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        ASSERT_TRUE(printer.setPageMargins(millimetres, QPageLayout::Millimeter));
    }

    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    static int PageCount(const QString& pdf) {
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(Run(QStringLiteral("pdfinfo"), {pdf}));
        EXPECT_TRUE(match.hasMatch());
        return match.captured(1).toInt();
    }

    // The text of page `page` (from 1), laid out as on paper.
    static QString PageText(const QString& pdf, int page) {
        return Run(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    }

    // The gears on a page's text: lines that start with one of `rings` (a
    // set-up's chainrings, as "52|42|30") and a sprocket, then a ratio.
    static std::vector<std::pair<int, int>> Gears(const QString& text,
                                                  const QString& rings = QStringLiteral("52|42|30")) {
        const QRegularExpression row(
            QStringLiteral("^\\s*(%1)\\s+(\\d+)\\s+\\d+\\.\\d\\d\\s").arg(rings),
            QRegularExpression::MultilineOption);
        std::vector<std::pair<int, int>> gears;
        for (auto it = row.globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            gears.emplace_back(match.captured(1).toInt(), match.captured(2).toInt());
        }
        return gears;
    }

    // Every one of the 39 gears once over all pages, each page numbered
    // "n/N", the column titles on every page with gears, the chart on one
    // page; the pages counted.
    int CheckEveryGearOnce(const QString& pdf) {
        const int pages = PageCount(pdf);
        std::multiset<std::pair<int, int>> printed;
        int charts = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PageText(pdf, page);
            EXPECT_TRUE(text.contains(QStringLiteral("%1/%2").arg(page).arg(pages)))
                << "page " << page << ":\n"
                << text.toStdString();
            const auto gears = Gears(text);
            if (!gears.empty()) {
                EXPECT_TRUE(text.contains(S("ギア比"))) << "header on page " << page;
            }
            printed.insert(gears.begin(), gears.end());
            // The chart's speed scale, at the set-up's cadence.
            charts += static_cast<int>(text.count(S("速度 (km/h, 95 rpm)")));
        }
        EXPECT_EQ(charts, 1);
        std::multiset<std::pair<int, int>> expected;
        for (const int ring : {52, 42, 30})
            for (const int sprocket : {11, 12, 13, 14, 15, 16, 17, 19, 21, 23, 25, 28, 32})
                expected.emplace(ring, sprocket);
        EXPECT_EQ(printed, expected);
        return pages;
    }

    // The highest and lowest a word stands on each page, in points from the
    // top, and the pages' width and height (pdftotext's bounding boxes).
    struct Extent {
        double top = 1e9;
        double bottom = 0;
        double pageWidth = 0;
        double pageHeight = 0;
    };
    static std::vector<Extent> Extents(const QString& pdf) {
        const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                               QStringLiteral("-")});
        std::vector<Extent> extents;
        static const QRegularExpression tag(QStringLiteral(
            "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" "
            "yMax=\"([\\d.]+)\""));
        for (auto it = tag.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            if (!match.captured(1).isEmpty()) {
                extents.push_back({1e9, 0, match.captured(1).toDouble(),
                                   match.captured(2).toDouble()});
            } else if (!extents.empty()) {
                extents.back().top = std::min(extents.back().top, match.captured(3).toDouble());
                extents.back().bottom =
                    std::max(extents.back().bottom, match.captured(4).toDouble());
            }
        }
        return extents;
    }

    ui::gear::ExportMenu& Exports() { return Window()->Exports(); }
};

// 150 mm at the top of A4 is 150 / 25.4 × 72 = 425.2 pt; the page is
// 595.3 × 841.9 pt. One page held 31 of the 39 gears and no chart.
TEST_F(GearPrintTest, ALargeMarginSpreadsTheGearsOverPages) {
    const QString pdf = PathOf("margin.pdf");
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, pdf, QPageLayout::Portrait, QMarginsF(15, 150, 15, 15));
    ASSERT_TRUE(Exports().Print(printer));
    // 842 - 425 - 43 = 374 pt a page for the title, the header, the gears
    // at some 11 pt each and the page number: not 39 gears.
    EXPECT_GE(CheckEveryGearOnce(pdf), 2);
    for (const Extent& page : Extents(pdf)) {
        EXPECT_LT(page.pageWidth, page.pageHeight) << "portrait";
        EXPECT_GE(page.top, 425.0) << "nothing above the top margin";
        EXPECT_LE(page.bottom, 841.9 - 42.5 + 1) << "nothing below the bottom margin";
    }
}

TEST_F(GearPrintTest, LandscapeIsPrintedLandscape) {
    const QString pdf = PathOf("landscape.pdf");
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, pdf, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
    ASSERT_TRUE(Exports().Print(printer));
    // 595.3 pt high less 2 × 28.3 for the margins: too little for 39 gears
    // and the title on one page.
    EXPECT_GE(CheckEveryGearOnce(pdf), 2);
    const std::vector<Extent> extents = Extents(pdf);
    ASSERT_FALSE(extents.empty());
    for (const Extent& page : extents) {
        EXPECT_NEAR(page.pageWidth, 841.9, 0.5);
        EXPECT_NEAR(page.pageHeight, 595.3, 0.5);
        EXPECT_GE(page.top, 28.3);
    }
}

// The document is named as the window and its pages are, unsaved mark and
// all left out.
TEST_F(GearPrintTest, ThePdfIsTitledAsTheWindow) {
    const QString pdf = PathOf("titled.pdf");
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, pdf, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15));
    ASSERT_TRUE(Exports().Print(printer));
    const auto title = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"),
                                          QRegularExpression::MultilineOption)
                           .match(Run(QStringLiteral("pdfinfo"), {pdf}));
    ASSERT_TRUE(title.hasMatch());
    EXPECT_EQ(title.captured(1), S("ギア表 — velra"));
}

// While B is compared its gears are printed too, after A's, each table
// under its set-up's letter wherever its gears start on a page.
TEST_F(GearPrintTest, AComparedSetUpsGearsArePrintedAfterTheWindowsOwn) {
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    auto* formB = Child<QWidget>("setupB");
    const auto typeB = [&](const char* field, const QString& text) {
        auto* edit = formB->findChild<QLineEdit*>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    };
    // 2 × 9 = 18 gears, on rings that A does not have.
    typeB("chainrings", S("46-34"));
    typeB("sprockets", S("10-12-14-16-18-21-24-28-33"));
    typeB("circumference", S("2096"));
    const QString pdf = PathOf("compared.pdf");
    QPrinter printer(QPrinter::HighResolution);
    ToPdf(printer, pdf, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15));
    ASSERT_TRUE(Exports().Print(printer));

    static const QRegularExpression captionA(QStringLiteral("^\\s*A\\s*$"),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression captionB(QStringLiteral("^\\s*B\\s*$"),
                                             QRegularExpression::MultilineOption);
    std::multiset<std::pair<int, int>> printedA;
    std::multiset<std::pair<int, int>> printedB;
    const int pages = PageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        const QString text = PageText(pdf, page);
        const auto a = Gears(text);
        const auto b = Gears(text, QStringLiteral("46|34"));
        if (!a.empty()) {
            EXPECT_TRUE(text.contains(captionA)) << "page " << page;
        }
        if (!b.empty()) {
            EXPECT_TRUE(text.contains(captionB)) << "page " << page;
        }
        // B's table follows A's on a page they share.
        if (!a.empty() && !b.empty()) {
            EXPECT_LT(text.indexOf(captionA), text.indexOf(captionB)) << "page " << page;
        }
        printedA.insert(a.begin(), a.end());
        printedB.insert(b.begin(), b.end());
    }
    EXPECT_EQ(printedA.size(), 39u);
    const std::set<std::pair<int, int>> distinctA(printedA.begin(), printedA.end());
    EXPECT_EQ(distinctA.size(), 39u);
    std::multiset<std::pair<int, int>> expectedB;
    for (const int ring : {46, 34})
        for (const int sprocket : {10, 12, 14, 16, 18, 21, 24, 28, 33}) expectedB.emplace(ring, sprocket);
    EXPECT_EQ(printedB, expectedB);
}

TEST_F(GearPrintTest, APageTooSmallForTheTableIsSaidAndNothingPrinted) {
    const QString pdf = PathOf("nothing.pdf");
    QPrinter printer(QPrinter::HighResolution);
    // 297 - 140 - 140 = 17 mm = 64 layout pixels: the title and one gear do
    // not fit.
    ToPdf(printer, pdf, QPageLayout::Portrait, QMarginsF(15, 140, 15, 140));
    QString message;
    AnswerBox(&message);
    EXPECT_FALSE(Exports().Print(printer));
    EXPECT_EQ(message, S("印刷しませんでした: 余白の内側に表の1行が収まりません。"
                         "余白を小さくするか、大きい用紙を選んでください。"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

}  // namespace
}  // namespace velra::test
