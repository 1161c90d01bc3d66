#include "tests/widgets/widget_test_main.h"

#include <gtest/gtest.h>

#include "ui/common/event_guard.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <deque>

namespace velra::test {

namespace {

std::deque<std::function<void(QWidget*)>>& Answers() {
    static std::deque<std::function<void(QWidget*)>> answers;
    return answers;
}

// Looks for a newly opened modal box a few times a second. Boxes run nested
// event loops, so this timer fires inside them too.
class ModalWatchdog : public QObject {
  public:
    ModalWatchdog() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { check(); });
        timer_.start();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched == handled_) {
            watched->removeEventFilter(this);
            handled_ = nullptr;
        }
        return false;
    }

  private:
    void check() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == handled_) return;
        handled_ = modal;
        // A box that is hidden, not destroyed, may open again and then needs
        // answering again.
        modal->installEventFilter(this);
        if (Answers().empty()) {
            ADD_FAILURE() << "unexpected modal box: " << modal->windowTitle().toStdString();
            modal->close();
            return;
        }
        auto answer = std::move(Answers().front());
        Answers().pop_front();
        answer(modal);
    }

    QTimer timer_;
    QPointer<QWidget> handled_;
};

class PendingModalCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (!Answers().empty()) {
            ADD_FAILURE() << Answers().size() << " announced modal box(es) never opened";
            Answers().clear();
        }
    }
};

}  // namespace

void ExpectModal(std::function<void(QWidget*)> answer) { Answers().push_back(std::move(answer)); }

int PendingModals() { return static_cast<int>(Answers().size()); }

}  // namespace velra::test

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    QLocale::setDefault(QLocale::c());
    // The program's own application object, so that failures escaping an
    // event reach the error box here as they do in the program.
    velra::ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new velra::test::PendingModalCheck);
    velra::test::ModalWatchdog watchdog;
    return RUN_ALL_TESTS();
}
