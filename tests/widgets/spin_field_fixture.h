#pragma once
// A shown, active window holding one spin field, for the spin field tests.
#include "tests/widgets/widget_test_main.h"
#include "ui/common/beep.h"
#include "ui/main_window/repeat_button.h"
#include "ui/main_window/spin_arrows.h"
#include "ui/main_window/spin_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QInputMethodQueryEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velra::ui::test {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Runs the event loop itself, so that timer ticks are handled on time.
inline void RunEventsFor(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// Presses and releases `key` with the text that the platform reports for it.
inline void Type(QWidget* widget, Qt::Key key, const QString& text,
                 Qt::KeyboardModifiers modifiers = {}) {
    QTest::sendKeyEvent(QTest::Click, widget, key, text, modifiers);
}

class BeepCounter {
  public:
    BeepCounter() {
        SetBeepSound([this] { ++count_; });
    }
    ~BeepCounter() { SetBeepSound({}); }
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int Count() const { return count_; }

  private:
    int count_ = 0;
};

// A shown, active window with a spin field bounded like the main window's
// and a plain edit in front of it in the tab order.
class SpinFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        field_ = new TSpinField(&window_);
        field_->setGeometry(10, 10, 49, 27);
        field_->SetMinValue(1);
        field_->SetMaxValue(60);
        other_ = new QLineEdit(&window_);
        other_->setGeometry(80, 10, 60, 27);
        QWidget::setTabOrder(other_, field_);
        window_.resize(200, 60);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        other_->setFocus();
    }

    // Sets the text before any change is counted.
    void Start(const QString& text) {
        field_->setText(text);
        changes_ = std::make_unique<QSignalSpy>(field_, &QLineEdit::textChanged);
    }
    int Changes() const { return static_cast<int>(changes_->count()); }
    QAbstractButton* UpArrow() const { return field_->Button()->UpButton(); }
    QAbstractButton* DownArrow() const { return field_->Button()->DownButton(); }

    QWidget window_;
    TSpinField* field_ = nullptr;
    QLineEdit* other_ = nullptr;
    std::unique_ptr<QSignalSpy> changes_;
    BeepCounter beeps_;
};

}  // namespace velra::ui::test
