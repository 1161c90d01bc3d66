// The gear window's layout: everything in view on a small screen, in both
// of its languages, the chart shown from the first run and no control
// covering another.
#include "tests/widgets/event_counter.h"
#include "tests/widgets/gear_window_fixture.h"
#include "ui/gear/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

#include <map>
#include <string>
#include <vector>

namespace velra::test {
namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

struct ScreenCase {
    const char* name;
    QLocale::Language language;
    QSize size;
};

class GearWindowOnScreen : public GearWindowTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void SetUp() override {
        // The gear window takes the language of the locale it is built in.
        QLocale::setDefault(QLocale(GetParam().language));
        GearWindowTest::SetUp();
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        ui::gear::UseLanguageOfLocale();
    }
};

// The widest figures a set-up gives: three rings, thirteen sprockets and a
// speed in the hundreds, with a climbing cadence in every row.
TEST_P(GearWindowOnScreen, EveryColumnIsInViewBesideTheSidePanels) {
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Type("chainrings", S("53-39-30"));
    Type("sprockets", S("11-12-13-14-15-16-17-19-21-23-25-28-32"));
    Type("speed", S("100"));
    window->resize(GetParam().size);
    QTest::qWait(50);
    QApplication::processEvents();
    // The window is no wider than the screen, 1366 pixels: its parts do not
    // push it out.
    EXPECT_LE(window->width(), 1366);
    auto* panels = Child<QTabWidget>("sidePanels");
    EXPECT_TRUE(panels->isVisible());
    EXPECT_LE(panels->mapTo(window, QPoint(panels->width(), 0)).x(), window->width());

    QHeaderView* header = Table()->horizontalHeader();
    EXPECT_FALSE(Table()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(Table()->horizontalScrollBar()->maximum(), 0);
    int shown = 0;
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section)) continue;
        ++shown;
        EXPECT_LE(header->sectionViewportPosition(section) + header->sectionSize(section),
                  header->viewport()->width())
            << Table()->model()->headerData(section, Qt::Horizontal).toString().toStdString();
        // A column is as wide as its widest figure with the margins the
        // style keeps each side of a cell's text: no figure is cut short.
        const int margins =
            2 * (Table()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Table()) + 1);
        for (int row = 0; row < Table()->model()->rowCount(); ++row) {
            const QString figure = Cell(row, section);
            EXPECT_GE(header->sectionSize(section),
                      Table()->fontMetrics().horizontalAdvance(figure) + margins)
                << figure.toStdString();
        }
        // A header says its whole title, on its lines.
        const QString title = Table()->model()->headerData(section, Qt::Horizontal).toString();
        for (const QString& line : title.split(QLatin1Char('\n')))
            EXPECT_GE(header->sectionSize(section), header->fontMetrics().horizontalAdvance(line))
                << line.toStdString();
    }
    // Every column but the teeth, which the row header names: "53×11".
    EXPECT_EQ(shown, ui::gear::GearTableModel::ColumnCount - 2);
}

