#pragma once
// One arrow button of a spin field. It never takes the keyboard focus and
// keeps clicking while it is held down: first after 400 ms, then every
// 100 ms, and once more when the left button is released over it.
#include <QTimer>
#include <QToolButton>

#include <chrono>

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

    // Ends a hold: no more clicks until the next press.
    void StopRepeat() { repeatTimer_.stop(); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void TimerExpired();

    QTimer repeatTimer_;
};

}  // namespace velra::ui
