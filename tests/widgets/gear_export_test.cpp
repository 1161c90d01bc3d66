// The gear table window's exports: the table as TSV on the clipboard and as
// CSV byte for byte, the chart as PNG and SVG, one PDF page, and a failure
// reported in the window's language with the old file kept.
#include "tests/ui/common/file_fixture.h"
#include "tests/widgets/gear_file_faults.h"
#include "tests/widgets/gear_window_fixture.h"
#include "tests/widgets/widget_test_main.h"
#include "ui/gear/export_menu.h"
#include "ui/gear/translation.h"

#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMessageBox>

#include <optional>
#include <set>
#include <tuple>

namespace velra::test {
namespace {

// Converts a UTF-8 literal to a QString, so the Japanese literals below compare as text rather
// than as bytes.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }

class GearExportTest : public GearWindowTest {
  protected:
    // The temporary folder is checked first, and the default locale is set before the base
    // fixture's SetUp runs. Then the same five fields are typed for every test, giving one
    // 50-tooth ring on 15 and 17 teeth, which is the two rows of kTable.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QLocale::setDefault(WindowLocale());
        GearWindowTest::SetUp();
        Open();
        Type("chainrings", S("50"));
        Type("sprockets", S("15-17"));
        Type("circumference", S("2096"));
        Type("cadence", S("90"));
        Type("speed", S("30"));
    }
    // Puts the default back to the C locale and only then calls UseLanguageOfLocale, so the
    // language follows the C locale again after a subclass has switched it.
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ui::gear::UseLanguageOfLocale();
    }
    // The C locale's window speaks Japanese.
    virtual QLocale WindowLocale() const { return QLocale::c(); }
    ui::gear::ExportMenu& Exports() { return Window()->Exports(); }
    // The names passed in are plain ASCII, so Latin-1 is enough.
    QString PathOf(const char* name) { return dir_.filePath(QString::fromLatin1(name)); }
    // Uses EXPECT rather than ASSERT: a file that will not open is reported, and the empty result
    // of readAll then also fails the byte comparison that follows.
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

// Swaps every '|' in kTable for the delimiter. For example, "50|17|2.94" becomes "50\t17\t2.94".
// An empty step or mark stays an empty field, as in the trailing "||" of the last row.
QByteArray Delimited(char delimiter) {
    QByteArray text(kTable);
    text.replace('|', delimiter);
    return text;
}

// The clipboard gets the TSV with no byte order mark. The CSV file holds the same CRLF rows with
// commas, led by the UTF-8 byte order mark EF BB BF.
TEST_F(GearExportTest, TableAsTsvAndCsvByteForByte) {
    Exports().CopyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), Delimited('\t'));

    const QString path = PathOf("gears.csv");
    ASSERT_TRUE(Exports().WriteCsv(path));
    EXPECT_EQ(Read(path), QByteArray("\xEF\xBB\xBF") + Delimited(','));
}

// Under a comma locale the window shows "77,3"; what other programs read
// keeps the point, byte for byte as above, and the printed page shows the
// window's comma.
class GearExportUnderAComma : public GearExportTest {
    // German writes decimals with a comma, so 77.3 is shown as "77,3".
    QLocale WindowLocale() const override { return QLocale(QLocale::German, QLocale::Germany); }
};

TEST_F(GearExportUnderAComma, KeepsThePointForOtherProgramsAndPrintsTheComma) {
    // Row 0 is the 50 × 17 row, and its gear inches are 77.3 in kTable.
    EXPECT_EQ(Table()->model()->index(0, ui::gear::GearTableModel::GearInches).data().toString(),
              S("77,3"));
    Exports().CopyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), Delimited('\t'));
    const QString path = PathOf("gears.csv");
    ASSERT_TRUE(Exports().WriteCsv(path));
    EXPECT_EQ(Read(path), QByteArray("\xEF\xBB\xBF") + Delimited(','));

    // One header row plus two gear rows make 3. The row of the ring's hardest gear has an empty
    // step, and both rows have an empty mark.
    const std::vector<std::vector<std::string>> printed = Exports().PrintedTable();
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[1], (std::vector<std::string>{"50", "17", "2,94", "77,3", "6,16", "5,77",
                                                    "33,3", "81,1", "13,3", ""}));
    EXPECT_EQ(printed[2], (std::vector<std::string>{"50", "15", "3,33", "87,6", "6,99", "6,54",
                                                    "37,7", "71,6", "", ""}));
}

TEST_F(GearExportTest, ChartAsPngSvgAndOnePdfPage) {
    const QString png = PathOf("chart.png");
    ASSERT_TRUE(Exports().WritePng(png));
    // QImage loads the PNG from the path, and yields a null image of size 0 × 0 if that fails.
    const QImage image(png);
    // Twice the export size in pixels.
    EXPECT_EQ(image.size(), ui::gear::ExportMenu::ChartExportSize() * 2);
    // Not blank: the base, the text and the dots' colours at least.
    std::set<QRgb> colours;
    // Samples every third pixel in both directions. More than three distinct colours show that
    // something besides a plain base was drawn.
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3u);

    const QString svg = PathOf("chart.svg");
    ASSERT_TRUE(Exports().WriteSvg(svg));
    const QByteArray svgText = Read(svg);
    EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(200).toStdString();
    // The SVG's coordinate box is checked on its own, apart from the PNG's pixel size.
    EXPECT_TRUE(svgText.contains("viewBox=\"0 0 1000 420\""));

    const QString pdf = PathOf("page.pdf");
    ASSERT_TRUE(Exports().WritePdf(pdf));
    const QByteArray pdfBytes = Read(pdf);
    EXPECT_TRUE(pdfBytes.startsWith("%PDF-"));
    // Counting "/Type /Page" only when a newline or space follows leaves out "/Type /Pages".
    // Exactly one page object must remain.
    EXPECT_EQ(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page "), 1) << "one page";
    EXPECT_GT(pdfBytes.size(), 2000);
}

