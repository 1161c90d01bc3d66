/*
 * Shows one set-up's shift pattern as a title over either a table of rungs or a refusal message,
 * never both. ShowPattern sets the title and accessible names on every call, but rebuilds the
 * contents only when the pattern differs from the one last shown. A refused pattern fills the
 * message and empties the table. A shift pattern goes to ShowRungs, which writes one row per rung
 * and widens the table to fit them.
 */
#include "ui/gear/ladder_view.h"

#include "core/gear/table/columns.h"
#include "core/gear/wording/pattern.h"
#include "core/gear/wording/table.h"
#include "ui/common/utf8_text.h"
#include "ui/gear/texts.h"
#include "ui/gear/translation.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <variant>

namespace velra::ui::gear {

namespace {

// The order of the rung table's columns; ColumnCount sizes both the table and each row's array of
// cells, so a new column goes before it.
enum Column : int { Gear, Ratio, Step, Shift, ColumnCount };

}  // namespace

LadderView::LadderView(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("ladderTitle"));
    rungs_ = new QTableWidget(0, ColumnCount, this);
    rungs_->setObjectName(QStringLiteral("ladderRungs"));
    rungs_->verticalHeader()->hide();
    // Each row is one line of the font plus 4 pixels, so the rungs sit close together.
    rungs_->verticalHeader()->setDefaultSectionSize(rungs_->fontMetrics().height() + 4);
    rungs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rungs_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rungs_->setSelectionMode(QAbstractItemView::SingleSelection);
    rungs_->setShowGrid(false);
    // Tab leaves the list instead of walking its cells; the arrow keys move between rungs.
    rungs_->setTabKeyNavigation(false);
    title_->setBuddy(rungs_);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(QStringLiteral("ladderRefusal"));
    refusal_->setWordWrap(true);
    // The refusal can be selected and takes focus, so a keyboard user can reach it and read it.
    refusal_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    refusal_->setFocusPolicy(Qt::StrongFocus);
    refusal_->hide();
    layout->addWidget(title_);
    layout->addWidget(rungs_, 1);
    layout->addWidget(refusal_);
}

void LadderView::ShowPattern(const QString& title, const velra::gear::PatternOrRefusal& pattern) {
    // These are set before the equality check, so a new title reaches the widgets even when the
    // pattern itself is unchanged.
    title_->setText(title);
    rungs_->setAccessibleName(title);
    refusal_->setAccessibleName(title);
    // An equal pattern leaves the rows untouched, which keeps the selection and a screen reader's
    // place in them.
    if (shown_ == pattern) return;
    shown_ = pattern;
    const auto* refused = std::get_if<velra::gear::PatternRefusal>(&pattern);
    rungs_->setVisible(refused == nullptr);
    refusal_->setVisible(refused != nullptr);
    if (refused) {
        refusal_->setText(ToQString(velra::gear::RefusalText(*refused, WindowLanguage())));
        // The hidden table is emptied so that it holds no rungs of an earlier pattern.
        rungs_->setRowCount(0);
        return;
    }
    ShowRungs(std::get<velra::gear::ShiftPattern>(pattern));
}

void LadderView::ShowRungs(const velra::gear::ShiftPattern& pattern) {
    using velra::gear::TableColumns;
    const velra::gear::Language language = WindowLanguage();
    const velra::gear::SpeedUnit anyUnit = velra::gear::SpeedUnit::Kmh;  // no title here has one
    // The headers are rewritten on every fill, in the window's language at the time of the call.
    rungs_->setHorizontalHeaderLabels(
        {Tr("ギア"), ToQString(velra::gear::ColumnTitle(TableColumns::Ratio, anyUnit, language)),
         ToQString(velra::gear::ColumnTitle(TableColumns::Step, anyUnit, language)),
         ToQString(velra::gear::FrontShiftTitle(language))});
    rungs_->setRowCount(static_cast<int>(pattern.rungs.size()));
    for (int r = 0; r < rungs_->rowCount(); ++r) {
        const velra::gear::RungTexts texts =
            velra::gear::RungTextsOf(pattern, r, separator_, language);
        const QString cells[ColumnCount] = {ToQString(texts.gear), ToQString(texts.ratio),
                                            ToQString(texts.step), ToQString(texts.frontShift)};
        for (int column = 0; column < ColumnCount; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Ratio and step are right-aligned so that their digits line up.
            if (column == Ratio || column == Step)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A rung reached by a front shift is bold in every cell, not just the shift column.
            if (!texts.frontShift.empty()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            rungs_->setItem(r, column, item);
        }
    }
    // As wide as its widest rung, so that a front shift is read whole.
    rungs_->resizeColumnsToContents();
    // The minimum width is the columns' total plus the frame on both sides plus a vertical scroll
    // bar, so the widest rung fits even with the bar shown: for example 200 + 2 × 1 + 16 = 218
    // pixels.
    rungs_->setMinimumWidth(rungs_->horizontalHeader()->length() + 2 * rungs_->frameWidth() +
                            rungs_->verticalScrollBar()->sizeHint().width());
}

}  // namespace velra::ui::gear
