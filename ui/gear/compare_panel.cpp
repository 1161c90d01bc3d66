/*
 * Builds the comparison panel: set-up B's form with copy and swap buttons on the left, and on the
 * right a stale note, the gears table, the summary table and the fit label. ShowComparison refills
 * both models and then resizes their columns. ShowStale shows or hides the note and greys both
 * models in one step. Selection is exchanged with the rest of the window in rows of B's own table:
 * a change of the current row is sent out as GearOfBSelected, and SelectGearOfB maps B's row back
 * to a comparison row.
 */
#include "ui/gear/compare_panel.h"

#include "core/gear/table/compare.h"
#include "ui/common/one_line_delegate.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/setup_form.h"
#include "ui/gear/texts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

namespace velra::ui::gear {

namespace {

QTableView* MakeTable(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setAccessibleName(accessibleName);
    // Both tables are read-only and select whole rows. Tab leaves the table instead of walking its
    // cells. Rows keep a fixed height of the font's line plus 6 pixels, and the summary's height
    // below is counted in that height.
    table->setItemDelegate(new velra::ui::OneLineDelegate(table));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return table;
}

// A caption as a screen reader says it: its access key, "(&B)" in Japanese
// or the "&" in an English word, is no part of its name.
QString WithoutAccessKey(QString caption) {
    // Static, so the pattern is built once. It matches a parenthesis, an ampersand, one character
    // and a closing parenthesis, so "出力(&E)" becomes "出力", and the following remove turns "&Copy"
    // into "Copy".
    static const QRegularExpression japaneseKey(QStringLiteral("\\(&.\\)"));
    return caption.remove(japaneseKey).remove(QLatin1Char('&'));
}

// B's fields look like A's; a screen reader tells them apart by name. An
// edit is announced by its own name, a list by the label it belongs to.
void NameAsSetupB(QWidget& form) {
    const QString prefix = Tr("設定 B: ");
    for (QLabel* label : form.findChildren<QLabel*>()) {
        // Only labels with a buddy are renamed. The buddy gets the prefix only where it already
        // has a name of its own; a buddy with no name is read through its label.
        if (label->buddy() == nullptr) continue;
        label->setAccessibleName(prefix + WithoutAccessKey(label->text()));
        if (!label->buddy()->accessibleName().isEmpty())
            label->buddy()->setAccessibleName(prefix + label->buddy()->accessibleName());
    }
    // Buttons are named from their own text, without the access key.
    for (QPushButton* control : form.findChildren<QPushButton*>())
        control->setAccessibleName(prefix + WithoutAccessKey(control->text()));
}

}  // namespace

ComparePanel::ComparePanel(char separator, QWidget* parent)
    : QWidget(parent), gearsModel_(separator), summaryModel_(separator) {
    auto* caption = new QLabel(Tr("設定 B"), this);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    formB_ = new SetupForm(separator, SetupSide::B, this);
    formB_->setObjectName(QStringLiteral("setupB"));
    formB_->setAccessibleName(Tr("設定 B"));
    // Renames only the children that SetupForm has made by now; any label or button added later
    // keeps its unprefixed name.
    NameAsSetupB(*formB_);
    auto* copy = new QPushButton(Tr("A を B にコピー"), this);
    copy->setObjectName(QStringLiteral("copyAToB"));
    auto* swap = new QPushButton(Tr("A と B を入れ替え"), this);
    swap->setObjectName(QStringLiteral("swapAB"));
    gears_ = MakeTable(this, QStringLiteral("compareTable"), Tr("比較表"));
    gears_->setModel(&gearsModel_);
    // Each ColumnSizer is built on its table only after the table has its model.
    gearsColumns_.emplace(*gears_);
    summary_ = MakeTable(this, QStringLiteral("compareSummary"), Tr("比較のまとめ"));
    summary_->setModel(&summaryModel_);
    summaryColumns_.emplace(*summary_);
    // The summary is read whole at a glance: as high as its lines, never
    // squeezed into a scrolling box by the gears' table.
    summary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is the header, plus (kCompareQuantityCount + 1) rows, plus both frames; the + 1
    // is the climb line that SetSummary appends. If the count were 7, with a 20-pixel header,
    // 22-pixel rows and a 1-pixel frame, it would be 20 + 8 × 22 + 2 = 198.
    summary_->setFixedHeight(summary_->horizontalHeader()->sizeHint().height() +
                             (static_cast<int>(velra::gear::kCompareQuantityCount) + 1) *
                                 summary_->verticalHeader()->defaultSectionSize() +
                             2 * summary_->frameWidth());

    // Side by side, so that the panel under the table takes little height.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(swap);
    buttons->addStretch(1);
    auto* setup = new QVBoxLayout;
    setup->addWidget(caption);
    setup->addWidget(formB_);
    setup->addLayout(buttons);
    setup->addStretch(1);
    fit_ = new QLabel(this);
    fit_->setObjectName(QStringLiteral("compareFit"));
    // Read out by its text; the description says what it is.
    fit_->setAccessibleDescription(Tr("取り付けの比較"));
    fit_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    stale_ = new WrappedLabel(this);
    stale_->setObjectName(QStringLiteral("compareStale"));
    stale_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    stale_->hide();
    auto* tables = new QVBoxLayout;
    tables->addWidget(stale_);
    tables->addWidget(gears_, 1);
    tables->addWidget(summary_);
    tables->addWidget(fit_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(setup);
    layout->addLayout(tables, 1);

    connect(gears_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // An invalid current index, when no row is current, sends nothing.
                if (current.isValid()) emit GearOfBSelected(gearsModel_.RowOfB(current.row()));
            });
    connect(copy, &QPushButton::clicked, this, &ComparePanel::CopyRequested);
    connect(swap, &QPushButton::clicked, this, &ComparePanel::SwapRequested);
}

void ComparePanel::SelectGearOfB(int rowB) {
    const int row = gearsModel_.RowFor(rowB);
    // A row of B that has no comparison row leaves the selection as it is.
    if (row < 0) return;
    gears_->selectRow(row);
    gears_->scrollTo(gearsModel_.index(row, 0));
}

void ComparePanel::ShowComparison(velra::gear::GearTable a, velra::gear::GearTable b,
                                  velra::gear::Comparison comparison,
                                  std::vector<velra::gear::GearCadence> climbB,
                                  const velra::gear::CompareLine& climbCadence) {
    summaryModel_.SetSummary(comparison.summary, climbCadence);
    gearsModel_.SetComparison(std::move(a), std::move(b), std::move(comparison.matches),
                              std::move(climbB));
    // Columns are sized after both resets, once the new texts are in place.
    gearsColumns_->SizeToContents();
    summaryColumns_->SizeToContents();
}

void ComparePanel::ShowStale(const QString& note) {
    stale_->setText(note);
    // The one note drives the label and both models' greying, so they always agree: ShowStale("")
    // hides the note and draws both tables in normal text.
    stale_->setVisible(!note.isEmpty());
    gearsModel_.SetStale(!note.isEmpty());
    summaryModel_.SetStale(!note.isEmpty());
}

void ComparePanel::ShowFit(const velra::gear::FitFigures& a, const velra::gear::FitFigures& b) {
    // The fit lines share one label, joined by newlines.
    fit_->setText(FitComparisonLines(a, b).join(QLatin1Char('\n')));
}

}  // namespace velra::ui::gear
