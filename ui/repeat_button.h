#pragma once
// One arrow button of a spin field. It never takes the keyboard focus and
// keeps clicking while it is held down: first after 400 ms, then every
// 100 ms, and once more when the left button is released over it.
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <exception>
#include <functional>

class QImage;

namespace velra::ui {

class TRepeatButton : public QToolButton {
    Q_OBJECT
  public:
    static constexpr std::chrono::milliseconds kFirstDelay{400};
    static constexpr std::chrono::milliseconds kRepeatInterval{100};

    explicit TRepeatButton(QWidget* parent = nullptr);

    // Shows `glyph` with the colour of its bottom-left pixel transparent;
    // Qt derives the disabled look. An empty image shows no glyph.
    void SetGlyph(const QImage& glyph);

    // Receives what a click made by the repeat timer threw; the timer has
    // stopped by then. Nothing may be thrown back through Qt's timer
    // dispatch, so this is how such an error reaches the application's error
    // report. An empty function restores the default, a warning on the log.
    static void SetErrorHandler(std::function<void(std::exception_ptr)> handler);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void TimerExpired();

    QTimer repeatTimer_;
};

}  // namespace velra::ui
