// The climbing panel inside the gear table window: its figures in the table's
// "登坂ケイデンス" column, and its inputs remembered with the window.
#include "ui/form1.h"
#include "ui/gear/climb_panel.h"
#include "ui/gear/gear_table_model.h"
#include "ui/gear/gear_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace velra::ui::gear {
namespace {

using namespace Qt::Literals::StringLiterals;

class GearWindowClimbTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(settingsDir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        Open();
    }

    void Open() {
        window = std::make_unique<GearWindow>(mainWindow);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    ClimbPanel* Panel() const { return window->findChild<ClimbPanel*>(); }
    QLineEdit* Field(const QString& name) const {
        for (auto* edit : Panel()->findChildren<QLineEdit*>())
            if (edit->accessibleName() == name) return edit;
        ADD_FAILURE() << "no field " << name.toStdString();
        return nullptr;
    }
    void Type(const QString& name, const QString& text) const {
        QLineEdit* edit = Field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    const QAbstractItemModel* Table() const {
        return window->findChild<QTableView*>(u"gearTable"_s)->model();
    }
    // The column's cells as shown: "71.4" or "85.0 帯内".
    std::vector<QString> ClimbColumn() const {
        std::vector<QString> cells;
        for (int row = 0; row < Table()->rowCount(); ++row)
            cells.push_back(Table()->index(row, GearTableModel::ClimbCadence).data().toString());
        return cells;
    }

    QTemporaryDir settingsDir;
    TForm1 mainWindow;
    std::unique_ptr<GearWindow> window;
};

TEST_F(GearWindowClimbTest, TheColumnShowsEachGearsCadenceAndMarksTheBand) {
    EXPECT_EQ(Table()->headerData(GearTableModel::ClimbCadence, Qt::Horizontal).toString(),
              u"登坂ケイデンス"_s);
    const std::vector<QString> at6 = ClimbColumn();
    ASSERT_FALSE(at6.empty());
    int inBand = 0;
    for (const QString& cell : at6) {
        const QStringList parts = cell.split(u' ');
        bool ok = false;
        const double rpm = parts.at(0).toDouble(&ok);
        ASSERT_TRUE(ok) << cell.toStdString();
        // The default band is 70–100 rpm.
        const bool marked = parts.size() == 2 && parts.at(1) == u"帯内"_s;
        EXPECT_EQ(marked, rpm >= 70 && rpm <= 100) << cell.toStdString();
        inBand += marked ? 1 : 0;
    }
    EXPECT_GT(inBand, 0);

    // Steeper at the same power: slower, so every gear turns more slowly.
    Type(u"勾配"_s, u"12"_s);
    const std::vector<QString> at12 = ClimbColumn();
    ASSERT_EQ(at12.size(), at6.size());
    for (std::size_t i = 0; i < at6.size(); ++i)
        EXPECT_LT(at12[i].split(u' ').at(0).toDouble(), at6[i].split(u' ').at(0).toDouble()) << i;

    // Zero power uphill: nobody pedals, so the column is empty.
    Type(u"出力"_s, u"0"_s);
    for (const QString& cell : ClimbColumn()) EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
}

TEST_F(GearWindowClimbTest, TheInputsAreRememberedWithTheWindow) {
    Type(u"勾配"_s, u"7.5"_s);
    Type(u"出力"_s, u"250"_s);
    Type(u"ケイデンス下限"_s, u"80"_s);
    window->close();
    window.reset();
    Open();
    EXPECT_EQ(Panel()->Inputs().gradientPercent, 7.5);
    EXPECT_EQ(Panel()->Inputs().powerW, 250);
    EXPECT_EQ(Panel()->Inputs().cadenceLowRpm, 80);
    EXPECT_EQ(Field(u"勾配"_s)->text(), u"7.5"_s);
}

}  // namespace
}  // namespace velra::ui::gear
