#include "ui/gear/climb_panel.h"

#include "ui/common/one_line_delegate.h"
#include "ui/common/utf8_text.h"
#include "ui/common/wrapped_label.h"
#include "ui/gear/problem_look.h"
#include "ui/gear/texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <optional>

namespace velra::ui::gear {
namespace {

using velra::gear::ClimbField;
using velra::gear::ClimbInputs;

constexpr int kGradientColumn = 0;
constexpr int kSpeedColumn = 1;
constexpr int kRpmColumn = 2;
constexpr int kBandColumn = 3;
constexpr int kGradientColumns = 4;

// The index of the preset whose value is `value`, or `presets.size()` (the
// "typed" entry) when none is.
template <class Presets, class Value>
int PresetIndex(const Presets& presets, double value, Value member) {
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].*member == value) return static_cast<int>(i);
    return static_cast<int>(presets.size());
}

// The value of the preset at `index`; none for the "typed" entry after them.
template <class Presets, class Value>
std::optional<double> PresetValue(const Presets& presets, int index, Value member) {
    if (index < 0 || index >= static_cast<int>(presets.size())) return std::nullopt;
    return presets[static_cast<std::size_t>(index)].*member;
}

}  // namespace

ClimbPanel::ClimbPanel(char separator, QWidget* parent) : QWidget(parent), separator_(separator) {
    auto* layout = new QVBoxLayout(this);
    BuildInputs();
    BuildFigures();
    layout->addStretch();
    ShowInputs();
}

QString ClimbPanel::ValueText(ClimbField field, double value) const {
    return ToQString(velra::gear::ClimbValueText(field, value, separator_, units_));
}

QLineEdit* ClimbPanel::Edit(ClimbField field) const {
    return edits_.at(static_cast<std::size_t>(field));
}

void ClimbPanel::BuildInputs() {
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    // The presets of CdA and Crr come on the row above their typed value.
    position_ = new QComboBox(this);
    for (const auto& preset : velra::gear::kCdaPresets)
        position_->addItem(
            Tr("%1（%2 m²）")
                .arg(PositionName(preset.position), ValueText(ClimbField::Cda, preset.cdaM2)));
    surface_ = new QComboBox(this);
    for (const auto& preset : velra::gear::kCrrPresets)
        surface_->addItem(
            Tr("%1（%2）")
                .arg(SurfaceName(preset.surface), ValueText(ClimbField::Crr, preset.crr)));
    for (QComboBox* combo : {position_, surface_}) {
        combo->addItem(CustomValueName());
        // The list shows the whole texts; the closed box need not be as wide.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
    }
    position_->setAccessibleName(Tr("姿勢"));
    surface_->setAccessibleName(Tr("タイヤと路面"));

    // Two columns of inputs: the climb and the rider, then the resistances
    // and the cadence band. Each message sits under its input and takes no
    // room while there is none. Tab follows the order of placing below.
    constexpr int kColumnsPerGroup = 3;
    std::array<int, 2> rows{};
    std::vector<QWidget*> tabOrder;
    // Each control is announced by its own caption, its buddy.
    const auto place = [&](int group, QWidget* control, const QString& caption,
                           QLabel* unit) -> QLabel* {
        tabOrder.push_back(control);
        const int column = group * kColumnsPerGroup;
        int& row = rows.at(static_cast<std::size_t>(group));
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        if (unit == nullptr) {
            grid->addWidget(control, row, column + 1, 1, 2);
        } else {
            grid->addWidget(control, row, column + 1);
            grid->addWidget(unit, row, column + 2);
        }
        row += 2;
        return label;
    };
    const auto addField = [&](int group, ClimbField field) {
        const auto index = static_cast<std::size_t>(field);
        // No validator: every keystroke stays, and the message says what is
        // wrong with the text.
        auto* edit = new QLineEdit(this);
        edit->setAccessibleName(SpokenName(field, units_));
        // Room for the longest value a field takes, "-0.0001" or "2000.5".
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000")));
        // The unit follows the units shown (SetUnitSystem).
        auto* unit = new QLabel(UnitLabel(field, units_), this);
        QLabel* caption = place(group, edit, FieldCaption(field), unit);
        caption->setAccessibleName(edit->accessibleName());
        const int messageRow = rows.at(static_cast<std::size_t>(group)) - 1;
        auto* message = new QLabel(this);
        // Labels that show figures or messages keep their text as their
        // accessible name, so that a screen reader reads what they say; the
        // description tells them apart.
        message->setAccessibleDescription(Tr("%1の入力エラー").arg(FieldLabel(field)));
        LookLikeProblemMessage(message);
        message->setWordWrap(true);
        message->hide();
        grid->addWidget(message, messageRow, group * kColumnsPerGroup, 1, kColumnsPerGroup);
        edits_.at(index) = edit;
        captions_.at(index) = caption;
        unitLabels_.at(index) = unit;
        messages_.at(index) = message;
        connect(edit, &QLineEdit::textEdited, this, &ClimbPanel::ReadControls);
    };
    for (ClimbField field :
         {ClimbField::Gradient, ClimbField::Power, ClimbField::RiderMass, ClimbField::BikeMass,
          ClimbField::HeadWind, ClimbField::Altitude, ClimbField::Temperature})
        addField(0, field);
    // A list's caption says the list's own name, without its access key.
    place(1, position_, PositionCaption(), nullptr)->setAccessibleName(position_->accessibleName());
    addField(1, ClimbField::Cda);
    place(1, surface_, SurfaceCaption(), nullptr)->setAccessibleName(surface_->accessibleName());
    addField(1, ClimbField::Crr);
    addField(1, ClimbField::CadenceLow);
    addField(1, ClimbField::CadenceHigh);
    for (int group = 0; group < 2; ++group) grid->setColumnStretch(group * kColumnsPerGroup + 1, 1);
    for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    connect(position_, &QComboBox::activated, this, [this](int index) {
        PickPreset(ClimbField::Cda,
                   PresetValue(velra::gear::kCdaPresets, index, &velra::gear::CdaPreset::cdaM2));
    });
    connect(surface_, &QComboBox::activated, this, [this](int index) {
        PickPreset(ClimbField::Crr,
                   PresetValue(velra::gear::kCrrPresets, index, &velra::gear::CrrPreset::crr));
    });
}

