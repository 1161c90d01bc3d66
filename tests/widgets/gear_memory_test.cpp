// Memory over a long session: after its first uses, an action repeated a
// hundred times keeps less than a kilobyte a repeat alive. Measured as the
// heap in use (glibc's mallinfo2), which counts what the program and the
// toolkit hold, not the pages the allocator keeps for later. A cache of the
// toolkit's with a bound (the style's pixmaps, the glyphs) fills in the
// first rounds and then holds; something kept alive for every repeat (a
// dialog not deleted, a list that only grows) shows in every round, so the
// least of the later rounds is what is checked. The figures are printed:
// docs/fuzzing-and-soak.md records them.
//
// Every file dialog puts its icons into the toolkit's pixmap cache under keys
// of its own, 8 to 10 kB a dialog, until the cache's bound drops the oldest:
// bounded by construction, but filling and emptying by tens of kilobytes
// from one hundred to the next, which would hide what an action keeps. So
// the cache is switched off here. Objects given to deleteLater() are deleted
// by the event loop, which a test only runs in pieces: they are deleted
// before each reading.
#include "tests/widgets/gear_files_fixture.h"

#include <malloc.h>

#include <QAccessible>
#include <QAction>
#include <QPixmapCache>
#include <QTabWidget>

#include <algorithm>
#include <cstdio>

namespace velra::test {
namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void DeleteWhatWasLeftToTheEventLoop() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class GearMemoryTest : public GearFilesTest {
  protected:
    void SetUp() override {
        defaultPixmapCacheKb_ = QPixmapCache::cacheLimit();
        QPixmapCache::setCacheLimit(0);
        GearFilesTest::SetUp();
    }
    void TearDown() override {
        GearFilesTest::TearDown();
        QPixmapCache::setCacheLimit(defaultPixmapCacheKb_);
    }

    // Bytes kept per repeat of `action`, after three repeats to warm up.
    void ExpectNothingKeptBy(const char* name, const std::function<void()>& action) {
        for (int i = 0; i < 3; ++i) action();
        DeleteWhatWasLeftToTheEventLoop();
        constexpr int kRounds = 4;
        constexpr int kRepeats = 100;
        double least = 0;
        for (int round = 0; round < kRounds; ++round) {
            const std::size_t before = HeapInUse();
            for (int i = 0; i < kRepeats; ++i) action();
            DeleteWhatWasLeftToTheEventLoop();
            const double per =
                (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / kRepeats;
            std::printf("%s, repeats %d to %d: %.0f bytes each\n", name, round * kRepeats + 1,
                        (round + 1) * kRepeats, per);
            if (round >= 1) least = round == 1 ? per : std::min(least, per);
        }
        EXPECT_LT(least, 1024.0) << name;
    }
    void Trigger(const char* action) { Window()->findChild<QAction*>(S(action))->trigger(); }
    void CloseNextModal() {
        ExpectModal([](QWidget* modal) { modal->close(); });
    }

  private:
    int defaultPixmapCacheKb_ = 0;
};

TEST_F(GearMemoryTest, RepeatedActionsKeepNothingAlive) {
    const QString bad = PathOf("bad.velragear");
    Write(bad, "not json");
    ExpectNothingKeptBy("refused file", [&] {
        CloseNextModal();
        Files().OpenFile(bad);
    });
    ExpectNothingKeptBy("open dialog", [&] {
        CloseNextModal();
        Trigger("fileOpen");
    });
    ExpectNothingKeptBy("csv dialog", [&] {
        CloseNextModal();
        Trigger("exportCsv");
    });
    ExpectNothingKeptBy("print dialog", [&] {
        CloseNextModal();
        Trigger("print");
    });
    auto* tabs = Window()->findChild<QTabWidget*>(S("sidePanels"));
    ExpectNothingKeptBy("tab switch", [&] { tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count()); });
    ExpectNothingKeptBy("chart toggle", [&] { Trigger("showChart"); });
    ExpectNothingKeptBy("compare toggle", [&] { Trigger("showCompare"); });
    int cadence = 80;
    ExpectNothingKeptBy("typed cadence", [&] { Type("cadence", QString::number(80 + (cadence++ % 20))); });
}

// A screen reader reads every cell of the table, as the soak driver does at
// each check, between changes of the set-up.
TEST_F(GearMemoryTest, AScreenReaderReadingTheTableKeepsNothingAlive) {
    QAccessible::setActive(true);
    const auto readAll = [&] {
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Table());
        ASSERT_NE(table, nullptr);
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* cell = table->child(i);
            if (cell != nullptr) (void)cell->text(QAccessible::Name);
        }
    };
    int teeth = 0;
    ExpectNothingKeptBy("sprockets typed, table read", [&] {
        Type("sprockets", teeth++ % 2 == 0 ? S("11-14-17") : S("11-13-15-17-19"));
        readAll();
    });
    ExpectNothingKeptBy("window read", [&] {
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            if (node == nullptr) return;
            (void)node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(Window()));
        Trigger("showCompare");
    });
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace velra::test
