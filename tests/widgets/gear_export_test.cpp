// The gear table window's exports: the table as TSV on the clipboard and as
// CSV byte for byte, the chart as PNG and SVG, one PDF page, and a failure
// reported.
#include "tests/widgets/gear_window_fixture.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/gear/export_menu.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMessageBox>

#include <set>

namespace velra::test {
namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearExportTest : public GearWindowTest {
  protected:
    void SetUp() override {
        GearWindowTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        Open();
        Type("chainrings", S("50"));
        Type("sprockets", S("15-17"));
        Type("circumference", S("2096"));
        Type("cadence", S("90"));
        Type("speed", S("30"));
    }
    ui::gear::ExportMenu& Exports() { return Window()->Exports(); }
    QString PathOf(const char* name) { return dir_.filePath(QString::fromLatin1(name)); }
    QByteArray Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
    QTemporaryDir dir_;
};

// 50 × 17 on 2096 mm: see the core's figures. 50 × 15: 50/15 = 3.333 → "3.33";
// 3.3333 × 2096 = 6986.67 mm: ÷ π ÷ 25.4 = 87.556 → 87.6 in; 6.99 m;
// ÷ 2π ÷ 170 = 6.541 → 6.54; × 90 × 60 ÷ 10⁶ = 37.728 → 37.7 km/h;
// 30 × 10⁶ ÷ 60 ÷ 6986.67 = 71.565 → 71.6 rpm; the ring's hardest gear.
constexpr const char* kTable =
    "チェーンリング (T)|スプロケット (T)|ギア比|ギアインチ (in)|展開 (m)|ゲインレシオ|"
    "速度 (km/h)|ケイデンス (rpm)|ステップ (%)|マーク\r\n"
    "50|17|2.94|77.3|6.16|5.77|33.3|81.1|13.3|\r\n"
    "50|15|3.33|87.6|6.99|6.54|37.7|71.6||\r\n";

QByteArray Delimited(char delimiter) {
    QByteArray text(kTable);
    text.replace('|', delimiter);
    return text;
}

TEST_F(GearExportTest, TableAsTsvAndCsvByteForByte) {
    Exports().CopyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), Delimited('\t'));

    const QString path = PathOf("gears.csv");
    ASSERT_TRUE(Exports().WriteCsv(path));
    EXPECT_EQ(Read(path), QByteArray("\xEF\xBB\xBF") + Delimited(','));
}

TEST_F(GearExportTest, ChartAsPngSvgAndOnePdfPage) {
    const QString png = PathOf("chart.png");
    ASSERT_TRUE(Exports().WritePng(png));
    const QImage image(png);
    // Twice the export size in pixels.
    EXPECT_EQ(image.size(), ui::gear::ExportMenu::ChartExportSize() * 2);
    // Not blank: the base, the text and the dots' colours at least.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);

    const QString svg = PathOf("chart.svg");
    ASSERT_TRUE(Exports().WriteSvg(svg));
    const QByteArray svgText = Read(svg);
    EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(200).toStdString();
    EXPECT_TRUE(svgText.contains("viewBox=\"0 0 1000 420\""));

    const QString pdf = PathOf("page.pdf");
    ASSERT_TRUE(Exports().WritePdf(pdf));
    const QByteArray pdfBytes = Read(pdf);
    EXPECT_TRUE(pdfBytes.startsWith("%PDF-"));
    EXPECT_EQ(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page "), 1) << "one page";
    EXPECT_GT(pdfBytes.size(), 2000);
}

TEST_F(GearExportTest, FailureIsReported) {
    QString message;
    ExpectModal([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        message = box->text();
        box->close();
    });
    const QString path = PathOf("missing-folder/chart.png");
    EXPECT_FALSE(Exports().WritePng(path));
    EXPECT_TRUE(message.startsWith(path + S(" に書き出せません: "))) << message.toStdString();
}

}  // namespace
}  // namespace velra::test
