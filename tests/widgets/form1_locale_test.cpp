// The ratio cells and the cadence of the real window in every test locale:
// the start captions are shown with the locale's separator and every cell
// gives its cadence when clicked, at start and after a change.
#include "core/common/number_text.h"
#include "core/main_window/layout.h"
#include "tests/support/test_locales.h"
#include "tests/widgets/form1_fixture.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace velra::test {
namespace {

using enum Control;

// The window reads its separator from Qt's default locale, the C library's
// locale follows the test locale as well.
class WidgetsInEveryLocale : public InEveryLocale {
  protected:
    WidgetsInEveryLocale() { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().name))); }
    ~WidgetsInEveryLocale() override { QLocale::setDefault(QLocale::c()); }
};

class Form1InLocale : public Form1Fixture<WidgetsInEveryLocale> {
  protected:
    // Clicks cell n and checks that it gave a cadence: the cell's text as
    // the ratio and one decimal after the locale's separator.
    void ExpectCadenceOnClick(int n) {
        SCOPED_TRACE("StaticText" + std::to_string(n));
        QTest::mouseClick(W(Cell(n)), Qt::LeftButton);
        const std::string cadence = Text(rpm);
        ASSERT_GE(cadence.size(), 3U);
        EXPECT_EQ(cadence[cadence.size() - 2], GetParam().separator);
        EXPECT_EQ(cadence.find_first_not_of("0123456789"), cadence.size() - 2);
        EXPECT_EQ(W(rpm)->toolTip().toStdString(), "rpm=" + cadence);
        EXPECT_EQ(Text(Label5), Text(Cell(n)));
    }
};

INSTANTIATE_TEST_SUITE_P(Locales, Form1InLocale, ::testing::ValuesIn(kTestLocales), LocaleTestName);

TEST_P(Form1InLocale, StartCellsShowTheStoredRatiosWithTheLocaleSeparator) {
    for (const ControlLayout& layout : kForm1Layout) {
        if (layout.kind != Kind::Cell) continue;
        auto* cell = form.findChild<QLabel*>(ui::ToQString(layout.name));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text().toStdString(), L(std::string(layout.text))) << layout.name;
    }
    EXPECT_EQ(Text(StaticText1), L("4.72"));
    EXPECT_EQ(Text(StaticText21), L("2.30"));
}

TEST_P(Form1InLocale, EveryCellGivesItsCadenceAtStartAndAfterAChange) {
    for (int n = 1; n <= 27; ++n) ExpectCadenceOnClick(n);
    QTest::mouseClick(W(StaticText1), Qt::LeftButton);
    // 500000 / (2090 × 4.72) = 50.68…
    EXPECT_EQ(Text(rpm), L("50.6"));
    EXPECT_EQ(Text(Label5), L("4.72"));

    W<ui::TSpinField>(fse1)->SetValue(46);
    W<ui::TSpinField>(rse5)->SetValue(20);
    EXPECT_EQ(Text(StaticText5), L("2.3"));  // 46 / 20
    for (int n = 1; n <= 27; ++n) ExpectCadenceOnClick(n);
    QTest::mouseClick(W(StaticText5), Qt::LeftButton);
    // 500000 / (2090 × 2.3) = 104.01…
    EXPECT_EQ(Text(rpm), L("104.0"));
    EXPECT_EQ(Text(Label6), "46-20");
}

}  // namespace
}  // namespace velra::test
