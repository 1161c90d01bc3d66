/*
 * Holds a single row with the target field, its kind, a problem message and the nearest gears. The
 * rider's typing and choice of kind leave as Acted actions. Show writes the state back and changes
 * only what differs from what is displayed. ShowNearest lists the gears the core found, each with
 * its difference.
 */
#include "ui/gear/lookup_panel.h"

#include "ui/common/utf8_text.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace velra::ui::gear {

using velra::gear::TargetKind;

namespace {

// The speed item carries the unit in its text, and Show rewrites it whenever set-up A's unit
// changes.
QString SpeedKindText(velra::gear::SpeedUnit unit) { return Tr("速度 (%1)").arg(UnitText(unit)); }

}  // namespace

LookupPanel::LookupPanel(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(Tr("目標(&T):"), this);
    target_ = new QLineEdit(this);
    target_->setObjectName(QStringLiteral("target"));
    target_->setAccessibleName(Tr("目標"));
    target_->setMaximumWidth(100);
    caption->setBuddy(target_);
    auto* kindCaption = new QLabel(Tr("種類:"), this);
    kind_ = new QComboBox(this);
    kindCaption->setBuddy(kind_);
    kind_->setObjectName(QStringLiteral("targetKind"));
    kind_->setAccessibleName(Tr("目標の種類"));
    // Its text names set-up A's unit: see Show.
    kind_->addItem(SpeedKindText(velra::gear::Setup{}.unit), static_cast<int>(TargetKind::Speed));
    kind_->addItem(Tr("ギアインチ (in)"), static_cast<int>(TargetKind::GearInches));
    kind_->addItem(Tr("展開 (m)"), static_cast<int>(TargetKind::Development));
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("targetMessage"));
    LookLikeProblemMessage(message_);
    message_->setVisible(false);
    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("nearest"));
    result_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    result_->setVisible(false);
    row->addWidget(caption);
    row->addWidget(target_);
    row->addWidget(kindCaption);
    row->addWidget(kind_);
    row->addWidget(message_);
    row->addWidget(result_);
    row->addStretch(1);

    // textEdited fires only on the rider's typing, not on Show's setText, so writing the state
    // back sends no action.
    connect(target_, &QLineEdit::textEdited, this,
            [this](const QString& text) { emit Acted(velra::gear::EditTarget{ToUtf8(text)}); });
    // The kind Show writes is the state's already and changes nothing.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        emit Acted(
            velra::gear::PickTargetKind{static_cast<TargetKind>(kind_->currentData().toInt())});
    });
}

void LookupPanel::Show(const velra::gear::TargetEntry& entry,
                       const std::optional<velra::gear::TargetProblem>& problem) {
    // While unit_ is empty this comparison is true, so the first call always sets the text.
    if (entry.unit != unit_) {
        unit_ = entry.unit;
        kind_->setItemText(kind_->findData(static_cast<int>(TargetKind::Speed)),
                           SpeedKindText(entry.unit));
    }
    const QString text = ToQString(entry.text);
    // The text is written only when it differs, so the cursor and selection survive the render
    // that follows each keystroke.
    if (target_->text() != text) target_->setText(text);
    kind_->setCurrentIndex(kind_->findData(static_cast<int>(entry.kind)));
    // The outer optional is empty before the first call, so even a first call with no problem runs
    // and hides the message; after that, an equal problem returns early.
    if (shownProblem_ && *shownProblem_ == problem) return;
    shownProblem_ = problem;
    // Marked as the set-up's fields are: tinted, and the message read out
    // with the field. A text that is no target changes nothing else, as a
    // set-up field's does not; an empty field asks for no target.
    message_->setText(problem ? TargetProblemText(*problem, separator_) : QString());
    message_->setVisible(problem.has_value());
    LookLikeProblem(target_, problem.has_value());
    // While there is no problem, the description is empty.
    target_->setAccessibleDescription(message_->text());
}

void LookupPanel::ShowNearest(const velra::gear::GearTable& table,
                              const std::vector<velra::gear::NearGear>& nearest) {
    QStringList gears;
    for (const velra::gear::NearGear& gear : nearest) {
        // Each gear's row indexes table.rows, so it must lie within the table passed with it.
        gears << Tr("%1 (%2 %)")
                     .arg(GearName(table.rows[static_cast<std::size_t>(gear.row)]),
                          SignedText(gear.differencePercent, separator_));
    }
    // With no gears the label's text is empty and it is hidden.
    result_->setText(gears.isEmpty() ? QString() : Tr("近いギア: %1").arg(gears.join(Tr("、"))));
    // Announced by its text, and no tab stop while it has none.
    result_->setVisible(!gears.isEmpty());
}

}  // namespace velra::ui::gear