// The handler is registered before WritePng because the box opens during that call. Only the start
// of the text is checked: the path and the Japanese sentence of the C locale. The reason itself is
// not checked here.
TEST_F(GearExportTest, FailureIsReported) {
    QString message;
    ExpectModal([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        message = box->text();
        // Closing the box lets the modal loop end, so WritePng can return.
        box->close();
    });
    const QString path = PathOf("missing-folder/chart.png");
    EXPECT_FALSE(Exports().WritePng(path));
    EXPECT_TRUE(message.startsWith(path + S(" に書き出せません: "))) << message.toStdString();
}

// Each export, and how it fails.
struct ExportFormat {
    const char* name;
    const char* suffix;
    // A pointer to a const member of ExportMenu that takes the target path and returns whether the
    // write succeeded.
    bool (ui::gear::ExportMenu::*write)(const QString&) const;
};
void PrintTo(const ExportFormat& format, std::ostream* os) { *os << format.name; }

const ExportFormat kFormats[] = {
    {"Csv", "csv", &ui::gear::ExportMenu::WriteCsv},
    {"Png", "png", &ui::gear::ExportMenu::WritePng},
    {"Svg", "svg", &ui::gear::ExportMenu::WriteSvg},
    {"Pdf", "pdf", &ui::gear::ExportMenu::WritePdf},
};

struct ExportFault {
    const char* name;
    // Makes the obstacle and gives the path to write to; `old` is the name
    // of an earlier export in the folder.
    QString (*target)(const QString& folder, const QString& old);
    // How the window must word why the write failed.
    Reason reason;
    // As for a set-up: files may grow to 64 bytes, every export is larger.
    bool limitFileSize = false;
};
void PrintTo(const ExportFault& fault, std::ostream* os) { *os << fault.name; }

// The targets are: the earlier export itself, a new name in the folder, the device /dev/null, a
// folder made where "chart" would go, and a file in a folder that does not exist.
const ExportFault kExportFaults[] = {
    {"OverTheOldFileWhenTheDiskFills", [](const QString&, const QString& old) { return old; },
     kDiskFull, true},
    {"NewFileWhenTheDiskFills",
     [](const QString& folder, const QString&) { return folder + QStringLiteral("/new"); },
     kDiskFull, true},
    {"DeviceNode", [](const QString&, const QString&) { return QStringLiteral("/dev/null"); },
     kNotRegular},
    {"FolderInItsPlace",
     [](const QString& folder, const QString&) {
         EXPECT_TRUE(QDir(folder).mkdir(QStringLiteral("chart")));
         return folder + QStringLiteral("/chart");
     },
     kNotRegular},
    {"FolderGone",
     [](const QString& folder, const QString&) { return folder + QStringLiteral("/gone/out"); },
     kFolderMissing},
};

class GearExportFaultTest
    : public GearExportTest,
      public ::testing::WithParamInterface<std::tuple<WindowLanguage, ExportFormat, ExportFault>> {
  protected:
    QLocale WindowLocale() const override { return std::get<0>(GetParam()).locale; }
};

TEST_P(GearExportFaultTest, KeepsTheOldFileAndSaysWhy) {
    const auto& [language, format, fault] = GetParam();
    // For example "old.png" in the temporary folder, matched to each format's suffix.
    const QString old = PathOf("old") + QLatin1Char('.') + QLatin1String(format.suffix);
    const QByteArray oldBytes("an earlier export");
    {
        QFile file(old);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(oldBytes), oldBytes.size());
    }
    // The target is made only after the old file is written. So the folder that FolderInItsPlace
    // creates is already in namesBefore and in typeBefore.
    const QString target = fault.target(dir_.path(), old);
    // This is 0 for the new and the gone targets, S_IFREG for the old file, S_IFCHR for /dev/null
    // and S_IFDIR for the folder.
    const mode_t typeBefore = TypeAt(target);
    const QStringList namesBefore = Names(dir_.path());

    QString message;
    ExpectModal([&message](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        message = box->text();
        box->close();
    });
    {
        // The limit lives only inside this block, so the reads and listings below run without it.
        // The wait comes before the limit is set, so that the settings write has finished before
        // the 64-byte limit applies.
        std::optional<FileSizeLimit> limit;
        if (fault.limitFileSize) {
            WaitForSettingsWritten();
            limit.emplace(64);
        }
        // The parentheses are needed because .* binds more loosely than a call.
        EXPECT_FALSE((Exports().*format.write)(target));
    }
    // The whole text must match: the language's export sentence filled with the target and the
    // worded reason.
    EXPECT_EQ(message, Message(language.exportFailed, target, language, fault.reason));
    EXPECT_EQ(Read(old), oldBytes);
    EXPECT_EQ(TypeAt(target), typeBefore);
    EXPECT_EQ(Names(dir_.path()), namesBefore) << "a temporary or partial file was left";
}

// Two languages × four formats × five faults make 40 cases.
INSTANTIATE_TEST_SUITE_P(GearExports, GearExportFaultTest,
                         ::testing::Combine(::testing::Values(kJapanese, kEnglish),
                                            ::testing::ValuesIn(kFormats),
                                            ::testing::ValuesIn(kExportFaults)),
                         [](const auto& test) {
                             // The name joins the three case names, for example
                             // "JapanesePngFolderGone".
                             return std::string(std::get<0>(test.param).name) +
                                    std::get<1>(test.param).name + std::get<2>(test.param).name;
                         });

}  // namespace
}  // namespace velra::test
