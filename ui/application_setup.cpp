#include "ui/application_setup.h"

#include "ui/japanese_font.h"

#include <QApplication>
#include <QImageReader>
#include <QProxyStyle>
#include <QStyleOption>

#include <array>

namespace velra::ui {

namespace {

// Every QMenuBar asks the style for its overflow arrow when it is built. The
// common style adds Qt's own PNG files to the icon by name, and Qt then asks
// each image plug-in whether it reads the file before its built-in PNG
// reader does, which loads them all. Read with the format fixed, the same
// images come from the built-in reader alone.
class ApplicationStyle : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const Qt::LayoutDirection direction =
            option != nullptr ? option->direction : QGuiApplication::layoutDirection();
        if (standardIcon != SP_ToolBarHorizontalExtensionButton || direction != Qt::LeftToRight)
            return QProxyStyle::standardIcon(standardIcon, option, widget);
        QIcon icon;
        for (const int width : {8, 16, 32}) {
            QImageReader reader(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png")
                    .arg(width),
                "png");
            reader.setAutoDetectImageFormat(false);
            icon.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return icon;
    }
};

}  // namespace

void SetUpApplication() {
    QApplication::setStyle(new ApplicationStyle);
    // Setting the application's font forgets every class's own font, so the
    // windows of their own get back the font they had.
    constexpr std::array kOwnWindows{"QMenu", "QTipLabel", "QMessageBox"};
    std::array<QFont, kOwnWindows.size()> desktopFonts;
    for (std::size_t i = 0; i < kOwnWindows.size(); ++i)
        desktopFonts[i] = QApplication::font(kOwnWindows[i]);
    QApplication::setFont(JapaneseFont(12));
    for (std::size_t i = 0; i < kOwnWindows.size(); ++i)
        QApplication::setFont(desktopFonts[i], kOwnWindows[i]);
}

}  // namespace velra::ui
