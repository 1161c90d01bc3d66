#pragma once
// The main window Form1. It builds its controls from the layout table and
// wires their events to the calculation handlers; it computes nothing itself.
#include <QMainWindow>

class QAction;

namespace velra::ui {

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Menu commands; the application connects them to Exit1Click and About1Click.
    QAction* Exit1() const { return exit1_; }
    QAction* About1() const { return about1_; }

private:
    QAction* exit1_ = nullptr;
    QAction* about1_ = nullptr;
};

}  // namespace velra::ui
