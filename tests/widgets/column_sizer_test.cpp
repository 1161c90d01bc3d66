/*
 * Tests ColumnSizer by sizing one QTableView with it and comparing the result against a second
 * view of the same model that Qt sizes with resizeColumnsToContents. Both views share model_, but
 * only sized_ uses CountingDelegate, which records how many cells of each column were measured.
 * Each test changes the model or the views, calls SizeToContents, and then checks the widths, the
 * measurement counts, or the paints. sizer_ is declared after sized_, so it is constructed after
 * the view it is bound to.
 */
#include "ui/common/column_sizer.h"

#include "tests/widgets/event_counter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>

#include <functional>
#include <map>

namespace velra::ui {
namespace {

// Counts the cells it is asked to measure, column by column.
class CountingDelegate : public QStyledItemDelegate {
  public:
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The count is taken before deferring to the base class, so the hint itself is unchanged.
        // That keeps the widths equal to those from the reference view's default delegate.
        ++measured[index.column()];
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const. operator[] inserts a zero entry for a column it has not
    // seen, so an unmeasured column reads as 0.
    mutable std::map<int, int> measured;
};

// The reference is a second view of the same model whose columns Qt itself
// measures whole, every time.
class ColumnSizerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Fill({{"50×11", "4.55", "35.2"}, {"50×12", "4.17", "32.3"}, {"39×28", "1.39", "10.8"}});
        for (QTableView* view : {&sized_, &reference_}) {
            view->setModel(&model_);
            view->resize(600, 300);
        }
        // The reference keeps its default delegate, so its measurements never appear in measured.
        sized_.setItemDelegate(&counting_);
    }

    void Fill(const std::vector<std::vector<const char*>>& rows) {
        // clear() also drops the header labels, so they are set again here.
        model_.clear();
        model_.setHorizontalHeaderLabels(
            {QStringLiteral("gear"), QStringLiteral("ratio"), QStringLiteral("speed (km/h)")});
        for (const auto& row : rows) {
            QList<QStandardItem*> items;
            for (const char* text : row) items << new QStandardItem(QString::fromUtf8(text));
            model_.appendRow(items);
        }
    }

    void SizeBoth() {
        sizer_.SizeToContents();
        reference_.resizeColumnsToContents();
    }

    void ExpectSameWidths(const char* step) {
        for (int column = 0; column < model_.columnCount(); ++column)
            EXPECT_EQ(sized_.columnWidth(column), reference_.columnWidth(column))
                << step << ", column " << column;
    }

    QStandardItemModel model_;
    QTableView sized_;
    QTableView reference_;
    CountingDelegate counting_;
    ColumnSizer sizer_{sized_};
};

TEST_F(ColumnSizerTest, GivesTheWidthsOfMeasuringEveryColumn) {
    // The steps are cumulative: each change stays in force for every later step.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"first sizing", [] {}},
        {"a wider cell", [&] { model_.item(1, 1)->setText(QStringLiteral("12.25")); }},
        {"a narrower cell", [&] { model_.item(1, 1)->setText(QStringLiteral("4")); }},
        {"a wider header",
         [&] {
             model_.setHorizontalHeaderItem(
                 0, new QStandardItem(QStringLiteral("chainring × sprocket")));
         }},
        {"a model reset with the same texts",
         [&] {
             Fill(
                 {{"50×11", "4.55", "35.2"}, {"50×12", "4.17", "32.3"}, {"39×28", "1.39", "10.8"}});
         }},
        {"a row more",
         [&] {
             Fill({{"50×11", "4.55", "35.2"},
                   {"34×34", "1.00", "7.8"},
                   {"53×10", "1234.567", "41.0"},
                   {"39×28", "1.39", "10.8"}});
         }},
        // The ratio column's widest cell.
        {"the widest row hidden",
         [&] {
             // Row 2 of the four-row table holds "1234.567". Hiding it should narrow column 1 if
             // hidden rows are left out of the measurement.
             sized_.setRowHidden(2, true);
             reference_.setRowHidden(2, true);
         }},
        {"the grid off",
         [&] {
             sized_.setShowGrid(false);
             reference_.setShowGrid(false);
         }},
        {"the sort arrow on a column",
         [&] {
             for (QTableView* view : {&sized_, &reference_}) {
                 view->horizontalHeader()->setSortIndicatorShown(true);
                 // The sort arrow widens the header section of column 2, so the header's width
                 // must be included.
                 view->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
             }
         }},
        {"a larger font",
         [&] {
             QFont font = sized_.font();
             // The point size doubles, for example 9 to 18, so every text width changes.
             font.setPointSize(font.pointSize() * 2);
             sized_.setFont(font);
             reference_.setFont(font);
         }},
    };
    for (const auto& [step, change] : steps) {
        change();
        SizeBoth();
        ExpectSameWidths(step);
    }
}

