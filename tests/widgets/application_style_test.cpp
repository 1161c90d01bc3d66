#include "ui/common/application_setup.h"

#include "ui/common/japanese_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

#include <memory>

namespace velra::ui {
namespace {

// The program's style must look exactly like the style it wraps; it only
// reads two of Qt's images another way.
std::unique_ptr<QStyle> Fusion() {
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("fusion")));
}

QImage Drawn(QGroupBox& box, QStyle* style) {
    box.setStyle(style);
    return box.grab().toImage();
}

struct GroupBoxCase {
    const char* name;
    const char* title;
    bool checkable;
};

class ApplicationStyleGroupBox : public ::testing::TestWithParam<GroupBoxCase> {};

// The frame starts lower under a title or a check box than without both.
TEST_P(ApplicationStyleGroupBox, FrameIsDrawnAsFusionDrawsIt) {
    QGroupBox box(QString::fromUtf8(GetParam().title));
    box.setCheckable(GetParam().checkable);
    box.resize(193, 89);
    const std::unique_ptr<QStyle> fusion = Fusion();
    const std::unique_ptr<QStyle> ours(NewApplicationStyle(Fusion().release()));
    const QImage expected = Drawn(box, fusion.get());
    EXPECT_EQ(Drawn(box, ours.get()), expected);
    box.setStyle(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ApplicationStyleGroupBox,
                         ::testing::Values(GroupBoxCase{"Titled", "フロント", false},
                                           GroupBoxCase{"Untitled", "", false},
                                           GroupBoxCase{"UntitledCheckable", "", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ApplicationStyle, MenuBarArrowHasFusionsImagesInEverySize) {
    const std::unique_ptr<QStyle> fusion = Fusion();
    const std::unique_ptr<QStyle> ours(NewApplicationStyle(Fusion().release()));
    const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon icon = ours->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(expected.availableSizes().isEmpty());
    EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
    for (const QSize& size : expected.availableSizes())
        EXPECT_EQ(icon.pixmap(size).toImage(), expected.pixmap(size).toImage()) << size.width();
}

// Widgets lay out their text in the window font from the start, while the
// windows of their own keep the desktop's font.
TEST(ApplicationSetUp, WindowFontForWidgetsDesktopFontForMenusHintsAndMessageBoxes) {
    const QFont desktop = QApplication::font();
    const QString styleName = QApplication::style()->name();
    SetUpApplication();
    QLineEdit edit;
    QMenu menu;
    QMessageBox box;
    // A widget finds its class's font when it is polished, before it shows.
    for (QWidget* w :
         {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&menu), static_cast<QWidget*>(&box)})
        w->ensurePolished();
    const QFont appFont = QApplication::font();
    const QFont editFont = edit.font();
    const QFont menuFont = menu.font();
    const QFont boxFont = box.font();
    const QFont hintFont = QToolTip::font();
    QApplication::setFont(desktop);
    QApplication::setStyle(QStyleFactory::create(styleName));

    for (const QFont& font : {appFont, editFont}) {
        EXPECT_EQ(font.family(), JapaneseFont(12).family());
        EXPECT_EQ(font.pixelSize(), 12);
    }
    for (const QFont& font : {menuFont, boxFont, hintFont})
        EXPECT_EQ(font.toString().toStdString(), desktop.toString().toStdString());
}

}  // namespace
}  // namespace velra::ui