void ClimbPanel::BuildFigures() {
    auto* box = static_cast<QVBoxLayout*>(layout());
    speed_ = new QLabel(this);
    speed_->setAccessibleDescription(Tr("登坂速度"));
    answer_ = new WrappedLabel(this);
    answer_->setAccessibleDescription(Tr("答え"));
    answer_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    speed_->setTextInteractionFlags(answer_->textInteractionFlags());
    box->addWidget(speed_);
    box->addWidget(answer_);

    // The table's cells are made once; a refresh only changes their texts.
    gradients_ = new QTableWidget(velra::gear::kGradientTableRows, kGradientColumns, this);
    gradients_->setItemDelegate(new velra::ui::OneLineDelegate(gradients_));
    gradients_->setAccessibleName(Tr("勾配ごとの速度とケイデンス"));
    gradients_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrow keys move inside.
    gradients_->setTabKeyNavigation(false);
    gradients_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradients_->verticalHeader()->hide();
    gradients_->verticalHeader()->setDefaultSectionSize(gradients_->fontMetrics().height() + 6);
    gradients_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gradients_->horizontalHeader()->setStretchLastSection(true);
    gradients_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    gradients_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradients_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The speed's title follows the unit (see ShowReport).
    gradients_->setHorizontalHeaderLabels(
        {Tr("勾配 (%)"), QString(), Tr("最も軽いギア (rpm)"), Tr("帯")});
    for (int r = 0; r < velra::gear::kGradientTableRows; ++r)
        for (int column = 0; column < kGradientColumns; ++column) {
            auto* item = new QTableWidgetItem;
            // Figures right-aligned, the band's word at the left.
            item->setTextAlignment(column == kBandColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
            gradients_->setItem(r, column, item);
        }
    box->addWidget(gradients_);
}

void ClimbPanel::SetInputs(const ClimbInputs& inputs) {
    if (velra::gear::Validate(inputs)) return;
    inputs_ = inputs;
    ShowInputs();
}

void ClimbPanel::SetUnitSystem(velra::gear::UnitSystem units) {
    if (units == units_) return;
    const velra::gear::UnitSystem typedIn = units_;
    units_ = units;
    // A field whose unit changes shows its value converted, never its text
    // read in the new unit: a valid text, taken or still waiting for another
    // field, is converted; a text that is no value in its unit has nothing
    // to convert and gives way to the value the model has. The other fields
    // keep what they hold.
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const auto index = static_cast<std::size_t>(range.field);
        QLabel* unit = unitLabels_.at(index);
        const QString unitShown = UnitLabel(range.field, units_);
        if (unit->text() == unitShown) continue;
        unit->setText(unitShown);
        Edit(range.field)->setAccessibleName(SpokenName(range.field, units_));
        captions_.at(index)->setAccessibleName(SpokenName(range.field, units_));
        const QString text = Edit(range.field)->text();
        double value = inputs_.*range.member;
        if (text == shown_.at(index).text) {
            value = shown_.at(index).value;
        } else {
            const velra::gear::ClimbFieldValue read =
                velra::gear::ReadClimbField(range.field, ToUtf8(text), separator_, typedIn);
            if (!read.problem) value = read.value;
        }
        ShowInput(range.field, value);
    }
    // A converted value that waited for another field is taken once every
    // field is valid, and the problems left are marked again.
    ReadControls();
}

