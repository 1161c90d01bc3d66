#pragma once
// The main window Form1. It builds its controls from the stored layout and
// wires their events to the handlers; it computes nothing itself.
#include "core/main_window/handlers.h"
#include "ui/main_window/qt_form_controls.h"

#include <QMainWindow>

#include <memory>

class QAction;

namespace velra::ui {

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Menu commands; the application connects them to GearTable1Click,
    // Exit1Click and About1Click.
    QAction* GearTable1() const { return gearTable1_; }
    QAction* Exit1() const { return exit1_; }
    QAction* About1() const { return about1_; }

    QWidget* ControlWidget(velra::Control c) const { return controls_->widget(c); }
    // The named controls as the logic sees them, e.g. to read what they show.
    FormControls& Controls() { return *controls_; }
    Form1Handlers& Handlers() { return *handlers_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls(QWidget* client);
    void WireEvents();

    QAction* gearTable1_ = nullptr;
    QAction* exit1_ = nullptr;
    QAction* about1_ = nullptr;
    std::unique_ptr<QtFormControls> controls_;
    std::unique_ptr<Form1Handlers> handlers_;
};

}  // namespace velra::ui