TEST_F(ColumnSizerTest, MeasuresOnlyTheColumnsWhoseTextsChanged) {
    sizer_.SizeToContents();
    const int ratioWidth = sized_.columnWidth(1);
    counting_.measured.clear();
    // Only column 2 changes, from "10.8" to "108.0", so columns 0 and 1 must not be measured
    // again.
    model_.item(2, 2)->setText(QStringLiteral("108.0"));
    sizer_.SizeToContents();
    EXPECT_EQ(counting_.measured[0], 0);
    EXPECT_EQ(counting_.measured[1], 0);
    EXPECT_GT(counting_.measured[2], 0);

    // A model cleared and filled again forgets every width; the unchanged
    // columns take theirs back without being measured.
    Fill({{"50×11", "4.55", "35.2"}, {"50×12", "4.17", "32.3"}, {"39×28", "1.39", "108.0"}});
    // Guards the final check: if the model had kept the old width, the equality at the end would
    // pass trivially.
    ASSERT_NE(sized_.columnWidth(1), ratioWidth) << "the model kept the width: nothing is shown";
    counting_.measured.clear();
    sizer_.SizeToContents();
    // The refill holds the same texts as the last sizing, including "108.0". Therefore no column
    // is measured, and not even a zero entry is created.
    EXPECT_TRUE(counting_.measured.empty());
    EXPECT_EQ(sized_.columnWidth(1), ratioWidth);
}

// Sized one by one, a last section that stretches keeps filling the shown
// view, and is never narrower than its contents.
TEST_F(ColumnSizerTest, AStretchingLastColumnStaysAtLeastAsWideAsItsContents) {
    for (QTableView* view : {&sized_, &reference_}) {
        view->horizontalHeader()->setStretchLastSection(true);
        // The views are shown so that the viewport has a real width for the last section to
        // stretch into.
        view->show();
    }
    SizeBoth();
    const int last = model_.columnCount() - 1;
    for (int column = 0; column < last; ++column)
        EXPECT_EQ(sized_.columnWidth(column), reference_.columnWidth(column)) << column;
    // The stretched last column may be wider than its contents, but never narrower.
    EXPECT_GE(sized_.columnWidth(last), reference_.columnWidth(last));
    EXPECT_EQ(sized_.horizontalHeader()->length(), sized_.viewport()->width());
}

// Qt's view answers each column it is told of on a zero-time timer, which
// comes round after the repaint of the new figures: it would paint them a
// second time. Sized here, the view's scroll range is right at once and one
// paint shows the new widths.
TEST_F(ColumnSizerTest, TheViewTakesTheNewWidthsAtOnceAndPaintsOnce) {
    // 120 pixels is too narrow for the long text set later, so the view must scroll.
    sized_.resize(120, 200);
    sized_.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    sized_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sized_));
    sizer_.SizeToContents();
    // Runs before the counter starts, so paints from the first sizing are not counted.
    RunUntilIdle();
    EventCounter paints(QEvent::Paint);
    paints.Watch(*sized_.viewport());

    model_.item(2, 2)->setText(QStringLiteral("a speed far wider than the view"));
    sizer_.SizeToContents();
    const QHeaderView& header = *sized_.horizontalHeader();
    // Checked before the event loop runs again, so the scroll range must already be right straight
    // after SizeToContents.
    EXPECT_EQ(sized_.horizontalScrollBar()->maximum(),
              header.length() - sized_.viewport()->width());
    RunUntilIdle();
    EXPECT_EQ(paints.Of(*sized_.viewport()), 1);
    // The reference is sized only now, against the same long text, for comparison.
    reference_.resizeColumnsToContents();
    EXPECT_EQ(sized_.columnWidth(2), reference_.columnWidth(2));
}

TEST_F(ColumnSizerTest, LeavesAHiddenColumnHidden) {
    sized_.setColumnHidden(1, true);
    sizer_.SizeToContents();
    EXPECT_TRUE(sized_.isColumnHidden(1));
    // The hidden column is skipped entirely rather than measured and then hidden again.
    EXPECT_EQ(counting_.measured[1], 0);
}

}  // namespace
}  // namespace velra::ui