INSTANTIATE_TEST_SUITE_P(SmallScreen, GearWindowOnScreen,
                         ::testing::Values(
                             // The first size, 1260 × 820, on a screen 768 pixels high.
                             ScreenCase{"JapaneseFirstSize", QLocale::Japanese, {1260, 768}},
                             ScreenCase{"EnglishFirstSize", QLocale::English, {1260, 768}},
                             ScreenCase{"JapaneseWholeScreen", QLocale::Japanese, {1366, 768}},
                             ScreenCase{"EnglishWholeScreen", QLocale::English, {1366, 768}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(GearWindowTest, ShowsTheChartOnTheFirstRun) {
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->findChild<QAction*>(QStringLiteral("showChart"))->isChecked());
    EXPECT_TRUE(Child<QWidget>("gearChart")->isVisible());
    EXPECT_GT(Child<QWidget>("gearChart")->height(), 0);
}

// Each visible control's rectangle in the window.
std::vector<std::pair<QWidget*, QRect>> ControlRects(QWidget* window) {
    std::vector<std::pair<QWidget*, QRect>> rects;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!control || !w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
        rects.emplace_back(w, QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    }
    return rects;
}

std::string Describe(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "' " +
           (label ? label->text().toStdString() : w->accessibleName().toStdString());
}

// Every message of the set-up form and the climbing panel shown at once, as
// a rider who typed wrong everywhere sees them.
// A message mended while the rider types in its field leaves its line empty
// until the field is left: what lies under it stays where it is with each
// key that breaks or mends the text, and moves up once, when the rider goes
// on to another field.
TEST_F(GearWindowTest, AMendedFieldKeepsItsMessageLineUntilItIsLeft) {
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* chainrings = Edit("chainrings");
    auto* message = Child<QLabel>("chainringsMessage");
    // The field under it, in the same form.
    QLineEdit* below = Edit("sprockets");
    // Typed anew, the field passes through refused texts ("", "5"): its
    // message's line stays until it is left.
    Type("chainrings", S("50-34"));
    ASSERT_TRUE(chainrings->hasFocus());
    ui::RunUntilIdle();
    EXPECT_TRUE(message->isVisible());
    EXPECT_TRUE(message->text().isEmpty());
    below->setFocus();
    chainrings->setFocus();
    ui::RunUntilIdle();
    EXPECT_FALSE(message->isVisible());
    const int belowTop = below->y();

    QTest::keyClicks(chainrings, S("-5"));  // "50-34-5": no ring of 5 teeth
    ui::RunUntilIdle();
    ASSERT_TRUE(message->isVisible());
    EXPECT_FALSE(message->text().isEmpty());
    const int messageHeight = message->height();
    const int belowWithMessage = below->y();
    EXPECT_GT(belowWithMessage, belowTop);

    const std::vector<QString> ratios = ColumnTexts(ui::gear::GearTableModel::Ratio);
    QTest::keyClicks(chainrings, S("2"));  // "50-34-52"
    ui::RunUntilIdle();
    EXPECT_NE(ColumnTexts(ui::gear::GearTableModel::Ratio), ratios) << "the new set-up is shown";
    EXPECT_TRUE(message->text().isEmpty());
    EXPECT_TRUE(chainrings->accessibleDescription().isEmpty());
    EXPECT_EQ(message->height(), messageHeight);
    EXPECT_EQ(below->y(), belowWithMessage);

    // Broken again, the message comes back in its line.
    QTest::keyClicks(chainrings, S("x"));
    ui::RunUntilIdle();
    EXPECT_FALSE(message->text().isEmpty());
    EXPECT_EQ(chainrings->accessibleDescription(), message->text());
    EXPECT_EQ(below->y(), belowWithMessage);
    QTest::keyClick(chainrings, Qt::Key_Backspace);
    ui::RunUntilIdle();
    EXPECT_TRUE(message->text().isEmpty());

    // Left, the empty line closes; a message still to be read stays.
    QTest::keyClick(chainrings, Qt::Key_Tab);
    ui::RunUntilIdle();
    EXPECT_FALSE(chainrings->hasFocus());
    EXPECT_FALSE(message->isVisible());
    EXPECT_EQ(below->y(), belowTop);
    Type("chainrings", S("50-x"));
    below->setFocus();
    ui::RunUntilIdle();
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(message->text().isEmpty());
}

TEST_F(GearWindowTest, NoMessageLiesOverAnotherControl) {
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    window->resize(1260, 768);
    Type("chainrings", S("50-34"));
    // A hub takes one chainring: its message shows.
    auto* hub = Child<QComboBox>("hub");
    hub->setCurrentIndex(1);
    Type("sprockets", S("11-x"));
    Type("circumference", S("99999"));
    Type("cadence", S("0"));
    Type("speed", S("x"));
    const auto climbEdits = Child<QWidget>("climb")->findChildren<QLineEdit*>();
    for (QLineEdit* edit : climbEdits) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, S("x"));
    }
    QTest::qWait(50);
    QApplication::processEvents();
    ASSERT_TRUE(Child<QLabel>("hubMessage")->isVisible());

    const auto rects = ControlRects(window);
    int messages = 0;
    for (const auto& [message, rect] : rects) {
        auto* label = qobject_cast<QLabel*>(message);
        const bool isMessage =
            label != nullptr && (label->objectName().endsWith(QStringLiteral("Message")) ||
                                 label->accessibleDescription().contains(S("入力エラー")));
        if (!isMessage) continue;
        ++messages;
        for (const auto& [other, otherRect] : rects) {
            if (other == message) continue;
            EXPECT_FALSE(rect.intersects(otherRect))
                << Describe(message) << " over " << Describe(other);
        }
    }
    // Sprockets, circumference, cadence, speed, the hub and every climbing
    // field.
    EXPECT_GE(messages, 5 + static_cast<int>(climbEdits.size()));
}

// The access keys of the controls in view: the menus' titles, the side
// panels' tabs, and the labels and buttons shown. Qt fires no key of a
// hidden widget, so that the pages behind the current tab and set-up B
// while not comparing have none.
struct KeysInView {
    std::vector<std::pair<QString, QString>> keys;  // key, caption
    std::map<const QWidget*, QString> byBuddy;      // a label's control, its key
};

KeysInView CollectKeysInView(ui::gear::GearWindow& window) {
    KeysInView found;
    const auto add = [&](const QString& caption) {
        const QKeySequence key = QKeySequence::mnemonic(caption);
        if (!key.isEmpty()) found.keys.emplace_back(key.toString(), caption);
        return key.toString();
    };
    for (const QAction* menu : window.menuBar()->actions()) add(menu->text());
    const auto* panels = window.findChild<QTabWidget*>(QStringLiteral("sidePanels"));
    for (int tab = 0; tab < panels->count(); ++tab) add(panels->tabText(tab));
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() != nullptr && label->isVisible())
            found.byBuddy[label->buddy()] = add(label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible()) add(button->text());
    return found;
}

