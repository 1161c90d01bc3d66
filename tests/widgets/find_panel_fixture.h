#pragma once
// The find panel on its own with real widgets, for the find panel's tests:
// controls found by the names a screen reader says, keys typed into fields,
// and a wait for the search that runs off the interface thread.
#include "core/gear/find/find.h"
#include "ui/gear/find_panel.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <utility>

namespace velra::ui::gear {

template <class Widget>
Widget* Named(const QWidget& panel, const QString& name) {
    for (Widget* w : panel.findChildren<Widget*>())
        if (w->accessibleName() == name) return w;
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// Replaces a field's text key by key, as a rider types it.
inline void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Waits until no search runs, at most 20 s (a debug build under load).
inline void WaitForSearch(const FindPanel& panel) {
    QElapsedTimer timer;
    timer.start();
    while (panel.Searching() && timer.elapsed() < 20000) QTest::qWait(5);
    EXPECT_FALSE(panel.Searching()) << "the search did not finish";
}

class FindPanelTest : public ::testing::Test {
  protected:
    explicit FindPanelTest(FindSearch::Function search = &velra::gear::FindDrivetrains)
        : panel('.', nullptr, std::move(search)) {}

    QLineEdit* Field(const QString& name) { return Named<QLineEdit>(panel, name); }
    QTableView* Rows() { return panel.findChild<QTableView*>(QStringLiteral("findRows")); }
    QString Cell(int row, int column) {
        return Rows()->model()->index(row, column).data().toString();
    }

    FindPanel panel;
};

}  // namespace velra::ui::gear
