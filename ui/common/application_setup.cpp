#include "ui/common/application_setup.h"

#include "ui/common/japanese_font.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>

namespace velra::ui {

namespace {

// Qt's own PNG images of the style, read by the built-in reader alone. Read
// by name, Qt first asks every image plug-in whether it reads the file,
// which loads them all (and the libraries they need) at start.
QPixmap StyleImage(const QString& name) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/") + name,
                        "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// The desktop's style, except for two images that it would read by name:
// the menu bar's overflow arrow, which every QMenuBar asks for when it is
// built, and the frame of a group box in the Fusion style, drawn as that
// style draws it.
class ApplicationStyle : public QProxyStyle {
  public:
    explicit ApplicationStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox ||
            baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The frame starts below the title, whose line is as high as the
        // title's text or its check box, whichever is higher.
        constexpr int kTitleGap = 3;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top =
            box != nullptr && !box->isCheckable() && box->title().isEmpty()
                ? kTitleGap
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      kTitleGap;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          frameImage_);
    }

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override {
        const Qt::LayoutDirection direction =
            option != nullptr ? option->direction : QGuiApplication::layoutDirection();
        if (standardIcon != SP_ToolBarHorizontalExtensionButton || direction != Qt::LeftToRight)
            return QProxyStyle::standardIcon(standardIcon, option, widget);
        QIcon icon;
        for (const int width : {8, 16, 32})
            icon.addPixmap(StyleImage(QStringLiteral("toolbar-ext-h-%1.png").arg(width)));
        return icon;
    }

  private:
    const QPixmap frameImage_ = StyleImage(QStringLiteral("fusion_groupbox.png"));
};

// The style keeps a picture of each control it draws, one per size and
// state, in the application's pixmap cache. A long session meets ever new
// sizes (table headers follow their columns' widths), and Qt's default limit
// of 10 MB is reached only after hours, so the program would keep growing
// for those hours. The pictures that the windows show at any one time take
// well under a megabyte, at a scale of 2 too.
constexpr int kPixmapCacheKb = 2048;

}  // namespace

QStyle* NewApplicationStyle(QStyle* base) { return new ApplicationStyle(base); }

void SetUpApplication() {
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
    QApplication::setStyle(NewApplicationStyle());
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