struct KeyView {
    bool comparing;
    int tab;
    int japaneseKeys;
    int englishKeys;
};

// Each Alt key reaches one control among those in view together, with and
// without the comparison, on each side panel's page, in either language;
// every climbing field and list, and each typed field of set-up B, has one.
TEST_P(GearWindowOnScreen, EveryAccessKeyIsUniqueAmongTheControlsInView) {
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // The keys in view, counted by hand: the menus 3 (file, export, view),
    // the tabs 3, set-up A 11 in Japanese (five typed fields, crank, hub,
    // unit and the three catalogue lists) and 9 in English (no crankset or
    // cassette list), the look-up's target 1: 18 and 16. Comparing adds B's
    // five typed fields. The climbing page has 13 (eleven fields and two
    // lists); the fit page 4 for A, 4 more for B while comparing; the find
    // page 12 (nine choices, the list and two buttons).
    const KeyView views[] = {
        {false, 0, 18 + 13, 16 + 13}, {true, 0, 18 + 5 + 13, 16 + 5 + 13},
        {false, 1, 18 + 4, 16 + 4},   {true, 1, 18 + 5 + 8, 16 + 5 + 8},
        {false, 2, 18 + 12, 16 + 12}, {true, 2, 18 + 5 + 12, 16 + 5 + 12},
    };
    auto* panels = Child<QTabWidget>("sidePanels");
    ASSERT_EQ(panels->count(), 3);
    auto* compare = window->findChild<QAction*>(QStringLiteral("showCompare"));
    const bool english = GetParam().language == QLocale::English;
    for (const KeyView& view : views) {
        SCOPED_TRACE(std::string(view.comparing ? "comparing, tab " : "tab ") +
                     std::to_string(view.tab));
        if (compare->isChecked() != view.comparing) compare->trigger();
        panels->setCurrentIndex(view.tab);
        QApplication::processEvents();
        const KeysInView found = CollectKeysInView(*window);
        EXPECT_EQ(found.keys.size(),
                  static_cast<std::size_t>(english ? view.englishKeys : view.japaneseKeys));
        std::map<QString, QString> seen;
        for (const auto& [key, caption] : found.keys) {
            const auto [where, added] = seen.emplace(key, caption);
            EXPECT_TRUE(added) << key.toStdString() << ": " << caption.toStdString() << " and "
                               << where->second.toStdString();
            // Alt with a letter or a digit: a key any keyboard types.
            EXPECT_TRUE(
                QRegularExpression(QStringLiteral("^Alt\\+[A-Z0-9]$")).match(key).hasMatch())
                << key.toStdString() << ": " << caption.toStdString();
        }
        const auto hasKey = [&](const QWidget* control) {
            const auto key = found.byBuddy.find(control);
            return key != found.byBuddy.end() && !key->second.isEmpty();
        };
        if (view.tab == 0) {
            const auto* climb = Child<QWidget>("climb");
            int controls = 0;
            for (const QWidget* control : climb->findChildren<QWidget*>()) {
                if (!qobject_cast<const QLineEdit*>(control) &&
                    !qobject_cast<const QComboBox*>(control))
                    continue;
                ++controls;
                EXPECT_TRUE(hasKey(control)) << control->accessibleName().toStdString();
            }
            EXPECT_EQ(controls, 13);
            // A caption says its control's own name, the unit with it.
            for (const QLabel* label : climb->findChildren<QLabel*>()) {
                if (label->buddy() != nullptr) {
                    EXPECT_EQ(label->accessibleName(), label->buddy()->accessibleName())
                        << label->text().toStdString();
                }
            }
        }
        if (view.comparing) {
            const auto* formB = Child<QWidget>("setupB");
            for (const char* field :
                 {"chainrings", "sprockets", "circumference", "cadence", "speed"})
                EXPECT_TRUE(hasKey(formB->findChild<QLineEdit*>(QString::fromLatin1(field))))
                    << "set-up B's " << field;
        }
    }
}

// The premise of the keys above: a key shared by two pages reaches the
// control of the page shown, never the hidden one.
TEST_F(GearWindowTest, AKeyOfTwoPagesReachesThePageShown) {
    ui::gear::GearWindow* window = Open();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* panels = Child<QTabWidget>("sidePanels");
    Edit("chainrings")->setFocus();
    // Alt+1: the rider's mass on the climbing page, the lowest cadence on
    // the find page.
    QTest::keyClick(window, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), S("体重 (kg)"));
    QTest::keyClick(window, Qt::Key_Q, Qt::AltModifier);
    ASSERT_EQ(panels->currentWidget(), Child<QWidget>("find"));
    QTest::keyClick(window, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), S("登坂の最低ケイデンス (rpm)"));
    // Alt+I brings the climbing page back.
    QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(panels->currentWidget(), Child<QWidget>("climb"));
    QTest::keyClick(window, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), S("体重 (kg)"));
}

}  // namespace
}  // namespace velra::test
