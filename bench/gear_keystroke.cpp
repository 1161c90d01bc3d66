// A keystroke in a set-up field of the gear window until the window has
// repainted: a 3 × 13 set-up A compared with the same set-up B, the chart
// and the comparison shown, on the offscreen platform. The side panels share
// one place, so one is in front: the find panel, whose search the inputs may
// start, and for a chainring key also the climbing panel (in front when the
// window opens) and the fit panel. Three fields, each key completing a valid
// set-up other than the one shown before (the bench stops with an error when
// a key leaves the gear table as it was): a chainring (the table, chart,
// comparison, climbing and fit figures change; the find panel's inputs do
// not), the cadence (the speeds change, nothing is searched) and the wheel
// circumference (the find panel searches again, off the window's thread).
// Each is typed over a selected character, the set-up valid throughout, and
// after a refused text, the key also taking the field's message away; the
// circumference once more until the find panel shows the list it found.
// Target 10 ms. Beside each, a full repaint of the unchanged window in the
// same run, and the keystroke as a number of those repaints.
#include "ui/gear/find_panel.h"
#include "ui/gear/gear_window.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using velra::ui::gear::FindPanel;
using velra::ui::gear::GearWindow;

// Until the window has nothing left to do: every posted event handled, and
// every zero-time timer that they started (a table view moves its columns
// and repaints them again on one), and whatever those posted in turn. One
// round of the event loop leaves the requests that a round made for the
// next, and a keystroke in a tab page makes one per level of nesting.
void Settle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    while (dispatcher->processEvents(QEventLoop::AllEvents)) {
    }
}

void WaitForSearch(const FindPanel& find) {
    // The search's end is posted to the window's thread, which wakes it.
    while (find.Searching()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle();
}

class Window {
  public:
    // `panel`: the side panel in front, "climb", "fit" or "find".
    explicit Window(const char* panel) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        velra::ui::gear::MainWindowLink link;
        link.owner = &owner_;
        link.drivetrain = [] { return velra::Drivetrain{}; };
        link.font = owner_.font();
        window_ = std::make_unique<GearWindow>(link);
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) std::abort();
        Type("chainrings", QStringLiteral("50-39-30"));
        Type("sprockets", QStringLiteral("10-11-12-13-14-15-17-19-21-24-28-32-36"));
        Type("circumference", QStringLiteral("2096"));
        window_->findChild<QAction*>(QStringLiteral("showChart"))->setChecked(true);
        window_->findChild<QAction*>(QStringLiteral("showCompare"))->setChecked(true);
        window_->findChild<QPushButton*>(QStringLiteral("copyAToB"))->click();
        find_ = window_->findChild<FindPanel*>(QStringLiteral("find"));
        window_->findChild<QTabWidget*>(QStringLiteral("sidePanels"))
            ->setCurrentWidget(window_->findChild<QWidget*>(QString::fromLatin1(panel)));
        WaitForSearch(*find_);
    }

    // Set-up A's field of this name: the first of the window, B's come after.
    QLineEdit* Field(const char* name) {
        return window_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Field(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        Settle();
    }

    // Seconds of one full repaint of the window as it is, every widget in
    // it painted into a pixmap (repaint() of the window paints only what its
    // backing store lacks, which left the scroll area's contents out).
    double RepaintSeconds() {
        constexpr int kRepaints = 50;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRepaints; ++i) window_->grab();
        return static_cast<double>(timer.nsecsElapsed()) / 1e9 / kRepaints;
    }

    GearWindow& Get() { return *window_; }
    // What the gear table shows, every cell of its first rows: a key that
    // completes a new set-up changes it.
    QString TableTexts() const {
        const auto* table = window_->findChild<QTableView*>(QStringLiteral("gearTable"));
        const QAbstractItemModel* model = table->model();
        QString texts;
        for (int row = 0; row < std::min(model->rowCount(), 3); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                texts += model->index(row, column).data().toString() + QLatin1Char('|');
        return texts;
    }
    const FindPanel& Find() const { return *find_; }

  private:
    QTemporaryDir settings_;
    QWidget owner_;
    std::unique_ptr<GearWindow> window_;
    FindPanel* find_ = nullptr;
};

// How the untimed step before each key leaves the field.
enum class Before {
    // The last character selected: the key replaces it, so the set-up stays
    // valid throughout, as when a rider corrects a figure.
    LastSelected,
    // The last character taken away: the text is then refused and the
    // field's message shows, so the timed key also takes the message away
    // (its line stays empty while the field has the focus).
    LastTakenAway,
};

