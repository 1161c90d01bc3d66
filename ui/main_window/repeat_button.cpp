#include "ui/main_window/repeat_button.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QtGlobal>

namespace velra::ui {

TRepeatButton::TRepeatButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Precise, because the step count of a held button is what the user
    // sees: a coarse timer may drift by 5 % of each interval.
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_, &QTimer::timeout, this, &TRepeatButton::TimerExpired);
}

void TRepeatButton::SetGlyph(const QImage& glyph) {
    if (glyph.isNull()) {
        setIcon(QIcon());
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(glyph);
    pixmap.setMask(pixmap.createMaskFromColor(glyph.pixelColor(0, glyph.height() - 1)));
    setIcon(QIcon(pixmap));
    setIconSize(glyph.size());
}

void TRepeatButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    repeatTimer_.start(kFirstDelay);
    // A press of another button starts the timer but neither presses the
    // arrow nor reaches the field beneath it.
    event->accept();
}

void TRepeatButton::mouseReleaseEvent(QMouseEvent* event) {
    // Stopped before the release click, whose handler may open a box.
    repeatTimer_.stop();
    QToolButton::mouseReleaseEvent(event);
}

void TRepeatButton::TimerExpired() {
    // Switched once only: from then on the timer keeps its own cadence, where
    // restarting it at every tick would add each tick's latency to the next.
    if (repeatTimer_.intervalAsDuration() != kRepeatInterval)
        repeatTimer_.setInterval(kRepeatInterval);
    // Down means the left button is held with the pointer over this button;
    // dragged outside, the ticks go on but click nothing.
    if (!isDown()) return;
    // A modal box that opened meanwhile, such as the error box of a failed
    // click, has taken the mouse: this press is over, and its release will
    // never come here.
    if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != window()) {
        repeatTimer_.stop();
        setDown(false);
        return;
    }
    emit clicked(isChecked());
}

}  // namespace velra::ui
