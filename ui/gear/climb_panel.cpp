#include "ui/gear/climb_panel.h"

#include "ui/gear/gear_table_model.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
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

// The shortest text that reads back as `value`, in the validator's locale.
QString ValueText(const QLocale& locale, double value) {
    return locale.toString(value, 'g', QLocale::FloatingPointShortest);
}

// The index of the preset whose value is `value`, or `presets.size()` (the
// "typed" entry) when none is.
template <class Presets, class Value>
int PresetIndex(const Presets& presets, double value, Value member) {
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].*member == value) return static_cast<int>(i);
    return static_cast<int>(presets.size());
}

}  // namespace

ClimbPanel::ClimbPanel(QWidget* parent) : QGroupBox(tr("登坂"), parent) {
    auto* layout = new QVBoxLayout(this);
    buildInputs();
    buildFigures();
    layout->addStretch();
    showInputs();
    refresh();
}

QLineEdit* ClimbPanel::edit(ClimbField field) const {
    return edits_.at(static_cast<std::size_t>(field));
}

void ClimbPanel::buildInputs() {
    auto* grid = new QGridLayout;
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
    // The presets of CdA and Crr come on the row above their typed value.
    position_ = new QComboBox(this);
    for (const auto& preset : velra::gear::kCdaPresets)
        position_->addItem(
            tr("%1（%2 m²）")
                .arg(PositionName(preset.position), ValueText(QLocale(), preset.cdaM2)));
    surface_ = new QComboBox(this);
    for (const auto& preset : velra::gear::kCrrPresets)
        surface_->addItem(
            tr("%1（%2）").arg(SurfaceName(preset.surface), ValueText(QLocale(), preset.crr)));
    for (QComboBox* combo : {position_, surface_}) {
        combo->addItem(CustomValueName());
        // The list shows the whole texts; the closed box need not be as wide.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(12);
    }
    position_->setAccessibleName(tr("姿勢"));
    surface_->setAccessibleName(tr("タイヤと路面"));

    // Two columns of inputs: the climb and the rider, then the resistances
    // and the cadence band. Each message sits under its input and takes no
    // room while there is none. Tab follows the order of creation below.
    constexpr int kColumnsPerGroup = 3;
    std::array<int, 2> rows{};
    const auto place = [&](int group, QWidget* control, const QString& caption,
                           const QString& unit) -> int {
        const int column = group * kColumnsPerGroup;
        int& row = rows.at(static_cast<std::size_t>(group));
        auto* label = new QLabel(caption, this);
        label->setBuddy(control);
        grid->addWidget(label, row, column);
        if (unit.isNull()) {
            grid->addWidget(control, row, column + 1, 1, 2);
        } else {
            grid->addWidget(control, row, column + 1);
            grid->addWidget(new QLabel(unit, this), row, column + 2);
        }
        row += 2;
        return row - 1;
    };
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    const auto addField = [&](int group, ClimbField field) {
        const auto& range = velra::gear::RangeOf(field);
        const auto index = static_cast<std::size_t>(field);
        auto* edit = new QLineEdit(this);
        auto* validator = new QDoubleValidator(range.min, range.max, range.decimals, edit);
        validator->setNotation(QDoubleValidator::StandardNotation);
        validator->setLocale(locale);
        edit->setValidator(validator);
        edit->setAccessibleName(FieldLabel(field));
        // Room for the longest value a field takes, "-0.0001" or "2000.5".
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0.00000")));
        const int messageRow = place(group, edit, FieldLabel(field), UnitLabel(range));
        auto* message = new QLabel(this);
        // Labels that show figures or messages keep their text as their
        // accessible name, so that a screen reader reads what they say; the
        // description tells them apart.
        message->setAccessibleDescription(tr("%1の入力エラー").arg(FieldLabel(field)));
        message->setStyleSheet(QStringLiteral("color: #b00020"));
        message->setWordWrap(true);
        message->hide();
        grid->addWidget(message, messageRow, group * kColumnsPerGroup, 1, kColumnsPerGroup);
        edits_.at(index) = edit;
        messages_.at(index) = message;
        connect(edit, &QLineEdit::textEdited, this, &ClimbPanel::readControls);
    };
    for (ClimbField field :
         {ClimbField::Gradient, ClimbField::Power, ClimbField::RiderMass, ClimbField::BikeMass,
          ClimbField::HeadWind, ClimbField::Altitude, ClimbField::Temperature})
        addField(0, field);
    place(1, position_, position_->accessibleName(), QString());
    addField(1, ClimbField::Cda);
    place(1, surface_, surface_->accessibleName(), QString());
    addField(1, ClimbField::Crr);
    addField(1, ClimbField::CadenceLow);
    addField(1, ClimbField::CadenceHigh);
    for (int group = 0; group < 2; ++group) grid->setColumnStretch(group * kColumnsPerGroup + 1, 1);
    connect(position_, &QComboBox::activated, this, &ClimbPanel::pickCda);
    connect(surface_, &QComboBox::activated, this, &ClimbPanel::pickCrr);
}

