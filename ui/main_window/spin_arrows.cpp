/*
 * Builds a spin field's arrow pair: a widget that holds an up and a down TRepeatButton, stacked by
 * resizeEvent. A press on either button first moves the focus to `focusControl_`, and each click
 * then runs OnUpClick or OnDownClick through Click, which stops the repeat when the handler
 * throws. Null glyphs select images drawn from kSpinUpGlyph and kSpinDownGlyph.
 */
#include "ui/main_window/spin_arrows.h"

#include "ui/common/event_guard.h"

#include "ui/main_window/repeat_button.h"
#include "ui/main_window/spin_glyphs.h"

namespace velra::ui {

namespace {

constexpr int kMinWidth = 15;

QImage DrawGlyph(const GlyphRows& rows) {
    QImage image(kGlyphWidth, kGlyphHeight, QImage::Format_RGB32);
    for (int y = 0; y < kGlyphHeight; ++y)
        for (int x = 0; x < kGlyphWidth; ++x) {
            // Rows are indexed as text: '#' paints kGlyphInk, any other character
            // kGlyphBackground.
            const char pixel = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            image.setPixel(x, y, pixel == '#' ? kGlyphInk : kGlyphBackground);
        }
    return image;
}

}  // namespace

TSpinArrows::TSpinArrows(QWidget* parent)
    : QWidget(parent), up_(new TRepeatButton(this)), down_(new TRepeatButton(this)) {
    setMinimumWidth(kMinWidth);
    // Empty images select the drawn defaults, so both buttons show a glyph from the start.
    SetUpGlyph({});
    SetDownGlyph({});
    for (TRepeatButton* button : {up_, down_})
        connect(button, &QAbstractButton::pressed, this, &TSpinArrows::FocusOnPress);
    connect(up_, &QAbstractButton::clicked, this, [this] { Click(up_, OnUpClick); });
    connect(down_, &QAbstractButton::clicked, this, [this] { Click(down_, OnDownClick); });
    resize(20, 25);
}

void TSpinArrows::SetUpGlyph(const QImage& glyph) {
    upGlyph_ = glyph.isNull() ? DrawGlyph(kSpinUpGlyph) : glyph;
    up_->SetGlyph(upGlyph_);
}

void TSpinArrows::SetDownGlyph(const QImage& glyph) {
    downGlyph_ = glyph.isNull() ? DrawGlyph(kSpinDownGlyph) : glyph;
    down_->SetGlyph(downGlyph_);
}

void TSpinArrows::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The down button starts one row higher than the up button ends, so the
    // pair shows a single dividing line between the arrows.
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    // Example: height 25 gives the up button rows 0 to 11 and the down button 14 rows from row 11
    // to 24, sharing row 11.
    down_->setGeometry(0, upHeight - 1, width(), height() - upHeight + 1);
}

void TSpinArrows::Click(TRepeatButton* button, const std::function<void()>& handler) {
    // An arrow with no handler clicks to no effect.
    if (!handler) return;
    try {
        handler();
    } catch (...) {
        // Stopping the hold keeps a failing handler from running again at every 100 ms tick; the
        // failure is then rethrown inside Guarded.
        button->StopRepeat();
        Guarded([failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
}

void TSpinArrows::FocusOnPress() {
    QWidget* control = focusControl_;
    // Only a control that takes Tab focus is focused by a press.
    if (control == nullptr || (control->focusPolicy() & Qt::TabFocus) == 0) return;
    // A hidden, disabled or already focused control is left as it is.
    if (control->isVisible() && control->isEnabled() && !control->hasFocus())
        control->setFocus(Qt::OtherFocusReason);
}

}  // namespace velra::ui