// Each iteration prepares the field as `before` says (untimed) and types one
// of `keys` in turn, timed until the window has repainted. The keys
// alternate so that each completes a set-up other than the last one shown:
// typing back the character just taken away would give the set-up already
// on show, which changes nothing but the field.
// With `untilListShown`, the time runs on until the find panel has shown the
// list its search found; without it the list, found off the window's thread,
// is mostly shown after the timed key.
void RunKeystroke(benchmark::State& state, const char* field, const char* keys, Before before,
                  bool untilListShown = false, const char* panel = "find") {
    Window window(panel);
    QLineEdit* edit = window.Field(field);
    edit->setFocus();
    edit->end(false);
    int next = 0;
    double total = 0;
    QString lastShown = window.TableTexts();
    for (auto _ : state) {
        if (before == Before::LastTakenAway) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            edit->end(false);
            edit->cursorBackward(true);
        }
        Settle();
        const char key = keys[next];
        next = keys[next + 1] == '\0' ? 0 : next + 1;
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(edit, key);
        Settle();
        if (untilListShown) WaitForSearch(window.Find());
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        total += seconds;
        state.SetIterationTime(seconds);
        // A key that changed nothing would time nothing.
        const QString shown = window.TableTexts();
        if (shown == lastShown) {
            state.SkipWithError("a key left the gear table as it was");
            break;
        }
        lastShown = shown;
    }
    WaitForSearch(window.Find());
    const double repaint = window.RepaintSeconds();
    state.counters["repaint_ms"] = repaint * 1e3;
    state.counters["keystroke_per_repaint"] =
        total / static_cast<double>(state.iterations()) / repaint;
}

// "50-39-30" → "50-39-36", "50-39-30", ...
void BM_KeystrokeChainring(benchmark::State& state) {
    RunKeystroke(state, "chainrings", "60", Before::LastSelected);
}
BENCHMARK(BM_KeystrokeChainring)->UseManualTime()->Unit(benchmark::kMillisecond);

// "90" → "91", "90", ...
void BM_KeystrokeCadence(benchmark::State& state) {
    RunKeystroke(state, "cadence", "10", Before::LastSelected);
}
BENCHMARK(BM_KeystrokeCadence)->UseManualTime()->Unit(benchmark::kMillisecond);

// "2096" → "2097", "2096", ...: the find panel searches for each.
void BM_KeystrokeCircumference(benchmark::State& state) {
    RunKeystroke(state, "circumference", "76", Before::LastSelected);
}
BENCHMARK(BM_KeystrokeCircumference)->UseManualTime()->Unit(benchmark::kMillisecond);

// "50-39-30" → "50-39-36", ..., the climbing panel in front (as the window
// opens): its table of gradients changes with the ring.
void BM_KeystrokeChainringClimbingShown(benchmark::State& state) {
    RunKeystroke(state, "chainrings", "60", Before::LastSelected, false, "climb");
}
BENCHMARK(BM_KeystrokeChainringClimbingShown)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same, the fit panel in front: the chain and the capacity change.
void BM_KeystrokeChainringFitShown(benchmark::State& state) {
    RunKeystroke(state, "chainrings", "60", Before::LastSelected, false, "fit");
}
BENCHMARK(BM_KeystrokeChainringFitShown)->UseManualTime()->Unit(benchmark::kMillisecond);

// "2096" → "2097", "2096", ..., until the find panel shows its new list.
void BM_KeystrokeCircumferenceUntilListShown(benchmark::State& state) {
    RunKeystroke(state, "circumference", "76", Before::LastSelected, true);
}
BENCHMARK(BM_KeystrokeCircumferenceUntilListShown)->UseManualTime()->Unit(benchmark::kMillisecond);

// "50-39-3" → "50-39-36", "50-39-30", ...
void BM_KeystrokeAfterRefusedChainring(benchmark::State& state) {
    RunKeystroke(state, "chainrings", "60", Before::LastTakenAway);
}
BENCHMARK(BM_KeystrokeAfterRefusedChainring)->UseManualTime()->Unit(benchmark::kMillisecond);

// "9" → "91", "90", ...
void BM_KeystrokeAfterRefusedCadence(benchmark::State& state) {
    RunKeystroke(state, "cadence", "10", Before::LastTakenAway);
}
BENCHMARK(BM_KeystrokeAfterRefusedCadence)->UseManualTime()->Unit(benchmark::kMillisecond);

// "209" → "2097", "2096", ...: the find panel searches for each.
void BM_KeystrokeAfterRefusedCircumference(benchmark::State& state) {
    RunKeystroke(state, "circumference", "76", Before::LastTakenAway);
}
BENCHMARK(BM_KeystrokeAfterRefusedCircumference)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
