#pragma once
// The up/down arrow pair at the right edge of a spin field: two repeat
// buttons stacked so that they share one pixel row.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace velra::ui {

class TRepeatButton;

class TSpinArrows : public QWidget {
    Q_OBJECT
  public:
    explicit TSpinArrows(QWidget* parent = nullptr);

    TRepeatButton* UpButton() const { return up_; }
    TRepeatButton* DownButton() const { return down_; }

    // Takes the keyboard focus when an arrow is pressed with the left button.
    QWidget* FocusControl() const { return focusControl_; }
    void SetFocusControl(QWidget* control) { focusControl_ = control; }

    // An empty image brings back the default triangle.
    QImage UpGlyph() const { return upGlyph_; }
    void SetUpGlyph(const QImage& glyph);
    QImage DownGlyph() const { return downGlyph_; }
    void SetDownGlyph(const QImage& glyph);

    // One click of the up or the down button, held repeats included.
    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FocusOnPress();
    // Runs a click's handler; a failure ends the button's hold and is shown
    // like any handler's.
    static void Click(TRepeatButton* button, const std::function<void()>& handler);

    TRepeatButton* up_ = nullptr;
    TRepeatButton* down_ = nullptr;
    QPointer<QWidget> focusControl_;
    QImage upGlyph_;
    QImage downGlyph_;
};

}  // namespace velra::ui