void ClimbPanel::buildFigures() {
    auto* box = static_cast<QVBoxLayout*>(layout());
    speed_ = new QLabel(this);
    speed_->setAccessibleDescription(tr("登坂速度"));
    answer_ = new QLabel(this);
    answer_->setAccessibleDescription(tr("答え"));
    answer_->setWordWrap(true);
    answer_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    speed_->setTextInteractionFlags(answer_->textInteractionFlags());
    box->addWidget(speed_);
    box->addWidget(answer_);

    gradients_ = new QTableWidget(0, kGradientColumns, this);
    gradients_->setAccessibleName(tr("勾配ごとの速度とケイデンス"));
    gradients_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradients_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradients_->verticalHeader()->hide();
    gradients_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gradients_->horizontalHeader()->setStretchLastSection(true);
    gradients_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    gradients_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    gradients_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradients_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->addWidget(gradients_);
}

void ClimbPanel::SetGears(std::vector<velra::gear::GearRow> gears, int circumferenceMm,
                          velra::gear::SpeedUnit unit) {
    gears_ = std::move(gears);
    circumferenceMm_ = circumferenceMm;
    unit_ = unit;
    refresh();
}

void ClimbPanel::SetInputs(const ClimbInputs& inputs) {
    if (velra::gear::Validate(inputs)) return;
    inputs_ = inputs;
    showInputs();
    refresh();
}

void ClimbPanel::showInputs() {
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        QLineEdit* field = edit(range.field);
        field->setText(ValueText(field->validator()->locale(), inputs_.*range.member));
        field->setAccessibleDescription({});
        messages_.at(static_cast<std::size_t>(range.field))->clear();
        messages_.at(static_cast<std::size_t>(range.field))->hide();
    }
    selectPresets();
}

void ClimbPanel::selectPresets() {
    position_->setCurrentIndex(
        PresetIndex(velra::gear::kCdaPresets, inputs_.cdaM2, &velra::gear::CdaPreset::cdaM2));
    surface_->setCurrentIndex(
        PresetIndex(velra::gear::kCrrPresets, inputs_.crr, &velra::gear::CrrPreset::crr));
}

void ClimbPanel::pickCda(int index) {
    if (index < static_cast<int>(velra::gear::kCdaPresets.size())) {
        QLineEdit* field = edit(ClimbField::Cda);
        field->setText(
            ValueText(field->validator()->locale(),
                      velra::gear::kCdaPresets.at(static_cast<std::size_t>(index)).cdaM2));
    }
    edit(ClimbField::Cda)->setFocus();
    readControls();
}

void ClimbPanel::pickCrr(int index) {
    if (index < static_cast<int>(velra::gear::kCrrPresets.size())) {
        QLineEdit* field = edit(ClimbField::Crr);
        field->setText(ValueText(field->validator()->locale(),
                                 velra::gear::kCrrPresets.at(static_cast<std::size_t>(index)).crr));
    }
    edit(ClimbField::Crr)->setFocus();
    readControls();
}

void ClimbPanel::readControls() {
    // Each value on its own against the last valid inputs names the fields
    // that are out of range; the band's order is a matter of two fields.
    ClimbInputs candidate = inputs_;
    std::array<std::optional<velra::gear::ClimbProblem>, kFieldCount> problems;
    for (const auto& range : velra::gear::kClimbFieldRanges) {
        const QLineEdit* field = edit(range.field);
        bool ok = false;
        double value = field->validator()->locale().toDouble(field->text().trimmed(), &ok);
        if (!ok) value = std::numeric_limits<double>::quiet_NaN();
        ClimbInputs alone = inputs_;
        alone.*range.member = value;
        candidate.*range.member = value;
        if (auto problem = velra::gear::Validate(alone); problem && problem->field == range.field)
            problems.at(static_cast<std::size_t>(range.field)) = problem;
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
        if (!problem)
            message->clear();
        else if (problem->kind == velra::gear::ClimbProblem::Kind::OutOfRange)
            message->setText(tr("%1 の範囲で入力してください")
                                 .arg(QString::fromStdString(velra::gear::RangeText(range))));
        else
            message->setText(tr("下限より大きくしてください"));
        // A screen reader says the problem when the field takes the focus.
        edit(range.field)->setAccessibleDescription(message->text());
    }
    if (first || candidate == inputs_) return;
    inputs_ = candidate;
    selectPresets();
    refresh();
    emit InputsChanged(inputs_);
}

void ClimbPanel::refresh() {
    const velra::gear::ClimbReport report =
        velra::gear::ComputeClimb(inputs_, gears_, circumferenceMm_, unit_);
    speed_->setText(SpeedText(report, unit_));
    answer_->setText(AnswerText(report, unit_));

    gradients_->setHorizontalHeaderLabels({tr("勾配 (%)"),
                                           tr("速度 (%1)").arg(GearTableModel::UnitText(unit_)),
                                           tr("最も軽いギア (rpm)"), tr("帯")});
    gradients_->setRowCount(static_cast<int>(report.gradients.size()));
    for (int r = 0; r < gradients_->rowCount(); ++r) {
        const velra::gear::GradientRow& row = report.gradients.at(static_cast<std::size_t>(r));
        const auto set = [this, r](int column, const QString& text) {
            auto* item = new QTableWidgetItem(text);
            // Figures right-aligned, the band's word at the left.
            item->setTextAlignment(column == kBandColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
            gradients_->setItem(r, column, item);
        };
        set(kGradientColumn, QString::number(row.gradientPercent));
        set(kSpeedColumn, FigureText(row.speed));
        set(kRpmColumn, row.easiestRpm ? FigureText(*row.easiestRpm) : QString());
        set(kBandColumn, !row.easiestRpm ? QString() : row.inBand ? tr("帯内") : tr("帯外"));
    }
}

}  // namespace velra::ui::gear