void ClimbPanel::ShowInputs() {
    for (const auto& range : velra::gear::kClimbFieldRanges)
        ShowInput(range.field, inputs_.*range.member);
    SelectPresets();
}

void ClimbPanel::ShowInput(ClimbField field, double value) {
    const auto index = static_cast<std::size_t>(field);
    shown_.at(index) = {ValueText(field, value), value};
    QLineEdit* edit = Edit(field);
    edit->setText(shown_.at(index).text);
    edit->setAccessibleDescription({});
    LookLikeProblem(edit, false);
    messages_.at(index)->clear();
    messages_.at(index)->hide();
}

void ClimbPanel::SelectPresets() {
    position_->setCurrentIndex(
        PresetIndex(velra::gear::kCdaPresets, inputs_.cdaM2, &velra::gear::CdaPreset::cdaM2));
    surface_->setCurrentIndex(
        PresetIndex(velra::gear::kCrrPresets, inputs_.crr, &velra::gear::CrrPreset::crr));
}

void ClimbPanel::PickPreset(ClimbField field, std::optional<double> value) {
    QLineEdit* target = Edit(field);
    if (value) target->setText(ValueText(field, *value));
    // The typed entry, and a preset too, leave the value ready for editing.
    target->setFocus();
    ReadControls();
}

void ClimbPanel::ReadControls() {
    // Each field's text on its own names the fields that are no valid value;
    // the band's order is a matter of two fields, checked on the values taken.
    ClimbInputs candidate = inputs_;
    std::array<std::optional<velra::gear::ClimbProblem>, kFieldCount> problems;
    bool unread = false;
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const auto index = static_cast<std::size_t>(range.field);
        const QString text = Edit(range.field)->text();
        if (text == shown_.at(index).text) {
            candidate.*range.member = shown_.at(index).value;
            continue;
        }
        const velra::gear::ClimbFieldValue read =
            velra::gear::ReadClimbField(range.field, ToUtf8(text), separator_, units_);
        problems.at(index) = read.problem;
        if (read.problem)
            unread = true;
        else
            candidate.*range.member = read.value;
    }
    const auto first = velra::gear::Validate(candidate);
    if (first) {
        auto& slot = problems.at(static_cast<std::size_t>(first->field));
        if (!slot) slot = first;
    }
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const auto& problem = problems.at(static_cast<std::size_t>(range.field));
        QLabel* message = messages_.at(static_cast<std::size_t>(range.field));
        message->setVisible(problem.has_value());
        if (problem)
            message->setText(ClimbProblemText(*problem, separator_));
        else
            message->clear();
        // A screen reader says the problem when the field takes the focus.
        Edit(range.field)->setAccessibleDescription(message->text());
        LookLikeProblem(Edit(range.field), problem.has_value());
    }
    if (unread || first || candidate == inputs_) return;
    inputs_ = candidate;
    // The texts now stand for the values taken.
    for (const auto& range : velra::gear::kClimbFieldRanges)
        shown_.at(static_cast<std::size_t>(range.field)) = {Edit(range.field)->text(),
                                                            inputs_.*range.member};
    SelectPresets();
    emit InputsChanged(inputs_);
}

void ClimbPanel::ShowReport(const velra::gear::ClimbReport& report, velra::gear::SpeedUnit unit) {
    speed_->setText(SpeedText(report, unit));
    answer_->setText(AnswerText(report, unit));

    gradients_->horizontalHeaderItem(kSpeedColumn)->setText(Tr("速度 (%1)").arg(UnitText(unit)));
    for (int r = 0; r < velra::gear::kGradientTableRows; ++r) {
        const velra::gear::GradientRow& row = report.gradients.at(static_cast<std::size_t>(r));
        const auto set = [this, r](int column, const QString& text) {
            gradients_->item(r, column)->setText(text);
        };
        set(kGradientColumn, QString::number(row.gradientPercent));
        set(kSpeedColumn, FigureText(row.speed, separator_));
        set(kRpmColumn, row.easiestRpm ? FigureText(*row.easiestRpm, separator_) : QString());
        set(kBandColumn, row.easiestRpm ? BandText(row.band) : QString());
    }
}

}  // namespace velra::ui::gear
