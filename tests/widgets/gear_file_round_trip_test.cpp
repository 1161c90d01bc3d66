// Everything the gear table window's document holds comes back from a file:
// set-ups A and B with their tyre choices, hub, units, and every climbing
// input; a file of version 1 opens as before. The title names the file and
// carries Qt's mark of unsaved changes while the window differs from it.
#include "tests/support/setup_file_texts.h"
#include "tests/widgets/gear_files_fixture.h"
#include "ui/gear/climb_panel.h"

#include <QAction>

namespace velra::test {
namespace {

// Each climbing input by its field's accessible name, with a value of as
// many decimals as it takes and none of them its default.
const std::vector<std::pair<const char*, const char*>> kClimbInputs{
    {"勾配", "7.5"},      {"出力", "250"},          {"体重", "72.5"},         {"車体重量", "11.2"},
    {"CdA", "0.405"},     {"Crr", "0.0065"},        {"標高", "1200"},         {"気温", "-5"},
    {"向かい風", "-2.5"}, {"ケイデンス下限", "60"}, {"ケイデンス上限", "95"},
};

class GearFileRoundTripTest : public GearFilesTest {
  protected:
    QWidget* FormB() { return Child<QWidget>("setupB"); }
    QLineEdit* EditB(const char* name) {
        return FormB()->findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    QComboBox* ComboB(const char* name) {
        return FormB()->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    void TypeB(const char* field, const QString& text) {
        QLineEdit* edit = EditB(field);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void TypeTyre(QComboBox* box, const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Chooses the entry that starts with `text`, as the rider does.
    void Choose(QComboBox* box, const QString& text) {
        const int index = box->findText(text, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }

    QLineEdit* ClimbEdit(const char* name) {
        for (auto* edit : Window()->findChild<ui::gear::ClimbPanel*>()->findChildren<QLineEdit*>())
            // Its name, then its unit: "勾配 (%)".
            if (edit->accessibleName().section(S(" ("), 0, 0) == S(name)) return edit;
        ADD_FAILURE() << "no climbing field " << name;
        return nullptr;
    }
    void TypeClimb(const char* name, const QString& text) {
        QLineEdit* edit = ClimbEdit(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // Every field of the window, named, as it shows it.
    std::vector<std::pair<std::string, QString>> Shown() {
        std::vector<std::pair<std::string, QString>> shown;
        for (const char* field : {"chainrings", "sprockets", "circumference", "cadence", "speed"}) {
            shown.emplace_back(std::string("A.") + field, Edit(field)->text());
            shown.emplace_back(std::string("B.") + field, EditB(field)->text());
        }
        for (const char* list : {"tyres", "crank", "unit", "hub"}) {
            shown.emplace_back(std::string("A.") + list, Child<QComboBox>(list)->currentText());
            shown.emplace_back(std::string("B.") + list, ComboB(list)->currentText());
        }
        for (const auto& [name, value] : kClimbInputs)
            shown.emplace_back(std::string("climb.") + name, ClimbEdit(name)->text());
        shown.emplace_back("compare",
                           Child<QWidget>("comparePanel")->isVisible() ? S("shown") : S("hidden"));
        return shown;
    }
};

TEST_F(GearFileRoundTripTest, EveryFieldComesBackFromTheFile) {
    Type("chainrings", S("46-30"));
    Type("sprockets", S("11-13-15-17-19-22-25-28-32-36"));
    // Not listed: π × (622 + 2 × 41) = π × 704 = 2211.68 → 2212 mm.
    TypeTyre(Child<QComboBox>("tyres"), S("41-622"));
    Choose(Child<QComboBox>("crank"), S("172.5"));
    Type("cadence", S("85"));
    // The unit first: a speed typed before it would be converted.
    Choose(Child<QComboBox>("unit"), S("mph"));
    Type("speed", S("27.5"));
    Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger();
    TypeB("chainrings", S("40"));
    TypeB("sprockets", S("18"));
    Choose(ComboB("hub"), S("8s 0.527～1.615"));
    TypeB("circumference", S("2150"));  // a measured roll-out
    Choose(ComboB("crank"), S("175"));
    TypeB("cadence", S("75"));
    TypeB("speed", S("20"));
    for (const auto& [name, value] : kClimbInputs) TypeClimb(name, S(value));

    const auto before = Shown();
    const std::vector<std::pair<std::string, QString>> expected{
        {"A.chainrings", S("46-30")},
        {"B.chainrings", S("40")},
        {"A.sprockets", S("11-13-15-17-19-22-25-28-32-36")},
        {"B.sprockets", S("18")},
        {"A.circumference", S("2212")},
        {"B.circumference", S("2150")},
        {"A.cadence", S("85")},
        {"B.cadence", S("75")},
        {"A.speed", S("27.5")},
        {"B.speed", S("20")},
        {"A.tyres", S("41-622   2212 mm")},
        {"B.tyres", S("(周長を直接入力: 2150 mm)")},
        {"A.crank", S("172.5")},
        {"B.crank", S("175.0")},
        {"A.unit", S("mph")},
        {"B.unit", S("km/h")},
        {"A.hub", S("(なし)")},
        {"B.hub", before[17].second},  // the catalogue's caption of the hub
    };
    ASSERT_TRUE(before[17].second.startsWith(S("8s 0.527～1.615"))) << before[17].first;
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(before[i], expected[i]);
    for (std::size_t i = 0; i < kClimbInputs.size(); ++i)
        EXPECT_EQ(before[expected.size() + i].second, S(kClimbInputs[i].second));

    const QString path = PathOf("everything.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    Window()->findChild<QAction*>(QStringLiteral("fileNew"))->trigger();
    ASSERT_NE(Shown(), before);
    EXPECT_EQ(ClimbEdit("勾配")->text(), S("6"));  // the panel's default

    ASSERT_TRUE(Files().OpenFile(path));
    EXPECT_EQ(Shown(), before);
    EXPECT_FALSE(Files().HasUnsavedChanges());
    EXPECT_FALSE(Window()->isWindowModified());
}

// A file of version 1 holds set-ups only: they come back as they always did,
// and the climbing inputs stay as the window has them.
TEST_F(GearFileRoundTripTest, AFileOfVersionOneOpensAsBefore) {
    TypeClimb("勾配", S("9"));
    const QString path = PathOf("old.velragear");
    Write(path, QByteArray::fromStdString(Document(SetupAWith("[50, 34]", "[52, 36]"))));
    ASSERT_TRUE(Files().OpenFile(path));
    EXPECT_EQ(Edit("chainrings")->text(), S("52-36"));
    EXPECT_EQ(Edit("sprockets")->text(), S("11-12-13-14-15-17-19-21-24-28"));
    EXPECT_EQ(Edit("circumference")->text(), S("2096"));
    EXPECT_EQ(Child<QComboBox>("tyres")->currentText(), S("(周長を直接入力: 2096 mm)"));
    EXPECT_EQ(ClimbEdit("勾配")->text(), S("9"));
    EXPECT_FALSE(Files().HasUnsavedChanges());
    EXPECT_FALSE(Window()->isWindowModified());
}

TEST_F(GearFileRoundTripTest, TheTitleNamesTheFileAndMarksUnsavedChanges) {
    EXPECT_EQ(Window()->windowTitle(), S("ギア表 — velra"));
    EXPECT_FALSE(Window()->isWindowModified());

    const QString path = PathOf("race.velragear");
    ASSERT_TRUE(Files().SaveTo(path));
    EXPECT_EQ(Window()->windowTitle(), S("race.velragear[*] — ギア表 — velra"));
    EXPECT_FALSE(Window()->isWindowModified());

    // Each part of the document marks it: a field, even while not valid, the
    // tyre, a climbing input, and showing set-up B.
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"cadence", [this] { Type("cadence", S("96")); }},
        {"cadence not valid yet", [this] { Type("cadence", S("9")); }},
        {"tyre", [this] { TypeTyre(Child<QComboBox>("tyres"), S("37-622")); }},
        {"climbing input", [this] { TypeClimb("出力", S("260")); }},
        {"set-up B",
         [this] { Window()->findChild<QAction*>(QStringLiteral("showCompare"))->trigger(); }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        edit();
        EXPECT_TRUE(Window()->isWindowModified());
        if (std::string(what) == "cadence not valid yet") Type("cadence", S("96"));
        ASSERT_TRUE(Files().SaveTo(path));
        EXPECT_FALSE(Window()->isWindowModified());
    }

    // A failed save leaves the mark and the title as they were.
    Type("cadence", S("97"));
    QString message;
    AnswerBox(&message);
    EXPECT_FALSE(Files().SaveTo(PathOf("missing-folder/race.velragear")));
    EXPECT_TRUE(Window()->isWindowModified());
    EXPECT_EQ(Window()->windowTitle(), S("race.velragear[*] — ギア表 — velra"));

    // Another file's name once it is opened; none after New.
    const QString other = PathOf("[*]tour.velragear");
    ASSERT_TRUE(Files().SaveTo(other));
    ASSERT_TRUE(Files().OpenFile(path));
    EXPECT_EQ(Window()->windowTitle(), S("race.velragear[*] — ギア表 — velra"));
    ASSERT_TRUE(Files().OpenFile(other));
    // Qt shows "[*][*]" as a plain "[*]": the name keeps its own.
    EXPECT_EQ(Window()->windowTitle(), S("[*][*]tour.velragear[*] — ギア表 — velra"));
    Window()->findChild<QAction*>(QStringLiteral("fileNew"))->trigger();
    EXPECT_EQ(Window()->windowTitle(), S("ギア表 — velra"));
    EXPECT_FALSE(Window()->isWindowModified());
}

}  // namespace
}  // namespace velra::test
