#include "ui/common/one_line_delegate.h"
#include "ui/common/application_setup.h"

#include <gtest/gtest.h>

#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTableView>

#include <memory>

namespace velra::ui {
namespace {

// Counts the cells it paints and those it hands to the standard delegate.
class CountingDelegate : public OneLineDelegate {
  public:
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        ++painted;
        OneLineDelegate::paint(painter, option, index);
    }
    mutable int painted = 0;
    mutable int asStyle = 0;

  protected:
    void PaintAsStyle(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index) const override {
        ++asStyle;
        OneLineDelegate::PaintAsStyle(painter, option, index);
    }
};

QStandardItem* Item(const char* text, Qt::Alignment alignment) {
    auto* item = new QStandardItem(QString::fromUtf8(text));
    item->setTextAlignment(alignment);
    return item;
}

// Figures right-aligned, words left-aligned, a highlighted row with its own
// colours, a selected row, and two cells too narrow for their texts: a
// figure, which the standard delegate shortens with "…", and two words,
// which it wraps.
class OneLineDelegateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        constexpr auto kRight = Qt::AlignRight | Qt::AlignVCenter;
        constexpr auto kLeft = Qt::AlignLeft | Qt::AlignVCenter;
        model_.appendRow({Item("4.55", kRight), Item("35.2", kRight), Item("クロス", kLeft)});
        model_.appendRow({Item("1.00", kRight), Item("7.8", kRight), Item("", kLeft)});
        model_.appendRow(
            {Item("2.31", kRight), Item("123456.7", kRight), Item("帯内 重複", kLeft)});
        for (int column = 0; column < model_.columnCount(); ++column) {
            model_.item(1, column)->setBackground(QColor(255, 226, 122));
            model_.item(1, column)->setForeground(Qt::black);
        }
        // Colours of their own for a window that is not active, as the
        // offscreen windows are.
        QPalette palette = standard_.palette();
        palette.setColor(QPalette::Inactive, QPalette::Text, QColor(0x20, 0x40, 0x60));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0xf0, 0xe0, 0x10));
        for (QTableView* view : {&standard_, &quick_}) {
            view->setPalette(palette);
            view->setModel(&model_);
            view->resize(320, 200);
            view->setColumnWidth(0, 60);
            view->setColumnWidth(1, 40);
            view->setColumnWidth(2, 50);
            view->selectRow(2);
        }
        quick_.setItemDelegate(&counting_);
    }

    void ExpectSamePicture(QStyle* style, const char* name) {
        standard_.setStyle(style);
        quick_.setStyle(style);
        const QImage expected = standard_.grab().toImage();
        counting_.painted = counting_.asStyle = 0;
        const QImage actual = quick_.grab().toImage();
        EXPECT_EQ(actual, expected) << name;
        ASSERT_GT(counting_.painted, 0) << name;
    }

    QStandardItemModel model_;
    QTableView standard_;
    QTableView quick_;
    CountingDelegate counting_;
};

TEST_F(OneLineDelegateTest, PaintsEveryCellAsTheStandardDelegate) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("windows")));
    // The program's own style, over Fusion.
    const std::unique_ptr<QStyle> application(
        NewApplicationStyle(QStyleFactory::create(QStringLiteral("fusion"))));
    for (const auto& [style, name] :
         {std::pair{fusion.get(), "fusion"}, std::pair{windows.get(), "windows"},
          std::pair{application.get(), "application"}}) {
        ExpectSamePicture(style, name);
        // The standard way: the two cells too narrow and the empty one.
        EXPECT_EQ(counting_.asStyle, 3) << name;
    }
}

// One cell painted by either delegate in every state a view gives it: the
// cell with the keyboard focus (its frame tints the text in Fusion) and a
// selection under the text alone go the standard way, every other one the
// quick way, and all look the same.
TEST_F(OneLineDelegateTest, PaintsACellInEveryStateAsTheStandardDelegate) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    quick_.setStyle(fusion.get());
    QStyledItemDelegate standard;
    const QModelIndex figure = model_.index(0, 1);
    const auto paint = [&](const QStyledItemDelegate& delegate, QStyleOptionViewItem option) {
        QImage image(option.rect.size() + QSize(4, 4), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, figure);
        return image;
    };
    using S = QStyle::StateFlag;
    const std::pair<QStyle::State, const char*> states[] = {
        {S::State_Enabled, "plain"},
        {S::State_Enabled | S::State_Active, "active"},
        {S::State_Enabled | S::State_Selected, "selected"},
        {S::State_Enabled | S::State_Selected | S::State_Active, "selected, active"},
        {S::State_None, "disabled"},
        {S::State_Enabled | S::State_HasFocus, "focused"},
        {S::State_Enabled | S::State_HasFocus | S::State_Selected | S::State_Active,
         "focused, selected, active"},
    };
    for (const bool wholeCellSelected : {true, false}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            for (const auto& [state, name] : states) {
                QStyleOptionViewItem option;
                option.initFrom(&quick_);
                option.widget = &quick_;
                option.rect = QRect(0, 0, 80, 24);
                option.state = state;
                option.direction = direction;
                option.features = QStyleOptionViewItem::WrapText;
                option.showDecorationSelected = wholeCellSelected;
                counting_.asStyle = 0;
                EXPECT_EQ(paint(counting_, option), paint(standard, option))
                    << name << ", " << direction << ", whole cell " << wholeCellSelected;
                const bool standardWay = (state & S::State_HasFocus) || !wholeCellSelected;
                EXPECT_EQ(counting_.asStyle, standardWay ? 1 : 0) << name;
            }
        }
    }
}

TEST_F(OneLineDelegateTest, LeavesEveryCellToAStyleOfItsOwn) {
    QCommonStyle own;
    ExpectSamePicture(&own, "a style of its own");
    EXPECT_EQ(counting_.asStyle, counting_.painted);
}

}  // namespace
}  // namespace velra::ui
